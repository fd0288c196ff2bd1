// The command line's output files as the system sees them: two names of one
// file are refused before anything is written, a name that is not UTF-8
// writes exactly that file, a dangling link makes the file it points to, a
// picture's ending counts in any case, and a set that does not fit on the
// disk leaves both old files.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct TLauf {
    int Status = -1;
    std::string Fehler;
};

// Runs the program in Ordner with the arguments as bytes, as a shell would
// pass them (QProcess would make them UTF-8 first).
TLauf Starte(const QString& Ordner, const std::vector<std::string>& Argumente)
{
    const std::string Programm = QFile::encodeName(QCoreApplication::applicationDirPath() + "/dreiecke").toStdString();
    const std::string Ort = QFile::encodeName(Ordner).toStdString();
    const std::string Fehlerdatei = Ort + "/../fehler-" + std::to_string(getpid()) + ".txt";
    std::vector<char*> Argv{const_cast<char*>(Programm.c_str())};
    for (const std::string& A : Argumente)
        Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);
    const pid_t Kind = fork();
    if (Kind == 0) {
        const int Fd = open(Fehlerdatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (Fd < 0 || dup2(Fd, 2) < 0 || chdir(Ort.c_str()) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", Ort.c_str(), 1);
        execv(Programm.c_str(), Argv.data());
        _exit(127);
    }
    TLauf L;
    int Status = 0;
    if (Kind < 0 || waitpid(Kind, &Status, 0) != Kind)
        return L;
    L.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -2;
    QFile F(QFile::decodeName(QByteArray::fromStdString(Fehlerdatei)));
    if (F.open(QIODevice::ReadOnly))
        L.Fehler = F.readAll().toStdString();
    F.remove();
    return L;
}

// The names in a folder, as bytes, sorted.
std::vector<std::string> Namen(const QString& Ordner)
{
    std::vector<std::string> N;
    if (DIR* D = opendir(QFile::encodeName(Ordner).constData())) {
        while (const dirent* E = readdir(D))
            if (std::string(E->d_name) != "." && std::string(E->d_name) != "..")
                N.push_back(E->d_name);
        closedir(D);
    }
    std::sort(N.begin(), N.end());
    return N;
}

QByteArray Inhalt(const QString& Pfad)
{
    QFile F(Pfad);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

struct TPaar {
    const char* Name;
    // Prepares the folder (the working folder of the run) and gives --pdf and --loesung.
    std::pair<std::string, std::string> (*Machen)(const QString& Ordner);
};

class EineDateiZweiNamen : public ::testing::TestWithParam<TPaar> {};

TEST_P(EineDateiZweiNamen, WirdAbgelehntUndNichtsGeschrieben)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const QString Arbeit = Ordner.filePath("arbeit");
    ASSERT_TRUE(QDir().mkdir(Arbeit));
    {
        QFile F(Arbeit + "/o.pdf");
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("altes Blatt");
    }
    const auto [Blatt, Loesung] = GetParam().Machen(Arbeit);
    const std::vector<std::string> Vorher = Namen(Arbeit);
    const TLauf L = Starte(Arbeit, {"arbeitsblatt", "--typ", "1", "--anzahl", "2", "--pdf", Blatt, "--loesung", Loesung});
    EXPECT_EQ(L.Status, 2) << L.Fehler;
    EXPECT_NE(L.Fehler.find("--pdf „" + Blatt + "“ und --loesung „" + Loesung + "“ nennen dieselbe Datei."),
              std::string::npos)
        << L.Fehler;
    EXPECT_EQ(Namen(Arbeit), Vorher);
    EXPECT_EQ(Inhalt(Arbeit + "/o.pdf"), "altes Blatt");
}

INSTANTIATE_TEST_SUITE_P(
    Paare, EineDateiZweiNamen,
    ::testing::Values(
        TPaar{"GleicherText", [](const QString&) { return std::pair<std::string, std::string>{"o.pdf", "o.pdf"}; }},
        TPaar{"PunktStrich", [](const QString&) { return std::pair<std::string, std::string>{"o.pdf", "./o.pdf"}; }},
        TPaar{"Absolut",
              [](const QString& O) {
                  return std::pair<std::string, std::string>{"o.pdf", QFile::encodeName(O).toStdString() + "/o.pdf"};
              }},
        TPaar{"Verknuepfung",
              [](const QString& O) {
                  QFile::link(O + "/o.pdf", O + "/v.pdf");
                  return std::pair<std::string, std::string>{"v.pdf", "o.pdf"};
              }},
        TPaar{"HarteVerknuepfung",
              [](const QString& O) {
                  link(QFile::encodeName(O + "/o.pdf").constData(), QFile::encodeName(O + "/h.pdf").constData());
                  return std::pair<std::string, std::string>{"o.pdf", "h.pdf"};
              }},
        TPaar{"NochNichtDa", [](const QString&) { return std::pair<std::string, std::string>{"n.pdf", "./n.pdf"}; }}),
    [](const ::testing::TestParamInfo<TPaar>& I) { return std::string(I.param.Name); });

TEST(Ausgabedatei, NameInLatin1WirdGenauDieseDatei)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const std::string Name = "bl\xe4tt.pdf"; // "blätt.pdf" in Latin-1: not UTF-8
    const TLauf L = Starte(Ordner.path(), {"--pdf", Name, "--typ", "1", "--beispiel", "1"});
    EXPECT_EQ(L.Status, 0) << L.Fehler;
    EXPECT_EQ(Namen(Ordner.path()), std::vector<std::string>{Name});

    const TLauf Satz = Starte(Ordner.path(), {"arbeitsblatt", "--typ", "1", "--pdf", "s\xe4tze.pdf", "--loesung",
                                              "l\xf6sungen.pdf"});
    EXPECT_EQ(Satz.Status, 0) << Satz.Fehler;
    EXPECT_EQ(Namen(Ordner.path()), (std::vector<std::string>{Name, "l\xf6sungen.pdf", "s\xe4tze.pdf"}));
    // Qt cannot remove such names: the test does it.
    for (const std::string& N : Namen(Ordner.path()))
        unlink((QFile::encodeName(Ordner.path()).toStdString() + "/" + N).c_str());
}

