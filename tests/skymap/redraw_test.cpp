// The frame of the redraw: timers, the "now" request, sky colours, the saved map and film
// frames, the lamps and captions it sets, and the panels of the display switches and limits
// working through the window's own controls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "core/celvo_astro.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "tests/runtime/temp_folder.h"
#include "tests/skymap/harness.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"

namespace {

class Redraw : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        ObserverLatitude = 52.23L;
        ObserverLongitude = 21.01L;
        CurrentJD = 2460325.3333333;  // 2024-01-15 20:00 UT, the Sun far below the horizon
        DeltaT = 0;
        AlwaysNow = 0;
        DisplayMode = 1;
        ThemeTextColour = 0x000099;
        ThemeBackColour = 0;
        AlwaysNightSky = 0;
        NightVisObjMode = 0;
        KeepTimer8 = 0;
        FilmRecording = 0;
        EndOfRedrawReset = 0;
        SaveMapBmp = 0;
        FilmPreviewRequest = 0;
        InfoMode = 0;
        MapScale = 250;
        ViewAltitude = 30;
        ViewAzimuth = 90.001L;
        UiLanguage = "polski";
        for (int i = 1; i <= ColourTableSize; ++i) ColourTable[i] = 0x010101 * (i % 200);
        SetBrightStars({});
        ClearZones();
        skymap::ClearAllLayers();  // only the layers a test switches on
        ShowPlanets = 1;
    }
    void TearDown() override { vcl::SetClock(nullptr); }
    TempProgramFolder folder;
    MapWindow window{640, 480};
};

TEST_F(Redraw, LeavesThePeriodicTimerOnOnlyWhenAsked) {
    KeepTimer8 = 1;
    SuspendPeriodicRedraw = 1;
    window.timerOn[5] = true;
    window.Button1Click();
    EXPECT_TRUE(window.timerOn[8]);
    EXPECT_EQ(KeepTimer8, 0);
    EXPECT_EQ(SuspendPeriodicRedraw, 0);
    EXPECT_FALSE(window.timerOn[5]);
    EXPECT_TRUE(window.timerOn[11]);
    window.Button1Click();
    EXPECT_FALSE(window.timerOn[8]);
}

TEST_F(Redraw, TheNowRequestTakesTheClockAfterTheSunAndIsUsedUp) {
    vcl::FakeClock clock;
    clock.time = {2024, 6, 21, 12, 0, 0, 0};
    vcl::SetClock(&clock);
    Astro()->Button83Click();
    const long double oldSunRA = PlanetRA[SunSlot];
    const double oldJD = CurrentJD;
    AlwaysNow = 1;
    window.Button1Click();
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_NE(CurrentJD, oldJD);
    EXPECT_EQ(SunEqRA, oldSunRA);  // the Sun of the instant before the clock step
}

TEST_F(Redraw, DaySkyColourFollowsTheSunAndAlwaysNightKeepsItDark) {
    DisplayMode = 2;
    window.Button1Click();
    const auto entries = skymap::SkyColourEntries(DrawnSunAltitude);
    EXPECT_EQ(ThemeBackColour, ColourTable[entries.Back]);
    EXPECT_EQ(ThemeTextColour, ColourTable[entries.Text]);
    EXPECT_EQ(window.MapBitmap().Canvas().Pixel(3, 3), ColourTable[entries.Back]);

    CurrentJD = 2460325.0;  // noon in Warsaw
    window.Button1Click();
    EXPECT_GE(DrawnSunAltitude, 2);
    EXPECT_EQ(ThemeBackColour, ColourTable[32]);
    AlwaysNightSky = 1;
    window.Button1Click();
    EXPECT_EQ(ThemeBackColour, ColourTable[25]);
    EXPECT_EQ(ThemeTextColour, ColourTable[33]);

    DisplayMode = 1;  // by night the theme's colours stay
    ThemeBackColour = 0x000000;
    window.Button1Click();
    EXPECT_EQ(ThemeBackColour, 0);
    EXPECT_EQ(window.MapBitmap().Canvas().Pixel(3, 3), 0);
}

// The gauge and the sky colours read the Moon's altitude at the instant drawn, also while
// the planets and the Moon are hidden.
TEST_F(Redraw, TheMoonsAltitudeFollowsTheInstantWithThePlanetsHidden) {
    ShowLayer73 = 1;
    for (const int planets : {1, 0}) {
        ShowPlanets = planets;
        CurrentJD = 2460325.3333333;
        window.Button1Click();
        const long double before = DrawnMoonAltitude;
        for (int step = 1; step <= 3; ++step) {
            CurrentJD += 1.0L / 24.0L;
            window.Button1Click();
            Astro()->Button84Click();  // the Moon at the displayed instant, by its own path
            EXPECT_NEAR(static_cast<double>(DrawnMoonAltitude), MoonAltitude, 1e-6) << planets << " " << step;
        }
        EXPECT_GT(std::abs(static_cast<double>(DrawnMoonAltitude - before)), 5) << planets;
    }
}

