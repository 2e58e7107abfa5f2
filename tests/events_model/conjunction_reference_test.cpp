// The conjunction finders against an independent reference (fixtures/conjunction_reference.txt,
// made by fixtures/make_conjunction_reference.js with astronomy-engine): every closest approach
// of the Moon to the nineteen targets in 2024-2026 seen from Warsaw (the Sun and the stars
// within 10 seconds: the reference takes the same yearly delta T), the close approaches of
// Mercury and Venus with the other bright planets in 2024-2026 and of Jupiter and Saturn in
// 2020 (a pair closing at a degree a day or more within 10 minutes, a slower one within half
// a day), and daily approaches of the Sun and the Moon to points of the horizon. Each search
// starts a little before the reference's minimum; the largest differences are printed. Then
// every pair of the planetary finder over 2000-2040 (fixtures/planet_pairs_2000_2040.txt),
// searched press after press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <future>
#include <sstream>
#include <utility>

#include "core/apparent_places.h"
#include "events/model/conjunctions.h"

namespace conjunction_reference_test {

const sky::TSite Warsaw{52.2297, 21.0122, 0};

std::vector<std::vector<std::string>> Rows(const char* kind) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/events_model/fixtures/conjunction_reference.txt");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::vector<std::string> fields;
        for (std::string f; s >> f;) fields.push_back(f);
        if (!fields.empty() && fields[0] == kind) rows.push_back(fields);
    }
    return rows;
}

struct TWorst {
    double Minutes = 0, Arcmin = 0;
    void Note(double minutes, double arcmin) {
        Minutes = std::max(Minutes, std::fabs(minutes));
        Arcmin = std::max(Arcmin, std::fabs(arcmin));
    }
};

TEST(ConjunctionReference, TheMoonMeetsEveryTargetWhenTheReferenceDoes) {
    const auto rows = Rows("lunar");
    ASSERT_GT(rows.size(), 700u);
    // Each row is its own search: the rows are shared out among a few threads.
    constexpr unsigned Threads = 4;
    std::vector<std::future<std::pair<TWorst, TWorst>>> parts;
    for (unsigned p = 0; p < Threads; ++p)
        parts.push_back(std::async(std::launch::async, [&, p] {
            TWorst worst, worstFixed;
            for (size_t i = p; i < rows.size(); i += Threads) {
                const auto& r = rows[i];
                events::TLunarTarget t;
                if (r[1] == "sun") t.Kind = events::TLunarTargetKind::Sun;
                else if (r[1] == "planet") t = {events::TLunarTargetKind::Planet, std::stoi(r[2]), 0, 0, r[2]};
                else t = {events::TLunarTargetKind::Star, 0, std::stod(r[3]), std::stod(r[4]), r[2]};
                const double jd = std::stod(r[5]), arcmin = std::stod(r[6]);
                // From a tenth of a day before, on a grid of its own (not the reference's instant).
                const double start = std::floor(jd * 10) / 10 - 0.3;
                const events::TLunarEvent e = events::LunarMinima(t, start, start, Warsaw).front();
                const double minutes = (e.JD - jd) * 1440, off = e.SeparationArcmin - arcmin;
                // The reference's planets come from shortened series, several arc seconds off
                // for Venus near the Earth and the slow outer planets; the Moon passes them at
                // about half an arc second a second, so a planet's minimum may move by half a
                // minute. The Sun and the stars hold the finder to 10 seconds.
                const double limit = r[1] == "planet" ? 60.0 : 10.0;
                EXPECT_LT(std::fabs(minutes) * 60, limit) << r[1] << " " << r[2] << " " << r[5];
                EXPECT_LT(std::fabs(off), 1.0) << r[1] << " " << r[2] << " " << r[5];
                (r[1] == "planet" ? worst : worstFixed).Note(minutes, off);
            }
            return std::make_pair(worstFixed, worst);
        }));
    TWorst fixed, planets;
    for (auto& p : parts) {
        const auto [f, w] = p.get();
        fixed.Note(f.Minutes, f.Arcmin);
        planets.Note(w.Minutes, w.Arcmin);
    }
    std::cout << "lunar conjunctions: " << rows.size() << " events, largest differences: the Sun and the stars "
              << fixed.Minutes * 60 << " s, " << fixed.Arcmin << " arcmin; the planets " << planets.Minutes * 60 << " s, "
              << planets.Arcmin << " arcmin\n";
}

