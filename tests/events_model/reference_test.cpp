// The table places and the rise, transit and set times against an independent library
// (fixtures/rise_set_reference.txt, made once with astronomy-engine, script beside it).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/rise_set_scan.h"
#include "events/model/ephemeris.h"

namespace {

const char* const Fixture = VELMORA_SOURCE_DIR "/tests/events_model/fixtures/rise_set_reference.txt";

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

TEST(EphemerisReference, RiseTransitAndSetWithinAMinute) {
    std::ifstream in(Fixture);
    ASSERT_TRUE(in) << Fixture;
    std::string line;
    int count = 0;
    double worst = 0;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string kind, site;
        if (!(s >> kind)) continue;
        if (kind == "#" ) {
            std::string word;
            double horizon;
            if (s >> word >> horizon && word == "horizon") EXPECT_NEAR(sky::GeometricFromApparent(0), horizon, 1e-6);
            continue;
        }
        if (kind != "event") continue;
        double start, ref[3];
        int body;
        s >> site >> start >> body >> ref[0] >> ref[1] >> ref[2];
        const sky::TSite where = SiteOf(site);
        double ours[3] = {0, 0, 0};
        if (body < 0) {
            // The scan of a fixed direction, 3.6-second samples over 1702 minutes.
            const sky::TRiseSetTimes t =
                sky::ScanRiseSet(sky::UnitFromRaDec(5.5, 20), where, start, 1702 * 400, 1.0 / 576000);
            ours[0] = t.Rise;
            ours[1] = t.Transit;
            ours[2] = t.Set;
        } else {
            const sky::TBodyEvent kinds[] = {sky::TBodyEvent::Rise, sky::TBodyEvent::Transit, sky::TBodyEvent::Set};
            for (int e = 0; e < 3; ++e) {
                const int m = sky::MinutesToBodyEvent(body, kinds[e], where, start);
                ours[e] = m > 0 ? start + m / 1440.0 : 0;
            }
        }
        for (int e = 0; e < 3; ++e) {
            SCOPED_TRACE(line + " event " + std::to_string(e));
            ASSERT_EQ(ours[e] == 0, ref[e] == 0);
            if (ref[e] == 0) continue;
            // The jumps stop at the first whole minute at or past the crossing.
            const double minutes = (ours[e] - ref[e]) * 1440;
            EXPECT_GT(minutes, -1.0);
            EXPECT_LT(minutes, 1.0 + 1.0 / 60);
            worst = std::max(worst, std::fabs(body < 0 ? minutes : minutes - 0.5));
            ++count;
        }
    }
    EXPECT_GT(count, 200);
    std::printf("rise, transit, set: %d events\n", count);
}

}  // namespace
