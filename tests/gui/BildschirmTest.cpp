// The exercise page on the screens pupils have: CTest runs this file on
// offscreen screens of a fixed size and scale (DREIECKE_BILDSCHIRM names the
// one expected, e.g. "1920x1080@1.5"); without it the test is skipped. The
// window of a first start fits the screen, every component of the page is
// on it without an outer scroll bar, the figure stands whole, at least eight
// solution lines show, and every message is laid out whole.
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"

#include "platform/qt/Bild.h"
#include "tests/core/DreieckeUmgebung.h"
#include "tests/support/FensterUmgebung.h"
#include "tests/support/ZumAnsehen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class Bildschirm : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* Erwartet = std::getenv("DREIECKE_BILDSCHIRM");
        if (!Erwartet)
            GTEST_SKIP() << "runs on the screens CTest sets up (DREIECKE_BILDSCHIRM)";
        Name = Erwartet;
        QScreen* S = QGuiApplication::primaryScreen();
        const QSize Pixel = S->geometry().size() * S->devicePixelRatio();
        const std::string Ist = std::to_string(Pixel.width()) + "x" + std::to_string(Pixel.height()) + "@"
                                + QString::number(S->devicePixelRatio()).toStdString();
        ASSERT_EQ(Ist, Name) << "the screen CTest asked for";
        Meldung = [this](QMessageBox::Icon, const QString& Text) { Meldungen.push_back(Text.toStdString()); };
        MenueOeffnen = [](QMenu*, const QPoint&) {};
        QSettings().clear();
        Form = std::make_unique<THauptForm>();
        Form->show();
        QApplication::processEvents();
        Meldungen.clear(); // a missing instruction file is not this test's business
    }

    void TearDown() override
    {
        EXPECT_TRUE(Meldungen.empty()) << Meldungen.front();
        Form.reset();
    }

    // Every visible component of the exercise page lies whole on the screen
    // and in the page's view.
    void AllesAufDemSchirm()
    {
        const QRect Schirm = Form->screen()->availableGeometry();
        EXPECT_TRUE(Schirm.contains(Form->frameGeometry())) << Name;
        EXPECT_FALSE(Form->AufgabenSA->horizontalScrollBar()->isVisible()) << Name;
        EXPECT_FALSE(Form->AufgabenSA->verticalScrollBar()->isVisible()) << Name;
        QWidget* Sicht = Form->AufgabenSA->viewport();
        const QRect SichtGlobal(Sicht->mapToGlobal(QPoint(0, 0)), Sicht->size());
        int Geprueft = 0;
        for (QWidget* W : Form->Aufgaben().findChildren<QWidget*>()) {
            if (!W->isVisible() || W->objectName().isEmpty() || W->parentWidget() == Form->Aufgaben().Image1)
                continue;
            const QRect R(W->mapToGlobal(QPoint(0, 0)), W->size());
            EXPECT_TRUE(Schirm.contains(R)) << W->objectName().toStdString() << " on " << Name;
            EXPECT_TRUE(SichtGlobal.contains(R)) << W->objectName().toStdString() << " on " << Name;
            ++Geprueft;
        }
        EXPECT_GE(Geprueft, 15);
        // The solution's picture fills its place, from its top left corner.
        EXPECT_EQ(Form->Aufgaben().Image1->Bild().deviceIndependentSize().toSize(), Form->Aufgaben().Image1->size()) << Name;
        EXPECT_EQ(Form->Aufgaben().Image1->WidgetPunkt({0, 0}), QPoint(0, 0)) << Name;
        // The figure's picture stands whole in its place; shown smaller, the
        // page says by how much.
        const QSize Figur = Form->Aufgaben().Image2->Anzeigegroesse().toSize();
        EXPECT_GE(Form->Aufgaben().Image2->width(), Figur.width());
        EXPECT_GE(Form->Aufgaben().Image2->height(), Figur.height());
        const qreal Faktor = Form->Aufgaben().Image2->Anzeigefaktor();
        EXPECT_GE(Faktor, 0.5) << Name;
        EXPECT_EQ(Form->Aufgaben().VerkleinerungLabel->isVisible(), Faktor < 1) << Name;
        if (Faktor < 1) {
            EXPECT_EQ(Form->Aufgaben().VerkleinerungLabel->text(),
                QStringLiteral("Figur verkleinert auf %1 %").arg(qRound(Faktor * 100)));
            EXPECT_TRUE(GanzGezeigt(Form->Aufgaben().VerkleinerungLabel)) << Name;
        }
    }

    // A message laid out in its label needs no more height than the label has.
    static ::testing::AssertionResult GanzGezeigt(QLabel* L)
    {
        const int Bedarf = L->heightForWidth(L->width());
        if (L->isVisible() && Bedarf <= L->height())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << L->objectName().toStdString() << " needs " << Bedarf << " of "
                                             << L->height() << " pixels for \"" << L->text().toStdString() << "\"";
    }

    std::string Name;
    TFensterHaken Haken;
    std::unique_ptr<THauptForm> Form;
    std::vector<std::string> Meldungen;
};

