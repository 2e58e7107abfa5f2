// The chart's later layers as plain values: the bodies' order, sizes and page test, the
// object cross, the figure lines' reset, near test and jump limit, the choice of star set
// and its limits, the star labels (the Pleiades both ways, Bayer letters and Flamsteed
// numbers, the double-star strokes), the double and variable stars' filters, the label
// file's reader and the Greek letter table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "chart/model/body_layers.h"
#include "chart/model/chart_globals.h"
#include "chart/model/greek_letters.h"
#include "chart/model/page_layout.h"
#include "chart/model/star_labels.h"
#include "chart/model/star_layers.h"
#include "core/moon_sun_altitude.h"
#include "state/text_catalogues.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"

namespace later_layers_test {

using chart::TChartPoint;
using chart::TChartSegment;

// A cylindrical chart centred at `ra` hours and `dec` degrees (north) over `range` hours:
// with 2 hours, 1000 pixels an hour and 66.7 a degree.
chart::TChartParams Cylindrical(int ra, int range, int dec = 0) {
    chart::TMapSettings s;
    s.SetValue("SpinEdit32", ra);
    s.SetValue("SpinEdit34", dec);
    s.SetValue("SpinEdit33", static_cast<int>(range));
    // The radio button picks the cylindrical projection; the three spin edits give its centre and
    // width. With a range of 2 hours the chart's centre falls on pixel (1000, 1000) and right
    // ascension grows to the left, so a point one hour east of the centre has x = 0. The expected
    // pixels below rest on this.
    s.SetChecked("RadioButton10", true);
    return chart::ChartParameters(s);
}

// The first two numbers are the left edge and the width: x runs from 100 to 100 + 1800 = 1900,
// which puts the chart's centre at x = 1000 in the middle of the page.
const chart::TPageRect Page{100, 1800, 1700, 150};

// ---------------------------------------------------------------- bodies and the object cross

class BodyLayer : public ::testing::Test {
protected:
    // Planet places are global arrays counted from 1, so slot 0 is left alone. Refilling each slot
    // before every test of this fixture keeps a distance changed in one test from reaching the
    // next.
    void SetUp() override {
        // Every planet at the chart's middle, Mercury and Venus near.
        for (int k = 1; k <= PlanetSlotCount; ++k) {
            PlanetRA[k] = 6;
            PlanetDec[k] = 0;
            PlanetDistance[k] = 0.5L;
        }
        places.SunRA = 6;
        places.MoonRA = 6;
    }
    std::vector<std::string> Names(const chart::TPageRect& page = Page) {
        std::vector<std::string> out;
        for (const chart::TBodyMark& b : chart::BodyLayer(chart, page, 5, places, 3.14159265358979L))
            out.push_back(b.Name);
        return out;
    }
    chart::TChartParams chart = Cylindrical(6, 2);
    chart::TBodyPlaces places;
};

TEST_F(BodyLayer, MercuryAndVenusTwiceWhileNearerThanOneUnit) {
    // The expected order is the drawing order. With both distances at 0.5, Mercury and Venus stand
    // once among the planets and once more between the Sun and the Moon, which makes twelve marks.
    const std::vector<std::string> all{"Merkury", "Wenus", "Mars",   "Jowisz",  "Saturn", "Uran",
                                       "Neptun",  "Pluton", "Słońce", "Merkury", "Wenus", "Księżyc"};
    EXPECT_EQ(Names(), all);
    // The limit is strict: 0.99 gives both marks, while exactly 1.0 gives none, so the count drops
    // from two to zero and not to one.
    struct Case {
        long double distance;
        size_t mercuries;
    } cases[] = {{0.99L, 2}, {1.0L, 0}, {1.5L, 0}};
    for (const Case& c : cases) {
        PlanetDistance[1] = c.distance;
        const auto names = Names();
        EXPECT_EQ(static_cast<size_t>(std::count(names.begin(), names.end(), "Merkury")), c.mercuries) << c.distance;
    }
    // The second Mercury comes after the Sun, so it lies over the Sun's disc.
    PlanetDistance[1] = 0.99L;
    const auto names = Names();
    // The reverse search's base() points one past the last Mercury, so 1 is taken off to get its
    // index. In the full list the Sun has index 8 and the last Mercury index 9.
    EXPECT_LT(std::find(names.begin(), names.end(), "Słońce") - names.begin(),
              std::find(names.rbegin(), names.rend(), "Merkury").base() - names.begin() - 1);
}

TEST_F(BodyLayer, SizesOffsetsAndSaturnsRing) {
    const auto marks = chart::BodyLayer(chart, Page, 5, places, 3.14159265358979L);
    // Returns a copy of the first mark with the name; for Venus, which is listed twice, that is
    // the one before the Sun. The name must be in the layer, as the search result is dereferenced
    // directly.
    const auto find = [&](const std::string& name) {
        return *std::find_if(marks.begin(), marks.end(), [&](const auto& m) { return name == m.Name; });
    };
    EXPECT_EQ(find("Jowisz").Half, 10);
    EXPECT_EQ(find("Jowisz").Entry, 139);
    EXPECT_EQ(find("Neptun").Half, 4);
    EXPECT_EQ(find("Wenus").LabelOffsetY, 13);
    EXPECT_TRUE(find("Saturn").Ring);
    // The ring's box is centred on the planet's point and much wider than high: 19 pixels to each
    // side (981 to 1019) and 4 up and down (996 to 1004).
    const chart::TRingBox ring = chart::SaturnRing({1000, 1000}, 5);
    EXPECT_EQ(ring.X1, 981);
    EXPECT_EQ(ring.X2, 1019);
    EXPECT_EQ(ring.Y1, 996);
    EXPECT_EQ(ring.Y2, 1004);
    // The Sun's label sits below its disc of at least 20.
    EXPECT_EQ(find("Słońce").Half, 20);
    EXPECT_EQ(find("Słońce").LabelOffsetY, 30);
}

// The page test looks at the body's centre point, not at its disc. With the left edge on that
// point all twelve marks stay; moving the edge one pixel to the right drops them all, although the
// discs would still reach over it.
TEST_F(BodyLayer, OnlyBodiesOnThePageIncludingItsEdge) {
    const TChartPoint p = chart::ProjectChartPoint(chart, 6, 0);
    const chart::TPageRect edge{p.X, 200, 1800, 100};        // the point on the left edge
    const chart::TPageRect beyond{p.X + 1, 200, 1800, 100};  // one pixel outside it
    EXPECT_EQ(Names(edge).size(), 12u);
    EXPECT_TRUE(Names(beyond).empty());
}

TEST(SunMoonHalfSize, NeverBelowTwentyAndGrowingWithTheDisc) {
    struct Case {
        long double diameter, range;
        int32_t half;
    } cases[] = {
        {0.533L, 24, 20},  // the Sun on the widest chart
        {0.533L, 1, 38},   // S = Round(74.95) = 75, R = Round(37.5), halves to the even 38
        {0.533L, 0.5L, 75},
        {0.0L, 1, 20},
    };
    // Halving the range doubles the disc before rounding: 149.9 becomes 150, whose half is 75. At
    // range 24 the disc would be about 3 pixels wide, and a zero diameter gives no disc at all, so
    // in both cases the floor of 20 decides.
    for (const Case& c : cases) EXPECT_EQ(chart::SunMoonHalfSize(c.diameter, c.range), c.half) << c.range;
}

TEST(ObjectCross, FourStrokesLeavingFifteenPixelsFree) {
    const auto strokes = chart::ObjectCross({500, 600});
    ASSERT_EQ(strokes.size(), 4u);
    for (const TChartSegment& s : strokes) {
        for (TChartPoint q : {s.A, s.B}) {
            // Each end must share a coordinate with the centre, so the larger of the two
            // differences is simply its distance along the arm. The strokes' ends therefore lie 15
            // or 30 pixels from (500, 600), for example at x = 515 and x = 530.
            const int d = std::max(std::abs(q.X - 500), std::abs(q.Y - 600));
            EXPECT_TRUE(d == 15 || d == 30);
            EXPECT_TRUE(q.X == 500 || q.Y == 600);
        }
    }
}

// ---------------------------------------------------------------- figures

// Right ascension hours 3-9 with tens in 2; declination 18-24, tens or "-" in 17, "-" in 16.
std::string FigureLine(const std::string& ra9, const std::string& dec9) { return ra9 + "      " + dec9; }

TEST(FigureLayer, PointColumnsWithTheirTensAndSigns) {
    // The nine-character fields put the right ascension's tens in column 2 and the declination's
    // sign in column 16 or 17. In "-24,00000" the minus is in 16 and the tens in 17; in "
    // -5,00000" the minus itself takes the tens' column, so the reader has to accept it in either
    // place.
    struct Case {
        std::string line;
        long double ra, dec;
    } cases[] = {
        {FigureLine("  5,91953", "  7,40706"), 5.91953L, 7.40706L},
        {FigureLine(" 14,00000", " 24,00000"), 14, 24},
        {FigureLine(" 14,00000", "-24,00000"), 14, -24},
        {FigureLine("  1,00000", " -5,00000"), 1, -5},
        {FigureLine("  1,00000", "  0,50000"), 1, 0.5L},
    };
    for (const Case& c : cases) {
        const chart::TSkyPoint p = chart::FigurePoint(c.line);
        EXPECT_NEAR(p.RaHours, c.ra, 1e-9) << c.line;
        EXPECT_NEAR(p.DecDegrees, c.dec, 1e-9) << c.line;
    }
    // The letter stands in the tens' column, outside the seven characters of the main number. The
    // error shows that this column is converted too and not passed over when it is unreadable.
    EXPECT_THROW(chart::FigurePoint(FigureLine(" x1,00000", "  0,50000")), vcl::EConvertError);
}

TEST(FigureLayer, KLinesResetNearTestAndJumpLimit) {
    TempProgramFolder folder;
    // 1000 pixels an hour, 66.7 a degree; x = 1000 - 1000 (ra - 6).
    folder.Put("figures.txt", "K A\r\n" +
                                  FigureLine("  7,00000", "  0,00000") + "\r\n" +  // (0, 1000)
                                  FigureLine("  8,00000", "  0,00000") + "\r\n" +  // (-1000, 1000): near
                                  FigureLine("  8,00100", "  0,00000") + "\r\n" +  // (-1001, 1000): not
                                  "K B 5,0000 10,00000\r\n" +
                                  FigureLine("  6,00000", "  0,00000") + "\r\n" +  // first: nothing
                                  FigureLine("  4,40000", "  0,00000") + "\r\n" +  // 1600 away
                                  FigureLine("  4,41000", "  0,00000") + "\r\n" +  // 10 away
                                  FigureLine("  6,00000", " 24,00000") + "\r\n");  // dy 1600
    // Starting from 0 makes the later check meaningful: the 1000 found in this global afterwards
    // must have been set by the calls in between, so the caller need not prepare the margin.
    ChartClipMargin = 0;
    const auto segments = chart::FigureLayer(Cylindrical(6, 2), "./figures.txt");
    // Two segments remain. In the first figure x = -1000 is still near and -1001 is not, so the
    // second line falls away. In the second, the jumps of 1600 pixels, across from 1000 to 2600
    // and then vertically to 24 degrees, are left out, while the step from 2600 to 2590 is drawn.
    // The K line between the figures keeps them unjoined.
    const std::vector<TChartSegment> expected{{{0, 1000}, {-1000, 1000}}, {{2600, 1000}, {2590, 1000}}};
    EXPECT_EQ(segments, expected);
    EXPECT_EQ(ChartClipMargin, 1000);
    EXPECT_THROW(chart::FigureLayer(Cylindrical(6, 2), "./none.txt"), vcl::EInOutError);
}

// ---------------------------------------------------------------- stars

TStarRecord Star(double ra, double magnitude) {
    // The declination keeps its default, which puts these stars on the chart's middle row, y =
    // 1000. Valid has to be set by hand: a default record counts as an unreadable line and makes
    // the star layer throw.
    TStarRecord r;
    r.RaHours = ra;
    r.Magnitude = magnitude;
    r.Valid = true;
    return r;
}

class StarLayer : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    // The zones are globals shared by the whole test program, so they are emptied afterwards as
    // well, or these made-up stars would still be there for later tests.
    void TearDown() override { Clear(); }
    static void Clear() {
        for (int z = 0; z <= StarZoneCount; ++z) {
            StarZones[z].clear();
            StarZones12[z].clear();
            StarZoneLineCount[z] = StarZoneLineCount12[z] = 0;
        }
        FaintStarZonesLoaded = true;  // the faint set is what the test puts in it
    }
    static void Zone(std::vector<TStarRecord>* set, int32_t* count, int z, std::vector<TStarRecord> stars) {
        // Index 0 of a zone holds a filler and the stars start at 1, while the count leaves the
        // filler out: two stars give a vector of three records and a count of 2. The filler is not
        // valid, so a layer that started at 0 would report it as unreadable.
        set[z] = {TStarRecord{}};
        set[z].insert(set[z].end(), stars.begin(), stars.end());
        count[z] = static_cast<int32_t>(stars.size());
    }
    std::vector<double> Magnitudes(int32_t range) {
        std::vector<double> out;
        // The size rule passed in returns the magnitude times 100 in place of a radius, so each
        // disc tells which star it came from: 9.4 becomes 940 and is divided back below. Rounding
        // is needed because plain truncation could turn 940 into 939.
        for (const chart::TStarDisc& d : chart::StarLayer(chart, range, [](long double m) {
                 return static_cast<int32_t>(std::lround(static_cast<double>(m) * 100));
             }))
            out.push_back(d.R / 100.0);
        return out;
    }
    chart::TChartParams chart = Cylindrical(6, 2);
};

