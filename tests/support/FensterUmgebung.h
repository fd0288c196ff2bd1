#pragma once
// What every window test needs around it: the window's hooks saved and put
// back, so that a replaced message box or menu never leaks into the next test.

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "platform/qt/Bild.h"
#include "shell/HauptFm.h"
#include "shell/Aufgabenseite.h"
#include "shell/Rueckfragen.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>

// Saves every replaceable hook of the window and restores it when destroyed.
class TFensterHaken {
public:
    TFensterHaken()
        : AlteMeldung(Meldung), AlteUrl(OeffneUrl), AlterOrdner(ProgrammOrdner), AltesMenue(MenueOeffnen),
          AlterDialog(DruckDialogZeigen), AlteDateiwahl(DateiWaehlen), AlterBlattdialog(ArbeitsblattDialogZeigen),
          AltesGeschrieben(GeschriebenMelden)
    {
    }
    ~TFensterHaken()
    {
        Meldung = AlteMeldung;
        OeffneUrl = AlteUrl;
        ProgrammOrdner = AlterOrdner;
        MenueOeffnen = AltesMenue;
        DruckDialogZeigen = AlterDialog;
        DateiWaehlen = AlteDateiwahl;
        ArbeitsblattDialogZeigen = AlterBlattdialog;
        GeschriebenMelden = AltesGeschrieben;
    }
    TFensterHaken(const TFensterHaken&) = delete;
    TFensterHaken& operator=(const TFensterHaken&) = delete;

private:
    decltype(Meldung) AlteMeldung;
    decltype(OeffneUrl) AlteUrl;
    decltype(ProgrammOrdner) AlterOrdner;
    decltype(MenueOeffnen) AltesMenue;
    decltype(DruckDialogZeigen) AlterDialog;
    decltype(DateiWaehlen) AlteDateiwahl;
    decltype(ArbeitsblattDialogZeigen) AlterBlattdialog;
    decltype(GeschriebenMelden) AltesGeschrieben;
};

// The solution's scroll range ends where the last line stands wholly in the
// picture: from the greatest position it is inside, from the one before that
// it would not be (or the range is empty).
inline ::testing::AssertionResult RollbereichEndetAnDerLetztenZeile(THauptForm& F)
{
    TAufgabe& A = *F.Aufgaben().Aufgabe;
    const int Max = F.Aufgaben().Image1SB->maximum(), Letzte = A.Zeilenanzahl() - 1, Hoehe = F.Aufgaben().Image1->Bild().height();
    if (Max < 0 || Max > std::max(Letzte, 0))
        return ::testing::AssertionFailure() << "maximum " << Max << " for " << Letzte + 1 << " lines";
    if (Max < Letzte && A.ZeilenPlatz(Letzte, Max).Unten > Hoehe)
        return ::testing::AssertionFailure() << "from " << Max << " the last line is below the picture";
    if (Max > 0 && A.ZeilenPlatz(Letzte, Max - 1).Unten <= Hoehe)
        return ::testing::AssertionFailure() << "the range goes on past " << Max - 1 << ", where all is in view";
    return ::testing::AssertionSuccess();
}
