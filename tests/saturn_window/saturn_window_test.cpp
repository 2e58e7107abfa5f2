// The Saturn's moons window opened from the main window's "Saturn" command: what the
// activation takes and resets, the language, the time steps and "now", and the table of a
// year that the program folder lacks.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <filesystem>
#include <functional>

#include "core/calendar.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/saturn_moon_table.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "state/main_window_state.h"
#include "tests/gui/events.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/gui/forms.h"
#include "vcl/runtime/paths.h"

namespace {

class SaturnWindow : public StartedWindows {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt", "asterisms_big_eng.txt",
                                 "sac_ciemne_mgl.txt", "konstelacje_polski.txt", "horizon.txt", "asteryzmy_pol.txt",
                                 "asteryzmy_eng.txt", "sat_satel_2024.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        StartMainWindowAt({2024, 3, 2, 21, 30, 0, 0});
        SaturnMoonRowCount = 0;
        SaturnMoonTableYear = 0;
    }
    // The "Saturn" command; `script` runs inside the window's modal loop, then it closes.
    // The main window's timers wait meanwhile (the resize of a test leaves a redraw pending).
    void OpenSaturn(std::function<void()> script) {
        MainWindowTimersHeld held;
        vcl::TTimer scripted(Saturn);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            scripted.SetEnabled(false);
            script();
            Saturn->Close();
        };
        scripted.SetEnabled(true);
        Celvo->Label134Click();
    }
    TempProgramFolder folder;
};

