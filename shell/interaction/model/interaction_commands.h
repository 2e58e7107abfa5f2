// How the main window answers the user without Qt: the mouse on the map (re-centring through
// the inverse of the projection, the distance tool, the object pick, the wheel zoom and the
// hot edges), the key table, the ticks of the twelve timers, the menus, the top bar and the
// launchers, and the hover hint line. Handlers keep the names of the controls and events
// that run them (`FormMouseDown`, `FormKeyDown`, `Timer8Timer`, `Image137Click`).
//
// Everything goes through the globals of the data model, the controls by name
// (Controls(): captions, visibility, check marks, spin values), the sky map's redraw
// (RedrawSkyMap) and the shared procedures (Astro(): the hour angle, the angular distance,
// the annual visibility window).
// The commands of the other parts (the sky map's view and layer switches, the time control's
// steps, the colour commands, the settings panel, the objects' and events' panels, the
// office, ...) are run by name through the window's command registry (RunCommand, in
// core/commands.h); each part registers the ones it owns. The keys too: a key runs the
// command the registry binds to it.
//
// The part class of the main window (shell/interaction/interaction_part.h) derives from this
// class, creates the controls and binds the window's events and timers to these handlers.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands.h"
#include "vcl/gui/types.h"

namespace interaction {

// --- timers -------------------------------------------------------------------------------
// The twelve timers of the main window as designed: interval (ms) and whether the timer runs
// from the start (the start-up switches off those it does not want).
struct TTimerDesign {
    int Interval;
    bool Enabled;
};
extern const TTimerDesign TimerDesign[13];  // 1..12; [0] unused
constexpr int StopwatchTimer = 1;       // Timer1: stopwatch count (1000 ms)
constexpr int StopwatchDisplayTimer = 2; // Timer2: stopwatch display (1000 ms)
constexpr int BigClockTimer = 3;        // Timer3
constexpr int TipTimer = 4;             // Timer4: hides the tip panel while film frames run
constexpr int RedrawOnceTimer = 5;      // Timer5: one redraw 400 ms after start-up or a resize
constexpr int PeriodicRedrawTimer = 8;  // Timer8
constexpr int TipStartTimer = 9;        // Timer9: hides the tip panel after start-up
constexpr int AnimationTimer = 10;      // Timer10
constexpr int IdleTimer = 11;           // Timer11: every redraw switches it on; its tick does nothing
constexpr int InformationTimer = 12;    // Timer12: the continuous object information

// --- mouse --------------------------------------------------------------------------------
// The inverse of the map's projection: a window point (x, y) becomes the new view centre
// (ViewAltitude, ViewAzimuth) and, for the observer and CurrentJD, CentreDec and CentreRA.
// Reads the geometry of the last redraw (MapCentreX, ZenithPoint), MapScale and the turn of
// an upside-down map through the map's projection (skymap::TProjection).
void CentreViewOn(int x, int y);
// The caption of Label108 for an angular distance (radians): "ODLEGŁOŚĆ = " / "ANGULAR
// DISTANCE = " and the value in degrees ("º"), arc minutes ("`") or arc seconds ("\"") to two
// decimals. Another language leaves `current` as it is.
std::string DistanceCaption(long double distance, const std::string& language, const std::string& current);
// The same caption worded again in `language` (its words and its decimal sign) when it is the
// other language's; any other text is left as it is.
std::string DistanceCaptionInLanguage(const std::string& caption, const std::string& language);
// The zoom step of the wheel and of PageUp/PageDown: the new scale and whether the map is
// to be redrawn (not when the scale ran into its bound). The wheel's lower bound is 250,
// the key's 300.
struct TZoomStep {
    long double Scale;
    bool Redraw;
};
TZoomStep ZoomIn(long double scale, long double factor);
TZoomStep ZoomOut(long double scale, long double factor, long double lowerBound);
constexpr long double WheelLowerBound = 250;
constexpr long double PageDownLowerBound = 300;

// --- hint line ----------------------------------------------------------------------------
// The hint of a control of the main window: its hint-file entry (HintTable, whatever the
// language) or its own Polish and English texts (chosen by UiLanguage). Nothing for a
// control without a hint, and for an own-text hint while UiLanguage is neither language.
bool HasHint(std::string_view control);
bool HintText(std::string_view control, std::string& text);
// Every control with a hint of this table, for the window to bind.
std::vector<std::string> HintedControls();
// Controls whose hint stays on the line when the pointer leaves them.
bool KeepsHintOnLeave(std::string_view control);

// --- menus --------------------------------------------------------------------------------
// The pages the launchers open: the program's description (in place of a home page) and the
// satellite-pass site's Starlink and ISS pages.
std::string ProgramHomePage();
std::string StarlinkPassesPage();
std::string IssPassesPage();
// While any of these shows, the wheel leaves the map alone (the text under it scrolls).
extern const char* const WheelStoppingPanels[17];
// The Home and W key presets: line k of "./home_key.txt" / "./w_key.txt" is the check box
// of row k, which sets the flag of that row.
struct TKeyPresetRow {
    const char* HomeCheckBox;
    const char* WCheckBox;
    int32_t* Flag;
};
extern const TKeyPresetRow KeyPresetRows[20];
// The panel whose icon list holds a command's entry.
enum class TMenu { None, Main, Functions, Variables };  // none, MENU, FUNKCJE, ZMIENNE

}  // namespace interaction

