// The stopwatch of the main window without Qt: the panel Panel14 "ASTRO-STOPER" counts whole
// seconds up from zero ("START") or down from the count it has ("REWERS") until "STOP", shows
// the count as "mm:ss" in Label127 with its beeps, keeps one stored value ("M in", "M R") in
// "./pamiec.txt" and writes a line to the log "./stoper.txt" at every start, reversal and
// stop. Handlers keep the names of the controls that run them (`Label128Click`,
// `Timer2Timer`).
//
// Two timers of the main window drive it, both switched on by "START" and "REWERS" and off
// by "STOP" and "ZAMKNIJ": Timer1 brings the count up to date, Timer2 shows it. Neither
// redraws the map. While it runs the count follows the computer clock (vcl::Clock()): it is
// the count at "START" or "REWERS" plus (counting down: minus) the whole seconds elapsed
// since, so a tick that comes late, or ticks merged while the window was busy (a long
// search, the stopwatch's own minute beeps), lose nothing. The step and memory panels move
// that starting count. Beeps and their pauses go through vcl::Sound().
//
// The main window's time control part derives from this class (TCelvoTimeControl) and adds
// the controls; the window switches its timers in SetTimerEnabled.
#pragma once
#include <cstdint>
#include <string>

#include "vcl/runtime/platform.h"

// The count in seconds (negative once a count down has passed zero) and its direction:
// 1 counting up (after "START"), 0 counting down (after "REWERS"); 0 at the program's start.
extern int32_t StopwatchCount;
extern int32_t StopwatchDirection;

namespace timectl {

constexpr int StopwatchTimer = 1;         // Timer1: the count
constexpr int StopwatchDisplayTimer = 2;  // Timer2: the display tick
inline constexpr const char* StopwatchLogFile = "./stoper.txt";
inline constexpr const char* StopwatchMemoryFile = "./pamiec.txt";

enum class TStopwatchEvent { Start, Reverse, Stop };
// One line of the log: the key word padded so that its colon stands in column 9, the
// computer clock's date ("YYYY MM DD") and time ("hh:mm:ss"), and for a reversal or a stop
// "   czas :  " followed by the display as it stood.
std::string StopwatchLogLine(TStopwatchEvent event, const vcl::TSystemTime& now, const std::string& display);

// The panel's height after a click on the panel itself: 564 becomes 357, any other 564.
int StopwatchPanelHeightAfterClick(int height);

}  // namespace timectl

class TCelvoStopwatch {
public:
    virtual ~TCelvoStopwatch() = default;

    void Label1Click();    // "stopeR": shows or hides the panel; a redraw when it was hidden
    void Label128Click();  // "START": from 00:00 up
    // "REWERS": from the count it has down, past zero, until "STOP"; nothing at all when the
    // count is 0 or below.
    void Label131Click();
    void Label132Click();  // "STOP"
    void Label129Click();  // "ZAMKNIJ": stops without a log line, hides the panel, redraws
    // "HISTORIA": the log in the side memo Memo1, whose double click saves it back. A missing
    // log raises vcl::EInOutError and the memo stays hidden.
    void Label41Click();
    // The step panels, each followed by one display tick.
    void Panel15Click();  // "+1 min"
    void Panel16Click();  // "+10 sek"
    void Panel19Click();  // "-1 min", not below 0
    void Panel20Click();  // "-10 sek", not below 0
    void Panel21Click();  // "ZERUJ"
    // The memory panels: beep, then each refreshes the memory display (Button2Click) and
    // runs one display tick. "M in" rewrites "./pamiec.txt" last (created when missing).
    void Panel17Click();  // "M in": the count into StopwatchMemory
    void Panel18Click();  // "M R": the memory into the count
    // Timer1: the count brought up to date with the clock (nothing while stopped).
    void Timer1Timer();
    // Timer2, and the end of the step and memory panels: Label127 := the count as "mm:ss"
    // (StopwatchMinutes, StopwatchSeconds); one beep at :30; one beep at :00 while counting
    // down; at :00 one beep per minute, 200 ms apart up to 5 minutes, without pauses from 6.
    void Timer2Timer();

    bool StopwatchRunning() const { return running_; }

protected:
    virtual void SetTimerEnabled(int timer, bool enabled) { (void)timer; (void)enabled; }

private:
    void CatchUp();
    void SetCount(int64_t count);
    void StepCount(int64_t delta, bool floorAtZero);
    void RunFromHere();
    void Halt();
    static void Log(timectl::TStopwatchEvent event, const vcl::TSystemTime& now, const std::string& display);

    bool running_ = false;
    int32_t baseCount_ = 0;  // the count when the clock read baseMs_
    int64_t baseMs_ = 0;     // milliseconds of the clock (UTC) at START, REWERS or the last catch-up base
    int64_t lastElapsed_ = 0;
};