TEST_F(Bildschirm, DieSeitePasstMitAchtLoesungszeilen)
{
    AllesAufDemSchirm();
    // The exercise with the most lines, solved, shown from its top.
    int Typ = 0, Nr = 1;
    std::size_t Meiste = 0;
    for (const auto& [T, N] : AlleAufgaben()) {
        Form->Aufgaben().TypRG->Knoepfe()[static_cast<std::size_t>(T)]->click();
        Form->Aufgaben().BeispielSE->setValue(N);
        Form->Aufgaben().ZeichnenButton->click();
        if (Form->Aufgaben().Aufgabe->Musterloesung().size() > Meiste) {
            Meiste = Form->Aufgaben().Aufgabe->Musterloesung().size();
            Typ = T;
            Nr = N;
        }
    }
    Form->Aufgaben().TypRG->Knoepfe()[static_cast<std::size_t>(Typ)]->click();
    Form->Aufgaben().BeispielSE->setValue(Nr);
    Form->Aufgaben().ZeichnenButton->click();
    Form->Aufgaben().MusterloesungButton->click();
    Form->Aufgaben().MusterloesungButton->click();
    ASSERT_TRUE(Form->Aufgaben().Aufgabe->Geloest());
    Form->Aufgaben().Image1SB->setValue(0);
    QApplication::processEvents();
    int Ganz = 0;
    while (Ganz < Form->Aufgaben().Aufgabe->Zeilenanzahl()
           && Form->Aufgaben().Aufgabe->ZeilenPlatz(Ganz, 0).Unten <= Form->Aufgaben().Image1->Bild().height())
        ++Ganz;
    EXPECT_GE(Ganz, 8) << Name << ", type " << Typ + 1 << " example " << Nr;
    // The last line and the closing words come into view at the end.
    EXPECT_TRUE(RollbereichEndetAnDerLetztenZeile(*Form));
    AllesAufDemSchirm();
    // Around the figure's picture only white, at every scale: no stray line
    // where its last row and column end inside a screen pixel.
    const QImage Schirmbild = Form->Aufgaben().Image2->grab().toImage();
    const qreal V = Schirmbild.devicePixelRatio();
    const QRectF Bildflaeche(QPointF(Form->Aufgaben().Image2->WidgetPunkt({0, 0})) * V, Form->Aufgaben().Image2->Anzeigegroesse() * V);
    int Fremd = 0;
    for (int Y = 0; Y < Schirmbild.height(); ++Y)
        for (int X = 0; X < Schirmbild.width(); ++X)
            if (!Bildflaeche.contains(X + 0.5, Y + 0.5) && (Schirmbild.pixel(X, Y) & 0xFFFFFF) != 0xFFFFFF)
                ++Fremd;
    EXPECT_EQ(Fremd, 0) << Name;
    ZumAnsehen(Form->grab().toImage(), ("bildschirm-" + Name + ".png").c_str());
}

