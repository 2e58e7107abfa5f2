// The star layer on a real window: known stars land where an independent computation puts
// them, labels follow their rules, the zone passes pick their set, and the layers of the table
// drawn with each bright star (the star names) get every star before its disc.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/map_layers.h"
#include "state/view_settings.h"
#include "skymap/layer_paint.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/stars.h"
#include "skymap/model/view.h"
#include "tests/runtime/temp_folder.h"
#include "tests/skymap/harness.h"
#include "vcl/runtime/errors.h"
#include "state/control_lines.h"

namespace {

const FixtureStar Polaris{2.5303028, 89.2641111, 1.98, 'F', "1", "Alp", "Polaris"};
const FixtureStar Sirius{6.7524770, -16.7161167, -1.46, 'A', "9", "Alp", "Sirius"};
const FixtureStar Vega{18.6156489, 38.7836889, 0.03, 'A', "3", "Alp", "Vega"};
const FixtureStar Alnitak{5.6793131, -1.9425722, 1.77, 'O', "50", "Zet", "Alnitak"};
const FixtureStar Alnilam{5.6035583, -1.2019167, 1.69, 'B', "46", "Eps", "Alnilam"};
const FixtureStar Mintaka{5.5334444, -0.2990833, 2.23, 'O', "34", "Del", "Mintaka"};

class StarLayer : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        ObserverLatitude = 52.23L;
        ObserverLongitude = 21.01L;
        CurrentJD = 2460325.3333333;  // 2024-01-15 20:00 UT
        DeltaT = 0;
        AlwaysNow = 0;
        DisplayMode = 1;
        ThemeTextColour = 0x000099;
        ThemeBackColour = 0;
        NightVisObjMode = 0;
        UpsideDownMap = 0;
        InfoMode = 1;
        InfoClick = {};
        StarNameMode = 0;
        BayerMode = 0;
        ShowFlamsteed = 0;
        ShowStarsTo12 = 0;
        ShowDeepStarLabels = 0;
        UiLanguage = "polski";
        SetBrightStars({Polaris, Sirius, Vega, Alnitak, Alnilam, Mintaka});
        ClearZones();
        skymap::ClearAllLayers();  // the star layer alone
    }
    TempProgramFolder folder;
    void TearDown() override { InfoMode = 0; }

    // Pixel positions of the stars listed by the last redraw, by the start of their line.
    bool Listed(const std::string& raText, int& x, int& y) {
        for (const std::string& line : InfoLines26) {
            if (line.find(raText) == std::string::npos) continue;
            x = std::stoi(line.substr(0, 4));
            y = std::stoi(line.substr(6, 4));
            return true;
        }
        return false;
    }
    // Altitude and azimuth (from the south, west positive) of a map pixel.
    static void PixelToHorizon(int x, int y, double& alt, double& az) {
        const double dx = x - MapCentreX, dy = y - ZenithPoint.Y;
        alt = 90 - std::hypot(dx, dy) / static_cast<double>(MapScale) * 90;
        az = static_cast<double>(ViewAzimuth) - std::atan2(dy, dx) * 180 / M_PI;
    }
    // The textbook place: mean sidereal time (IAU 1982), hour angle, altitude with the
    // Bennett refraction.
    static void Reference(const FixtureStar& s, double& alt, double& az) {
        const double jd = CurrentJD, T = (jd - 2451545) / 36525;
        const double gmst = 280.46061837 + 360.98564736629 * (jd - 2451545) + 0.000387933 * T * T - T * T * T / 38710000;
        const double deg = M_PI / 180, phi = static_cast<double>(ObserverLatitude) * deg;
        const double H = (gmst + static_cast<double>(ObserverLongitude) - s.ra * 15) * deg, dec = s.dec * deg;
        const double h = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(H)) / deg;
        alt = h + 1 / std::tan((h + 7.31 / (h + 4.4)) * deg) / 60;
        az = std::atan2(std::sin(H), std::cos(H) * std::sin(phi) - std::tan(dec) * std::cos(phi)) / deg;
    }
    static double AzimuthGap(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }
    // The view centred on a star, as the centring commands do.
    static void AimAt(const FixtureStar& s) {
        ObjectRA = s.ra;
        ObjectDec = s.dec;
        Astro()->Button8Click();
        skymap::AimViewAt(ObjectAltitude, ObjectAzimuth);
    }
};

