#pragma once
// Fractions the term tests use often; the program itself needs only the
// shared constants of terms/Terme.h.

#include "terms/Terme.h"

inline const PTerm KonstNull = RationaleZahl(0, 1);
inline const PTerm KonstDrei = RationaleZahl(3, 1);
inline const PTerm KonstVier = RationaleZahl(4, 1);
inline const PTerm KonstEinhalb = RationaleZahl(1, 2);
inline const PTerm KonstMinusEinhalb = RationaleZahl(-1, 2);
inline const PTerm KonstEindrittel = RationaleZahl(1, 3);
inline const PTerm KonstMinusEindrittel = RationaleZahl(-1, 3);
inline const PTerm KonstEinviertel = RationaleZahl(1, 4);
