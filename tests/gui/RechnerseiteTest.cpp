// The calculator page as a user meets it: messages with their cells, both
// solutions, the results below the grid, the drawn triangle, the unit switch,
// Enter and Ctrl+C.
#include "shell/Rechnerseite.h"

#include "platform/Anbindung.h"
#include "shell/HauptFm.h"
#include "shell/Rueckfragen.h"
#include "shell/Skizze.h"
#include "tests/support/FensterUmgebung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWindow>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <memory>
#include <vector>

namespace {

class RechnerseiteTest : public ::testing::Test {
protected:
    TFensterHaken Haken;
    std::unique_ptr<THauptForm> Form;
    QStringList Meldungen;

    void SetUp() override
    {
        Meldung = [this](QMessageBox::Icon, const QString& Text) { Meldungen << Text; };
        Form = std::make_unique<THauptForm>();
        SetzeDezimalTrennzeichen(",");
        Form->PageControl1->setCurrentIndex(1);
    }
    void TearDown() override { Form.reset(); }

    QTableWidget* Gitter() { return Form->Rechner().StringGrid1; }
    // Spalte 1..3; Zeile 0 = sides, 1 = angles.
    QTableWidgetItem* Zelle(int Zeile, int Spalte) { return Gitter()->item(Zeile == 0 ? ZeileSeiten : ZeileWinkel, Spalte); }
    void Trage(const std::vector<const char*>& Seiten, const std::vector<const char*>& Winkel)
    {
        for (int S = 0; S < 3; ++S) {
            Zelle(0, S + 1)->setText(QString::fromUtf8(Seiten[static_cast<std::size_t>(S)]));
            Zelle(1, S + 1)->setText(QString::fromUtf8(Winkel[static_cast<std::size_t>(S)]));
        }
    }
    QStringList Werte()
    {
        QStringList W;
        for (int Z = 0; Z < 2; ++Z)
            for (int S = 1; S <= 3; ++S)
                W << Zelle(Z, S)->text();
        return W;
    }
    QStringList Ausgewaehlt()
    {
        QStringList Namen;
        for (const QModelIndex& I : Gitter()->selectionModel()->selectedIndexes())
            Namen << Gitter()->item(I.row() - 1, I.column())->text();
        Namen.sort();
        return Namen;
    }
    QLabel* Kenngroessen() { return Form->findChild<QLabel*>(QStringLiteral("KenngroessenLabel")); }
    // A click into a value cell as the mouse gives it: press and release on
    // the window, which finds the widget and moves the focus as for a real click.
    void Klicke(int Zeile, int Spalte)
    {
        QWidget* Ansicht = Gitter()->viewport();
        const QPoint Ort = Ansicht->mapTo(Form.get(), Gitter()->visualItemRect(Zelle(Zeile, Spalte)).center());
        for (const QEvent::Type Art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent Maus(Art, QPointF(Ort), QPointF(Form->mapToGlobal(Ort)), Qt::LeftButton,
                             Art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(Form->windowHandle(), &Maus);
        }
    }
    // Keys as the keyboard gives them: to whatever has the focus.
    void Tippe(const QString& Text)
    {
        for (const QChar Z : Text) {
            const int Taste = Z.isDigit() ? Qt::Key_0 + Z.digitValue() : Qt::Key_Comma;
            QKeyEvent Druck(QEvent::KeyPress, Taste, Qt::NoModifier, QString(Z));
            QApplication::sendEvent(QApplication::focusWidget(), &Druck);
            QKeyEvent Los(QEvent::KeyRelease, Taste, Qt::NoModifier, QString(Z));
            QApplication::sendEvent(QApplication::focusWidget(), &Los);
        }
    }
    // Events of a moment, timers of a double click included.
    static void Warte(int Millisekunden)
    {
        QElapsedTimer Uhr;
        Uhr.start();
        while (Uhr.elapsed() < Millisekunden)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    TRadioGruppe* Loesungen() { return Form->findChild<TRadioGruppe*>(QStringLiteral("LoesungRG")); }
};

TEST_F(RechnerseiteTest, AbgelehntesGitterBleibtUndSeineZellenSindAusgewaehlt)
{
    const struct {
        std::vector<const char*> Seiten, Winkel;
        const char* Meldung;
        QStringList Zellen;
    } Faelle[] = {
        {{"1", "2", "10"}, {"", "", ""}, "Die Seiten 1, 2 und 10 bilden kein Dreieck: 1 + 2 ist nicht größer als 10.",
         {"a", "b", "c"}},
        {{"0", "4", "5"}, {"", "", ""}, "Eine Seite muss größer als 0 sein (Zelle a).", {"a"}},
        {{"5", "", ""}, {"100", "90", ""},
         "Die Winkel α = 100° und β = 90° ergeben zusammen 190°; im Dreieck müssen zwei Winkel zusammen kleiner als "
         "180° sein.",
         {QString::fromUtf8("α"), QString::fromUtf8("β")}},
        {{"3", "4", "5"}, {"50", "", ""}, "α = 50° passt nicht zu a, b und c: daraus folgt α = 36,8698976°.",
         {QString::fromUtf8("α")}},
    };
    for (const auto& F : Faelle) {
        Meldungen.clear();
        Trage(F.Seiten, F.Winkel);
        const QStringList Vorher = Werte();
        Form->Rechner().AusfuellenButton->click();
        EXPECT_EQ(Werte(), Vorher);
        ASSERT_EQ(Meldungen.size(), 1);
        EXPECT_EQ(Meldungen[0], QString::fromUtf8(F.Meldung));
        EXPECT_EQ(Ausgewaehlt(), F.Zellen) << F.Meldung;
    }
    EXPECT_TRUE(Kenngroessen()->text().isEmpty());
}

TEST_F(RechnerseiteTest, ErgebnisseUndGezeichnetesDreieckNachDemFuellen)
{
    Form->show();
    QApplication::processEvents();
    const QImage Skizze = ZeichneDreieckSkizze();
    Trage({"3", "4", ""}, {"", "", "90"});
    Form->Rechner().AusfuellenButton->click();
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();

    // 3-4-5: u = 12, A = 6, h = 4, 3, 12/5, rho = A/s = 1, r = c/2.
    const QString Text = Kenngroessen()->text();
    for (const char* Teil : {"12,0000000", "6,0000000", "4,0000000", "3,0000000", "2,4000000", "1,0000000",
                             "2,5000000", "rechtwinklig"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Teil))) << Teil;
    EXPECT_FALSE(Loesungen()->isVisible());

    // The triangle itself: c along the bottom, 260 pixels wide with the margins
    // of 45; C above B's side at (3.2, 2.4), so the figure is 124.8 high, centred.
    const QImage Bild = Form->Rechner().Image5->pixmap().toImage();
    ASSERT_EQ(Bild.size(), QSize(350, 350));
    EXPECT_NE(Bild, Skizze);
    const double Y = 350 - 45 - (260 - 124.8) / 2;
    const QPointF A(45, Y), B(305, Y), C(45 + 3.2 * 52, Y - 2.4 * 52);
    const auto Dunkel = [&](QPointF P) {
        int N = 0;
        for (int DX = -1; DX <= 1; ++DX)
            for (int DY = -1; DY <= 1; ++DY)
                N += qGray(Bild.pixel(int(std::lround(P.x())) + DX, int(std::lround(P.y())) + DY)) < 128;
        return N > 0;
    };
    EXPECT_TRUE(Dunkel((A + B) / 2));
    EXPECT_TRUE(Dunkel((B + C) / 2));
    EXPECT_TRUE(Dunkel((A + C) / 2));
    EXPECT_FALSE(Dunkel((A + B + C) / 3));
    EXPECT_FALSE(Dunkel(QPointF(20, 20)));

    // Typing into a value cell: the results no longer belong to the grid.
    Zelle(0, 1)->setText(QStringLiteral("7"));
    EXPECT_TRUE(Kenngroessen()->text().isEmpty());
    EXPECT_EQ(Form->Rechner().Image5->pixmap().toImage(), Skizze);
}

TEST_F(RechnerseiteTest, ZweiLoesungenZumUmschalten)
{
    Form->show();
    Trage({"5", "7", ""}, {"30", "", ""});
    Form->Rechner().AusfuellenButton->click();
    ASSERT_TRUE(Meldungen.isEmpty());
    TRadioGruppe* L = Loesungen();
    ASSERT_TRUE(L->isVisible());
    EXPECT_EQ(L->ItemIndex(), 0);
    auto* Hinweis = Form->findChild<QLabel*>(QStringLiteral("LoesungHinweis"));
    EXPECT_TRUE(Hinweis->isVisible());
    EXPECT_TRUE(Hinweis->text().startsWith(QString::fromUtf8("Zwei Dreiecke passen")));
    const QStringList Erste = {"5,0000000", "7,0000000", "9,6328920", "30,0000000", "44,4270040", "105,5729960"};
    EXPECT_EQ(Werte(), Erste);
    const QString ErsteErgebnisse = Kenngroessen()->text();

    L->Knoepfe()[1]->click();
    const QStringList Zweite = {"5,0000000", "7,0000000", "2,4914636", "30,0000000", "135,5729960", "14,4270040"};
    EXPECT_EQ(Werte(), Zweite);
    EXPECT_NE(Kenngroessen()->text(), ErsteErgebnisse);
    EXPECT_TRUE(Kenngroessen()->text().contains(QStringLiteral("stumpfwinklig")));

    // A second press on the shown solution changes nothing.
    Form->Rechner().AusfuellenButton->click();
    EXPECT_TRUE(Meldungen.isEmpty());
    EXPECT_EQ(Werte(), Zweite);
    EXPECT_FALSE(L->isVisible());

    L->Knoepfe()[0]->click();
    EXPECT_EQ(Werte(), Zweite);
}

TEST_F(RechnerseiteTest, WinkelmassWechselRechnetDieWinkelUmUndZurueck)
{
    Trage({"3", "4", ""}, {"30", "", ""});
    Form->Rechner().WinkelRG->Knoepfe()[0]->click(); // gon
    EXPECT_EQ(Werte(), QStringList({"3", "4", "", "33,3333333", "", ""}));
    Form->Rechner().WinkelRG->Knoepfe()[1]->click(); // Grad
    EXPECT_EQ(Werte(), QStringList({"3", "4", "", "30,0000000", "", ""}));

    Trage({"3", "4", ""}, {"", "", "90"});
    Form->Rechner().AusfuellenButton->click();
    ASSERT_TRUE(Meldungen.isEmpty());
    const QStringList Grad = Werte();
    Form->Rechner().WinkelRG->Knoepfe()[0]->click();
    EXPECT_EQ(Werte(), QStringList({"3,0000000", "4,0000000", "5,0000000", "40,9665529", "59,0334471", "100,0000000"}));
    // In gon the converted grid is a filled grid: a press leaves it.
    Form->Rechner().AusfuellenButton->click();
    EXPECT_TRUE(Meldungen.isEmpty());
    Form->Rechner().WinkelRG->Knoepfe()[1]->click();
    EXPECT_EQ(Werte(), Grad);

    // A text that is no number stays as it is.
    Trage({"3", "", ""}, {"x", "", ""});
    Form->Rechner().WinkelRG->Knoepfe()[0]->click();
    EXPECT_EQ(Werte(), QStringList({"3", "", "", "x", "", ""}));
}

TEST_F(RechnerseiteTest, EnterFuelltUndStrgCKopiertDasGitter)
{
    Form->show();
    Form->activateWindow();
    QApplication::setActiveWindow(Form.get());
    Gitter()->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != Gitter())
        GTEST_SKIP() << "the offscreen platform gave the grid no focus";

