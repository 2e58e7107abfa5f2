// The main window's shared astronomical procedures. They keep the names of the hidden
// push buttons that carry them on the main window and work through the globals of
// core/time_globals.h and their own headers. The window derives from this class and
// overrides the hooks to show the results in its controls; without a window the hooks
// keep the texts, visibilities and colours here, so the computations run in tests and
// benchmarks. The redraw they ask for is a command by name.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct TLocalDateTime;

class TCelvoAstro {
public:
    TCelvoAstro();  // the stand-in captions start empty (core/stand_in_captions.h)
    virtual ~TCelvoAstro() = default;

    // --- procedures (each file of core/ adds its own below, grouped by topic) ---

    // Jupiter's moons and Saturn's ring tilt (core/galilean.cpp)
    void Ksiezyce_Jowisza();  // GalileanMoonX/Y, JupiterDiscRadius for CurrentJD
    void Button34Click();     // "nachyl pierścieni": SaturnRingTilt from SaturnRingInput

    // Calendar and Julian day (core/calendar.cpp)
    void Button11Click();  // "Julek": LocalDateTime (local) -> WorkDateTime (UT), CurrentJD, DeltaT, weekday
    void Button19Click();  // CurrentJD -> WorkDateTime (UT date and time, whole numbers)
    void Button53Click();  // "test daty": normalises the date of LocalDateTime, shows it, AlwaysNow := 0
    void ShowDeltaT();     // DeltaT and its label Label254 for CurrentJD: the delta T in use

    // Clock and the displayed instant (core/clock.cpp)
    void Button10Click();  // "now": LocalDateTime from the computer clock, NowJD, SummerTime, clock texts
    void Button73Click();  // the clock from a new CurrentJD: local time, apply, view kept, redraw
    // How ShowInstant shows the instant it is handed.
    struct TInstantShown {
        // The clock's step (Button73Click): the local time to the whole second in the summer
        // time of the instant, applied as a typed date is (the edits, the date bar), the view
        // kept on its direction, redrawn. Off: the instant to its fraction of a second, the
        // local time derived from it, and the options below.
        bool WholeSecond = true;
        bool SummerTimeOfTheInstant = true;  // off: the summer time as it stands
        bool KeepViewDirection = true;       // off: the centre stays on the sky
        bool Redraw = true;                  // off: the caller redraws once it has set the view
    };
    // The displayed instant moves to jdUT (UT), and only here: the local time, the summer time
    // and its switch Edit8, the view and the redraw, which writes every time label (the clock,
    // the date bar, the footer), come along. A jump to an event, a step of the clock or of a
    // planner's picture, a mode that shows another instant: each goes through here.
    void ShowInstant(double jdUT);
    void ShowInstant(double jdUT, const TInstantShown& how);
    // The displayed instant from a local civil time read in the zone and the summer time in
    // force (SummerTime as it stands, not that of the date): the date check (Button53Click)
    // rolls the fields over and shows them in Label202..Label204 and Edit27..Edit32, then the
    // apply step's Julian day (Button11Click). For a picked event whose local time was made
    // with that same reading, so the instant lands on the event; AlwaysNow ends cleared.
    // Draws nothing.
    void ShowLocalDateTime(const TLocalDateTime& local);
    // The apply step from LocalDateTime (local civil time), the edits left out: the instant
    // (ConvertLocalDateTime), the fields normalised and shown in Edit27..Edit32, Redraw unless
    // FilmRecording, "now" when AlwaysNow is still 1, Panel64 hidden, the date bar
    // Label202..Label207 from the edits. ApplyTypedDate reads the edits into LocalDateTime
    // and runs it.
    void ApplyLocalDateTime();
    // LocalDateTime (local civil time) -> CurrentJD and DeltaT through Button11Click, in the
    // summer time in force at that local time; SummerTime and Edit8 follow the instant found.
    // A local time in the hour that summer time skips is read as the hour after it.
    void ConvertLocalDateTime();
    void ViewCentreFromAltAz();  // CentreRA, CentreDec from ViewAltitude, ViewAzimuth at CurrentJD

    // Horizontal coordinates (core/horizontal.cpp)
    void Button7Click();   // "S0 Green": MidnightJD, MidnightCenturies, SiderealTime0h
    void Button9Click();   // hour angle of ObjectRA: HourAngleHours, HourAngle
    void Button8Click();   // "WysAzy": ObjectRA, ObjectDec -> ObjectAltitude, ObjectAzimuth

    // Coordinate transforms (core/transforms.cpp)
    void Wsp(long double& L, long double& B, long double X1, long double Y1, long double Z1,
             long double X2, long double Y2, long double Z2, long double& R);
    void ElEq2000(long double& RA, long double& Dec, long double L, long double B);
    void Dis(long double& D, long double A1, long double D1, long double A2, long double D2);
    void Button54Click();  // ObjectRA, ObjectDec -> EclipticLongitude, EclipticLatitude
    void Button3Click();   // EclipticLongitudeIn, EclipticLatitudeIn -> ObjectRA, ObjectDec
    void Button6Click();   // AngleToFormat -> AngleText

