// Rules of the star layer: magnitude bands and disc sizes, zone choice, colours, labels
// and information texts.
#include <gtest/gtest.h>

#include "state/display_switches.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/stars.h"
#include "skymap/model/star_names.h"

namespace {

// Each band includes its lower scale: 399 still has limit 4.5 and 400 has 5.3. The limit grows up
// to 4999, then drops to 3.5 from 5000 on, which is also where the rows of the zone pass begin.
TEST(StarBands, BrightPassBandsByScaleWithTheDefaultFromFiveThousand) {
    const struct {
        long double scale;
        double limit, divisor;
        int sizeMax, sizeMin;
    } cases[] = {
        {250, 4.5, 4.6, 6, 2},    {399, 4.5, 4.6, 6, 2},    {400, 5.3, 5.4, 7, 2},
        {799, 5.3, 5.4, 7, 2},    {800, 5.8, 5.9, 8, 2},    {1299, 5.8, 5.9, 8, 2},
        {1300, 6.2, 6.3, 8, 2},   {2299, 6.2, 6.3, 8, 2},   {2300, 6.5, 6.6, 9, 2},
        {4999, 6.5, 6.6, 9, 2},   {5000, 3.5, 3.7, 8, 1},   {2000000, 3.5, 3.7, 8, 1},
    };
    for (const auto& c : cases) {
        skymap::SetBrightStarBand(c.scale);
        // The doubles are compared exactly, so a divisor worked out as limit plus 0.1 could fail
        // in its last bit where the written constant passes.
        EXPECT_EQ(StarBandLimits.Limit, c.limit) << static_cast<double>(c.scale);
        EXPECT_EQ(StarBandLimits.Divisor, c.divisor);
        EXPECT_EQ(StarSizeMax, c.sizeMax);
        EXPECT_EQ(StarSizeMin, c.sizeMin);
    }
}

TEST(StarBands, ZonePassBandsAndTheFaintSet) {
    const struct {
        long double scale;
        double limit, divisor;
        int sizeMax;
    } cases[] = {{5000, 8.0, 8.1, 10}, {6999, 8.0, 8.1, 10}, {7000, 9.1, 9.2, 11},
                 {8199, 9.1, 9.2, 11}, {8200, 9.99999, 10.09999, 11}, {50000, 9.99999, 10.09999, 11}};
    for (const auto& c : cases) {
        // Only the limit, the divisor and the largest size follow the scale here. The smallest
        // size stays 2 in all the bands.
        skymap::SetZoneStarBand(c.scale);
        EXPECT_EQ(StarBandLimits.Limit, c.limit) << static_cast<double>(c.scale);
        EXPECT_EQ(StarBandLimits.Divisor, c.divisor);
        EXPECT_EQ(StarSizeMax, c.sizeMax);
        EXPECT_EQ(StarSizeMin, 2);
    }
    // The faint set takes no scale and overwrites the same globals, so a band must be set again
    // before stars of another pass are measured.
    skymap::SetFaintZoneBand();
    EXPECT_EQ(StarBandLimits.Limit, 13.3);
    EXPECT_EQ(StarBandLimits.Divisor, 13.5);
    EXPECT_EQ(StarSizeMax, 10);
    EXPECT_EQ(StarSizeMin, 1);
}

TEST(StarBands, DiscRadiusAndThePreFilters) {
    skymap::SetBrightStarBand(250);  // limit 4.5, sizes 6..2
    // Round((m - 4.5) / 4.6 * 4 - 2 + 1): Sirius -6 (a disc 12 pixels across), the limit -1.
    EXPECT_EQ(skymap::StarSymbolRadius(-1.46), -6);
    // (0.03 - 4.5) / 4.6 * 4 - 1 = -4.89, which rounds to -5. The factor 4 is the largest size
    // less the smallest, 6 - 2.
    EXPECT_EQ(skymap::StarSymbolRadius(0.03), -5);
    EXPECT_EQ(skymap::StarSymbolRadius(4.5), -1);
    // Past the limit the sign turns: (6.8 - 4.5) / 4.6 * 4 - 1 = 1.
    EXPECT_EQ(skymap::StarSymbolRadius(6.8), 1);
    // A star exactly at the limit is taken (labels, information) although it gets no disc.
    EXPECT_TRUE(skymap::BrightStarTaken(4.5, 250));
    // The limit is the 4.5 left by the band set above. The scale argument does not choose a new
    // one, or 2999 would bring 6.5 and take this star. It only lifts the limit from 3000 on, as
    // the next line shows.
    EXPECT_FALSE(skymap::BrightStarTaken(4.51, 2999));
    EXPECT_TRUE(skymap::BrightStarTaken(7.9, 3000));
    skymap::SetZoneStarBand(5000);
    // The same rule for zones, with the limit 8.0 of scale 5000 in force: 8.01 is refused at 8999
    // and let in from 9000.
    EXPECT_FALSE(skymap::ZoneStarTaken(8.01, 8999));
    EXPECT_TRUE(skymap::ZoneStarTaken(8.01, 9000));
}

// From 70 down to just above -50 the rows fit a simple count: the last zone is the whole part of
// (90 - dec) / 5 and the first is four less, but at least 1. For 30 that gives 12 and 8. Above 70
// the range is fixed at 1 to 2, and from -50 southwards at 23 to 30.
TEST(StarZones, ZonesAroundTheCentreDeclination) {
    const struct {
        long double dec;
        int first, last;
    } cases[] = {{89, 1, 2},   {70.001L, 1, 2}, {70, 1, 4},    {65.5L, 1, 4}, {65, 1, 5},
                 {60, 2, 6},   {55, 3, 7},      {30, 8, 12},   {5, 13, 17},   {0.001L, 13, 17},
                 {0, 14, 18},  {-4.9L, 14, 18}, {-5, 15, 19},  {-44.9L, 22, 26}, {-45, 23, 27},
                 {-49.99L, 23, 27}, {-50, 23, 30}, {-90, 23, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(skymap::ZoneRange(c.dec), (skymap::TZoneRange{c.first, c.last})) << static_cast<double>(c.dec);
    }
}

// From 65 down to just above -50 three zones are scanned, the five of ZoneRange without the outer
// two: 15 to 17 at declination 0 instead of 14 to 18. The northern edge lies at 73 here, not at
// 70.
TEST(StarZones, FaintSetScansANarrowerBand) {
    const struct {
        long double dec;
        int first, last;
    } cases[] = {{80, 1, 2},  {73.01L, 1, 2}, {73, 1, 3},  {65.01L, 1, 3}, {65, 2, 4},
                 {60, 3, 5},  {0, 15, 17},    {-44, 23, 25}, {-45, 24, 26},
                 {-50, 25, 30}, {-90, 25, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(skymap::FaintZoneRange(c.dec), (skymap::TZoneRange{c.first, c.last}))
            << static_cast<double>(c.dec);
    }
}

TEST(StarColours, SpectralColoursOnlyOnTheDaySkyWithScreenColours) {
    // Read as VCL colours, with red in the low byte, B is bluish and M reddish. 0x123456 is the
    // caller's own colour, chosen so that its return is easy to tell from a spectral one.
    EXPECT_EQ(skymap::StarColour('B', 0x123456, 2, 0), 0xFFA044);
    EXPECT_EQ(skymap::StarColour('M', 0x123456, 2, 0), 0x2747FF);
    EXPECT_EQ(skymap::StarColour('C', 0x123456, 2, 0), 0x1111FF);
    // W and a blank type give white, not the caller's colour.
    EXPECT_EQ(skymap::StarColour('W', 0x123456, 2, 0), 0xFFFFFF);
    EXPECT_EQ(skymap::StarColour(' ', 0x123456, 2, 0), 0xFFFFFF);
    // Either condition alone, printer colours or a sky other than day, is enough to bring the
    // caller's colour back.
    EXPECT_EQ(skymap::StarColour('B', 0x123456, 2, 1), 0x123456);  // printer colours
    EXPECT_EQ(skymap::StarColour('B', 0x123456, 1, 0), 0x123456);  // night
}

TEST(StarLabels, BayerLettersAndWhereTheyGo) {
    // The results are the Latin letters under which the Symbol font keeps its Greek ones, such as
    // q for theta and w for omega. The index character is added even when it is a blank; only '\0'
    // adds nothing.
    EXPECT_EQ(skymap::BayerLabelText("Alp", ' '), "a ");
    EXPECT_EQ(skymap::BayerLabelText("Mu ", '2'), "m2");
    EXPECT_EQ(skymap::BayerLabelText("Ome", '\0'), "w");
    EXPECT_EQ(skymap::BayerLabelText("Mu", '\0'), "");  // matched with its trailing blank only
    EXPECT_EQ(skymap::BayerLabelText("The", '1'), "q1");

    const struct {
        double m;
        long double scale;
        int mode;
        bool drawn;
        int dx, dy;
    } cases[] = {
        {2.3, 400, 1, true, -8, -14}, {2.4, 400, 2, false, 0, 0},  {3.4, 500, 1, true, -12, -21},
        {3.5, 500, 1, false, 0, 0},   {6.9, 800, 2, true, -12, -21}, {7.0, 800, 2, false, 0, 0},
        {1.0, 800, 3, false, 0, 0},
    };
    for (const auto& c : cases) {
        const skymap::TLabelSpot spot = skymap::BayerLabelSpot(c.m, c.scale, c.mode);
        EXPECT_EQ(spot.Drawn, c.drawn) << c.m << " " << static_cast<double>(c.scale);
        // The offsets of a label that is not drawn are left unchecked, so the zeros in those rows
        // are fillers and promise nothing.
        if (c.drawn) {
            EXPECT_EQ(spot.Dx, c.dx);
            EXPECT_EQ(spot.Dy, c.dy);
        }
    }
    EXPECT_EQ(skymap::BayerFontSize(699), 8);
    EXPECT_EQ(skymap::BayerFontSize(700), 10);
}

// The faintest numbered star and the drop below it grow in steps with the scale: at 899 a 3.8 star
// has no number, at 900 a 4.6 star has one. Unlike the Bayer spot, the offsets are checked for
// undrawn labels too.
TEST(StarLabels, FlamsteedNumbersByScale) {
    const struct {
        double m;
        long double scale;
        bool drawn;
        int dy;
    } cases[] = {{2.4, 499, true, 4},    {2.5, 499, false, 4},   {3.7, 500, true, 4},
                 {3.8, 899, false, 4},   {4.6, 900, true, 7},    {4.7, 4999, false, 7},
                 {5.4, 5000, true, 10},  {5.5, 11999, false, 10}, {11.0, 12000, true, 12}};
    for (const auto& c : cases) {
        const skymap::TLabelSpot spot = skymap::FlamsteedLabelSpot(c.m, c.scale);
        EXPECT_EQ(spot.Drawn, c.drawn) << c.m << " " << static_cast<double>(c.scale);
        EXPECT_EQ(spot.Dx, -10);
        EXPECT_EQ(spot.Dy, c.dy);
    }
}

TEST(StarLabels, PleiadesAreNamedAsOneClusterBelowScale12000) {
    // Names come padded with blanks. Taygeta alone carries the cluster's name and the other
    // members become empty, so the name is written once and not ten times.
    const std::string taygeta = "Taygeta           ";
    EXPECT_EQ(skymap::StarNameText(taygeta, 11999, "polski"), "Plejady");
    EXPECT_EQ(skymap::StarNameText(taygeta, 11999, "english"), "Pleiades");
    EXPECT_EQ(skymap::StarNameText(taygeta, 12000, "english"), taygeta);
    for (const char* member :
         {"Atlas", "Maia", "Asterope", "Sterope II", "Celaeno", "Electra", "Merope", "Alcyone", "Pleione"}) {
        // The blanks after the name show that the match is on its beginning, not on the whole
        // text. From 12000 on the name must come back with its padding untouched.
        const std::string name = std::string(member) + "   ";
        EXPECT_EQ(skymap::StarNameText(name, 800, "polski"), "") << member;
        EXPECT_EQ(skymap::StarNameText(name, 12000, "polski"), name) << member;
    }
    EXPECT_EQ(skymap::StarNameText("Aldebaran         ", 800, "polski"), "Aldebaran         ");
    EXPECT_EQ(skymap::StarNameText(" Maia", 800, "polski"), " Maia");  // must begin the name
}

TEST(StarLabels, NamesByScaleModeAndTheNameLimit) {
    const struct {
        double m;
        long double scale;
        int mode;
        double limit;
        bool drawn;
        int dy;
    } cases[] = {
        {1.9, 499, 1, 10, true, -14}, {1.9, 499, 2, 1.5, false, -14}, {2.0, 499, 2, 10, false, -14},
        {2.4, 500, 1, 10, true, -16}, {2.5, 500, 1, 10, false, -16},  {6.9, 500, 2, -2, true, -16},
        {7.0, 500, 2, 10, false, -16},
    };
    // The name limit counts only in the second row: 1.9 would be drawn at 499, but the limit 1.5
    // stops it. At scale 500 a limit of -2 does not stop a 6.9 star in mode 2.
    for (const auto& c : cases) {
        const skymap::TLabelSpot spot = skymap::StarNameSpot(c.m, c.scale, c.mode, c.limit);
        EXPECT_EQ(spot.Drawn, c.drawn) << c.m << " " << static_cast<double>(c.scale);
        EXPECT_EQ(spot.Dx, 5);
        EXPECT_EQ(spot.Dy, c.dy);
    }
}

TEST(StarInformation, LinesCoordinatesAndMagnitudeLabels) {
    const std::string line = "6,7524694    -16,7161111  -1460 A1V   Sirius";
    // The magnitude is five characters from column 27, in thousandths. A comma goes after its
    // second character, so -1460 becomes -1,460 and 00030 becomes 00,030 with its zeros kept.
    EXPECT_EQ(skymap::StarInfoText(line), "6,7524694    -16,7161111   magn = -1,460 A1V   Sirius");
    EXPECT_EQ(skymap::StarInfoText("1,0          +2,0         00030"), "1,0          +2,0          magn = 00,030");
    EXPECT_EQ(skymap::InfoCoordinate(5), "0005");
    EXPECT_EQ(skymap::InfoCoordinate(42), "0042");
    EXPECT_EQ(skymap::InfoCoordinate(999), "0999");
    EXPECT_EQ(skymap::InfoCoordinate(1000), "1000");
    EXPECT_EQ(skymap::MagnitudeLabel(7.34), "7,3");
    EXPECT_EQ(skymap::MagnitudeLabel(7.25), "7,2");  // 72.5 rounds to the even 72
    // 79.6 rounds to 80, and a whole result is written without ",0".
    EXPECT_EQ(skymap::MagnitudeLabel(7.96), "8");
    // -0.4 rounds to zero, which must not keep its minus sign.
    EXPECT_EQ(skymap::MagnitudeLabel(-0.04), "0");
    // The captions are padded to ten characters in both languages, so the text after them starts
    // in the same column.
    EXPECT_STREQ(skymap::StarCaption("polski"), " Gwiazda: ");
    EXPECT_STREQ(skymap::StarCaption("english"), " Star   : ");
    EXPECT_STREQ(skymap::ZoneStarCaption2("english"), " Star:    ");
}

}  // namespace