TEST_F(StarLayer, KnownStarsLandWhereTheSkyHasThem) {
    MapWindow window(1200, 1200);
    MapScale = 560;  // the whole sky above the horizon
    ViewAltitude = 89.9998L;
    ViewAzimuth = 90.001L;
    window.Button1Click();
    ASSERT_EQ(MapWidth, 1200);
    for (const FixtureStar* s : {&Polaris, &Sirius, &Vega, &Alnitak, &Alnilam, &Mintaka}) {
        int x = 0, y = 0;
        const std::string ra = vcl::PointsToCommas(vcl::FixedStr(s->ra, 1, 7));
        ASSERT_TRUE(Listed(ra, x, y)) << s->name;
        double alt, az, refAlt, refAz;
        PixelToHorizon(x, y, alt, az);
        Reference(*s, refAlt, refAz);
        ASSERT_GT(refAlt, 0) << s->name;
        // One pixel is 0.16 degrees; the program's refraction is simpler than the reference.
        EXPECT_NEAR(alt, refAlt, 0.35) << s->name;
        EXPECT_LT(AzimuthGap(az, refAz) * std::cos(refAlt * M_PI / 180), 0.35) << s->name;
        // The disc is drawn where the star is listed.
        EXPECT_NE(window.MapBitmap().Canvas().Pixel(x, y), 0) << s->name;
    }
    int x, y;
    Listed("2,5303028", x, y);
    double alt, az;
    PixelToHorizon(x, y, alt, az);
    EXPECT_NEAR(alt, static_cast<double>(ObserverLatitude), 1.0);  // Polaris: the pole's altitude
    EXPECT_LT(AzimuthGap(az, 180), 1.5);                             // in the north

    // The belt: Alnitak to Mintaka 2.7 degrees, Alnilam in the middle.
    int x1, y1, x2, y2, x3, y3;
    Listed("5,6793131", x1, y1);
    Listed("5,6035583", x2, y2);
    Listed("5,5334444", x3, y3);
    const double pixelsPerDegree = static_cast<double>(MapScale) / 90;
    EXPECT_NEAR(std::hypot(x1 - x3, y1 - y3) / pixelsPerDegree, 2.74, 0.45);
    EXPECT_NEAR(x2, (x1 + x3) / 2.0, 3);
    EXPECT_NEAR(y2, (y1 + y3) / 2.0, 3);
}

TEST_F(StarLayer, TheViewCentreAndTheUpsideDownMap) {
    MapWindow window(800, 600);
    MapScale = 1000;
    AimAt(Sirius);
    window.Button1Click();
    int x, y;
    ASSERT_TRUE(Listed("6,7524770", x, y));
    EXPECT_LE(std::abs(x - 400), 1);
    EXPECT_LE(std::abs(y - 300), 1);
    ASSERT_TRUE(Listed("5,6035583", x, y));  // Orion's belt lies up and to the right of Sirius
    EXPECT_GT(x, 400);
    EXPECT_LT(y, 300);
    const int bx = x, by = y;
    UpsideDownMap = 1;
    window.Button1Click();
    ASSERT_TRUE(Listed("5,6035583", x, y));
    EXPECT_EQ(x, 800 - bx);
    EXPECT_EQ(y, 600 - by);
}

TEST_F(StarLayer, NightVisibilityModeSkipsTheStars) {
    MapWindow window(800, 600);
    MapScale = 250;
    ViewAltitude = 89.9998L;
    NightVisObjMode = 1;
    window.Button1Click();
    EXPECT_TRUE(InfoLines26.empty());
    NightVisObjMode = 0;
    window.Button1Click();
    EXPECT_FALSE(InfoLines26.empty());
}

TEST_F(StarLayer, ZonePassesTakeTheirSetAndLabelFaintStars) {
    MapWindow window(800, 600);
    ViewAltitude = 40;
    ViewAzimuth = 90.001L;
    MapScale = 12000;
    skymap::RecomputeViewCentre(skymap::WidePoleGuard);
    const long double ra = CentreRA, dec = CentreDec;
    const int zone = skymap::ZoneRange(dec).First + 2;
    const int faintZone = skymap::FaintZoneRange(dec).First + 1;
    AddZoneStar(zone, ZoneStar(static_cast<double>(ra), static_cast<double>(dec), 9.4, 'K'), false);
    AddZoneStar(faintZone, ZoneStar(static_cast<double>(ra) + 0.0005, static_cast<double>(dec), 12.1, 'M'), true);

    ShowDeepStarLabels = 1;
    window.Button1Click();
    ASSERT_EQ(InfoLines26.size(), 1u);
    EXPECT_NE(InfoLines26[0].find("magn = 09,400"), std::string::npos) << InfoLines26[0];
    EXPECT_NE(InfoLines26[0].find(" Gwiazda: "), std::string::npos);

    ShowStarsTo12 = 1;  // the fainter set instead of the in-memory one
    window.Button1Click();
    ASSERT_EQ(InfoLines26.size(), 1u);
    EXPECT_NE(InfoLines26[0].find("magn = 12,100"), std::string::npos) << InfoLines26[0];

    MapScale = 11999;  // below 12000 the redraw switches the fainter set off again
    window.Button1Click();
    EXPECT_EQ(ShowStarsTo12, 0);
    ASSERT_EQ(InfoLines26.size(), 1u);
    EXPECT_NE(InfoLines26[0].find("magn = 09,400"), std::string::npos);

    MapScale = 4999;  // no zone pass at all
    window.Button1Click();
    EXPECT_TRUE(InfoLines26.empty());
}

