// The date bar's steps, midnight and 0h UT, the digit date setter's digits, clamp and set
// step, its opening on the displayed instant and the date picker's lists, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/date_texts.h"
#include "state/control_store.h"
#include "time_window.h"
#include "timectl/model/date_rules.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "state/main_window_state.h"

namespace {

// The time controls' window whose redraw also writes the captions of the displayed instant
// as the sky map's redraw does: the date bar's six fields, the navigation panel's date and
// time.
class TBarWindow : public TTimeWindow {
public:
    void Redrawn() override {
        TTimeWindow::Redrawn();
        Button19Click();
        WorkDateTimeToLocal();
        const TWorkDateTime& t = WorkDateTime;
        auto two = [](double v) { return TwoDigits(static_cast<long>(v)); };
        const std::string fields[6] = {vcl::IntToStr(static_cast<long>(t.Year)), two(t.Month), two(t.Day),
                                       two(t.Hour), two(t.Minute), two(t.Second)};
        for (int i = 0; i < 6; ++i) SetControlText("Label" + std::to_string(202 + i), fields[i]);
        // The top bar's centre readout is written from the centre a redraw finds.
        DrawnCentre = {CentreRA, CentreDec};
        SetControlText("Label40", fields[3] + ":" + fields[4] + ":" + fields[5]);
        SetControlText("Label217", fields[2] + " " + MonthAbbreviation(static_cast<int32_t>(t.Month), UiLanguage));
        SetControlText("Label218", fields[0]);
    }
    std::pair<long double, long double> DrawnCentre;
};

class DateSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeControlGlobals();
        ControlStore().Clear();
        clock.time = vcl::TSystemTime{2011, 11, 21, 12, 5, 9, 250};  // UT: 13:05:09 at zone +1
        vcl::SetClock(&clock);
        SetAstro(&window);
    }
    void TearDown() override {
        SetAstro(nullptr);
        vcl::SetClock(nullptr);
        ControlStore().Clear();
    }
    // The displayed instant at a local date and time (zone and summer time as they stand),
    // shown on the bar by a redraw.
    void Show(int y, int m, int d, int h, int mi, int s) {
        CurrentJD = TestJD(y, m, d, h - TimeZoneHours - SummerTime, mi, s);
        window.Redraw();
    }
    std::string Bar() {
        std::string s;
        for (int i = 0; i < 6; ++i) s += (i ? " " : "") + window.ControlText("Label" + std::to_string(202 + i));
        return s;
    }
    // Summer time of the European rule in 2026: 29 March 01:00 UT to 25 October 01:00 UT.
    void Summer2026() {
        SummerTimePeriodCount = 1;
        SummerTimePeriods[1] = TSummerTimePeriod{TestJD(2026, 3, 29, 1, 0, 0), TestJD(2026, 10, 25, 1, 0, 0)};
    }
    vcl::FakeClock clock;
    TBarWindow window;
};

struct TStepCase {
    int start[6];
    const char* spot;
    const char* shown;  // the bar after the step
};

