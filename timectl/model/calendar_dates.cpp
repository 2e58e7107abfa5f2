// The monthly calendar and its diary day, the clock and countdown panels of the top bar,
// the big clock's switch, and the user date list Panel85: the handlers of TCelvoTimeControl.
#include <string>
#include <vector>

#include "state/site_files.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/user_dates.h"
#include "core/window_globals.h"
#include "state/display_mode.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/satellite_events.h"
#include "state/tracking.h"
#include "state/sites.h"
#include "timectl/model/time_control.h"
#include "timectl/model/user_date_list.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

const char* const kTypedDateEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};

bool English() { return UiLanguage == "english"; }

// "Now" off, and the typed-date form's switch says so.
void NowRequestOff() {
    AlwaysNow = 0;
    if (UiLanguage == "polski") Astro()->SetControlText("Panel78", "NIE");
    else if (UiLanguage == "english") Astro()->SetControlText("Panel78", "NO");
}

// After the apply step: the summer-time flag of the new instant, shown on the navigation
// panel's switch. The apply step converts local time in the summer time of the date it is
// given, so the time of day stays as typed across a change of the flag.
void SummerTimeOfNewInstant(TCelvoTimeControl& time) {
    SummerTime = SummerTimeAt(CurrentJD);
    Astro()->SetControlText("Edit8", SummerTime == 1 ? "0" : "1");
    AlwaysNow = 0;
    time.Label465Click();
}

std::vector<std::string> UserDateFileLines() { return vcl::ReadAllLines(UserDateFile); }

}  // namespace

// --- the monthly calendar -------------------------------------------------------------------

void TCelvoTimeControl::MonthCalendar1Click(int year, int month, int day) {
    if (controls::IsChecked("CheckBox57")) Image338Click(year, month, day);
}

