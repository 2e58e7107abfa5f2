// The variable-star lists (minima, Mira light curves, the next extrema) and the calculator.
#include "objects_window.h"
#include "core/calendar.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "objects/model/variable_stars.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"

namespace {

// A bright-star line with its name from column 99.
std::string NamedStar(const char* ra, const char* dec, const char* bayer, const char* constellation,
                      const std::string& name) {
    // The two "%12s" fields and the space between them make 25 characters, which fit in `head`
    // with its terminator. Padding to 88, then a three-letter Bayer name, three spaces, a
    // three-letter constellation and a space (88 + 3 + 3 + 3 + 1 = 98) puts the name at index 98.
    // A Bayer or constellation text of another length would shift the name off its column.
    char head[32];
    std::snprintf(head, sizeof head, "%12s %12s", ra, dec);
    std::string line = head;
    line.resize(88, ' ');
    return line + bayer + "   " + constellation + " " + name;
}

}  // namespace

// Fixture for the list handlers: puts a two-star catalogue in the test folder, so that a handler
// that centres on a star has known coordinates to find. Algol stands for the minima list and Del
// Cep for the Cepheid list.
class VariableLists : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        const std::string stars = NamedStar("3,136148", "40,955647", "Bet", "Per", "Algol") + "\r\n" +
                                  NamedStar("22,486", "58,415", "Del", "Cep", "") + "\r\n";
        // The same text goes under both catalogue names, so the stars found do not depend on which
        // of the two is read.
        folder.Put("cat_mis_65.txt", stars);
        folder.Put("cat_mis_65_eng.txt", stars);
        folder.Put("gw_zmienne_ssw.txt", "");
    }
    // Checks the global `LocalDateTime` down to the minute; seconds are not compared.
    void ExpectLocal(int y, int mo, int d, int h, int mi) {
        EXPECT_EQ(LocalDateTime.Year, y);
        EXPECT_EQ(LocalDateTime.Month, mo);
        EXPECT_EQ(LocalDateTime.Day, d);
        EXPECT_EQ(LocalDateTime.Hour, h);
        EXPECT_EQ(LocalDateTime.Minute, mi);
    }
};

TEST_F(VariableLists, AMinimumInUniversalTimeIsSetInTheLocalTimeOfItsInstant) {
    // Zone +1 with summer time in July: 23:30 UT is 01:30 of the next day.
    TimeZoneHours = 1;
    SummerTimePeriodCount = 1;
    // The one period sits at index 1, not 0. Its bounds are Julian days, 1h UT on the last Sundays
    // of March and October 2024, so 14 July lies inside and the offset is 1 + 1 = 2 hours.
    SummerTimePeriods[1] = {static_cast<double>(CalendarJulianDay(2024, 3, 31, 1, 0, 0)),
                            static_cast<double>(CalendarJulianDay(2024, 10, 27, 1, 0, 0))};
    controls::SetLines("ListBox26", {"Jul 14  2024  23:30"});
    w.selected["ListBox26"] = 0;
    w.ListBox26DblClick();
    ExpectLocal(2024, 7, 15, 1, 30);
    // Only the local fields shift by the zone; the Julian day stays the UT instant of the line
    // itself.
    EXPECT_NEAR(CurrentJD, CalendarJulianDay(2024, 7, 14, 23, 30, 0), 1e-6);
    EXPECT_FALSE(controls::IsVisible("ListBox26"));
    EXPECT_NEAR(CentreRA, 3.136148, 1e-9);  // Algol centred
    EXPECT_EQ(AlwaysNow, 0);

    // A negative zone on the first of a month: the last day of the month before.
    TimeZoneHours = -5;
    SummerTime = 0;
    // The month is in capitals here and "Jul" above is not; both spellings must be read. 00:30
    // less 5 hours is 19:30 of the day before, which carries back through day, month and year.
    controls::SetLines("ListBox27", {"JAN 01  2024  00:30"});
    w.selected["ListBox27"] = 0;
    // Replaces the catalogue with a single line, so the centre expected below can no longer be
    // Algol's and has to be the right ascension given here.
    folder.Put("cat_mis_65.txt", NamedStar("18,834", "33,36", "Bet", "Lyr", "Sheliak") + "\r\n");
    w.ListBox27DblClick();
    ExpectLocal(2023, 12, 31, 19, 30);
    EXPECT_NEAR(CentreRA, 18.834, 1e-9);
}