TEST_F(StarLayer, RangeChoosesTheSetAndItsLimits) {
    // Ten-magnitude set in zones 1 and 30, the twelve-magnitude set in zone 2.
    Zone(StarZones, StarZoneLineCount, 1, {Star(6, 9.4), Star(6, 9.6)});
    Zone(StarZones, StarZoneLineCount, 30, {Star(6.5, 2.0)});
    Zone(StarZones12, StarZoneLineCount12, 2, {Star(6, 9.6), Star(6, 10.0), Star(6, 10.05)});
    // The range is in tenths of a magnitude, so 95 means a limit of 9.5: 9.4 passes and 9.6 does
    // not. Zone 30 follows zone 1, which is why the bright 2.0 comes last. At 100 the other set
    // replaces this one altogether: neither 9.4 nor 2.0 appears, 10.0 lies on the limit and stays,
    // and 10.05 is dropped.
    EXPECT_EQ(Magnitudes(95), (std::vector<double>{9.4, 2.0}));
    EXPECT_EQ(Magnitudes(100), (std::vector<double>{9.6, 10.0}));  // no 9.99999 ceiling
    EXPECT_EQ(Magnitudes(65), (std::vector<double>{2.0}));
}

TEST_F(StarLayer, WholeBitmapBoundsIncludedAndUnreadableRecordsReported) {
    // x = 1000 - 1000 (ra - 6): 7 h at x = 0, 7.001 h at x = -1; 5 h at 2000.
    Zone(StarZones, StarZoneLineCount, 1, {Star(7, 5), Star(7.001, 5), Star(5, 5), Star(4.999, 5)});
    // A constant radius leaves the position as the only thing that decides. The stars at x = 0 and
    // x = 2000 are kept, and those one pixel further out, at -1 and 2001, are not.
    const auto discs = chart::StarLayer(chart, 65, [](long double) { return 1; });
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[0].P, (TChartPoint{0, 1000}));
    EXPECT_EQ(discs[1].P, (TChartPoint{2000, 1000}));
    // The zone's file name is set because the error message must name the file that holds the
    // unreadable record.
    StarZoneFileNames[1] = "./sort_ccp70_mod_99.txt";
    Zone(StarZones, StarZoneLineCount, 1, {Star(6, 5), TStarRecord{}});
    // A plain try block is used instead of EXPECT_THROW because the message has to be examined as
    // well as the type. FAIL covers the case where nothing is thrown.
    try {
        chart::StarLayer(chart, 65, [](long double) { return 1; });
        FAIL() << "no conversion error";
    } catch (const vcl::EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("sort_ccp70_mod_99.txt"), std::string::npos) << e.what();
    }
}

