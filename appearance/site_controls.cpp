#include "appearance/site_controls.h"

#include <initializer_list>

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"

using vcl::TextColour;
using vcl::FieldColour;

namespace {

constexpr int LabelWidth = 176;
constexpr int FieldLeft = 192;

}  // namespace

TSiteControls::TSiteControls(vcl::TWinControl* window, vcl::TWinControl* settings, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    CreateObserverFields(settings, commands);
    CreateHorizonChooser(settings, commands);
    CreateSlots(settings, commands);

    Panel207 = MakePanel(window, "Panel207", "", 300, 60, 460, 540, [c] { c->Panel207Click(); });
    Panel207->Hide();
    MakeLabel(Panel207, "", "Wybór miejsca obserwacji", 12, 8, 300, 18);
    MakeLabel(Panel207, "", "Dwukliknij, aby wybrać", 12, 28, 300, 18);
    ListBox13 = new vcl::TListBox(Panel207);
    ListBox13->Name = "ListBox13";
    ListBox13->SetBounds(12, 50, 436, 430);
    ListBox13->SetColor(FieldColour);
    ListBox13->Font.SetColor(TextColour);
    ListBox13->OnDblClick = [c] { c->ListBox13DblClick(); };
    Panel209 = MakePanel(Panel207, "Panel209", "Dodaj", 12, 494, 90, 28, [c] { c->Panel209Click(); });
    Panel208 = MakePanel(Panel207, "Panel208", "Usuń", 112, 494, 90, 28, [c] { c->Panel208Click(); });
    Label329 = MakeLabel(Panel207, "Label329", "ZAMKNIJ", 370, 500, 80, 18, [c] { c->Label329Click(); });

    Memo13 = new vcl::TMemo(settings);
    Memo13->Name = "Memo13";
    Memo13->SetBounds(11, 85, 554, 320);
    Memo13->SetReadOnly(true);
    Memo13->Hide();
    Memo8 = new vcl::TMemo(settings);
    Memo8->Name = "Memo8";
    Memo8->SetBounds(572, 85, 269, 320);
    Memo8->Hide();
    Memo8->OnDblClick = [c] { c->Memo8DblClick(); };
    // A double click on the caption begins with its click, which already saves. A panel, so
    // that it can stand in front of the help memo (the editor places it along its foot).
    Label337 = MakePanel(settings, "Label337", "Dwukliknij, aby zapisać", 330, 412, 230, 22,
                         [c] { c->Label337Click(); });
    Label337->Hide();
}

void TSiteControls::CreateObserverFields(vcl::TWinControl* settings, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    // The captions of the fields (their labels have no names of their own).
    struct TField {
        const char* caption;
        const char* edit;
        int width;
        vcl::TEdit** field;
    } const fields[] = {
        {"Nazwa miejsca obs.", "Edit34", 240, &Edit34},
        {"Nazwa do zakryć i AV", "Edit35", 240, &Edit35},
        {"Długość geograficzna", "Edit7", 120, &Edit7},
        {"Szerokość geograficzna", "Edit6", 120, &Edit6},
        {"Strefa czasowa (Polska = 1)", "Edit9", 60, &Edit9},
        {"Czas letni  (1 tak   0 nie)", "Edit8", 60, &Edit8},
    };
    int top = 34;
    for (const TField& f : fields) {
        MakeLabel(settings, "", f.caption, 12, top + 3, LabelWidth, 18);
        *f.field = MakeEdit(settings, f.edit, FieldLeft, top, f.width);
        top += 28;
    }
    Edit34->SetEnabled(false);
    Edit35->SetEnabled(false);
    // The hemisphere switches: the window binds their clicks to its handlers of them.
    Panel91 = MakePanel(settings, "Panel91", "E", FieldLeft + 126, 34 + 2 * 28, 28, 22);
    Panel90 = MakePanel(settings, "Panel90", "N", FieldLeft + 126, 34 + 3 * 28, 28, 22);
    Image91 = MakeIcon(settings, "Image91", "Lista miejsc", FieldLeft + 250, 34, 90, 22, [c] { c->Image91Click(); });
    Image113 = MakeIcon(settings, "Image113", "www", FieldLeft + 162, 34 + 2 * 28, 50, 22, [c] { c->Image113Click(); });
    Image171 = MakeIcon(settings, "Image171", "Kolory", 760, 34, 80, 22, [c] { c->Image171Click(); });
    Image171->Hide();  // offered by day only
}

