// The annual visibility tables: the grid, the positions of a step against the main window's
// procedures, the cache files (names, numbers, companion, folder), the cache check's panels,
// the object choice and the year of the month spin.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/annual_visibility.h"
#include "skymap/model/planets.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/sites.h"
#include "state/text_catalogues.h"
#include "tests/planners_model/annual_site.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "core/orbit_files.h"

namespace {

using namespace planners;

// The first records of the shipped asteroid and comet files.
void LoadMinorBodies(int asteroids, int comets) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    std::ifstream mpc(data / "MPCORBcr.dat", std::ios::binary);
    std::string line;
    MinorBodyElements.assign(1, TMinorBodyElements{});
    while (static_cast<int>(MinorBodyElements.size()) <= asteroids && std::getline(mpc, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        TMinorBodyElements r;
        if (orbits::ParseAsteroidLine(line, r)) MinorBodyElements.push_back(r);
    }
    AsteroidCount = asteroids;
    std::ifstream cmt(data / "Soft00Cmt.txt", std::ios::binary);
    CometLines.assign(1, std::string());
    while (static_cast<int>(CometLines.size()) <= comets && std::getline(cmt, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        CometLines.push_back(line);
    }
    CometCount = comets;
}

class AnnualTables : public ::testing::Test {
protected:
    void SetUp() override {
        UseAnnualTestSite();
        LoadMinorBodies(13, 3);
        SelectedAsteroid = 1;
        SelectedComet = 1;
    }
    bool Exists(const std::string& rel) const { return std::filesystem::exists(folder.path() / rel); }
    TempProgramFolder folder;
};

TEST_F(AnnualTables, GridStartsAtNoonStandardTimeAndRunsThreeHundredSixtySixDays) {
    SummerTime = 1;  // the grid never uses summer time
    for (int day : {0, 100, 180, 300}) {
        const long double jd = VisibilityStepJD(BaseJD, day, 0);
        EXPECT_NEAR(static_cast<double>((jd + 0.5L - std::floor(jd + 0.5L)) * 24), 11.0, 1e-6) << "day " << day;
        EXPECT_NEAR(static_cast<double>(VisibilityStepJD(BaseJD, day, 144) - VisibilityStepJD(BaseJD, day, 0)), 0.5,
                    1e-12);
    }
    // Day index 365: 1 January of the next year in a common year, 31 December in a leap year.
    long double jd = VisibilityStepJD(AnnualBaseJD(2023, 1), 365, 0);
    EXPECT_NEAR(static_cast<double>(jd), static_cast<double>(CalendarJulianDay(2024, 1, 1, 11, 0, 0)), 1e-9);
    jd = VisibilityStepJD(AnnualBaseJD(2024, 1), 365, 0);
    EXPECT_NEAR(static_cast<double>(jd), static_cast<double>(CalendarJulianDay(2024, 12, 31, 11, 0, 0)), 1e-9);
    // Step 287 is 11:55 local standard time of the next morning.
    EXPECT_NEAR(static_cast<double>(VisibilityStepJD(BaseJD, 0, 287)),
                static_cast<double>(CalendarJulianDay(2012, 1, 2, 10, 55, 0)), 1e-9);
}

TEST_F(AnnualTables, YearComesFromCharactersEightToElevenOfTheDateLabel) {
    EXPECT_EQ(YearOfDateLabel("14 Mar 2024"), 2024);
    EXPECT_EQ(YearOfDateLabel("05 Paź 1987"), 1987);  // a month with a Polish letter
    EXPECT_THROW(YearOfDateLabel("05 Paź"), vcl::EConvertError);
}

// Each step is what the main window's procedures give at that instant: the Sun and a planet
// through the series, "WysAzy"; the Moon through the Moon procedure; an asteroid and a comet
// through the minor-body places. And the days come out the same on one worker or several.
TEST_F(AnnualTables, StepsAreThePositionProceduresAtTheStepsInstant) {
    const sky::TSite site{52.25, 21.0, 0};
    TTableSubject sun, saturn, moon, asteroid, comet;
    saturn.Body = TTableBody::Planet;
    saturn.Planet = 6;
    moon.Body = TTableBody::Moon;
    asteroid.Body = TTableBody::Asteroid;
    asteroid.Asteroid = MinorBodyElements[4];
    comet.Body = TTableBody::Comet;
    comet.Comet = CometElements()[1];
    for (const TTableSubject* s : {&sun, &saturn, &moon, &asteroid, &comet}) {
        const TVisibilityTable one = ComputeVisibilityTable(*s, BaseJD, 2, site, 1);
        const TVisibilityTable three = ComputeVisibilityTable(*s, BaseJD, 2, site, 3);
        EXPECT_EQ(one.Altitude, three.Altitude);
        EXPECT_EQ(one.Azimuth, three.Azimuth);
        for (int day : {0, 1})
            for (int step : {0, 77, 287}) {
                CurrentJD = VisibilityStepJD(BaseJD, day, step);
                if (s->Body == TTableBody::Moon) {
                    Astro()->Button51Click();
                    ObjectRA = MoonTopoPosition.RA;
                    ObjectDec = MoonTopoPosition.Dec;
                } else if (s->Body == TTableBody::Asteroid || s->Body == TTableBody::Comet) {
                    const sky::TMinorBodyPlace p = s->Body == TTableBody::Asteroid
                                                       ? sky::AsteroidPlace(s->Asteroid, DisplayedObserver())
                                                       : sky::CometPlace(s->Comet, DisplayedObserver());
                    ASSERT_TRUE(p.Positioned);
                    ObjectRA = p.RaHours;
                    ObjectDec = p.DecDegrees;
                } else {
                    const TSeriesStep p = SeriesStepAt(s->Planet, CurrentJD);
                    ObjectRA = p.RaHours;
                    ObjectDec = p.DecDegrees;
                }
                Astro()->Button8Click();
                // The Moon's place takes the frame's velocity of the Earth: 0.2" at most.
                const double tolerance = s->Body == TTableBody::Moon ? 1e-4 : 1e-9;
                EXPECT_NEAR(one.AltitudeAt(day, step), static_cast<double>(ObjectAltitude), tolerance);
                EXPECT_NEAR(one.AzimuthAt(day, step), static_cast<double>(ObjectAzimuth), tolerance);
            }
    }
    // The Sun at 12:00 local standard time in Warsaw on 1 January: low in the south.
    const TVisibilityTable t = ComputeVisibilityTable(sun, BaseJD, 1, site, 0);
    EXPECT_NEAR(t.AltitudeAt(0, 0), 90 - 52.25 - 23.0, 1.0);
    EXPECT_NEAR(t.AzimuthAt(0, 0), 0.0, 8.0);
    EXPECT_LT(t.AltitudeAt(0, 144), -50);  // midnight
}

TEST_F(AnnualTables, CacheNamesAndPlainKeys) {
    EXPECT_EQ(SunCacheFileName("WARSZAWA", 2012), "sun_WARSZAWA_2012.txt");
    EXPECT_EQ(CachePath(SunCacheFileName("WARSZAWA", 2012)), "./AV/sun_WARSZAWA_2012.txt");
    EXPECT_EQ(CompanionPath("sun_WARSZAWA_2012.txt"), "./AV/sun_WARSZAWA_2012.site");
    EXPECT_EQ(MoonCacheFileName("Calar Alto", 2030), "moon_Calar Alto_2030.txt");
    const char* prefixes[] = {"", "merc_", "venu_", "", "mars_", "jupi_", "satu_", "uran_", "nept_", "plut_"};
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(BodyCacheFileName(k, "K", 2000), k <= 9 && *prefixes[k] ? std::string(prefixes[k]) + "K_2000.txt" : "");
    EXPECT_EQ(PlainDesignation("C/1995 O1 (Hale-Bopp)   "), "C_1995_O1_Hale_Bopp");
    EXPECT_EQ(PlainDesignation("(12) Victoria"), "12_Victoria");
    EXPECT_EQ(PlainDesignation("../.."), "");
    for (const char* key : {"WARSZAWA", "Calar Alto", "Poznań"}) EXPECT_TRUE(PlainSiteKey(key)) << key;
    for (const char* key : {"", "a/b", "a\\b", "..", "x..y", "tab\there"}) EXPECT_FALSE(PlainSiteKey(key)) << key;
}

TEST_F(AnnualTables, NumbersAreWrittenInTheGeneralFormatAndReadBack) {
    TVisibilityTable t;
    t.Days = 1;
    t.Altitude.assign(VisibilitySteps, 0.0);
    t.Azimuth.assign(VisibilitySteps, 0.0);
    t.Altitude[0] = 0;
    t.Azimuth[0] = -12.5;
    t.Altitude[1] = 1.5e-7;
    t.Azimuth[1] = -179.123456789012345;
    WriteVisibilityCache("x.txt", t, CurrentCacheSite());
    const std::vector<std::string> lines = vcl::ReadAllLines("./AV/x.txt");
    ASSERT_EQ(lines.size(), 2u * VisibilitySteps);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "-12,5");
    EXPECT_EQ(lines[2], "1,5E-7");
    EXPECT_EQ(lines[3], "-179,123456789012");
    EXPECT_EQ(folder.Get("AV/x.txt").substr(0, 9), "0\r\n-12,5\r");  // CR LF
    const TVisibilityTable back = ReadVisibilityCache("x.txt", 1);
    EXPECT_EQ(back.AltitudeAt(0, 0), 0);
    EXPECT_EQ(back.AzimuthAt(0, 0), -12.5);
    EXPECT_DOUBLE_EQ(back.AltitudeAt(0, 1), 1.5e-7);
    EXPECT_NEAR(back.AzimuthAt(0, 1), -179.123456789012, 1e-12);

    // A short file and a line that is not a number are errors.
    EXPECT_THROW(ReadVisibilityCache("x.txt", 2), vcl::EInOutError);
    folder.Put("AV/y.txt", folder.Get("AV/x.txt").replace(0, 1, "x"));
    EXPECT_THROW(ReadVisibilityCache("y.txt", 1), vcl::EConvertError);

    // The full year: 366 x 288 x 2 lines.
    t.Days = VisibilityDays;
    t.Altitude.assign(static_cast<size_t>(VisibilityDays) * VisibilitySteps, -3.25);
    t.Azimuth.assign(static_cast<size_t>(VisibilityDays) * VisibilitySteps, 100);
    WriteVisibilityCache("full.txt", t, CurrentCacheSite());
    EXPECT_EQ(vcl::ReadAllLines("./AV/full.txt").size(), 210816u);
    EXPECT_EQ(ReadVisibilityCache("full.txt").AzimuthAt(365, 287), 100);
}

TEST_F(AnnualTables, CacheCheckPanels) {
    const struct {
        int Kind;
        bool Sun, Body;
        TCachePanels Panels;  // Panel4, Panel5, Panel6, Panel14
    } rows[] = {
        {0, false, true, {true, false, false, true}},  {0, true, false, {false, false, true, true}},
        {6, false, false, {true, true, false, true}},  {10, true, false, {false, true, false, true}},
        {11, false, true, {true, false, false, true}}, {12, true, true, {false, false, true, true}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CachePanels(r.Kind, r.Sun, r.Body, false), r.Panels) << r.Kind << r.Sun << r.Body;
    EXPECT_FALSE(CachePanels(0, true, false, true).Moon);
}

// The caches of a site and year: the Sun cache offers the diagram for the map centre; a
// planet without its cache offers the body's computation; two asteroids have two caches; the
// Moon's computation (also through the body panel) hides the Moon panel until its file goes.
TEST_F(AnnualTables, ComputedCachesAndTheCacheCheck) {
    ASSERT_FALSE(Exists("AV"));
    const double displayed = CurrentJD;
    ComputeAnnualTable(TAnnualTable::Sun, 0, 1);  // no folder yet: it is made
    EXPECT_TRUE(Exists("AV/sun_WARSZAWA_2012.txt"));
    EXPECT_EQ(folder.Get("AV/sun_WARSZAWA_2012.site"), "52,25\r\n21\r\n1\r\n");
    // The places as the last step leaves them; the displayed instant stays.
    EXPECT_EQ(CurrentJD, displayed);
    EXPECT_NEAR(SunDec, -22.9, 0.3);
    EXPECT_NEAR(static_cast<double>(PlanetDistance[SunSlot]), 0.983, 0.002);

    TCacheCheck c = AnnualCacheCheck();
    EXPECT_EQ(c.Panels, (TCachePanels{false, false, true, true}));
    EXPECT_EQ(SunCacheName, "sun_WARSZAWA_2012.txt");

    ASSERT_TRUE(ChoosePlanet(5).Accepted);
    EXPECT_EQ(BodyCacheName, "jupi_WARSZAWA_2012.txt");
    EXPECT_EQ(AnnualCacheCheck().Panels, (TCachePanels{false, true, false, true}));

    for (int record : {12, 13}) {
        const TObjectChoice a = ChooseAsteroid(record, "polski");
        ASSERT_TRUE(a.Accepted);
        AnnualCacheCheck();
        ComputeAnnualTable(TAnnualTable::Body, 0, 1);
    }
    EXPECT_EQ(AsteroidCacheName, "aster_13_Egeria_WARSZAWA_2012.txt");
    EXPECT_TRUE(Exists("AV/aster_12_Victoria_WARSZAWA_2012.txt"));
    EXPECT_NE(folder.Get("AV/aster_12_Victoria_WARSZAWA_2012.txt"), folder.Get("AV/aster_13_Egeria_WARSZAWA_2012.txt"));

    // The Moon chosen without its cache: the body panel computes the Moon.
    VisibilityObjectKind = 12;
    c = AnnualCacheCheck();
    EXPECT_EQ(c.Panels, (TCachePanels{false, true, false, true}));
    EXPECT_EQ(MoonCacheExists, 0);
    ComputeAnnualTable(TAnnualTable::Body, 0, 1);
    c = AnnualCacheCheck();
    EXPECT_EQ(MoonCacheExists, 1);
    EXPECT_EQ(c.Panels, (TCachePanels{false, false, true, false}));
    ChoosePlanet(6);
    EXPECT_FALSE(AnnualCacheCheck().Panels.Moon);
    std::filesystem::remove(folder.path() / "AV/moon_WARSZAWA_2012.txt");
    EXPECT_TRUE(AnnualCacheCheck().Panels.Moon);
}

TEST_F(AnnualTables, AMovedObserverMakesTheOldCacheCountAsMissing) {
    ComputeAnnualTable(TAnnualTable::Sun, 0, 1);
    EXPECT_FALSE(AnnualCacheCheck().Panels.Sun);
    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        ObserverLatitude = change == 0 ? 50.0L : 52.25L;
        ObserverLongitude = change == 1 ? 19.9L : 21.0L;
        TimeZoneHours = change == 2 ? 2 : 1;
        EXPECT_TRUE(AnnualCacheCheck().Panels.Sun);
    }
    // Back home it counts again; without its companion it does not.
    ObserverLatitude = 52.25L;
    ObserverLongitude = 21.0L;
    TimeZoneHours = 1;
    EXPECT_FALSE(AnnualCacheCheck().Panels.Sun);
    std::filesystem::remove(folder.path() / "AV/sun_WARSZAWA_2012.site");
    EXPECT_TRUE(AnnualCacheCheck().Panels.Sun);
}

TEST_F(AnnualTables, AKeyThatIsNoPlainNameIsRefusedAndNothingIsWritten) {
    for (const char* key : {"../WARSZAWA", "a/b", ""}) {
        SiteFileKey = key;
        const TCacheCheck c = AnnualCacheCheck();
        EXPECT_TRUE(c.KeyRefused);
        EXPECT_EQ(c.Panels, TCachePanels{});
        EXPECT_NE(SiteKeyNotice("polski"), "");
        EXPECT_THROW(ComputeAnnualTable(TAnnualTable::Sun, 0, 1), vcl::EInOutError);
        EXPECT_FALSE(Exists("AV"));
    }
    SiteFileKey = "Poznań";
    EXPECT_EQ(SiteKeyNotice("english"), "");
}

TEST_F(AnnualTables, TheMonthSpinsYearWrapMovesTheGridWithTheYear) {
    EXPECT_EQ(WrapAnnualMonth(13), 1);
    EXPECT_EQ(AnnualYear, 2013);
    EXPECT_EQ(BaseJD, AnnualBaseJD(2013, 1));
    EXPECT_EQ(WrapAnnualMonth(0), 12);
    EXPECT_EQ(WrapAnnualMonth(0), 12);
    EXPECT_EQ(AnnualYear, 2011);
    EXPECT_EQ(BaseJD, AnnualBaseJD(2011, 1));
    EXPECT_EQ(WrapAnnualMonth(7), 7);
    EXPECT_EQ(AnnualYear, 2011);
}

TEST_F(AnnualTables, AsteroidAndCometNumbersOutsideTheLoadedRecordsAreRefused) {
    ASSERT_TRUE(ChooseAsteroid(12, "polski").Accepted);
    for (int record : {0, -1, 14, 1000000}) {
        const TObjectChoice c = ChooseAsteroid(record, "english");
        EXPECT_FALSE(c.Accepted);
        EXPECT_NE(c.Notice.find(std::to_string(record)), std::string::npos) << c.Notice;
    }
    EXPECT_EQ(SelectedAsteroid, 12);
    EXPECT_EQ(VisibilityObjectKind, 10);

    const TObjectChoice hale = ChooseComet(1, "polski");
    ASSERT_TRUE(hale.Accepted);
    EXPECT_EQ(hale.Name, "C/1995 O1 (Hale-Bopp) ");
    EXPECT_EQ(CometCacheName, "comet_C_1995_O1_Hale_Bopp_WARSZAWA_2012.txt");
    EXPECT_FALSE(ChooseComet(4, "polski").Accepted);
    EXPECT_FALSE(ChooseComet(0, "polski").Accepted);
    EXPECT_EQ(SelectedComet, 1);
    // A replaced comet file: the cache follows the comet, not its line.
    std::swap(CometLines[1], CometLines[2]);
    ChooseComet(2, "polski");
    EXPECT_EQ(CometCacheName, "comet_C_1995_O1_Hale_Bopp_WARSZAWA_2012.txt");
}

TEST_F(AnnualTables, NoticesOfTheComputations) {
    const std::vector<std::string> sun = ComputeNotice(TAnnualTable::Sun, "english");
    ASSERT_EQ(sun.size(), 5u + 1 + 1 + 2 + 2 + 20);
    // Each notice whole in the language in force, for work of a moment.
    EXPECT_EQ(sun[5], "         Wait a moment - CALCULATION LASTS NOW");
    EXPECT_EQ(sun[10], "        for the table of positions of the Sun.");
    EXPECT_EQ(ComputeNotice(TAnnualTable::Sun, "polski")[5], "         Chwileczkę - OBLICZENIA TRWAJĄ");
    EXPECT_EQ(ComputeNotice(TAnnualTable::Moon, "polski")[10], "        aby policzyć tabelę pozycji Księżyca.");
    EXPECT_EQ(ComputeNotice(TAnnualTable::Body, "english")[10],
              "        for the positions of this planet/asteroid/comet.");
    EXPECT_EQ(ComputeNotice(TAnnualTable::Body, "polski")[6].size(), 8u + 52);

    // With the progress: a bar of forty cells and the percentage a line below the text, the
    // rest of the notice unchanged; a value outside 0 .. 1 is held at its end.
    struct Case {
        double progress;
        std::string line;
    };
    const std::string bar = "        [";
    for (const Case& c : {Case{0, bar + std::string(40, '.') + "] 0%"},
                          Case{0.426, bar + std::string(17, '#') + std::string(23, '.') + "] 42%"},
                          Case{0.999, bar + std::string(39, '#') + ".] 99%"},
                          Case{1, bar + std::string(40, '#') + "] 100%"},
                          Case{1.5, bar + std::string(40, '#') + "] 100%"},
                          Case{-0.0, bar + std::string(40, '.') + "] 0%"}}) {
        std::vector<std::string> lines = ComputeNotice(TAnnualTable::Sun, "polski", c.progress);
        ASSERT_EQ(lines.size(), sun.size());
        EXPECT_EQ(lines[12], c.line) << c.progress;
        lines[12].clear();
        EXPECT_EQ(lines, ComputeNotice(TAnnualTable::Sun, "polski")) << c.progress;
    }
}

// A table's progress runs to the end with its days; a cancelled table stops, raises
// EWorkCancelled and leaves no cache, while the same job goes through when not cancelled.
TEST_F(AnnualTables, ProgressAndCancelOfATable) {
    const sky::TSite site{52.25, 21.0, 0};
    TTableSubject saturn;
    saturn.Body = TTableBody::Planet;
    saturn.Planet = 6;
    for (unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        std::atomic<double> progress{-1};
        std::atomic<bool> cancel{false};
        const TVisibilityTable t = ComputeVisibilityTable(saturn, BaseJD, 4, site, threads, {&progress, &cancel});
        EXPECT_EQ(progress.load(), 1.0);
        EXPECT_EQ(t.Altitude, ComputeVisibilityTable(saturn, BaseJD, 4, site, threads).Altitude);
        // A share of a larger computation.
        ComputeVisibilityTable(saturn, BaseJD, 2, site, threads, {&progress, &cancel, 0.5, 0.75});
        EXPECT_EQ(progress.load(), 0.75);

        cancel = true;
        progress = -1;
        EXPECT_THROW(ComputeVisibilityTable(saturn, BaseJD, 4, site, threads, {&progress, &cancel}),
                     EWorkCancelled);
        EXPECT_LT(progress.load(), 1.0);
    }

    std::atomic<double> progress{0};
    std::atomic<bool> cancel{true};
    TAnnualJob job = PrepareAnnualTable(TAnnualTable::Sun, 2);
    EXPECT_EQ(job.Name, "sun_WARSZAWA_2012.txt");
    EXPECT_THROW(RunAnnualTable(job, 0, {&progress, &cancel}), EWorkCancelled);
    EXPECT_FALSE(Exists("AV/sun_WARSZAWA_2012.txt"));
    EXPECT_TRUE(AnnualCacheCheck().Panels.Sun);
    cancel = false;
    RunAnnualTable(job, 0, {&progress, &cancel});
    FinishAnnualTable(job);
    EXPECT_EQ(progress.load(), 1.0);
    const TVisibilityTable written = ReadVisibilityCache(job.Name, 2);
    ASSERT_EQ(written.Altitude.size(), job.Table.Altitude.size());
    for (size_t k = 0; k < written.Altitude.size(); ++k)
        ASSERT_NEAR(written.Altitude[k], job.Table.Altitude[k], 1e-9) << k;
    EXPECT_FALSE(AnnualCacheCheck().Panels.Sun);
}

}  // namespace
