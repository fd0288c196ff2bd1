#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"

#include "platform/Anbindung.h"
#include "platform/qt/Bild.h"
#include "shell/Rechnerseite.h"
#include "shell/SaetzeFenster.h"
#include "tests/support/FensterUmgebung.h"
#include "triangles/Beispiele.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTextBrowser>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TMeldung {
    QMessageBox::Icon Art;
    QString Text;
};

class HauptFmTest : public ::testing::Test {
protected:
    TFensterHaken Haken;
    void SetUp() override
    {
        AlterArbeitsordner = QDir::currentPath();
        Meldung = [this](QMessageBox::Icon Art, const QString& Text) { Meldungen.push_back({Art, Text}); };
        OeffneUrl = [this](const QUrl& U) {
            Adressen.push_back(U);
            return BrowserDa;
        };
        Form = std::make_unique<THauptForm>();
        SetzeDezimalTrennzeichen(",");
    }

    void TearDown() override
    {
        Form.reset();
        QDir::setCurrent(AlterArbeitsordner);
        SetzeDezimalTrennzeichen(",");
    }

    template <typename T = QWidget>
    T* Teil(const char* Name)
    {
        T* W = Form->findChild<T*>(QString::fromUtf8(Name));
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }

    QString Zelle(int Spalte, int Zeile) { return Form->Rechner().StringGrid1->item(Zeile, Spalte)->text(); }
    void SetzeZelle(int Spalte, int Zeile, const char* Text)
    {
        Form->Rechner().StringGrid1->item(Zeile, Spalte)->setText(QString::fromUtf8(Text));
    }
    std::vector<QString> Datenzellen()
    {
        std::vector<QString> Z;
        for (int Zeile : {ZeileSeiten, ZeileWinkel})
            for (int Spalte = 1; Spalte <= 3; ++Spalte)
                Z.push_back(Zelle(Spalte, Zeile));
        return Z;
    }

    std::unique_ptr<THauptForm> Form;
    std::vector<TMeldung> Meldungen;
    std::vector<QUrl> Adressen;
    bool BrowserDa = true;

private:
    QString AlterArbeitsordner;
};

QString Beschriftung(QWidget* W)
{
    if (auto* B = qobject_cast<QAbstractButton*>(W))
        return B->text();
    if (auto* G = qobject_cast<QGroupBox*>(W))
        return G->title();
    if (auto* L = qobject_cast<QLabel*>(W))
        return L->text();
    return {};
}

// The component that W belongs to: W itself or its nearest ancestor whose name
// is one of Namen.
QString Bauteil(QWidget* W, const QStringList& Namen)
{
    for (; W; W = W->parentWidget())
        if (Namen.contains(W->objectName()))
            return W->objectName();
    return {};
}

// The components in the order the tab key visits them, starting at Start.
QStringList Tabfolge(QWidget* Start, const QStringList& Namen)
{
    QStringList Folge;
    QWidget* W = Start;
    for (int Schritt = 0; Schritt < 500; ++Schritt) {
        if ((W->focusPolicy() & Qt::TabFocus) && W->isEnabled()) {
            const QString N = Bauteil(W, Namen);
            if (!N.isEmpty() && (Folge.isEmpty() || Folge.back() != N) && !Folge.contains(N))
                Folge.push_back(N);
        }
        W = W->nextInFocusChain();
        if (W == Start)
            break;
    }
    return Folge;
}

