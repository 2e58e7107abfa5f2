// The loaders of the catalogues and small start-up files: the column rules, the edge cases
// of their layouts, and files longer than their tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "appearance/model/camera_frame.h"
#include "state/control_text.h"
#include "state/display_mode.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "state/columns.h"
#include "state/control_store.h"
#include "state/deep_sky.h"
#include "state/startup_files.h"
#include "shell/model/startup_file_readers.h"
#include "state/text_catalogues.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"

using fixture::At;
using fixture::Lines;

namespace {

// Runs the catalogue and start-up loaders on tiny files written by the tests themselves. A test
// puts a file into the temporary program folder, calls its loader, then checks the global tables
// or the control store the loader filled. Those globals outlive a test, so the model is reset both
// before and after it. The astro object is a member of the fixture, so TearDown clears the global
// pointer before the members are destroyed.
class Loaders : public ::testing::Test {
protected:
    void SetUp() override {
        SetAstro(&astro);
        fixture::ResetModel();
    }
    void TearDown() override {
        SetAstro(nullptr);
        fixture::ResetModel();
    }
    TCelvoAstro astro;
    TempProgramFolder folder;
};

// Builds one fixed-column line with the number right-aligned in columns 5-8, the size from column
// 44 and its unit in column 50. The position is the same for any number: 01 h 30,0 min and +10
// degrees 30 minutes, which the loader turns into 1 + 30/60 = 1.5 hours and 10.5 degrees.
std::string Ngc(int number, const std::string& size, char unit) {
    char num[8];
    std::snprintf(num, sizeof num, "%4d", number);
    std::string l = At("NGC", 5, num);
    l = At(l, 18, "01");
    l = At(l, 21, "30,0");
    l = At(l, 26, "+");
    l = At(l, 27, "10");
    l = At(l, 30, "30");
    l = At(l, 34, " 9,9");
    l = At(l, 44, size);
    return At(l, 50, std::string(1, unit));
}

TEST_F(Loaders, ColumnsCountCharactersAndStopAtTheLineEnd) {
    // Columns count from 1 and both bounds are included. A range running past the end is cut
    // short, and one starting after it gives an empty text.
    EXPECT_EQ(shell::Cols("abc", 2, 5), "bc");
    EXPECT_EQ(shell::Cols("abc", 4, 6), "");
    // The two digits stand in columns 7 and 8 only when letters are counted. In UTF-8 bytes the
    // same range would give the tail of the last Polish letter and a blank.
    EXPECT_EQ(shell::Cols("Łódź  12", 7, 8), "12");  // Polish letters are one column each
    EXPECT_EQ(shell::IntField(" 12"), 12);
    // Blanks are accepted before a number but not after it, so a field cut one column too wide
    // fails even though its digits are right.
    EXPECT_THROW(shell::IntField("12 "), vcl::EConvertError);
    EXPECT_THROW(shell::IntField(""), vcl::EConvertError);
    EXPECT_THROW(shell::NumField("1.5"), vcl::EConvertError);
    EXPECT_EQ(shell::NumField(" 1,5"), 1.5L);
}

TEST_F(Loaders, NgcSizesAndTheEndMarker) {
    // Unit m multiplies by 60, so 12 becomes 720 arc seconds, while s keeps 12 and a blank size
    // gives 0. The dashes end the reading: number 4 behind them is not stored and the highest
    // number stays 3.
    folder.Put("ngc_2000_sac.txt", Lines({Ngc(1, "   12", 'm'), Ngc(2, "   12", 's'), Ngc(3, "     ", 'm'),
                                          " ---", Ngc(4, "   12", 'm')}));
    shell::LoadNgc();
    EXPECT_EQ(NgcTable[1].SizeArcsec, 720);
    EXPECT_EQ(NgcTable[2].SizeArcsec, 12);
    EXPECT_EQ(NgcTable[3].SizeArcsec, 0);
    EXPECT_EQ(NgcTable[1].Magnitude, 14.0);
    EXPECT_DOUBLE_EQ(NgcTable[1].RaHours, 1.5);
    EXPECT_DOUBLE_EQ(NgcTable[1].DecDegrees, 10.5);
    EXPECT_EQ(NgcMaxNumber, 3);
    EXPECT_TRUE(NgcLines[4].empty());
}

TEST_F(Loaders, ConstellationBoundaries) {
    // A separator opens an outline and two in a row end the file, so the pair of nines is not read
    // and the closing separators do not count as a second outline.
    folder.Put("vm_gran_kon_2000.txt", Lines({" --", "1,5", "10", " --", " --", "9", "9"}));
    shell::LoadConstellationBoundaries();
    EXPECT_EQ(BoundaryOutlineCount, 1);
    EXPECT_EQ(BoundaryPointCount[1], 1);
    EXPECT_EQ(ConstellationBoundaries[1][1].RaHours, 1.5);
    EXPECT_EQ(ConstellationBoundaries[1][1].DecDegrees, 10);
    // Without its two closing separators the file ends in a conversion error.
    folder.Put("vm_gran_kon_2000.txt", Lines({" --", "1,5", "10"}));
    EXPECT_THROW(shell::LoadConstellationBoundaries(), vcl::EConvertError);
}

TEST_F(Loaders, SmallFilesAsTheLoaderReadsThem) {
    folder.Put("startmax.txt", Lines({"0", "1", "1", "0", "0", "0", "0", "0", "0"}));
    shell::LoadStartChoices();
    shell::ApplyStartModeChoices();
    EXPECT_TRUE(ControlStore().Checked["RadioButton30"]);
    EXPECT_EQ(DisplayMode, 2);

    // With two lines in the file, the second one is the language that stays.
    folder.Put("jezyk.txt", Lines({"polski", "latin"}));
    shell::LoadConstellationLanguage();
    EXPECT_EQ(ConstellationLanguage, "latin");

    // The check box shows the opposite of the flag: tips at start are on, the box is clear.
    folder.Put("tips.txt", Lines({" 1"}));
    shell::LoadTipsFlag();
    EXPECT_EQ(TipsAtStart, 1);
    EXPECT_FALSE(ControlStore().Checked["CheckBox28"]);

    // Only a hyphen in column 11, right behind a ten-character date, becomes a blank. The second
    // line has just ten characters and so no column 11 to change, and the third already has its
    // blank.
    folder.Put("aktu.txt", Lines({"2024-01-01-tekst", "0123456789", "2024-01-02 bez zmiany"}));
    shell::NormaliseNews();
    EXPECT_EQ(ControlStore().Lines["Memo18"],
              (std::vector<std::string>{"2024-01-01 tekst", "0123456789", "2024-01-02 bez zmiany"}));

    folder.Put("prefazy.txt", Lines({"12,5", "200"}));
    shell::LoadWheelAndHomeAzimuth();
    EXPECT_EQ(WheelZoomFactor, 1.3);  // the spin edit holds at most 130 per cent

    // 76.63 minutes are also shown as degrees, 76.63 / 60 = 1.277, rounded to 1,3. For 28.44 the
    // degrees are left out but the blanks before them remain.
    EXPECT_EQ(appearance::CcdFrameLine(22.3, 76.63), "22,3 mm   76,6`   1,3 °");
    EXPECT_EQ(appearance::CcdFrameLine(7.4, 28.44), "7,4 mm   28,4`   ");

    // An empty news file must stay empty, without gaining a line end.
    folder.Put("aktu.txt", "");
    shell::NormaliseNews();
    EXPECT_EQ(folder.Get("aktu.txt"), "");
}

TEST_F(Loaders, FilmCaptionDefaultsAreWrittenOnlyWhenMissing) {
    folder.Put("napisy_film.txt", "moje\r\n");
    shell::WriteFilmCaptionDefaults();
    EXPECT_EQ(folder.Get("napisy_film.txt"), "moje\r\n");
    // The file holds one line and none of the three values expected below, so these must come from
    // the code and not from the file.
    shell::ReadFilmCaptions();
    EXPECT_EQ(ControlStore().Value["SpinEdit17"], 310);
    EXPECT_EQ(controls::GetText("Edit106"), "film\\");
    EXPECT_EQ(ControlStore().FontColour["Label657"], 6348799u);
}

TEST_F(Loaders, TheEnglishStarFileGivesTheCount) {
    auto star = [](const char* mag) { return At(At(At("  1,0", 14, "  10,0"), 27, mag), 49, "G"); };
    folder.Put("cat_mis_65.txt", Lines({star("01000"), star("02000"), star("03000")}));
    // The Polish file has three stars and the English one two lines, so the count is 2 although
    // all three Polish stars are loaded. List 0 is the Polish one, and its size of 4 includes the
    // unused entry 0. A magnitude of 03000 thousandths reads as 3.0.
    folder.Put("cat_mis_65_eng.txt", Lines({star("01000"), "not a star"}));
    shell::LoadBrightStars();
    EXPECT_EQ(BrightStarCount, 2);
    EXPECT_EQ(BrightStarLines[0].size(), 4u);
    EXPECT_TRUE(BrightStars[0][3].Valid);
    EXPECT_DOUBLE_EQ(BrightStars[0][3].Magnitude, 3.0);
    EXPECT_FALSE(BrightStars[1][2].Valid);  // the star layer raises the conversion error there
}

// The star zones' one-buffer reader gives the lines the line-by-line reader gives, whatever
// the line ends, and refuses a file one line longer than its table.
TEST_F(Loaders, ALineBlockHoldsTheLinesOfTheLineReader) {
    const std::string texts[] = {
        "a\r\nbb\r\n\r\nccc\r\n",  // CR LF, an empty line
        "a\nbb\rccc\r\n\n",           // LF, CR, then an empty last line
        "no end",                     // a last line without its end
        "\xB9\xE6\r\n  1,0 \xA3\r",     // Windows-1250 letters decoded
        "",
        "\r\n\r\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        folder.Put("zone.txt", text);
        const TLineTable table = shell::ReadLineTable("./zone.txt", 10);
        const TLineBlock block = shell::ReadLineBlock("./zone.txt", 10);
        // The sizes must agree before the loop indexes both containers, hence an assertion that
        // stops the test.
        ASSERT_EQ(block.size(), table.size());
        for (size_t k = 0; k < table.size(); ++k) EXPECT_EQ(block[k], table[k]) << k;
    }
    folder.Put("zone.txt", "1\r\n2\r\n3\r\n");
    // The limit counts lines without entry 0: three lines fit a limit of 3 and give a size of 4.
    EXPECT_EQ(shell::ReadLineBlock("./zone.txt", 3).size(), 4u);
    EXPECT_THROW(shell::ReadLineBlock("./zone.txt", 2), vcl::EInOutError);
    TLineBlock kept;
    kept.push_back("first");
    // A new block already has its entry 0, so the first line pushed gets index 1. Two more lines
    // bring it to exactly 3, the last one counting without a line end. The next append is refused
    // and leaves the size at 4.
    EXPECT_TRUE(kept.AppendText("second\nthird", 3));
    EXPECT_FALSE(kept.AppendText("fourth", 3));
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[1], "first");
    EXPECT_EQ(kept[3], "third");
    // A copy holds lines of its own: changing the block leaves them.
    const TLineBlock copy = kept;
    kept.push_back("fourth");
    kept.shrink_to_fit();
    EXPECT_EQ(kept[4], "fourth");
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[2], "second");
    EXPECT_EQ(copy.back(), "third");
}

