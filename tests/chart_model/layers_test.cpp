// The chart's first layers and its page as plain values: the ecliptic's marks, the large
// asterisms' names, the grid's labels and widths, the satellite markers' minute, the
// constellation names, the page texts and the magnitude scale; the layer files' readers; and
// the draw command with its overwrite prompt and its checks of the file name.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/model/chart_globals.h"
#include "chart/model/first_layers.h"
#include "chart/model/generator.h"
#include "chart/model/page_layout.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "state/control_store.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "state/control_visibility.h"
#include "state/satellite_events.h"

namespace {

using chart::TChartPoint;
using chart::TMapSettings;

// A cylindrical chart centred at `ra` hours and `dec` degrees (north) over `range` hours.
chart::TChartParams Cylindrical(int ra, int dec, int range) {
    TMapSettings s;
    s.SetValue("SpinEdit32", ra);
    s.SetValue("SpinEdit34", dec);
    s.SetValue("SpinEdit33", range);
    s.SetChecked("RadioButton10", true);
    return chart::ChartParameters(s);
}

const chart::TPageRect FullPage{100, 1800, 1700, 150};

TEST(ChartLayers, EclipticMarksOnlyTheSolsticesAndEquinoxesAfterTheStart) {
    EclipticObliquity = 23.4333333L * PiConst / 180;
    // A chart wide enough to hold the whole ecliptic within the margin.
    const auto steps = chart::EclipticLayer(Cylindrical(12, 0, 28), chart::EclipticMargin);
    ASSERT_EQ(steps.size(), 1081u);
    std::vector<int> marks;
    for (size_t k = 0; k < steps.size(); ++k)
        if (steps[k].Mark) marks.push_back(static_cast<int>(k));
    EXPECT_EQ(marks, (std::vector<int>{270, 540, 810, 1080}));
    EXPECT_FALSE(steps[0].Line);
    // The same point at 0 and 360 degrees.
    EXPECT_EQ(steps[0].P, steps[1080].P);
    // A narrow chart: points beyond the margin are not joined and get no mark.
    const auto narrow = chart::EclipticLayer(Cylindrical(6, 23, 2), chart::EclipticMargin);
    EXPECT_TRUE(narrow[270].Mark);
    EXPECT_FALSE(narrow[540].Mark);
    EXPECT_FALSE(narrow[540].Line);
}

TEST(ChartLayers, LargeAsterismIsNamedByItsOwnPointsOnThePage) {
    const chart::TChartParams c = Cylindrical(6, 0, 2);  // 1000 pixels an hour, 66.7 a degree
    struct Case {
        std::vector<chart::TSkyPoint> points;
        bool named;
        const char* what;
    };
    const Case cases[] = {
        {{{6.5, 0}, {6.1, 1.5}, {5.0, 0}}, true, "two points inside the page"},
        {{{7.41, 0}, {4.59, 0}, {6, 21.15}}, false, "every point outside the page"},
        {{{7.0, 0}, {7.6, 0}}, false, "nearest point 1000 pixels away, outside the page"},
        {{{7.5, 0}, {7.4, 0}, {6.1, 0}}, false, "a line from outside ending on one star inside"},
    };
    for (const Case& k : cases) {
        const chart::TBigAsterism figure{"Figura", k.points, true};
        const auto drawn = chart::BigAsterismLayer(c, FullPage, {figure});
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].Name.has_value(), k.named) << k.what;
        EXPECT_EQ(drawn[0].Segments.size(), k.points.size() - 1) << k.what;
    }
    // Named by the point nearest the middle of its points on the page: a pair and the star
    // it points at (nearest the chart's centre) is named by the pair.
    const chart::TBigAsterism pointers{"Figura", {{6.5, 0}, {6.4, 0}, {5.9, 0}}, true};
    const auto drawn = chart::BigAsterismLayer(c, FullPage, {pointers});
    const TChartPoint pair = chart::ProjectChartPoint(c, 6.4, 0);
    EXPECT_EQ(drawn[0].Name->At, (TChartPoint{pair.X - 50, pair.Y - 50}));
    // A figure the file leaves unclosed stays unnamed.
    EXPECT_FALSE(chart::BigAsterismLayer(c, FullPage, {{"Figura", {{6.5, 0}}, false}})[0].Name);
}

