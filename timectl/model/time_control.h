// The time controls of the main window without Qt: the typed-date form and its apply step
// "USTAW", the fixed time steps, the step panel, the animation and its step, the "now"
// request, the zoom icons of the time panels and the navigation panel's commands; and, from
// its base classes, the stopwatch and the diary with the news of the day.
//
// The window's part class of the time control (timectl/timectl_part.h) derives from this
// class and adds the controls; the main window derives from that. Handlers keep the names
// of the controls that run them (`Panel77Click`, `Label568Click`, `Timer10Timer`).
//
// Everything shared goes through the shared procedures the time control may run
// (timectl/model/time_procedures.h: the clock's step, "now", the view centre), the controls
// by name (`controls::SetText`, `controls::SetVisible`, ...), the sky map's redraw
// (`RedrawSkyMap`) and the globals of core/ and of the shell's model.
// The view commands of the sky map that the navigation panel runs, and the window's own
// placings of these panels, are run by name (core/commands.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/commands.h"
#include "timectl/model/date_rules.h"
#include "timectl/model/diary_commands.h"
#include "timectl/model/stopwatch.h"
#include "timectl/model/timer_ticks.h"

namespace timectl {
// Timers of the main window that the time controls switch.
constexpr int BigClockTimer = 3;   // Timer3, the big clock
constexpr int AnimationTimer = 10; // Timer10, the animation step
constexpr int TipsTimer = 4;       // Timer4, the tips panel
constexpr int PeriodicRedrawTimer = 8;  // Timer8
}  // namespace timectl

// The fourteen digits of the digit date setter Panel436; they keep their values between
// openings and every opening refills them from the displayed instant.
extern timectl::TDateDigits DateDigits;

// The stopwatch panel is one of the time controls (TCelvoStopwatch, timectl/model/stopwatch.h).
class TCelvoTimeControl : public TCelvoStopwatch, public TCelvoDiary, public TTimeTicks {
public:
    // The ticks of the window's timers (TTimeTicks).
    void Timer1Timer() override { TCelvoStopwatch::Timer1Timer(); }
    void Timer2Timer() override { TCelvoStopwatch::Timer2Timer(); }
    bool StopwatchRunning() const override { return TCelvoStopwatch::StopwatchRunning(); }

    // --- typed-date form Panel64 -----------------------------------------------------------
    // "USTAW": the six edits Edit27..Edit32 become the displayed instant (the main window's
    // apply step). A text with a character other than a digit shows Label161 ("BŁĄD"); an
    // empty text or a number beyond 32 bits raises vcl::EConvertError and changes nothing.
    void Panel77Click();
    // Change handlers of the six edits: hide Label161, cancel the "now" request, Panel78 "NIE"
    // ("NO" in English).
    void Edit27Change() { TypedDateChanged(); }
    void Edit28Change() { TypedDateChanged(); }
    void Edit29Change() { TypedDateChanged(); }
    void Edit30Change() { TypedDateChanged(); }
    void Edit31Change() { TypedDateChanged(); }
    void Edit32Change() { TypedDateChanged(); }
    // "+1"/"-1" of the six fields (Panel65 .. Panel76): step one edit, show it on the date bar.
    // They do not apply the date.
    void Panel65Click() { StepTypedField("Panel65"); }
    void Panel66Click() { StepTypedField("Panel66"); }
    void Panel67Click() { StepTypedField("Panel67"); }
    void Panel68Click() { StepTypedField("Panel68"); }
    void Panel69Click() { StepTypedField("Panel69"); }
    void Panel70Click() { StepTypedField("Panel70"); }
    void Panel71Click() { StepTypedField("Panel71"); }
    void Panel72Click() { StepTypedField("Panel72"); }
    void Panel73Click() { StepTypedField("Panel73"); }
    void Panel74Click() { StepTypedField("Panel74"); }
    void Panel75Click() { StepTypedField("Panel75"); }
    void Panel76Click() { StepTypedField("Panel76"); }
    void Panel78Click();  // "TAK"/"NIE": switches the "now" request
    void Panel79Click();  // hour "0"
    void Panel80Click();  // minute "0"
    void Panel81Click();  // second "0"
    void Panel64Click();  // the form's background: hide the form, redraw
    void Panel110Click(); // "Move": hide the form
    // Opens the form on the displayed local date and time (a click on the date of the
    // navigation panel, Label217 or Label218).
    void ShowTypedDateForm();

    // --- fixed steps through the clock (Panel357 and the navigation panel) ------------------
    void Label563Click();  // -1 d
    void Label564Click();  // -1 h
    void Label565Click();  // -5 min
    void Label567Click();  // +5 min
    void Label568Click();  // +1 h
    void Label569Click();  // +1 d
    void Label572Click();  // -7 d
    void Label573Click();  // +7 d

