// Constellation figures, boundaries, names and asterisms.
#include "state/text_catalogues.h"
#include "skymap/model/constellations.h"
#include "sky_fixture.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "state/view_settings.h"

namespace {

using namespace skymap;

// At the north pole of the Earth the altitude of a star is its declination (plus the
// refraction), whatever the time: points are put at the altitude a test needs.
class ConstellationsTest : public SkyLayerTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the latitude and view set after it are the ones each test
        // starts from.
        SkyLayerTest::SetUp();
        ObserverLatitude = 90;
        Look(89.9L, 90.001L, 250);
    }
    // GoogleTest builds a new fixture object for each test, so a catalogue put here by one test
    // does not serve the next.
    TempProgramFolder folder;
};

// Point lines are read by column. A minus looked for in column 16 alone would turn -5,1 into 5,1,
// because without a tens digit the sign moves to column 17. The first case also carries text after
// the declination, which must not disturb the number.
TEST_F(ConstellationsTest, FigurePointSignAndTensColumns) {
    const struct {
        const char* line;
        long double ra, dec;
    } cases[] = {
        {"  0,13979       29,09040 HIP 677", 0.13979L, 29.0904L},
        {" 14,50000      -25,10000", 14.5L, -25.1L},   // sign in 16, tens digit in 17
        {" 14,50000       -5,10000", 14.5L, -5.1L},    // no tens digit: sign in 17
        {"  3,00000        5,10000", 3, 5.1L},
        {" 23,99000      -85,00000", 23.99L, -85},
    };
    for (const auto& c : cases) {
        const TFigurePoint p = ParseFigurePoint(c.line);
        EXPECT_NEAR(static_cast<double>(p.RaHours), static_cast<double>(c.ra), 1e-12) << c.line;
        EXPECT_NEAR(static_cast<double>(p.DecDegrees), static_cast<double>(c.dec), 1e-12) << c.line;
    }
    // A heading begins with a letter in the first column, while a point line begins with blanks.
    EXPECT_TRUE(IsFigureStart("K And 1"));
    EXPECT_FALSE(IsFigureStart("  0,13979       29,09040"));
}

TEST_F(ConstellationsTest, PointBelowTheHorizonEndsTheDrawnPartButNotTheNextSegment) {
    folder.Put("konst_linie2.txt",
               "K Tst 1\r\n"
               "  1,00000       30,00000\r\n"
               "  2,00000      -10,00000\r\n"
               "  3,00000       30,00000\r\n");
    // Cleared first, so that the 1000 checked below can only come from ComputeFigures.
    LineMargin = 0;
    const auto segments = ComputeFigures();
    EXPECT_EQ(LineMargin, 1000);
    ASSERT_EQ(segments.size(), 1u);  // 1 -> 2 is left out (2 is below), 2 -> 3 is drawn
    long double alt = 0;
    // The end at 3 h, +30 shows that the segment kept is the second one, the one that starts below
    // the horizon.
    EXPECT_EQ(segments[0].B, ProjectSkyPoint(3, 30, alt));
}

TEST_F(ConstellationsTest, BoundarySegmentNeedsBothEndsAboveHalfADegree) {
    // An altitude just under half a degree (a declination of about -0.17 with the
    // refraction) rounds to 0.
    BoundaryOutlineCount = 1;
    // Outlines and their points are counted from 1, so index 0 stays unused here.
    BoundaryPointCount[1] = 3;
    ConstellationBoundaries[1][1] = {1, -0.16883};
    ConstellationBoundaries[1][2] = {1.5, 10};
    ConstellationBoundaries[1][3] = {2, 12};
    long double alt = 0;
    // Only the altitude written to the last argument matters here: it proves that the first point
    // is above the horizon yet still rounds to 0.
    ProjectSkyPoint(1, -0.16883, alt);
    EXPECT_GT(static_cast<double>(alt), 0.3);
    EXPECT_LT(static_cast<double>(alt), 0.5);
    const auto segments = ComputeBoundaries();
    EXPECT_EQ(LineMargin, 2000);
    // Of the two segments, 1 -> 2 goes because of its low first end, which leaves 2 -> 3 starting
    // at 1.5 h, +10. Figures differ: they keep a segment whose start is below.
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].A, ProjectSkyPoint(1.5, 10, alt));
    // The count is global and outlives the fixture, so it is set back to zero for whatever runs
    // next.
    BoundaryOutlineCount = 0;
}