// A window without remembered settings has the form's size, 1030 x 745, on a
// screen with room for it and its frame (ctest gives this test one); on a
// smaller one it lies inside (FensterplatzTest).
::testing::AssertionResult HatStandardgroesse(THauptForm& Form)
{
    const QRect Frei = Form.screen()->availableGeometry();
    if (Frei.width() >= StartBreite + 70 && Frei.height() >= StartHoehe + 105) {
        if (Form.size() == QSize(StartBreite, StartHoehe))
            return ::testing::AssertionSuccess();
    } else if (Frei.contains(Form.geometry())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Form.width() << "x" << Form.height() << " on a screen of " << Frei.width()
                                         << "x" << Frei.height();
}

// Shows the window at the given size and lets the layouts settle.
void ZeigeIn(THauptForm& Form, QSize Groesse)
{
    Form.show();
    Form.resize(Groesse);
    QApplication::processEvents();
    QApplication::sendPostedEvents();
}

// W's rectangle on its page's components (AufgabenTS or FehlendeGroessenTS).
QRect AufSeite(QWidget* W, QWidget* Seite)
{
    return QRect(W->mapTo(Seite, QPoint(0, 0)), W->size());
}

const char* const AufgabenTeile[] = {"Image2", "Label1", "Image1", "TypRG", "BeispielSE", "ZeichnenButton",
    "NeueZahlenButton", "DruckenButton", "Image1SB", "AnleitungRE", "SaetzeButton", "RueckgaengigButton", "TippButton",
    "MusterloesungButton"};
const char* const RechnerTeile[] = {"Image5", "StringGrid1", "AusfuellenButton", "LoeschenButton", "WinkelRG"};

// At the size of a first start, the fixed groups stand where the form puts
// them; the figure at its size, the row under it and the solution follow them.
TEST_F(HauptFmTest, ComponentsSitWhereTheyBelong)
{
    EXPECT_EQ(Form->windowTitle(), QString::fromUtf8("Dreiecke lösen"));
    EXPECT_TRUE(HatStandardgroesse(*Form));
    EXPECT_EQ(Form->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(Form->font().pixelSize(), 11);
    EXPECT_FALSE(Form->windowIcon().pixmap(32).isNull());
    EXPECT_EQ(Form->PageControl1->currentIndex(), 0);

    ZeigeIn(*Form, {StartBreite, StartHoehe});
    Form->GroesseOhneRollen(); // builds the calculator page
    EXPECT_EQ(Form->Aufgaben().AufgabenSplitter->orientation(), Qt::Vertical);
    EXPECT_EQ(Form->Aufgaben().Image2->Anzeigefaktor(), 1.0);
    EXPECT_FALSE(Form->Aufgaben().VerkleinerungLabel->isVisible());
    const std::pair<const char*, const char*> Teile[] = {
        {"TypRG", "Aufgabentyp"}, {"Label1", "Beispiel"}, {"BeispielSE", ""},
        {"ZeichnenButton", "Dreieck zeichnen"}, {"NeueZahlenButton", "Neue Zahlen"}, {"AnleitungRE", ""},
        {"SaetzeButton", "Sätze erläutern"}, {"DruckenButton", "Lösung drucken"}, {"Image2", ""},
        {"RueckgaengigButton", "Rückgängig"}, {"TippButton", "Tipp"}, {"MusterloesungButton", "Musterlösung"},
        {"Image1", ""}, {"Image1SB", ""},
        {"StringGrid1", ""}, {"AusfuellenButton", "fehlende Felder ausfüllen"}, {"LoeschenButton", "löschen"},
        {"WinkelRG", "Winkelmaß"}, {"Image5", ""},
    };
    std::map<std::string, QRect> Ort;
    std::map<std::string, QWidget*> SeiteVon;
    for (const auto& [Name, Text] : Teile) {
        QWidget* W = Teil(Name);
        ASSERT_NE(W, nullptr) << Name;
        QWidget* Aufgaben = &Form->Aufgaben();
        QWidget* Seite = Aufgaben->isAncestorOf(W) ? Aufgaben : &Form->Rechner();
        Form->PageControl1->setCurrentIndex(Seite == Aufgaben ? 0 : 1);
        QApplication::processEvents();
        Ort[Name] = AufSeite(W, Seite);
        SeiteVon[Name] = Seite;
        EXPECT_TRUE(W->isVisible()) << Name;
        EXPECT_EQ(Beschriftung(W), QString::fromUtf8(Text)) << Name;
    }
    // No two components of a page cover each other.
    for (const auto& [A, RA] : Ort)
        for (const auto& [B, RB] : Ort)
            if (A < B && SeiteVon[A] == SeiteVon[B])
                EXPECT_FALSE(RA.intersects(RB)) << A << " and " << B;
    const auto Links = [&](const char* A, const char* B) { return Ort[A].right() < Ort[B].left(); };
    const auto Ueber = [&](const char* A, const char* B) { return Ort[A].bottom() < Ort[B].top(); };
    const auto Zeile = [&](const char* A, const char* B) { return std::abs(Ort[A].center().y() - Ort[B].center().y()) <= 3; };
    // The choice of the exercise on the left, read from the top: type, example, the two buttons.
    EXPECT_TRUE(Links("TypRG", "Image2"));
    EXPECT_TRUE(Ueber("TypRG", "BeispielSE"));
    EXPECT_TRUE(Links("Label1", "BeispielSE") && Zeile("Label1", "BeispielSE"));
    EXPECT_TRUE(Links("BeispielSE", "ZeichnenButton") && Zeile("BeispielSE", "ZeichnenButton"));
    EXPECT_TRUE(Ueber("ZeichnenButton", "NeueZahlenButton"));
    EXPECT_EQ(Ort["ZeichnenButton"].left(), Ort["NeueZahlenButton"].left());
    EXPECT_TRUE(Ueber("NeueZahlenButton", "AnleitungRE"));
    EXPECT_TRUE(Ueber("AnleitungRE", "SaetzeButton"));
    EXPECT_TRUE(Links("SaetzeButton", "DruckenButton") && Zeile("SaetzeButton", "DruckenButton"));
    // The tutor's row under the figure, left to right, and the solution under everything.
    for (const char* Knopf : {"RueckgaengigButton", "TippButton", "MusterloesungButton"}) {
        EXPECT_TRUE(Ueber("Image2", Knopf)) << Knopf;
        EXPECT_TRUE(Ueber(Knopf, "Image1")) << Knopf;
    }
    EXPECT_TRUE(Links("RueckgaengigButton", "TippButton") && Links("TippButton", "MusterloesungButton"));
    EXPECT_TRUE(Ueber("DruckenButton", "Image1"));
    // The solution's scroll bar at its right, as high as it.
    EXPECT_TRUE(Links("Image1", "Image1SB"));
    EXPECT_EQ(Ort["Image1SB"].top(), Ort["Image1"].top());
    EXPECT_EQ(Ort["Image1SB"].height(), Ort["Image1"].height());
    // The calculator: the grid above its buttons, the unit below them, the sketch beside.
    EXPECT_TRUE(Ueber("StringGrid1", "AusfuellenButton"));
    EXPECT_TRUE(Links("AusfuellenButton", "LoeschenButton") && Zeile("AusfuellenButton", "LoeschenButton"));
    EXPECT_TRUE(Ueber("AusfuellenButton", "WinkelRG"));
    EXPECT_TRUE(Links("StringGrid1", "Image5"));
    // The figure's picture keeps the form's size.
    Form->PageControl1->setCurrentIndex(0);
    QApplication::processEvents();
    const auto Auf = [this](QWidget* W) { return AufSeite(W, &Form->Aufgaben()); };
    const QRect Figur = Auf(Form->Aufgaben().Image2);
    EXPECT_EQ(Form->Aufgaben().Image2->Bild().deviceIndependentSize().toSize(), QSize(705, 413));
    EXPECT_GE(Figur.height(), 413);
    // Under it the tutor's buttons, as narrow as their captions, and the advice to the figure's right edge.
    const QRect Zurueck = Auf(Form->Aufgaben().RueckgaengigButton), Tipp = Auf(Form->Aufgaben().TippButton),
                Muster = Auf(Form->Aufgaben().MusterloesungButton), Selbst = Auf(Form->Aufgaben().SelbstRechnenCB),
                Rat = Auf(Form->Aufgaben().HinweisLabel);
    EXPECT_GT(Zurueck.top(), Figur.bottom());
    EXPECT_EQ(Zurueck.left(), Figur.left());
    EXPECT_LT(Zurueck.right(), Tipp.left());
    EXPECT_LT(Tipp.right(), Muster.left());
    EXPECT_LT(Muster.right(), Selbst.left());
    EXPECT_LT(Selbst.right(), Rat.left());
    EXPECT_EQ(Rat.right(), Figur.right());
    EXPECT_GE(Rat.width(), 250);
    // The solution under both, across the page, its scroll bar at the edge.
    const QRect Loesung = Auf(Form->Aufgaben().Image1), Rollen = Auf(Form->Aufgaben().Image1SB);
    EXPECT_GT(Loesung.top(), std::max({Rat.bottom(), Zurueck.bottom(), Auf(Form->Aufgaben().ArbeitsblattButton).bottom()}));
    EXPECT_EQ(Loesung.left(), 0);
    EXPECT_EQ(Rollen.left(), Loesung.right() + 8);
    EXPECT_EQ(Rollen.right(), Form->Aufgaben().width() - 1);
    EXPECT_EQ(Rollen.top(), Loesung.top());
    EXPECT_EQ(Rollen.height(), Loesung.height());

    // Pages: exercise page first and active.
    auto* Seiten = Teil<QTabWidget>("PageControl1");
    ASSERT_EQ(Seiten->count(), 2);
    EXPECT_EQ(Seiten->tabText(0), QStringLiteral("Aufgaben"));
    EXPECT_EQ(Seiten->tabText(1), QString::fromUtf8("Fehlende Größen"));
    EXPECT_TRUE(Seiten->widget(0)->isAncestorOf(Form->Aufgaben().Image2));
    EXPECT_TRUE(Seiten->widget(1)->isAncestorOf(Form->Rechner().StringGrid1));

    EXPECT_NE(Form->findChild<QMenu*>(QStringLiteral("PopupMenu1")), nullptr);
    // The print dialog comes with the first print (DruckTest).
    EXPECT_EQ(Form->Aufgaben().PrintDialog1, nullptr);
}

struct TFenstergroesse {
    const char* Name;
    QSize Groesse; // empty: the smallest without scrolling
};

class FenstergroesseTest : public HauptFmTest, public ::testing::WithParamInterface<TFenstergroesse> {
protected:
    QSize Groesse()
    {
        if (!GetParam().Groesse.isEmpty())
            return GetParam().Groesse;
        ZeigeIn(*Form, {StartBreite, StartHoehe}); // the frame around the pages is known once shown
        return Form->GroesseOhneRollen();
    }
};

// Every component lies whole inside the window and its page, nothing needs
// scrolling, and what grows has at least the form's size.
TEST_P(FenstergroesseTest, EveryComponentIsWhollyVisible)
{
    const QSize Fenster = Groesse();
    ZeigeIn(*Form, Fenster);
    ASSERT_EQ(Form->size(), Fenster);
    const struct {
        int Seite;
        QScrollArea* Rollen;
        const char* const* Namen;
        std::size_t Anzahl;
    } Seiten[] = {{0, Form->AufgabenSA, AufgabenTeile, std::size(AufgabenTeile)},
        {1, Form->FehlendeGroessenSA, RechnerTeile, std::size(RechnerTeile)}};
    for (const auto& S : Seiten) {
        Form->PageControl1->setCurrentIndex(S.Seite);
        QApplication::processEvents();
        EXPECT_FALSE(S.Rollen->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(S.Rollen->verticalScrollBar()->isVisible());
        const QRect Sicht(S.Rollen->viewport()->mapTo(Form.get(), QPoint(0, 0)), S.Rollen->viewport()->size());
        EXPECT_TRUE(Form->rect().contains(Sicht));
        std::vector<QRect> Belegt;
        for (std::size_t I = 0; I < S.Anzahl; ++I) {
            QWidget* W = Teil(S.Namen[I]);
            ASSERT_NE(W, nullptr);
            EXPECT_TRUE(W->isVisible()) << S.Namen[I];
            const QRect R(W->mapTo(Form.get(), QPoint(0, 0)), W->size());
            EXPECT_TRUE(Sicht.contains(R)) << S.Namen[I];
            for (const QRect& Anderer : Belegt)
                EXPECT_FALSE(R.intersects(Anderer)) << S.Namen[I];
            Belegt.push_back(R);
        }
    }
    // The figure's picture keeps its true size and stands centred at the
    // size it is shown at (smaller where eight solution lines need the room).
    TBild* Figur = Form->Aufgaben().Image2;
    EXPECT_EQ(Figur->Bild().deviceIndependentSize().toSize(), QSize(705, 413));
    const QSize Gezeigt = Figur->Anzeigegroesse().toSize();
    EXPECT_EQ(Figur->WidgetPunkt(QPoint(0, 0)),
        QPoint((Figur->width() - Gezeigt.width()) / 2, (Figur->height() - Gezeigt.height()) / 2));
    EXPECT_EQ(!Form->Aufgaben().VerkleinerungLabel->isHidden(), Gezeigt.width() < 705);
    // The solution picture fills its place; its page is as wide as it is.
    EXPECT_EQ(Form->Aufgaben().Image1->Bild().deviceIndependentSize().toSize(), Form->Aufgaben().Image1->size());
    EXPECT_EQ(Form->Aufgaben().Image1SB->height(), Form->Aufgaben().Image1->height());
    EXPECT_GE(Form->Aufgaben().AnleitungRE->height(), AnleitungMindestHoehe);
    EXPECT_GE(Form->Rechner().Image5->width(), 569);
    EXPECT_GE(Form->Rechner().Image5->height(), 433);
}

INSTANTIATE_TEST_SUITE_P(Groessen, FenstergroesseTest,
    ::testing::Values(TFenstergroesse{"Kleinste", {}}, TFenstergroesse{"Vorgabe", {StartBreite, StartHoehe}},
        TFenstergroesse{"Gross", {1600, 1000}}),
    [](const ::testing::TestParamInfo<TFenstergroesse>& I) { return I.param.Name; });

// A larger window gives its room to the solution: under the figure as long
// as it is not wide, beside it from there on, where the figure's column and
// the instructions grow with the height; the grid keeps its cells, the sketch grows.
TEST_F(HauptFmTest, ExtraRoomGoesToTheSolution)
{
    const auto Zeige = [this](QSize Groesse) {
        ZeigeIn(*Form, Groesse);
        Form->PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        Form->PageControl1->setCurrentIndex(0);
        QApplication::processEvents();
    };
    ZeigeIn(*Form, {StartBreite, StartHoehe}); // the frame around the pages is known once shown
    Zeige(Form->GroesseOhneRollen());
    const QSize Loesung = Form->Aufgaben().Image1->size(), Skizze = Form->Rechner().Image5->size();
    const QRect Raster = Form->Rechner().StringGrid1->geometry();
    Zeige({1200, 900});
    EXPECT_EQ(Form->Aufgaben().AufgabenSplitter->orientation(), Qt::Vertical);
    EXPECT_GT(Form->Aufgaben().Image1->width(), Loesung.width() + 200);
    EXPECT_GT(Form->Aufgaben().Image1->height(), Form->Aufgaben().Image1->minimumHeight() + 250);
    EXPECT_EQ(Form->Aufgaben().Image2->height(), FigurHoehe); // the figure's row keeps its height
    Zeige({1600, 1000});
    EXPECT_EQ(Form->Aufgaben().AufgabenSplitter->orientation(), Qt::Horizontal);
    const QRect Figur(Form->Aufgaben().Image2->mapTo(&Form->Aufgaben(), QPoint(0, 0)), Form->Aufgaben().Image2->size());
    const QRect Rechts(Form->Aufgaben().Image1->mapTo(&Form->Aufgaben(), QPoint(0, 0)), Form->Aufgaben().Image1->size());
    EXPECT_GT(Rechts.left(), Figur.right());
    EXPECT_GE(Rechts.width(), LoesungBreitDaneben - 30);
    EXPECT_GT(Rechts.height(), Form->Aufgaben().height() - 10);
    // The figure at its size at the top, its buttons right under it.
    EXPECT_EQ(Form->Aufgaben().Image2->Anzeigefaktor(), 1.0);
    EXPECT_EQ(Figur.top(), 0);
    EXPECT_LT(Form->Aufgaben().RueckgaengigButton->mapTo(&Form->Aufgaben(), QPoint(0, 0)).y(), Figur.bottom() + 10);
    EXPECT_GT(Form->Aufgaben().AnleitungRE->height(), AnleitungMindestHoehe + 300);
    EXPECT_EQ(Form->Rechner().StringGrid1->geometry(), Raster);
    EXPECT_GT(Form->Rechner().Image5->width(), Skizze.width() + 500);
    EXPECT_GT(Form->Rechner().Image5->height(), Skizze.height() + 200);
    // The sketch grows without distorting the triangle: its square white
    // picture as large as the box's height allows, centred.
    Form->PageControl1->setCurrentIndex(1);
    const QImage Bild = Form->Rechner().Image5->grab().toImage();
    QRect Weiss;
    for (int Y = 0; Y < Bild.height(); ++Y)
        for (int X = 0; X < Bild.width(); ++X)
            if (Bild.pixel(X, Y) == qRgb(255, 255, 255))
                Weiss |= QRect(X, Y, 1, 1);
    const int Seite = std::min(Bild.width(), Bild.height());
    EXPECT_NEAR(Weiss.width(), Seite, 2);
    EXPECT_NEAR(Weiss.height(), Seite, 2);
    EXPECT_NEAR(Weiss.center().x(), Bild.width() / 2, 2);
    EXPECT_NEAR(Weiss.center().y(), Bild.height() / 2, 2);
    // The solution's page is the new picture: more lines fit.
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Ausgabe().Seitenbreite, Form->Aufgaben().Image1->Bild().width());
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Ausgabe().Seitenhoehe, Form->Aufgaben().Image1->Bild().height());
}

// The lines are broken for the solution's width: made narrower, no line runs
// past the picture's right edge, and the same steps stand there.
TEST_F(HauptFmTest, LinesAreBrokenForTheSolutionsWidth)
{
    ZeigeIn(*Form, {1200, 900});
    Form->Aufgaben().TypRG->SetzeItemIndex(4);
    Form->Aufgaben().ZeichnenButton->click();
    Form->Aufgaben().MusterloesungButton->click();
    Form->Aufgaben().MusterloesungButton->click();
    ASSERT_TRUE(Form->Aufgaben().Aufgabe->Geloest());
    const int Breit = Form->Aufgaben().Aufgabe->Zeilenanzahl();
    // Too low for eight lines under the figure: beside it, as narrow as it goes.
    ZeigeIn(*Form, {1300, 600});
    ASSERT_EQ(Form->Aufgaben().AufgabenSplitter->orientation(), Qt::Horizontal);
    EXPECT_GT(Form->Aufgaben().Aufgabe->Zeilenanzahl(), Breit);
    for (int I = 0; I < Form->Aufgaben().Aufgabe->Zeilenanzahl(); ++I)
        EXPECT_LE(Form->Aufgaben().Aufgabe->ZeilenPlatz(I, I).Rechts, Form->Aufgaben().Image1->Bild().width()) << I;
    EXPECT_TRUE(Form->Aufgaben().Aufgabe->Geloest());
    ZeigeIn(*Form, {1200, 900});
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilenanzahl(), Breit);
}

