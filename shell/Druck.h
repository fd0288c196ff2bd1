#pragma once
// A print job of an exercise on a printer or a PDF writer: begins the job,
// has the exercise print itself on it, ends the job; aborts it on failure.

#include <QPageLayout>

#include <stdexcept>

class QPagedPaintDevice;
class TAufgabe;

// A print job that failed; it has been aborted, the message is German.
class EDruckFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints Aufgabe on the ready printer or PDF writer Seiten. Throws EDruckFehler
// when the job cannot be begun or fails.
void DruckeAufgabe(TAufgabe& Aufgabe, QPagedPaintDevice& Seiten);

// The page of the print dialog's printer as it starts: A4 upright with
// margins of 15 mm, as a worksheet's, at 1200 dots per inch.
QPageLayout Druckseite();
constexpr int DruckAufloesung = 1200;
