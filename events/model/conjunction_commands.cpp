// The handlers of the three conjunction panels: the Moon with the Sun, stars and planets
// (Panel257), two planets (Panel270) and the Sun or the Moon over a landmark (Panel260).
// The searches are the pure functions of events/model/conjunctions.h; the displayed instant
// is never stepped through a search.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/user_dates.h"
#include "core/window_globals.h"
#include "events/model/conjunctions.h"
#include "events/model/event_commands.h"
#include "core/commands.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/sites.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

bool ConjunctionEnglish() { return UiLanguage == "english"; }

const char* const kLunarFile = "./conjunctions.txt";
const char* const kPlanetaryFile = "./planetary_conjunction.txt";
const char* const kLandmarkFile = "./iglica.txt";

// Every target box of the lunar panel.
const char* const kLunarBoxes[19] = {"CheckBox20", "CheckBox10", "CheckBox11", "CheckBox14", "CheckBox15",
                                     "CheckBox12", "CheckBox13", "CheckBox16", "CheckBox17", "CheckBox18",
                                     "CheckBox19", "CheckBox2",  "CheckBox3",  "CheckBox4",  "CheckBox5",
                                     "CheckBox6",  "CheckBox7",  "CheckBox8",  "CheckBox9"};

// The radio buttons of the pair and their planets.
struct TPairRadio {
    const char* Name;
    int Planet;
};
const TPairRadio kFirstGroup[6] = {{"RadioButton5", 1}, {"RadioButton6", 2}, {"RadioButton7", 4},
                                   {"RadioButton8", 5}, {"RadioButton9", 6}, {"RadioButton10", 7}};
const TPairRadio kSecondGroup[6] = {{"RadioButton13", 2}, {"RadioButton14", 4}, {"RadioButton15", 5},
                                    {"RadioButton16", 6}, {"RadioButton17", 7}, {"RadioButton18", 8}};

// The targets ticked, in the finder's order.
std::vector<events::TLunarTarget> TickedTargets() {
    using events::TLunarTargetKind;
    std::vector<events::TLunarTarget> targets;
    if (controls::IsChecked("CheckBox20")) targets.push_back({TLunarTargetKind::Sun, 0, 0, 0, BodyNames[10]});
    for (const events::TLunarStar& s : events::LunarStars)
        if (controls::IsChecked(s.CheckBox)) targets.push_back({TLunarTargetKind::Star, 0, s.RaHours, s.DecDegrees, s.Name});
    if (controls::IsChecked("CheckBox19"))
        targets.push_back({TLunarTargetKind::Star, 0, static_cast<double>(UserConjunctionStarRA),
                           static_cast<double>(UserConjunctionStarDec), UserConjunctionStarName});
    for (int i = 0; i < 8; ++i)
        if (controls::IsChecked("CheckBox" + std::to_string(2 + i))) {
            const int body = events::LunarPlanetBodies[i];
            targets.push_back({TLunarTargetKind::Planet, body, 0, 0, BodyNames[body]});
        }
    return targets;
}

// The selected result line of a list: a line that begins with its date (the title line, where
// there is one, begins with a blank; a list loaded from a file may have none, so the first
// line can be a result too); false when there is none.
bool ResultLine(int row, const char* list, std::string& line) {
    if (row < 0) return false;
    const std::vector<std::string> lines = controls::GetLines(list);
    if (static_cast<size_t>(row) >= lines.size()) return false;
    int y, mo, d, h, mi, s;
    if (!events::LineDate(lines[static_cast<size_t>(row)], y, mo, d, h, mi, s)) return false;
    line = lines[static_cast<size_t>(row)];
    return true;
}

// The displayed instant set from the standard-time date at the head of a result line.
bool SetInstantOfLine(const std::string& line) {
    int y, mo, d, h, mi, s;
    if (!events::LineDate(line, y, mo, d, h, mi, s)) return false;
    SetDisplayedInstantStandardTime(y, mo, d, h, mi, s);
    return true;
}

