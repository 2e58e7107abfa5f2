// The asteroid orbit file as the main window's creation reads it: the lines it keeps, the
// lines it drops, the count shown, the missing file, and the record of an asteroid number.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/control_store.h"
#include "state/control_text.h"
#include "state/display_switches.h"
#include "state/minor_bodies.h"
#include "shell/model/startup_loader.h"
#include "tests/shell_model/fixture.h"
#include "core/orbit_files.h"

namespace {

// Ceres as the shipped file writes it (103 columns), with its number and name.
const std::string CeresElements =
    "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055   2.7666190";

// The packed designation overwrites the start of the Ceres line, so each orbit shares its elements
// and differs only in designation and name. The final resize pads with blanks or cuts, which lets
// a test set the exact line length.
std::string Orbit(const std::string& packed, const std::string& name, size_t length = 194) {
    std::string line = packed + CeresElements.substr(packed.size());
    line = fixture::At(line, 167, name);
    line.resize(length, ' ');
    return line;
}

// Columns count from 1. As many characters are overwritten as the text holds, so later fields stay
// in place; a replacement has to fill its field's full width, as "(5.5)" does for columns 9 to 13.
std::string WithColumns(std::string line, size_t col, const std::string& text) {
    return line.replace(col - 1, text.size(), text);
}

class AsteroidFile : public fixture::FolderTest {
protected:
    // The file must be written before FormCreate runs, because that call reads it. A second Load
    // in one test replaces the file and reuses the same window.
    void Load(const std::vector<std::string>& orbits, int headerLines = 39) {
        std::vector<std::string> lines(static_cast<size_t>(headerLines), "header");
        lines.insert(lines.end(), orbits.begin(), orbits.end());
        folder.Put("MPCORBcr.dat", fixture::Lines(lines));
        shell::FormCreate(window);
    }
    std::string Max() { return controls::GetText("Label390"); }
    TRecordingWindow window;
};

// A file that exists counts as loaded even when it yields no record; only the count and the
// maximum stay at 0.
TEST_F(AsteroidFile, EmptyAndHeaderOnlyFilesHoldNoRecords) {
    folder.Put("MPCORBcr.dat", "");
    shell::FormCreate(window);
    EXPECT_EQ(AsteroidFileLoaded, 1);
    EXPECT_EQ(AsteroidCount, 0);
    EXPECT_EQ(Max(), "Max = 0");

    Load({});
    EXPECT_EQ(AsteroidFileLoaded, 1);
    EXPECT_EQ(AsteroidCount, 0);
    EXPECT_EQ(Max(), "Max = 0");
    EXPECT_FALSE(ControlStore().IsVisible("Panel250"));
}

TEST_F(AsteroidFile, KeepsTheLinesThatConvertAndDropsEveryOther) {
    const std::string good = Orbit("00001", "(1) Ceres");
    Load({
        good,                                                   // 1 kept
        WithColumns(Orbit("00002", "(2) Pallas"), 9, "     "),  // H blank: dropped
        WithColumns(Orbit("00003", "(3) Juno"), 9, "(5.5)"),    // H in parentheses: 5.5
        Orbit("00004", "(4) Vesta", 193),                       // 193 characters: skipped
        Orbit("00005", "(5) Astraea", 194),                     // 194: kept
        WithColumns(Orbit("00006", "(6) Hebe"), 71, "0,0786358"),  // decimal comma: dropped
        WithColumns(Orbit("00007", "(7) Iris"), 21, "KX289"),   // no year: only this line
        " " + Orbit("00008", "(8) Flora").substr(1),            // blank first character
        WithColumns(Orbit("00009", "(9) Metis"), 27, "334.3271x"),
        WithColumns(Orbit("00010", "(10) Hygiea"), 93, "   2.76e+0 "),  // trailing blank
        WithColumns(Orbit("00011", "(11) Parthenope"), 93, " +2.7666E+0"),
    });
    ASSERT_EQ(AsteroidCount, 4);
    EXPECT_EQ(Max(), "Max = 11");  // the highest number the field takes, not the count
    // The name keeps its padding: 9 characters plus 18 blanks make a field of 27.
    EXPECT_EQ(MinorBodyElements[1].Name, "(1) Ceres" + std::string(18, ' '));
    EXPECT_EQ(MinorBodyElements[2].Name.substr(0, 8), "(3) Juno");
    EXPECT_FLOAT_EQ(MinorBodyElements[2].H, 5.5f);
    EXPECT_EQ(MinorBodyElements[3].Number, 5);
    EXPECT_EQ(MinorBodyElements[4].Number, 11);
    EXPECT_DOUBLE_EQ(MinorBodyElements[4].SemiMajorAxis, 2.7666);

    // The values as read: radians from degrees, the packed epoch 2022-08-09.
    const TMinorBodyElements& c = MinorBodyElements[1];
    // Near 5.8 adjacent doubles lie about 9e-16 apart, so this tolerance allows a difference of
    // one step at most.
    EXPECT_NEAR(c.MeanAnomaly, 334.32717 * 3.14159265358979 / 180, 1e-15);
    EXPECT_NEAR(c.MeanMotion, 0.21418055 * 3.14159265358979 / 180, 1e-17);
    EXPECT_DOUBLE_EQ(c.Eccentricity, 0.0786358);
    // K2289 unpacks as K = 20, 22 for the year, 8 for August and 9 for the day.
    EXPECT_EQ(c.EpochMJD, 59800);
    EXPECT_FLOAT_EQ(c.G, 0.12f);
}

TEST_F(AsteroidFile, AMissingFileShowsTheNoticeAndHidesTheControls) {
    std::filesystem::remove(folder.path() / "MPCORBcr.dat");
    // Switched on beforehand, so that the 0 expected below shows that FormCreate cleared it.
    ShowAsteroids = 1;
    shell::FormCreate(window);
    EXPECT_EQ(AsteroidFileLoaded, 0);
    EXPECT_EQ(AsteroidCount, 0);
    EXPECT_EQ(ShowAsteroids, 0);
    EXPECT_EQ(Max(), "Max = 0");
    EXPECT_EQ(window.calls, std::vector<std::string>{"ShowAsteroidNotice"});
}

TEST_F(AsteroidFile, AnAsteroidNumberFindsItsRecordInAFileWithGaps) {
    // A leading letter or tilde is a base-62 digit worth ten thousands: A is 10, giving 100345,
    // and ~ is 61 with a base-62 remainder of 1, giving 620001. The provisional designation has no
    // number but still takes record 3.
    Load({Orbit("00001", "(1) Ceres"), Orbit("00004", "(4) Vesta"), Orbit("K22O15U", "2022 OU15"),
          Orbit("A0345", "(100345) Example"), Orbit("~0001", "(620001) Far")});
    ASSERT_EQ(AsteroidCount, 5);
    // Record 0 means not found. Numbers 3 and 5 are valid record positions but not asteroid
    // numbers in this file, so they catch a lookup that confuses the two; 0 must not match the
    // unnumbered record.
    const struct {
        int32_t number, record;
    } cases[] = {{1, 1}, {4, 2}, {2, 0}, {3, 0}, {100345, 4}, {620001, 5}, {0, 0}, {-4, 0}, {5, 0}};
    for (const auto& c : cases) EXPECT_EQ(AsteroidRecordOfNumber(c.number), c.record) << c.number;
    // The number counts only inside a closed pair of parentheses, with leading blanks allowed;
    // otherwise the result is 0, even for a name that starts with digits.
    EXPECT_EQ(orbits::AsteroidNumberInName("(4) Vesta"), 4);
    EXPECT_EQ(orbits::AsteroidNumberInName("  (100345) Example"), 100345);
    EXPECT_EQ(orbits::AsteroidNumberInName("2022 OU15"), 0);
    EXPECT_EQ(orbits::AsteroidNumberInName("(4 Vesta"), 0);
}

}  // namespace
