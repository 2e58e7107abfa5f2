// The yearly grid window: its place and close panel, the grid it saves and shows, the title
// the Mercury button gives it and the displayed instant kept across the sweep.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/year_grid.h"
#include "planners/planner_windows.h"
#include "state/control_store.h"
#include "state/theme.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/runtime/errors.h"

namespace {

class YearGridWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        ThemeBackColour = 0x000000;
        ThemeTextColour = 0x00FFFF;  // yellow
        ObserverLatitude = 52.23L;
        ObserverLongitude = 21.01L;
        TimeZoneHours = 1;
        LocalDateTime = {2025, 3, 10, 21, 0, 0};
        CurrentJD = 2460745.375;
        YearGridPlanet = 0;
        YearGridTitle.clear();
        window = std::make_unique<TRoczna>();
        window->FormActivate();
    }
    // The saved grid, and whether a pixel has the text colour.
    QImage Saved() const {
        vcl::TBitmap b;
        b.LoadFromFile("./mapa1.bmp");
        return b.Image().copy();
    }
    static bool Ink(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0xFFFF00; }
    static int TitleInk(const QImage& img) {
        int n = 0;
        for (int y = 1; y < 45; ++y)
            for (int x = 200; x < 720; ++x) n += Ink(img, x, y);
        return n;
    }

    TempProgramFolder folder;
    std::unique_ptr<TRoczna> window;
};

TEST_F(YearGridWindow, TheEmptyGridIsSavedWithItsLinesAndNoTitle) {
    EXPECT_EQ(window->ClientWidth(), 722);
    EXPECT_EQ(window->ClientHeight(), 545);
    EXPECT_EQ(window->Panel1->Left(), 662);
    EXPECT_EQ(window->Panel1->Top(), 15);
    EXPECT_EQ(window->FormStyle(), vcl::fsStayOnTop);

    window->Button1Click();
    EXPECT_EQ(YearGridTitle, "");
    const QImage img = Saved();
    ASSERT_EQ(img.width(), 722);
    ASSERT_EQ(img.height(), 545);
    EXPECT_EQ(TitleInk(img), 0);
    // The month line of day 31, the hour lines 20 pixels apart from y = 65, the frame lines.
    EXPECT_TRUE(Ink(img, 61, 300));
    EXPECT_FALSE(Ink(img, 60, 300));
    EXPECT_FALSE(Ink(img, 62, 300));
    for (int y = 65; y <= 505; y += 20) EXPECT_TRUE(Ink(img, 30, y)) << y;
    EXPECT_FALSE(Ink(img, 30, 75));
    EXPECT_TRUE(Ink(img, 300, 45));
    EXPECT_TRUE(Ink(img, 300, 525));
    // The month lines stay between the header and the foot line.
    EXPECT_FALSE(Ink(img, 61, 30));
    EXPECT_FALSE(Ink(img, 61, 535));
}

TEST_F(YearGridWindow, TheMercuryButtonTitlesTheGridAndGivesTheInstantBack) {
    for (int j = 1; j <= planners::YearGridSteps; ++j) YearGridMercuryAltitude[2][j] = YearGridSunAltitude[2][j] = 999;
    window->MercuryGrid(2);
    EXPECT_EQ(CurrentJD, 2460745.375);
    EXPECT_EQ(YearGridTitle, "Merkury  2025");
    for (int j = 1; j <= planners::YearGridSteps; ++j) {
        EXPECT_LT(std::abs(YearGridSunAltitude[2][j]), 90) << j;
        EXPECT_LT(std::abs(YearGridMercuryAltitude[2][j]), 90) << j;
    }
    EXPECT_GT(TitleInk(Saved()), 100);

    // A grid that cannot be saved ends the drawing with the file error.
    std::filesystem::remove(folder.path() / "mapa1.bmp");
    std::filesystem::create_directory(folder.path() / "mapa1.bmp");
    EXPECT_THROW(window->Button1Click(), vcl::EInOutError);
}

}  // namespace
