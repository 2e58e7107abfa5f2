// The start-up loader on a complete small program folder: the order of its handler calls,
// what it fills, the settings file it applies, and a second activation that changes nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "state/colours.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/site_files.h"
#include "state/sites.h"
#include "core/celvo_astro.h"
#include "core/date_texts.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/deep_sky.h"
#include "shell/model/settings_file.h"
#include "shell/model/shipped_defaults.h"
#include "state/display_switches.h"
#include "state/ephemeris_tracks.h"
#include "state/minor_bodies.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "shell/model/startup_file_readers.h"
#include "shell/model/startup_loader.h"
#include "skymap/model/status_texts.h"
#include "state/text_catalogues.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "vcl/runtime/loaded_files.h"

namespace {

class StartupLoader : public fixture::FolderTest {
protected:
    std::string Text(const char* control) { return controls::GetText(control); }
    // The start-up run on `w`; the message of the error box it ends with ("" when none).
    static std::string ActivationMessage(TRecordingWindow& w) {
        try {
            shell::FormActivate(w);
        } catch (const vcl::EInOutError& e) {
            return e.what();
        }
        return {};
    }
    TRecordingWindow window;
};

TEST_F(StartupLoader, ReadsACompleteFolderAndCallsTheHandlersInOrder) {
    shell::FormCreate(window);
    ASSERT_TRUE(shell::FormActivate(window));

    const std::vector<std::string> expected = {
        "ShowAsteroidNotice", "PlaceSecondaryWindows", "Button79Click", "Button72Click", "Panel242Click",
        "Label4Click",        "Button4Click",          "Button79Click", "Button80Click", "Button49Click",
        "Label87Click",       "Label3Click",           "Button2Click",  "Button49Click", "Button70Click",
        "Button81Click"};
    EXPECT_EQ(window.calls, expected);
    EXPECT_EQ(window.layoutGroups, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(window.timers[5]);
    EXPECT_TRUE(window.timers[8]);
    EXPECT_EQ(window.redraws, 1);
    EXPECT_EQ(AlwaysNow, 0);  // the first redraw took the clock time

    // The settings file, the language and what follows it.
    EXPECT_EQ(UiLanguage, "polski");
    EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), -33.925);
    EXPECT_EQ(ObserverLongitudeCopy, ObserverLongitude);
    EXPECT_EQ(MapScale, 1322);
    EXPECT_EQ(ShowPlanets, 1);
    EXPECT_EQ(AsteroidLimit, 4000);
    EXPECT_EQ(SpareOverlayFlag, 1);
    EXPECT_EQ(Text("Panel90"), "S");
    EXPECT_EQ(Text("Edit6"), "33,925");
    EXPECT_EQ(ControlStore().Lines["Memo12"], (std::vector<std::string>{"Efemerydy - pomoc"}));
    EXPECT_EQ(Text("Panel42"), "ustaw OBRAZ ODWRÓCONY");
    EXPECT_EQ(ControlStore().Lines["ListBox34"], (std::vector<std::string>{"Gromada w Warkoczu"}));
    EXPECT_EQ(ControlStore().Lines["Memo19"], (std::vector<std::string>{"Informacje o gwiazdach"}));
    EXPECT_EQ(StarMagnitudeLimit, 11.5L);
    EXPECT_EQ(Text("Label216"), "10");  // line 87 sets the Messier caption after line 42

    // "./startmax.txt" asks for night mode at start: one step before it, then Label4Click.
    EXPECT_EQ(DisplayMode, 1);
    EXPECT_TRUE(ControlStore().Checked["RadioButton30"]);
    EXPECT_EQ(ColourTable[114], 114000);
    EXPECT_EQ(ControlStore().Colour["Mapa.Panel1"], 114000u);