TEST(StarSizeRadius, DefaultsGiveThreeAtZeroAndNothingAtSix) {
    EXPECT_EQ(chart::StarSizeRadius(0, 65, 20, 2), 3);
    EXPECT_EQ(chart::StarSizeRadius(6, 65, 20, 2), 0);
    // At the very limit of the range the radius may come out as zero or less, so the test asks
    // only that it be below one pixel.
    EXPECT_LT(chart::StarSizeRadius(6.5L, 65, 20, 2), 1);
}

// ---------------------------------------------------------------- star labels

// A label line: fields by column, the rest blank, 146 characters.
std::string LabelLine(const std::string& ra12, const std::string& dec, const std::string& mag3, const std::string& key,
                      const std::string& flamsteed, const std::string& bayer, char index, const std::string& con,
                      const std::string& name) {
    std::string s(146, ' ');
    // Columns are counted from 1 as in the label file, hence the col - 1; the index character set
    // directly at s[92] is column 93. Replacing as many characters as the text has keeps the line
    // at 146, provided the text ends within it.
    const auto put = [&](size_t col, const std::string& t) { s.replace(col - 1, t.size(), t); };
    put(1, ra12);
    put(14, dec);
    put(28, mag3);
    put(78, key);
    put(85, flamsteed);
    put(89, bayer);
    s[92] = index;
    put(95, con);
    put(99, name);
    // The three offset pairs fill columns 121-126, 131-136 and 141-146, in the order Bayer letter,
    // name, Flamsteed number. The last one ends exactly at the line's end, so a shorter line loses
    // offsets first.
    put(121, "-14+05    +06+07    -12+03");
    return s;
}

