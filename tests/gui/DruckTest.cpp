// Printing the exercise: into a PDF through the print command's own job, the
// way back to the screen after a failure, and the command-line PDF output.
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"

#include "shell/ArbeitsblattDialog.h"
#include "shell/Druck.h"

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "tests/core/DreieckeUmgebung.h"
#include "tests/support/FensterUmgebung.h"
#include "tests/support/ZumAnsehen.h"
#include "triangles/Beispiele.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrintDialog>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPainter>
#include <QTransform>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Text of a PDF (or of its page Seite) through poppler's pdftotext; empty
// optional if it is missing.
std::optional<QString> PdfText(const QString& Datei, int Seite = 0)
{
    QStringList Argumente{Datei, QStringLiteral("-")};
    if (Seite > 0)
        Argumente = QStringList{QStringLiteral("-f"), QString::number(Seite), QStringLiteral("-l"),
                                QString::number(Seite)} + Argumente;
    QProcess P;
    P.start(QStringLiteral("pdftotext"), Argumente);
    if (!P.waitForStarted() || !P.waitForFinished(30000) || P.exitCode() != 0)
        return std::nullopt;
    // Without blanks: the extraction's spacing is not the page's.
    return QString::fromUtf8(P.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// A page (the first by default) rendered in grey at Dpi, or a null image
// without pdftoppm; only its top Hoehe pixels where given (a whole page at
// 600 dpi is more than an image may hold).
QImage PdfBild(const QString& Datei, int Dpi, int Seite = 1, int Hoehe = 0)
{
    QTemporaryDir Ordner;
    const QString Ziel = Ordner.filePath(QStringLiteral("seite"));
    QStringList Argumente{QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                          QStringLiteral("-f"), QString::number(Seite), QStringLiteral("-l"),
                          QString::number(Seite), QStringLiteral("-r"), QString::number(Dpi)};
    if (Hoehe > 0)
        Argumente << QStringLiteral("-H") << QString::number(Hoehe);
    QProcess P;
    P.start(QStringLiteral("pdftoppm"), Argumente << Datei << Ziel);
    if (!P.waitForStarted() || !P.waitForFinished(30000) || P.exitCode() != 0)
        return {};
    return QImage(Ziel + QStringLiteral(".png"));
}

// The longest horizontal run of dark pixels on the page.
int LaengsteWaagerechte(const QImage& B)
{
    int Beste = 0;
    for (int Y = 0; Y < B.height(); ++Y) {
        int Lauf = 0;
        for (int X = 0; X < B.width(); ++X) {
            Lauf = qGray(B.pixel(X, Y)) < 128 ? Lauf + 1 : 0;
            Beste = std::max(Beste, Lauf);
        }
    }
    return Beste;
}

class DruckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Meldung = [this](QMessageBox::Icon Art, const QString& Text) {
            if (Art == QMessageBox::Critical)
                Fehler.push_back(Text.toStdString());
        };
        MenueOeffnen = [](QMenu*, const QPoint&) {};
        Form = std::make_unique<THauptForm>();
        Fehler.clear();
        ASSERT_TRUE(Ordner.isValid());
    }

    void TearDown() override
    {
        Form.reset();
    }

    void Zeichne(int Typ, int Nr)
    {
        Form->Aufgaben().TypRG->Knoepfe()[static_cast<std::size_t>(Typ - 1)]->click();
        Form->Aufgaben().BeispielSE->setValue(Nr);
        Form->Aufgaben().ZeichnenButton->click();
    }

    // Applies the theorem offered for the named quantity whose caption
    // begins with Satz (the first one without), through a click on its label.
    void Wende(const std::string& Name, const QString& Satz = {})
    {
        for (int I = 0; I < Form->Aufgaben().Aufgabe->Dreiecke.Count(); ++I)
            for (const auto& G : Form->Aufgaben().Aufgabe->Dreiecke[I].Stuecke)
                if (G && G->Name == Name) {
                    const TRechteck& R = G->MarkenRect;
                    Form->Aufgaben().Image2MouseDown((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
                    for (QAction* A : Form->Aufgaben().PopupMenu1->actions())
                        if (A->text().startsWith(Satz)) {
                            A->trigger();
                            return;
                        }
                    FAIL() << "no menu item for " << Name;
                }
        FAIL() << "no quantity " << Name;
    }

    void ErwarteBildschirm()
    {
        const TAusgabe& K = Form->Aufgaben().Aufgabe->Ausgabe();
        EXPECT_FALSE(K.DruckModus);
        EXPECT_EQ(&K.Canvas, &Form->Aufgaben().Image1->Canvas());
        EXPECT_EQ(K.Grafik, &Form->Aufgaben().Image2->Canvas());
        EXPECT_EQ(K.Seitenbreite, 977);
        EXPECT_EQ(K.Seitenhoehe, 273);
    }

    QString Pdf(const char* Name) { return Ordner.filePath(QString::fromUtf8(Name)); }

    TFensterHaken Haken;
    std::unique_ptr<THauptForm> Form;
    std::vector<std::string> Fehler;
    QTemporaryDir Ordner;
};

TEST_F(DruckTest, SolvedExercisePrintsThroughTheDialogPath)
{
    Zeichne(2, 3);
    Wende("c", "Sinusfunktion");
    Wende("b", "Tangensfunktion");
    ASSERT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 2u);
    const QImage Figur = Form->Aufgaben().Image2->Bild().copy();
    const std::size_t Zeilen = Form->Aufgaben().Aufgabe->Zeilen().size();

    const QString Datei = Pdf("loesung.pdf");
    DruckDialogZeigen = [&](QPrintDialog* Dialog) {
        QPrinter* Drucker = Dialog->printer();
        Drucker->setOutputFormat(QPrinter::PdfFormat);
        Drucker->setOutputFileName(Datei);
        Drucker->setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
    Form->Aufgaben().DruckenButton->click();
    EXPECT_TRUE(Fehler.empty()) << Fehler.front();
    ASSERT_TRUE(QFile::exists(Datei));

    // Back on the screen, the screen untouched and its labels still clickable.
    ErwarteBildschirm();
    EXPECT_EQ(Form->Aufgaben().Image2->Bild(), Figur);
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), Zeilen);
    EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 2u);
    Wende("beta");
    EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 3u);

    const auto Text = PdfText(Datei);
    if (!Text)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* Wort : {"Gegeben:", "a=5", "α=30", "(Sinusfunktion)", "(Tangensfunktion)"})
        EXPECT_TRUE(Text->contains(QString::fromUtf8(Wort))) << Wort << "\n" << Text->toStdString();
    // "Gegeben:" comes before the applied theorems, in their order.
    const qsizetype G = Text->indexOf("Gegeben:"), S = Text->indexOf("Sinusfunktion"),
                    T = Text->indexOf("Tangensfunktion");
    EXPECT_LT(G, S);
    EXPECT_LT(S, T);
}

TEST_F(DruckTest, NothingDrawnSaysSoInsteadOfPrinting)
{
    std::vector<QString> Hinweise;
    Meldung = [&](QMessageBox::Icon, const QString& Text) { Hinweise.push_back(Text); };
    int Dialoge = 0;
    DruckDialogZeigen = [&](QPrintDialog*) {
        ++Dialoge;
        return false;
    };
    Form->Aufgaben().DruckenButton->click();
    EXPECT_EQ(Dialoge, 0);
    ASSERT_EQ(Hinweise.size(), 1u);
    EXPECT_TRUE(Hinweise[0].contains(QStringLiteral("kein Dreieck gezeichnet"))) << Hinweise[0].toStdString();

    Zeichne(1, 1);
    Form->Aufgaben().DruckenButton->click();
    EXPECT_EQ(Dialoge, 1);
    EXPECT_EQ(Hinweise.size(), 1u);
}

