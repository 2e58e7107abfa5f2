#include "timectl/model/time_control.h"

#include <algorithm>
#include <string>

#include "core/calendar.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/anchors.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "timectl/model/time_rules.h"
#include "vcl/runtime/numtext.h"
#include "core/commands.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/now_request.h"
#include "timectl/model/time_procedures.h"

namespace {

const char* const kTimeTypedDateEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};

// A caption chosen by the interface language; another word leaves the control as it is.
void SetCaptionByLanguage(const char* control, const char* polish, const char* english) {
    if (UiLanguage == "polski") controls::SetText(control, polish);
    else if (UiLanguage == "english") controls::SetText(control, english);
}

}  // namespace

// --- typed-date form ------------------------------------------------------------------------

void TCelvoTimeControl::Panel77Click() {
    // One apply step serves every caller: the clock procedure reaches it through the main
    // window's hook, the controls through this handler. Called by its own name, so that a
    // window that routes the hook here does not come back.
    timectl::procedures::ApplyTypedDate();
}

void TCelvoTimeControl::TypedDateChanged() {
    controls::SetVisible("Label161", false);
    NowRequestOff();
}

void TCelvoTimeControl::StepTypedField(std::string_view button) {
    const timectl::TTypedFieldButton* b = timectl::FindTypedFieldButton(button);
    if (!b) return;
    const timectl::TTypedFieldResult result = timectl::StepTypedField(*b, controls::GetText(b->Edit));
    controls::SetText(b->Edit, result.EditText);
    controls::SetText(b->Label, result.LabelText);
}

void TCelvoTimeControl::Panel78Click() {
    AlwaysNow = 1 - AlwaysNow;
    ShowNowRequest();
}

void TCelvoTimeControl::Panel79Click() { controls::SetText("Edit30", "0"); }
void TCelvoTimeControl::Panel80Click() { controls::SetText("Edit31", "0"); }
void TCelvoTimeControl::Panel81Click() { controls::SetText("Edit32", "0"); }

