// The occultation list: the filter of the prediction file, the list from a given day, the
// observation form and the review's arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "planners/model/occultations.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"

namespace {

using namespace occult;

// The path starts at the source tree, not at the current folder, so the sample is found by tests
// that read "./OCCULT/..." inside a temporary folder as well.
std::string FixturePath() { return std::string(VELMORA_SOURCE_DIR) + "/tests/planners_model/fixtures/occult_sample.txt"; }

// Binary mode hands the line ends to SplitLines exactly as they are stored. A file that cannot be
// opened raises nothing here: the stream yields no text, and the failure shows up later, in the
// tests that count events.
std::vector<std::string> Fixture() {
    std::ifstream in(FixturePath(), std::ios::binary);
    return vcl::SplitLines(std::string(std::istreambuf_iterator<char>(in), {}));
}

// A prediction line with the given fields at their columns (the rest as a plain event).
struct TSource {
    // Each default fills the full width of its field, blanks included. A replacement must have the
    // same width, because Text() overwrites as many columns as the string has characters.
    std::string Month = "Jan", Day = " 5", Hour = " 3", Minute = " 4", Second = " 9";
    std::string Star = "   2750SB2", Magnitude = " 2.9", Sun = "   ", Azimuth = "120", Cusp = "  5N";
    std::string Text() const {
        std::string c(77, ' ');
        // Columns count from 1, as in the prediction file, while string indexes count from 0.
        // Replacing t.size() characters by the same number keeps the line at 77: the last field, 8
        // characters at column 70, ends exactly at column 77.
        auto put = [&](size_t col, const std::string& t) { c.replace(col - 1, t.size(), t); };
        put(1, "25");
        put(4, Month);
        put(8, Day);
        put(11, Hour);
        put(14, Minute);
        put(17, Second);
        put(22, "D ");
        put(24, Star);
        put(35, Magnitude);
        put(46, " 45+");
        put(55, Sun);
        put(62, Azimuth);
        put(66, Cusp);
        put(70, " 123  45");
        return c;
    }
};

// Lets through any ordinary event: the limit of 100 is far above a star's magnitude, the azimuth
// window takes in both 0 and 359, and the Sun test is off. A line rejected under these settings
// was therefore rejected for its own content.
const TFilterSettings Open{100, 0, 359, false};

// Runs the whole path from typed settings to finished list lines. The exact text of the first line
// fixes the column layout that the review tests below index into: phase at 22, star at 24, percent
// at 46, cusp angle at 66, counting from 0.
TEST(OccultationFilter, TheSampleFileGivesItsEventsInFileOrder) {
    const std::vector<std::string> out = FilterPredictions(Fixture(), ReadFilterSettings("6,5", "20", "350", false));
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[0], "2025 01 05  03 04 09  D  Aldebaran  0.9        45+   88       120  05N 123  45");
    EXPECT_EQ(out[1].substr(0, 34), "2025 02 14  22 30 15  D  Porrima A");
    // Every list line keeps its columns: the position and vertex angles end at 78.
    for (const std::string& l : out) {
        EXPECT_EQ(l.size(), 78u) << l;
        // Index 70 starts the position angle and 76 the last two digits of the vertex angle. All
        // sample events carry 123 as their position angle, so one shifted column anywhere before
        // it breaks the comparison.
        EXPECT_EQ(l.substr(70), " 123  " + l.substr(76)) << l;
    }
    const char* firstDays[] = {"2025 01 05", "2025 02 14", "2025 04 04", "2025 05 07", "2025 06 10",
                               "2025 07 11", "2025 08 12", "2025 09 07", "2025 10 13", "2025 12 31"};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].substr(0, 10), firstDays[i]);
    EXPECT_EQ(out[7].substr(22, 2), "R ");
    EXPECT_EQ(out[9].substr(24, 10), " Porrima B");
    // Other padding of a known number is not renamed.
    EXPECT_EQ(out[6].substr(24, 10), "  692SK5  ");
}

