#include "appearance/colour_controls.h"

#include "appearance/control_kit.h"
#include "appearance/model/appearance_part.h"
#include "appearance/model/colour_editor.h"
#include "appearance/model/colour_editor_panel.h"

using namespace appearance;

namespace {

// Black text on the silver panel.
vcl::TLabel* PanelText(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                       int top, int width, int height, std::function<void()> click = {}) {
    vcl::TLabel* l = MakeLabel(parent, name, caption, left, top, width, height, std::move(click));
    l->Font.SetColor(vcl::clBlack);
    return l;
}

vcl::TPanel* Swatch(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height,
                    vcl::TColor colour, std::function<void()> click) {
    vcl::TPanel* p = MakePanel(parent, name, "", left, top, width, height, std::move(click));
    p->SetColor(colour);
    return p;
}

vcl::TPanel* Key(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                 int width, int height, std::function<void()> click) {
    vcl::TPanel* p = MakePanel(parent, name, caption, left, top, width, height, std::move(click));
    p->SetColor(0xD8D8D8);
    p->Font.SetColor(vcl::clBlack);
    p->Font.SetStyle(vcl::fsBold);
    return p;
}

}  // namespace

TColourDigitBlock MakeColourDigitBlock(vcl::TWinControl* parent, const TColourDigitHandlers& h,
                                       const std::string& composeButton) {
    TColourDigitBlock b;
    // The digit block: a wider gap after each pair of digits.
    constexpr int digitLeft[6] = {221, 241, 266, 286, 311, 331};
    for (size_t k = 0; k < 6; ++k) {
        const int x = digitLeft[k], digit = static_cast<int>(k);
        b.Up[k] = Key(parent, TColourEditor::UpButtons[k], "+", x + 1, 45, 17, 18, [h, digit] { h.Up(digit); });
        b.Digits[k] = PanelText(parent, TColourEditor::DigitLabels[k], "B", x, 64, 20, 32);
        b.Digits[k]->SetAutoSize(false);
        b.Digits[k]->SetAlignment(vcl::taCenter);
        b.Digits[k]->Font.SetStyle(vcl::fsBold);
        b.Digits[k]->Font.SetSize(16);
        b.Digits[k]->SetBounds(x, 64, 20, 32);  // the size the caption gave it at first no longer holds
        b.Down[k] = Key(parent, TColourEditor::DownButtons[k], "-", x + 1, 97, 17, 18, [h, digit] { h.Down(digit); });
    }
    b.Panel160 = Key(parent, "Panel160", "F", 357, 37, 28, 36, h.F);
    b.Panel161 = Key(parent, "Panel161", "0", 357, 85, 28, 36, h.Zero);
    b.Edit50 = MakeEdit(parent, "Edit50", 239, 129, 100);
    b.Edit50->SetColor(vcl::clWhite);
    b.Edit50->Font.SetColor(vcl::clBlack);
    b.Edit50->SetText("$FFAABB");
    b.Panel157 = Swatch(parent, "Panel157", 391, 39, 136, 92, vcl::clGreen, {});
    b.Label276 = PanelText(parent, "Label276", "RE=", 221, 155, 40, 14);
    b.Label277 = PanelText(parent, "Label277", "GR=", 266, 155, 40, 14);
    b.Label278 = PanelText(parent, "Label278", "BL=", 311, 155, 40, 14);
    for (vcl::TLabel* l : {b.Label276, b.Label277, b.Label278}) l->Hide();
    auto* button55 = new vcl::TButton(parent);
    button55->Name = composeButton;
    button55->SetCaption("Button55");
    button55->OnClick = h.Compose;
    auto* button56 = new vcl::TButton(parent);
    button56->Name = "Button56";
    button56->SetCaption("Button56");
    button56->OnClick = h.Decompose;
    for (vcl::TButton* button : {button55, button56}) {
        button->SetBounds(221, 175, 60, 20);
        button->Hide();
    }

    // The palette, two rows of eight; all but white and black are painted at start.
    for (size_t k = 0; k < Palette.size(); ++k) {
        const TPaletteSwatch& s = Palette[k];
        const std::string panel = s.Panel;
        const int left = 370 + 20 * static_cast<int>(k % 8), top = k < 8 ? 137 : 161;
        b.PalettePanels[k] = Swatch(parent, panel, left, top, 18, 22, s.FromForm ? s.Colour : vcl::clSilver,
                                    [h, panel] { h.Palette(panel); });
    }
    return b;
}