TEST_F(DateSettingTest, SpotsStepTheBarAsCalendarSteps) {
    const TStepCase cases[] = {
        {{2011, 2, 28, 12, 0, 0}, "Shape31", "2011 03 01 12 00 00"},  // +1 day
        {{2012, 2, 28, 12, 0, 0}, "Shape31", "2012 02 29 12 00 00"},
        {{1900, 2, 28, 12, 0, 0}, "Shape31", "1900 03 01 12 00 00"},
        {{2011, 3, 1, 12, 0, 0}, "Shape25", "2011 02 28 12 00 00"},   // -1 day
        {{2012, 3, 1, 12, 0, 0}, "Shape25", "2012 02 29 12 00 00"},
        {{2011, 1, 1, 12, 0, 0}, "Shape25", "2010 12 31 12 00 00"},
        {{2011, 1, 25, 12, 0, 0}, "Shape63", "2011 02 04 12 00 00"},  // +10 days
        {{2011, 3, 5, 12, 0, 0}, "Shape64", "2011 02 23 12 00 00"},   // -10 days
        {{2012, 3, 5, 12, 0, 0}, "Shape64", "2012 02 24 12 00 00"},
        {{2011, 3, 10, 12, 0, 0}, "Shape64", "2011 02 28 12 00 00"},
        {{2011, 1, 31, 12, 0, 0}, "Shape30", "2011 02 28 12 00 00"},  // +1 month keeps the day in February
        {{2012, 1, 31, 12, 0, 0}, "Shape30", "2012 02 29 12 00 00"},
        {{2011, 3, 31, 12, 0, 0}, "Shape24", "2011 02 28 12 00 00"},  // -1 month
        {{2011, 10, 15, 12, 0, 0}, "Shape62", "2010 12 15 12 00 00"}, // -10 months
        {{2011, 11, 15, 12, 0, 0}, "Shape62", "2011 01 15 12 00 00"},
        {{2011, 5, 31, 12, 0, 0}, "Shape61", "2012 03 31 12 00 00"},  // +10 months
        {{1750, 6, 15, 12, 0, 0}, "Shape59", "1700 06 15 12 00 00"},  // -100 years held at 1700
        {{2150, 6, 15, 12, 0, 0}, "Shape29", "2150 06 15 12 00 00"},  // +1 year held at 2150
        {{2012, 2, 29, 12, 0, 0}, "Shape29", "2013 02 28 12 00 00"},
        {{2011, 12, 31, 23, 30, 0}, "Shape32", "2012 01 01 00 30 00"}, // +1 hour
        {{2011, 3, 1, 3, 0, 0}, "Shape66", "2011 02 28 17 00 00"},    // -10 hours
        {{2011, 6, 15, 0, 0, 0}, "Shape28", "2011 06 14 23 59 59"},   // -1 second
        {{2011, 6, 15, 0, 0, 5}, "Shape70", "2011 06 14 23 59 55"},   // -10 seconds
        {{2011, 6, 15, 12, 0, 30}, "Shape34", "2011 06 15 12 00 31"}, // +1 second
        {{2011, 6, 15, 12, 0, 57}, "Shape34", "2011 06 15 12 00 58"},
        {{2011, 6, 15, 12, 0, 58}, "Shape34", "2011 06 15 12 00 59"},
        {{2011, 6, 15, 12, 0, 59}, "Shape34", "2011 06 15 12 01 00"},
        {{2011, 12, 31, 23, 59, 59}, "Shape34", "2012 01 01 00 00 00"},
        {{2011, 6, 15, 23, 55, 0}, "Shape67", "2011 06 16 00 05 00"}, // +10 minutes
        {{1700, 3, 1, 12, 0, 0}, "Shape23", "1700 03 01 12 00 00"},   // -1 year at 1700
    };
    for (const TStepCase& c : cases) {
        Show(c.start[0], c.start[1], c.start[2], c.start[3], c.start[4], c.start[5]);
        AlwaysNow = 1;
        window.StepDateBar(c.spot);
        EXPECT_EQ(Bar(), c.shown) << c.spot << " from " << c.start[0] << "-" << c.start[1] << "-" << c.start[2];
        EXPECT_EQ(AlwaysNow, 0);
        // The instant is the shown local time less the zone.
        EXPECT_NEAR(CurrentJD,
                    TestJD(LocalDateTime.Year, LocalDateTime.Month, LocalDateTime.Day, LocalDateTime.Hour - 1,
                           LocalDateTime.Minute, LocalDateTime.Second), 1e-8) << c.spot;
        EXPECT_EQ(window.ControlText("Edit29"), vcl::IntToStr(LocalDateTime.Day));
    }
}

