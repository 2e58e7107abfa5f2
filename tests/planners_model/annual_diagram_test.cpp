// The annual visibility diagram and the monthly Moon diagram without a window: where cells,
// hours and months lie and what a press there picks, the colour rules, the present-moment
// markers, the tables the annual diagram is drawn from, the monthly cells and a cell's details.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <set>

#include "appearance/model/theme_table.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/sky_context.h"
#include "core/window_globals.h"
#include "planners/model/annual_diagram.h"
#include "planners/model/annual_visibility.h"
#include "planners/model/monthly_moon.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/redraw_state.h"
#include "state/sites.h"
#include "tests/planners_model/annual_site.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"

namespace {

using namespace planners;

class AnnualDiagram : public ::testing::Test {
protected:
    void SetUp() override { UseAnnualTestSite(); }
    TempProgramFolder folder;
};

// The window's clock, compared as one value.
struct TAnnualClockCopy {
    long double JD;
    int Year, Month, Day, Hour, Minute, HalfHour;
    bool operator==(const TAnnualClockCopy&) const = default;
};

// The local standard time (zone +1) of a Julian day, to the minute.
std::string StandardTime(long double jd) {
    const TWorkDateTime t = DateTimeOfJulianDay(static_cast<double>(jd + 1.0L / 24 + 0.5L / 1440));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", static_cast<int>(t.Year), static_cast<int>(t.Month),
                  static_cast<int>(t.Day), static_cast<int>(t.Hour), static_cast<int>(t.Minute));
    return text;
}

TEST(AnnualDiagramGeometry, CellsHoursAndMonths) {
    EXPECT_EQ(AnnualCellY(576, 0), 516);
    EXPECT_EQ(AnnualCellY(576, 287), 32);
    EXPECT_EQ(AnnualHourY(576, 0), 516);
    EXPECT_EQ(AnnualHourY(576, 12), 273);
    EXPECT_EQ(AnnualHourY(576, 24), 30);
    EXPECT_EQ(AnnualCellX(960, 0), 0);
    EXPECT_EQ(AnnualCellX(960, 365), 957);
    EXPECT_EQ(MonthLabelXs(960), (std::array<int, 12>{30, 107, 185, 266, 345, 426, 505, 586, 667, 746, 827, 906}));
    EXPECT_EQ(MonthLabel(10, "polski"), "Paź");
    EXPECT_EQ(MonthLabel(10, "english"), "Oct");
    // A leap year puts the boundaries from March on one day later.
    const auto common = MonthBoundaryDays(2023), leap = MonthBoundaryDays(2024);
    EXPECT_EQ(common[0], 31);
    EXPECT_EQ(leap[0], 31);
    EXPECT_EQ(common[1], 59);
    for (size_t k = 1; k < 11; ++k) EXPECT_EQ(leap[k], common[k] + 1) << k;
    EXPECT_EQ(HourLabel(2), "14h");
    EXPECT_EQ(HourLabel(12), "0h");
    EXPECT_EQ(HourLabel(22), "10h");
}

TEST_F(AnnualDiagram, APressPicksTheInstantDrawnThere) {
    // Zone +1, 2012: the lowest row is 12:00 local standard time on 1 January.
    const auto first = AnnualPick(960, 576, BaseJD, 0, 576 - 61);
    ASSERT_TRUE(first);
    EXPECT_EQ(StandardTime(*first), "2012-01-01 12:03");
    const auto top = AnnualPick(960, 576, BaseJD, 0, 31);
    ASSERT_TRUE(top);
    EXPECT_EQ(StandardTime(*top), "2012-01-02 11:57");
    // Outside the band nothing is picked.
    for (int y : {0, 30, 516, 575}) EXPECT_FALSE(AnnualPick(960, 576, BaseJD, 100, y)) << y;
    // A press on a cell's dot picks that cell's instant (within a step).
    for (int S : {0, 45, 200, 365})
        for (int U : {1, 144, 286}) {
            const auto jd = AnnualPick(960, 576, BaseJD, AnnualCellX(960, S), AnnualCellY(576, U));
            ASSERT_TRUE(jd);
            EXPECT_NEAR(static_cast<double>(*jd - VisibilityStepJD(BaseJD, S, U)), 0, 1.0 / 288) << S << " " << U;
        }
}

TEST(AnnualDiagramColours, SunDotsByAltitude) {
    struct Case {
        double a;
        uint32_t day, night;
    };
    const uint32_t down = MarkColour(SunDown, false), twilight = MarkColour(SunTwilight, false),
                   up = MarkColour(SunUp, false), riseSet = MarkColour(SunRiseSet, false);
    const Case cases[] = {{-30, 0x800000, down},   {-18.01, 0x800000, down}, {-18, 0xFF0000, twilight},
                          {-6.01, 0xFF0000, twilight}, {-6, 0xF0CAA6, up},   {-1.01, 0xF0CAA6, up},
                          {-1, 0x00FFFF, riseSet},  {0.99, 0x00FFFF, riseSet}, {1, 0xF0CAA6, up}};
    for (const Case& c : cases) {
        EXPECT_EQ(SunDotColour(c.a, true), c.day) << c.a;
        EXPECT_EQ(SunDotColour(c.a, false), c.night) << c.a;
    }
}