TEST_F(VariableLists, TheMinimaListOpensAtTheDisplayedDateUnderAHeadingInUniversalTime) {
    const std::vector<std::string> lines = {"Dec 30  2025  23:50", "Dec 31  2025  00:10", "Jan 02  2026  21:00",
                                            "Feb 30  2026  10:00", "Jan 05  2026  17:49"};
    const double displayed = static_cast<double>(CalendarJulianDay(2025, 12, 31, 18, 0, 0));
    // From 0h UT of the displayed date on: the minimum earlier that day stays, the one of the
    // day before goes, and a line that is no real minimum is left out.
    EXPECT_EQ(objects::MinimaListFrom(lines, displayed, true, false),
              (std::vector<std::string>{"Minima Algola (czas UT)", "Dec 31  2025  00:10", "Jan 02  2026  21:00",
                                        "Jan 05  2026  17:49"}));
    // The third argument picks Algol or beta Lyrae, the fourth English or Polish; the heading is
    // element 0 of the result.
    EXPECT_EQ(objects::MinimaListFrom(lines, displayed, false, true)[0], "Minima of beta Lyrae (UT)");
    // Before the first minimum: the whole list; after the last: where the list ends.
    EXPECT_EQ(objects::MinimaListFrom(lines, 2400000.5, true, true).size(), 5u);
    // Thirty days on is 30 January 2026, past the last real minimum. The closing line names 5
    // January: "Feb 30" is no date, so it counts neither as a minimum still to come nor as the end
    // of the list.
    EXPECT_EQ(objects::MinimaListFrom(lines, displayed + 30, true, true),
              (std::vector<std::string>{"Minima of Algol (UT)", "The list ends on 2026-01-05"}));
    EXPECT_EQ(objects::MinimaListFrom(lines, displayed + 30, false, false)[1], "Lista kończy się 2026-01-05");

    // Opening the Algol list from its panel fills it for the displayed instant; a double-click
    // on the heading sets nothing, one on a minimum sets it.
    AlgolMinimumLines = lines;
    CurrentJD = displayed;
    UiLanguage = "polski";
    w.Image234Click();
    EXPECT_TRUE(controls::IsVisible("ListBox26"));
    // The heading and three minima. Row 0 is therefore the heading, and row 2, chosen below, is
    // the second minimum, 2 January 21:00.
    ASSERT_EQ(controls::GetLines("ListBox26").size(), 4u);
    w.selected["ListBox26"] = 0;
    w.ListBox26DblClick();
    EXPECT_TRUE(controls::IsVisible("ListBox26"));
    EXPECT_EQ(CurrentJD, displayed);
    w.selected["ListBox26"] = 2;
    w.ListBox26DblClick();
    EXPECT_FALSE(controls::IsVisible("ListBox26"));
    EXPECT_NEAR(CurrentJD, CalendarJulianDay(2026, 1, 2, 21, 0, 0), 1e-6);
    AlgolMinimumLines.clear();
}

TEST_F(VariableLists, TheNextExtremaStartAtTheFirstAfterNowAndAZeroPeriodShowsNothing) {
    NowJD = 2460000.25;
    // A Cepheid whose epoch lies 100 periods in the future.
    const double P = 5.366249;
    // Going back 100 whole periods from this epoch gives 2460000.35, a tenth of a day after now.
    // The search must thus step backwards as well as forwards.
    const double epoch = 2460000.25 + 100 * P + 0.1;
    char line[80];
    std::snprintf(line, sizeof line, "Del Cep  DCEP              3,48  4,37  %12.4f  %11.6f", epoch, P);
    std::string text = line;
    // printf wrote decimal points, while the list lines carry decimal commas, as in the magnitudes
    // of this same line.
    for (char& ch : text)
        if (ch == '.') ch = ',';
    const objects::TPeriodicStar s = objects::PeriodicStar(text, false);
    EXPECT_EQ(s.Designation, "Del");
    EXPECT_EQ(s.Constellation, "Cep");
    const std::optional<double> first = objects::FirstExtremum(s.Epoch, s.Period, NowJD);
    ASSERT_TRUE(first);
    // Together the two checks pin down "first": not before now, while one period earlier would be.
    EXPECT_GE(*first, NowJD);
    EXPECT_LT(*first - P, NowJD);
    EXPECT_NEAR(*first, NowJD + 0.1, 1e-5);
    EXPECT_EQ(objects::FirstExtremum(NowJD, 2.0, NowJD), NowJD);  // on now exactly: now itself

    controls::SetLines("ListBox30", {text, "X   Cep  DCEP              3,48  4,37  2460000,0000     0,000000"});
    // A marker line: if it is still there after the click on the zero-period star, the click left
    // the list alone.
    controls::SetLines("ListBox32", {"earlier"});
    w.selected["ListBox30"] = 1;
    w.ListBox30Click();
    EXPECT_EQ(controls::GetLines("ListBox32"), std::vector<std::string>{"earlier"});
    w.selected["ListBox30"] = 0;
    w.ListBox30Click();
    const std::vector<std::string> extrema = controls::GetLines("ListBox32");
    ASSERT_EQ(extrema.size(), 21u);
    // A Julian day turns at noon, so 2460000.5 is midnight starting 25 February. 2460000.35 is
    // 0.15 day, or 3 h 36 min, before that: 20:24 on the 24th.
    EXPECT_EQ(extrema[0], "2023-02-24  20:24:00");  // JD 2460000.35
    EXPECT_EQ(VariableStarDesignation, "Del");

    // A three-letter designation goes through the Bayer GoTo.
    w.selected["ListBox32"] = 0;
    w.ListBox32Click();
    EXPECT_EQ(controls::GetText("Edit13"), "Del");
    EXPECT_NEAR(CentreRA, 22.486, 1e-9);
    EXPECT_NEAR(CurrentJD, 2460000.35, 1e-6);
}

