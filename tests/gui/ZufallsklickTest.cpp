// A restless pupil on the exercise page: random exercises, typed example
// numbers, clicks anywhere and on labels, chosen and forgotten menu items,
// scrolling and printing. The window must stay consistent after every step.
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/qt/Bild.h"
#include "platform/qt/QtCanvas.h"
#include "tests/support/FensterUmgebung.h"
#include "triangles/Dreiecke.h"
#include "triangles/Formeln.h"

#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Drives the real main window through a long random sequence of actions and checks its whole state
// after each one. The fixture replaces the message, menu and print dialog hooks with recorders,
// builds the window, and draws every choice from one seeded generator, so a seed replays a run.
// The step helpers act through the page's own widgets and share that window, the count of offered
// menus and the list of old menu items. The test body starts with one exercise, picks a weighted
// action per step, then runs the state check and stops at the first failure.
class ZufallsklickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Meldung = [this](QMessageBox::Icon, const QString& Text) { Meldungen.push_back(Text.toStdString()); };
        // The menu is only counted, not shown; its actions stay in PopupMenu1, where
        // VielleichtWaehlen triggers them directly.
        MenueOeffnen = [this](QMenu*, const QPoint&) { ++Geoeffnet; };
        DruckDialogZeigen = [](QPrintDialog*) { return false; };
        Form = std::make_unique<THauptForm>();
        Meldungen.clear(); // a missing instruction file is not this test's business
        // Without the variable the default seed stands. Text that is not a number gives seed 0,
        // since strtoul then returns 0.
        if (const char* S = std::getenv("DREIECKE_SEED"))
            Seed = static_cast<std::uint32_t>(std::strtoul(S, nullptr, 10));
        Zufall.seed(Seed);
    }

    void TearDown() override
    {
        // The window goes while the replaced hooks are still in place; Haken puts the old ones
        // back only when the fixture itself is destroyed.
        Form.reset();
        QApplication::processEvents(); // deleteLater'd menu items
    }

    // Both ends are included, and Von must not exceed Bis, so callers sort their bounds or check
    // for an empty list first.
    int Zahl(int Von, int Bis) { return std::uniform_int_distribution<int>(Von, Bis)(Zufall); }
    // True once in Von calls on average: Selten(5) draws 0 to 4 and hits only on 0.
    bool Selten(int Von) { return Zahl(0, Von - 1) == 0; }

    // Every quantity of the exercise once, the altitude's parts included.
    std::vector<PGroesse> Groessen() const
    {
        std::vector<PGroesse> Alle;
        std::set<const TGroesse*> Gesehen;
        // Skips null entries and tells quantities apart by address, so a side shared by two
        // triangles is taken once, where it is first met.
        auto Nimm = [&](const PGroesse& G) {
            if (G && Gesehen.insert(G.get()).second)
                Alle.push_back(G);
        };
        // A lambda cannot name itself, so it receives itself as Selbst to descend into the partial
        // triangles.
        auto Sammle = [&](const TDreieck& D, auto& Selbst) -> void {
            for (const auto& G : D.Stuecke)
                Nimm(G);
            if (auto H = dynamic_cast<const TDreieckMitHoehe*>(&D)) {
                for (const auto& G : {H->Hoehe, H->AbschnittP, H->AbschnittQ, H->TeilwinkelDelta,
                                      H->TeilwinkelEpsilon})
                    Nimm(G);
                if (H->Teildreieck1)
                    Selbst(*H->Teildreieck1, Selbst);
                if (H->Teildreieck2)
                    Selbst(*H->Teildreieck2, Selbst);
            }
        };
        for (int I = 0; I < Form->Aufgaben().Aufgabe->Dreiecke.Count(); ++I)
            Sammle(Form->Aufgaben().Aufgabe->Dreiecke[I], Sammle);
        return Alle;
    }

    // A rectangle without width or height counts as no label: with Links equal to Rechts the
    // result is false.
    static bool HatMarke(const TGroesse& G)
    {
        return G.MarkenRect.Rechts > G.MarkenRect.Links && G.MarkenRect.Unten > G.MarkenRect.Oben;
    }

    // sendEvent delivers the press before it returns, so Geoeffnet can be compared right after the
    // call.
    void Klicke(int X, int Y)
    {
        QMouseEvent Druck(QEvent::MouseButtonPress, QPointF(X, Y), Form->Aufgaben().Image2->mapToGlobal(QPointF(X, Y)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form->Aufgaben().Image2, &Druck);
    }

    // After a click: maybe choose one of the offered items, maybe none.
    void VielleichtWaehlen(int Vorher, int ChanceProzent)
    {
        const QList<QAction*> Punkte = Form->Aufgaben().PopupMenu1->actions();
        // A menu is offered exactly when it has items.
        ASSERT_EQ(Geoeffnet > Vorher, !Punkte.isEmpty());
        // With a chance of 80, draws 1 to 80 choose an item and 81 to 100 leave the menu unused.
        // An empty menu returns before the index range below could become 0 to -1.
        if (Punkte.isEmpty() || Zahl(1, 100) > ChanceProzent)
            return;
        Punkte[Zahl(0, static_cast<int>(Punkte.size()) - 1)]->trigger();
    }

    void Zeichne()
    {
        // Items still in the menu belong to the exercise about to be replaced.
        for (QAction* A : Form->Aufgaben().PopupMenu1->actions())
            Alte.emplace_back(A);
        // Four times in five a type button is clicked; otherwise the previous type stays.
        if (!Selten(5))
            Form->Aufgaben().TypRG->Knoepfe()[static_cast<std::size_t>(Zahl(0, 4))]->click();
        // Values 2 and 3 both reach the default branch, so half of all exercises get their number
        // as typed text.
        switch (Zahl(0, 3)) {
        case 0:
            Form->Aufgaben().BeispielSE->setValue(Zahl(1, 4));
            break;
        case 1:
            Form->Aufgaben().BeispielSE->setValue(Zahl(-1000, 1000));
            break;
        default: {
            static const char* const Texte[] = {"", "abc", "3x", " 2 ", "-1", "0", "5", "99999999999", "2,5",
                                                "+3", "1e3", "\xc3\xa4", "4", "-"};
            QLineEdit* Eingabe = Form->Aufgaben().BeispielSE->findChild<QLineEdit*>();
            ASSERT_NE(Eingabe, nullptr);
            // Writing into the inner line edit bypasses setValue, so the spin box has to cope with
            // the raw text itself.
            Eingabe->setText(Selten(3) ? QString::number(Zahl(-50, 50))
                                       : QString::fromUtf8(Texte[Zahl(0, std::size(Texte) - 1)]));
        }
        }
        Form->Aufgaben().ZeichnenButton->click();
        EXPECT_TRUE(Form->Aufgaben().Aufgabe->AngewandteFormeln().empty());
        EXPECT_GE(Form->Aufgaben().BeispielSE->value(), 1);
        EXPECT_LE(Form->Aufgaben().BeispielSE->value(), 4);
    }

    void Drucke()
    {
        QTemporaryDir Ordner;
        ASSERT_TRUE(Ordner.isValid());
        // copy() makes separate pictures, so the comparisons after the job set old pixels against
        // new ones.
        const QImage Loesung = Form->Aufgaben().Image1->Bild().copy();
        const QImage Figur = Form->Aufgaben().Image2->Bild().copy();
        const std::size_t Zeilen = Form->Aufgaben().Aufgabe->Zeilen().size();
        const std::vector<PFormel> Angewandt = Form->Aufgaben().Aufgabe->AngewandteFormeln();
        // PDF output into a temporary folder needs no printer, and the folder is removed when
        // Ordner goes out of scope.
        QPrinter Drucker(QPrinter::HighResolution);
        Drucker.setOutputFormat(QPrinter::PdfFormat);
        Drucker.setOutputFileName(Ordner.filePath(QStringLiteral("loesung.pdf")));
        EXPECT_NO_THROW(Form->Aufgaben().Drucke(Drucker));
        EXPECT_GT(QFileInfo(Ordner.filePath(QStringLiteral("loesung.pdf"))).size(), 0);
        // The screen is untouched by the job.
        EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), Zeilen);
        EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln(), Angewandt);
        EXPECT_TRUE(Form->Aufgaben().Image1->Bild() == Loesung);
        EXPECT_TRUE(Form->Aufgaben().Image2->Bild() == Figur);
    }

    void PruefeZustand()
    {
        // The streamed front() is evaluated only when the expectation fails, thus only when a
        // message exists.
        EXPECT_TRUE(Meldungen.empty()) << Meldungen.front();
        Meldungen.clear();
        const TAusgabe& K = Form->Aufgaben().Aufgabe->Ausgabe();
        EXPECT_FALSE(K.DruckModus);
        // Addresses are compared: after a print job the output must point at the on-screen
        // canvases again, not at the printer's.
        EXPECT_EQ(&K.Canvas, &Form->Aufgaben().Image1->Canvas());
        EXPECT_EQ(K.Grafik, &Form->Aufgaben().Image2->Canvas());
        EXPECT_TRUE(RollbereichEndetAnDerLetztenZeile(*Form));
        for (const PFormel& F : Form->Aufgaben().Aufgabe->AngewandteFormeln()) {
            ASSERT_TRUE(F && F->Ergebnis);
            EXPECT_TRUE(F->Ergebnis->Bekannt) << F->Name << " " << F->Ergebnis->Name;
            EXPECT_TRUE(std::isfinite(static_cast<double>(F->Ergebnis->Wert))) << F->Ergebnis->Name;
        }
        // A known label shows no red, except where an unknown one overlaps it.
        // The green label is drawn over the red one, so their smoothed edges
        // blend to brown; only a pixel of nearly pure red is a red label left.
        const std::vector<PGroesse> Alle = Groessen();
        const QImage& Bild = Form->Aufgaben().Image2->Bild();
        for (const PGroesse& G : Alle) {
            if (!G->Bekannt || !HatMarke(*G))
                continue;
            const TRechteck& R = G->MarkenRect;
            int Rot = 0;
            // The label's edges are included but clipped to the picture: a label from -3 to 12 is
            // scanned from 0 to 12.
            for (int Y = std::max(R.Oben, 0); Y <= std::min(R.Unten, Bild.height() - 1); ++Y)
                for (int X = std::max(R.Links, 0); X <= std::min(R.Rechts, Bild.width() - 1); ++X) {
                    const QRgb P = Bild.pixel(X, Y);
                    // A pixel of (230, 30, 30) counts as red, a blended (150, 90, 0) does not.
                    if (!(qRed(P) > 200 && qGreen(P) < 80 && qBlue(P) < 80))
                        continue;
                    bool Fremd = false;
                    for (const PGroesse& A : Alle)
                        Fremd = Fremd || (!A->Bekannt && HatMarke(*A) && A->Getroffen(X, Y));
                    // Adds 1 only if no unknown label covers this pixel.
                    Rot += !Fremd;
                }
            EXPECT_EQ(Rot, 0) << G->Name << " (type " << Form->Aufgaben().TypRG->ItemIndex() << ", example "
                              << Form->Aufgaben().BeispielSE->value() << ")";
        }
    }

    // Constructed with the fixture, before SetUp replaces the hooks, so it saves the earlier ones.
    // Declared first, it is destroyed last.
    TFensterHaken Haken;
    std::unique_ptr<THauptForm> Form;
    std::vector<std::string> Meldungen;
    int Geoeffnet = 0;
    // QPointer turns null when Qt deletes the action, so old items can be kept here without owning
    // them.
    std::vector<QPointer<QAction>> Alte;
    std::uint32_t Seed = 20240611;
    std::mt19937 Zufall;
};