TEST(ConjunctionReference, PlanetPairsMeetWhenTheReferenceSays) {
    const auto rows = Rows("planetary");
    ASSERT_GT(rows.size(), 5u);
    TWorst fast, slow;
    for (const auto& r : rows) {
        const int a = std::stoi(r[1]), b = std::stoi(r[2]);
        const double jd = std::stod(r[3]), arcmin = std::stod(r[4]);
        const auto e = events::NextPlanetaryConjunction(a, b, jd - 2, jd + 30, Warsaw);
        ASSERT_TRUE(e) << a << "-" << b << " " << r[3];
        const double minutes = (e->JD - jd) * 1440, off = e->SeparationArcmin - arcmin;
        EXPECT_LT(std::fabs(off), 0.5) << a << "-" << b << " " << r[3];
        // How fast the pair closes: the relative motion across the sky, arc minutes a day, from
        // the separation a day after the minimum (d(t)^2 = d0^2 + (v t)^2).
        const double later = events::PlanetarySeparation(a, b, jd + 1) * 10800 / sky::Pi;
        const double speed = std::sqrt(std::max(0.0, later * later - arcmin * arcmin));
        if (speed >= 60) {
            EXPECT_LT(std::fabs(minutes), 10.0) << a << "-" << b << " " << r[3];
            fast.Note(minutes, off);
        } else {
            EXPECT_LT(std::fabs(minutes), 720.0) << a << "-" << b << " " << r[3];
            slow.Note(minutes, off);
        }
    }
    std::cout << "planet pairs: " << rows.size() << " events; closing at a degree a day or more " << fast.Minutes
              << " min, " << fast.Arcmin << " arcmin; slower (Jupiter-Saturn 2020 among them) " << slow.Minutes
              << " min, " << slow.Arcmin << " arcmin\n";
}

// Every pair the planetary finder offers, 2000-2040 (fixtures/planet_pairs_2000_2040.txt, made
// by make_planet_pairs.js with astronomy-engine): pressing "next" from 1 January 2000 on, each
// from the instant the one before left, meets every minimum below 700' in time order, none
// skipped. A minimum is placed within 10 minutes and 0.5', or, where the separation turns so
// gently or the ephemerides' places differ so much that the minimum moves further, within the
// time that accounts for.
TEST(ConjunctionReference, EveryMinimumOfEveryPairInTimeOrder) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/events_model/fixtures/planet_pairs_2000_2040.txt");
    ASSERT_TRUE(in);
    struct TMinimum {
        double JD, Arcmin;
    };
    std::map<std::pair<int, int>, std::vector<TMinimum>> reference;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        int a, b;
        TMinimum m;
        s >> a >> b >> m.JD >> m.Arcmin;
        reference[{a, b}].push_back(m);
    }
    struct TSpan {
        double From, To;  // JD
    };
#ifdef __SANITIZE_ADDRESS__
    // Under the sanitizers (the searches some fifteen times slower) five years spread over the
    // forty, each searched press after press as the whole range is in the plain build; a
    // minimum within a day of a year's ends is left out on both sides.
    const std::vector<TSpan> spans = {{2451544.5, 2451910.5}, {2455197.5, 2455562.5}, {2458849.5, 2459215.5},
                                      {2462502.5, 2462867.5}, {2465789.5, 2466154.5}};
    const double margin = 1;
    const int least = 80;  // 86 minima in these years
#else
    const std::vector<TSpan> spans = {{2451544.5, 2466154.5}};  // 2000-01-01 .. 2040-01-01
    const double margin = 0;
    const int least = 700;