    // --- the step panel Panel92 -------------------------------------------------------------
    void Panel93Click() { StepByNamedStep(+1); }  // ">"
    void Panel94Click() { StepByNamedStep(-1); }  // "<"
    void Panel96Click();   // "1 min"
    void Panel97Click();   // "15 min"
    void Panel98Click();   // "1 h"
    void Panel99Click();   // "4 h"
    void Panel100Click();  // "1 d"
    void Panel101Click();  // "7 d"
    void Panel92Click();   // the panel's background: hide it, redraw
    void Panel104Click();  // "Move": hide it

    // --- now ------------------------------------------------------------------------------
    void Panel102Click();  // "Teraz": the clock's instant, the view kept, redraw
    void Panel144Click();  // "NOW" of the date bar, Button69 "Teraz", Image97
    void Label463Click();  // "T" of the time panel, "Teraz" of the navigation panel

    // --- the date picker's clock and set steps (key 7 runs them in this order) -------------
    void Panel337Click();  // the clock into the composed date text Label505
    // The composed date of Label505 ("YYYY MM DD  hh mm ss" or the clock's "YYYY-MM-DD
    // hh:mm:ss") into the typed-date form and applied; a placeholder or an impossible date
    // is refused with Label442 and the instant stays.
    void Panel335Click();

    // --- the date bar Panel118 --------------------------------------------------------------
    // The 26 click spots: step one field of the instant the bar shows, as a calendar step,
    // and apply it in the summer time of the new instant. A step that would leave 1 January
    // 1700 00:00:00 .. 31 December 2150 23:59:59 is not taken. A field label that holds no
    // number raises vcl::EConvertError before anything changes.
    void Shape29MouseDown() { StepDateBar("Shape29"); }  // year +1
    void Shape55MouseDown() { StepDateBar("Shape55"); }  // year +10
    void Shape56MouseDown() { StepDateBar("Shape56"); }  // year +100
    void Shape23MouseDown() { StepDateBar("Shape23"); }  // year -1
    void Shape58MouseDown() { StepDateBar("Shape58"); }  // year -10
    void Shape59MouseDown() { StepDateBar("Shape59"); }  // year -100
    void Shape30MouseDown() { StepDateBar("Shape30"); }  // month +1
    void Shape61MouseDown() { StepDateBar("Shape61"); }  // month +10
    void Shape24MouseDown() { StepDateBar("Shape24"); }  // month -1
    void Shape62MouseDown() { StepDateBar("Shape62"); }  // month -10
    void Shape31MouseDown() { StepDateBar("Shape31"); }  // day +1
    void Shape63MouseDown() { StepDateBar("Shape63"); }  // day +10
    void Shape25MouseDown() { StepDateBar("Shape25"); }  // day -1
    void Shape64MouseDown() { StepDateBar("Shape64"); }  // day -10
    void Shape32MouseDown() { StepDateBar("Shape32"); }  // hour +1
    void Shape65MouseDown() { StepDateBar("Shape65"); }  // hour +10
    void Shape26MouseDown() { StepDateBar("Shape26"); }  // hour -1
    void Shape66MouseDown() { StepDateBar("Shape66"); }  // hour -10
    void Shape33MouseDown() { StepDateBar("Shape33"); }  // minute +1
    void Shape67MouseDown() { StepDateBar("Shape67"); }  // minute +10
    void Shape27MouseDown() { StepDateBar("Shape27"); }  // minute -1
    void Shape68MouseDown() { StepDateBar("Shape68"); }  // minute -10
    void Shape34MouseDown() { StepDateBar("Shape34"); }  // second +1
    void Shape69MouseDown() { StepDateBar("Shape69"); }  // second +10
    void Shape28MouseDown() { StepDateBar("Shape28"); }  // second -1
    void Shape70MouseDown() { StepDateBar("Shape70"); }  // second -10
    // Any spot by its name (nothing for another name).
    void StepDateBar(std::string_view spot);
    void Panel141Click();  // "00:00:00": local midnight of the shown day
    void Panel142Click();  // "0h UT" of the shown day
    // The tab " Data >": the bar refreshed ("data5"), slid in or out, redrawn.
    void Panel143Click();
    void Panel118Click();  // the bar's background: hide the bar, redraw
    // "data5": the typed-date form hidden, the displayed local date and time (the clock's
    // first when "now" is requested) into the edits Edit27..Edit32 and the bar, redraw.
    void Label160Click();
    // "Tryb na żywo": LiveMode on or off (nothing else reads it); the tips timer stops.
    void Label348Click();
    void Panel214Click() { Label348Click(); }
    // "Dodaj do listy dat" of the date bar (Label256): the user date list opened, the
    // displayed instant appended to "./lista_dat.txt", the whole list shown, the countdown.
    void Label256Click();
    // "dopisz do listy" of the typed-date form (Panel84): the same with the date and time the
    // form's six edits hold, which is not applied; texts that are no date and time of the
    // program's years show "BŁĄD" and add nothing. The list opens beside the form, which
    // stays for another date.
    void Panel84Click();
    // "T A K" of the navigation panel's question "Dodaj do listy": the question hidden, a
    // redraw, the displayed instant appended, and the list opened on the whole file with it.
    void Label617Click();
    void Label255Click() { Label165Click(); }  // "Daty użytkownika": the user date list

