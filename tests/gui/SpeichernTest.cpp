// Writing files whole or not at all: the true reason when a target cannot be
// written, the old file kept when writing fails halfway, nothing left behind;
// a set of two replaced as one, also when a signal ends the program.
#include "platform/qt/Speichern.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Runs SpeichereDatei, SpeichereDateien, PruefeSpeicherziel, DieselbeDatei and TDateisatz against
// real files in a temporary folder, then judges them by file contents, permissions, error text and
// the folder's listing. The base fixture supplies a fresh folder, and its listing is what shows a
// leftover. Failures are provoked in the real system where possible (a pipe, a tiny tmpfs, missing
// rights) and otherwise through functions put into the global SpeicherEingriffe, which must be
// reset before the next test. Tests that give up their user or die by a signal do the write in a
// forked child, and the parent judges its status and the files.
QByteArray Lies(const QString& Pfad)
{
    QFile F(Pfad);
    // A file that cannot be opened reads as empty, so a missing file and an empty one look alike
    // here; tests that must tell them apart also check the listing.
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// The ASSERT macros leave a function with a plain return, so this helper has to be void, and a
// failure in it ends the helper but not the calling test.
void Schreibe(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile F(Pfad);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    ASSERT_EQ(F.write(Inhalt), Inhalt.size());
}

// The reason SpeichereDatei gives, or "" when it wrote.
std::string Grund(const QString& Pfad, const QByteArray& Inhalt = "neu")
{
    // Another type of exception is not caught here and fails the test, so an empty result means
    // that the write came back normally.
    try {
        SpeichereDatei(QFile::encodeName(Pfad), Inhalt);
    } catch (const ESpeicherFehler& F) {
        return F.what();
    }
    return "";
}

class Speichern : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Ordner.isValid()); }
    QString Pfad(const QString& Name) const { return Ordner.filePath(Name); }
    // Nothing but the named files: no temporary file stays behind.
    QStringList Dateien() const
    {
        // Hidden brings in names with a leading dot, and System brings in pipes and links whose
        // target is missing; without them such a leftover would go unnoticed. Sorting by name lets
        // the result be compared with a literal list.
        return QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name);
    }
    // Made before SetUp and removed with its contents when the fixture is destroyed, after
    // TearDown.
    QTemporaryDir Ordner;
};

// One target that cannot be written. Pfad is a plain function pointer, so its lambdas capture
// nothing; it is called in the test body because the folder does not exist yet when the table is
// built. Grund is the part of the message between "kann nicht geschrieben werden: " and the full
// stop.
struct TZiel {
    const char* Name;
    QString (*Pfad)(const QString& Ordner);
    const char* Grund;
};

class UnbeschreibbaresZiel : public Speichern, public ::testing::WithParamInterface<TZiel> {};

TEST_P(UnbeschreibbaresZiel, NenntDenGrundUndLegtNichtsAn)
{
    // Pfad may itself create a pipe or a file, so it is called once and before the listing is
    // taken; otherwise its own work would count as something left behind.
    const QString Ziel = GetParam().Pfad(Ordner.path());
    const QStringList Vorher = Dateien();
    // Both messages are collected before the first pass: one from a real write, one from the check
    // alone. If either call does not throw, its message is empty and the search below fails.
    for (const std::string& Meldung : {Grund(Ziel), [&] {
             try {
                 PruefeSpeicherziel(QFile::encodeName(Ziel));
             } catch (const ESpeicherFehler& F) {
                 return std::string(F.what());
             }
             return std::string();
         }()}) {
        // For the folder case this looks for "kann nicht geschrieben werden: das ist ein Ordner.";
        // the closing full stop keeps a longer reason with the same beginning from passing.
        EXPECT_NE(Meldung.find("kann nicht geschrieben werden: " + std::string(GetParam().Grund) + "."),
                  std::string::npos)
            << Meldung;
    }
    EXPECT_EQ(Dateien(), Vorher);
}