#endif
    const int first[] = {1, 2, 4, 5, 6, 7}, second[] = {2, 4, 5, 6, 7, 8};
    std::vector<std::pair<int, int>> pairs;
    for (int a : first)
        for (int b : second)
            if (a < b) pairs.emplace_back(a, b);
    struct TResult {
        int Found = 0, Flat = 0;
        TWorst Sharp, Loose;
        std::vector<std::string> Faults;
    };
    std::vector<std::future<TResult>> parts;
    for (const auto& pair : pairs)
        parts.push_back(std::async(std::launch::async, [&, pair] {
            TResult r;
            const auto [a, b] = pair;
            for (const TSpan& span : spans) {
                std::vector<TMinimum> expected;
                for (const TMinimum& m : reference[pair])
                    if (m.Arcmin < 700 && m.JD >= span.From + margin && m.JD <= span.To - margin) expected.push_back(m);
                size_t k = 0;
                double from = span.From;
                for (;;) {
                    const auto e = events::NextPlanetaryConjunction(a, b, from, span.To, Warsaw, 1);
                    if (!e) break;
                    if (margin > 0 && (e->JD < span.From + margin || e->JD > span.To - margin)) {
                        from = e->JD;
                        continue;
                    }
                    // A reference minimum within half a minute of arc of the limit may fall on
                    // either side of it.
                    while (k < expected.size() && expected[k].JD < e->JD - 0.5 && expected[k].Arcmin > 699.5) ++k;
                    const std::string where = std::to_string(a) + "-" + std::to_string(b) + " " + std::to_string(e->JD);
                    if (k == expected.size()) {
                        if (e->SeparationArcmin < 699.5) r.Faults.push_back(where + ": not in the reference");
                        from = e->JD;
                        continue;
                    }
                    const TMinimum& m = expected[k];
                    const double minutes = (e->JD - m.JD) * 1440, off = e->SeparationArcmin - m.Arcmin;
                    // How sharp the minimum is: the separation's second derivative c (arc minutes a
                    // day squared). Where the relative places of the two ephemerides drift apart by e
                    // a day, the minimum moves by e / c; with e up to 4" a day (the reference's
                    // planets are not the full theory) that is beyond 10 minutes where c < 9.6.
                    const auto sep = [&](double jd) { return events::PlanetarySeparation(a, b, jd) * 10800 / sky::Pi; };
                    const double curve = (sep(m.JD - 0.5) + sep(m.JD + 0.5) - 2 * sep(m.JD)) / 0.25;
                    // Where the ephemerides disagree on the places (the reference's Neptune by up to
                    // a quarter of an arc minute), a difference d across the track comes with one
                    // along it that moves the minimum by about d / v; three times that is allowed.
                    const double later = sep(m.JD + 1);
                    const double speed = std::sqrt(std::max(0.0, later * later - m.Arcmin * m.Arcmin));  // '/day
                    const double along = speed > 0 ? 3 * std::fabs(off) / speed * 1440 : 1e9;
                    const double allowed = std::max({10.0, curve > 0 ? 4.0 / 60 / curve * 1440 : 1e9, along});
                    if (std::fabs(minutes) > allowed || std::fabs(off) > 0.5)
                        r.Faults.push_back(where + ": reference " + std::to_string(m.JD) + " " + std::to_string(m.Arcmin) +
                                           "', found " + std::to_string(e->SeparationArcmin) + "' (" +
                                           std::to_string(minutes) + " min)");
                    (allowed > 10.0 ? r.Loose : r.Sharp).Note(minutes, off);
                    r.Flat += allowed > 10.0;
                    ++r.Found;
                    ++k;
                    from = e->JD;
                }
                for (; k < expected.size(); ++k)
                    if (expected[k].Arcmin < 699.5)
                        r.Faults.push_back(std::to_string(a) + "-" + std::to_string(b) + " missed " +
                                           std::to_string(expected[k].JD) + " " + std::to_string(expected[k].Arcmin));
            }
            return r;
        }));
    int found = 0, flat = 0;
    TWorst sharp, loose;
    for (auto& p : parts) {
        const TResult r = p.get();
        for (const std::string& f : r.Faults) ADD_FAILURE() << f;
        found += r.Found;
        flat += r.Flat;
        sharp.Note(r.Sharp.Minutes, r.Sharp.Arcmin);
        loose.Note(r.Loose.Minutes, r.Loose.Arcmin);
    }
    EXPECT_GT(found, least);
    std::cout << "planet pairs 2000-2040" << (margin > 0 ? " (five years)" : "") << ": " << found
              << " minima found in order; largest differences " << sharp.Minutes << " min, " << sharp.Arcmin
              << " arcmin (" << flat << " gentle minima: " << loose.Minutes << " min, " << loose.Arcmin << " arcmin)\n";
}

TEST(ConjunctionReference, TheSunAndTheMoonPassALandmarkWhenTheReferenceSays) {
    const auto rows = Rows("landmark");
    ASSERT_EQ(rows.size(), 16u);
    TWorst worst;
    for (const auto& r : rows) {
        const int body = std::stoi(r[1]);
        const double h = std::stod(r[2]), az = std::stod(r[3]), start = std::stod(r[4]);
        const double jd = std::stod(r[5]), degrees = std::stod(r[6]);
        const auto e = events::NextLandmarkApproach(body, h, az, start, Warsaw);
        ASSERT_TRUE(e) << r[1] << " " << r[4];
        const double minutes = (e->JD - jd) * 1440, off = e->DistanceRad * 180 / sky::Pi - degrees;
        EXPECT_LT(std::fabs(minutes), 1.0) << r[1] << " " << r[2] << " " << r[3] << " " << r[4];
        EXPECT_LT(std::fabs(off), 0.05) << r[1] << " " << r[2] << " " << r[3] << " " << r[4];
        worst.Note(minutes, off * 60);
    }
    std::cout << "landmark approaches: largest differences " << worst.Minutes << " min, " << worst.Arcmin
              << " arcmin\n";
}

}  // namespace conjunction_reference_test
