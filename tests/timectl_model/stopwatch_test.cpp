// The stopwatch without Qt: counting with a fake clock, the display and its beeps (recorded),
// the steps, the memory file, the log and what a failing disk does.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "core/date_texts.h"
#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "state/startup_files.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_window.h"
#include "timectl/model/stopwatch.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

class StopwatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeControlGlobals();
        StopwatchCount = 0;
        StopwatchDirection = 0;
        StopwatchMemory = 0;
        SideMemoFile.clear();
        clock.time = vcl::TSystemTime{2026, 12, 14, 9, 5, 7, 400};  // 10:05:07 on the computer
        clock.localOffsetMinutes = 60;
        vcl::SetClock(&clock);
        vcl::SetSound(&sound);
        SetAstro(&window);
    }
    void TearDown() override {
        vcl::SetWriteFaultForTests(0);
        SetAstro(nullptr);
        vcl::SetSound(nullptr);
        vcl::SetClock(nullptr);
        SideMemoFile.clear();
    }
    // The computer clock moves on (no tick).
    void Advance(int milliseconds) {
        using namespace std::chrono;
        vcl::TSystemTime& t = clock.time;
        const sys_days date = year_month_day{year{t.Year}, month{t.Month}, day{t.Day}};
        const auto later = date + hours{t.Hour} + minutes{t.Minute} + seconds{t.Second} +
                           std::chrono::milliseconds{t.Millisecond + milliseconds};
        const sys_days day = floor<days>(later);
        const year_month_day ymd{day};
        const hh_mm_ss<std::chrono::milliseconds> hms{duration_cast<std::chrono::milliseconds>(later - day)};
        t = vcl::TSystemTime{static_cast<uint16_t>(static_cast<int>(ymd.year())),
                             static_cast<uint16_t>(static_cast<unsigned>(ymd.month())),
                             static_cast<uint16_t>(static_cast<unsigned>(ymd.day())),
                             static_cast<uint16_t>(hms.hours().count()),
                             static_cast<uint16_t>(hms.minutes().count()),
                             static_cast<uint16_t>(hms.seconds().count()),
                             static_cast<uint16_t>(hms.subseconds().count())};
    }
    // One second as the running window has it: the display timer, then the count timer
    // (switched on in that order, they tick in that order).
    void Second() {
        Advance(1000);
        window.Timer2Timer();
        window.Timer1Timer();
    }
    std::string Display() { return window.ControlText("Label127"); }
    std::vector<std::string> Log() { return vcl::ReadAllLines("./stoper.txt"); }
    bool Running() { return window.timers[1] && window.timers[2]; }

    TempProgramFolder folder;
    vcl::FakeClock clock;
    vcl::RecordingSound sound;
    TTimeWindow window;
};

TEST_F(StopwatchTest, CountingDownFromOneMinuteToZeroAndOn) {
    window.Label128Click();  // START
    window.Panel15Click();   // +1 min
    ASSERT_EQ(Display(), "01:00");
    window.Label131Click();  // REWERS
    ASSERT_EQ(StopwatchDirection, 0);
    // The display trails the count by one tick: the first tick after REWERS still shows 01:00.
    Second();
    sound = {};
    struct Shown {
        std::string text;
        int beeps;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> expected, seen;
    for (int s = 59; s >= 1; --s) expected.push_back({"00:" + TwoDigits(s), s == 30 ? 1 : 0});
    for (int i = 0; i < 5; ++i) expected.push_back({"00:00", 1});  // 0, then below 0: one beep a second
    for (size_t i = 0; i < expected.size(); ++i) {
        const int before = sound.beeps;
        Second();
        seen.push_back({Display(), sound.beeps - before});
    }
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(seen[i].text + "/" + std::to_string(seen[i].beeps),
                  expected[i].text + "/" + std::to_string(expected[i].beeps))
            << "tick " << i;
    EXPECT_TRUE(sound.sleeps.empty());
    EXPECT_EQ(StopwatchCount, -5);
    window.Label132Click();  // STOP
    EXPECT_FALSE(Running());
    const int beeps = sound.beeps;
    window.Timer1Timer();  // a tick already under way changes nothing once stopped
    Advance(3000);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, -5);
    EXPECT_EQ(sound.beeps, beeps);
}

