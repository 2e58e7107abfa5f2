// The main window with its parts: the twelve windows, the start-up on the first activation
// with its two redraws, captions that reach the real controls of every window, modal windows
// that close without undoing the user's instant and view, the hand-back of the annual
// visibility window, and the exit command.
#include <gtest/gtest.h>

#include "skymap/model/status_texts.h"

#include <filesystem>
#include <functional>

#include "chart/chart_windows.h"
#include "core/annual_handoff.h"
#include "core/calendar.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "vcl/gui/forms.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/display_switches.h"
#include "state/view_settings.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "state/text_catalogues.h"

namespace {

constexpr double kSecond = 1.0 / 86400;

// The redraw's own files, beside the small fixture folder of the loader: taken from the
// shipped program folder.
void CopyRedrawFiles(const TempProgramFolder& folder) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt", "asterisms_big_eng.txt",
                             "sac_ciemne_mgl.txt", "konstelacje_polski.txt", "horizon.txt", "asteryzmy_pol.txt",
                             "asteryzmy_eng.txt"})
        std::filesystem::copy_file(data / name, folder.path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

class MainWindowBase : public StartedWindows {
protected:
    // The windows created at 21:30 UT; the tests show the main window themselves.
    void StartApplication() { CreateWindowsAt({2024, 3, 2, 21, 30, 0, 0}); }

    // Shows `form` modally; `script` runs inside its modal loop and must close it. The main
    // window's timers wait meanwhile, so that the redraws counted are the commands' own.
    static void ShowModalScripted(vcl::TForm* form, std::function<void()> script,
                                  std::function<void()> open = {}) {
        MainWindowTimersHeld held;
        vcl::TTimer scripted(form);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            scripted.SetEnabled(false);
            script();
        };
        scripted.SetEnabled(true);
        if (open) open();
        else form->ShowModal();
    }
};

class MainWindow : public MainWindowBase {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        CopyRedrawFiles(folder);
        StartApplication();
    }
    // The first activation: the start-up with its first redraw, then the second one of Timer5.
    void Start() {
        Celvo->Show();
        ASSERT_EQ(FirstError(), "");
        ASSERT_EQ(Celvo->RedrawCount, 1);
        ASSERT_TRUE(Celvo->Timer[5]->Fire());
        ASSERT_EQ(Celvo->RedrawCount, 2);
    }
    TempProgramFolder folder;
};

TEST_F(MainWindow, TwelveWindowsInTheirOrderTheFirstIsTheMainWindow) {
    ASSERT_EQ(app->MainForm(), Celvo);
    const vcl::TForm* windows[] = {Celvo, Efemerydy, PrzegZak, Saturn, Widok, Roczna,
                                   Annular, Mapa,   EDYT,     DSO,    Kartot, Notatnik};
    for (const vcl::TForm* w : windows) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(vcl::Application->FormNamed(w->Name), w);
    }
    EXPECT_EQ(AnnualVisibilityWindow(), Annular);
    // No asteroid file in the folder: the annual window's asteroid choice is hidden.
    EXPECT_FALSE(Annular->Image1->Visible());
    EXPECT_FALSE(Annular->Edit2->Visible());
    EXPECT_TRUE(Celvo->Panel250->Visible());
}

TEST_F(MainWindow, StartsOnceWithTwoRedrawsAndTheTimersOff) {
    Start();
    EXPECT_EQ(UiLanguage, "polski");
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_FALSE(Celvo->Timer[5]->Enabled());
    EXPECT_FALSE(Celvo->Timer[8]->Enabled());
    EXPECT_FALSE(Celvo->Timer[1]->Enabled());
    EXPECT_FALSE(Celvo->Timer[2]->Enabled());
    // The first redraw took the computer clock's time, read as universal time (21:30 UT),
    // whatever the zone of the settings file.
    EXPECT_EQ(TimeZoneHours, 2);
    EXPECT_NEAR(CurrentJD, static_cast<double>(CalendarJulianDay(2024, 3, 2, 21, 30, 0)), kSecond);
    // The redraw names the program with its version in the interface language.
    EXPECT_EQ(Celvo->Caption(), skymap::WindowCaption("polski"));
}

TEST_F(MainWindow, CaptionsReachTheControlsOfEveryWindow) {
    Start();
    // The loader's captions, by name, on the real controls of the parts.
    EXPECT_EQ(Celvo->Label87->Caption(), "ODWZOROWANIE WALCOWE NA BIEGUNIE - TAK");
    EXPECT_EQ(Celvo->Panel78->Caption(), "NIE");
    EXPECT_EQ(Celvo->Label183->Caption(), "1 min");
    EXPECT_FALSE(Celvo->Panel64->Visible());
    EXPECT_EQ(Annular->Edit3->Text(), "1");
    EXPECT_EQ(controls::GetText("Annular.Edit3"), "1");
    // The core's hooks reach the same controls.
    Celvo->SetControlText("Edit27", "1999");
    EXPECT_EQ(Celvo->Edit27->Text(), "1999");
    EXPECT_EQ(controls::GetText("Edit27"), "1999");
    controls::SetColour("Panel54", 0x123456);
    EXPECT_EQ(Celvo->ControlColour("Panel54"), 0x123456u);
    // A control no window has yet keeps its value in the store.
    controls::SetText("Label999", "x");
    EXPECT_EQ(Celvo->ControlText("Label999"), "x");
    controls::SetText("Mapa.Edit999", "y");
    EXPECT_EQ(controls::GetText("Mapa.Edit999"), "y");
    EXPECT_EQ(controls::GetText("Edit999"), "");
}

