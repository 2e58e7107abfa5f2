// The captions of the displayed instant that every redraw writes: the clock and the date
// of the navigation panel, the clock panel and the date bar, and the view centre's
// coordinates. Plain texts here; the controls are reached by name.
#pragma once
#include <string>

#include "core/time_records.h"

namespace skymap {

struct TInstantCaptions {
    std::string Year, Month, Day, Hour, Minute, Second;  // month to second in two digits
    std::string Time;           // "21:05:09"
    std::string DayAndMonth;    // "05 Mar"
    std::string Date;           // "05 Mar 2024"
    std::string DisplayedDate;  // "2024 03 05"
};
// The captions of a local civil date and time (whole fields, as WorkDateTime holds them
// after the conversion from the displayed instant).
TInstantCaptions InstantCaptions(const TWorkDateTime& local, const std::string& language);

// Clock and date captions of the displayed instant: CurrentJD in the site's zone and summer
// time. Writes Label40, Label494, Label202..Label207, Label217, Label218, Label495 and
// DisplayedDateText, and leaves WorkDateTime holding the local date and time.
void ShowInstantCaptions();

// The view centre's captions: right ascension (Label460, Label714, Label198), declination
// (Label461, Label715, Label199), altitude (Label458, Label711, Label200, Label213) and
// azimuth (Label459, Label709, Label201, Label214).
void ShowCentreCaptions();

}  // namespace skymap
