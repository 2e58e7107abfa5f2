// The table places and the rise, transit and set times against an independent library
// (fixtures/rise_set_reference.txt and almanac_rise_set_reference.txt, made once with
// astronomy-engine, scripts beside them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <string>
#include <vector>
#include <sstream>

#include "core/rise_set_scan.h"
#include "events/model/ephemeris.h"
#include "state/ephemeris_tracks.h"

namespace {

const char* const Fixture = VELMORA_SOURCE_DIR "/tests/events_model/fixtures/rise_set_reference.txt";
const char* const AlmanacFixture = VELMORA_SOURCE_DIR "/tests/events_model/fixtures/almanac_rise_set_reference.txt";

sky::TSite SiteOf(const std::string& name) { return name == "N" ? sky::TSite{52.2297, 21.0122, 0} : sky::TSite{-35, 149, 0}; }

double ArcminBetween(const sky::TVec3& a, const sky::TVec3& b) {
    return std::acos(std::min(1.0, sky::Dot(sky::Normalised(a), sky::Normalised(b)))) / sky::DegreesToRadians * 60;
}

TEST(EphemerisReference, TablePlacesWithinAnArcminute) {
    std::ifstream in(Fixture);
    ASSERT_TRUE(in) << Fixture;
    std::string line;
    int count = 0;
    double worst = 0, worstOfDate = 0;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string kind, site;
        double jd, ra, dec, raDate, decDate;
        int body;
        if (!(s >> kind) || kind != "place") continue;
        s >> site >> jd >> body >> ra >> dec >> raDate >> decDate;
        events::TEphemerisRequest r;
        r.Body = body;
        r.Site = SiteOf(site);
        TEphemerisPoint p;
        ASSERT_TRUE(events::EphemerisPointAt(r, jd, p));
        const sky::TVec3 ours = sky::UnitFromRaDec(p.RaHours, p.DecDegrees);
        const double d = ArcminBetween(ours, sky::UnitFromRaDec(ra, dec));
        // The same place through the sky frame of the instant: apparent of date.
        const sky::TSkyFrame frame(sky::TInstant::FromUT(jd), r.Site);
        const sky::TVec3 beta = frame.AberrationVelocity();
        const sky::TVec3 apparent = frame.J2000ToTrueOfDate() *
                                    sky::Normalised({ours[0] + beta[0], ours[1] + beta[1], ours[2] + beta[2]});
        const double dDate = ArcminBetween(apparent, sky::UnitFromRaDec(raDate, decDate));
        EXPECT_LT(d, 1.0) << line;
        EXPECT_LT(dDate, 1.0) << line;
        worst = std::max(worst, d);
        worstOfDate = std::max(worstOfDate, dDate);
        ++count;
    }
    EXPECT_EQ(count, 88);
    RecordProperty("worst_arcmin_j2000", std::to_string(worst));
    RecordProperty("worst_arcmin_of_date", std::to_string(worstOfDate));
    std::printf("table places: largest difference %.3f' (J2000), %.3f' (of date)\n", worst, worstOfDate);
}

// Rise, transit and set as the almanacs give them (the upper limb at the horizon with 34' of
// refraction; transit the upper culmination of the centre) at six sites from the equator
// to 70 N and one southern, 40 dates through a year, the Sun, the Moon and Jupiter, each
// searched over one day from the site's local midnight.
TEST(EphemerisReference, AlmanacRiseTransitAndSetWithinFiveSeconds) {
    std::ifstream in(AlmanacFixture);
    ASSERT_TRUE(in) << AlmanacFixture;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    ASSERT_EQ(lines.size(), 720u);
    struct TTally {
        int Count = 0, None = 0, Slow = 0;
        double Worst = 0, WorstSlow = 0;
        std::vector<std::string> Faults;
    };
    // Each line is its own search: the lines are shared out among a few threads.
    constexpr unsigned Threads = 4;
    std::vector<std::future<TTally>> parts;
    for (unsigned p = 0; p < Threads; ++p)
        parts.push_back(std::async(std::launch::async, [&, p] {
            TTally t;
            for (size_t i = p; i < lines.size(); i += Threads) {
                const std::string& line = lines[i];
                std::istringstream s(line);
                std::string site;
                double latitude, longitude, start, rise, riseRate, transit, set, setRate;
                int body;
                if (!(s >> site >> latitude >> longitude >> start >> body >> rise >> riseRate >> transit >> set >> setRate)) {
                    t.Faults.push_back(line + ": unreadable");
                    continue;
                }
                const sky::TRiseSetTimes ours = sky::NextRiseSet({body, {}}, {latitude, longitude, 0}, start, 1.0);
                const struct {
                    const char* Name;
                    double Ours, Reference, Rate;
                } events[] = {{"rise", ours.Rise, rise, riseRate},
                              {"transit", ours.Transit, transit, 1},
                              {"set", ours.Set, set, setRate}};
                for (const auto& e : events) {
                    const std::string where = line + " " + e.Name;
                    // An event within a few seconds of the day's ends may fall on our side of
                    // the end or the other.
                    auto nearEnd = [&](double jd) {
                        return std::min(std::fabs(jd - start), std::fabs(jd - start - 1)) * 86400 < 10;
                    };
                    if ((e.Ours == 0) != (e.Reference == 0)) {
                        if (!nearEnd(e.Ours == 0 ? e.Reference : e.Ours))
                            t.Faults.push_back(where + (e.Ours == 0 ? ": not found" : ": found, but it does not happen"));
                        continue;
                    }
                    if (e.Reference == 0) {
                        ++t.None;
                        continue;
                    }
                    const double seconds = std::fabs(e.Ours - e.Reference) * 86400;
                    if (std::fabs(e.Rate) > 0.1) {
                        if (seconds >= 5.0) t.Faults.push_back(where + ": " + std::to_string(seconds) + " s");
                        t.Worst = std::max(t.Worst, seconds);
                    } else {
                        // Skimming the horizon: a second of arc of place is a second of time or more.
                        if (seconds >= 120.0) t.Faults.push_back(where + ": " + std::to_string(seconds) + " s");
                        t.WorstSlow = std::max(t.WorstSlow, seconds);
                        ++t.Slow;
                    }
                    ++t.Count;
                }
            }
            return t;
        }));
    TTally all;
    for (auto& p : parts) {
        const TTally t = p.get();
        for (const std::string& f : t.Faults) ADD_FAILURE() << f;
        all.Count += t.Count;
        all.None += t.None;
        all.Slow += t.Slow;
        all.Worst = std::max(all.Worst, t.Worst);
        all.WorstSlow = std::max(all.WorstSlow, t.WorstSlow);
    }
    EXPECT_EQ(all.Count + all.None, 720 * 3);
    EXPECT_GT(all.None, 40);
    std::printf("almanac rise, transit, set: %d events, %d that do not happen; at most %.2f s "
                "(%d skimming the horizon: at most %.1f s)\n",
                all.Count, all.None, all.Worst, all.Slow, all.WorstSlow);
}

}  // namespace
