// The tutor's buttons on the exercise page: undo against a fresh replay in
// pixels, the hint line, the model solution line by line and at once.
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
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QShortcut>
#include <QTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QAction>
#include <QActionGroup>
#include <QSettings>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TutorFenster : public ::testing::TestWithParam<TAufgabenWahl> {
protected:
    void SetUp() override
    {
        Meldung = [this](QMessageBox::Icon, const QString& Text) { Meldungen.push_back(Text.toStdString()); };
        MenueOeffnen = [](QMenu*, const QPoint&) {};
        Form = std::make_unique<THauptForm>();
        Meldungen.clear(); // a missing instruction file is not this test's business
    }

    void TearDown() override
    {
        EXPECT_TRUE(Meldungen.empty()) << Meldungen.front();
        Form.reset();
    }

    void Zeichne(int Typ, int Nr)
    {
        Form->Aufgaben().TypRG->Knoepfe()[static_cast<std::size_t>(Typ)]->click();
        Form->Aufgaben().BeispielSE->setValue(Nr);
        Form->Aufgaben().ZeichnenButton->click();
    }

    // What the page's shortcut for Taste does.
    void Kuerzel(const QKeySequence& Taste)
    {
        for (QShortcut* K : Form->Aufgaben().findChildren<QShortcut*>())
            if (K->key() == Taste)
                emit K->activated();
    }

    // Both pictures, solution shown from its top.
    std::pair<QImage, QImage> Bilder()
    {
        Form->Aufgaben().Image1SB->setValue(0);
        Form->Aufgaben().Aufgabe->ZeigeLoesung(0);
        return {Form->Aufgaben().Image1->Bild().copy(), Form->Aufgaben().Image2->Bild().copy()};
    }

    TFensterHaken Haken;
    std::unique_ptr<THauptForm> Form;
    std::vector<std::string> Meldungen;
};

INSTANTIATE_TEST_SUITE_P(Katalog, TutorFenster, ::testing::ValuesIn(AlleAufgaben()), AufgabenName);

// Undo of one, several and all steps looks exactly like the same steps made
// afresh on a newly drawn exercise.
TEST_P(TutorFenster, RueckgaengigGleichtNeuGerechnet)
{
    const auto [Typ, Nr] = GetParam();
    Zeichne(Typ, Nr);
    const std::vector<PFormel> Weg = Form->Aufgaben().Aufgabe->Musterloesung();
    std::vector<int> Nummern; // the steps as places in the application list, the same after a new drawing
    const std::vector<PFormel> Alle = Form->Aufgaben().Aufgabe->Formeln();
    for (const PFormel& F : Weg)
        Nummern.push_back(static_cast<int>(std::find(Alle.begin(), Alle.end(), F) - Alle.begin()));
    Form->Aufgaben().MusterloesungButton->click();
    Form->Aufgaben().MusterloesungButton->click(); // the rest at once
    ASSERT_TRUE(Form->Aufgaben().Aufgabe->Geloest());
    ZumAnsehen(Form->Aufgaben().Image2->Bild(), "geloest.png");

    for (std::size_t Behalten = Weg.size(); Behalten-- > 0;) {
        Kuerzel(QKeySequence::Undo);
        ASSERT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), Behalten);
        const auto Zurueck = Bilder();

        // Drawn twice, as the window before has drawn it once before undo:
        // where a searched label lands still depends on the picture before.
        THauptForm Frisch;
        Frisch.Aufgaben().TypRG->Knoepfe()[static_cast<std::size_t>(Typ)]->click();
        Frisch.Aufgaben().BeispielSE->setValue(Nr);
        Frisch.Aufgaben().ZeichnenButton->click();
        Frisch.Aufgaben().ZeichnenButton->click();
        const std::vector<PFormel> FrischAlle = Frisch.Aufgaben().Aufgabe->Formeln();
        for (std::size_t I = 0; I < Behalten; ++I)
            ASSERT_TRUE(Frisch.Aufgaben().Aufgabe->Anwenden({{}, FrischAlle[static_cast<std::size_t>(Nummern[I])]}));
        Frisch.Aufgaben().Aufgabe->ZeigeLoesung(0);
        EXPECT_TRUE(Zurueck.first == Frisch.Aufgaben().Image1->Bild()) << "solution after undo to " << Behalten;
        EXPECT_TRUE(Zurueck.second == Frisch.Aufgaben().Image2->Bild()) << "figure after undo to " << Behalten;
        if (Behalten + 1 == Weg.size())
            ZumAnsehen(Zurueck.second, "rueckgaengig.png");
        // Back on the form's pictures for the next undo.
        Form->Aufgaben().Aufgabe->ZeigeLoesung(0);
    }
    Form->Aufgaben().RueckgaengigButton->click();
    EXPECT_FALSE(Form->Aufgaben().HinweisLabel->text().isEmpty());
}

} // namespace

