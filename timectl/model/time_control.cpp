#include "timectl/model/time_control.h"

#include <algorithm>
#include <string>

#include "core/celvo_astro.h"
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

namespace {

const char* const kTimeTypedDateEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};

// A caption chosen by the interface language; another word leaves the control as it is.
void SetCaptionByLanguage(const char* control, const char* polish, const char* english) {
    if (UiLanguage == "polski") Astro()->SetControlText(control, polish);
    else if (UiLanguage == "english") Astro()->SetControlText(control, english);
}

}  // namespace

// --- typed-date form ------------------------------------------------------------------------

void TCelvoTimeControl::Panel77Click() {
    // One apply step serves every caller: the clock procedure reaches it through the main
    // window's hook, the controls through this handler. Called by its own name, so that a
    // window that routes the hook here does not come back.
    Astro()->TCelvoAstro::ApplyTypedDate();
}

void TCelvoTimeControl::TypedDateChanged() {
    Astro()->SetControlVisible("Label161", false);
    AlwaysNow = 0;
    Astro()->SetControlText("Panel78", "NIE");
}

void TCelvoTimeControl::StepTypedField(std::string_view button) {
    const timectl::TTypedFieldButton* b = timectl::FindTypedFieldButton(button);
    if (!b) return;
    const timectl::TTypedFieldResult result = timectl::StepTypedField(*b, Astro()->ControlText(b->Edit));
    Astro()->SetControlText(b->Edit, result.EditText);
    Astro()->SetControlText(b->Label, result.LabelText);
}

void TCelvoTimeControl::Panel78Click() {
    AlwaysNow = 1 - AlwaysNow;
    Astro()->SetControlText("Panel78", AlwaysNow == 1 ? "TAK" : "NIE");
}

void TCelvoTimeControl::Panel79Click() { Astro()->SetControlText("Edit30", "0"); }
void TCelvoTimeControl::Panel80Click() { Astro()->SetControlText("Edit31", "0"); }
void TCelvoTimeControl::Panel81Click() { Astro()->SetControlText("Edit32", "0"); }

void TCelvoTimeControl::Panel64Click() {
    Astro()->SetControlVisible("Panel64", false);
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel110Click() { Astro()->SetControlVisible("Panel64", false); }

void TCelvoTimeControl::ShowTypedDateForm() {
    const uint16_t fields[6] = {LocalDateTime.Year, LocalDateTime.Month,  LocalDateTime.Day,
                                LocalDateTime.Hour, LocalDateTime.Minute, LocalDateTime.Second};
    for (int i = 0; i < 6; ++i) Astro()->SetControlText(kTimeTypedDateEdits[i], vcl::IntToStr(fields[i]));
    Astro()->SetControlText("Panel78", AlwaysNow == 1 ? "TAK" : "NIE");
    Astro()->SetControlVisible("Label161", false);
    RunCommand("PlaceTypedDateForm");
    Astro()->SetControlVisible("Panel64", true);
}

// --- fixed steps ----------------------------------------------------------------------------

// The instant moves by a number of days; the clock procedure derives the local time with
// the summer time of the new instant, applies it, keeps the view direction and redraws.
void TCelvoTimeControl::StepClock(double days) { Astro()->ShowInstant(CurrentJD + days); }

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
    const auto days = timectl::NamedStepDays(Astro()->ControlText("Label183"));
    Astro()->SetControlText("Panel78", "NIE");
    AlwaysNow = 0;
    TCelvoAstro::TInstantShown step;
    step.WholeSecond = false;
    step.SummerTimeOfTheInstant = false;
    Astro()->ShowInstant(CurrentJD + (days ? direction * *days : 0.0), step);
}

void TCelvoTimeControl::ChooseNamedStep(const char* name) { Astro()->SetControlText("Label183", name); }
void TCelvoTimeControl::Panel96Click() { ChooseNamedStep("1 min"); }
void TCelvoTimeControl::Panel97Click() { ChooseNamedStep("15 min"); }
void TCelvoTimeControl::Panel98Click() { ChooseNamedStep("1 h"); }
void TCelvoTimeControl::Panel99Click() { ChooseNamedStep("4 h"); }
void TCelvoTimeControl::Panel100Click() { ChooseNamedStep("1 d"); }
void TCelvoTimeControl::Panel101Click() { ChooseNamedStep("7 d"); }

