// The exercise page driven through the window's components: drawing, the
// theorem menu on the figure, applying, scrolling.
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "tests/core/DreieckeUmgebung.h"
#include "tests/support/FensterUmgebung.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TOeffnung {
    QPoint Ort;
    std::vector<std::string> Beschriftungen;
};

// Every case runs on pictures at device pixel ratios from 1 to 2: the figure and
// the solution are drawn in the screen's own pixels, clicks still hit labels.
class AufgabenTest : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override
    {
        Meldung = [this](QMessageBox::Icon, const QString& Text) { Meldungen.push_back(Text.toStdString()); };
        MenueOeffnen = [this](QMenu* Menue, const QPoint& Ort) {
            TOeffnung O{Ort, {}};
            for (QAction* A : Menue->actions())
                O.Beschriftungen.push_back(A->text().toStdString());
            Oeffnungen.push_back(O);
        };
        Form = std::make_unique<THauptForm>();
        Form->Aufgaben().SetzePixelVerhaeltnis(R);
        Meldungen.clear(); // a missing instruction file is not this test's business
    }

    // A length given in pixels at ratio 1, in the pictures' pixels.
    int Px(int Pixel) const { return static_cast<int>(std::lround(Pixel * R)); }

    void TearDown() override
    {
        EXPECT_TRUE(Meldungen.empty()) << Meldungen.front();
        Form.reset();
    }

    template <typename T = QWidget>
    T* Teil(const char* Name)
    {
        T* W = Form->findChild<T*>(QString::fromUtf8(Name));
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }

    // Typ 1..5 in the order of the radio items, as the user chooses them.
    void Zeichne(int Typ, int Nr)
    {
        Teil<TRadioGruppe>("TypRG")->Knoepfe()[static_cast<std::size_t>(Typ - 1)]->click();
        Teil<QSpinBox>("BeispielSE")->setValue(Nr);
        Teil<QPushButton>("ZeichnenButton")->click();
    }

    // A click on picture pixel (X, Y), at its place in the widget.
    void Klicke(int X, int Y)
    {
        TBild* Bild = Teil<TBild>("Image2");
        const QPointF Ort = Bild->WidgetPunkt(QPoint(X, Y));
        QMouseEvent Druck(
            QEvent::MouseButtonPress, Ort, Bild->mapToGlobal(Ort), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Bild, &Druck);
    }

    PGroesse Groesse(const std::string& Name) const
    {
        for (int I = 0; I < Form->Aufgaben().Aufgabe->Dreiecke.Count(); ++I) {
            const TDreieck& D = Form->Aufgaben().Aufgabe->Dreiecke[I];
            for (const auto& G : D.Stuecke)
                if (G && G->Name == Name)
                    return G;
            if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&D))
                for (const auto& G : {H->Hoehe, H->AbschnittP, H->AbschnittQ, H->TeilwinkelDelta, H->TeilwinkelEpsilon})
                    if (G->Name == Name)
                        return G;
        }
        ADD_FAILURE() << "no quantity " << Name;
        return std::make_shared<TGroesse>(Name);
    }

    static QPoint Mitte(const PGroesse& G)
    {
        const TRechteck& R = G->MarkenRect;
        return {(R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2};
    }

    // The captions of the menu opened by a click on the label's centre; none if no menu opened.
    std::vector<std::string> KlickeMarke(const std::string& Name)
    {
        const QPoint P = Mitte(Groesse(Name));
        const std::size_t Vorher = Oeffnungen.size();
        Klicke(P.x(), P.y());
        if (Oeffnungen.size() == Vorher)
            return {};
        EXPECT_EQ(Oeffnungen.size(), Vorher + 1);
        // 20 screen units right of the clicked point.
        const QPoint Geklickt = Form->Aufgaben().Image2->WidgetPunkt(Form->Aufgaben().Image2->Bildpunkt(Form->Aufgaben().Image2->WidgetPunkt(P)));
        EXPECT_EQ(Oeffnungen.back().Ort, Form->Aufgaben().Image2->mapToGlobal(Geklickt + QPoint(20, 0)));
        return Oeffnungen.back().Beschriftungen;
    }

    // Chooses the first item of the menu that a click on the label opens.
    void Wende(const std::string& Name)
    {
        ASSERT_FALSE(KlickeMarke(Name).empty()) << Name;
        Form->Aufgaben().PopupMenu1->actions().front()->trigger();
        QApplication::processEvents();
    }

    int SBMaximum() { return Teil<QScrollBar>("Image1SB")->maximum(); }

    // "Musterlösung", then again: the rest at once.
    void LoeseGanz()
    {
        Form->Aufgaben().MusterloesungButton->click();
        Form->Aufgaben().MusterloesungButton->click();
        ASSERT_TRUE(Form->Aufgaben().Aufgabe->Geloest());
    }

    // Whether the band of picture rows of solution line Zeile, drawn from the
    // scroll position, lies in the picture and holds ink.
    bool ZeileZuSehen(int Zeile)
    {
        const int Ab = Teil<QScrollBar>("Image1SB")->value();
        const TZeilenPlatz P = Form->Aufgaben().Aufgabe->ZeilenPlatz(Zeile, Ab);
        const QImage& B = Form->Aufgaben().Image1->Bild();
        if (Zeile < Ab || P.Oben < 0 || P.Unten > B.height())
            return false;
        return NichtWeiss(B.copy(0, P.Oben, B.width(), P.Unten - P.Oben)) > 0;
    }
    static int NichtWeiss(const QImage& B)
    {
        int N = 0;
        for (int Y = 0; Y < B.height(); ++Y)
            for (int X = 0; X < B.width(); ++X)
                N += B.pixel(X, Y) != qRgb(255, 255, 255);
        return N;
    }
    // Pixels of the black sides and arcs, smoothed or not (the labels are
    // coloured, so they do not count).
    static int Dunkle(const QImage& B)
    {
        int N = 0;
        for (int Y = 0; Y < B.height(); ++Y)
            for (int X = 0; X < B.width(); ++X) {
                const QRgb P = B.pixel(X, Y);
                N += qRed(P) < 160 && qGreen(P) < 160 && qBlue(P) < 160 && qRed(P) == qGreen(P) && qGreen(P) == qBlue(P);
            }
        return N;
    }

    TFensterHaken Haken;
    std::unique_ptr<THauptForm> Form;
    std::vector<std::string> Meldungen;
    std::vector<TOeffnung> Oeffnungen;
    const qreal R = GetParam();
};

