// Grids, the horizon ring and compass, the view arrow and the horizon profile.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "state/control_bounds.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/site_files.h"
#include "core/horizontal.h"
#include "skymap/model/grids.h"
#include "skymap/model/star_cull.h"
#include "sky_fixture.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "state/view_settings.h"

namespace {

using namespace skymap;

class GridsTest : public SkyLayerTest {};

TEST_F(GridsTest, DeclinationLabelsThinOutTowardsThePoles) {
    auto hours = [](int k) {
        std::vector<int> out;
        for (int h = 0; h < 24; ++h)
            if (DeclinationLabelAtHour(k, h)) out.push_back(h);
        return out;
    };
    EXPECT_EQ(hours(8), (std::vector<int>{0, 4, 8, 12, 16, 20}));
    EXPECT_EQ(hours(-8), hours(8));
    EXPECT_EQ(hours(7), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
    EXPECT_EQ(hours(-6).size(), 24u);
    EXPECT_EQ(DeclinationLabelText(1), "+10°");
    EXPECT_EQ(DeclinationLabelText(0), "0°");
    EXPECT_EQ(DeclinationLabelText(-8), "-80°");
}

TEST_F(GridsTest, GridModeTwoAddsLabelsAndTheGridSetsTheMargin) {
    LineMargin = 0;
    const auto plain = ComputeEquatorialGrid(1);
    EXPECT_EQ(LineMargin, 500);
    EXPECT_TRUE(plain.Labels.empty());
    EXPECT_GT(plain.Segments.size(), 1000u);
    const auto labelled = ComputeEquatorialGrid(2);
    EXPECT_EQ(labelled.Segments, plain.Segments);
    EXPECT_FALSE(labelled.Labels.empty());
    for (const auto& s : plain.Segments) {
        EXPECT_LT(std::abs(s.A.X - s.B.X), 500);
        EXPECT_TRUE(InsideMargin(s.A, 500) && InsideMargin(s.B, 500));
    }
}

TEST_F(GridsTest, CompassLettersSitOutsideTheirPoint) {
    MapCentreX = 500;
    MapCentreY = 400;
    EXPECT_EQ(CompassLabelOffset({600, 500}), (TMapPoint{10, 5}));
    EXPECT_EQ(CompassLabelOffset({400, 300}), (TMapPoint{-22, -28}));
    EXPECT_EQ(CompassLabelOffset({500, 400}), (TMapPoint{-22, -28}));
}

TEST_F(GridsTest, RingHasEightCompassMarks) {
    const auto ring = ComputeHorizonRing();
    ASSERT_EQ(ring.Marks.size(), 8u);
    EXPECT_EQ(ring.Marks[0].Label.Text, "S");
    EXPECT_EQ(ring.Marks[4].Label.Text, "N");
    // Looking south: the south point is straight below the zenith, MapScale pixels away.
    EXPECT_EQ(ring.Marks[0].Point.X, MapCentreX);
    EXPECT_EQ(ring.Marks[0].Point.Y, ZenithPoint.Y + 250);
    for (const auto& s : ring.Segments) EXPECT_EQ(s.Width, 2);
}

TEST_F(GridsTest, AzimuthLinesAreLabelledFromTheSouth) {
    EXPECT_EQ(AzimuthLineLabel(0), "+0");
    EXPECT_EQ(AzimuthLineLabel(12), "+180");
    EXPECT_EQ(AzimuthLineLabel(13), "-165");
    EXPECT_EQ(AzimuthLineLabel(23), "-15");
    const auto grid = ComputeAltAzGrid(2);
    EXPECT_EQ(grid.Labels.size(), 24u * 8 * 2);
    int wide = 0;
    for (const auto& s : grid.Segments) wide += s.Width == 2;
    EXPECT_EQ(wide, 4);
    EXPECT_TRUE(ComputeAltAzGrid(1).Labels.empty());
}

TEST_F(GridsTest, SharedDirectionsGiveThePixelsOfTheProjection) {
    for (long double viewAz : {90.001L, -45.5L, 269.9L})
        for (int turned : {0, 1}) {
            Look(33.3L, viewAz, 777);
            UpsideDownMap = turned;
            for (int q = 0; q <= 1080; q += 7) {
                const TAzimuthDirection d = AzimuthDirection(q * 360.0L / 1080);
                for (int h = 0; h <= 80; h += 10)
                    ASSERT_EQ(ProjectAlong(d, h), ProjectHorizontalPoint(h, q * 360.0L / 1080)) << q << " " << h;
            }
        }
}

TEST_F(GridsTest, ArrowTextAndTheFoldOfTheViewAzimuth) {
    ViewAzimuth = 90.001L;
    auto arrow = ComputeViewArrow();
    EXPECT_EQ(arrow.Text.Text, "AZY = 0");
    EXPECT_EQ(arrow.Segments[0].A, (TMapPoint{MapCentreX, ZenithPoint.Y + 250 + 10}));
    ViewAzimuth = 400;
    arrow = ComputeViewArrow();
    EXPECT_EQ(ViewAzimuth, 40);
    EXPECT_EQ(CentreAzimuth, -50);
    EXPECT_EQ(arrow.Text.Text, "AZY = -50");
    ViewAzimuth = -100.25L;
    ComputeViewArrow();
    EXPECT_EQ(ComputeViewArrow().Text.Text, "AZY = 169,75");
    UiLanguage = "english";
    EXPECT_EQ(ComputeViewArrow().Text.Text, "AZ = 169.75");
    UiLanguage = "polski";
}

// The arrow hangs below the horizon's lowest point with its text beside it, and the south
// letter below its point. Near the window's bottom they keep whole above the command bar there
// (44 pixels, and the night visibility mode's return notice of 36 standing on it), the text
// clear of the horizon line; where there is room they stand as ever.
TEST_F(GridsTest, TheArrowItsTextAndTheSouthLetterStayAboveTheWindowsBottomBar) {
    constexpr int32_t kText = 20;  // a line of the horizon font
    const struct {
        int width, height;  // the map's client area
        int32_t scale;
        bool moved;  // whether anything leaves its usual place
    } sizes[] = {
        {1920, 1056, 1000, false}, {1366, 744, 1000, true}, {1280, 776, 1000, true},
        {1000, 800, 250, false},   {1000, 800, 1000, true}, {1000, 800, 1130, true},
    };
    // The command bar and the return notice as the window makes them.
    controls::SetBounds("Panel1", {0, 0, 1000, 44});
    controls::SetVisible("Panel1", true);
    controls::SetBounds("Panel121", {0, 0, 360, 28});
    for (const auto& z : sizes)
        for (int32_t nightVisibility : {0, 1}) {
            SCOPED_TRACE(testing::Message() << z.width << "x" << z.height << " scale " << z.scale << ", night visibility "
                                            << nightVisibility);
            NightVisObjMode = nightVisibility;
            Look(30, 90.001L, z.scale, z.width, z.height);
            const int32_t shown = 2 * MapCentreY - 44 - (nightVisibility ? 36 : 0);
            const THorizonRing ring = ComputeHorizonRing();
            const TCompassMark& south = ring.Marks[0];
            const int32_t horizon = south.Point.Y;
            ASSERT_EQ(horizon, ZenithPoint.Y + z.scale);
            const TViewArrow arrow = ComputeViewArrow();
            int32_t arrowTop = arrow.Segments[0].A.Y, arrowBottom = arrowTop;
            for (const TSegment& s : arrow.Segments) {
                arrowTop = std::min({arrowTop, s.A.Y, s.B.Y});
                arrowBottom = std::max({arrowBottom, s.A.Y, s.B.Y});
            }
            EXPECT_LE(south.Label.At.Y + kText, shown);
            EXPECT_LE(arrowBottom, shown);
            EXPECT_LE(arrow.Text.At.Y + kText, shown);
            // The text is wholly below the horizon line or wholly above it (the line rises a
            // few pixels at the text's far end).
            EXPECT_TRUE(arrow.Text.At.Y >= horizon + 4 || arrow.Text.At.Y + kText <= horizon - 8) << arrow.Text.At.Y;
            const bool usual = south.Label.At == TMapPoint{south.Point.X - 22, horizon + 5} &&
                               arrowTop == horizon + 10 && arrow.Text.At == TMapPoint{MapCentreX + 20, horizon + 34};
            if (!z.moved) EXPECT_TRUE(usual);
            else if (!nightVisibility) EXPECT_FALSE(usual);
        }
    NightVisObjMode = 0;
}

TEST_F(GridsTest, ProfileLinesKeepOffTheExactValues) {
    const struct {
        const char* line;
        long double az, alt;
    } cases[] = {{"-180 00", -179.99L, 0.01L}, {"+180 90", 179.99L, 89.99L}, {"+000 05", 0.01L, 5},
                 {"-045 12", -45, 12},         {" 090 03", 90, 3}};
    for (const auto& c : cases) {
        const TProfilePoint p = ParseProfileLine(c.line);
        EXPECT_EQ(p.Azimuth, c.az) << c.line;
        EXPECT_EQ(p.Altitude, c.alt) << c.line;
    }
    EXPECT_THROW(ParseProfileLine("+0x0 05"), vcl::EConvertError);
    EXPECT_THROW(ParseProfileLine(""), vcl::EConvertError);
}

TEST_F(GridsTest, LevelSkylineFollowsTheAltitudeCircle) {
    EXPECT_EQ(HorizonProfileSegments({{-90, 5}, {90, 5}}).size(), 50u);
    EXPECT_EQ(HorizonProfileSegments({{-90, 5}, {90, 6}}).size(), 1u);
    const auto arc = HorizonProfileSegments({{-90, 5}, {0.01L, 5}, {10, 20}});
    EXPECT_EQ(arc.size(), 51u);
    for (size_t i = 1; i < 50; ++i) EXPECT_EQ(arc[i].A, arc[i - 1].B);
    EXPECT_EQ(arc[0].Width, 3);
}

TEST_F(GridsTest, TheProfileFileEmptyDamagedOrMissing) {
    TempProgramFolder folder;
    folder.Put("horizon.txt", "");
    const auto points = ReadHorizonProfile();
    EXPECT_EQ(points.size(), 5u);
    EXPECT_EQ(folder.Get("horizon.txt"), "-180 00\r\n-090 00\r\n+000 00\r\n+090 00\r\n+180 00\r\n");
    folder.Put("horizon.txt", "-180 10\r\n+000 12\r\n");
    EXPECT_EQ(ReadHorizonProfile().size(), 2u);
    folder.Put("horizon.txt", "-180 00\r\n-060 xx\r\n+180 00\r\n");
    try {
        (void)ReadHorizonProfile();
        ADD_FAILURE() << "a damaged profile line was read";
    } catch (const vcl::EConvertError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("'xx'"), std::string::npos) << message;
        EXPECT_NE(message.find("horizon.txt, line 2"), std::string::npos) << message;
    }
    std::filesystem::remove(folder.path() / "horizon.txt");
    EXPECT_THROW(ReadHorizonProfile(), vcl::EInOutError);
}

}  // namespace