TEST(StarLabelFile, ColumnsMagnitudesAndOffsets) {
    const std::string betelgeuse = LabelLine(" 5,919529300", "   7,4070630", "050", "113271", " 58", "Alp", ' ',
                                             "Ori", "Betelgeza");
    const chart::TStarLabelLine b = chart::ParseStarLabelLine(betelgeuse);
    EXPECT_NEAR(b.RaHours, 5.9195293L, 1e-9);
    EXPECT_NEAR(b.DecDegrees, 7.407063L, 1e-9);
    // The magnitude's three digits carry no decimal sign: the first is the whole part and the
    // other two are hundredths, so "050" is 0.50 with a whole part of 0. Both values are kept
    // because the labels' limits use one or the other.
    EXPECT_EQ(b.WholeMagnitude, 0);
    EXPECT_NEAR(b.Magnitude, 0.5L, 1e-12);
    EXPECT_EQ(b.Key, "113271");
    EXPECT_EQ(b.Flamsteed, " 58");
    EXPECT_EQ(b.Bayer, "Alp");
    EXPECT_EQ(b.Constellation, "Ori");
    EXPECT_EQ(b.Name.substr(0, 9), "Betelgeza");
    // The name keeps its full field of 21 characters with the trailing blanks. Code that compares
    // or prints it has to allow for them.
    EXPECT_EQ(b.Name.size(), 21u);
    EXPECT_EQ(b.BayerOffset, (chart::TLabelOffset{-14, 5}));
    EXPECT_EQ(b.NameOffset, (chart::TLabelOffset{6, 7}));
    EXPECT_EQ(b.FlamsteedOffset, (chart::TLabelOffset{-12, 3}));
    // In the first case the minus is separated from the digits by a blank, so sign and number
    // cannot be converted as one piece. The blank or minus in the magnitude's first column makes
    // the whole value 0; the 46 hundredths are not kept.
    struct Case {
        std::string dec, mag;
        long double decDegrees, magnitude;
        int32_t whole;
    } cases[] = {
        {"- 16,7161160", "-46", -16.716116L, 0, 0},  // brighter than 0 counts as 0
        {"  16,7161160", " 46", 16.716116L, 0, 0},   // a blank whole part too
        {"   1,0000000", "379", 1, 3.79L, 3},
    };
    for (const Case& c : cases) {
        const chart::TStarLabelLine s =
            chart::ParseStarLabelLine(LabelLine(" 6,752477000", c.dec, c.mag, "", "", "", ' ', "CMa", ""));
        EXPECT_NEAR(s.DecDegrees, c.decDegrees, 1e-9) << c.dec;
        EXPECT_NEAR(s.Magnitude, c.magnitude, 1e-12) << c.mag;
        EXPECT_EQ(s.WholeMagnitude, c.whole) << c.mag;
    }
    // A line cut before its offsets, or a letter in the magnitude, does not convert.
    EXPECT_THROW(chart::ParseStarLabelLine(betelgeuse.substr(0, 130)), vcl::EConvertError);
    EXPECT_THROW(chart::ParseStarLabelLine(LabelLine(" 1,0", " 1,0", "x00", "", "", "", ' ', "", "")),
                 vcl::EConvertError);
}