// Where the user leaves the handle between figure and solution, it is the
// next time.
TEST_F(HauptFmTest, TheSplitterIsRemembered)
{
    QSettings().clear();
    ZeigeIn(*Form, {1200, 900});
    QSplitterHandle* Griff = Form->Aufgaben().AufgabenSplitter->handle(1);
    const QList<int> Vorher = Form->Aufgaben().AufgabenSplitter->sizes();
    const QPoint Mitte = Griff->rect().center();
    const auto Maus = [&](QEvent::Type Art, QPoint Ort, Qt::MouseButtons Knoepfe) {
        QMouseEvent E(Art, Ort, Griff->mapToGlobal(Ort), Qt::LeftButton, Knoepfe, Qt::NoModifier);
        QApplication::sendEvent(Griff, &E);
    };
    Maus(QEvent::MouseButtonPress, Mitte, Qt::LeftButton);
    Maus(QEvent::MouseMove, Mitte + QPoint(0, 60), Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, Mitte + QPoint(0, 60), Qt::NoButton);
    const QList<int> Nachher = Form->Aufgaben().AufgabenSplitter->sizes();
    ASSERT_NE(Nachher, Vorher);
    Form->close();
    THauptForm Neu;
    ZeigeIn(Neu, {1200, 900});
    EXPECT_EQ(Neu.Aufgaben().AufgabenSplitter->sizes(), Nachher);
    QSettings().clear();
}

