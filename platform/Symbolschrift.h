#pragma once
// The standard Symbol font encoding as Unicode, so that a canvas can draw its
// characters in an ordinary face that has Greek glyphs.

#include <string>

// The Unicode character for byte B of the Symbol encoding (97 -> alpha);
// bytes without a character of their own stay as they are.
char32_t SymbolZeichen(unsigned char B);
// Maps a UTF-8 text whose characters are Symbol bytes (code points up to 255)
// to UTF-8 Unicode; characters above 255 and invalid bytes pass unchanged.
std::string SymbolText(const std::string& Text);