TEST(GreekLetters, TableAndUnknownAbbreviations) {
    EXPECT_EQ(chart::GreekGlyph("Alp"), 'a');
    EXPECT_EQ(chart::GreekGlyph("Mu "), 'm');
    EXPECT_EQ(chart::GreekGlyph("The"), 'q');
    EXPECT_EQ(chart::GreekGlyph("Ome"), 'w');
    // Keys are compared at their full width of three characters, so "Mu" without its trailing
    // blank is unknown although "Mu " is in the table. A field trimmed before the lookup would
    // lose its letter.
    EXPECT_EQ(chart::GreekGlyph("Mu"), std::nullopt);
    EXPECT_EQ(chart::GreekGlyph("Xyz"), std::nullopt);
    EXPECT_EQ(chart::GreekGlyph("   "), std::nullopt);
    for (std::string_view a : chart::GreekAbbreviations()) {
        EXPECT_EQ(a.size(), 3u);
        EXPECT_TRUE(chart::GreekGlyph(a).has_value()) << a;
    }
}

class StarLabels : public ::testing::Test {
protected:
    std::vector<chart::TStarLabelDraw> Draw(const std::vector<std::string>& text) {
        std::vector<chart::TStarLabelLine> lines;
        for (const std::string& t : text) lines.push_back(chart::ParseStarLabelLine(t));
        // The size rule is a simple stand-alone formula, 3 minus the magnitude cut to an integer,
        // so stroke lengths can be worked out by hand. The key counter knows a single double star,
        // "  1234" with two entries, and notes every key it is asked for in order.
        return chart::StarLabelLayer(chart, Page, lines, options, [](long double m) { return static_cast<int32_t>(3 - m); },
                                     [this](const std::string& key) {
                                         asked.push_back(key);
                                         return key == "  1234" ? 2 : 0;
                                     });
    }
    static std::vector<std::string> Texts(const std::vector<chart::TChartLabel>& labels) {
        std::vector<std::string> out;
        for (const auto& l : labels) out.push_back(l.Text);
        return out;
    }
    chart::TChartParams chart = Cylindrical(4, 2, 20);
    chart::TStarLabelOptions options;
    std::vector<std::string> asked;
};

// The magnitudes of these four lines are picked against the limits used below: Taygeta 4.30, Maia
// 3.87, Sterope II 6.43 and Aldebaran 0.85. The first three belong to the Pleiades; Aldebaran is
// in the same constellation but outside the cluster and serves as the ordinary star.
const std::string Taygeta = LabelLine(" 3,753470700", "  24,4672690", "430", " 76140", " 19", "   ", ' ', "Tau", "Taygeta");
const std::string Maia = LabelLine(" 3,763811000", "  24,3675440", "387", " 76155", " 20", "   ", ' ', "Tau", "Maia");
const std::string SteropeII =
    LabelLine(" 3,767472100", "  24,5278990", "643", " 76164", " 22", "   ", ' ', "Tau", "Sterope II");
const std::string Aldebaran =
    LabelLine(" 4,598677500", "  16,5093050", "085", " 94027", " 87", "Alp", ' ', "Tau", "Aldebaran");

TEST_F(StarLabels, PleiadesNamesOrTheClustersName) {
    options.NameLimit = 5;
    // Names of the cluster off: Maia unnamed, "Plejady" 8 pixels right of Taygeta's place,
    // also with proper names off.
    for (bool names : {true, false}) {
        options.Names = names;
        const auto d = Draw({Taygeta, Maia, Aldebaran});
        ASSERT_EQ(d[0].Names.size(), 1u);
        EXPECT_EQ(d[0].Names[0].Text, "Plejady");
        const TChartPoint p = chart::ProjectChartPoint(chart, 3.7534707L, 24.467269L);
        // In an offset pair the first number goes down and the second across. Taygeta's +06+07
        // therefore adds 7 to x and 6 to y, and the cluster's name is moved 8 further to the
        // right.
        EXPECT_EQ(d[0].Names[0].At, (TChartPoint{p.X + 7 + 8, p.Y + 6}));
        EXPECT_TRUE(d[1].Names.empty());
        EXPECT_EQ(Texts(d[2].Names).size(), names ? 1u : 0u);
        // The name step is marked as taken even when it writes nothing, here for Maia and in both
        // passes, so an empty list of names does not mean that the step was skipped.
        EXPECT_TRUE(d[1].NameStep);
    }
    // Names of the cluster on: both named like any other star, no cluster name.
    options.Names = true;
    options.Pleiades = true;
    const auto d = Draw({Taygeta, Maia});
    EXPECT_EQ(Texts(d[0].Names), (std::vector<std::string>{std::string("Taygeta") + std::string(14, ' ')}));
    EXPECT_EQ(Texts(d[1].Names).size(), 1u);
    // The catalogue names the fainter Sterope too: it goes under the cluster's name with the rest.
    options.Pleiades = false;
    options.NameLimit = 7;
    // At 6.43 the star is within the limit of 7, so it is the cluster rule that hides its name.
    // The list holds no other star, which also shows that the cluster's name hangs on Taygeta and
    // not on the first Pleiad met.
    EXPECT_TRUE(Draw({SteropeII})[0].Names.empty());
    // Fainter than the names' limit: nothing at all.
    options.NameLimit = 4;
    // The cluster's name obeys the limit of the star that carries it: Taygeta's 4.30 is beyond 4,
    // so "Plejady" goes as well.
    EXPECT_TRUE(Draw({Taygeta})[0].Names.empty());
    options.Language = "english";
    options.NameLimit = 5;
    EXPECT_EQ(Draw({Taygeta})[0].Names[0].Text, "Pleyades");
}

