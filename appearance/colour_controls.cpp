#include "appearance/colour_controls.h"

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"
#include "state/colour_editor.h"
#include "state/colour_editor_panel.h"

using namespace colours;

TColourControls::TColourControls(vcl::TWinControl* window, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    Panel117 = new vcl::TPanel(window);
    Panel117->Name = "Panel117";
    Panel117->SetBounds(271, 120, 806, 559);
    Panel117->SetColor(vcl::clSilver);
    Panel117->OnClick = [c] { c->Panel117Click(); };
    Panel117->Hide();
    Label268 = MakeBlackLabel(Panel117, "Label268", "KOLORY", 12, 6, 200, 20);
    Label268->Font.SetStyle(vcl::fsBold);
    Label268->Font.SetSize(10);
    Image256 = MakeIcon(Panel117, "Image256", "X", 780, 4, 22, 22, [c] { c->Image256Click(); });

    // Swatches with their store labels, in columns: the first down the left edge, the others
    // below the digit block. Hidden rows take no place.
    MakeBlackLabel(Panel117, "Label325", "Edytuj", 2, 28, 40, 14)->Font.SetStyle(vcl::fsBold);
    MakeBlackLabel(Panel117, "Label326", "Zapisz kolor", 60, 28, 120, 14)->Font.SetStyle(vcl::fsBold);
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
            vcl::TPanel* p = MakeSwatch(Panel117, swatch, left, top, 18, 14, vcl::clBlack, [c, swatch] { c->ColourSwatchClick(swatch); });
            p->SetVisible(!r.SwatchHidden);
            Swatches[swatch] = p;
        }
        const std::string label = r.Label;
        vcl::TLabel* l = MakeBlackLabel(Panel117, label, r.Caption, left + 22, top, 150, 14, [c, label] { c->ColourStoreClick(label); });
        l->SetVisible(!r.LabelHidden);
        StoreLabels[label] = l;
        if (!r.LabelHidden) ++row;
    }

    vcl::TColourDigitHandlers h;
    h.Up = [c](int digit) { c->DigitUpClick(digit); };
    h.Down = [c](int digit) { c->DigitDownClick(digit); };
    h.F = [c] { c->Panel160Click(); };
    h.Zero = [c] { c->Panel161Click(); };
    h.Compose = [c] { c->Button55Click(); };
    h.Decompose = [c] { c->Button56Click(); };
    h.Palette = [c](const std::string& panel) { c->PaletteClick(panel); };
    static_cast<vcl::TColourDigitBlock&>(*this) = vcl::MakeColourDigitBlock(
        Panel117, h, "Button55", {TColourEditor::DigitLabels, TColourEditor::UpButtons, TColourEditor::DownButtons}, Palette);

    // The colour files: load on the left, save on the right of each set; then "Odśwież". Wide
    // enough for the longest captions of either language ("Wczytaj kolory do druku", "Zapisz
    // Drk").
    constexpr int left = 566, wide = 150, save = left + wide + 4, narrow = 80, height = 26;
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
