// The working part of a colour editor on a window, the same on the main window's editor and
// on the chart generator's print-colour panel: the six digits with their up and down
// buttons, "F" and "0", the working colour Edit50 and its preview Panel157, the hidden
// component texts Label276..Label278, the hidden compose and decompose buttons, and the
// sixteen-colour palette, at the form's places. The names and colours come from the caller.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

#include "vcl/gui/stdctrls.h"

namespace vcl {

struct TColourDigitHandlers {
    std::function<void(int)> Up, Down;  // digit 0..5
    std::function<void()> F, Zero, Compose, Decompose;
    std::function<void(const std::string&)> Palette;  // the palette panel's name
};
struct TColourDigitBlock {
    std::array<TLabel*, 6> Digits{};
    std::array<TPanel*, 6> Up{}, Down{};
    TPanel *Panel160 = nullptr, *Panel161 = nullptr, *Panel157 = nullptr;
    TEdit* Edit50 = nullptr;
    TLabel *Label276 = nullptr, *Label277 = nullptr, *Label278 = nullptr;
    std::array<TPanel*, 16> PalettePanels{};
};
// The names of the six digit labels and of their up and down buttons.
struct TColourDigitNames {
    std::array<const char*, 6> Digits, Up, Down;
};
// `composeButton` names the hidden compose button (the decompose button is Button56).
// `palette` holds the sixteen palette panels, upper row first, each with its Panel name, its
// Colour and whether it keeps that colour from the form (FromForm; the others start silver
// and are painted at start).
TColourDigitBlock MakeColourDigits(TWinControl* parent, const TColourDigitHandlers& handlers,
                                   const std::string& composeButton, const TColourDigitNames& names);
TPanel* MakePaletteSwatch(TWinControl* parent, size_t k, const std::string& panel, TColor colour,
                          const std::function<void(const std::string&)>& click);
template <class TPalette>
TColourDigitBlock MakeColourDigitBlock(TWinControl* parent, const TColourDigitHandlers& handlers,
                                       const std::string& composeButton, const TColourDigitNames& names,
                                       const TPalette& palette) {
    TColourDigitBlock b = MakeColourDigits(parent, handlers, composeButton, names);
    for (size_t k = 0; k < b.PalettePanels.size() && k < std::size(palette); ++k)
        b.PalettePanels[k] = MakePaletteSwatch(parent, k, palette[k].Panel,
                                               palette[k].FromForm ? palette[k].Colour : clSilver, handlers.Palette);
    return b;
}

}  // namespace vcl