TEST_F(ZufallsklickTest, RestlessPupilLeavesTheWindowConsistent)
{
    constexpr int Schritte = 5000;
    Zeichne();
    for (int Schritt = 0; Schritt < Schritte; ++Schritt) {
        SCOPED_TRACE(testing::Message() << "seed " << Seed << " (DREIECKE_SEED), step " << Schritt);
        // Shares in percent: 10 new exercise, 20 click anywhere, 45 click on a label, 13 scroll, 6
        // old item, 1 print, 5 event loop.
        const int Wahl = Zahl(0, 99);
        if (Wahl < 10) {
            Zeichne();
        } else if (Wahl < 30) {
            const int Vorher = Geoeffnet;
            Klicke(Zahl(-5, Form->Aufgaben().Image2->width() + 5), Zahl(-5, Form->Aufgaben().Image2->height() + 5));
            VielleichtWaehlen(Vorher, 50);
        } else if (Wahl < 75) {
            // Right on a label, edges included, to reach the theorems often.
            const std::vector<PGroesse> Alle = Groessen();
            if (!Alle.empty()) {
                const TRechteck R = Alle[Zahl(0, static_cast<int>(Alle.size()) - 1)]->MarkenRect;
                const int Vorher = Geoeffnet;
                // The corners are sorted because the distribution needs ordered bounds: Links 40
                // and Rechts 25 give 25 to 40.
                Klicke(Zahl(std::min(R.Links, R.Rechts), std::max(R.Links, R.Rechts)),
                       Zahl(std::min(R.Oben, R.Unten), std::max(R.Oben, R.Unten)));
                VielleichtWaehlen(Vorher, 80);
            }
        } else if (Wahl < 88) {
            const int Max = Form->Aufgaben().Image1SB->maximum();
            // Reaches past both ends on purpose; the scroll bar limits the value to its range.
            Form->Aufgaben().Image1SB->setValue(Zahl(-3, Max + 5));
            // The handler is also called directly, since setValue signals nothing when the value
            // stays the same.
            if (Selten(4))
                Form->Aufgaben().Image1SBChange(Form->Aufgaben().Image1SB->value());
        } else if (Wahl < 94) {
            // A forgotten item of an earlier exercise does nothing.
            if (!Alte.empty()) {
                const std::size_t I = static_cast<std::size_t>(Zahl(0, static_cast<int>(Alte.size()) - 1));
                const std::size_t Zeilen = Form->Aufgaben().Aufgabe->Zeilen().size();
                const std::size_t Angewandt = Form->Aufgaben().Aufgabe->AngewandteFormeln().size();
                // An item already deleted reads as null and is skipped; the counts must hold
                // either way.
                if (QAction* A = Alte[I])
                    A->trigger();
                EXPECT_EQ(Form->Aufgaben().Aufgabe->Zeilen().size(), Zeilen);
                EXPECT_EQ(Form->Aufgaben().Aufgabe->AngewandteFormeln().size(), Angewandt);
            }
        } else if (Wahl < 95) {
            Drucke();
        } else {
            // The event loop runs between the pupil's actions: deleteLater'd items go.
            QApplication::processEvents();
            std::erase_if(Alte, [](const QPointer<QAction>& A) { return A.isNull(); });
        }
        PruefeZustand();
        // An ASSERT inside a helper leaves only that helper, so the loop asks for failures here
        // and ends before later steps bury the first one.
        if (HasFailure())
            FAIL() << "stopped at the first inconsistency";
    }
}

} // namespace