// /dev/full can be opened but reports a full disk on writing, so expecting the reason about the
// file type shows that the target is judged before any data goes out. The long name has 304
// characters, above the usual Linux limit of 255 bytes for one name. Case names become part of the
// test name, which allows letters, digits and underscores, hence "Geraet".
INSTANTIATE_TEST_SUITE_P(
    Ziele, UnbeschreibbaresZiel,
    ::testing::Values(
        TZiel{"Ordner", [](const QString& O) { return O; }, "das ist ein Ordner"},
        TZiel{"Pipe",
              [](const QString& O) {
                  const QString P = O + "/pipe";
                  // Nobody reads from this pipe, so a plain blocking open for writing would hang
                  // the test instead of failing it.
                  mkfifo(QFile::encodeName(P).constData(), 0644);
                  return P;
              },
              "das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket"},
        TZiel{"Geraet", [](const QString&) { return QStringLiteral("/dev/full"); },
              "das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket"},
        TZiel{"LangerName", [](const QString& O) { return O + "/" + QString(300, 'x') + ".pdf"; },
              "der Name ist zu lang"},
        TZiel{"FehlenderOrdner", [](const QString& O) { return O + "/fehlt/a.pdf"; }, "den Ordner gibt es nicht"},
        TZiel{"DateiAlsOrdner",
              [](const QString& O) {
                  // Opening creates the empty file, and the destructor closes it; the returned
                  // path then uses that file as if it were a folder.
                  QFile F(O + "/datei");
                  F.open(QIODevice::WriteOnly);
                  return O + "/datei/a.pdf";
              },
              "ein Teil des Pfads ist kein Ordner"},
        TZiel{"KeinName", [](const QString&) { return QString(); }, "kein Dateiname"}),
    [](const ::testing::TestParamInfo<TZiel>& I) { return std::string(I.param.Name); });