class TCelvoInteractionCommands {
public:
    virtual ~TCelvoInteractionCommands() = default;

    // --- the command table (command_table.cpp) ---------------------------------------------
    // One row per command the user reaches by a key or a menu entry: its name in the command
    // registry, its caption in either language, its key and its menu, and for a key what the
    // key help says of it in either language. Rows of a menu stand in the order of its
    // entries. A command this part carries has its handler here and is registered from the
    // row (RegisterInteractionCommands); the other rows name a command another part
    // registers. Every row is described in the registry (its caption and key), where a key
    // bound twice or a name nobody registered stops the start-up. The key helps
    // (data/key_pol.txt, data/key_eng.txt) are generated from the rows (tools/key_help).
    struct TCommandRow {
        const char* Name;
        void (*Own)(TCelvoInteractionCommands&);  // nullptr: another part registers Name
        const char* Polish;
        const char* English;
        uint16_t Key;  // 0: no key
        interaction::TMenu Menu;
        const char* HelpPolish = nullptr;  // the key help's line for Key, after the key's name
        const char* HelpEnglish = nullptr;
    };
    static const std::vector<TCommandRow>& CommandRows();

    // --- mouse on the map (mouse.cpp) ----------------------------------------------------
    void FormMouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void FormMouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void FormMouseMove(vcl::TShiftState shift, int x, int y);
    // The pointer over a control of the window, at x, y of the window's client area: on the
    // window's bottom edge it is at the edge as over the map (the command bar along the bottom
    // takes the moves there), elsewhere the control's own.
    void ControlMouseMove(vcl::TShiftState shift, int x, int y);
    void FormMouseWheelUp(vcl::TShiftState shift, int x, int y);    // zoom in
    void FormMouseWheelDown(vcl::TShiftState shift, int x, int y);  // zoom out
    void Shape89MouseDown();  // the map upside down and back

    // --- keyboard (keyboard.cpp) ---------------------------------------------------------
    // The key table: the command the registry binds to the key runs (a key bound to none
    // only hides the popup Panel426); the key is left as it came (the focused control still
    // gets it).
    void FormKeyDown(uint16_t& key, vcl::TShiftState shift);

    // --- timers (timers.cpp) -------------------------------------------------------------
    void Timer8Timer();   // Timer8: one redraw unless held back
    void Timer9Timer();   // Timer9 and Timer4: hides the tip panel, stops Timer9
    void Timer12Timer();  // the object information table

