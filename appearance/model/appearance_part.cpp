#include "appearance/model/appearance_part.h"

#include <string_view>
#include <algorithm>

#include <optional>

#include "core/window_globals.h"
#include "appearance/model/button_pictures.h"
#include "state/colour_files.h"
#include "state/colours.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "core/commands.h"
#include "appearance/model/language.h"
#include "state/site_files.h"
#include "state/theme.h"
#include "appearance/model/theme_table.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/controls.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "core/time_globals.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "state/pictures.h"

const char* const TCelvoAppearance::SlotPanels[7] = {"",         "Panel413", "Panel414",
                                                     "Panel415", "Panel420", "Panel419",
                                                     "Panel418"};

namespace {
constexpr uint32_t clBlack = 0x000000;
constexpr uint32_t clMaroon = 0x000080;
}  // namespace

// --- display mode, theme, language -------------------------------------------------------

namespace {

void SetVisible(std::initializer_list<const char*> controls, bool visible) {
    for (const char* c : controls) controls::SetVisible(c, visible);
}

}  // namespace

void TCelvoAppearance::Label4Click() {
    DisplayMode = NextDisplayMode(DisplayMode);
    const bool night = DisplayMode == 1;
    TControls& c = Controls();
    c.SetVisible("Panel87", night);  // covers the scroll bar of the user date list
    if (night) {
        ThemeTextColour = appearance::kNightText;
        ThemeBackColour = 0x000000;
        ThemePanelColour = 0x000014;
        SetControlWidth("Panel275", 280);
        c.SetColour("Shape3", 0x000033);
        ThemeDimColour = 0x000066;
        ThemeAccentColour = 0x000088;
        // Notices in place of the day-only functions, the day-only pictures hidden, strips
        // over the scroll bars of the asteroid and comet lists.
        SetVisible({"Panel259", "Panel272"}, true);
        SetVisible({"Panel281", "Image171", "Image318", "Image204", "Image157", "Image158", "Image403"}, false);
        SetVisible({"Panel256", "Panel326"}, true);
        SetVisible({"Image232", "CheckBox28"}, false);
        c.SetColour("Memo12", static_cast<uint32_t>(ThemeBackColour));
        c.SetFontColour("Memo12", static_cast<uint32_t>(ThemeTextColour));
    } else {
        ThemeTextColour = 0x000000;
        ThemeBackColour = 0xFFFFFF;
        ThemePanelColour = ColourTable[105];
        c.SetColour("Shape3", 0xAAAAAA);
        ThemeDimColour = 0x999999;
        ThemeAccentColour = 0x2222FF;
        SetVisible({"Panel259", "Panel272"}, false);
        SetControlWidth("Panel275", 333);
        // The "Colours" tab hidden by night comes back with the other day functions.
        SetVisible({"Panel281", "Image171", "Image274", "Image318", "Image204", "Image157", "Image158", "Image403"},
                   true);
        SetVisible({"Panel256", "Panel326"}, false);
        c.SetVisible("Image232", true);
        c.SetVisible("Memo25", false);  // the note that names the night mode goes with the night
        c.SetColour("Memo12", 0xAAAAAA);
        c.SetFontColour("Memo12", 0x000000);
        c.SetVisible("CheckBox28", true);
    }
    SetMemoScrollBar("Memo3", !night);
    SetMemoScrollBar("Memo4", !night);
    if (!night) SetControlWidth("ListBox12", 966);
    Button4Click();
    RunCommand("RealignIconBar");  // the window's icon bar at its right edge
}

void TCelvoAppearance::Button4Click() {
    // The window's own ground takes the background as it stands: white right after the
    // switch to day, by day otherwise the sky colour of the last redraw.
    controls::SetColour("Celvo", static_cast<uint32_t>(ThemeBackColour));
    DayPanelColour = ColourTable[59];
    NightPanelColour = ColourTable[58];
    ThemeTextColour = appearance::kNightText;
    ThemeBackColour = 0x000000;
    ThemePanelColour = 0x000014;
    if (DisplayMode == 2) {
        ThemeTextColour = 0x000000;
        ThemeBackColour = ColourTable[105];
        ThemePanelColour = ColourTable[105];
    }
    ApplyThemeTable();
    if (!missingListFiles_.empty() && missingListFiles_ != reportedListFiles_) {
        std::string message = "Missing or unreadable list files (their lists stay empty):";
        for (const std::string& f : missingListFiles_) message += "\n" + f;
        ReportMissingListFiles(message);
    }
    reportedListFiles_ = missingListFiles_;
    controls::SetPicture("Image395", appearance::NavigationPicture(DisplayMode));
}

