// The instruction file is whatever lies there under its name: only a regular
// file of up to 1 MB is read; a device, a pipe or a huge file never blocks or
// fills the window, and says so in German.
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"

#include "tests/support/FensterUmgebung.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs one parameterised test over a table of things that can lie under the name Anleitung.rtf.
// Each row creates its entry in a temporary working directory, then the page loads it and the test
// compares the recorded messages and the text box with the row. Entries that are not regular files
// are expected as a message with an empty box, oversized files as a text in the box with no
// message.
struct TAnleitung {
    // A plain function pointer, so the lambdas in the table must not capture anything.
    const char* Name;
    // Puts something under the name Anleitung.rtf into the folder.
    void (*Machen)(const QString& Datei);
    // Compared in full and as the sole message, so a second one fails the case.
    const char* Meldung;   // the message box's text, or none
    const char* ImFeld;    // what the box shows (its beginning), or none
};

// The ASSERTs leave only this helper, so the caller goes on after a failure. The file is closed on
// return, which lets a caller resize it by name.
void Schreibe(const QString& Datei, const QByteArray& Inhalt)
{
    QFile F(Datei);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    ASSERT_EQ(F.write(Inhalt), Inhalt.size());
}

// Bytes of RTF whose format changes every two letters.
QByteArray Formatiert(qsizetype Bytes)
{
    // The result is exactly Bytes long, provided Bytes is at least 17, the length of head and
    // tail. For 1 << 20, 104855 pieces of 10 bytes after the 12-byte head give 1048562; 9 filler
    // letters and the 5-byte tail make 1048576.
    QByteArray Rtf("{\\rtf1\\ansi ");
    const QByteArray Stueck("\\b a\\b0 b "), Ende("\\par}");
    Rtf.reserve(Bytes);
    while (Rtf.size() + Stueck.size() + Ende.size() <= Bytes)
        Rtf += Stueck;
    return Rtf + QByteArray(Bytes - Ende.size() - Rtf.size(), 'c') + Ende;
}

class Anleitung : public ::testing::TestWithParam<TAnleitung> {
protected:
    TFensterHaken Haken;
    void SetUp() override
    {
        // Two separate folders: the entry goes into the working directory, while the program
        // folder stays empty.
        ASSERT_TRUE(Arbeit.isValid() && Programm.isValid());
        Vorher = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Arbeit.path()));
        const QString P = Programm.path();
        ProgrammOrdner = [P] { return P; };
        Meldung = [this](QMessageBox::Icon, const QString& Text) { Meldungen << Text; };
    }
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folders are destroyed with the fixture.
    void TearDown() override { QDir::setCurrent(Vorher); }
    QTemporaryDir Arbeit, Programm;
    QString Vorher;
    QStringList Meldungen;
};

TEST_P(Anleitung, WirdNurGelesenWennSieEineKleineDateiIst)
{
    const TAnleitung& A = GetParam();
    A.Machen(Arbeit.filePath("Anleitung.rtf"));
    THauptForm Form;
    Form.Aufgaben().LadeAnleitung();
    if (A.Meldung)
        EXPECT_EQ(Meldungen, QStringList{QString::fromUtf8(A.Meldung)});
    else
        EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(" / ").toStdString();
    const QString Text = Form.Aufgaben().AnleitungRE->toPlainText();
    if (A.ImFeld)
        EXPECT_TRUE(Text.startsWith(QString::fromUtf8(A.ImFeld))) << Text.left(200).toStdString();
    else
        EXPECT_TRUE(Text.isEmpty()) << Text.left(200).toStdString();
    // Laid out at the box's width, nothing sticks out.
    QTextDocument* D = Form.Aufgaben().AnleitungRE->document();
    // A word that cannot be broken would make the document wider than this, which is what the rows
    // with 100000 and 150000 letters provoke. The extra pixel below allows for fractional widths.
    D->setTextWidth(Form.Aufgaben().AnleitungRE->viewport()->width());
    EXPECT_LE(D->documentLayout()->documentSize().width(), Form.Aufgaben().AnleitungRE->viewport()->width() + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, Anleitung,
    ::testing::Values(
        TAnleitung{"Klein", [](const QString& D) { Schreibe(D, "{\\rtf1 Kurz und gut.}"); }, nullptr, "Kurz und gut."},
        TAnleitung{"VerweisAufNullgeraet", [](const QString& D) { QFile::link("/dev/zero", D); },
                   "Die Datei Anleitung.rtf ist keine gewöhnliche Datei.", nullptr},
        TAnleitung{"Pipe", [](const QString& D) { mkfifo(QFile::encodeName(D).constData(), 0644); },
                   "Die Datei Anleitung.rtf ist keine gewöhnliche Datei.", nullptr},
        TAnleitung{"Ordner", [](const QString& D) { QDir().mkdir(D); },
                   "Die Datei Anleitung.rtf ist keine gewöhnliche Datei.", nullptr},
        TAnleitung{"DuennBesetzt3GB",
                   [](const QString& D) {
                       Schreibe(D, "{\\rtf1 ");
                       // Extends the 7 bytes to 3221225472 without writing the rest. The LL
                       // matters, as 3 << 30 does not fit a 32-bit int.
                       ASSERT_EQ(truncate(QFile::encodeName(D).constData(), 3LL << 30), 0);
                   },
                   nullptr, "Die Datei Anleitung.rtf ist mit 3.221.225.472 Bytes zu groß für eine Anleitung"},
        TAnleitung{"Formatiert2MB", [](const QString& D) { Schreibe(D, Formatiert(2 << 20)); }, nullptr,
                   "Die Datei Anleitung.rtf ist mit 2.097.152 Bytes zu groß für eine Anleitung (höchstens 1 MB) und wird "
                   "nicht angezeigt."},
        TAnleitung{"Formatiert20MB", [](const QString& D) { Schreibe(D, Formatiert(20 << 20)); }, nullptr,
                   "Die Datei Anleitung.rtf ist mit 20.971.520 Bytes zu groß"},
        TAnleitung{"GeradeNoch1MB", [](const QString& D) { Schreibe(D, Formatiert(1 << 20)); }, nullptr, "ab ab"},
        TAnleitung{"EinWortVon100KB",
                   [](const QString& D) { Schreibe(D, "{\\rtf1 " + QByteArray(100000, 'w') + "}"); }, nullptr,
                   "wwww"},
        TAnleitung{"UmlautWort",
                   [](const QString& D) { Schreibe(D, "{\\rtf1 " + QByteArray("\\u228?").repeated(150000) + "}"); },
                   nullptr, "ääää"}),
    [](const ::testing::TestParamInfo<TAnleitung>& I) { return std::string(I.param.Name); });

} // namespace
