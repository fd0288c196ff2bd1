// Writing files whole or not at all: the true reason when a target cannot be
// written, the old file kept when writing fails halfway, nothing left behind.
#include "platform/qt/Speichern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Lies(const QString& Pfad)
{
    QFile F(Pfad);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

void Schreibe(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile F(Pfad);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    ASSERT_EQ(F.write(Inhalt), Inhalt.size());
}

// The reason SpeichereDatei gives, or "" when it wrote.
std::string Grund(const QString& Pfad, const QByteArray& Inhalt = "neu")
{
    try {
        SpeichereDatei(Pfad, Inhalt);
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
        return QDir(Ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name);
    }
    QTemporaryDir Ordner;
};

struct TZiel {
    const char* Name;
    QString (*Pfad)(const QString& Ordner);
    const char* Grund;
};

class UnbeschreibbaresZiel : public Speichern, public ::testing::WithParamInterface<TZiel> {};

TEST_P(UnbeschreibbaresZiel, NenntDenGrundUndLegtNichtsAn)
{
    const QString Ziel = GetParam().Pfad(Ordner.path());
    const QStringList Vorher = Dateien();
    for (const std::string& Meldung : {Grund(Ziel), [&] {
             try {
                 PruefeSpeicherziel(Ziel);
             } catch (const ESpeicherFehler& F) {
                 return std::string(F.what());
             }
             return std::string();
         }()}) {
        EXPECT_NE(Meldung.find("kann nicht geschrieben werden: " + std::string(GetParam().Grund) + "."),
                  std::string::npos)
            << Meldung;
    }
    EXPECT_EQ(Dateien(), Vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Ziele, UnbeschreibbaresZiel,
    ::testing::Values(
        TZiel{"Ordner", [](const QString& O) { return O; }, "das ist ein Ordner"},
        TZiel{"Pipe",
              [](const QString& O) {
                  const QString P = O + "/pipe";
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
    SpeichereDatei(Ziel, "erster Inhalt");
    const mode_t Maske = umask(0);
    umask(Maske);
    struct stat Info {};
    ASSERT_EQ(stat(QFile::encodeName(Ziel).constData(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0666 & ~Maske);

    ASSERT_EQ(chmod(QFile::encodeName(Ziel).constData(), 0640), 0);
    SpeichereDatei(Ziel, "zweiter");
    EXPECT_EQ(Lies(Ziel), "zweiter");
    ASSERT_EQ(stat(QFile::encodeName(Ziel).constData(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0640u);

    // Through a link the file it points to is replaced; the link stays.
    ASSERT_TRUE(QFile::link(Ziel, Pfad("verweis.pdf")));
    SpeichereDatei(Pfad("verweis.pdf"), "dritter");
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
        QDir().mkpath(Ort);
        if (mount("tmpfs", QFile::encodeName(Ort).constData(), "tmpfs", Schalter, Optionen) == 0)
            Pfad = Ort;
    }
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
    if (Klein.Pfad.isEmpty())
        GTEST_SKIP() << "no right to mount a small tmpfs here";
    const QString Ziel = Klein.Pfad + "/a.pdf";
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
    ASSERT_EQ(chmod(QFile::encodeName(Pfad("zu")).constData(), 0555), 0);
    const QString Ziel = Pfad("zu/a.pdf");
    const pid_t Kind = fork();
    ASSERT_GE(Kind, 0);
    if (Kind == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const std::string G = Grund(Ziel);
        _exit(G.find("keine Schreibberechtigung im Ordner.") != std::string::npos ? 0 : 1);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Kind, &Status, 0), Kind);
    ASSERT_TRUE(WIFEXITED(Status));
    ASSERT_NE(WEXITSTATUS(Status), 3) << "could not become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(Status), 0);
    EXPECT_FALSE(QFile::exists(Ziel));
}

} // namespace
