#include "appearance/camera_controls.h"

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"
#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"

using vcl::TextColour;
using vcl::FieldColour;

TCameraControls::TCameraControls(vcl::TForm* window, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;

    Panel355 = MakePanel(window, "Panel355", "", 0, 79, 300, 480);
    Panel355->SetColor(vcl::clOlive);
    MakeLabel(Panel355, "", "CCD", 10, 6, 60, 18)->Font.SetStyle(vcl::fsBold);
    Image267 = MakeIcon(Panel355, "Image267", "✕", 274, 4, 20, 20, [c] { c->Image267Click(); });

    Label555 = MakeLabel(Panel355, "Label555", "Edytuj plik z matrycami", 10, 30, 280, 18, [c] { c->Label555Click(); });
    ListBox33 = new vcl::TListBox(Panel355);
    ListBox33->Name = "ListBox33";
    ListBox33->SetBounds(10, 50, 280, 170);
    ListBox33->SetColor(FieldColour);
    ListBox33->Font.SetColor(TextColour);
    ListBox33->Font.SetName("Monospace");
    ListBox33->Font.SetSize(8);
    ListBox33->OnClick = [c] { c->ListBox33Click(); };
    // The chips' sizes with the decimal sign of the language, the lines kept as the file has them.
    ListBox33->ShownText = [](const std::string& line) { return vcl::NumberInLanguage(line, UiLanguage == "english"); };
    ListBox33->SetEnabled(false);

    Panel356 = MakePanel(Panel355, "Panel356", "Odblokuj wybór CCD i F", 10, 228, 280, 26, [c] { c->Panel356Click(); });

    Label554 = MakeLabel(Panel355, "Label554", "Edytuj plik z ogniskowymi", 10, 262, 280, 18, [c] { c->Label554Click(); });
    ComboBox2 = new vcl::TComboBox(Panel355);
    ComboBox2->Name = "ComboBox2";
    ComboBox2->SetBounds(10, 282, 120, 22);
    ComboBox2->OnClick = [c] { c->ComboBox2Click(); };
    ComboBox2->OnEditDone = [c] { c->ComboBox2EditDone(); };
    ComboBox2->SetEnabled(false);
    // The focal length as a whole number; the focal-length box's choice goes through it.
    SpinEdit4 = new vcl::TSpinEdit(Panel355);
    SpinEdit4->Name = "SpinEdit4";
    SpinEdit4->SetMinValue(10);
    SpinEdit4->SetMaxValue(6000);
    SpinEdit4->SetBounds(140, 282, 80, 22);
    SpinEdit4->Hide();

    Label549 = MakeLabel(Panel355, "Label549", "", 10, 314, 280, 18);
    Label547 = MakeLabel(Panel355, "Label547", "", 10, 334, 280, 18);
    Label548 = MakeLabel(Panel355, "Label548", "", 10, 354, 280, 18);
    Label550 = MakeLabel(Panel355, "Label550", "", 10, 374, 280, 18);
    for (vcl::TLabel* l : {Label549, Label547, Label548, Label550}) l->Font.SetColor(0xFFFFFF);

    Label546 = MakeLabel(Panel355, "Label546", "Kąt obrotu", 10, 402, 280, 18, [c] { c->Label546Click(); });
    Label546->Font.SetStyle(vcl::fsUnderline);
    Label546->SetHint("  Kliknij w ten napis  ");
    Label546->SetShowHint(true);

    CheckBox29 = new vcl::TCheckBox(Panel355);
    CheckBox29->Name = "CheckBox29";
    CheckBox29->SetCaption("Włącz wyświetlanie matrycy");
    CheckBox29->SetBounds(10, 430, 280, 20);
    CheckBox29->Font.SetColor(TextColour);
    CheckBox29->OnClick = [c] { c->CheckBox29Click(); };

    // The list editor covers most of the panel while shown (the layout places it).
    Memo30 = new vcl::TMemo(Panel355);
    Memo30->Name = "Memo30";
    Memo30->SetBounds(10, 5, 200, 468);
    Memo30->SetScrollBars(vcl::ssVertical);
    Memo30->SetWordWrap(false);
    Memo30->Font.SetName("Monospace");
    Memo30->SetHint("  Dwukliknij w tekst, aby zapisać zmiany  ");
    Memo30->SetShowHint(true);
    Memo30->OnDblClick = [c] { c->Memo30DblClick(); };
    Memo30->Hide();

    Panel355->Hide();
}
