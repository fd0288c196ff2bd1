// The command line read through its one option table: good lines give the
// values asked for, bad ones the German message that names what is wrong.
#include "shell/Kommandozeile.h"

#include "shell/Export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds argument lists to LeseAufruf and compares the TAufruf it returns with what is expected. A
// table of rows drives one parameterised test, which checks the kind of call, the whole message
// and, for an export, the format's name. A separate test reads one long worksheet line and checks
// the remaining values field by field, and the last one searches the text from Aufrufhilfe. The
// lists hold only the arguments, without a program name in front, so an empty list stands for a
// start without any.
struct TZeile {
    // Becomes part of the test's name through the lambda at the end of the table. GoogleTest
    // therefore needs it unique among the rows, not empty, and made of letters and digits without
    // spaces or hyphens.
    const char* Name;
    // One element per argument, already split as a shell would do it. A value may be an element of
    // its own ("--typ", "2") or joined on ("--typ=2"); the rows use both forms.
    std::vector<std::string> Argumente;
    TAufruf::TArt Art;
    // Compared for every row, so the empty text in a good row also demands that no message is left
    // behind.
    std::string Meldung; // for Fehler: the whole message
    // The default lets rows of the other kinds stop after four initialisers.
    std::string Format = {}; // for Export: the format's name
};

class Aufrufzeile : public ::testing::TestWithParam<TZeile> {};

TEST_P(Aufrufzeile, ArtUndMeldung)
{
    const TZeile& Z = GetParam();
    const TAufruf A = LeseAufruf(Z.Argumente);
    // On a mismatch the parser's own message is printed, which tells why a line was refused.
    // EXPECT lets the comparison of the message still run.
    EXPECT_EQ(A.Art, Z.Art) << A.Fehler;
    EXPECT_EQ(A.Fehler, Z.Meldung);
    if (A.Art == TAufruf::TArt::Export) {
        // ASSERT leaves the test here on null, before the next line follows the pointer.
        ASSERT_NE(A.Format, nullptr);
        EXPECT_EQ(A.Format->Name, Z.Format);
    }
}

using A = TAufruf::TArt;

// Number rows sit just past a limit: 6 for 1 to 5, 1001 for 1 to 1000, 4294967296 for a largest
// value of 4294967295. Other rows fix which message wins: ZweiDateien also lacks --typ, yet the
// clash of files is what must be reported. The same option can differ by command: --typ takes one
// number for an export but a list such as "1,3" after arbeitsblatt, where --svg is unknown. "-4"
// after --punkte must be read as its value, not as another option.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Aufrufzeile,
    ::testing::Values(
        TZeile{"OhneAngaben", {}, A::Fenster, ""},
        TZeile{"Hilfe", {"--help"}, A::Hilfe, ""},
        TZeile{"HilfeKurz", {"-h"}, A::Hilfe, ""},
        TZeile{"HilfeMitWert", {"--help=ja"}, A::Fehler, "--help erwartet keinen Wert."},
        TZeile{"Pdf", {"--pdf", "a.pdf", "--typ", "2", "--beispiel", "1"}, A::Export, "", "PDF"},
        TZeile{"PngMitGleich", {"--png=a.PNG", "--typ=2", "--zufall=7"}, A::Export, "", "PNG"},
        TZeile{"SvgFalscheEndung", {"--svg", "a.png", "--typ", "2", "--beispiel", "1"}, A::Fehler,
               "--svg erwartet einen Dateinamen auf .svg."},
        TZeile{"ZweiDateien", {"--pdf", "a.pdf", "--png", "a.png"}, A::Fehler,
               "Nur eine von --pdf, --svg und --png ist möglich."},
        TZeile{"LeererDateiname", {"--pdf", "", "--typ", "2", "--beispiel", "1"}, A::Fehler,
               "--pdf erwartet einen Dateinamen."},
        TZeile{"TypZuGross", {"--pdf", "a.pdf", "--typ", "6", "--beispiel", "1"}, A::Fehler,
               "--typ erwartet eine Zahl von 1 bis 5, nicht „6“."},
        TZeile{"ZufallZuGross", {"--pdf", "a.pdf", "--typ", "1", "--zufall", "4294967296"}, A::Fehler,
               "--zufall erwartet eine Zahl von 0 bis 4294967295, nicht „4294967296“."},
        TZeile{"OhneWert", {"--typ"}, A::Fehler, "--typ erwartet einen Wert."},
        TZeile{"Doppelt", {"--stellen", "2", "--stellen=3"}, A::Fehler, "--stellen ist doppelt angegeben."},
        TZeile{"Unbekannt", {"--farbe", "rot"}, A::Fehler, "Unbekannte Angabe: --farbe"},
        TZeile{"BlattOptionOhneBefehl", {"--pro-seite", "2"}, A::Fehler, "Unbekannte Angabe: --pro-seite"},
        TZeile{"BeispielUndZufall", {"--pdf", "a.pdf", "--typ", "1", "--beispiel", "1", "--zufall", "3"}, A::Fehler,
               "--beispiel und --zufall schließen einander aus."},
        TZeile{"NichtVollstaendig", {"--pdf", "a.pdf", "--typ", "1"}, A::Fehler,
               "--pdf (oder --svg, --png), --typ und --beispiel (oder --zufall) gehören zusammen."},
        TZeile{"Klassensatz", {"arbeitsblatt", "--typ", "1,3", "--anzahl", "30", "--pdf", "a.pdf"}, A::Arbeitsblatt,
               ""},
        TZeile{"ZweiJeSeite", {"arbeitsblatt", "--typ", "1", "--pro-seite", "2", "--pdf", "a.pdf"}, A::Arbeitsblatt,
               ""},
        TZeile{"DreiJeSeite", {"arbeitsblatt", "--typ", "1", "--pro-seite=3", "--pdf", "a.pdf"}, A::Fehler,
               "--pro-seite erwartet 1, 2 oder 4, nicht „3“."},
        TZeile{"Test", {"arbeitsblatt", "--test", "Klassenarbeit 3", "--typ", "2,4,5", "--punkte", "4,6,8", "--pdf",
                        "a.pdf"},
               A::Arbeitsblatt, ""},
        TZeile{"TestOhnePunkte", {"arbeitsblatt", "--test", "K", "--typ", "2,4", "--pdf", "a.pdf"}, A::Fehler,
               "--test braucht --punkte: die Punkte jeder Aufgabe."},
        TZeile{"TestZuWenigPunkte", {"arbeitsblatt", "--test", "K", "--typ", "2,4,5", "--punkte", "4,6", "--pdf",
                                     "a.pdf"},
               A::Fehler, "--punkte nennt 2 Punktzahlen, --typ 3 Aufgaben: je Aufgabe eine Punktzahl."},
        TZeile{"TestNullPunkte", {"arbeitsblatt", "--test", "K", "--typ", "2", "--punkte", "0", "--pdf", "a.pdf"},
               A::Fehler, "--punkte erwartet Punktzahlen von 1 bis 100, durch Kommas getrennt, nicht „0“."},
        TZeile{"TestNegativePunkte", {"arbeitsblatt", "--test", "K", "--typ", "2", "--punkte", "-4", "--pdf", "a.pdf"},
               A::Fehler, "--punkte erwartet Punktzahlen von 1 bis 100, durch Kommas getrennt, nicht „-4“."},
        TZeile{"TestOhneTitel", {"arbeitsblatt", "--test=", "--typ", "2", "--punkte", "4", "--pdf", "a.pdf"},
               A::Fehler, "--test erwartet einen Titel."},
        TZeile{"PunkteOhneTest", {"arbeitsblatt", "--typ", "2", "--punkte", "4", "--pdf", "a.pdf"}, A::Fehler,
               "--punkte gilt nur mit --test."},
        TZeile{"TypenlisteLuecke", {"arbeitsblatt", "--typ", "1,,3", "--pdf", "a.pdf"}, A::Fehler,
               "--typ erwartet Aufgabentypen von 1 bis 5, durch Kommas getrennt, nicht „1,,3“."},
        TZeile{"AnzahlZuGross", {"arbeitsblatt", "--typ", "1", "--anzahl", "1001", "--pdf", "a.pdf"}, A::Fehler,
               "--anzahl erwartet eine Zahl von 1 bis 1000, nicht „1001“."},
        TZeile{"ArbeitsblattOhneDatei", {"arbeitsblatt", "--typ", "1"}, A::Fehler,
               "arbeitsblatt braucht --typ und --pdf."},
        TZeile{"ExportOptionImBlatt", {"arbeitsblatt", "--typ", "1", "--svg", "a.svg"}, A::Fehler,
               "Unbekannte Angabe: --svg"},
        TZeile{"ArbeitsblattHilfe", {"arbeitsblatt", "--help"}, A::Hilfe, ""}),
    [](const ::testing::TestParamInfo<TZeile>& I) { return std::string(I.param.Name); });

