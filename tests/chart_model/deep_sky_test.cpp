// The chart's deep-sky layer as plain values: the label file's fields, the kinds with their
// limits and smallest sizes, the galaxy outline, the labels in their order with the Caldwell
// rules, the star-like objects and galaxy clusters, the page test; the shipped label file and
// a star-like record the user-object entry appends.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "chart/model/deep_sky_layer.h"
#include "objects/model/user_objects.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"
#include "tests/chart_model/test_chart.h"

namespace {

using chart::TChartPoint;
using chart::TDeepSkyOptions;
using chart::TDsoMark;
using chart::TDsoSymbol;

constexpr long double Pi = 3.14159265358979L;

// A label-file line: each field put at its first column into 119 blanks.
struct TLine {
    // 119 blanks reach to the end of the last field used here, "Caldwell  41" at columns 108 to
    // 119.
    std::string text = std::string(119, ' ');
    // Returns the line itself, so fields can be chained on a temporary. That reference lives only
    // to the end of the full expression; the lists passed to Layer copy the line before then.
    TLine& At(size_t column, std::string_view field) {
        text.replace(column - 1, field.size(), field);
        return *this;
    }
};
// An object at 6 h 00,0 min, +00 00 (the middle of the test chart) unless moved.
TLine Object(std::string_view type, std::string_view magnitude = " 8,0") {
    TLine l;
    l.At(11, type).At(18, "06 00,0 +00 00").At(34, magnitude).At(101, "+00+00");
    return l;
}
chart::TDsoLabelRecord Read(const TLine& l) { return chart::ReadDsoLabelLine(l.text); }

using chart_test::Chart;
using chart_test::Page;

// All the limits are equal, so these tests show that a limit holds, but not which of them a kind
// uses. The smallest sizes are in pixels: 6 for galaxies, 5 for the others set here.
TDeepSkyOptions Options() {
    TDeepSkyOptions o;
    o.Objects = o.NgcIc = o.Labels = true;
    o.GalaxyLimit = o.GlobularLimit = o.OpenLimit = o.NebulaLimit = o.RemnantLimit = 10;
    o.GalaxyMin = 6;
    o.GlobularMin = o.OpenMin = o.PlanetaryMin = 5;
    return o;
}

// Sends each line through the real reader, so a test covers the columns as well as the drawing.
// Marks come back in the order of the lines, but a rejected object leaves no gap: check the count
// before using an index.
std::vector<TDsoMark> Layer(const std::vector<TLine>& lines, const TDeepSkyOptions& o = Options()) {
    std::vector<chart::TDsoLabelRecord> records;
    for (const TLine& l : lines) records.push_back(Read(l));
    return chart::DeepSkyLayer(Chart(), Page, records, o, Pi);
}
std::vector<std::string> Texts(const TDsoMark& m) {
    std::vector<std::string> out;
    for (const auto& l : m.Labels) out.push_back(l.Text.Text);
    return out;
}

TEST(ChartDeepSky, LineFieldsAreReadFromTheirColumns) {
    TLine l = Object("GALXY", "12,3");
    l.At(5, "2 04").At(18, "23 59,9 -05 30").At(44, " 12,5 m  30,0 s    35").At(66, "Mess 031").At(79, " 1 3");
    l.At(83, "Mglawica").At(101, "-03+12").At(108, "Caldwell  41");
    const auto r = Read(l);
    // Each digit counts by its column: "2 04" is 2 thousands, a blank, 0 tens and 4, so 2004 and
    // not 204. The IC number " 1 3" becomes 103 in the same way.
    EXPECT_EQ(r.Ngc, 2004);  // blank digit columns are absent
    EXPECT_EQ(r.Type, "GALXY");
    EXPECT_NEAR(static_cast<double>(r.RaHours), 23 + 59.9 / 60, 1e-9);
    // The sign belongs to the minutes too: -05 30 is -5,5 and not -4,5.
    EXPECT_NEAR(static_cast<double>(r.DecDegrees), -5.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.Magnitude), 12.3, 1e-9);
    // Sizes are kept in seconds of arc: 12,5 m is 12,5 x 60 = 750, while 30,0 s stays 30.
    EXPECT_EQ(r.Major, 750);
    EXPECT_EQ(r.Minor, 30);
    EXPECT_EQ(r.PositionAngle, 35);
    EXPECT_EQ(r.Messier, 31);
    EXPECT_EQ(r.Ic, 103);
    EXPECT_EQ(r.Name, "Mglawica");
    // The vertical offset comes first in the pair, and LabelOffsetOf turns each half into a
    // number.
    EXPECT_EQ(chart::LabelOffsetOf(r.OffsetY), -3);
    EXPECT_EQ(chart::LabelOffsetOf(r.OffsetX), 12);
    EXPECT_TRUE(r.HasCaldwell());