    // --- the digit date setter Panel436 -----------------------------------------------------
    // Opens the setter on the displayed instant (the MENU icon "Data i czas", the key 2 by
    // day): the periodic redraw stopped, the button pictures of the language, the date
    // picker's lists filled, a redraw, the digits from the navigation panel's captions.
    void Image204Click();
    void DateSetterButtonsInLanguage();  // NOW/SET or TERAZ/USTAW
    // A press on a digit picture at height y within it (below 30: the upper half).
    void DigitMouseDown(std::string_view image, int y);
    void Image68MouseDown(int y) { DigitMouseDown("Image68", y); }
    void Image69MouseDown(int y) { DigitMouseDown("Image69", y); }
    void Image75MouseDown(int y) { DigitMouseDown("Image75", y); }
    void Image76MouseDown(int y) { DigitMouseDown("Image76", y); }
    void Image79MouseDown(int y) { DigitMouseDown("Image79", y); }
    void Image153MouseDown(int y) { DigitMouseDown("Image153", y); }
    void Image175MouseDown(int y) { DigitMouseDown("Image175", y); }
    void Image176MouseDown(int y) { DigitMouseDown("Image176", y); }
    void Image259MouseDown(int y) { DigitMouseDown("Image259", y); }
    void Image358MouseDown(int y) { DigitMouseDown("Image358", y); }
    void Image359MouseDown(int y) { DigitMouseDown("Image359", y); }
    void Image360MouseDown(int y) { DigitMouseDown("Image360", y); }
    void Image361MouseDown(int y) { DigitMouseDown("Image361", y); }
    void Image362MouseDown(int y) { DigitMouseDown("Image362", y); }
    void Button141Click();  // every digit shows its picture
    void Button142Click();  // the digits held to a valid date and time
    void Image364Click();   // the clock's date and time into the digits
    void Image366Click();   // midnight: the time digits 0
    void Image365Click();   // set: the composed date applied, the setter closed
    void Image363Click();   // close, redraw

    // --- the list-box date picker Panel333 --------------------------------------------------
    // A line chosen in one of the six lists (its text): DatePickerChoice and the preview.
    void ListBox20Click(std::string_view item);  // year
    void ListBox21Click(std::string_view item);  // month abbreviation
    void ListBox23Click(std::string_view item);  // day
    void ListBox22Click(std::string_view item);  // hour
    void ListBox24Click(std::string_view item);  // minute
    void ListBox25Click(std::string_view item);  // second
    void Panel333Click();  // the picker's background: the periodic redraw held back, its timer on
    void Image227Click();  // close the picker, the same

    // --- animation ------------------------------------------------------------------------
    void Label353Click();  // animation on or off (Timer10), caption of Label490
    void Label490Click() { Label353Click(); }
    void Timer10Timer() override;  // one animation step: the selected step, the clock, one more redraw
    void Image302Click();  // smaller step
    void Image310Click();  // larger step
    void Image315Click();  // one step back
    void Image316Click();  // one step forward

    // --- anchors: the Sun and the Moon kept at the map centre (the time panel's "Słońce" and
    // "Księżyc"; the rise, transit and set jumps anchor the same way), then a redraw ---------
    void Label570Click();
    void Label571Click();

    // --- the anchor panel Panel319 ----------------------------------------------------------
    void Label511Click();  // "Kotwica włączona" (also Label556): tracking off, redraw
    void Panel319Click();  // hide the anchor panel, tracking off, redraw
    void Image383Click() { Panel319Click(); }

    // --- zoom icons of the anchor and time panels ------------------------------------------
    void Image229Click();  // scale / 3
    void Image230Click();  // scale / WheelZoomFactor
    void Image231Click();  // scale * WheelZoomFactor
    void Image233Click();  // scale * 3
    void Panel358Click();  // "^": the time panel to the bottom of the window, redraw
    void Panel357Click() {}

