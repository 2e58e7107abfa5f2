// The deep-sky layers: classes, decoding, symbols, labels, the scale and map tests, and the
// Messier and Caldwell layers with the Hyades.
#include "state/deep_sky.h"
#include "skymap/model/deepsky.h"
#include "skymap/model/messier.h"
#include "skymap/model/pole.h"
#include "sky_fixture.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

using namespace skymap;

// Takes the deep-sky layers from single catalogue lines up to finished lists of map items. Some
// tests hand a line straight to a decoder; others put a catalogue file in the temporary program
// folder, or fill the NgcLines and IcLines globals, and then compute a layer. The layers read the
// magnitude limits, type switches and map scale from shared globals, so SetUp sets a common
// starting state and each test must make its changes before it calls the layer.
class DeepSkyTest : public SkyLayerTest {
protected:
    void SetUp() override {
        SkyLayerTest::SetUp();
        // A catalogue line's declination alone therefore decides whether an entry is up, whatever
        // the instant or right ascension: +60 is above the horizon, -10 below it.
        ObserverLatitude = 90;  // altitude = declination
        Look(89.9L, 90.001L, 1000);
        DsoTypeFilter = {1, 1, 1, 1, 1, 1, 1, 1};
        LimitMagnitudes = TLimitMagnitudes{};
        ComputePoleScreenPoint();
    }
    // GoogleTest builds a new fixture for each test, so this member is ready before SetUp and
    // lasts through the test body.
    TempProgramFolder folder;
};

// A Messier-layout line: type code, position, magnitude, sizes.
std::string CatalogueLine(const std::string& id, const std::string& type, const std::string& dec,
                          const std::string& mag, const std::string& major = "", const std::string& minor = "") {
    std::string line = id;
    // Padding to 16 characters makes the type start in column 17 however short the name is.
    line.resize(16, ' ');
    // Nothing pads the type, so it must have exactly five characters; a shorter one would shift
    // the position and magnitude out of their columns.
    line += type;                            // 17-21
    line += "  05 00,0 ";                    // 22-31
    line += dec;                             // 32-37 "+60 00"
    line += "  ";                            // 38-39
    line += mag;                             // 40-43
    line.resize(49, ' ');
    line += major.empty() ? "      " : major;  // 50-55 "  10,0"... then unit in 56
    line.resize(57, ' ');
    line += minor;
    return line;
}

TEST_F(DeepSkyTest, TypeCodesGiveTheClasses) {
    // The catalogue flag matters only for the star codes, 8 in the NGC and 6 in the IC. Unknown
    // and empty codes fall back to 4.
    const struct {
        const char* code;
        int32_t ngc, ic;
    } cases[] = {{"GALXY", 1, 1}, {"GLOCL", 2, 2}, {"OPNCL", 3, 3}, {"BRTNB", 4, 4}, {"PLNNB", 5, 5},
                 {"DRKNB", 6, 6}, {"SNREM", 7, 7}, {"NONEX", 8, 8}, {"GX+GC", 2, 2}, {"LMCDN", 6, 6},
                 {"1STAR", 8, 6}, {"2STER", 8, 6}, {"XXXXX", 4, 4}, {"GALCL", 4, 4}, {"", 4, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(DsoClassOfCode(c.code, false), c.ngc) << c.code;
        EXPECT_EQ(DsoClassOfCode(c.code, true), c.ic) << c.code;
    }
}

TEST_F(DeepSkyTest, SacLinesWithBlankFields) {
    const std::string full = "NGC    3  GALXY  00 07,3 +08 18  13,4        1,0 m  35,4 s   112";
    TDsoRecord r = DecodeSacLine(full, false);
    EXPECT_EQ(r.Error, "");
    EXPECT_EQ(r.Class, DsoGalaxy);
    // Right ascension is hours and minutes: 00 07,3 is 7.3 / 60 = 0.1217 hours. The declination
    // works the same way, 8 + 18 / 60 = 8.3 degrees.
    EXPECT_NEAR(static_cast<double>(r.RaHours), 7.3 / 60, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.DecDegrees), 8.3, 1e-12);
    EXPECT_EQ(r.Major, 60);
    // Sizes become whole arcseconds by their unit letter: 1,0 m gives 60 and 35,4 s drops its
    // fraction to 35.
    EXPECT_EQ(r.Minor, 35);
    EXPECT_EQ(r.PositionAngle, 112);
    EXPECT_EQ(r.Label, "NGC    3 ");
    const std::string blank = "IC     1  1STAR  00 08,5 -27 43";
    EXPECT_EQ(DecodeSacLine(blank, false).Magnitude, 19);
    r = DecodeSacLine(blank, true);
    EXPECT_EQ(r.Magnitude, 14);
    EXPECT_EQ(r.Class, DsoDarkNebula);
    EXPECT_EQ(r.Major, 0);
    EXPECT_LT(r.DecDegrees, 0);
    EXPECT_NE(DecodeSacLine("NGC    1  GALXY  0x 07,3 +27 42", false).Error, "");
    EXPECT_EQ(SizeArcsec(" 1,5", 'x'), 0);
}

