// Rules of the redraw's frame: sky colours, weekday, film frame names, the information
// pick point, and the star cull that must never leave out a star the map would show.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/redraw_state.h"
#include "state/film_frames.h"
#include "skymap/model/star_cull.h"
#include "skymap/model/view.h"
#include "state/catalogue_lines.h"

namespace {

// Both entries fall one step per altitude band as the Sun sinks, and Text is 8 above Back in each
// row. The rows sit on the band edges: 2 still gives 32 while 1.9 gives 31, and -18 already gives
// the last entry, 25.
TEST(SkyColours, BandsBySunAltitude) {
    NightVisObjMode = 0;
    AlwaysNightSky = 0;
    // With the Moon below the horizon the rows at -18 and -40 get the plain night entry 25. A high
    // Moon could turn them into the moonlit 116 that the next test expects.
    DrawnMoonAltitude = -5;
    const struct {
        long double altitude;
        int back, text;
    } cases[] = {{30, 32, 40}, {2, 32, 40},   {1.9L, 31, 39}, {-3, 30, 38},  {-5, 30, 38},  {-6, 29, 37},
                 {-9, 28, 36}, {-10, 28, 36}, {-12, 27, 35},  {-14, 27, 35}, {-15, 26, 34}, {-17, 26, 34},
                 {-18, 25, 33}, {-40, 25, 33}};
    for (const auto& c : cases) {
        const auto e = skymap::SkyColourEntries(c.altitude);
        EXPECT_EQ(e.Back, c.back) << static_cast<double>(c.altitude);
        EXPECT_EQ(e.Text, c.text) << static_cast<double>(c.altitude);
    }
}

TEST(SkyColours, MoonlitNightAndTheAlwaysNightModes) {
    NightVisObjMode = 0;
    AlwaysNightSky = 0;
    DrawnMoonAltitude = 10;
    ElongationWork = -120;
    // The elongation is negative here, so its size must decide and not its sign: -120 lights the
    // sky, 60 does not.
    EXPECT_EQ(skymap::SkyColourEntries(-20).Back, 116);
    ElongationWork = 60;  // a thin Moon does not light the sky
    EXPECT_EQ(skymap::SkyColourEntries(-20).Back, 25);
    ElongationWork = 120;
    EXPECT_EQ(skymap::SkyColourEntries(-10).Back, 28);  // only in the night band
    AlwaysNightSky = 1;
    // The Moon is still up at elongation 120, yet the forced night gives the dark entry 25,
    // neither the day entry 32 nor the moonlit 116.
    EXPECT_EQ(skymap::SkyColourEntries(20).Back, 25);
    EXPECT_EQ(skymap::SkyColourEntries(20).Text, 33);
    AlwaysNightSky = 0;
    NightVisObjMode = 1;
    EXPECT_EQ(skymap::SkyColourEntries(-20).Back, 25);
    NightVisObjMode = 0;
    // These are globals shared with the other tests, so the Moon is put back below the horizon for
    // whatever runs next.
    DrawnMoonAltitude = -90;
}

TEST(RedrawFrame, TheNextFilmFrameNeedsAWholeNumberFromZero) {
    EXPECT_EQ(film::NextFilmFrame("10"), 11);
    EXPECT_EQ(film::NextFilmFrame("0"), 1);
    EXPECT_EQ(film::NextFilmFrame("999"), 1000);
    // Not a frame number: empty, text, a fraction, below zero, and the largest number (its
    // successor does not exist).
    for (const char* bad : {"", "abc", "1,5", "-1", "2147483647", "99999999999"})
        EXPECT_THROW(film::NextFilmFrame(bad), vcl::EConvertError) << bad;
}

TEST(RedrawFrame, AFilmFolderIsMadeInsideTheProgramFolderOnly) {
    TempProgramFolder folder;
    // The part up to the last backslash is the folder to make, with its missing parents. The name
    // mixes a leading "./" with backslashes, so both must work as separators for film/wieczor to
    // appear as real nested folders.
    film::MakeFilmFolder("./film\\wieczor\\test_011.bmp");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "film" / "wieczor"));
    film::MakeFilmFolder("./film\\wieczor\\test_012.bmp");  // already there
    film::MakeFilmFolder("./test_001.bmp");                 // the program folder itself

    folder.Put("plik", "x");  // a file where the folder should be
    // Three different reasons to refuse: a plain file stands where the folder should be, the path
    // climbs out through "..", and the path is absolute.
    for (const char* refused : {"./plik\\test_001.bmp", "./..\\poza\\test_001.bmp", "/tmp/poza/test_001.bmp"})
        EXPECT_THROW(film::MakeFilmFolder(refused), vcl::EInOutError) << refused;
    // Throwing is not enough: the climbing path must not have left a folder beside the program
    // folder before it was refused.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "poza"));
}

