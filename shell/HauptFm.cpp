#include "shell/HauptFm.h"

#include "platform/Anbindung.h"
#include "shell/Aufgabenseite.h"
#include "shell/Fensterplatz.h"
#include "shell/Rechnerseite.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Titel = QString::fromUtf8("Dreiecke lösen");
// The window's size where none is remembered.
constexpr QSize StandardGroesse(StartBreite, StartHoehe);

QString T(const char* Utf8)
{
    return QString::fromUtf8(Utf8);
}

// A page of the tab widget: its components lie on the widget it is given,
// which grows with the window; below its minimum the page scrolls instead of
// cutting it off.
QScrollArea* RollendeSeite(const char* Name)
{
    auto* Rollen = new QScrollArea;
    Rollen->setObjectName(QString::fromUtf8(Name));
    Rollen->setFrameShape(QFrame::NoFrame);
    Rollen->setWidgetResizable(true);
    return Rollen;
}

} // namespace

namespace {

// A first start's size leaves out the frame the desktop puts around the
// window: when the window is first shown, frame and all are brought onto the screen.
class TAufDenSchirm : public QObject {
public:
    explicit TAufDenSchirm(QWidget* Fenster) : QObject(Fenster), Fenster(Fenster) { Fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* Ereignis) override
    {
        if (Ereignis->type() != QEvent::Show)
            return false;
        Fenster->removeEventFilter(this);
        const QRect Platz = Fenster->screen()->availableGeometry();
        const QSize Rahmen = Fenster->frameGeometry().size() - Fenster->size();
        const QSize Innen = Fenster->size().boundedTo(Platz.size() - Rahmen);
        if (Innen != Fenster->size())
            Fenster->resize(Innen);
        if (!Platz.contains(Fenster->frameGeometry()))
            Fenster->move(Platz.topLeft());
        deleteLater();
        return false;
    }

private:
    QWidget* Fenster;
};

} // namespace

QIcon ProgrammSymbol()
{
    // Drawn from the vector icon at whatever size is asked for.
    return QIcon(QStringLiteral(":/dreiecke.svg"));
}

THauptForm::THauptForm(QWidget* Eltern) : QWidget(Eltern)
{
    setObjectName(QStringLiteral("HauptForm"));
    setWindowTitle(Titel);
    QFont Schrift(QStringLiteral("Liberation Sans"));
    Schrift.setPixelSize(11);
    setFont(Schrift);
    setWindowIcon(ProgrammSymbol());
    resize(StandardGroesse);
    SetzeDezimalTrennzeichen(QLocale::system().decimalPoint().toStdString());

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* Ganz = new QVBoxLayout(this);
    Ganz->setContentsMargins(0, 0, 0, 0);
    Ganz->addWidget(PageControl1);
    AufgabenSA = RollendeSeite("AufgabenSA");
    FehlendeGroessenSA = RollendeSeite("FehlendeGroessenSA");
    PageControl1->addTab(AufgabenSA, T("Aufgaben"));
    PageControl1->addTab(FehlendeGroessenSA, T("Fehlende Größen"));
    PageControl1->setCurrentIndex(0);
    // Each page built in its place, so that it measures in the window's font.
    Aufgabenseite = new TAufgabenseite(AufgabenSA->viewport());
    AufgabenSA->setWidget(Aufgabenseite);
    Rechnerseite = new TRechnerseite(FehlendeGroessenSA->viewport());
    FehlendeGroessenSA->setWidget(Rechnerseite);

    // The calculator page is built, and its sketch drawn, when it is first
    // shown: the start does without both.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int Seite) {
        if (PageControl1->widget(Seite) != FehlendeGroessenSA)
            return;
        if (!Rechnerseite->Gebaut()) {
            Rechnerseite->Baue();
            // Focus that was on the other page went to the empty page itself:
            // it goes on to the first component, as on every later change.
            if (FehlendeGroessenSA->hasFocus())
                Rechnerseite->StringGrid1->setFocus();
        }
        Rechnerseite->SkizzeZeigen();
    });

    if (!QSettings().contains(QStringLiteral("Fenster/Geometrie")))
        new TAufDenSchirm(this);
    LeseEinstellungen();
    Aufgabenseite->Beginnen();
}

THauptForm::~THauptForm()
{
    // Tearing down the pages must not build the calculator page.
    PageControl1->disconnect(this);
}

QSize THauptForm::GroesseOhneRollen()
{
    // Both pages are measured, the calculator page built for it, the figure at its size.
    const TRechnerseite& Rechenseite = Rechner();
    const QSize Seite = Aufgabenseite->GroesseMitGanzerFigur();
    // The window around a page: the tab bar and the frames.
    const QSize Rand = size() - PageControl1->currentWidget()->size();
    return (Seite.expandedTo(Rechenseite.minimumSizeHint()) + Rand);
}

TAufgabenseite& THauptForm::Aufgaben()
{
    return *Aufgabenseite;
}

TRechnerseite& THauptForm::Rechner()
{
    Rechnerseite->Baue();
    return *Rechnerseite;
}

void THauptForm::LeseEinstellungen()
{
    QSettings E;
    // Whatever the file holds, the window opens on the screen and no larger.
    const QVariant Geometrie = E.value(QStringLiteral("Fenster/Geometrie"));
    QRect Gespeichert;
    if (Geometrie.typeId() == QMetaType::QByteArray && restoreGeometry(Geometrie.toByteArray()))
        Gespeichert = geometry();
    QScreen* Bildschirm = Gespeichert.isValid() ? QGuiApplication::screenAt(Gespeichert.center()) : nullptr;
    if (!Bildschirm)
        Bildschirm = screen();
    // The frame is not known before the window is shown: a title bar and a
    // window's border as the style draws them stand in for it.
    const int Titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int Rand = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    setGeometry(Fensterplatz(Gespeichert, StandardGroesse, Bildschirm->availableGeometry(),
                             QMargins(Rand, Titel + Rand, Rand, Rand)));
    Aufgabenseite->LeseEinstellungen(E);
}

void THauptForm::SchreibeEinstellungen()
{
    QSettings E;
    E.setValue(QStringLiteral("Fenster/Geometrie"), saveGeometry());
    Aufgabenseite->SchreibeEinstellungen(E);
}

void THauptForm::closeEvent(QCloseEvent* Ereignis)
{
    if (EinstellungenMerken)
        SchreibeEinstellungen();
    QWidget::closeEvent(Ereignis);
}