void TSiteControls::CreateHorizonChooser(vcl::TWinControl* settings, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    Panel338 = MakePanel(settings, "Panel338", "", 12, 206, 560, 82);
    Panel338->SetColor(0x141414);
    MakeLabel(Panel338, "", "Horyzont nr", 8, 10, 80, 18);
    Panel122 = MakePanel(Panel338, "Panel122", "", 90, 6, 40, 24);
    Label226 = MakeLabel(Panel338, "Label226", "", 140, 10, 410, 18);
    Panel125 = MakePanel(Panel338, "Panel125", "PREV", 8, 44, 70, 26, [c] { c->Panel125Click(); });
    Panel124 = MakePanel(Panel338, "Panel124", "NEXT", 84, 44, 70, 26, [c] { c->Panel124Click(); });
    Label590 = MakeLabel(Panel338, "Label590", "-5", 170, 48, 24, 18, [c] { c->Label590Click(); });
    Label589 = MakeLabel(Panel338, "Label589", "+5", 200, 48, 24, 18, [c] { c->Label589Click(); });
    Panel212 = MakePanel(Panel338, "Panel212", "Edycja", 240, 44, 80, 26, [c] { c->Panel212Click(); });
}

void TSiteControls::CreateSlots(vcl::TWinControl* settings, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;
    struct TSlotNames {
        const char *set, *remember;
        void (TCelvoAppearance::*setClick)();
        void (TCelvoAppearance::*rememberClick)();
    } static const slots[7] = {
        {},
        {"Image342", "Image344", &TCelvoAppearance::Image342Click, &TCelvoAppearance::Image344Click},
        {"Image345", "Image346", &TCelvoAppearance::Image345Click, &TCelvoAppearance::Image346Click},
        {"Image347", "Image348", &TCelvoAppearance::Image347Click, &TCelvoAppearance::Image348Click},
        {"Image350", "Image353", &TCelvoAppearance::Image350Click, &TCelvoAppearance::Image353Click},
        {"Image351", "Image354", &TCelvoAppearance::Image351Click, &TCelvoAppearance::Image354Click},
        {"Image352", "Image355", &TCelvoAppearance::Image352Click, &TCelvoAppearance::Image355Click},
    };
    MakeLabel(settings, "", "Zapamiętane miejsca  (↑ wybierz,  ↓ zapamiętaj bieżące)", 12, 296, 540, 18);
    for (int k = 1; k <= 6; ++k) {
        const int top = 296 + 22 * k;
        const auto& s = slots[k];
        SlotSet[k] = MakeIcon(settings, s.set, "↑", 12, top, 22, 20, [c, &s] { (c->*s.setClick)(); });
        SlotPanel[k] = MakePanel(settings, TCelvoAppearance::SlotPanels[k], "", 38, top, 480, 20);
        SlotPanel[k]->SetAlignment(vcl::taLeftJustify);
        SlotRemember[k] =
            MakeIcon(settings, s.remember, "↓", 522, top, 22, 20, [c, &s] { (c->*s.rememberClick)(); });
    }
}

void TSiteControls::PlaceEditor() {
    Memo13->SetTop(85);
    Memo8->SetBounds(572, 85, 269, Memo8->Height());
    // The editor stands in front of the settings panel's other controls, its save caption
    // along the foot of the help.
    Label337->SetBounds(Memo13->Left(), Memo13->Top() + Memo13->Height() - Label337->Height(), Memo13->Width(),
                        Label337->Height());
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Memo13, Memo8, Label337}) c->BringToFront();
}