    Trage({"3", "4", "5"}, {"", "", ""});
    QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Gitter(), &Enter);
    EXPECT_EQ(Werte(), QStringList({"3,0000000", "4,0000000", "5,0000000", "36,8698976", "53,1301024", "90,0000000"}));

    QKeyEvent Kopieren(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(Gitter(), &Kopieren);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("\ta\tb\tc\nSeiten\t3,0000000\t4,0000000\t5,0000000\n\tα\tβ\tγ\n"
                                "Winkel\t36,8698976\t53,1301024\t90,0000000\n"));

    // Enter in an open editor: the typed text is taken, then the grid is filled.
    Form->Rechner().LoeschenButton->click();
    Trage({"3", "4", ""}, {"", "", ""});
    Gitter()->setCurrentCell(ZeileWinkel, 3);
    Gitter()->editItem(Zelle(1, 3));
    auto* Editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(Editor, nullptr);
    Editor->setText(QStringLiteral("90"));
    QKeyEvent EnterImEditor(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Editor, &EnterImEditor);
    QApplication::processEvents();
    EXPECT_EQ(Werte(), QStringList({"3,0000000", "4,0000000", "5,0000000", "36,8698976", "53,1301024", "90,0000000"}));
}

// Right after a click into a cell, after "löschen" or after a message that
// selected cells: typing 3, a click into b and typing 4 gives a = 3 and b = 4,
// with or without a pause for the double-click time between.
TEST_F(RechnerseiteTest, KeinTastendruckNachEinemKlickGehtVerloren)
{
    Form->show();
    Form->activateWindow();
    QApplication::setActiveWindow(Form.get());
    Gitter()->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != Gitter())
        GTEST_SKIP() << "the offscreen platform gave the grid no focus";

    for (const bool NachMeldung : {false, true})
        for (const int Pause : {0, 450}) {
            Form->Rechner().LoeschenButton->setFocus();
            Form->Rechner().LoeschenButton->click();
            if (NachMeldung) {
                Trage({"1", "2", "10"}, {"", "", ""});
                Form->Rechner().AusfuellenButton->setFocus();
                Form->Rechner().AusfuellenButton->click();
                ASSERT_FALSE(Meldungen.isEmpty());
                Meldungen.clear();
                Form->Rechner().LoeschenButton->click();
            }
            QApplication::processEvents();
            Klicke(0, 1);
            Tippe(QStringLiteral("3"));
            Warte(Pause);
            Klicke(0, 2);
            Tippe(QStringLiteral("4"));
            Warte(Pause);
            Klicke(1, 3);
            Warte(Pause);
            EXPECT_EQ(Zelle(0, 1)->text(), QStringLiteral("3")) << NachMeldung << " " << Pause;
            EXPECT_EQ(Zelle(0, 2)->text(), QStringLiteral("4")) << NachMeldung << " " << Pause;
        }
}