class TutorSeite : public TutorFenster {
protected:
    // A press of the left button at picture pixel P of Bild as Qt delivers a
    // click: focus first where the component takes it by a click, then the press.
    static void Druecke(TBild* Bild, QPoint P)
    {
        if (Bild->focusPolicy() & Qt::ClickFocus)
            Bild->setFocus(Qt::MouseFocusReason);
        const QPointF Ort = Bild->WidgetPunkt(P);
        QMouseEvent Druck(QEvent::MouseButtonPress, Ort, Bild->mapToGlobal(Ort), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(Bild, &Druck);
        QMouseEvent Los(QEvent::MouseButtonRelease, Ort, Bild->mapToGlobal(Ort), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(Bild, &Los);
    }
    static QPoint Mitte(const TRechteck& R) { return {(R.Links + R.Rechts) / 2, (R.Oben + R.Unten) / 2}; }
    static QRect Rechteck(const TRechteck& R) { return QRect(QPoint(R.Links, R.Oben), QPoint(R.Rechts, R.Unten)); }
    void Zeigen()
    {
        Form->show();
        QApplication::setActiveWindow(Form.get());
        QApplication::processEvents();
    }
};

// A click on a red label that is not the first: the dashed frame is on that
// label while its menu is open, not on the first one.
TEST_F(TutorSeite, FokusrahmenAufDerGeklicktenMarke)
{
    Zeichne(1, 3);
    Zeigen();
    std::vector<PGroesse> Rote;
    for (const PGroesse& G : Form->Aufgaben().Aufgabe->Groessen())
        if (!G->Bekannt && G->Name != ".")
            Rote.push_back(G);
    ASSERT_GE(Rote.size(), 2u);
    int Menues = 0;
    MenueOeffnen = [&](QMenu*, const QPoint&) { ++Menues; };
    const PGroesse& Zweite = Rote[1];
    Druecke(Form->Aufgaben().Image2, Mitte(Zweite->MarkenRect));
    ASSERT_EQ(Menues, 1) << Zweite->Name;
    EXPECT_EQ(Form->Aufgaben().Image2->FokusRahmen(), Rechteck(Zweite->MarkenRect)) << Zweite->Name;
    // A click beside every label frames none.
    Druecke(Form->Aufgaben().Image2, {2, 2});
    EXPECT_TRUE(Form->Aufgaben().Image2->FokusRahmen().isEmpty());
}

// The hint's frame goes when its quantity is computed: the figure then looks
// as if no hint had been asked for.
TEST_F(TutorSeite, TippRahmenGehtMitSeinerGroesse)
{
    Zeichne(1, 3);
    Zeigen();
    Form->Aufgaben().TippButton->click();
    const PFormel Tipp = Form->Aufgaben().Aufgabe->Tipp();
    ASSERT_NE(Tipp, nullptr);
    const QImage Gerahmt = Form->Aufgaben().Image2->grab().toImage();
    Form->Aufgaben().MenuePunktHinzufuegen({Tipp->Beschriftung(), Tipp});
    Form->Aufgaben().PopupMenu1->actions().back()->trigger();
    ASSERT_TRUE(Tipp->Ergebnis->Bekannt);
    const QImage Danach = Form->Aufgaben().Image2->grab().toImage();

    THauptForm Ohne;
    Ohne.Aufgaben().TypRG->Knoepfe()[1]->click();
    Ohne.Aufgaben().BeispielSE->setValue(3);
    Ohne.Aufgaben().ZeichnenButton->click();
    const std::vector<PFormel> Alle = Form->Aufgaben().Aufgabe->Formeln(), OhneAlle = Ohne.Aufgaben().Aufgabe->Formeln();
    const auto Stelle = std::find(Alle.begin(), Alle.end(), Tipp) - Alle.begin();
    const PFormel Gleich = OhneAlle[static_cast<std::size_t>(Stelle)];
    Ohne.Aufgaben().MenuePunktHinzufuegen({Gleich->Beschriftung(), Gleich});
    Ohne.Aufgaben().PopupMenu1->actions().back()->trigger();
    Ohne.resize(Form->size());
    Ohne.show();
    QApplication::processEvents();
    EXPECT_FALSE(Gerahmt == Danach) << "the hint framed nothing";
    EXPECT_TRUE(Danach == Ohne.Aufgaben().Image2->grab().toImage());
}

// A click into the solution, then Page Down and Page Up scroll it.
TEST_F(TutorSeite, BildlaufTastenNachKlickInDieLoesung)
{
    Zeichne(4, 1);
    Form->Aufgaben().MusterloesungButton->click();
    Form->Aufgaben().MusterloesungButton->click();
    Zeigen();
    ASSERT_GT(Form->Aufgaben().Image1SB->maximum(), 0);
    Form->Aufgaben().Image1SB->setValue(0);
    Druecke(Form->Aufgaben().Image1, {20, 20});
    const auto Taste = [](int K) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QKeyEvent E(QEvent::KeyPress, K, Qt::NoModifier);
        QApplication::sendEvent(W, &E);
    };
    Taste(Qt::Key_PageDown);
    const int Unten = Form->Aufgaben().Image1SB->value();
    EXPECT_GT(Unten, 0);
    Taste(Qt::Key_PageUp);
    EXPECT_LT(Form->Aufgaben().Image1SB->value(), Unten);
}

// A red label with nothing to offer yet names what must come first, in
// German that agrees with their number; an empty answer asks for a value.
TEST_F(TutorSeite, MeldungenInRichtigemDeutsch)
{
    int Gesehen = 0;
    for (const auto& [Typ, Nr] : AlleAufgaben()) {
        Zeichne(Typ, Nr);
        for (const PGroesse& G : Form->Aufgaben().Aufgabe->Groessen()) {
            if (G->Bekannt || G->Name == "." || !Form->Aufgaben().Aufgabe->Angebote(*G).empty())
                continue;
            const std::size_t Vorher = Form->Aufgaben().Aufgabe->ErstZuBerechnen(G).size();
            if (Vorher == 0)
                continue;
            Form->Aufgaben().Image2MouseDown(Mitte(G->MarkenRect).x(), Mitte(G->MarkenRect).y());
            const QString Text = Form->Aufgaben().HinweisLabel->text();
            EXPECT_TRUE(Text.contains(Vorher == 1 ? QStringLiteral(" muss erst ") : QStringLiteral(" müssen erst ")))
                << Text.toStdString();
            ++Gesehen;
        }
    }
    EXPECT_GT(Gesehen, 0);

    Zeichne(1, 3);
    Form->Aufgaben().SelbstRechnenCB->click();
    const PFormel F = Form->Aufgaben().Aufgabe->Musterloesung().front();
    Form->Aufgaben().MenuePunktHinzufuegen({F->Beschriftung(), F});
    Form->Aufgaben().PopupMenu1->actions().back()->trigger();
    Form->Aufgaben().AntwortFeld->setText(QStringLiteral("  "));
    emit Form->Aufgaben().AntwortFeld->returnPressed();
    EXPECT_EQ(Form->Aufgaben().AntwortMeldung->text(), QStringLiteral("Bitte einen Wert eingeben."));
    Form->Aufgaben().AntwortFeld->setText(QStringLiteral("x"));
    emit Form->Aufgaben().AntwortFeld->returnPressed();
    EXPECT_EQ(Form->Aufgaben().AntwortMeldung->text(), QStringLiteral("„x“ ist keine Zahl."));
}

// Before any figure, Tipp and Musterlösung say what to do first.
TEST_F(TutorSeite, ErstEinDreieckZeichnen)
{
    for (QPushButton* K : {Form->Aufgaben().TippButton, Form->Aufgaben().MusterloesungButton}) {
        Form->Aufgaben().Hinweis({});
        K->click();
        EXPECT_EQ(Form->Aufgaben().HinweisLabel->text(), QStringLiteral("Erst ein Dreieck zeichnen.")) << K->text().toStdString();
    }
    EXPECT_FALSE(Form->Aufgaben().MusterloesungTimer->isActive());
}

// The last exercise comes back at the next start, new numbers with their seed.
TEST_F(TutorSeite, DerStartZeichnetDieLetzteAufgabe)
{
    QSettings().clear();
    Form->Aufgaben().TypRG->Knoepfe()[2]->click();
    Form->Aufgaben().NeueZahlenButton->click();
    const std::optional<std::uint32_t> Zufall = Form->Aufgaben().Aufgabe->Zufallszahl();
    ASSERT_TRUE(Zufall);
    Form->close();
    {
        THauptForm Neu;
        ASSERT_TRUE(Neu.Aufgaben().Aufgabe->Gezeichnet());
        EXPECT_EQ(Neu.Aufgaben().Aufgabe->Zufallszahl(), Zufall);
        EXPECT_TRUE(Neu.Aufgaben().Image2->Bild() == Form->Aufgaben().Image2->Bild());
        // An example of the catalogue comes back as that example.
        Neu.Aufgaben().BeispielSE->setValue(4);
        Neu.Aufgaben().ZeichnenButton->click();
        Neu.close();
    }
    {
        THauptForm Neu;
        ASSERT_TRUE(Neu.Aufgaben().Aufgabe->Gezeichnet());
        EXPECT_FALSE(Neu.Aufgaben().Aufgabe->Zufallszahl());
        EXPECT_EQ(Neu.Aufgaben().Aufgabe->GestartetTyp(), 2);
    }
    QSettings().clear();
    THauptForm Frisch;
    EXPECT_FALSE(Frisch.Aufgaben().Aufgabe->Gezeichnet());
}

TEST_F(TutorSeite, TippErstDieGroesseDannDerSatz)
{
    Zeichne(1, 3); // a and alpha given
    Kuerzel(QKeySequence(Qt::Key_F1));
    const QString Erster = Form->Aufgaben().HinweisLabel->text();
    ZumAnsehen(Form->Aufgaben().Image2->Bild(), "tipp.png");
    EXPECT_TRUE(Erster.startsWith(QStringLiteral("Tipp: "))) << Erster.toStdString();
    Form->Aufgaben().TippButton->click();
    const QString Zweiter = Form->Aufgaben().HinweisLabel->text();
    EXPECT_NE(Erster, Zweiter);
    const PFormel Tipp = Form->Aufgaben().Aufgabe->Tipp();
    ASSERT_NE(Tipp, nullptr);
    EXPECT_TRUE(Zweiter.contains(QString::fromStdString(Tipp->Name))) << Zweiter.toStdString();
}

TEST_F(TutorSeite, MusterloesungZeileFuerZeile)
{
    Zeichne(3, 1);
    const std::size_t Schritte = Form->Aufgaben().Aufgabe->Musterloesung().size();
    ASSERT_GE(Schritte, 2u);
    Form->Aufgaben().MusterloesungButton->click();
    EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), 1u);
    EXPECT_TRUE(Form->Aufgaben().MusterloesungTimer->isActive());
    // Each tick writes the next line until all is computed.
    for (std::size_t I = 1; I < Schritte; ++I)
        Form->Aufgaben().MusterloesungSchritt();
    EXPECT_TRUE(Form->Aufgaben().Aufgabe->Geloest());
    EXPECT_FALSE(Form->Aufgaben().MusterloesungTimer->isActive());
    EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), Schritte);
    EXPECT_EQ(Bildschirmtexte(*Form->Aufgaben().Aufgabe).back(), "Alle Größen sind berechnet.");
}

