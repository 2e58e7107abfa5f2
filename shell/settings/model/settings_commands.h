// The settings panel and the small controls around it, without Qt: the panel's opening and
// its save with the five small settings files, the start-up window choices and their two
// files, the window geometry switch, the Home and W key presets, the sky-realism switch, the
// magnitude presets, change handlers and small switches of the settings panel, the tips
// panel, the variable-star filter command, the panels that close on a click on themselves
// and the office opener. Handlers keep the names of the controls and events that run them
// (`Panel2Click`, `Edit41Change`, `Memo1DblClick`).
//
// Everything goes through the globals, the controls by name (Controls()) and the sky map's
// redraw (RedrawSkyMap); what only the window can do is left to the hooks below.
// The part class of the main window (shell/settings/settings_part.h) derives from this class,
// creates the controls and binds them to these handlers.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "appearance/model/site_settings.h"
#include "state/startup_files.h"

namespace settings {

// The files the settings panel and its neighbours write (all plain text, one value a line).
extern const char* const LanguageFile;    // "./jezyk.txt": the constellation-language word
extern const char* const TipsFile;        // "./tips.txt": "1" tips at start, else "0"
extern const char* const FovCirclesFile;  // "./pole_minuty.txt": three circles, then a title line
extern const char* const StartChoicesFile;  // "./startmax.txt": nine "1"/"0" lines
extern const char* const WindowSizeFile;  // "./hd.txt": chosen width, height, then the current ones
extern const char* const HomeKeyFile;     // "./home_key.txt": twenty "1"/"0" lines
extern const char* const WKeyFile;        // "./w_key.txt"

void WriteFovCircles(const int32_t (&arcmin)[4]);  // entries 1..3
void WriteLanguageFile(const std::string& word);
void WriteTipsFile(bool tipsAtStart);
// The nine start-up choices in order (index 1..9).
void WriteStartChoices(const std::array<bool, 10>& choices);
void WriteWindowSizes(int32_t width, int32_t height, int32_t currentWidth, int32_t currentHeight);

// The big clock for a font size: width 6 · size, height 2 · size.
struct TClockBox {
    int Width = 0, Height = 0;
};
TClockBox BigClockBox(int fontSize);

// The start-up radio buttons in the order of "./startmax.txt" (index 1..9).
extern const char* const StartChoiceButtons[10];

// The settings panel's fields converted, nothing stored yet.
struct TPanelValues {
    int32_t AsteroidLimit = 0;
    int32_t FovCircles[4] = {};
    std::string AsteroidFilePath;
    long double StarSizeMax = 0, StarSizeMin = 0;
    int32_t InfoBoxSize = 0;
    int32_t ClockFontSize = 0;
    int32_t EdgeContact = 0;
    bool TipsAtStart = false;
    std::string ConstellationLanguage;
};

}  // namespace settings

class TCelvoSettingsCommands {
public:
    // The site's fields of the panel (the appearance part's) are handed over when the window
    // is made.
    explicit TCelvoSettingsCommands(TSiteSettingsFields& sites) : sites_(sites) {}
    virtual ~TCelvoSettingsCommands() = default;

    // --- the settings panel Panel10 ---
    // "Ustawienia" (F2 and the launchers): opens the panel, or closes it and shows the
    // stored values in every field again.
    void Label20Click();
    // "ZAPISZ i ZAMKNIJ": every field is converted and checked first; only then are the
    // files written ("./prefazy.txt", "./PRIVATE/horuser.txt", "./jezyk.txt", "./tips.txt",
    // "./pole_minuty.txt") and the globals set, the big clock sized, the panel closed and
    // the map redrawn. A field that is not a number raises the conversion error naming the
    // field; a coordinate out of range shows "BŁĄD" in its field and raises it too. Either
    // way no file and no global changes and the panel stays open.
    void Panel2Click();
    // The fields shown from the globals.
    void ShowStoredSettings();

    // --- the settings panel's small controls ---
    void Label98Click() { MagnitudePreset("6"); }
    void Label99Click() { MagnitudePreset("9"); }
    void Label175Click() { MagnitudePreset("10"); }
    void Label138Click() { MagnitudePreset("12"); }
    void Label137Click() { MagnitudePreset("20"); }
    void Label100Click() { MagnitudePreset("100"); }
    void Edit8Click();     // summer time: "1" becomes "0", anything else "1"
    // The base view's altitude and scale follow their fields while the text is a whole
    // number; a text on its way to one (empty, a lone sign) keeps the last value quietly.
    void Edit41Change();
    void Edit42Change();
    void SpinEdit5Change();  // WheelNotchDivider
    void SpinEdit6Change();  // WheelZoomFactor = value / 100
    void Label83Click();     // the constellation-abbreviation switch, panel closed, redraw
    void Panel137Click();    // "Close": fonts panel and settings closed, redraw
    void Panel342Click();    // "BUTONY": the button-style panel
    void Panel422Click();    // "HOME": the Home key preset panel
    void Label587Click() { Panel422Click(); }
    void Panel423Click();    // "W": the W key preset panel
    void Label648Click() { Panel423Click(); }
    void Label695Click();    // "USTAWIENIA STARTOWE": the start-up settings panel instead
    void Label594Click() { Label82Click(); }
    void Label646Click() { Label82Click(); }

