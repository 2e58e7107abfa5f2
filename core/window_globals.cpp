#include "core/window_globals.h"

#include "core/celvo_astro.h"

std::string UiLanguage = "polski";
std::string BodyNames[12] = {"",       "Merkury", "Wenus",  "Ziemia", "Mars",   "Jowisz",
                             "Saturn", "Uran",    "Neptun", "Pluton", "Słońce", "Księżyc"};
std::string DistanceText = "odległość = ";
std::string ConstellationNamesFile = "./konstelacje.txt";
std::string LineBuffer;
int32_t FilmRecording = 0;

long double ViewAltitude = 30;
long double ViewAzimuth = 90;  // the south
long double CentreRA = 0;
long double CentreDec = 0;
long double CentreDecRad = 0;

// Without a window the control hooks keep what the procedures write, so that they can
// read it back (the typed-date edits) and tests can look at it.
void TCelvoAstro::SetControlText(std::string_view control, const std::string& text) {
    standInTexts_[std::string(control)] = text;
}

std::string TCelvoAstro::ControlText(std::string_view control) const {
    auto it = standInTexts_.find(control);
    return it == standInTexts_.end() ? std::string() : it->second;
}

void TCelvoAstro::SetControlVisible(std::string_view control, bool visible) {
    standInVisible_[std::string(control)] = visible;
}

bool TCelvoAstro::ControlVisible(std::string_view control) const {
    auto it = standInVisible_.find(control);
    return it != standInVisible_.end() && it->second;
}

void TCelvoAstro::SetMonthCalendarDate(uint16_t year, uint16_t month, uint16_t day) {
    standInCalendar_[0] = year;
    standInCalendar_[1] = month;
    standInCalendar_[2] = day;
}