TEST_F(DateSettingTest, StepsThatWouldLeaveTheProgramsYearsAreNotTaken) {
    const TStepCase cases[] = {
        {{2150, 12, 15, 12, 0, 0}, "Shape30", "2150 12 15 12 00 00"},   // +1 month
        {{2150, 12, 25, 12, 0, 0}, "Shape63", "2150 12 25 12 00 00"},   // +10 days
        {{2150, 12, 31, 23, 59, 59}, "Shape34", "2150 12 31 23 59 59"}, // +1 second
        {{2150, 3, 1, 12, 0, 0}, "Shape61", "2150 03 01 12 00 00"},     // +10 months
        {{1700, 1, 1, 0, 0, 0}, "Shape28", "1700 01 01 00 00 00"},      // -1 second
        {{1700, 1, 5, 12, 0, 0}, "Shape64", "1700 01 05 12 00 00"},     // -10 days
        {{1700, 1, 1, 5, 0, 0}, "Shape66", "1700 01 01 05 00 00"},      // -10 hours
    };
    for (const TStepCase& c : cases) {
        Show(c.start[0], c.start[1], c.start[2], c.start[3], c.start[4], c.start[5]);
        const double before = CurrentJD;
        const int redraws = window.redraws;
        window.StepDateBar(c.spot);
        EXPECT_EQ(Bar(), c.shown) << c.spot;
        EXPECT_EQ(CurrentJD, before) << c.spot;
        EXPECT_EQ(window.redraws, redraws) << c.spot;
    }
}

TEST_F(DateSettingTest, ABarThatHoldsNoNumberChangesNothing) {
    Show(2011, 6, 15, 12, 0, 0);
    window.SetControlText("Label206", "xx");
    const double before = CurrentJD;
    EXPECT_THROW(window.StepDateBar("Shape31"), vcl::EConvertError);
    EXPECT_EQ(CurrentJD, before);
    EXPECT_EQ(window.ControlText("Label204"), "15");
    EXPECT_EQ(window.redraws, 1);
}

// Across both changes of summer time the bar's steps and midnight keep the local clock time
// the user chose, and the instant is that local time in its own summer time.
TEST_F(DateSettingTest, StepsAndMidnightAcrossSummerTimeChanges) {
    Summer2026();
    // A day step into summer time: 12:00 stays 12:00, now two hours before UT.
    Show(2026, 3, 28, 12, 0, 0);
    window.StepDateBar("Shape31");
    EXPECT_EQ(Bar(), "2026 03 29 12 00 00");
    EXPECT_NEAR(CurrentJD, TestJD(2026, 3, 29, 10, 0, 0), 1e-8);
    EXPECT_EQ(SummerTime, 1);
    EXPECT_EQ(window.ControlText("Edit8"), "1");
    // Midnight of the day summer time began, from a summer-time afternoon: 00:00:00, winter.
    window.Panel141Click();
    EXPECT_EQ(Bar(), "2026 03 29 00 00 00");
    EXPECT_NEAR(CurrentJD, TestJD(2026, 3, 28, 23, 0, 0), 1e-8);
    EXPECT_EQ(SummerTime, 0);
    EXPECT_EQ(window.ControlText("Edit8"), "0");
    // An hour step into the hour that summer time skips lands on the hour after it.
    Show(2026, 3, 29, 1, 30, 0);
    window.StepDateBar("Shape32");
    EXPECT_EQ(Bar(), "2026 03 29 03 30 00");
    EXPECT_NEAR(CurrentJD, TestJD(2026, 3, 29, 1, 30, 0), 1e-8);
    // Midnight of the day summer time ended, from a winter afternoon: 00:00:00, summer.
    SummerTime = 0;
    Show(2026, 10, 25, 15, 0, 0);
    window.Panel141Click();
    EXPECT_EQ(Bar(), "2026 10 25 00 00 00");
    EXPECT_NEAR(CurrentJD, TestJD(2026, 10, 24, 22, 0, 0), 1e-8);
    EXPECT_EQ(SummerTime, 1);
    // A month step out of summer time.
    Show(2026, 10, 10, 12, 0, 0);
    window.StepDateBar("Shape30");
    EXPECT_EQ(Bar(), "2026 11 10 12 00 00");
    EXPECT_NEAR(CurrentJD, TestJD(2026, 11, 10, 11, 0, 0), 1e-8);
}

