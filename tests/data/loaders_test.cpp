// The shipped catalogues through the start-up loaders themselves: every file loads
// without an error and the tables hold what the catalogues say.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/calendar.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "state/deep_sky.h"
#include "state/text_catalogues.h"
#include "tests/data/catalogue_reader.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"

using namespace catalogue_test;

namespace {

class ShippedFolder : public ::testing::Test {
protected:
    void SetUp() override { vcl::SetProgramFolder(std::string(VELMORA_SOURCE_DIR) + "/data"); }
};

TEST_F(ShippedFolder, DeepSkyCataloguesLoadIntoTheirTables) {
    ASSERT_NO_THROW(shell::LoadClusterSizes());
    ASSERT_NO_THROW(shell::LoadDeepSkyCatalogues());
    EXPECT_EQ(NgcMaxNumber, 7840);
    EXPECT_EQ(IcMaxNumber, 5386);
    EXPECT_EQ(HerschelUnmatchedCount, 0);
    EXPECT_GT(CollinderCount, 400);
    EXPECT_GT(MelotteCount, 200);

    EXPECT_LT(SeparationDeg(MessierPositions[31].RaHours, MessierPositions[31].DecDegrees, 0.7123, 41.269), 0.05);
    EXPECT_LT(SeparationDeg(MessierPositions[42].RaHours, MessierPositions[42].DecDegrees, 5.5879, -5.390), 0.05);
    EXPECT_LT(SeparationDeg(MessierPositions[45].RaHours, MessierPositions[45].DecDegrees, 3.7913, 24.105), 0.05);
    EXPECT_NEAR(MessierMagnitudes[31], 3.4, 0.05);
    EXPECT_NEAR(NgcTable[224].SizeArcsec, 177.8 * 60, 1.0);
    EXPECT_LT(SeparationDeg(NgcTable[224].RaHours, NgcTable[224].DecDegrees, 0.7123, 41.269), 0.05);
    for (int n = 1; n <= 110; ++n) {
        EXPECT_FALSE(MessierPositions[n].RaHours == 0 && MessierPositions[n].DecDegrees == 0) << "M " << n;
    }
    for (int n = 1; n <= 109; ++n) {
        EXPECT_FALSE(CaldwellPositions[n].RaHours == 0 && CaldwellPositions[n].DecDegrees == 0) << "C " << n;
    }
    EXPECT_LT(CaldwellPositions[99].DecDegrees, -60.0);  // the Coalsack, south
    EXPECT_LT(CaldwellPositions[106].DecDegrees, -70.0);  // 47 Tucanae
    EXPECT_NEAR(PalomarPositions[5].DecDegrees, -0.111, 0.001);
    EXPECT_EQ(CollinderTable[399].Size, 150);
    // Collinder 2 is NGC 129 and takes the NGC entry's position and size.
    EXPECT_DOUBLE_EQ(CollinderTable[2].RaHours, NgcTable[129].RaHours);
    EXPECT_DOUBLE_EQ(CollinderTable[2].Size, std::round(NgcTable[129].SizeArcsec));
    // Melotte 22 is the Pleiades, which have no NGC number: the line's own position.
    EXPECT_LT(SeparationDeg(MelotteTable[22].RaHours, MelotteTable[22].DecDegrees, 3.7913, 24.105), 0.05);
    for (int k = 1; k <= 400; ++k) {
        EXPECT_FALSE(HerschelTable[k].RaHours == 0 && HerschelTable[k].DecDegrees == 0) << "Herschel line " << k;
    }
}

TEST_F(ShippedFolder, StarCataloguesLoadWithinCapacity) {
    ASSERT_NO_THROW(shell::LoadBrightStars());
    EXPECT_EQ(BrightStarCount, 9096);
    for (int set = 0; set < 2; ++set) {
        for (int i = 1; i <= BrightStarCount; ++i) EXPECT_TRUE(BrightStars[set][i].Valid) << i;
    }
    ASSERT_NO_THROW(shell::LoadStarZones());
    ASSERT_NO_THROW(shell::LoadFaintStarZones());
    long total = 0, total12 = 0;
    for (int z = 1; z <= StarZoneCount; ++z) {
        total += StarZoneLineCount[z];
        total12 += StarZoneLineCount12[z];
        for (int i = 1; i <= StarZoneLineCount[z]; ++i) ASSERT_TRUE(StarZones[z][i].Valid) << z << " " << i;
    }
    EXPECT_GT(total, 350000);
    EXPECT_GT(total12, 600000);
}

TEST(StarZoneFiles, AZoneThatCannotBeReadStopsTheLoadingInFileOrder) {
    // Every zone file of a small folder holds one star, but bright zone 7 and faint zone 2
    // are missing: the loading (spread over threads) fails on zone 7 of the bright set, the
    // first in file order, whichever thread meets which file first; zones 1-6 are taken and
    // zone 7 on keep what they held.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora_zones_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string star = " 5,000000000  10,00000000 01000   1,67   ";
    for (int k = 1; k <= StarZoneCount; ++k)
        for (const std::string* names : {StarZoneFileNames, StarZoneFileNames12}) {
            if ((names == StarZoneFileNames && k == 7) || (names == StarZoneFileNames12 && k == 2)) continue;
            std::ofstream(folder / names[k].substr(2)) << star << "\r\n";
        }
    vcl::SetProgramFolder(folder);
    for (int k = 1; k <= StarZoneCount; ++k) StarZoneLineCount[k] = -1;
    for (int round = 0; round < 5; ++round) {
        try {
            shell::LoadStarZones();
            ADD_FAILURE() << "no error";
        } catch (const vcl::EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(StarZoneFileNames[7].substr(2)), std::string::npos) << e.what();
        }
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(StarZoneLineCount[k], 1) << k;
        EXPECT_TRUE(StarZones[k][1].Valid) << k;
        EXPECT_NEAR(StarZones[k][1].Magnitude, 1.0, 1e-9) << k;
    }
    EXPECT_EQ(StarZoneLineCount[7], -1);
    // The faint set is read only when asked for; its missing zone 2 is its error, raised
    // again by every later request until the file is there.
    for (int round = 0; round < 2; ++round) {
        try {
            shell::NeedFaintStarZones();
            ADD_FAILURE() << "no error";
        } catch (const vcl::EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(StarZoneFileNames12[2].substr(2)), std::string::npos) << e.what();
        }
        EXPECT_FALSE(FaintStarZonesLoaded);
    }
    EXPECT_EQ(StarZoneLineCount12[1], 1);
    std::ofstream(folder / StarZoneFileNames12[2].substr(2)) << " 5,000000000  10,00000000 11000   1,67   \r\n";
    ASSERT_NO_THROW(shell::NeedFaintStarZones());
    EXPECT_TRUE(FaintStarZonesLoaded);
    EXPECT_NEAR(StarZones12[2][1].Magnitude, 11.0, 1e-9);
    std::filesystem::remove_all(folder);
}

