// The shipped occultation prediction files, read by the occultation list as the user meets
// them, and the prediction's geometry on a constructed case.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "core/apparent_places.h"
#include "planners/model/occultation_predictions.h"
#include "planners/model/occultations.h"
#include "vcl/runtime/textfile.h"

namespace {

using namespace occult;

std::vector<std::string> ShippedFile(const std::string& key) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/data/OCCULT/" + key + ".txt", std::ios::binary);
    return vcl::SplitLines(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Every event of the default site's file goes through the list's filter with its columns in
// place, and the review draws each on the disc.
TEST(OccultationPredictionFiles, EveryEventOfTheDefaultSiteReachesTheListAndTheReview) {
    const std::vector<std::string> source = ShippedFile("WARSZAWA");
    ASSERT_GT(source.size(), 1000u);
    const std::vector<std::string> list = FilterPredictions(source, {100, 0, 359, false});
    ASSERT_EQ(list.size(), source.size() - 4);
    std::map<std::string, int> named;
    std::string previous;
    for (const std::string& l : list) {
        ASSERT_EQ(l.size(), 78u) << l;
        EXPECT_GE(l.substr(0, 20), previous) << "out of time order";  // "YYYY MM DD  hh mm ss" sorts as text
        previous = l.substr(0, 20);
        const char phase = l[22];
        EXPECT_NE(std::string("DdRr").find(phase), std::string::npos) << l;
        const long double mag = LineMagnitude(l);
        EXPECT_LE(mag, 6.5L) << l;  // V under 6.5; 6.45 to 6.49 written 6.5
        EXPECT_TRUE(l[49] == '+' || l[49] == '-') << l;
        const int azimuth = std::stoi(l.substr(62, 3));
        EXPECT_TRUE(azimuth >= 0 && azimuth < 360) << l;
        const TReviewPicture p = ReviewPicture(l, 400, 300, "polski");
        // In the Earth's shadow the star is placed by its angle from the zenith, else on the
        // limb by the cusp angle.
        EXPECT_EQ(p.Eclipse, l[51] == 'E') << l;
        EXPECT_TRUE(p.Eclipse || (p.DiscDrawn && p.MarkerShown)) << l;
        // A dark-limb event lies on the dark side of the cusps (cusp angle without sign), a
        // bright-limb one on the lit side (at the cusp itself the angle rounds to 0).
        if (l.substr(67, 2) != "00") EXPECT_EQ(phase == 'd' || phase == 'r', l[66] == '-') << l;
        if (l[24] != 'S' && l[24] != 'D' && l[24] != 'H') ++named[l.substr(24, 10)];
    }
    for (const char* star : {"   Regulus", "     Spica", "   Antares", "   Alcyone", " Aldebaran"})
        EXPECT_GT(named[star], 0) << star;
}

// A star put where the Moon's centre stands for the site at one instant disappears before
// that instant and reappears after it, within the time the Moon takes to cross its diameter.
TEST(OccultationPredictionGeometry, AStarAtTheMoonsCentreIsCoveredAroundThatInstant) {
    const TPredictionSite site{"TEST", "Test", 52.2297, 21.0122, 0};
    // Evening of the first quarter: the Moon high, the Sun well down.
    const double ut = JulianDayOfDate(2026, 3, 25) + 19.5 / 24;
    const double tt = ut + PredictionDeltaTSeconds(ut) / 86400.0;
    const TLunarTrack track(ut - 2, ut + 2);
    const sky::TSkyFrame frame({ut, tt}, {site.Latitude, site.Longitude, site.Height});
    const sky::TVec3 moon = track.At(tt - sky::Length(track.At(tt)) / (sky::LightAUPerDay * sky::KmPerAU));
    const sky::TVec3 obs = frame.ObserverJ2000Km();
    // Back from the apparent place to the catalogue place: the aberration taken off.
    const sky::TVec3 topo = sky::Normalised({moon[0] - obs[0], moon[1] - obs[1], moon[2] - obs[2]});
    const sky::TVec3 v = track.EarthVelocity(tt);
    const sky::TVec3 place = sky::Aberrated(topo, {-v[0], -v[1], -v[2]});
    const sky::TRaDec rd = sky::RaDecFromVector(place);
    TPredictionStar star;
    star.Identifier = "S123456 A0";
    star.RaHours = rd.RaHours;
    star.DecDegrees = rd.DecDegrees;
    star.Magnitude = 4;
    const std::vector<TPredictionStar> stars{star};
    const std::vector<TApproach> approaches = GeocentricApproaches(track, stars);
    ASSERT_EQ(approaches.size(), 1u);
    const std::vector<TOccultationEvent> events = SiteEvents(site, track, stars, approaches, ut - 1, ut + 1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[0].Reappearance);
    EXPECT_TRUE(events[1].Reappearance);
    EXPECT_LT(events[0].UT, ut);
    EXPECT_GT(events[1].UT, ut);
    // The Moon moves about its own diameter an hour: a central passage lasts 50 to 90 minutes.
    const double minutes = (events[1].UT - events[0].UT) * 1440;
    EXPECT_GT(minutes, 40);
    EXPECT_LT(minutes, 120);
    // Central: the two limb points face each other across the disc.
    const double across = std::fabs(std::fmod(events[1].PositionAngle - events[0].PositionAngle + 540.0, 360.0) - 180.0);
    EXPECT_GT(across, 175);
}

}  // namespace