TEST_F(SaturnWindow, TheActivationTakesTheMainWindowsPlaceAndResetsTheZoomAndTheTurn) {
    Celvo->SetBounds(40, 30, 1200, 900);
    SatelliteZoom = 3.2;  // as the Jupiter panel left it
    Saturn->InvertedView = 1;
    const int redraws = Celvo->RedrawCount;
    bool ran = false;
    OpenSaturn([&] {
        ran = true;
        EXPECT_EQ(Saturn->Left(), Celvo->Left());
        EXPECT_EQ(Saturn->Top(), Celvo->Top());
        EXPECT_EQ(Saturn->Width(), Celvo->Width());
        EXPECT_EQ(Saturn->Height(), Celvo->Height());
        EXPECT_EQ(SatelliteZoom, 1.5);
        EXPECT_EQ(Saturn->InvertedView, 0);
        EXPECT_EQ(Saturn->Caption(), " Księżyce Saturna");
        EXPECT_EQ(Saturn->Label114->Caption(), "KSIĘŻYCE SATURNA");
        EXPECT_TRUE(Saturn->Label121->Visible());
        EXPECT_EQ(Saturn->Panel3->Caption(), "ustaw OBRAZ ODWRÓCONY");
        EXPECT_EQ(Saturn->Label120->Caption(), "2024 03 02     21:30:00 UT");
        // The picture: the disc round the window's middle, the moons shown.
        EXPECT_EQ(Saturn->SaturnViewCentreX, (Saturn->Width() + 1) / 2);
        EXPECT_NEAR(Saturn->Shape1->Left() + Saturn->Shape1->Width() / 2.0, Saturn->SaturnViewCentreX, 1);
        EXPECT_EQ(Saturn->Shape1->Width(), 68);
        for (vcl::TShape* s : Saturn->MoonShape) EXPECT_TRUE(s->Visible());
        EXPECT_EQ(SaturnMoonTableYear, 2024);
        // The turn and the zoom.
        Saturn->Panel3->Click();
        EXPECT_EQ(Saturn->Panel3->Caption(), "ustaw OBRAZ PROSTY");
        EXPECT_LT(Saturn->Panel239->Top(), Saturn->Panel238->Top());
        Saturn->Panel50->Click();
        EXPECT_DOUBLE_EQ(SatelliteZoom, 1.5 * 1.05);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(SaturnWindow, AWheelBurstIsDrawnOnceAtTheZoomItEndsWith) {
    Celvo->SetBounds(40, 30, 1200, 900);
    bool ran = false;
    OpenSaturn([&] {
        ran = true;
        ASSERT_EQ(Saturn->Shape1->Width(), 68);
        // The notches arrive one after another, as a fast turn of the wheel delivers them,
        // before the window gets back to its event queue.
        // Over the disc, the widget under the pointer takes the wheel.
        QWidget* window = Saturn->Widget();
        const QPoint middle(Saturn->ClientWidth() / 2, Saturn->ClientHeight() / 2);
        QWidget* under = window->childAt(middle);
        QWidget* target = under ? under : window;
        const QPoint at = target->mapFrom(window, middle);
        double zoom = SatelliteZoom;
        for (int i = 0; i < 40; ++i) {
            guitest::Wheel(target, at, 120);
            zoom = saturnview::ZoomIn(zoom);
        }
        EXPECT_DOUBLE_EQ(SatelliteZoom, zoom);
        EXPECT_EQ(Saturn->Shape1->Width(), 68) << "a redraw per notch";
        QApplication::processEvents();
        const int base = static_cast<int>(std::lround(30 * zoom));
        EXPECT_EQ(Saturn->SaturnBaseSize, base);
        EXPECT_NEAR(Saturn->Shape1->Width(), base * zoom, 1);
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(SaturnWindow, InEnglishTheTimeNotesAreHiddenAndTheTitleAndMoonsAreEnglish) {
    UiLanguage = "english";
    Celvo->Button49Click();  // the main window's language switch captions the close panel
    EXPECT_EQ(Saturn->Panel138->Caption(), "Close");
    OpenSaturn([&] {
        EXPECT_FALSE(Saturn->Label121->Visible());
        EXPECT_FALSE(Saturn->Label122->Visible());
        EXPECT_EQ(Saturn->Caption(), " Saturn's moons");
        EXPECT_EQ(Saturn->Label114->Caption(), "SATURN SATELLITES");
        EXPECT_EQ(Saturn->MoonName[5]->Caption(), "Titan");
        EXPECT_EQ(Saturn->MoonName[7]->Caption(), "Iapetus");
        EXPECT_EQ(Saturn->Label124->Caption(), "Normal view + move from left to right = transits");
        EXPECT_EQ(Saturn->Panel47->Caption(), "NOW");
        EXPECT_EQ(Saturn->Panel3->Caption(), "set UPSIDE-DOWN VIEW");
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(SaturnWindow, TimeStepsMoveTheInstantAndNowReloadsTheClocksYear) {
    CurrentJD = static_cast<double>(CalendarJulianDay(2024, 6, 1, 12, 0, 0));
    OpenSaturn([&] {
        ASSERT_EQ(SaturnMoonTableYear, 2024);
        // Row 1 is never used in June: a reload would overwrite this mark.
        SaturnMoonTable[1].Moon[0][0] = 123.0;
        const double start = CurrentJD;
        const struct {
            vcl::TPanel* panel;
            double days;
        } steps[] = {{Saturn->Panel52, -1.0 / 1440}, {Saturn->Panel46, -1.0 / 144}, {Saturn->Panel45, -1.0 / 24},
                     {Saturn->Panel49, 1.0 / 24},    {Saturn->Panel48, 1.0 / 144},  {Saturn->Panel53, 1.0 / 1440}};
        for (const auto& s : steps) {
            const double before = CurrentJD;
            s.panel->Click();
            EXPECT_NEAR(CurrentJD - before, s.days, 1e-9) << s.panel->Name;
        }
        EXPECT_NEAR(CurrentJD, start, 1e-9);
        EXPECT_EQ(SaturnMoonTable[1].Moon[0][0], 123.0);
        // "Teraz": the clock's instant and its year's table, the zoom back to 1.5.
        CurrentJD = static_cast<double>(CalendarJulianDay(2010, 6, 1, 12, 0, 0));
        Saturn->Panel50->Click();  // leaves the 2024 table: the 2010 one is made and loaded
        EXPECT_EQ(SaturnMoonTableYear, 2010);
        for (vcl::TShape* s : Saturn->MoonShape) EXPECT_TRUE(s->Visible());
        Saturn->Panel47->Click();
        EXPECT_NEAR(CurrentJD, static_cast<double>(CalendarJulianDay(2024, 3, 2, 21, 30, 0)), 1e-6);
        EXPECT_EQ(SaturnMoonTableYear, 2024);
        EXPECT_EQ(SatelliteZoom, 1.5);
    });
    EXPECT_TRUE(vcl::FileExists("./sat_satel_2010.txt"));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(SaturnWindow, AYearWithoutItsFileGetsOneGenerated) {
    CurrentJD = static_cast<double>(CalendarJulianDay(1850, 2, 10, 3, 0, 0));
    ASSERT_FALSE(vcl::FileExists("./sat_satel_1850.txt"));
    OpenSaturn([&] {
        EXPECT_EQ(SaturnMoonTableYear, 1850);
        for (vcl::TShape* s : Saturn->MoonShape) EXPECT_TRUE(s->Visible());
    });
    EXPECT_TRUE(vcl::FileExists("./sat_satel_1850.txt"));
    EXPECT_EQ(folder.Get("sat_satel_1850.txt"), SaturnMoonYearText(1850));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
