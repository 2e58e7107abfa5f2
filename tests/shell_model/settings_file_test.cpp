// "./vm.cfg" through exit and start, single lines as the reader takes them, and the exit
// command's files when a write fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "appearance/model/colours.h"
#include "appearance/model/sites.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/model/control_store.h"
#include "shell/model/settings_file.h"
#include "shell/model/shell_globals.h"
#include "shell/model/startup_loader.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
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
        shell::ExitCommand([&] { w.closed = true; }, [] { return TWindowGeometry{1200, 760, 20, 30}; });
        EXPECT_TRUE(w.closed);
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
        {80, "9000", [] { return AsteroidLimit == 4000 && Controls().GetText("Edit55") == "4000"; }},
        {56, "0", [] { return ShowPlanets == 1; }},
        {57, "1322", [] { return MapScale == 1322; }},
        {9, "-70,5", [] { return ObserverLongitude == -70.5L && ObserverLongitudeCopy == -70.5L; }},
        {8, "-33,9", [] { return ObserverLatitude == -33.9L; }},
        {60, "N", [] { return ObserverLatitude == -33.9L; }},  // the caption lines change no sign
        {97, "9", [] { return WheelNotchDivider == 5; }},      // through its spin edit, 1 .. 5
        {97, "0", [] { return WheelNotchDivider == 1; }},
        {74, "1", [] { return EquatorialGridFlag == 1 && Controls().IsChecked("CheckBox1"); }},
        {98, "1", [] { return Controls().IsChecked("Mapa.CheckBox35"); }},
        {70, "12", [] { return CurrentHorizonNumber == 12 && Controls().GetText("Panel122") == "12"; }},
        {72, "Opis", [] { return Controls().GetText("Label705") == "Opis"; }},
        {87, "12,5", [] { return LimitMagnitudes.Messier == 12.5 && Controls().GetText("Label216") == "12,5"; }},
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

TEST_F(SettingsFile, AShortFileFailsAtItsFirstMissingNumber) {
    auto lines = fixture::SettingsLines();
    lines.resize(40);
    folder.Put("vm.cfg", fixture::Lines(lines));
    DsoTypeFilter = TDsoTypeFilter{};
    EXPECT_THROW(shell::ReadSettingsFile(), vcl::EConvertError);
    EXPECT_EQ(DsoTypeFilter.SupernovaRemnants, 1);  // line 40 was applied
    EXPECT_EQ(DsoTypeFilter.PlanetaryNebulae, 0);   // line 41 did not exist
}

// The exit command writes each of its files whole or not at all.
TEST_F(SettingsFile, ExitFilesAreWholeWhenAWriteFails) {
    const std::string oldColours = folder.Get("colours.txt");
    const std::string oldSettings = folder.Get("vm.cfg");
    TRecordingWindow w;
    shell::FormActivate(w);
    ColourTable[1] = 4242;

    // "./celvo2.txt" cannot be written: "./vm.cfg" is already whole, the colours not touched.
    std::filesystem::remove(folder.path() / "celvo2.txt");
    std::filesystem::create_directory(folder.path() / "celvo2.txt");
    bool closed = false;
    EXPECT_THROW(shell::ExitCommand([&] { closed = true; }, [] { return TWindowGeometry{1, 2, 3, 4}; }),
                 vcl::EInOutError);
    EXPECT_TRUE(closed);
    EXPECT_EQ(vcl::ReadAllLines("./vm.cfg").size(), 115u);
    EXPECT_EQ(folder.Get("colours.txt"), oldColours);

    // "./vm.cfg" cannot be written: the old one stays, the window stays open, nothing else.
    std::filesystem::remove(folder.path() / "celvo2.txt");
    folder.Put("vm.cfg", oldSettings);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    closed = false;
    const bool writable = ::access(folder.path().c_str(), W_OK) == 0;  // root writes anyway
    if (!writable) {
        EXPECT_THROW(shell::ExitCommand([&] { closed = true; }, [] { return TWindowGeometry{1, 2, 3, 4}; }),
                     vcl::EInOutError);
        EXPECT_FALSE(closed);
        EXPECT_EQ(folder.Get("vm.cfg"), oldSettings);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "celvo2.txt"));
        EXPECT_EQ(folder.Get("colours.txt"), oldColours);
    }
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(SettingsFile, ExitWithPrintColoursWritesThePrintFileOnly) {
    TRecordingWindow w;
    shell::FormActivate(w);
    const std::string screen = folder.Get("colours.txt");
    PrinterColoursActive = 1;
    shell::ExitCommand([] {}, [] { return TWindowGeometry{}; });
    EXPECT_EQ(vcl::ReadAllLines("./colours_to_print.txt").size(), 200u);
    EXPECT_EQ(folder.Get("colours.txt"), screen);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "colours2.txt"));
}

}  // namespace