    // A size without the unit "m" or "s" is no size; a bad number is a conversion error.
    EXPECT_FALSE(Read(Object("GALXY").At(44, "  5,0 x")).Major);
    // The bad fields are, in turn, magnitude, minutes of right ascension, a size with a decimal
    // point instead of a comma, the Messier number and the NGC number. The Messier digits allow no
    // gap, so "3 1" fails although the NGC and IC columns accept blanks.
    for (const auto& [column, field] : std::vector<std::pair<size_t, std::string>>{
             {34, "ab,c"}, {21, "x0,0"}, {44, "  5.0 m"}, {71, "3 1"}, {5, "  x4"}})
        EXPECT_THROW(Read(Object("GALXY").At(column, field)), vcl::EConvertError) << field;
}

TEST(ChartDeepSky, OnlyMessierObjectsGetASymbolWithoutNgcIcYetANamedOneKeepsItsName) {
    TDeepSkyOptions o = Options();
    o.NgcIc = false;
    const auto marks = Layer({Object("OPNCL").At(66, "Mess 045"), Object("OPNCL").At(5, " 869"),
                              Object("OPNCL").At(79, "  10"), Object("OPNCL").At(83, "Plejady")},
                             o);
    // Hidden objects still return a mark, with Drawn false and perhaps no labels, so all four are
    // counted. Drawn concerns the symbol only: the last one has none and still carries its name.
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_TRUE(marks[0].Drawn);
    EXPECT_EQ(Texts(marks[0]), std::vector<std::string>{"M45"});
    EXPECT_FALSE(marks[1].Drawn);
    EXPECT_TRUE(marks[1].Labels.empty());
    EXPECT_FALSE(marks[2].Drawn);
    EXPECT_TRUE(marks[2].Labels.empty());
    EXPECT_FALSE(marks[3].Drawn);
    EXPECT_EQ(Texts(marks[3]), std::vector<std::string>{"Plejady"});
    // With "NGC, IC": the numbers, each in its colour.
    const auto all = Layer({Object("OPNCL").At(5, " 869"), Object("OPNCL").At(79, "  10")});
    EXPECT_EQ(Texts(all[0]), std::vector<std::string>{"869"});
    EXPECT_EQ(all[0].Labels[0].Colour, 130);
    EXPECT_EQ(Texts(all[1]), std::vector<std::string>{"IC 10"});
    EXPECT_EQ(all[1].Labels[0].Colour, 131);
}

TEST(ChartDeepSky, MagnitudeLimitsAreStrictAndDarkNebulaeHaveNone) {
    struct Case {
        const char* type;
        const char* magnitude;
        bool drawn;
    };
    // The limit itself is already too faint: 9,9 passes and 10,0 does not. A dark nebula passes
    // even at 19,0, and ASTER fails at 1,0, so there the kind decides and not the magnitude.
    for (const Case& k : {Case{"GALXY", " 9,9", true}, Case{"GALXY", "10,0", false}, Case{"GX+GC", "10,0", false},
                          Case{"LMCOC", "10,0", false}, Case{"G+C+N", "10,0", false}, Case{"PLNNB", "10,0", false},
                          Case{"SNREM", " 9,9", true}, Case{"DRKNB", "19,0", true}, Case{"ASTER", " 1,0", false}}) {
        const auto marks = Layer({Object(k.type, k.magnitude).At(5, "1234")});
        // Too faint an object gives no mark at all, unlike one hidden by the NGC, IC option, which
        // returns an undrawn mark.
        EXPECT_EQ(marks.size(), k.drawn ? 1u : 0u) << k.type << " " << k.magnitude;
    }
}