TEST(OccultationFilter, AFileOfTheHeaderOnlyGivesAnEmptyList) {
    // The first four lines are header, so lengths 0 to 4 hold no event. Files cut inside the
    // header, and the empty one, must give an empty list rather than read past the end.
    for (size_t n = 0; n <= 4; ++n) {
        std::vector<std::string> source = Fixture();
        source.resize(n);
        EXPECT_TRUE(FilterPredictions(source, Open).empty()) << n;
    }
}

// The limit itself is excluded: 6.5 against "6,5" is dropped and 6.4 kept. Signs and two-digit
// values must compare as numbers, not as text: -1.5 passes a limit of -1.4, and 10.5 fails one of
// 6.5.
TEST(OccultationFilter, MagnitudeAgainstTheLimit) {
    const struct {
        const char* Magnitude;
        const char* Limit;
        bool Kept;
    } cases[] = {{" 6.5", "6,5", false}, {" 6.4", "6,5", true},  {"-1.5", "-1,4", true}, {"-1.5", "-1,5", false},
                 {"10.5", "10,5", false}, {"10.5", "10,6", true}, {"10.5", "6,5", false}, {" 0.0", "0,1", true}};
    for (const auto& c : cases) {
        TSource s;
        s.Magnitude = c.Magnitude;
        EXPECT_EQ(FilterLine(s.Text(), ReadFilterSettings(c.Limit, "0", "359", false)).has_value(), c.Kept)
            << c.Magnitude << " " << c.Limit;
    }
    TSource s;
    s.Magnitude = "-1.5";
    // Reads the magnitude back from the finished list line, which shows that the sign or the
    // second digit survived the rewriting. Exact equality is sound here, since -1.5 and 10.5 have
    // exact binary forms.
    EXPECT_EQ(LineMagnitude(*FilterLine(s.Text(), Open)), -1.5L);
    s.Magnitude = "10.5";
    EXPECT_EQ(LineMagnitude(*FilterLine(s.Text(), Open)), 10.5L);
}

// Both ends of the window belong to it: 20 and 350 pass 20..350, while 19 and 351 do not. An
// azimuth whose last column is blank counts as 180: it passes 180..180 and fails 181..359. That
// holds for " 1 " as well as for an empty field, whereas "1x0" is a conversion error, tested
// further down.
TEST(OccultationFilter, MoonAzimuthWindow) {
    const struct {
        const char* Azimuth;
        const char* From;
        const char* To;
        bool Kept;
    } cases[] = {{" 20", "20", "350", true},   {"350", "20", "350", true}, {" 19", "20", "350", false},
                 {"351", "20", "350", false}, {"100", "350", "20", false}, {"  0", "0", "359", true},
                 {"359", "0", "359", true},   {"  5", "0", "359", true},   {"   ", "180", "180", true},
                 {" 1 ", "180", "180", true}, {"   ", "181", "359", false}};
    for (const auto& c : cases) {
        TSource s;
        s.Azimuth = c.Azimuth;
        EXPECT_EQ(FilterLine(s.Text(), ReadFilterSettings("6,5", c.From, c.To, false)).has_value(), c.Kept)
            << "'" << c.Azimuth << "' " << c.From << ".." << c.To;
    }
}

// A single digit after a blank is filled with a zero and a plus becomes a blank, so "  5N" and "
// +5N" both give " 05N"; a minus stays. Text that is no angle turns into blanks, and an empty
// field into " 0  ", which the review takes as no cusp angle.
TEST(OccultationFilter, CuspFieldAlwaysTakesFourColumns) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {{"  5N", " 05N"}, {" -5N", "-05N"}, {" 12S", " 12S"}, {"-12N", "-12N"}, {"-5 S", "-5 S"},
                 {" +5N", " 05N"}, {"+12N", " 12N"}, {"    ", " 0  "}, {" x5N", "    "}};
    for (const auto& c : cases) {
        TSource s;
        s.Cusp = c.In;
        const auto out = FilterLine(s.Text(), Open);
        ASSERT_TRUE(out.has_value()) << c.In;
        EXPECT_EQ(out->substr(66, 4), c.Out) << "'" << c.In << "'";
        // The angles after the cusp field must still start at index 70. A cusp field written one
        // character short or long would move them and every later reader of the line.
        EXPECT_EQ(out->substr(70), " 123  45") << "'" << c.In << "'";
    }
}

