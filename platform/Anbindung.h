#pragma once
// The hooks through which the model reaches the window: the popup menu of
// theorem applications, the maximum of the solution scroll bar and the
// warning box. The window installs its own implementation at start; tests
// install a recorder. Without an installed one, a recorder is used, so the
// model never needs a window.

#include <functional>
#include <string>
#include <vector>

class TAnbindung {
public:
    virtual ~TAnbindung() = default;

    // PopupMenu1
    virtual void MenueLeeren() = 0;
    virtual void MenuePunktHinzufuegen(const std::string& Beschriftung, std::function<void()> Aktion) = 0;
    virtual int MenuePunktAnzahl() const = 0;

    // Image1SB
    virtual void SetzeScrollMaximum(int Maximum) = 0;

    // The solution lines changed; there are Anzahl of them now. The scroll
    // bar's maximum follows and the lines are shown again, once. Zeige(AbZeile)
    // draws them from line AbZeile on; without a window that is from the first.
    virtual void ZeilenNeuZeigen(int Anzahl, void (*Zeige)(int AbZeile))
    {
        Zeige(0);
        SetzeScrollMaximum(Anzahl);
    }

    // A modal warning box with one OK button.
    virtual void Warnung(const std::string& Text) = 0;
};

// Records everything; the default when no window is there, and the fake of tests.
class TAufzeichnendeAnbindung : public TAnbindung {
public:
    struct TMenuePunkt {
        std::string Beschriftung;
        std::function<void()> Aktion;
    };
    std::vector<TMenuePunkt> Menue;
    int ScrollMaximum = 0;
    std::vector<std::string> Warnungen;

    void MenueLeeren() override { Menue.clear(); }
    void MenuePunktHinzufuegen(const std::string& Beschriftung, std::function<void()> Aktion) override
    {
        Menue.push_back({Beschriftung, std::move(Aktion)});
    }
    int MenuePunktAnzahl() const override { return static_cast<int>(Menue.size()); }
    void SetzeScrollMaximum(int Maximum) override { ScrollMaximum = Maximum; }
    void Warnung(const std::string& Text) override { Warnungen.push_back(Text); }

    std::vector<std::string> Beschriftungen() const
    {
        std::vector<std::string> Ergebnis;
        for (const auto& P : Menue)
            Ergebnis.push_back(P.Beschriftung);
        return Ergebnis;
    }
};

// The installed hooks (never null).
TAnbindung& Anbindung();
// Installs A (not owned); nullptr returns to the built-in recorder.
void SetzeAnbindung(TAnbindung* A);
// The built-in recorder used while nothing else is installed.
TAufzeichnendeAnbindung& StandardAnbindung();

// The user's decimal separator (UTF-8), "," until the window sets the locale's.
const std::string& DezimalTrennzeichen();
void SetzeDezimalTrennzeichen(const std::string& Zeichen);