TEST_F(StarLabels, BayerLettersAndFlamsteedNumbers) {
    options.Flamsteed = true;
    options.FlamsteedLimit = 10;
    const std::string alpha2 = LabelLine(" 4,100000000", "  10,0000000", "250", "", "  9", "Mu ", '2', "Tau", "");
    const std::string unknown = LabelLine(" 4,100000000", "  10,0000000", "250", "", "   ", "Xyz", ' ', "Tau", "");
    auto d = Draw({Aldebaran, Taygeta, alpha2, unknown});
    // The text is the glyph followed by the index character, which is a blank for most lines here:
    // "a " for Aldebaran and "m2" where the index is 2.
    EXPECT_EQ(Texts(d[0].Bayer), std::vector<std::string>{"a "});
    EXPECT_TRUE(d[0].Flamsteed.empty());  // it has a Bayer letter
    EXPECT_TRUE(d[1].Bayer.empty());
    EXPECT_TRUE(d[1].Flamsteed.empty());  // 19 Tau is a Pleiad
    EXPECT_EQ(Texts(d[2].Bayer), std::vector<std::string>{"m2"});
    EXPECT_EQ(Texts(d[3].Bayer), std::vector<std::string>{" "});  // no glyph, only the index
    // Bayer letters off: every Flamsteed number of the limit, the Pleiades' with their names.
    options.Bayer = false;
    options.Pleiades = true;
    d = Draw({Aldebaran, Taygeta, alpha2});
    EXPECT_EQ(Texts(d[0].Flamsteed), std::vector<std::string>{" 87"});
    EXPECT_EQ(Texts(d[1].Flamsteed), std::vector<std::string>{" 19"});
    EXPECT_FALSE(d[0].BayerStep);
    // Limits: the Bayer limit against the whole magnitude (2.50 counts as 2), the
    // Flamsteed limit against the magnitude.
    options.Bayer = true;
    options.BayerLimit = 2.5L;
    options.FlamsteedLimit = 2.5L;
    d = Draw({alpha2});
    EXPECT_EQ(d[0].Bayer.size(), 1u);
    options.BayerLimit = 2;
    options.Bayer = false;
    d = Draw({alpha2});
    // The magnitude 2.50 equals the limit and is left out, so the Flamsteed limit is strict. If
    // the whole magnitude 2 were compared, as for the Bayer letter, the number would still be
    // drawn.
    EXPECT_TRUE(d[0].Flamsteed.empty());
}

TEST_F(StarLabels, DoubleStarStrokesByKeyCount) {
    const std::string twice = LabelLine(" 4,000000000", "  20,0000000", "100", "  1234", "   ", "   ", ' ', "Tau", "");
    const auto d = Draw({twice, Aldebaran});
    EXPECT_EQ(d[0].Strokes, 2);
    EXPECT_EQ(d[1].Strokes, 0);
    // Half-length: the size rule at the whole magnitude, plus 3.
    EXPECT_EQ(d[0].Stroke, (TChartSegment{{995, 1000}, {1005, 1000}}));
    EXPECT_EQ(asked, (std::vector<std::string>{"  1234", " 94027"}));
    asked.clear();
    EXPECT_TRUE(Draw({}).empty());
    EXPECT_TRUE(asked.empty());
}

TEST(DoubleStarKeys, CountsTheLinesOfEachKey) {
    TempProgramFolder folder;
    folder.Put("gw_podwojne.txt",
               "STF 1110         60198  07 34,6 +31 53  179,8\r\n"
               "A 1              60198  07 34,6 +31 53    1,0\r\n"
               "SHY 247          28737  13 23,9 +54 56  999,9\r\n"
               "short\r\n");
    const chart::TDoubleStarKeys keys = chart::ReadDoubleStarKeys("./gw_podwojne.txt");
    // The key is six characters wide and keeps its leading blank, so a lookup with "60198" alone
    // would find nothing. Two lines with the same number add up to a count of 2, which becomes the
    // number of strokes.
    EXPECT_EQ(keys.at(" 60198"), 2);
    EXPECT_EQ(keys.at(" 28737"), 1);
    EXPECT_EQ(keys.size(), 3u);  // the short line's empty key matches no label
    EXPECT_THROW(chart::ReadDoubleStarKeys("./none.txt"), vcl::EInOutError);
}

// ---------------------------------------------------------------- double and variable stars

