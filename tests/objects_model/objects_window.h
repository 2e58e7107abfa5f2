// The objects' handlers without Qt: the shared procedures and the objects' commands on the
// plain control store, with the redraws counted and the list selections set by the test.
// The observer stands at 52 N 21 E at the instant of the time-control tests, in a temporary
// program folder.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "appearance/model/language.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "objects/model/objects_commands.h"
#include "state/control_store.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "tests/runtime/recorded_commands.h"

class TObjectsWindow : public TCelvoAstro, public TCelvoObjectCommands {
public:
    int redraws = 0;
    std::map<std::string, int, std::less<>> selected;  // list box -> row

    TObjectsWindow() { SetAstro(this); }
    ~TObjectsWindow() override { SetAstro(nullptr); }
    void Redrawn() { ++redraws; }

protected:
    int ListBoxItemIndex(std::string_view listBox) override {
        const auto it = selected.find(listBox);
        return it == selected.end() ? -1 : it->second;
    }

private:
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        appearance::SetBodyNames(UiLanguage == "english");
        TrackTarget = 0;
        TrackTargetName.clear();
        TargetTitle.clear();
        CrossMode = 0;
    }
    TControls& C() { return Controls(); }
    // The view as it stands, to see that a command left it.
    struct TView {
        long double Alt, Az, Ra, Dec;
    };
    static TView View() { return {ViewAltitude, ViewAzimuth, CentreRA, CentreDec}; }
    static void ExpectView(const TView& v) {
        EXPECT_EQ(ViewAltitude, v.Alt);
        EXPECT_EQ(ViewAzimuth, v.Az);
        EXPECT_EQ(CentreRA, v.Ra);
        EXPECT_EQ(CentreDec, v.Dec);
    }
    TempProgramFolder folder;
    TObjectsWindow w;
};
