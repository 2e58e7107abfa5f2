/*
 * Checks the handlers that turn times into text: the displayed instant, the date picker's choices,
 * the computer clock and the stopwatch memory. Each test sets global inputs, calls a handler
 * through Astro(), then compares the text left in LineBuffer or in a named control, and in two
 * tests the numeric globals too. The fixture must install its astro object and fake clock first,
 * because the handlers are reached through those globals.
 */
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/date_texts.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "vcl/runtime/platform.h"

namespace {

class DateTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZoneHours = 1;
        SummerTime = 0;
        SetAstro(&astro);
        vcl::SetClock(&clock);
    }
    // Runs before the members are destroyed, so neither global pointer outlives its object. The
    // zone and summer settings are put back because the first test changes them per case.
    void TearDown() override {
        SetAstro(nullptr);
        vcl::SetClock(nullptr);
        TimeZoneHours = 1;
        SummerTime = 0;
    }
    TCelvoAstro astro;
    vcl::FakeClock clock;
};

TEST_F(DateTextsTest, LocalDateAndTimeOfTheInstantRollsOverMonthAndYearEnds) {
    struct Case { int y, mo, d, h, mi, s; int zone, summer; const char* text; };
    // The columns are UT fields, zone, summer hour and expected local text. For example, 1 July
    // 22:00 with zone 1 and summer 1 gains two hours and becomes 2 July 00:00.
    const Case cases[] = {
        {2023, 12, 31, 23, 30, 0, 1, 0, "2024 01 01  00:30:00"},
        {2023, 2, 28, 23, 15, 0, 1, 0, "2023 03 01  00:15:00"},
        {2024, 2, 28, 23, 15, 0, 1, 0, "2024 02 29  00:15:00"},
        {2024, 2, 29, 23, 15, 0, 1, 0, "2024 03 01  00:15:00"},
        {2000, 2, 28, 23, 15, 0, 1, 0, "2000 02 29  00:15:00"},
        {2100, 2, 28, 23, 15, 0, 1, 0, "2100 03 01  00:15:00"},
        {2024, 1, 31, 23, 0, 0, 1, 0, "2024 02 01  00:00:00"},
        {2024, 4, 30, 23, 0, 0, 1, 0, "2024 05 01  00:00:00"},
        {2024, 7, 1, 22, 0, 0, 1, 1, "2024 07 02  00:00:00"},
        {2023, 3, 1, 2, 0, 0, -5, 0, "2023 02 28  21:00:00"},
        {2024, 3, 1, 2, 0, 0, -5, 0, "2024 02 29  21:00:00"},
        {1900, 3, 1, 2, 0, 0, -5, 0, "1900 02 28  21:00:00"},
        {2024, 1, 1, 3, 0, 0, -5, 0, "2023 12 31  22:00:00"},
        {2024, 5, 1, 1, 0, 0, -5, 0, "2024 04 30  20:00:00"},
        {2024, 6, 15, 9, 5, 7, 1, 0, "2024 06 15  10:05:07"},
    };
    // Each instant is taken in the middle of its second: the date conversion truncates the
    // seconds, and a Julian day stored just below a whole second would show the one before.
    for (const auto& c : cases) {
        // Near Julian day 2.46 million a double resolves about 40 microseconds, so the half second
        // far outweighs the loss from narrowing.
        CurrentJD = static_cast<double>(CalendarJulianDay(c.y, c.mo, c.d, c.h, c.mi, c.s + 0.5L));
        TimeZoneHours = c.zone;
        SummerTime = c.summer;
        // Emptied so that text from the previous case cannot satisfy this one.
        LineBuffer.clear();
        Astro()->Button64Click();
        EXPECT_EQ(LineBuffer, c.text) << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi;
        // Ten characters of date, two blanks and eight of time.
        EXPECT_EQ(LineBuffer.size(), 20u);
    }
    // WorkDateTime is left holding the local date and time.
    CurrentJD = static_cast<double>(CalendarJulianDay(2023, 12, 31, 23, 30, 0.5L));
    TimeZoneHours = 1;
    SummerTime = 0;
    Astro()->Button64Click();
    EXPECT_EQ(WorkDateTime.Year, 2024);
    EXPECT_EQ(WorkDateTime.Month, 1);
    EXPECT_EQ(WorkDateTime.Day, 1);
    EXPECT_EQ(WorkDateTime.Hour, 0);
}

TEST_F(DateTextsTest, DatePickerPreviewWritesTheChoicesAsTheyAre) {
    struct Case { TDatePickerChoice choice; const char* text; };
    const Case cases[] = {
        {{2024, 3, 5, 7, 4, 9}, "2024-03-05  07:04:09"},
        {{1700, 12, 31, 23, 59, 59}, "1700-12-31  23:59:59"},
        {{2024, 0, 31, 0, 0, 0}, "2024-00-31  00:00:00"},  // nothing is checked or rolled over
    };
    for (const auto& c : cases) {
        DatePickerChoice = c.choice;
        Astro()->Button74Click();
        EXPECT_EQ(astro.ControlText("Label505"), c.text);
    }
}

TEST_F(DateTextsTest, BigClockShowsTheComputerClock) {
    // The 999 milliseconds must be dropped, not rounded up to 09:05:04.
    clock.time = vcl::TSystemTime{2024, 3, 5, 9, 5, 3, 999};
    Astro()->Button13Click();
    EXPECT_EQ(astro.ControlText("Panel7"), "09:05:03");
    clock.time = vcl::TSystemTime{2024, 3, 5, 0, 0, 0, 0};
    Astro()->Button13Click();
    EXPECT_EQ(astro.ControlText("Panel7"), "00:00:00");
}

TEST_F(DateTextsTest, StopwatchMemoryAsMinutesAndSeconds) {
    struct Case { int32_t memory; int32_t minutes, seconds; const char* text; };
    // 754 s is 12 * 60 + 34. Minutes run past 59 without becoming hours, so 6000 s gives 100:00,
    // and negative memories give zero in both fields.
    const Case cases[] = {
        {754, 12, 34, "12:34"}, {5, 0, 5, "00:05"},   {0, 0, 0, "00:00"},
        {6000, 100, 0, "100:00"}, {-30, 0, 0, "00:00"}, {-90, 0, 0, "00:00"},
        {-60, 0, 0, "00:00"}, {59, 0, 59, "00:59"},
    };
    for (const auto& c : cases) {
        StopwatchMemory = c.memory;
        Astro()->Button2Click();
        EXPECT_EQ(StopwatchMinutes, c.minutes) << c.memory;
        EXPECT_EQ(StopwatchSeconds, c.seconds) << c.memory;
        EXPECT_EQ(astro.ControlText("Label133"), c.text) << c.memory;
    }
}

}  // namespace
