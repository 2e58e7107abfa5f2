// The lists and the Jupiter picture as plain values: the phenomena lines converted, the day's
// texts, the month and year windows, the instant of a table line, and where the disc, the
// dots and the direction labels stand; the moons' offsets against an independent theory.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/celvo_astro.h"
#include "core/galilean.h"
#include "core/time_globals.h"
#include "events/model/event_lists.h"
#include "vcl/runtime/errors.h"

namespace {

using namespace events;

// The source line pads day and hour with blanks and names the month. The result puts the date
// first and fills with zeros, so " 7 Jan 2026  9:05" becomes "2026 01 07  09:05", the form the
// day's filter below takes.
TEST(PhenomenonLine, ConvertedWithPaddedDayAndTime) {
    struct Case {
        const char* line;
        bool english;
        const char* converted;
    } const cases[] = {
        {" II  Sha sta      7 Jan 2026  9:05", false, "2026 01 07  09:05  II  Cień      początek  "},
        {"III  Tra end     17 Dec 2026 23:41", false, "2026 12 17  23:41 III  Tranzyt   koniec    "},
        {"  I  Ecl sta     17 Dec 2026 23:41", true, "2026 12 17  23:41   I  Eclipse     start"},
        {" IV  Occ end      1 Feb 2026  0:00", true, "2026 02 01  00:00  IV  Occultation end  "},
        // An unknown code or month adds nothing.
        {" IV  Xyz foo      1 Foo 2026  0:00", true, "2026 01  00:00  IV  "},
    };
    // The comparison includes trailing blanks, because the words are padded to fixed widths:
    // "początek" and "koniec" both fill ten letters, "start" and "end" five. In the last case the
    // month drops out together with its blank, so the 01 left in "2026 01" is the day.
    for (const Case& c : cases) EXPECT_EQ(ConvertPhenomenonLine(c.line, c.english), c.converted) << c.line;
}

TEST(DayTexts, OnlyTheLinesOfTheDayAfterTheHeader) {
    // The lines of the 10th and the 11th stand side by side to show that the date decides, not the
    // place in the list. "garbage" has no date and must be passed over without an exception.
    const std::vector<std::string> converted = {"2026 03 10  23:50  II  Cień      początek  ",
                                                "2026 03 11  01:10   I  Tranzyt   początek  ",
                                                "2026 03 11  03:00   I  Tranzyt   koniec    ", "garbage"};
    // Four lines are the two heading lines plus the two events of 11 March. The event lines get
    // two leading blanks and are otherwise unchanged.
    const auto memo = DayPhenomena(converted, 2026, 3, 11, false);
    ASSERT_EQ(memo.size(), 4u);
    EXPECT_EQ(memo[0], "  Zjawiska w układzie księżyców Jowisza  UT");
    EXPECT_EQ(memo[2], "  2026 03 11  01:10   I  Tranzyt   początek  ");
    // A day without events still gives the two heading lines, so the caller never gets an empty
    // list for it.
    EXPECT_EQ(DayPhenomena(converted, 2026, 3, 12, true).size(), 2u);

    // The first entry is blank, as in GrsTransitLines, where a count of 2 goes with three entries.
    const std::vector<std::string> grs = {"", "2026 03 10  06:55  16:50", "2026 03 11  02:46  12:42",
                                          "2026 03 11  22:38"};
    EXPECT_EQ(GrsCaption(grs, 2026, 3, 11, false), "Tranzyty WCP w czasie UT: 2026 03 11  22:38");  // the last one
    EXPECT_EQ(GrsCaption(grs, 2026, 3, 10, true), "GRS transits - UT: 2026 03 10  06:55  16:50");
    // With no line for the day the whole caption is empty; the words before the date are not shown
    // alone.
    EXPECT_EQ(GrsCaption(grs, 2026, 3, 12, true), "");
    EXPECT_EQ(UtCaption(2011, 10, 8, 0, 4, 5), "2011 10 08    00:04:05 UT");
}

TEST(PhaseList, ThreeMonthsInOrderOverTheYearsEnd) {
    std::vector<std::string> table;
    // Two lines a month, A and B, show that a month is taken whole and its lines keep the table's
    // order.
    for (const char* ym : {"2011 10", "2011 11", "2011 12", "2012 01", "2012 02", "2012 03"})
        for (const char* rest : {" 05  10:30:44  A", " 20  04:20:38  B"}) table.push_back(std::string(ym) + rest);
    // Shortens a list to month and last letter, so that one string checks the choice, the order
    // and the absence of other lines.
    auto months = [](const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l.substr(0, 7) + l.substr(l.size() - 1) + ",";
        return s;
    };
    // The month asked for is the middle one: January 2012 brings December 2011 and February 2012
    // with it, so the choice has to cross the year's end.
    EXPECT_EQ(months(PhaseList(table, {2012, 1})), "2011 12A,2011 12B,2012 01A,2012 01B,2012 02A,2012 02B,");
    EXPECT_EQ(months(PhaseList(table, MonthAfter({2011, 12}))), "2011 12A,2011 12B,2012 01A,2012 01B,2012 02A,2012 02B,");
    EXPECT_EQ(MonthBefore({2012, 1}), (TYearMonth{2011, 12}));
    EXPECT_EQ(MonthAfter({2024, 12}), (TYearMonth{2025, 1}));
    // A year that is not a number throws; the line is not skipped in silence.
    EXPECT_THROW(PhaseList({"20x1 01 05"}, {2012, 1}), vcl::EConvertError);
}

// The window reaches four years to either side of its year, both ends included: 2012 gives 2008 to
// 2016. The table has one eclipse a year, hence nine lines.
TEST(EclipseWindow, NineYearsAroundTheWindowYear) {
    std::vector<std::string> table;
    for (int y = 1990; y <= 2025; ++y) table.push_back(std::to_string(y) + " 05 18  05:33:49  Total");
    // Takes the first and last line, so it may be used only where the window is not empty; the
    // year 2100 is therefore checked directly.
    const auto years = [&](int w) {
        const auto lines = EclipseWindow(table, w);
        return std::make_pair(lines.front().substr(0, 4), lines.back().substr(0, 4));
    };
    EXPECT_EQ(years(2012), std::make_pair(std::string("2008"), std::string("2016")));
    EXPECT_EQ(EclipseWindow(table, 2012).size(), 9u);
    EXPECT_EQ(years(1998), std::make_pair(std::string("1994"), std::string("2002")));
    // The function does not move a window that lies outside the table back into it; it returns no
    // lines.
    EXPECT_TRUE(EclipseWindow(table, 2100).empty());
}

// The lists show each eclipse's kind and decimal mark in the language in force, and the columns
// after the kind stay where the table has them; a line turns into the other language and back.
TEST(EclipseLineInLanguage, KeepsTheKindOfTheLanguageAndTheColumnsAfterIt) {
    // The table carries the kind in both languages, the shown line in one, with blanks in place of
    // the other. Widths count letters, not bytes: "Całkowite" is nine letters but ten bytes in
    // UTF-8, so padding by bytes would shift the columns after it.
    const struct {
        const char *table, *polish, *english;
    } cases[] = {
        {"1901 05 18  05:33:49  Całkowite  Total    06m34s  1,0689",
         "1901 05 18  05:33:49  Całkowite           06m34s  1,0689",
         "1901 05 18  05:33:49  Total               06m34s  1.0689"},
        {"1901 11 11  07:28:21  Obrączkowe Annular  10m54s  0,9223",
         "1901 11 11  07:28:21  Obrączkowe          10m54s  0,9223",
         "1901 11 11  07:28:21  Annular             10m54s  0.9223"},
        {"1902 04 08  14:05:06  Częściowe  Partial          0,0696",
         "1902 04 08  14:05:06  Częściowe                   0,0696",
         "1902 04 08  14:05:06  Partial                     0.0696"},
        {"2013 11 03  12:46:28  Hybrydowe  Hybrid   01m40s  1,0159",
         "2013 11 03  12:46:28  Hybrydowe           01m40s  1,0159",
         "2013 11 03  12:46:28  Hybrid              01m40s  1.0159"},
        {"1901 05 03  18:30:38  Półcieniowe Penumbral  -0,030   1,046",
         "1901 05 03  18:30:38  Półcieniowe            -0,030   1,046",
         "1901 05 03  18:30:38  Penumbral              -0.030   1.046"},
        {"1902 04 22  18:52:38  Całkowite   Total       1,336   2,404   225 min    85 min",
         "1902 04 22  18:52:38  Całkowite               1,336   2,404   225 min    85 min",
         "1902 04 22  18:52:38  Total                   1.336   2.404   225 min    85 min"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EclipseLineInLanguage(c.table, false), c.polish);
        EXPECT_EQ(EclipseLineInLanguage(c.table, true), c.english);
        // Here the input holds only one language's word, so the kind must be recognised from
        // either word alone, and the decimal mark must change in both directions.
        EXPECT_EQ(EclipseLineInLanguage(c.polish, true), c.english);  // a change of language while shown
        EXPECT_EQ(EclipseLineInLanguage(c.english, false), c.polish);
        // the line still stands for its instant
        EXPECT_EQ(EclipseLineInstant(EclipseLineInLanguage(c.table, true)).Second,
                  EclipseLineInstant(c.table).Second);
    }
    // Lines without a known kind, or too short, are shown as they are.
    for (const char* line : {"", "1901 05 18", "1901 05 18  05:33:49  ", "1901 05 18  05:33:49  Total",
                             "1901 05 18  05:33:49  Inne  Other  1,0"})
        EXPECT_EQ(EclipseLineInLanguage(line, false), line == std::string("1901 05 18  05:33:49  Total")
                                                          ? "1901 05 18  05:33:49  Całkowite "
                                                          : line);
}

TEST(TableInstant, SecondsFromColumn19OnlyWhenColumn18IsNotBlank) {
    // Columns count from 1. "2026 08 12  17:46" fills 17, column 18 is blank and column 19 already
    // belongs to "Total", so reading seconds there would fail.
    const TTableInstant a = EclipseLineInstant("2026 08 12  17:46 Total");
    EXPECT_EQ(a.Hour, 17);
    EXPECT_EQ(a.Minute, 46);
    EXPECT_EQ(a.Second, 0);
    EXPECT_EQ(EclipseLineInstant("2026 08 12  17:46:02  Total").Second, 2);
    EXPECT_EQ(PhaseLineInstant("2012 01 09  07:30:13  Pełnia").Second, 13);
    // A phase line must have its seconds; only the eclipse reader accepts a line that ends at the
    // minute.
    EXPECT_THROW(PhaseLineInstant("2012 01 09  07:30"), vcl::EConvertError);
    EXPECT_THROW(EclipseLineInstant("2012 0x 09  07:30"), vcl::EConvertError);
    // Julian days begin at noon, so 12:00 gives a whole number.
    EXPECT_DOUBLE_EQ(TableInstantJD({2000, 1, 1, 12, 0, 0}), 2451545.0);
}

TEST(JupiterPictureLayout, DiscDotsAndLabels) {
    TJupiterPictureInput in;
    in.DiscRadius = 20;
    in.Zoom = 1;
    in.Width = 1000;
    in.Height = 700;
    in.NorthWidth = in.SouthWidth = 24;
    in.NorthHeight = in.SouthHeight = 24;
    // Offsets are in disc radii, positive to the right and up while north is up. With a radius of
    // 20 pixels, 2 is 40 pixels right and 0.5 is 10 up.
    in.MoonX = {2, -3, 10.5, 0};
    in.MoonY = {0.5, 0, -1, 0};
    const TJupiterPicture p = JupiterPicture(in);
    EXPECT_EQ(p.Disc, (TPixelBox{480, 330, 40, 40}));
    EXPECT_EQ(p.DotSize, 5);  // Round(1.2) is raised to 5
    // Each dot centred on its offset: Io 40 px right and 10 px up of the centre (500, 350).
    EXPECT_EQ(p.Dots[0], (TPixelBox{500 + 40 - 2, 350 - 10 - 2, 5, 5}));
    EXPECT_EQ(p.Dots[2], (TPixelBox{500 + 210 - 2, 350 + 20 - 2, 5, 5}));
    // The label starts 3 pixels left of the dot's left edge and 20 above its top.
    EXPECT_EQ(p.LabelLeft[0], 500 + 40 - 2 - 3);
    EXPECT_EQ(p.LabelTop[0], 350 - 10 - 2 - 20);
    EXPECT_LT(p.NorthTop, p.Disc.Top);
    EXPECT_GT(p.SouthTop, p.Disc.Top + p.Disc.Height);

    in.NorthUp = false;  // turned: positive X to the left, "S" above
    const TJupiterPicture t = JupiterPicture(in);
    // Adding 2, half of the 5 pixel dot in whole numbers, gives the dot's centre to compare with
    // the picture's centre.
    EXPECT_LT(t.Dots[0].Left + 2, 500);
    EXPECT_GT(t.Dots[0].Top + 2, 350);
    EXPECT_LT(t.SouthTop, t.Disc.Top);
    // The two labels have the same height here, so turning the picture exchanges their places
    // exactly.
    EXPECT_EQ(t.SouthTop, p.NorthTop);
    EXPECT_EQ(t.NorthTop, p.SouthTop);

    in.Zoom = 3;  // a larger picture, larger dots
    in.DiscRadius = 45;
    // The disc's radius is now 45 * 3 = 135 pixels. The dot grows in proportion, 1.2 * 135 / 20 =
    // 8.1, rounded to 8, and the minimum of 5 no longer applies.
    EXPECT_EQ(JupiterPicture(in).DotSize, 8);
    EXPECT_EQ(JupiterPicture(in).Disc.Width, 270);
}

// The offsets the panel draws against astronomy-engine's JupiterMoons at a handful of
// instants (fixtures/jupiter_moons_reference.txt, its script and README beside it): the
// theory of the phenomena lists, within 0.02 Jupiter radii.
TEST(JupiterMoonOffsets, AgreeWithAnIndependentTheory) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/events_model/fixtures/jupiter_moons_reference.txt");
    ASSERT_TRUE(in);
    std::string line;
    int rows = 0;
    double worst = 0;
    TCelvoAstro astro;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        double jd = 0;
        s >> jd;
        // Ksiezyce_Jowisza takes no arguments: the instant goes in through CurrentJD and the
        // offsets come out in GalileanMoonX and GalileanMoonY, so this must be set before the
        // call.
        CurrentJD = jd;
        astro.Ksiezyce_Jowisza();
        // These arrays count the moons from 1, unlike the picture's Dots, which start at 0.
        for (int k = 1; k <= 4; ++k) {
            double x = 0, y = 0;
            s >> x >> y;
            const double d = std::hypot(static_cast<double>(GalileanMoonX[k]) - x, static_cast<double>(GalileanMoonY[k]) - y);
            worst = std::max(worst, d);
            EXPECT_LT(d, 0.02) << "moon " << k << " at " << jd;
        }
        ++rows;
    }
    // Guards against a fixture that is empty or cut short, with which the loop would compare
    // little or nothing and still pass.
    EXPECT_EQ(rows, 8);
    RecordProperty("worst_radii", std::to_string(worst));
    std::printf("largest offset difference: %.3f Jupiter radii\n", worst);
}

}  // namespace
