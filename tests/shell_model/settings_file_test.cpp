// "./vm.cfg" through exit and start, single lines as the reader takes them, and the exit
// command's files when a write fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <unistd.h>

#include "state/colour_files.h"
#include "state/colours.h"
#include "state/site_files.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "shell/model/settings_file.h"
#include "state/display_switches.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "shell/model/startup_loader.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

class SettingsFile : public fixture::FolderTest {
protected:
    // Starts the program on the folder and runs the exit command.
    std::vector<std::string> StartAndExit() {
        fixture::ResetModel();
        SetAstro(&astro);
        TRecordingWindow w;
        shell::FormCreate(w);
        shell::FormActivate(w);
        const shell::TExitOutcome exit = shell::ExitCommand([] { return TWindowGeometry{1200, 760, 20, 30}; });
        EXPECT_TRUE(exit.Close);
        EXPECT_EQ(exit.Message, "");
        return vcl::ReadAllLines(shell::SettingsFile);
    }
};

TEST_F(SettingsFile, RoundTripsThroughExitAndStart) {
    const auto original = fixture::SettingsLines();
    const auto first = StartAndExit();
    ASSERT_EQ(first.size(), 115u);
    // Every line the reader uses comes back as it was, except those the start-up sets itself:
    // 1, 2 (the centre follows the view direction at the clock time), 66 (the spare overlay is switched on at every start), 71
    // (the home azimuth is taken from "./prefazy.txt"), 80 (every start computes 4000
    // asteroids).
    for (size_t i = 0; i < 115; ++i) {
        const int line = static_cast<int>(i) + 1;
        if (line == 1 || line == 2) EXPECT_NE(first[i], original[i]);
        else if (line == 66) EXPECT_EQ(first[i], "1");
        else if (line == 71) EXPECT_EQ(first[i], "180");
        else if (line == 80) EXPECT_EQ(first[i], "4000");
        else EXPECT_EQ(first[i], original[i]) << "line " << line;
    }
    // A file the program wrote reads back to itself, all 115 lines.
    EXPECT_EQ(StartAndExit(), first);
    EXPECT_EQ(vcl::ReadAllLines("./celvo2.txt"), (std::vector<std::string>{"1200", "760", "20", "30"}));
}

