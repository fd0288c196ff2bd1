#pragma once
// What every window test needs around it: the window's hooks saved and put
// back (so a replaced message box or menu never leaks into the next test), and
// the model's globals emptied before and after.

#include "output/Ausgabe.h"
#include "output/Grafik.h"
#include "shell/HauptFm.h"

inline void ModellZuruecksetzen()
{
    AusgabeZuruecksetzen();
    GrafikZuruecksetzen();
}

// Saves every replaceable hook of the window and restores it when destroyed.
class TFensterHaken {
public:
    TFensterHaken()
        : AlteMeldung(Meldung), AlteUrl(OeffneUrl), AlterOrdner(ProgrammOrdner), AltesMenue(MenueOeffnen),
          AlterDialog(DruckDialogZeigen), AlteDateiwahl(DateiWaehlen), AlterBlattdialog(ArbeitsblattDialogZeigen)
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
};
