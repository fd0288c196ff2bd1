// The RTF reader on any bytes: it ends (libFuzzer's time limit catches a
// stall), reads the same bytes the same way twice, refuses what does not start
// with "{\rtf" and leaves the document empty then, and never makes more
// characters than it was given bytes, but for the places to break an overlong
// word (one in eight letters at most): every shown character comes from at
// least one byte, so a small file cannot grow into a huge document.
#include "fuzz/FuzzPruefung.h"
#include "platform/qt/RtfLeser.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Fonts and layout need an application object; one for the whole run, ended
// at exit so that the font libraries let go of what they hold.
void Anwendung()
{
    static int Argc = 1;
    static char Name[] = "RtfLeserFuzz";
    static char* Argv[] = {Name, nullptr};
    static const bool Offscreen = setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;
    static QGuiApplication App(Argc, Argv);
    (void)Offscreen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse)
{
    Anwendung();
    const QByteArray Rtf = QByteArray::fromRawData(reinterpret_cast<const char*>(Daten), static_cast<qsizetype>(Groesse));

    QTextDocument Erstes, Zweites;
    const bool Ok = LeseRtf(Rtf, Erstes);
    FuzzPruefe(LeseRtf(Rtf, Zweites) == Ok, "zweimal gelesen, verschieden beurteilt");
    FuzzPruefe(Erstes.toPlainText() == Zweites.toPlainText(), "zweimal gelesen, verschiedener Text");
    if (!Rtf.startsWith("{\\rtf")) {
        FuzzPruefe(!Ok, "ohne {\\rtf angenommen");
        FuzzPruefe(Erstes.isEmpty(), "ohne {\\rtf etwas gelesen");
    }
    // characterCount() counts the closing paragraph separator as well.
    const int Zeichen = Erstes.characterCount();
    const int Umbruchstellen = static_cast<int>(Erstes.toPlainText().count(QChar(0x200B)));
    FuzzPruefe(Zeichen - Umbruchstellen <= static_cast<int>(Groesse) + 1, "mehr Zeichen als Bytes");
    // Inserted: one in eight characters at most; written as \u8203: six bytes each.
    FuzzPruefe(Umbruchstellen <= Zeichen / 8 + static_cast<int>(Groesse) / 6 + 1, "zu viele Umbruchstellen");
    Erstes.size(); // lays the document out
    return 0;
}