TEST(OccultationFilter, MonthsAndSkippedLines) {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m) {
        TSource s;
        s.Month = months[m];
        const auto out = FilterLine(s.Text(), Open);
        ASSERT_TRUE(out.has_value()) << months[m];
        // The month name becomes two digits, with a zero in front up to September, so that list
        // lines sort by date as plain text. The blank after it is checked too, because it
        // separates month and day.
        EXPECT_EQ(out->substr(5, 3), (m < 9 ? "0" : "") + std::to_string(m + 1) + " ");
    }
    // A line that cannot be dated is skipped, never written shifted.
    for (const char* bad : {"jan", "JAN", "Xyz", "   "}) {
        TSource s;
        s.Month = bad;
        EXPECT_FALSE(FilterLine(s.Text(), Open).has_value()) << bad;
    }
    const std::string plain = TSource().Text();
    // Each pair puts one marker character into an otherwise good line, at a column counted from 1.
    // The unchanged line passes the same settings in other tests, so the single character is what
    // causes the skip.
    for (const auto& [col, ch] : std::vector<std::pair<size_t, char>>{{1, ' '}, {1, 'O'}, {1, 'E'}, {1, 'W'}, {20, 'G'},
                                                                      {62, '*'}}) {
        std::string l = plain;
        l[col - 1] = ch;
        EXPECT_FALSE(FilterLine(l, Open).has_value()) << col << ch;
    }
    EXPECT_FALSE(FilterLine("", Open).has_value());
}

// With the test on, a line passes only if its Sun field is blank. Any altitude written there drops
// the event, below the horizon (-5) as well as above it (1). With the test off, the field has no
// effect.
TEST(OccultationFilter, SunTest) {
    TSource lowSun, sunUp;
    sunUp.Sun = " -5";
    EXPECT_TRUE(FilterLine(sunUp.Text(), Open).has_value());
    TFilterSettings sun = Open;
    sun.SunTest = true;
    EXPECT_FALSE(FilterLine(sunUp.Text(), sun).has_value());
    EXPECT_TRUE(FilterLine(lowSun.Text(), sun).has_value());
    sunUp.Sun = "  1";
    EXPECT_FALSE(FilterLine(sunUp.Text(), sun).has_value());
}

// An identifier is matched on all ten characters, padding and case included. "   1821SF0" with a
// zero and "   1821SFO" with a letter O are different entries, and "692SK5    " comes back
// unchanged because its blanks stand on the wrong side.
TEST(OccultationFilter, BrightStarNames) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {{"    692SK5", " Aldebaran"}, {"   1821SF0", " Porrima A"}, {"   1821SFO", " gamma Vir"},
                 {"X 54027SF0", " Porrima B"}, {"   2118SA3", "alfa 2 Lib"}, {"   2759 G8", "  xi 2 Sgr"},
                 {"     692SK", "     692SK"}, {"692SK5    ", "692SK5    "}, {"    692sK5", "    692sK5"}};
    for (const auto& c : cases) EXPECT_EQ(RenamedStar(c.In), c.Out) << c.In;
    for (const TBrightStar& s : BrightStarNames) {
        // A name replaces its identifier inside a fixed-column line, so both must be exactly ten
        // characters; a shorter one would shift the magnitude and everything after it.
        EXPECT_EQ(std::string(s.Identifier).size(), 10u);
        EXPECT_EQ(std::string(s.Name).size(), 10u);
    }
}

