/*
 * Feeds byte strings to LeseRtf and checks the bool it returns together with the text and
 * character formats left in a QTextDocument. Small helpers turn that document into plain values,
 * either a list of formatted runs or its plain text, which the tests compare with tables of
 * expected results. Well-formed input comes first, then broken and cut-off input, the nesting
 * limit, seeded random input and very long words. The truncation test also needs Anleitung.rtf
 * beside the test program.
 */
#include "platform/qt/RtfLeser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct TStueck {
    QString Text;
    bool Fett;
    bool Kursiv;
    bool Unterstrichen;
    double Groesse;
};

// A QTextFragment holds neighbouring characters of one format, so a run ends where the format
// changes or the block ends. This is what lets a test look a word up by its exact text.
std::vector<TStueck> Stuecke(const QTextDocument& D)
{
    std::vector<TStueck> Ergebnis;
    for (QTextBlock B = D.begin(); B.isValid(); B = B.next())
        for (auto It = B.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            const QTextCharFormat C = F.charFormat();
            Ergebnis.push_back({F.text(), C.fontWeight() >= QFont::Bold, C.fontItalic(), C.fontUnderline(),
                C.fontPointSize()});
        }
    return Ergebnis;
}

// Compares the whole run, so a word wrongly merged with its neighbour counts as not found. The
// pointer leads into S and is valid just as long as that vector lives unchanged.
const TStueck* Finde(const std::vector<TStueck>& S, const QString& Text)
{
    for (const auto& X : S)
        if (X.Text == Text)
            return &X;
    return nullptr;
}

// Returns the text even when reading failed, so that tests can also check what was kept before the
// input broke off.
QString Lies(const QByteArray& Rtf, bool* Ok = nullptr)
{
    QTextDocument D;
    const bool Gelesen = LeseRtf(Rtf, D);
    if (Ok)
        *Ok = Gelesen;
    return D.toPlainText();
}

} // namespace

TEST(RtfLeser, FormattingComesThrough)
{
    QTextDocument D;
    // \fs counts half points: \fs20 gives 10 and \fs32 gives 16. \plain drops the size as well, so
    // "klein" falls back to 12 and not to 10.
    ASSERT_TRUE(LeseRtf("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\fs20 "
                        "{\\b fett}{\\i kursiv}{\\ul unter} \\ul doppelt\\ulnone normal"
                        "\\fs32 gross\\plain klein{\\b\\i beides}\\b0 x}",
        D));
    const auto S = Stuecke(D);
    struct TFall {
        const char* Text;
        bool Fett, Kursiv, Unterstrichen;
        double Groesse;
    } Faelle[] = {
        {"fett", true, false, false, 10},
        {"kursiv", false, true, false, 10},
        {"unter", false, false, true, 10},
        {"doppelt", false, false, true, 10},
        {"normal", false, false, false, 10},
        {"gross", false, false, false, 16},
        {"klein", false, false, false, 12},
        {"beides", true, true, false, 12},
    };
    for (const auto& F : Faelle) {
        const TStueck* X = Finde(S, QString::fromUtf8(F.Text));
        // Must stop the test here, since the checks below dereference X.
        ASSERT_NE(X, nullptr) << F.Text;
        EXPECT_EQ(X->Fett, F.Fett) << F.Text;
        EXPECT_EQ(X->Kursiv, F.Kursiv) << F.Text;
        EXPECT_EQ(X->Unterstrichen, F.Unterstrichen) << F.Text;
        EXPECT_DOUBLE_EQ(X->Groesse, F.Groesse) << F.Text;
    }
}