TEST_F(DateSettingTest, ZeroHourUtOfTheShownDay) {
    // Zone -5 without summer time: 19:00 of the day before.
    TimeZoneHours = -5;
    Show(2011, 3, 1, 12, 0, 0);
    window.Panel142Click();
    EXPECT_EQ(Bar(), "2011 02 28 19 00 00");
    EXPECT_NEAR(CurrentJD, TestJD(2011, 3, 1, 0, 0, 0), 1e-8);
    // Zone -5 on the first of January: the last day of the year before.
    Show(2011, 1, 1, 12, 0, 0);
    window.Panel142Click();
    EXPECT_EQ(Bar(), "2010 12 31 19 00 00");
    // Zone +1 inside summer time: 02:00 of the same day.
    TimeZoneHours = 1;
    Summer2026();
    SummerTime = 1;
    Show(2026, 7, 15, 12, 0, 0);
    window.Panel142Click();
    EXPECT_EQ(Bar(), "2026 07 15 02 00 00");
    EXPECT_NEAR(CurrentJD, TestJD(2026, 7, 15, 0, 0, 0), 1e-8);
    EXPECT_EQ(window.ControlText("Edit8"), "1");
}

TEST_F(DateSettingTest, TabRefreshesAndSlidesTheBar) {
    ControlStore().Bounds["Panel118"] = {-362, 34, 322, 170};
    Show(2011, 11, 21, 9, 5, 7);
    LocalDateTime = TLocalDateTime{2011, 11, 21, 9, 5, 7, 0};
    window.Panel143Click();
    EXPECT_EQ(window.ControlText("Label205"), "09");
    EXPECT_EQ(window.ControlText("Edit30"), "9");
    EXPECT_EQ(ControlStore().GetBounds("Panel118").Left, 0);
    EXPECT_EQ(ControlStore().GetBounds("Panel143").Left, 2);
    window.Panel143Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel118").Left, -322);
    window.Panel143Click();
    window.Panel118Click();
    EXPECT_EQ(ControlStore().GetBounds("Panel118").Left, -322);
}

