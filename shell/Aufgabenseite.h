#pragma once
// The exercise page "Aufgaben": the type and example, the figure with its
// theorem menu, the solution with its scroll bar, the tutor's buttons and
// answer field, the instructions and the outputs (print, picture, worksheet).
// The exercise itself does the work.

#include "shell/Bedienteile.h"
#include "shell/Bildgroessen.h"
#include "triangles/Aufgabe.h"

#include <QPrinter>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPagedPaintDevice;
class QPrintDialog;
class QPushButton;
class QScrollBar;
class QSettings;
class QSplitter;
class QTextEdit;
class QTimer;
class QToolButton;
class TBild;
class TSaetzeFenster;

// The solution never narrower; beside the figure from this width on, or
// where under it the height for eight lines is missing.
constexpr int LoesungMindestBreite = 280;
constexpr int LoesungBreitDaneben = 480;
constexpr int LoesungAchtZeilen = 250;
// A figure shown smaller: in steps of 5 %, never below this share.
constexpr int FigurMindestProzent = 50;
// The hint beside the tutor buttons needs this width, else it goes under them.
constexpr int HinweisMindestBreite = 220;
// The instructions' least height: the left column no higher than the figure's.
constexpr int AnleitungMindestHoehe = 100;

class TAufgabenseite : public QWidget {
    Q_OBJECT
public:
    // Built on Sicht, the part of the window it is shown in (a scroll
    // area's viewport), so that it measures in the window's font; the room
    // Sicht gives decides how the page lays itself out.
    explicit TAufgabenseite(QWidget* Sicht);
    ~TAufgabenseite() override;

    // The page's part of the settings: the way of writing, the splitter in
    // both directions, type and example; the exercise of the last run is
    // drawn again.
    void LeseEinstellungen(const QSettings& E);
    void SchreibeEinstellungen(QSettings& E);
    // Once the window is set up: the keyboard starts at the exercise type,
    // the solution follows its picture's size from now on.
    void Beginnen();

    // The page's smallest size with the figure at its size.
    QSize GroesseMitGanzerFigur();

    // PopupMenu1: emptied, and one item per offered application.
    void MenueLeeren();
    void MenuePunktHinzufuegen(TAufgabe::TAngebot Angebot);

    // Loads Anleitung.rtf from the current folder or, failing that, from the
    // program's folder; shows an error and leaves the box empty otherwise.
    // The page does so by itself right after the box's first paint.
    void LadeAnleitung();

    // The example number of BeispielSE, interpreted as the spin edit would on
    // leaving it: brought into 1..4, a text that is no number gives 1.
    int BeispielNummer();

    // Fills the whole picture white on its own canvas.
    void LoescheBild(TBild* Bild);

    // The print job of the exercise on a ready printer or PDF writer
    // (DruckeAufgabe).
    void Drucke(QPagedPaintDevice& Seiten);
    // The same job into the PDF file Pfad, on the page of Vorbild, written
    // whole or not at all (Exportiere).
    void DruckeInPdf(const QString& Pfad, const QPrinter& Vorbild);

    // Device pixels per screen unit of both pictures; made anew and set up
    // again, so call it before an exercise is drawn.
    void SetzePixelVerhaeltnis(qreal Verhaeltnis);

    // The exercise on Image1 (solution) and Image2 (figure).
    std::unique_ptr<TAufgabe> Aufgabe;

    // Controls and figure on one side, the solution on the other: one above
    // the other, or side by side where the window is wide or too low for
    // eight lines under the figure.
    QSplitter* AufgabenSplitter = nullptr;
    QWidget* FigurTeil = nullptr;
    QWidget* LoesungTeil = nullptr;
    // Under a figure shown smaller: by how much.
    QLabel* VerkleinerungLabel = nullptr;
    TBild* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    TBild* Image1 = nullptr;
    TRadioGruppe* TypRG = nullptr;
    TSpinEdit* BeispielSE = nullptr;
    QPushButton* ZeichnenButton = nullptr;
    // The chosen type with new numbers from a fresh seed.
    QPushButton* NeueZahlenButton = nullptr;
    QPushButton* DruckenButton = nullptr;
    QScrollBar* Image1SB = nullptr;
    QTextEdit* AnleitungRE = nullptr;
    QPushButton* SaetzeButton = nullptr;
    // Under the figure: take back, hint, model solution, and one line of advice.
    QPushButton* RueckgaengigButton = nullptr;
    QPushButton* TippButton = nullptr;
    QPushButton* MusterloesungButton = nullptr;
    QLabel* HinweisLabel = nullptr;
    QPushButton* BildSpeichernButton = nullptr;
    QPushButton* ArbeitsblattButton = nullptr;
    // "Ergebnis selbst ausrechnen": the pupil's value before each line.
    QCheckBox* SelbstRechnenCB = nullptr;
    // How the solution writes: "Runden auf N Nachkommastellen" (one of the
    // group) and "Ansatz zeigen", in the menu of a button left of "Neue Zahlen".
    QToolButton* SchreibweiseButton = nullptr;
    QActionGroup* RundenGruppe = nullptr;
    QAction* AnsatzAktion = nullptr;
    // On the solution, right of the line that waits for the pupil's value,
    // and what was wrong with the last one.
    QLineEdit* AntwortFeld = nullptr;
    QLabel* AntwortMeldung = nullptr;
    // Writes the model solution one line at a time.
    QTimer* MusterloesungTimer = nullptr;
    // Milliseconds between two lines of the model solution.
    static constexpr int MusterloesungTakt = 1500;
    // The last hint: pressed again, "Tipp" names its theorem too.
    std::weak_ptr<TFormel> LetzterTipp;