namespace {

// Every point the quick test of the line layers leaves out lands below the horizon or
// outside the widened map: a sweep of the sky at several views, scales and margins, upside
// down too.
TEST_F(GridsTest, LinePreTestLeavesOutOnlyPointsThatCannotEndADrawnSegment) {
    struct TView {
        long double Altitude, ViewAzimuth, Scale;
        int32_t Margin;
        int32_t UpsideDown;
    };
    const TView views[] = {{30, 90.001L, 1000, 500, 0}, {45, 200, 3000, 2000, 0}, {10, 0.0001L, 20000, 1000, 0},
                           {80, 135, 6000, 0, 1},       {60, 300, 200000, 500, 0}};
    for (const TView& v : views) {
        Look(v.Altitude, v.ViewAzimuth, v.Scale);
        UpsideDownMap = v.UpsideDown;
        skymap::RecomputeViewCentre(skymap::WidePoleGuard);
        const TLinePreTest pre(v.Margin);
        int left = 0, wrong = 0;
        long double alt = 0;
        for (int i = 0; i < 20000; ++i) {
            // A dense sweep, denser still about the view centre.
            const long double ra = i < 10000 ? std::fmod(i * 0.7919L, 24.0L) : CentreRA + ((i % 100) - 50) * 0.002L;
            const long double dec = i < 10000 ? -89.0L + std::fmod(i * 1.2917L, 178.0L)
                                              : std::clamp(CentreDec + ((i / 100) % 100 - 50) * 0.03L, -89.9L, 89.9L);
            if (pre.MayShow(ra, dec)) continue;
            ++left;
            const TMapPoint p = ProjectSkyPoint(ra, dec, alt);
            if (alt >= 0 && InsideMargin(p, v.Margin)) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "scale " << static_cast<double>(v.Scale);
        EXPECT_GT(left, 0) << "scale " << static_cast<double>(v.Scale);  // the test does leave points out
    }
    UpsideDownMap = 0;
}

}  // namespace

namespace {

// A refraction four times the program's: it lifts a point 1.7 degrees under the horizon
// above it.
double QuadrupleRefraction(double geometric) { return 4.0 * sky::RefractionForGeometric(geometric); }

TEST(LargestRefraction, CoversThePeakOfTheRefractionGiven) {
    const double standard = sky::LargestRefraction();
    double peak = 0;
    for (double h = -6; h <= 2; h += 0.001) peak = std::max(peak, sky::RefractionForGeometric(h));
    EXPECT_GE(standard, peak);
    EXPECT_LT(standard, peak + 0.01);
    // A narrow peak between the samples of the scan is still covered.
    const auto spike = [](double h) { return std::max(0.0, 2.0 - 50.0 * std::fabs(h - 10.005)); };
    EXPECT_GE(sky::LargestRefraction(spike), 2.0);
    EXPECT_GE(sky::LargestRefraction(QuadrupleRefraction), 4 * peak);
}

// The quick tests that leave out what cannot show take their margins from the refraction:
// with a larger one planted, a point or a star only that refraction lifts into view is kept.
TEST_F(GridsTest, QuickTestsFollowALargerRefraction) {
    const sky::TSkyFrame frame(sky::TInstant::FromUT(static_cast<double>(CurrentJD)),
                               {static_cast<double>(ObserverLatitude), static_cast<double>(ObserverLongitude), 0});
    const double quadrupleLift = sky::LargestRefraction(QuadrupleRefraction);
    const sky::TVec3 under = frame.Direction({-1.7, 30}, false);
    ASSERT_GT(-1.7 + QuadrupleRefraction(-1.7), 0.5);  // shown with the larger refraction
    EXPECT_TRUE(THorizonPreTest(frame).SurelyBelow(under));
    EXPECT_FALSE(THorizonPreTest(frame, quadrupleLift).SurelyBelow(under));

    // A star just beyond the reach of the window and the program's refraction from the view
    // centre: left out by the cull for it, kept by the cull for the larger refraction.
    Look(2, 90, 20000);
    const skymap::TStarCull standard(1000, 800), larger(1000, 800, 0, quadrupleLift);
    ASSERT_TRUE(standard.Active());
    const double reach = (std::hypot(500.0, 400.0) + 2.0) * 90.0 / 20000 + sky::LargestRefraction() + 0.4;
    const sky::TVec3 centre = CataloguePlaceAt(ViewAltitude, ViewAzimuth - 90.0L);
    // Turn the centre about an axis square to it by the reach and a tenth of a degree.
    const sky::TVec3 axis = sky::Normalised({-centre[1], centre[0], 0});
    const double a = (reach + 0.1) * sky::DegreesToRadians;
    const sky::TVec3 cross = {axis[1] * centre[2] - axis[2] * centre[1], axis[2] * centre[0] - axis[0] * centre[2],
                              axis[0] * centre[1] - axis[1] * centre[0]};
    const std::array<float, 3> star = {static_cast<float>(centre[0] * std::cos(a) + cross[0] * std::sin(a)),
                                       static_cast<float>(centre[1] * std::cos(a) + cross[1] * std::sin(a)),
                                       static_cast<float>(centre[2] * std::cos(a) + cross[2] * std::sin(a))};
    EXPECT_FALSE(standard.MayBeOnMap(star));
    EXPECT_TRUE(larger.MayBeOnMap(star));
}

}  // namespace
