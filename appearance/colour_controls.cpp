#include "appearance/colour_controls.h"

#include "appearance/control_kit.h"
#include "appearance/model/appearance_part.h"

using namespace appearance;

TColourControls::TColourControls(vcl::TWinControl* window, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    Panel117 = new vcl::TPanel(window);
    Panel117->Name = "Panel117";
    Panel117->SetBounds(271, 120, 737, 559);
    Panel117->SetColor(vcl::clSilver);
    Panel117->Hide();
    Label268 = MakeLabel(Panel117, "Label268", "KOLORY", 12, 10, 360, 20);
    Label268->Font.SetColor(vcl::clBlack);
    Label268->Font.SetStyle(vcl::fsBold);

    // The colour files: load on the left, save on the right of each set.
    constexpr int left = 500, wide = 150, save = left + wide + 6, narrow = 70, height = 26;
    Panel217 = MakePanel(Panel117, "Panel217", "Kolory użytkownika", left, 400, wide, height, [c] { c->Panel217Click(); });
    Panel219 = MakePanel(Panel117, "Panel219", "Zapisz", save, 400, narrow, height, [c] { c->Panel219Click(); });
    Panel215 = MakePanel(Panel117, "Panel215", "Kolory do wydruku", left, 432, wide, height, [c] { c->Panel215Click(); });
    Panel218 = MakePanel(Panel117, "Panel218", "Zapisz", save, 432, narrow, height, [c] { c->Panel218Click(); });
    Panel216 = MakePanel(Panel117, "Panel216", "Kolory startowe", left, 464, wide, height, [c] { c->Panel216Click(); });
    Panel353 = MakePanel(Panel117, "Panel353", "Kolory użytkownika", left, 496, wide, height, [c] { c->Panel353Click(); });
    Panel354 = MakePanel(Panel117, "Panel354", "Zapisz", save, 496, narrow, height, [c] { c->Panel354Click(); });
    Panel353->Hide();
    Panel354->Hide();
}
