#pragma once
// Where the window opens: the remembered place and size, brought onto the
// screen, whatever the settings file holds.

#include <QMargins>
#include <QRect>
#include <QSize>

// The window's rectangle (without its frame) inside Frei, the screen's
// available area, its frame (Rahmen) included: Gespeichert where it is a
// rectangle of at least 160 x 120, shrunk to fit and moved in where it does
// not; otherwise Standard, shrunk to fit, in the middle.
QRect Fensterplatz(const QRect& Gespeichert, const QSize& Standard, const QRect& Frei, const QMargins& Rahmen);