// "data5": the displayed local instant into the typed-date edits and the bar, the typed-date
// form and the "changed" mark hidden, one redraw.
TEST_F(DateSettingTest, Data5FillsTheDateFields) {
    Show(2024, 3, 5, 9, 5, 7);
    LocalDateTime = TLocalDateTime{2024, 3, 5, 9, 5, 7, 0};
    window.SetControlVisible("Panel64", true);
    window.SetControlVisible("Label161", true);
    const int redraws = window.redraws;
    window.Label160Click();
    EXPECT_EQ(Bar(), "2024 03 05 09 05 07");
    const char* edits[6] = {"2024", "3", "5", "9", "5", "7"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(window.ControlText("Edit" + std::to_string(27 + i)), edits[i]) << i;
    EXPECT_FALSE(window.ControlVisible("Label161"));
    EXPECT_FALSE(window.ControlVisible("Panel64"));
    EXPECT_EQ(window.redraws, redraws + 1);
}

TEST_F(DateSettingTest, LiveModeFlipsItsCaptionAndStopsTheTips) {
    window.timers[4] = true;
    window.Label348Click();
    EXPECT_EQ(LiveMode, 1);
    EXPECT_EQ(window.ControlText("Panel214"), "TAK");
    EXPECT_FALSE(window.timers[4]);
    UiLanguage = "english";
    window.Panel214Click();
    EXPECT_EQ(LiveMode, 0);
    EXPECT_EQ(window.ControlText("Panel214"), "NO");
}

// --- the digit date setter --------------------------------------------------------------------

timectl::TDateDigits DigitsOf(const char* s) {
    timectl::TDateDigits d{};
    for (int i = 0; i < 14; ++i) d[static_cast<size_t>(i)] = s[i] - '0';
    return d;
}
std::string TextOf(const timectl::TDateDigits& d) {
    std::string s;
    for (int32_t v : d) s += static_cast<char>('0' + v);
    return s;
}

TEST_F(DateSettingTest, TurningADigitWrapsInItsRangeAndTheDateIsClamped) {
    const struct {
        const char* before;
        const char* image;
        int y;
        const char* after;
    } cases[] = {
        {"17000101120000", "Image76", 45, "17090101120000"},   // year units down: 1709
        {"17000101120000", "Image69", 45, "17000101120000"},   // hundreds down: 1600, clamped
        {"21500101120000", "Image75", 10, "21500101120000"},   // tens up: 2160, clamped
        {"20110101120000", "Image68", 30, "17000101120000"},   // thousands lower half: 1011
        {"19990101120000", "Image68", 29, "21500101120000"},   // thousands upper half: 2999
        {"20110515120000", "Image79", 0, "20111215120000"},    // month tens up: 15 -> 12
        {"20120131120000", "Image153", 5, "20120229120000"},   // January -> February
        {"20110131120000", "Image153", 5, "20110228120000"},
        {"19000131120000", "Image153", 5, "19000228120000"},
        {"20110105120000", "Image175", 50, "20110131120000"},  // day tens 0 -> 3: 35 -> 31
        {"20110405120000", "Image175", 50, "20110430120000"},
        {"20110205120000", "Image175", 50, "20110228120000"},
        {"20110130120000", "Image175", 10, "20110101120000"},  // day tens 3 -> 0: 00 -> 01
        {"20110115210000", "Image259", 10, "20110115010000"},  // hour tens 2 -> 0
        {"20110115280000", "Image358", 10, "20110115230000"},  // hour 29 -> 23
        {"20110115125959", "Image362", 10, "20110115125950"},  // second units 9 -> 0
        {"20110115120000", "Image360", 50, "20110115120900"},  // minute units 0 -> 9
        {"20111015120000", "Image153", 50, "20111215120000"},  // month 10 down: 19 -> 12
    };
    for (const auto& c : cases) {
        DateDigits = DigitsOf(c.before);
        window.SetControlVisible("Label442", true);
        window.DigitMouseDown(c.image, c.y);
        EXPECT_EQ(TextOf(DateDigits), c.after) << c.image << " on " << c.before;
        EXPECT_FALSE(window.ControlVisible("Label442"));
    }
    // Every picture shows its digit.
    DateDigits = DigitsOf("17000101120000");
    window.DigitMouseDown("Image76", 45);
    EXPECT_EQ(ControlStore().Picture["Image76"], "./vm_buttons/cyfry/cyf_9.png");
    window.DigitMouseDown("Image69", 45);  // 1609 -> 1700: all shown anew
    EXPECT_EQ(ControlStore().Picture["Image76"], "./vm_buttons/cyfry/cyf_0.png");
    EXPECT_EQ(ControlStore().Picture["Image69"], "./vm_buttons/cyfry/cyf_7.png");
}

TEST_F(DateSettingTest, MidnightAndNowFillTheDigits) {
    DateDigits = DigitsOf("20120229213017");
    window.Image366Click();
    EXPECT_EQ(TextOf(DateDigits), "20120229000000");
    for (const char* image : {"Image259", "Image358", "Image359", "Image360", "Image361", "Image362"})
        EXPECT_EQ(ControlStore().Picture[image], "./vm_buttons/cyfry/cyf_0.png") << image;
    EXPECT_EQ(ControlStore().Picture["Image176"], "./vm_buttons/cyfry/cyf_9.png");
    window.Image364Click();
    EXPECT_EQ(TextOf(DateDigits), "20111121130509");  // the clock at zone +1
}

// Whatever the clicks, the clamp leaves a date the set step takes.
TEST_F(DateSettingTest, TheSetButtonNeverRefusesAClampedDate) {
    const char* starts[] = {"20120229235959", "17000101000000", "21501231235959", "19000228120000",
                            "20110930120000", "21000228000000"};
    for (const char* start : starts)
        for (int position = 0; position < 14; ++position)
            for (int y : {10, 50}) {
                DateDigits = DigitsOf(start);
                for (int turn = 0; turn < 4; ++turn) window.DigitMouseDown(timectl::DateDigitImages[position], y);
                const std::string chosen = TextOf(DateDigits);
                window.SetControlVisible("Panel436", true);
                window.Image365Click();
                ASSERT_FALSE(window.ControlVisible("Label442")) << chosen;
                EXPECT_FALSE(window.ControlVisible("Panel436")) << chosen;
                EXPECT_EQ(window.ControlText("Edit79"), chosen.substr(0, 4) + " " + chosen.substr(4, 2) + " " +
                                                            chosen.substr(6, 2) + "  " + chosen.substr(8, 2) +
                                                            ":" + chosen.substr(10, 2));
                EXPECT_EQ(Bar(), chosen.substr(0, 4) + " " + chosen.substr(4, 2) + " " + chosen.substr(6, 2) + " " +
                                     chosen.substr(8, 2) + " " + chosen.substr(10, 2) + " " + chosen.substr(12, 2))
                    << chosen;
            }
}

// The set step takes the summer time of the chosen instant: the time shown is the one set.
TEST_F(DateSettingTest, SetAcrossSummerTimeShowsTheTimeSet) {
    Summer2026();
    Show(2026, 1, 10, 12, 0, 0);
    DateDigits = DigitsOf("20260715213000");
    window.Image365Click();
    EXPECT_EQ(Bar(), "2026 07 15 21 30 00");
    EXPECT_NEAR(CurrentJD, TestJD(2026, 7, 15, 19, 30, 0), 1e-8);
    EXPECT_EQ(SummerTime, 1);
    EXPECT_TRUE(window.timers[8]);
    DateDigits = DigitsOf("20261224180000");
    window.Image365Click();
    EXPECT_EQ(Bar(), "2026 12 24 18 00 00");
    EXPECT_EQ(SummerTime, 0);
}

TEST_F(DateSettingTest, KeySevenSetsTheClocksInstantToTheSecond) {
    Show(2024, 2, 29, 12, 0, 0);
    window.Panel337Click();
    window.Panel335Click();
    EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 12, 5, 9), 1e-8);
    EXPECT_EQ(Bar(), "2011 11 21 13 05 09");
    EXPECT_EQ(window.ControlText("Edit79"), "2011-11-21  13:05");
}