    // Made on the first "Lösung drucken" (a printer asks the print system on
    // creation, which would slow the start), then kept with the user's choices.
    std::unique_ptr<QPrinter> Drucker;
    QPrintDialog* PrintDialog1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // The theorem pages when no browser can show them; made on first need.
    TSaetzeFenster* Saetze = nullptr;

public slots:
    void SaetzeButtonClick();
    void ZeichnenButtonClick();
    void NeueZahlenButtonClick();
    void Image2MouseDown(int X, int Y);
    void Image1SBChange(int Position);
    void DruckenButtonClick();
    // Ctrl+Z too.
    void RueckgaengigButtonClick();
    // F1 too. The first press names a computable quantity and frames its
    // label, the next one also its theorem.
    void TippButtonClick();
    // Starts writing the rest of the solution line by line; pressed while
    // it runs, writes the rest at once.
    void MusterloesungButtonClick();
    // "Bild speichern…": figure and solution as SVG or PNG.
    void BildSpeichernButtonClick();
    // "Arbeitsblatt…": a class set of worksheets, with a progress bar.
    void ArbeitsblattButtonClick();
    void MusterloesungSchritt();
    // Advice beside the buttons under the figure, wrapped, read out by screen readers.
    void Hinweis(const QString& Text);
    void SelbstRechnenCBClick(bool An);
    // The way of writing chosen in the menu: the solution is written anew.
    void SchreibweiseGewaehlt();
    // The chosen decimals, 1 to 4.
    int GewaehlteStellen() const;
    // Enter in the answer field.
    void AntwortFeldEnter();

protected:
    // The wheel and Page Up/Down over the solution scroll it.
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    void Baue();
    // Turns the splitter to fit the page's room, with the handle where the
    // user left it for that direction.
    void SeiteAnordnen();
    // Shows the figure at Prozent of its size, says so under it, and puts the
    // hint where it has room.
    void SetzeFigurfaktor(int Prozent);
    QBoxLayout* TutorAufbau = nullptr;
    QWidget* Sicht = nullptr;
    bool SeiteOrdnetSich = false;
    // The splitter's state above each other [0] and side by side [1].
    QByteArray Teilungen[2];
    bool SeiteAngeordnet = false;
    void BenenneFuerVorleser();
    // The solution picture has a new size: the page is as large as it is now.
    void LoesungsbildNeu();
    // The exercise on Image1 and Image2.
    void AufgabenseiteEinrichten();
    // Clears the solution picture and draws the lines from the scroll position.
    void ZeigeLoesung();
    // The scroll range ends where the last line stands at the picture's
    // bottom; with NeueZeileZeigen the last line is scrolled into view. The
    // lines are shown again once, the answer field follows its line.
    void LoesungNachfuehren(bool NeueZeileZeigen = true);
    // Shows the answer field at the line waiting for the pupil's value, or hides it.
    void AntwortFeldNachfuehren();
    // Scrolls the solution by Zeilen lines (negative: up).
    void RolleLoesung(int Zeilen);
    // The keyboard on the figure: Tab and Shift+Tab go through the red
    // labels (framed), Enter or Space opens the menu of the framed one.
    bool FigurTaste(QEvent* Ereignis);
    // The unknown quantities with a label, in the exercise's order.
    std::vector<PGroesse> RoteMarken() const;
    // Frames the red label at Index (-1: none).
    void FokusAufMarke(int Index);
    // Frames G's label if it is red, else none.
    void RahmeMarke(const PGroesse& G);
    // Shows the figure again, with the hint's frame while its quantity is unknown.
    void FigurNachfuehren();
    // What Tipp and Musterlösung say before a figure is drawn.
    static QString ErstZeichnen();
    // What a screen reader says about the figure while no advice stands.
    static QString FigurBeschreibung();
    int FokusMarke = -1;
    // Whether an exercise is drawn; if not, says so: "... dann lässt sich Was."
    bool GezeichnetSonstHinweis(const char* Was);
    // What a press of "Dreieck zeichnen" or "Neue Zahlen" does around
    // Starten, which starts the exercise.
    void NeueAufgabe(const std::function<void()>& Starten);
    // PrintDialog1 over the printer, made on first use.
    QPrintDialog* DruckDialog();
    bool AnleitungGeladen = false;
};