TEST(RedrawFrame, FilmFrameNamesAndWeekday) {
    // The number is padded to three digits but not cut to them, so 2 becomes 002 and 1000 takes
    // four digits.
    EXPECT_EQ(film::FilmFrameName("film\\", "mapa", 2), "./film\\mapa_002.bmp");
    EXPECT_EQ(film::FilmFrameName("film\\", "mapa", 9), "./film\\mapa_009.bmp");
    EXPECT_EQ(film::FilmFrameName("film\\", "mapa", 99), "./film\\mapa_099.bmp");
    EXPECT_EQ(film::FilmFrameName("film\\", "mapa", 100), "./film\\mapa_100.bmp");
    EXPECT_EQ(film::FilmFrameName("film\\", "mapa", 1000), "./film\\mapa_1000.bmp");

    // 2024-03-02 23:30 UT is Sunday 00:30 in Warsaw (UTC+1) but still Saturday in London
    // and in New York (UTC-5).
    CurrentJD = 2460372.47916667;
    // Summer time is off so that the zone alone shifts the day. A Julian day changes at .5:
    // 2460372.479 is still Saturday, and one hour (0.0417) more gives 2460372.521, which is
    // Sunday. Days count from Monday as 1, so Sunday is 7.
    SummerTime = 0;
    TimeZoneHours = 1;
    EXPECT_EQ(skymap::RedrawWeekday(), 7);
    TimeZoneHours = 0;
    EXPECT_EQ(skymap::RedrawWeekday(), 6);
    TimeZoneHours = -5;
    EXPECT_EQ(skymap::RedrawWeekday(), 6);
    TimeZoneHours = 1;
}

TEST(RedrawFrame, PickPointIsTheCentreUnlessAClickIsPending) {
    MapWidth = 1001;
    MapHeight = 600;
    // The first field says which pick the click belongs to. Asking for 8 returns its point, while
    // asking for 6 ignores the click and falls back to the map centre.
    InfoClick = {8, 120, 45};
    auto p = skymap::InfoPickPoint(8);
    EXPECT_EQ(p.X, 120);
    EXPECT_EQ(p.Y, 45);
    p = skymap::InfoPickPoint(6);
    EXPECT_EQ(p.X, 500);  // 500.5 rounds to the even 500
    EXPECT_EQ(p.Y, 300);
    // An emptied click must not pass for a click belonging to pick 0, so the centre is still
    // expected.
    InfoClick = {};
    p = skymap::InfoPickPoint(0);  // no pick pending
    EXPECT_EQ(p.X, 500);
}