// A date set or typed, the bar's steps, midnight, 0h UT and now keep the map's altitude and azimuth: the
// centre's right ascension and declination are those under the view at the new instant.
TEST_F(DateSettingTest, SetTimesKeepTheViewAndMoveTheCentreOnTheSky) {
    const struct { long double altitude, viewAzimuth; } views[] = {{30, 90.001}, {62, 250}, {-5, 10}};
    const struct { const char* name; std::function<void()> set; } sets[] = {
        {"set 2024-10-05", [this] { window.SetControlText("Label505", "2024-10-05  07:05:55"); window.Panel335Click(); }},
        {"set 1999-08-11", [this] { window.SetControlText("Label505", "1999-08-11  12:30:00"); window.Panel335Click(); }},
        {"local 0h", [this] { window.Panel141Click(); }},
        {"0h UT", [this] { window.Panel142Click(); }},
        {"+10 min", [this] { window.Shape67MouseDown(); }},
        {"-1 day", [this] { window.Shape25MouseDown(); }},
        {"now, then closed", [this] { window.Image364Click(); window.Image363Click(); }},
        {"typed 2024-10-05 07:05:55",
         [this] {
             const char* typed[] = {"2024", "10", "05", "07", "05", "55"};
             for (int i = 0; i < 6; ++i) window.SetControlText("Edit" + std::to_string(27 + i), typed[i]);
             window.Panel77Click();
         }},
    };
    for (const auto& v : views)
        for (const auto& set : sets) {
            Show(2011, 11, 21, 15, 0, 0);
            ViewAltitude = v.altitude;
            ViewAzimuth = v.viewAzimuth;
            Astro()->ViewCentreFromAltAz();
            const double before = CurrentJD;
            set.set();
            EXPECT_GT(std::fabs(CurrentJD - before), 0.005) << set.name;
            EXPECT_EQ(ViewAltitude, v.altitude);
            EXPECT_EQ(ViewAzimuth, v.viewAzimuth);
            // The centre's catalogue place, placed at the new instant, lies under the view.
            ObjectRA = CentreRA;
            ObjectDec = CentreDec;
            Astro()->Button8Click();
            EXPECT_NEAR(static_cast<double>(ObjectAltitude), static_cast<double>(v.altitude), 1e-6) << set.name;
            EXPECT_NEAR(std::remainder(static_cast<double>(ObjectAzimuth - v.viewAzimuth + 90), 360.0), 0, 1e-6)
                << set.name;
            // The last redraw showed that centre, not the one of the instant before.
            EXPECT_EQ(window.DrawnCentre, std::make_pair(CentreRA, CentreDec)) << set.name;
        }
}