TEST_F(StopwatchTest, DisplayTickBeeps) {
    struct Case {
        int32_t count, direction;
        const char* text;
        int beeps;
        std::vector<int> sleeps;
    };
    const Case cases[] = {
        {300, 1, "05:00", 5, {200, 200, 200, 200, 200}},  // minutes up to 5: 200 ms apart
        {360, 1, "06:00", 6, {}},                         // from 6 on: no pauses
        {60, 0, "01:00", 2, {200}},                       // counting down: one more at :00
        {90, 1, "01:30", 1, {}},
        {30, 0, "00:30", 1, {}},
        {29, 1, "00:29", 0, {}},
        {0, 1, "00:00", 0, {}},
        {0, 0, "00:00", 1, {}},
        {-90, 0, "00:00", 1, {}},  // every negative count reads 00:00
        {-3600, 0, "00:00", 1, {}},
        {6000, 1, "100:00", 100, {}},
    };
    for (const Case& c : cases) {
        sound = {};
        StopwatchCount = c.count;
        StopwatchDirection = c.direction;
        window.Timer2Timer();
        EXPECT_EQ(Display(), c.text) << c.count;
        EXPECT_EQ(sound.beeps, c.beeps) << c.count;
        EXPECT_EQ(sound.sleeps, c.sleeps) << c.count;
        EXPECT_EQ(StopwatchMinutes * 60 + StopwatchSeconds, c.count < 0 ? 0 : c.count) << c.count;
    }
}

TEST_F(StopwatchTest, StepPanelsRefreshTheDisplayAtOnce) {
    struct Case {
        int32_t count;
        void (TCelvoStopwatch::*panel)();
        int32_t after;
        const char* text;
        int beeps;
    };
    const Case cases[] = {
        {40, &TCelvoStopwatch::Panel19Click, 0, "00:00", 0},     // -1 min, not below 0
        {75, &TCelvoStopwatch::Panel19Click, 15, "00:15", 0},
        {5, &TCelvoStopwatch::Panel20Click, 0, "00:00", 0},      // -10 sek
        {20, &TCelvoStopwatch::Panel16Click, 30, "00:30", 1},    // +10 sek onto :30
        {50, &TCelvoStopwatch::Panel16Click, 60, "01:00", 1},    // +10 sek onto a whole minute
        {0, &TCelvoStopwatch::Panel15Click, 60, "01:00", 1},     // +1 min
        {-20, &TCelvoStopwatch::Panel15Click, 40, "00:40", 0},
        {125, &TCelvoStopwatch::Panel21Click, 0, "00:00", 0},    // ZERUJ
    };
    StopwatchDirection = 1;
    for (const Case& c : cases) {
        sound = {};
        StopwatchCount = c.count;
        (window.*c.panel)();
        EXPECT_EQ(StopwatchCount, c.after) << c.count;
        EXPECT_EQ(Display(), c.text) << c.count;
        EXPECT_EQ(sound.beeps, c.beeps) << c.count;
    }
}

TEST_F(StopwatchTest, StartReverseAndStopLogTheirLines) {
    folder.Put("stoper.txt", " START  :  2026 12 13   22:00:00");  // an older line without its end
    // The clock labels show the displayed instant, which need not be the computer's time:
    // the log takes the computer's time, the clocks stay as they are.
    window.SetControlText("Label40", "20:12:39");
    window.SetControlText("Label494", "20:12:39");
    window.Label128Click();  // START
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_EQ(window.ControlText("Label40"), "20:12:39");
    EXPECT_EQ(window.ControlText("Label494"), "20:12:39");
    EXPECT_TRUE(window.timers[1] && window.timers[2]);
    EXPECT_EQ(window.redraws, 0);
    for (int i = 0; i < 3; ++i) Second();
    EXPECT_EQ(Display(), "00:02");  // the display trails the count
    EXPECT_EQ(StopwatchCount, 3);
    window.Label131Click();  // REWERS
    Advance(61000);
    window.Timer1Timer();
    window.Label132Click();  // STOP
    const std::vector<std::string> expected = {
        " START  :  2026 12 13   22:00:00",
        " START  :  2026 12 14   10:05:07",
        " REWERS :  2026 12 14   10:05:10   czas :  00:02",
        " STOP   :  2026 12 14   10:06:11   czas :  00:02",
    };
    EXPECT_EQ(Log(), expected);
    for (const std::string& line : Log()) EXPECT_EQ(line[8], ':') << line;
    EXPECT_EQ(StopwatchCount, -58);
    EXPECT_EQ(window.ControlText("Label40"), "20:12:39");
    EXPECT_EQ(window.ControlText("Label494"), "20:12:39");
    EXPECT_EQ(window.redraws, 0);

    // "HISTORIA": the log in the side memo, which saves back to it.
    window.Label41Click();
    EXPECT_EQ(controls::GetLines("Memo1"), expected);
    EXPECT_TRUE(controls::IsVisible("Memo1"));
    EXPECT_EQ(SideMemoFile, "./stoper.txt");
}

// "HISTORIA" before the first start: no log file yet, an empty history and no error box.
TEST_F(StopwatchTest, TheHistoryBeforeAnyLogIsEmpty) {
    ASSERT_FALSE(vcl::FileExists("./stoper.txt"));
    controls::SetLines("Memo1", {"earlier text"});
    window.Label41Click();
    EXPECT_TRUE(controls::GetLines("Memo1").empty());
    EXPECT_TRUE(controls::IsVisible("Memo1"));
    EXPECT_EQ(SideMemoFile, "./stoper.txt");
    EXPECT_FALSE(vcl::FileExists("./stoper.txt"));
}

