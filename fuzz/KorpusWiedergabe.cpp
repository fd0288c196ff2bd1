// Replays fuzz inputs without libFuzzer, so that the ordinary build (any
// compiler) runs every stored input of a target as a test. Arguments: files or
// folders (every regular file inside, sorted); a missing folder holds nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> Dateien;
    for (int I = 1; I < argc; ++I) {
        const fs::path Pfad(argv[I]);
        std::error_code Fehler;
        if (fs::is_directory(Pfad, Fehler)) {
            for (const auto& E : fs::directory_iterator(Pfad))
                if (E.is_regular_file())
                    Dateien.push_back(E.path());
        } else if (fs::is_regular_file(Pfad, Fehler)) {
            Dateien.push_back(Pfad);
        } else {
            std::printf("%s: nicht vorhanden, nichts wiederzugeben\n", argv[I]);
        }
    }
    std::sort(Dateien.begin(), Dateien.end());
    for (const fs::path& D : Dateien) {
        std::ifstream Ein(D, std::ios::binary);
        const std::string Inhalt((std::istreambuf_iterator<char>(Ein)), std::istreambuf_iterator<char>());
        if (!Ein.good() && !Ein.eof()) {
            std::fprintf(stderr, "%s: nicht lesbar\n", D.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Inhalt.data()), Inhalt.size());
    }
    std::printf("%zu Eingaben wiedergegeben\n", Dateien.size());
    return 0;
}