// Each legend swatch stands for the dots of one kind of cell, by day and by night; by night the
// seven colours are reds of the night palette that the night display shows as drawn, and no two
// are alike as shown, so every band and mark can be told from the others.
TEST(AnnualDiagramColours, TheLegendShowsTheColourOfTheDotsItNamesAndTheNightOnesDiffer) {
    constexpr double below = -5, up = 10;
    const struct {
        double a, h, z;  // the Sun's altitude, the object's altitude and azimuth at the cell
    } cells[7] = {
        {0.5, below, 90},   // hS=0
        {20, below, 90},    // hS>0
        {-10, below, 90},   // hS<-6
        {-30, below, 90},   // hS<-18
        {-10, up, 90},      // hS<-6, hO>0
        {-30, up, 90},      // hS<-18, hO>0
        {-30, up, 0.5},     // culminating
    };
    for (const std::string language : {"polski", "english"}) {
        const auto legend = AnnualLegend(language);
        std::set<uint32_t> shownAtNight;
        for (size_t k = 0; k < legend.size(); ++k) {
            SCOPED_TRACE(legend[k].Above + " " + legend[k].Below);
            for (const bool day : {true, false}) {
                const auto& c = cells[k];
                const uint32_t dot =
                    ObjectMarkColour(c.h, c.z, c.a, 52, CachedCulminationWindow, day).value_or(SunDotColour(c.a, day));
                EXPECT_EQ(day ? legend[k].Day : legend[k].Night, dot) << (day ? "day" : "night");
            }
            const uint32_t night = legend[k].Night;
            EXPECT_TRUE(appearance::InNightPalette(night)) << std::hex << night;
            EXPECT_EQ(NightShade(night), night) << std::hex << night;  // shown as drawn
            shownAtNight.insert(NightShade(night));
        }
        EXPECT_EQ(shownAtNight.size(), legend.size());
    }
}

TEST(AnnualDiagramColours, ObjectMarks) {
    constexpr uint32_t none = 0xFFFFFFFF, twilight = 0x55BBFF, dark = 0xAAEE, transit = 0x50EF;
    struct Case {
        double h, z, a, latitude, window;
        uint32_t colour;
    };
    const Case cases[] = {
        {-1, 0, -20, 52, CachedCulminationWindow, none},         // below the horizon
        {10, 90, -10, 52, CachedCulminationWindow, twilight},
        {10, 90, -20, 52, CachedCulminationWindow, dark},
        {10, 90, -5, 52, CachedCulminationWindow, none},         // the Sun not low enough, no transit
        {10, 1.59, -20, 52, CachedCulminationWindow, transit},   // the cached bodies' window
        {10, -1.59, -3, 52, CachedCulminationWindow, transit},   // in the twilight too
        {10, 1.59, -20, 52, CentreCulminationWindow, dark},      // the map centre's is narrower
        {10, 1.49, -20, 52, CentreCulminationWindow, transit},
        {10, 178.45, -20, -30, CachedCulminationWindow, transit},  // seen from the south
        {10, -178.45, -20, -30, CentreCulminationWindow, dark},
        {10, 179.9, -20, 52, CachedCulminationWindow, dark},     // north of the zenith: no transit
        {10, 0, -20, 0, CachedCulminationWindow, dark},          // the equator: no transit at all
        {10, 180, -20, 0, CachedCulminationWindow, dark},
        {30, 0, 5, 80, CachedCulminationWindow, none},           // midnight Sun: no mark
        {30, 90, 0, 80, CachedCulminationWindow, none},
    };
    for (const Case& c : cases) {
        const auto mark = ObjectMarkColour(c.h, c.z, c.a, c.latitude, c.window, true);
        EXPECT_EQ(mark.value_or(none), c.colour) << c.h << " " << c.z << " " << c.a << " " << c.latitude;
    }
    EXPECT_EQ(ObjectMarkColour(10, 0, -20, 52, CachedCulminationWindow, false), MarkColour(ObjectCulminating, false));
    EXPECT_EQ(ObjectMarkColour(10, 90, -20, 52, CachedCulminationWindow, false), MarkColour(ObjectInDarkness, false));
    EXPECT_EQ(ObjectMarkColour(10, 90, -10, 52, CachedCulminationWindow, false), MarkColour(ObjectInTwilight, false));
}

TEST(AnnualDiagramTexts, TitleAndLegend) {
    const std::string name = CentreTitleName("alpha  =    5 35 17,30", "delta  =   -5 23 28,00");
    EXPECT_EQ(name, "alpha  =    5 35 17,30   delta  =   -5 23 28,00");
    EXPECT_EQ(AnnualTitle(name, "Warszawa", 2024), name + "     Warszawa     2024");
    EXPECT_EQ(AnnualLegend("polski")[6].Above, "Górowanie");
    EXPECT_EQ(AnnualLegend("english")[6].AboveX, 700);
    EXPECT_EQ(AnnualLegend("polski")[4].Below, "hO>0");
}