void TCelvoTimeControl::Panel64Click() {
    controls::SetVisible("Panel64", false);
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel110Click() { controls::SetVisible("Panel64", false); }

void TCelvoTimeControl::ShowTypedDateForm() {
    const uint16_t fields[6] = {LocalDateTime.Year, LocalDateTime.Month,  LocalDateTime.Day,
                                LocalDateTime.Hour, LocalDateTime.Minute, LocalDateTime.Second};
    for (int i = 0; i < 6; ++i) controls::SetText(kTimeTypedDateEdits[i], vcl::IntToStr(fields[i]));
    ShowNowRequest();
    controls::SetVisible("Label161", false);
    RunCommand("PlaceTypedDateForm");
    controls::SetVisible("Panel64", true);
}

// --- fixed steps ----------------------------------------------------------------------------

// The instant moves by a number of days; the clock procedure derives the local time with
// the summer time of the new instant, applies it, keeps the view direction and redraws.
void TCelvoTimeControl::StepClock(double days) { timectl::procedures::ShowInstant(CurrentJD + days); }

void TCelvoTimeControl::Label563Click() { StepClock(-1.0); }
void TCelvoTimeControl::Label564Click() { StepClock(-1.0 / 24.0); }
void TCelvoTimeControl::Label565Click() { StepClock(-5.0 / 1440.0); }
void TCelvoTimeControl::Label567Click() { StepClock(5.0 / 1440.0); }
void TCelvoTimeControl::Label568Click() { StepClock(1.0 / 24.0); }
void TCelvoTimeControl::Label569Click() { StepClock(1.0); }
void TCelvoTimeControl::Label572Click() { StepClock(-7.0); }
void TCelvoTimeControl::Label573Click() { StepClock(7.0); }

// --- the step panel -------------------------------------------------------------------------

// ">" and "<": the instant moves by the step named in Label183 with the summer time as it
// stands (not decided again for the new instant); the seconds' fraction stays in CurrentJD.
void TCelvoTimeControl::StepByNamedStep(int direction) {
    const auto days = timectl::NamedStepDays(controls::GetText("Label183"));
    NowRequestOff();
    timectl::procedures::ShowInstantInSummerTimeAsItStands(SteppedJulianDay(CurrentJD, days ? direction * *days : 0.0));
}

void TCelvoTimeControl::ChooseNamedStep(const char* name) { controls::SetText("Label183", name); }
void TCelvoTimeControl::Panel96Click() { ChooseNamedStep("1 min"); }
void TCelvoTimeControl::Panel97Click() { ChooseNamedStep("15 min"); }
void TCelvoTimeControl::Panel98Click() { ChooseNamedStep("1 h"); }
void TCelvoTimeControl::Panel99Click() { ChooseNamedStep("4 h"); }
void TCelvoTimeControl::Panel100Click() { ChooseNamedStep("1 d"); }
void TCelvoTimeControl::Panel101Click() { ChooseNamedStep("7 d"); }

void TCelvoTimeControl::Panel92Click() {
    controls::SetVisible("Panel92", false);
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel104Click() { controls::SetVisible("Panel92", false); }

// --- now ------------------------------------------------------------------------------------

// The clock's instant with the view direction kept. The redraw sees the request, reads the
// clock once more and clears the request; it draws even while film frames are recorded.
void TCelvoTimeControl::Panel102Click() {
    AlwaysNow = 1;
    timectl::procedures::Button10Click();
    timectl::procedures::ViewCentreFromAltAz();
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel144Click() {
    controls::SetVisible("Label455", false);
    AlwaysNow = 1;
    Panel102Click();
}

void TCelvoTimeControl::Label463Click() {
    AlwaysNow = 1;
    Panel102Click();
}

// --- the date picker's clock and set steps -----------------------------------------------------

void TCelvoTimeControl::Panel337Click() {
    timectl::procedures::Button10Click();
    controls::SetText("Label505", NowStamp);
    controls::SetVisible("Label442", false);
}

void TCelvoTimeControl::Panel335Click() {
    const std::string s = controls::GetText("Label505");
    auto column = [&s](size_t from, size_t count) { return from - 1 < s.size() ? s.substr(from - 1, count) : std::string(); };
    const std::string year = column(1, 4), month = column(6, 2), day = column(9, 2);
    const std::string fields[6] = {year, month, day, column(13, 2), column(16, 2), column(19, 2)};
    for (int i = 0; i < 6; ++i) controls::SetText(kTimeTypedDateEdits[i], fields[i]);

    bool accepted = !(month == "00" || year == "YYYY" || year == "DATA" || day == "00" || s.rfind("0-", 0) == 0);
    if (accepted) {
        const int32_t y = vcl::StrToInt(controls::GetText("Edit27")), m = vcl::StrToInt(controls::GetText("Edit28")),
                      d = vcl::StrToInt(controls::GetText("Edit29")), h = vcl::StrToInt(controls::GetText("Edit30"));
        const bool shortMonth = m == 2 || m == 4 || m == 6 || m == 9 || m == 11;
        const bool noLeapDay = y % 4 != 0 || y == 1700 || y == 1800 || y == 1900 || y == 2100 || y == 2200;
        if (y > 2150 || y < 1700 || (d == 31 && shortMonth) || (m == 2 && d == 30) || (m == 2 && d == 29 && noLeapDay) ||
            m > 12 || d > 31 || h > 23)
            accepted = false;
    }
    if (accepted) {
        controls::SetText("Edit79", column(1, 10) + "  " + controls::GetText("Edit30") + ":" + controls::GetText("Edit31"));
        Panel77Click();
        controls::SetVisible("Panel436", false);
        timectl::procedures::Button11Click();
        // The map keeps its altitude and azimuth: the centre's place on the sky follows the
        // new instant, as it does after a time step.
        timectl::procedures::ViewCentreFromAltAz();
        RedrawSkyMap();
    } else {
        controls::SetVisible("Label442", true);
    }
    SummerTime = SummerTimeAt(CurrentJD);
    SetTimerEnabled(8, true);
}

// --- animation ------------------------------------------------------------------------------

void TCelvoTimeControl::Label353Click() {
    AnimationOn = 1 - AnimationOn;
    SetTimerEnabled(timectl::AnimationTimer, AnimationOn == 1);
    if (AnimationOn == 1) SetCaptionByLanguage("Label490", "Wyłącz animację", "Turn off animation");
    else SetCaptionByLanguage("Label490", "Włącz animację", "Turn on animation");
}

// One tick: the clock procedure draws twice (once while film frames are recorded: not at
// all) and the tick draws once more, the frame that the film recorder keeps.
void TCelvoTimeControl::Timer10Timer() {
    timectl::procedures::ShowInstant(CurrentJD + timectl::SelectedTimeStepDays());
    RedrawSkyMap();
}

void TCelvoTimeControl::Image302Click() {
    TimeStepIndex = std::max<int32_t>(TimeStepIndex - 1, 1);
    controls::SetText("Label466", timectl::SelectedTimeStepCaption());
}

void TCelvoTimeControl::Image310Click() {
    TimeStepIndex = std::min<int32_t>(TimeStepIndex + 1, TimeStepCount);
    controls::SetText("Label466", timectl::SelectedTimeStepCaption());
}

void TCelvoTimeControl::StepByAnimationStep(int direction) {
    HideObjectPanel();
    StepClock(direction * timectl::SelectedTimeStepDays());
}

void TCelvoTimeControl::Image315Click() { StepByAnimationStep(-1); }
void TCelvoTimeControl::Image316Click() { StepByAnimationStep(+1); }

// --- anchor ---------------------------------------------------------------------------------

void TCelvoTimeControl::Label570Click() {
    AnchorOnBody(10);
    RedrawSkyMap();
}

void TCelvoTimeControl::Label571Click() {
    AnchorOnBody(11);
    RedrawSkyMap();
}

void TCelvoTimeControl::Label511Click() {
    TrackTarget = 0;
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel319Click() {
    controls::SetVisible("Panel319", false);
    TrackTarget = 0;
    RedrawSkyMap();
}

// --- zoom -----------------------------------------------------------------------------------

// Zooming out below 12000 pixels drops the faint stars to the 12th magnitude.
void TCelvoTimeControl::ZoomOutTo(long double factor) {
    MapScale = timectl::ZoomedScale(MapScale, factor, false);
    if (MapScale < 12000) ShowStarsTo12 = 0;
    RedrawSkyMap();
}

void TCelvoTimeControl::ZoomInBy(long double factor) {
    MapScale = timectl::ZoomedScale(MapScale, factor, true);
    RedrawSkyMap();
}

void TCelvoTimeControl::Image229Click() { ZoomOutTo(3); }
void TCelvoTimeControl::Image230Click() { ZoomOutTo(WheelZoomFactor); }
void TCelvoTimeControl::Image231Click() { ZoomInBy(WheelZoomFactor); }
void TCelvoTimeControl::Image233Click() { ZoomInBy(3); }

void TCelvoTimeControl::Panel358Click() {
    RunCommand("LiftTimePanel");
    RedrawSkyMap();
}

void TCelvoTimeControl::Image306Click() { ZoomInBy(WheelZoomFactor); }

void TCelvoTimeControl::Image307Click() {
    MapScale = timectl::ZoomedScale(MapScale, WheelZoomFactor, false);
    if (MapScale < 12000) ShowStarsTo12 = 0;
    if (MapScale < 2000) UpsideDownMap = 0;
    RedrawSkyMap();
}

void TCelvoTimeControl::Image26Click() {
    bool atBound = false;
    MapScale = timectl::ZoomedScale(MapScale, WheelZoomFactor, true, &atBound);
    if (!atBound) RedrawSkyMap();
}

void TCelvoTimeControl::Image27Click() {
    bool atBound = false;
    MapScale = timectl::ZoomedScale(MapScale, WheelZoomFactor, false, &atBound);
    if (!atBound) RedrawSkyMap();
    if (MapScale < 12000) ShowStarsTo12 = 0;  // seen at the next redraw
}

// --- the navigation panel -------------------------------------------------------------------

void TCelvoTimeControl::HideObjectPanel() { controls::SetVisible("Panel426", false); }

void TCelvoTimeControl::AnchorOff() {
    HideObjectPanel();
    TrackTarget = 0;
}

void TCelvoTimeControl::Image287Click() { HideObjectPanel(); Label563Click(); }
void TCelvoTimeControl::Image288Click() { HideObjectPanel(); Label564Click(); }
void TCelvoTimeControl::Image289Click() { HideObjectPanel(); Label565Click(); }
void TCelvoTimeControl::Image290Click() { HideObjectPanel(); Label567Click(); }
void TCelvoTimeControl::Image291Click() { HideObjectPanel(); Label568Click(); }
void TCelvoTimeControl::Image292Click() { HideObjectPanel(); Label569Click(); }

void TCelvoTimeControl::Image293Click() {
    HideObjectPanel();
    AlwaysNow = 1;
    Panel102Click();
}

// Summer or winter time by hand: the settings edit Edit8 flips and gives SummerTime. The
// UT instant stays, so the local time shown moves by an hour.
void TCelvoTimeControl::Label465Click() {
    controls::SetText("Edit8", controls::GetText("Edit8") == "1" ? "0" : "1");
    SummerTime = vcl::StrToInt(controls::GetText("Edit8"));
    if (SummerTime == 1) SetCaptionByLanguage("Label465", "Czas letni", "Summer time");
    else SetCaptionByLanguage("Label465", "Czas zimowy", "Winter time");
    RedrawSkyMap();
}

void TCelvoTimeControl::Label464Click() { controls::SetVisible("Panel391", true); }

void TCelvoTimeControl::Image300Click() { AnchorOff(); RunCommand("Label169Click"); }
void TCelvoTimeControl::Image301Click() { AnchorOff(); RunCommand("Label170Click"); }
void TCelvoTimeControl::Image303Click() { AnchorOff(); RunCommand("Button35Click"); }
void TCelvoTimeControl::Image305Click() { AnchorOff(); RunCommand("Button36Click"); }
void TCelvoTimeControl::Image304Click() { AnchorOff(); RunCommand("Label171Click"); }
void TCelvoTimeControl::Image308Click() { AnchorOff(); RunCommand("Label33Click"); }
void TCelvoTimeControl::Image309Click() { AnchorOff(); RunCommand("Label32Click"); }
void TCelvoTimeControl::Image311Click() { AnchorOff(); RunCommand("Label34Click"); }
void TCelvoTimeControl::Image312Click() { AnchorOff(); RunCommand("Label35Click"); }

void TCelvoTimeControl::Image395MouseDown(int x, int y) {
    using timectl::TNavCommand;
    switch (timectl::NavigatorCommandAt(x, y)) {
        case TNavCommand::ZoomOut: Image307Click(); break;
        case TNavCommand::ZoomIn: Image306Click(); break;
        case TNavCommand::North: Image308Click(); break;
        case TNavCommand::Up: Image303Click(); break;
        case TNavCommand::South: Image309Click(); break;
        case TNavCommand::TurnLeft: Image300Click(); break;
        case TNavCommand::BaseView: Image304Click(); break;
        case TNavCommand::TurnRight: Image301Click(); break;
        case TNavCommand::West: Image311Click(); break;
        case TNavCommand::Down: Image305Click(); break;
        case TNavCommand::East: Image312Click(); break;
        default: break;
    }
}

void TCelvoTimeControl::Image2MouseDown(int x, int y) {
    using timectl::TNavCommand;
    switch (timectl::CompassCommandAt(x, y)) {
        case TNavCommand::North: RunCommand("Label33Click"); break;
        case TNavCommand::South: RunCommand("Label32Click"); break;
        case TNavCommand::West: RunCommand("Label34Click"); break;
        case TNavCommand::East: RunCommand("Label35Click"); break;
        case TNavCommand::SouthEast: RunCommand("Button41Click"); break;
        case TNavCommand::NorthEast: RunCommand("Button42Click"); break;
        case TNavCommand::NorthWest: RunCommand("Button43Click"); break;
        case TNavCommand::SouthWest: RunCommand("Button44Click"); break;
        default: break;
    }
}

void TCelvoTimeControl::Label40Click() {
    const bool show = !controls::IsVisible("Panel7");
    controls::SetVisible("Panel7", show);
    SetTimerEnabled(timectl::BigClockTimer, show);
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel372Click() {
    controls::SetVisible("Panel7", true);
    SetTimerEnabled(timectl::BigClockTimer, true);
    BigClockTop = BigClockTop == 0 ? 34 : 0;
    RunCommand("PlaceBigClock");
}

void TCelvoTimeControl::TogglePanel(const char* panel) {
    controls::SetVisible(panel, !controls::IsVisible(panel));
}

void TCelvoTimeControl::Panel389Click() { TogglePanel("Panel388"); }
void TCelvoTimeControl::Panel427Click() {
    TogglePanel("Panel428");
    if (controls::IsVisible("Panel428")) RunCommand("PlaceFilmPanel");  // beside this panel
}

void TCelvoTimeControl::Image214Click() {
    controls::SetVisible("Panel274", false);
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel274Click() { Image214Click(); }

// The anchor line and the monthly calendar stand below the navigation panel while that is
// open, below the clock panel otherwise, as the redraw places them: opening or closing the
// panel while either is shown asks for one redraw, so that neither stays under the panel or
// apart from it.
void TCelvoTimeControl::KeepPanelsBelowNavigationInSight() {
    if (controls::IsVisible("Panel319") || controls::IsVisible("Panel388"))
        SetTimerEnabled(timectl::PeriodicRedrawTimer, true);
}

void TCelvoTimeControl::Panel282Click() {
    TogglePanel("Panel274");
    controls::SetVisible("Panel308", false);
    KeepPanelsBelowNavigationInSight();
    KeepFilmPanelBeside();
}

void TCelvoTimeControl::Label494Click() {
    controls::SetVisible("Panel274", true);
    KeepPanelsBelowNavigationInSight();
    KeepFilmPanelBeside();
}

// The film panel, open when the navigation panel opens at the same corner, moves beside it.
void TCelvoTimeControl::KeepFilmPanelBeside() {
    if (controls::IsVisible("Panel274") && controls::IsVisible("Panel428")) RunCommand("PlaceFilmPanel");
}
void TCelvoTimeControl::Label495Click() { Label494Click(); }

// --- hover hints ----------------------------------------------------------------------------

void TCelvoTimeControl::ShowHint(std::string_view control) {
    controls::SetVisible("Label252", false);
    if (const auto hint = timectl::HintFor(control, UiLanguage)) controls::SetText("Label349", *hint);
    controls::SetVisible("Label349", true);
}

void TCelvoTimeControl::HideHint() {
    controls::SetVisible("Label252", true);
    controls::SetVisible("Label349", false);
}