void TCelvoAppearance::Label180Click() {
    if (DisplayMode == 1) {
        controls::SetColour("Celvo", 0x000000);
        controls::SetVisible("Panel89", true);
    } else if (DisplayMode == 2) {
        Label4Click();
        controls::SetVisible("Memo25", true);
        SetVisible({"Panel389", "Panel390", "Panel441"}, false);
        RedrawSkyMap();  // the map in the night colours at once, not at the next redraw
    }
}

void TCelvoAppearance::Label178Click() {
    controls::SetVisible("Panel89", false);
    Label4Click();
    SetVisible({"Panel54", "Panel339"}, false);
    SetVisible({"Panel389", "Panel390", "Panel441"}, true);
    SetTimerEnabled(8, true);  // the periodic redraw
}

void TCelvoAppearance::Label179Click() {
    controls::SetVisible("Panel89", false);
    RedrawSkyMap();
}

namespace {

void Assign(TControls& c, const appearance::TThemeAssignment& a) {
    uint32_t value = 0;
    if (!appearance::ThemeValue(a, DisplayMode, value)) return;
    switch (a.Property) {
        case appearance::TThemeProperty::FontColour: return c.SetFontColour(a.Control, value);
        case appearance::TThemeProperty::Colour:
        case appearance::TThemeProperty::Brush: return c.SetColour(a.Control, value);
        case appearance::TThemeProperty::Visible: return c.SetVisible(a.Control, value != 0);
    }
}

}  // namespace

std::unique_ptr<TControls> TCelvoAppearance::ThemePassControls() { return nullptr; }

void TCelvoAppearance::ApplyThemeTable() {
    using appearance::TThemeStage;
    const std::unique_ptr<TControls> pass = ThemePassControls();
    TControls& c = pass ? *pass : Controls();
    bool listsDone = false;
    for (const appearance::TThemeAssignment& a : appearance::ThemeAssignments()) {
        if (a.Stage == TThemeStage::Lists) continue;  // with their loads, below
        if (a.Stage > TThemeStage::Lists && !listsDone) {
            LoadThemeLists(c);
            listsDone = true;
        }
        Assign(c, a);
    }
    if (!listsDone) LoadThemeLists(c);
}

void TCelvoAppearance::LoadThemeLists(TControls& c) {
    missingListFiles_.clear();
    for (const appearance::TThemeList& list : appearance::ThemeLists) {
        for (const appearance::TThemeAssignment& a : appearance::ThemeAssignments())
            if (a.Control == list.ListBox) Assign(c, a);
        try {
            c.SetLines(list.ListBox, vcl::LoadTextLines(vcl::ResolveName(list.File)));
        } catch (const vcl::EInOutError&) {
            c.SetLines(list.ListBox, {});
            missingListFiles_.push_back(list.File);
        }
    }
}

void TCelvoAppearance::Button80Click() {
    std::vector<TPictureRow> rows = appearance::ButtonPictureRows();
    rows.push_back({"Image99", appearance::SkyModePicture(AlwaysNightSky)});
    missingPictures_ = SetPicturesInLanguage(rows);
    picturesLoaded_ = true;
    RunCommand("TakeIconPictures");  // the icon bar's pictures from the loaded ones
    Button4Click();
    controls::SetVisible("Panel343", false);
    if (missingPictures_.empty()) return;
    std::string message = "Missing or unreadable picture files (their buttons keep their earlier look):";
    for (const std::string& f : missingPictures_) message += "\n" + f;
    ReportMissingPictures(message);
}

// --- map fonts and the button-style panel ----------------------------------------------------

const char* const TCelvoAppearance::FontEdits[5] = {"", "Edit36", "Edit37", "Edit38", "Edit39"};

void TCelvoAppearance::Panel343Click() {
    controls::SetVisible("Panel343", false);
    RedrawSkyMap();
}