TEST(OccultationFilter, SettingsAreCheckedBeforeAnyFileAndABadLineKeepsThePreviousList) {
    EXPECT_THROW(ReadFilterSettings("6,5", "x", "350", false), vcl::EConvertError);
    EXPECT_THROW(ReadFilterSettings("6,5", "20", "", false), vcl::EConvertError);
    EXPECT_THROW(ReadFilterSettings("abc", "20", "350", false), vcl::EConvertError);
    EXPECT_EQ(ReadFilterSettings(" 6.5 ", "20", "350", true).Limit, 6.5L);  // a point is read too

    // The relative paths below resolve inside this temporary folder, so it has to exist before the
    // first Put and outlive the last read.
    TempProgramFolder folder;
    folder.Put("occmodyf.txt", "previous\r\n");
    // A missing prediction file must fail before the list file is touched, so the user keeps the
    // list made earlier.
    EXPECT_THROW(WriteFilteredList("./OCCULT/none.txt", Open), vcl::EInOutError);
    EXPECT_EQ(folder.Get("occmodyf.txt"), "previous\r\n");

    std::vector<std::string> source = Fixture();
    TSource bad;
    bad.Magnitude = " x.5";
    // The unreadable line goes last, after events that pass the filter. A writer that saved lines
    // as it went would already have overwritten the previous list by the time it met this one, so
    // the check below requires the whole list to be built first.
    source.push_back(bad.Text());
    std::string text;
    for (const std::string& l : source) text += l + "\r\n";
    folder.Put("OCCULT/WARSZAWA.txt", text);
    EXPECT_THROW(WriteFilteredList("./OCCULT/WARSZAWA.txt", Open), vcl::EConvertError);
    EXPECT_EQ(folder.Get("occmodyf.txt"), "previous\r\n");
    TSource badAzimuth;
    badAzimuth.Azimuth = "1x0";
    EXPECT_THROW(FilterLine(badAzimuth.Text(), Open), vcl::EConvertError);

    // With the bad line gone, the same file gives the ten events of the first test, this time
    // through the file on disk.
    source.pop_back();
    text.clear();
    for (const std::string& l : source) text += l + "\r\n";
    folder.Put("OCCULT/WARSZAWA.txt", text);
    WriteFilteredList("./OCCULT/WARSZAWA.txt", ReadFilterSettings("6,5", "20", "350", false));
    EXPECT_EQ(vcl::ReadAllLines(FilteredListFile).size(), 10u);
}

// Days are compared as text. The key ends in a blank, so it is a prefix of that day's lines and
// sorts before all of them: the event at 00 00 00 is included and the one at 23 59 59 of the day
// before is not.
TEST(OccultationList, FromAGivenDay) {
    EXPECT_EQ(DayKey(2025, 5, 7), "2025 05 07 ");
    EXPECT_EQ(DayKey(2025, 12, 31), "2025 12 31 ");
    const std::vector<std::string> lines = {"2025 05 06  23 59 59  D", "2025 05 07  00 00 00  D",
                                            "2025 05 07  23 10 00  R", "2025 06 01  00 00 00  D"};
    EXPECT_EQ(EventsFrom(lines, DayKey(2025, 5, 7)),
              (std::vector<std::string>{lines[1], lines[2], lines[3]}));
    EXPECT_TRUE(EventsFrom(lines, DayKey(2026, 1, 1)).empty());

    EXPECT_EQ(CleanLimitText(" 6.5 "), "6,5");
    // Blanks are removed inside the number too, so "1 1.5" becomes 11,5 and not 1,5.
    EXPECT_EQ(CleanLimitText("1 1.5"), "11,5");
    EXPECT_EQ(CleanLimitText("6,5"), "6,5");

    EXPECT_TRUE(OpensReview(true, lines[0]));
    EXPECT_FALSE(OpensReview(false, lines[0]));
    EXPECT_FALSE(OpensReview(true, " =========="));
    EXPECT_FALSE(OpensReview(true, " 2025 05 07  00"));  // a form line: column 9 is a blank
    EXPECT_FALSE(OpensReview(true, ""));
    // A line of the prediction file itself has a digit in column 9 too, but no date.
    EXPECT_FALSE(OpensReview(true, "25 Jan  5  3  4  9   D     692SK5  0.9        45+   88       120   5N 123  45"));
    EXPECT_FALSE(OpensReview(true, "26 Jan  4  4 18  5"));
}