TEST_F(StopwatchTest, ReverseAtZeroOrBelowDoesNothing) {
    for (int32_t count : {0, -1, -61}) {
        StopwatchCount = count;
        StopwatchDirection = 1;
        window.Label131Click();
        EXPECT_EQ(sound.beeps, 0);
        EXPECT_EQ(StopwatchDirection, 1);
        EXPECT_FALSE(window.timers[1] || window.timers[2]);
        EXPECT_FALSE(vcl::FileExists("./stoper.txt"));
        EXPECT_EQ(window.ControlText("Label40"), "");
    }
}

TEST_F(StopwatchTest, LateAndMergedTicksLoseNoSeconds) {
    window.Label128Click();
    Advance(5000);
    window.Timer1Timer();  // five seconds, one tick
    EXPECT_EQ(StopwatchCount, 5);
    Advance(900);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 5);  // whole seconds only
    Advance(60);
    window.Timer1Timer();  // a tick a few milliseconds before its second counts it
    EXPECT_EQ(StopwatchCount, 6);
    Advance(40);
    window.Timer1Timer();  // and the next tick in the same second changes nothing
    EXPECT_EQ(StopwatchCount, 6);

    // A step while running moves the count the clock is added to.
    window.Panel15Click();  // +1 min
    EXPECT_EQ(StopwatchCount, 66);
    Advance(4000);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 70);

    // Down, and "M R" while running.
    window.Label131Click();
    Advance(10000);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 60);
    StopwatchMemory = 200;
    window.Panel18Click();  // M R
    EXPECT_EQ(Display(), "03:20");
    Advance(3000);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 197);

    // A computer clock set back keeps the count and goes on from there.
    Advance(-3600 * 1000);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 197);
    Advance(2000);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 195);

    // STOP takes the seconds no tick has brought yet.
    Advance(7000);
    window.Label132Click();
    EXPECT_EQ(StopwatchCount, 188);
}

TEST_F(StopwatchTest, MemoryInAndBack) {
    for (bool present : {false, true}) {
        if (present) folder.Put("pamiec.txt", "7\r\n");
        else std::filesystem::remove(folder.path() / "pamiec.txt");
        sound = {};
        StopwatchDirection = 1;
        StopwatchCount = 125;
        window.Panel17Click();  // M in
        EXPECT_EQ(StopwatchMemory, 125);
        EXPECT_EQ(folder.Get("pamiec.txt"), "125\r\n");
        EXPECT_EQ(window.ControlText("Label133"), "02:05");
        EXPECT_EQ(Display(), "02:05");
        EXPECT_EQ(sound.beeps, 1);
        StopwatchCount = 0;
        window.Panel18Click();  // M R
        EXPECT_EQ(StopwatchCount, 125);
        EXPECT_EQ(Display(), "02:05");
        EXPECT_EQ(sound.beeps, 2);
    }
}

TEST_F(StopwatchTest, AFailingLogNeverStopsTheStopwatch) {
    window.Label128Click();
    Second();
    Second();
    vcl::SetWriteFaultForTests(EROFS);
    EXPECT_THROW(window.Label132Click(), vcl::EInOutError);  // STOP: stopped, then the error box
    EXPECT_FALSE(window.timers[1] || window.timers[2]);
    EXPECT_FALSE(window.StopwatchRunning());
    Advance(5000);
    window.Timer1Timer();
    EXPECT_EQ(StopwatchCount, 2);
    EXPECT_THROW(window.Label131Click(), vcl::EInOutError);  // REWERS: running down all the same
    EXPECT_TRUE(window.StopwatchRunning());
    EXPECT_EQ(StopwatchDirection, 0);
    EXPECT_THROW(window.Label128Click(), vcl::EInOutError);  // START too
    EXPECT_TRUE(window.StopwatchRunning());
    EXPECT_EQ(StopwatchDirection, 1);
    vcl::SetWriteFaultForTests(0);
    EXPECT_EQ(Log(), std::vector<std::string>{" START  :  2026 12 14   10:05:07"});  // the old log whole
    window.Label132Click();

    // "M in" on a failing disk: the memory and its display change, then the error; the
    // stored value stays as it was.
    folder.Put("pamiec.txt", "7\r\n");
    vcl::SetWriteFaultForTests(EROFS);
    StopwatchCount = 42;
    EXPECT_THROW(window.Panel17Click(), vcl::EInOutError);
    EXPECT_EQ(StopwatchMemory, 42);
    EXPECT_EQ(window.ControlText("Label133"), "00:42");
    EXPECT_EQ(folder.Get("pamiec.txt"), "7\r\n");
}

}  // namespace
