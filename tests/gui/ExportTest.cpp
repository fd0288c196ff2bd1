// Every row of the export table through the one export call: a whole file of
// its kind at the path given; the picture dialog's choice by ending finds the
// row in any case and refuses another ending with the German message before
// anything is written.
#include "shell/Export.h"

#include "platform/qt/Speichern.h"
#include "shell/Arbeitsblatt.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

// A row in a failure's report by its name.
void PrintTo(const TExportformat& F, std::ostream* O)
{
    *O << F.Name;
}

namespace {

QByteArray Inhalt(const QString& Pfad)
{
    QFile F(Pfad);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// How a file of each format begins, and a mark of its end (empty: none).
struct TKennung {
    QByteArray Anfang, Ende;
};
const std::map<std::string, TKennung, std::less<>> Kennungen{
    {"PDF", {"%PDF-", "%%EOF"}},
    {"SVG", {"<?xml", "</svg>"}},
    {"PNG", {"\x89PNG\r\n\x1a\n", "IEND"}},
};

class Exportformat : public ::testing::TestWithParam<TExportformat> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        Ohne.Aufgabe.Starte(2, 1);
    }

    QTemporaryDir Ordner;
    TAufgabeOhneFenster Ohne;
};

TEST_P(Exportformat, SchreibtEineGanzeDateiSeinerArt)
{
    const TExportformat& F = GetParam();
    const auto K = Kennungen.find(F.Name);
    ASSERT_NE(K, Kennungen.end()) << "no file signature known for " << F.Name;
    const QString Pfad = Ordner.filePath(QStringLiteral("aufgabe") + QString::fromUtf8(F.Endung.data(), F.Endung.size()));
    ASSERT_NO_THROW(Exportiere(Ohne.Aufgabe, F, QFile::encodeName(Pfad)));
    const QByteArray Datei = Inhalt(Pfad);
    EXPECT_TRUE(Datei.startsWith(K->second.Anfang)) << Datei.left(16).toStdString();
    // Written whole: its end is there.
    EXPECT_TRUE(Datei.right(64).contains(K->second.Ende)) << Datei.right(64).toStdString();
    if (F.Name == "PNG") {
        EXPECT_FALSE(QImage(Pfad).isNull());
    }
    // Nothing left beside it.
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A format of the picture dialog is found by its ending in any case, and
// its filter offers exactly that ending.
TEST_P(Exportformat, ImBilddialogNachSeinerEndung)
{
    const TExportformat& F = GetParam();
    if (F.Filter.empty())
        GTEST_SKIP() << F.Name << " is not offered by the picture dialog";
    const std::string Endung(F.Endung);
    EXPECT_NE(std::string(F.Filter).find("(*" + Endung + ")"), std::string::npos) << F.Filter;
    EXPECT_EQ(FormatZurEndung(QByteArray::fromStdString("bild" + Endung)).Name, F.Name);
    EXPECT_EQ(FormatZurEndung(QByteArray::fromStdString("Bild" + Endung).toUpper()).Name, F.Name);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Exportformat, ::testing::ValuesIn(Exportformate),
                         [](const ::testing::TestParamInfo<TExportformat>& I) { return std::string(I.param.Name); });

struct TFalscheEndung {
    const char* Name;
    const char* Datei;
};

class FalscheEndung : public ::testing::TestWithParam<TFalscheEndung> {};

// As the picture dialog calls it: the message names the endings it takes,
// and an existing file of that name stays as it was.
TEST_P(FalscheEndung, MeldungUndNichtsGeschrieben)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const QString Pfad = Ordner.filePath(QString::fromUtf8(GetParam().Datei));
    {
        QFile Alt(Pfad);
        ASSERT_TRUE(Alt.open(QIODevice::WriteOnly));
        Alt.write("alt");
    }
    TAufgabeOhneFenster Ohne;
    Ohne.Aufgabe.Starte(0, 1);
    const QByteArray Ziel = QFile::encodeName(Pfad);
    try {
        Exportiere(Ohne.Aufgabe, FormatZurEndung(Ziel), Ziel);
        FAIL() << "written as " << GetParam().Datei;
    } catch (const EDruckFehler& Fehler) {
        EXPECT_EQ(std::string(Fehler.what()),
                  "Ein Bild wird als .svg oder .png gespeichert, nicht als „" + Anzeigename(Ziel) + "“.");
    }
    EXPECT_EQ(Inhalt(Pfad), "alt");
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, FalscheEndung,
    ::testing::Values(TFalscheEndung{"Jpg", "bild.jpg"},
                      // A PDF comes from the print dialog, not from this one.
                      TFalscheEndung{"Pdf", "bild.pdf"},
                      TFalscheEndung{"OhneEndung", "bild"},
                      TFalscheEndung{"EndungImNamen", "bild.svg.txt"}),
    [](const ::testing::TestParamInfo<TFalscheEndung>& I) { return std::string(I.param.Name); });

} // namespace
