#include "core/window_globals.h"

#include "core/celvo_astro.h"
#include "core/stand_in_captions.h"

std::string UiLanguage = "polski";
std::string BodyNames[12] = {"",       "Merkury", "Wenus",  "Ziemia", "Mars",   "Jowisz",
                             "Saturn", "Uran",    "Neptun", "Pluton", "Słońce", "Księżyc"};

namespace {
const char* const PolishBodies[12] = {"",       "Merkury", "Wenus",  "Ziemia", "Mars",   "Jowisz",
                                      "Saturn", "Uran",    "Neptun", "Pluton", "Słońce", "Księżyc"};
const char* const EnglishBodies[12] = {"",       "Mercury", "Venus",   "Earth", "Mars", "Jupiter",
                                       "Saturn", "Uranus",  "Neptune", "Pluto", "Sun",  "Moon"};
}  // namespace

const char* BodyNameIn(int n, bool english) {
    if (n < 1 || n > 11) return "";
    return english ? EnglishBodies[n] : PolishBodies[n];
}

int BodyEntryOfName(const std::string& name) {
    for (int n = 1; n <= 11; ++n)
        if (n != 3 && (name == PolishBodies[n] || name == EnglishBodies[n])) return n;
    return 0;
}

std::string DistanceText = "odległość = ";
std::string ConstellationNamesFile = "./konstelacje.txt";
std::string LineBuffer;
int32_t FilmRecording = 0;

long double ViewAltitude = 30;
long double ViewAzimuth = 90;  // the south
long double CentreRA = 0;
long double CentreDec = 0;
long double CentreDecRad = 0;
long double CentreHourAngle = 0;

TStandInCaptions& StandInCaptions() {
    static TStandInCaptions captions;
    return captions;
}

TCelvoAstro::TCelvoAstro() { StandInCaptions().Clear(); }

// Without a window the control hooks keep what the procedures write, so that they can
// read it back (the typed-date edits) and tests can look at it.
void TCelvoAstro::SetControlText(std::string_view control, const std::string& text) {
    StandInCaptions().SetText(control, text);
}

std::string TCelvoAstro::ControlText(std::string_view control) const { return StandInCaptions().Text(control); }

void TCelvoAstro::SetControlVisible(std::string_view control, bool visible) {
    StandInCaptions().SetVisible(control, visible);
}

bool TCelvoAstro::ControlVisible(std::string_view control) const { return StandInCaptions().IsVisible(control); }

void TCelvoAstro::SetMonthCalendarDate(uint16_t year, uint16_t month, uint16_t day) {
    standInCalendar_[0] = year;
    standInCalendar_[1] = month;
    standInCalendar_[2] = day;
}
