#include "appearance/model/appearance_part.h"

#include <optional>

#include "appearance/model/colours.h"
#include "appearance/model/sites.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/model/control_store.h"
#include "shell/model/shell_globals.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

const char* const TCelvoAppearance::SlotPanels[7] = {"",         "Panel413", "Panel414",
                                                     "Panel415", "Panel420", "Panel419",
                                                     "Panel418"};

namespace {
constexpr uint32_t clBlack = 0x000000;
constexpr uint32_t clMaroon = 0x000080;
}  // namespace

// --- colour sets -------------------------------------------------------------------------

void TCelvoAppearance::Label279Click() { Astro()->Redraw(); }
void TCelvoAppearance::Panel339Click() { Astro()->Redraw(); }

void TCelvoAppearance::SetColourTitle(const char* polish, const char* english) {
    if (UiLanguage == "polski") Controls().SetText("Label268", polish);
    if (UiLanguage == "english") Controls().SetText("Label268", english);
}

void TCelvoAppearance::AfterColourFileWork() {
    Label279Click();
    Controls().SetVisible("Panel117", true);
}

void TCelvoAppearance::Panel217Click() {
    SetColourTitle("Kolory mapy", "Map colours");
    LoadFirstScreenSet();
    AfterColourFileWork();
}

void TCelvoAppearance::Panel353Click() {
    SetColourTitle("Kolory użytkownika 2", "User 2 colours");
    LoadSecondScreenSet();
    AfterColourFileWork();
}

void TCelvoAppearance::Panel215Click() {
    SetColourTitle("Kolory do druku", "Printer colours");
    LoadPrintSet();
    AfterColourFileWork();
}

void TCelvoAppearance::Panel216Click() {
    SetColourTitle("Kolory startowe", "Default colours");
    LoadDefaultColours();
    AfterColourFileWork();
}

void TCelvoAppearance::Panel219Click() {
    SetColourTitle("Kolory mapy", "Map colours");
    SaveFirstScreenSet();
    AfterColourFileWork();
}

void TCelvoAppearance::Panel354Click() {
    SetColourTitle("Kolory użytkownika 2", "User 2 colours");
    SaveSecondScreenSet();
    AfterColourFileWork();
}

void TCelvoAppearance::Panel218Click() {
    SetColourTitle("Kolory do druku", "Printer colours");
    SavePrintSet();
    AfterColourFileWork();
}

void TCelvoAppearance::Button75Click() {
    SetColourTitle("Kolory mapy", "Map colours");
    BackToScreenColours();
    ShowMapSwatches();
    SetColourTitle("Kolory Mapy", "Map colours");
    Astro()->Redraw();
}

void TCelvoAppearance::Image232Click() {
    // The map is drawn once in the print colours over a night sky; the sky setting comes
    // back afterwards, also when the print file cannot be read.
    struct Restore {
        int32_t saved = AlwaysNightSky;
        ~Restore() { AlwaysNightSky = saved; }
    } restore;
    if (PrinterColoursActive == 0) {
        AlwaysNightSky = 1;
        LoadPrintSet();
        ShowMapSwatches();
        SetColourTitle("Kolory do druku", "Printer colours");
        Panel339Click();
    } else {
        Button75Click();
    }
}

bool TCelvoAppearance::MapPressLeavesPrintColours() {
    if (PrinterColoursActive != 1 || AlwaysNightSky != 1) return false;
    Button75Click();
    return true;
}

// --- observing sites ---------------------------------------------------------------------

void TCelvoAppearance::ShowSite(const TSitePanelTexts& t) {
    TControls& c = Controls();
    c.SetText("Panel122", t.HorizonNumber);
    for (const char* label : {"Label226", "Label602", "Label705"}) c.SetText(label, t.Description);
    c.SetText("Edit34", t.SiteName);
    c.SetText("Edit7", t.Longitude);
    c.SetText("Panel91", t.LongitudeSide);
    c.SetText("Edit6", t.Latitude);
    c.SetText("Panel90", t.LatitudeSide);
    c.SetText("Edit9", t.TimeZone);
    c.SetText("Edit35", t.ShortName);
    c.SetText("Edit96", t.PassLink);
    c.SetEnabled("Button118", !t.PassLink.empty());
    c.SetText("Edit114", t.IssLink);
    c.SetEnabled("Button143", !t.IssLink.empty());
}

