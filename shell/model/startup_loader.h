// The start-up of the main window: its creation step and the start-up loader, which fills
// the global data model from about ninety files in a fixed order, applies the settings file,
// the theme and the language, produces the first redraw and switches the redraw timers on.
//
// The loader runs once per run. The window is activated again whenever a modal window or an
// error box closes; those activations change nothing, so the displayed instant, the view and
// unsaved settings stay as the user left them, and no file is emptied or rewritten again.
// What has to follow a change of the language or of a setting is redone by the command that
// makes the change (LoadLanguageTexts below serves the language switch).
#pragma once
#include <cstdint>
#include <string>


// What the loader needs of the main window itself. The window implements it; a test records
// the calls. The handlers of the parts it runs between its steps go by name through the
// command registry (core/commands.h), in this order: Button79Click (empty), Button72Click
// (the function menu's extras hidden), Panel242Click (the eclipse list's ten-year switch),
// Label4Click (the next display mode and its theme), Button4Click (the theme applied),
// Button79Click, Button80Click (the button pictures), Button49Click (captions, hints and
// lists for UiLanguage), Label87Click (the cylindrical projection switch and its caption),
// Label3Click (the deep-star switch and its caption, a redraw), Button2Click (the stopwatch
// memory), Button49Click, Button70Click (the countdown to the next user date), Button81Click
// (the next tip).
class TStartupWindow {
public:
    virtual ~TStartupWindow() = default;

    // The window: its client size, the layout groups placed between the loading steps,
    // the other windows placed by the loader, its timers and its title.
    virtual int ClientWidth() = 0;
    virtual int ClientHeight() = 0;
    virtual void LayoutGroup(int group) = 0;
    virtual void PlaceSecondaryWindows() = 0;      // the chart generator and label editors
    virtual void FitEphemerisWindow() = 0;         // the occultation window's size
    virtual void ApplyStartWindowChoices() = 0;    // lines 4-9 of "./startmax.txt"
    virtual void SetTimerEnabled(int timer, bool enabled) = 0;
    virtual void SetCaption(const std::string& title) = 0;
    virtual void SizeBigClock(int fontSize) = 0;   // the big clock panel for its font size
    virtual void ShowAsteroidNotice() = 0;         // no asteroid file: notice, controls hidden

};

// True once the loader has run in this run (whether it ended or stopped at an error).
extern bool StartupLoaderRan;
// The files of the step a start-up stopped at, or the error of a handler that stopped it
// (empty while it has not stopped). After such a start-up neither the exit nor the settings
// panel writes the settings: the globals they are written from were not all read.
extern std::string StartupStoppedAt;

namespace shell {

// The asteroid orbit file into MinorBodyElements, AsteroidCount and the number index: 39
// header lines skipped, every line that does not convert dropped, at most 999,999 records.
// A read error (vcl::EInOutError) is passed on with the table left empty.
void LoadAsteroidRecords(const std::string& path);
// TCelvo.FormCreate: the temporaries of killed writes removed, the asteroid orbit file.
void FormCreate(TStartupWindow& window);
// TCelvo.FormActivate: runs the loader on the first activation only; returns true when it
// ran now. A file that only feeds a panel, a list, a help text or a layer and cannot be read
// leaves that part empty and the loader goes on; a file the map cannot do without (the star
// catalogues, "./vm.cfg", "./colours.txt" when the shipped ones cannot take their place) stops
// it, as does a handler it runs that fails on a file of its own (a damaged picture of the
// display mode). Every file not read is named in one error (vcl::EInOutError) passed on to the
// caller, who shows it; later activations do not retry. The cover panel Panel54 is hidden
// however the loader ends.
bool FormActivate(TStartupWindow& window);
// Every step of the loader, in order (FormActivate runs it once).
void RunStartupLoader(TStartupWindow& window);
// The next activation runs the loader again (tests, a fresh start of the window).
void ResetStartup();

// The texts that follow UiLanguage and that the loader shows before the settings file has
// named the language: the ephemeris help, the Jupiter-panel captions, the galaxy-cluster
// and asterism lists and the help memos. The loader calls it once the language is known;
// the language switch calls it after changing UiLanguage.
void LoadLanguageTexts();

}  // namespace shell