TEST_P(AufgabenTest, WindowSetsUpOutputAndFigure)
{
    const TAusgabe& K = Form->Aufgaben().Aufgabe->Ausgabe();
    EXPECT_EQ(&K.Canvas, &Form->Aufgaben().Image1->Canvas());
    EXPECT_EQ(K.Grafik, &Form->Aufgaben().Image2->Canvas());
    EXPECT_EQ(K.Seitenbreite, Px(977));
    EXPECT_EQ(K.Seitenhoehe, Px(273));
    EXPECT_EQ(K.Canvas.PixelsPerInch(), Px(96));
    EXPECT_EQ(K.Grafik->PixelsPerInch(), Px(96));
    EXPECT_EQ(K.Massstab.X, 1.0L);
    EXPECT_EQ(K.Massstab.Y, 1.0L);
    EXPECT_FALSE(K.DruckModus);
}

TEST_P(AufgabenTest, EveryExerciseOfTheCatalogueIsDrawn)
{
    for (const TAufgabenWahl& A : AlleAufgaben()) {
        SCOPED_TRACE(testing::Message() << "Typ " << A.Typ + 1 << " Beispiel " << A.Nr);
        Zeichne(A.Typ + 1, A.Nr);
        ASSERT_GE(Form->Aufgaben().Aufgabe->Zeilen().size(), 3u);
        EXPECT_EQ(ZeilenText(*Form->Aufgaben().Aufgabe->Zeilen()[0]), "Gegeben:");
        EXPECT_TRUE(RollbereichEndetAnDerLetztenZeile(*Form));
        EXPECT_GT(NichtWeiss(Form->Aufgaben().Image1->Bild()), 100);
        EXPECT_GT(Dunkle(Form->Aufgaben().Image2->Bild()), Px(500));
        // Every label lies inside the figure picture, where it can be clicked.
        for (const PGroesse& G : Form->Aufgaben().Aufgabe->Groessen()) {
            EXPECT_GE(G->MarkenRect.Links, 0) << G->Name;
            EXPECT_LT(G->MarkenRect.Rechts, Px(FigurBreite)) << G->Name;
            EXPECT_GE(G->MarkenRect.Oben, 0) << G->Name;
            EXPECT_LT(G->MarkenRect.Unten, Px(FigurHoehe)) << G->Name;
        }
    }
}

