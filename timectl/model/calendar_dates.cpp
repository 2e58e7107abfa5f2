// The monthly calendar and its diary day, the clock and countdown panels of the top bar,
// the big clock's switch, and the user date list Panel85: the handlers of TCelvoTimeControl.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/site_files.h"
#include "core/calendar.h"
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
#include "core/commands.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/now_request.h"
#include "timectl/model/time_procedures.h"

namespace {

const char* const kTypedDateEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};

bool English() { return UiLanguage == "english"; }

// After the apply step: the summer-time flag of the new instant, shown on the navigation
// panel's switch. The apply step converts local time in the summer time of the date it is
// given, so the time of day stays as typed across a change of the flag.
void SummerTimeOfNewInstant(TCelvoTimeControl& time) {
    SummerTime = SummerTimeAt(CurrentJD);
    controls::SetText("Edit8", SummerTime == 1 ? "0" : "1");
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
    timectl::procedures::Button64Click();  // the displayed local date and time: "2024 06 15  10:05:07"
    const std::string shown = LineBuffer;
    controls::SetText("Edit27", std::to_string(year));
    controls::SetText("Edit28", TwoDigits(month));
    controls::SetText("Edit29", TwoDigits(day));
    controls::SetText("Edit30", std::to_string(vcl::StrToInt(shown.substr(12, 2))));
    controls::SetText("Edit31", std::to_string(vcl::StrToInt(shown.substr(15, 2))));
    controls::SetText("Edit32", std::to_string(vcl::StrToInt(shown.substr(18, 2))));
    Panel77Click();
    SummerTimeOfNewInstant(*this);
    controls::SetVisible("Panel85", false);
    controls::SetVisible("Panel273", true);
    controls::SetVisible("Panel388", false);
    timectl::procedures::ViewCentreFromAltAz();
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel388Click() {
    controls::SetVisible("Panel388", false);
    controls::SetVisible("Panel392", false);
    RedrawSkyMap();
}

void TCelvoTimeControl::Image393Click() {
    controls::SetVisible("Panel388", false);
    RedrawSkyMap();
}

// --- the clock and countdown panels, the big clock -------------------------------------------

void TCelvoTimeControl::Label495MouseMove() {
    const std::string hint = timectl::ClockUtHint(controls::GetText("Label494"), controls::GetText("Label495"),
                                                  TimeZoneHours, SummerTime);
    controls::SetText("Label349", hint);
    controls::SetVisible("Label252", false);
    controls::SetVisible("Label349", true);
}

void TCelvoTimeControl::Panel282MouseMove() {
    controls::SetText("Label349",
                            English() ? "Turn on time control panel" : "Włącz Panel Sterowania czasem i Pozycją");
    controls::SetVisible("Label252", false);
    controls::SetVisible("Label349", true);
}

void TCelvoTimeControl::Panel273MouseMove() {
    controls::SetVisible("Label252", false);
    timectl::procedures::Button70Click();
    controls::SetText("Label349", controls::GetText("Panel273") +
                                            (English() ? " days   to   " : " dni   do   ") + NextUserDateText);
    controls::SetVisible("Label349", true);
}

void TCelvoTimeControl::Panel273Click() {
    for (const char* panel : {"Panel426", "Panel386", "Panel392"}) controls::SetVisible(panel, false);
    RedrawSkyMap();
    Label165Click();
}

void TCelvoTimeControl::Panel7Click() {
    controls::SetVisible("Panel7", false);
    SetTimerEnabled(timectl::BigClockTimer, false);
    RedrawSkyMap();
}

// --- the user date list ---------------------------------------------------------------------

void TCelvoTimeControl::UserDateCaptions() {
    const bool en = English();
    controls::SetText("Label164", en ? "Doubleclick to set date" : "Dwukliknij, aby ustawić datę");
    controls::SetText("Panel86", en ? "Delete" : "Usuń");
    controls::SetText("Panel134", en ? "Edit" : "Edytuj");
    controls::SetText("Panel133", en ? "Close" : "Zamknij");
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
    controls::SetVisible("Panel87", DisplayMode == 1);
    controls::SetVisible("Panel85", !controls::IsVisible("Panel85"));
    RedrawSkyMap();
}

void TCelvoTimeControl::Label256Click() {
    UserDateCaptions();
    controls::SetVisible("Panel85", true);
    timectl::procedures::AddDisplayedInstantToUserDates();
    ShowUserDates(false);
}

void TCelvoTimeControl::Panel84Click() {
    std::array<std::string, 6> texts;
    for (size_t k = 0; k < texts.size(); ++k) texts[k] = controls::GetText(kTypedDateEdits[k]);
    const std::optional<std::string> line = timectl::TypedDateListLine(texts);
    if (!line) {
        controls::SetVisible("Label161", true);
        return;
    }
    UserDateCaptions();
    controls::SetVisible("Panel87", DisplayMode == 1);  // as the lists command opens it
    controls::SetVisible("Panel85", true);
    AppendUserDateLine(*line);
    timectl::procedures::Button70Click();
    ShowUserDates(false);
    RunCommand("PlaceUserDateList");
}

void TCelvoTimeControl::Label617Click() {
    timectl::procedures::Label617Click();
    UserDateCaptions();
    controls::SetVisible("Panel85", true);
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
    // A pass table gives the local time of the site it was made for: that site comes first,
    // so that the line's time is read in its zone. The site gets the summer time the line's
    // date has where the program stands (where the site's own rule holds, the conversion
    // below takes that one); the flag of the instant shown before is not carried over.
    if (pass) {
        // The site files that exist are searched; a number without a file is passed over.
        const int32_t site = timectl::SiteNumberOf(ReadSiteDescriptions(), pass->Site);
        if (site > 0) {
            // The pass was seen from that site: it is applied whole, as the settings' save does.
            const TSitePanelTexts texts = ReadSiteFile(site);
            const double lineJD = static_cast<double>(CalendarJulianDay(pass->Year, pass->Month, pass->Day, pass->Hour,
                                                                        pass->Minute, pass->Second)) -
                                  TimeZoneHours / 24.0;
            ApplySite(SiteOfFile(texts, SummerTimeAt(lineJD)));
            ShowSiteTexts(texts);
        }
    }
    const int starts[6] = {1, 6, 9, 13, 16, 19}, ends[6] = {4, 7, 10, 14, 17, 20};
    for (int k = 0; k < 6; ++k) {
        const size_t from = static_cast<size_t>(starts[k] - 1);
        controls::SetText(kTypedDateEdits[k], from < line.size() ? line.substr(from, static_cast<size_t>(ends[k] - starts[k] + 1)) : "");
    }
    Panel77Click();
    SummerTimeOfNewInstant(*this);
    controls::SetVisible("Panel85", false);
    controls::SetVisible("Panel273", true);

    if (pass) {
        TSatelliteEvent& event = kind == timectl::TLineKind::Flare ? IridiumFlare : IssPass;
        event.Show = 1;
        event.CentreOnce = 1;
        event.Altitude = pass->Altitude;
        event.Azimuth = pass->Azimuth;
        event.Label = pass->Text;
        TrackTarget = 0;
    } else if (const auto body = timectl::TrackedBodyOf(line, BodyNames)) {
        TrackTargetName = *body;
        TrackTarget = 1;
    }
    RedrawSkyMap();
}

// Delete and edit work on the file as it is now, so that neither a filtered view nor an
// edit made outside the program is written over the list.
void TCelvoTimeControl::Panel86Click() {
    const std::optional<timectl::TShownLine> chosen =
        timectl::ShownLine(controls::GetLines("ListBox10"), UserDateIndex());
    if (chosen) timectl::DeleteUserDateLine(UserDateFile, *chosen);
    ShowUserDates(UserDatesFromToday);
    timectl::procedures::Button70Click();
}

void TCelvoTimeControl::Panel134Click() {
    const std::optional<timectl::TShownLine> chosen =
        timectl::ShownLine(controls::GetLines("ListBox10"), UserDateIndex());
    if (!chosen) return;
    controls::SetText("Edit43", timectl::UserDateLineText(chosen->Text));
    controls::SetVisible("Panel135", true);
    controls::SetVisible("Edit43", true);
}

void TCelvoTimeControl::Panel135Click() {
    const std::optional<timectl::TShownLine> chosen =
        timectl::ShownLine(controls::GetLines("ListBox10"), UserDateIndex());
    if (!chosen) return;
    timectl::ReplaceUserDateLine(UserDateFile, *chosen,
                                 timectl::EditedUserDateLine(chosen->Text, controls::GetText("Edit43")));
    ShowUserDates(UserDatesFromToday);
    controls::SetVisible("Panel135", false);
    controls::SetVisible("Edit43", false);
}

void TCelvoTimeControl::Panel247Click() { ShowUserDates(true); }
void TCelvoTimeControl::Label385Click() { ShowUserDates(false); }

void TCelvoTimeControl::Label615Click() {
    // A window kept on top would lie over the editor the system opens for the file.
    RunCommand("DropStayOnTop");
    std::string reason;
    if (!vcl::Opener().Open("open", UserDateFile, &reason)) throw vcl::EInOutError(reason);
}

void TCelvoTimeControl::Panel133Click() {
    controls::SetVisible("Panel85", false);
    controls::SetVisible("Panel273", true);
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel87Click() { controls::SetVisible("Panel87", false); }