TEST(ObservationForm, JulianDayAndTheChosenNight) {
    // Noon of 1 January 2000 is the standard epoch 2451545.0, and midnights end in .5. The next
    // two lines straddle the calendar reform: 4 and 15 October 1582 are consecutive days, so their
    // values differ by exactly 1.
    EXPECT_EQ(FormJulianDay(2000, 1, 1, 12, 0, 0), 2451545.0L);
    EXPECT_EQ(FormJulianDay(1582, 10, 15, 0, 0, 0), 2299160.5L);
    EXPECT_EQ(FormJulianDay(1582, 10, 4, 0, 0, 0), 2299159.5L);  // Julian calendar before the reform
    // 06:30:36 is 23436 seconds, or 0.27125 of a day after 2460370.5. The tolerance of 1e-4 day is
    // about 9 seconds.
    EXPECT_NEAR(static_cast<double>(FormJulianDay(2024, 3, 1, 6, 30, 36)), 2460370.7712, 1e-4);

    // A day the month does not have becomes the first of the next month, however far past the end
    // it is: both 30 and 31 February 2024 give 1 March. 2100 and 2000 check the century rule for
    // leap years.
    const struct {
        int Year, Month, Day;
        int OutMonth, OutDay;
    } cases[] = {{2024, 2, 30, 3, 1},  {2024, 2, 31, 3, 1},  {2023, 2, 29, 3, 1}, {2024, 2, 29, 2, 29},
                 {2100, 2, 29, 3, 1},  {2000, 2, 29, 2, 29}, {2024, 4, 31, 5, 1}, {2024, 6, 31, 7, 1},
                 {2024, 9, 31, 10, 1}, {2024, 11, 31, 12, 1}, {2024, 12, 31, 12, 31}, {2024, 1, 1, 1, 1}};
    for (const auto& c : cases) {
        const auto d = FormDay(c.Year, c.Month, c.Day);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->Month, c.OutMonth) << c.Year << "-" << c.Month << "-" << c.Day;
        EXPECT_EQ(d->Day, c.OutDay) << c.Year << "-" << c.Month << "-" << c.Day;
    }
    // A month outside 1..12 or a day outside 1..31 gives no date at all, unlike a 31st in a short
    // month, which is moved on.
    for (auto [m, d] : std::vector<std::pair<int, int>>{{13, 1}, {0, 1}, {1, 0}, {1, 32}, {-1, 5}})
        EXPECT_FALSE(FormDay(2024, m, d).has_value()) << m << "/" << d;
}

