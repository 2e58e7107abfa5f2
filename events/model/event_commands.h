// The handlers of the Jupiter's moons panel Panel41, the Moon phase panel Panel302 and the
// eclipse panel Panel240, without Qt. They keep the names of the controls that run them and
// work through the globals, the controls by name (Controls()) and the shared procedures
// (Astro()). The part class of the main window (events/events_part.h) derives from this
// class, creates the controls and fills in the hooks that reach the other parts: the
// selected row of a list and the Sun and Moon GoTo steps.
#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events/model/event_lists.h"

// Sets the displayed instant to a Julian day (UT) through the clock procedure: the local
// date fields follow with the zone and the summer time in force at that instant, the map is
// redrawn. AlwaysNow is cleared first, as every setter of a fixed instant does.
void SetDisplayedInstantUT(double jdUT);
// The same from a date and time in local standard time (the zone without summer time): the
// summer time shown is that of the instant.
void SetDisplayedInstantStandardTime(int year, int month, int day, int hour, int minute, int second);

class TCelvoEventCommands {
public:
    virtual ~TCelvoEventCommands() = default;

    // --- Jupiter's moons (Panel41) ---------------------------------------------------------
    void Label115Click();        // opening (F-menu Panel295, key J, the menu icons)
    void Button28Click();        // the layout step: texts, phenomena, the picture
    void licz_polozenieClick();  // the drawing step: moons and dots for CurrentJD
    void Button29Click();        // + 1 h
    void Button30Click();        // - 1 h
    void Button31Click();        // + 10 min
    void Button32Click();        // - 10 min
    void Panel49Click() { Button29Click(); }
    void Panel45Click() { Button30Click(); }
    void Panel48Click() { Button31Click(); }
    void Panel46Click() { Button32Click(); }
    void Panel53Click();         // + 1 min
    void Panel52Click();         // - 1 min
    void Panel47Click();         // "Teraz": now, then the opening again
    void Panel50Click();         // "+": SatelliteZoom x WheelZoomFactor
    void Panel51Click();         // "-": SatelliteZoom / WheelZoomFactor
    void Panel42Click();         // turns the view by 180 degrees
    void Panel44Click();         // name labels on or off
    void Panel43Click();         // "MAPA" (also "N", "S"): hides the panel, redraw
    void Panel138Click() { Panel43Click(); }  // "Close"

    // The converted phenomena of the year last read (JupiterPhenomenonYear, 0: none yet).
    std::vector<std::string> JupiterPhenomenonLines;
    int JupiterPhenomenonYear = 0;
    // The phenomena lines (unconverted) of the year last made or read from its made file
    // (0: none yet).
    std::vector<std::string> MadePhenomenaLines;
    int MadePhenomenaYear = 0;
    // The picture the last layout step placed.
    events::TJupiterPicture JupiterPictureShown;

    // --- Moon phases (Panel302) ------------------------------------------------------------
    void Panel284Click();  // opening; a second press closes
    void Image165Click() { Panel284Click(); }
    void Panel305Click();  // "<": a month back
    void Panel306Click();  // ">": a month forward
    void ListBox19DblClick();
    void Image265Click();  // close
    void Panel302Click() { Image265Click(); }
    events::TYearMonth PhaseMonth;  // the middle month of the list

    // --- eclipses (Panel240) ----------------------------------------------------------------
    void Image107Click();  // solar list (F-menu Panel285, top-bar icon)
    void Image108Click();  // lunar list (F-menu Panel286, top-bar icon)
    void Image166Click();  // solar list, always shown
    void Image167Click();  // lunar list, always shown
    void Panel242Click();  // "10y": whole table or the nine-year window
    void Panel243Click();  // ">": window 7 years forward
    void Panel244Click();  // "<": window 7 years back
    void ListBox14DblClick();
    void Panel241Click();  // "Close"
    // The middle year of the nine-year window: the displayed date's year when the list is
    // built, then moved by the arrows; the displayed date itself stays as it is.
    int EclipseWindowYear = 0;

    // --- ephemeris tables and tracks (Panel308) --------------------------------------------
    void Panel298Click();  // opening from the F-menu entry
    void Image156Click();  // opening from the menu icon and the key E, with the start field
    void Panel313Click();  // "Oblicz": the table, the track, then the save step
    void Panel314Click();  // "Zachowaj dane": "./efem.cfg", "./efemerydy_5.txt"
    // The slot radios 1..5 of the tracks.
    void RadioButton23Click();
    void RadioButton24Click();
    void RadioButton25Click();
    void RadioButton26Click();
    void RadioButton27Click();
    void RadioButton11Click() { TakeCheckedSlot(); }
    void RadioButton12Click() { TakeCheckedSlot(); }
    void RadioButton19Click() { TakeCheckedSlot(); }
    void Image174Click();  // the eye: tracks on or off
    void Image257Click();  // close
    void Panel308Click() { Image257Click(); }
    void Image317Click();  // "Aby zmienić obiekt->": the GoTo panel
    void Label687Click();  // "0h UT"
    void Panel322Click();  // "Teraz"
    void Label696Click();  // "Wyczyść OKNO"
    void Label603Click();  // "I N F O"
    // True once a computation has set EphemerisSavedJD in this run.
    bool EphemerisComputed = false;