TEST_F(ShippedFolder, ConstellationFilesLoad) {
    ASSERT_NO_THROW(shell::LoadConstellationBoundaries());
    EXPECT_EQ(BoundaryOutlineCount, 89);
    for (int b = 1; b <= 89; ++b) {
        ASSERT_GT(BoundaryPointCount[b], 3) << b;
        const auto& first = ConstellationBoundaries[b][1];
        const auto& last = ConstellationBoundaries[b][BoundaryPointCount[b]];
        EXPECT_EQ(first.RaHours, last.RaHours) << b;
        EXPECT_EQ(first.DecDegrees, last.DecDegrees) << b;
    }
    ASSERT_NO_THROW(shell::LoadConstellationAbbrevs());
    for (int i = 1; i <= 88; ++i) EXPECT_EQ(ConstellationAbbrevs[i], Constellations()[i - 1]);
    ASSERT_NO_THROW(shell::LoadAsterismCaptions());
    EXPECT_GE(AsterismCaptions.size(), 21u);
}

TEST_F(ShippedFolder, SummerTimeTableFollowsTheEuropeanRuleToTheLastYear) {
    ASSERT_NO_THROW(LoadSummerTimePeriods());
    EXPECT_EQ(SummerTimePeriodCount, 2150 - 1977 + 1);
    // Both changes of a year after the old table's end and of the last year, at 01:00 UT on
    // the last Sundays of March and October: winter a minute before the start, summer a
    // minute after it, summer a minute before the end, winter a minute after it.
    const struct { int year, startDay, endDay; } years[] = {{2079, 26, 29}, {2150, 29, 25}};
    const double minute = 1.0 / 1440.0;
    for (const auto& y : years) {
        const double start = static_cast<double>(CalendarJulianDay(y.year, 3, y.startDay, 1, 0, 0));
        const double end = static_cast<double>(CalendarJulianDay(y.year, 10, y.endDay, 1, 0, 0));
        EXPECT_EQ(static_cast<long>(std::floor(start + 1.5)) % 7, 0) << y.year << " starts on a Sunday";
        EXPECT_EQ(static_cast<long>(std::floor(end + 1.5)) % 7, 0) << y.year << " ends on a Sunday";
        EXPECT_EQ(SummerTimeRule(start - minute), 0) << y.year;
        EXPECT_EQ(SummerTimeRule(start + minute), 1) << y.year;
        EXPECT_EQ(SummerTimeRule(end - minute), 1) << y.year;
        EXPECT_EQ(SummerTimeRule(end + minute), 0) << y.year;
        EXPECT_EQ(SummerTimeRule(start - 7 + minute), 0) << y.year << ": not a week early";
        EXPECT_EQ(SummerTimeRule(end + 7 - minute), 0) << y.year << ": not a week late";
    }
    // Warsaw in June 2150: summer time; the table's periods follow one another in time.
    const int32_t zone = TimeZoneHours;
    const long double latitude = ObserverLatitude;
    TimeZoneHours = 1;
    ObserverLatitude = 52.23;
    EXPECT_EQ(SummerTimeAt(static_cast<double>(CalendarJulianDay(2150, 6, 15, 12, 0, 0))), 1);
    EXPECT_EQ(SummerTimeAt(static_cast<double>(CalendarJulianDay(2150, 12, 15, 12, 0, 0))), 0);
    TimeZoneHours = zone;
    ObserverLatitude = latitude;
    for (int k = 1; k < SummerTimePeriodCount; ++k) {
        EXPECT_LT(SummerTimePeriods[k].StartJD, SummerTimePeriods[k].EndJD) << k;
        EXPECT_LT(SummerTimePeriods[k].EndJD, SummerTimePeriods[k + 1].StartJD) << k;
    }
}

}  // namespace