TEST(ChartDeepSky, KindsTakeTheirColoursFillsAndSmallestSizes) {
    TDeepSkyOptions o = Options();
    o.Fills = true;
    // 7 differs from the 5 of the open clusters and planetary nebulae, so a mix-up of the smallest
    // sizes would show.
    o.GlobularMin = 7;
    // 1200 arc seconds are 12 pixels on this chart.
    const auto marks = Layer({Object("GLOCL").At(5, "   1"), Object("OPNCL").At(5, "   2").At(44, " 20,0 m"),
                              Object("BRTNB").At(5, "   3"), Object("DRKNB").At(5, "   4"),
                              Object("PLNNB").At(5, "   5"), Object("SNREM").At(5, "   6")},
                             o);
    ASSERT_EQ(marks.size(), 6u);
    struct Want {
        TDsoSymbol symbol;
        int pen, fill, r;
    };
    // In the order of the lines above. The open cluster keeps its real 12 pixels, being above its
    // smallest size. The nebulae drawn as squares stay at 4, the radius of an object without a
    // size, and have no fill even with fills switched on.
    const Want want[] = {{TDsoSymbol::CrossedCircle, 150, 156, 7}, {TDsoSymbol::Circle, 151, 157, 12},
                         {TDsoSymbol::Square, 153, 0, 4},         {TDsoSymbol::Square, 154, 0, 4},
                         {TDsoSymbol::Circle, 152, 158, 5},       {TDsoSymbol::Circle, 155, 159, 5}};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(marks[k].Symbol, want[k].symbol) << k;
        EXPECT_EQ(marks[k].Pen, want[k].pen) << k;
        EXPECT_EQ(marks[k].Fill, want[k].fill) << k;
        EXPECT_EQ(marks[k].R, want[k].r) << k;
    }
    // Without "Kolorowe wypełnienia" every brush is clear.
    for (const TDsoMark& m : Layer({Object("GLOCL").At(5, "   1")})) EXPECT_EQ(m.Fill, 0);
}

TEST(ChartDeepSky, GalaxyOutlineIsTurnedByThePositionAngleAndRaisedToTheSmallestSize) {
    // The greatest distance from the centre in each direction, which tells an upright ellipse from
    // a level one without comparing single pixels.
    const auto extent = [](const std::vector<TChartPoint>& pixels, TChartPoint c) {
        int dx = 0, dy = 0;
        for (const TChartPoint& p : pixels) {
            dx = std::max(dx, std::abs(p.X - c.X));
            dy = std::max(dy, std::abs(p.Y - c.Y));
        }
        return std::pair{dx, dy};
    };
    const TChartPoint c{500, 500};
    // The first size is the half-axis that points up at angle 0; at 90 the two extents change
    // places.
    EXPECT_EQ(extent(chart::GalaxyOutline(c, 30, 10, 0, Pi), c), (std::pair{10, 30}));   // upright
    EXPECT_EQ(extent(chart::GalaxyOutline(c, 30, 10, 90, Pi), c), (std::pair{30, 10}));  // level
    // Steps of 0,01 from 0 to 6,28 make 628 intervals and so 629 points; a change of the step
    // changes this count.
    EXPECT_EQ(chart::GalaxyOutline(c, 30, 10, 0, Pi).size(), 629u);

    // Both sizes below the smallest: a circle of that radius, and the labels move with it.
    const auto marks = Layer({Object("GALXY").At(44, "  1,0 m   0,5 m").At(66, "Mess 031")});
    // The sizes are 60 and 30 seconds, at 100 seconds to a pixel 0,6 and 0,3, both under the
    // smallest 6. The tolerance of one pixel covers the rounding of the points.
    ASSERT_EQ(marks.size(), 1u);
    for (const TChartPoint& p : marks[0].Pixels)
        EXPECT_NEAR(std::hypot(p.X - 1000.0, p.Y - 1000.0), 6.0, 1.0) << p.X << "," << p.Y;
    // The raised radius counts for the label as well: twice 6 below, not twice 0,3.
    EXPECT_EQ(marks[0].Labels[0].Text.At, (TChartPoint{1000 - 12, 1000 + 8 + 2 * 6}));
}

