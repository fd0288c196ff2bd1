/*
 * Reads RTF bytes into a QTextDocument in a single forward pass. Opening braces push a copy of the
 * current formatting state and closing braces pop it, a backslash starts a control symbol or word,
 * and other bytes become characters. Characters gather in a buffer as long as their format stays
 * the same and reach the cursor as one run, so a new paragraph or alignment has to flush the
 * buffer first. The read position, the state stack and the count of replacement characters still
 * to skip are shared by these steps. The entry function clears the document beforehand and
 * suspends undo while reading.
 */
#include "platform/qt/RtfLeser.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <cstring>
#include <vector>

namespace {

// Code page 1252, bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> Cp1252Oben = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0xFFFD};

// Bytes that the code page leaves undefined become U+FFFD: 0x80 gives U+20AC, 0x81 gives U+FFFD,
// and 0xE4 stays U+00E4.
char16_t AusCp1252(unsigned char B)
{
    if (B >= 0x80 && B < 0xA0)
        return Cp1252Oben[B - 0x80];
    return B;
}

// Groups whose contents are never text.
const char* const UebersprungeneZiele[] = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
    "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable",
    "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata", "colorschememapping",
    "latentstyles", "datastore", "filetbl", "generator", "author", "title", "subject", "operator",
    "keywords", "comment", "doccomm", "company", "creatim", "revtim", "printim", "buptim",
    "nonshppict", "shppict", "bkmkstart", "bkmkend", "pgdsctbl", "mmathPr", "userprops", "xe", "tc",
};

// The comparison is exact and case-sensitive, so a new entry must be spelled just as it appears in
// the RTF, without the backslash.
bool IstUebersprungenesZiel(const char* Wort)
{
    for (const char* Z : UebersprungeneZiele)
        if (std::strcmp(Z, Wort) == 0)
            return true;
    return false;
}

constexpr int StandardGroesse = 24; // half points: 12 pt

// Longer than any word of a real text (and than a line of the instruction
// box); from there on a zero-width space every few letters.
constexpr int LangesWort = 80;
constexpr int Umbruchabstand = 8;
constexpr char16_t Umbruchstelle = 0x200B;
// Bounds the digit loop in Steuerung: the last multiplication starts from at most 999999 and gives
// at most 9999999, which fits a 32-bit long.
constexpr long MaxParameter = 1000000;

// What a group inherits and gives back: '{' copies it, '}' drops the copy. Alignment is not part
// of it, so that outlives the group in which it was set.
struct TZustand {
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int HalbePunkte = StandardGroesse;
    int Unicodeersatz = 1; // \uc
    // No control word sets this back to false. Nested groups copy it, so a skipped destination
    // stays silent down to its own closing brace.
    bool Ueberspringen = false;
};

// Good for one reading, since position and stack are not reset. It keeps a reference to the bytes,
// which must outlive it.
class TLeser {
public:
    TLeser(const QByteArray& D, QTextDocument& Dok) : Daten(D), Cursor(&Dok) {}

    bool Lesen()
    {
        if (!Daten.startsWith("{\\rtf"))
            return false;
        Cursor.beginEditBlock();
        const bool Ok = GruppenLesen();
        Cursor.endEditBlock();
        return Ok;
    }

private:
    bool GruppenLesen()
    {
        // This base entry keeps Stapel.back() valid throughout. The data starts with '{', so the
        // first pop comes after a push, and a size of 1 after a pop means that the outermost group
        // has closed.
        Stapel.push_back(TZustand{}); // outside the first group
        bool Ok = true;
        while (Pos < Daten.size()) {
            const char Z = Daten[Pos];
            if (Z == '{') {
                ++Pos;
                Ueberspringrest = 0;
                // The size includes the base entry: the 200th nested group is still accepted, the
                // 201st stops the reading.
                if (static_cast<int>(Stapel.size()) > MaxRtfTiefe) {
                    Ok = false;
                    break;
                }
                Stapel.push_back(Stapel.back());
                GruppenAnfang = true;
                continue;
            }
            if (Z == '}') {
                ++Pos;
                Ueberspringrest = 0;
                Ausgeben();
                Stapel.pop_back();
                GruppenAnfang = false;
                if (Stapel.size() == 1) { // the document group is closed
                    Ende = true;
                    break;
                }
                continue;
            }
            // True just for the token right after '{'. Destination words and \* silence a group
            // only from that position, so the flag is taken and cleared before the token is
            // handled.
            const bool AmGruppenAnfang = GruppenAnfang;
            GruppenAnfang = false;
            if (Z == '\\') {
                Steuerung(AmGruppenAnfang);
                continue;
            }
            ++Pos;
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // would be dropped as control bytes.
            if (static_cast<unsigned char>(Z) < 0x20 && Z != '\t')
                continue; // line ends and other control bytes are not text
            Zeichen(AusCp1252(static_cast<unsigned char>(Z)));
        }
        Ausgeben();
        return Ok && Ende;
    }

