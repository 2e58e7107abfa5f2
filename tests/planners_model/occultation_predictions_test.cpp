// The shipped occultation prediction files, read by the occultation list as the user meets
// them, and the prediction's geometry on a constructed case.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/apparent_places.h"
#include "planners/model/occultation_predictions.h"
#include "planners/model/occultations.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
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
        if (l.substr(67, 2) != "00") { EXPECT_EQ(phase == 'd' || phase == 'r', l[66] == '-') << l; }
        if (l[24] != 'S' && l[24] != 'D' && l[24] != 'H') ++named[l.substr(24, 10)];
    }
    for (const char* star : {"   Regulus", "     Spica", "   Antares", "   Alcyone", " Aldebaran"})
        EXPECT_GT(named[star], 0) << star;
}

// No shipped file lists one event twice (a star the catalogue names under two numbers at
// one place, such as epsilon Arietis, HD 18519 and 18520): two lines alike but for the
// star's name are two stars at distinct places (a close pair such as 36 Ophiuchi).
TEST(OccultationPredictionFiles, NoEventTwiceInAnyShippedFile) {
    std::map<std::string, sky::TVec3> places;
    std::ifstream catalogue(std::string(VELMORA_SOURCE_DIR) + "/data/cat_mis_65.txt", std::ios::binary);
    for (const TPredictionStar& star :
         PredictionStars(vcl::SplitLines(std::string(std::istreambuf_iterator<char>(catalogue), {}))))
        places[star.Identifier] = sky::UnitFromRaDec(star.RaHours, star.DecDegrees);
    ASSERT_GT(places.size(), 900u);
    int files = 0, pairs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/data/OCCULT")) {
        const std::string key = entry.path().stem().string();
        const std::vector<std::string> source = ShippedFile(key);
        if (source.empty() || !StatedYears(source[0])) continue;
        ++files;
        std::map<std::string, std::string> seen;  // the line without the star's name -> the name
        for (size_t i = 4; i < source.size(); ++i) {
            const std::string& l = source[i];
            if (l.size() < 36) continue;
            const std::string name = l.substr(23, 10);
            const auto [it, fresh] = seen.emplace(l.substr(0, 22) + l.substr(36), name);
            if (fresh) continue;
            ++pairs;
            auto place = [&](const std::string& n) {
                const auto p = places.find(n);
                EXPECT_NE(p, places.end()) << n;
                return p == places.end() ? sky::TVec3{0, 0, 0} : p->second;
            };
            const double apart = std::acos(std::clamp(sky::Dot(place(it->second), place(name)), -1.0, 1.0)) * 206264.8;
            EXPECT_GT(apart, 1.0) << key << ": " << l << " and " << it->second;
        }
    }
    EXPECT_GT(files, 50);
    std::printf("lines alike but for the star: %d, all of stars at distinct places\n", pairs);
}