// Every text in the picture reads at 4.5:1 against what it stands on, as the screen shows it:
// by day the colours themselves, by night each colour in shades of the night red by its
// brightest channel. The hour and month labels stand on their plates, the title and legend on
// the ground; the plate also keeps the label clear of every dot colour under it.
TEST(AnnualDiagramTexts, EveryTextReadsOnItsGroundInBothModes) {
    const auto shown = [](uint32_t colour, bool day) { return day ? colour : NightShade(colour); };
    // The night red (0x0000FF) at the brightness of the brightest channel.
    EXPECT_EQ(NightShade(0x5522), 0x55u);
    EXPECT_EQ(NightShade(0x885522), 0x88u);
    EXPECT_EQ(NightShade(0xFFFFFF), 0xFFu);
    for (const TLegendSwatch& l : AnnualLegend("polski")) EXPECT_TRUE(appearance::InNightPalette(NightShade(l.Night)));
    for (const bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        const TDiagramInks ink = AnnualDiagramInks(day);
        const auto contrast = [&](uint32_t text, uint32_t ground) {
            return appearance::ColourContrast(shown(text, day), shown(ground, day));
        };
        EXPECT_GE(contrast(ink.Title, ink.Ground), 4.5);
        EXPECT_GE(contrast(ink.Legend, ink.Ground), 4.5);
        EXPECT_GE(contrast(ink.Scale, ink.Plate), 4.5);
        // By night nothing is brighter than the night red.
        if (!day) {
            for (uint32_t c : {ink.Ground, ink.Title, ink.Legend, ink.Scale, ink.Plate})
                EXPECT_TRUE(appearance::InNightPalette(shown(c, day))) << std::hex << c;
        }
    }
    EXPECT_GE(DiagramScalePixels, 12);
}

TEST_F(AnnualDiagram, ThePresentMomentSitsOnTheStandardTimeRowOfItsInstant) {
    // 1 July 2012, 14:30 on a summer-time clock is 12:30 UT, 13:30 local standard time.
    const long double clock = CalendarJulianDay(2012, 7, 1, 12, 30, 0);
    const TNowMarker m = AnnualNowMarker(960, 576, 2012, 2012, clock, BaseJD);
    ASSERT_TRUE(m.Shown);
    EXPECT_EQ(m.X, static_cast<int>(std::lround(static_cast<double>((clock - BaseJD) * 960 / 366))));
    EXPECT_EQ(m.Y, AnnualHourY(576, 1.5L));
    // The disc and its line name one instant: a press there gives it back (within a pixel).
    const auto picked = AnnualPick(960, 576, BaseJD, m.X, m.Y);
    ASSERT_TRUE(picked);
    EXPECT_NEAR(static_cast<double>(*picked - clock), 0, 0.6);
    EXPECT_NEAR(static_cast<double>(std::fmod(static_cast<double>(*picked - BaseJD), 1.0) * 24), 1.5, 0.06);
    // Another year: no marker. Before noon on 1 January: left of the first column, unclamped.
    EXPECT_FALSE(AnnualNowMarker(960, 576, 2013, 2012, clock, BaseJD).Shown);
    const TNowMarker early = AnnualNowMarker(960, 576, 2012, 2012, BaseJD - 0.25L, BaseJD);
    EXPECT_TRUE(early.Shown);
    EXPECT_LE(early.X, 0);
    EXPECT_EQ(early.Y, AnnualHourY(576, 18));
}

// The marker crosses every band of the picture. By day it keeps its own colour; by night it
// stays in the night reds and still stands apart from each band it crosses: where its line
// comes close to a band's shade, its edge does not.
TEST(AnnualDiagramColours, ThePresentMomentStandsOutOfEveryBand) {
    const TNowMarkerInks day = AnnualNowMarkerInks(true);
    EXPECT_EQ(day.Line, 0x3333FFu);
    EXPECT_FALSE(day.Edged);
    const TNowMarkerInks night = AnnualNowMarkerInks(false);
    EXPECT_TRUE(appearance::InNightPalette(night.Line)) << std::hex << night.Line;
    EXPECT_EQ(NightShade(night.Line), night.Line);  // shown as drawn
    if (night.Edged) {
        EXPECT_TRUE(appearance::InNightPalette(night.Edge)) << std::hex << night.Edge;
        EXPECT_EQ(NightShade(night.Edge), night.Edge);
    }
    for (const TMarkColours& band : DiagramMarkColours()) {
        const double line = appearance::ColourContrast(night.Line, band.Night);
        const double edge = night.Edged ? appearance::ColourContrast(night.Edge, band.Night) : 1.0;
        EXPECT_GE(std::max(line, edge), 2.5) << std::hex << band.Night << std::dec << " line " << line << " edge " << edge;
    }
}

// --- the annual diagram's tables ---------------------------------------------------------------

TVisibilityTable Uniform(double altitude, double azimuth) {
    TVisibilityTable t;
    t.Days = VisibilityDays;
    t.Altitude.assign(static_cast<size_t>(VisibilityDays) * VisibilitySteps, altitude);
    t.Azimuth.assign(t.Altitude.size(), azimuth);
    return t;
}