// Below the smallest size the pages scroll: nothing shrinks under the form's size.
TEST_F(HauptFmTest, ASmallWindowScrollsInsteadOfCutting)
{
    ZeigeIn(*Form, {800, 600});
    EXPECT_EQ(Form->size(), QSize(800, 600));
    EXPECT_TRUE(Form->AufgabenSA->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(Form->AufgabenSA->verticalScrollBar()->isVisible());
    EXPECT_EQ(Form->Aufgaben().Image1->height(), Form->Aufgaben().Image1->minimumHeight());
    EXPECT_EQ(Form->Aufgaben().Image2->Bild().deviceIndependentSize().toSize(), QSize(705, 413));
    // Scrolled to the end, the solution's scroll bar comes into view whole.
    Form->AufgabenSA->horizontalScrollBar()->setValue(Form->AufgabenSA->horizontalScrollBar()->maximum());
    Form->AufgabenSA->verticalScrollBar()->setValue(Form->AufgabenSA->verticalScrollBar()->maximum());
    QApplication::processEvents();
    QWidget* Sicht = Form->AufgabenSA->viewport();
    EXPECT_TRUE(Sicht->rect().contains(QRect(Form->Aufgaben().Image1SB->mapTo(Sicht, QPoint(0, 0)), Form->Aufgaben().Image1SB->size())));
}

TEST_F(HauptFmTest, EveryCaptionFitsItsComponent)
{
    QWidget* Seiten = Form->PageControl1;
    for (QAbstractButton* K : Seiten->findChildren<QAbstractButton*>()) {
        if (K->text().isEmpty())
            continue;
        // Push buttons: the caption with a little room; radio items: all they ask for.
        const int Bedarf = qobject_cast<QPushButton*>(K) ? K->fontMetrics().horizontalAdvance(K->text()) + 6
                                                         : K->sizeHint().width();
        EXPECT_LE(Bedarf, K->width()) << K->text().toStdString();
    }
    for (QLabel* L : Seiten->findChildren<QLabel*>()) {
        if (L->text().isEmpty())
            continue;
        EXPECT_LE(L->fontMetrics().horizontalAdvance(L->text()), L->width()) << L->text().toStdString();
    }
    for (QGroupBox* G : Seiten->findChildren<QGroupBox*>()) {
        EXPECT_LE(G->fontMetrics().horizontalAdvance(G->title()) + 8, G->width()) << G->title().toStdString();
    }
}

TEST_F(HauptFmTest, ComponentSettings)
{
    const auto Texte = [](const TRadioGruppe* G) {
        QStringList T;
        for (auto* K : G->Knoepfe())
            T << K->text();
        return T;
    };
    QStringList Typen; // the catalogue's, whose names a core test pins
    for (const TAufgabentyp& Typ : Katalog)
        Typen << QString::fromUtf8(Typ.Name.data(), static_cast<qsizetype>(Typ.Name.size()));
    EXPECT_EQ(Texte(Form->Aufgaben().TypRG), Typen);
    EXPECT_EQ(Form->Aufgaben().TypRG->ItemIndex(), 0);
    EXPECT_EQ(Texte(Form->Rechner().WinkelRG), QStringList({"gon", "Grad"}));
    EXPECT_EQ(Form->Rechner().WinkelRG->ItemIndex(), 1);

    EXPECT_EQ(Form->Aufgaben().BeispielSE->minimum(), 1);
    EXPECT_EQ(Form->Aufgaben().BeispielSE->maximum(), GroessteBeispielzahl());
    EXPECT_EQ(Form->Aufgaben().BeispielSE->value(), 1);
    EXPECT_EQ(Form->Aufgaben().Image1SB->orientation(), Qt::Vertical);
    EXPECT_EQ(Form->Aufgaben().Image1SB->minimum(), 0);
    EXPECT_EQ(Form->Aufgaben().Image1SB->pageStep(), 0);
    EXPECT_TRUE(Form->Aufgaben().AnleitungRE->isReadOnly());

    // The radio items lie inside their group, one below the other.
    for (const TRadioGruppe* G : {Form->Aufgaben().TypRG, Form->Rechner().WinkelRG}) {
        int Unten = 0;
        for (auto* K : G->Knoepfe()) {
            EXPECT_TRUE(G->rect().contains(K->geometry())) << K->text().toStdString();
            EXPECT_GE(K->y(), Unten) << K->text().toStdString();
            Unten = K->geometry().bottom();
        }
    }

    // The grid: 4 x 3, the first row and column fixed: not editable.
    QTableWidget* G = Form->Rechner().StringGrid1;
    ASSERT_EQ(G->columnCount(), 4);
    ASSERT_EQ(G->rowCount(), 4);
    EXPECT_TRUE(G->horizontalHeader()->isHidden());
    EXPECT_TRUE(G->verticalHeader()->isHidden());
    const int Breiten[] = {58, 85, 90, 82};
    for (int S = 0; S < 4; ++S)
        EXPECT_EQ(G->columnWidth(S), Breiten[S]) << S;
    const int Hoehen[] = {24, 25, 24, 25};
    for (int Z = 0; Z < 4; ++Z)
        EXPECT_EQ(G->rowHeight(Z), Hoehen[Z]) << Z;
    for (int Z = 0; Z < 4; ++Z)
        for (int S = 0; S < 4; ++S) {
            const bool Fest = Z == 0 || Z == 2 || S == 0;
            EXPECT_EQ(bool(G->item(Z, S)->flags() & Qt::ItemIsEditable), !Fest) << Z << "," << S;
        }
    EXPECT_EQ(Zelle(0, 1), QStringLiteral("Seiten"));
    EXPECT_EQ(Zelle(0, 3), QStringLiteral("Winkel"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("a"));
    EXPECT_EQ(Zelle(2, 0), QStringLiteral("b"));
    EXPECT_EQ(Zelle(3, 0), QStringLiteral("c"));
    EXPECT_EQ(Zelle(1, 2), QString::fromUtf8("α"));
    EXPECT_EQ(Zelle(2, 2), QString::fromUtf8("β"));
    EXPECT_EQ(Zelle(3, 2), QString::fromUtf8("γ"));
}

TEST_F(HauptFmTest, TabOrderOfBothPages)
{
    // The figure after "Dreieck zeichnen" and "Neue Zahlen": Tab goes on through its red labels.
    const QStringList Aufgaben = {"TypRG", "BeispielSE", "ZeichnenButton", "NeueZahlenButton", "Image2",
        "DruckenButton", "Image1SB", "AnleitungRE", "SaetzeButton"};
    EXPECT_EQ(Tabfolge(Form->Aufgaben().TypRG->Knoepfe().front(), Aufgaben), Aufgaben);
    // The keyboard starts at the chosen exercise type.
    EXPECT_EQ(Form->focusWidget(), Form->Aufgaben().TypRG->Knoepfe()[static_cast<std::size_t>(Form->Aufgaben().TypRG->ItemIndex())]);

    const QStringList Rechner = {"StringGrid1", "AusfuellenButton", "LoeschenButton", "WinkelRG"};
    EXPECT_EQ(Tabfolge(Form->Rechner().StringGrid1, Rechner), Rechner);
}

// The calculator page is built when first shown and takes the focus like a
// built page: the focus on the exercise page goes on to the grid.
TEST_F(HauptFmTest, FirstChangeToTheCalculatorFocusesTheGrid)
{
    ZeigeIn(*Form, {1030, 745});
    QWidget* Typ = Form->Aufgaben().TypRG->Knoepfe().front();
    Typ->setFocus();
    if (QApplication::focusWidget() != Typ)
        GTEST_SKIP() << "the offscreen platform gave the window no focus";
    Form->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), Form->Rechner().StringGrid1);
}