TEST(ChartLayers, LayerFilesAreReadIntoRecords) {
    TempProgramFolder folder;
    folder.Put("big.txt",
               "---- Pierwsza\r\n 6,000000000  10,00000000\r\n 6,100000000  11,00000000\r\n"
               "---- Druga\r\n 7,000000000 -10,00000000\r\n====\r\n 9,0 bez znaczenia\r\n");
    const auto big = chart::ReadBigAsterisms("./big.txt");
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0].Name, "Pierwsza");
    EXPECT_EQ(big[0].Points.size(), 2u);
    EXPECT_TRUE(big[0].Named);
    EXPECT_TRUE(big[1].Named);
    EXPECT_DOUBLE_EQ(static_cast<double>(big[1].Points[0].DecDegrees), -10);
    folder.Put("open.txt", "---- Sama\r\n 6,000000000  10,00000000\r\n");
    EXPECT_FALSE(chart::ReadBigAsterisms("./open.txt")[0].Named);  // no end mark
    folder.Put("bad.txt", "---- Zła\r\n 6,000000000  1x,00000000\r\n====\r\n");
    EXPECT_THROW(chart::ReadBigAsterisms("./bad.txt"), vcl::EConvertError);
    EXPECT_THROW(chart::ReadBigAsterisms("./missing.txt"), vcl::EInOutError);

    folder.Put("small.txt", "3 ASTER  17 574-04 35  Minor Bull                   4  10,5   1 asteryzm\r\n");
    const auto small = chart::ReadSmallAsterisms("./small.txt");
    ASSERT_EQ(small.size(), 1u);
    EXPECT_NEAR(static_cast<double>(small[0].Place.RaHours), 17 + 57 / 60.0 + 4 / 600.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(small[0].Place.DecDegrees), -(4 + 35 / 60.0), 1e-15);
    EXPECT_EQ(small[0].Name, "Minor Bull               ");
    EXPECT_DOUBLE_EQ(static_cast<double>(small[0].Size), 4);
    folder.Put("small_bad.txt", "3 ASTER  17 574-04 35  Minor Bull                   4  ab,5   1 asteryzm\r\n");
    EXPECT_THROW(chart::ReadSmallAsterisms("./small_bad.txt"), vcl::EConvertError);

    folder.Put("names.txt", "And  0,050  43,00 Andromeda\r\nOct  22,00 -85,00 Octans\r\n");
    const auto points = chart::ReadConstellationLabelPoints("./names.txt");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].Abbreviation, "Oct");
    EXPECT_DOUBLE_EQ(static_cast<double>(points[1].Place.DecDegrees), -85);
    // On disk in the 8-bit code page: columns are characters.
    folder.Put("full.txt", "                 Ma\xb3\x61   Nied\x9fwiedzica UMi Ursa Minor\r\n"
                           "                 Ma\xb3\x61 Nied\x9fwiedzica   UMi Ursa Minor\r\n");
    const auto full = chart::ReadConstellationFullNames("./full.txt");
    ASSERT_EQ(full.count("UMi"), 1u);
    EXPECT_EQ(full.at("UMi"), "Mała Niedźwiedzica");
}

TEST(ChartLayers, SmallAsterismCircleNeverBelowFivePixels) {
    const chart::TChartParams c = Cylindrical(6, 0, 2);  // 1/100 pixel an arc second
    const std::vector<chart::TSmallAsterism> list = {{"A", {6, 0}, 4}, {"B", {6.1, 0}, 60}, {"C", {9, 0}, 60}};
    const auto marks = chart::SmallAsterismLayer(c, FullPage, list, 9);
    ASSERT_EQ(marks.size(), 2u);  // C lies outside the page
    EXPECT_EQ(marks[0].R, 5);
    EXPECT_EQ(marks[1].R, 36);  // 60' = 3600": 36 pixels
    EXPECT_EQ(marks[1].Name.At, (TChartPoint{marks[1].P.X - 27, marks[1].P.Y + 8 + 36}));
}

