// Whatever the settings hold, the window starts, on the screen and no larger
// than it; a remembered place that is no rectangle gives the standard size.
#include "shell/Fensterplatz.h"

#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"
#include "tests/support/FensterUmgebung.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

// Gespeichert goes into Fensterplatz and Erwartet must come out. Both are without the frame, so a
// y of 30 means that the title bar touches the top of the screen. Name becomes part of the test's
// name and must be unique within the table.
struct TPlatz {
    const char* Name;
    QRect Gespeichert;
    QRect Erwartet;
};

// A screen of 1024 x 700 beside a first one, a title bar of 30 pixels.
const QRect Frei(1280, 0, 1024, 700);
const QMargins Rahmen(0, 30, 0, 0);
// Larger than Frei in both directions: 1030 exceeds 1024, and 745 plus the title bar of 30 exceeds
// 700. Rows that fall back to it therefore expect the whole free area, 1024 x 670 at (1280, 30).
const QSize Standard(1030, 745);

class Gemerkt : public ::testing::TestWithParam<TPlatz> {};

TEST_P(Gemerkt, LiegtAufDemBildschirm)
{
    const QRect Platz = Fensterplatz(GetParam().Gespeichert, Standard, Frei, Rahmen);
    EXPECT_EQ(Platz, GetParam().Erwartet);
    // The frame is added back before the check, so a window at y 30 counts from y 0.
    EXPECT_TRUE(Frei.contains(Platz.marginsAdded(Rahmen))) << Platz.x() << "," << Platz.y();
}

// A usable size is kept and only moved: 800 x 500 beyond the lower right corner ends at x 1280 +
// 1024 - 800 = 1504 and y 700 - 500 = 200. 1 x 1 counts as no usable rectangle, while 160 x 120 is
// still kept. In the last row the width is 2^32 - 1, which no int can hold.
INSTANTIATE_TEST_SUITE_P(
    Geometrien, Gemerkt,
    ::testing::Values(
        TPlatz{"PasstWieGemerkt", QRect(1300, 100, 800, 500), QRect(1300, 100, 800, 500)},
        TPlatz{"Riesig", QRect(1280, 30, 99998, 99998), QRect(1280, 30, 1024, 670)},
        TPlatz{"EtwasZuGross", QRect(1300, 40, 1030, 745), QRect(1280, 30, 1024, 670)},
        TPlatz{"LinksObenDraussen", QRect(-5000, -5000, 800, 500), QRect(1280, 30, 800, 500)},
        TPlatz{"RechtsUntenDraussen", QRect(50000, 50000, 800, 500), QRect(1504, 200, 800, 500)},
        TPlatz{"RagtUeberDenRand", QRect(2000, 600, 800, 500), QRect(1504, 200, 800, 500)},
        TPlatz{"KeinRechteck", QRect(), QRect(1280, 30, 1024, 670)},
        TPlatz{"NegativeGroesse", QRect(1300, 100, -50, -50), QRect(1280, 30, 1024, 670)},
        TPlatz{"NullBreite", QRect(1300, 100, 0, 400), QRect(1280, 30, 1024, 670)},
        TPlatz{"Winzig", QRect(1300, 100, 1, 1), QRect(1280, 30, 1024, 670)},
        TPlatz{"KleinAberBrauchbar", QRect(1300, 100, 160, 120), QRect(1300, 100, 160, 120)},
        TPlatz{"GanzerZahlbereich", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX - 1, INT_MAX - 1)),
               QRect(1280, 30, 1024, 670)}),
    [](const ::testing::TestParamInfo<TPlatz>& I) { return std::string(I.param.Name); });

TEST(FensterplatzKlein, StandardGroesseMittigWennSiePasst)
{
    // Centred below the title bar: x is (1000 - 600) / 2 = 200, y is 30 + (770 - 400) / 2 = 215.
    EXPECT_EQ(Fensterplatz(QRect(), QSize(600, 400), QRect(0, 0, 1000, 800), QMargins(0, 30, 0, 0)),
              QRect(200, 215, 600, 400));
}

// --- the window with such settings ----------------------------------------

struct TEinstellung {
    const char* Name;
    std::function<void(QSettings&)> Schreiben;
    bool Standard = true; // no usable geometry: the standard size, shrunk to the screen
};

// The geometry a window of that place and size remembers.
QByteArray GemerkteGeometrie(const QRect& R)
{
    // The widget is never shown; it only serves to get the bytes in Qt's own format.
    QWidget W;
    W.setGeometry(R);
    return W.saveGeometry();
}