// A double-star line: right ascension, declination, separation (two fields), magnitudes.
std::string DoubleLine(const std::string& ra, const std::string& dec, const std::string& sep, const std::string& sep2,
                       const std::string& primary, const std::string& secondary) {
    std::string s(95, ' ');
    const auto put = [&](size_t col, const std::string& t) { s.replace(col - 1, t.size(), t); };
    put(1, "STF 1");
    put(17, ra);
    put(26, dec);
    put(55, sep);
    put(62, sep2);
    put(74, primary);
    put(88, secondary);
    return s;
}

TEST(DoubleStarLayer, FillersSeparationAndFilters) {
    const chart::TDoubleStarLine a = chart::ParseDoubleStarLine(DoubleLine("05 30,0", "-05 30", " 10,0", "     ",
                                                                           "  4,50", " 6,00"));
    EXPECT_NEAR(a.Place.RaHours, 5.5L, 1e-12);
    // The minus applies to degrees and minutes together: -05 30 is -5.5, not -4.5.
    EXPECT_NEAR(a.Place.DecDegrees, -5.5L, 1e-12);
    EXPECT_NEAR(a.Separation, 10, 1e-12);
    EXPECT_EQ(a.Label, " 10,0\"   4,50m  6,00m");
    const chart::TDoubleStarLine b =
        chart::ParseDoubleStarLine(DoubleLine("24 30,0", "+05 30", " 10,0", "  2,5", "      ", "     "));
    EXPECT_NEAR(b.Place.RaHours, 0.5L, 1e-12);  // past 24 hours
    EXPECT_NEAR(b.Separation, 2.5L, 1e-12);     // the second field replaces the first
    EXPECT_EQ(b.Primary, 120);
    EXPECT_EQ(b.Secondary, 220);
    // The label is put together from the text fields as they stand, so an unknown magnitude shows
    // as blanks before the "m" while the fillers 120 and 220 serve the filter alone.
    EXPECT_EQ(b.Label, "  2,5\"       m      m");

    TempProgramFolder folder;
    folder.Put("gw_podw_struve.txt",
               DoubleLine("04 00,0", "+00 00", "  2,0", "     ", "  5,00", " 6,00") + "\r\n" +  // on the lower limit
                   DoubleLine("04 00,0", "+00 00", " 20,0", "     ", "  5,00", " 6,00") + "\r\n" +  // on the upper one
                   DoubleLine("04 00,0", "+00 00", " 20,1", "     ", "  5,00", " 6,00") + "\r\n" +  // beyond
                   DoubleLine("04 00,0", "+00 00", "  5,0", "     ", "      ", " 6,00") + "\r\n" +  // primary unknown
                   DoubleLine("04 00,0", "+00 00", "  5,0", "     ", "  5,00", "     ") + "\r\n" +  // companion unknown
                   DoubleLine("04 00,0", "+00 00", "  5,0", "     ", "  9,50", "11,00") + "\r\n");  // too faint
    // The four values are the faintest primary, the smallest and largest separation, and the
    // largest difference in magnitude. The unknown primary fails as 120 against 9, and the unknown
    // companion as 220 - 5 = 215 against 119. Both separation limits are inclusive, so 2,0 and
    // 20,0 stay and 20,1 goes.
    const chart::TDoubleStarFilter filter{9, 2, 20, 119};
    const auto marks = chart::DoubleStarLayer(Cylindrical(4, 2), Page, "./gw_podw_struve.txt", filter);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].P, (TChartPoint{1000, 1000}));
    EXPECT_EQ(marks[1].Label.substr(0, 6), " 20,0\"");
    // The unknown primary (120) stays off under any limit below 120; the companion unknown
    // (220) passes a large enough difference.
    EXPECT_EQ(chart::DoubleStarLayer(Cylindrical(4, 2), Page, "./gw_podw_struve.txt", {119.9L, 0, 100, 1000}).size(),
              5u);
    EXPECT_EQ(chart::DoubleStarLayer(Cylindrical(4, 2), Page, "./gw_podw_struve.txt", {120, 0, 100, 1000}).size(), 6u);
}

std::string VariableLine(const std::string& name, const std::string& ra, const std::string& dec,
                         const std::string& type, const std::string& mag) {
    std::string s(60, ' ');
    const auto put = [&](size_t col, const std::string& t) { s.replace(col - 1, t.size(), t); };
    put(1, name);
    put(12, ra);
    put(21, dec);
    put(30, type);
    put(49, mag);
    return s;
}