// A click on a label, at the size the figure is shown, reaches that label.
TEST_F(Bildschirm, JedeMarkeIstKlickbar)
{
    Form->Aufgaben().TypRG->Knoepfe()[4]->click();
    Form->Aufgaben().BeispielSE->setValue(1);
    Form->Aufgaben().ZeichnenButton->click();
    QApplication::processEvents();
    QPoint Gedrueckt(-1, -1);
    QObject::connect(Form->Aufgaben().Image2, &TBild::Gedrueckt, Form.get(), [&](int X, int Y) { Gedrueckt = {X, Y}; });
    int Geprueft = 0;
    for (const PGroesse& G : Form->Aufgaben().Aufgabe->Groessen()) {
        const TRechteck& R = G->MarkenRect;
        if (R.Rechts <= R.Links || G->Name == ".")
            continue;
        const QPoint Mitte((R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2);
        const QPointF Ort = Form->Aufgaben().Image2->WidgetPunkt(Mitte);
        QMouseEvent Druck(QEvent::MouseButtonPress, Ort, Form->Aufgaben().Image2->mapToGlobal(Ort), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form->Aufgaben().Image2, &Druck);
        const PGroesse Getroffen = Form->Aufgaben().Aufgabe->GroesseBei(Gedrueckt.x(), Gedrueckt.y());
        EXPECT_EQ(Getroffen, G) << G->Name << " on " << Name << " at " << Form->Aufgaben().Image2->Anzeigefaktor();
        ++Geprueft;
    }
    EXPECT_GE(Geprueft, 15);
}

TEST_F(Bildschirm, JedeMeldungStehtGanz)
{
    Form->Aufgaben().TypRG->Knoepfe()[4]->click();
    Form->Aufgaben().BeispielSE->setValue(2);
    Form->Aufgaben().ZeichnenButton->click();
    QApplication::processEvents();
    // The longest advice the page gives, with the widest names.
    for (const char* Text :
         {"Noch nicht richtig. Die Zeile zeigt den richtigen Wert von σ.",
          "Tipp: σ mit Winkelsumme 180° aus ε und δ.", "Für φ müssen erst a, b und c bekannt sein.",
          "Für φ gibt es mit den bekannten Größen keinen Weg.",
          "Mit den bekannten Größen lässt sich nichts mehr berechnen."}) {
        Form->Aufgaben().Hinweis(QString::fromUtf8(Text));
        QApplication::processEvents();
        EXPECT_TRUE(GanzGezeigt(Form->Aufgaben().HinweisLabel)) << Name;
        EXPECT_EQ(Form->Aufgaben().HinweisLabel->accessibleDescription(), QString::fromUtf8(Text));
        AllesAufDemSchirm();
    }

    // The answer check beside the field, inside the solution.
    Form->Aufgaben().SelbstRechnenCB->click();
    const PFormel F = Form->Aufgaben().Aufgabe->Musterloesung().front();
    Form->Aufgaben().MenuePunktHinzufuegen({F->Beschriftung(), F});
    Form->Aufgaben().PopupMenu1->actions().back()->trigger();
    QApplication::processEvents();
    for (const char* Antwort : {"", "x", "12345"}) {
        Form->Aufgaben().AntwortFeld->setText(QString::fromUtf8(Antwort));
        emit Form->Aufgaben().AntwortFeld->returnPressed();
        QApplication::processEvents();
        if (!Form->Aufgaben().Aufgabe->Frage())
            break;
        EXPECT_TRUE(GanzGezeigt(Form->Aufgaben().AntwortMeldung)) << Name << " after \"" << Antwort << "\"";
        EXPECT_TRUE(Form->Aufgaben().Image1->rect().contains(Form->Aufgaben().AntwortMeldung->geometry())) << Name;
        EXPECT_FALSE(Form->Aufgaben().AntwortMeldung->geometry().intersects(Form->Aufgaben().AntwortFeld->geometry())) << Name;
        // The field stands after the line's text, not over it.
        const TZeilenPlatz P = Form->Aufgaben().Aufgabe->ZeilenPlatz(Form->Aufgaben().Aufgabe->FragenZeile(), Form->Aufgaben().Image1SB->value());
        EXPECT_GT(Form->Aufgaben().AntwortFeld->x(), Form->Aufgaben().Image1->WidgetPunkt({P.Rechts, P.Oben}).x()) << Name;
        EXPECT_LE(Form->Aufgaben().AntwortFeld->geometry().right(), Form->Aufgaben().Image1->width()) << Name;
        EXPECT_EQ(Form->Aufgaben().AntwortFeld->accessibleDescription(), Form->Aufgaben().AntwortMeldung->text());
    }
    ZumAnsehen(Form->grab().toImage(), ("meldung-" + Name + ".png").c_str());
}

} // namespace
