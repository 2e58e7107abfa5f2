// Common set-up of the sky-map layer tests: a known observer, instant and view, a map of
// 1000 x 800 pixels, and the switches and lists of the layers back at known values.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"

class SkyLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        // A stand-in of its own: the plain one keeps the texts and the visibility of the
        // controls (the planet markers) that the tests run before left there.
        SetAstro(&astro_);
        ControlStore().Clear();
        UiLanguage = "polski";
        ObserverLatitude = 52.2297L;
        ObserverLongitude = 21.0122L;
        CurrentJD = 2460542.60416667;  // 2024-08-20 02:30 UT
        DeltaT = 69;
        DisplayMode = 1;
        ThemeTextColour = 0x000099;
        ThemeDimColour = 0x000066;
        ThemeBackColour = 0;
        ThemeAccentColour = 0x000088;
        InfoMode = 0;
        InfoBoxSize = 30;
        InfoLines26.clear();
        InfoLines3.clear();
        UpsideDownMap = 0;
        PulsarMinScale = 350;
        Look(30, 90.001L, 250);
    }
    // The view: altitude, view azimuth (azimuth + 90) and scale, on a 1000 x 800 map.
    void Look(long double altitude, long double viewAzimuth, long double scale, int w = 1000, int h = 800) {
        ViewAltitude = altitude;
        ViewAzimuth = viewAzimuth;
        MapScale = scale;
        skymap::SetViewGeometry(w, h);
        MapWidth = w;
        MapHeight = h;
        MapClipRect = {0, 0, w, h};
    }
    void TearDown() override { SetAstro(nullptr); }
    skymap::TPickPoint Centre() const { return {MapWidth / 2, MapHeight / 2}; }

private:
    TCelvoAstro astro_;
};