TEST_F(ConstellationsTest, NamesFromTheNamesFileOrTheAbbreviation) {
    folder.Put("konst_opisy.txt",
               "UMa 11,000  50,00 Ursa Major\r\n"
               "Tst  1,000  40,00 Missing\r\n"
               "Cen 13,000 -50,00 Centaurus\r\n");
    folder.Put("konstelacje_english.txt", "                 Great  Bear          UMa Ursa Major\r\n");
    // Mode 1 looks the abbreviation up in the names file and closes up double blanks; Tst has no
    // entry there and keeps its abbreviation.
    auto names = ComputeConstellationNames(1, "./konstelacje_english.txt");
    ASSERT_EQ(names.size(), 2u);  // Centaurus is below the horizon
    EXPECT_EQ(names[0].Text, "Great Bear");
    EXPECT_EQ(names[1].Text, "Tst");
    // Mode 2 shows the abbreviations and gets by without the names file, whose absence makes mode
    // 1 throw.
    names = ComputeConstellationNames(2, "./missing.txt");
    EXPECT_EQ(names[0].Text, "UMa");
    EXPECT_THROW(ComputeConstellationNames(1, "./missing.txt"), vcl::EInOutError);
    EXPECT_EQ(ConstellationNameText("Canes  Venatici     "), "Canes Venatici");
    EXPECT_EQ(ConstellationNameFontSize(899), 10);
    EXPECT_EQ(ConstellationNameFontSize(900), 14);
}

TEST_F(ConstellationsTest, BigAsterismsBelowTheHorizonAndTheEndMark) {
    folder.Put("asterisms_big_pol.txt",
               "---- Nad horyzontem\r\n"
               " 1,000000000  30,00000000\r\n"
               " 2,000000000  60,00000000\r\n"
               "---- Pod horyzontem\r\n"
               " 1,000000000 -30,00000000\r\n"
               " 2,000000000 -40,00000000\r\n"
               "====\r\n");
    // The language picks the file: "polski" reads asterisms_big_pol.txt and "english"
    // asterisms_big_eng.txt. The second figure lies wholly below the horizon and yields neither a
    // segment nor a label.
    const auto a = ComputeBigAsterisms("polski");
    ASSERT_EQ(a.Segments.size(), 1u);
    ASSERT_EQ(a.Labels.size(), 1u);
    EXPECT_EQ(a.Labels[0].Text, "Nad horyzontem");
    long double alt = 0;
    const TMapPoint top = ProjectSkyPoint(2, 60, alt);  // the point nearest the zenith
    EXPECT_EQ(a.Labels[0].At, (TMapPoint{top.X - 50, top.Y - 40}));
    folder.Put("asterisms_big_eng.txt", "---- Open\r\n 1,0  30,0\r\n");
    // This list lacks the closing ==== line, and the call throws instead of returning a partial
    // result.
    EXPECT_THROW(ComputeBigAsterisms("english"), vcl::EConvertError);
}

TEST_F(ConstellationsTest, SmallAsterismCaptionsAndSize) {
    //                 1        10        20        30        40        50        60
    const std::string belt = "3 ASTER  05 362-01 12  Orion's Belt                  180";
    // The caption starts in column 24 and leaves out the number further right. Capitals are
    // applied except to the possessive s.
    EXPECT_EQ(SmallAsterismCaption(belt, "english"), "ORION's BELT");
    const std::string sword = "3 ASTER  05 352-05 00  Orion's Sword                  60";
    EXPECT_EQ(SmallAsterismCaption(sword, "english"), "ORION's SWORD");
    // Every English possessive is written with the apostrophe.
    EXPECT_EQ(SmallAsterismCaption("3 ASTER  04 000+35 00  Ally's Braid", "english"), "ALLY's BRAID");
    EXPECT_EQ(SmallAsterismCaption("3 ASTER  05 362-01 12  Pas Oriona", "polski"), "PAS ORIONA");
    EXPECT_EQ(SmallAsterismCaption("3 ASTER  01 195+58 17  E.T. Cluster                 8", "english"),
              "E.T. CLUSTER");
    // Not every caption is put in capitals: this one comes back as written.
    EXPECT_EQ(SmallAsterismCaption("3 ASTER  01 195+58 17  Nowy twór", "polski"), "Nowy twór");

    folder.Put("asteryzmy_eng.txt",
               "3 ASTER  01 195+58 17  E.T. Cluster                 0         1\r\n"
               "3 ASTER  01 195+58 17  Hidden                     100         0\r\n");
    Look(89.9L, 90.001L, 350);  // the smallest scale that shows them
    const auto small = ComputeSmallAsterisms("english", Centre());
    ASSERT_EQ(small.size(), 1u);
    // A size of 0 in the row still gives a radius of 10. The other row, with 0 in its last column,
    // is not returned.
    EXPECT_EQ(small[0].R, 10);
    EXPECT_EQ(small[0].Caption.Text, "E.T. CLUSTER");
    // Only the scale changes, to one below the limit of 350, so the empty result is due to it
    // alone.
    MapScale = 349;
    EXPECT_TRUE(ComputeSmallAsterisms("english", Centre()).empty());
}

}  // namespace