    // --- the navigation panel Panel274 -----------------------------------------------------
    void Image287Click();  // -1 d
    void Image288Click();  // -1 h
    void Image289Click();  // -5 min
    void Image290Click();  // +5 min
    void Image291Click();  // +1 h
    void Image292Click();  // +1 d
    void Image293Click();  // now
    void Image97Click() { Panel144Click(); }
    // The Sun and Moon jumps of the time panel (Label557 .. Label562) and the object jumps'
    // panel (Panel425) are the event finders' commands, run by name.
    // The next sunrise, transit of the Sun, sunset, moonrise, transit of the Moon, moonset.
    void Image294Click() { HideObjectPanel(); RunCommand("Label557Click"); }
    void Image295Click() { HideObjectPanel(); RunCommand("Label558Click"); }
    void Image296Click() { HideObjectPanel(); RunCommand("Label559Click"); }
    void Image297Click() { HideObjectPanel(); RunCommand("Label562Click"); }
    void Image298Click() { HideObjectPanel(); RunCommand("Label561Click"); }
    void Image299Click() { HideObjectPanel(); RunCommand("Label560Click"); }
    void Image313Click() { HideObjectPanel(); Panel142Click(); }  // 0h UT of the displayed date
    void Image314Click() { HideObjectPanel(); Panel141Click(); }  // local 0h of the displayed date
    void Image96Click() { Shape68MouseDown(); }                    // ten minutes back
    void Image98Click() { Shape67MouseDown(); }                    // ten minutes forward
    void Label465Click();  // summer or winter time
    void Label464Click();  // ask whether to add the date to the user dates (Panel391)
    // The view, with tracking switched off first ...
    void Image300Click();  // turn left
    void Image301Click();  // turn right
    void Image303Click();  // up
    void Image305Click();  // down
    void Image304Click();  // base view
    void Image308Click();  // north
    void Image309Click();  // south
    void Image311Click();  // west
    void Image312Click();  // east
    // ... and with tracking kept.
    void Image4Click() { RunCommand("Label171Click"); }
    void Image5Click() { RunCommand("Label169Click"); }
    void Image6Click() { RunCommand("Label170Click"); }
    void Image306Click();  // zoom in
    void Image307Click();  // zoom out
    void Image26Click();   // zoom in, no redraw at the bound
    void Image27Click();   // zoom out, no redraw at the bound
    void Image395MouseDown(int x, int y);  // the eleven regions of the navigation picture
    void Image2MouseDown(int x, int y);    // the eight points of the compass picture
    void Label40Click();   // the big clock on or off
    void Panel372Click();  // the big clock at the top or below the top bar
    void Panel389Click();  // the monthly calendar on or off
    void Panel427Click();  // the film panel on or off
    void Image214Click();  // close the panel, redraw
    void Panel274Click();  // the panel's background: the same
    // The clock panel Panel282 of the top bar opens and closes the navigation panel.
    void Panel282Click();  // also Image386
    void Label494Click();  // the shown time: open the navigation panel
    void Label495Click();  // the shown date: the same
    // --- the monthly calendar Panel388 and its diary day Panel392 ----------------------------
    // A click on a day: with the diary switch CheckBox57 ticked, that day's diary.
    void MonthCalendar1Click(int year, int month, int day);
    // (The diary day view itself, Image338Click, is the diary's: TCelvoDiary.)
    // A double-click on a day: the displayed instant to that date at the time of day shown,
    // the calendar closed, the view turned as the "now" request turns it, redraw.
    void MonthCalendar1DblClick(int year, int month, int day);
    void Panel388Click();  // close the calendar and the diary day, redraw
    void Image384Click() { Panel388Click(); }
    void Image393Click();  // close the calendar only, redraw

    // --- the clock and countdown panels of the top bar, the big clock ----------------------
    // The shown local time and date (Label494, Label495) in UT on the hint line. A label that
    // holds no number raises vcl::EConvertError.
    void Label495MouseMove();
    void Label494MouseMove() { Label495MouseMove(); }
    void Panel282MouseMove();
    // The countdown recomputed, its days and the next user date on the hint line.
    void Panel273MouseMove();
    void Image387MouseMove() { Panel273MouseMove(); }
    void Label688MouseMove() { Panel273MouseMove(); }
    void Panel273MouseLeave() { HideHint(); }
    void Image387MouseLeave() { HideHint(); }
    // The rise-and-set, anniversary and diary-day panels hidden, redraw, the user date list
    // opened or closed.
    void Panel273Click();
    void Image387Click() { Panel273Click(); }
    void Label688Click() { Panel273Click(); }
    void Panel7Click();  // the big clock off, with its timer, redraw