TEST_F(Redraw, SavesTheMapOnRequestOnly) {
    window.Button1Click();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapa.bmp"));
    SaveMapBmp = 1;
    window.Button1Click();
    EXPECT_EQ(SaveMapBmp, 0);
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "mapa.bmp"));
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "mapa.bmp"), 54u + 640 * 3 * 480);
}

TEST_F(Redraw, FilmFramesAreNumberedFromTheLastFrameAndMayEndTheRecording) {
    std::filesystem::create_directories(folder.path() / "film");
    controls::SetText("Edit104", "mapa");
    controls::SetText("Edit106", "film\\");
    controls::SetChecked("CheckBox78", false);
    controls::SetChecked("CheckBox79", false);
    FilmRecording = 1;
    controls::SetText("Edit105", "99");
    window.Button1Click();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "film" / "mapa_100.bmp"));
    EXPECT_EQ(controls::GetText("Edit105"), "100");
    EXPECT_EQ(FilmFrameCounter, 100);
    controls::SetText("Edit105", "8");
    EndOfRedrawReset = 1;
    window.SetKeyPreview(false);
    window.Button1Click();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "film" / "mapa_009.bmp"));
    EXPECT_EQ(FilmRecording, 0);
    EXPECT_EQ(EndOfRedrawReset, 0);
    EXPECT_TRUE(window.KeyPreview());

    // A blank plate covers the whole frame in the plate's colour.
    auto* plate = new vcl::TPanel(&window);
    plate->Name = "Panel429";
    plate->SetColor(0x123456);
    plate->Hide();
    controls::SetChecked("CheckBox78", true);
    FilmRecording = 1;
    window.Button1Click();
    vcl::TBitmap frame;
    frame.LoadFromFile("./film/mapa_010.bmp");
    EXPECT_EQ(frame.Canvas().Pixel(0, 0), 0x123456);
    EXPECT_EQ(frame.Canvas().Pixel(639, 479), 0x123456);
    EXPECT_EQ(frame.Canvas().Pixel(320, 240), 0x123456);

    // A missing folder is made.
    controls::SetText("Edit106", "nowy\\dzien\\");
    window.Button1Click();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "nowy" / "dzien" / "mapa_011.bmp"));

    // A frame that still cannot be written (a file stands where its folder should be) ends
    // the recording and keeps the number; the map reaches the window and the error is
    // raised once.
    folder.Put("plik", "x");
    controls::SetText("Edit106", "plik\\");
    window.Canvas().SetPixel(320, 240, 0x000001);
    EXPECT_THROW(window.Button1Click(), vcl::EInOutError);
    EXPECT_EQ(FilmRecording, 0);
    EXPECT_EQ(controls::GetText("Edit105"), "11");
    EXPECT_EQ(window.Canvas().Pixel(320, 240), 0x123456);
    EXPECT_NO_THROW(window.Button1Click());

    // So does a frame number that is not a number.
    controls::SetText("Edit106", "film\\");
    controls::SetText("Edit105", "abc");
    FilmRecording = 1;
    EXPECT_THROW(window.Button1Click(), vcl::EConvertError);
    EXPECT_EQ(FilmRecording, 0);
    EXPECT_NO_THROW(window.Button1Click());
}

TEST_F(Redraw, TheCaptionPreviewPaintsTheFrameWithoutWritingIt) {
    auto* plate = new vcl::TPanel(&window);
    plate->Name = "Panel429";
    plate->SetColor(0x123456);
    plate->Hide();
    controls::SetText("Edit104", "mapa");
    controls::SetText("Edit105", "10");
    controls::SetText("Edit106", "");
    controls::SetChecked("CheckBox78", true);
    controls::SetText("Edit110", "Caption Font");
    controls::SetValue("SpinEdit9", 40);
    controls::SetChecked("CheckBox79", true);
    window.Button1Click();
    const vcl::TFont mapFont = window.MapBitmap().Canvas().Font;
    FilmPreviewRequest = 1;
    window.Button1Click();
    EXPECT_EQ(FilmPreviewRequest, 0);
    EXPECT_TRUE(window.MapBitmap().Canvas().Font == mapFont);  // the next map's labels keep theirs
    EXPECT_EQ(window.MapBitmap().Canvas().Pixel(320, 240), 0x123456);
    EXPECT_EQ(controls::GetText("Edit105"), "10");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapa_011.bmp"));
    window.Button1Click();  // the request is used up
    EXPECT_NE(window.MapBitmap().Canvas().Pixel(320, 240), 0x123456);
    controls::SetChecked("CheckBox78", false);
    controls::SetChecked("CheckBox79", false);
}

TEST_F(Redraw, AStarLimitThatIsNoNumberEndsTheRedraw) {
    window.Edit21->SetText("11,5");
    window.Button1Click();
    EXPECT_EQ(StarMagnitudeLimit, 11.5L);
    window.Edit21->SetText("abc");
    SaveMapBmp = 1;
    EXPECT_THROW(window.Button1Click(), vcl::EConvertError);
    EXPECT_EQ(SaveMapBmp, 1);  // the map was never made
    SaveMapBmp = 0;
    window.Edit21->SetText("11,5");
}