class Einstellungen : public ::testing::TestWithParam<TEinstellung> {
protected:
    TFensterHaken Haken;
    // Messages raised through Meldung do nothing here, so none of them waits for a click and halts
    // the run.
    void SetUp() override { Meldung = [](QMessageBox::Icon, const QString&) {}; }
    void TearDown() override { QSettings().clear(); }
};

TEST_P(Einstellungen, FensterStartetAufDemBildschirm)
{
    {
        // The block ends before the window is built: the destructor of E writes out what is still
        // pending, so the window starts with these settings.
        QSettings E;
        E.clear();
        GetParam().Schreiben(E);
    }
    THauptForm Form;
    // Hides the invented Frei above; from here on the real screen is the measure.
    const QRect Frei = Form.screen()->availableGeometry();
    EXPECT_TRUE(Frei.contains(Form.geometry())) << Form.width() << "x" << Form.height();
    // Unusable stored numbers must still leave a type selected and an example number of at least
    // 1.
    EXPECT_GE(Form.Aufgaben().TypRG->ItemIndex(), 0);
    EXPECT_GE(Form.Aufgaben().BeispielSE->value(), 1);
    Form.show();
    QApplication::processEvents();
    // Its frame too, where the platform draws one.
    EXPECT_TRUE(Frei.contains(Form.frameGeometry())) << Form.width() << "x" << Form.height();
    if (GetParam().Standard) {
        // The margins of 40 and 60 leave room for a frame: on a free area of 800 x 600 the window
        // must reach 760 x 540, on a large screen the full 1030 x 745.
        EXPECT_GE(Form.width(), std::min(1030, Frei.width() - 40));
        EXPECT_GE(Form.height(), std::min(745, Frei.height() - 60));
    }
    Form.EinstellungenMerken = false;
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, Einstellungen,
    ::testing::Values(
        TEinstellung{"Keine", [](QSettings&) {}},
        TEinstellung{"Riesig",
                     [](QSettings& E) {
                         E.setValue("Fenster/Geometrie", GemerkteGeometrie(QRect(0, 0, 99998, 99998)));
                     }, false},
        TEinstellung{"Negativ",
                     [](QSettings& E) {
                         // The size is usable and only the place is wrong. The false skips the
                         // check for the standard size, which 700 x 500 would fail on a large
                         // screen.
                         E.setValue("Fenster/Geometrie", GemerkteGeometrie(QRect(-30000, -30000, 700, 500)));
                     }, false},
        TEinstellung{"Ausserhalb",
                     [](QSettings& E) {
                         E.setValue("Fenster/Geometrie", GemerkteGeometrie(QRect(40000, 40000, 700, 500)));
                     }, false},
        TEinstellung{"Abgeschnitten",
                     [](QSettings& E) {
                         E.setValue("Fenster/Geometrie", GemerkteGeometrie(QRect(10, 10, 700, 500)).left(20));
                     }},
        TEinstellung{"Muell", [](QSettings& E) { E.setValue("Fenster/Geometrie", QByteArray(200, '\xff')); }},
        TEinstellung{"FalscherTyp",
                     [](QSettings& E) {
                         E.setValue("Fenster/Geometrie", QStringList{"99998", "99998"});
                         E.setValue("Aufgabe/Typ", QStringLiteral("drei"));
                         E.setValue("Aufgabe/Beispiel", QRect(1, 2, 3, 4));
                     }},
        TEinstellung{"ZahlenAusserhalb",
                     [](QSettings& E) {
                         // Both fit an int but are no sensible choice; in the next row the values
                         // are too large for even a 64-bit integer.
                         E.setValue("Aufgabe/Typ", 99999999);
                         E.setValue("Aufgabe/Beispiel", -7);
                     }},
        TEinstellung{"ZahlenZuGross",
                     [](QSettings& E) {
                         E.setValue("Aufgabe/Typ", QStringLiteral("99999999999999999999"));
                         E.setValue("Aufgabe/Beispiel", 1e300);
                     }},
        TEinstellung{"KaputteDatei",
                     [](QSettings& E) {
                         // Writes out the pending clear first, so that E has nothing left to write
                         // over the raw bytes that follow.
                         E.sync();
                         QFile F(E.fileName());
                         F.open(QIODevice::WriteOnly);
                         // The doubled backslashes put escape text into the file and no real zero
                         // byte, at which write would stop reading the literal. The second section
                         // header and the @Rect value are left unclosed.
                         F.write("[Fenster]\nGeometrie=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0\\x7f\\xff\\xff\\xff)\n"
                                 "[Aufgabe\nTyp=@Rect(\nBeispiel=\xff\xfe\n");
                     }}),
    [](const ::testing::TestParamInfo<TEinstellung>& I) { return std::string(I.param.Name); });

} // namespace