TEST(ObservationForm, EventsFromNoonToNoonWithRulesBetween) {
    const std::string tail = "  D  Aldebaran  0.9        45+   88       120  05N 123  45";
    const std::vector<std::string> lines = {
        "2025 03 10  11 59 59" + tail,  // before the noon of the chosen day
        "2025 03 10  12 00 00" + tail,  // its noon: on the form
        "2025 03 10  23 30 00" + tail,  // before midnight
        "2025 03 11  01 15 00" + tail,  // after midnight
        "2025 03 11  12 00 00" + tail,  // the next noon: not on it
    };
    // The night is given by its starting noon. That instant belongs to the form and the noon 24
    // hours later does not, so an event falls on the form of one night only.
    const double dayJD = static_cast<double>(FormJulianDay(2025, 3, 10, 12, 0, 0));
    const std::vector<std::string> form = ObservationForm("Poznań", lines, dayJD, "polski");
    // 23 template lines, ending in the double rule at index 22, then 3 events, 2 single rules
    // between them and 1 closing double rule make 29.
    ASSERT_EQ(form.size(), 23u + 3 + 2 + 1);
    EXPECT_EQ(form[0], "     ");
    EXPECT_EQ(form[1], "  Z A K R Y C I A    G W I A Z D     P R Z E Z     K S I Ę Ż Y C - Poznań");
    EXPECT_EQ(form[5], std::string(18, ' ') + std::string(57, '-') + " ");
    EXPECT_EQ(form[14], form[5]);
    EXPECT_EQ(form[18], form[5]);
    EXPECT_EQ(form[21], "  rok mm dd  UT mi se zj    gwiazda  jas       faza elon Sł Księżyc  CA   U W A G I  ");
    const std::string doubleRule = " " + std::string(85, '='), singleRule = " " + std::string(85, '-');
    EXPECT_EQ(form[22], doubleRule);
    // The form takes the first 71 characters, which end one blank after the cusp angle; the
    // position and vertex angles are left out. The blank put in front shifts column 9, which is
    // how OpensReview tells a form line from a list line.
    EXPECT_EQ(form[23], " " + lines[1].substr(0, 71));
    EXPECT_EQ(form[24], singleRule);
    EXPECT_EQ(form[25], " " + lines[2].substr(0, 71));
    EXPECT_EQ(form[26], singleRule);
    EXPECT_EQ(form[27], " " + lines[3].substr(0, 71));
    EXPECT_EQ(form[28], doubleRule);

    // A night without events still gets the template and the closing rule, 23 + 1 lines, so two
    // double rules stand one after the other.
    const std::vector<std::string> empty = ObservationForm("X", lines, dayJD + 10, "polski");
    ASSERT_EQ(empty.size(), 24u);
    EXPECT_EQ(empty[23], doubleRule);

    EXPECT_THROW(ObservationForm("X", {"2025 xx 10  12 00 00" + tail}, dayJD, "polski"), vcl::EConvertError);

    // In English the template speaks English with the Polish widths; the events stay as read.
    const std::vector<std::string> english = ObservationForm("Poznań", lines, dayJD, "english");
    ASSERT_EQ(english.size(), form.size());
    const auto width = [](const std::string& s) {  // characters, not bytes
        // Counts every byte except UTF-8 continuation bytes (binary 10xxxxxx), so a Polish letter
        // stored in two bytes counts as one column.
        return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    const std::vector<std::pair<size_t, std::string>> rows = {
        {1, "  O C C U L T A T I O N S   O F   S T A R S   B Y   T H E   M O O N - Poznań"},
        {4, " observer        :"},
        {8, " telescope R/N/C/O     aperture  [cm] :                tracking      :  D/M"},
        {10, "                    focal length [cm] :                mounting      :  E/A"},
        {13, " time service    :  "},
        {17, " observing site  :  "},
        {21, " year mm dd  UT mi se ph    star     mag      phase elon Sun Moon    CA   N O T E S  "},
    };
    for (const auto& [i, text] : rows) {
        EXPECT_EQ(english[i], text) << i;
        // The title in row 1 is checked by its text alone; the other translated rows must keep the
        // Polish width so that the form's columns stay aligned.
        if (i != 1) EXPECT_EQ(width(english[i]), width(form[i])) << i;
    }
    // Any row not listed above must be the same in both languages, so a newly translated line has
    // to be added to rows.
    for (size_t i = 0; i < form.size(); ++i)
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.first == i; }))
            EXPECT_EQ(english[i], form[i]) << i;
}