TEST_F(MainWindow, AModalWindowClosingLeavesTheInstantTheViewAndTheSettings) {
    Start();
    CurrentJD = 2455000.25;
    ViewAltitude = 12;
    ViewAzimuth = 200;
    MapScale = 4000;
    ShowMessier = 1 - ShowMessier;
    const int32_t messier = ShowMessier;
    const std::string news = folder.Get("aktu.txt");
    ShowModalScripted(Saturn, [] { Saturn->Close(); });
    EXPECT_EQ(CurrentJD, 2455000.25);
    EXPECT_EQ(ViewAltitude, 12);
    EXPECT_EQ(ViewAzimuth, 200);
    EXPECT_EQ(MapScale, 4000);
    EXPECT_EQ(ShowMessier, messier);
    EXPECT_EQ(Celvo->RedrawCount, 2);
    EXPECT_FALSE(Celvo->Timer[5]->Enabled());
    EXPECT_EQ(folder.Get("aktu.txt"), news);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The annual visibility window opened from the main window at 2024-03-02 20:30 UT with the
// view at altitude 25, azimuth 150. While it is open the view is turned elsewhere, then
// `answer` closes the window.
class AnnualWindow : public MainWindow {
protected:
    const double before = static_cast<double>(CalendarJulianDay(2024, 3, 2, 20, 30, 0));
    void Open(std::function<void()> answer) {
        CurrentJD = before;
        ViewAltitude = 25;
        ViewAzimuth = 150;
        ShowModalScripted(
            Annular,
            [&] {
                EXPECT_TRUE(Celvo->Panel54->Visible());  // the cover while the window is open
                ViewAltitude = -5;
                ViewAzimuth = 10;
                answer();
            },
            [] { Celvo->Button59Click(); });
        EXPECT_EQ(ViewAltitude, 25);
        EXPECT_EQ(ViewAzimuth, 150);
        EXPECT_FALSE(Celvo->Panel54->Visible());
        EXPECT_TRUE(errors.entries.empty()) << FirstError();
    }
};

TEST_F(AnnualWindow, HandsAnInstantBack) {
    Start();
    const double picked = static_cast<double>(CalendarJulianDay(2024, 8, 12, 1, 15, 0));
    const int redraws = Celvo->RedrawCount;
    Open([picked] {  // as a click on the diagram hands an instant back
        HandBackJD = picked;
        HandBackFlag = 1;
        Annular->Close();
    });
    EXPECT_EQ(HandBackFlag, 1);
    EXPECT_NEAR(CurrentJD, picked, kSecond);
    EXPECT_GT(Celvo->RedrawCount, redraws);
    EXPECT_EQ(Celvo->Edit27->Text(), "2024");  // the typed date follows the instant (local time)
    EXPECT_EQ(Celvo->Edit28->Text(), "8");
}

TEST_F(AnnualWindow, ClosedWithoutAnAnswerKeepsTheInstant) {
    Start();
    for (bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "closed by the frame" : "Zamknij");
        Open([&] {
            HandBackJD = before + 100;
            if (byFrame) Annular->Close();
            else Annular->Panel1->Click();
        });
        EXPECT_EQ(HandBackFlag, 0);
        EXPECT_NEAR(CurrentJD, before, kSecond);
    }
}

TEST_F(MainWindow, ExitSavesTheSettingsAndClosingTheWindowDoesNot) {
    Start();
    const std::string before = folder.Get("vm.cfg");
    Celvo->Close();
    EXPECT_EQ(folder.Get("vm.cfg"), before);
    Celvo->Show();
    MapScale = 2500;
    Celvo->Label2->Click();
    EXPECT_EQ(vcl::ReadAllLines("./vm.cfg")[56], "2500");
    EXPECT_EQ(vcl::ReadAllLines("./celvo2.txt").size(), 4u);
}

TEST_F(MainWindow, AStartUpThatStopsShowsOneErrorAndIsNotRepeated) {
    std::filesystem::remove(folder.path() / "cat_mis_65.txt");  // a catalogue the map needs
    Celvo->Show();
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].message.find("cat_mis_65.txt"), std::string::npos) << errors.entries[0].message;
    EXPECT_EQ(Celvo->RedrawCount, 0);
    EXPECT_FALSE(vcl::IsLoaded("./vm.cfg"));  // stopped before the settings
    // The error box's closing activates the window again; the loader does not run again.
    ShowModalScripted(Saturn, [] { Saturn->Close(); });
    EXPECT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(Celvo->RedrawCount, 0);
}

// The start-up on a copy of the shipped program folder: every file is there and in order,
// and the start-up reaches both redraws without an error.
class ShippedFolder : public MainWindowBase {
protected:
    void SetUp() override {
        fixture::ResetModel();
        std::filesystem::copy(std::filesystem::path(VELMORA_SOURCE_DIR) / "data", folder.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        StartApplication();
    }
    TempProgramFolder folder;
};

TEST_F(ShippedFolder, StartsAndDrawsWithoutAnError) {
    Celvo->Show();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(Celvo->RedrawCount, 1);
    ASSERT_TRUE(Celvo->Timer[5]->Fire());
    EXPECT_EQ(Celvo->RedrawCount, 2);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_FALSE(UiLanguage.empty());
    EXPECT_GT(BrightStarCount, 9000);
    EXPECT_FALSE(Celvo->Panel54->Visible());  // the wait notice is gone
}

}  // namespace