TEST_F(DeepSkyTest, SymbolSizesAndShapes) {
    PixelsPerArcmin = 1;
    EXPECT_EQ(SymbolHalfSize(0), 4);
    // 600 arcseconds are 10 arcminutes, 10 pixels across at this scale, so half is 5. A size of
    // zero gets the smallest half-size, 4.
    EXPECT_EQ(SymbolHalfSize(600), 5);
    TDsoItem item;
    item.P = {100, 100};
    item.R = 10;
    item.Class = DsoPlanetaryNebula;
    const TSymbolShapes s = SymbolShapes(item);
    EXPECT_EQ(s.Ellipses.size(), 1u);
    EXPECT_EQ(s.Lines.size(), 4u);
    EXPECT_EQ(s.Lines[0], (TSegment{{100, 90}, {100, 85}, 1}));
    item.Class = DsoOther;
    // This circle reaches 4 pixels from the centre although R is 10, so the class ignores the
    // catalogue size.
    EXPECT_EQ(SymbolShapes(item).Ellipses[0], (TSegment{{96, 96}, {104, 104}, 1}));
    item.Class = DsoDarkNebula;
    EXPECT_EQ(SymbolShapes(item).Rectangles.size(), 1u);
}

TEST_F(DeepSkyTest, GalaxyWithoutMinorSizeIsAFlatEllipse) {
    const auto pixels = GalaxyEllipsePixels(500, 400, 30, 4, 0, 0.002L);
    ASSERT_EQ(pixels.size(), 629u);
    int maxFromCentre = 0, minOnAxis = 1000;
    for (const auto& p : pixels) {
        // The larger of the two axis offsets needs no knowledge of the ellipse's direction: a tip
        // 30 pixels out gives at least 30 / 1.414 = 21.2, even on a diagonal.
        const int d = std::max(std::abs(p.X - 500), std::abs(p.Y - 400));
        maxFromCentre = std::max(maxFromCentre, d);
        minOnAxis = std::min(minOnAxis, d);
    }
    EXPECT_GE(maxFromCentre, 21);  // at least 30 / sqrt 2 along a diagonal
    EXPECT_LE(minOnAxis, 4);
}

TEST_F(DeepSkyTest, ClusterLabelsDropLeadingZeros) {
    // The prefix fills ten characters, so the number stands in columns 11-13.
    auto cr = [](const char* number) { return CollinderLabel(std::string("Cr        ") + number + " x"); };
    EXPECT_EQ(cr("005"), "Cr 5");
    EXPECT_EQ(cr("050"), "Cr 50");
    EXPECT_EQ(cr("123"), "Cr 123");
    EXPECT_EQ(MelotteLabel("  7 NGC"), "Mel 7");
    EXPECT_EQ(MelotteLabel("007 NGC"), "Mel 7");
    EXPECT_EQ(MelotteLabel(" 45 NGC"), "Mel 45");
    EXPECT_EQ(MelotteLabel("045 NGC"), "Mel 45");
    EXPECT_EQ(MelotteLabel("111 NGC"), "Mel 111");
}

