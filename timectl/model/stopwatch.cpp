#include "timectl/model/stopwatch.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/calendar.h"
#include "core/date_texts.h"
#include "state/edited_memos.h"
#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "state/startup_files.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"
#include "state/control_text.h"
#include "timectl/model/time_procedures.h"

int32_t StopwatchCount = 0;
int32_t StopwatchDirection = 0;

namespace {

// Milliseconds since 1970 of a clock reading.
int64_t Milliseconds(const vcl::TSystemTime& t) {
    using namespace std::chrono;
    const sys_days date = year_month_day{year{t.Year}, month{t.Month}, day{t.Day}};
    const auto instant = date + hours{t.Hour} + minutes{t.Minute} + seconds{t.Second} + milliseconds{t.Millisecond};
    return duration_cast<milliseconds>(instant.time_since_epoch()).count();
}

int64_t ClockMilliseconds() { return Milliseconds(vcl::Clock().UtcNow()); }

int32_t ToCount(int64_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string TimeText(const vcl::TSystemTime& t) {
    return TwoDigits(t.Hour) + ":" + TwoDigits(t.Minute) + ":" + TwoDigits(t.Second);
}

}  // namespace

namespace timectl {

std::string StopwatchLogLine(TStopwatchEvent event, const vcl::TSystemTime& now, const std::string& display) {
    const char* word = event == TStopwatchEvent::Start ? " START  :  " : event == TStopwatchEvent::Reverse ? " REWERS :  " : " STOP   :  ";
    std::string line = word + vcl::IntToStr(now.Year) + " " + TwoDigits(now.Month) + " " + TwoDigits(now.Day) + "   " +
                       TimeText(now);
    if (event != TStopwatchEvent::Start) line += "   czas :  " + display;
    return line;
}

int StopwatchPanelHeightAfterClick(int height) { return height == 564 ? 357 : 564; }

}  // namespace timectl

using timectl::TStopwatchEvent;

// --- the count ------------------------------------------------------------------------------

void TCelvoStopwatch::CatchUp() {
    if (!running_) return;
    // A tick due at a whole second may come a few milliseconds before the clock reads it
    // (the timer and the clock are read apart): it counts that second.
    constexpr int64_t kTickTolerance = 50;
    const int64_t now = ClockMilliseconds();
    int64_t elapsed = (now - baseMs_ + kTickTolerance) / 1000;
    if (elapsed < lastElapsed_) {
        // The computer's clock was set back: the count keeps what it has and goes on from here.
        baseCount_ = StopwatchCount;
        baseMs_ = now;
        elapsed = 0;
    }
    lastElapsed_ = elapsed;
    StopwatchCount = ToCount(baseCount_ + (StopwatchDirection == 1 ? elapsed : -elapsed));
}

// The count set by a panel: while running, the count it follows the clock from moves with it.
void TCelvoStopwatch::SetCount(int64_t count) {
    const int32_t c = ToCount(count);
    baseCount_ = ToCount(int64_t{baseCount_} + c - StopwatchCount);
    StopwatchCount = c;
}

void TCelvoStopwatch::StepCount(int64_t delta, bool floorAtZero) {
    CatchUp();
    int64_t count = int64_t{StopwatchCount} + delta;
    if (floorAtZero && count < 0) count = 0;
    SetCount(count);
    Timer2Timer();
}

void TCelvoStopwatch::RunFromHere() {
    running_ = true;
    baseCount_ = StopwatchCount;
    baseMs_ = ClockMilliseconds();
    lastElapsed_ = 0;
    SetTimerEnabled(timectl::StopwatchDisplayTimer, true);
    SetTimerEnabled(timectl::StopwatchTimer, true);
}

void TCelvoStopwatch::Halt() {
    CatchUp();
    running_ = false;
    SetTimerEnabled(timectl::StopwatchDisplayTimer, false);
    SetTimerEnabled(timectl::StopwatchTimer, false);
}

void TCelvoStopwatch::Timer1Timer() { CatchUp(); }

// --- the display ----------------------------------------------------------------------------

void TCelvoStopwatch::Timer2Timer() {
    const TStopwatchReading r = StopwatchReading(StopwatchCount);
    StopwatchMinutes = r.Minutes;
    StopwatchSeconds = r.Seconds;
    controls::SetText("Label127", r.Text);
    vcl::ISound& sound = vcl::Sound();
    if (r.Seconds == 30) sound.Beep();
    if (r.Seconds == 0 && StopwatchDirection == 0) sound.Beep();
    if (r.Seconds == 0 && r.Minutes > 0)
        for (int i = 0; i < r.Minutes; ++i) {
            sound.Beep();
            if (r.Minutes <= 5) sound.Sleep(200);
        }
}

// --- start, reversal, stop ------------------------------------------------------------------

// The log is created by its first line. A failed write raises vcl::EInOutError after the
// stopwatch has done what was asked: the user's timing does not depend on the disk.
void TCelvoStopwatch::Log(TStopwatchEvent event, const vcl::TSystemTime& now, const std::string& display) {
    const std::string line = timectl::StopwatchLogLine(event, now, display);
    if (vcl::FileExists(timectl::StopwatchLogFile)) vcl::AppendLines(timectl::StopwatchLogFile, {line});
    else vcl::WriteAllLines(timectl::StopwatchLogFile, {line});
}

void TCelvoStopwatch::Label128Click() {
    vcl::Sound().Beep();
    StopwatchCount = 0;
    StopwatchDirection = 1;
    const vcl::TSystemTime now = vcl::Clock().Now();
    RunFromHere();
    Log(TStopwatchEvent::Start, now, "");
}

void TCelvoStopwatch::Label131Click() {
    CatchUp();
    if (StopwatchCount <= 0) return;
    const vcl::TSystemTime now = vcl::Clock().Now();
    const std::string display = controls::GetText("Label127");
    vcl::Sound().Beep();
    StopwatchDirection = 0;
    RunFromHere();
    Log(TStopwatchEvent::Reverse, now, display);
}

void TCelvoStopwatch::Label132Click() {
    vcl::Sound().Beep();
    const vcl::TSystemTime now = vcl::Clock().Now();
    Halt();
    Log(TStopwatchEvent::Stop, now, controls::GetText("Label127"));
}

void TCelvoStopwatch::Label129Click() {
    controls::SetVisible("Panel14", false);
    Halt();
    RedrawSkyMap();
}

void TCelvoStopwatch::Label1Click() {
    const bool show = !controls::IsVisible("Panel14");
    controls::SetVisible("Panel14", show);
    if (!show) RedrawSkyMap();
}

void TCelvoStopwatch::Label41Click() {
    if (controls::IsVisible("Memo1")) CloseSideMemo();  // the notes shown are kept first
    controls::SetLines("Memo1", {});
    SideMemoFile = timectl::StopwatchLogFile;
    // Before the first start there is no log yet: the history is empty, not an error.
    if (vcl::FileExists(timectl::StopwatchLogFile)) shell::LoadControl("Memo1", timectl::StopwatchLogFile);
    controls::SetVisible("Memo1", true);
}

// --- steps and memory -----------------------------------------------------------------------

void TCelvoStopwatch::Panel15Click() { StepCount(60, false); }
void TCelvoStopwatch::Panel16Click() { StepCount(10, false); }
void TCelvoStopwatch::Panel19Click() { StepCount(-60, true); }
void TCelvoStopwatch::Panel20Click() { StepCount(-10, true); }

void TCelvoStopwatch::Panel21Click() {
    CatchUp();
    SetCount(0);
    Timer2Timer();
}

void TCelvoStopwatch::Panel17Click() {
    vcl::Sound().Beep();
    CatchUp();
    StopwatchMemory = StopwatchCount;
    timectl::procedures::Button2Click();
    Timer2Timer();
    vcl::WriteAllLines(timectl::StopwatchMemoryFile, {vcl::IntToStr(StopwatchMemory)});
}

void TCelvoStopwatch::Panel18Click() {
    vcl::Sound().Beep();
    CatchUp();
    SetCount(StopwatchMemory);
    timectl::procedures::Button2Click();
    Timer2Timer();
}