TEST_F(Speichern, ErsetztDieDateiGanzUndBehaeltIhreRechte)
{
    const QString Ziel = Pfad("a.pdf");
    SpeichereDatei(QFile::encodeName(Ziel), "erster Inhalt");
    // The mask can be read only by setting another one, so it is put back at once; until then, new
    // files would get wider rights.
    const mode_t Maske = umask(0);
    umask(Maske);
    struct stat Info {};
    ASSERT_EQ(stat(QFile::encodeName(Ziel).constData(), &Info), 0);
    // A new file gets the rights an ordinary creation would give: with a mask of 022, 0666 & ~022
    // is 0644.
    EXPECT_EQ(Info.st_mode & 0777, 0666 & ~Maske);

    // 0640 differs from the 0644 that a usual mask of 022 would give, so the check after the
    // second write can tell kept rights from fresh ones.
    ASSERT_EQ(chmod(QFile::encodeName(Ziel).constData(), 0640), 0);
    SpeichereDatei(QFile::encodeName(Ziel), "zweiter");
    EXPECT_EQ(Lies(Ziel), "zweiter");
    ASSERT_EQ(stat(QFile::encodeName(Ziel).constData(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0640u);

    // Through a link the file it points to is replaced; the link stays.
    ASSERT_TRUE(QFile::link(Ziel, Pfad("verweis.pdf")));
    SpeichereDatei(QFile::encodeName(Pfad("verweis.pdf")), "dritter");
    // Read through the target's own name: had the link been replaced by a file, the old "zweiter"
    // would still be here.
    EXPECT_EQ(Lies(Ziel), "dritter");
    EXPECT_TRUE(QFileInfo(Pfad("verweis.pdf")).isSymLink());
    EXPECT_EQ(Dateien(), (QStringList{"a.pdf", "verweis.pdf"}));
}

// A folder on a tiny file system of its own, while the object lives; a null
// path when this process may not mount one.
class TKleinesDateisystem {
public:
    TKleinesDateisystem(const QString& Ort, const char* Optionen, unsigned long Schalter = 0)
    {
        // The mount point has to exist before mount is called. Pfad is set only after a successful
        // mount, and the destructor relies on that to know whether there is something to unmount.
        QDir().mkpath(Ort);
        if (mount("tmpfs", QFile::encodeName(Ort).constData(), "tmpfs", Schalter, Optionen) == 0)
            Pfad = Ort;
    }
    // Has to run before the fixture removes its folder; a local object in the test body does,
    // since it dies first. MNT_DETACH takes the mount out of the tree even if something still uses
    // it.
    ~TKleinesDateisystem()
    {
        if (!Pfad.isEmpty())
            umount2(QFile::encodeName(Pfad).constData(), MNT_DETACH);
    }
    QString Pfad;
};

TEST_F(Speichern, VollerDatentraegerLaesstDieAlteDateiHeil)
{
    // 24 KB: room for the old file of 10 KB, not for it and a new one of 20 KB.
    TKleinesDateisystem Klein(Pfad("klein"), "size=24k,mode=0755");
    // Without this check the null path plus "/a.pdf" would name a file in the root folder.
    if (Klein.Pfad.isEmpty())
        GTEST_SKIP() << "no right to mount a small tmpfs here";
    const QString Ziel = Klein.Pfad + "/a.pdf";
    // tmpfs hands out whole pages. With pages of 4 KB the old file takes 3 (12 KB) and the new one
    // needs 5 (20 KB), together 32 KB against the limit of 24 KB.
    const QByteArray Alt(10 * 1024, 'a');
    Schreibe(Ziel, Alt);

    EXPECT_NE(Grund(Ziel, QByteArray(20 * 1024, 'n')).find("der Datenträger ist voll."), std::string::npos);
    EXPECT_EQ(Lies(Ziel), Alt);
    EXPECT_EQ(QDir(Klein.Pfad).entryList(QDir::Files | QDir::Hidden), QStringList{"a.pdf"});
}

TEST_F(Speichern, SchreibgeschuetzterOrdner)
{
    // A read-only file system stops everyone, the superuser too.
    TKleinesDateisystem Nurlesen(Pfad("nurlesen"), "size=64k", MS_RDONLY);
    if (Nurlesen.Pfad.isEmpty())
        GTEST_SKIP() << "no right to mount a read-only tmpfs here";
    EXPECT_NE(Grund(Nurlesen.Pfad + "/a.pdf").find("der Datenträger ist schreibgeschützt."), std::string::npos);
}

TEST_F(Speichern, OrdnerOhneSchreibrecht)
{
    // The check runs as an unprivileged user: the superuser may write anywhere.
    ASSERT_EQ(chmod(QFile::encodeName(Ordner.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(Ordner.path()).mkdir("zu"));
    // 0555 allows entering the folder but not creating a name in it. The outer folder was opened
    // to 0755 first because QTemporaryDir makes it for its owner alone, and the child could not
    // reach this one as another user.
    ASSERT_EQ(chmod(QFile::encodeName(Pfad("zu")).constData(), 0555), 0);
    const QString Ziel = Pfad("zu/a.pdf");
    // Giving up the superuser cannot be undone in the same process, so a child does it and the
    // test process keeps its rights.
    const pid_t Kind = fork();
    ASSERT_GE(Kind, 0);
    if (Kind == 0) {
        // The group goes first: after setuid the process no longer has the right to change it. A
        // run that is already unprivileged skips both calls, and exit code 3 keeps a failed switch
        // apart from a wrong message.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const std::string G = Grund(Ziel);
        // _exit ends the child without destructors or exit handlers; otherwise it could remove the
        // parent's temporary folder or print buffered test output a second time.
        _exit(G.find("keine Schreibberechtigung im Ordner.") != std::string::npos ? 0 : 1);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Kind, &Status, 0), Kind);
    // The exit code has a meaning only if the child ended by itself, so this is asserted before
    // the code is read.
    ASSERT_TRUE(WIFEXITED(Status));
    ASSERT_NE(WEXITSTATUS(Status), 3) << "could not become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(Status), 0);
    EXPECT_FALSE(QFile::exists(Ziel));
}

} // namespace

namespace {

// --- one file under two names ----------------------------------------------

struct TNamenpaar {
    const char* Name;
    // Makes what the pair needs in the folder (the working folder) and gives both names.
    std::pair<QString, QString> (*Machen)(const QString& Ordner);
    bool Dieselbe;
};

// The pairs use relative names, so each test works inside its own folder. The working folder
// belongs to the whole process and has to be put back.
class ZweiNamen : public Speichern, public ::testing::WithParamInterface<TNamenpaar> {
protected:
    void SetUp() override
    {
        Speichern::SetUp();
        Vorher = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Ordner.path()));
    }
    // Runs before the fixture's members are destroyed, so the process has left the folder by the
    // time it is removed.
    void TearDown() override { QDir::setCurrent(Vorher); }
    QString Vorher;
};

TEST_P(ZweiNamen, SindDieselbeDateiOderNicht)
{
    const auto [A, B] = GetParam().Machen(Ordner.path());
    EXPECT_EQ(DieselbeDatei(QFile::encodeName(A), QFile::encodeName(B)), GetParam().Dieselbe) << A.toStdString()
                                                                                            << " / " << B.toStdString();
    // The answer must not depend on the order of the names, which matters where one of them is a
    // link or does not exist yet.
    EXPECT_EQ(DieselbeDatei(QFile::encodeName(B), QFile::encodeName(A)), GetParam().Dieselbe);
    if (GetParam().Dieselbe) {
        // A set written into both is refused before anything is written.
        const QStringList Vorher = Dateien();
        try {
            SpeichereDateien({{QFile::encodeName(A), "Blätter"}, {QFile::encodeName(B), "Lösungen"}});
            // Reached only if the set was accepted; the failure is recorded and the listing below
            // is still compared.
            ADD_FAILURE() << "written";
        } catch (const ESpeicherFehler& F) {
            EXPECT_NE(std::string(F.what()).find("sind dieselbe Datei"), std::string::npos) << F.what();
        }
        // For pairs whose file does not exist yet, this also shows that the refusal created
        // neither name.
        EXPECT_EQ(Dateien(), Vorher);
    }
}

// Makes an empty file, or empties an existing one; a relative name lands in the working folder
// that the fixture has set.
void Anlegen(const QString& Pfad)
{
    QFile F(Pfad);
    F.open(QIODevice::WriteOnly);
}

// Neither simple comparison decides all these pairs. Equal text misses "./o.pdf", links and the
// hard link; equal inodes cannot be asked for when the file does not exist yet. The last three
// pairs guard against calling different files the same.
INSTANTIATE_TEST_SUITE_P(
    Paare, ZweiNamen,
    ::testing::Values(
        TNamenpaar{"GleicherText", [](const QString&) { return std::pair<QString, QString>{"o.pdf", "o.pdf"}; }, true},
        TNamenpaar{"PunktStrich",
                   [](const QString&) {
                       Anlegen("o.pdf");
                       return std::pair<QString, QString>{"o.pdf", "./o.pdf"};
                   },
                   true},
        TNamenpaar{"PunktStrichNochNichtDa",
                   [](const QString&) { return std::pair<QString, QString>{"o.pdf", "./o.pdf"}; }, true},
        TNamenpaar{"Absolut", [](const QString& O) { return std::pair<QString, QString>{"o.pdf", O + "/o.pdf"}; },
                   true},
        TNamenpaar{"UmwegUeberOrdner",
                   [](const QString& O) {
                       // The folder must really exist, since the system resolves "u/.." by
                       // entering it.
                       QDir(O).mkdir("u");
                       return std::pair<QString, QString>{"u/../o.pdf", "o.pdf"};
                   },
                   true},
        TNamenpaar{"Verknuepfung",
                   [](const QString& O) {
                       Anlegen("o.pdf");
                       QFile::link(O + "/o.pdf", "v.pdf");
                       return std::pair<QString, QString>{"o.pdf", "v.pdf"};
                   },
                   true},
        TNamenpaar{"VerknuepfungAufNochNichtDa",
                   [](const QString&) {
                       // The target is relative and missing: it is read from the link's own
                       // folder, so v.pdf stands for an o.pdf that has yet to be made.
                       QFile::link("o.pdf", "v.pdf");
                       return std::pair<QString, QString>{"v.pdf", "o.pdf"};
                   },
                   true},
        TNamenpaar{"VerknuepfterOrdner",
                   [](const QString& O) {
                       QDir(O).mkdir("echt");
                       // No o.pdf exists under either name, so the two can be matched only by
                       // resolving the folder part.
                       QFile::link(O + "/echt", "ordner");
                       return std::pair<QString, QString>{"echt/o.pdf", "ordner/o.pdf"};
                   },
                   true},
        TNamenpaar{"HarteVerknuepfung",
                   [](const QString&) {
                       Anlegen("o.pdf");
                       // A hard link has no target to follow: both names are equal entries for one
                       // inode, and their resolved paths still differ.
                       link("o.pdf", "h.pdf");
                       return std::pair<QString, QString>{"o.pdf", "h.pdf"};
                   },
                   true},
        TNamenpaar{"ZweiDateien",
                   [](const QString&) {
                       Anlegen("o.pdf");
                       Anlegen("p.pdf");
                       return std::pair<QString, QString>{"o.pdf", "p.pdf"};
                   },
                   false},
        TNamenpaar{"ZweiNochNichtDa", [](const QString&) { return std::pair<QString, QString>{"o.pdf", "p.pdf"}; },
                   false},
        TNamenpaar{"VerknuepfungAufAndere",
                   [](const QString&) {
                       Anlegen("p.pdf");
                       QFile::link("p.pdf", "v.pdf");
                       return std::pair<QString, QString>{"o.pdf", "v.pdf"};
                   },
                   false}),
    [](const ::testing::TestParamInfo<TNamenpaar>& I) { return std::string(I.param.Name); });

TEST_F(Speichern, VerwaisteVerknuepfungLegtIhrZielAn)
{
    // The link names the file to make; the link itself stays a link.
    ASSERT_TRUE(QFile::link(Pfad("ziel.pdf"), Pfad("verweis.pdf")));
    // Renaming a finished file onto the name as given would put a plain file in the link's place,
    // so the link has to be followed even though its target is missing.
    SpeichereDatei(QFile::encodeName(Pfad("verweis.pdf")), "neu");
    EXPECT_TRUE(QFileInfo(Pfad("verweis.pdf")).isSymLink());
    EXPECT_EQ(Lies(Pfad("ziel.pdf")), "neu");
    EXPECT_EQ(Dateien(), (QStringList{"verweis.pdf", "ziel.pdf"}));
}

TEST_F(Speichern, NameAusBeliebigenBytes)
{
    // Not UTF-8: the file written is the file named, byte for byte.
    const QByteArray Name = QFile::encodeName(Ordner.path()) + "/bl\xe4tt.pdf";
    // The escape ends after e4 because "t" is not a hex digit. The byte e4 followed by "t" is not
    // valid UTF-8, so the name is passed as bytes and never goes through a QString, which could
    // not hold it unchanged.
    SpeichereDatei(Name, "neu");
    struct stat Info {};
    EXPECT_EQ(stat(Name.constData(), &Info), 0);
    EXPECT_EQ(Info.st_size, 3);
    // Qt cannot list or remove such a name: the test does it.
    EXPECT_EQ(unlink(Name.constData()), 0);
    EXPECT_TRUE(QDir(Ordner.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// --- a set, whole or not at all -----------------------------------------------

// Undoes every stand-in when the test ends.
class TEingriffe {
public:
    // Works on every way out of a test, including the early return of a failed ASSERT, so no
    // function set here reaches the next test.
    ~TEingriffe() { SpeicherEingriffe = TSpeicherEingriffe{}; }
};

// Both ways a new file is made: unnamed until complete, or (file systems
// without that) named from the start.
class Satz : public Speichern, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Speichern::SetUp();
        SpeicherEingriffe.UnbenannteDatei = GetParam();
        Blatt = Pfad("blatt.pdf");
        Loesung = Pfad("loesung.pdf");
    }
    void Schreiben(const QByteArray& B, const QByteArray& L)
    {
        SpeichereDateien({{QFile::encodeName(Blatt), B}, {QFile::encodeName(Loesung), L}});
    }
    std::string Fehler(const QByteArray& B, const QByteArray& L)
    {
        try {
            Schreiben(B, L);
        } catch (const ESpeicherFehler& F) {
            return F.what();
        }
        return "";
    }
    // As a member it resets the functions when the fixture is destroyed, after the test body and
    // TearDown.
    TEingriffe Eingriffe;
    QString Blatt, Loesung;
};

TEST_P(Satz, ErsetztBeide)
{
    // Only the sheets exist beforehand, so one run covers both replacing a file and creating one.
    Schreibe(Blatt, "alte Blätter");
    Schreiben("Blätter", "Lösungen");
    EXPECT_EQ(Lies(Blatt), "Blätter");
    EXPECT_EQ(Lies(Loesung), "Lösungen");
    EXPECT_EQ(Dateien(), (QStringList{"blatt.pdf", "loesung.pdf"}));
}

TEST_P(Satz, VollerDatentraegerBeiDenLoesungenLaesstBeideAlt)
{
    Schreibe(Blatt, "alte Blätter");
    Schreibe(Loesung, "alte Lösungen");
    // The disk fills up in the middle of the second file.
    int Aufrufe = 0;
    // With one call per file to begin with, call 1 writes the 5000 bytes of the sheets, call 2
    // takes 4500 of the 9000 bytes of the solutions, and call 3 fails. The short count of call 2
    // is a success, so the writer has to come back for the rest to meet the error.
    SpeicherEingriffe.Schreiben = [&](int Fd, const void* Daten, std::size_t Laenge) -> ssize_t {
        if (++Aufrufe < 2)
            return write(Fd, Daten, Laenge);
        if (Aufrufe == 2)
            return write(Fd, Daten, Laenge / 2);
        errno = ENOSPC;
        return -1;
    };
    const std::string Meldung = Fehler(QByteArray(5000, 'b'), QByteArray(9000, 'l'));
    // The file name is part of the search, so blaming the sheets for the error of the solutions
    // would fail.
    EXPECT_NE(Meldung.find("loesung.pdf“ kann nicht geschrieben werden: der Datenträger ist voll."), std::string::npos)
        << Meldung;
    EXPECT_EQ(Lies(Blatt), "alte Blätter");
    EXPECT_EQ(Lies(Loesung), "alte Lösungen");
    EXPECT_EQ(Dateien(), (QStringList{"blatt.pdf", "loesung.pdf"}));
}

TEST_P(Satz, ScheitertDasZweiteUmbenennenKommtDasErsteZurueck)
{
    for (const bool BlattDa : {true, false}) {
        SCOPED_TRACE(BlattDa ? "sheets there before" : "no sheets before");
        // Both rounds share one folder, and the first leaves its sheets there; the second must
        // start without them.
        QFile::remove(Blatt);
        if (BlattDa)
            Schreibe(Blatt, "alte Blätter");
        Schreibe(Loesung, "alte Lösungen");
        int Aufrufe = 0;
        SpeicherEingriffe.Umbenennen = [&](const char* Von, const char* Nach) {
            if (++Aufrufe == 2) {
                errno = EIO;
                return -1;
            }
            return rename(Von, Nach);
        };
        const std::string Meldung = Fehler("Blätter", "Lösungen");
        EXPECT_NE(Meldung.find("loesung.pdf“ kann nicht geschrieben werden: Ein-/Ausgabefehler"), std::string::npos)
            << Meldung;
        // Exactly two calls: taking back the first replacement must not come through this
        // function, or the count would be higher.
        EXPECT_EQ(Aufrufe, 2);
        EXPECT_EQ(Lies(Loesung), "alte Lösungen");
        if (BlattDa) {
            EXPECT_EQ(Lies(Blatt), "alte Blätter");
        }
        // If there were no sheets before, going back means removing the new file, not restoring an
        // old one.
        EXPECT_EQ(Dateien(), BlattDa ? (QStringList{"blatt.pdf", "loesung.pdf"}) : QStringList{"loesung.pdf"});
        // The function refers to this round's Aufrufe, so it is taken out before that variable
        // ends.
        SpeicherEingriffe.Umbenennen = {};
    }
}

// Written while it is made: a disk that fills up in the middle of the
// second file leaves both old files, and no new one, behind.
TEST_P(Satz, StromMitVollemDatentraegerLaesstBeideAlt)
{
    Schreibe(Blatt, "alte Blätter");
    Schreibe(Loesung, "alte Lösungen");
    int Aufrufe = 0;
    SpeicherEingriffe.Schreiben = [&](int Fd, const void* Daten, std::size_t Laenge) -> ssize_t {
        // If each page leads to one call, the calls alternate between sheets and solutions, and
        // the sixth, the first to fail, is the third page of the solutions. That is why the
        // message must name loesung.pdf.
        if (++Aufrufe < 6)
            return write(Fd, Daten, Laenge);
        errno = ENOSPC;
        return -1;
    };
    std::string Meldung;
    try {
        // Declared inside the try block, so the set is destroyed, and has cleaned up, before the
        // files are checked. The error may surface at a page or only at Ersetzen; both are caught.
        // The indexes of Geraet follow the order of the names given here.
        TDateisatz Satz({QFile::encodeName(Blatt), QFile::encodeName(Loesung)});
        // Page after page, into both files in turn (pages larger than what is kept back).
        for (int Seite = 0; Seite < 5; ++Seite) {
            Satz.Geraet(0).write(QByteArray(100000, 'b'));
            Satz.Geraet(1).write(QByteArray(100000, 'l'));
        }
        Satz.Ersetzen();
    } catch (const ESpeicherFehler& F) {
        Meldung = F.what();
    }
    EXPECT_NE(Meldung.find("loesung.pdf“ kann nicht geschrieben werden: der Datenträger ist voll."), std::string::npos)
        << Meldung;
    EXPECT_EQ(Lies(Blatt), "alte Blätter");
    EXPECT_EQ(Lies(Loesung), "alte Lösungen");
    EXPECT_EQ(Dateien(), (QStringList{"blatt.pdf", "loesung.pdf"}));
}

// A set given up before it is complete (cancelled, or a drawing failed)
// leaves the old file and nothing new.
TEST_P(Satz, AufgegebenerStromLaesstNichtsZurueck)
{
    Schreibe(Blatt, "alte Blätter");
    {
        // The block ends without Ersetzen, so the destructor alone has to discard what was
        // written.
        TDateisatz Satz({QFile::encodeName(Blatt), QFile::encodeName(Loesung)});
        Satz.Geraet(0).write("neue Blätter");
        Satz.Geraet(1).write("neue Lösungen");
    }
    EXPECT_EQ(Lies(Blatt), "alte Blätter");
    EXPECT_EQ(Dateien(), QStringList{"blatt.pdf"});
    // Complete, the same set replaces both.
    TDateisatz Satz({QFile::encodeName(Blatt), QFile::encodeName(Loesung)});
    // Two writes to one device must follow each other in the file; the check below expects "neue
    // Blätter".
    Satz.Geraet(0).write("neue ");
    Satz.Geraet(0).write("Blätter");
    Satz.Geraet(1).write("neue Lösungen");
    Satz.Ersetzen();
    EXPECT_EQ(Lies(Blatt), "neue Blätter");
    EXPECT_EQ(Lies(Loesung), "neue Lösungen");
    EXPECT_EQ(Dateien(), (QStringList{"blatt.pdf", "loesung.pdf"}));
}

INSTANTIATE_TEST_SUITE_P(Wege, Satz, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& I) {
                             return std::string(I.param ? "Unbenannt" : "Benannt");
                         });

// --- a signal at any moment -------------------------------------------------

enum class TMoment { ErsteSchreiben, ZweiteSchreiben, VorDemErstenUmbenennen, ZwischenDenUmbenennungen };

struct TUnterbrechung {
    // Not owned: the text must outlive the test run, which the static list in Unterbrechungen
    // takes care of.
    const char* Name;
    int Signal;
    TMoment Moment;
    bool Unbenannt;
};

class Unterbrechung : public Speichern, public ::testing::WithParamInterface<TUnterbrechung> {};

TEST_P(Unterbrechung, LaesstWederNeueDateiNochHalbenSatz)
{
    const TUnterbrechung U = GetParam();
    Schreibe(Pfad("blatt.pdf"), "alte Blätter");
    Schreibe(Pfad("loesung.pdf"), "alte Lösungen");
    // The signal is meant to kill the writing process, so a child takes it and the parent stays
    // alive to look at the files.
    const pid_t Kind = fork();
    ASSERT_GE(Kind, 0);
    if (Kind == 0) {
        // The child writes the set and is stopped by the signal at the moment.
        SpeicherEingriffe.UnbenannteDatei = U.Unbenannt;
        // Static, so that the functions below can use them without capturing anything.
        static int Schreibaufrufe = 0, Umbenennungen = 0;
        static TUnterbrechung Hier;
        Hier = U;
        SpeicherEingriffe.Schreiben = [](int Fd, const void* Daten, std::size_t Laenge) {
            ++Schreibaufrufe;
            // The signal comes before the bytes of this call are written. If it is held back,
            // raise returns and the call still does its work.
            if ((Hier.Moment == TMoment::ErsteSchreiben && Schreibaufrufe == 1)
                || (Hier.Moment == TMoment::ZweiteSchreiben && Schreibaufrufe == 2))
                raise(Hier.Signal);
            return write(Fd, Daten, Laenge);
        };
        SpeicherEingriffe.Umbenennen = [](const char* Von, const char* Nach) {
            ++Umbenennungen;
            // At the second call the sheets have already been replaced, so here the old ones must
            // come back although the process is dying; at the first call there is nothing to take
            // back yet.
            if ((Hier.Moment == TMoment::VorDemErstenUmbenennen && Umbenennungen == 1)
                || (Hier.Moment == TMoment::ZwischenDenUmbenennungen && Umbenennungen == 2))
                raise(Hier.Signal);
            return rename(Von, Nach);
        };
        try {
            SpeichereDateien({{QFile::encodeName(Pfad("blatt.pdf")), QByteArray(20000, 'b')},
                              {QFile::encodeName(Pfad("loesung.pdf")), QByteArray(30000, 'l')}});
        } catch (...) {
            // Keeps an exception from running on into the test framework inside the child. Codes 2
            // and 0 both mean that the signal did not end it, and the parent prints them.
            _exit(2);
        }
        _exit(0);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Kind, &Status, 0), Kind);
    // The child must die by the signal itself, not by an ordinary exit after cleaning up, so that
    // whoever started the program sees the true cause.
    ASSERT_TRUE(WIFSIGNALED(Status)) << "exit " << (WIFEXITED(Status) ? WEXITSTATUS(Status) : -1);
    EXPECT_EQ(WTERMSIG(Status), U.Signal);
    EXPECT_EQ(Lies(Pfad("blatt.pdf")), "alte Blätter");
    EXPECT_EQ(Lies(Pfad("loesung.pdf")), "alte Lösungen");
    EXPECT_EQ(Dateien(), (QStringList{"blatt.pdf", "loesung.pdf"}));
}

