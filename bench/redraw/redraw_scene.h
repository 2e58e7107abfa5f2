// The scene of the redraw benchmark and of the redraw picture test: the shipped program
// folder data/ copied into a temporary folder and loaded by the start-up loader, a bare
// 1920 x 1080 window carrying the sky map, and one fixed instant, site and view with three
// sets of layers: every display switch on (layers = 1), the switches as the shipped settings
// leave them after the start (layers = 2), the frame with the star layer alone (0), and
// every layer but the ecliptic, the meteor showers, the galaxy clusters, the variable and
// double stars, the pulsars and the carbon stars (3).
#pragma once
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "bench/quiet_startup_window.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "shell/model/startup_loader.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/meteors.h"
#include "skymap/model/view.h"
#include "core/commands.h"
#include "skymap/skymap_part.h"
#include "vcl/runtime/paths.h"

namespace redraw_scene {

namespace fs = std::filesystem;

class TSceneWindow : public vcl::TForm, public TCelvoSkyMap {
public:
    TSceneWindow() : TCelvoSkyMap(static_cast<vcl::TForm&>(*this)) {
        SetClientWidth(1920);
        SetClientHeight(1080);
        // The redraw asks the objects part, by name, whether the centre has a sky picture;
        // that part is not in these scenes.
        cmd::CommandRegistry().Clear();
        cmd::CommandRegistry().Register("Button99Click", [] {});
    }
    void SetTimerEnabled(int, bool) override {}
};

// Every display switch the scenes set, as the loaded settings leave them.
inline std::vector<int32_t*> SwitchFlags() {
    return {&ShowNgc, &ShowFlamsteed, &ShowCaldwell, &ShowEcliptic, &ShowIc, &ShowMessier,
            &ShowImageMarkers, &ShowDarkNebulae, &ShowPalomar, &ShowCollinder, &ShowMelotte,
            &ShowHerschel, &ShowUserObjects, &ShowAsterisms, &ShowFovCircles, &ShowGalaxyClusters,
            &ShowCarbonStars, &ShowConstellationBoundaries, &ShowBigAsterisms, &ShowAsteroids,
            &ShowComets, &ShowPulsars, &ShowDeepStarLabels, &ShowConstellationLines,
            &ShowMeteorShowers, &ShowBuildings, &ShowPlanets, &ShowLayer73, &StarNameMode, &BayerMode,
            &ConstellationNameMode, &ShowVariableStars, &ShowDoubleStars, &HorizonMode, &GridMode,
            &CrossMode};
}

struct TSwitches {
    std::vector<int32_t> Flags;
    bool Grid = false;
    std::string MagnitudeLimit;
    static TSwitches Save() {
        TSwitches s;
        for (int32_t* f : SwitchFlags()) s.Flags.push_back(*f);
        s.Grid = controls::IsChecked("CheckBox1");
        s.MagnitudeLimit = controls::GetText("Edit21");
        return s;
    }
    void Restore() const {
        const std::vector<int32_t*> flags = SwitchFlags();
        for (size_t i = 0; i < flags.size(); ++i) *flags[i] = Flags[i];
        controls::SetChecked("CheckBox1", Grid);
        controls::SetText("Edit21", MagnitudeLimit);
    }
};

inline TSwitches& ShippedSwitches() {
    static TSwitches switches;
    return switches;
}

// The window on the loaded program folder, made once; `error` is the loader's failure.
// A Qt application is made unless one exists.
inline TSceneWindow* Window(std::string& error) {
    // The application and the window live to the end of the program (Qt is not torn down at exit).
    static bool made = false;
    static TSceneWindow* window = nullptr;
    static std::string failure;
    if (!made) {
        made = true;
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "redraw_scene";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        // A folder of its own (several runs may share the machine), removed at exit.
        static struct TFolder {
            fs::path Path;
            ~TFolder() {
                std::error_code ec;
                if (!Path.empty()) fs::remove_all(Path, ec);
            }
        } copy;
        char tmpl[] = "/tmp/velmora-redraw-XXXXXX";
        if (!::mkdtemp(tmpl)) {
            failure = "no temporary folder";
            return nullptr;
        }
        const fs::path folder = copy.Path = tmpl;
        fs::copy(fs::path(VELMORA_SOURCE_DIR) / "data", folder, fs::copy_options::recursive);
        vcl::SetProgramFolder(folder);
        try {
            TQuietWindow quiet;
            shell::FormCreate(quiet);
            shell::FormActivate(quiet);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        window = new TSceneWindow();
        ShippedSwitches() = TSwitches::Save();
    }
    error = failure;
    return window;
}

// Warsaw, 2024-01-15 20:00 UT, looking south at 45 degrees; layers as above.
inline void SetScene(long double scale, int32_t deepStars, int layers) {
    CurrentJD = 2460325.3333333;
    AlwaysNow = 0;
    ObserverLatitude = 52.23L;
    ObserverLongitude = 21.01L;
    DisplayMode = 1;
    ThemeTextColour = 0x000099;
    ThemeBackColour = 0;
    NightVisObjMode = 0;
    InfoMode = 0;
    FilmRecording = 0;
    ViewAltitude = 45;
    ViewAzimuth = 90.001L;
    MapScale = scale;
    skymap::RecomputeViewCentre(skymap::WidePoleGuard);
    skymap::SeedMeteorStreaks(1);
    // The command bar along the window's bottom, as the program's window has it: what the map
    // writes near that edge keeps above it.
    controls::SetBounds("Panel1", {0, 1080 - 44, 1920, 44});
    controls::SetVisible("Panel1", true);
    if (layers == 2) {
        ShippedSwitches().Restore();
        ShowStarsTo12 = deepStars;
        return;
    }
    for (int32_t* flag : {&ShowNgc, &ShowFlamsteed, &ShowCaldwell, &ShowEcliptic, &ShowIc, &ShowMessier,
                          &ShowImageMarkers, &ShowDarkNebulae, &ShowPalomar, &ShowCollinder, &ShowMelotte,
                          &ShowHerschel, &ShowUserObjects, &ShowAsterisms, &ShowFovCircles, &ShowGalaxyClusters,
                          &ShowCarbonStars, &ShowConstellationBoundaries, &ShowBigAsterisms, &ShowAsteroids,
                          &ShowComets, &ShowPulsars, &ShowDeepStarLabels, &ShowConstellationLines,
                          &ShowMeteorShowers, &ShowBuildings, &ShowPlanets, &ShowEcliptic, &ShowLayer73})
        *flag = 1;
    for (int32_t* mode : {&StarNameMode, &BayerMode, &ConstellationNameMode, &ShowVariableStars,
                          &ShowDoubleStars, &HorizonMode})
        *mode = 2;
    GridMode = 1;
    controls::SetChecked("CheckBox1", true);
    CrossMode = 2;
    if (layers == 3) {
        for (int32_t* flag : {&ShowEcliptic, &ShowMeteorShowers, &ShowGalaxyClusters, &ShowVariableStars,
                              &ShowDoubleStars, &ShowPulsars, &ShowCarbonStars})
            *flag = 0;
    }
    if (layers == 0) {
        // The frame and the star layer alone, with all star labels.
        skymap::ClearAllLayers();
        StarNameMode = BayerMode = 2;
        ShowFlamsteed = ShowDeepStarLabels = 1;
        ShowPlanets = 0;
        CrossMode = 0;
    }
    ShowStarsTo12 = deepStars;
    controls::SetText("Edit21", "8");
}

}  // namespace redraw_scene
