// The texts the canvases keep shaped. A canvas keeps every text it writes shaped (its glyphs
// placed), so that a text written again at the next redraw costs only its drawing. A text
// written once and never again (a clock, a date, a position that changes at every step of
// the time) would be kept for nothing: a view that redraws over and over calls
// ForgetUnwrittenTexts once per redraw, and the texts of this thread that were not written
// in the last `frames` calls are let go.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vcl {

void ForgetUnwrittenTexts(uint32_t frames = 8);
// How many shaped texts this thread keeps.
size_t KeptTextCount();

}  // namespace vcl