// "Bild speichern…" writes figure and solution where the user chose; the
// worksheet dialog writes the set with its keys and leaves the window's
// solution as it was.
TEST_F(DruckTest, BildUndArbeitsblattAusDemFenster)
{
    Zeichne(2, 3);
    Wende("c", "Sinusfunktion");
    const std::size_t Zeilen = Form->Aufgaben().Aufgabe->Zeilen().size();
    const QString Bild = Pdf("bild.png");
    DateiWaehlen = [&](QWidget*, const QString&, const QString&, const QString&) { return Bild; };
    Form->Aufgaben().BildSpeichernButton->click();
    EXPECT_TRUE(Fehler.empty()) << Fehler.front();
    EXPECT_FALSE(QImage(Bild).isNull());

    ArbeitsblattDialogZeigen = [&](TArbeitsblattDialog* Dialog) {
        Dialog->TypBoxen[2]->setChecked(true);
        Dialog->AnzahlSE->setValue(3);
        Dialog->ProSeiteCB->setCurrentIndex(Dialog->ProSeiteCB->findData(2));
        Dialog->NeueZahlenBox->setChecked(true);
        Dialog->ZufallSE->setValue(4711);
        EXPECT_FALSE(Dialog->BeispielSE->isEnabled());
        Dialog->BlattEdit->setText(Pdf("blatt.pdf"));
        Dialog->LoesungEdit->setText(Pdf("loesung.pdf"));
        ZumAnsehen(Dialog->grab().toImage(), "arbeitsblatt_dialog.png");
        return true;
    };
    QString Geschrieben, Ordner;
    GeschriebenMelden = [&](const QString& Text, const QString& O) {
        Geschrieben = Text;
        Ordner = O;
    };
    Form->Aufgaben().ArbeitsblattButton->click();
    EXPECT_TRUE(Fehler.empty()) << Fehler.front();
    // What was written, with paths and pages (each key of these fits one page).
    // Three sheets two to a page.
    EXPECT_TRUE(Geschrieben.contains(Pdf("blatt.pdf") + QStringLiteral(" (2 Seiten)"))) << Geschrieben.toStdString();
    EXPECT_TRUE(Geschrieben.contains(Pdf("loesung.pdf") + QStringLiteral(" ("))) << Geschrieben.toStdString();
    EXPECT_EQ(QDir(Ordner), QDir(this->Ordner.path()));
    EXPECT_TRUE(QFile::exists(Pdf("blatt.pdf")));
    EXPECT_TRUE(QFile::exists(Pdf("loesung.pdf")));
    const auto Text = PdfText(Pdf("blatt.pdf"));
    if (Text) {
        // Types 1 and 3 in turn.
        EXPECT_TRUE(Text->contains(QStringLiteral("Blatt3:RechtwinkligesDreieck"))) << Text->toStdString();
        EXPECT_TRUE(Text->contains(QString::fromUtf8("Blatt2:RechtwinkligesDreieckmitWinkelnundHöhe")));
        EXPECT_TRUE(Text->contains(QStringLiteral("ZahlenNr.4713"))) << "new numbers from the dialog's seed";
    }
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), Zeilen);
    ErwarteBildschirm();
    Wende("b", "Tangensfunktion");
    EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 2u);

    // Opened again it remembers every choice; with no type ticked it says so
    // and comes back with the entries kept, until cancelled.
    std::vector<std::string> Warnungen;
    Meldung = [&](QMessageBox::Icon, const QString& Text) { Warnungen.push_back(Text.toStdString()); };
    int Gezeigt = 0;
    Geschrieben.clear();
    ArbeitsblattDialogZeigen = [&](TArbeitsblattDialog* Dialog) {
        ++Gezeigt;
        EXPECT_EQ(Dialog->AnzahlSE->value(), 3);
        EXPECT_EQ(Dialog->ProSeiteCB->currentData().toInt(), 2);
        EXPECT_TRUE(Dialog->NeueZahlenBox->isChecked());
        EXPECT_EQ(Dialog->ZufallSE->value(), 4711);
        EXPECT_EQ(Dialog->LoesungEdit->text(), Pdf("loesung.pdf"));
        if (Gezeigt == 1) {
            EXPECT_TRUE(Dialog->TypBoxen[0]->isChecked() && Dialog->TypBoxen[2]->isChecked());
            EXPECT_EQ(Dialog->BlattEdit->text(), Pdf("blatt.pdf"));
            for (QCheckBox* Box : Dialog->TypBoxen)
                Box->setChecked(false);
            return true;
        }
        if (Gezeigt == 2) { // then one type, and a folder that does not exist
            EXPECT_FALSE(Dialog->TypBoxen[0]->isChecked());
            Dialog->TypBoxen[0]->setChecked(true);
            Dialog->BlattEdit->setText(Pdf("fehlt/blatt.pdf"));
            return true;
        }
        EXPECT_EQ(Dialog->BlattEdit->text(), Pdf("fehlt/blatt.pdf"));
        return false;
    };
    Form->Aufgaben().ArbeitsblattButton->click();
    EXPECT_EQ(Gezeigt, 3);
    ASSERT_EQ(Warnungen.size(), 2u);
    EXPECT_EQ(Warnungen[0], "Es ist kein Aufgabentyp gewählt.");
    EXPECT_NE(Warnungen[1].find("fehlt"), std::string::npos) << Warnungen[1];
    EXPECT_TRUE(Geschrieben.isEmpty());
}

