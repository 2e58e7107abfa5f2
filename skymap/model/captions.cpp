/*
 * Writes the texts that show the map's instant and the centre of its view into the window's
 * labels. Instants are first turned into a set of strings without touching any control, then
 * handed out to the labels. The conversions run through global variables: a value is placed in a
 * global, a method of Astro() is called, and the result is read from another global, so the order
 * of these steps matters. Numbers for the view centre also get the decimal sign of the interface
 * language.
 */
#include "skymap/model/captions.h"

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/controls.h"
#include "skymap/model/grids.h"
#include "skymap/model/view.h"
#include "vcl/runtime/numtext.h"
#include "state/startup_files.h"
#include "core/time_globals.h"

namespace skymap {

// Depends only on its arguments. For 2024, 11, 23 and 18, 45, 30 it gives Time "18:45:30" and
// DisplayedDate "2024 11 23"; the language affects only the month abbreviation, and so DayAndMonth
// and Date.
TInstantCaptions InstantCaptions(const TWorkDateTime& local, const std::string& language) {
    // The cast drops the fraction instead of rounding, so 59.9 seconds shows as 59 and never as
    // 60.
    auto whole = [](double v) { return static_cast<long>(v); };
    TInstantCaptions c;
    c.Year = vcl::IntToStr(whole(local.Year));
    c.Month = TwoDigits(whole(local.Month));
    c.Day = TwoDigits(whole(local.Day));
    c.Hour = TwoDigits(whole(local.Hour));
    c.Minute = TwoDigits(whole(local.Minute));
    c.Second = TwoDigits(whole(local.Second));
    c.Time = c.Hour + ":" + c.Minute + ":" + c.Second;
    c.DayAndMonth = c.Day + " " + MonthAbbreviation(static_cast<int>(whole(local.Month)), language);
    c.Date = c.DayAndMonth + " " + c.Year;
    c.DisplayedDate = c.Year + " " + c.Month + " " + c.Day;
    return c;
}

void ShowInstantCaptions() {
    // WorkDateTime is read only after this call and the conversion to local time; building the
    // captions earlier would show what it held before.
    Astro()->Button19Click();
    WorkDateTimeToLocal();
    const TInstantCaptions c = InstantCaptions(WorkDateTime, UiLanguage);
    TControls& controls = Controls();
    controls.SetText("Label40", c.Time);
    controls.SetText("Label494", c.Time);
    // The order of the pointers fixes the labels: index 0 puts the year in Label202, index 5 the
    // second in Label207.
    const std::string* const bar[6] = {&c.Year, &c.Month, &c.Day, &c.Hour, &c.Minute, &c.Second};
    for (int i = 0; i < 6; ++i) controls.SetText("Label" + std::to_string(202 + i), *bar[i]);
    controls.SetText("Label217", c.DayAndMonth);
    controls.SetText("Label218", c.Year);
    controls.SetText("Label495", c.Date);
    DisplayedDateText = c.DisplayedDate;
}

void ShowCentreCaptions() {
    TControls& c = Controls();
    // AngleToFormat is the input and AngleText the output of Button6Click. Both are single shared
    // slots, so the right ascension must be copied into ra before the declination is sent the same
    // way.
    AngleToFormat = CentreRA;
    Astro()->Button6Click();
    // (with the decimal sign of the language)
    const bool english = UiLanguage == "english";
    const std::string ra = vcl::DecimalsInLanguage(AngleText, english);
    AngleToFormat = CentreDec;
    Astro()->Button6Click();
    const std::string dec = vcl::DecimalsInLanguage(AngleText, english);
    auto fixed = [english](long double x) { return vcl::NumberInLanguage(vcl::FixedStr(x, 7, 1), english); };
    const std::string altitude = fixed(ViewAltitude);
    const std::string azimuth = fixed(CentreAzimuth);
    c.SetText("Label198", "alpha = " + ra);
    c.SetText("Label460", ra);
    c.SetText("Label714", ra);
    c.SetText("Label199", "delta = " + dec);
    c.SetText("Label461", dec);
    c.SetText("Label715", dec);
    c.SetText("Label458", altitude);
    c.SetText("Label711", altitude);
    c.SetText("Label200", "  h =" + altitude);
    // The notice of a GoTo target below the horizon gives the target's own altitude and azimuth.
    c.SetText("Label213", "  h =" + (BelowHorizonTarget.Active == 1 ? fixed(BelowHorizonTarget.Altitude)
                                                                     : altitude));
    c.SetText("Label459", azimuth);
    c.SetText("Label709", azimuth);
    c.SetText("Label201", " az =" + azimuth);
    // Only Label213 and Label214 switch to the target's values while the notice is active;
    // Label200 and Label201, with the same prefixes, keep those of the view.
    c.SetText("Label214", " az =" + (BelowHorizonTarget.Active == 1 ? fixed(BelowHorizonTarget.Azimuth)
                                                                     : azimuth));
}

}  // namespace skymap