TEST_F(DateSettingTest, OpeningReadsTheDisplayedInstantAndTheLanguage) {
    Show(2011, 10, 5, 9, 7, 3);
    window.timers[8] = true;
    window.Image204Click();
    EXPECT_FALSE(window.timers[8]);
    EXPECT_EQ(TextOf(DateDigits), "20111005090703");
    EXPECT_TRUE(window.ControlVisible("Panel436"));
    EXPECT_EQ(ControlStore().Picture["Image79"], "./vm_buttons/cyfry/cyf_1.png");
    EXPECT_EQ(ControlStore().Picture["Image364"], "./vm_buttons/cyfry/teraz.png");
    EXPECT_EQ(ControlStore().Picture["Image365"], "./vm_buttons/cyfry/ustaw.png");
    const std::vector<std::string> years = ControlStore().GetLines("ListBox20");
    ASSERT_EQ(years.size(), 21u);
    EXPECT_EQ(years.front(), "2001");
    EXPECT_EQ(years.back(), "2021");
    EXPECT_EQ(ControlStore().GetLines("ListBox21")[9], "Paź");
    EXPECT_EQ(ControlStore().GetLines("ListBox24").size(), 12u);
    EXPECT_EQ(ControlStore().GetLines("ListBox24")[11], "55");
    EXPECT_EQ(ControlStore().GetLines("ListBox23").size(), 31u);
    EXPECT_EQ(ControlStore().GetLines("ListBox22").back(), "23");
    // In English, on another day.
    UiLanguage = "english";
    Show(2150, 12, 31, 23, 59, 58);
    window.Image204Click();
    EXPECT_EQ(TextOf(DateDigits), "21501231235958");
    EXPECT_EQ(ControlStore().GetLines("ListBox21")[9], "Oct");
    EXPECT_EQ(ControlStore().Picture["Image364"], "./vm_buttons/cyfry/now.png");
    EXPECT_EQ(ControlStore().Picture["Image365"], "./vm_buttons/cyfry/set.png");
}

TEST_F(DateSettingTest, DatePickerListsChooseItsDate) {
    window.ListBox20Click("2024");
    window.ListBox21Click("Paź");
    window.ListBox23Click("5");
    window.ListBox22Click("7");
    window.ListBox24Click("5");
    window.ListBox25Click("55");
    EXPECT_EQ(window.ControlText("Label505"), "2024-10-05  07:05:55");
    window.Panel335Click();
    EXPECT_EQ(Bar(), "2024 10 05 07 05 55");
    SuspendPeriodicRedraw = 0;
    window.SetControlVisible("Panel333", true);
    window.Image227Click();
    EXPECT_EQ(SuspendPeriodicRedraw, 1);
    EXPECT_FALSE(window.ControlVisible("Panel333"));
}

}  // namespace