void TCelvoAppearance::Label53Click() {
    controls::SetVisible("Panel112", !controls::IsVisible("Panel112"));
    RedrawSkyMap();
}

void TCelvoAppearance::Panel112Click() {
    controls::SetVisible("Panel112", false);
    RedrawSkyMap();
}

void TCelvoAppearance::Label193Click() { controls::SetVisible("Shape60", true); }

void TCelvoAppearance::ChooseMapFont(int entry) {
    if (DisplayMode != 2) return;
    // The dialog's answer is not examined: after a cancel the font it held is taken.
    std::string font = fontDialogFont_;
    if (ExecuteFontDialog(font)) fontDialogFont_ = font;
    controls::SetText(FontEdits[entry], fontDialogFont_);
    MapFontNames[entry] = controls::GetText(FontEdits[entry]);
}

void TCelvoAppearance::TakeTypedMapFont(int entry) { MapFontNames[entry] = controls::GetText(FontEdits[entry]); }

std::vector<std::string> TCelvoAppearance::SetPicturesInLanguage(const std::vector<TPictureRow>& rows) {
    const bool english = UiLanguage == "english";
    std::vector<TPictureRow> shown = rows;
    for (TPictureRow& r : shown) r.file = appearance::PictureInLanguage(r.file, english);
    std::vector<std::string> failed = controls::SetPictures(shown);
    if (!english) return failed;
    // A folder without the English pictures (kept from an older version) shows the Polish ones.
    std::vector<TPictureRow> fallback;
    for (size_t i = 0; i < rows.size(); ++i)
        if (shown[i].file != rows[i].file && std::count(failed.begin(), failed.end(), shown[i].file))
            fallback.push_back(rows[i]);
    if (fallback.empty()) return failed;
    std::erase_if(failed, [&](const std::string& f) { return f.find("/eng/") != std::string::npos; });
    for (const std::string& f : controls::SetPictures(fallback))
        if (!std::count(failed.begin(), failed.end(), f)) failed.push_back(f);
    return failed;
}

void TCelvoAppearance::Button49Click() {
    const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
    if (polish) {
        shell::LoadHintTable("polski");
        appearance::ApplyCaptions(appearance::LanguageCaptions(false, false));
        appearance::ApplyCaptions(appearance::LanguageCaptions(false, true));
        appearance::SetBodyNames(false);
        ConstellationNamesFile = "./konstelacje.txt";
        shell::LoadControl("Memo4", "./help.txt");
        shell::LoadControl("Memo29", "./pomoc_vm_pol.txt");
    } else if (english) {
        shell::LoadControl("Memo4", "./help_eng.txt");
        shell::LoadControl("Memo29", "./pomoc_vm_eng.txt");
        appearance::ApplyCaptions(appearance::LanguageCaptions(true, false));
        shell::LoadHintTable("english");
        appearance::ApplyCaptions(appearance::LanguageCaptions(true, true));
        appearance::SetBodyNames(true);
        ConstellationNamesFile = appearance::ConstellationFileOf(ConstellationLanguage);
    }
    appearance::ApplyLanguageLists(english);
    if (polish || english) appearance::ShowConstellationLanguage();
    // The number fields with the decimal sign of the language (either sign reads): the
    // magnitude on the objects panel and the Messier limit's label, the double-star filter of
    // the limits panel, the variable-star calculator's two magnitudes, the site's coordinates
    // and the star sizes of the settings, the landmark's altitude and azimuth and the
    // occultation window's magnitude limit; only the sign changes, never a value. Writing the
    // objects panel's edit copies its text into the Messier label, so every text is read before
    // any is written, and the label, written after the edit, keeps its own value.
    if (polish || english) {
        const char* const shown[] = {"Edit40", "Label216", "Edit18", "Edit19", "Edit92", "Edit51",
                                     "Edit52", "Edit6",    "Edit7",  "Edit10", "Edit11", "Edit57",
                                     "Edit58", "Efemerydy.Edit2"};
        std::vector<std::string> texts;
        for (const char* name : shown) texts.push_back(vcl::NumberInLanguage(controls::GetText(name), english));
        for (size_t i = 0; i < texts.size(); ++i) controls::SetText(shown[i], texts[i]);
    }
    // The pictures with captions in words, in the language (the GoTo panel's search icons on
    // the same pictures take them again).
    if (picturesLoaded_ && (polish || english)) {
        SetPicturesInLanguage(appearance::CaptionedRows(appearance::ButtonPictureRows(), false));
        RunCommand("TakeSearchIconPictures");
    }
    // The hint on the line, when the pointer stays over a control, in the language.
    if (polish || english) RunCommand("ShowHintAgain");
    // The camera panel's captions that carry values, open, as its opening words them.
    if ((polish || english) && controls::IsVisible("Panel355")) ShowCameraCaptions();
    // The site editor's help, open beside the site file, in the new language.
    if (controls::IsVisible("Memo13") && (polish || english)) {
        try {
            controls::SetLines("Memo13", vcl::LoadTextLines(vcl::ResolveName(SiteEditorHelpFile(UiLanguage))));
        } catch (const vcl::EInOutError&) {
            // the help of the language in force is gone: the one shown stays
        }
    }
    // The ephemeris panel's help in the new language, when it shows the help; a table it shows
    // takes the decimal sign of the language.
    std::vector<std::string> shown = controls::GetLines("Memo12");
    if (!shown.empty() && (polish || english)) {
        try {
            const std::vector<std::string> other =
                vcl::ReadAllLines(english ? "./efemer_help_pol.txt" : "./efemer_help_eng.txt");
            const std::vector<std::string> own =
                vcl::ReadAllLines(english ? "./efemer_help_eng.txt" : "./efemer_help_pol.txt");
            if (!other.empty() && other.front() == shown.front()) {
                shell::LoadEphemerisHelp();
            } else if (own.empty() || own.front() != shown.front()) {
                for (std::string& line : shown) line = vcl::NumberInLanguage(line, english);
                controls::SetLines("Memo12", shown);
            }
        } catch (const vcl::EInOutError&) {
            // without the helps nothing tells the help from a table: kept
        }
    }
}

