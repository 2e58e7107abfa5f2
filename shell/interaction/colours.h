// The look of the bars, menus and tiles of the main window (colours 0x00BBGGRR): a dark
// night-blue ground with light captions, readable by night and by day.
#pragma once
#include <string>

#include "vcl/gui/graphics.h"

namespace interaction_look {

constexpr vcl::TColor BarColour = 0x281408;     // the top bar
constexpr vcl::TColor PanelColour = 0x3A2410;   // menus and panels
constexpr vcl::TColor TileColour = 0x6A4424;    // buttons
constexpr vcl::TColor TileEdge = 0xB08A5A;
constexpr vcl::TColor TextColour = 0xE8E8E8;
constexpr vcl::TColor HintColour = 0x80E0FF;    // the hint on the top bar
constexpr int TileStep = 18;                    // rows of the function tiles

// A picture button: a framed tile with its caption in the middle.
inline void DrawIcon(vcl::TCanvas& c, int width, int height, const std::string& caption) {
    c.Brush.SetStyle(vcl::bsSolid);
    c.Brush.SetColor(PanelColour);
    c.FillRect(vcl::Bounds(0, 0, width, height));
    c.Pen.SetColor(TileEdge);
    c.Brush.SetColor(TileColour);
    c.RoundRect(0, 0, width, height, 6, 6);
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(TextColour);
    c.TextOut((width - c.TextWidth(caption)) / 2, (height - c.TextHeight(caption)) / 2, caption);
}

// The caption of a menu icon that shows a button picture: written to the right of the
// picture's symbol (the leftmost square), in a soft red that keeps the night view dark.
inline void DrawCaptionBesideSymbol(vcl::TCanvas& c, int height, const std::string& caption) {
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(0x6A6AC8);
    c.TextOut(height + 8, (height - c.TextHeight(caption)) / 2, caption);
}

}  // namespace interaction_look