TEST_F(AnnualDiagram, TablesComeOnlyFromThisYearsAndSitesCaches) {
    SunVisibilityTable = Uniform(7, 7);
    ChoosePlanet(6);
    // Another year's Sun is no Sun for this diagram.
    WriteVisibilityCache(SunCacheFileName("WARSZAWA", 2011), Uniform(-30, 0), CurrentCacheSite());
    TDiagramTables t = LoadDiagramTables();
    EXPECT_EQ(t.Status, TDiagramTables::SunMissing);
    EXPECT_EQ(t.Name, "sun_WARSZAWA_2012.txt");
    EXPECT_NE(DiagramTablesNotice(t, "polski").find("./AV/sun_WARSZAWA_2012.txt"), std::string::npos);
    EXPECT_EQ(SunVisibilityTable.Altitude[0], 7);

    WriteVisibilityCache("sun_WARSZAWA_2012.txt", Uniform(-30, 0), CurrentCacheSite());
    t = LoadDiagramTables();
    EXPECT_EQ(t.Status, TDiagramTables::BodyMissing);
    EXPECT_EQ(t.Name, "satu_WARSZAWA_2012.txt");
    EXPECT_EQ(SunVisibilityTable.Altitude[0], 7);

    TVisibilityTable saturn = Uniform(20, 90);
    saturn.Azimuth[288 * 5 + 7] = -45.5;  // pair n goes to day n div 288, step n mod 288
    WriteVisibilityCache("satu_WARSZAWA_2012.txt", saturn, CurrentCacheSite());
    t = LoadDiagramTables();
    EXPECT_EQ(t.Status, TDiagramTables::Ready);
    EXPECT_EQ(SunVisibilityTable.AltitudeAt(365, 287), -30);
    EXPECT_EQ(BodyVisibilityTable.AzimuthAt(5, 7), -45.5);
    EXPECT_EQ(BodyVisibilityTable.AltitudeAt(5, 7), 20);
}

TEST_F(AnnualDiagram, ACacheThatDoesNotReadIsReportedAndComputedAgain) {
    WriteVisibilityCache("sun_WARSZAWA_2012.txt", Uniform(-30, 0), CurrentCacheSite());
    ChoosePlanet(6);
    WriteVisibilityCache("satu_WARSZAWA_2012.txt", Uniform(20, 90), CurrentCacheSite());
    ASSERT_EQ(LoadDiagramTables().Status, TDiagramTables::Ready);
    BodyVisibilityTable = Uniform(1, 1);
    SunVisibilityTable = Uniform(2, 2);

    // Cut short, as after a full disk.
    std::vector<std::string> lines = vcl::ReadAllLines("./AV/satu_WARSZAWA_2012.txt");
    lines.resize(1000);
    vcl::WriteAllLines("./AV/satu_WARSZAWA_2012.txt", lines);
    const TDiagramTables t = LoadDiagramTables();
    EXPECT_EQ(t.Status, TDiagramTables::Damaged);
    EXPECT_EQ(t.Name, "satu_WARSZAWA_2012.txt");
    EXPECT_NE(t.Message.find("1000"), std::string::npos) << t.Message;
    EXPECT_NE(DiagramTablesNotice(t, "english").find("./AV/satu_WARSZAWA_2012.txt"), std::string::npos);
    // Nothing stale is drawn: neither table changed.
    EXPECT_EQ(BodyVisibilityTable.Altitude[0], 1);
    EXPECT_EQ(SunVisibilityTable.Altitude[0], 2);
    // The cache check offers it for computing again; written anew it reads.
    EXPECT_TRUE(AnnualCacheCheck().Panels.Body);
    EXPECT_EQ(LoadDiagramTables().Status, TDiagramTables::BodyMissing);
    WriteVisibilityCache("satu_WARSZAWA_2012.txt", Uniform(20, 90), CurrentCacheSite());
    EXPECT_FALSE(AnnualCacheCheck().Panels.Body);
    EXPECT_EQ(LoadDiagramTables().Status, TDiagramTables::Ready);

    // A line that is no number in the Sun's cache.
    lines = vcl::ReadAllLines("./AV/sun_WARSZAWA_2012.txt");
    lines[7] = "x";
    vcl::WriteAllLines("./AV/sun_WARSZAWA_2012.txt", lines);
    EXPECT_EQ(LoadDiagramTables().Status, TDiagramTables::Damaged);
    EXPECT_TRUE(AnnualCacheCheck().Panels.Sun);
}

TEST_F(AnnualDiagram, TheMapCentreIsComputedForEveryCell) {
    CentreRA = 5.5L;
    CentreDec = 20;
    const TVisibilityTable t = CentreVisibilityTable(0, 2);
    ASSERT_EQ(t.Altitude.size(), 2u * VisibilitySteps);
    for (int step : {0, 100, 287}) {
        CurrentJD = static_cast<double>(VisibilityStepJD(BaseJD, 1, step));
        ObjectRA = CentreRA;
        ObjectDec = CentreDec;
        Astro()->Button8Click();
        EXPECT_NEAR(t.AltitudeAt(1, step), static_cast<double>(ObjectAltitude), 1e-9) << step;
        EXPECT_NEAR(t.AzimuthAt(1, step), static_cast<double>(ObjectAzimuth), 1e-9) << step;
    }
    CurrentJD = 2451545.0;
    CentreVisibilityTable(0, 2);
    // The last cell's values are left behind; the displayed instant stays.
    EXPECT_EQ(CurrentJD, 2451545.0);
    EXPECT_NEAR(static_cast<double>(ObjectAltitude), t.AltitudeAt(1, 287), 1e-9);
}

