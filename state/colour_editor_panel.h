// The colour editor at work on a window's controls by name (Controls()), without Qt: the
// six digit labels, the working colour's edit and its preview, the hidden component texts,
// the digit buttons, the palette and the store step. The main window's editor and the
// chart generator's twin carry the same control names; `window` puts the window's name in
// front of each ("" for the main window, "Mapa." for the generator).
//
//   Label269 .. Label274   the digits, blue high, blue low, green high, green low, red high,
//                          red low; "$" + the six is the working colour's text
//   Edit50                 the working colour as text; read with the integer conversion, so
//                          it may also hold a typed decimal; it has no change handler
//   Panel157               the preview, painted from Edit50 after every digit change
//   Label276 .. Label278   "RE=", "GR=", "BL=" and the selected entry's components (hidden)
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "state/colour_editor.h"

namespace colours {

class TColourEditor {
public:
    explicit TColourEditor(std::string window = {}) : window_(std::move(window)) {}

    static const std::array<const char*, 6> DigitLabels;  // Label269 .. Label274
    static const std::array<const char*, 6> UpButtons;    // Panel145 .. Panel150
    static const std::array<const char*, 6> DownButtons;  // Panel151 .. Panel156

    // Compose: Edit50 := "$" + the six digit captions; the preview takes that colour.
    void Compose();
    // Decompose: the digits and the component texts from entry EditedColourSlot; then compose.
    void Decompose();
    // A swatch click: EditedColourSlot := entry, then decompose.
    void Select(int entry);
    // A palette click: entry 99 := the panel's colour, selected and decomposed.
    void PickPalette(const std::string& panel);
    // The digit buttons (digit 0..5): the digit one up or down, then compose even when the
    // digit stayed.
    void StepUp(int digit);
    void StepDown(int digit);
    // "F" and "0": the three low digits (of blue, green and red) set, then compose.
    void SetLowDigits(char digit);
    // A store label: its swatch takes the colour of Edit50, then the entry takes it, then
    // the row's further controls take the new entry. Text that is no integer raises the
    // conversion error before anything changes. Nothing is redrawn.
    void Store(const TColourStoreRow& row);
    // The swatch of a row painted from its entry.
    void PaintSwatch(const TColourStoreRow& row);

private:
    std::string Name(const char* control) const { return window_ + control; }
    std::string window_;
};

}  // namespace colours