    // Tables and lists.
    EXPECT_EQ(SummerTimePeriodCount, 2);
    EXPECT_EQ(BrightStarCount, 2);  // the English file's count
    EXPECT_EQ(BrightStars[0][3].Spectral, 'M');
    EXPECT_NEAR(BrightStars[0][1].Magnitude, -1.46, 1e-12);
    EXPECT_EQ(StarZoneLineCount[13], 2);
    // The faint set is read when first asked for, not at the start.
    EXPECT_FALSE(FaintStarZonesLoaded);
    shell::NeedFaintStarZones();
    EXPECT_TRUE(FaintStarZonesLoaded);
    EXPECT_EQ(StarZoneLineCount12[13], 3);
    EXPECT_EQ(StarZoneLineCount[1], 0);
    EXPECT_EQ(ConstellationAbbrevs[1], "And");
    EXPECT_EQ(BoundaryOutlineCount, 2);
    EXPECT_EQ(BoundaryPointCount[1], 2);
    EXPECT_EQ(ControlStore().Lines["ListBox13"].size(), 99u);
    EXPECT_EQ(ControlStore().Lines["ListBox13"][56], "Miejsce 57");
    EXPECT_EQ(EphemerisTrack[1].Name, "Mars");
    EXPECT_EQ(EphemerisTrack[1].Points[20].JD, 2460000.5);
    EXPECT_EQ(Text("Edit97"), "Mars");
    EXPECT_EQ(StopwatchMemory, 125);
    EXPECT_EQ(FovCircleArcmin[3], 120);
    EXPECT_EQ(SiteSlotHorizon[6], 6);
    EXPECT_EQ(Text("Panel418"), "Łódź");
    EXPECT_EQ(ConstellationLanguage, "polski");
    EXPECT_EQ(TimeStepCaptions[TimeStepIndex], "15 min");
    EXPECT_EQ(LinkUrls[24], "https://example.org/24");
    EXPECT_EQ(PanelLinkUrls[9], "https://example.org/o10");
    EXPECT_EQ(Text("Label547"), "22,3 mm   76,6`   1,3 °");
    EXPECT_TRUE(ControlStore().Lines["Memo32"].empty());  // "iss.txt" is emptied first
    EXPECT_EQ(vcl::ReadAllLines("./aktu.txt"), (std::vector<std::string>{"2024-03-01 Nowa kometa", "krótko"}));
    EXPECT_EQ(Text("Panel416"), "ALARM teleskop");
    EXPECT_TRUE(Astro()->ControlVisible("Panel351"));

    // Deep sky.
    EXPECT_NEAR(NgcTable[1976].SizeArcsec, 85 * 60, 1e-9);
    EXPECT_EQ(NgcMaxNumber, 7000);  // the "---" line ends the data
    EXPECT_TRUE(NgcLines[8000].empty());
    EXPECT_EQ(CollinderTable[1].Size, 95);  // NGC 2632's size, in arc seconds
    EXPECT_NEAR(CollinderTable[1].RaHours, NgcTable[2632].RaHours, 1e-12);
    EXPECT_EQ(CollinderTable[2].RaHours, 0);   // 24 h becomes 0
    EXPECT_EQ(CollinderTable[399].Size, 150);
    EXPECT_EQ(HerschelUnmatchedCount, 1);
    EXPECT_EQ(HerschelTable[2].Size, 0);
    EXPECT_EQ(MelotteTable[1].Size, 3600);  // IC 434: 60 arc minutes
    EXPECT_LT(CaldwellPositions[80].DecDegrees, 0);
    EXPECT_EQ(PalomarPositions[1].RaHours, 24);  // kept as 24

    // The centre follows the view direction at the clock's instant.
    EXPECT_GE(CentreRA, 0);
    EXPECT_LE(CentreRA, 24);
    EXPECT_EQ(window.caption, skymap::WindowCaption(UiLanguage));  // in the language of the settings
}

TEST_F(StartupLoader, ALaterActivationLeavesTheInstantTheViewAndTheFilesAsTheyWere) {
    shell::FormCreate(window);
    ASSERT_TRUE(shell::FormActivate(window));
    // The user moves on; a modal window opens and closes, activating the main window.
    CurrentJD = 2455000.25;
    ViewAltitude = 12;
    ViewAzimuth = 200;
    MapScale = 4000;
    folder.Put("iss.txt", "pasted\r\n");
    folder.Put("aktu.txt", "2024-03-05-x\r\n");
    const auto calls = window.calls.size();

    EXPECT_FALSE(shell::FormActivate(window));
    EXPECT_EQ(CurrentJD, 2455000.25);
    EXPECT_EQ(ViewAltitude, 12);
    EXPECT_EQ(ViewAzimuth, 200);
    EXPECT_EQ(MapScale, 4000);
    EXPECT_EQ(window.calls.size(), calls);
    EXPECT_EQ(folder.Get("iss.txt"), "pasted\r\n");
    EXPECT_EQ(folder.Get("aktu.txt"), "2024-03-05-x\r\n");
}

