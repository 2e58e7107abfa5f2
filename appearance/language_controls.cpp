#include "appearance/language_controls.h"

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"

using vcl::PanelColour;
using vcl::TextColour;
using vcl::FieldColour;

namespace {

// The title of the program help: the program's name on a dark ground, with a starry band.
void DrawHelpTitle(vcl::TImage& image) {
    const int w = image.Width(), h = image.Height();
    image.Picture.Bitmap().SetSize(w, h);
    vcl::TCanvas& c = image.Canvas();
    c.Brush.SetColor(0x080808);
    c.FillRect(vcl::Bounds(0, 0, w, h));
    // A fixed scatter of faint stars (a small linear congruential sequence).
    uint32_t seed = 12345;
    for (int i = 0; i < 160; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % static_cast<uint32_t>(w));
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % static_cast<uint32_t>(h));
        c.SetPixel(x, y, (i % 5 == 0) ? 0x4040A0 : 0x202060);
    }
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("Arial");
    c.Font.SetSize(40);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(0x2828C8);  // a red that keeps the night view dark and reads by day
    const std::string title = "VELMORA";
    c.TextOut((w - c.TextWidth(title)) / 2, (h - c.TextHeight(title)) / 2, title);
}

}  // namespace

TLanguageControls::TLanguageControls(vcl::TForm* window, vcl::TPanel* settings, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;

    // The key help: 65 lines in aligned columns.
    Memo10 = new vcl::TMemo(window);
    Memo10->Name = "Memo10";
    Memo10->SetBounds(40, 40, 860, 620);
    Memo10->SetReadOnly(true);
    Memo10->SetScrollBars(vcl::ssVertical);
    Memo10->SetWordWrap(false);
    Memo10->SetColor(PanelColour);
    Memo10->Font.SetColor(TextColour);
    Memo10->Font.SetName("Courier New");
    Memo10->Font.SetSize(10);
    Memo10->Hide();

    // The help text ("POMOC" on the command bar and the left tile, "HELP" on the top bar):
    // the language's "./help.txt" or "./help_eng.txt"; the layout sizes and centres it.
    Memo4 = new vcl::TMemo(window);
    Memo4->Name = "Memo4";
    Memo4->SetBounds(360, 60, 560, 450);
    Memo4->SetReadOnly(true);
    Memo4->SetScrollBars(vcl::ssVertical);
    Memo4->SetWordWrap(true);
    Memo4->SetColor(PanelColour);
    Memo4->Font.SetColor(TextColour);
    Memo4->Font.SetName("Courier New");
    Memo4->Font.SetSize(9);
    Memo4->Hide();

    // The program help (F1): a title picture over the language's "./pomoc_vm_pol.txt" or
    // "./pomoc_vm_eng.txt".
    Panel375 = MakePanel(window, "Panel375", "", 0, 0, 800, 600);
    Panel375->SetColor(PanelColour);
    Image357 = new vcl::TImage(Panel375);
    Image357->Name = "Image357";
    Image357->SetBounds(0, 0, 800, 200);
    DrawHelpTitle(*Image357);
    Memo29 = new vcl::TMemo(Panel375);
    Memo29->Name = "Memo29";
    Memo29->SetBounds(0, 200, 800, 400);
    Memo29->SetReadOnly(true);
    Memo29->SetScrollBars(vcl::ssVertical);
    Memo29->SetWordWrap(true);
    Memo29->SetColor(PanelColour);
    Memo29->Font.SetColor(TextColour);
    Memo29->Font.SetName("Courier New");
    Memo29->Font.SetSize(10);
    Panel375->Hide();

    if (!settings) return;
    // The language toggle.
    Label222 = MakeLabel(settings, "Label222", "Wersja językowa", 456, 150, 118, 18);
    Label227 = MakeLabel(settings, "Label227", "<--", 456, 172, 30, 18, [c] { c->Label221Click(); });
    Image86 = MakeIcon(settings, "Image86", "F4", 490, 170, 30, 22, [c] { c->Label221Click(); });
    Label221 = MakeLabel(settings, "Label221", "polski", 526, 172, 48, 18, [c] { c->Label221Click(); });
    Label221->Hide();

    // The constellation-name language: the caption Label516 and the word Label515 (the
    // settings part's) open the list, which lies under the word.
    if (auto* label = vcl::FindControl(*window, "Label516")) label->OnClick = [c] { c->Label516Click(); };
    if (auto* label = vcl::FindControl(*window, "Label515")) {
        label->OnClick = [c] { c->Label515Click(); };
        ListBox29 = new vcl::TListBox(settings);
        ListBox29->Name = "ListBox29";
        ListBox29->SetBounds(label->Left(), label->Top() + 20, 160, 110);
        ListBox29->SetColor(FieldColour);
        ListBox29->Font.SetColor(TextColour);
        ListBox29->OnClick = [c] { c->ListBox29Click(); };
        // A click on the list below its entries picks none: the list closes all the same.
        vcl::TListBox* list = ListBox29;
        ListBox29->OnMouseUp = [c, list](vcl::TMouseButton button, vcl::TShiftState, int x, int y) {
            if (button != vcl::mbLeft || !list->Visible()) return;
            if (x < 0 || y < 0 || x >= list->Width() || y >= list->Height() || list->ItemAtPos(x, y) >= 0) return;
            list->SetItemIndex(-1);
            c->ListBox29Click();
        };
        ListBox29->Hide();
    }
}