// a = 3, b = 4, α = 30°: both triangles have h_c = b sin α = 2 and r = a / (2 sin α) = 3,
// shown from the unrounded triangle (the rounded grid gave 1,9999999 and 3,0000002),
// and a second press keeps them. The hint follows the unit switch.
TEST_F(RechnerseiteTest, ZweiteLoesungUngerundetUndHinweisImGewaehltenMass)
{
    Trage({"3", "4", ""}, {"30", "", ""});
    Form->Rechner().AusfuellenButton->click();
    ASSERT_TRUE(Meldungen.isEmpty());
    for (const int Nr : {0, 1}) {
        Loesungen()->Knoepfe()[static_cast<std::size_t>(Nr)]->click();
        for (const char* Teil : {"2,0000000", "3,0000000"})
            EXPECT_TRUE(Kenngroessen()->text().contains(QString::fromUtf8(Teil))) << Nr << " " << Teil;
    }
    const QString Zweite = Kenngroessen()->text();
    Form->Rechner().AusfuellenButton->click();
    EXPECT_EQ(Kenngroessen()->text(), Zweite);

    Trage({"3", "4", ""}, {"30", "", ""});
    Form->Rechner().AusfuellenButton->click();
    auto* Hinweis = Form->findChild<QLabel*>(QStringLiteral("LoesungHinweis"));
    EXPECT_TRUE(Hinweis->text().contains(QString::fromUtf8("°"))) << Hinweis->text().toStdString();
    Form->Rechner().WinkelRG->Knoepfe()[0]->click(); // gon
    EXPECT_FALSE(Hinweis->text().contains(QString::fromUtf8("°"))) << Hinweis->text().toStdString();
    EXPECT_TRUE(Hinweis->text().contains(QStringLiteral(" gon"))) << Hinweis->text().toStdString();
    // β = arcsin(4 sin 30° / 3) = 41,8103149° = 46,4559054 gon.
    EXPECT_TRUE(Hinweis->text().contains(QStringLiteral("46,4559054 gon"))) << Hinweis->text().toStdString();
}

} // namespace