// A file that only feeds a panel, a list or a layer is missing, empty or damaged: the loader
// goes on to the end with that part empty and reports every such file once, by name. A file
// the map cannot do without stops the loader with its name. Either way the cover is gone.
TEST_F(StartupLoader, OptionalFilesAreReportedOnceRequiredOnesStopTheLoader) {
    struct Case {
        const char* file;
        const char* bytes;  // nullptr: the file is removed
        bool stops;
    };
    const Case cases[] = {
        {"vm_gran_kon_2000.txt", nullptr, false}, {"PRIVATE/horuser.txt", nullptr, false},
        {"user_list.txt", nullptr, false},        {"czasyjd.txt", nullptr, false},
        {"aktu.txt", nullptr, false},             {"help.txt", nullptr, false},
        {"tips_pol.txt", nullptr, false},         {"prefazy.txt", "abc\r\n", false},
        {"pamiec.txt", "", false},                {"celvo2.txt", "1\r\n2\r\n", false},
        {"cat_mis_65.txt", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        if (c.bytes) folder.Put(c.file, c.bytes);
        else std::filesystem::remove(folder.path() / c.file);
        TRecordingWindow w;
        const std::string message = ActivationMessage(w);
        EXPECT_NE(message.find(std::filesystem::path(c.file).filename().string()), std::string::npos) << message;
        EXPECT_FALSE(controls::IsVisible("Panel54"));
        EXPECT_EQ(!StartupStoppedAt.empty(), c.stops);
        if (c.stops) {
            EXPECT_NE(message.find("stopped"), std::string::npos) << message;
            EXPECT_EQ(w.redraws, 0);
            EXPECT_FALSE(w.timers[8]);
        } else {
            EXPECT_EQ(UiLanguage, "polski");
            EXPECT_GT(w.redraws, 0);
            EXPECT_TRUE(w.timers[8]);
        }
        // The error box closing activates the window again: the loader is not retried.
        EXPECT_FALSE(shell::FormActivate(w));
    }
    // Two optional files missing: both named in the one message.
    fixture::ResetModel();
    fixture::WriteCompleteFolder(folder);
    std::filesystem::remove(folder.path() / "links.txt");
    folder.Put("pole_minuty.txt", "15\r\n\r\n");
    TRecordingWindow w;
    try {
        shell::FormActivate(w);
        ADD_FAILURE() << "no report";
    } catch (const vcl::EInOutError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("./links.txt"), std::string::npos) << message;
        EXPECT_NE(message.find("pole_minuty.txt"), std::string::npos) << message;
    }
}

// A damaged deep-sky catalogue and a missing one are both named, and the other catalogues
// are read all the same: their layers are drawn.
TEST_F(StartupLoader, ADamagedDeepSkyCatalogueLeavesTheOthersRead) {
    fixture::ResetModel();
    fixture::WriteCompleteFolder(folder);
    folder.Put("palomar.txt", "Pal1 24h 00mxx0,0s\r\n");
    std::filesystem::remove(folder.path() / "ic_2000_sac.txt");
    TRecordingWindow w;
    const std::string message = ActivationMessage(w);
    EXPECT_NE(message.find("palomar.txt"), std::string::npos) << message;
    EXPECT_NE(message.find("ic_2000_sac.txt"), std::string::npos) << message;
    EXPECT_TRUE(StartupStoppedAt.empty());
    EXPECT_NEAR(NgcTable[1976].RaHours, 5 + 35.4 / 60, 1e-6);  // M 42, read after the Palomar list
    EXPECT_GT(CaldwellPositions[1].DecDegrees, 85);
}

