// A real window's map for the layer tests: 800 x 600 pixels over a program folder of its
// own, Warsaw on 2024-08-20 at 02:30 UT, the night theme, every catalogue layer off and the
// colour table filled with grey levels (entry i is 0x010101 x i).
#pragma once
#include <gtest/gtest.h>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/moon_report.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/deep_sky.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "tests/runtime/temp_folder.h"
#include "tests/skymap/harness.h"
#include "state/control_checks.h"

class LayersDraw : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        ObserverLatitude = 52.2297L;
        ObserverLongitude = 21.0122L;
        CurrentJD = 2460542.60416667;  // 2024-08-20 02:30 UT: the Moon a day past full, low in the south-west
        DeltaT = 69;
        AlwaysNow = 0;
        DisplayMode = 1;
        ThemeTextColour = 0x000099;
        ThemeBackColour = 0;
        ThemeDimColour = 0x000066;
        ThemeAccentColour = 0x000088;
        AlwaysNightSky = NightVisObjMode = 0;
        InfoMode = 0;
        UiLanguage = "polski";
        UpsideDownMap = 0;
        for (int i = 1; i <= ColourTableSize; ++i) ColourTable[i] = 0x010101 * (i % 200);
        SetBrightStars({});
        ClearZones();
        BoundaryOutlineCount = 0;
        SolarPartialEclipseCount = SolarTotalEclipseCount = LunarPartialEclipseCount = LunarTotalEclipseCount = 0;
        ShowPlanets = 1;
        ShowBuildings = 0;
        ShowConstellationBoundaries = ShowConstellationLines = ShowBigAsterisms = ShowAsterisms = 0;
        ConstellationNameMode = 0;
        ShowNgc = ShowIc = ShowPalomar = ShowCollinder = ShowMelotte = ShowHerschel = ShowDarkNebulae = 0;
        ShowMessier = ShowCaldwell = 0;
        HorizonMode = 0;
        controls::SetChecked("CheckBox1", false);
        window.Edit21->SetText("6");
        MapClipRect = {0, 0, 800, 600};  // the layout's visible map
    }
    void Look(long double altitude, long double azimuth, long double scale) {
        ViewAltitude = altitude;
        ViewAzimuth = azimuth + 90;
        MapScale = scale;
    }
    vcl::TColor Pixel(TMapPoint p) { return window.MapBitmap().Canvas().Pixel(p.X, p.Y); }
    TempProgramFolder folder;
    MapWindow window{800, 600};
};