// With "Ergebnis selbst ausrechnen" a chosen theorem asks for the value in a
// field at the end of its line; a wrong value is told, a right one writes the
// line, and the solved exercise shows the score.
TEST_F(TutorSeite, EigenesErgebnisImFenster)
{
    Zeichne(1, 3);
    Form->show();
    Form->Aufgaben().SelbstRechnenCB->click();
    // A screen of another pixel ratio makes the exercise anew; the switch stays.
    Form->Aufgaben().SetzePixelVerhaeltnis(1.0);
    Zeichne(1, 3);
    ASSERT_TRUE(Form->Aufgaben().Aufgabe->SelbstRechnen);
    const PFormel F = Form->Aufgaben().Aufgabe->Musterloesung().front();
    const TGroesse& G = *F->Ergebnis;
    Form->Aufgaben().MenuePunktHinzufuegen({F->Beschriftung(), F});
    Form->Aufgaben().PopupMenu1->actions().back()->trigger();
    QApplication::processEvents();

    // The field stands right of the waiting line's end, level with it.
    ASSERT_TRUE(Form->Aufgaben().AntwortFeld->isVisible());
    EXPECT_TRUE(Form->Aufgaben().AntwortFeld->hasFocus());
    EXPECT_FALSE(G.Bekannt);
    const TZeilenPlatz P = Form->Aufgaben().Aufgabe->ZeilenPlatz(Form->Aufgaben().Aufgabe->FragenZeile(), Form->Aufgaben().Image1SB->value());
    const QPoint Ende = Form->Aufgaben().Image1->WidgetPunkt({P.Rechts, (P.Oben + P.Unten) / 2});
    const QRect Feld = Form->Aufgaben().AntwortFeld->geometry();
    EXPECT_GE(Feld.left(), Ende.x());
    EXPECT_LE(Feld.left(), Ende.x() + 20);
    EXPECT_TRUE(Feld.top() <= Ende.y() && Ende.y() <= Feld.bottom());

    // Five units of the second decimal, the last one the page shows.
    Form->Aufgaben().AntwortFeld->setText(QString::fromStdString(Figurtext(G, 500)));
    emit Form->Aufgaben().AntwortFeld->returnPressed();
    EXPECT_TRUE(Form->Aufgaben().AntwortMeldung->isVisible());
    EXPECT_TRUE(Form->Aufgaben().AntwortMeldung->text().startsWith(QStringLiteral("Noch nicht richtig")));
    EXPECT_FALSE(G.Bekannt);
    ZumAnsehen(Form->grab().toImage(), "selbst-rechnen.png");

    Form->Aufgaben().AntwortFeld->setText(QString::fromStdString(Figurtext(G)));
    emit Form->Aufgaben().AntwortFeld->returnPressed();
    EXPECT_TRUE(G.Bekannt);
    EXPECT_FALSE(Form->Aufgaben().AntwortFeld->isVisible());
    EXPECT_FALSE(Form->Aufgaben().AntwortMeldung->isVisible());

    Form->Aufgaben().MusterloesungButton->click();
    Form->Aufgaben().MusterloesungButton->click();
    ASSERT_TRUE(Form->Aufgaben().Aufgabe->Geloest());
    const auto Texte = Bildschirmtexte(*Form->Aufgaben().Aufgabe);
    EXPECT_EQ(Texte[Texte.size() - 2], "Alle Größen sind berechnet.");
    EXPECT_EQ(Texte.back().rfind("Wertung: 0 von ", 0), 0u) << Texte.back();
    EXPECT_NE(Texte.back().find(" 1 nach Hilfe"), std::string::npos) << Texte.back();
    QApplication::processEvents();
    ZumAnsehen(Form->grab().toImage(), "selbst-rechnen-geloest.png");
}