TEST_F(VariableLists, AFourCharacterEclipsingDesignationUsesTheVariableStarGoTo) {
    NowJD = 2460000.25;
    // This epoch lies far in the past, the opposite case to the Cepheid above: 11496.18 days are
    // 2075.4 periods, so the first extremum to come is the 2076th after the epoch.
    controls::SetLines("ListBox31", {"V348 And EA                6,75  6,90  2448504,0666       5,5392"});
    w.selected["ListBox31"] = 0;
    w.ListBox31Click();
    ASSERT_EQ(controls::GetLines("ListBox32").size(), 21u);
    EXPECT_EQ(VariableStarDesignation, "V348");
    w.selected["ListBox32"] = 20;
    // Emptied first, so that finding it still empty shows the Bayer GoTo was not taken.
    controls::SetText("Edit13", "");
    w.ListBox32Click();
    EXPECT_EQ(controls::GetText("Edit16"), "V348");
    EXPECT_EQ(controls::GetText("Edit85"), "And");
    EXPECT_EQ(controls::GetText("Edit13"), "");
}

namespace {
// A Mira line: name 1-7, magnitudes 23-26 and 28-31, period 33-38, decline 40-43, epoch 48-64.
std::string Mira(const std::string& name, const char* period, const char* decline, const char* kind,
                 const char* date) {
    // The fields are joined without padding, so `period` must be six characters and `decline`
    // four, as in "  0,00". Then `kind` starts at index 48 and the date at 54.
    std::string l = name;
    l.resize(22, ' ');
    l += std::string(" 5,8 15,2 ") + period + " " + decline + "    " + " " + kind + "   " + date;
    return l;
}
}  // namespace

TEST(MiraCurve, AMinimumEpochPutsTheLastMaximumADeclineBeforeIt) {
    const std::string line = Mira("R   And", "400,00", "0,50", "min", "01.01.2020");
    ASSERT_EQ(line.substr(48, 3), "min");
    const double u = static_cast<double>(CalendarJulianDay(2020, 1, 1, 0, 0, 0));
    const auto m = objects::MiraCurve(line, u + 10);
    ASSERT_TRUE(m);
    // The decline is a fraction of the period: 0.50 of 400 days puts the maximum 200 days before
    // the minimum, and the next one 400 days after that.
    EXPECT_NEAR(m->LastMax, u - 200, 1e-9);
    EXPECT_NEAR(m->NextMax, u + 200, 1e-9);
    EXPECT_NEAR(m->Minimum, u, 1e-9);
    // 210 days into a 400-day period, on the rising branch 10 days after the minimum.
    EXPECT_EQ(m->Shape77Left, 334);
    EXPECT_EQ(m->Shape78Top, 420);
    EXPECT_EQ(m->Shape81Left, 312);
    EXPECT_EQ(m->Shape82Left, 105);
    EXPECT_EQ(m->Shape85Left, 385);
    EXPECT_EQ(m->Shape87Left, 525);
    // Ten of the 200 rising days are 5 % of the climb from 15.2 to 5.8, and 15.2 - 0.05 * 9.4 =
    // 14.73. The marker's top agrees: 420 is 95 % of 400 below the 40 expected at a maximum.
    EXPECT_EQ(m->Magnitude, "14.7 mag");
    EXPECT_EQ(m->DaysSince, 210);
    EXPECT_EQ(m->DaysTo, 190);
    EXPECT_EQ(m->Heading, "R   And     P=400,00d     min   01.01.2020");
}

TEST(MiraCurve, TodayOnAMaximumSitsAtTheTopAndDamagedLinesShowNothing) {
    const double u = static_cast<double>(CalendarJulianDay(2020, 1, 1, 0, 0, 0));
    const auto m = objects::MiraCurve(Mira("R   And", "400,00", "0,50", "max", "01.01.2020"), u + 800);
    ASSERT_TRUE(m);
    // Day 800 is exactly two periods after the epoch, so it may count as the end of one cycle or
    // the start of the next; either is accepted.
    EXPECT_TRUE(m->LastMax == u + 800 || m->NextMax == u + 800);
    EXPECT_EQ(m->Shape78Top, 40);
    EXPECT_EQ(m->Magnitude, " 5.8 mag");
    EXPECT_FALSE(objects::MiraCurve(Mira("R   And", "  0,00", "0,50", "max", "01.01.2020"), u));
    EXPECT_FALSE(objects::MiraCurve(Mira("R   And", "400,00", "0,50", "avg", "01.01.2020"), u));
}

