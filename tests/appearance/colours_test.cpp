/*
 * Checks which colour file each load, save, switch and exit uses, and what that does to the table
 * and to the two flags, PrinterColoursActive and ColourSet. The fixture puts four files into a
 * temporary program folder, each with its own range of values, so a single entry tells which file
 * it came from. Table and flags are global, so SetUp resets them, and the table-driven tests call
 * it again for each row. The remaining tests chain several calls, or make a read or write fail and
 * check that the old state survives.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>

#include "state/colour_files.h"
#include "state/colours.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"

namespace {

// A colour file of `lines` lines whose entry k holds base + k.
std::string ColourFileText(int base, int lines) {
    std::string s;
    for (int k = 1; k <= lines; ++k) s += std::to_string(base + k) + "\r\n";
    return s;
}

std::string Repeat(const std::string& line, int times) {
    std::string s;
    for (int k = 0; k < times; ++k) s += line;
    return s;
}

// Entries count from 1; element 0 is left alone.
void FillTable(int32_t value) {
    for (int k = 1; k <= ColourTableSize; ++k) ColourTable[k] = value;
}

// The four colour files, told apart by their values: screen 1000 + k, second 2000 + k,
// print 3000 + k, defaults 4000 + k.
class ColourFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Put("colours.txt", ColourFileText(1000, 200));
        folder.Put("colours2.txt", ColourFileText(2000, 200));
        folder.Put("colours_to_print.txt", ColourFileText(3000, 200));
        folder.Put("colours_default.txt", ColourFileText(4000, 200));
        // No fixture file holds 7, so an entry that still reads 7 was not loaded.
        FillTable(7);
        PrinterColoursActive = 0;
        ColourSet = 1;
        EditedColourSlot = 5;
        // The start-up load works once and then refuses. Without this reset, a test running after
        // another start-up load would find its table untouched.
        ResetStartUpColours();
    }
    TempProgramFolder folder;
};

// Each row sets the two flags, runs one event and checks flags, table and file. Start values
// mostly differ from the expected ones, so that a flag the event should set cannot be right by
// chance.
TEST_F(ColourFiles, StateTransitions) {
    struct Case {
        const char* event;
        int32_t printBefore, setBefore;
        std::function<void()> act;
        int32_t printAfter, setAfter;
        // Entry 150 lies past the first hundred, so it separates a full load from a short one: the
        // second set gives 2001 and leaves 7.
        int32_t entry1, entry150;  // what the table holds afterwards (7: unchanged)
        const char* written;       // file written, or nullptr
        int writtenLines;
    };
    // Loading or saving a screen set selects its number, but only loading clears the print flag.
    // Defaults clear the print flag and keep the set number. At exit the print flag decides first:
    // with print 1 and set 2 the print file is written, not the second set.
    const Case cases[] = {
        {"start-up", 1, 2, [] { LoadStartUpColours(); }, 0, 1, 1001, 1150, nullptr, 0},
        {"load first screen set", 1, 2, LoadFirstScreenSet, 0, 1, 1001, 1150, nullptr, 0},
        {"load second screen set", 1, 1, LoadSecondScreenSet, 0, 2, 2001, 7, nullptr, 0},
        {"load print set", 0, 2, LoadPrintSet, 1, 2, 3001, 3150, nullptr, 0},
        {"load defaults", 1, 2, LoadDefaultColours, 0, 2, 4001, 7, nullptr, 0},
        {"save first screen set", 1, 2, SaveFirstScreenSet, 1, 1, 7, 7, "colours.txt", 200},
        {"save second screen set", 0, 1, SaveSecondScreenSet, 0, 2, 7, 7, "colours2.txt", 100},
        {"save print set", 1, 2, SavePrintSet, 1, 2, 7, 7, "colours_to_print.txt", 200},
        {"print switch while off", 0, 2, [] { EXPECT_TRUE(SwitchPrintColours()); }, 1, 2, 3001,
         3150, nullptr, 0},
        {"print switch while on", 1, 2, [] { EXPECT_FALSE(SwitchPrintColours()); }, 0, 1, 1001,
         1150, nullptr, 0},
        {"back to screen colours", 1, 2, BackToScreenColours, 0, 1, 1001, 1150, nullptr, 0},
        {"exit, print set", 1, 2, SaveColoursAtExit, 1, 2, 7, 7, "colours_to_print.txt", 200},
        {"exit, first set", 0, 1, SaveColoursAtExit, 0, 1, 7, 7, "colours.txt", 200},
        {"exit, second set", 0, 2, SaveColoursAtExit, 0, 2, 7, 7, "colours2.txt", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Called by hand to put back the files, table and start-up mark that the previous row
        // changed. The flags follow it, since SetUp overwrites them.
        SetUp();
        PrinterColoursActive = c.printBefore;
        ColourSet = c.setBefore;
        c.act();
        EXPECT_EQ(PrinterColoursActive, c.printAfter);
        EXPECT_EQ(ColourSet, c.setAfter);
        EXPECT_EQ(ColourTable[1], c.entry1);
        EXPECT_EQ(ColourTable[150], c.entry150);
        if (c.written) {
            EXPECT_EQ(folder.Get(c.written), Repeat("7\r\n", c.writtenLines));
        }
    }
}

// The switch does not remember the set it came from: switching back loads the first screen set
// even though the second was showing, and entry 150, which the second set never filled, ends as
// 1150.
TEST_F(ColourFiles, PrintSwitchTwiceReturnsToTheFirstScreenSet) {
    LoadSecondScreenSet();
    SwitchPrintColours();
    SwitchPrintColours();
    EXPECT_EQ(ColourSet, 1);
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(ColourTable[1], 1001);
    EXPECT_EQ(ColourTable[150], 1150);
}

TEST_F(ColourFiles, LaterActivationsKeepTheTableAndItsEdits) {
    EXPECT_TRUE(LoadStartUpColours());
    EXPECT_EQ(EditedColourSlot, 1);
    ColourTable[3] = 255;  // an unsaved edit
    LoadPrintSet();        // and the print set shown
    // A modal window closes: the main window is activated again.
    EXPECT_FALSE(LoadStartUpColours());
    // 3003 is the print file's value: the refused start-up load neither brought back 1003 nor
    // cleared the print flag.
    EXPECT_EQ(ColourTable[3], 3003);
    EXPECT_EQ(PrinterColoursActive, 1);
    LoadFirstScreenSet();
    ColourTable[3] = 255;
    EXPECT_FALSE(LoadStartUpColours());
    EXPECT_EQ(ColourTable[3], 255);
    EXPECT_EQ(ColourSet, 1);
}

// Leaving takes two conditions, the print set active and a non-zero argument. It then loads the
// first screen set, which is what keeps print colours out of the screen file at exit.
TEST_F(ColourFiles, MapPressLeavesThePrintSetForTheScreenSet) {
    LoadPrintSet();
    EXPECT_FALSE(LeavePrintColoursOnMapPress(0));  // not over an always-night sky
    EXPECT_EQ(PrinterColoursActive, 1);
    EXPECT_TRUE(LeavePrintColoursOnMapPress(1));
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(ColourSet, 1);
    EXPECT_EQ(ColourTable[150], 1150);
    // The exit now writes the screen colours back into the screen file, not print colours.
    SaveColoursAtExit();
    EXPECT_EQ(folder.Get("colours.txt"), ColourFileText(1000, 200));
    EXPECT_EQ(folder.Get("colours_to_print.txt"), ColourFileText(3000, 200));
    EXPECT_FALSE(LeavePrintColoursOnMapPress(1));  // screen colours: nothing to leave
}

TEST_F(ColourFiles, RoundTripKeepsNegativeAndHexValues) {
    // "$0000FF" is pure red, the same as 255; values with the high byte set are negative.
    std::string text = "255\r\n$0000FF\r\n-16777201\r\n$FF000010\r\n2147483647\r\n";
    // With the five lines above this makes 200, so entry 6 is 101 and entry 200 is 295. The line
    // after them is not a number, and the load passes because it stops at 200.
    text += ColourFileText(100, 195);
    text += "junk past the end\r\n";
    folder.Put("colours.txt", text);
    LoadFirstScreenSet();
    EXPECT_EQ(ColourTable[1], 255);
    EXPECT_EQ(ColourTable[2], 255);
    EXPECT_EQ(ColourTable[3], -16777201);
    EXPECT_EQ(ColourTable[4], static_cast<int32_t>(0xFF000010u));
    EXPECT_EQ(ColourTable[5], 2147483647);
    EXPECT_EQ(ColourTable[200], 295);
    SaveFirstScreenSet();
    const std::string saved = folder.Get("colours.txt");
    // Saving writes signed decimals: "$0000FF" comes back as 255 and "$FF000010" as -16777200. The
    // first five lines take 5 + 5 + 11 + 11 + 12 = 44 characters.
    EXPECT_EQ(saved.substr(0, 44), "255\r\n255\r\n-16777201\r\n-16777200\r\n2147483647\r\n");
    FillTable(0);
    LoadFirstScreenSet();
    EXPECT_EQ(ColourTable[4], static_cast<int32_t>(0xFF000010u));
    EXPECT_EQ(folder.Get("colours.txt"), saved);
}

// The second screen set is saved and loaded as 100 entries, so the edits sit on both sides of that
// border: -1 in entry 100 must reach the file and -2 in entry 101 must not.
TEST_F(ColourFiles, ShortSetsCarryEntriesOneToHundred) {
    LoadFirstScreenSet();
    ColourTable[100] = -1;
    ColourTable[101] = -2;
    SaveSecondScreenSet();
    EXPECT_EQ(folder.Get("colours2.txt"), ColourFileText(1000, 99) + "-1\r\n");
    FillTable(9);
    LoadSecondScreenSet();
    EXPECT_EQ(ColourTable[1], 1001);
    EXPECT_EQ(ColourTable[100], -1);
    EXPECT_EQ(ColourTable[101], 9);  // 101..200 untouched
    SaveColoursAtExit();             // the exit writes the whole table, 200 lines
    const std::string full = folder.Get("colours2.txt");
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 200);
    // A 100-line defaults file loads; its entries 101..200 are not asked for.
    folder.Put("colours_default.txt", ColourFileText(4000, 100));
    LoadDefaultColours();
    EXPECT_EQ(ColourTable[100], 4100);
    EXPECT_EQ(ColourTable[101], 9);
}

// A load has to read and convert its whole file before it touches the table or the flags.
// Otherwise a failure part way would leave two sets mixed, or point the exit at the wrong file.
TEST_F(ColourFiles, FailedLoadChangesNeitherTableNorFlags) {
    struct Case {
        const char* what;
        const char* file;
        std::string text;
        std::function<void()> load;
        bool missing;
    };
    std::string badLine = ColourFileText(3000, 49) + "12,5\r\n" + ColourFileText(3050, 150);
    const Case cases[] = {
        {"missing print file", "colours_to_print.txt", "", LoadPrintSet, true},
        {"print file with a bad line", "colours_to_print.txt", badLine, LoadPrintSet, false},
        {"short print file", "colours_to_print.txt", ColourFileText(3000, 150), LoadPrintSet,
         false},
        {"second set with a bad line", "colours2.txt", "1\r\n2\r\nx\r\n", LoadSecondScreenSet,
         false},
        {"short defaults file", "colours_default.txt", ColourFileText(4000, 99),
         LoadDefaultColours, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        LoadFirstScreenSet();
        if (c.missing) std::filesystem::remove(folder.path() / c.file);
        else folder.Put(c.file, c.text);
        // A missing file is an input/output error, while a bad line and a file that ends too early
        // are both conversion errors: 150 lines where 200 are needed, or 99 where 100 are.
        if (c.missing) EXPECT_THROW(c.load(), vcl::EInOutError);
        else EXPECT_THROW(c.load(), vcl::EConvertError);
        EXPECT_EQ(PrinterColoursActive, 0);
        EXPECT_EQ(ColourSet, 1);
        for (int k = 1; k <= ColourTableSize; ++k) ASSERT_EQ(ColourTable[k], 1000 + k) << k;
        // So the exit still writes the screen colours into the screen file.
        EXPECT_EQ(ActiveColourFile(), "./colours.txt");
    }
}

TEST_F(ColourFiles, FailedWriteLeavesTheOldFileWhole) {
    LoadFirstScreenSet();
    FillTable(-123456789);  // 200 lines of 11 characters: far beyond the limit below
    // Files may not grow past 300 bytes: the write fails part way, like a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit goes down, so it can be raised again without special rights. With
    // SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
    small.rlim_cur = 300;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is kept in a flag and checked after the limit is lifted, because the limit holds
    // for the whole process.
    bool threw = false;
    try {
        SaveFirstScreenSet();
    } catch (const vcl::EInOutError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(threw);
    EXPECT_EQ(folder.Get("colours.txt"), ColourFileText(1000, 200));
    // Four is the number of files SetUp put there, so a fifth would be a leftover of the failed
    // save.
    int files = 0;  // no temporary file left behind
    for (auto& e : std::filesystem::directory_iterator(folder.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 4);
}

}  // namespace