std::vector<TUnterbrechung> Unterbrechungen()
{
    std::vector<TUnterbrechung> Faelle;
    static const std::pair<const char*, int> Signale[] = {{"Term", SIGTERM}, {"Int", SIGINT}, {"Hup", SIGHUP}};
    static const std::pair<const char*, TMoment> Momente[] = {
        {"BeimErstenSchreiben", TMoment::ErsteSchreiben},
        {"BeimZweitenSchreiben", TMoment::ZweiteSchreiben},
        {"VorDemErstenUmbenennen", TMoment::VorDemErstenUmbenennen},
        {"ZwischenDenUmbenennungen", TMoment::ZwischenDenUmbenennungen}};
    static std::vector<std::string> Namen;
    // The cases keep pointers into these strings, so the list must not grow beyond its reserve:
    // moving it would leave them dangling. 2 ways times 3 signals times 4 moments give 24 names,
    // enough for one call of this function; a further loop needs its factor here.
    Namen.reserve(2 * std::size(Signale) * std::size(Momente));
    for (const bool Unbenannt : {true, false})
        for (const auto& [SName, S] : Signale)
            for (const auto& [MName, M] : Momente) {
                // Gives names such as "TermBeimErstenSchreibenUnbenannt", unique because the three
                // parts together occur once.
                Namen.push_back(std::string(SName) + MName + (Unbenannt ? "Unbenannt" : "Benannt"));
                Faelle.push_back({Namen.back().c_str(), S, M, Unbenannt});
            }
    return Faelle;
}