// Type 3, example 1 has c = 10 lying level at the bottom of the figure: its
// longest black run measures 10 cm on a 96 dpi screen, whatever the ratio.
TEST_P(AufgabenTest, TenCentimetresStayTenCentimetres)
{
    Zeichne(3, 1);
    ASSERT_NEAR(static_cast<double>(Groesse("c")->Wert), 10.0, 1e-12);
    const QImage& B = Form->Aufgaben().Image2->Bild();
    EXPECT_EQ(B.devicePixelRatio(), R);
    int Laengste = 0;
    for (int Y = 0; Y < B.height(); ++Y) {
        int Lauf = 0;
        for (int X = 0; X < B.width(); ++X) {
            Lauf = B.pixel(X, Y) == qRgb(0, 0, 0) ? Lauf + 1 : 0;
            Laengste = std::max(Laengste, Lauf);
        }
    }
    const double Zentimeter = Laengste / R / 96.0 * 2.54;
    EXPECT_NEAR(Zentimeter, 10.0, 0.05) << Laengste << " pixels";
    // Drawn in the screen's pixels: labels are R times as large.
    const TRechteck& M = Groesse("c")->MarkenRect;
    EXPECT_NEAR(M.Unten - M.Oben, R * 19, R * 3);
}

TEST_P(AufgabenTest, LabelsOfferTheirTheorems)
{
    Zeichne(2, 3);
    EXPECT_EQ(KlickeMarke("beta"), std::vector<std::string>{"Winkelsumme 180° auf α und 90° anwenden"});
    EXPECT_EQ(KlickeMarke("c"), std::vector<std::string>{"Sinusfunktion auf α und a anwenden"});
    EXPECT_EQ(KlickeMarke("b"), std::vector<std::string>{"Tangensfunktion auf α und a anwenden"});
    // Known quantities offer nothing, and the last menu's items are gone.
    EXPECT_TRUE(KlickeMarke("alpha").empty());
    EXPECT_TRUE(Form->Aufgaben().PopupMenu1->actions().isEmpty());
    EXPECT_TRUE(KlickeMarke(".").empty());
}

TEST_P(AufgabenTest, ClickBetweenLabelsOpensNoMenu)
{
    Zeichne(2, 3);
    ASSERT_FALSE(KlickeMarke("c").empty());
    Klicke(Px(690), Px(20)); // top right corner of the figure: white paper
    EXPECT_EQ(Oeffnungen.size(), 1u);
    EXPECT_TRUE(Form->Aufgaben().PopupMenu1->actions().isEmpty());
}

