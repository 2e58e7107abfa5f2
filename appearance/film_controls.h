// The film panel on Qt, bound to TCelvoAppearance: Panel428 (hidden until opened, 357 high,
// 107 folded) with the commands "START - 1" (Button139), "START - n" / "STOP" (Button136),
// the recording indicator Shape98 with Label658, "Pokaż napisy" (Button138), "Zapisz dane i
// zamknij panel" (Button137) and the fold switch Panel432 in its top strip; below them the
// frame file's stem, number and folder (Edit104, Edit105, Edit106), the three captions
// (Edit107..Edit109) with their sizes, x and y (SpinEdit7..11, SpinEdit14..17), the caption
// font Edit110 with "Font" (Panel430), the check boxes CheckBox79 "Napisy na ekranie" and
// CheckBox78 "Pusta plansza", the colour button Panel429, "Inne napisy" (Panel431), the jump
// to the centre object's next transit (Label654) and the free caption text Memo27 over the
// top of the panel.
#pragma once
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

class TFilmControls {
public:
    TFilmControls(vcl::TForm* window, TCelvoAppearance& commands);
    TFilmControls(const TFilmControls&) = delete;
    TFilmControls& operator=(const TFilmControls&) = delete;

    vcl::TPanel *Panel428 = nullptr, *Panel429 = nullptr, *Panel430 = nullptr, *Panel431 = nullptr,
                *Panel432 = nullptr;
    vcl::TEdit *Edit104 = nullptr, *Edit105 = nullptr, *Edit106 = nullptr, *Edit107 = nullptr, *Edit108 = nullptr,
               *Edit109 = nullptr, *Edit110 = nullptr;
    vcl::TSpinEdit *SpinEdit7 = nullptr, *SpinEdit8 = nullptr, *SpinEdit9 = nullptr, *SpinEdit10 = nullptr,
                   *SpinEdit11 = nullptr, *SpinEdit14 = nullptr, *SpinEdit15 = nullptr, *SpinEdit16 = nullptr,
                   *SpinEdit17 = nullptr;
    vcl::TCheckBox *CheckBox78 = nullptr, *CheckBox79 = nullptr;
    vcl::TButton *Button136 = nullptr, *Button137 = nullptr, *Button138 = nullptr, *Button139 = nullptr;
    vcl::TShape* Shape98 = nullptr;
    vcl::TLabel *Label654 = nullptr, *Label657 = nullptr, *Label658 = nullptr;
    vcl::TMemo* Memo27 = nullptr;
};
