// The conjunction finders: the lunar search's period, filters and lines, the planetary
// search's walk and bounds, the landmark search, and their panels' handlers on the plain
// control store in a temporary program folder.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#include "core/apparent_places.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/conjunctions.h"
#include "events/model/event_commands.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/sites.h"
#include "tests/runtime/recorded_commands.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"

namespace {

using events::TLunarTarget;
using events::TLunarTargetKind;

const sky::TSite Warsaw{52.2297, 21.0122, 0};

double Jd(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return static_cast<double>(CalendarJulianDay(y, mo, d, h, mi, s));
}

TLunarTarget Star(const char* name) {
    for (const events::TLunarStar& s : events::LunarStars)
        if (std::string(s.Name) == name) return {TLunarTargetKind::Star, 0, s.RaHours, s.DecDegrees, s.Name};
    return {};
}

// --- the walk over the grid ---------------------------------------------------------------------

TEST(ConjunctionWalk, BisectionStopsWhereThePlainWalkStops) {
    // Sequences that fall and then rise, stop on a tie, stop at once, or stop past the span.
    const std::vector<std::vector<double>> table = {
        {9, 8, 7, 6, 5, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
        {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
        {9, 8, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
        {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}};
    for (const auto& values : table) {
        auto f = [&](long j) { return values[static_cast<size_t>(j)]; };
        EXPECT_EQ(events::GridWalkMinimum(f, 4), events::PlainWalkMinimum(f));
    }
}

TEST(ConjunctionWalk, BisectionMatchesThePlainWalkOnRealSeparations) {
    // Planet pairs and the Moon with a star, each from the start of its first bracket.
    struct TCase {
        int A, B;
        double From;
    };
    const TCase cases[] = {{1, 2, Jd(2024, 1, 10)}, {2, 5, Jd(2025, 7, 1)}, {4, 6, Jd(2026, 3, 1)}};
    for (const TCase& c : cases) {
        double t = c.From;
        auto sep = [&](double jd) { return events::PlanetarySeparation(c.A, c.B, jd); };
        while (!(sep(t + 3) < sep(t) && sep(t + 6) > sep(t + 3))) t += 3;
        std::map<long, double> memo;
        auto f = [&](long j) {
            auto it = memo.find(j);
            return it != memo.end() ? it->second : memo[j] = sep(t + 0.002 * static_cast<double>(j));
        };
        EXPECT_EQ(events::GridWalkMinimum(f, 3000), events::PlainWalkMinimum(f)) << c.A << "-" << c.B;
    }
    const TLunarTarget regulus = Star("Regulus");
    double t = Jd(2025, 2, 1);
    auto sep = [&](double jd) { return events::LunarSeparation(regulus, jd, Warsaw); };
    while (!(sep(t + 0.1) < sep(t) && sep(t + 0.2) > sep(t + 0.1))) t += 0.1;
    auto f = [&](long j) { return sep(t + 0.005 * static_cast<double>(j)); };
    EXPECT_EQ(events::GridWalkMinimum(f, 40), events::PlainWalkMinimum(f));
}

// The searches with every sample exact: the brackets of three samples, the walk to its
// smallest step (by bisection, which the test above holds to the plain walk).
template <typename F>
struct TMemo {
    F Compute;
    std::map<long, double> Values;
    double operator()(long k) {
        const auto it = Values.find(k);
        return it != Values.end() ? it->second : Values[k] = Compute(k);
    }
};
template <typename F>
TMemo<F> Memo(F f) {
    return {std::move(f), {}};
}

std::vector<double> ExactLunarMinima(const TLunarTarget& target, double start, double end) {
    auto sep = Memo([&](long k) { return events::LunarSeparation(target, start + static_cast<double>(k) * 0.005, Warsaw); });
    std::vector<double> found;
    for (long n = 0;;) {
        while (!(sep(n + 20) < sep(n) && sep(n + 40) > sep(n + 20))) n += 20;
        const long m = n + events::GridWalkMinimum([&](long j) { return sep(n + j); }, 40);
        found.push_back(start + static_cast<double>(m) * 0.005);
        if (!(end > found.back())) return found;
        n = m + 4400;
    }
}

std::optional<double> ExactPlanetaryConjunction(int a, int b, double from, double end) {
    // The finder's grid from exact samples alone: its coarse step for the pair, the turn from
    // falling to rising, the walk, the parabola between the walk's steps, a minimum within a
    // minute of the start passed over and a wider one followed by the search just after it.
    const long coarse = a == 1 || b == 1 ? 250 : a == 2 || b == 2 ? 1000 : 1500;
    for (double phase = from;;) {
        auto sep = Memo([&](long k) { return events::PlanetarySeparation(a, b, phase + static_cast<double>(k) * 0.002); });
        long base = 0, span = 2 * coarse;
        if (sep(1) < sep(0) && !(sep(coarse) < sep(0))) {
            span = coarse;
        } else {
            long c = 0;
            while (!(sep((c + 1) * coarse) < sep(c * coarse) && sep((c + 1) * coarse) < sep((c + 2) * coarse))) {
                if (phase + static_cast<double>(c * coarse) * 0.002 > end) return std::nullopt;
                ++c;
            }
            base = c * coarse;
        }
        const long m = base + events::GridWalkMinimum([&](long j) { return sep(base + j); }, span);
        double jd = phase + static_cast<double>(m) * 0.002;
        if (m > 0) {
            const double s0 = sep(m - 1), s1 = sep(m), s2 = sep(m + 1), curve = s0 - 2 * s1 + s2;
            if (curve > 0) jd += std::clamp(0.5 * (s0 - s2) / curve, -1.0, 1.0) * 0.002;
        }
        if (jd > end) return std::nullopt;
        if (jd - from >= 1.0 / 1440 && events::PlanetarySeparation(a, b, jd) * 10800 / sky::Pi < 700) return jd;
        phase = phase + static_cast<double>(m + 1) * 0.002;
    }
}

TEST(ConjunctionScans, RoughBracketsGiveTheExactSearchesEvents) {
    // The brackets judged first from rough places find what the exact samples find: fast
    // and slow pairs, the flat minimum of 2020, a pair that never meets.
    struct TPair {
        int A, B;
        double From, End;
    };
    const TPair pairs[] = {{1, 2, Jd(2024, 1, 10), events::ProgramEndJD()}, {2, 5, Jd(2025, 1, 1), events::ProgramEndJD()},
                           {4, 6, Jd(2026, 3, 1), events::ProgramEndJD()},  {5, 6, Jd(2019, 6, 1), events::ProgramEndJD()},
                           {1, 9, Jd(2030, 5, 5), events::ProgramEndJD()},  {7, 8, Jd(2141, 1, 1), events::ProgramEndJD()}};
    for (const TPair& p : pairs) {
        const auto fast = events::NextPlanetaryConjunction(p.A, p.B, p.From, p.End, Warsaw, 2);
        const auto exact = ExactPlanetaryConjunction(p.A, p.B, p.From, p.End);
        ASSERT_EQ(fast.has_value(), exact.has_value()) << p.A << "-" << p.B;
        if (fast) {
            EXPECT_EQ(fast->JD, *exact) << p.A << "-" << p.B;
            // The scan back from the end never rules out an approach the search finds.
            const auto last = events::LastPossibleApproach(p.A, p.B, p.From, *exact + 400, 700);
            ASSERT_TRUE(last) << p.A << "-" << p.B;
            EXPECT_GE(*last, *exact) << p.A << "-" << p.B;
        }
    }
    // The Moon with the Sun, two stars and every planet over two months.
    const double start = events::LunarSearchStart(2025, 4, 1);
    std::vector<TLunarTarget> targets{{TLunarTargetKind::Sun, 0, 0, 0, "S"}, Star("Regulus"), Star("Antares")};
    for (int body : events::LunarPlanetBodies) targets.push_back({TLunarTargetKind::Planet, body, 0, 0, "P"});
    for (const TLunarTarget& t : targets) {
        std::vector<double> fast;
        for (const events::TLunarEvent& e : events::LunarMinima(t, start, start + 61, Warsaw)) fast.push_back(e.JD);
        // The walk's minima, each placed between its neighbouring steps.
        const std::vector<double> walk = ExactLunarMinima(t, start, start + 61);
        ASSERT_EQ(fast.size(), walk.size()) << t.Name << " " << t.Body;
        for (size_t i = 0; i < fast.size(); ++i) EXPECT_LE(std::fabs(fast[i] - walk[i]), 0.005) << t.Name << " " << t.Body;
    }
}

TEST(ConjunctionScans, SeparationFloorsHoldAndEndTheSearchesOfPairsThatNeverMeet) {
    // The floor from the heliocentric places at the middle of a stretch lies below every
    // separation seen from the Earth within it: outer pairs near and far from conjunction,
    // with Mars close to the Earth (opposition of January 2025) and near Pluto's perihelion.
    struct TStretch {
        int A, B;
        double Middle, HalfWidth;
    };
    const TStretch stretches[] = {{5, 6, Jd(2020, 12, 21), 15}, {4, 5, Jd(2025, 1, 16), 2},   {7, 8, Jd(2100, 6, 1), 300},
                                  {6, 8, Jd(2026, 2, 20), 15},  {7, 9, Jd(1989, 9, 5), 60},   {4, 7, Jd(2026, 11, 21), 5}};
    for (const TStretch& s : stretches) {
        const auto floor = events::SeparationFloor(s.A, s.B, s.Middle, s.HalfWidth);
        ASSERT_TRUE(floor);
        for (double f : {-1.0, -0.6, -0.2, 0.0, 0.3, 0.7, 1.0}) {
            const double jd = s.Middle + f * s.HalfWidth;
            EXPECT_LT(*floor, events::PlanetarySeparation(s.A, s.B, jd)) << s.A << "-" << s.B << " at " << jd;
        }
    }
    // Pairs with Mercury or Venus have no floor: they may come close at any instant.
    EXPECT_FALSE(events::SeparationFloor(1, 5, Jd(2025, 1, 1), 1));
    EXPECT_FALSE(events::SeparationFloor(6, 2, Jd(2025, 1, 1), 1));
    EXPECT_EQ(events::LastPossibleApproach(2, 5, Jd(2025, 1, 1), Jd(2030, 1, 1), 700), Jd(2030, 1, 1));
    // Uranus and Neptune never come within 700' again before the end of 2150: the search ends
    // at once, whatever the rejected minima on the way.
    EXPECT_FALSE(events::LastPossibleApproach(7, 8, Jd(2025, 1, 1), events::ProgramEndJD(), 700));
    events::TSearchProgress progress{0.0};
    EXPECT_FALSE(events::NextPlanetaryConjunction(7, 8, Jd(2025, 1, 1), events::ProgramEndJD(), Warsaw, 2, &progress));
    EXPECT_EQ(progress.load(), 1.0);
    // Jupiter and Saturn meet again in 2140: the scan back stops there.
    const auto last = events::LastPossibleApproach(5, 6, Jd(2025, 1, 1), events::ProgramEndJD(), 700);
    ASSERT_TRUE(last);
    EXPECT_GT(*last, Jd(2138, 1, 1));
}

TEST(ConjunctionScans, ACancelledSearchStopsWithItsOwnError) {
    events::TSearchCancel cancel{true};
    EXPECT_THROW(events::NextPlanetaryConjunction(2, 5, Jd(2025, 1, 1), events::ProgramEndJD(), Warsaw, 4, nullptr,
                                                  &cancel),
                 events::ESearchCancelled);
    EXPECT_THROW(events::LastPossibleApproach(7, 8, Jd(2025, 1, 1), events::ProgramEndJD(), 700, &cancel),
                 events::ESearchCancelled);
    // Raised on the worker threads of the targets and handed back to the caller.
    events::TLunarRequest r;
    r.Year = 2025;
    r.Month = 3;
    r.TimeZoneHours = 1;
    r.Site = Warsaw;
    for (int body : events::LunarPlanetBodies) r.Targets.push_back({TLunarTargetKind::Planet, body, 0, 0, "P"});
    EXPECT_THROW(events::LunarConjunctionLines(r, 4, nullptr, &cancel), events::ESearchCancelled);
    cancel = false;
    EXPECT_FALSE(events::LunarConjunctionLines(r, 4, nullptr, &cancel).empty());
}

// --- the lunar search ---------------------------------------------------------------------------

TEST(LunarConjunctions, MonthModeStartsTwoDaysEarlyAndListsOnlyTheMonth) {
    // Local standard noon of 27 February 2011 at zone +1.
    EXPECT_DOUBLE_EQ(events::LunarSearchStart(2011, 3, 1), Jd(2011, 2, 27, 11));
    events::TLunarRequest r;
    r.Year = 2011;
    r.Month = 3;
    r.TimeZoneHours = 1;
    r.Site = Warsaw;
    r.Targets = {{TLunarTargetKind::Sun, 0, 0, 0, "Słońce"}, Star("Regulus"),
                 {TLunarTargetKind::Planet, 2, 0, 0, "Wenus"}};
    const auto lines = events::LunarConjunctionLines(r);
    ASSERT_GE(lines.size(), 3u);
    for (const auto& l : lines) EXPECT_EQ(l.substr(0, 8), "2011 03 ") << l;
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    // Venus is met twice in March 2011 (1st and 31st); the search of a target ends with its
    // first minimum at or after the start plus 32 days.
    int venus = 0;
    for (const auto& l : lines) venus += l.find("Wenus") != std::string::npos;
    EXPECT_EQ(venus, 2);
    const double s = events::LunarSearchStart(2011, 3, 1);
    const auto minima = events::LunarMinima(Star("Regulus"), s, s + 32, Warsaw);
    EXPECT_GE(minima.back().JD, s + 32);
    for (size_t i = 0; i + 1 < minima.size(); ++i) EXPECT_LT(minima[i].JD, s + 32);
    // Followed by a progress figure and on one thread: the same lines, the figure at its end.
    events::TSearchProgress progress{0.0};
    EXPECT_EQ(events::LunarConjunctionLines(r, 1, &progress), lines);
    EXPECT_NEAR(progress.load(), 1.0, 1e-9);
}

TEST(LunarConjunctions, YearModeKeepsTheLastHoursOfTheYearAndNotTheDaysBefore) {
    // The Moon passes Spica at 22:33 local standard time on 31 December 2026.
    events::TLunarRequest r;
    r.Year = 2026;
    r.TimeZoneHours = 1;
    r.Site = Warsaw;
    r.Targets = {Star("Spica")};
    const auto y2026 = events::LunarConjunctionLines(r);
    ASSERT_FALSE(y2026.empty());
    EXPECT_EQ(y2026.back().substr(0, 13), "2026 12 31  2");
    // Searched for 2027 it is the first minimum (found before 1 January): not listed, and the
    // next one comes from 22 days on, in late January.
    r.Year = 2027;
    const auto y2027 = events::LunarConjunctionLines(r);
    ASSERT_FALSE(y2027.empty());
    EXPECT_EQ(y2027.front().substr(0, 8), "2027 01 ");
    EXPECT_GT(y2027.front().substr(8, 2), "20");
}

TEST(LunarConjunctions, FiltersKeepTheirBoundariesAndNeverDropTheSun) {
    struct TCase {
        events::TLunarFilters Filters;
        bool Sun;
        double Altitude, SunAltitude, Separation;
        bool Kept;
    };
    const TCase cases[] = {
        {{true, false, false}, false, 0.0, 5, 50, true},     // "h>0": altitude 0 passes
        {{true, false, false}, false, -0.1, 5, 50, false},
        {{false, true, false}, false, 10, 0.0, 50, false},   // "hs<0": a Sun at 0 fails
        {{false, true, false}, false, 10, -0.1, 50, true},
        {{false, false, true}, false, 10, 5, 120.0, true},   // "dist<120": 120 passes
        {{false, false, true}, false, 10, 5, 120.01, false},
        {{true, true, true}, true, -40, 30, 400, true},      // the Sun's lines are never dropped
    };
    for (const TCase& c : cases)
        EXPECT_EQ(events::LunarEventPasses(c.Filters, c.Sun, c.Altitude, c.SunAltitude, c.Separation), c.Kept)
            << c.Altitude << " " << c.SunAltitude << " " << c.Separation;
}

TEST(LunarConjunctions, LinesInTheirColumns) {
    events::TLunarEvent e;
    e.JD = Jd(2011, 3, 4, 22, 9, 36);
    e.SeparationArcmin = 254.2;
    e.Altitude = -43.42;
    e.Azimuth = 166.94;
    e.SunAltitude = -20.04;
    e.Elongation = 12.34;
    const std::string sun = events::LunarConjunctionLine(e, "Słońce", true, 1);
    EXPECT_EQ(sun, "2011 03 04  23:09:36   Słońce      254`      h=-43.4  az= 166.9");
    e.Close = true;
    const std::string star = events::LunarConjunctionLine(e, "Gwiazda użytkownika", false, 1);
    EXPECT_EQ(star, "2011 03 04  23:09:36   Gwiazda uży 254` OCC  h=-43.4  az= 166.9  hs= -20.0  elong=  12.3");
    EXPECT_EQ(events::LunarTitleLine("Warszawa", "Księżycowe koniunkcje w czasie zimowym"),
              "               Warszawa: Księżycowe koniunkcje w czasie zimowym");
}

TEST(LunarConjunctions, TheSunsEventIsTheSmallestSample) {
    const TLunarTarget sun{TLunarTargetKind::Sun, 0, 0, 0, "Sun"};
    const double s = events::LunarSearchStart(2024, 4, 1);
    const auto minima = events::LunarMinima(sun, s, s, Warsaw);
    ASSERT_EQ(minima.size(), 1u);
    const events::TLunarEvent& e = minima[0];
    const double here = events::LunarSeparation(sun, e.JD, Warsaw);
    EXPECT_LT(here, events::LunarSeparation(sun, e.JD - 0.005, Warsaw));
    EXPECT_LE(here, events::LunarSeparation(sun, e.JD + 0.005, Warsaw));
    EXPECT_EQ(events::StandardTimeText(e.JD, 1).substr(0, 10), "2024 04 08");
}

TEST(LunarConjunctions, AddedLinesTurnToCivilTimeWithTheDateCarried) {
    const std::string line = "2011 07 31  23:30:00   Regulus      60`      h= 10.0  az= -20.0  hs= -10.0  elong=  40.0";
    EXPECT_EQ(events::CivilDateLine(line, 1, "  Księżyc -", 44),
              "2011 08 01  00:30:00  Księżyc -   Regulus      60`      h= 10.0  az= -20.0 ");
    EXPECT_EQ(events::CivilDateLine(line, 0, "", 10), "2011 07 31  23:30:00   Regulus");
}

// --- the planetary search -----------------------------------------------------------------------

TEST(PlanetaryConjunctions, PairRuleAndLineColumns) {
    const std::map<int, int> before = {{2, 1}, {4, 2}, {5, 4}, {6, 5}, {7, 6}};
    for (auto [b, a] : before) EXPECT_EQ(events::PlanetBefore(b), a);
    events::TPlanetaryEvent e;
    e.JD = Jd(2025, 8, 12, 6, 40, 19);
    e.SeparationArcmin = 52.4;
    e.AltitudeA = 54.71;
    e.AzimuthA = -39.2;
    e.SunAltitude = 29.8;
    e.ElongationB = -35.8;
    EXPECT_EQ(events::PlanetaryConjunctionLine(e, "Wenus", "Jowisz", 1),
              "2025 08 12  07:40:19  Wenus    - Jowisz       52`  h= 54.7  az= -39.2  hs=  29.8  elong= -35.8");
}

// A list made in one language reads in the other after a change of language: the names in
// their fields and the title's zone; the columns after them stay where they were.
TEST(PlanetaryConjunctions, LinesInTheOtherLanguage) {
    const struct {
        const char *polish, *english;
    } rows[] = {
        {"2040 10 31  11:01:47  Jowisz   - Saturn       68`  h= 30.4  az=  17.2  hs=  23.3  elong= -20.7",
         "2040 10 31  11:01:47  Jupiter  - Saturn       68`  h= 30.4  az=  17.2  hs=  23.3  elong= -20.7"},
        {"2025 08 12  07:40:19  Merkury  - Neptun       52`  h= 54.7  az= -39.2  hs=  29.8  elong= -35.8",
         "2025 08 12  07:40:19  Mercury  - Neptune      52`  h= 54.7  az= -39.2  hs=  29.8  elong= -35.8"},
        {"2025 08 12  07:40:19  Uran     - Mars        152`  h= 54.7  az= -39.2  hs=  29.8  elong= -35.8",
         "2025 08 12  07:40:19  Uranus   - Mars        152`  h= 54.7  az= -39.2  hs=  29.8  elong= -35.8"},
        {" Warszawa: czas zimowy, UTC+1", " Warszawa: winter time, UTC+1"},
        {" Site: czas zimowy: czas zimowy, UTC-5", " Site: czas zimowy: winter time, UTC-5"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(events::PlanetaryLineInLanguage(r.polish, true), r.english);
        EXPECT_EQ(events::PlanetaryLineInLanguage(r.english, false), r.polish);
        EXPECT_EQ(events::PlanetaryLineInLanguage(r.polish, false), r.polish);
        EXPECT_EQ(events::PlanetaryLineInLanguage(r.english, true), r.english);
    }
    // Lines that are not the list's own stay as they are.
    for (const char* line : {"", "2040 10 31  11:01:47  Jowisz", "2040 10 31  11:01:47  Ceres    - Saturn       68`"})
        EXPECT_EQ(events::PlanetaryLineInLanguage(line, true), line);
}

TEST(PlanetaryConjunctions, SuccessiveSearchesAndTheBound) {
    const auto first = events::NextPlanetaryConjunction(2, 5, Jd(2025, 1, 1), events::ProgramEndJD(), Warsaw, 2);
    ASSERT_TRUE(first);
    EXPECT_LT(first->SeparationArcmin, 700);
    EXPECT_NEAR(first->JD, Jd(2025, 8, 12, 6), 1.0);  // Venus 52' from Jupiter in the morning sky
    const auto second = events::NextPlanetaryConjunction(2, 5, first->JD + 1, events::ProgramEndJD(), Warsaw, 2);
    ASSERT_TRUE(second);
    EXPECT_GE(second->JD, first->JD + 1);
    // The same with one thread: the same event.
    const auto single = events::NextPlanetaryConjunction(2, 5, Jd(2025, 1, 1), events::ProgramEndJD(), Warsaw, 1);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->JD, first->JD);
    // Uranus and Neptune stay far apart: nothing before the bound.
    events::TSearchProgress progress{0.0};
    EXPECT_FALSE(events::NextPlanetaryConjunction(7, 8, Jd(2148, 1, 1), events::ProgramEndJD(), Warsaw, 0, &progress));
    EXPECT_GT(progress.load(), 0.5);
    EXPECT_LE(progress.load(), 1.0);
}

// --- the landmark search ------------------------------------------------------------------------

TEST(LandmarkConjunctions, DailyApproachesAndTheBound) {
    const double from = Jd(2025, 3, 10, 12);
    const auto first = events::NextLandmarkApproach(sky::BodySunNumber, 1.32, -33.4, from, Warsaw);
    ASSERT_TRUE(first);
    const auto second = events::NextLandmarkApproach(sky::BodySunNumber, 1.32, -33.4, first->JD, Warsaw);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->JD - first->JD, 1.0, 0.05);
    // The approach is the smallest of its 30-second neighbours.
    for (double dt : {-1.0 / 2880, 1.0 / 2880})
        EXPECT_LT(first->DistanceRad, events::LandmarkDistance(sky::BodySunNumber, 1.32, -33.4, first->JD + dt, Warsaw));
    // At the pole, a landmark at the zenith: the distance follows the slow change of the
    // declination and makes no daily minimum.
    EXPECT_FALSE(events::NextLandmarkApproach(sky::BodySunNumber, 90, 0, Jd(2025, 5, 1), sky::TSite{90, 0, 0}));
}

TEST(LandmarkConjunctions, TheDecimalCommaAndPointAreNumbers) {
    EXPECT_DOUBLE_EQ(events::LandmarkNumber("1,32"), 1.32);
    EXPECT_DOUBLE_EQ(events::LandmarkNumber("-33,4"), -33.4);
    EXPECT_DOUBLE_EQ(events::LandmarkNumber("10.5"), 10.5);  // the English display's decimal point
    EXPECT_DOUBLE_EQ(events::LandmarkNumber("-33.4"), -33.4);
    for (const char* bad : {"", "abc", "1.2.3"}) EXPECT_THROW(events::LandmarkNumber(bad), vcl::EConvertError) << bad;
}

// --- the panels ---------------------------------------------------------------------------------

class TConjunctionWindow : public TCelvoAstro, public TCelvoEventCommands {
public:
    int redraws = 0;
    std::vector<std::string> calls;
    std::map<std::string, int, std::less<>> selected;
    TConjunctionWindow() { SetAstro(this); }
    ~TConjunctionWindow() override { SetAstro(nullptr); }
    void Redrawn() { ++redraws; }

protected:
    int SelectedRow(std::string_view listBox) override {
        const auto it = selected.find(listBox);
        return it == selected.end() ? -1 : it->second;
    }

private:
    // The other parts' commands that the panels run by name.
    TRecordedCommands commands_{calls,
                                {{"Image82Click", "Moon tracked"},
                                 {"Image83Click", "tracking toggled"},
                                 {"Label190Click", "user list"},
                                 {"Panel144Click", "now"}}};
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

class ConjunctionPanels : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        SiteTitle = "Warszawa";
        const char* const names[12] = {"",       "Merkury", "Wenus",  "Ziemia", "Mars",   "Jowisz",
                                       "Saturn", "Uran",    "Neptun", "Pluton", "Słońce", "Księżyc"};
        for (int i = 0; i < 12; ++i) BodyNames[i] = names[i];
        ConjunctionPlanetA = 1;
        ConjunctionPlanetB = 2;
        folder.Put("lista_dat.txt", "2030 01 01  00:00:00 a date\r\n");
        // Summer time from 27 March to 30 October 2011 (UT).
        SummerTimePeriods[1] = {Jd(2011, 3, 27, 1), Jd(2011, 10, 30, 1)};
        SummerTimePeriodCount = 1;
    }
    void TearDown() override { SummerTimePeriodCount = 0; }
    TempProgramFolder folder;
    TConjunctionWindow w;
};

TEST_F(ConjunctionPanels, TheLunarSearchListsTitleFirstAndSavesTheList) {
    controls::SetText("Label395", "Księżycowe koniunkcje w czasie zimowym");
    controls::SetValue("SpinEdit1", 2011);
    controls::SetValue("SpinEdit2", 3);
    controls::SetChecked("RadioButton2", true);
    controls::SetChecked("CheckBox11", true);  // Aldebaran
    controls::SetChecked("CheckBox5", true);   // Jupiter
    const double before = CurrentJD;
    w.Button63Click();
    const auto lines = controls::GetLines("ListBox16");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "               Warszawa: Księżycowe koniunkcje w czasie zimowym");
    EXPECT_LT(lines[1], lines[2]);
    EXPECT_EQ(CurrentJD, before);
    const auto saved = vcl::ReadAllLines("./conjunctions.txt");
    EXPECT_EQ(saved, lines);

    // "v" ticks all nineteen, the clearing twin none.
    w.Button65Click();
    EXPECT_TRUE(controls::IsChecked("CheckBox19") && controls::IsChecked("CheckBox20") && controls::IsChecked("CheckBox9"));
    w.Button66Click();
    EXPECT_FALSE(controls::IsChecked("CheckBox10") || controls::IsChecked("CheckBox2"));
}

TEST_F(ConjunctionPanels, ADoubleClickOnASummerLineLandsOnItsInstant) {
    controls::SetLines("ListBox16", {"               Warszawa: x",
                               "2011 07 15  12:00:00   Regulus      60`      h= 10.0  az= -20.0  hs= -10.0  elong=  40.0"});
    w.selected["ListBox16"] = 0;
    w.ListBox16DblClick();  // the title line: nothing
    EXPECT_TRUE(w.calls.empty());
    w.selected["ListBox16"] = 1;
    w.ListBox16DblClick();
    EXPECT_NEAR(CurrentJD, Jd(2011, 7, 15, 11), 1e-6);  // 12:00 standard time at zone +1
    EXPECT_EQ(SummerTime, 1);
    EXPECT_EQ(LocalDateTime.Hour, 13);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Moon tracked", "tracking toggled"}));
    EXPECT_FALSE(controls::IsVisible("Panel257"));

    // "add": one line in civil time.
    w.Label456Click();
    const auto dates = vcl::ReadAllLines("./lista_dat.txt");
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates[1], "2011 07 15  13:00:00  Księżyc -   Regulus      60`      h= 10.0  az= -20.0 ");
    EXPECT_TRUE(controls::IsVisible("Label457"));
    EXPECT_EQ(controls::GetLines("ListBox10").size(), 2u);
}