TEST_P(AufgabenTest, ChosenTheoremMakesTheQuantityKnown)
{
    Zeichne(2, 3);
    const std::size_t Zeilen = Form->Aufgaben().Aufgabe->Zeilen().size();
    const PGroesse C = Groesse("c");
    EXPECT_FALSE(C->Bekannt);

    Wende("c");
    EXPECT_TRUE(C->Bekannt);
    EXPECT_NEAR(static_cast<double>(C->Wert), 10.0, 1e-9);
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), Zeilen + 1);
    EXPECT_TRUE(RollbereichEndetAnDerLetztenZeile(*Form));
    ASSERT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 1u);
    EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln()[0]->Name, "Sinusfunktion");
    // The label is redrawn green (0, 128, 0) in the picture.
    const TRechteck& R = C->MarkenRect;
    int Gruen = 0, Rot = 0;
    for (int Y = R.Oben; Y <= R.Unten; ++Y)
        for (int X = R.Links; X <= R.Rechts; ++X) {
            const QRgb P = Form->Aufgaben().Image2->Bild().pixel(X, Y);
            Gruen += qGreen(P) > 60 && qRed(P) < 60 && qBlue(P) < 60;
            Rot += qRed(P) > 150 && qGreen(P) < 90;
        }
    EXPECT_GT(Gruen, Px(3));
    EXPECT_EQ(Rot, 0);

    // Now c is an input: b is offered by more theorems, c by none.
    EXPECT_TRUE(KlickeMarke("c").empty());
    Wende("beta");
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), Zeilen + 2);
    EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 2u);
}

TEST_P(AufgabenTest, DrawingTwiceStartsTheExerciseAfresh)
{
    Zeichne(3, 1);
    const QImage Figur = Form->Aufgaben().Image2->Bild().copy();
    const std::vector<std::string> Gegeben = Bildschirmtexte(*Form->Aufgaben().Aufgabe);
    Wende("b");
    ASSERT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 1u);

    Teil<QPushButton>("ZeichnenButton")->click();
    EXPECT_TRUE(Form->Aufgaben().Aufgabe->AngewandteFormeln().empty());
    EXPECT_EQ(Bildschirmtexte(*Form->Aufgaben().Aufgabe), Gegeben);
    EXPECT_EQ(Form->Aufgaben().Image2->Bild(), Figur);
    EXPECT_FALSE(Groesse("b")->Bekannt);
}

// A new exercise is read from "Gegeben:" on, wherever the last one was scrolled.
TEST_P(AufgabenTest, ANewExerciseStartsAtTheTop)
{
    Zeichne(5, 1);
    LoeseGanz();
    QScrollBar* SB = Teil<QScrollBar>("Image1SB");
    ASSERT_GT(SB->value(), 0);

    Zeichne(1, 1); // "Gegeben:", b and c: three lines, all in view
    EXPECT_EQ(SBMaximum(), 0);
    EXPECT_EQ(SB->value(), 0);
    const QImage Oben = Form->Aufgaben().Image1->Bild().copy();
    EXPECT_GT(NichtWeiss(Oben), 100);
    Form->Aufgaben().Image1SBChange(0);
    EXPECT_EQ(Form->Aufgaben().Image1->Bild(), Oben);
}

// The picture always shows the lines from the scroll bar's position on, also
// right after a theorem was applied while the solution was scrolled.
TEST_P(AufgabenTest, ApplyingWhileScrolledRedrawsFromThePosition)
{
    Zeichne(5, 1);
    LoeseGanz();
    QScrollBar* SB = Teil<QScrollBar>("Image1SB");
    ASSERT_GE(SB->maximum(), 3);
    Form->Aufgaben().RueckgaengigButton->click();
    SB->setValue(2);
    Wende(Form->Aufgaben().Aufgabe->Musterloesung().front()->Ergebnis->Name);
    ASSERT_EQ(SB->value(), SB->maximum());
    const QImage Nachher = Form->Aufgaben().Image1->Bild().copy();

    Form->Aufgaben().Image1SBChange(SB->value());
    EXPECT_EQ(Form->Aufgaben().Image1->Bild(), Nachher);
    SB->setValue(0);
    EXPECT_NE(Form->Aufgaben().Image1->Bild(), Nachher);

    // Drawing a new exercise goes back to the top and draws from there.
    SB->setValue(1);
    Zeichne(5, 2);
    ASSERT_EQ(SB->value(), 0);
    const QImage Neu = Form->Aufgaben().Image1->Bild().copy();
    Form->Aufgaben().Image1SBChange(0);
    EXPECT_EQ(Form->Aufgaben().Image1->Bild(), Neu);
}

