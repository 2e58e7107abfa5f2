// The display-mode controls of the main window on Qt, bound to TCelvoAppearance:
//   Panel89   the warning before the day mode turns the screen white (hidden until asked):
//             Label174 "UWAGA", Label176 "Monitor zaświeci na biało!", Label177 "Czy włączyć
//             tryb dzienny?", the answers Label178 "TAK" and Label179 "NIE" with the key
//             labels Label512 "Enter" and Label513 "Esc" under them, and our own picture
//             Image178 (a crescent turning into a rayed sun);
//   Label4, Label181   "kol-4" on the command bar Panel1 (unless the window has them), the
//             request to change the mode, and the day mode's lamp Shape53 beside Label4;
// and the night-mode note Memo25 (made by the interaction part) gets its eleven lines in a
// fixed-pitch font, in the dark red of the night it shows in, sized to show them whole.
#pragma once
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

class TModeControls {
public:
    TModeControls(vcl::TForm* window, vcl::TPanel* commandBar, TCelvoAppearance& commands);
    TModeControls(const TModeControls&) = delete;
    TModeControls& operator=(const TModeControls&) = delete;

    // The warning centred in the window's client area, Label181 at the bar's right end.
    void Place(int clientWidth, int clientHeight);

    vcl::TPanel* Panel89 = nullptr;
    vcl::TLabel *Label174 = nullptr, *Label176 = nullptr, *Label177 = nullptr, *Label178 = nullptr,
                *Label179 = nullptr, *Label512 = nullptr, *Label513 = nullptr;
    vcl::TImage* Image178 = nullptr;
    vcl::TLabel *Label4 = nullptr, *Label181 = nullptr;
    vcl::TShape* Shape53 = nullptr;  // beside Label4: lit by day

private:
    vcl::TPanel* commandBar_;
};