namespace {

// A memo cleared, then loaded from the file of the language in force (nothing for a word
// other than the two).
void LoadLanguageMemo(const char* memo, const char* polish, const char* english) {
    controls::SetLines(memo, {});
    if (UiLanguage == "polski") shell::LoadControl(memo, polish);
    if (UiLanguage == "english") shell::LoadControl(memo, english);
}

}  // namespace

void TCelvoAppearance::Label221Click() {
    // The word flipped is the language in force: a favourite view may have set UiLanguage
    // without this label.
    const std::string word = UiLanguage == "polski" ? "english" : "polski";
    controls::SetText("Label221", word);
    UiLanguage = word;
    ShowLanguageInForce();
    try {
        RunCommand("Panel2Click");  // the settings panel's save, which redraws
    } catch (...) {
        // The save stopped at a field it refuses, before its redraw: the texts the redraw
        // writes (the top bar's status, the window's title, the map's lines) still take the
        // language now in force, then the refusal is shown.
        RedrawSkyMap();
        throw;
    }
}

// Every text the language in force words, on the windows and the panels shown: after the
// language label and after a favourite view that brings another language.
void TCelvoAppearance::ShowLanguageInForce() {
    const std::string word = UiLanguage;
    LoadLanguageMemo("Memo4", "./help.txt", "./help_eng.txt");
    LoadLanguageMemo("Memo10", "./key_pol.txt", "./key_eng.txt");
    LoadLanguageMemo("Memo19", "./star_info.txt", "./star_info_eng.txt");
    Button49Click();
    // Jupiter's moons, shown, laid out again in the language (their captions and phenomena).
    if (controls::IsVisible("Panel41")) RunCommand("Button28Click");
    // The Moon data, shown, with the decimal sign of the language.
    if (controls::IsVisible("Panel245")) RunCommand("MoonPanelInLanguage");
    // The date setter, open, with its word buttons in the language.
    if (controls::IsVisible("Panel436")) RunCommand("DateSetterButtonsInLanguage");
    // The telescope calculator's results, shown or kept for its next opening.
    TelescopeResultsInLanguage();
    // The information list of a right click, kept open, listed again in the language.
    RunCommand("InformationListInLanguage");
    // The measured distance, shown, in the words of the language.
    if (controls::IsVisible("Panel11")) RunCommand("DistanceInLanguage");
    // The landmark search's last result keeps its figure after the word of the language.
    if (const std::string result = controls::GetText("Label407"); !result.empty()) {
        for (const std::string_view shown : {"odl=", "dist="})
            if (result.rfind(shown, 0) == 0)
                controls::SetText("Label407", (word == "english" ? "dist=" : "odl=") +
                                                  vcl::NumberInLanguage(result.substr(shown.size()), word == "english"));
    }
    // The description editor's button keeps its designation after the words of the language.
    if (const std::string edit = controls::GetText("Panel40"); edit.size() > 8)
        controls::SetText("Panel40", (word == "english" ? "EDIT:   " : "EDYCJA: ") + edit.substr(8));
    appearance::ShowTipInLanguage();
    // The colour editor, open, names the set its table holds in the language.
    if (controls::IsVisible("Panel117")) SetColourTitleByState();
    // A typed place keeps the name it was given in the language left ("własna pozycja"):
    // named again, in the language now in force (a name the user typed stays as it is).
    NameTypedPlace();
}