// Each new line is scrolled into view, also when the pupil had scrolled up,
// and the range always ends at the last line.
TEST_P(AufgabenTest, ANewLineScrollsIntoView)
{
    Zeichne(5, 1);
    QScrollBar* SB = Teil<QScrollBar>("Image1SB");
    for (int Schritt = 0; !Form->Aufgaben().Aufgabe->Geloest(); ++Schritt) {
        if (Schritt % 2)
            SB->setValue(0);
        Wende(Form->Aufgaben().Aufgabe->Musterloesung().front()->Ergebnis->Name);
        EXPECT_TRUE(ZeileZuSehen(Form->Aufgaben().Aufgabe->Zeilenanzahl() - 1)) << "step " << Schritt;
        EXPECT_TRUE(RollbereichEndetAnDerLetztenZeile(*Form)) << "step " << Schritt;
    }
    EXPECT_GT(SB->value(), 0); // the solution is taller than its picture
}

// The wheel over the solution and Page Up/Down scroll it, within its range.
TEST_P(AufgabenTest, WheelAndPageKeysScroll)
{
    Zeichne(5, 1);
    LoeseGanz();
    QScrollBar* SB = Teil<QScrollBar>("Image1SB");
    const int Ende = SB->maximum();
    ASSERT_GE(Ende, 2);
    ASSERT_EQ(SB->value(), Ende);
    const auto Rad = [this](int Rasten) {
        const QPointF Ort(10, 10);
        QWheelEvent E(Ort, Form->Aufgaben().Image1->mapToGlobal(Ort), {}, QPoint(0, 120 * Rasten), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form->Aufgaben().Image1, &E);
    };
    Rad(1); // one notch up: one line
    EXPECT_EQ(SB->value(), Ende - 1);
    Rad(-5);
    EXPECT_EQ(SB->value(), Ende);
    const QImage AmEnde = Form->Aufgaben().Image1->Bild().copy();

    const auto Taste = [](QWidget* W, int K) {
        QKeyEvent E(QEvent::KeyPress, K, Qt::NoModifier);
        QApplication::sendEvent(W, &E);
    };
    Taste(Form->Aufgaben().Image1SB, Qt::Key_PageUp);
    const int EineSeite = Ende - SB->value();
    EXPECT_GE(EineSeite, 2); // the lines that were in view
    Taste(Form->Aufgaben().Image1, Qt::Key_PageUp);
    EXPECT_EQ(SB->value(), std::max(0, Ende - 2 * EineSeite));
    SB->setValue(0);
    Taste(Form->Aufgaben().Image1, Qt::Key_PageDown);
    EXPECT_GT(SB->value(), 0);
    for (int I = 0; I < 10; ++I)
        Taste(Form->Aufgaben().Image1SB, Qt::Key_PageDown);
    EXPECT_EQ(SB->value(), Ende);
    EXPECT_EQ(Form->Aufgaben().Image1->Bild(), AmEnde);
}

TEST_P(AufgabenTest, ExampleNumberIsReadFromTheSpinEditsText)
{
    Teil<TRadioGruppe>("TypRG")->Knoepfe()[3]->click();
    auto* Eingabe = Form->Aufgaben().BeispielSE->findChild<QLineEdit*>();
    ASSERT_NE(Eingabe, nullptr);
    Eingabe->setText("9"); // still being typed: brought to 4
    Form->Aufgaben().ZeichnenButton->click();
    // Type 4, example 4: b, beta and gamma given.
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), 4u);
    EXPECT_TRUE(Groesse("gamma")->Gegeben);
    EXPECT_EQ(Form->Aufgaben().BeispielSE->value(), 4);
}