// Without a mouse: Tab reaches the figure and goes through its red labels,
// each framed; Enter opens the framed label's menu; past the last label Tab
// leaves the figure.
TEST_F(TutorSeite, RoteMarkenMitDerTastatur)
{
    Zeichne(1, 3);
    Form->show();
    QApplication::setActiveWindow(Form.get());
    std::vector<std::vector<std::string>> Menues;
    MenueOeffnen = [&](QMenu* M, const QPoint&) {
        std::vector<std::string> Texte;
        for (QAction* A : M->actions())
            Texte.push_back(A->text().toStdString());
        Menues.push_back(Texte);
    };
    std::vector<PGroesse> Rote;
    for (const PGroesse& G : Form->Aufgaben().Aufgabe->Groessen())
        if (!G->Bekannt && G->Name != ".")
            Rote.push_back(G);
    ASSERT_GE(Rote.size(), 2u);

    // The figure follows the second start button, "Neue Zahlen".
    Form->Aufgaben().NeueZahlenButton->setFocus(Qt::OtherFocusReason);
    const auto Taste = [](int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QKeyEvent E(QEvent::KeyPress, K, M);
        QApplication::sendEvent(W, &E);
    };
    Taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form->Aufgaben().Image2);
    for (std::size_t I = 0; I < Rote.size(); ++I) {
        const TRechteck& R = Rote[I]->MarkenRect;
        EXPECT_EQ(Form->Aufgaben().Image2->FokusRahmen(), QRect(QPoint(R.Links, R.Oben), QPoint(R.Rechts, R.Unten)))
            << Rote[I]->Name;
        // Enter: the menu of exactly this label.
        Taste(Qt::Key_Return);
        ASSERT_EQ(Menues.size(), I + 1);
        std::vector<std::string> Erwartet;
        for (const TAufgabe::TAngebot& A : Form->Aufgaben().Aufgabe->Angebote(*Rote[I]))
            Erwartet.push_back(QString::fromStdString(A.Beschriftung).replace("&", "&&").toStdString());
        EXPECT_EQ(Menues.back(), Erwartet) << Rote[I]->Name;
        if (I + 1 < Rote.size())
            Taste(Qt::Key_Tab);
    }
    QApplication::processEvents();
    ZumAnsehen(Form->grab().toImage(), "tastatur.png");
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form->Aufgaben().Image2);
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_Tab); // past the last red label
    EXPECT_NE(QApplication::focusWidget(), Form->Aufgaben().Image2);
    EXPECT_TRUE(Form->Aufgaben().Image2->FokusRahmen().isEmpty());
}

