#pragma once
// A small, strict reader for the common subset of RTF: groups, control words
// with numeric parameters, \par \line \tab, \b \i \ul \ulnone \plain \pard
// \fs \qc \ql \qr \qj, \'hh in code page 1252, \uN with \ucN skipping,
// \{ \} \\. Font, colour and style tables, the info group, pictures, other
// known destinations and every \* group are skipped.
//
// It never crashes or hangs: groups nest at most MaxRtfTiefe deep, numbers are
// bounded, and a truncated file simply ends where it ends. A word of more
// than 80 letters gets a zero-width space (a place to break the line) after
// every eighth letter beyond, so that laying it out stays linear in its length.

#include <QByteArray>
#include <QString>

class QTextDocument;

constexpr int MaxRtfTiefe = 200;

// Replaces the contents of Dokument with the text read from Daten. Returns
// false when Daten is not well-formed RTF (no "{\rtf" at the start, groups not
// closed, nested too deep); whatever was read up to the fault stays in the
// document.
bool LeseRtf(const QByteArray& Daten, QTextDocument& Dokument);