    // The Moon (core/moon_report.cpp; captions Label241, Label242, Label249, Label250)
    void Button51Click();  // CurrentMoon, MoonGeoPosition, MoonPosition2000, MoonTopoPosition
    // Sun and Moon altitude and azimuth (core/moon_sun_altitude.cpp)
    void Button83Click();  // the Sun at CurrentJD: SunAltitude, SunAzimuth
    void Button84Click();  // the Moon at CurrentJD (topocentric): MoonAltitude, MoonAzimuth

    // Date and time texts (core/date_texts.cpp)
    void Button64Click();  // local date and time of CurrentJD into LineBuffer: "2024 06 15  10:05:07"
    void Button74Click();  // date picker preview Label505 from DatePickerChoice: "2024-03-05  07:04:09"
    void Button13Click();  // big clock Panel7 from the computer clock (Timer3's tick): "09:05:03"
    void Button2Click();   // stopwatch memory Label133 ("12:34"), StopwatchMinutes, StopwatchSeconds

    // User dates (core/user_dates.cpp)
    void Button70Click();  // countdown to the next user date: Panel273, Label688, NextUserDateText
    void Label617Click();  // "T A K" of Panel391: redraw, then add the date bar to the user dates
    void Label618Click();  // "N I E" of Panel391: redraw only

    // Annual visibility hand-off (core/annual_handoff.cpp; also Button50)
    void Button59Click();  // opens the annual visibility window, then its instant or the old one

    // --- hooks for captions the window shows (empty without a window) ---

    // Calendar, clock and typed date (core/calendar.cpp, core/clock.cpp,
    // core/window_globals.cpp).
    // Redraw(): the sky map redraw, the command "Button1Click" of the sky map part
    // (RedrawSkyMap in core/commands.h, which the parts call themselves); without a window
    // that registered it the request is reported. The
    // "now" request (AlwaysNow) is the redraw's own business, so this does not touch it.
    void Redraw();
    // ApplyTypedDate(): the "USTAW" apply step of the typed-date panel, TCelvo.Panel77Click.
    // The default is the whole step (check the six edits Edit27..Edit32 for digits, else
    // show Label161; LocalDateTime from them, Button11Click, Redraw unless FilmRecording;
    // when AlwaysNow is still 1, Button10Click, its six fields into the edits and Redraw
    // again; hide Panel64; in every case copy the edits into Label202..Label207). The time
    // control's Panel77Click calls TCelvoAstro::ApplyTypedDate() rather than repeating it.
    virtual void ApplyTypedDate();
    // Texts and visibility of the window's controls, by the control's name ("Label253",
    // "Edit27", "Panel64"). The window maps the name to its control; the default keeps the
    // values in the stand-in captions (core/stand_in_captions.h) so that the procedures read
    // the edits back and tests can inspect them. These are the procedures' own route; the
    // parts reach controls by name through Controls() (state/controls.h), whose plain store
    // keeps texts and visibility in the same stand-in captions, so a caption a procedure
    // wrote reads back the same either way.
    // Written by the core: Label251 (weekday), Label253, Label254, Label462 (Julian day
    // and delta T), Label202..Label207 (date bar), Edit27..Edit32 (typed date), Edit8
    // (summer time "1"/"0"); visibility of Label161 ("BŁĄD") and Panel64.
    virtual void SetControlText(std::string_view control, const std::string& text);
    virtual std::string ControlText(std::string_view control) const;
    virtual void SetControlVisible(std::string_view control, bool visible);
    virtual bool ControlVisible(std::string_view control) const;
    // The date of MonthCalendar1 (the calendar panel), set by "now".
    virtual void SetMonthCalendarDate(uint16_t year, uint16_t month, uint16_t day);
    const uint16_t* MonthCalendarDate() const { return standInCalendar_; }  // year, month, day

private:
    uint16_t standInCalendar_[3] = {0, 0, 0};
public:

    // User dates and the annual visibility hand-off (core/user_dates.cpp,
    // core/annual_handoff.cpp).
    // AddDisplayedInstantToUserDates(): the displayed instant joins the user dates: one line
    // with its local date and time in the list's columns (Button64Click) appended to
    // "./lista_dat.txt", then the countdown Button70Click. A window that also shows the
    // list (Panel85, ListBox10) extends it.
    virtual void AddDisplayedInstantToUserDates();
    // DayMode(): DisplayMode is 2 (day); the cover panel Panel54 is coloured by it.
    virtual bool DayMode() const { return false; }
    // What the procedures ask of other parts and of the window goes by name
    // (core/commands.h): the function menu's extra tiles closed (Button72Click), a
    // stay-on-top main window made a normal one ("DropStayOnTop").
    // Colour (0x00BBGGRR) of a control by its name: the cover panel Panel54.
    virtual void SetControlColour(std::string_view control, uint32_t colour);
    virtual uint32_t ControlColour(std::string_view control) const;

private:
    std::map<std::string, uint32_t, std::less<>> standInColours_;
public:
};

// The instance in force: the main window once it exists, a plain one before.
TCelvoAstro* Astro();
void SetAstro(TCelvoAstro* instance);