// The way of writing from the menu left of "Neue Zahlen": the lines are
// written anew in it, and the next window takes it up from the settings.
TEST_F(TutorSeite, SchreibweiseAusDemMenue)
{
    Zeichne(0, 1);
    ASSERT_TRUE(Form->Aufgaben().Aufgabe->Anwenden({{}, Form->Aufgaben().Aufgabe->Musterloesung().front()}));
    const auto Zeile = [&] {
        for (const auto& Z : Form->Aufgaben().Aufgabe->Zeilen())
            if (const std::string T = ZeilenText(*Z); T.find("(Satz des Pythagoras)") != std::string::npos)
                return T;
        return std::string();
    };
    EXPECT_NE(Zeile().find("⇒ a = "), std::string::npos) << Zeile();
    const std::string Fuenf = "≈ 5" + DezimalTrennzeichen() + "00";
    EXPECT_NE(Zeile().find(Fuenf + " cm"), std::string::npos) << Zeile();

    Form->Aufgaben().RundenGruppe->actions()[2]->trigger();
    EXPECT_EQ(Form->Aufgaben().SchreibweiseButton->text(), QStringLiteral("Runden auf 3"));
    EXPECT_NE(Zeile().find(Fuenf + "0 cm"), std::string::npos) << Zeile();
    Form->Aufgaben().AnsatzAktion->trigger();
    EXPECT_EQ(Zeile().rfind("a = ", 0), 0u) << Zeile();
    EXPECT_TRUE(Form->Aufgaben().Aufgabe->Geloest());

    // Closed, the window remembers its settings.
    Form->EinstellungenMerken = true;
    Form->close();
    THauptForm Naechste;
    Naechste.EinstellungenMerken = false;
    EXPECT_EQ(Naechste.Aufgaben().Aufgabe->Nachkommastellen, 3);
    EXPECT_FALSE(Naechste.Aufgaben().Aufgabe->AnsatzZeigen);
    EXPECT_EQ(Naechste.Aufgaben().SchreibweiseButton->text(), QStringLiteral("Runden auf 3"));
    QSettings().clear();
}