// A result line added to the user dates in civil time (the summer time of the event), the
// list shown again and the countdown run.
void AddToUserDates(const std::string& line, const std::string& insert, size_t keep) {
    int y, mo, d, h, mi, s;
    int summer = 0;
    if (events::LineDate(line, y, mo, d, h, mi, s))
        summer = SummerTimeAt(static_cast<double>(CalendarJulianDay(y, mo, d, h, mi, s)) - TimeZoneHours / 24.0);
    AppendUserDateLine(events::CivilDateLine(line, summer, insert, keep));
    controls::SetLines("ListBox10", vcl::ReadAllLines(UserDateFile));
    Astro()->Button70Click();
}

// The planetary list's title: the site and the zone of the times.
std::string PlanetaryTitleLine() {
    const std::string zone = "UTC" + std::string(TimeZoneHours < 0 ? "-" : "+") + std::to_string(std::abs(TimeZoneHours));
    return " " + SiteTitle + ": " + (ConjunctionEnglish() ? "winter time, " : "czas zimowy, ") + zone;
}

// Whether two lines of the planetary list are the same pair's minimum: the same names, the
// times less than two days apart (two minima of a pair come five days apart or more).
bool SamePlanetaryEvent(const std::string& a, const std::string& b) {
    constexpr size_t Names = 20, NamesEnd = 44;
    int y, mo, d, h, mi, s, y2, mo2, d2, h2, mi2, s2;
    if (!events::LineDate(a, y, mo, d, h, mi, s) || !events::LineDate(b, y2, mo2, d2, h2, mi2, s2)) return false;
    if (a.size() < NamesEnd || b.size() < NamesEnd || a.compare(Names, NamesEnd - Names, b, Names, NamesEnd - Names) != 0)
        return false;
    const double ja = static_cast<double>(CalendarJulianDay(y, mo, d, h, mi, s));
    const double jb = static_cast<double>(CalendarJulianDay(y2, mo2, d2, h2, mi2, s2));
    return std::abs(ja - jb) < 2.0;
}

}  // namespace

void SetDisplayedInstantStandardTime(int year, int month, int day, int hour, int minute, int second) {
    SetDisplayedInstantUT(static_cast<double>(CalendarJulianDay(year, month, day, hour, minute, second)) -
                          TimeZoneHours / 24.0);
}

bool TCelvoEventCommands::RunSearch(const std::string& label, const std::atomic<double>& progress,
                                    const std::function<void(const std::atomic<bool>& cancel)>& search) {
    (void)label;
    (void)progress;
    const std::atomic<bool> cancel{false};
    search(cancel);
    return true;
}

// --- lunar conjunctions -------------------------------------------------------------------------

void TCelvoEventCommands::Image116Click() {
    controls::SetVisible("Label457", false);
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    RedrawSkyMap();
    controls::SetValue("SpinEdit1", LocalDateTime.Year);
    controls::SetValue("SpinEdit2", LocalDateTime.Month);
    controls::SetText("Label401", SiteTitle);
    controls::SetText("CheckBox19", UserConjunctionStarName);
    const bool show = !controls::IsVisible("Panel257");
    controls::SetVisible("Panel257", show);
    if (!show) RedrawSkyMap();
}

void TCelvoEventCommands::Button63Click() {
    controls::SetVisible("Label457", false);
    events::TLunarRequest r;
    r.Year = std::clamp<int>(controls::GetValue("SpinEdit1"), 1970, 2150);
    r.Month = controls::IsChecked("RadioButton2") ? std::clamp<int>(controls::GetValue("SpinEdit2"), 1, 12) : 0;
    r.TimeZoneHours = TimeZoneHours;
    r.Site = DisplayedSite();
    r.Targets = TickedTargets();
    r.Filters = {controls::IsChecked("CheckBox21"), controls::IsChecked("CheckBox22"), controls::IsChecked("CheckBox23")};
    std::vector<std::string> lines{events::LunarTitleLine(SiteTitle, controls::GetText("Label395"))};
    std::vector<std::string> found;
    events::TSearchProgress progress{0.0};
    if (!RunSearch("LunarSearchProgress", progress, [&](const std::atomic<bool>& cancel) {
            found = events::LunarConjunctionLines(r, 0, &progress, &cancel);
        }))
        return;
    lines.insert(lines.end(), found.begin(), found.end());
    controls::SetLines("ListBox16", lines);
    vcl::SaveTextLinesWhole(vcl::ResolveName(kLunarFile), lines);
}