TEST_F(StarLayer, SeveralObjectsModeListsStarsNearThePick) {
    MapWindow window(800, 600);
    MapScale = 3000;
    AimAt(Alnilam);
    InfoMode = 2;
    InfoBoxSize = 6;
    window.Button1Click();
    ASSERT_EQ(InfoLines3.size(), 1u);
    EXPECT_EQ(InfoLines3[0].rfind(" Gwiazda: 5,6035583", 0), 0u) << InfoLines3[0];
    EXPECT_EQ(controls::GetLines("Memo3"), InfoLines3);
    UiLanguage = "english";
    window.Button1Click();
    ASSERT_EQ(InfoLines3.size(), 1u);
    EXPECT_EQ(InfoLines3[0].rfind(" Star   : ", 0), 0u);
}

// What a layer drawn with each bright star was handed, and whether the star's pixel was still
// the sky's then.
std::vector<skymap::TPaintedStar> HandedStars;
std::vector<bool> SkyUnderHandedStar;
void RecordHandedStar(skymap::TLayerPaint& p) {
    HandedStars.push_back(*p.Star);
    SkyUnderHandedStar.push_back(p.Canvas.Pixel(p.Star->P.X, p.Star->P.Y) == static_cast<vcl::TColor>(ThemeBackColour));
}

// A row of the table while it lives.
struct TExtraRow {
    explicit TExtraRow(TMapLayer row) : name(row.Name) { MapLayers().push_back(std::move(row)); }
    ~TExtraRow() {
        auto& rows = MapLayers();
        rows.erase(std::remove_if(rows.begin(), rows.end(), [this](const TMapLayer& r) { return r.Name == name; }), rows.end());
    }
    std::string name;
};

TEST_F(StarLayer, ALayerDrawnWithEachBrightStarGetsEveryStarBeforeItsDisc) {
    int32_t on = 1;
    TMapLayer row;
    row.Name = "Each star";
    row.Switch = &on;
    row.Stage = TLayerStage::WithEachBrightStar;
    row.Draw = RecordHandedStar;
    const TExtraRow extra(row);
    HandedStars.clear();
    SkyUnderHandedStar.clear();
    MapWindow window(1200, 1200);
    MapScale = 560;  // the whole sky above the horizon
    ViewAltitude = 89.9998L;
    ViewAzimuth = 90.001L;
    window.Button1Click();
    ASSERT_EQ(HandedStars.size(), 6u);
    const FixtureStar* stars[] = {&Polaris, &Sirius, &Vega, &Alnitak, &Alnilam, &Mintaka};
    for (size_t i = 0; i < HandedStars.size(); ++i) {
        const skymap::TPaintedStar& s = HandedStars[i];
        SCOPED_TRACE(stars[i]->name);
        EXPECT_EQ(s.Line, BrightStarLines[0][i + 1]);
        EXPECT_NEAR(s.Magnitude, stars[i]->mag, 1e-9);
        int x = 0, y = 0;
        ASSERT_TRUE(Listed(vcl::PointsToCommas(vcl::FixedStr(stars[i]->ra, 1, 7)), x, y));
        EXPECT_EQ(s.P, (TMapPoint{x, y}));
        EXPECT_TRUE(SkyUnderHandedStar[i]);  // handed over before the disc ...
        EXPECT_NE(window.MapBitmap().Canvas().Pixel(x, y), static_cast<vcl::TColor>(ThemeBackColour));  // ... drawn after
    }
    // Switched off, or on the night-visibility track, it gets none.
    for (const auto& [switchValue, track] : {std::pair{0, 0}, std::pair{1, 1}}) {
        on = switchValue;
        NightVisObjMode = track;
        HandedStars.clear();
        window.Button1Click();
        EXPECT_TRUE(HandedStars.empty()) << switchValue << " " << track;
    }
    NightVisObjMode = 0;
}

// The names are written by their row of the table alone: without its draw the map is the map
// without names.
TEST_F(StarLayer, TheStarNamesAreTheirRowOfTheTable) {
    skymap::AttachLayerDraws();
    TMapLayer* names = FindMapLayer("Star names");
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Stage, TLayerStage::WithEachBrightStar);
    ASSERT_EQ(names->Switch, &StarNameMode);
    MapWindow window(800, 600);
    MapScale = 1000;
    AimAt(Alnilam);
    InfoMode = 0;
    auto picture = [&](int32_t mode) {
        StarNameMode = mode;
        window.Button1Click();
        return window.MapBitmap().Image().copy();
    };
    const QImage without = picture(0);
    const QImage with = picture(2);
    EXPECT_NE(with, without);
    auto* draw = names->Draw;
    names->Draw = nullptr;
    EXPECT_EQ(picture(2), without);
    names->Draw = draw;
    EXPECT_EQ(picture(2), with);
    StarNameMode = 0;
}

TEST_F(StarLayer, ABadCatalogueNumberEndsTheRedrawWithAConversionError) {
    MapWindow window(800, 600);
    MapScale = 250;
    BrightStarLines[0][2].replace(26, 5, "1x000");
    BrightStars[0][2] = shell::ParseStarLine(BrightStarLines[0][2], 49);
    EXPECT_THROW(window.Button1Click(), vcl::EConvertError);
}

}  // namespace