TEST_F(Redraw, SetsLampsCaptionsAndTheViewNudge) {
    folder.Put("pulsary.txt", "");
    ShowPulsars = 1;
    ShowCarbonStars = 0;
    ShowStarsTo12 = 1;
    MapScale = 11999;
    ViewAzimuth = 0;  // "E"
    CurrentJD = 2460325.3333333;
    TimeZoneHours = 1;
    SummerTime = 0;
    window.Button1Click();
    EXPECT_EQ(ViewAzimuth, 0.0001L);
    EXPECT_EQ(ShowStarsTo12, 0);
    auto* pulsarLamp = dynamic_cast<vcl::TShape*>(window.FindMapControl("Shape21"));
    auto* carbonLamp = dynamic_cast<vcl::TShape*>(window.FindMapControl("Shape49"));
    ASSERT_TRUE(pulsarLamp && carbonLamp);
    EXPECT_EQ(pulsarLamp->Brush.Color(), skymap::LampOn);
    EXPECT_EQ(carbonLamp->Brush.Color(), skymap::LampOff);
    EXPECT_EQ(controls::GetText("Label384"), "BAZA = 11999");
    EXPECT_EQ(controls::GetText("Label251"), "PON");  // Monday 15 January 2024
    EXPECT_EQ(controls::GetText("Label465"), "Czas zimowy");
    UiLanguage = "english";
    window.Button1Click();
    EXPECT_EQ(controls::GetText("Label251"), "MON");
    EXPECT_EQ(controls::GetText("Label465"), "Winter time");
}

TEST_F(Redraw, PanelsWorkThroughTheirOwnControls) {
    // An icon of "OBIEKTY NA MAPIE" flips its switch, redraws and lights its lamp.
    ShowPulsars = 0;
    auto* icon = window.FindMapControl("Image25");
    ASSERT_NE(icon, nullptr);
    icon->OnClick();
    EXPECT_EQ(ShowPulsars, 1);
    EXPECT_EQ(dynamic_cast<vcl::TShape*>(window.FindMapControl("Shape21"))->Brush.Color(), skymap::LampOn);

    // An arrow of the limits panel counts from its label.
    auto* label = dynamic_cast<vcl::TLabel*>(window.FindMapControl("Label483"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "10");
    window.FindMapControl("Image186")->OnClick();
    EXPECT_EQ(label->Caption(), "11");
    EXPECT_EQ(LimitMagnitudes.Ngc, 11);
    EXPECT_EQ(ShowNgc, 1);
    ShowNgc = 0;

    // The Messier edit writes the Messier caption.
    window.Edit40->SetText("9");
    EXPECT_EQ(dynamic_cast<vcl::TLabel*>(window.FindMapControl("Label216"))->Caption(), "9");

    // A type switch shows its state on itself.
    DsoTypeFilter.Galaxies = 1;
    window.FindMapControl("Panel25")->OnClick();
    EXPECT_EQ(dynamic_cast<vcl::TPanel*>(window.FindMapControl("Panel25"))->Caption(), "NIE");

    // "Esc-menu" shows the panel; "Move" hides it and asks for one delayed redraw.
    window.Label66Click();
    EXPECT_TRUE(window.Panel113->Visible());
    window.timerOn[8] = false;
    window.FindMapControl("Panel114")->OnClick();
    EXPECT_FALSE(window.Panel113->Visible());
    EXPECT_TRUE(window.timerOn[8]);
}

// The camera frame is drawn around the map centre while its box is checked, and not near
// the pole or in the night-visibility mode.
TEST_F(Redraw, CameraFrameSurroundsTheCentre) {
    ThemeDimColour = 0x00FE00;
    CcdFrame.FrameWidth = 600;  // 10 by 6 degrees
    CcdFrame.FrameHeight = 360;
    CcdFrame.Angle = 0;
    auto framePixels = [&] {
        int n = 0;
        const auto& canvas = window.MapBitmap().Canvas();
        for (int y = 140; y < 340; ++y)
            for (int x = 220; x < 420; ++x) n += canvas.Pixel(x, y) == 0x00FE00;
        return n;
    };
    controls::SetChecked("CheckBox29", true);
    skymap::RecomputeViewCentre(skymap::StepPoleGuard);
    window.Button1Click();
    const int shown = framePixels();
    EXPECT_GT(shown, 100);
    EXPECT_EQ(window.MapBitmap().Canvas().Pixel(320, 240) == 0x00FE00, false);  // an outline only

    NightVisObjMode = 1;
    window.Button1Click();
    EXPECT_EQ(framePixels(), 0);
    NightVisObjMode = 0;
    controls::SetChecked("CheckBox29", false);
    window.Button1Click();
    EXPECT_EQ(framePixels(), 0);
}

}  // namespace
