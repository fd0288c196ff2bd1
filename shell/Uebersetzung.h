#pragma once
// Qt's own texts (print and file dialogs, standard buttons) in the user's
// language, from the translations Qt installs beside itself.

class QLocale;

// Installs Qt's translations (qtbase) for Sprache in the running
// application; false when none are installed for it (English stays).
bool LadeQtUebersetzung(const QLocale& Sprache);