// A good line gives every value as asked.
TEST(Aufrufwerte, TestMitPunktenUndZweiJeSeite)
{
    // This local A hides the alias A for TAufruf::TArt above, so the kind has to be written out in
    // full below.
    const TAufruf A = LeseAufruf({"arbeitsblatt", "--test", "Klassenarbeit 3", "--typ", "2,4,5", "--punkte",
                                  "4,6,8", "--pro-seite", "2", "--anzahl", "3", "--zufall", "+17", "--pdf", "t.pdf",
                                  "--loesung", "l.pdf", "--stellen", "3"});
    // The values below mean nothing if the line was refused, so the test stops here and shows the
    // message.
    ASSERT_EQ(A.Art, TAufruf::TArt::Arbeitsblatt) << A.Fehler;
    EXPECT_EQ(A.Test, "Klassenarbeit 3");
    // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(A.Typen, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(A.Punkte, (std::vector<int>{4, 6, 8}));
    EXPECT_EQ(A.ProSeite, 2);
    EXPECT_EQ(A.Anzahl, 3);
    // Given as "+17": a leading plus sign is accepted and the value is 17.
    EXPECT_EQ(A.Zufall, 17u);
    EXPECT_EQ(A.Datei, "t.pdf");
    EXPECT_EQ(A.Loesung, "l.pdf");
    EXPECT_EQ(A.Stellen, 3);
}

// The usage names every option of both commands, each once per command.
TEST(Aufrufwerte, HilfeNenntJedeOption)
{
    const std::string H = Aufrufhilfe();
    // Two spaces are put before each entry, so it must follow a gap of that width; a mention after
    // a single space in running text does not count. A missing entry is named and the loop goes on
    // to the next.
    for (const char* Option : {"--pdf DATEI", "--svg DATEI", "--png DATEI", "--typ N", "--beispiel M", "--zufall Z",
                               "--stellen N", "--typ N,N,...", "--anzahl K", "--pro-seite N", "--test TITEL",
                               "--punkte P,P,...", "--loesung DATEI"})
        EXPECT_NE(H.find(std::string("  ") + Option), std::string::npos) << Option;
    // The bare word is searched, without dashes, so using it anywhere in the usage text, even in a
    // description, fails this check.
    EXPECT_EQ(H.find("beenden"), std::string::npos) << "the measuring switch is not advertised";
}

} // namespace
