#include "core/user_dates.h"

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

const char* const UserDateFile = "./lista_dat.txt";
std::string NextUserDateText;

namespace {

constexpr long double kNoDateYet = 9999999.9L;  // days
constexpr long double kLongestShown = 99999.0L;  // days; beyond it the countdown shows "XXXX"

// Reads the six date and time fields of a user date line. False for a line that does not
// hold them (blank, too short, or not numbers), which the countdown then passes over.
bool ReadUserDateFields(const std::string& line, long double fields[6]) {
    static const size_t start[6] = {0, 5, 8, 12, 15, 18};
    static const size_t width[6] = {4, 2, 2, 2, 2, 2};
    for (int k = 0; k < 6; ++k) {
        if (start[k] >= line.size()) return false;
        if (!vcl::TryStrToFloat(line.substr(start[k], width[k]), fields[k])) return false;
    }
    return true;
}

}  // namespace

std::string UserDateLine(const std::string& year, const std::string& month, const std::string& day,
                         const std::string& hour, const std::string& minute,
                         const std::string& second) {
    return year + " " + month + " " + day + "  " + hour + ":" + minute + ":" + second;
}

void AppendUserDateLine(std::string_view line) { AppendUserDateLines({std::string(line)}); }

void AppendUserDateLines(const std::vector<std::string>& lines) {
    if (!vcl::FileExists(UserDateFile)) vcl::WriteAllLines(UserDateFile, lines);  // a new list
    else vcl::AppendLines(UserDateFile, lines);
}

// Countdown: among all lines of the list, the date at or after NowJD that comes first.
// Each line's time is local civil time with the zone and summer-time flag that hold now.
void TCelvoAstro::Button70Click() {
    long double best = kNoDateYet;
    NextUserDateText = "-------";
    vcl::TextFile file;
    file.Assign(UserDateFile);
    file.Reset();
    while (!file.Eof()) {
        LineBuffer = file.ReadLn();
        long double f[6];
        // A blank or damaged line is not a date: it is passed over, so that one bad line
        // neither hides the dates after it nor stops every start and hover with an error.
        if (!ReadUserDateFields(LineBuffer, f)) continue;
        WorkDateTime.Year = static_cast<double>(f[0]);
        WorkDateTime.Month = static_cast<double>(f[1]);
        WorkDateTime.Day = static_cast<double>(f[2]);
        WorkDateTime.Hour = static_cast<double>(f[3]);
        WorkDateTime.Minute = static_cast<double>(f[4]);
        WorkDateTime.Second = static_cast<double>(f[5]);
        const long double jd = CalendarJulianDay(f[0], f[1], f[2], f[3], f[4], f[5]);
        const long double difference =
            jd - static_cast<long double>(NowJD) - static_cast<long double>(TimeZoneHours + SummerTime) / 24.0L;
        if (difference >= 0 && difference < best) {
            best = difference;
            NextUserDateText = LineBuffer;
        }
    }
    file.Close();
    SetControlText("Panel273", best >= kLongestShown ? std::string("XXXX")
                                                     : vcl::NumberInLanguage(vcl::FixedStr(best, 4, 2),
                                                                             UiLanguage == "english"));
    SetControlText("Label688", ControlText("Panel273"));
}

// "T A K": the displayed instant joins the user dates. The redraw comes first, so the map
// shows the instant the list receives.
void TCelvoAstro::Label617Click() {
    SetControlVisible("Panel391", false);
    Redraw();
    AddDisplayedInstantToUserDates();
}

// "N I E"
void TCelvoAstro::Label618Click() {
    SetControlVisible("Panel391", false);
    Redraw();
}

// The line is built from the displayed instant's own local date and time, in two-digit
// fields, so the countdown reads it back; then the countdown.
void TCelvoAstro::AddDisplayedInstantToUserDates() {
    Button64Click();
    AppendUserDateLine(LineBuffer);
    Button70Click();
}