    // --- the user date list Panel85 -------------------------------------------------------
    // The list opened or closed, its captions in the language in force and the night strip
    // Panel87 shown by night only, redraw (the date bar's "Daty użytkownika", the map's
    // "daty-6", F6, the countdown).
    void Label165Click();
    // The chosen line sets the displayed instant (local civil time in the summer time of its
    // own instant); a flare or ISS pass line also marks the pass and loads its site, a line
    // naming a body makes the map follow it. Nothing without a chosen line; a pass line with
    // a field that is not a number raises vcl::EConvertError before anything changes.
    void ListBox10DblClick();
    // "Usuń" and "OK" change the chosen line in the file as it is now and show the list again
    // with the filter it had.
    void Panel86Click();
    void Panel134Click();  // "Edytuj": the chosen line's text into Edit43, the editor shown
    void Panel135Click();  // "OK": the line's text replaced
    void Panel247Click();  // "Od dzisiaj": the lines from the computer clock's date on
    void Label385Click();  // "Wszystkie daty": the whole list
    void Label615Click();  // "Edytuj plik z datami": the list in the system's editor
    void Panel133Click();  // "Zamknij": the list hidden, the countdown shown, redraw
    void Panel85Click() { Panel133Click(); }
    void Panel87Click();   // the night panel hides itself

    // --- the satellite-pass paste panels: Starlink Panel379, ISS Panel458 -------------------
    // The pasted table (Memo20, Memo32) saved to "./iridium.txt" / "./iss.txt" and every row
    // imported into the user date list; the result memo (Memo22, Memo34) shows the list, the
    // new line and the rows not taken; ListBox10 reloaded, the panel hidden, the paste memo
    // and its file emptied, the link kept in "./link_net.txt" / "./link_net2.txt".
    void Button119Click();
    void Button144Click();
    // The paste memo and the link saved, the panel hidden, redraw.
    void Image331Click();
    void Image405Click();
    // The page link of Edit96 / Edit114 opened, when it is an http or https address; any
    // other text raises vcl::EInOutError naming it and opens nothing.
    void Button118Click();
    void Button143Click();
    // The sites picture of both panels: the site values of the settings panel applied (the
    // appearance part's command Image91Click).
    void Image332Click() { RunCommand("Image91Click"); }
    void Image406Click() { Image332Click(); }

    // The hover hint of a control (its name) in the top bar, and back to the status line.
    void ShowHint(std::string_view control);
    void HideHint();

protected:
    // --- what only the main window can do (nothing without a window) ---------------------
    void SetTimerEnabled(int timer, bool enabled) override { (void)timer; (void)enabled; }
    // The window's commands run by name: "LiftTimePanel" (Panel357's top := the client
    // height - 42), "PlaceBigClock" (Panel7's top := BigClockTop) and "PlaceTypedDateForm"
    // (Panel64 at the left edge, 10 pixels in and 150 pixels above the bottom).
    // A panel of the time controls over the other controls of the window (the date bar
    // over the function tiles, the digit setter over the panels).
    virtual void BringControlToFront(std::string_view control) { (void)control; }
    // The line chosen in the user date list ListBox10 (0-based), -1 for none.
    virtual int32_t UserDateIndex() const { return -1; }

    // The navigation panel runs the sky map's view commands by name: Label169Click (turn
    // left), Label170Click (turn right), Label171Click ("BAZA", the base view), Label32Click ..
    // Label35Click (south, north, west, east), Button35Click and Button36Click (view up,
    // down), Button41Click .. Button44Click (south-east, north-east, north-west, south-west).

private:
    void UserDateCaptions();
    void ShowUserDates(bool fromToday);
    bool UserDatesFromToday = false;  // the list shows the dates from today on
    void TypedDateChanged();
    void StepTypedField(std::string_view button);
    void StepClock(double days);
    void StepByNamedStep(int direction);
    void ChooseNamedStep(const char* name);
    void StepByAnimationStep(int direction);
    void ZoomOutTo(long double factor);
    void ZoomInBy(long double factor);
    void HideObjectPanel();
    void AnchorOff();
    void TogglePanel(const char* panel);
    void KeepPanelsBelowNavigationInSight();
    void KeepFilmPanelBeside();
    timectl::TBarInstant ShownBarInstant(int fields) const;
    void ShowDigit(int position);
    void ShowChangedDigits(const timectl::TDateDigits& before);
};
