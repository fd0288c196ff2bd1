#pragma once
// A print job of an exercise on a printer (or a PDF printer): begins the job,
// has the exercise print itself on it, ends the job; aborts it on failure.

#include <stdexcept>

class QPrinter;
class TAufgabe;

// A print job that failed; it has been aborted, the message is German.
class EDruckFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints Aufgabe on the ready Drucker. Throws EDruckFehler when the job
// cannot be begun or fails.
void DruckeAufgabe(TAufgabe& Aufgabe, QPrinter& Drucker);
