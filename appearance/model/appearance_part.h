// The main window's commands of colours and observing sites, without Qt: the load, save and
// switch commands of the colour sets and the site commands of the settings panel and the
// site-choice panel. They work on the window's controls by name through Controls() (the
// plain store without a window), keep the handlers' names of the main window, and leave to
// the window what only a window can do (the hooks below). The main window derives from it.
#pragma once
#include <string>

struct TSitePanelTexts;

class TCelvoAppearance {
public:
    virtual ~TCelvoAppearance() = default;

    // --- colour sets (each load or save ends with the colour editor refreshed and shown) ---
    void Panel217Click();  // "Kolory użytkownika": first screen set
    void Panel353Click();  // "Wczytaj kolory #2": second screen set
    void Panel215Click();  // "Kolory do wydruku": print set
    void Panel216Click();  // "Kolory startowe": defaults into entries 1..100
    void Panel219Click();  // "Zapisz": first screen set
    void Panel354Click();  // "Zapisz #2": second screen set (100 lines)
    void Panel218Click();  // "Zapisz": print set
    void Button75Click();  // back to the first screen set, redraw
    void Image232Click();  // the print-colour switch (F8, MENU picture, chart openers)
    // A press on the map (unless CheckBox81 is checked): over an always-night sky it leaves
    // the print set for the first screen set. Returns true when it did.
    bool MapPressLeavesPrintColours();

    // --- observing sites ---
    void LoadSiteFile(int number);  // the one routine behind every site change
    void Image342Click() { SetSlotSite(1); }
    void Image345Click() { SetSlotSite(2); }
    void Image347Click() { SetSlotSite(3); }
    void Image350Click() { SetSlotSite(4); }
    void Image351Click() { SetSlotSite(5); }
    void Image352Click() { SetSlotSite(6); }
    void Image344Click() { RememberSlotSite(1); }
    void Image346Click() { RememberSlotSite(2); }
    void Image348Click() { RememberSlotSite(3); }
    void Image353Click() { RememberSlotSite(4); }
    void Image354Click() { RememberSlotSite(5); }
    void Image355Click() { RememberSlotSite(6); }
    void Panel124Click() { StepSiteNumber(+1); }  // NEXT
    void Panel125Click() { StepSiteNumber(-1); }  // PREV
    void Label589Click() { StepSiteNumber(+5); }  // +5
    void Label590Click() { StepSiteNumber(-5); }  // -5
    void ListBox13DblClick();  // choose from the site-choice list
    void Panel209Click();      // "Dodaj"
    void Panel208Click();      // "Usuń"
    void Label329Click();      // "ZAMKNIJ" of the site-choice panel
    void Panel207Click() { Label329Click(); }
    void Panel212Click();      // "Edycja": opens the site editor
    void Memo8DblClick();      // the site editor's save (also Label337)
    void Label337Click() { Memo8DblClick(); }
    void Image113Click();      // the location page of the satellite-pass site

    // The slot caption panels, slot 1 to 6.
    static const char* const SlotPanels[7];

protected:
    // --- hooks the window fills in ---
    // The colour editor's refresh (swatches from the table, entry 1 selected, title, editor
    // hidden, map redrawn); without the editor the map is redrawn.
    virtual void Label279Click();
    // Swatches of the map entries repainted and entry 1 selected in the colour editor.
    virtual void ShowMapSwatches() {}
    // Hides the MENU panel and redraws the map; without a window only the redraw.
    virtual void Panel339Click();
    // The selected line of the site-choice list, -1 for none.
    virtual int ListBox13ItemIndex() { return -1; }
    // Places the site editor's memos (help at top 85; text at left 572, top 85, width 269).
    virtual void PlaceSiteEditor() {}

private:
    void SetColourTitle(const char* polish, const char* english);
    void AfterColourFileWork();
    void SetSlotSite(int slot);
    void RememberSlotSite(int slot);
    void StepSiteNumber(int step);
    void ShowSite(const TSitePanelTexts& texts);
    template <typename Load>
    bool ChangeSite(Load load);
};