TEST_F(DruckTest, FigurePrintsAtItsCentimetreSize)
{
    Zeichne(1, 1); // the side c runs from (1, 1) to (11, 1): 10 world units
    QPrinter Drucker(QPrinter::HighResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Pdf("figur.pdf"));
    Drucker.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_NO_THROW(Form->Aufgaben().Drucke(Drucker));

    // At the printer's resolution the side is drawn 10 cm long.
    const int Dpi = Drucker.resolution();
    TQtCanvas Papier(&Drucker);
    TAusgabe P(Papier, &Papier);
    P.Massstab = Form->Aufgaben().Aufgabe->Massstab;
    EXPECT_NEAR((PixelX(P, 11) - PixelX(P, 1)) * 2.54 / Dpi, 10.0, 2.54 / Dpi);
    EXPECT_EQ(PixelY(P, 1) - PixelY(P, 1), 0);

    // And so it measures on the page: 1000 pixels at 100 pixels per centimetre.
    const QImage Seite = PdfBild(Pdf("figur.pdf"), 254);
    if (Seite.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    EXPECT_NEAR(LaengsteWaagerechte(Seite), 1000, 3);
}

// How much ink a line of the grey page crosses from (X, Y) along the unit
// direction (DX, DY), from Von to Bis pixels on: the darkness, 0 to 1 per
// pixel, summed in quarter-pixel steps (bilinear). Across one stroke it is
// the stroke's width in pixels, whatever the smoothing of the render.
double Tinte(const QImage& B, double X, double Y, double DX, double DY, double Von, double Bis)
{
    const auto Dunkel = [&](int PX, int PY) {
        if (PX < 0 || PY < 0 || PX >= B.width() || PY >= B.height())
            return 0.0;
        return (255 - qGray(B.pixel(PX, PY))) / 255.0;
    };
    double Summe = 0;
    for (double T = Von; T <= Bis; T += 0.25) {
        const double SX = X + T * DX, SY = Y + T * DY;
        const int X0 = static_cast<int>(std::floor(SX)), Y0 = static_cast<int>(std::floor(SY));
        const double FX = SX - X0, FY = SY - Y0;
        Summe += 0.25 * ((1 - FX) * (1 - FY) * Dunkel(X0, Y0) + FX * (1 - FY) * Dunkel(X0 + 1, Y0)
                         + (1 - FX) * FY * Dunkel(X0, Y0 + 1) + FX * FY * Dunkel(X0 + 1, Y0 + 1));
    }
    return Summe;
}

// The first row holding the page's longest horizontal dark run, and its ends.
struct TWaagerechte {
    int Zeile = -1, Links = 0, Rechts = -1;
};
TWaagerechte LaengsteWaagerechteOrt(const QImage& B)
{
    TWaagerechte Beste;
    for (int Y = 0; Y < B.height(); ++Y) {
        int Lauf = 0;
        for (int X = 0; X < B.width(); ++X) {
            Lauf = qGray(B.pixel(X, Y)) < 128 ? Lauf + 1 : 0;
            if (Lauf > Beste.Rechts - Beste.Links + 1)
                Beste = {Y, X - Lauf + 1, X};
        }
    }
    return Beste;
}

// The first column holding the page's longest vertical dark run, and its ends.
TWaagerechte LaengsteSenkrechteOrt(const QImage& B)
{
    TWaagerechte Beste;
    for (int X = 0; X < B.width(); ++X) {
        int Lauf = 0;
        for (int Y = 0; Y < B.height(); ++Y) {
            Lauf = qGray(B.pixel(X, Y)) < 128 ? Lauf + 1 : 0;
            if (Lauf > Beste.Rechts - Beste.Links + 1)
                Beste = {X, Y - Lauf + 1, Y};
        }
    }
    return Beste;
}

// Printed lines have a width in points, measured on a 600 dpi render: the
// side c and the arc of alpha of a right triangle (A at the left end of c,
// the arc 1.5 cm around it, alpha 30 degrees), and the altitude h of
// another (4.33 cm upright).
TEST_F(DruckTest, StrichstaerkenAufPapier)
{
    const auto Gedruckt = [&](int Typ, int Nr) {
        Zeichne(Typ, Nr);
        QPrinter Drucker(QPrinter::HighResolution);
        Drucker.setOutputFormat(QPrinter::PdfFormat);
        Drucker.setOutputFileName(Pdf("striche.pdf"));
        Drucker.setPageSize(QPageSize(QPageSize::A4));
        EXPECT_NO_THROW(Form->Aufgaben().Drucke(Drucker));
        // The figure stands in the top 12 cm.
        return PdfBild(Pdf("striche.pdf"), 600, 1, 2835);
    };
    const QImage Seite = Gedruckt(2, 1);
    if (Seite.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    const double ProPunkt = 600.0 / 72;

    const TWaagerechte C = LaengsteWaagerechteOrt(Seite);
    ASSERT_NEAR(C.Rechts - C.Links, 10 / 2.54 * 600, 12) << "the side c, 10 cm";
    // A third along c: clear of the arcs and of the label at its middle.
    const double X = C.Links + (C.Rechts - C.Links) / 3.0;
    const double Seitenbreite = Tinte(Seite, X, C.Zeile - 20, 0, 1, 0, 40);
    // Poppler sets the edges of a straight stroke on whole pixels: 3 or 4.
    EXPECT_NEAR(Seitenbreite, SeitenPunkte * ProPunkt, 0.7) << "0.4 pt are 3.3 pixels";

    // The side's middle row and its round cap give the corner A.
    double Gewicht = 0, Mitte = 0;
    for (int Y = C.Zeile - 20; Y <= C.Zeile + 20; ++Y) {
        const double D = (255 - qGray(Seite.pixel(static_cast<int>(X), Y))) / 255.0;
        Gewicht += D;
        Mitte += D * Y;
    }
    const double AX = C.Links + Seitenbreite / 2, AY = Mitte / Gewicht;
    // Along the ray at 10 degrees, between c and the label on the bisector.
    const double R = 1.5 / 2.54 * 600, W = 10 * 3.14159265358979323846 / 180;
    const double Bogenbreite = Tinte(Seite, AX, AY, std::cos(W), -std::sin(W), R - 15, R + 15);
    EXPECT_NEAR(Bogenbreite, HilfslinienPunkte * ProPunkt, 0.5) << "0.3 pt are 2.5 pixels";

    const QImage MitHoehe = Gedruckt(3, 1);
    const TWaagerechte H = LaengsteSenkrechteOrt(MitHoehe);
    ASSERT_NEAR(H.Rechts - H.Links, 4.33 / 2.54 * 600, 12) << "the altitude h, 4.33 cm";
    // Below its label, above the right angle's arc.
    const double Y = H.Links + (H.Rechts - H.Links) * 0.3;
    EXPECT_NEAR(Tinte(MitHoehe, H.Zeile - 20, Y, 1, 0, 0, 40), HilfslinienPunkte * ProPunkt, 0.6);
}

// The longest dark run along a line turned by Grad degrees from the
// horizontal: the page is turned back both ways, and a run may wander over
// three neighbouring rows of the turned picture.
int LaengsterLauf(const QImage& Seite, double Grad)
{
    if (Grad == 0)
        return LaengsteWaagerechte(Seite);
    int Beste = 0;
    for (double Richtung : {Grad, -Grad}) {
        // The corners the turn uncovers are white, like the paper.
        const QImage Gedreht = Seite.convertToFormat(QImage::Format_ARGB32)
                                   .transformed(QTransform().rotate(Richtung), Qt::SmoothTransformation);
        QImage B(Gedreht.size(), QImage::Format_Grayscale8);
        B.fill(Qt::white);
        QPainter(&B).drawImage(0, 0, Gedreht);
        for (int Y = 1; Y + 1 < B.height(); ++Y) {
            const uchar* Zeilen[3] = {B.constScanLine(Y - 1), B.constScanLine(Y), B.constScanLine(Y + 1)};
            int Lauf = 0;
            for (int X = 0; X < B.width(); ++X) {
                const bool Dunkel = std::min({Zeilen[0][X], Zeilen[1][X], Zeilen[2][X]}) < 160;
                Lauf = Dunkel ? Lauf + 1 : 0;
                Beste = std::max(Beste, Lauf);
            }
        }
    }
    return Beste;
}

struct TSeitenFall {
    int Typ, Nr;
    // The side from the first to the second corner of the first triangle,
    // its true length computed by hand and its slope in the sketch.
    double Laenge;
    double Grad;
};

class SeitenLaenge : public DruckTest, public ::testing::WithParamInterface<TSeitenFall> {};

// The longest side of the figure measures its true length on paper, divided
// by the scale written under the figure.
TEST_P(SeitenLaenge, GedruckteSeiteMisstIhrenWert)
{
    const TSeitenFall& F = GetParam();
    Zeichne(F.Typ, F.Nr);
    const int Teiler = Form->Aufgaben().Aufgabe->Dreiecke.Teiler;
    QPrinter Drucker(QPrinter::HighResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Pdf("seite.pdf"));
    Drucker.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_NO_THROW(Form->Aufgaben().Drucke(Drucker));
    const QImage Seite = PdfBild(Pdf("seite.pdf"), 254);
    if (Seite.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    // 100 pixels per centimetre.
    const double Soll = F.Laenge * 100 / Teiler;
    EXPECT_NEAR(LaengsterLauf(Seite, F.Grad), Soll, Soll / 100) << "Maßstab 1 : " << Teiler;
    const auto Text = PdfText(Pdf("seite.pdf"));
    if (Text && Teiler > 1) {
        EXPECT_TRUE(Text->contains(QStringLiteral("Maßstab1:%1").arg(Teiler))) << Text->toStdString();
    }
}

// Types 1 to 3 keep the hypotenuse AB level, type 5 its base P1P2; type 4 and
// the turned right triangle keep the slope of their sketch's AB.
const double Typ4Grad = std::atan2(1.0, 7.0) * 180 / 3.14159265358979323846;
const double Gedreht = std::atan2(1.0, 9.0) * 180 / 3.14159265358979323846;
INSTANTIATE_TEST_SUITE_P(
    AlleZwanzig, SeitenLaenge,
    ::testing::Values(TSeitenFall{1, 1, 10, 0}, TSeitenFall{1, 2, std::sqrt(25 + 8.66 * 8.66), 0},
                      TSeitenFall{1, 3, 11, 0}, TSeitenFall{1, 4, 10, Gedreht}, TSeitenFall{2, 1, 10, 0},
                      TSeitenFall{2, 2, std::sqrt(25 + 8.66 * 8.66), 0}, TSeitenFall{2, 3, 10, 0},
                      TSeitenFall{2, 4, 10, 0}, TSeitenFall{3, 1, 10, 0},
                      TSeitenFall{3, 2, 4.33 / 0.5 / (std::sqrt(3.0) / 2), 0}, TSeitenFall{3, 3, 10, 0},
                      TSeitenFall{3, 4, 10, 0}, TSeitenFall{4, 1, 5.700169592637545, Typ4Grad},
                      TSeitenFall{4, 2, 4.5, Typ4Grad}, TSeitenFall{4, 3, 4.5, Typ4Grad},
                      TSeitenFall{4, 4, 4.601226216868378, Typ4Grad}, TSeitenFall{5, 1, 11.9175359259421, 0},
                      TSeitenFall{5, 2, 11.817693036146498, 0}, TSeitenFall{5, 3, 12, 0},
                      TSeitenFall{5, 4, 11.64655260577915, 0}),
    [](const ::testing::TestParamInfo<TSeitenFall>& Info) {
        return "Typ" + std::to_string(Info.param.Typ) + "Beispiel" + std::to_string(Info.param.Nr);
    });

TEST_F(DruckTest, FailedJobIsAbortedReportedAndTheScreenComesBack)
{
    Zeichne(2, 3);
    // A triangle whose angle at A cannot be drawn: two corners coincide.
    auto G = [](const char* N) { return std::make_shared<TGroesse>(N); };
    Form->Aufgaben().Aufgabe->Dreiecke.Clear();
    Form->Aufgaben().Aufgabe->Dreiecke.Add(std::make_unique<TDreieck>(TPunkt{1, 1}, TPunkt{1, 1}, TPunkt{5, 5}, G("a"), G("b"), G("c"),
                                                G("alpha"), G("beta"), G("gamma")));

    QPrinter Drucker(QPrinter::HighResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Pdf("kaputt.pdf"));
    EXPECT_THROW(Form->Aufgaben().Drucke(Drucker), EDruckFehler);
    ErwarteBildschirm();

    // Through the button the error is shown, and the screen is back as well.
    DruckDialogZeigen = [&](QPrintDialog* Dialog) {
        Dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        Dialog->printer()->setOutputFileName(Pdf("kaputt2.pdf"));
        return true;
    };
    Form->Aufgaben().DruckenButton->click();
    ASSERT_EQ(Fehler.size(), 1u);
    EXPECT_NE(Fehler[0].find("Ungültige Gleitkommaoperation"), std::string::npos) << Fehler[0];
    ErwarteBildschirm();

    // The window goes on: a new exercise draws on the screen.
    Zeichne(1, 1);
    EXPECT_EQ(ZeilenText(*Form->Aufgaben().Aufgabe->Zeilen()[0]), "Gegeben:");
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), 3u);
}

TEST_F(DruckTest, UnwritableFileAndCancelledDialog)
{
    Zeichne(1, 1);
    QPrinter Drucker(QPrinter::HighResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Pdf("fehlt/datei.pdf"));
    try {
        Form->Aufgaben().Drucke(Drucker);
        ADD_FAILURE() << "no error";
    } catch (const EDruckFehler& F) {
        EXPECT_NE(std::string(F.what()).find("kann nicht geschrieben werden"), std::string::npos) << F.what();
    }
    ErwarteBildschirm();

    bool Gezeigt = false;
    DruckDialogZeigen = [&](QPrintDialog*) { return Gezeigt = true, false; };
    Form->Aufgaben().DruckenButton->click();
    EXPECT_TRUE(Gezeigt);
    EXPECT_TRUE(Fehler.empty());
    ErwarteBildschirm();
}

TEST_F(DruckTest, PdfFromTheDialogIsWrittenWholeOrNotAtAll)
{
    Zeichne(1, 1);
    QString Ziel;
    DruckDialogZeigen = [&](QPrintDialog* Dialog) {
        Dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        Dialog->printer()->setOutputFileName(Ziel);
        return true;
    };
    Ziel = Pdf("blatt.pdf");
    Form->Aufgaben().DruckenButton->click();
    ASSERT_TRUE(Fehler.empty()) << Fehler.front();
    QFile Datei(Ziel);
    ASSERT_TRUE(Datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Datei.readAll().trimmed().endsWith("%%EOF"));

    // A pipe is refused before anything is drawn; opening it would wait for a reader.
    Ziel = Pdf("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(Ziel).constData(), 0644), 0);
    Form->Aufgaben().DruckenButton->click();
    ASSERT_EQ(Fehler.size(), 1u);
    EXPECT_NE(Fehler[0].find("kann nicht geschrieben werden: das ist keine gewöhnliche Datei"), std::string::npos)
        << Fehler[0];
    ErwarteBildschirm();
}

TEST_F(DruckTest, PrintDialogIsMadeOnFirstUseAndKeepsTheChoices)
{
    EXPECT_EQ(Form->Aufgaben().PrintDialog1, nullptr);
    Zeichne(1, 1);

    std::vector<QPrintDialog*> Gezeigt;
    DruckDialogZeigen = [&](QPrintDialog* Dialog) {
        Gezeigt.push_back(Dialog);
        if (Gezeigt.size() == 1)
            Dialog->printer()->setOutputFileName(Pdf("gewaehlt.pdf"));
        return false;
    };
    Form->Aufgaben().DruckenButton->click();
    Form->Aufgaben().DruckenButton->click();
    ASSERT_EQ(Gezeigt.size(), 2u);
    EXPECT_EQ(Gezeigt[0], Form->Aufgaben().PrintDialog1);
    EXPECT_EQ(Gezeigt[1], Gezeigt[0]);
    EXPECT_EQ(Form->findChild<QPrintDialog*>(QStringLiteral("PrintDialog1")), Gezeigt[0]);
    EXPECT_EQ(Gezeigt[1]->printer()->outputFileName(), Pdf("gewaehlt.pdf"));
    EXPECT_EQ(Gezeigt[1]->printer()->resolution(), QPrinter(QPrinter::HighResolution).resolution());
    EXPECT_TRUE(Fehler.empty());
}

// --- the command line -----------------------------------------------------------

struct TLauf {
    int Status = -1;
    QString Aus, Fehler;
};

// The started program's settings go to a folder of the test's, never the user's.
const QTemporaryDir& ProgrammEinstellungen()
{
    static const QTemporaryDir Ordner;
    return Ordner;
}

// Runs the program; with Vorne, through that command (e.g. to drop privileges).
TLauf Starte(const QStringList& Argumente, const QStringList& Vorne = {})
{
    QProcess P;
    const QString Programm = QCoreApplication::applicationDirPath() + QStringLiteral("/dreiecke");
    if (Vorne.isEmpty()) {
        P.setProgram(Programm);
        P.setArguments(Argumente);
    } else {
        P.setProgram(Vorne.front());
        P.setArguments(Vorne.mid(1) + QStringList{Programm} + Argumente);
    }
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ProgrammEinstellungen().path());
    P.setProcessEnvironment(Umgebung);
    P.start();
    TLauf L;
    if (!P.waitForStarted() || !P.waitForFinished(60000))
        return L;
    L.Status = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -2;
    L.Aus = QString::fromUtf8(P.readAllStandardOutput());
    L.Fehler = QString::fromUtf8(P.readAllStandardError());
    return L;
}

TEST(Kommandozeile, ArgumentsAndExitStatus)
{
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("a.pdf"));
    // Opening a pipe for writing would wait for a reader for ever.
    const QString Pipe = Ordner.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Pipe).constData(), 0644), 0);
    const QString LangerName = Ordner.filePath(QString(300, 'x') + QStringLiteral(".pdf"));
    struct TFall {
        QStringList Argumente;
        int Status;
        const char* AusEnthaelt;
        const char* FehlerEnthaelt;
    } Faelle[] = {
        {{"--help"}, 0, "--pdf DATEI --typ N --beispiel M", ""},
        {{"--pdf", Datei, "--typ", QString::number(Katalog.size() + 1), "--beispiel", "1"}, 2, "", "--typ"},
        {{"--pdf", Datei, "--typ", "0", "--beispiel", "1"}, 2, "", "Aufruf:"},
        {{"--pdf", Datei, "--typ", "2", "--beispiel", "zwei"}, 2, "", "--beispiel"},
        {{"--pdf", Datei, "--typ", "2", "--beispiel", "0"}, 2, "", "--beispiel erwartet eine Zahl von 1 bis 4"},
        {{"--pdf", Datei, "--typ", "2", "--beispiel", "-1"}, 2, "", "--beispiel erwartet eine Zahl von 1 bis 4"},
        {{"--pdf", Datei, "--typ", "2", "--beispiel", "5"}, 2, "", "Aufruf:"},
        {{"--pdf", Datei, "--typ", "2"}, 2, "", "Aufruf:"},
        {{"--pdf", "--typ", "2", "--beispiel", "1"}, 2, "", "Aufruf:"},
        {{"--typ", "2", "--beispiel", "1", "--pdf"}, 2, "", "--pdf"},
        {{"--unsinn"}, 2, "", "--unsinn"},
        {{"--help"}, 0, "--png DATEI --typ N --zufall Z", ""},
        {{"--pdf", Datei, "--typ", "2", "--beispiel", "1", "--zufall", "5"}, 2, "", "schließen einander aus"},
        {{"--pdf", Datei, "--typ", "2", "--zufall", "-1"}, 2, "", "--zufall erwartet eine Zahl von 0 bis 4294967295"},
        {{"--pdf", Datei, "--typ", "2", "--zufall", "4294967296"}, 2, "", "--zufall erwartet"},
        {{"--pdf", Datei, "--typ", "2", "--zufall", "1", "--zufall=2"}, 2, "", "--zufall ist doppelt"},
        {{"--zufall", "5"}, 2, "", "Aufruf:"},
        {{"--pdf", Datei, "--typ", "2", "--beispiel", "1", "--stellen", "0"}, 2, "", "--stellen erwartet eine Zahl von 1 bis 4"},
        {{"--pdf", Datei, "--typ", "2", "--beispiel", "1", "--stellen", "2", "--stellen", "3"}, 2, "", "--stellen ist doppelt"},
        {{"--stellen", "2"}, 2, "", "--stellen gilt nur mit --pdf"},
        {{"--pdf", Ordner.filePath("fehlt/a.pdf"), "--typ", "1", "--beispiel", "1"}, 1, "",
            "kann nicht geschrieben werden: den Ordner gibt es nicht."},
        {{"--pdf", Ordner.path(), "--typ", "1", "--beispiel", "1"}, 1, "",
            "kann nicht geschrieben werden: das ist ein Ordner."},
        {{"--pdf", "/dev/full", "--typ", "1", "--beispiel", "1"}, 1, "", "keine gewöhnliche Datei"},
        {{"--pdf", Pipe, "--typ", "1", "--beispiel", "1"}, 1, "", "keine gewöhnliche Datei"},
        {{"--pdf", LangerName, "--typ", "1", "--beispiel", "1"}, 1, "", "der Name ist zu lang."},
        {{"--beenden-nach-erstem-bild"}, 0, "", ""},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Argumente.join(' ').toStdString());
        const TLauf L = Starte(F.Argumente);
        ASSERT_NE(L.Status, -1) << "dreiecke did not run";
        EXPECT_EQ(L.Status, F.Status) << L.Fehler.toStdString();
        EXPECT_TRUE(L.Aus.contains(QString::fromUtf8(F.AusEnthaelt))) << L.Aus.toStdString();
        EXPECT_TRUE(L.Fehler.contains(QString::fromUtf8(F.FehlerEnthaelt))) << L.Fehler.toStdString();
        if (F.Status == 2) {
            EXPECT_TRUE(L.Aus.isEmpty());
        }
    }
    // The hidden option is not advertised, and its measuring run remembers nothing.
    EXPECT_FALSE(Starte({"--help"}).Aus.contains("beenden"));
    EXPECT_TRUE(QDir(ProgrammEinstellungen().path()).isEmpty());
    EXPECT_FALSE(QFile::exists(Datei));
}