// The map centre's table as the window computes it, on a worker thread: the job holds the
// centre it was prepared with; stopped before it starts it raises EWorkCancelled and leaves
// the globals alone; run through, its progress ends at the whole (on one thread and on
// several) and the table and the globals left are CentreVisibilityTable's.
TEST_F(AnnualDiagram, TheMapCentreTableCanBeStoppedAndShowsItsProgress) {
    CentreRA = 5.5L;
    CentreDec = 20;
    CurrentJD = 2451545.0;
    ObjectAltitude = -99;
    TAnnualJob job = PrepareCentreTable(2);
    CentreRA = 1;
    std::atomic<double> progress{0};
    std::atomic<bool> cancel{true};
    EXPECT_THROW(RunAnnualTable(job, 1, {&progress, &cancel}), EWorkCancelled);
    EXPECT_LT(progress.load(), 1.0);
    EXPECT_EQ(CurrentJD, 2451545.0);
    EXPECT_EQ(ObjectAltitude, -99);

    cancel = false;
    CentreRA = 5.5L;
    const TVisibilityTable expected = CentreVisibilityTable(0, 2);
    CurrentJD = 2451545.0;
    ObjectAltitude = -99;
    for (unsigned threads : {1u, 3u}) {
        progress = 0;
        RunAnnualTable(job, threads, {&progress, &cancel});
        EXPECT_EQ(progress.load(), 1.0) << threads;
        EXPECT_EQ(job.Table.Altitude, expected.Altitude) << threads;
        EXPECT_EQ(job.Table.Azimuth, expected.Azimuth) << threads;
    }
    EXPECT_EQ(ObjectAltitude, -99);  // the worker touches no global
    FinishCentreTable(job);
    EXPECT_EQ(CurrentJD, 2451545.0);
    EXPECT_NEAR(static_cast<double>(ObjectAltitude), expected.AltitudeAt(1, 287), 1e-9);

    // Its notice: the bar and the percentage a line below the text, the rest unchanged.
    for (const char* language : {"polski", "english"}) {
        std::vector<std::string> lines = CentreNotice(language, 0.426);
        EXPECT_EQ(lines[12], "        [" + std::string(17, '#') + std::string(23, '.') + "] 42%") << language;
        lines[12].clear();
        EXPECT_EQ(lines, CentreNotice(language)) << language;
    }
    EXPECT_NE(CentreNotice("polski")[5], CentreNotice("english")[5]);
}

// --- the monthly Moon diagram ------------------------------------------------------------------