// The disc is 350 across and the inset is 3.5 times the percentage, with halves rounded to the
// even number: 49 gives 171.5 and so 172, 51 gives 178.5 and so 178. The half width is the
// distance of the inset from 175. From 50 percent on the ellipse is lit, below that it is dark,
// and 'E' as the phase sign counts as 100 percent whatever the number says.
TEST(OccultationReview, IlluminationAndTerminator) {
    auto line = [](const char* percent, char phase) {
        std::string l = "2025 01 05  03 04 09  D  Aldebaran  0.9        45+   88       120  05N 123  45";
        l.replace(46, 3, percent);
        l[49] = phase;
        return l;
    };
    const struct {
        const char* Percent;
        char Phase;
        int K, Inset, HalfWidth;
        bool Lit;
    } cases[] = {{" 49", '+', 49, 172, 3, false}, {" 51", '+', 51, 178, 3, true}, {" 50", '-', 50, 175, 0, true},
                 {" 25", '+', 25, 88, 87, false},  {"  0", '+', 0, 0, 175, false}, {"100", '-', 100, 350, 175, true},
                 {" 45", 'E', 100, 350, 175, true}, {"  5", '-', 5, 18, 157, false}};
    for (const auto& c : cases) {
        const TReviewPicture p = ReviewPicture(line(c.Percent, c.Phase), 400, 300, "polski");
        EXPECT_EQ(p.Percent, c.K) << c.Percent;
        EXPECT_EQ(TerminatorInset(p.Percent), c.Inset) << c.Percent;
        // Past 50 percent the left and right edges change places: at 51 they are 225 + 178 = 403
        // and 575 - 178 = 397. Hence the absolute value, 6 / 2 = 3.
        EXPECT_EQ(std::abs(p.Terminator.Right - p.Terminator.Left) / 2, c.HalfWidth) << c.Percent;
        EXPECT_EQ(p.Terminator.Top, 125);
        EXPECT_EQ(p.Terminator.Bottom, 475);
        EXPECT_EQ(p.TerminatorLit, c.Lit) << c.Percent;
        EXPECT_EQ(p.UnlitLeft, c.Phase == '+') << c.Percent;
    }
    EXPECT_THROW(ReviewPicture(line("   ", '+'), 400, 300, "polski"), vcl::EConvertError);
}

// The angle runs along the limb from the N or S cusp, towards the dark side without a sign and
// towards the lit side with a minus. For '-' and "-40N" the marker goes left: x = 400 - 175 sin
// 40° = 288, y = 300 - 175 cos 40° = 166. The same angle under '+' mirrors to x = 512. "+30N"
// gives no marker; the filter writes a blank in place of a plus.
TEST(OccultationReview, StarMarkerOnTheLimb) {
    auto line = [](char phase, const char* cusp) {
        std::string l = "2025 01 05  03 04 09  D  Aldebaran  0.9        45+   88       120  05N 123  45";
        l[49] = phase;
        l.replace(66, 4, cusp);
        return l;
    };
    const struct {
        char Phase;
        const char* Cusp;
        bool Shown;
        int X, Y;
    } cases[] = {{'+', " 00N", true, 400, 125}, {'+', " 90N", true, 225, 300}, {'-', " 90S", true, 575, 300},
                 {'-', "-40N", true, 288, 166}, {'-', " 40S", true, 512, 434},
                 {'+', "-40N", true, 512, 166}, {'+', " 40S", true, 288, 434},
                 {'E', " 00N", false, 0, 0}, {'+', "+30N", false, 0, 0}};
    for (const auto& c : cases) {
        const TReviewPicture p = ReviewPicture(line(c.Phase, c.Cusp), 400, 300, "polski");
        EXPECT_TRUE(p.DiscDrawn) << c.Cusp;
        EXPECT_EQ(p.MarkerShown, c.Shown) << c.Phase << c.Cusp;
        if (c.Shown) {
            EXPECT_EQ(p.Marker, (TPoint{c.X, c.Y})) << c.Phase << c.Cusp;
        }
    }
    // Full Moon ("E" as the phase sign) but no eclipse: a white disc and no marker.
    const TReviewPicture full = ReviewPicture(line('E', " 05N"), 400, 300, "english");
    EXPECT_FALSE(full.Eclipse);
    EXPECT_FALSE(full.MarkerShown);
    EXPECT_TRUE(full.TerminatorLit);
    EXPECT_EQ(full.Terminator, (TRect{225 + 350, 125, 575 - 350, 475}));
    EXPECT_EQ(full.AxisCaption, "CA - Angle to the terminator");
    EXPECT_EQ(full.Date, "2025 01 05");
    EXPECT_EQ(full.Time, "03 04 09 UT");
    EXPECT_EQ(full.Magnitude, " 0.9 mag");
    EXPECT_EQ(full.Cusp, " 05N");
    // Without a cusp angle only the axis is drawn.
    EXPECT_FALSE(ReviewPicture(line('+', " 0  "), 400, 300, "polski").DiscDrawn);
}