TEST(Kommandozeile, PrintsTheChosenExampleIntoThePdf)
{
    QTemporaryDir Ordner;
    struct TFall {
        const char* Typ;
        const char* Beispiel;
        std::vector<const char*> Gegeben;
    } Faelle[] = {
        {"1", "2", {"RechtwinkligesDreieck,Beispiel2", "a=5", "b=8"}},
        {"4", "4", {"AllgemeinesDreieck,Beispiel4", "b=4", "β=60", "γ=85"}},
        {"4", "1", {"AllgemeinesDreieck,Beispiel1", "a=3", "b=4", "α=30"}},
        {"5", "1", {"UnterteiltesDreieck,Beispiel1", "a=10", "γ=50", "ε=40", "δ=20"}},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(std::string(F.Typ) + " " + F.Beispiel);
        const QString Datei = Ordner.filePath(QStringLiteral("typ%1_%2.pdf").arg(F.Typ, F.Beispiel));
        const TLauf L = Starte({"--pdf", Datei, "--typ", F.Typ, "--beispiel", F.Beispiel});
        ASSERT_EQ(L.Status, 0) << L.Fehler.toStdString();
        ASSERT_TRUE(QFile::exists(Datei));
        const auto Text = PdfText(Datei);
        if (!Text)
            GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_TRUE(Text->contains("Gegeben:"));
        for (const char* G : F.Gegeben)
            EXPECT_TRUE(Text->contains(QString::fromUtf8(G))) << G << "\n" << Text->toStdString();
        // The head comes first.
        EXPECT_TRUE(Text->startsWith(QString::fromUtf8(F.Gegeben.front()))) << Text->toStdString();
    }
}