TEST(ChartDeepSky, LabelsStandBelowTheSymbolWithTheirOwnOffsets) {
    // A galaxy 40 by 20 pixels: the Messier label 2h below, the others h, the name w.
    const auto galaxy = Layer({Object("GALXY").At(44, " 66,7 m  33,3 m").At(66, "Mess 031").At(101, "-03+05")});
    ASSERT_EQ(galaxy[0].Labels.size(), 1u);
    // Down: 1000 + 8 - 3 + 40 = 1045; across: 1000 - 12 + 5 = 993. Here 2h and w are both 40, so
    // this case cannot tell them apart; the small circle of the outline test, with h = w = 6 and
    // the label 12 lower, can.
    EXPECT_EQ(galaxy[0].Labels[0].Text.At, (TChartPoint{1000 - 12 + 5, 1000 + 8 - 3 + 40}));
    EXPECT_EQ(galaxy[0].Labels[0].Colour, 129);
    const auto ngc = Layer({Object("GALXY").At(5, " 891").At(44, " 66,7 m  33,3 m")});
    // The starting shift to the left depends on the label: 12 pixels for Messier, 10 for NGC and
    // 14 for a name.
    EXPECT_EQ(ngc[0].Labels[0].Text.At, (TChartPoint{1000 - 10, 1000 + 8 + 20}));
    const auto named = Layer({Object("GALXY").At(44, " 66,7 m  33,3 m").At(83, "Wir")});
    EXPECT_EQ(named[0].Labels[0].Text.At, (TChartPoint{1000 - 14, 1000 + 8 + 40}));
    // Other kinds: w for every label.
    const auto open = Layer({Object("OPNCL").At(44, " 66,7 m  33,3 m").At(66, "Mess 045")});
    EXPECT_EQ(open[0].Labels[0].Text.At, (TChartPoint{1000 - 12, 1000 + 8 + 40}));
    // An offset that is not a number ends the layer with the conversion error.
    EXPECT_THROW(Layer({Object("OPNCL").At(101, "x03")}), vcl::EConvertError);
}

TEST(ChartDeepSky, CaldwellTextsAloneWhenAskedAndTheHyadesNamed) {
    TDeepSkyOptions o = Options();
    o.CaldwellOnly = true;
    o.Labels = false;
    // Caldwell texts appear although Labels is off. An object without one loses its text but keeps
    // its symbol.
    const auto only = Layer({Object("GLOCL").At(5, " 104").At(108, "Caldwell 106"),
                             Object("OPNCL").At(66, "Mess 045")},
                            o);
    ASSERT_EQ(only.size(), 2u);
    EXPECT_EQ(Texts(only[0]), std::vector<std::string>{"Caldwell 106"});
    EXPECT_TRUE(only[0].Drawn);
    EXPECT_TRUE(only[1].Labels.empty());
    EXPECT_TRUE(only[1].Drawn);

    struct Case {
        const char* type;
        const char* language;
        const char* text;
    };
    // The name is added only for the open cluster, where the two blanks before 41 also shrink to
    // one; the galaxy keeps its field as it stands. The word follows the language, not the name
    // written in the file.
    for (const Case& k : {Case{"OPNCL", "polski", "Caldwell 41 - Hiady"}, Case{"OPNCL", "english", "Caldwell 41 - Hyades"},
                          Case{"GALXY", "polski", "Caldwell  41"}}) {
        o.Language = k.language;
        const auto marks = Layer({Object(k.type).At(83, "Hiady").At(108, "Caldwell  41")}, o);
        EXPECT_EQ(Texts(marks[0]), std::vector<std::string>{k.text}) << k.type << " " << k.language;
    }
    // In the ordinary labels a numberless Caldwell object shows its name and Caldwell text.
    o = Options();
    const auto both = Layer({Object("OPNCL").At(83, "Hiady").At(108, "Caldwell  41")}, o);
    // The order matters: the name first, the Caldwell text after it.
    EXPECT_EQ(Texts(both[0]), (std::vector<std::string>{"Hiady", "Caldwell 41 - Hiady"}));
}