TEST_F(HauptFmTest, PicturesAreWhite96PpiImagesOfTheirSize)
{
    for (TBild* B : {Form->Aufgaben().Image1, Form->Aufgaben().Image2}) {
        const QImage& I = B->Bild();
        EXPECT_EQ(I.size(), B->size());
        EXPECT_EQ(I.format(), QImage::Format_RGB32);
        EXPECT_EQ(I.dotsPerMeterX(), 3780);
        EXPECT_EQ(I.dotsPerMeterY(), 3780);
        EXPECT_EQ(I.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(I.pixel(I.width() - 1, I.height() - 1), qRgb(255, 255, 255));
    }

    std::vector<QPoint> Gedrueckt;
    QObject::connect(Form->Aufgaben().Image2, &TBild::Gedrueckt, [&](int X, int Y) { Gedrueckt.push_back({X, Y}); });
    QMouseEvent Druck(QEvent::MouseButtonPress, QPointF(30, 40), Form->Aufgaben().Image2->mapToGlobal(QPointF(30, 40)),
        Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    QApplication::sendEvent(Form->Aufgaben().Image2, &Druck);
    ASSERT_EQ(Gedrueckt.size(), 1u);
    EXPECT_EQ(Gedrueckt[0], QPoint(30, 40));

    // At ratio 2 the same place is twice as many picture pixels from the corner.
    Form->Aufgaben().SetzePixelVerhaeltnis(2);
    EXPECT_EQ(Form->Aufgaben().Image2->Bild().size(), QSize(1410, 826));
    EXPECT_EQ(Form->Aufgaben().Image2->Bild().dotsPerMeterX(), 7559);
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Ausgabe().Grafik->PixelsPerInch(), 192);
    QApplication::sendEvent(Form->Aufgaben().Image2, &Druck);
    ASSERT_EQ(Gedrueckt.size(), 2u);
    EXPECT_EQ(Gedrueckt[1], QPoint(60, 80));

    // The calculator's sketch: black lines on white, drawn when its page is
    // first shown.
    EXPECT_TRUE(Form->Rechner().Image5->pixmap().isNull());
    Form->PageControl1->setCurrentIndex(1);
    const QPixmap Skizze = Form->Rechner().Image5->pixmap();
    ASSERT_EQ(Skizze.size(), QSize(350, 350));
    const QImage I = Skizze.toImage();
    int Schwarz = 0;
    for (int Y = 0; Y < I.height(); ++Y)
        for (int X = 0; X < I.width(); ++X)
            Schwarz += qGray(I.pixel(X, Y)) < 64;
    EXPECT_GT(Schwarz, 800);
    EXPECT_EQ(I.pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(HauptFmTest, LoeschenEmptiesTheDataCellsOnly)
{
    for (int S = 1; S <= 3; ++S)
        for (int Z : {ZeileSeiten, ZeileWinkel})
            SetzeZelle(S, Z, "7");
    Form->Rechner().WinkelRG->SetzeItemIndex(0);
    Form->Rechner().LoeschenButton->click();
    for (const QString& Z : Datenzellen())
        EXPECT_TRUE(Z.isEmpty());
    EXPECT_EQ(Zelle(0, 1), QStringLiteral("Seiten"));
    EXPECT_EQ(Zelle(0, 3), QStringLiteral("Winkel"));
    EXPECT_EQ(Zelle(1, 0), QStringLiteral("a"));
    EXPECT_EQ(Zelle(3, 0), QStringLiteral("c"));
    EXPECT_EQ(Zelle(3, 2), QString::fromUtf8("γ"));
    EXPECT_EQ(Form->Rechner().WinkelRG->ItemIndex(), 0);
}

TEST_F(HauptFmTest, FillThroughTheButtonUsesUnitAndSeparator)
{
    struct TFall {
        int Einheit;
        const char* Gamma;
        const char* Trenner;
        const char* C;
        const char* Alpha;
    } Faelle[] = {
        {1, "90", ",", "5,0000000", "36,8698976"},
        {0, "100", ",", "5,0000000", "40,9665529"},
        {1, "90", ".", "5.0000000", "36.8698976"},
    };
    for (const auto& F : Faelle) {
        Form->Rechner().LoeschenButton->click();
        SetzeDezimalTrennzeichen(F.Trenner);
        Form->Rechner().WinkelRG->SetzeItemIndex(F.Einheit);
        SetzeZelle(1, 1, "3");
        SetzeZelle(2, 1, "4");
        SetzeZelle(3, ZeileWinkel, F.Gamma);
        Form->Rechner().AusfuellenButton->click();
        EXPECT_TRUE(Meldungen.empty());
        EXPECT_EQ(Zelle(3, 1).toStdString(), F.C) << F.Gamma;
        EXPECT_EQ(Zelle(1, ZeileWinkel).toStdString(), F.Alpha) << F.Gamma;
        EXPECT_EQ(Zelle(1, 1).toStdString(), std::string("3") + F.Trenner + "0000000");
    }
}

TEST_F(HauptFmTest, BadCellLeavesTheGridUnchangedAndReports)
{
    SetzeZelle(1, 1, "3");
    SetzeZelle(2, 1, "abc");
    SetzeZelle(3, ZeileWinkel, "90");
    const auto Vorher = Datenzellen();
    Form->Rechner().AusfuellenButton->click();
    EXPECT_EQ(Datenzellen(), Vorher);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen[0].Art, QMessageBox::Warning);
    EXPECT_EQ(Meldungen[0].Text, QString::fromUtf8("„abc“ ist keine Zahl (Zelle b)."));
}

// Turns of the event loop until Bedingung holds, at most a few seconds.
template <class F> bool Warte(F Bedingung)
{
    QElapsedTimer Uhr;
    Uhr.start();
    while (!Bedingung() && Uhr.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return Bedingung();
}

// The window appears without waiting for the instructions: they are read
// right after the box's first paint, once, and are there from then on.
TEST_F(HauptFmTest, InstructionsAreReadOnceTheBoxHasBeenPainted)
{
    QApplication::processEvents();
    EXPECT_TRUE(Form->Aufgaben().AnleitungRE->toPlainText().isEmpty());
    Form->show();
    // Started in the build folder, the instructions lie beside the test.
    ASSERT_TRUE(Warte([&] { return !Form->Aufgaben().AnleitungRE->toPlainText().isEmpty(); }));
    EXPECT_TRUE(Form->Aufgaben().AnleitungRE->toPlainText().contains(QString::fromUtf8("Fehlende Größen")));
    EXPECT_TRUE(Meldungen.empty());

    // Shown again after hiding: nothing is read a second time.
    Form->Aufgaben().AnleitungRE->setPlainText(QStringLiteral("unverändert"));
    Form->hide();
    Form->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(Form->Aufgaben().AnleitungRE->toPlainText(), QString::fromUtf8("unverändert"));

    // On the calculator page the box is out of sight and nothing is read.
    THauptForm Rechner;
    Rechner.PageControl1->setCurrentIndex(1);
    Rechner.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(Rechner.Aufgaben().AnleitungRE->toPlainText().isEmpty());
    Rechner.PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(Warte([&] { return !Rechner.Aufgaben().AnleitungRE->toPlainText().isEmpty(); }));
}

TEST_F(HauptFmTest, InstructionsAreFoundInTheWorkingFolderThenBesideTheProgram)
{

    QTemporaryDir Arbeit, Programm, Leer;
    ASSERT_TRUE(Arbeit.isValid() && Programm.isValid() && Leer.isValid());
    const auto Schreibe = [](const QString& Ordner, const QByteArray& Inhalt) {
        QFile D(QDir(Ordner).filePath("Anleitung.rtf"));
        ASSERT_TRUE(D.open(QIODevice::WriteOnly));
        D.write(Inhalt);
    };
    Schreibe(Arbeit.path(), "{\\rtf1 Aus dem Arbeitsordner}");
    Schreibe(Programm.path(), "{\\rtf1 Beim Programm}");

    QTemporaryDir Kaputt;
    Schreibe(Kaputt.path(), "kein RTF");

    struct TFall {
        QString Arbeitsordner, Programmordner;
        const char* Text;
        const char* Fehler;
    } Faelle[] = {
        {Arbeit.path(), Programm.path(), "Aus dem Arbeitsordner", nullptr},
        {Leer.path(), Programm.path(), "Beim Programm", nullptr},
        {Leer.path(), Leer.path(), "", "Die Datei Anleitung.rtf wurde nicht gefunden."},
        {Kaputt.path(), Programm.path(), "", "Die Datei Anleitung.rtf ist fehlerhaft."},
    };
    for (const auto& F : Faelle) {
        Meldungen.clear();
        ASSERT_TRUE(QDir::setCurrent(F.Arbeitsordner));
        const QString P = F.Programmordner;
        ProgrammOrdner = [P] { return P; };
        Form->Aufgaben().LadeAnleitung();
        EXPECT_EQ(Form->Aufgaben().AnleitungRE->toPlainText(), QString::fromUtf8(F.Text));
        ASSERT_EQ(Meldungen.size(), F.Fehler ? 1u : 0u) << F.Text;
        if (F.Fehler) {
            EXPECT_EQ(Meldungen[0].Art, QMessageBox::Critical);
            EXPECT_EQ(Meldungen[0].Text, QString::fromUtf8(F.Fehler));
        }
    }

    // A window shown where nothing is found opens all the same and says so.
    Meldungen.clear();
    THauptForm Ohne;
    Ohne.show();
    EXPECT_TRUE(Warte([&] { return !Meldungen.empty(); }));
    EXPECT_TRUE(Ohne.Aufgaben().AnleitungRE->toPlainText().isEmpty());
    EXPECT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Ohne.Rechner().StringGrid1->item(1, 0)->text(), QStringLiteral("Seiten"));
}

TEST_F(HauptFmTest, TheoremPagesOpenFromTheProgramFolderAtEveryPress)
{
    const QString Ordner = QCoreApplication::applicationDirPath();
    ProgrammOrdner = [Ordner] { return Ordner; };
    Form->Aufgaben().SaetzeButton->click();
    Form->Aufgaben().SaetzeButton->click();
    ASSERT_EQ(Adressen.size(), 2u);
    EXPECT_EQ(Adressen[0], QUrl::fromLocalFile(Ordner + "/HTML/index.html"));
    EXPECT_EQ(Adressen[1], Adressen[0]);
    EXPECT_TRUE(Meldungen.empty());
    EXPECT_EQ(Form->Aufgaben().Saetze, nullptr);
}

TEST_F(HauptFmTest, MissingTheoremPagesAreReportedInGerman)
{
    QTemporaryDir Leer;
    ASSERT_TRUE(Leer.isValid());
    const QString Ordner = Leer.path();
    ProgrammOrdner = [Ordner] { return Ordner; };
    Form->Aufgaben().SaetzeButton->click();
    EXPECT_TRUE(Adressen.empty());
    EXPECT_EQ(Form->Aufgaben().Saetze, nullptr);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen[0].Art, QMessageBox::Warning);
    EXPECT_TRUE(Meldungen[0].Text.startsWith(QString::fromUtf8("Die Erläuterungen der Sätze wurden nicht gefunden.")))
        << Meldungen[0].Text.toStdString();
    EXPECT_TRUE(Meldungen[0].Text.contains(QDir::toNativeSeparators(Ordner + "/HTML/index.html")));
}

// No browser can be started: the pages open in a window of the program, with
// their figures drawn, and links lead from page to page.
TEST_F(HauptFmTest, WithoutABrowserThePagesOpenInTheProgram)
{
    BrowserDa = false;
    const QString Ordner = QCoreApplication::applicationDirPath();
    ProgrammOrdner = [Ordner] { return Ordner; };
    Form->Aufgaben().SaetzeButton->click();
    ASSERT_EQ(Adressen.size(), 1u);
    EXPECT_TRUE(Meldungen.empty());
    ASSERT_NE(Form->Aufgaben().Saetze, nullptr);
    EXPECT_TRUE(Form->Aufgaben().Saetze->isVisible());
    EXPECT_FALSE(Form->Aufgaben().Saetze->windowIcon().isNull());
    QTextBrowser* Seite = Form->Aufgaben().Saetze->Browser();
    EXPECT_TRUE(Seite->toPlainText().contains(QString::fromUtf8("Sätze am Dreieck")));
    EXPECT_FALSE(Seite->toHtml().contains("<svg"));

    // The figure: drawn at its size, with dark lines on white.
    const QImage Figur = Seite->document()->resource(QTextDocument::ImageResource, QUrl("svg:0")).value<QImage>();
    ASSERT_FALSE(Figur.isNull());
    EXPECT_EQ(Figur.size() / Figur.devicePixelRatio(), QSize(360, 230));
    int Dunkel = 0;
    for (int Y = 0; Y < Figur.height(); ++Y)
        for (int X = 0; X < Figur.width(); ++X)
            Dunkel += qGray(Figur.pixel(X, Y)) < 100;
    EXPECT_GT(Dunkel, 500);

    Seite->setSource(QUrl::fromLocalFile(Ordner + "/HTML/pythagoras.html"));
    EXPECT_TRUE(Seite->toPlainText().contains(QString::fromUtf8("Satz des Pythagoras")));
    EXPECT_FALSE(Seite->document()->resource(QTextDocument::ImageResource, QUrl("svg:0")).value<QImage>().isNull());

    // A second press shows the same window again.
    TSaetzeFenster* Fenster = Form->Aufgaben().Saetze;
    Form->Aufgaben().SaetzeButton->click();
    EXPECT_EQ(Form->Aufgaben().Saetze, Fenster);
}

TEST(SvgAlsBilder, EveryFigureBecomesAPictureOfItsSize)
{
    const QString Stil = "body { margin: 0 }\nsvg .linie { fill: none; stroke: #000; stroke-width: 4 }\n";
    const QString Html = "<p>vor</p><svg viewBox=\"0 0 100 50\" width=\"100\" height=\"50\" aria-label=\"Strich\">"
                         "<line x1=\"0\" y1=\"25\" x2=\"100\" y2=\"25\" class=\"linie\"/></svg><p>nach</p>"
                         "<svg width=\"20\" height=\"10\"></svg>";
    QList<QImage> Bilder;
    const QString Ergebnis = SvgAlsBilder(Html, Stil, 2.0, Bilder);
    EXPECT_EQ(Ergebnis, "<p>vor</p><img src=\"svg:0\" width=\"100\" height=\"50\" alt=\"Strich\"><p>nach</p>"
                        "<img src=\"svg:1\" width=\"20\" height=\"10\" alt=\"\">");
    ASSERT_EQ(Bilder.size(), 2);
    EXPECT_EQ(Bilder[0].size(), QSize(200, 100));
    EXPECT_EQ(Bilder[0].devicePixelRatio(), 2.0);
    // The line takes its stroke from the page's style sheet.
    EXPECT_LT(qGray(Bilder[0].pixel(100, 50)), 50);
    EXPECT_EQ(Bilder[0].pixel(100, 10), qRgb(255, 255, 255));
}

// Size, place, type and example come back at the next start; settings go
// to the tests' own folder (see QtTestMain).
TEST_F(HauptFmTest, TheWindowRemembersItsSizeAndExercise)
{
    QSettings().clear();
    // A size that fits the test's screen: a larger one is shrunk to it (FensterplatzTest).
    Form->setGeometry(40, 50, 700, 480);
    Form->Aufgaben().TypRG->SetzeItemIndex(3);
    Form->Aufgaben().BeispielSE->setValue(2);
    Form->close();

    THauptForm Neu;
    EXPECT_EQ(Neu.geometry(), QRect(40, 50, 700, 480));
    EXPECT_EQ(Neu.Aufgaben().TypRG->ItemIndex(), 3);
    EXPECT_EQ(Neu.Aufgaben().BeispielSE->value(), 2);

    QSettings().clear();
    THauptForm Frisch;
    EXPECT_TRUE(HatStandardgroesse(Frisch));
    EXPECT_EQ(Frisch.Aufgaben().TypRG->ItemIndex(), 0);
    EXPECT_EQ(Frisch.Aufgaben().BeispielSE->value(), 1);
}

TEST_F(HauptFmTest, ControlsHaveAccessibleNames)
{
    for (QWidget* W : Form->findChildren<QWidget*>()) {
        const bool Bedienelement = qobject_cast<QAbstractButton*>(W) || qobject_cast<QGroupBox*>(W)
                                   || qobject_cast<TBild*>(W) || qobject_cast<QAbstractSpinBox*>(W)
                                   || qobject_cast<QTableWidget*>(W) || qobject_cast<QTextEdit*>(W)
                                   || qobject_cast<QScrollBar*>(W) == Form->Aufgaben().Image1SB || W == Form->Rechner().Image5;
        if (!Bedienelement || W->objectName().isEmpty())
            continue;
        const QString Name = W->accessibleName().isEmpty() ? Beschriftung(W) : W->accessibleName();
        EXPECT_FALSE(Name.isEmpty()) << W->objectName().toStdString();
    }
    EXPECT_EQ(Form->Aufgaben().Image2->accessibleName(), QStringLiteral("Figur"));
    EXPECT_EQ(Form->Aufgaben().Image1->accessibleName(), QString::fromUtf8("Lösung"));
    EXPECT_EQ(Form->Rechner().StringGrid1->accessibleName(), QStringLiteral("Seiten und Winkel"));
    EXPECT_EQ(Form->Aufgaben().Label1->buddy(), Form->Aufgaben().BeispielSE);
}

// Run with QT_SCALE_FACTOR=2 (a second CTest entry): the pictures take the screen's ratio.
TEST_F(HauptFmTest, PicturesTakeTheScreensRatio)
{
    const qreal Verhaeltnis = Form->devicePixelRatioF();
    for (TBild* B : {Form->Aufgaben().Image1, Form->Aufgaben().Image2}) {
        EXPECT_EQ(B->PixelVerhaeltnis(), Verhaeltnis);
        EXPECT_EQ(B->Bild().devicePixelRatio(), Verhaeltnis);
        EXPECT_EQ(B->Bild().width(), qRound(B->minimumSizeHint().width() * Verhaeltnis));
    }
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Ausgabe().Grafik->PixelsPerInch(), qRound(96 * Verhaeltnis));
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Massstab.X, 1.0L);
}