TEST_F(DeepSkyTest, ZoomIndicator) {
    // Both texts fit the scale divided by 90 and rounded, right-aligned in seven characters: 250 /
    // 90 = 2.8 shows as 3.
    EXPECT_EQ(ZoomIndicatorText(250), "      3");
    EXPECT_EQ(ZoomIndicatorText(9000), "    100");
    EXPECT_EQ(ZoomIndicatorWidth(9000), 20);
    EXPECT_EQ(ZoomIndicatorWidth(2000000), 200);
}

// The Palomar file keeps its magnitude in columns 66-70 and the sizes after it (minor 72-74,
// major 76-78): the symbol takes its size from the major axis, not from the magnitude's digits.
TEST_F(DeepSkyTest, APalomarClustersSymbolTakesItsSizeFromItsMajorAxis) {
    // The scale must be large enough to tell the sizes apart. At 1 pixel per arcminute, 0,7, 3,8
    // and 5,0 minutes would all come out at the smallest half-size, 4.
    PixelsPerArcmin = 40;
    LimitMagnitudes.Palomar = 20;
    const auto line = [](const char* sizes) {
        std::string l = " 13  05h 00m 00,0s  +60   00' 00\" Peg";
        // The magnitude and its space fill columns 66-71, which puts the two sizes at 72 and 76.
        l.resize(65, ' ');
        return l + "13,80 " + sizes;
    };
    folder.Put("palomar.txt", line("0,7 0,7") + "\r\n" + line("0,7 5,0") + "\r\n");
    const auto items = ComputePalomarLayer(Centre());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].R, SymbolHalfSize(42));   // 0,7 minutes
    EXPECT_EQ(items[1].R, SymbolHalfSize(300));  // 5,0 minutes
    EXPECT_NE(SymbolHalfSize(42), SymbolHalfSize(228));  // (3,8: the magnitude's digits)
}

TEST_F(DeepSkyTest, MessierLimitScaleLabelsAndStars) {
    folder.Put("mess_2000_new.txt",
               CatalogueLine("M1", "OPNCL", "+60 00", " 4,0", " 10,0 m") + "\r\n" +
               CatalogueLine("M2", "OPNCL", "+61 00", " 4,1") + "\r\n" +
               CatalogueLine("M3", "1STAR", "+62 00", " 3,0") + "\r\n" +
               CatalogueLine("M4", "GALXY", "-10 00", " 3,0") + "\r\n");
    // The limit is inclusive: M1 at 4,0 stays and M2 at 4,1 goes.
    LimitMagnitudes.Messier = 4;
    InfoMode = 1;
    auto items = ComputeMessierLayer(Centre());
    ASSERT_EQ(items.size(), 2u);  // M2 too faint, M4 below the horizon
    EXPECT_EQ(items[0].Labels[0].Text, "M1");
    EXPECT_EQ(items[0].R, SymbolHalfSize(600));
    EXPECT_EQ(items[0].Labels[0].At, (TMapPoint{items[0].P.X - 12, items[0].P.Y + items[0].R + 4}));
    EXPECT_EQ(items[1].Labels[0].Text, "M3");
    EXPECT_EQ(items[1].Class, DsoDarkNebula);  // a "STAR" entry: a square, under the dark-nebula switch
    EXPECT_EQ(InfoLines26.size(), 2u);
    EXPECT_NE(InfoLines26[0].find("   Messier: M1"), std::string::npos);
    DsoTypeFilter.DarkNebulae = 0;
    EXPECT_EQ(ComputeMessierLayer(Centre()).size(), 1u);
    // The layer starts at a scale of 350. One item returns there, not two, because the dark-nebula
    // switch is still off and hides M3.
    MapScale = 349;
    EXPECT_TRUE(ComputeMessierLayer(Centre()).empty());
    MapScale = 350;
    EXPECT_EQ(ComputeMessierLayer(Centre()).size(), 1u);
}