TEST(MonthlyMoon, CellsAndPresses) {
    EXPECT_EQ(MonthlyCellTime(1, 1).Hour, 12);
    EXPECT_EQ(MonthlyCellTime(1, 2).Minute, 30);
    const TCellTime midnight = MonthlyCellTime(4, 25);
    EXPECT_EQ(midnight.Day, 5);
    EXPECT_EQ(midnight.Hour, 0);
    const TCellTime last = MonthlyCellTime(31, 48);
    EXPECT_EQ(last.Day, 32);
    EXPECT_EQ(last.Hour, 11);
    EXPECT_EQ(last.Minute, 30);

    struct Case {
        int x, y;
        std::optional<TMonthlyPick> pick;
    };
    const Case cases[] = {
        {0, 30, TMonthlyPick{2, 12}},  // 2.5 rounds to the even 2
        {0, 45, TMonthlyPick{4, 12}},  // 3.5 to 4
        {0, 44, TMonthlyPick{3, 12}},
        {15, 44, TMonthlyPick{3, 12.5L}},
        {359, 44, TMonthlyPick{3, 23.5L}},
        {360, 44, TMonthlyPick{4, 0}},  // column 24: 00:00 of the next day
        {374, 44, TMonthlyPick{4, 0}},
        {719, 464, TMonthlyPick{32, 11.5L}},
        {720, 44, std::nullopt},
        {100, 465, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MonthlyCellAt(c.x, c.y), c.pick) << c.x << " " << c.y;
}

TEST(MonthlyMoon, ElongationPhaseAndPicture) {
    EXPECT_EQ(FoldElongation(350, 10), -20);
    EXPECT_EQ(FoldElongation(10, 350), 20);
    EXPECT_EQ(FoldElongation(100.004L, 0), 100);
    EXPECT_EQ(FoldElongation(190, 10), 180);
    struct Case {
        long double e;
        const char* name;
    };
    const Case names[] = {{0, "Nów"},           {9.99L, "Nów"},         {-9.99L, "Nów"},
                          {10, "Po nowiu"},     {45, "Przed I kwadrą"}, {80, "I kwadra"},
                          {100, "Po I kwadrze"}, {135, "Przed pełnią"}, {170, "Pełnia"},
                          {180, "Pełnia"},      {-170, "Pełnia"},       {-169.99L, "Po pełni"},
                          {-135, "Przed ost. kwadrą"}, {-100, "Ostatnia kwadra"}, {-80, "Po ost. kwadrze"},
                          {-45, "Przed nowiem"}, {-10.01L, "Przed nowiem"}};
    for (const Case& c : names) EXPECT_EQ(PhaseName(c.e), c.name) << static_cast<double>(c.e);

    const Case pictures[] = {{0, "faza\\ks_elo_p_00.jpg"},   {2.4L, "faza\\ks_elo_p_00.jpg"},
                             {-2.4L, "faza\\ks_elo_p_00.jpg"}, {2.5L, "faza\\ks_elo_p_05.jpg"},
                             {-2.5L, "faza\\ks_elo_m_05.jpg"}, {27.49L, "faza\\ks_elo_p_25.jpg"},
                             {27.5L, "faza\\ks_elo_p_30.jpg"}, {-64.99L, "faza\\ks_elo_m_60.jpg"},
                             {175, "faza\\ks_elo_p_180.jpg"},  {-175, "faza\\ks_elo_p_180.jpg"},
                             {-174.99L, "faza\\ks_elo_m_170.jpg"}};
    for (const Case& c : pictures) EXPECT_EQ(PhasePictureName(c.e), c.name) << static_cast<double>(c.e);

    // Every elongation names a shipped picture.
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    std::set<std::string> named;
    for (int k = -18000; k <= 18000; ++k) named.insert(PhasePictureName(k / 100.0L));
    EXPECT_EQ(named.size(), 42u);
    for (std::string name : named) {
        name[4] = '/';
        EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
    }
    EXPECT_EQ(WeekdayName(7), "NIEDZIELA");
}

TEST(MonthlyMoon, CellColours) {
    constexpr uint32_t none = 0xFFFFFFFF;
    struct Case {
        double sun, moon, elongation;
        int weekday, column;
        uint32_t sunColour, moonColour;
    };
    const Case cases[] = {
        {-30, 10, 30, 3, 10, 0x800000, 0xAA5555},
        {-10, 10, -95, 3, 10, 0xFF0000, 0xA4A0A0},
        {-6, 10, 170, 3, 10, 0xF0CAA6, 0xFFFFFF},  // at -6 the Moon counts as up in the dark
        {-5.9, 10, 170, 3, 10, 0xF0CAA6, none},
        {-2.2, 10, 170, 3, 10, 0x00FFFF, none},
        {2.2, -1, 0, 3, 10, 0x00FFFF, none},
        {2.3, -1, 0, 3, 10, 0xF0CAA6, none},
        {-30, 0, 30, 3, 10, 0x800000, none},  // on the horizon: not up
        {-30, 10, 90, 7, 1, 0x8888, 0x8888},  // Sunday's first and last columns
        {-30, -10, 90, 7, 47, 0x8888, none},
        {-30, 10, 90, 7, 3, 0x800000, 0xAA5555},
        {-30, 10, 90, 6, 48, 0x800000, 0xAA5555},
    };
    for (const Case& c : cases) {
        const TMonthlyCell cell{c.sun, c.moon, c.elongation, c.weekday};
        EXPECT_EQ(MonthlySunColour(cell, c.column), c.sunColour) << c.sun << " " << c.column;
        EXPECT_EQ(MonthlyMoonColour(cell, c.column).value_or(none), c.moonColour) << c.sun << " " << c.moon;
    }
}

TEST(MonthlyMoon, PresentMomentMarker) {
    TMonthlyMarker m = MonthlyNowMarker(2024, 3, 10, 15, 30, 2024, 3);
    EXPECT_TRUE(m.Shown);
    EXPECT_EQ(m.PX, 3 * 30 + 15);
    EXPECT_EQ(m.PY, 10 * 15 - 11);
    m = MonthlyNowMarker(2024, 3, 10, 9, 0, 2024, 3);  // before noon: the previous day's row
    EXPECT_EQ(m.PX, 21 * 30);
    EXPECT_EQ(m.PY, 9 * 15 - 11);
    m = MonthlyNowMarker(2024, 3, 10, 12, 0, 2024, 3);  // noon: column 1 of the day's own row
    EXPECT_EQ(m.PX, 0);
    EXPECT_EQ(m.PY, 10 * 15 - 11);
    EXPECT_EQ(MonthlyNowMarker(2024, 3, 1, 6, 0, 2024, 3).PY, -11);  // above the first row
    EXPECT_FALSE(MonthlyNowMarker(2024, 4, 10, 15, 0, 2024, 3).Shown);
    EXPECT_FALSE(MonthlyNowMarker(2023, 3, 10, 15, 0, 2024, 3).Shown);
}

TEST(MonthlyMoon, TextsAndThePhaseList) {
    EXPECT_EQ(MonthPanelCaption(2, 2024, "polski"), "Luty 2024");
    EXPECT_EQ(MonthPanelCaption(10, 2024, "english"), "October 2024");
    const std::vector<std::string> table = {"2024 02 24  12:30:39  Pełnia", "2024 03 03  15:23:14  Ostatnia kwadra",
                                            "2024 03 10  09:00:19  Nów", "2025 03 14  06:54:39  Pełnia"};
    EXPECT_EQ(MonthlyPhaseList(table, 2024, 3, "polski", 1),
              (std::vector<std::string>{"Fazy w UT --- latem+2h --- zimą+1h ---", table[1], table[2]}));
    EXPECT_EQ(MonthlyPhaseList(table, 2024, 4, "english", 1),
              std::vector<std::string>{"--- UT --- summer+2h --- winter+1h ---"});
    // The offsets are the site's, west of Greenwich too.
    EXPECT_EQ(MonthlyPhaseList(table, 2024, 4, "english", -5)[0], "--- UT --- summer-4h --- winter-5h ---");
    EXPECT_EQ(MonthlyPhaseList(table, 2024, 4, "polski", -1)[0], "Fazy w UT --- latem+0h --- zimą-1h ---");
    EXPECT_THROW(MonthlyPhaseList({"20x4 03 03  15:23:14  Nów"}, 2024, 3, "polski", 1), vcl::EConvertError);
    EXPECT_THROW(MonthlyPhaseList({"2024 0x 03  15:23:14  Nów"}, 2024, 3, "polski", 1), vcl::EConvertError);
    EXPECT_NO_THROW(MonthlyPhaseList({"2023 0x 03  15:23:14  Nów"}, 2024, 3, "polski", 1));
    // The planets on or above the horizon.
    EXPECT_EQ(PlanetsAboveHorizon({0, -0.01L, 12.34L, -5, 45.06L, -1, -1}), "MERKURY  0       MARS  12,3       SATURN  45,1");
    EXPECT_EQ(PlanetsAboveHorizon({-1, -1, -1, -1, -1, -1, 3}), "       NEPTUN  3");
}

TEST_F(AnnualDiagram, CellInstantsAreThoseOfTheMainWindowsConversion) {
    struct Case {
        int year, month, day, column, zone, summer;
    };
    const Case cases[] = {{2024, 3, 1, 1, 1, 0},   {2024, 3, 31, 48, 1, 1},  {2024, 12, 31, 30, -5, 0},
                          {2023, 2, 29, 25, 13, 0}, {2024, 1, 1, 26, 12, 0},  {2024, 1, 1, 1, -11, 1},
                          {2150, 12, 31, 48, 2, 1}, {1700, 1, 1, 20, 3, 0}};
    for (const Case& c : cases) {
        TimeZoneHours = c.zone;
        SummerTime = c.summer;
        const TCellTime t = MonthlyCellTime(c.day, c.column);
        const TCellInstant at = CellInstant(c.year, c.month, t);
        LocalDateTime = {static_cast<uint16_t>(c.year), static_cast<uint16_t>(c.month), static_cast<uint16_t>(t.Day),
                         static_cast<uint16_t>(t.Hour), static_cast<uint16_t>(t.Minute), 0, 0};
        Astro()->Button11Click();
        EXPECT_NEAR(at.JD, CurrentJD, 1e-9) << c.year << "-" << c.month << "-" << c.day << " " << c.column;
        EXPECT_EQ(at.Weekday, static_cast<int>(WeekdayNumber)) << c.year << "-" << c.month << "-" << c.day;
    }
}

// The window's clock from a clock reading is what the main window's conversion of that reading
// gives (local date in the site's zone and summer time, and the instant), across day, month and
// year ends, and the displayed instant stays.
TEST_F(AnnualDiagram, ClockIsTheMainWindowsConversionOfTheReading) {
    struct Case {
        vcl::TSystemTime utc;
        int zone, summer;
    };
    const Case cases[] = {{{2024, 3, 31, 23, 45, 10, 0}, 1, 1},  {{2024, 12, 31, 22, 30, 0, 0}, 2, 0},
                          {{2024, 1, 1, 3, 29, 59, 0}, -5, 0},   {{2024, 3, 1, 0, 0, 0, 0}, -11, 1},
                          {{2023, 2, 28, 12, 0, 1, 0}, 13, 0},   {{2024, 7, 15, 9, 31, 0, 0}, 0, 0}};
    for (const Case& c : cases) {
        TimeZoneHours = c.zone;
        SummerTime = c.summer;
        const double displayed = CurrentJD;
        SetAnnualClock(c.utc);
        EXPECT_EQ(CurrentJD, displayed);
        const TAnnualClockCopy clock{ClockJD, ClockYear, ClockMonth, ClockDay, ClockHour, ClockMinute, ClockHalfHour};
        LocalDateTimeFromClockReading(c.utc);
        Astro()->Button11Click();
        const TAnnualClockCopy main{CurrentJD,          LocalDateTime.Year,   LocalDateTime.Month,
                                    LocalDateTime.Day,  LocalDateTime.Hour,   LocalDateTime.Minute,
                                    LocalDateTime.Minute >= 30 ? 30 : 0};
        EXPECT_EQ(clock, main) << c.utc.Year << "-" << c.utc.Month << "-" << c.utc.Day << " " << c.zone;
        EXPECT_EQ(ClockHourCopy, ClockHour);
    }
}

TEST_F(AnnualDiagram, MonthlyCellsFollowTheCalendarAndTheSummerTimeSetting) {
    const double displayed = CurrentJD;
    const TLocalDateTime displayedLocal = LocalDateTime;
    const TMonthlyCells february = ComputeMonthlyCells(2024, 2, 0);
    const TMonthlyCells march = ComputeMonthlyCells(2024, 3, 1);  // one worker: the same values
    // Rows 30 and 31 of February are 1 and 2 March.
    for (int d : {30, 31})
        for (size_t c : {0u, 20u, 47u}) {
            const TMonthlyCell& a = february[static_cast<size_t>(d - 1)][c];
            const TMonthlyCell& b = march[static_cast<size_t>(d - 30)][c];
            EXPECT_EQ(a.SunAltitude, b.SunAltitude);
            EXPECT_EQ(a.MoonAltitude, b.MoonAltitude);
            EXPECT_EQ(a.Elongation, b.Elongation);
            EXPECT_EQ(a.Weekday, b.Weekday);
        }
    // 2 March 2024 is a Saturday; its row's last columns are Sunday morning.
    EXPECT_EQ(march[1][0].Weekday, 6);
    EXPECT_EQ(march[1][46].Weekday, 7);
    EXPECT_EQ(MonthlySunColour(march[1][46], 47), 0x8888u);
    // The displayed instant and the main window's local date stay where they were.
    EXPECT_EQ(CurrentJD, displayed);
    EXPECT_EQ(LocalDateTime.Day, displayedLocal.Day);
    EXPECT_EQ(LocalDateTime.Hour, displayedLocal.Hour);
    // The cells' fitted places give what the full series give at the cell's instant: the
    // first and the last cell of the month (the ends of the fitted span), and cells between.
    const std::pair<int, int> sample[] = {{1, 1}, {1, 48}, {9, 17}, {16, 33}, {24, 2}, {31, 1}, {31, 48}};
    for (const auto& [d, c] : sample) {
        const TMonthlyCell& cell = march[static_cast<size_t>(d - 1)][static_cast<size_t>(c - 1)];
        const TCellInstant at = CellInstant(2024, 3, MonthlyCellTime(d, c));
        const TMoonAndSun v = MoonAndSunAt(sky::SkyContextAt(at.JD, DisplayedSite()));
        EXPECT_NEAR(static_cast<double>(v.SunAltitude), cell.SunAltitude, 1e-6) << d << " " << c;
        EXPECT_NEAR(static_cast<double>(v.MoonAltitude), cell.MoonAltitude, 1e-6) << d << " " << c;
        // The elongation is rounded to 0.01: at most one step apart on a rounding edge.
        EXPECT_NEAR(static_cast<double>(v.Elongation), cell.Elongation, 0.0101) << d << " " << c;
    }

    // Summer time set: every cell an hour earlier in UT, so the same sky two columns later.
    SummerTime = 1;
    const TMonthlyCells summer = ComputeMonthlyCells(2024, 3, 0);
    for (size_t d : {0u, 14u})
        for (size_t c : {0u, 10u, 45u}) {
            EXPECT_NEAR(summer[d][c + 2].SunAltitude, march[d][c].SunAltitude, 1e-9);
            EXPECT_NEAR(summer[d][c + 2].MoonAltitude, march[d][c].MoonAltitude, 1e-9);
        }
}

TEST_F(AnnualDiagram, ACellsDetailsNameTheLocalWeekdayInAnyZone) {
    // Sunday 3 March 2024 at 00:30 (column 26 of the row of 2 March) with zone +1, and at 23:30
    // (column 24 of its own row) with zone -5: in UT the one is still Saturday, the other
    // already Monday.
    struct Case {
        int zone, day;
        long double hour;
        const char* start;
    };
    const Case cases[] = {{1, 3, 0.5L, "miesiąc: 3      dzień: 3      godz. 0:30   "},
                          {-5, 3, 23.5L, "miesiąc: 3      dzień: 3      godz. 23:30   "},
                          {2, 3, 1.0L, "miesiąc: 3      dzień: 3      godz. 1:00  "}};
    const double displayed = CurrentJD;
    for (const Case& c : cases) {
        TimeZoneHours = c.zone;
        const TMonthlyCellDetails d = MonthlyCellDetails(2024, 3, {c.day, c.hour});
        EXPECT_EQ(d.Weekday, 7) << c.zone;
        EXPECT_EQ(d.Panel15.substr(0, std::string(c.start).size()), c.start);
        EXPECT_NE(d.Panel15.find("       NIEDZIELA        Wys. Sł. = "), std::string::npos) << d.Panel15;
        // The instant is the cell's in the main window's zone; the displayed one stays.
        const long double hour = std::floor(c.hour);
        const TCellInstant at =
            CellInstant(2024, 3, {c.day, static_cast<int>(hour), c.hour != hour ? 30 : 0});
        EXPECT_EQ(d.JD, at.JD);
        EXPECT_EQ(CurrentJD, displayed);
        EXPECT_EQ(d.Values.Elongation, MoonAndSunAt(sky::SkyContextAt(at.JD, DisplayedSite())).Elongation);
        EXPECT_NE(d.Panel16.find(PhaseName(d.Values.Elongation)), std::string::npos);
        EXPECT_EQ(d.Picture, PhasePictureName(d.Values.Elongation));
    }
    // In English every word of the read-out is English, with decimal points.
    TimeZoneHours = 1;
    const TMonthlyCellDetails english = MonthlyCellDetails(2024, 3, {3, 0.5L}, true);
    EXPECT_EQ(english.Panel15.substr(0, 36), "month: 3      day: 3      hour 0:30 ");
    EXPECT_NE(english.Panel15.find("       SUNDAY        Sun alt. = "), std::string::npos) << english.Panel15;
    EXPECT_NE(english.Panel16.find(" Moon alt. = "), std::string::npos) << english.Panel16;
    EXPECT_NE(english.Panel16.find(PhaseName(english.Values.Elongation, true)), std::string::npos);
    for (const std::string* panel : {&english.Panel15, &english.Panel16, &english.Panel25})
        EXPECT_EQ(panel->find(','), std::string::npos) << *panel;
    EXPECT_EQ(PhaseName(60, true), "Before First Quarter");
    EXPECT_EQ(PlanetsAboveHorizon({0, -1, 12.34L, -5, -1, -1, -1}, true), "MERCURY  0       MARS  12.3");
    // The weekday mended near midnight was a Saturday and a Monday in UT.
    TimeZoneHours = 1;
    EXPECT_EQ(WeekdayOfDayNumber(std::floor(MonthlyCellDetails(2024, 3, {3, 0.5L}).JD + 0.5)), 6);
    TimeZoneHours = -5;
    EXPECT_EQ(WeekdayOfDayNumber(std::floor(MonthlyCellDetails(2024, 3, {3, 23.5L}).JD + 0.5)), 1);
}

}  // namespace
