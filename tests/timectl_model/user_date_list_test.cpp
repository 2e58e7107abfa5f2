// The clock's UT hint, the diary day, the calendar's double-click and the user date list
// (line kinds, pass lines, filters, deletes and edits on the file), without a window.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/user_dates.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/display_mode.h"
#include "state/control_store.h"
#include "state/sites.h"
#include "tests/runtime/temp_folder.h"
#include "time_window.h"
#include "timectl/model/user_date_list.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"
#include "state/satellite_events.h"
#include "state/tracking.h"

namespace {

// The hint is local time minus zone minus summer time, with the date carried along. 01:30 on 1
// March in zone 1 with summer time is 23:30 UT of the day before: the 29th in 2012, the 28th in
// 2011 and also in 1900, a century year that is not a leap year. With zone -5 the date moves
// forward instead. Month names are accepted in Polish and in English (Sty, Lut, Dec).
TEST(ClockUtHint, RollsTheDateBackAndForward) {
    struct Case { const char* time; const char* date; int zone, summer; const char* hint; };
    const Case cases[] = {
        {"01:30:00", "01 Mar 2012", 1, 1, "23:30:00 UT   29:02:2012"},
        {"01:30:00", "01 Mar 2011", 1, 1, "23:30:00 UT   28:02:2011"},
        {"01:30:00", "01 Mar 1900", 1, 1, "23:30:00 UT   28:02:1900"},
        {"01:30:00", "01 Sty 2012", 1, 1, "23:30:00 UT   31:12:2011"},
        {"01:30:00", "01 Maj 2012", 1, 1, "23:30:00 UT   30:04:2012"},
        {"21:00:00", "31 Dec 2011", -5, 0, "02:00:00 UT   01:01:2012"},
        {"21:00:00", "28 Lut 2012", -5, 0, "02:00:00 UT   29:02:2012"},
        {"07:05:00", "21 Paź 2011", 0, 0, "07:05:00 UT   21:10:2011"},  // a letter of two bytes
    };
    for (const Case& c : cases) EXPECT_EQ(timectl::ClockUtHint(c.time, c.date, c.zone, c.summer), c.hint) << c.date;
    // Text that cannot be read raises the conversion error rather than giving a hint with a wrong
    // date; an unknown month name counts the same as an hour that is no number.
    EXPECT_THROW(timectl::ClockUtHint("ab:00:00", "01 Mar 2012", 1, 0), vcl::EConvertError);
    EXPECT_THROW(timectl::ClockUtHint("01:00:00", "01 Xyz 2012", 1, 0), vcl::EConvertError);
}

// A diary line belongs to the day when its first ten characters equal the key, so a key further
// along the line or a date cut short does not match. The text returned begins after the two blanks
// that follow the date.
TEST(DiaryDay, OnlyTheClickedDatesLines) {
    const std::vector<std::string> diary = {"2012 03 05  dentist", "2012 03 06  other day", "2012 03 05",
                                            "2012 03 05  second", "x2012 03 05  not a key", "2012 03 0   bad"};
    // A line holding the date alone still counts and gives an empty string, so the result has one
    // entry per matching line, in file order.
    EXPECT_EQ(timectl::DiaryDayLines(diary, "2012 03 05"), (std::vector<std::string>{"dentist", "", "second"}));
    EXPECT_TRUE(timectl::DiaryDayLines({}, "2012 03 05").empty());
}

// The kind of a line and the body it names are both found by searching its text, but the kind
// ignores letter case while body names must match exactly.
TEST(UserDateLines, KindsAndTrackedBodies) {
    // The flare word is tested ahead of the ISS one: this line holds both and comes out as a
    // flare.
    EXPECT_EQ(timectl::LineKindOf("2012 03 05  20:00:00  iss  and IriDium 55"), timectl::TLineKind::Flare);
    // The ISS mark includes two blanks after the letters, which keeps an ordinary note that
    // mentions the ISS a plain line.
    EXPECT_EQ(timectl::LineKindOf("2012 03 05  20:00:00  Iss  pass"), timectl::TLineKind::Iss);
    EXPECT_EQ(timectl::LineKindOf("2012 03 05  20:00:00  ISS pass"), timectl::TLineKind::Plain);  // one blank
    std::string names[12] = {"Ziemia", "Merkury", "Wenus", "", "Mars", "Jowisz", "Saturn", "Uran", "Neptun", "Pluton",
                             "Słońce", "Księżyc"};
    // The search has its own order, which is neither that of the text nor that of the array: Venus
    // wins over Jupiter though Jupiter is written first, and the Moon (slot 11) wins over Mars
    // (slot 4). The empty name in slot 3 must not be taken, since an empty text is found in any
    // line.
    EXPECT_EQ(timectl::TrackedBodyOf("2012 03 05  20:00:00 Jowisz i Wenus", names), "Wenus");
    EXPECT_EQ(timectl::TrackedBodyOf("2012 03 05  20:00:00 Mars przy Księżyc", names), "Księżyc");
    EXPECT_FALSE(timectl::TrackedBodyOf("2012 03 05  20:00:00 wenus", names));  // exact case
    EXPECT_FALSE(timectl::TrackedBodyOf("2012 03 05  20:00:00 Ziemia", names));  // the Earth is not tried
}

// The filter compares whole lines with the key as text. The line of the day itself stays because
// it is longer than the key it begins with, "Notatka" stays because letters sort after digits, and
// the empty line goes. The lines need not be sorted: the 1999 one is dropped although it comes
// last.
TEST(UserDateLines, FromTodayCompareAsText) {
    const std::vector<std::string> lines = {"2011 11 20  10:00:00", "2011 11 21  00:00:00 today", "Notatka",
                                            "2012 01 01  00:00:00", "", "1999 01 01  00:00:00"};
    EXPECT_EQ(timectl::LinesFromKey(lines, "2011 11 21"),
              (std::vector<std::string>{"2011 11 21  00:00:00 today", "Notatka", "2012 01 01  00:00:00"}));
}

// Date and time take 20 characters and two blanks follow, so the free text starts at character 23.
// An emptied text leaves those two blanks in place, and a line that ends after the time has an
// empty text.
TEST(UserDateLines, EditedTextKeepsTheDate) {
    EXPECT_EQ(timectl::EditedUserDateLine("2012 03 05  20:00:00  old text", "new"), "2012 03 05  20:00:00  new");
    EXPECT_EQ(timectl::EditedUserDateLine("2012 03 05  20:00:00  old text", ""), "2012 03 05  20:00:00  ");
    EXPECT_EQ(timectl::UserDateLineText("2012 03 05  20:00:00  old text"), "old text");
    EXPECT_EQ(timectl::UserDateLineText("2012 03 05  20:00:00"), "");
}

// Six texts become one line padded to fixed width, which the column readers and the text
// comparison rely on. Accepted years run from 1700 to 2150, the day must exist in its month, and
// each text must be plain digits: a blank, a sign, a comma, an empty text, a fifth year digit or a
// number too large refuses the whole form.
TEST(UserDateLines, TheTypedDateFormsLine) {
    using T = std::array<std::string, 6>;
    const struct {
        T texts;
        const char* line;  // nullptr: refused
    } cases[] = {
        {{"2025", "3", "7", "21", "5", "9"}, "2025 03 07  21:05:09"},
        {{"2024", "02", "29", "0", "0", "0"}, "2024 02 29  00:00:00"},
        {{"1700", "1", "1", "23", "59", "59"}, "1700 01 01  23:59:59"},
        {{"2150", "12", "31", "00", "00", "00"}, "2150 12 31  00:00:00"},
        {{"2025", "2", "29", "12", "0", "0"}, nullptr},  // no leap year
        {{"1900", "2", "29", "12", "0", "0"}, nullptr},
        {{"2025", "13", "1", "12", "0", "0"}, nullptr},
        {{"2025", "0", "1", "12", "0", "0"}, nullptr},
        {{"2025", "4", "31", "12", "0", "0"}, nullptr},
        {{"2025", "4", "0", "12", "0", "0"}, nullptr},
        {{"2025", "4", "1", "24", "0", "0"}, nullptr},
        {{"2025", "4", "1", "1", "60", "0"}, nullptr},
        {{"2025", "4", "1", "1", "0", "60"}, nullptr},
        {{"1699", "12", "31", "1", "0", "0"}, nullptr},
        {{"2151", "1", "1", "1", "0", "0"}, nullptr},
        {{"20x5", "4", "1", "1", "0", "0"}, nullptr},
        {{"2025", " 4", "1", "1", "0", "0"}, nullptr},
        {{"2025", "4", "1", "-1", "0", "0"}, nullptr},
        {{"2025", "4", "1", "1,5", "0", "0"}, nullptr},
        {{"2025", "4", "1", "", "0", "0"}, nullptr},
        {{"02025", "4", "1", "1", "0", "0"}, nullptr},
        {{"2025", "4", "1", "1", "0", "99999999999"}, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> line = timectl::TypedDateListLine(c.texts);
        const std::string what = c.texts[0] + "|" + c.texts[1] + "|" + c.texts[2] + "|" + c.texts[3] + "|" +
                                 c.texts[4] + "|" + c.texts[5];
        if (c.line) {
            // Both sides are compared as optionals, so a line wrongly refused fails this check
            // with its label instead of being read while empty.
            EXPECT_EQ(line, std::optional<std::string>(c.line)) << what;
        } else {
            EXPECT_FALSE(line) << what;
        }
    }
}

// A pass line is cut by column: altitude in 23-24, azimuth in 27-29, text from 32 and the site
// name from 54. The text keeps its trailing blanks: a flare's is 20 characters wide, so "Iridium
// 55 (-7.2)" comes back with three of the five blanks behind it.
TEST(UserDateLines, PassLineFields) {
    const std::string flare = "2012 03 05  20:14:09  45  123  Iridium 55 (-7.2)     Warszawa centrum";
    const timectl::TPassLine p = timectl::ReadPassLine(flare, timectl::TLineKind::Flare);
    EXPECT_EQ(p.Altitude, 45);
    EXPECT_EQ(p.Azimuth, 123);
    EXPECT_EQ(p.Text, "Iridium 55 (-7.2)   ");
    EXPECT_EQ(p.Site, "Warszawa centrum");
    // One number checks the three time fields together: 20 * 10000 + 14 * 100 + 9 = 201409.
    EXPECT_EQ(p.Hour * 10000 + p.Minute * 100 + p.Second, 201409);
    EXPECT_THROW(timectl::ReadPassLine("2012 03 05  20:14:09  4x  123  Iridium", timectl::TLineKind::Flare),
                 vcl::EConvertError);
}

// --- the handlers, in a program folder of their own ---------------------------------------

// The time controls' window with a line chosen in the list.
class TListWindow : public TTimeWindow {
public:
    // An index into the lines shown, not into the file; -1 means that no line is chosen.
    int chosen = -1;
    int32_t UserDateIndex() const override { return chosen; }
};

class UserDateListTest : public ::testing::Test {
protected:
    // The globals and the control store outlive a single test, so both are put back to a known
    // state first. The clock stands at 21 November 2011, which is the "today" of the filter.
    void SetUp() override {
        ResetTimeControlGlobals();
        ControlStore().Clear();
        clock.time = vcl::TSystemTime{2011, 11, 21, 12, 5, 9, 250};
        vcl::SetClock(&clock);
        SetAstro(&window);
        const char* names[12] = {"Ziemia", "Merkury", "Wenus", "", "Mars", "Jowisz", "Saturn", "Uran", "Neptun",
                                 "Pluton", "Słońce", "Księżyc"};
        // These are the Polish names that the tracking search looks for; slot 11 is the Moon,
        // which a later test renames.
        for (int k = 0; k < 12; ++k) BodyNames[k] = names[k];
        IridiumFlare = {};
        IssPass = {};
    }
    // The clock and the window are members of this fixture, so the global pointers to them are
    // dropped here, before the members are destroyed.
    void TearDown() override {
        SetAstro(nullptr);
        vcl::SetClock(nullptr);
        ControlStore().Clear();
    }
    void AddSummerPeriod(double start, double end) {
        // The periods are numbered from 1: the count goes up first and is then the index of the
        // new entry.
        ++SummerTimePeriodCount;
        SummerTimePeriods[SummerTimePeriodCount] = TSummerTimePeriod{start, end};
    }
    // Summer time 2012: 25 March 01:00 UT .. 28 October 01:00 UT.
    void Summer2012() { AddSummerPeriod(TestJD(2012, 3, 25, 1, 0, 0), TestJD(2012, 10, 28, 1, 0, 0)); }
    // Writes the file alone. The list box keeps its old lines until a handler reads the file
    // again, which the tests use to play a change made outside the program.
    void List(const std::vector<std::string>& lines) {
        vcl::WriteAllLines(UserDateFile, lines);
    }
    std::vector<std::string> File() { return vcl::ReadAllLines(UserDateFile); }
    std::vector<std::string> Shown() { return controls::GetLines("ListBox10"); }
    // The order matters: the unfiltered view has to be loaded from the file before index 0 means
    // the line just written.
    void Pick(const std::string& line) {
        List({line});
        window.Label385Click();
        window.chosen = 0;
        window.ListBox10DblClick();
    }
    // The local date and time the displayed instant shows.
    std::string Shows() {
        // The handler leaves the displayed local date and time in LineBuffer, in the same
        // 20-character form that a list line starts with.
        window.Button64Click();
        return LineBuffer;
    }

    // Declared first, so the folder exists before the window is built and is removed after the
    // window is gone.
    TempProgramFolder folder;
    vcl::FakeClock clock;
    TListWindow window;
};

// The line's time is converted with the summer time of its own date. On 25 March 2012 summer time
// starts at 01:00 UT, so 02:30 read in winter time (zone 1) is 01:30 UT, already in summer time
// and shown as 03:30. On 28 October 02:30 may be 00:30 UT or 01:30 UT; both show as 02:30, so the
// flag is left unchecked there with -1.
TEST_F(UserDateListTest, DoubleClickSetsTheLinesLocalTimeInItsOwnSummerTime) {
    Summer2012();
    struct Case { const char* line; const char* shows; int32_t summer; };
    const Case cases[] = {
        {"2012 07 01  22:15:30", "2012 07 01  22:15:30", 1},
        {"2012 01 10  22:15:30 zima", "2012 01 10  22:15:30", 0},
        // The hour that summer time skips is read in winter time and shown in summer time.
        {"2012 03 25  02:30:00", "2012 03 25  03:30:00", 1},
        // The hour that repeats: one of its two readings, the local time as written.
        {"2012 10 28  02:30:00", "2012 10 28  02:30:00", -1},
    };
    for (const Case& c : cases) {
        // Starting each case from winter time makes the July line prove that the flag is set from
        // the line's date.
        SummerTime = 0;
        Pick(c.line);
        EXPECT_EQ(Shows(), c.shows) << c.line;
        if (c.summer >= 0) { EXPECT_EQ(SummerTime, c.summer) << c.line; }
        EXPECT_EQ(TrackTarget, 0) << "a line of a date only leaves tracking as it was";
    }
}

TEST_F(UserDateListTest, DoubleClickFollowsTheFirstBodyInSearchOrder) {
    struct Case { const char* line; int32_t tracks; const char* name; };
    const Case cases[] = {
        {"2012 07 01  22:15:30 Jowisz 2.1 N od Wenus", 1, "Wenus"},
        {"2012 07 01  22:15:30 Moon and Venus", 0, ""},  // the other language's names
        {"2012 07 01  22:15:30 Księżyc", 1, "Księżyc"},
    };
    for (const Case& c : cases) {
        // A plain line that names no body leaves tracking alone, so a target left from the case
        // before would still be there without this reset.
        TrackTarget = 0;
        TrackTargetName = "";
        Pick(c.line);
        EXPECT_EQ(TrackTarget, c.tracks) << c.line;
        EXPECT_EQ(TrackTargetName, c.name) << c.line;
    }
    UiLanguage = "english";
    // The search takes the names as they stand at the moment of the click: with "Moon" in slot 11
    // the Polish name in the line is no longer found.
    BodyNames[11] = "Moon";
    TrackTarget = 0;
    Pick("2012 07 01  22:15:30 Księżyc");
    EXPECT_EQ(TrackTarget, 0);
}

// Double-clicking a pass line does three things: it sets the instant, switches on the marker of
// that kind of pass and applies the site named at the end of the line. The gap in the file numbers
// shows that a missing file does not end the search.
TEST_F(UserDateListTest, PassLineMarksThePassAndLoadsItsSiteFromTheFilesThatExist) {
    // What follows the name in a site file: place, longitude, latitude and zone come first, with
    // decimal commas, and the horizon profile starts after the blank line.
    const std::string header = "\r\nWarszawa\r\n21,0\r\n52,2\r\n1\r\n180\r\nWAW\r\nhttp://a\r\n\r\n";
    folder.Put("hor_01.txt", "Dom" + header + "-180 05\r\n+180 05\r\n");
    folder.Put("hor_58.txt", "Obserwatorium" + header + "-180 10\r\n+180 10\r\n\r\n");  // 02..57 missing
    folder.Put("horizon.txt", "old\r\n");
    // Tracking is on beforehand, so the check below proves that a pass line switches it off, even
    // one that contains a body's name.
    TrackTarget = 1;
    Pick("2012 01 10  20:14:09  45  123  iridium 55 Wenus      Obserwatorium");
    EXPECT_EQ(Shows(), "2012 01 10  20:14:09");
    EXPECT_EQ(IridiumFlare.Show, 1);
    EXPECT_EQ(IridiumFlare.Altitude, 45);
    EXPECT_EQ(IridiumFlare.Azimuth, 123);
    EXPECT_EQ(IridiumFlare.Label, "iridium 55 Wenus    ");
    EXPECT_EQ(IssPass.Show, 0);
    EXPECT_EQ(TrackTarget, 0) << "a body name in a pass line sets no tracking";
    EXPECT_EQ(CurrentHorizonNumber, 58);
    EXPECT_EQ(controls::GetText("Label226"), "Obserwatorium");
    // Two profile lines of nine bytes each, line ends included, make the 18 bytes compared; the
    // old content has been replaced by the profile of site 58.
    EXPECT_EQ(folder.Get("horizon.txt").substr(0, 18), "-180 10\r\n+180 10\r\n");
    // The pass's site is applied whole: the footer's name and the profile the map draws too.
    EXPECT_EQ(SiteDescription, "Obserwatorium");
    EXPECT_EQ(DisplayedHorizon->front(), "-180 10");

    // ISS: its own marker and text of 22 characters; a site no file names loads nothing.
    Pick("2012 01 11  05:00:00  30  270  ISS  (Zarya) 25544xx  Nigdzie");
    EXPECT_EQ(IssPass.Show, 1);
    EXPECT_EQ(IssPass.Label, "ISS  (Zarya) 25544xx  ");
    EXPECT_EQ(CurrentHorizonNumber, 58);
}

// A pass table gives the local time of the site it was made for: the line's time is read in
// that site's zone and summer time, whatever zone the program stood in before.
TEST_F(UserDateListTest, PassLineTimeIsTheLocalTimeOfItsSite) {
    Summer2012();
    const std::string profile = "\r\n-180 05\r\n+180 05\r\n";
    folder.Put("hor_01.txt", "Dom\r\nWarszawa\r\n21,0\r\n52,2\r\n1\r\n180\r\nWAW\r\n\r\n" + profile);
    folder.Put("hor_02.txt", "Obserwatorium - Flagstaff (Arizona)\r\nFlagstaff\r\n-111,7\r\n35,2\r\n-7\r\n180\r\nFLG\r\n\r\n" +
                                 profile);
    // With the 20 characters of date and time in front, these 33 put the site name at column 54,
    // where the pass reader expects it.
    const std::string iss = "  60  090  ISS  -3 mag" + std::string(11, ' ');  // columns 21-53 of an ISS line
    struct Place { int32_t zone; long double latitude, longitude; };
    const Place warsaw{1, 52.2L, 21.0L}, flagstaff{-7, 35.2L, -111.7L};
    struct Case {
        const char* why;
        Place from;
        double shown;  // the instant shown before, UT
        const char* line;
        int32_t zone, summer;
        double jd;  // the line's instant at its site, UT
    };
    const Case cases[] = {
        {"west from winter", warsaw, TestJD(2011, 11, 21, 12, 0, 0),
         "2012 12 19  19:10:00", -7, 0, TestJD(2012, 12, 20, 2, 10, 0)},
        // The summer time of the instant shown before is not carried to a date in winter.
        {"west from summer", warsaw, TestJD(2012, 7, 1, 10, 0, 0),
         "2012 12 19  19:10:00", -7, 0, TestJD(2012, 12, 20, 2, 10, 0)},
        {"east in winter", flagstaff, TestJD(2011, 11, 21, 12, 0, 0),
         "2012 01 10  20:00:00", 1, 0, TestJD(2012, 1, 10, 19, 0, 0)},
        {"east in summer", flagstaff, TestJD(2011, 11, 21, 12, 0, 0),
         "2012 07 01  22:15:30", 1, 1, TestJD(2012, 7, 1, 20, 15, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TimeZoneHours = c.from.zone;
        ObserverLatitude = c.from.latitude;
        ObserverLongitude = c.from.longitude;
        CurrentJD = c.shown;
        // The flag follows the instant shown before, so "west from summer" starts with summer time
        // on and would come out an hour off if that flag were carried over to December.
        SummerTime = SummerTimeAt(CurrentJD);
        const std::string site = c.zone == -7 ? "Obserwatorium - Flagstaff (Arizona)" : "Dom";
        Pick(c.line + iss + site);
        EXPECT_EQ(CurrentHorizonNumber, c.zone == -7 ? 2 : 1);
        EXPECT_EQ(TimeZoneHours, c.zone);
        EXPECT_EQ(SummerTime, c.summer);
        EXPECT_EQ(Shows(), c.line);
        // Half a second of tolerance, in days. In Flagstaff 19:10 in zone -7 is 02:10 UT of the
        // next day; in Warsaw 22:15:30 in July is 20:15:30 UT, two hours less for zone and summer
        // time.
        EXPECT_NEAR(static_cast<double>(CurrentJD), c.jd, 0.5 / 86400);
        EXPECT_EQ(IssPass.Show, 1);
    }
}

// The pass line is read whole before the handler changes anything, so the bad altitude "4x" raises
// the error while instant, marker and picture are still as they were.
TEST_F(UserDateListTest, BadPassLineChangesNothing) {
    const double before = CurrentJD;
    List({"2012 01 10  20:14:09  4x  123  Iridium 55           Dom"});
    window.Label385Click();
    window.chosen = 0;
    EXPECT_THROW(window.ListBox10DblClick(), vcl::EConvertError);
    EXPECT_EQ(CurrentJD, before);
    EXPECT_EQ(IridiumFlare.Show, 0);
    // No line chosen: nothing at all.
    window.chosen = -1;
    window.ListBox10DblClick();
    EXPECT_EQ(CurrentJD, before);
    EXPECT_EQ(window.redraws, 0);
}

// One command opens and closes the list wherever it is asked for (the date bar, the map's
// "daty-6", F6, the countdown): its captions in the language in force, the strip over the
// list's scroll bar by night only, and a redraw each time.
TEST_F(UserDateListTest, TheListsCommandFlipsItWithCaptionsAndTheNightStrip) {
    const struct {
        int mode;
        const char* language;
        const char* hint;
        const char* close;
        bool strip;
    } cases[] = {{1, "english", "Doubleclick to set date", "Close", true},
                 {2, "polski", "Dwukliknij, aby ustawić datę", "Zamknij", false},
                 {2, "english", "Doubleclick to set date", "Close", false},
                 {1, "polski", "Dwukliknij, aby ustawić datę", "Zamknij", true}};
    // Mode and language are globals that the loop changes for each case; they are kept here and
    // put back at the end.
    const int32_t mode = DisplayMode;
    const std::string language = UiLanguage;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " mode " + std::to_string(c.mode));
        DisplayMode = c.mode;
        UiLanguage = c.language;
        // The command flips the panel, so each case has to begin with the list closed for the
        // first click to open it.
        window.SetControlVisible("Panel85", false);
        const int redraws = window.redraws;
        window.Label165Click();
        EXPECT_TRUE(window.ControlVisible("Panel85"));
        EXPECT_EQ(window.ControlVisible("Panel87"), c.strip);
        EXPECT_EQ(window.ControlText("Label164"), c.hint);
        EXPECT_EQ(window.ControlText("Panel133"), c.close);
        EXPECT_EQ(window.redraws, redraws + 1);
        window.Label255Click();  // the date bar's opener closes it again
        EXPECT_FALSE(window.ControlVisible("Panel85"));
        EXPECT_EQ(window.redraws, redraws + 2);
    }
    DisplayMode = mode;
    UiLanguage = language;
}

// The line added is the displayed instant in local time, 13:00:00, not the clock's 12:05:09. Equal
// lines are not merged, and the view is reloaded without a filter, so it matches the file.
TEST_F(UserDateListTest, AddingTheSameInstantTwiceGivesTwoLines) {
    List({"2011 01 01  00:00:00 start"});
    window.Label256Click();
    window.Label256Click();
    const std::vector<std::string> expected = {"2011 01 01  00:00:00 start", "2011 11 21  13:00:00",
                                               "2011 11 21  13:00:00"};
    EXPECT_EQ(File(), expected);
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(window.ControlVisible("Panel85"));
    EXPECT_EQ(window.ControlText("Panel86"), "Usuń");
}

// "dopisz do listy" of the typed-date form adds the date and time its edits hold, not the
// instant shown, and does not apply them; texts that are no date show "BŁĄD" and add nothing.
TEST_F(UserDateListTest, TheTypedDateFormAddsItsTypedDate) {
    List({"1990 01 01  00:00:00 start"});
    const double shown = CurrentJD;
    const char* const edits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    // Fills the six edits and hides the error label, so that a label seen afterwards comes from
    // the click that follows.
    auto type = [&](std::array<const char*, 6> texts) {
        for (int k = 0; k < 6; ++k) controls::SetText(edits[k], texts[static_cast<size_t>(k)]);
        window.SetControlVisible("Label161", false);
    };
    // With one date, in 1990, the countdown has nothing ahead and shows "XXXX"; this is the
    // starting point for the check that adding a date recalculates it.
    window.Button70Click();
    ASSERT_EQ(window.ControlText("Panel273"), "XXXX");  // no date ahead
    UiLanguage = "english";
    type({"2030", "6", "1", "22", "5", "0"});
    window.Panel84Click();
    const std::vector<std::string> added = {"1990 01 01  00:00:00 start", "2030 06 01  22:05:00"};
    EXPECT_EQ(File(), added);
    EXPECT_EQ(Shown(), added);
    EXPECT_TRUE(window.ControlVisible("Panel85"));
    EXPECT_EQ(window.ControlText("Panel133"), "Close");
    EXPECT_FALSE(window.ControlVisible("Label161"));
    // The typed date goes to the file alone: the displayed instant stays and the map is not
    // redrawn.
    EXPECT_EQ(CurrentJD, shown);
    EXPECT_EQ(window.redraws, 0);
    EXPECT_NE(window.ControlText("Panel273"), "XXXX") << "the countdown runs to the date added";
    UiLanguage = "polski";
    for (const auto& bad : {std::array<const char*, 6>{"20x0", "6", "1", "22", "5", "0"},
                            std::array<const char*, 6>{"2030", "2", "30", "22", "5", "0"}}) {
        SCOPED_TRACE(std::string(bad[0]) + " " + bad[1] + " " + bad[2]);
        type(bad);
        window.Panel84Click();
        EXPECT_TRUE(window.ControlVisible("Label161"));
        EXPECT_EQ(File(), added);
    }
}

// Delete works on the file, not on the filtered view. Writing the view back would lose the 2010
// line, which is hidden here, and removing by text without a count would take both equal lines;
// one of them has to remain.
TEST_F(UserDateListTest, DeleteAfterTheFilterKeepsEveryEarlierLine) {
    List({"2010 05 05  10:00:00 old", "2012 01 01  10:00:00 a", "2012 01 01  10:00:00 a", "2013 02 02  10:00:00 b"});
    window.Panel247Click();  // the clock says 21 November 2011
    EXPECT_EQ(Shown().size(), 3u);
    window.chosen = 1;  // the second of the two equal lines
    window.Panel86Click();
    EXPECT_EQ(File(), (std::vector<std::string>{"2010 05 05  10:00:00 old", "2012 01 01  10:00:00 a",
                                                "2013 02 02  10:00:00 b"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2012 01 01  10:00:00 a", "2013 02 02  10:00:00 b"}))
        << "the view keeps its filter";
    // No line chosen: the file stays.
    window.chosen = -1;
    window.Panel86Click();
    EXPECT_EQ(File().size(), 3u);
}

// Confirming an edit reads the file afresh and replaces the chosen line in it, so a line added
// meanwhile survives. The emptied text leaves the date, the time and their two blanks.
TEST_F(UserDateListTest, EditKeepsAChangeMadeOutside) {
    List({"2012 01 01  10:00:00  a", "2013 02 02  10:00:00  b"});
    window.Label385Click();
    window.chosen = 1;
    window.Panel134Click();
    EXPECT_EQ(window.ControlText("Edit43"), "b");
    EXPECT_TRUE(window.ControlVisible("Panel135"));
    // The user adds a line in the system editor meanwhile.
    List({"2012 01 01  10:00:00  a", "2013 02 02  10:00:00  b", "2014 03 03  10:00:00  outside"});
    window.SetControlText("Edit43", "");
    window.Panel135Click();
    EXPECT_EQ(File(), (std::vector<std::string>{"2012 01 01  10:00:00  a", "2013 02 02  10:00:00  ",
                                                "2014 03 03  10:00:00  outside"}));
    EXPECT_FALSE(window.ControlVisible("Panel135"));
    // A line gone from the file is not written back.
    List({"2012 01 01  10:00:00  a"});
    window.Label385Click();
    // The view still shows the line of 2012 that this write has removed from the file. Delete then
    // finds no match and leaves the file as it is, instead of removing whichever line now stands
    // at that index.
    List({"2020 01 01  10:00:00  other"});
    window.chosen = 0;
    window.Panel86Click();
    EXPECT_EQ(File(), (std::vector<std::string>{"2020 01 01  10:00:00  other"}));
}

// The file goes to the system's editor; the window kept on top lets go first, or it would
// lie over the editor.
TEST_F(UserDateListTest, TheFileGoesToTheEditorWithTheWindowNoLongerKeptOnTop) {
    // The command handler and the opener write into the same list, so their order can be checked
    // as well as the calls.
    std::vector<std::string> order;
    cmd::CommandRegistry().Register("DropStayOnTop", [&] { order.push_back("not on top"); });
    // Stands in for the system's opener and reports success; a false result would make the handler
    // throw an input/output error.
    struct TOpener : vcl::IOpener {
        std::vector<std::string>* order = nullptr;
        bool Open(const std::string& verb, const std::string& target, std::string*) override {
            order->push_back(verb + " " + target);
            return true;
        }
    } opener;
    opener.order = &order;
    vcl::SetOpener(&opener);
    window.Label615Click();
    // The opener is a local object, so the global pointer to it is withdrawn before the test ends.
    vcl::SetOpener(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"not on top", "open " + std::string(UserDateFile)}));
}

// The calendar supplies the date, and the time of day is taken from the instant shown. Going from
// 20 March to 2 April, 21:45:10 is 20:45:10 UT before and 19:45:10 UT after: the instant shifts by
// the hour so that the clock time stays.
TEST_F(UserDateListTest, CalendarDoubleClickKeepsTheTimeOfDayAcrossSummerTime) {
    Summer2012();
    struct Case { int from[3]; int to[3]; const char* shows; };
    const Case cases[] = {
        {{2012, 3, 20}, {2012, 4, 2}, "2012 04 02  21:45:10"},   // into summer time
        {{2012, 10, 20}, {2012, 11, 5}, "2012 11 05  21:45:10"}, // out of it
        {{2012, 6, 1}, {2012, 6, 3}, "2012 06 03  21:45:10"},
    };
    for (const Case& c : cases) {
        SummerTime = c.from[1] == 6 ? 1 : 0;
        // The UT hour is 21 less zone and summer time, so the flag must be set on the line before;
        // in zone 1 that gives 20 in winter and 19 in June.
        CurrentJD = TestJD(c.from[0], c.from[1], c.from[2], 21 - TimeZoneHours - SummerTime, 45, 10);
        window.SetControlVisible("Panel388", true);
        window.MonthCalendar1DblClick(c.to[0], c.to[1], c.to[2]);
        EXPECT_EQ(Shows(), c.shows);
        EXPECT_EQ(SummerTime, SummerTimeAt(CurrentJD));
        EXPECT_FALSE(window.ControlVisible("Panel388"));
        EXPECT_TRUE(window.ControlVisible("Panel273"));
    }
}

// The check box decides whether a click on a day opens the diary at all. The diary file is read at
// each click, so a file created between two clicks is seen by the second, and the day's key is
// padded to two digits as in the file.
TEST_F(UserDateListTest, DiaryOfAClickedDay) {
    controls::SetChecked("CheckBox57", false);
    window.MonthCalendar1Click(2012, 3, 5);
    EXPECT_FALSE(window.ControlVisible("Panel392"));
    controls::SetChecked("CheckBox57", true);
    window.MonthCalendar1Click(2012, 3, 5);  // no diary yet: an empty day
    EXPECT_TRUE(window.ControlVisible("Panel392"));
    EXPECT_TRUE(controls::GetLines("Memo23").empty());
    folder.Put("PRIVATE/memo.txt", "2012 03 05  dentist\r\n2012 03 06  no\r\n");
    window.MonthCalendar1Click(2012, 3, 5);
    EXPECT_EQ(controls::GetLines("Memo23"), (std::vector<std::string>{"dentist"}));
    EXPECT_EQ(window.ControlText("Label621"), "Terminarz :    2012 03 05");
}

// Moving the mouse over the countdown reads the list again before the hint is put together. With
// no date ahead, placeholders replace both the number and the line.
TEST_F(UserDateListTest, CountdownHint) {
    NowJD = TestJD(2011, 11, 21, 12, 0, 0);
    List({"2010 01 01  00:00:00 past"});
    window.Panel273MouseMove();
    EXPECT_EQ(window.ControlText("Label349"), "XXXX dni   do   -------");
    UiLanguage = "english";
    // 13:00 local time in zone 1 is 12:00 UT, exactly two days after the NowJD set above, hence
    // "2.00".
    List({"2011 11 23  13:00:00 meteors"});
    window.Panel273MouseMove();
    EXPECT_EQ(window.ControlText("Label349"), "2.00 days   to   2011 11 23  13:00:00 meteors");
}

}  // namespace