void TCelvoAppearance::Button62Click() {
    LoadLanguageMemo("Memo10", "./key_pol.txt", "./key_eng.txt");
    controls::SetVisible("Memo10", !controls::IsVisible("Memo10"));
    RedrawSkyMap();
}

void TCelvoAppearance::Button81Click() {
    const std::vector<std::string> lines = appearance::NextTip();
    if (!lines.empty()) controls::SetLines("Memo15", lines);
}

void TCelvoAppearance::Label515Click() { controls::SetVisible("ListBox29", true); }

void TCelvoAppearance::ListBox29Click() {
    TControls& c = Controls();
    const int index = ListBox29ItemIndex();
    const std::vector<std::string> shown = c.GetLines("ListBox29");  // in the interface language
    if (index >= 0 && static_cast<size_t>(index) < shown.size()) {
        const std::string word = appearance::ConstellationLanguageWord(shown[static_cast<size_t>(index)]);
        ConstellationNamesFile = appearance::ConstellationFileOf(word);
        ConstellationLanguage = word;
        appearance::ShowConstellationLanguage();
    }
    c.SetVisible("ListBox29", false);
    // The file keeps the word, whatever the label shows in the language in force.
    vcl::WriteAllLines("./jezyk.txt", {ConstellationLanguage});
}

// --- colour editor and colour sets ----------------------------------------------------------

void TCelvoAppearance::SetColourTitle(const char* polish, const char* english) {
    if (UiLanguage == "polski") controls::SetText("Label268", polish);
    if (UiLanguage == "english") controls::SetText("Label268", english);
}

void TCelvoAppearance::SetColourTitleByState() {
    if (PrinterColoursActive == 1) SetColourTitle("Kolory do druku", "Printer colours");
    else if (PrinterColoursActive == 0 && ColourSet == 1) SetColourTitle("Kolory mapy", "Map colours");
    else if (PrinterColoursActive == 0 && ColourSet == 2) SetColourTitle("Kolory użytkownika 2", "User 2 colours");
}

// The title names the set while its file is read or written; a file that fails leaves the
// table and its set as they were, and the title names that set again.
void TCelvoAppearance::ColourFileWork(const char* polish, const char* english, void (*work)()) {
    SetColourTitle(polish, english);
    try {
        work();
    } catch (...) {
        SetColourTitleByState();
        throw;
    }
}

void TCelvoAppearance::Label279Click() {
    ShowAllSwatches();
    Panel158Click();
    SetColourTitleByState();
    const bool open = !controls::IsVisible("Panel117");
    controls::SetVisible("Panel117", open);
    if (!open) RedrawSkyMap();
}

void TCelvoAppearance::Image171Click() {
    SetVisible({"Panel10", "Panel394", "Panel406", "Panel318"}, false);
    Label279Click();
}

void TCelvoAppearance::AfterColourFileWork() {
    Label279Click();
    controls::SetVisible("Panel117", true);
}

