// The Jupiter's moons, Moon phase and eclipse panels on a real window: the dots drawn at
// their computed pixels, the phase list filled from the shipped table, the eclipse list of the
// shipped table whole and in its nine-year window.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/events_part.h"
#include "skymap/window_controls.h"
#include "state/main_window_state.h"
#include "state/text_catalogues.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/gui/testing.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "state/control_store.h"

namespace {

// The form, the astronomy and the event handlers are one object, as the panels under test expect.
// It registers itself and its controls on construction and withdraws both on destruction.
class TEventsTestWindow : public vcl::TForm, public TCelvoAstro, public TCelvoEvents {
public:
    // TForm comes first among the bases, so the form is already built when TCelvoEvents receives a
    // reference to it.
    TEventsTestWindow() : TCelvoEvents(static_cast<vcl::TForm&>(*this)), controls_(*this) {
        SetAstro(this);
        SetControls(&controls_);
        SetBounds(0, 0, 1280, 800);
        Panel41->SetBounds(0, 0, ClientWidth(), ClientHeight());
    }
    // The body runs before controls_ is destroyed, so the registered pointer is withdrawn while
    // its object still exists.
    ~TEventsTestWindow() override {
        SetControls(nullptr);
        SetAstro(nullptr);
    }

private:
    TWindowControls controls_;
};

class EventsPart : public ::testing::Test {
protected:
    void SetUp() override {
        // These globals outlive a test, so they are set before the window is built and shown;
        // otherwise one test's modes would leak into the next.
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        GrsTransitLines = {""};
        GrsTransitCount = 0;
        SatelliteZoom = 2;
        JupiterUpsideDown = 1;
        JupiterLabelsOn = 1;
        EclipseTenYearMode = 0;
        QuietEclipseList = 0;
        window = std::make_unique<TEventsTestWindow>();
        window->Show();
    }
    // Destroys the window while the temporary folder still exists, since folder goes only with the
    // fixture.
    void TearDown() override { window.reset(); }
    // Must run before the click that loads the table. copy_file throws if the source is absent or
    // the file was already copied.
    void Ship(const char* file) {
        std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / file, folder.path() / file);
    }
    TempProgramFolder folder;
    std::unique_ptr<TEventsTestWindow> window;
};

TEST_F(EventsPart, JupiterDotsStandAtTheirComputedPixels) {
    // Julian days begin at noon: 0.240278 of a day is 5 h 46 min after 12:00.
    CurrentJD = 2461265.240278;  // 2026-08-12 17:46 UT
    window->Label115Click();
    ASSERT_TRUE(window->Panel41->Visible());
    const events::TJupiterPicture& p = window->JupiterPictureShown;
    const int cx = vcl::Round(window->Panel41->Width() / 2.0), cy = vcl::Round(window->Panel41->Height() / 2.0);
    for (int k = 0; k < 4; ++k) {
        vcl::TShape* dot = window->MoonDots[k];
        // An odd size puts the centre on a half pixel (left 100, width 5 gives 102.5), hence the
        // tolerance of one pixel below.
        EXPECT_EQ(dot->Width(), p.DotSize);
        // The dot's centre is the moon's offset from the disc's centre, x right and y up.
        EXPECT_NEAR(dot->Left() + dot->Width() / 2.0, cx + p.OffsetX[k], 1.0) << k;
        EXPECT_NEAR(dot->Top() + dot->Height() / 2.0, cy - p.OffsetY[k], 1.0) << k;
        EXPECT_TRUE(window->MoonLabels[k]->Visible());
    }
    EXPECT_NEAR(window->Shape3->Left() + window->Shape3->Width() / 2.0, cx, 1.0);
    EXPECT_GT(window->Shape3->Width(), 60);  // some 45 arc seconds across at zoom 2
}

TEST_F(EventsPart, PhaseListFromTheShippedTable) {
    Ship("fazy_VM_pol.txt");
    window->SetControlText("Label202", "2012");
    window->SetControlText("Label203", "1");
    window->Panel284Click();
    ASSERT_TRUE(window->Panel302->Visible());
    const auto& items = window->ListBox19->Items;
    // Phases come about 7.4 days apart, so the 91 days from December to February hold about
    // twelve. The assertion also guards the indexing below.
    ASSERT_GE(items.Count(), 11);
    EXPECT_EQ(items[0].substr(0, 7), "2011 12");
    EXPECT_EQ(items[items.Count() - 1].substr(0, 7), "2012 02");
}

TEST_F(EventsPart, EclipseListWholeAndInItsWindow) {
    Ship("solecl_xx_xxi_cent.txt");
    const auto table = vcl::ReadAllLines("./solecl_xx_xxi_cent.txt");
    window->Image166Click();
    ASSERT_TRUE(window->Panel240->Visible());
    EXPECT_EQ(window->ListBox14->Items.Count(), static_cast<int>(table.size()));

    // Set before the click, because the window is centred on this year: four years either side of
    // 2026 gives 2022 to 2030.
    WorkDateTime.Year = 2026;
    window->Panel242Click();
    const auto& items = window->ListBox14->Items;
    ASSERT_GT(items.Count(), 10);
    EXPECT_EQ(items[0].substr(0, 4), "2022");
    EXPECT_EQ(items[items.Count() - 1].substr(0, 4), "2030");
    bool august2026 = false;
    // Searches by date, so the test doesn't depend on the eclipse's row.
    for (int i = 0; i < items.Count(); ++i) august2026 |= items[i].substr(0, 10) == "2026 08 12";
    EXPECT_TRUE(august2026);
}

}  // namespace