TEST_F(HauptFmTest, TheoremPagesLieBesideTheProgram)
{
    const QDir Html(QCoreApplication::applicationDirPath() + "/HTML");
    for (const char* Seite : {"index.html", "style.css"})
        EXPECT_TRUE(Html.exists(Seite)) << Seite;
    QFile Index(Html.filePath("index.html"));
    ASSERT_TRUE(Index.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(Index.readAll());
    // Every page the index links to is there.
    int Links = 0;
    for (qsizetype P = Text.indexOf("href=\""); P >= 0; P = Text.indexOf("href=\"", P + 1)) {
        const qsizetype Ende = Text.indexOf('"', P + 6);
        const QString Ziel = Text.mid(P + 6, Ende - P - 6);
        EXPECT_TRUE(Html.exists(Ziel)) << Ziel.toStdString();
        ++Links;
    }
    EXPECT_GE(Links, 10);
}

TEST_F(HauptFmTest, OffersBecomeMenuItems)
{
    Form->Aufgaben().ZeichnenButtonClick();
    // "Gegeben:" fits the picture: nothing to scroll.
    EXPECT_EQ(Form->Aufgaben().Image1SB->maximum(), 0);

    // An offer of a replaced exercise does nothing when chosen; an ampersand
    // is shown, not taken as a shortcut mark.
    Form->Aufgaben().MenuePunktHinzufuegen({"a mit Sinus & Co", {}});
    auto Punkte = Form->Aufgaben().PopupMenu1->actions();
    ASSERT_EQ(Punkte.size(), 1);
    EXPECT_EQ(Punkte[0]->text(), QStringLiteral("a mit Sinus && Co"));
    const int Zeilen = Form->Aufgaben().Aufgabe->Zeilenanzahl();
    Punkte[0]->trigger();
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilenanzahl(), Zeilen);
    Form->Aufgaben().MenueLeeren();
    EXPECT_TRUE(Form->Aufgaben().PopupMenu1->actions().isEmpty());

    // A live offer applies its theorem.
    std::vector<TAufgabe::TAngebot> Angebote;
    for (const PGroesse& G : Form->Aufgaben().Aufgabe->Groessen())
        if (!G->Bekannt && Angebote.empty())
            Angebote = Form->Aufgaben().Aufgabe->Angebote(*G);
    ASSERT_FALSE(Angebote.empty());
    Form->Aufgaben().MenuePunktHinzufuegen(Angebote[0]);
    Form->Aufgaben().PopupMenu1->actions().back()->trigger();
    // a was the only unknown: its line, the note on its rounding and the line
    // that says all is computed.
    EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilenanzahl(), Zeilen + 3);
    EXPECT_TRUE(Meldungen.empty());
}