void TCelvoAppearance::Panel217Click() {
    ColourFileWork("Kolory mapy", "Map colours", LoadFirstScreenSet);
    AfterColourFileWork();
}

void TCelvoAppearance::Panel353Click() {
    ColourFileWork("Kolory użytkownika 2", "User 2 colours", LoadSecondScreenSet);
    AfterColourFileWork();
}

void TCelvoAppearance::Panel215Click() {
    ColourFileWork("Kolory do druku", "Printer colours", LoadPrintSet);
    AfterColourFileWork();
}

void TCelvoAppearance::Panel216Click() {
    ColourFileWork("Kolory startowe", "Default colours", LoadDefaultColours);
    AfterColourFileWork();
}

void TCelvoAppearance::Panel219Click() {
    ColourFileWork("Kolory mapy", "Map colours", SaveFirstScreenSet);
    AfterColourFileWork();
}

void TCelvoAppearance::Panel354Click() {
    ColourFileWork("Kolory użytkownika 2", "User 2 colours", SaveSecondScreenSet);
    AfterColourFileWork();
}

void TCelvoAppearance::Panel218Click() {
    ColourFileWork("Kolory do druku", "Printer colours", SavePrintSet);
    AfterColourFileWork();
}

void TCelvoAppearance::Button75Click() {
    ColourFileWork("Kolory mapy", "Map colours", BackToScreenColours);
    ShowMapSwatches();
    Panel158Click();
    SetColourTitle("Kolory Mapy", "Map colours");
    RedrawSkyMap();
}

void TCelvoAppearance::Image232Click() {
    // The map is drawn once in the print colours over a night sky. The user's sky setting is
    // left alone, so the real-sky switch and note drawn with that map show it as it stands;
    // the night sky ends with the command, also when the print file cannot be read.
    struct Restore {
        ~Restore() { PrintNightSky = 0; }
    } restore;
    if (PrinterColoursActive == 0) {
        PrintNightSky = 1;
        LoadPrintSet();
        ShowMapSwatches();
        Panel158Click();
        SetColourTitle("Kolory do druku", "Printer colours");
        RunCommand("Panel339Click");  // the MENU panel hidden, a redraw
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
    ShowSiteTexts(t);
    chosenSite_ = t;
    // A site chosen after the hemisphere switches were flipped is not where its name says.
    NameTypedPlace();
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
        controls::SetText("Panel122", vcl::IntToStr(CurrentHorizonNumber));
        throw;
    }
}

void TCelvoAppearance::SetSlotSite(int slot) {
    ChangeSite([slot] { return std::optional(SetSiteFromSlot(slot)); });
}

void TCelvoAppearance::RememberSlotSite(int slot) {
    RememberSiteInSlot(slot);
    controls::SetText(SlotPanels[slot], controls::GetText("Label226"));
}

void TCelvoAppearance::StepSiteNumber(int step) {
    ChangeSite([step] { return std::optional(StepSite(step)); });
}

void TCelvoAppearance::ListBox13DblClick() {
    const int index = ListBox13ItemIndex();
    if (ChangeSite([index] { return ChooseSiteFromList(index); }))
        controls::SetVisible("Panel207", false);
}

void TCelvoAppearance::Panel209Click() {
    TControls& c = Controls();
    // The coordinates as the list keeps them, whatever decimal sign the language shows.
    const bool english = UiLanguage == "english";
    AddSiteRecord({c.GetText("Edit34"), c.GetText("Edit35"), c.GetText("Edit9"),
                   vcl::NumberAsStored(c.GetText("Edit7"), english), vcl::NumberAsStored(c.GetText("Edit6"), english)});
    c.SetLines("ListBox13", SiteChoiceItems);
}

void TCelvoAppearance::Panel208Click() {
    if (DeleteSiteRecord(ListBox13ItemIndex())) controls::SetLines("ListBox13", SiteChoiceItems);
}

void TCelvoAppearance::Label329Click() { controls::SetVisible("Panel207", false); }

