// The controls of the observing sites on Qt, bound to the site commands of TCelvoAppearance:
//  - on the settings panel: the observer fields (site name Edit34 and short name Edit35,
//    shown disabled; longitude Edit7 with "E"/"W" Panel91; latitude Edit6 with "N"/"S"
//    Panel90; time zone Edit9; summer time Edit8), the site-list picture Image91, the
//    location-page picture Image113, the colour-editor picture Image171 (shown by day), the
//    horizon chooser Panel338 (description Label226, number Panel122, "PREV", "NEXT", "-5",
//    "+5", "Edycja") and the six remembered sites (caption panels Panel413, Panel414,
//    Panel415, Panel420, Panel419, Panel418, each with its set and remember pictures);
//  - the site-choice panel Panel207 on the window ("Wybór miejsca obserwacji", the list
//    ListBox13, "Dodaj", "Usuń", "ZAMKNIJ");
//  - the site editor on the settings panel (Memo8 with the file text, Memo13 with its help,
//    Label337 "Dwukliknij, aby zapisać").
// Every control carries its name; the window reaches them by name through Controls().
#pragma once
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

class TSiteControls {
public:
    // `window` holds the site-choice panel; `settings` (the settings panel) the rest.
    TSiteControls(vcl::TWinControl* window, vcl::TWinControl* settings, TCelvoAppearance& commands);
    TSiteControls(const TSiteControls&) = delete;
    TSiteControls& operator=(const TSiteControls&) = delete;

    // --- settings panel: the observer ---
    vcl::TEdit *Edit34 = nullptr, *Edit35 = nullptr, *Edit7 = nullptr, *Edit6 = nullptr, *Edit9 = nullptr,
               *Edit8 = nullptr;
    vcl::TPanel *Panel91 = nullptr, *Panel90 = nullptr;
    vcl::TImage *Image91 = nullptr, *Image113 = nullptr, *Image171 = nullptr;
    // --- settings panel: the horizon chooser ---
    vcl::TPanel* Panel338 = nullptr;
    vcl::TLabel* Label226 = nullptr;   // the description of the active site
    vcl::TPanel* Panel122 = nullptr;   // its file number
    vcl::TPanel *Panel125 = nullptr, *Panel124 = nullptr, *Panel212 = nullptr;  // PREV, NEXT, "Edycja"
    vcl::TLabel *Label590 = nullptr, *Label589 = nullptr;                       // -5, +5
    // --- settings panel: the remembered sites, slot 1..6 ---
    vcl::TPanel* SlotPanel[7] = {};
    vcl::TImage* SlotSet[7] = {};       // Image342, Image345, Image347, Image350, Image351, Image352
    vcl::TImage* SlotRemember[7] = {};  // Image344, Image346, Image348, Image353, Image354, Image355

    // --- the site-choice panel ---
    vcl::TPanel* Panel207 = nullptr;   // "Wybór miejsca obserwacji"
    vcl::TListBox* ListBox13 = nullptr;
    vcl::TPanel* Panel209 = nullptr;   // "Dodaj"
    vcl::TPanel* Panel208 = nullptr;   // "Usuń"
    vcl::TLabel* Label329 = nullptr;   // "ZAMKNIJ"
    // --- the site editor ---
    vcl::TMemo* Memo8 = nullptr;       // the site file being edited
    vcl::TMemo* Memo13 = nullptr;      // the editor's help
    vcl::TPanel* Label337 = nullptr;   // "Dwukliknij, aby zapisać"

    // Places the editor memos as "Edycja" wants them.
    void PlaceEditor();

private:
    void CreateObserverFields(vcl::TWinControl* settings, TCelvoAppearance& commands);
    void CreateHorizonChooser(vcl::TWinControl* settings, TCelvoAppearance& commands);
    void CreateSlots(vcl::TWinControl* settings, TCelvoAppearance& commands);
};