TEST(ChartDeepSky, StarLikeObjectsAndGalaxyClustersWithTheirOwnOffsets) {
    TDeepSkyOptions o = Options();
    o.Objects = false;  // the offsets are read all the same
    o.StarLike = o.GalaxyClusters = true;
    const auto marks = Layer({Object("OBGWI").At(83, "Wega").At(101, "-03+00"),
                              Object("GRGAL").At(44, "  5,0 m").At(83, "Gromada w Piecu").At(101, "+04-02"),
                              Object("GALXY").At(5, "   1")},
                             o);
    // Two marks for three lines: the galaxy falls away with Objects off, while the other two
    // depend on their own options.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Symbol, TDsoSymbol::StarMark);
    // No radius enters here: the label stands 13 below the star plus its offset, 1000 + 13 - 3 =
    // 1010.
    EXPECT_EQ(marks[0].Labels[0].Text.At, (TChartPoint{1000 - 14, 1000 + 13 - 3}));
    EXPECT_EQ(marks[0].Labels[0].Colour, 132);
    EXPECT_EQ(marks[1].Symbol, TDsoSymbol::Octagon);
    EXPECT_EQ(marks[1].R, 10);  // 3 pixels raised to 10
    // 5,0 minutes are 300 seconds or 3 pixels, raised to 10, and the label uses the raised radius:
    // 1000 + 13 + 4 + 10 = 1027.
    EXPECT_EQ(marks[1].Labels[0].Text.At, (TChartPoint{1000 - 14 - 2, 1000 + 13 + 4 + 10}));
    // The octagon starts at its left corner and goes on over the top, since y grows downwards: 10
    // x cos 45 = 7,07 gives 993, 993. The first point is repeated at the end to close the outline.
    EXPECT_EQ(marks[1].Pixels.front(), (TChartPoint{990, 1000}));
    EXPECT_EQ(marks[1].Pixels[1], (TChartPoint{993, 993}));
    EXPECT_EQ(marks[1].Pixels.back(), marks[1].Pixels.front());
    // Without their boxes neither is drawn; with neither "Mess NGC IC" nor "Obiekty gwiazdowe"
    // the file is not read at all.
    o.StarLike = false;
    EXPECT_EQ(Layer({Object("OBGWI")}, o).size(), 0u);
    o.GalaxyClusters = true;
    // The galaxy clusters' option is on, yet it does not by itself cause the file to be read, so
    // the cluster below gives no mark either.
    EXPECT_FALSE(o.ReadsFile());
    EXPECT_EQ(Layer({Object("GRGAL")}, o).size(), 0u);
}

TEST(ChartDeepSky, OutsideThePageNothingIsDrawnWhateverTheOffsets) {
    // 1 h 50 min east of the middle lies beyond the page's left edge at 100 pixels.
    const auto marks = Layer({Object("OPNCL").At(18, "07 50,0").At(66, "Mess 045").At(101, "+00+99"),
                              Object("OBGWI").At(18, "07 50,0")});
    EXPECT_TRUE(marks.empty());
}

