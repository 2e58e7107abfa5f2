// The map-font panel and the button-style panel of the main window on Qt, bound to
// TCelvoAppearance:
//   Panel112  fonts: title Label193, the labels Label194..Label197 (one per map font) that
//             ask the font dialog FontDialog1, the edits Edit36..Edit39 with the font names,
//             the line Label267 and the hidden Label239;
//   Panel343  button styles: title Label529, the style pictures Image248, Image249, Image250
//             (the fonts panel's title shows the Moon shape Shape60 of the object-layer panel);
// and on the settings panel, unless the window has them already: the "Fonty" picture
// Image53 with its label Label53, "BUTONY" Panel342, and the hidden style picture Image258.
#pragma once
#include <string>

#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

class TFontControls {
public:
    TFontControls(vcl::TForm* window, vcl::TPanel* settings, TCelvoAppearance& commands);
    TFontControls(const TFontControls&) = delete;
    TFontControls& operator=(const TFontControls&) = delete;

    // Shows FontDialog1 holding `font`; `font` becomes the dialog's font, the result whether
    // it was accepted.
    bool ExecuteFontDialog(std::string& font);

    vcl::TPanel* Panel112 = nullptr;
    vcl::TLabel *Label193 = nullptr, *Label194 = nullptr, *Label195 = nullptr, *Label196 = nullptr,
                *Label197 = nullptr, *Label267 = nullptr, *Label239 = nullptr;
    vcl::TEdit *Edit36 = nullptr, *Edit37 = nullptr, *Edit38 = nullptr, *Edit39 = nullptr;
    vcl::TFontDialog* FontDialog1 = nullptr;
    vcl::TPanel* Panel343 = nullptr;
    vcl::TLabel* Label529 = nullptr;
    vcl::TImage *Image248 = nullptr, *Image249 = nullptr, *Image250 = nullptr;
};