void TCelvoAppearance::Panel212Click() {
    TControls& c = Controls();
    const bool day = DisplayMode == 2;
    for (const char* memo : {"Memo8", "Memo13"}) {
        c.SetFontColour(memo, day ? clBlack : clMaroon);
        c.SetColour(memo, day ? static_cast<uint32_t>(ColourTable[105]) : clBlack);
    }
    RunCommand("PlaceSiteEditor");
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

namespace {
// The word a coordinate out of range shows in its field, in the language in force.
const char* OutOfRangeWord() { return UiLanguage == "english" ? "ERROR" : "BŁĄD"; }

}  // namespace

void TCelvoAppearance::Image113Click() {
    TControls& c = Controls();
    std::string longitude = c.GetText("Edit7"), latitude = c.GetText("Edit6");
    // The edits normalised, with the decimal sign of the language.
    const auto showNormalised = [&] {
        c.SetText("Edit7", vcl::NumberInLanguage(longitude, UiLanguage == "english"));
        c.SetText("Edit6", vcl::NumberInLanguage(latitude, UiLanguage == "english"));
    };
    std::string address;
    try {
        address = LocationPageAddress(longitude, c.GetText("Panel91"), latitude, c.GetText("Panel90"));
    } catch (const ECoordinateRange& e) {
        showNormalised();
        c.SetText(e.Edit, OutOfRangeWord());
        throw;
    } catch (...) {
        showNormalised();  // the edits are normalised also when a number fails
        throw;
    }
    showNormalised();
    RunCommand("DropStayOnTop");
    vcl::Opener().Open("open", address, nullptr);
}

void TCelvoAppearance::Image91Click() {
    ApplyObserverEdits();
    controls::SetVisible("Panel207", true);
}

// --- the settings panel's observer fields ------------------------------------------------

namespace {

TObserverTexts ObserverEditTexts() {
    TControls& c = Controls();
    return {c.GetText("Edit9"), c.GetText("Edit8"), c.GetText("Edit7"),
            c.GetText("Panel91"), c.GetText("Edit6"), c.GetText("Panel90")};
}

// A sign typed before a coordinate sets its side switch (S or W for "-") and leaves the field.
void TakeTypedSigns() {
    TControls& c = Controls();
    const struct {
        const char *edit, *side;
        char positive, negative;
    } fields[] = {{"Edit7", "Panel91", 'E', 'W'}, {"Edit6", "Panel90", 'N', 'S'}};
    for (const auto& f : fields) {
        std::string text = c.GetText(f.edit), side = c.GetText(f.side);
        TakeCoordinateSign(text, side, f.positive, f.negative);
        if (side != c.GetText(f.side)) c.SetText(f.side, side);
        if (text != c.GetText(f.edit)) c.SetText(f.edit, text);
    }
}

// The observer of the fields, converted and checked; a coordinate out of range shows
// "BŁĄD" ("ERROR") in its field before the error goes on.
TObserver ObserverOfEdits() {
    TakeTypedSigns();
    try {
        return ObserverFromTexts(ObserverEditTexts());
    } catch (const ECoordinateRange& e) {
        controls::SetText(e.Edit, OutOfRangeWord());
        throw;
    }
}

// The summer-time field and switch show the value the applied site has now.
void ShowSummerTimeInForce() {
    const bool english = UiLanguage == "english";
    controls::SetText("Edit8", vcl::IntToStr(SummerTime));
    controls::SetText("Label465", SummerTime == 1 ? (english ? "Summer time" : "Czas letni")
                                                  : (english ? "Winter time" : "Czas zimowy"));
}

}  // namespace

TObservingSite TCelvoAppearance::EditedSite(const TObserver& o) {
    TControls& c = Controls();
    TObservingSite site = DisplayedObservingSite();
    site.Horizon.reset();  // the profile in force stays unless a site was chosen
    if (chosenSite_) {
        site.Number = vcl::StrToInt(chosenSite_->HorizonNumber);
        site.HomeAzimuth = chosenSite_->HomeAzimuth;
        site.Horizon = chosenSite_->Horizon;
    }
    site.Name = c.GetText("Edit34");
    site.ShortName = c.GetText("Edit35");
    site.Description = c.GetText("Label226");
    site.Longitude = o.Longitude;
    site.Latitude = o.Latitude;
    site.TimeZone = o.TimeZone;
    site.SummerTime = o.SummerTime;
    return site;
}

void TCelvoAppearance::ApplyObserverEdits() {
    ApplySite(EditedSite(ObserverOfEdits()));
    chosenSite_.reset();
    ShowSummerTimeInForce();
}

void TCelvoAppearance::NameTypedPlace() {
    // The footer names a typed place in the language in force, also when a favourite view
    // brought the language without the settings save that applies the site.
    NameDisplayedOwnPositionIn(UiLanguage);
    TSitePanelTexts site;
    try {
        site = ReadSiteFile(CurrentHorizonNumber);
    } catch (const vcl::EInOutError&) {
        return;
    } catch (const vcl::EConvertError&) {
        return;
    }
    TControls& c = Controls();
    const TTypedPlaceName name = NameOfTypedPlace(ObserverEditTexts(), site, c.GetText("Edit34"), UiLanguage);
    c.SetEnabled("Edit34", name.OwnPosition);
    if (c.GetText("Edit34") != name.SiteName) c.SetText("Edit34", name.SiteName);
    for (const char* label : {"Label226", "Label602", "Label705"}) c.SetText(label, name.Description);
    if (c.GetText("Edit35") != name.ShortName) c.SetText("Edit35", name.ShortName);
}

TSiteSettings TCelvoAppearance::ReadSiteSettings() {
    TControls& c = Controls();
    // Both files or neither: a file not read at start-up would get zeros for the user's values.
    vcl::RequireLoaded("./prefazy.txt", {"./prefazy.txt"});
    vcl::RequireLoaded(SiteSlotsFile, {SiteSlotsFile});
    TakeTypedSigns();
    for (const char* edit : {"Edit7", "Edit6"}) {
        std::string text = c.GetText(edit);
        NormaliseCoordinateText(text);
        c.SetText(edit, vcl::NumberInLanguage(text, UiLanguage == "english"));
    }
    TSiteSettings s;
    s.Site = EditedSite(ObserverOfEdits());
    s.WheelZoomPercent = c.GetValue("SpinEdit6");
    s.Slots.Horizon = SiteSlotHorizon;
    for (int k = 1; k <= SiteSlotCount; ++k) s.Slots.Caption[static_cast<size_t>(k)] = c.GetText(SlotPanels[k]);
    s.Slots.InfoFieldSize = c.GetValue("SpinEdit18");
    s.Slots.InfoFieldHeight = c.GetValue("SpinEdit19");
    return s;
}

void TCelvoAppearance::StoreSiteSettings(const TSiteSettings& s) {
    WriteHomeAzimuthFile(s.Site.HomeAzimuth, s.WheelZoomPercent);
    WriteSiteSlots(s.Slots);
    ApplySite(s.Site);
    chosenSite_.reset();
    ShowSummerTimeInForce();
    TControls& c = Controls();
    c.SetText("Label602", c.GetText("Label226"));
    c.SetText("Label705", c.GetText("Label226"));
}

void TCelvoAppearance::ShowObserverEdits() {
    const TObserverTexts t = ObserverTexts();
    TControls& c = Controls();
    if (chosenSite_ || CurrentHorizonNumber != DisplayedSiteNumber) {
        // A site chosen (or a number stepped to) and not saved is forgotten: the panel names
        // the displayed site again.
        chosenSite_.reset();
        CurrentHorizonNumber = DisplayedSiteNumber;
        c.SetText("Panel122", vcl::IntToStr(CurrentHorizonNumber));
        c.SetText("Edit34", SiteTitle);
        c.SetText("Edit35", SiteFileKey);
        for (const char* label : {"Label226", "Label602", "Label705"}) c.SetText(label, SiteDescription);
        try {
            ShowSitePassLinks(ReadSiteFile(CurrentHorizonNumber));
        } catch (const vcl::EInOutError&) {
            // the links stay as they are when the file cannot be read
        } catch (const vcl::EConvertError&) {
        }
    }
    c.SetText("Edit9", t.TimeZone);
    c.SetText("Edit8", t.SummerTime);
    c.SetText("Edit7", vcl::NumberInLanguage(t.Longitude, UiLanguage == "english"));
    c.SetText("Edit6", vcl::NumberInLanguage(t.Latitude, UiLanguage == "english"));
    c.SetText("Panel91", t.LongitudeSide);
    c.SetText("Panel90", t.LatitudeSide);
}