TEST_F(DeepSkyTest, HyadesAreNamedUnderCaldwell41Only) {
    std::string lines;
    for (int n = 1; n <= 42; ++n) {
        // Three digits and the terminator fill the array exactly, and %3d right-aligns the number
        // as the label "Caldwell  41" shows.
        char id[4];
        std::snprintf(id, sizeof id, "%3d", n);
        const char* type = n == 40 ? "NONEX" : n == 42 ? "GALXY" : "OPNCL";
        lines += CatalogueLine(id, type, "+" + std::to_string(20 + n) + " 00", " 5,0", "329,0 m") + "\r\n";
    }
    folder.Put("caldwell_new.txt", lines);
    // A smaller scale than SetUp's 1000 draws the sky closer together, as the declinations here
    // run from +21 to +62.
    Look(89.9L, 90.001L, 400);
    UiLanguage = "english";
    auto items = ComputeCaldwellLayer(Centre());
    int hyades = 0;
    for (const auto& item : items)
        for (const auto& label : item.Labels)
            if (label.Text == "Hyades") {
                ++hyades;
                EXPECT_EQ(item.Labels[0].Text, "Caldwell  41");
                EXPECT_EQ(label.At, (TMapPoint{item.P.X - 18, item.P.Y + item.R + 20}));
            }
    // Without this count the loop would also pass if no label were found.
    EXPECT_EQ(hyades, 1);
    for (const auto& item : items) {
        if (item.Labels[0].Text == "Caldwell  40") {
            EXPECT_FALSE(item.Symbol);  // class 8: labels only
        }
    }
    DsoTypeFilter.OpenClusters = 0;  // filtered out: no Hyades
    for (const auto& item : ComputeCaldwellLayer(Centre())) {
        for (const auto& label : item.Labels) EXPECT_NE(label.Text, "Hyades");
    }
}

TEST_F(DeepSkyTest, PleiadesLineOfTheCatalogue) {
    const TDsoRecord m45 =
        DecodeMessierLine("M45   Mel 22    OPNCL  03 47,5 +24 06   1,2      150,0 m 150,0 m    90 Pleiades");
    EXPECT_EQ(m45.Error, "");
    EXPECT_EQ(m45.Class, DsoOpenCluster);
    EXPECT_EQ(m45.Major, 9000);
    EXPECT_EQ(m45.Minor, 9000);
    EXPECT_EQ(m45.PositionAngle, 90);
    EXPECT_NEAR(static_cast<double>(m45.RaHours), 3 + 47.5 / 60, 1e-12);
    EXPECT_NEAR(static_cast<double>(m45.DecDegrees), 24.1, 1e-12);
    // Unlike the SAC lines, a Messier line with a blank magnitude is refused.
    EXPECT_NE(DecodeMessierLine("M99   x         GALXY  12 18,8 +14 25         ").Error, "");
}

TEST_F(DeepSkyTest, NgcStarFollowsTheOtherSwitchAndIcStarTheDarkOne) {
    NgcMaxNumber = 2;
    NgcLines[1] = "NGC    1  1STAR  05 00,0 +60 00  10,0";
    // An unknown code counts as a bright nebula, so this entry stays when the Other switch goes
    // off below.
    NgcLines[2] = "NGC    2  ZZZZZ  05 10,0 +61 00  10,0";
    IcMaxNumber = 1;
    IcLines[1] = "IC     1  1STAR  05 00,0 +60 00";
    LimitMagnitudes.Ic = 14;  // a blank IC magnitude counts as 14
    auto ngc = ComputeNgcLayer(Centre());
    ASSERT_EQ(ngc.size(), 2u);
    EXPECT_EQ(ngc[0].Class, DsoOther);
    EXPECT_EQ(ngc[1].Class, DsoBrightNebula);
    const auto ic = ComputeIcLayer(Centre());
    ASSERT_EQ(ic.size(), 1u);
    EXPECT_EQ(ic[0].Class, DsoDarkNebula);
    DsoTypeFilter.DarkNebulae = 0;
    EXPECT_TRUE(ComputeIcLayer(Centre()).empty());
    DsoTypeFilter.Other = 0;
    EXPECT_EQ(ComputeNgcLayer(Centre()).size(), 1u);
    // The switch goes back on so that only the magnitude limit can empty the IC layer: 14 is
    // fainter than 13.9.
    DsoTypeFilter.DarkNebulae = 1;
    LimitMagnitudes.Ic = 13.9;
    EXPECT_TRUE(ComputeIcLayer(Centre()).empty());
    // These globals outlive the fixture, so they are emptied for the tests that follow in the same
    // process.
    NgcMaxNumber = IcMaxNumber = 0;
    NgcLines[1] = NgcLines[2] = IcLines[1] = "";
}

}  // namespace