// New numbers from a seed: the same seed gives the same sheet in another
// process, and the seed is printed with the figure.
TEST(Kommandozeile, PrintsNewNumbersFromTheSeed)
{
    QTemporaryDir Ordner;
    std::vector<QString> Texte;
    for (const char* Name : {"a.pdf", "b.pdf"}) {
        const QString Datei = Ordner.filePath(QString::fromUtf8(Name));
        const TLauf L = Starte({"--pdf", Datei, "--typ", "4", "--zufall", "4711"});
        ASSERT_EQ(L.Status, 0) << L.Fehler.toStdString();
        const auto Text = PdfText(Datei);
        if (!Text)
            GTEST_SKIP() << "pdftotext is not installed";
        Texte.push_back(*Text);
    }
    // The model's pinned seed: a = 7.8, b = 7.2, alpha = 89.3.
    for (const char* G : {"AllgemeinesDreieck,ZahlenNr.4711", "a=7", "b=7", "α=89"})
        EXPECT_TRUE(Texte[0].contains(QString::fromUtf8(G))) << G << "\n" << Texte[0].toStdString();
    EXPECT_EQ(Texte[0], Texte[1]);
}

// The fonts of a --pdf sheet, as pdffonts lists them: the one face of the
// text and the bold face of the labels, each embedded, each only the glyphs
// the page uses (the whole faces are some 400 KB each; the subset's name
// carries its six-letter tag in the font descriptor).
TEST(Kommandozeile, PdfEmbedsOnlyTheFacesAndGlyphsItUses)
{
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_EQ(Starte({"--pdf", Datei, "--typ", "5", "--beispiel", "1"}).Status, 0);
    QProcess P;
    P.start(QStringLiteral("pdffonts"), {Datei});
    if (!P.waitForStarted() || !P.waitForFinished(30000) || P.exitCode() != 0)
        GTEST_SKIP() << "pdffonts is not installed";
    const QStringList Zeilen = QString::fromUtf8(P.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2);
    QStringList Namen;
    for (const QString& Z : Zeilen) {
        const QStringList Feld = Z.simplified().split(' ');
        ASSERT_GE(Feld.size(), 7) << Z.toStdString();
        Namen << Feld[0];
        // name, type (two words), encoding, emb, sub, uni, object, generation
        EXPECT_EQ(Feld[4], QStringLiteral("yes")) << "not embedded: " << Z.toStdString();
    }
    Namen.sort();
    EXPECT_EQ(Namen, (QStringList{"LiberationSans", "LiberationSans-Bold"}));
    const QByteArray Inhalt = [&] {
        QFile F(Datei);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }();
    const QRegularExpression Teilschrift(QStringLiteral("/FontName /[A-Z]{6}\\+LiberationSans(-Bold)?\\s"));
    int Teilschriften = 0;
    for (auto I = Teilschrift.globalMatch(QString::fromLatin1(Inhalt)); I.hasNext(); I.next())
        ++Teilschriften;
    EXPECT_EQ(Teilschriften, 2);
    EXPECT_LT(Inhalt.size(), 40000);
}

// Rows of the page from Von on, in steps of Schritt, as long as each has (or
// has not, for Dunkel false) a dark pixel between X0 and X1; how many.
int Zeilen(const QImage& B, int Von, int Schritt, int X0, int X1, bool Dunkel)
{
    int Anzahl = 0;
    for (int Y = Von; Y >= 0 && Y < B.height(); Y += Schritt, ++Anzahl) {
        bool Etwas = false;
        for (int X = X0; X <= X1 && !Etwas; ++X)
            Etwas = qGray(B.pixel(X, Y)) < 128;
        if (Etwas != Dunkel)
            return Anzahl;
    }
    return Anzahl;
}