TEST(VariableStarLayer, MagnitudeTrimmingTypeFilterAndLimit) {
    struct Case {
        std::string field, text;
    } cases[] = {{"7,3 ", "7,3"}, {"7,3:", "7,3"}, {"10,2", "10,2"}, {"7:  ", "7"}, {"8   ", "8"}, {"6,32", "6,32"}};
    for (const Case& c : cases) EXPECT_EQ(chart::VariableMagnitudeText(c.field), c.text) << c.field;

    // The coordinates are packed without separators, two digits each: 094733 is 9 h 47 min 33 s
    // and +112532 is 11 degrees 25 minutes 32 seconds.
    const chart::TVariableStarLine v =
        chart::ParseVariableStarLine(VariableLine("R Leo", "094733", "+112532", "M", "4,4:"));
    EXPECT_EQ(v.Name, "R Leo     ");
    EXPECT_NEAR(v.Place.RaHours, 9 + 47 / 60.0L + 33 / 3600.0L, 1e-12);
    EXPECT_NEAR(v.Place.DecDegrees, 11 + 25 / 60.0L + 32 / 3600.0L, 1e-12);
    EXPECT_NEAR(v.Magnitude, 4.4L, 1e-12);

    TempProgramFolder folder;
    folder.Put("gw_zmienne_ssw.txt", VariableLine("A Tau", "040000", "+000000", "M", "9,0 ") + "\r\n" +
                                         VariableLine("B Tau", "040000", "-000000", "EA:", "9,1:") + "\r\n" +
                                         VariableLine("C Tau", "040000", "+000000", "EW", "5,0 ") + "\r\n" +
                                         VariableLine("D Tau", "120000", "+000000", "M", "5,0 ") + "\r\n");
    const auto names = [&](int32_t limit, const std::string& type) {
        std::vector<std::string> out;
        for (const auto& m : chart::VariableStarLayer(Cylindrical(4, 2), Page, "./gw_zmienne_ssw.txt", limit, type))
            out.push_back(m.Label.substr(0, 5));
        return out;
    };
    // The limit is inclusive: 9,0 passes a limit of 9 and 9,1 does not. An empty type lets every
    // type through. D Tau is bright enough but lies at 12 h, far outside this chart's page, so it
    // is missing from all four results.
    EXPECT_EQ(names(9, ""), (std::vector<std::string>{"A Tau", "C Tau"}));
    // The type filter matches the beginning of the field: "E" takes both "EA:" and "EW", "EA" just
    // the first. Blanks after the wanted type are ignored, as "M  " shows further down.
    EXPECT_EQ(names(10, "E"), (std::vector<std::string>{"B Tau", "C Tau"}));
    EXPECT_EQ(names(10, "EA"), (std::vector<std::string>{"B Tau"}));
    EXPECT_EQ(names(10, "M  "), (std::vector<std::string>{"A Tau"}));
}

}  // namespace later_layers_test

namespace later_layers_test {

// ---------------------------------------------------------------- the shipped label file

TEST(StarLabelData, ShippedFileReadsWholeAndKeysMatchTheDoubleStarList) {
    // The program folder is a global setting that the "./" paths are resolved against. It is put
    // back right after both files are read and before the first check, so a failing ASSERT, which
    // leaves the test at once, cannot leave it changed.
    const std::filesystem::path previous = vcl::ProgramFolder();
    vcl::SetProgramFolder(std::filesystem::path(VELMORA_SOURCE_DIR) / "data");
    const std::vector<chart::TStarLabelLine> lines = chart::ReadStarLabels("./opisy_gwiazd_tot.txt");
    const chart::TDoubleStarKeys keys = chart::ReadDoubleStarKeys("./gw_podwojne.txt");
    vcl::SetProgramFolder(previous);
    // The exact count shows that no line was lost in reading; adding or removing a label in the
    // shipped file means changing this number too.
    EXPECT_EQ(lines.size(), 3165u);
    EXPECT_LE(lines.size(), 4000u);  // the label editor's capacity
    // The blank added to the name makes the match end at a whole word, so a longer name with the
    // same beginning is not taken. This works because names are padded with blanks. The result
    // points into the list above, or is null when the name is absent.
    const auto find = [&](const std::string& name) -> const chart::TStarLabelLine* {
        for (const auto& l : lines)
            if (l.Name.rfind(name + " ", 0) == 0) return &l;
        return nullptr;
    };
    struct Case {
        const char* name;
        long double ra, dec;
        const char* bayer;
        const char* constellation;
    } cases[] = {{"Betelgeza", 5.9195293L, 7.407063L, "Alp", "Ori"},
                 {"Rigel", 5.2422979L, -8.201641L, "Bet", "Ori"},
                 {"Syriusz", 6.752477L, -16.716116L, "Alp", "CMa"}};
    for (const Case& c : cases) {
        const chart::TStarLabelLine* s = find(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_NEAR(s->RaHours, c.ra, 1e-7) << c.name;
        EXPECT_NEAR(s->DecDegrees, c.dec, 1e-6) << c.name;
        EXPECT_EQ(s->Bayer, c.bayer);
        EXPECT_EQ(s->Constellation, c.constellation);
    }
    // Every key of the double-star list is an SAO number right-aligned in six columns, as
    // the label file writes its keys; Castor, Mizar and Albireo are among the doubles.
    for (const auto& [key, count] : keys) {
        ASSERT_EQ(key.size(), 6u) << key;
        const size_t digits = key.find_first_not_of(' ');
        ASSERT_NE(digits, std::string::npos);
        // From the first digit to the end only digits may follow, so a blank after the number
        // fails as well; together with the length of six this proves the right alignment.
        EXPECT_EQ(key.find_first_not_of("0123456789", digits), std::string::npos) << key;
    }
    for (const char* name : {"Kastor", "Mizar", "Albireo"}) {
        const chart::TStarLabelLine* s = find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(keys.contains(s->Key)) << name << " '" << s->Key << "'";
    }
    // Stars without a number have a blank key, which no double-star line carries.
    EXPECT_FALSE(keys.contains("      "));
}

}  // namespace later_layers_test