    // --- the variable-star filter command (also the limits panel's Label82, Label81) ---
    void Label82Click();
    void Label81Click() { Label82Click(); }

    // --- key presets ---
    void Button117Click();  // Home preset saved to "./home_key.txt", panel closed
    void Button135Click();  // W preset saved to "./w_key.txt", panel closed
    void Panel374Click();   // background of the Home preset panel: closes it
    void Panel424Click();   // background of the W preset panel: closes it

    // --- the start-up settings panel Panel438 ---
    // The caption labels check their radio buttons (RadioButton32 has no caption).
    void Label632Click() { CheckStartChoice(1); }
    void Label631Click() { CheckStartChoice(2); }
    void Label527Click() { CheckStartChoice(3); }
    void Label528Click() { CheckStartChoice(4); }
    void Label543Click() { CheckStartChoice(6); }
    void Label635Click() { CheckStartChoice(7); }
    void Label636Click() { CheckStartChoice(8); }
    void Label637Click() { CheckStartChoice(9); }
    void Button133Click();  // the window's current size into Edit102, Edit103
    void Image389Click();   // closes the panel
    // Both save "./startmax.txt" and "./hd.txt" (the chosen size must be whole numbers:
    // otherwise the conversion error names the field and nothing is written);
    // "Ustaw teraz ramkę i okna" then applies lines 4 to 9 at once.
    void Panel400Click();
    void Panel404Click();

    // --- the window geometry switch (top-bar H, Image85) ---
    // Maximised: back to the geometry of "./celvo2.txt". Otherwise the geometry is saved
    // there and the window maximised. Panel139 (and, when restoring, Panel276) keep to the
    // right edge; redraw.
    void Image85Click();

    // --- sky realism ---
    void Label324Click();  // always-night flag flipped, caption and picture, redraw
    // ">Unreal Sky" and ">Real Sky": the flag flipped, the caption, exactly one of the two
    // tiles shown, redraw.
    void Panel449Click();
    void Panel450Click() { Panel449Click(); }

    // --- tips panel Panel351 ---
    void Image263Click();  // close, redraw
    void Label541Click();  // close, the settings panel (where tips are switched off)
    void Label542Click();  // the next tip
    // The two start-up instructions: the program's description in the interface language.
    // The two instructions of the tips panel: the program's own help (as F1 shows it, in the
    // language in force) from its beginning, and from its second section.
    void Label749Click() { ShowProgramHelpAt(0); }
    void Label750Click() { ShowProgramHelpAt(2); }
    void ShowProgramHelpAt(int heading);

    // --- panels closed by a click on themselves ---
    void Memo10Click();     // keyboard help: hide, redraw
    void Memo1DblClick();   // side memo: hide, saved to SideMemoFile when it names one, redraw
    void Memo4DblClick();   // help memo: hide, redraw
    void Memo26DblClick();  // hide, redraw
    void Memo7Click();      // hide
    void Memo2Click();      // the big clock off, its timer stopped
    void Panel23Click();    // hide, redraw
    void Image1Click() { Panel23Click(); }
    void Panel213Click();   // missing occultation file notice: hide, redraw
    void Panel416Click();   // "ALARM": hide

    // --- office ---
    // The diary "./PRIVATE/memo.txt" into ListBox38 and Memo24 (a missing diary is an empty
    // one; one that cannot be read ends the command before anything else), timers 5, 8 and 12
    // stopped, the office panels coloured, the office panel shown.
    void Image59Click();

protected:
    // --- what only the window can do ---
    virtual void SetTimerEnabled(int timer, bool enabled) = 0;
    virtual bool WindowMaximised() const = 0;
    virtual void MaximiseWindow() = 0;
    // Normal state, then the geometry (width, height, top, left).
    virtual void RestoreWindow(const TWindowGeometry& geometry) = 0;
    // The size of the screen's work area the window is on.
    virtual void ScreenWorkArea(int& width, int& height) const = 0;
    virtual TWindowGeometry CurrentGeometry() const = 0;
    // The control against the window's right edge (nothing when there is no such control).
    virtual void KeepToRightEdge(std::string_view control) = 0;
    // Lines 4 to 9 of StartMaxFlags applied to the windows, as the start-up applies them.
    virtual void ApplyStartWindowChoices() = 0;
    // The big clock Panel7 for its font size.
    virtual void SizeBigClock(int fontSize) = 0;

    TSiteSettingsFields* SiteCommands() { return &sites_; }

private:
    TSiteSettingsFields& sites_;
    void MagnitudePreset(const char* magnitude);
    void CheckStartChoice(int line);
    void SaveStartChoices();
    void HideAndRedraw(const char* control);
};