// The underline of "Gegeben:" lies close under its own text, clearly apart
// from the next line.
TEST(Kommandozeile, GegebenIstUnterSeinemTextUnterstrichen)
{
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_EQ(Starte({"--pdf", Datei, "--typ", "1", "--beispiel", "1"}).Status, 0);
    const QImage Seite = PdfBild(Datei, 300);
    if (Seite.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    // The only horizontal stroke of 1 to 3 cm on the page (the figure's base is 10 cm).
    int Oben = -1, Unten = -1, X0 = 0, X1 = 0;
    for (int Y = 0; Y < Seite.height() && (Oben < 0 || Unten == Y - 1); ++Y)
        for (int X = 0, Lauf = 0; X <= Seite.width(); ++X) {
            if (X < Seite.width() && qGray(Seite.pixel(X, Y)) < 128) {
                ++Lauf;
                continue;
            }
            if (Lauf >= 118 && Lauf <= 354) {
                if (Oben < 0) {
                    Oben = Y;
                    X0 = X - Lauf;
                    X1 = X - 1;
                }
                Unten = Y;
            }
            Lauf = 0;
        }
    ASSERT_GE(Oben, 0) << "no underline found";
    const int Darueber = Zeilen(Seite, Oben - 1, -1, X0, X1, false);
    const int Text = Zeilen(Seite, Oben - 1 - Darueber, -1, X0, X1, true);
    const int Darunter = Zeilen(Seite, Unten + 1, 1, X0, X1, false);
    EXPECT_LT(Darueber, 12) << "more than 1 mm under its text";
    // The next line keeps at least half a line's height away.
    EXPECT_GT(2 * Darunter, Text) << "underline at rows " << Oben << " to " << Unten << ", text " << Text
                                  << " rows high, " << Darunter << " free rows below";
}

// The figure as pictures: an SVG that an XML parser reads to its end, with
// the picture's size in millimetres, and a PNG at 300 dpi.
TEST(Kommandozeile, FigurAlsSvgUndPng)
{
    QTemporaryDir Ordner;
    const QString Svg = Ordner.filePath(QStringLiteral("figur.svg"));
    const QString Png = Ordner.filePath(QStringLiteral("figur.png"));
    ASSERT_EQ(Starte({"--svg", Svg, "--typ", "3", "--beispiel", "1"}).Status, 0);
    ASSERT_EQ(Starte({"--png", Png, "--typ", "3", "--beispiel", "1"}).Status, 0);

    QFile Datei(Svg);
    ASSERT_TRUE(Datei.open(QIODevice::ReadOnly));
    QXmlStreamReader Xml(&Datei);
    QStringList Texte;
    QString Breite, Hoehe;
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (Xml.name() == QStringLiteral("svg")) {
            Breite = Xml.attributes().value(QStringLiteral("width")).toString();
            Hoehe = Xml.attributes().value(QStringLiteral("height")).toString();
        }
        if (Xml.name() == QStringLiteral("text"))
            Texte << Xml.readElementText().trimmed();
    }
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    // Within an A4 page's margins of 15 mm: 180 x 267 mm.
    ASSERT_TRUE(Breite.endsWith(QStringLiteral("mm")) && Hoehe.endsWith(QStringLiteral("mm")));
    EXPECT_NEAR(Breite.chopped(2).toDouble(), 180, 0.5) << Breite.toStdString();
    EXPECT_LE(Breite.chopped(2).toDouble(), 180);
    EXPECT_LE(Hoehe.chopped(2).toDouble(), 267) << Hoehe.toStdString();
    EXPECT_GT(Texte.size(), 10) << "labels and Gegeben";
    // The head first: type and example.
    ASSERT_FALSE(Texte.isEmpty());
    EXPECT_EQ(Texte.front(), QString::fromUtf8("Rechtwinkliges Dreieck mit Winkeln und Höhe, Beispiel 1"));
    EXPECT_TRUE(Texte.contains(QStringLiteral("Gegeben:")));

    const QImage Bild(Png);
    ASSERT_FALSE(Bild.isNull());
    EXPECT_EQ(Bild.width(), std::lround(180 / 25.4 * 300));
    EXPECT_NEAR(Bild.dotsPerMeterX() * 0.0254, 300, 0.01);
    EXPECT_NEAR(Bild.dotsPerMeterY() * 0.0254, 300, 0.01);
    // The base c = 10 cm, at 300 dpi 1181 pixels, and 0.4 pt wide: two pixels.
    EXPECT_NEAR(LaengsteWaagerechte(Bild), 1181, 12);
    const TWaagerechte C = LaengsteWaagerechteOrt(Bild);
    int Dick = 0;
    for (int Y = C.Zeile - 5; Y <= C.Zeile + 5; ++Y)
        Dick += qGray(Bild.pixel(C.Links + (C.Rechts - C.Links) / 3, Y)) < 128;
    EXPECT_EQ(Dick, 2);

    const TLauf Falsch = Starte({"--svg", Png, "--typ", "3", "--beispiel", "1"});
    EXPECT_EQ(Falsch.Status, 2);
    EXPECT_TRUE(Falsch.Fehler.contains(QStringLiteral("--svg erwartet einen Dateinamen auf .svg"))) << Falsch.Fehler.toStdString();
}

// --- worksheets -------------------------------------------------------------------

QByteArray Inhalt(const QString& Pfad)
{
    QFile F(Pfad);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// The number of pages of a PDF through pdfinfo; 0 without it.
int Seitenzahl(const QString& Datei)
{
    QProcess P;
    P.start(QStringLiteral("pdfinfo"), {Datei});
    if (!P.waitForStarted() || !P.waitForFinished(30000) || P.exitCode() != 0)
        return 0;
    const QRegularExpressionMatch M =
        QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(QString::fromUtf8(P.readAllStandardOutput()));
    return M.hasMatch() ? M.captured(1).toInt() : 0;
}

QString Typname(int Typ)
{
    const std::string_view N = Katalog[static_cast<std::size_t>(Typ - 1)].Name;
    return QString::fromUtf8(N.data(), static_cast<qsizetype>(N.size())).remove(QLatin1Char(' '));
}

// A class set: the types in turn, one page a sheet with its head and task,
// the keys naming their sheets on every page.
TEST(Arbeitsblatt, KlassensatzMitLoesungen)
{
    QTemporaryDir Ordner;
    const QString Blatt = Ordner.filePath(QStringLiteral("blatt.pdf"));
    const QString Loesung = Ordner.filePath(QStringLiteral("loesung.pdf"));
    const TLauf L = Starte({"arbeitsblatt", "--typ", "1,3,5", "--anzahl", "4", "--pdf", Blatt, "--loesung", Loesung});
    ASSERT_EQ(L.Status, 0) << L.Fehler.toStdString();
    // Into a pipe, not a terminal: no progress line.
    EXPECT_FALSE(L.Fehler.contains(QStringLiteral("von 4"))) << L.Fehler.toStdString();
    if (Seitenzahl(Blatt) == 0 || !PdfText(Blatt))
        GTEST_SKIP() << "poppler-utils are not installed";
    ASSERT_EQ(Seitenzahl(Blatt), 4);
    const int Typen[] = {1, 3, 5, 1};
    // The example 1 of each type asks for one side, and for lengths with an altitude and angles.
    const char* Aufgaben[] = {"BerechnedieSeitea.", "BerechnediefehlendenStreckenundWinkel.",
                              "BerechnediefehlendenStreckenundWinkel.", "BerechnedieSeitea."};
    for (int K = 1; K <= 4; ++K) {
        const QString Text = *PdfText(Blatt, K);
        const QString Titel = QStringLiteral("Blatt%1:%2").arg(K).arg(Typname(Typen[K - 1]));
        EXPECT_TRUE(Text.startsWith(Titel)) << Text.toStdString();
        for (const char* Teil : {"Name:", "Datum:", Aufgaben[K - 1], "Gegeben:", "Gesucht:"})
            EXPECT_TRUE(Text.contains(QString::fromUtf8(Teil))) << K << " " << Teil;
    }
    const int Schluessel = Seitenzahl(Loesung);
    ASSERT_GE(Schluessel, 4);
    int Naechstes = 1;
    for (int S = 1; S <= Schluessel; ++S) {
        const QString Text = *PdfText(Loesung, S);
        EXPECT_TRUE(Text.startsWith(QString::fromUtf8("LösungzuBlatt"))) << S << ": " << Text.toStdString();
        if (Text.startsWith(QString::fromUtf8("LösungzuBlatt%1:").arg(Naechstes)))
            ++Naechstes;
    }
    EXPECT_EQ(Naechstes, 5) << "every sheet has its key, in order";
    // The keys round as asked: a = sqrt(10² − 8,66²) = 5,0004 of the first sheet.
    const QString Gerundet = Ordner.filePath(QStringLiteral("gerundet.pdf"));
    for (const auto& [Stellen, Wert] : {std::pair{"1", "≈5.0cm"}, std::pair{"4", "≈5.0004cm"}}) {
        ASSERT_EQ(Starte({"arbeitsblatt", "--typ", "1", "--pdf", Blatt, "--loesung", Gerundet, "--stellen", Stellen}).Status, 0);
        // The separator follows the locale of the run.
        const QString Text = PdfText(Gerundet, 1)->replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Wert))) << Stellen << ": " << Text.toStdString();
    }
}

// A key that needs more than a page even at the closer spacing goes on,
// headed, on a second page, its results table at the end.
TEST(Arbeitsblatt, SchluesselMitErgebnissenAmEnde)
{
    QTemporaryDir Ordner;
    const QString Blatt = Ordner.filePath(QStringLiteral("blatt.pdf"));
    const QString Loesung = Ordner.filePath(QStringLiteral("loesung.pdf"));
    const TLauf L = Starte({"arbeitsblatt", "--typ", "5", "--beispiel", "1", "--anzahl", "1", "--pdf", Blatt,
                            "--loesung", Loesung});
    ASSERT_EQ(L.Status, 0) << L.Fehler.toStdString();
    if (Seitenzahl(Loesung) == 0)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(Seitenzahl(Loesung), 2);
    const QString Letzte = PdfText(Loesung, 2).value_or(QString());
    EXPECT_TRUE(Letzte.contains(QStringLiteral("Ergebnisse:"))) << Letzte.toStdString();
    EXPECT_TRUE(Letzte.contains(QStringLiteral("(Fortsetzung)"))) << Letzte.toStdString();
}