    const QByteArray& Daten;
    QTextCursor Cursor;
    // The next unread byte; each handler moves it past what it has consumed.
    qsizetype Pos = 0;
    std::vector<TZustand> Stapel;
    bool GruppenAnfang = false;
    bool Ende = false;
    int Ueberspringrest = 0; // characters still to skip after \uN
    QString Puffer;
    QTextCharFormat PufferFormat;
    int Wortlaenge = 0; // characters since the last place a line may break
    bool ErsterAbsatz = true;

    TZustand& Z() { return Stapel.back(); }

    // Sizes are kept in half points, hence the division by 2.0: 25 gives 12.5 pt.
    QTextCharFormat Format() const
    {
        const TZustand& S = Stapel.back();
        QTextCharFormat F;
        F.setFontWeight(S.Fett ? QFont::Bold : QFont::Normal);
        F.setFontItalic(S.Kursiv);
        F.setFontUnderline(S.Unterstrichen);
        F.setFontPointSize(S.HalbePunkte / 2.0);
        return F;
    }

    // Uses the format stored with the buffer, not the current state, which a control word may
    // already have changed.
    void Ausgeben()
    {
        if (Puffer.isEmpty())
            return;
        Cursor.insertText(Puffer, PufferFormat);
        Puffer.clear();
    }

    // One character of text (every source gives one UTF-16 unit: \uN is
    // capped at 0xFFFF); counts against a pending \uN replacement.
    void Zeichen(char16_t C)
    {
        // Counted before the check for skipped groups, so replacement characters are used up there
        // too.
        if (Ueberspringrest > 0) {
            --Ueberspringrest;
            return;
        }
        if (Z().Ueberspringen)
            return;
        const QTextCharFormat F = Format();
        if (!Puffer.isEmpty() && F != PufferFormat)
            Ausgeben();
        PufferFormat = F;
        // With 80 as the limit, the first break goes in before character 81 (1 % 8 == 1) and the
        // next before character 89 (9 % 8 == 1). A no-break space does not reset the count.
        if (C == u' ' || C == u'\t' || C == 0x2028 || C == Umbruchstelle) {
            Wortlaenge = 0;
        } else if (++Wortlaenge > LangesWort && (Wortlaenge - LangesWort) % Umbruchabstand == 1) {
            // A word longer than any real one gets a place to break every few
            // letters: Qt breaks a word with none anywhere, but at a cost that
            // grows with the square of its length (seconds for 100 KB).
            Puffer += QChar(Umbruchstelle);
        }
        Puffer += QChar(C);
    }

    // The buffered text must go out before the new block is inserted, or it would land in the
    // following paragraph. The new block takes over the old one's format, so alignment carries on
    // until it is changed.
    void Absatz()
    {
        if (Z().Ueberspringen)
            return;
        Wortlaenge = 0;
        Ausgeben();
        const QTextBlockFormat B = Cursor.blockFormat();
        Cursor.insertBlock(B, Format());
    }

    // Applies to the whole paragraph the cursor is in, including text already inserted there.
    void Ausrichten(Qt::Alignment A)
    {
        if (Z().Ueberspringen)
            return;
        Ausgeben();
        QTextBlockFormat B = Cursor.blockFormat();
        B.setAlignment(A);
        Cursor.setBlockFormat(B);
    }