// --- the drawn triangle ---------------------------------------------------------------

namespace {

// Does the box hold a point of the segment P-Q? Checked on a fine sampling, independent of the sketch's own test.
bool Schneidet(const QRectF& R, QPointF P, QPointF Q)
{
    for (int K = 0; K <= 2000; ++K)
        if (R.contains(P + (Q - P) * (K / 2000.0)))
            return true;
    return false;
}

} // namespace

// Random triangles, slivers and obtuse ones among them: no label crosses a
// side or another label (β crossed the base line), all stay in the picture.
TEST(Skizze, KeineBeschriftungKreuztEineSeite)
{
    std::mt19937 Zufall(12);
    std::uniform_real_distribution<double> Winkel(0.5, 178);
    for (int Fall = 0; Fall < 300; ++Fall) {
        const double Alpha = Winkel(Zufall), Beta = std::uniform_real_distribution<double>(0.3, 179.5 - Alpha)(Zufall);
        const double Grad[3] = {Alpha, Beta, 180 - Alpha - Beta};
        TDreieckWerte W;
        for (int K = 0; K < 3; ++K) {
            W.Seiten[K] = std::sin(Grad[K] * M_PI / 180);
            W.Winkel[K] = Grad[K];
        }
        const TSkizzenGeometrie G = SkizzenGeometrie(W);
        ASSERT_EQ(G.Marken.size(), 6u);
        for (std::size_t I = 0; I < G.Marken.size(); ++I) {
            const QRectF& R = G.Marken[I].Kasten;
            EXPECT_TRUE(QRectF(0, 0, SkizzenGroesse, SkizzenGroesse).contains(R)) << Fall;
            for (int K = 0; K < 3; ++K)
                EXPECT_FALSE(Schneidet(R, G.Ecke[K], G.Ecke[(K + 1) % 3]))
                    << G.Marken[I].Text.toStdString() << " " << Alpha << " " << Beta;
            for (std::size_t J = I + 1; J < G.Marken.size(); ++J)
                EXPECT_FALSE(R.intersects(G.Marken[J].Kasten)) << Alpha << " " << Beta;
        }
    }
}

// Sides of 1e154 and more used to be squared in double: the corner became NaN
// and drawing took many seconds. Now the same picture as at size 3, 4, 5.
TEST(Skizze, RiesigeSeitenWieKleine)
{
    TDreieckWerte Klein, Gross;
    const long double Seiten[3] = {3, 4, 5}, Winkel[3] = {36.8698976L, 53.1301024L, 90};
    for (int K = 0; K < 3; ++K) {
        Klein.Seiten[K] = Seiten[K];
        Gross.Seiten[K] = Seiten[K] * 1e2000L;
        Klein.Winkel[K] = Gross.Winkel[K] = Winkel[K];
    }
    const TSkizzenGeometrie G = SkizzenGeometrie(Gross);
    for (const QPointF& P : G.Ecke)
        EXPECT_TRUE(std::isfinite(P.x()) && std::isfinite(P.y()));
    EXPECT_EQ(ZeichneDreieck(Gross), ZeichneDreieck(Klein));
}