void TCelvoTimeControl::Panel92Click() {
    Astro()->SetControlVisible("Panel92", false);
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel104Click() { Astro()->SetControlVisible("Panel92", false); }

// --- now ------------------------------------------------------------------------------------

// The clock's instant with the view direction kept. The redraw sees the request, reads the
// clock once more and clears the request; it draws even while film frames are recorded.
void TCelvoTimeControl::Panel102Click() {
    AlwaysNow = 1;
    Astro()->Button10Click();
    Astro()->ViewCentreFromAltAz();
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel144Click() {
    Astro()->SetControlVisible("Label455", false);
    AlwaysNow = 1;
    Panel102Click();
}

void TCelvoTimeControl::Label463Click() {
    AlwaysNow = 1;
    Panel102Click();
}

// --- the date picker's clock and set steps -----------------------------------------------------

void TCelvoTimeControl::Panel337Click() {
    Astro()->Button10Click();
    Astro()->SetControlText("Label505", NowStamp);
    Astro()->SetControlVisible("Label442", false);
}

void TCelvoTimeControl::Panel335Click() {
    TCelvoAstro& astro = *Astro();
    const std::string s = astro.ControlText("Label505");
    auto column = [&s](size_t from, size_t count) { return from - 1 < s.size() ? s.substr(from - 1, count) : std::string(); };
    const std::string year = column(1, 4), month = column(6, 2), day = column(9, 2);
    const std::string fields[6] = {year, month, day, column(13, 2), column(16, 2), column(19, 2)};
    for (int i = 0; i < 6; ++i) astro.SetControlText(kTimeTypedDateEdits[i], fields[i]);

    bool accepted = !(month == "00" || year == "YYYY" || year == "DATA" || day == "00" || s.rfind("0-", 0) == 0);
    if (accepted) {
        const int32_t y = vcl::StrToInt(astro.ControlText("Edit27")), m = vcl::StrToInt(astro.ControlText("Edit28")),
                      d = vcl::StrToInt(astro.ControlText("Edit29")), h = vcl::StrToInt(astro.ControlText("Edit30"));
        const bool shortMonth = m == 2 || m == 4 || m == 6 || m == 9 || m == 11;
        const bool noLeapDay = y % 4 != 0 || y == 1700 || y == 1800 || y == 1900 || y == 2100 || y == 2200;
        if (y > 2150 || y < 1700 || (d == 31 && shortMonth) || (m == 2 && d == 30) || (m == 2 && d == 29 && noLeapDay) ||
            m > 12 || d > 31 || h > 23)
            accepted = false;
    }
    if (accepted) {
        astro.SetControlText("Edit79", column(1, 10) + "  " + astro.ControlText("Edit30") + ":" + astro.ControlText("Edit31"));
        Panel77Click();
        astro.SetControlVisible("Panel436", false);
        astro.Button11Click();
        astro.Redraw();
    } else {
        astro.SetControlVisible("Label442", true);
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
    Astro()->ShowInstant(CurrentJD + timectl::SelectedTimeStepDays());
    Astro()->Redraw();
}

void TCelvoTimeControl::Image302Click() {
    TimeStepIndex = std::max<int32_t>(TimeStepIndex - 1, 1);
    Astro()->SetControlText("Label466", timectl::SelectedTimeStepCaption());
}

void TCelvoTimeControl::Image310Click() {
    TimeStepIndex = std::min<int32_t>(TimeStepIndex + 1, TimeStepCount);
    Astro()->SetControlText("Label466", timectl::SelectedTimeStepCaption());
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
    Astro()->Redraw();
}

void TCelvoTimeControl::Label571Click() {
    AnchorOnBody(11);
    Astro()->Redraw();
}

void TCelvoTimeControl::Label511Click() {
    TrackTarget = 0;
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel319Click() {
    Astro()->SetControlVisible("Panel319", false);
    TrackTarget = 0;
    Astro()->Redraw();
}

// --- zoom -----------------------------------------------------------------------------------

// Zooming out below 12000 pixels drops the faint stars to the 12th magnitude.
void TCelvoTimeControl::ZoomOutTo(long double factor) {
    MapScale = timectl::ZoomedScale(MapScale, factor, false);
    if (MapScale < 12000) ShowStarsTo12 = 0;
    Astro()->Redraw();
}

void TCelvoTimeControl::ZoomInBy(long double factor) {
    MapScale = timectl::ZoomedScale(MapScale, factor, true);
    Astro()->Redraw();
}

void TCelvoTimeControl::Image229Click() { ZoomOutTo(3); }
void TCelvoTimeControl::Image230Click() { ZoomOutTo(WheelZoomFactor); }
void TCelvoTimeControl::Image231Click() { ZoomInBy(WheelZoomFactor); }
void TCelvoTimeControl::Image233Click() { ZoomInBy(3); }

void TCelvoTimeControl::Panel358Click() {
    RunCommand("LiftTimePanel");
    Astro()->Redraw();
}

void TCelvoTimeControl::Image306Click() { ZoomInBy(WheelZoomFactor); }

void TCelvoTimeControl::Image307Click() {
    MapScale = timectl::ZoomedScale(MapScale, WheelZoomFactor, false);
    if (MapScale < 12000) ShowStarsTo12 = 0;
    if (MapScale < 2000) UpsideDownMap = 0;
    Astro()->Redraw();
}

void TCelvoTimeControl::Image26Click() {
    bool atBound = false;
    MapScale = timectl::ZoomedScale(MapScale, WheelZoomFactor, true, &atBound);
    if (!atBound) Astro()->Redraw();
}

void TCelvoTimeControl::Image27Click() {
    bool atBound = false;
    MapScale = timectl::ZoomedScale(MapScale, WheelZoomFactor, false, &atBound);
    if (!atBound) Astro()->Redraw();
    if (MapScale < 12000) ShowStarsTo12 = 0;  // seen at the next redraw
}

// --- the navigation panel -------------------------------------------------------------------

void TCelvoTimeControl::HideObjectPanel() { Astro()->SetControlVisible("Panel426", false); }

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
    Astro()->SetControlText("Edit8", Astro()->ControlText("Edit8") == "1" ? "0" : "1");
    SummerTime = vcl::StrToInt(Astro()->ControlText("Edit8"));
    if (SummerTime == 1) SetCaptionByLanguage("Label465", "Czas letni", "Summer time");
    else SetCaptionByLanguage("Label465", "Czas zimowy", "Winter time");
    Astro()->Redraw();
}

void TCelvoTimeControl::Label464Click() { Astro()->SetControlVisible("Panel391", true); }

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
    const bool show = !Astro()->ControlVisible("Panel7");
    Astro()->SetControlVisible("Panel7", show);
    SetTimerEnabled(timectl::BigClockTimer, show);
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel372Click() {
    Astro()->SetControlVisible("Panel7", true);
    SetTimerEnabled(timectl::BigClockTimer, true);
    BigClockTop = BigClockTop == 0 ? 34 : 0;
    RunCommand("PlaceBigClock");
}

void TCelvoTimeControl::TogglePanel(const char* panel) {
    Astro()->SetControlVisible(panel, !Astro()->ControlVisible(panel));
}

void TCelvoTimeControl::Panel389Click() { TogglePanel("Panel388"); }
void TCelvoTimeControl::Panel427Click() { TogglePanel("Panel428"); }

void TCelvoTimeControl::Image214Click() {
    Astro()->SetControlVisible("Panel274", false);
    Astro()->Redraw();
}

void TCelvoTimeControl::Panel274Click() { Image214Click(); }

void TCelvoTimeControl::Panel282Click() {
    TogglePanel("Panel274");
    Astro()->SetControlVisible("Panel308", false);
}

void TCelvoTimeControl::Label494Click() { Astro()->SetControlVisible("Panel274", true); }
void TCelvoTimeControl::Label495Click() { Astro()->SetControlVisible("Panel274", true); }

// --- hover hints ----------------------------------------------------------------------------

void TCelvoTimeControl::ShowHint(std::string_view control) {
    Astro()->SetControlVisible("Label252", false);
    if (const auto hint = timectl::HintFor(control, UiLanguage)) Astro()->SetControlText("Label349", *hint);
    Astro()->SetControlVisible("Label349", true);
}

void TCelvoTimeControl::HideHint() {
    Astro()->SetControlVisible("Label252", true);
    Astro()->SetControlVisible("Label349", false);
}