// "Neue Zahlen" beside the example choice draws the chosen type with a fresh
// seed; a seed gives the same numbers at every pixel ratio; undo keeps them,
// "Dreieck zeichnen" goes back to the example.
TEST_P(AufgabenTest, NeueZahlenFuerDenGewaehltenTyp)
{
    const auto Gegeben = [this] {
        std::vector<std::string> Werte;
        for (const PGroesse& G : Form->Aufgaben().Aufgabe->Groessen())
            if (G->Gegeben && G->Name != ".")
                Werte.push_back(G->Name + "=" + std::to_string(static_cast<double>(G->Wert)));
        return Werte;
    };
    auto* Knopf = Teil<QPushButton>("NeueZahlenButton");
    // Tab goes on from "Dreieck zeichnen" to it (past what takes no focus).
    QWidget* Naechstes = Form->Aufgaben().ZeichnenButton->nextInFocusChain();
    while (!(Naechstes->focusPolicy() & Qt::TabFocus))
        Naechstes = Naechstes->nextInFocusChain();
    EXPECT_EQ(Naechstes, Knopf);

    Zeichne(4, 1);
    const std::vector<std::string> Beispiel = Gegeben();
    Knopf->click();
    const auto Zufall = Form->Aufgaben().Aufgabe->Zufallszahl();
    ASSERT_TRUE(Zufall);
    EXPECT_GE(*Zufall, 1u);
    EXPECT_LE(*Zufall, 99999u);
    EXPECT_NE(Gegeben(), Beispiel);
    EXPECT_EQ(Teil<QScrollBar>("Image1SB")->value(), 0);

    const PFormel Tipp = Form->Aufgaben().Aufgabe->Tipp();
    ASSERT_NE(Tipp, nullptr);
    const std::vector<std::string> Neu = Gegeben();
    Wende(Tipp->Ergebnis->Name);
    Teil<QPushButton>("RueckgaengigButton")->click();
    EXPECT_TRUE(Form->Aufgaben().Aufgabe->AngewandteFormeln().empty());
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zufallszahl(), Zufall);
    EXPECT_EQ(Gegeben(), Neu);

    // The numbers of the model's own pinned seed.
    Form->Aufgaben().Aufgabe->StarteMitNeuenZahlen(3, 4711);
    EXPECT_EQ(Gegeben(), (std::vector<std::string>{"a=7.800000", "b=7.200000", "alpha=89.300000"}));

    Form->Aufgaben().ZeichnenButton->click();
    EXPECT_FALSE(Form->Aufgaben().Aufgabe->Zufallszahl());
    EXPECT_EQ(Gegeben(), Beispiel);
}

} // namespace

namespace {

// Saves the exercise page with type 3, example 1, before and after four
// applied theorems, as PNG, and its printout as PDF, into the folder named by
// DREIECKE_BILDSCHIRMFOTO.
TEST_P(AufgabenTest, Bildschirmfoto)
{
    const QByteArray Ordner = qgetenv("DREIECKE_BILDSCHIRMFOTO");
    if (Ordner.isEmpty())
        GTEST_SKIP() << "DREIECKE_BILDSCHIRMFOTO not set";
    const QString Vorsatz = QString::fromLocal8Bit(Ordner) + QString("/aufgabe-%1-").arg(R);
    Form->show();
    Zeichne(3, 1);
    QApplication::processEvents();
    EXPECT_TRUE(Form->Aufgaben().Image2->grab().save(Vorsatz + "figur.png"));
    EXPECT_TRUE(Form->grab().save(Vorsatz + "vorher.png"));
    for (const char* Name : {"b", "alpha", "h", "q"})
        Wende(Name);
    QApplication::processEvents();
    EXPECT_TRUE(Form->grab().save(Vorsatz + "nachher.png"));
    Teil<TRadioGruppe>("TypRG")->Knoepfe()[4]->click();
    Form->Aufgaben().NeueZahlenButton->click();
    QApplication::processEvents();
    EXPECT_TRUE(Form->grab().save(Vorsatz + "neue-zahlen.png"));
    QPrinter Drucker(QPrinter::HighResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(Vorsatz + "druck.pdf");
    Drucker.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_NO_THROW(Form->Aufgaben().Drucke(Drucker));
}

INSTANTIATE_TEST_SUITE_P(Verhaeltnis, AufgabenTest, ::testing::Values(1.0, 1.25, 1.5, 2.0),
    [](const ::testing::TestParamInfo<qreal>& I) { return "Mal" + std::to_string(static_cast<int>(I.param * 100)); });

} // namespace