TEST(ChartDeepSky, BlankSizeGivesTheSmallestSymbolWhateverTheLineBefore) {
    // The first line is large on purpose, 6000 seconds or 60 pixels: a size carried over from it
    // would show at once in the two lines that follow.
    const auto marks = Layer({Object("OPNCL").At(5, "   1").At(44, "100,0 m 100,0 m"), Object("GALXY").At(5, "   2"),
                              Object("OPNCL").At(5, "   3").At(44, " 50,0 q")});
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].R, 60);
    // On a circle of radius 6 the two distances add up to at most 6 x 1,41 = 8,5, so 9 leaves room
    // for rounding.
    for (const TChartPoint& p : marks[1].Pixels) EXPECT_LE(std::abs(p.X - 1000) + std::abs(p.Y - 1000), 9);
    // An unknown unit counts as no size, not as an error.
    EXPECT_EQ(marks[2].R, 5);  // 4, raised to the open clusters' smallest
}

TEST(ChartDeepSky, ShippedFileAndAStarLikeRecordOfTheUserObjectEntry) {
    TempProgramFolder folder;
    std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "NGC_Messier_IC_tot.txt",
                               folder.path() / "NGC_Messier_IC_tot.txt");
    const auto lines = vcl::ReadAllLines(chart::DsoLabelFile);
    const std::string* m31 = nullptr;
    for (const std::string& l : lines)
        if (l.size() > 73 && l.compare(65, 8, "Mess 031") == 0) m31 = &l;
    ASSERT_NE(m31, nullptr);
    EXPECT_EQ(m31->substr(0, 8), "NGC  224");
    const auto r = chart::ReadDsoLabelLine(*m31);
    EXPECT_EQ(r.Ngc, 224);
    EXPECT_EQ(r.Messier, 31);
    EXPECT_EQ(r.Type, "GALXY");
    EXPECT_EQ(chart::LabelOffsetOf(r.OffsetY), 0);
    // Every shipped line reads.
    size_t clusters = 0;
    for (const std::string& l : lines) {
        // An empty line has no column 11 for the compare below, which would throw.
        if (l.empty()) continue;
        ASSERT_NO_THROW(chart::ReadDsoLabelLine(l)) << l;
        clusters += l.compare(10, 5, "GRGAL") == 0;
    }
    // Tied to the shipped data: adding or removing a GRGAL record means changing this number as
    // well.
    EXPECT_EQ(clusters, 52u);

    const std::string star = objects::StarLabelRecord(18.6158L, 38.7836L, "0,0", "Wega");
    // The record ends with the offsets at column 106, before the Caldwell field, so the reader has
    // to accept lines shorter than the 119 columns used above.
    ASSERT_EQ(star.size(), 106u);
    EXPECT_EQ(star.substr(100, 6), "-03+00");
    TDeepSkyOptions o = Options();
    o.StarLike = true;
    // The chart's middle is put on the star so that the page test lets it through: 18,6158 h is
    // about 18 h 37 min, and 38,7836 degrees about 38 degrees 47 minutes.
    const auto marks = chart::DeepSkyLayer(chart::ChartParameters([] {
                                               chart::TMapSettings s;
                                               s.SetValue("SpinEdit32", 18);
                                               s.SetValue("SpinEdit35", 37);
                                               s.SetValue("SpinEdit34", 38);
                                               s.SetValue("SpinEdit36", 47);
                                               s.SetValue("SpinEdit33", 2);
                                               s.SetChecked("RadioButton10", true);
                                               return s;
                                           }()),
                                           Page, {chart::ReadDsoLabelLine(star)}, o, Pi);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Symbol, TDsoSymbol::StarMark);
    EXPECT_EQ(Texts(marks[0]), std::vector<std::string>{"Wega"});
    // Measured from the mark's own point, because the rounded middle of the chart is not exactly
    // the star's place.
    EXPECT_EQ(marks[0].Labels[0].Text.At.Y, marks[0].P.Y + 13 - 3);
}

}  // namespace
