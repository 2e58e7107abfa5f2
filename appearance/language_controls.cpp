#include "appearance/language_controls.h"

#include "appearance/control_kit.h"
#include "appearance/model/appearance_part.h"

using namespace appearance;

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
        ListBox29->Hide();
    }
}