TEST(ChartLayers, GridLabelsOnlyStrictlyInsideAndTheThickLines) {
    // Range 4 h: the 1 h and 23 h meridians fall on the page's left and right edges.
    const chart::TChartParams c = Cylindrical(0, 0, 4);
    const auto hours = [&](const chart::TPageRect& page) {
        std::vector<std::string> texts;
        for (const auto& l : chart::GridLayer(c, page, true, 12).HourLabels) texts.push_back(l.Text);
        return texts;
    };
    const auto has = [](const std::vector<std::string>& v, const char* t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    const auto onEdges = hours({500, 1000, 1700, 150});
    EXPECT_TRUE(has(onEdges, "0h"));
    EXPECT_FALSE(has(onEdges, "1h"));
    EXPECT_FALSE(has(onEdges, "23h"));
    const auto wider = hours({499, 1002, 1700, 150});
    EXPECT_TRUE(has(wider, "1h"));
    EXPECT_TRUE(has(wider, "23h"));
    EXPECT_TRUE(chart::GridLayer(c, FullPage, false, 12).HourLabels.empty());

    const chart::TGridLayer grid = chart::GridLayer(c, FullPage, true, 12);
    const auto label = std::find_if(grid.DeclinationLabels.begin(), grid.DeclinationLabels.end(),
                                    [](const chart::TChartLabel& l) { return l.Text == "+10°"; });
    ASSERT_NE(label, grid.DeclinationLabels.end());
    EXPECT_EQ(std::count_if(grid.DeclinationLabels.begin(), grid.DeclinationLabels.end(),
                            [](const chart::TChartLabel& l) { return l.Text == "-10°"; }),
              3);  // at 23 h, 0 h and 1 h
    // The equator and the 0 h circle are 3 pixels wide; the 24 h circle goes over the 0 h one
    // again, 1 pixel wide.
    const TChartPoint middle = chart::ProjectChartPoint(c, 0, 0);
    int thickMeridian = 0, thinMeridian = 0;
    for (const chart::TChartSegment& s : grid.Lines) {
        const bool onEquator = s.A.Y == middle.Y && s.B.Y == middle.Y;
        const bool onZeroHours = s.A.X == middle.X && s.B.X == middle.X;
        if (onZeroHours) (s.Width == 3 ? thickMeridian : thinMeridian) += 1;
        else EXPECT_EQ(s.Width, onEquator ? 3 : 1) << s.A.X << "," << s.A.Y;
    }
    EXPECT_GT(thickMeridian, 80);
    EXPECT_EQ(thinMeridian, thickMeridian);
}

TEST(ChartLayers, SatelliteMarkerWithinAMinute) {
    const chart::TChartParams c = Cylindrical(6, 0, 2);
    TSatelliteEvent flare;
    flare.CentredJD = 2460000.5L;
    flare.CentredRA = 6.5L;
    flare.CentredDec = 10;
    flare.Label = "Iridium 42  -7 mag";
    const std::pair<int, bool> cases[] = {{59, true}, {-59, true}, {61, false}, {-61, false}, {0, true}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(chart::SatelliteMarker(c, flare, flare.CentredJD + seconds / 86400.0L).has_value(), shown) << seconds;
    const auto m = chart::SatelliteMarker(c, flare, flare.CentredJD);
    EXPECT_EQ(m->P, chart::ProjectChartPoint(c, 6.5L, 10));
    EXPECT_EQ(m->Text.At, (TChartPoint{m->P.X - 50, m->P.Y - 32}));
    EXPECT_EQ(m->Text.Text, "Iridium 42  -7 mag");
}

TEST(ChartLayers, ConstellationNamesFullOrAbbreviated) {
    const chart::TChartParams c = Cylindrical(6, 0, 4);
    const std::vector<chart::TConstellationLabelPoint> points = {
        {"Ori", {5.6, 5}}, {"Mon", {7, 0}}, {"Sgr", {19, -25}}};
    int reads = 0;
    const auto names = [&] {
        ++reads;
        return std::map<std::string, std::string>{{"Ori", "Orion"}};
    };
    const auto full = chart::ConstellationNameLayer(c, FullPage, points, true, names);
    ASSERT_EQ(full.size(), 2u);  // Sgr lies outside the page
    EXPECT_EQ(full[0].Text, "Orion");
    EXPECT_EQ(full[1].Text, "Mon");  // missing from the names: the abbreviation
    EXPECT_EQ(reads, 1);
    const auto p = chart::ProjectChartPoint(c, 5.6, 5);
    EXPECT_EQ(full[0].At, (TChartPoint{p.X - 20, p.Y - 8}));
    EXPECT_EQ(chart::ConstellationNameLayer(c, FullPage, points, false, names)[0].Text, "Ori");
    EXPECT_EQ(reads, 1);  // abbreviations need no names file
}

// With the brightest-star size 20, whatever the star range: a 0-magnitude star 6 pixels wide
// as its radius of 3 gives (at the range 6,5), the width never smaller for a brighter star,
// and Markab (2,5 mag) wider than a 6th-magnitude star; the corners of odd and even widths.
TEST(ChartPage, StarDiscsGrowWithBrightness) {
    for (const int range : {65, 100, 130}) {
        SCOPED_TRACE(range);
        TMapSettings s;
        ASSERT_EQ(s.Value("SpinEdit23"), 20);
        s.SetValue("SpinEdit22", range);
        int widest = 1000;
        for (int tenths = 0; tenths <= range; ++tenths) {
            const int d = chart::StarSizeDiameter(tenths / 10.0L, s);
            EXPECT_LE(d, widest) << tenths;
            widest = d;
        }
        EXPECT_GT(chart::StarSizeDiameter(2.5L, s), chart::StarSizeDiameter(6, s));
        EXPECT_GT(chart::StarSizeDiameter(0, s), chart::StarSizeDiameter(2.5L, s));
        if (range == 65) { EXPECT_EQ(chart::StarSizeDiameter(0, s), 2 * chart::StarSizeRadius(0, s)); }
    }
    const chart::TDiscCorners even = chart::StarDiscCorners(100, 200, 4), odd = chart::StarDiscCorners(100, 200, 5);
    EXPECT_EQ((std::vector<int>{even.X1, even.Y1, even.X2, even.Y2}), (std::vector<int>{98, 198, 102, 202}));
    EXPECT_EQ((std::vector<int>{odd.X1, odd.Y1, odd.X2, odd.Y2}), (std::vector<int>{98, 198, 103, 203}));
}

TEST(ChartPage, TextsAndTheMagnitudeScale) {
    EXPECT_EQ(chart::TitleLeft(std::string(20, 'x')), 860);
    EXPECT_EQ(chart::TitleLeft("Łabędź i Lutnia ęąść"), 860);  // characters, not bytes
    EXPECT_LT(chart::TitleLeft(std::string(143, 'x')), 0);
    EXPECT_EQ(chart::CentreRaText(5.5), " alfa  =   5,5000");
    EXPECT_EQ(chart::CentreRaText(5.5, true), " alpha =   5.5000");  // the English chart
    EXPECT_EQ(chart::CentreDecText(30.25, false), "delta = -30,2500");
    EXPECT_EQ(chart::CentreDecText(30.25, true), "delta =  30,2500");
    EXPECT_EQ(chart::CentreDecText(30.25, true, true), "delta =  30.2500");

    TMapSettings s;  // star range 6,5, sizes 20 and 2
    EXPECT_EQ(chart::StarSizeRadius(0, s), 3);
    EXPECT_EQ(chart::StarSizeRadius(6, s), 0);
    const chart::TPageRect page{100, 1800, 1600, 200};
    const auto scale = chart::MagnitudeScale(page, 65, s);
    ASSERT_EQ(scale.size(), 7u);
    EXPECT_EQ(scale.front().Caption.Text, "0 mag");
    EXPECT_EQ(scale.back().Caption.Text, "6 mag");
    EXPECT_EQ(scale[1].Centre, (TChartPoint{100 + 355 + 70, 1800 + 108}));
    EXPECT_EQ(scale[1].Caption.At, (TChartPoint{100 + 355 + 70 - 15, 1800 + 108 - 32}));
    s.SetValue("SpinEdit22", 130);
    const auto all = chart::MagnitudeScale(page, 130, s);
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all.back().Caption.Text, "12 mag");
    EXPECT_EQ(all.back().Caption.At.X, all.back().Centre.X - 17);
    EXPECT_EQ(chart::MagnitudeScale(page, 119, s).size(), 12u);
    // The legend draws supernova remnants in the pen of their layer.
    const auto legend = chart::LegendEntries(page);
    const auto sn = std::find_if(legend.begin(), legend.end(),
                                 [](const chart::TLegendEntry& e) { return std::string(e.Text) == "Pozostałości po SN"; });
    ASSERT_NE(sn, legend.end());
    EXPECT_EQ(sn->Pen, 155);
}

// The generator's draw command with a renderer that only counts its runs.
class TCountingGenerator : public chart::TMapaCommands {
public:
    int runs = 0;

protected:
    void Button30Click() override { ++runs; }
    void CloseWindow() override {}
    void ShowLabelEditor(bool) override {}
};

TEST(ChartDrawCommand, OverwritePromptAndFileNameChecks) {
    TempProgramFolder folder;
    ControlStore().Clear();
    std::filesystem::create_directory(folder.path() / "BMP");
    TCountingGenerator g;
    g.Settings.SetText("Edit1", "mapa_nieba");
    EXPECT_EQ(chart::CheckedChartFileName(g.Settings), "./BMP\\mapa_nieba.bmp");
    g.Button64Click();  // no chart yet: drawn at once
    EXPECT_EQ(g.runs, 1);
    EXPECT_FALSE(controls::IsVisible("Mapa.Panel21"));
    for (const char* existing : {"mapa_nieba.bmp", "mapa_nieba.BMP"}) {
        std::filesystem::remove_all(folder.path() / "BMP");
        folder.Put(std::string("BMP/") + existing, "old");
        g.runs = 0;
        g.Button64Click();
        EXPECT_EQ(g.runs, 0) << existing;
        EXPECT_TRUE(controls::IsVisible("Mapa.Panel21")) << existing;
        g.Button66Click();  // "NIE"
        EXPECT_FALSE(controls::IsVisible("Mapa.Panel21"));
        EXPECT_EQ(g.runs, 0);
        g.Button64Click();
        g.Button65Click();  // "TAK"
        EXPECT_FALSE(controls::IsVisible("Mapa.Panel21"));
        EXPECT_EQ(g.runs, 1) << existing;
        g.Button64Click();
        g.Settings.SetText("Edit1", "inna");  // a new name answers the prompt
        EXPECT_FALSE(controls::IsVisible("Mapa.Panel21"));
        g.Settings.SetText("Edit1", "mapa_nieba");
    }
    // Names that are refused before anything is drawn.
    for (const char* name : {"", " ", "  ", "   ", "../poza", "a/../../poza"}) {
        g.runs = 0;
        g.Settings.SetText("Edit1", name);
        EXPECT_THROW(g.Button64Click(), vcl::EInOutError) << "'" << name << "'";
        EXPECT_EQ(g.runs, 0) << "'" << name << "'";
    }
    g.Settings.SetText("Edit1", "mapa");
    g.Settings.SetText("Edit3", "..\\");
    EXPECT_THROW(g.Button64Click(), vcl::EInOutError);
    EXPECT_EQ(g.runs, 0);
    ControlStore().Clear();
}

}  // namespace
