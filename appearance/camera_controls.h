// The camera panel on Qt, bound to TCelvoAppearance: Panel355 "CCD" (hidden until opened)
// with the chip list ListBox33 in a fixed-pitch font, "Odblokuj wybór CCD i F" (Panel356),
// the focal-length box ComboBox2 and the hidden SpinEdit4 (10..6000) behind it, the result
// labels Label549, Label547, Label548 and Label550, the turn label Label546, the check box
// CheckBox29, the editor links Label555 and Label554 with their memo Memo30, and the closing
// picture Image267.
#pragma once
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

class TCameraControls {
public:
    TCameraControls(vcl::TForm* window, TCelvoAppearance& commands);
    TCameraControls(const TCameraControls&) = delete;
    TCameraControls& operator=(const TCameraControls&) = delete;

    vcl::TPanel *Panel355 = nullptr, *Panel356 = nullptr;
    vcl::TListBox* ListBox33 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TSpinEdit* SpinEdit4 = nullptr;
    vcl::TLabel *Label546 = nullptr, *Label547 = nullptr, *Label548 = nullptr, *Label549 = nullptr,
                *Label550 = nullptr, *Label554 = nullptr, *Label555 = nullptr;
    vcl::TCheckBox* CheckBox29 = nullptr;
    vcl::TMemo* Memo30 = nullptr;
    vcl::TImage* Image267 = nullptr;
};