TColourControls::TColourControls(vcl::TWinControl* window, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    Panel117 = new vcl::TPanel(window);
    Panel117->Name = "Panel117";
    Panel117->SetBounds(271, 120, 737, 559);
    Panel117->SetColor(vcl::clSilver);
    Panel117->OnClick = [c] { c->Panel117Click(); };
    Panel117->Hide();
    Label268 = PanelText(Panel117, "Label268", "KOLORY", 12, 6, 200, 20);
    Label268->Font.SetStyle(vcl::fsBold);
    Label268->Font.SetSize(10);
    Image256 = MakeIcon(Panel117, "Image256", "X", 711, 4, 22, 22, [c] { c->Image256Click(); });

    // Swatches with their store labels, in columns: the first down the left edge, the others
    // below the digit block. Hidden rows take no place.
    PanelText(Panel117, "Label325", "Edytuj", 2, 28, 40, 14)->Font.SetStyle(vcl::fsBold);
    PanelText(Panel117, "Label326", "Zapisz kolor", 60, 28, 120, 14)->Font.SetStyle(vcl::fsBold);
    struct Column {
        int left, top, rows;
    };
    constexpr Column columns[] = {{4, 44, 31}, {214, 200, 22}, {388, 200, 22}};
    constexpr int pitch = 16;
    size_t column = 0;
    int row = 0;
    for (const TColourStoreRow& r : MainColourRows()) {
        if (!r.LabelHidden && row == columns[column].rows && column + 1 < std::size(columns)) {
            ++column;
            row = 0;
        }
        const int left = columns[column].left, top = columns[column].top + row * pitch;
        if (!Swatches.count(r.Swatch)) {
            const std::string swatch = r.Swatch;
            vcl::TPanel* p = Swatch(Panel117, swatch, left, top, 18, 14, vcl::clBlack, [c, swatch] { c->ColourSwatchClick(swatch); });
            p->SetVisible(!r.SwatchHidden);
            Swatches[swatch] = p;
        }
        const std::string label = r.Label;
        vcl::TLabel* l = PanelText(Panel117, label, r.Caption, left + 22, top, 150, 14, [c, label] { c->ColourStoreClick(label); });
        l->SetVisible(!r.LabelHidden);
        StoreLabels[label] = l;
        if (!r.LabelHidden) ++row;
    }

    TColourDigitHandlers h;
    h.Up = [c](int digit) { c->DigitUpClick(digit); };
    h.Down = [c](int digit) { c->DigitDownClick(digit); };
    h.F = [c] { c->Panel160Click(); };
    h.Zero = [c] { c->Panel161Click(); };
    h.Compose = [c] { c->Button55Click(); };
    h.Decompose = [c] { c->Button56Click(); };
    h.Palette = [c](const std::string& panel) { c->PaletteClick(panel); };
    static_cast<TColourDigitBlock&>(*this) = MakeColourDigitBlock(Panel117, h, "Button55");

    // The colour files: load on the left, save on the right of each set; then "Odśwież".
    constexpr int left = 566, wide = 108, save = left + wide + 4, narrow = 56, height = 26;
    Panel217 = MakePanel(Panel117, "Panel217", "Kolory użytkownika", left, 200, wide, height, [c] { c->Panel217Click(); });
    Panel219 = MakePanel(Panel117, "Panel219", "Zapisz", save, 200, narrow, height, [c] { c->Panel219Click(); });
    Panel215 = MakePanel(Panel117, "Panel215", "Kolory do wydruku", left, 232, wide, height, [c] { c->Panel215Click(); });
    Panel218 = MakePanel(Panel117, "Panel218", "Zapisz", save, 232, narrow, height, [c] { c->Panel218Click(); });
    Panel216 = MakePanel(Panel117, "Panel216", "Kolory startowe", left, 264, wide, height, [c] { c->Panel216Click(); });
    Panel353 = MakePanel(Panel117, "Panel353", "Kolory użytkownika", left, 296, wide, height, [c] { c->Panel353Click(); });
    Panel354 = MakePanel(Panel117, "Panel354", "Zapisz", save, 296, narrow, height, [c] { c->Panel354Click(); });
    Panel353->Hide();
    Panel354->Hide();
    Panel201 = MakePanel(Panel117, "Panel201", "Odśwież", left, 340, wide + 4 + narrow, height, [c] { c->Panel201Click(); });
    Panel159 = MakePanel(Panel117, "Panel159", "EXIT", left, 372, wide + 4 + narrow, height, [c] { c->Panel159Click(); });
    Panel159->Hide();
}