    // --- next rise, transit and set ---------------------------------------------------------
    void Button18Click();  // the scan of the map centre
    void Label136Click() { Button18Click(); }  // "info-3" on the map's command bar
    void Panel24Click();   // hides Panel24, redraw
    // The Sun and Moon jumps of the time panel and the navigation panel.
    void Label557Click();  // sunrise
    void Label558Click();  // transit of the Sun
    void Label559Click();  // sunset
    void Label562Click();  // moonrise
    void Label561Click();  // transit of the Moon
    void Label560Click();  // moonset
    // The jumps of the object at the map centre (Panel426).
    void Panel425Click();  // fills and shows Panel426
    void Label650Click();  // next rise
    void Label651Click();  // next transit (also Label654 of the film panel)
    void Label652Click();  // next set
    void Panel426Click();  // hides Panel426, redraw
    // The instants (UT) the scan found for the captions it wrote into Label650..Label652 (rise,
    // transit, set), each beside that caption. A caption in the hour that repeats when summer
    // time ends reads two ways; the instant kept says which one it is.
    struct TJumpEvent {
        std::string Caption;
        double JD = 0;
    };
    TJumpEvent ObjectJumpEvents[3];

    // --- lunar conjunctions (Panel257) ----------------------------------------------------
    void Image116Click();  // opening (F-menu icon, Panel290 "Lunar conj.")
    void Button63Click();  // "Oblicz"
    void Button65Click();  // "v": every target
    void Button66Click();  // no target
    void Label400Click();  // the user's star, from the user object list
    void Label402Click();  // "Zamknij"
    void Panel257Click() { Label402Click(); }
    void Panel259Click() { Label402Click(); }
    void ListBox16DblClick();
    void Label456Click();  // the selected line to the user dates

    // --- planetary conjunctions (Panel270) -------------------------------------------------
    void Button67Click();  // "Policz następną koniunkcję"
    void RadioButton5Click();  // every radio button of the pair
    void Button68Click();  // "Czyść tabelę"
    void Button69Click();  // "Teraz"
    void ListBox17DblClick();
    void Label454Click();  // the selected line to the user dates (also "OK", Label455)
    void Label455Click() { Label454Click(); }
    void Label421Click();  // "Zamknij" (also the night notice Panel272)
    void Panel270Click() { Label421Click(); }
    void Panel272Click() { Label421Click(); }

    // --- the Sun or the Moon over a landmark (Panel260) -------------------------------------
    void Panel260Click();  // closes the panel and keeps the landmark in "./iglica.txt"
    void Panel261Click();  // ">": the next closest approach
    void Panel262Click();  // "-1d"
    void Panel263Click();  // the Sun
    void Panel264Click();  // the Moon

protected:
    // Refreshes the summer/winter caption for SummerTime as it stands and redraws (the time
    // part's switch Label465Click with Edit8 prepared so that it keeps the flag).
    virtual void KeepSummerTimeCaption();
    // The selected row of a list of these panels (-1: none).
    virtual int SelectedRow(std::string_view listBox) { (void)listBox; return -1; }
    // Runs a long search, `progress` (0 .. 1) showing on the label named `label` as it goes;
    // false when another search is still running (this one is then not run) or when the
    // search was cancelled (the window or its panel closed meanwhile): the caller then
    // changes nothing. The search is handed the flag that cancels it. Here the search runs
    // at once; the window runs it off its thread and stays responsive.
    virtual bool RunSearch(const std::string& label, const std::atomic<double>& progress,
                           const std::function<void(const std::atomic<bool>& cancel)>& search);

private:
    void OpenEphemerisPanel();
    void TakeCheckedSlot();
    void BodyJump(int body, int event);
    void ObjectJump(int event);
    void FillObjectJumpLabels();
    // The selected line of a list; false when none is selected.
    bool SelectedLine(std::string_view listBox, std::string& line);
    void StepJupiter(double days);
    // The phenomena lines of a year that ships no file: from memory, from its made file, or
    // (with `make`) made now behind the progress label of the panel and written. When they
    // are not there or making was not possible (another search running, or the panel closed
    // meanwhile) the lines of the year held before, MadePhenomenaYear unchanged.
    const std::vector<std::string>& MadePhenomena(int year, bool make);
    void BuildPhaseList();
    void BuildEclipseList(int kind);
    void ShowEclipseWindow();
};