void TCelvoEventCommands::Button65Click() {
    for (const char* box : kLunarBoxes) controls::SetChecked(box, true);
}

void TCelvoEventCommands::Button66Click() {
    for (const char* box : kLunarBoxes) controls::SetChecked(box, false);
}

void TCelvoEventCommands::Label400Click() {
    controls::SetVisible("Panel257", false);
    RedrawSkyMap();
    RunCommand("Label190Click");  // the user object list
}

void TCelvoEventCommands::Label402Click() {
    controls::SetVisible("Panel257", false);
    RedrawSkyMap();
}

void TCelvoEventCommands::ListBox16DblClick() {
    std::string line;
    if (!ResultLine(SelectedRow("ListBox16"), "ListBox16", line) || !SetInstantOfLine(line)) return;
    controls::SetVisible("Panel85", false);
    controls::SetVisible("Panel257", false);
    RedrawSkyMap();
    // Centred on the Moon, which the map then leaves free to move.
    RunCommand("Image82Click");  // the Moon GoTo with tracking
    RunCommand("Image83Click");  // the tracking toggle of the map
}

void TCelvoEventCommands::Label456Click() {
    std::string line;
    if (!ResultLine(SelectedRow("ListBox16"), "ListBox16", line)) return;
    AddToUserDates(line, "  " + BodyNames[11] + " -", 44);
    controls::SetVisible("Label457", true);
}

// --- planetary conjunctions ---------------------------------------------------------------------

void TCelvoEventCommands::Button67Click() {
    controls::SetVisible("Label455", false);
    controls::SetVisible("PlanetaryNoConjunction", false);
    const int a = ConjunctionPlanetA, b = ConjunctionPlanetB;
    // The search starts at the displayed instant and site, read once.
    const sky::TSkyFrame shown = DisplayedSkyFrame();
    const double from = shown.Instant().UT;
    const sky::TSite site = shown.Site();
    std::optional<events::TPlanetaryEvent> e;
    events::TSearchProgress progress{0.0};
    if (!RunSearch("PlanetarySearchProgress", progress, [&](const std::atomic<bool>& cancel) {
            e = events::NextPlanetaryConjunction(a, b, from, events::ProgramEndJD(), site, 0, &progress, &cancel);
        }))
        return;
    if (!e) {
        // Nothing more within the program's years: the instant stays where it was.
        controls::SetText("PlanetaryNoConjunction", ConjunctionEnglish() ? "No conjunction until 2150" : "Brak koniunkcji do 2150 r.");
        controls::SetVisible("PlanetaryNoConjunction", true);
        return;
    }
    std::vector<std::string> lines = controls::GetLines("ListBox17");
    const std::string line = events::PlanetaryConjunctionLine(*e, BodyNames[a], BodyNames[b], TimeZoneHours);
    // The same minimum found again from another instant replaces its line.
    std::erase_if(lines, [&](const std::string& l) { return SamePlanetaryEvent(l, line); });
    lines.push_back(line);
    // The title names the zone of the times (the list's times are standard time).
    if (lines.empty() || lines.front().empty() || lines.front()[0] != ' ') lines.insert(lines.begin(), " ");
    lines.front() = PlanetaryTitleLine();
    std::sort(lines.begin(), lines.end());
    controls::SetLines("ListBox17", lines);
    vcl::SaveTextLinesWhole(vcl::ResolveName(kPlanetaryFile), lines);
    // The map, the date bar and the clock show the event, in the summer time of its own date.
    SetDisplayedInstantUT(e->JD);
}

