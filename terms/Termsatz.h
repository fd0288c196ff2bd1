#pragma once
// The typeset form of a term: one writer over the term tree, building foils.
// Terms know nothing of typesetting; a new output form of terms is another
// writer beside this one.

#include "terms/Terme.h"
#include "typeset/folienT.h"

#include <memory>

// The typeset form of T at the given type size in points, measured on C;
// the caller owns it.
// Null when a part of T is missing.
std::unique_ptr<TFolie> AlsFolie(TCanvas& C, const TTerm& T, float Schriftgroesse);
std::unique_ptr<TFolie> AlsFolie(TCanvas& C, const PTerm& T, float Schriftgroesse);

// B with H raised at its top right, as an exponent, at type size S.
std::unique_ptr<TFolie> Hochgestellt(TCanvas& C, std::unique_ptr<TFolie> B, std::unique_ptr<TFolie> H, float S);