// A star put where the Moon's centre stands for the site at one instant disappears before
// that instant and reappears after it, within the time the Moon takes to cross its diameter.
TEST(OccultationPredictionGeometry, AStarAtTheMoonsCentreIsCoveredAroundThatInstant) {
    const TPredictionSite site{"TEST", "Test", 52.2297, 21.0122, 0};
    // Evening of the first quarter: the Moon high, the Sun well down.
    const double ut = JulianDayOfDate(2026, 3, 25) + 19.5 / 24;
    const double tt = ut + sky::DeltaTSeconds(ut) / 86400.0;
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

// --- the year files the program makes for a site or a year without a file ---

namespace made {

const TPredictionSite Site{"TEST", "Test", 52.2297, 21.0122, 0};

// A catalogue line (the columns the predictions read) of a magnitude-2 star put where the
// Moon's centre stands for the site at `ut`, and that instant: the first evening of March
// 2041 with the Moon high.
struct TCoveredStar {
    std::string CatalogueLine;
    double UT = 0;
};
TCoveredStar StarBehindTheMoon() {
    const double start = JulianDayOfDate(2041, 3, 1);
    const TLunarTrack track(start - 1, start + 32);
    const double lightKmPerDay = sky::LightAUPerDay * sky::KmPerAU;
    for (double ut = start; ut < start + 30; ut += 1.0 / 24) {
        const double tt = ut + sky::DeltaTSeconds(ut) / 86400.0;
        const sky::TSkyFrame frame({ut, tt}, {Site.Latitude, Site.Longitude, Site.Height});
        const sky::TVec3 moon = track.At(tt - sky::Length(track.At(tt)) / lightKmPerDay);
        const sky::TVec3 obs = frame.ObserverJ2000Km();
        const sky::TVec3 topo = sky::Normalised({moon[0] - obs[0], moon[1] - obs[1], moon[2] - obs[2]});
        if (frame.HorizontalOfApparent(topo, true).Altitude < 35) continue;
        const sky::TVec3 v = track.EarthVelocity(tt);
        const sky::TRaDec rd = sky::RaDecFromVector(sky::Aberrated(topo, {-v[0], -v[1], -v[2]}));
        char line[96];
        std::snprintf(line, sizeof line, "%12.7f %12.7f %05d                 A0V     %6d %6d        %6d", rd.RaHours,
                      rd.DecDegrees, 2000, 0, 0, 123456);
        std::string text = line;
        std::replace(text.begin(), text.end(), '.', ',');
        return {text, ut};
    }
    ADD_FAILURE() << "no high Moon in March 2041";
    return {};
}

std::string Text(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
}

}  // namespace made

// Which file the window reads for the displayed year, and whether the program makes it.
TEST(OccultationYearFiles, TheFileReadIsTheSitesOwnWhenItCoversTheYearElseAYearFileToMake) {
    TempProgramFolder folder;
    const std::string own = "./OCCULT/TEST.txt";
    folder.Put("OCCULT/TEST.txt", "Lunar occultations for TEST, 2026-2036, stars brighter than 6.5 mag, times UT\r\n"
                                  "E. Longitude  21 00 44   Latitude  52 13 47   Altitude 0 m\r\n\r\nh\r\n");
    // A position typed by the user keeps the site's short name.
    TPredictionSite typed = made::Site;
    typed.Longitude = 10.5;
    folder.Put("OCCULT/OTHER.txt", "Occultation predictions made elsewhere\r\nx\r\n\r\nh\r\n");
    TPredictionSite other = made::Site;
    other.Key = "OTHER";
    TPredictionSite none = made::Site;
    none.Key = "NONE";
    // This program's file whose first line was damaged: its place line gives it away.
    folder.Put("OCCULT/JUNK.txt", "\x01\x02 junk\r\nE. Longitude  21 00 44   Latitude  52 13 47   Altitude 0 m\r\n\r\nh\r\n");
    TPredictionSite junk = made::Site;
    junk.Key = "JUNK";
    const struct {
        std::string Path;
        const TPredictionSite& Site;
        int Year;
        std::string Read;
        bool Make;
        bool Covers;
    } cases[] = {
        {own, made::Site, 2026, own, false, true},
        {own, made::Site, 2036, own, false, true},
        {own, made::Site, 2037, "./OCCULT/TEST_2037.txt", true, true},
        {own, made::Site, 2025, "./OCCULT/TEST_2025.txt", true, true},
        {own, typed, 2030, "./OCCULT/TEST_2030.txt", true, true},
        {"./OCCULT/OTHER.txt", other, 2041, "./OCCULT/OTHER.txt", false, true},  // from another program: no years stated
        {"./OCCULT/JUNK.txt", junk, 2030, "./OCCULT/JUNK_2030.txt", true, true},
        {"./OCCULT/NONE.txt", none, 2026, "./OCCULT/NONE_2026.txt", true, true},  // a site without a file
        {"./OCCULT/NONE_45.txt", none, 2030, "./OCCULT/NONE_2030.txt", true, true},
        // The list reads two-digit years as 20yy: other centuries are not made, and the file
        // of other years is not shown for them.
        {"./OCCULT/NONE.txt", none, 2100, "./OCCULT/NONE.txt", false, false},
        {"./OCCULT/NONE.txt", none, 1999, "./OCCULT/NONE.txt", false, false},
        {own, made::Site, 2150, own, false, false},
        {own, made::Site, 1826, own, false, false},
        {"", made::Site, 2030, "", false, true},
    };
    for (const auto& c : cases) {
        const TPredictionChoice choice = ChoosePredictionFile(c.Path, c.Site, c.Year);
        EXPECT_EQ(choice.Path, c.Read) << c.Path << " " << c.Year;
        EXPECT_EQ(choice.Make, c.Make) << c.Path << " " << c.Year;
        EXPECT_EQ(choice.Covers, c.Covers) << c.Path << " " << c.Year;
    }
    EXPECT_EQ(StatedYears("Lunar occultations for TEST, 2040, stars brighter than 6.5 mag, times UT"),
              (std::pair{2040, 2040}));
    EXPECT_FALSE(StatedYears("Lunar occultations for TEST, 20x0, stars brighter than 6.5 mag, times UT"));
}

// A year file made from a one-star catalogue: the star's disappearance and reappearance
// around the instant it stands behind the Moon's centre, in the list's layout; the file is
// then taken as it is, and a damaged or stale one is made again.
TEST(OccultationYearFiles, AYearFileIsMadeWholeAndMadeAgainWhenDamaged) {
    TempProgramFolder folder;
    const made::TCoveredStar star = made::StarBehindTheMoon();
    ASSERT_FALSE(star.CatalogueLine.empty());
    folder.Put("cat_mis_65.txt", "not a star line\r\n" + star.CatalogueLine + "\r\n");
    TPredictionChoice choice = ChoosePredictionFile("./OCCULT/TEST.txt", made::Site, 2041);
    ASSERT_TRUE(choice.Make);
    ASSERT_EQ(choice.Path, "./OCCULT/TEST_2041.txt");
    std::atomic<double> progress{0};
    std::atomic<bool> cancel{false};
    ASSERT_TRUE(MakeYearFile(choice, made::Site, 2041, progress, cancel));
    EXPECT_EQ(progress.load(), 1.0);
    const std::vector<std::string> lines = vcl::ReadAllLines(choice.Path);
    // The Moon passes the star on other nights of the year too.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Lunar occultations for TEST, 2041, stars brighter than 6.5 mag, times UT");
    EXPECT_EQ(lines[2], std::to_string(lines.size() - 4) + " events");
    EXPECT_TRUE(IsWholeYearFile(lines, made::Site, 2041));
    // The same lines as the generator's code gives for that star.
    const std::vector<TPredictionStar> stars = PredictionStars({star.CatalogueLine});
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].Identifier, "S123456 A0");
    // A star the catalogue lists twice (another number, one place and brightness) is one star.
    std::string twin = star.CatalogueLine;
    twin.replace(63, 6, "999999");
    EXPECT_EQ(PredictionStars({star.CatalogueLine, twin}).size(), 1u);
    const std::vector<std::string> whole = MakePredictionFile(made::Site, stars, 2041, 2041);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), std::vector<std::string>(whole.begin() + 4, whole.end()));
    // Through the list: a disappearance before the central instant, a reappearance after.
    std::vector<std::string> list;
    for (const std::string& l : FilterPredictions(lines, {6.5, 0, 359, false})) {
        EXPECT_EQ(l.substr(0, 4), "2041");
        if (std::fabs(LineJulianDay(l) - star.UT) < 2.0 / 24) list.push_back(l);
    }
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(std::string("Dd").find(list[0][22]), std::string::npos) << list[0];
    EXPECT_NE(std::string("Rr").find(list[1][22]), std::string::npos) << list[1];
    EXPECT_LT(LineJulianDay(list[0]), star.UT);
    EXPECT_GT(LineJulianDay(list[1]), star.UT);
    EXPECT_FALSE(ChoosePredictionFile("./OCCULT/TEST.txt", made::Site, 2041).Make);

    const std::string good = folder.Get("OCCULT/TEST_2041.txt");
    std::vector<std::string> cut = lines;
    cut.pop_back();
    std::vector<std::string> badLine = lines;
    badLine[5].replace(62, 3, "abc");
    TPredictionSite moved = made::Site;
    moved.Latitude += 0.5;
    const struct {
        const char* What;
        std::string Bytes;
        const TPredictionSite& Site;
        bool Make;
    } damaged[] = {
        {"whole", good, made::Site, false},
        {"last line lost", made::Text(cut), made::Site, true},
        {"empty", "", made::Site, true},
        {"a line not an event", made::Text(badLine), made::Site, true},
        {"the site moved", good, moved, true},
        {"a junk first line", "\x01junk" + good.substr(good.find('\r')), made::Site, true},
        // The year file's name is this program's: whatever stands there is made again.
        {"a file of another program", "Occult 4\r\nWarszawa\r\n\r\nh\r\n", made::Site, true},
    };
    for (const auto& d : damaged) {
        folder.Put("OCCULT/TEST_2041.txt", d.Bytes);
        const TPredictionChoice c = ChoosePredictionFile("./OCCULT/TEST.txt", d.Site, 2041);
        EXPECT_EQ(c.Make, d.Make) << d.What;
        EXPECT_EQ(c.Path, "./OCCULT/TEST_2041.txt") << d.What;
    }
    // Made again over a damaged file: the same bytes as the first time.
    folder.Put("OCCULT/TEST_2041.txt", made::Text(cut));
    choice = ChoosePredictionFile("./OCCULT/TEST.txt", made::Site, 2041);
    ASSERT_TRUE(choice.Make);
    ASSERT_TRUE(MakeYearFile(choice, made::Site, 2041, progress, cancel));
    EXPECT_EQ(folder.Get("OCCULT/TEST_2041.txt"), good);
}

// A stopped making writes nothing; a missing catalogue is an error and writes nothing.
TEST(OccultationYearFiles, AStoppedOrFailedMakingLeavesNoFile) {
    TempProgramFolder folder;
    const made::TCoveredStar star = made::StarBehindTheMoon();
    folder.Put("cat_mis_65.txt", star.CatalogueLine + "\r\n");
    const TPredictionChoice choice = ChoosePredictionFile("./OCCULT/TEST.txt", made::Site, 2042);
    std::atomic<double> progress{0};
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(MakeYearFile(choice, made::Site, 2042, progress, cancel));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "OCCULT/TEST_2042.txt"));
    std::filesystem::remove(folder.path() / "cat_mis_65.txt");
    cancel = false;
    EXPECT_THROW(MakeYearFile(choice, made::Site, 2042, progress, cancel), vcl::EInOutError);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "OCCULT/TEST_2042.txt"));
}

}  // namespace
