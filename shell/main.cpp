/*
 * Passes the command line to DreieckeStarten and returns its result as exit code.
 */
#include "shell/Kommandozeile.h"

int main(int argc, char** argv)
{
    return DreieckeStarten(argc, argv);
}