TEST_F(SettingsFile, LinesAsTheReaderTakesThem) {
    struct Case {
        int line;
        const char* text;
        std::function<bool()> check;
    };
    const Case cases[] = {
        {80, "9000", [] { return AsteroidLimit == 4000 && controls::GetText("Edit55") == "4000"; }},
        {56, "0", [] { return ShowPlanets == 1; }},
        {57, "1322", [] { return MapScale == 1322; }},
        {9, "-70,5", [] { return ObserverLongitude == -70.5L && ObserverLongitudeCopy == -70.5L; }},
        {8, "-33,9", [] { return ObserverLatitude == -33.9L; }},
        {60, "N", [] { return ObserverLatitude == -33.9L; }},  // the caption lines change no sign
        {97, "9", [] { return WheelNotchDivider == 5; }},      // through its spin edit, 1 .. 5
        {97, "0", [] { return WheelNotchDivider == 1; }},
        {74, "1", [] { return EquatorialGridFlag == 1 && controls::IsChecked("CheckBox1"); }},
        {98, "1", [] { return controls::IsChecked("Mapa.CheckBox35"); }},
        {70, "12", [] { return CurrentHorizonNumber == 12 && controls::GetText("Panel122") == "12"; }},
        {72, "Opis", [] { return controls::GetText("Label705") == "Opis"; }},
        {87, "12,5", [] { return LimitMagnitudes.Messier == 12.5 && controls::GetText("Label216") == "12,5"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        shell::ApplySettingsLine(c.line, c.text);
        EXPECT_TRUE(c.check());
    }
    EXPECT_THROW(shell::ApplySettingsLine(56, "abc"), vcl::EConvertError);
    EXPECT_THROW(shell::ApplySettingsLine(42, "x"), vcl::EConvertError);
    EXPECT_THROW(shell::ApplySettingsLine(1, ""), vcl::EConvertError);
    EXPECT_THROW(shell::ApplySettingsLine(116, "0"), vcl::EListError);
}

TEST_F(SettingsFile, WritesWholeNumbersAndSmallValuesInTheirForms) {
    MapScale = 1322;
    CentreRA = 0.000001L;
    CentreDec = -5.5L;
    const auto lines = shell::SettingsFileLines();
    EXPECT_EQ(lines[56], "1322");
    EXPECT_EQ(lines[0], "1E-6");
    EXPECT_EQ(lines[1], "-5,5");
    EXPECT_EQ(lines[93], "0");
    for (int i = 106; i < 115; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], "0");
}

// A line that is not a number, or one its field cannot hold, refuses the whole file: nothing
// of it is applied, and the error names the file and the line.
TEST_F(SettingsFile, ABadOrOutOfRangeLineRefusesTheWholeFile) {
    struct Case {
        int line;
        const char* text;
    };
    const Case cases[] = {{41, ""},           {11, "2147483647"}, {18, "-2147483648"}, {34, "2147483647"},
                          {70, "-2147483648"}, {59, "1E300"},      {8, "nan"},         {57, "0"},
                          {10, "99999999999"}, {2, "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto lines = fixture::SettingsLines();
        lines[static_cast<size_t>(c.line - 1)] = c.text;
        if (c.line == 41) lines.resize(40);  // a short file: line 41 reads empty
        folder.Put("vm.cfg", fixture::Lines(lines));
        fixture::ResetModel();
        DsoTypeFilter = TDsoTypeFilter{};
        try {
            shell::ReadSettingsFile();
            ADD_FAILURE() << "accepted";
        } catch (const vcl::EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find("(./vm.cfg, line " + std::to_string(c.line) + ")"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(DsoTypeFilter.SupernovaRemnants, 0);  // line 40: not applied either
        EXPECT_EQ(UiLanguage, "");
        EXPECT_EQ(MapScale, 1000);
        EXPECT_FALSE(vcl::IsLoaded("./vm.cfg"));
    }
}

// The exit writes each of its files on its own, whole or not at all. A file that cannot be
// written is named with the system's reason and keeps the window open; the others are saved.
TEST_F(SettingsFile, ExitFilesAreWholeWhenAWriteFails) {
    const std::string oldColours = folder.Get("colours.txt");
    const std::string oldSettings = folder.Get("vm.cfg");
    TRecordingWindow w;
    shell::FormActivate(w);
    ColourTable[1] = 4242;
    MapScale = 2500;
    const auto exitNow = [] { return shell::ExitCommand([] { return TWindowGeometry{1, 2, 3, 4}; }); };

    // One file in the way of each kind: a directory where the file was, or the settings file
    // made read-only. Each is named, the window stays, the others are saved all the same.
    const struct {
        const char* file;
        bool readOnly;  // else a directory
        const char* reason;
    } blocked[] = {
        {"vm.cfg", true, "Cannot write file: ./vm.cfg (the file is write-protected)"},
        {"vm.cfg", false, "Cannot write file: ./vm.cfg (not a file)"},
        {"celvo2.txt", false, "Cannot write file: ./celvo2.txt (not a file)"},
        {"colours.txt", false, "Is a directory, not a file: ./colours.txt"},
    };
    for (const auto& b : blocked) {
        SCOPED_TRACE(std::string(b.file) + (b.readOnly ? " read-only" : " a directory"));
        folder.Put("vm.cfg", oldSettings);
        folder.Put("celvo2.txt", "800\r\n600\r\n0\r\n0\r\n");
        folder.Put("colours.txt", oldColours);
        const std::filesystem::path path = folder.path() / b.file;
        const std::string before = folder.Get(b.file);
        if (b.readOnly) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
        } else {
            std::filesystem::remove(path);
            std::filesystem::create_directory(path);
        }
        const shell::TExitOutcome exit = exitNow();
        EXPECT_FALSE(exit.Close);
        EXPECT_EQ(exit.Message.find(b.reason), 0u) << exit.Message;
        EXPECT_NE(exit.Message.find("The program stays open"), std::string::npos) << exit.Message;
        if (b.readOnly) {
            EXPECT_EQ(folder.Get(b.file), before);
            std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(path));
            std::filesystem::remove(path);
        }
        const std::map<std::string, std::pair<size_t, std::string>> saved = {
            {"vm.cfg", {56, "2500"}}, {"celvo2.txt", {0, "1"}}, {"colours.txt", {0, "4242"}}};
        for (const auto& [f, line] : saved) {
            if (f == b.file) continue;
            const auto lines = vcl::ReadAllLines("./" + f);
            ASSERT_GT(lines.size(), line.first) << f;
            EXPECT_EQ(lines[line.first], line.second) << f;
        }
    }
    // The file freed, the next exit saves it and lets the window close.
    folder.Put("colours.txt", oldColours);
    const shell::TExitOutcome freed = exitNow();
    EXPECT_TRUE(freed.Close);
    EXPECT_EQ(freed.Message, "");
    EXPECT_EQ(vcl::ReadAllLines("./colours.txt")[0], "4242");

    // A folder that cannot be written (read-only, full): every file stays as it was, each is
    // named with the system's reason, and the window stays.
    folder.Put("celvo2.txt", "800\r\n600\r\n0\r\n0\r\n");
    folder.Put("vm.cfg", oldSettings);
    folder.Put("colours.txt", oldColours);
    vcl::SetWriteFaultForTests(EROFS);
    const shell::TExitOutcome full = exitNow();
    vcl::SetWriteFaultForTests(0);
    EXPECT_FALSE(full.Close);
    for (const char* name : {"./vm.cfg", "./celvo2.txt", "./colours.txt"})
        EXPECT_NE(full.Message.find(std::string("Cannot write file: ") + name + " (the file system is read-only)"),
                  std::string::npos)
            << full.Message;
    EXPECT_EQ(folder.Get("vm.cfg"), oldSettings);
    EXPECT_EQ(folder.Get("celvo2.txt"), "800\r\n600\r\n0\r\n0\r\n");
    EXPECT_EQ(folder.Get("colours.txt"), oldColours);
}

// After a start-up that stopped, and in a folder another copy of the program holds, the exit
// writes none of its files: it says why, once, and lets the window close.
TEST_F(SettingsFile, AnExitThatMayNotSaveSaysWhyAndCloses) {
    const std::string settings = folder.Get("vm.cfg"), colours = folder.Get("colours.txt");
    const std::string geometry = folder.Get("celvo2.txt");
    const auto unchanged = [&] {
        EXPECT_EQ(folder.Get("vm.cfg"), settings);
        EXPECT_EQ(folder.Get("colours.txt"), colours);
        EXPECT_EQ(folder.Get("celvo2.txt"), geometry);
    };
    {
        SCOPED_TRACE("read-only");
        TRecordingWindow w;
        shell::FormActivate(w);
        MapScale = 2500;
        vcl::SetFolderReadOnly(true);
        const shell::TExitOutcome exit = shell::ExitCommand([] { return TWindowGeometry{1, 2, 3, 4}; });
        vcl::SetFolderReadOnly(false);
        EXPECT_TRUE(exit.Close);
        EXPECT_EQ(exit.Message,
                  "Not saved: ./vm.cfg, ./celvo2.txt, ./colours.txt (another copy of the program runs on this folder; "
                  "this one only reads its files)");
        unchanged();
    }
    {
        // The start-up stopped after it read the settings and the colours (the picture of the
        // display mode, applied once the colours are read, is damaged).
        SCOPED_TRACE("stopped");
        fixture::ResetModel();
        TRecordingWindow w;
        w.failing = "Button4Click";
        EXPECT_THROW(shell::FormActivate(w), vcl::EInOutError);
        ASSERT_FALSE(StartupStoppedAt.empty());
        ASSERT_TRUE(vcl::IsLoaded("./vm.cfg"));
        MapScale = 2500;
        const shell::TExitOutcome exit = shell::ExitCommand([] { return TWindowGeometry{1, 2, 3, 4}; });
        EXPECT_TRUE(exit.Close);
        EXPECT_EQ(exit.Message, "Not saved: ./vm.cfg, ./celvo2.txt, ./colours.txt (the start-up stopped before it read "
                                "all the settings; the files are kept as they were)");
        // Nor does the settings panel's save write the settings file.
        EXPECT_THROW(shell::WriteSettingsFile(), vcl::EInOutError);
        unchanged();
    }
}

// A save writes only files whose values were read: with a file missing at start-up, the exit
// leaves the files that would get values never loaded as they were, and says which.
TEST_F(SettingsFile, ExitWritesOnlyFilesWhoseValuesWereRead) {
    struct Case {
        const char* missing;
        std::vector<const char*> kept;     // refused: unchanged byte for byte
        std::vector<const char*> written;  // saved as usual
    };
    const Case cases[] = {
        // the shipped file takes its place at start (line 71 comes from it): every file is saved
        {"prefazy.txt", {}, {"vm.cfg", "celvo2.txt", "colours.txt"}},
        {"celvo2.txt", {}, {"vm.cfg", "celvo2.txt", "colours.txt"}},  // written from the window
        {"PRIVATE/horuser.txt", {}, {"vm.cfg", "celvo2.txt", "colours.txt"}},
        // the shipped file takes its place at start: every file is saved
        {"vm.cfg", {}, {"vm.cfg", "celvo2.txt", "colours.txt"}},
        {"colours.txt", {}, {"vm.cfg", "celvo2.txt", "colours.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        std::filesystem::remove(folder.path() / c.missing);
        std::map<std::string, std::string> before;
        for (const char* f : {"vm.cfg", "celvo2.txt", "colours.txt"}) before[f] = folder.Get(f);
        TRecordingWindow w;
        try {
            shell::FormActivate(w);
        } catch (const vcl::EInOutError&) {
        }
        // The user's changes, which a save that goes through carries.
        MapScale = 2500;
        ColourTable[1] = 4242;
        const shell::TExitOutcome exit = shell::ExitCommand([] { return TWindowGeometry{1201, 761, 21, 31}; });
        const std::string& message = exit.Message;
        EXPECT_EQ(exit.Close, c.kept.empty());
        EXPECT_EQ(message.empty(), c.kept.empty()) << message;
        if (!c.kept.empty()) { EXPECT_NE(message.find(c.missing), std::string::npos) << message; }
        for (const char* f : c.kept) EXPECT_EQ(folder.Get(f), before[f]) << f;
        const std::map<std::string, std::pair<size_t, std::string>> changed = {
            {"vm.cfg", {56, "2500"}}, {"celvo2.txt", {0, "1201"}}, {"colours.txt", {0, "4242"}}};
        for (const char* f : c.written) {
            const auto lines = vcl::ReadAllLines(std::string("./") + f);
            const auto& [line, text] = changed.at(f);
            ASSERT_GT(lines.size(), line) << f;
            EXPECT_EQ(lines[line], text) << f;
        }
        if (std::string(c.missing) == "PRIVATE/horuser.txt") { EXPECT_FALSE(std::filesystem::exists(folder.path() / c.missing)); }
    }
}

// A file the exit rewrites that holds far more than the program reads of it (a colour file of
// 20 MB, of which the table takes 200 lines) is never cut down to that part: the exit keeps it
// and says so, and writes the others.
TEST_F(SettingsFile, TheExitCutsNoFileWithoutAWord) {
    std::string big = folder.Get("colours.txt");
    while (big.size() <= 20u * 1024 * 1024) big += "12345\r\n";
    folder.Put("colours.txt", big);
    TRecordingWindow w;
    shell::FormActivate(w);
    MapScale = 2500;
    const shell::TExitOutcome exit = shell::ExitCommand([] { return TWindowGeometry{1201, 761, 21, 31}; });
    EXPECT_FALSE(exit.Close);
    EXPECT_NE(exit.Message.find("Not saved: ./colours.txt holds 20 MB"), std::string::npos) << exit.Message;
    EXPECT_EQ(folder.Get("colours.txt"), big);
    EXPECT_EQ(vcl::ReadAllLines("./vm.cfg")[56], "2500");
}

TEST_F(SettingsFile, ExitWithPrintColoursWritesThePrintFileOnly) {
    TRecordingWindow w;
    shell::FormActivate(w);
    const std::string screen = folder.Get("colours.txt");
    // The print set shown, but never read: not saved.
    PrinterColoursActive = 1;
    EXPECT_FALSE(shell::ExitCommand([] { return TWindowGeometry{}; }).Close);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "colours_to_print.txt"));
    // Read, changed and saved.
    folder.Put("colours_to_print.txt", fixture::Lines(std::vector<std::string>(200, "7")));
    LoadPrintSet();
    ColourTable[5] = 99;
    EXPECT_TRUE(shell::ExitCommand([] { return TWindowGeometry{}; }).Close);
    const auto print = vcl::ReadAllLines("./colours_to_print.txt");
    ASSERT_EQ(print.size(), 200u);
    EXPECT_EQ(print[4], "99");
    EXPECT_EQ(folder.Get("colours.txt"), screen);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "colours2.txt"));
}

}  // namespace