void TCelvoTimeControl::MonthCalendar1DblClick(int year, int month, int day) {
    NowRequestOff();
    Astro()->Button64Click();  // the displayed local date and time: "2024 06 15  10:05:07"
    const std::string shown = LineBuffer;
    Astro()->SetControlText("Edit27", std::to_string(year));
    Astro()->SetControlText("Edit28", TwoDigits(month));
    Astro()->SetControlText("Edit29", TwoDigits(day));
    Astro()->SetControlText("Edit30", std::to_string(vcl::StrToInt(shown.substr(12, 2))));
    Astro()->SetControlText("Edit31", std::to_string(vcl::StrToInt(shown.substr(15, 2))));
    Astro()->SetControlText("Edit32", std::to_string(vcl::StrToInt(shown.substr(18, 2))));
    Panel77Click();
    SummerTimeOfNewInstant(*this);
    Astro()->SetControlVisible("Panel85", false);
    Astro()->SetControlVisible("Panel273", true);
    Astro()->SetControlVisible("Panel388", false);
    Astro()->ViewCentreFromAltAz();
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel388Click() {
    Astro()->SetControlVisible("Panel388", false);
    Astro()->SetControlVisible("Panel392", false);
    Astro()->Redraw();
}

void TCelvoTimeControl::Image393Click() {
    Astro()->SetControlVisible("Panel388", false);
    Astro()->Redraw();
}

// --- the clock and countdown panels, the big clock -------------------------------------------

void TCelvoTimeControl::Label495MouseMove() {
    const std::string hint = timectl::ClockUtHint(Astro()->ControlText("Label494"), Astro()->ControlText("Label495"),
                                                  TimeZoneHours, SummerTime);
    Astro()->SetControlText("Label349", hint);
    Astro()->SetControlVisible("Label252", false);
    Astro()->SetControlVisible("Label349", true);
}

void TCelvoTimeControl::Panel282MouseMove() {
    Astro()->SetControlText("Label349",
                            English() ? "Turn on time control panel" : "Włącz Panel Sterowania czasem i Pozycją");
    Astro()->SetControlVisible("Label252", false);
    Astro()->SetControlVisible("Label349", true);
}

void TCelvoTimeControl::Panel273MouseMove() {
    Astro()->SetControlVisible("Label252", false);
    Astro()->Button70Click();
    Astro()->SetControlText("Label349", Astro()->ControlText("Panel273") +
                                            (English() ? " days   to   " : " dni   do   ") + NextUserDateText);
    Astro()->SetControlVisible("Label349", true);
}

void TCelvoTimeControl::Panel273Click() {
    for (const char* panel : {"Panel426", "Panel386", "Panel392"}) Astro()->SetControlVisible(panel, false);
    Astro()->Redraw();
    Label165Click();
}

void TCelvoTimeControl::Panel7Click() {
    Astro()->SetControlVisible("Panel7", false);
    SetTimerEnabled(timectl::BigClockTimer, false);
    Astro()->Redraw();
}

// --- the user date list ---------------------------------------------------------------------

void TCelvoTimeControl::UserDateCaptions() {
    const bool en = English();
    Astro()->SetControlText("Label164", en ? "Doubleclick to set date" : "Dwukliknij, aby ustawić datę");
    Astro()->SetControlText("Panel86", en ? "Delete" : "Usuń");
    Astro()->SetControlText("Panel134", en ? "Edit" : "Edytuj");
    Astro()->SetControlText("Panel133", en ? "Close" : "Zamknij");
}

void TCelvoTimeControl::ShowUserDates(bool fromToday) {
    std::vector<std::string> lines = UserDateFileLines();
    if (fromToday) {
        const vcl::TSystemTime now = vcl::Clock().Now();
        lines = timectl::LinesFromKey(lines, timectl::DateKey(now.Year, now.Month, now.Day));
    }
    UserDatesFromToday = fromToday;
    controls::SetLines("ListBox10", lines);
}

void TCelvoTimeControl::Label165Click() {
    UserDateCaptions();
    // The night strip over the list's scroll bar is shown by night only.
    Astro()->SetControlVisible("Panel87", DisplayMode == 1);
    Astro()->SetControlVisible("Panel85", !Astro()->ControlVisible("Panel85"));
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel84Click() {
    UserDateCaptions();
    Astro()->SetControlVisible("Panel85", true);
    Astro()->AddDisplayedInstantToUserDates();
    ShowUserDates(false);
}

void TCelvoTimeControl::ListBox10DblClick() {
    const std::vector<std::string> shown = controls::GetLines("ListBox10");
    const std::optional<timectl::TShownLine> chosen = timectl::ShownLine(shown, UserDateIndex());
    if (!chosen) return;  // no line chosen
    const std::string& line = chosen->Text;
    const timectl::TLineKind kind = timectl::LineKindOf(line);
    // A pass line is read whole before anything changes: a bad field only shows the error.
    std::optional<timectl::TPassLine> pass;
    if (kind != timectl::TLineKind::Plain) pass = timectl::ReadPassLine(line, kind);

    NowRequestOff();
    const int starts[6] = {1, 6, 9, 13, 16, 19}, ends[6] = {4, 7, 10, 14, 17, 20};
    for (int k = 0; k < 6; ++k) {
        const size_t from = static_cast<size_t>(starts[k] - 1);
        Astro()->SetControlText(kTypedDateEdits[k], from < line.size() ? line.substr(from, static_cast<size_t>(ends[k] - starts[k] + 1)) : "");
    }
    Panel77Click();
    SummerTimeOfNewInstant(*this);
    Astro()->SetControlVisible("Panel85", false);
    Astro()->SetControlVisible("Panel273", true);

    if (pass) {
        TSatelliteEvent& event = kind == timectl::TLineKind::Flare ? IridiumFlare : IssPass;
        event.Show = 1;
        event.CentreOnce = 1;
        event.Altitude = pass->Altitude;
        event.Azimuth = pass->Azimuth;
        event.Label = pass->Text;
        TrackTarget = 0;
        // The site files that exist are searched; a number without a file is passed over.
        const int32_t site = timectl::SiteNumberOf(ReadSiteDescriptions(), pass->Site);
        if (site > 0) {
            // The pass was seen from that site: it is applied whole, as the settings' save does.
            const TSitePanelTexts texts = ReadSiteFile(site);
            ApplySite(SiteOfFile(texts, SummerTime));
            ShowSiteTexts(texts);
        }
    } else if (const auto body = timectl::TrackedBodyOf(line, BodyNames)) {
        TrackTargetName = *body;
        TrackTarget = 1;
    }
    Astro()->Redraw();
}

// Delete and edit work on the file as it is now, so that neither a filtered view nor an
// edit made outside the program is written over the list.
void TCelvoTimeControl::Panel86Click() {
    const std::optional<timectl::TShownLine> chosen =
        timectl::ShownLine(controls::GetLines("ListBox10"), UserDateIndex());
    if (chosen) timectl::DeleteUserDateLine(UserDateFile, *chosen);
    ShowUserDates(UserDatesFromToday);
    Astro()->Button70Click();
}

void TCelvoTimeControl::Panel134Click() {
    const std::optional<timectl::TShownLine> chosen =
        timectl::ShownLine(controls::GetLines("ListBox10"), UserDateIndex());
    if (!chosen) return;
    Astro()->SetControlText("Edit43", timectl::UserDateLineText(chosen->Text));
    Astro()->SetControlVisible("Panel135", true);
    Astro()->SetControlVisible("Edit43", true);
}

void TCelvoTimeControl::Panel135Click() {
    const std::optional<timectl::TShownLine> chosen =
        timectl::ShownLine(controls::GetLines("ListBox10"), UserDateIndex());
    if (!chosen) return;
    timectl::ReplaceUserDateLine(UserDateFile, *chosen,
                                 timectl::EditedUserDateLine(chosen->Text, Astro()->ControlText("Edit43")));
    ShowUserDates(UserDatesFromToday);
    Astro()->SetControlVisible("Panel135", false);
    Astro()->SetControlVisible("Edit43", false);
}

void TCelvoTimeControl::Panel247Click() { ShowUserDates(true); }
void TCelvoTimeControl::Label385Click() { ShowUserDates(false); }

void TCelvoTimeControl::Label615Click() {
    std::string reason;
    if (!vcl::Opener().Open("open", UserDateFile, &reason)) throw vcl::EInOutError(reason);
}

void TCelvoTimeControl::Panel133Click() {
    Astro()->SetControlVisible("Panel85", false);
    Astro()->SetControlVisible("Panel273", true);
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel87Click() { Astro()->SetControlVisible("Panel87", false); }