TEST_F(HauptFmTest, ExampleNumberIsBroughtIntoRange)
{
    auto* Eingabe = Form->Aufgaben().BeispielSE->findChild<QLineEdit*>();
    ASSERT_NE(Eingabe, nullptr);
    struct TFall {
        const char* Text;
        int Nummer;
    } Faelle[] = {{"3", 3}, {"7", 4}, {"12", 4}, {"0", 1}, {"-2", 1}, {"abc", 1}, {"", 1}, {"4", 4}};
    for (const auto& F : Faelle) {
        Form->Aufgaben().BeispielSE->setValue(2);
        Eingabe->setText(QString::fromUtf8(F.Text));
        EXPECT_EQ(Form->Aufgaben().BeispielNummer(), F.Nummer) << F.Text;
        EXPECT_EQ(Form->Aufgaben().BeispielSE->value(), F.Nummer) << F.Text;
        EXPECT_EQ(Form->Aufgaben().BeispielSE->text(), QString::number(F.Nummer)) << F.Text;
    }
}

// Saves both pages, with type 3 example 1 drawn and two theorems applied, as
// PNG at the smallest size, the default and 1600 x 1000, and the theorem
// pages in the program's window, into the folder named
// by DREIECKE_BILDSCHIRMFOTO (at the screen's ratio: QT_SCALE_FACTOR).
TEST_F(HauptFmTest, Bildschirmfoto)
{
    const QByteArray Ordner = qgetenv("DREIECKE_BILDSCHIRMFOTO");
    if (Ordner.isEmpty())
        GTEST_SKIP() << "DREIECKE_BILDSCHIRMFOTO not set";
    ZeigeIn(*Form, {1030, 745});
    Form->Aufgaben().TypRG->SetzeItemIndex(2);
    Form->Aufgaben().ZeichnenButton->click();
    MenueOeffnen = [](QMenu*, const QPoint&) {};
    for (const std::string Name : {"b", "alpha"}) {
        PGroesse G;
        for (int I = 0; I < Form->Aufgaben().Aufgabe->Dreiecke.Count() && !G; ++I)
            for (const auto& S : Form->Aufgaben().Aufgabe->Dreiecke[I].Stuecke)
                if (S && S->Name == Name)
                    G = S;
        ASSERT_TRUE(G) << Name;
        const TRechteck& M = G->MarkenRect;
        Form->Aufgaben().Image2MouseDown((M.Links + M.Rechts) / 2, (M.Oben + M.Unten) / 2);
        ASSERT_FALSE(Form->Aufgaben().PopupMenu1->actions().isEmpty()) << Name;
        Form->Aufgaben().PopupMenu1->actions().front()->trigger();
    }
    const struct {
        const char* Name;
        QSize Groesse;
    } Groessen[] = {{"kleinste", Form->GroesseOhneRollen()}, {"vorgabe", {1030, 745}}, {"gross", {1600, 1000}}};
    for (const auto& G : Groessen)
        for (int Seite = 0; Seite < 2; ++Seite) {
            ZeigeIn(*Form, G.Groesse);
            Form->PageControl1->setCurrentIndex(Seite);
            QApplication::processEvents();
            EXPECT_TRUE(Form->grab().save(
                QString::fromLocal8Bit(Ordner) + QString("/%1-seite%2.png").arg(G.Name).arg(Seite + 1)));
        }

    // The theorem pages in the program's own window.
    BrowserDa = false;
    const QString Programm = QCoreApplication::applicationDirPath();
    ProgrammOrdner = [Programm] { return Programm; };
    Form->Aufgaben().SaetzeButton->click();
    ASSERT_NE(Form->Aufgaben().Saetze, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(Form->Aufgaben().Saetze->grab().save(QString::fromLocal8Bit(Ordner) + "/saetze.png"));
}

} // namespace