TEST_F(ConjunctionPanels, PlanetaryPressesPairRuleClearAndTheBound) {
    CurrentJD = Jd(2025, 1, 1);
    w.Button68Click();
    // The title names the zone of the list's standard times.
    EXPECT_EQ(controls::GetLines("ListBox17"), std::vector<std::string>{" Warszawa: czas zimowy, UTC+1"});
    w.Button67Click();
    w.Button67Click();
    auto lines = controls::GetLines("ListBox17");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " Warszawa: czas zimowy, UTC+1");
    // Searching again from earlier instants finds the same minima: no line twice.
    for (double from : {Jd(2025, 1, 1), Jd(2024, 12, 31, 7)}) {
        CurrentJD = from;
        w.Button67Click();
        EXPECT_EQ(controls::GetLines("ListBox17").size(), 3u) << from;
    }
    EXPECT_EQ(controls::GetLines("ListBox17")[1].substr(0, 19), lines[1].substr(0, 19));
    int y, mo, d, h, mi, s, y2, mo2, d2;
    ASSERT_TRUE(events::LineDate(lines[1], y, mo, d, h, mi, s));
    ASSERT_TRUE(events::LineDate(lines[2], y2, mo2, d2, h, mi, s));
    EXPECT_GE(Jd(y2, mo2, d2) - Jd(y, mo, d), 1.0);
    EXPECT_EQ(vcl::ReadAllLines("./planetary_conjunction.txt"), lines);
    w.Button68Click();
    EXPECT_EQ(controls::GetLines("ListBox17").size(), 1u);

    // Saturn and Saturn: the first choice moves to Jupiter.
    controls::SetChecked("RadioButton9", true);
    controls::SetChecked("RadioButton5", false);
    controls::SetChecked("RadioButton16", true);
    controls::SetChecked("RadioButton13", false);
    w.RadioButton5Click();
    EXPECT_EQ(ConjunctionPlanetA, 5);
    EXPECT_EQ(ConjunctionPlanetB, 6);
    EXPECT_TRUE(controls::IsChecked("RadioButton8"));
    EXPECT_FALSE(controls::IsChecked("RadioButton9"));

    // Uranus and Neptune near the end of the program's years: the notice, the instant kept.
    ConjunctionPlanetA = 7;
    ConjunctionPlanetB = 8;
    CurrentJD = Jd(2148, 6, 1);
    w.Button67Click();
    EXPECT_EQ(CurrentJD, Jd(2148, 6, 1));
    EXPECT_TRUE(controls::IsVisible("PlanetaryNoConjunction"));
    EXPECT_EQ(controls::GetText("PlanetaryNoConjunction"), "Brak koniunkcji do 2150 r.");
}