TEST(Ausgabedatei, VerwaisteVerknuepfungLegtIhrZielAn)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(QFile::link(Ordner.filePath("ziel.pdf"), Ordner.filePath("verweis.pdf")));
    const TLauf L = Starte(Ordner.path(), {"--pdf", "verweis.pdf", "--typ", "1", "--beispiel", "1"});
    EXPECT_EQ(L.Status, 0) << L.Fehler;
    EXPECT_TRUE(QFileInfo(Ordner.filePath("verweis.pdf")).isSymLink());
    EXPECT_TRUE(Inhalt(Ordner.filePath("ziel.pdf")).startsWith("%PDF"));
    EXPECT_EQ(Namen(Ordner.path()), (std::vector<std::string>{"verweis.pdf", "ziel.pdf"}));
}

TEST(Ausgabedatei, BildendungInJederSchreibweise)
{
    QTemporaryDir Ordner;
    for (const char* Name : {"Bild.PNG", "Bild.Svg"}) {
        const std::string Option = QByteArray(Name).endsWith("PNG") ? "--png" : "--svg";
        const TLauf L = Starte(Ordner.path(), {Option, Name, "--typ", "2", "--beispiel", "1"});
        EXPECT_EQ(L.Status, 0) << Name << ": " << L.Fehler;
    }
    EXPECT_TRUE(Inhalt(Ordner.filePath("Bild.PNG")).startsWith("\x89PNG"));
    EXPECT_TRUE(Inhalt(Ordner.filePath("Bild.Svg")).contains("<svg"));
    // Another ending is still refused, with the usage.
    const TLauf L = Starte(Ordner.path(), {"--png", "Bild.jpg", "--typ", "2", "--beispiel", "1"});
    EXPECT_EQ(L.Status, 2);
    EXPECT_NE(L.Fehler.find("--png erwartet einen Dateinamen auf .png."), std::string::npos) << L.Fehler;
}

} // namespace

namespace {

// The keys do not fit on the disk: sheets and keys both stay as they were. A
// real full disk on a small tmpfs, where this process may mount one (the
// injected one, on any machine, is in SpeichernTest).
TEST(Ausgabedatei, VollerDatentraegerBeiDenLoesungenLaesstBeideAlt)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const auto Satz = [](const std::string& Beispiel) {
        return std::vector<std::string>{"arbeitsblatt", "--typ", "5", "--beispiel", Beispiel, "--pdf", "blatt.pdf",
                                        "--loesung", "loesung.pdf"};
    };
    // The sizes of both sets, made where there is room.
    const QString Gross = Ordner.filePath("gross");
    ASSERT_TRUE(QDir().mkdir(Gross));
    ASSERT_EQ(Starte(Gross, Satz("2")).Status, 0);
    const QByteArray NeuBlatt = Inhalt(Gross + "/blatt.pdf"), NeuLoesung = Inhalt(Gross + "/loesung.pdf");
    ASSERT_EQ(Starte(Gross, Satz("1")).Status, 0);
    const QByteArray AltBlatt = Inhalt(Gross + "/blatt.pdf"), AltLoesung = Inhalt(Gross + "/loesung.pdf");
    const auto Seiten = [](const QByteArray& D) { return (D.size() + 4095) / 4096; };
    ASSERT_GE(Seiten(NeuLoesung), 2);
    // Room for the old set and the new sheets, half the new keys.
    const qsizetype Platz = Seiten(AltBlatt) + Seiten(AltLoesung) + Seiten(NeuBlatt) + Seiten(NeuLoesung) / 2;
    const QString Klein = Ordner.filePath("klein");
    ASSERT_TRUE(QDir().mkdir(Klein));
    const std::string Optionen = "size=" + std::to_string(Platz * 4) + "k";
    if (mount("tmpfs", QFile::encodeName(Klein).constData(), "tmpfs", 0, Optionen.c_str()) != 0)
        GTEST_SKIP() << "no right to mount a small tmpfs here";
    // Unmounted however the test ends.
    const std::unique_ptr<const QString, void (*)(const QString*)> Aushaengen(
        &Klein, [](const QString* P) { umount2(QFile::encodeName(*P).constData(), MNT_DETACH); });
    ASSERT_TRUE(QFile::copy(Gross + "/blatt.pdf", Klein + "/blatt.pdf"));
    ASSERT_TRUE(QFile::copy(Gross + "/loesung.pdf", Klein + "/loesung.pdf"));

    const TLauf L = Starte(Klein, Satz("2"));
    EXPECT_EQ(L.Status, 1);
    EXPECT_NE(L.Fehler.find("loesung.pdf\u201c kann nicht geschrieben werden: der Datentr\u00e4ger ist voll."),
              std::string::npos)
        << L.Fehler;
    EXPECT_EQ(Inhalt(Klein + "/blatt.pdf"), AltBlatt);
    EXPECT_EQ(Inhalt(Klein + "/loesung.pdf"), AltLoesung);
    EXPECT_EQ(Namen(Klein), (std::vector<std::string>{"blatt.pdf", "loesung.pdf"}));
}

} // namespace