    // --- menus, top bar and launchers (menus.cpp) ----------------------------------------
    virtual void Button72Click();  // closes the extra function tiles
    void Button131Click();  // the top-bar group on or off (key Delete)
    void Panel140Click();   // background of the top bar: hides it, redraw
    void Panel300Click();   // "Other": the extra tiles on or off
    void Panel276Click();   // "Graphs": the icon bar slides in or out
    void Panel275Click();   // background of the icon bar: out of view, redraw
    void Panel277Click();   // "Coords": the coordinates panel slides in or out
    void Image235Click();   // the object-layer panel on or off
    void Image137Click();   // the GoTo panel (the key or the mouse asked for it)
    void Panel443Click() { Image137Click(); }
    void Panel439Click();   // "MENU": opens the MENU panel
    void Image242Click() { Panel439Click(); }
    void Label185Click();   // the thanks panel on or off
    void Image52Click() { Label185Click(); }
    void Panel301Click() { Label185Click(); }
    void Image159Click();   // the same from the MENU panel
    void Panel103Click();   // closes the thanks panel
    void Panel246Click() { Panel103Click(); }
    void Memo9DblClick() { Panel103Click(); }
    void Image88Click();    // night/day switch, then the theme
    void Panel444Click();   // night/day switch
    void Image241Click();   // minimise
    void Panel454Click() { Image241Click(); }
    void Label5Click() {}   // empty
    void Image318Click();   // the chart generator window
    void Panel448Click() { Image318Click(); }
    void Label134Click();   // the Saturn window
    void Image170Click() { Label134Click(); }
    void Panel296Click() { Label134Click(); }
    void Image172Click();   // daily visibility chart of the centre (FUNKCJE)
    void Image30Click();    // the same from the icon bar
    void Panel291Click() { Image30Click(); }
    void Panel54Click();    // hides the wait notice
    void Image106Click();   // opens the saved map picture "./mapa.bmp"
    void Panel303Click() { Image106Click(); }
    void Image114Click();   // the program's home page
    void Panel304Click() { Image114Click(); }
    void Image158Click();   // Starlink passes page
    void Image403Click();   // ISS passes page
    void Panel248Click();   // hides the notice "Kliknij tutaj", redraw
    void Image260Click();   // the map upside down and back
    void Panel452Click() { Image260Click(); }
    void Memo25Click();     // hides the night-mode notice, redraw
    void Panel105Click();   // "MENU" of the top-level panel: the object-layer panel
    // MENU panel Panel339
    void Image138Click();   // FUNKCJE instead of MENU
    void Image203Click() { Image138Click(); }
    void Image168Click();   // settings panel
    void Image135Click();   // limits panel on or off, redraw
    void Image218Click() { Panel339Click(); }
    void Panel339Click();  // background: hides the MENU panel, redraw
    // FUNKCJE panel Panel318
    void Image177Click() { RunCommand("Label190Click"); }
    void Image95Click();    // notes memo on or off
    void Image169Click();   // annual visibility window (key F3)
    void Image173Click();   // night visibility of the centre object, over the whole sky
    void Image164Click() { RunCommand("Label115Click"); }
    void Image163Click();   // occultation window (key O)
    void Image162Click();   // planetary conjunction panel
    void Image161Click() { Image117Click(); }
    void Image160Click();   // lunar conjunction panel
    void Image252Click();   // variable-star choice
    void Image254Click() { ShowVariableList("ListBox31"); }
    void Image238Click() { ShowVariableList("ListBox27"); }
    void Image253Click() { ShowVariableList("ListBox30"); }
    void Image239Click() { ShowVariableList("ListBox28"); }
    void Image154Click();   // variable-star calculator on or off
    void Image219Click();   // closes the FUNKCJE panel, redraw
    void Panel318Click();   // background of the FUNKCJE panel
    // Icon bar Panel275
    void Image94Click() { RunCommand("Label126Click"); }
    void Image21Click() { RunCommand("Label23Click"); }
    void Image3Click() { RunCommand("Label73Click"); }
    void Image38Click() { RunCommand("Label279Click"); }
    void Image93Click();    // variable-star calculator, after closing the tiles
    void Image100Click();   // annual visibility window
    void Image117Click();   // landmark conjunction panel
    void Image118Click();   // planetary conjunction panel, after closing the tiles
    void Image20Click() { RunCommand("Label20Click"); }
    // Function tiles
    void Panel278Click() { RunCommand("Label20Click"); }
    void Panel279Click() { RunCommand("Label73Click"); }
    void Panel280Click() { RunCommand("Label23Click"); }
    void Panel281Click() { RunCommand("Label279Click"); }
    void Panel297Click() { RunCommand("Label190Click"); }
    void Panel285Click() { RunCommand("Image107Click"); }
    void Panel286Click() { RunCommand("Image108Click"); }
    void Panel287Click() { Image94Click(); }
    void Panel288Click() { Image117Click(); }
    void Panel289Click() { Image118Click(); }
    void Panel290Click() { RunCommand("Image116Click"); }
    void Panel292Click() { Image100Click(); }
    void Panel293Click() { RunCommand("Image70Click"); }
    void Panel294Click() { Image93Click(); }
    void Panel295Click() { RunCommand("Label115Click"); }
    // The settings panel's hemisphere switches: "N"/"S" of the latitude, "E"/"W" of the
    // longitude. A click on the horizon number Panel122 leaves the latitude alone.
    void Panel90Click();
    void Panel91Click();
    // The MENU panel's descriptions of the objects the information list names ("./roboczy.txt"), in
    // the information panel; the map's timers stop (mouse.cpp).
    virtual void Image261Click();  // Polish: Button25Click's, then the Messier and Palomar notes
    virtual void Image262Click();  // English: the NGC and IC observing notes in place of the list