// The 'E' at index 51 marks the eclipse, unlike an 'E' at index 49, which is only the phase sign.
// The star is then placed by the vertex angle at 75..77 instead of the cusp angle.
TEST(OccultationReview, EventDuringALunarEclipse) {
    std::string l = "2025 09 07  21 15 09  R      Nunki  2.1        45+   88       120  05N 123  45";
    l.replace(46, 3, "100");
    l[51] = 'E';
    l.replace(75, 3, " 40");
    const TReviewPicture pl = ReviewPicture(l, 400, 300, "polski");
    EXPECT_TRUE(pl.Eclipse);
    EXPECT_FALSE(pl.DiscDrawn);
    EXPECT_EQ(pl.EclipseCaption, "Zaćmienie Księżyca");
    EXPECT_EQ(pl.Cusp, "Kąt od zenitu =  40       Zjawisko = odkrycie");
    EXPECT_EQ(pl.AxisCaption, "PA - kąt od bieguna");
    EXPECT_EQ(pl.Magnitude, " 2,1 mag");  // as the list shows it, whichever sign the line carries
    // At 40° from the top on a radius of 175, the offsets are 175 sin 40° = 112 to the left and
    // 175 cos 40° = 134 upwards; both coordinates are then reduced by 7.
    EXPECT_EQ(pl.EclipseStar, (TPoint{400 - 112 - 7, 300 - 134 - 7}));
    const TReviewPicture en = ReviewPicture(l, 400, 300, "english");
    EXPECT_EQ(en.EclipseCaption, "Lunar eclipse");
    EXPECT_EQ(en.Cusp, "From Zenith ->  40       Ph = R");
    EXPECT_EQ(en.AxisCaption, "PA - Angle to the North Pole");
    EXPECT_EQ(en.Magnitude, " 2.1 mag");
    l[22] = 'M';
    EXPECT_EQ(ReviewPicture(l, 400, 300, "polski").Cusp, "Kąt od zenitu =  40       Zjawisko = minięcie");
    l.replace(75, 3, " ab");
    EXPECT_THROW(ReviewPicture(l, 400, 300, "polski"), vcl::EConvertError);
}

// Zone and summer hours are added together and may carry the day by one, but month and year stay
// as they were. 1 March 02:00 at -5 gives day 0 of March, and 31 December 23:59:59 at +1 gives day
// 32, so callers must not take the result for a valid date unchecked.
TEST(OccultationReview, EventLocalTime) {
    const struct {
        const char* Date;
        const char* Time;
        int Zone, Summer;
        TLocalDateTime Out;
    } cases[] = {{"2025 05 07", "23 30 00", 1, 1, {2025, 5, 8, 1, 30, 0, 0}},
                 {"2025 05 07", "02 00 00", -5, 0, {2025, 5, 6, 21, 0, 0, 0}},
                 {"2025 03 01", "02 00 00", -5, 0, {2025, 3, 0, 21, 0, 0, 0}},  // day 0: the date check's
                 {"2025 12 31", "23 59 59", 1, 0, {2025, 12, 32, 0, 59, 59, 0}},
                 {"2025 01 05", "03 04 09", 1, 0, {2025, 1, 5, 4, 4, 9, 0}}};
    for (const auto& c : cases) {
        const TLocalDateTime f = EventLocalTime(c.Date, c.Time, c.Zone, c.Summer);
        EXPECT_EQ((std::array<int, 6>{f.Year, f.Month, f.Day, f.Hour, f.Minute, f.Second}),
                  (std::array<int, 6>{c.Out.Year, c.Out.Month, c.Out.Day, c.Out.Hour, c.Out.Minute, c.Out.Second}))
            << c.Date << " " << c.Time;
    }
    EXPECT_THROW(EventLocalTime("2025 xx 07", "23 30 00", 1, 0), vcl::EConvertError);
    // All three time fields are required; a missing seconds field is an error, not zero.
    EXPECT_THROW(EventLocalTime("2025 05 07", "23 30", 1, 0), vcl::EConvertError);
}

}  // namespace