// Every page of a set is the sheet made alone: nothing of one sheet's drawing
// (pens, fonts, colours) reaches the next (compared below the title, which
// numbers the sheet). And its figure keeps its true size on paper, to 1 %:
// the horizontal base of the first example of types 5, 3 and 1.
TEST(Arbeitsblatt, BlattImSatzWieAlleinGemachtInWahrerGroesse)
{
    QTemporaryDir Ordner;
    const QString Satz = Ordner.filePath(QStringLiteral("satz.pdf"));
    ASSERT_EQ(Starte({"arbeitsblatt", "--typ", "5,3,1", "--anzahl", "3", "--pdf", Satz}).Status, 0);
    const int Typen[] = {5, 3, 1};
    const double Laengen[] = {11.9175359259421, 10, 10};
    for (int K = 1; K <= 3; ++K) {
        SCOPED_TRACE(K);
        const QString Allein = Ordner.filePath(QStringLiteral("allein%1.pdf").arg(K));
        ASSERT_EQ(Starte({"arbeitsblatt", "--typ", QString::number(Typen[K - 1]), "--pdf", Allein}).Status, 0);
        const QImage A = PdfBild(Satz, 100, K), B = PdfBild(Allein, 100);
        if (A.isNull())
            GTEST_SKIP() << "pdftoppm is not installed";
        ASSERT_EQ(A.size(), B.size());
        const int Kopf = 100 * 250 / 254; // 2.5 cm: the margin and the title line
        EXPECT_EQ(A.copy(0, Kopf, A.width(), A.height() - Kopf), B.copy(0, Kopf, B.width(), B.height() - Kopf));
        EXPECT_NEAR(LaengsteWaagerechte(PdfBild(Satz, 254, K)), Laengen[K - 1] * 100, Laengen[K - 1]);
    }
}

// New numbers: sheet k has Zahlen Nr. seed + k - 1, and the same seed gives
// the same set, keys included.
TEST(Arbeitsblatt, NeueZahlenAusEinerZufallszahl)
{
    QTemporaryDir Ordner;
    const auto Satz = [&](const QString& Name) {
        const QString Blatt = Ordner.filePath(Name + QStringLiteral(".pdf"));
        const QString Loesung = Ordner.filePath(Name + QStringLiteral("_loesung.pdf"));
        const TLauf L = Starte({"arbeitsblatt", "--typ", "1,4", "--anzahl", "3", "--zufall", "4711", "--pdf", Blatt,
                                "--loesung", Loesung});
        EXPECT_EQ(L.Status, 0) << L.Fehler.toStdString();
        return std::pair{PdfText(Blatt), PdfText(Loesung)};
    };
    const auto Erster = Satz(QStringLiteral("a")), Zweiter = Satz(QStringLiteral("b"));
    if (!Erster.first)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(*Erster.first, *Zweiter.first);
    EXPECT_EQ(*Erster.second, *Zweiter.second);
    for (const char* Nr : {"ZahlenNr.4711", "ZahlenNr.4712", "ZahlenNr.4713"})
        EXPECT_TRUE(Erster.first->contains(QString::fromUtf8(Nr))) << Nr << ": " << Erster.first->toStdString();
}

TEST(Arbeitsblatt, FalscheAngabenUndNichtSchreibbareDateien)
{
    QTemporaryDir Ordner;
    const QString Blatt = Ordner.filePath(QStringLiteral("blatt.pdf"));
    const QString Alt = Ordner.filePath(QStringLiteral("alt.pdf"));
    {
        QFile F(Alt);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("alt");
    }
    struct TFall {
        QStringList Argumente;
        int Status;
        const char* FehlerEnthaelt;
    } Faelle[] = {
        {{"arbeitsblatt", "--help"}, 0, ""},
        {{"arbeitsblatt", "--typ", "1,,3", "--pdf", Blatt}, 2, "--typ erwartet Aufgabentypen"},
        {{"arbeitsblatt", "--typ", "6", "--pdf", Blatt}, 2, "--typ"},
        {{"arbeitsblatt", "--typ", "1,", "--pdf", Blatt}, 2, "--typ"},
        {{"arbeitsblatt", "--typ", "1", "--anzahl", "0", "--pdf", Blatt}, 2, "--anzahl erwartet"},
        {{"arbeitsblatt", "--typ", "1", "--anzahl", "zehn", "--pdf", Blatt}, 2, "--anzahl"},
        {{"arbeitsblatt", "--typ", "1", "--beispiel", "5", "--pdf", Blatt}, 2, "--beispiel"},
        {{"arbeitsblatt", "--typ", "1"}, 2, "Aufruf:"},
        {{"arbeitsblatt", "--pdf", Blatt}, 2, "Aufruf:"},
        {{"arbeitsblatt", "--typ", "1", "--typ", "2", "--pdf", Blatt}, 2, "doppelt"},
        {{"arbeitsblatt", "--typ", "1", "--zufall", "-3", "--pdf", Blatt}, 2, "--zufall erwartet"},
        {{"arbeitsblatt", "--typ", "1", "--zufall", "4294967296", "--pdf", Blatt}, 2, "--zufall erwartet"},
        {{"arbeitsblatt", "--typ", "1", "--beispiel", "2", "--zufall", "7", "--pdf", Blatt}, 2, "schließen einander aus"},
        {{"arbeitsblatt", "--typ", "1", "--pdf", Blatt, "--loesung", Blatt}, 2, "dieselbe Datei"},
        {{"arbeitsblatt", "--typ", "1", "--pdf", Blatt, "--farbe", "rot"}, 2, "--farbe"},
        {{"arbeitsblatt", "--typ", "1", "--pdf", Blatt, "--stellen", "5"}, 2, "--stellen erwartet eine Zahl von 1 bis 4"},
        {{"arbeitsblatt", "--typ", "1", "--pdf", Blatt, "--stellen", "zwei"}, 2, "--stellen erwartet"},
        {{"arbeitsblatt", "--typ", "1", "--pdf", Ordner.filePath("fehlt/b.pdf")}, 1, "den Ordner gibt es nicht"},
        {{"arbeitsblatt", "--typ", "1", "--pdf", Blatt, "--loesung", Ordner.path()}, 1, "das ist ein Ordner"},
        {{"arbeitsblatt", "--typ", "1", "--pdf", Alt, "--loesung", "/dev/full"}, 1, "keine gewöhnliche Datei"},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Argumente.join(' ').toStdString());
        const TLauf L = Starte(F.Argumente);
        EXPECT_EQ(L.Status, F.Status) << L.Fehler.toStdString();
        EXPECT_TRUE(L.Fehler.contains(QString::fromUtf8(F.FehlerEnthaelt))) << L.Fehler.toStdString();
        if (F.Status == 2) {
            EXPECT_TRUE(L.Fehler.contains(QStringLiteral("arbeitsblatt --typ"))) << "the usage";
        }
        if (F.Status == 0) {
            EXPECT_TRUE(L.Aus.contains(QStringLiteral("--loesung")));
        }
    }
    // Nothing was written, and the old file is as it was.
    EXPECT_FALSE(QFile::exists(Blatt));
    EXPECT_EQ(Inhalt(Alt), QByteArray("alt"));
    EXPECT_EQ(QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.pdf"});
}

// A folder on a small tmpfs of its own while the object lives; a null path
// when this process may not mount one.
class TKleinesDateisystem {
public:
    TKleinesDateisystem(const QString& Ort, const char* Optionen)
    {
        QDir().mkpath(Ort);
        if (mount("tmpfs", QFile::encodeName(Ort).constData(), "tmpfs", 0, Optionen) == 0)
            Pfad = Ort;
    }
    ~TKleinesDateisystem()
    {
        if (!Pfad.isEmpty())
            umount2(QFile::encodeName(Pfad).constData(), MNT_DETACH);
    }
    QString Pfad;
};

TEST(Kommandozeile, FullDiskKeepsTheOldPdf)
{
    QTemporaryDir Ordner;
    // Room for one sheet (about 10 KB), not for a second beside it.
    TKleinesDateisystem Klein(Ordner.filePath(QStringLiteral("klein")), "size=16k");
    if (Klein.Pfad.isEmpty())
        GTEST_SKIP() << "no right to mount a small tmpfs here";
    const QString Datei = Klein.Pfad + QStringLiteral("/blatt.pdf");
    ASSERT_EQ(Starte({"--pdf", Datei, "--typ", "1", "--beispiel", "1"}).Status, 0);
    const QByteArray Alt = Inhalt(Datei);
    ASSERT_TRUE(Alt.trimmed().endsWith("%%EOF"));

    const TLauf L = Starte({"--pdf", Datei, "--typ", "5", "--beispiel", "1"});
    EXPECT_EQ(L.Status, 1);
    EXPECT_TRUE(L.Fehler.contains(QString::fromUtf8("kann nicht geschrieben werden: der Datenträger ist voll.")))
        << L.Fehler.toStdString();
    EXPECT_EQ(Inhalt(Datei), Alt);
    EXPECT_EQ(QDir(Klein.Pfad).entryList(QDir::Files | QDir::Hidden), QStringList{"blatt.pdf"});
}