    // --- hover hint line (hint_line.cpp) -------------------------------------------------
    // The pointer over a control with a hint: its text on the line instead of the status.
    void ShowHintOf(std::string_view control);
    // The pointer over the sky-photo button at x: its hint, and x into Panel273 and Label688.
    void Panel364MouseMove(int x);
    // The pointer left a control: the status text again.
    void RestoreStatus();
    // After a language switch, while a hint shows: the status line back, then the control under
    // the pointer writes its hint again in the language now in force (as a move of the pointer
    // over it does, whichever part gave it the hint); the hint table's hint of the control the
    // line last named when that writes nothing. No text of the other language stays.
    void ShowHintAgain();
    // A right click's list, open, listed again in the language in force.
    void InformationListInLanguage();

protected:
    // --- what only the window can do ------------------------------------------------------
    virtual void SetTimerEnabled(int timer, bool enabled) = 0;
    virtual int WindowClientWidth() const = 0;
    virtual int WindowClientHeight() const = 0;
    virtual int WindowWidth() const = 0;  // the outer width, frame included
    virtual void SetKeyPreview(bool on) = 0;
    virtual void SetMapCursor(bool cross) = 0;  // the cross cursor over the window, or the default
    virtual void MinimiseWindow() = 0;          // normal style, minimised
    // The control of the window under the pointer (not the map) handed a move of the pointer
    // where it stands; nothing without a window.
    virtual void RepeatPointerMove() {}
    // The modal windows the launchers show.
    virtual void ShowSaturnWindow() = 0;
    // The chart generator: given the main window's place and size, shown modally.
    virtual void ShowChartGenerator() = 0;

private:
    // mouse.cpp
    void LeftPress(int x, int y);
    void RightPress();
    void ListObjectsAt(int32_t x, int32_t y);  // the objects about a map point in Memo3, kept
    void ShowInformationPanel();  // placed by the window's layout, then shown
    void MiddlePress();
    void OpenCrossDescriptions(int x, int y);
    void PolishCrossDescriptions();
    void EnglishCrossNotes();
    // The Messier and Palomar notes of the listed objects added to Memo3 (while InfoMode is 2).
    void AddMessierNotes();
    // The NGC, then the IC observing notes of the listed objects; while InfoMode is 2 they
    // replace Memo3, under a heading, the rule and a line of six blanks.
    void AddEnglishNotes(const std::string& rule);
    // The information panel opened for descriptions: timers stopped, Panel126 shown, its
    // add command hidden, its close command captioned.
    void OpenDescriptions();
    void Wheel(bool zoomIn);
    // keyboard.cpp
    void ClearDisplay(bool stopTracking);
    void HomePreset();
    void WPreset();
    void CloseOpenPanels();
    void CapNgcLimit();
    // menus.cpp
    void ShowVariableList(const char* list);
    void DailyChart();
    void NightDaySwitch();
    void ToggleThanksPanel();
    // hint_line.cpp: the control whose hint the line shows (empty while it shows the status)
    std::string hinted_;
};
