#pragma once
// The pictures of the exercise page in pixels, which the worksheet draws on too.

constexpr int FigurBreite = 705, FigurHoehe = 413;    // Image2
constexpr int LoesungBreite = 977, LoesungHoehe = 273; // Image1 at the start