    static bool IstBuchstabe(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
    static bool IstZiffer(char C) { return C >= '0' && C <= '9'; }

    static int Hexwert(char C)
    {
        if (C >= '0' && C <= '9')
            return C - '0';
        if (C >= 'a' && C <= 'f')
            return C - 'a' + 10;
        if (C >= 'A' && C <= 'F')
            return C - 'A' + 10;
        return -1;
    }

    // Splits off one control word: "\fs24 Text" gives the word "fs" and the parameter 24, and
    // reading goes on at "T".
    void Steuerung(bool AmGruppenAnfang)
    {
        ++Pos; // the backslash
        if (Pos >= Daten.size())
            return;
        const char C = Daten[Pos];
        if (!IstBuchstabe(C)) {
            ++Pos;
            Symbol(C, AmGruppenAnfang);
            return;
        }
        char Wort[33];
        int Laenge = 0;
        // Letters beyond the 32nd are consumed but not stored, so an overlong word cannot overrun
        // the buffer or spill into the text.
        while (Pos < Daten.size() && IstBuchstabe(Daten[Pos])) {
            if (Laenge < 32)
                Wort[Laenge++] = Daten[Pos];
            ++Pos;
        }
        Wort[Laenge] = '\0';
        bool HatParameter = false;
        bool Negativ = false;
        long Parameter = 0;
        // A minus sign belongs to the word only if a digit follows; in "\b-x" it stays text.
        if (Pos < Daten.size() && Daten[Pos] == '-' && Pos + 1 < Daten.size() && IstZiffer(Daten[Pos + 1])) {
            Negativ = true;
            ++Pos;
        }
        while (Pos < Daten.size() && IstZiffer(Daten[Pos])) {
            HatParameter = true;
            if (Parameter < MaxParameter)
                Parameter = Parameter * 10 + (Daten[Pos] - '0');
            ++Pos;
        }
        // For 12345678 the loop stops adding at 1234567 but still consumes the 8; the value is
        // then cut to 1000000.
        if (Parameter > MaxParameter)
            Parameter = MaxParameter;
        if (Negativ)
            Parameter = -Parameter;
        // Exactly one space belongs to the control word as its delimiter; a second one is text.
        if (Pos < Daten.size() && Daten[Pos] == ' ')
            ++Pos;
        Wortsteuerung(Wort, HatParameter, Parameter, AmGruppenAnfang);
    }

    void Symbol(char C, bool AmGruppenAnfang)
    {
        switch (C) {
        case '\\':
        case '{':
        case '}':
            Zeichen(static_cast<unsigned char>(C));
            return;
        case '~':
            Zeichen(0x00A0);
            return;
        case '_':
            Zeichen(0x2011);
            return;
        case '-':
            return; // optional hyphen
        case '*':
            if (AmGruppenAnfang)
                Z().Ueberspringen = true;
            return;
        case '\r':
        case '\n':
            // A backslash before a line end acts as \par. After "\r\n" the main loop drops the
            // '\n', so only one paragraph results.
            Absatz();
            return;
        case '\'': {
            if (Pos + 1 >= Daten.size()) {
                Pos = Daten.size();
                return;
            }
            const int H = Hexwert(Daten[Pos]);
            const int L = Hexwert(Daten[Pos + 1]);
            if (H < 0 || L < 0)
                return; // not a hex escape: the characters are read as text
            Pos += 2;
            Zeichen(AusCp1252(static_cast<unsigned char>(H * 16 + L)));
            return;
        }
        default:
            return;
        }
    }

    void Wortsteuerung(const char* W, bool HatParameter, long P, bool AmGruppenAnfang)
    {
        const auto Ist = [W](const char* S) { return std::strcmp(W, S) == 0; };
        // Everything but \uN counts as one replacement character after \uN.
        if (Ueberspringrest > 0 && !Ist("u")) {
            --Ueberspringrest;
            return;
        }
        if (Ist("bin")) {
            // Binary data: skip P bytes, never beyond the end.
            const qsizetype N = HatParameter && P > 0 ? P : 0;
            // The raw bytes may contain braces or backslashes, so they are jumped over before the
            // main loop can take them for structure.
            Pos = std::min<qsizetype>(Daten.size(), Pos + N);
            return;
        }
        if (IstUebersprungenesZiel(W)) {
            if (AmGruppenAnfang)
                Z().Ueberspringen = true;
            return;
        }
        TZustand& S = Z();
        // A switch without a parameter turns on: \b and \b1 set bold, \b0 clears it.
        const bool An = !HatParameter || P != 0;
        if (Ist("par")) {
            Absatz();
        } else if (Ist("line")) {
            Zeichen(0x2028);
        } else if (Ist("tab")) {
            Zeichen('\t');
        } else if (Ist("b")) {
            S.Fett = An;
        } else if (Ist("i")) {
            S.Kursiv = An;
        } else if (Ist("ul")) {
            S.Unterstrichen = An;
        } else if (Ist("ulnone")) {
            S.Unterstrichen = false;
        } else if (Ist("plain")) {
            S.Fett = S.Kursiv = S.Unterstrichen = false;
            S.HalbePunkte = StandardGroesse;
        } else if (Ist("fs")) {
            // Zero and negative sizes leave the old one in place; large ones are capped at 400
            // half points, which is 200 pt.
            if (HatParameter && P > 0)
                S.HalbePunkte = static_cast<int>(std::min<long>(P, 400));
        } else if (Ist("pard")) {
            Ausrichten(Qt::AlignLeft);
        } else if (Ist("ql")) {
            Ausrichten(Qt::AlignLeft);
        } else if (Ist("qr")) {
            Ausrichten(Qt::AlignRight);
        } else if (Ist("qc")) {
            Ausrichten(Qt::AlignHCenter);
        } else if (Ist("qj")) {
            Ausrichten(Qt::AlignJustify);
        } else if (Ist("uc")) {
            if (HatParameter && P >= 0)
                S.Unicodeersatz = static_cast<int>(std::min<long>(P, 10));
        } else if (Ist("u")) {
            if (HatParameter) {
                // Values above 32767 may be written as negative 16-bit numbers: -4064 becomes
                // 61472. Zero, surrogates and anything still out of range become U+FFFD.
                long C = P < 0 ? P + 65536 : P;
                if (C <= 0 || C > 0xFFFF || (C >= 0xD800 && C <= 0xDFFF))
                    C = 0xFFFD;
                Ueberspringrest = 0;
                Zeichen(static_cast<char16_t>(C));
                Ueberspringrest = S.Unicodeersatz;
            }
        } else if (Ist("emdash")) {
            Zeichen(0x2014);
        } else if (Ist("endash")) {
            Zeichen(0x2013);
        } else if (Ist("bullet")) {
            Zeichen(0x2022);
        } else if (Ist("lquote")) {
            Zeichen(0x2018);
        } else if (Ist("rquote")) {
            Zeichen(0x2019);
        } else if (Ist("ldblquote")) {
            Zeichen(0x201C);
        } else if (Ist("rdblquote")) {
            Zeichen(0x201D);
        }
        // Other words (\rtf, \ansi, \deff, \f, \sa ...) change nothing shown here.
    }
};

} // namespace

bool LeseRtf(const QByteArray& Daten, QTextDocument& Dokument)
{
    // Happens before the data is checked, so input without the RTF prefix leaves an empty
    // document.
    Dokument.clear();
    // One edit block: the document is laid out once at its end, not after
    // every inserted piece (which made long formatted paragraphs quadratic).
    // Nothing here is for undoing, so no undo steps are kept either.
    const bool Rueckgaengig = Dokument.isUndoRedoEnabled();
    Dokument.setUndoRedoEnabled(false);
    TLeser Leser(Daten, Dokument);
    const bool Ok = Leser.Lesen();
    // Reached after a failed reading as well, so the caller's undo setting comes back either way.
    Dokument.setUndoRedoEnabled(Rueckgaengig);
    return Ok;
}
