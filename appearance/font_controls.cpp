#include "appearance/font_controls.h"

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"

namespace {

// The control of that name wherever the window has it, else a new one made by `make`; the
// click is bound either way.
template <class T, class Make>
T* FindOrMake(vcl::TForm* window, const std::string& name, Make make, std::function<void()> click) {
    T* control = dynamic_cast<T*>(vcl::FindControl(*window, name));
    if (!control) control = make();
    control->SetCursor(vcl::crHandPoint);
    control->OnClick = std::move(click);
    return control;
}

// A style picture as the window stores it: three sample buttons in the style's frame.
void DrawStyleSample(vcl::TImage* image, int style) {
    const int w = image->Width(), h = image->Height();
    image->Picture.Bitmap().SetSize(w, h);
    vcl::TCanvas& c = image->Canvas();
    c.Brush.SetColor(0x000000);
    c.Pen.SetColor(0x202020);
    c.Rectangle(0, 0, w, h);
    const vcl::TColor ink = 0x1C1CA0, frame = style == 2 ? 0x303030 : 0x10106A;
    for (int k = 0; k < 3; ++k) {
        const int left = 8 + k * (w - 16) / 3, right = left + (w - 16) / 3 - 6;
        c.Pen.SetColor(frame);
        c.Brush.SetColor(style == 3 ? 0x080830 : 0x000000);
        if (style == 1) c.RoundRect(left, 10, right, h - 10, 8, 8);
        else c.Rectangle(left, 10, right, h - 10);
        c.Pen.SetColor(ink);
        const int cx = (left + right) / 2, cy = h / 2;
        c.MoveTo(cx - 5, cy);
        c.LineTo(cx + 6, cy);
        if (k != 1) {
            c.MoveTo(cx, cy - 5);
            c.LineTo(cx, cy + 6);
        }
    }
}

}  // namespace

TFontControls::TFontControls(vcl::TForm* window, vcl::TPanel* settings, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    FontDialog1 = new vcl::TFontDialog(window);
    FontDialog1->Name = "FontDialog1";
    FontDialog1->Font.SetName("Tahoma");

    // The fonts panel.
    Panel112 = MakePanel(window, "Panel112", "", 300, 140, 440, 258, [c] { c->Panel112Click(); });
    Label193 = MakeLabel(Panel112, "Label193", "USTAWIENIA FONTÓW", 12, 8, 300, 18, [c] { c->Label193Click(); });
    Label193->Font.SetStyle(vcl::fsBold);
    const char* captions[4] = {"Nazwy konstelacji", "Nazwy gwiazd", "Opisy obiektów", "Opis widnokręgu"};
    vcl::TLabel** labels[4] = {&Label194, &Label195, &Label196, &Label197};
    vcl::TEdit** edits[4] = {&Edit36, &Edit37, &Edit38, &Edit39};
    void (TCelvoAppearance::*clicks[4])() = {&TCelvoAppearance::Label194Click, &TCelvoAppearance::Label195Click,
                                             &TCelvoAppearance::Label196Click, &TCelvoAppearance::Label197Click};
    void (TCelvoAppearance::*changes[4])() = {&TCelvoAppearance::Edit36Change, &TCelvoAppearance::Edit37Change,
                                              &TCelvoAppearance::Edit38Change, &TCelvoAppearance::Edit39Change};
    for (int i = 0; i < 4; ++i) {
        const int top = 38 + i * 30;
        auto click = clicks[i];
        auto change = changes[i];
        *labels[i] = MakeLabel(Panel112, "Label" + std::to_string(194 + i), captions[i], 12, top + 3, 170, 18,
                               [c, click] { (c->*click)(); });
        *edits[i] = MakeEdit(Panel112, TCelvoAppearance::FontEdits[i + 1], 190, top, 230);
        (*edits[i])->OnChange = [c, change] { (c->*change)(); };
    }
    Label267 = MakeLabel(Panel112, "Label267", "Kliknij na opis fontu", 12, 164, 300, 18);
    Label239 = MakeLabel(Panel112, "Label239", "Zmiany tylko w trybie biało-czarnym", 12, 186, 300, 18);
    Label239->Hide();
    // The Moon's raw numbers as the last Moon computation left them (declination, right
    // ascension in hours; the mean place of J2000), two to a row below the font lines.
    const struct {
        const char* name;
        int left, top;
    } moon[] = {{"Label241", 12, 210}, {"Label242", 222, 210}, {"Label249", 12, 232}, {"Label250", 222, 232}};
    for (const auto& m : moon) MakeLabel(Panel112, m.name, "", m.left, m.top, 206, 18);
    Panel112->Hide();

    // The button-style panel.
    Panel343 = MakePanel(window, "Panel343", "", 300, 140, 440, 170, [c] { c->Panel343Click(); });
    Label529 = MakeLabel(Panel343, "Label529", "STYL PRZYCISKÓW", 12, 8, 300, 18);
    Label529->Font.SetStyle(vcl::fsBold);
    vcl::TImage** styles[3] = {&Image248, &Image249, &Image250};
    void (TCelvoAppearance::*styleClicks[3])() = {&TCelvoAppearance::Image248Click, &TCelvoAppearance::Image249Click,
                                                  &TCelvoAppearance::Image250Click};
    for (int i = 0; i < 3; ++i) {
        auto click = styleClicks[i];
        const int left = 12 + i * 142;
        auto* image = new vcl::TImage(Panel343);
        image->Name = "Image" + std::to_string(248 + i);
        image->SetBounds(left, 40, 130, 80);
        image->SetCursor(vcl::crHandPoint);
        image->OnClick = [c, click] { (c->*click)(); };
        DrawStyleSample(image, i + 1);
        *styles[i] = image;
        MakeLabel(Panel343, "", "Styl " + std::to_string(i + 1), left + 45, 126, 80, 18);
    }
    Panel343->Hide();

    // The settings panel's openers of both panels.
    if (!settings) return;
    FindOrMake<vcl::TImage>(
        window, "Image53",
        [settings] {
            auto* i = new vcl::TImage(settings);
            i->Name = "Image53";
            i->SetBounds(780, 336, 30, 22);  // beside "SKRÓTY / PEŁNE NAZWY KONST.", clear of the fields
            return i;
        },
        [c] { c->Label53Click(); });
    FindOrMake<vcl::TLabel>(
        window, "Label53", [settings] { return MakeLabel(settings, "Label53", "Fonty", 814, 340, 30, 18); },
        [c] { c->Label53Click(); });
    FindOrMake<vcl::TPanel>(
        window, "Panel342", [settings] { return MakePanel(settings, "Panel342", "BUTONY", 760, 90, 80, 22); },
        [this] {
            Panel343->Show();
            Panel343->BringToFront();
        });
    auto* hidden = FindOrMake<vcl::TImage>(
        window, "Image258",
        [settings] {
            auto* i = new vcl::TImage(settings);
            i->Name = "Image258";
            i->SetBounds(760, 118, 30, 22);
            i->Hide();
            return i;
        },
        [c] { c->Image249Click(); });
    (void)hidden;
}

bool TFontControls::ExecuteFontDialog(std::string& font) {
    FontDialog1->Font.SetName(font);
    const bool accepted = FontDialog1->Execute();
    font = FontDialog1->Font.Name();
    return accepted;
}