TEST(RtfLeser, CharactersEscapesAndParagraphs)
{
    struct TFall {
        const char* Rtf;
        const char* Text;
    } Faelle[] = {
        {"{\\rtf1 Gr\\'f6\\'dfe \\'e4\\'fc\\'c4\\'d6\\'dc}", "Größe äüÄÖÜ"},
        {"{\\rtf1 \\'80 \\'96}", "€ –"},
        {"{\\rtf1 \\u945?\\u946?}", "αβ"},
        {"{\\rtf1\\uc2 \\u8364xyz}", "€z"},
        {"{\\rtf1\\uc1 \\u-3913?}", "\xEF\x82\xB7"}, // negative values count from 65536
        {"{\\rtf1\\uc1 \\u945\\'3fa}", "αa"},
        {"{\\rtf1 \\{a\\}\\\\}", "{a}\\"},
        {"{\\rtf1 eins\\par zwei\\line drei\\tab vier}", "eins\nzwei\ndrei\tvier"},
        {"{\\rtf1 a\r\nb\\\nc}", "ab\nc"},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}{\\stylesheet{x}}{\\info{\\title T}}sichtbar}",
            "sichtbar"},
        {"{\\rtf1 {\\*\\unbekannt versteckt}{\\*\\generator Word;}da}", "da"},
        {"{\\rtf1 a\\unbekanntesWort b}", "ab"},
        {"{\\rtf1 \\bin3 {}}x}", "x"},
    };
    for (const auto& F : Faelle) {
        bool Ok = false;
        const QString Text = Lies(F.Rtf, &Ok);
        EXPECT_TRUE(Ok) << F.Rtf;
        EXPECT_EQ(Text.toStdString(), std::string(F.Text)) << F.Rtf;
    }
}

TEST(RtfLeser, MalformedAndTruncatedInputsEndCleanly)
{
    struct TFall {
        QByteArray Rtf;
        bool Ok;
        const char* Text;
    } Faelle[] = {
        {"", false, ""},
        {"kein rtf", false, ""},
        {"{\\rtf1 abc", false, "abc"},
        {"{\\rtf1 a{\\b b", false, "ab"},
        {"{\\rtf1 a\\", false, "a"},
        {"{\\rtf1 a\\'", false, "a"},
        {"{\\rtf1 a\\'4", false, "a"},
        {"{\\rtf1 a\\'zz}", true, "azz"},
        {"{\\rtf1 a\\u", false, "a"},
        {"{\\rtf1 a\\u-", false, "a-"},
        {"{\\rtf1 a\\u99999999999999999999?}", true, "a\xEF\xBF\xBD"},
        {"{\\rtf1 \\fs99999999999999999999999 x}", true, "x"},
        {"{\\rtf1 \\bin99999999 abc}", false, ""},
        {"{\\rtf1 \\bin-5 abc}", true, "abc"},
        {"{\\rtf1 a}}}}b", true, "a"},
        {"{\\rtf1 a}{\\rtf1 b}", true, "a"},
        {QByteArray("{\\rtf1 a\0\x01" "b}", 12), true, "ab"},
        {"{\\rtf1 \\uc99999 \\u65 bc}", true, "A"},
        {"{\\rtf1 {\\*}x}", true, "x"},
        {"{\\rtf1 \\" + QByteArray(5000, 'x') + " y}", true, "y"},
    };
    for (const auto& F : Faelle) {
        // Starts with the opposite of the expected value, so a result that was never written
        // cannot pass.
        bool Ok = !F.Ok;
        const QString Text = Lies(F.Rtf, &Ok);
        EXPECT_EQ(Ok, F.Ok) << F.Rtf.left(60).toStdString();
        EXPECT_EQ(Text.toStdString(), std::string(F.Text)) << F.Rtf.left(60).toStdString();
    }
}

TEST(RtfLeser, DeepNestingIsRefused)
{
    const QByteArray Tief = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    bool Ok = true;
    Lies(Tief, &Ok);
    EXPECT_FALSE(Ok);

    // With the outer group this makes MaxRtfTiefe - 1 open groups, which must still be read.
    const QByteArray Erlaubt =
        "{\\rtf1 " + QByteArray(MaxRtfTiefe - 2, '{') + "x" + QByteArray(MaxRtfTiefe - 2, '}') + "}";
    EXPECT_EQ(Lies(Erlaubt, &Ok), QStringLiteral("x"));
    EXPECT_TRUE(Ok);
}