TEST(Kommandozeile, FolderWithoutWriteRightKeepsTheOldPdf)
{
    QTemporaryDir Ordner;
    ASSERT_EQ(chmod(QFile::encodeName(Ordner.path()).constData(), 0755), 0);
    const QString Datei = Ordner.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_EQ(Starte({"--pdf", Datei, "--typ", "1", "--beispiel", "1"}).Status, 0);
    const QByteArray Alt = Inhalt(Datei);
    ASSERT_EQ(chmod(QFile::encodeName(Ordner.path()).constData(), 0555), 0);

    // The superuser may write anywhere: the program then runs as "nobody".
    QStringList Vorne;
    if (geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            GTEST_SKIP() << "running as root without setpriv to drop the right";
        Vorne = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups")};
    }
    const TLauf L = Starte({"--pdf", Datei, "--typ", "5", "--beispiel", "1"}, Vorne);
    chmod(QFile::encodeName(Ordner.path()).constData(), 0755);
    EXPECT_EQ(L.Status, 1) << L.Fehler.toStdString();
    EXPECT_TRUE(L.Fehler.contains(QStringLiteral("kann nicht geschrieben werden: keine Schreibberechtigung")))
        << L.Fehler.toStdString();
    EXPECT_EQ(Inhalt(Datei), Alt);
}

// The words of a PDF page with their boxes in points, or none without poppler-utils.
struct TWort {
    QString Text;
    double Links, Oben, Rechts, Unten;
};

std::optional<std::vector<TWort>> PdfWoerter(const QString& Datei, int Seite)
{
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(Seite),
                                           QStringLiteral("-l"), QString::number(Seite), Datei, QStringLiteral("-")});
    if (!P.waitForStarted() || !P.waitForFinished(30000) || P.exitCode() != 0)
        return std::nullopt;
    std::vector<TWort> Woerter;
    QXmlStreamReader Xml(P.readAllStandardOutput());
    while (!Xml.atEnd())
        if (Xml.readNext() == QXmlStreamReader::StartElement && Xml.name() == QStringLiteral("word")) {
            const auto A = Xml.attributes();
            const auto Zahl = [&](const char* N) { return A.value(QString::fromLatin1(N)).toDouble(); };
            const double L = Zahl("xMin"), O = Zahl("yMin"), R = Zahl("xMax"), U = Zahl("yMax");
            Woerter.push_back({Xml.readElementText(), L, O, R, U});
        }
    return Woerter;
}

// Two and four to a page, with real fonts: every word of a page lies wholly
// in one part of it (A4 less 15 mm margins, a centimetre between the parts),
// and part k holds the title of the k-th sheet of the page.
TEST(Arbeitsblatt, MehrereJeSeiteJedesWortInSeinemTeil)
{
    QTemporaryDir Ordner;
    constexpr double Mm = 72 / 25.4, Rand = 15 * Mm, Luecke = 10 * Mm, Breite = 595.276 - 2 * Rand,
                     Hoehe = 841.89 - 2 * Rand;
    for (const int ProSeite : {2, 4}) {
        SCOPED_TRACE(ProSeite);
        const QString Blatt = Ordner.filePath(QStringLiteral("blatt%1.pdf").arg(ProSeite));
        const TLauf L = Starte({"arbeitsblatt", "--typ", "5,3,1,4,2", "--anzahl", "8", "--zufall", "11", "--pro-seite",
                                QString::number(ProSeite), "--pdf", Blatt});
        ASSERT_EQ(L.Status, 0) << L.Fehler.toStdString();
        EXPECT_EQ(Seitenzahl(Blatt), 8 / ProSeite);
        const double B = ProSeite == 4 ? (Breite - Luecke) / 2 : Breite, H = (Hoehe - Luecke) / 2;
        struct TTeil {
            double L, O;
        };
        const std::vector<TTeil> Teile = ProSeite == 4
            ? std::vector<TTeil>{{Rand, Rand}, {Rand + B + Luecke, Rand}, {Rand, Rand + H + Luecke},
                                 {Rand + B + Luecke, Rand + H + Luecke}}
            : std::vector<TTeil>{{Rand, Rand}, {Rand, Rand + H + Luecke}};
        for (int Seite = 1; Seite <= 8 / ProSeite; ++Seite) {
            const auto Woerter = PdfWoerter(Blatt, Seite);
            if (!Woerter)
                GTEST_SKIP() << "pdftotext is not installed";
            std::vector<QString> Inhalt(Teile.size());
            for (const TWort& W : *Woerter) {
                int Teil = -1;
                for (std::size_t K = 0; K < Teile.size(); ++K)
                    if (W.Links >= Teile[K].L - 0.5 && W.Rechts <= Teile[K].L + B + 0.5 && W.Oben >= Teile[K].O - 0.5
                        && W.Unten <= Teile[K].O + H + 0.5)
                        Teil = static_cast<int>(K);
                EXPECT_GE(Teil, 0) << "page " << Seite << ": „" << W.Text.toStdString() << "“ at " << W.Links << ","
                                   << W.Oben << "-" << W.Rechts << "," << W.Unten;
                if (Teil >= 0)
                    Inhalt[static_cast<std::size_t>(Teil)] += W.Text;
            }
            for (std::size_t K = 0; K < Teile.size(); ++K) {
                const int Nr = (Seite - 1) * ProSeite + static_cast<int>(K) + 1;
                EXPECT_TRUE(Inhalt[K].startsWith(QStringLiteral("Blatt%1:").arg(Nr))) << Inhalt[K].toStdString();
                EXPECT_TRUE(Inhalt[K].contains(QStringLiteral("ZahlenNr.%1").arg(10 + Nr))) << Inhalt[K].toStdString();
            }
        }
    }
}

// A test: its title, the points of each exercise and their sum on the test,
// and the key with the same points; a bad count of points writes nothing.
TEST(Arbeitsblatt, TestMitPunktenUndSumme)
{
    QTemporaryDir Ordner;
    const QString Test = Ordner.filePath(QStringLiteral("test.pdf"));
    const QString Loesung = Ordner.filePath(QStringLiteral("loesung.pdf"));
    const TLauf L = Starte({"arbeitsblatt", "--test", "Klassenarbeit 3", "--typ", "2,4,5", "--punkte", "4,6,8",
                            "--pro-seite", "2", "--pdf", Test, "--loesung", Loesung});
    ASSERT_EQ(L.Status, 0) << L.Fehler.toStdString();
    const auto Text = PdfText(Test), Schluessel = PdfText(Loesung);
    if (!Text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(Seitenzahl(Test), 2);
    EXPECT_TRUE(Text->startsWith(QStringLiteral("Klassenarbeit3"))) << Text->toStdString();
    EXPECT_TRUE(Text->contains(QStringLiteral("Gesamt:______von18Punkte"))) << Text->toStdString();
    const char* Aufgaben[] = {"Aufgabe1:RechtwinkligesDreieckmitWinkeln(4Punkte)",
                              "Aufgabe2:AllgemeinesDreieck(6Punkte)", "Aufgabe3:UnterteiltesDreieck(8Punkte)"};
    for (const char* A : Aufgaben) {
        EXPECT_TRUE(Text->contains(QString::fromUtf8(A))) << A;
        EXPECT_TRUE(Schluessel->contains(QString::fromUtf8("Lösungzu") + QString::fromUtf8(A))) << A;
    }
    EXPECT_TRUE(Schluessel->startsWith(QString::fromUtf8("LösungzuKlassenarbeit3(Gesamt:18Punkte)")))
        << Schluessel->toStdString();
    // The key solves each exercise to its results.
    EXPECT_EQ(Schluessel->count(QStringLiteral("Ergebnisse:")), 3);

    const QByteArray Alt = Inhalt(Test);
    const TLauf Falsch = Starte({"arbeitsblatt", "--test", "Klassenarbeit 3", "--typ", "2,4,5", "--punkte", "4,6",
                                 "--pdf", Test});
    EXPECT_EQ(Falsch.Status, 2);
    EXPECT_TRUE(Falsch.Fehler.contains(QStringLiteral("je Aufgabe eine Punktzahl"))) << Falsch.Fehler.toStdString();
    EXPECT_EQ(Inhalt(Test), Alt);
}

} // namespace