TEST(MiraCurve, TheGoToTargetFollowsTheDesignationRules) {
    struct {
        const char* name;
        bool found, bayer;
        const char* designation;
    } cases[] = {{"Chi Cyg", true, true, "Chi"}, {"Omi Cet", true, true, "Omi"}, {"R   And", true, false, "R"},
                 {"SV  And", true, false, "SV"}, {"Eta Aql", false, false, ""},  {" R  And", false, false, ""}};
    // Short names pass with their padding trimmed, but a leading blank is refused, and so is
    // "Eta", although "Chi" and "Omi" are taken as Bayer names.
    for (const auto& c : cases) {
        const auto t = objects::MiraTarget(Mira(c.name, "400,00", "0,50", "max", "01.01.2020"));
        ASSERT_EQ(t.has_value(), c.found) << c.name;
        if (!t) continue;
        EXPECT_EQ(t->Bayer, c.bayer) << c.name;
        EXPECT_EQ(t->Designation, c.designation);
        EXPECT_EQ(t->Constellation, std::string(c.name).substr(4, 3));
    }
}

TEST(Calculator, StepMethodResultsAndUnreadableEntries) {
    struct {
        const char *a, *b;
        int m, n;
        bool english;
        const char* result;
    } cases[] = {
        {"+2,5", "3.5", 1, 1, false, "Jasność =   3,00 mag  =  3,0 mag"},
        {"+2,5", "3.5", 1, 1, true, "Brightness =  3.00 mag  =  3.0 mag"},
        {"1", "4", 2, 1, false, "Jasność =   3,00 mag  =  3,0 mag"},  // (n a + m b) / (m + n)
        {"3", "3", 1, 1, false, "Jasność ="},                           // a = b: cleared
        {"--1", "0", 1, 1, false, "Jasność =  -0,50 mag  = -0,5 mag"},  // "--1" is -1
        {"1", "1,5", 1, 1, true, "Brightness =  1.25 mag  =  1.3 mag"},    // halves away from zero
        {"0", "0,5", 1, 1, true, "Brightness =  0.25 mag  =  0.3 mag"},
        {"0", "2,25", 1, 1, true, "Brightness =  1.13 mag  =  1.1 mag"},   // 1.125
        {"-1,5", "-1", 1, 1, true, "Brightness = -1.25 mag  = -1.3 mag"},
        {"2a", "3", 1, 1, false, "Jasność = Błąd"},
        {"", "3", 1, 1, false, "Jasność = Błąd"},
        {"1", "", 1, 1, true, "Brightness = Error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(objects::CalculatorResult(c.a, c.b, c.m, c.n, c.english), c.result) << c.a << " " << c.b;
        // The same label in the other language, and back: the result, the error or none.
        const std::string other = objects::CalculatorResultInLanguage(c.result, !c.english);
        EXPECT_EQ(other, objects::CalculatorResult(c.a, c.b, c.m, c.n, !c.english)) << c.a << " " << c.b;
        EXPECT_EQ(objects::CalculatorResultInLanguage(other, c.english), c.result) << c.a << " " << c.b;
    }
}

TEST_F(VariableLists, TheCalculatorShowsZeroInAnEmptyEntryAndAnErrorAsResult) {
    controls::SetText("Edit51", "");
    controls::SetText("Edit52", "+2,00");
    controls::SetValue("SpinEdit12", 2);
    controls::SetValue("SpinEdit13", 3);
    // An earlier result, so the check below shows that the error replaces it.
    controls::SetText("Label334", "Jasność =   1,00 mag  =  1,0 mag");
    w.Button57Click();
    // The first click fills in the zero yet still reports the entry as unreadable; only the second
    // click calculates with it.
    EXPECT_EQ(controls::GetText("Edit51"), "0");
    EXPECT_EQ(controls::GetText("Label334"), "Jasność = Błąd");
    w.Button57Click();  // now "0" < 2: (3*0 + 2*2)/5
    EXPECT_EQ(controls::GetText("Label334"), "Jasność =   0,80 mag  =  0,8 mag");
    // Changing a step number clears the result, leaving the bare label, since the old value no
    // longer belongs to the entries.
    w.SpinEdit12Change();
    EXPECT_EQ(controls::GetText("Label334"), "Jasność =");
}