// A file longer than its table is refused with the input/output error naming it.
TEST_F(Loaders, AFileLongerThanItsTableIsRefused) {
    auto many = [](int n, const std::string& line) { return Lines(std::vector<std::string>(static_cast<size_t>(n), line)); };
    struct Case {
        const char* file;
        std::string contents;
        std::function<void()> load;
    };
    // 500 steps would need 10,001 points of a slot's 10,000.
    std::string track = Lines({"Mars", "500", "1", "1"});
    // One outline of 1551 points, left without closing separators. The loader must refuse it while
    // still reading points, because reaching the end would raise a conversion error instead.
    std::string boundaries = " --\r\n";
    for (int i = 0; i < 1551; ++i) boundaries += "1\r\n2\r\n";
    // Most entries simply have too many lines, such as 89 for the 88 constellations. The NGC entry
    // has a single line whose number, 9000, lies outside the table, and the ephemeris entry is
    // refused for the step count in its header.
    const Case cases[] = {
        {"meteory.txt", many(151, "x"), shell::LoadMeteorShowers},
        {"tips_pol.txt", many(112, "x"), shell::LoadTips},
        {"Soft00Cmt.txt", many(1001, "x"), shell::LoadComets},
        {"WCP2.txt", many(501, "x"), shell::LoadGrsTransits},
        {"konstelacje.txt", many(89, "x"), shell::LoadConstellationAbbrevs},
        {"mess_2000_new.txt",
         many(111, At(At(At(At(At(At(At("M", 24, "05"), 27, "34"), 30, "5"), 32, "+"), 33, "22"), 36, "01"), 40, " 8,4")),
         shell::LoadMessier},
        {"ngc_2000_sac.txt", Lines({Ngc(9000, "   12", 'm')}), shell::LoadNgc},
        {"collinder_size.txt", many(501, "  1   1"), shell::LoadClusterSizes},
        {"links.txt", many(21, "x"), shell::LoadOfficeLinks},
        {"efemerydy_5.txt", track, shell::LoadEphemerisTracks},
        {"vm_gran_kon_2000.txt", boundaries, shell::LoadConstellationBoundaries},
        {"solecl_partial.txt", many(501, "1"), shell::LoadEclipseTables},
    };
    // The companion files exist but are empty, so that a missing one cannot be what raises the
    // error.
    folder.Put("tips_eng.txt", "");
    folder.Put("melotte_size.txt", "");
    for (const char* f : {"lunecl_tot_JD.txt", "solecl_total.txt", "lunecl_partial_JD.txt"}) folder.Put(f, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        folder.Put(c.file, c.contents);
        try {
            c.load();
            ADD_FAILURE() << "accepted";
        } catch (const vcl::EInOutError& e) {
            // The message must name the overlong file itself. An exception of another type is not
            // caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

}  // namespace