void TCelvoEventCommands::RadioButton5Click() {
    for (const TPairRadio& r : kFirstGroup)
        if (controls::IsChecked(r.Name)) ConjunctionPlanetA = r.Planet;
    for (const TPairRadio& r : kSecondGroup)
        if (controls::IsChecked(r.Name)) ConjunctionPlanetB = r.Planet;
    if (ConjunctionPlanetA != ConjunctionPlanetB) return;
    ConjunctionPlanetA = events::PlanetBefore(ConjunctionPlanetB);
    for (const TPairRadio& r : kFirstGroup) controls::SetChecked(r.Name, r.Planet == ConjunctionPlanetA);
}

void TCelvoEventCommands::Button68Click() {
    controls::SetVisible("Label455", false);
    controls::SetLines("ListBox17", {PlanetaryTitleLine()});
}

void TCelvoEventCommands::Button69Click() {
    controls::SetVisible("Label455", false);
    RunCommand("Panel144Click");  // "now" of the date bar
}

void TCelvoEventCommands::ListBox17DblClick() {
    std::string line;
    if (!ResultLine(SelectedRow("ListBox17"), "ListBox17", line)) return;
    controls::SetVisible("Label455", false);
    if (!SetInstantOfLine(line)) return;
    controls::SetVisible("Panel85", false);
    controls::SetVisible("Panel270", false);
    // The planet kept at the centre: the first of the pair in the planets' order.
    for (int body : {1, 2, 4, 5, 6, 7, 8, 9})
        if (!BodyNames[body].empty() && line.find(BodyNames[body]) != std::string::npos) {
            TrackTargetName = BodyNames[body];
            TrackTarget = 1;
            break;
        }
    RedrawSkyMap();
}

void TCelvoEventCommands::Label454Click() {
    std::string line;
    if (!ResultLine(SelectedRow("ListBox17"), "ListBox17", line)) return;
    AddToUserDates(line, "", 50);
    controls::SetVisible("Label455", true);
}

void TCelvoEventCommands::Label421Click() {
    controls::SetVisible("Panel270", false);
    RedrawSkyMap();
}

// --- the landmark ---------------------------------------------------------------------------------

void TCelvoEventCommands::Panel260Click() {
    controls::SetVisible("Panel260", false);
    RedrawSkyMap();
    // The fields as the file keeps them, whatever decimal sign the language shows.
    const bool english = UiLanguage == "english";
    vcl::SaveTextLinesWhole(vcl::ResolveName(kLandmarkFile), {vcl::NumberAsStored(controls::GetText("Edit57"), english),
                                                              vcl::NumberAsStored(controls::GetText("Edit58"), english)});
}

void TCelvoEventCommands::Panel261Click() {
    const double altitude = events::LandmarkNumber(controls::GetText("Edit57"));
    const double azimuth = events::LandmarkNumber(controls::GetText("Edit58"));
    const int body = controls::IsChecked("RadioButton4") ? sky::BodySunNumber : sky::BodyMoonNumber;
    const sky::TSkyFrame shown = DisplayedSkyFrame();
    const auto found =
        events::NextLandmarkApproach(body, altitude, azimuth, shown.Instant().UT, shown.Site());
    const std::string word = ConjunctionEnglish() ? "dist=" : "odl=";
    if (!found) {
        controls::SetText("Label407", word + " ---");
        return;
    }
    SetDisplayedInstantUT(found->JD);
    controls::SetText("Label407", word + vcl::NumberInLanguage(vcl::FixedStr(found->DistanceRad * 180.0 * 60.0 / sky::Pi, 7, 1),
                                                                ConjunctionEnglish()));
}

void TCelvoEventCommands::Panel262Click() { SetDisplayedInstantUT(DisplayedSkyFrame().Instant().UT - 1.0); }

void TCelvoEventCommands::Panel263Click() {
    controls::SetChecked("RadioButton4", true);
    controls::SetChecked("RadioButton3", false);
}

void TCelvoEventCommands::Panel264Click() {
    controls::SetChecked("RadioButton3", true);
    controls::SetChecked("RadioButton4", false);
}