TEST_F(ConjunctionPanels, TheLandmarkSearchStepsDayByDay) {
    controls::SetText("Edit57", "1,32");
    controls::SetText("Edit58", "-33,4");
    controls::SetChecked("RadioButton3", true);
    w.Panel263Click();  // the Sun
    EXPECT_TRUE(controls::IsChecked("RadioButton4"));
    EXPECT_FALSE(controls::IsChecked("RadioButton3"));
    CurrentJD = Jd(2011, 3, 20, 12);
    w.Panel261Click();
    const double first = CurrentJD;
    EXPECT_EQ(controls::GetText("Label407").substr(0, 4), "odl=");
    w.Panel261Click();
    EXPECT_NEAR(CurrentJD - first, 1.0, 0.05);
    const double second = CurrentJD;
    w.Panel262Click();  // "-1d", then ">": the same approach again
    EXPECT_NEAR(CurrentJD, second - 1, 1e-5);
    w.Panel261Click();
    EXPECT_NEAR(CurrentJD, second, 1.0 / 86400);

    // Text that is no number is refused before anything moves.
    controls::SetText("Edit57", "abc");
    EXPECT_THROW(w.Panel261Click(), vcl::EConvertError);
    EXPECT_NEAR(CurrentJD, second, 1.0 / 86400);

    // Closing keeps the landmark as typed.
    controls::SetText("Edit57", "1,5");
    w.Panel260Click();
    EXPECT_EQ(vcl::ReadAllLines("./iglica.txt"), (std::vector<std::string>{"1,5", "-33,4"}));
}

TEST_F(ConjunctionPanels, TheInstantSetCarriesTheLocalDate) {
    // 23:30 UT on 31 January at zone +1 in winter is 00:30 on 1 February.
    TimeZoneHours = 1;
    SetDisplayedInstantUT(Jd(2011, 1, 31, 23, 30));
    EXPECT_EQ((std::vector<int>{LocalDateTime.Year, LocalDateTime.Month, LocalDateTime.Day, LocalDateTime.Hour,
                                LocalDateTime.Minute}),
              (std::vector<int>{2011, 2, 1, 0, 30}));
    // 01:00 UT on 1 March west of Greenwich is the last day of February.
    TimeZoneHours = -5;
    SetDisplayedInstantUT(Jd(2012, 3, 1, 1));
    EXPECT_EQ((std::vector<int>{LocalDateTime.Year, LocalDateTime.Month, LocalDateTime.Day, LocalDateTime.Hour}),
              (std::vector<int>{2012, 2, 29, 20}));
}

}  // namespace