// The number box shows the file asked for even when that file fails to load. Returns
// whether a site was loaded.
template <typename Load>
bool TCelvoAppearance::ChangeSite(Load load) {
    try {
        const std::optional<TSitePanelTexts> texts = load();
        if (texts) ShowSite(*texts);
        return texts.has_value();
    } catch (...) {
        Controls().SetText("Panel122", vcl::IntToStr(CurrentHorizonNumber));
        throw;
    }
}

void TCelvoAppearance::LoadSiteFile(int number) {
    Controls().SetText("Panel122", vcl::IntToStr(number));
    ShowSite(::LoadSiteFile(number));
}

void TCelvoAppearance::SetSlotSite(int slot) {
    ChangeSite([slot] { return std::optional(SetSiteFromSlot(slot)); });
}

void TCelvoAppearance::RememberSlotSite(int slot) {
    RememberSiteInSlot(slot);
    Controls().SetText(SlotPanels[slot], Controls().GetText("Label226"));
}

void TCelvoAppearance::StepSiteNumber(int step) {
    ChangeSite([step] { return std::optional(StepSite(step)); });
}

void TCelvoAppearance::ListBox13DblClick() {
    const int index = ListBox13ItemIndex();
    if (ChangeSite([index] { return ChooseSiteFromList(index); }))
        Controls().SetVisible("Panel207", false);
}

void TCelvoAppearance::Panel209Click() {
    TControls& c = Controls();
    AddSiteRecord({c.GetText("Edit34"), c.GetText("Edit35"), c.GetText("Edit9"), c.GetText("Edit7"),
                   c.GetText("Edit6")});
    c.SetLines("ListBox13", SiteChoiceItems);
}

void TCelvoAppearance::Panel208Click() {
    if (DeleteSiteRecord(ListBox13ItemIndex())) Controls().SetLines("ListBox13", SiteChoiceItems);
}

void TCelvoAppearance::Label329Click() { Controls().SetVisible("Panel207", false); }

void TCelvoAppearance::Panel212Click() {
    TControls& c = Controls();
    const bool day = DisplayMode == 2;
    for (const char* memo : {"Memo8", "Memo13"}) {
        c.SetFontColour(memo, day ? clBlack : clMaroon);
        c.SetColour(memo, day ? static_cast<uint32_t>(ColourTable[105]) : clBlack);
    }
    PlaceSiteEditor();
    c.SetLines("Memo8", OpenSiteEditor(vcl::StrToInt(c.GetText("Panel122"))));
    c.SetVisible("Memo8", true);
    c.SetLines("Memo13", vcl::LoadTextLines(vcl::ResolveName(SiteEditorHelpFile(UiLanguage))));
    c.SetVisible("Memo13", true);
    c.SetVisible("Label337", true);
}

void TCelvoAppearance::Memo8DblClick() {
    TControls& c = Controls();
    std::vector<std::string> saved;
    const TSitePanelTexts t = SaveSiteEditor(c.GetLines("Memo8"), &saved);
    c.SetLines("Memo8", saved);
    c.SetVisible("Memo13", false);
    ShowSite(t);
    c.SetVisible("Memo8", false);
    c.SetVisible("Label337", false);
    c.SetLines("ListBox13", SiteChoiceItems);
}

void TCelvoAppearance::Image113Click() {
    TControls& c = Controls();
    std::string longitude = c.GetText("Edit7"), latitude = c.GetText("Edit6");
    std::string address;
    try {
        address = LocationPageAddress(longitude, c.GetText("Panel91"), latitude, c.GetText("Panel90"));
    } catch (...) {
        c.SetText("Edit7", longitude);  // the edits are normalised also when a number fails
        c.SetText("Edit6", latitude);
        throw;
    }
    c.SetText("Edit7", longitude);
    c.SetText("Edit6", latitude);
    Astro()->DropStayOnTop();
    vcl::Opener().Open("open", address, nullptr);
}