TEST(StarCull, NeverLeavesOutAStarTheMapShows) {
    SetPiConstAndObliquity();
    CurrentJD = 2460372.9;
    DeltaT = 69;
    ObserverLatitude = 52.2L;
    ObserverLongitude = 21;
    UpsideDownMap = 0;
    // The fixed seed makes a run repeatable, so a failing star can be found again.
    std::mt19937 rng(7);
    // Drawing the sine of the declination and taking its arcsine spreads the stars evenly over the
    // sphere. Even declinations would crowd them at the poles.
    std::uniform_real_distribution<double> ra(0, 24), sinDec(-1, 1), alt(-10, 89), az(-90, 270);
    int culled = 0;
    for (long double scale : {3000.0L, 20000.0L, 200000.0L}) {
        for (int view = 0; view < 20; ++view) {
            MapScale = scale;
            ViewAltitude = alt(rng);
            ViewAzimuth = az(rng);
            skymap::SetViewGeometry(1920, 1080);
            // The cull is given only the map size, so scale, direction and geometry must be set
            // before it is built, and each view needs a new one.
            const skymap::TStarCull cull(1920, 1080);
            ASSERT_TRUE(cull.Active());
            // Index 0 is a filler: the real stars start at 1, as does the checking loop below.
            std::vector<TStarRecord> stars(1);
            for (int i = 0; i < 400; ++i) {
                TStarRecord s;
                s.RaHours = ra(rng);
                s.DecDegrees = std::asin(sinDec(rng)) * 180 / M_PI;
                stars.push_back(s);
            }
            // And stars around the view centre, where the map's edges are.
            skymap::RecomputeViewCentre(skymap::FinePoleGuard);
            for (int i = 0; i < 400; ++i) {
                TStarRecord s;
                // About 1100 pixels is half the diagonal of a 1920 x 1080 map. The spread comes to
                // 66 degrees at scale 3000 and 0.99 at 200000, and the offsets below reach half of
                // it to either side.
                const double spread = 2 * 1100 * 90 / static_cast<double>(scale);
                // Division by 15 turns degrees into hours, and division by the cosine widens the
                // step where the hour circles draw together. The floor of 0.05 limits that
                // widening to 20 times near a pole.
                s.RaHours = static_cast<double>(CentreRA) + (ra(rng) / 24 - 0.5) * spread / 15 / std::max(0.05, std::cos(static_cast<double>(CentreDec) * M_PI / 180));
                s.DecDegrees = std::clamp(static_cast<double>(CentreDec) + (ra(rng) / 24 - 0.5) * spread, -90.0, 90.0);
                stars.push_back(s);
            }
            const auto& units = skymap::StarUnitVectors(stars);
            for (size_t i = 1; i < stars.size(); ++i) {
                // The rule goes one way only: a kept star may turn out to be off the map, but a
                // culled one must never be on it. So only the culled stars go through the full
                // projection.
                if (cull.MayBeOnMap(units[i])) continue;
                ++culled;
                ObjectRA = stars[i].RaHours;
                ObjectDec = stars[i].DecDegrees;
                // The slow, exact route: the equatorial globals set above become ObjectAltitude
                // and ObjectAzimuth, and ProjectAltAz turns those into ProjectedPoint.
                Astro()->Button8Click();
                skymap::ProjectAltAz(ObjectAltitude, ObjectAzimuth);
                // The horizon and the map's edges count as shown, so a culled star exactly on an
                // edge fails the test.
                const bool onMap = ObjectAltitude >= 0 && ProjectedPoint.X >= 0 && ProjectedPoint.X <= 1920 &&
                                   ProjectedPoint.Y >= 0 && ProjectedPoint.Y <= 1080;
                ASSERT_FALSE(onMap) << "scale " << static_cast<double>(scale) << " star " << stars[i].RaHours << " "
                                    << stars[i].DecDegrees;
            }
        }
    }
    // 3 scales x 20 views x 800 stars make 48000 checks. Without this bound a cull that kept every
    // star would pass.
    EXPECT_GT(culled, 10000);  // the cull does its work
    MapScale = 250;
    skymap::SetViewGeometry(1920, 1080);
    EXPECT_FALSE(skymap::TStarCull(1920, 1080).Active());  // the whole sky may show
}

}  // namespace