// The settings, the colours and the home azimuth, which the program writes itself, missing or
// damaged: the start goes on with the shipped ones in their place, the damaged file kept beside
// them under a new name, and the user is told once. A folder that may not be written still
// stops the start at the settings; without its home azimuth file the start goes on.
TEST_F(StartupLoader, ADamagedSettingsColourOrHomeAzimuthFileGivesWayToTheShippedOne) {
    namespace fs = std::filesystem;
    clock.time = {2024, 3, 2, 21, 30, 5, 0};
    // A file outside the program folder that a link in it leads to: never read nor touched.
    char place[] = "/tmp/velmora-outside-XXXXXX";
    ASSERT_NE(::mkdtemp(place), nullptr);
    const fs::path elsewhere = fs::path(place) / "elsewhere.txt";
    struct TRemove {
        fs::path path;
        ~TRemove() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } remove{place};
    { std::ofstream(elsewhere, std::ios::binary) << "12,5\r\n120\r\n"; }
    const auto elsewhereBytes = [&elsewhere] {
        std::ifstream in(elsewhere, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string huge(11u * 1024 * 1024, '7');
    const std::string kHuge = "(huge)", kLink = "(link)";
    const struct {
        const char* file;
        const char* bytes;  // nullptr: missing; "/": a directory; kHuge, kLink
        std::string_view shipped;
    } rows[] = {
        {"vm.cfg", nullptr, shell::ShippedSettings()},
        {"vm.cfg", "1\r\nnot a number\r\n", shell::ShippedSettings()},
        {"vm.cfg", "/", shell::ShippedSettings()},
        {"vm.cfg", "(link)", shell::ShippedSettings()},
        {"colours.txt", "1\r\n2\r\n", shell::ShippedColours()},
        {"colours.txt", nullptr, shell::ShippedColours()},
        {"prefazy.txt", "junk\r\n110\r\n", shell::ShippedHomeAzimuth()},
        {"prefazy.txt", "", shell::ShippedHomeAzimuth()},
        {"prefazy.txt", "(huge)", shell::ShippedHomeAzimuth()},
        {"prefazy.txt", "/", shell::ShippedHomeAzimuth()},
        {"prefazy.txt", "(link)", shell::ShippedHomeAzimuth()},
        {"prefazy.txt", nullptr, shell::ShippedHomeAzimuth()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + (row.bytes ? row.bytes : "missing"));
        fixture::ResetModel();
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        fixture::WriteCompleteFolder(folder);
        const fs::path path = folder.path() / row.file;
        fs::remove(path);
        const std::string bytes = !row.bytes ? "" : row.bytes == kHuge ? huge : row.bytes;
        if (row.bytes && bytes == "/") fs::create_directories(path / "inside");
        else if (row.bytes && bytes == kLink) fs::create_symlink(elsewhere, path);
        else if (row.bytes) folder.Put(row.file, bytes);
        const std::string kept = std::string(row.file) + ".damaged-20240302-213005";
        for (int run = 0; run < 2; ++run) {
            TRecordingWindow w;
            const std::string message = ActivationMessage(w);
            EXPECT_TRUE(StartupStoppedAt.empty()) << message;
            EXPECT_GT(w.redraws, 0);
            EXPECT_EQ(UiLanguage, "polski");
            EXPECT_EQ(folder.Get(row.file), std::string(row.shipped));
            if (run == 0) {
                EXPECT_EQ(message.find("Started with the shipped defaults: ./" + std::string(row.file)), 0u) << message;
                EXPECT_EQ(message.find("Started with", 1), std::string::npos) << message;
                if (row.bytes) {
                    EXPECT_NE(message.find("The damaged file is kept as ./" + kept), std::string::npos) << message;
                }
                if (row.bytes && std::string(row.bytes) == "/") {
                    EXPECT_NE(message.find("Is a directory"), std::string::npos) << message;
                }
            } else {
                EXPECT_EQ(message, "");  // the next start reads the shipped file: nothing to say
            }
            // The values of the shipped file are in force, and the files the exit writes from
            // them may be saved.
            if (std::string(row.file) == "prefazy.txt") {
                EXPECT_EQ(SiteHomeAzimuth, 0);
                EXPECT_TRUE(vcl::IsLoaded("./prefazy.txt"));
            }
            fixture::ResetModel();
        }
        if (!row.bytes) EXPECT_FALSE(fs::exists(folder.path() / kept));
        else if (bytes == "/") EXPECT_TRUE(fs::is_directory(folder.path() / kept / "inside"));
        else if (bytes == kLink) EXPECT_TRUE(fs::is_symlink(folder.path() / kept));
        else EXPECT_EQ(folder.Get(kept), bytes);
        EXPECT_FALSE(fs::exists(folder.path() / (kept + "-2")));
        EXPECT_EQ(elsewhereBytes(), "12,5\r\n120\r\n");
    }
    // The folder is another program's (read-only here): nothing is moved or written, the start stops.
    fixture::ResetModel();
    fixture::WriteCompleteFolder(folder);
    folder.Put("vm.cfg", "damaged\r\n");
    vcl::SetFolderReadOnly(true);
    TRecordingWindow w;
    const std::string message = ActivationMessage(w);
    vcl::SetFolderReadOnly(false);
    EXPECT_FALSE(StartupStoppedAt.empty());
    EXPECT_EQ(message.find("The start-up stopped at"), 0u) << message;
    EXPECT_NE(message.find("./vm.cfg"), std::string::npos) << message;
    EXPECT_EQ(folder.Get("vm.cfg"), "damaged\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "vm.cfg.damaged-20240302-213005"));
    // The home azimuth file damaged there: named, kept, and the start goes on as without it.
    fixture::ResetModel();
    fixture::WriteCompleteFolder(folder);
    folder.Put("prefazy.txt", "junk\r\n");
    vcl::SetFolderReadOnly(true);
    TRecordingWindow again;
    const std::string azimuthMessage = ActivationMessage(again);
    vcl::SetFolderReadOnly(false);
    EXPECT_TRUE(StartupStoppedAt.empty()) << azimuthMessage;
    EXPECT_GT(again.redraws, 0);
    EXPECT_NE(azimuthMessage.find("could not be read"), std::string::npos) << azimuthMessage;
    EXPECT_NE(azimuthMessage.find("./prefazy.txt"), std::string::npos) << azimuthMessage;
    EXPECT_EQ(folder.Get("prefazy.txt"), "junk\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "prefazy.txt.damaged-20240302-213005"));
}

// A handler the start-up runs that fails on a picture of its own (a damaged navigation
// picture of the display mode): the start-up stops and says so, naming the file, as any other
// stop; nothing of this run is saved over the user's files.
TEST_F(StartupLoader, AFailingHandlerStopsTheStartUpAndSaysWhere) {
    const struct {
        const char* handler;
        const char* said;
    } rows[] = {
        {"Label4Click", "The start-up stopped at the display mode's pictures: Cannot read picture "
                        "./vm_buttons/group_01/navi_noc.png: the file is damaged or is not a PNG picture\n"},
        {"Button4Click", "The start-up stopped at the display mode's pictures: Cannot read picture "
                         "./vm_buttons/group_01/navi_noc.png: the file is damaged or is not a PNG picture\n"},
        // A handler no step names: the error itself says which file.
        {"Button2Click", "The start-up stopped: Cannot read picture ./vm_buttons/group_01/navi_noc.png: "
                         "the file is damaged or is not a PNG picture\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.handler);
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        TRecordingWindow w;
        w.failing = row.handler;
        const std::string message = ActivationMessage(w);
        EXPECT_EQ(message.find(row.said), 0u) << message;
        EXPECT_NE(message.find("Nothing is saved in this run"), std::string::npos) << message;
        EXPECT_FALSE(StartupStoppedAt.empty());
        EXPECT_FALSE(controls::IsVisible("Panel54"));
        EXPECT_FALSE(w.timers[8]);
        const long written = vcl::FilesWrittenForTests();
        const shell::TExitOutcome exit = shell::ExitCommand([] { return TWindowGeometry{1, 2, 3, 4}; });
        EXPECT_TRUE(exit.Close);
        EXPECT_NE(exit.Message.find("the start-up stopped"), std::string::npos) << exit.Message;
        EXPECT_EQ(vcl::FilesWrittenForTests(), written);
    }
}

// A number a small start-up file cannot hold is refused with the file and the line, and its
// values are not applied.
TEST_F(StartupLoader, BadNumbersNameTheirFileAndLine) {
    struct Case {
        const char* file;
        const char* bytes;
        const char* where;
    };
    const Case cases[] = {
        {"corvax.txt", "12\r\nx\r\n", "(./corvax.txt, line 2)"},
        {"pole_minuty.txt", "15\r\n2147483647\r\n30\r\n", "(./pole_minuty.txt, line 2)"},
        {"ccd_cfg.txt", "mm\r\nchip\r\n7,4\r\n5\r\n", "(./ccd_cfg.txt, line 1)"},
        {"PRIVATE/horuser.txt", "-2147483648\r\n", "(./PRIVATE/horuser.txt, line 1)"},
        {"pamiec.txt", "", "(./pamiec.txt, line 1)"},
        {"celvo2.txt", "30000\r\n100000000\r\n0\r\n0\r\n", "(./celvo2.txt, line 2)"},
        {"efemerydy_5.txt", "track\r\n2147483647\r\n", "(./efemerydy_5.txt, line 2)"},
        // a table that ends before its last pair is whole names the line it lacks
        {"lunecl_tot_JD.txt", "2460384,5\r\n2460384,6\r\n2460500,1\r\n", "(./lunecl_tot_JD.txt, line 4)"},
        {"vm_gran_kon_2000.txt", " --\r\n1,5\r\n", "(./vm_gran_kon_2000.txt, line 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        folder.Put(c.file, c.bytes);
        FovCircleArcmin[2] = -7;
        TRecordingWindow w;
        const std::string message = ActivationMessage(w);
        EXPECT_NE(message.find(c.where), std::string::npos) << message;
        if (std::string(c.file) == "pole_minuty.txt") { EXPECT_EQ(FovCircleArcmin[2], -7); }
        EXPECT_EQ(UiLanguage, "polski");  // the start-up went on
    }
}

// A program folder nobody may write to: the start-up needs no write and goes through.
TEST_F(StartupLoader, AReadOnlyFolderStartsWithoutAnError) {
    folder.Put("aktu.txt", "2024-03-05-x\r\n");  // would be rewritten when it could be
    vcl::SetWriteFaultForTests(EROFS);
    EXPECT_NO_THROW(shell::FormActivate(window));
    vcl::SetWriteFaultForTests(0);
    EXPECT_EQ(UiLanguage, "polski");
    EXPECT_EQ(folder.Get("aktu.txt"), "2024-03-05-x\r\n");
}

// Temporaries a killed write left behind are removed when the program starts.
TEST_F(StartupLoader, StaleTemporariesAreRemovedAtStart) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string stale = ".vm.cfg.tmp" + std::to_string(ended) + "_4";
    folder.Put(stale, "half a file");
    shell::FormCreate(window);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / stale));
}

// A missing site file leaves its place in the site list empty and start-up goes on (the
// site list keeps one line per file number, so its positions still name the files).
TEST_F(StartupLoader, AMissingSiteFileLeavesAnEmptyLineInTheSiteList) {
    std::filesystem::remove(folder.path() / "hor_57.txt");
    ASSERT_TRUE(shell::FormActivate(window));
    const auto& sites = ControlStore().Lines["ListBox13"];
    ASSERT_EQ(sites.size(), 99u);
    EXPECT_EQ(sites[56], "");
    EXPECT_EQ(sites[57], "Miejsce 58");
    EXPECT_EQ(UiLanguage, "polski");
}

TEST_F(StartupLoader, TheAsteroidNamesComeFromTheLoadedRecordsOnly) {
    // The header and two orbits: names of records 1 and 2, blanks beyond.
    std::string file;
    for (int k = 0; k < 39; ++k) file += "header\r\n";
    const std::string ceres =
        "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055   2.7666190";
    file += fixture::At(ceres, 167, "(1) Ceres").append(30, ' ') + "\r\n";
    file += fixture::At("00004" + ceres.substr(5), 167, "(4) Vesta").append(30, ' ') + "\r\n";
    folder.Put("MPCORBcr.dat", file);
    shell::FormCreate(window);
    EXPECT_EQ(AsteroidFileLoaded, 1);
    EXPECT_EQ(AsteroidCount, 2);
    shell::FormActivate(window);
    EXPECT_EQ(AsteroidNames[2], "(4) Vesta" + std::string(18, ' '));
    EXPECT_EQ(AsteroidNames[3], "");
    EXPECT_EQ(AsteroidNames[20000], "");

    fixture::ResetModel();
    std::filesystem::remove(folder.path() / "MPCORBcr.dat");
    TRecordingWindow w;
    shell::FormCreate(w);
    EXPECT_EQ(AsteroidFileLoaded, 0);
    EXPECT_EQ(ShowAsteroids, 0);
    shell::FormActivate(w);
    EXPECT_EQ(AsteroidNames[1], "");
}

}  // namespace

namespace {

// A saved window size and place are fitted to the screen: a 30000 x 30000 window would cost
// gigabytes of map bitmap.
TEST(WindowPlace, SavedSizesAreFittedToTheScreen) {
    struct Case {
        TWindowGeometry saved, fitted;
    };
    const Case cases[] = {
        {{1200, 760, 20, 30}, {1200, 760, 20, 30}},          // fits: kept
        {{30000, 30000, 0, 0}, {1920, 1080, 0, 0}},          // as large as the screen
        {{100000, 500, 5, 5}, {1920, 500, 5, 0}},            // then moved onto it
        {{800, 600, -400, 1500}, {800, 600, 0, 1120}},        // off the screen: back on it
        {{-5, 0, 10, 10}, {200, 200, 10, 10}},               // no size: the smallest window
    };
    for (const Case& c : cases) {
        const TWindowGeometry f = shell::FitToScreen(c.saved, 1920, 1080);
        EXPECT_EQ(f.Width, c.fitted.Width);
        EXPECT_EQ(f.Height, c.fitted.Height);
        EXPECT_EQ(f.Top, c.fitted.Top);
        EXPECT_EQ(f.Left, c.fitted.Left);
    }
}

// The start choices give the main window one place: maximised, the saved place, or the HD size
// (which wins over both), each fitted to the screen; none of them leaves the window's own.
TEST(WindowPlace, TheStartChoicesGiveOnePlace) {
    const TWindowGeometry saved{1500, 700, 100, 200};
    const int32_t hd[4] = {1600, 900, 1280, 800};
    struct Case {
        int maximised, savedPlace, hdSize;
        bool expectMaximised, placed;
        TWindowGeometry bounds;
    };
    const Case cases[] = {
        {0, 0, 0, false, true, {1280, 800, 40, 40}},  // no choice: the window's own place
        {1, 0, 0, true, false, {}},
        {0, 1, 0, false, true, {1500, 700, 100, 200}},
        {1, 1, 0, true, true, {1500, 700, 100, 200}},
        {0, 0, 1, false, true, {1600, 900, 0, 0}},
        {1, 1, 1, false, true, {1600, 900, 0, 0}},  // the HD size takes the maximised state away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maximised << c.savedPlace << c.hdSize);
        int32_t flags[10] = {};
        flags[4] = c.maximised;
        flags[5] = c.savedPlace;
        flags[6] = c.hdSize;
        const shell::TStartWindowPlace p = shell::StartWindowPlace(flags, saved, hd, 1920, 1080);
        EXPECT_EQ(p.Maximised, c.expectMaximised);
        EXPECT_EQ(p.Placed, c.placed);
        if (!c.placed) continue;
        EXPECT_EQ(p.Bounds.Width, c.bounds.Width);
        EXPECT_EQ(p.Bounds.Height, c.bounds.Height);
        EXPECT_EQ(p.Bounds.Top, c.bounds.Top);
        EXPECT_EQ(p.Bounds.Left, c.bounds.Left);
    }
    // On a smaller screen both sizes are fitted to it.
    int32_t flags[10] = {};
    flags[6] = 1;
    EXPECT_EQ(shell::StartWindowPlace(flags, saved, hd, 1280, 800).Bounds.Width, 1280);
    flags[6] = 0;
    flags[5] = 1;
    const shell::TStartWindowPlace small = shell::StartWindowPlace(flags, saved, hd, 1280, 800);
    EXPECT_EQ(small.Bounds.Width, 1280);
    EXPECT_EQ(small.Bounds.Left, 0);
    // With no choice (the start choices missing or damaged) the window's own place and size
    // lie wholly on a screen of that size too: its frame and right edge stay on it.
    const int32_t none[10] = {};
    const shell::TStartWindowPlace own = shell::StartWindowPlace(none, saved, hd, 1280, 800);
    EXPECT_TRUE(own.Placed);
    EXPECT_EQ(own.Bounds.Left + own.Bounds.Width, 1280);
    EXPECT_EQ(own.Bounds.Top + own.Bounds.Height, 800);
    EXPECT_GE(own.Bounds.Left, 0);
    EXPECT_GE(own.Bounds.Top, 0);
}

}  // namespace

namespace {

// The window shown before the start-up reads its files is placed where the start-up then puts
// it, read from the same files; a file that cannot be read leaves the place as it stands and
// stops nothing (the start-up itself then reports it).
TEST_F(StartupLoader, TheWindowShownAtOnceTakesThePlaceTheStartUpGivesIt) {
    struct Case {
        const char* choices;  // lines 4 to 6 of the start choices
        const char* saved;
        const char* hd;
    };
    const Case cases[] = {
        {"100", "1500\r\n700\r\n100\r\n200\r\n", "1600\r\n900\r\n1280\r\n800\r\n"},
        {"010", "1500\r\n700\r\n100\r\n200\r\n", "1600\r\n900\r\n1280\r\n800\r\n"},
        {"001", "1500\r\n700\r\n100\r\n200\r\n", "1600\r\n900\r\n1280\r\n800\r\n"},
        {"011", "30000\r\n30000\r\n-5\r\n-5\r\n", "99999\r\n300\r\n1280\r\n800\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices);
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        std::vector<std::string> choices = {"0", "0", "1"};
        for (const char* k = c.choices; *k; ++k) choices.push_back(std::string(1, *k));
        for (int k = 0; k < 3; ++k) choices.push_back("0");
        folder.Put("startmax.txt", fixture::Lines(choices));
        folder.Put("celvo2.txt", c.saved);
        folder.Put("hd.txt", c.hd);
        const shell::TStartWindowPlace atOnce = shell::StartWindowPlaceInFiles(1920, 1080);
        TRecordingWindow w;
        shell::FormActivate(w);
        const shell::TStartWindowPlace later =
            shell::StartWindowPlace(StartMaxFlags, SavedWindowGeometry, HdValues, 1920, 1080);
        EXPECT_EQ(atOnce.Maximised, later.Maximised);
        EXPECT_EQ(atOnce.Placed, later.Placed);
        EXPECT_EQ(atOnce.Bounds.Width, later.Bounds.Width);
        EXPECT_EQ(atOnce.Bounds.Height, later.Bounds.Height);
        EXPECT_EQ(atOnce.Bounds.Top, later.Bounds.Top);
        EXPECT_EQ(atOnce.Bounds.Left, later.Bounds.Left);
    }
    // Damaged or missing files: read as far as they can be, without a throw.
    fixture::ResetModel();
    fixture::WriteCompleteFolder(folder);
    folder.Put("startmax.txt", fixture::Lines({"0", "0", "1", "0", "1", "1", "0", "0", "0"}));
    folder.Put("celvo2.txt", "x\r\n");
    std::filesystem::remove(folder.path() / "hd.txt");
    shell::TStartWindowPlace damaged;
    EXPECT_NO_THROW(damaged = shell::StartWindowPlaceInFiles(1920, 1080));
    EXPECT_TRUE(damaged.Placed);
    EXPECT_FALSE(damaged.Maximised);
    std::filesystem::remove(folder.path() / "startmax.txt");
    EXPECT_NO_THROW(shell::StartWindowPlaceInFiles(1920, 1080));
}

}  // namespace