TEST(RtfLeser, EveryTruncationOfTheInstructionsEndsCleanly)
{
    QFile Datei(QCoreApplication::applicationDirPath() + QStringLiteral("/Anleitung.rtf"));
    ASSERT_TRUE(Datei.open(QIODevice::ReadOnly));
    const QByteArray Voll = Datei.readAll();

    QTextDocument D;
    ASSERT_TRUE(LeseRtf(Voll, D));
    const QString Text = D.toPlainText();
    EXPECT_TRUE(Text.contains(QString::fromUtf8("Fehlende Größen"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QString::fromUtf8("ausfüllen")));
    // The font name stands in the font table and must not leak into the visible text.
    EXPECT_FALSE(Text.contains(QStringLiteral("Arial")));

    // The last brace closes the document, so a cut at or before it leaves the outer group open and
    // must be refused; N = 0 covers empty input.
    const qsizetype Ende = Voll.lastIndexOf('}');
    for (qsizetype N = 0; N < Ende; N += 7) {
        QTextDocument T;
        EXPECT_FALSE(LeseRtf(Voll.left(N), T)) << N;
    }
}

// Random pieces of RTF: the reader returns, refuses what does not start as
// RTF, reads the same input the same way every time, and never makes more
// characters than the input has bytes.
TEST(RtfLeser, RandomInputsEndWellAndAlike)
{
    const std::vector<QByteArray> Bausteine = {"{", "}", "\\", "\\b", "\\b0", "\\i", "\\ul", "\\ulnone", "\\par",
        "\\plain", "\\pard", "\\fs", "\\fs-7", "\\u", "\\u-1", "\\uc", "\\uc3", "\\'", "\\'e4", "\\'g", "\\*",
        "\\fonttbl", "\\bin", "\\bin2", "123", "-", " ", "text", "\r\n", "\xff", "\x80", "\\line", "\\tab",
        "\\qc", "\\\\", "\\{", "\\}", "\\rtf1", "\0"};
    // The fixed seed makes a failing input come up again on the next run.
    std::mt19937 Zufall(4711);
    for (int Runde = 0; Runde < 3000; ++Runde) {
        // Two rounds in three get a valid header, so that the random pieces reach the parser
        // behind the header check.
        QByteArray Eingabe = (Runde % 3 == 0) ? QByteArray() : QByteArray("{\\rtf1 ");
        const int Laenge = static_cast<int>(Zufall() % 120);
        for (int K = 0; K < Laenge; ++K) {
            if (Zufall() % 4 == 0)
                Eingabe.append(static_cast<char>(Zufall() & 0xFF));
            else
                Eingabe.append(Bausteine[Zufall() % Bausteine.size()]);
        }
        QTextDocument D, Nochmal;
        const bool Gelesen = LeseRtf(Eingabe, D);
        // Holds in one direction: input with the right start may still be refused, for example for
        // an unclosed group.
        if (!Eingabe.startsWith("{\\rtf"))
            EXPECT_FALSE(Gelesen) << Eingabe.toStdString();
        EXPECT_EQ(LeseRtf(Eingabe, Nochmal), Gelesen);
        EXPECT_EQ(Nochmal.toPlainText(), D.toPlainText());
        EXPECT_LE(D.toPlainText().size(), Eingabe.size()) << Eingabe.toStdString();
    }
}

// A word longer than any real one gets a place to break (a zero-width space)
// every eighth letter from the 80th on, so that Qt need not break it anywhere,
// which costs time in the square of its length; real words get none.
TEST(RtfLeser, UeberlangesWortBekommtUmbruchstellen)
{
    const QChar Stelle(0x200B);
    const QString Satz = Lies("{\\rtf1 Donaudampfschifffahrtsgesellschaftskapit\\'e4nsm\\'fctze und "
                              "Grundst\\'fccksverkehrsgenehmigungszust\\'e4ndigkeits\\'fcbertragungsverordnung\\par}");
    EXPECT_FALSE(Satz.contains(Stelle)) << Satz.toStdString();

    // One letter as a plain byte, as a Unicode escape and wrapped in format switches: letters must
    // be counted across control words, not bytes.
    for (const QByteArray& Buchstabe : {QByteArray("x"), QByteArray("\\u228?"), QByteArray("\\b y\\b0 ")}) {
        SCOPED_TRACE(Buchstabe.toStdString());
        const QString Text = Lies("{\\rtf1 vorher " + Buchstabe.repeated(1000) + " nachher}");
        QString Ohne = Text;
        Ohne.remove(Stelle);
        // 7 for "vorher " and 8 for " nachher"; the breaks must be added without losing a letter.
        EXPECT_EQ(Ohne.size(), 7 + 1000 + 8);
        // The longest run without a place to break.
        qsizetype Lauf = 0, Laengster = 0;
        for (QChar C : Text) {
            Lauf = C == Stelle || C == u' ' ? 0 : Lauf + 1;
            Laengster = std::max(Laengster, Lauf);
        }
        EXPECT_EQ(Laengster, 80);
        // Breaks follow letters 80, 88 and so on up to 992, which makes 927 / 8 = 115; none
        // follows letter 1000, where the word ends anyway.
        EXPECT_EQ(Text.count(Stelle), (1000 - 80 + 7) / 8);
    }
}