INSTANTIATE_TEST_SUITE_P(Signale, Unterbrechung, ::testing::ValuesIn(Unterbrechungen()),
                         [](const ::testing::TestParamInfo<TUnterbrechung>& I) { return std::string(I.param.Name); });

TEST_F(Speichern, EinIgnoriertesSignalBleibtIgnoriert)
{
    // Started under nohup: the hangup changes nothing, the set is written.
    TEingriffe Eingriffe;
    // How a signal is treated holds for the whole process, so the old setting is kept in Alt and
    // put back after the write.
    struct sigaction Ignorieren {}, Alt {};
    Ignorieren.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGHUP, &Ignorieren, &Alt), 0);
    // Sends the hangup before each of the renames. If saving had replaced the ignoring with a
    // handler or the default action that ends the program, the test process itself would die here.
    SpeicherEingriffe.Umbenennen = [](const char* Von, const char* Nach) {
        raise(SIGHUP);
        return rename(Von, Nach);
    };
    SpeichereDateien({{QFile::encodeName(Pfad("blatt.pdf")), "B"}, {QFile::encodeName(Pfad("loesung.pdf")), "L"}});
    sigaction(SIGHUP, &Alt, nullptr);
    EXPECT_EQ(Lies(Pfad("blatt.pdf")), "B");
    EXPECT_EQ(Lies(Pfad("loesung.pdf")), "L");
    EXPECT_EQ(Dateien(), (QStringList{"blatt.pdf", "loesung.pdf"}));
}

} // namespace
