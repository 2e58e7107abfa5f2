#include "skymap/model/display_flags.h"

#include "state/colours.h"
#include "state/control_store.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/tracking.h"
#include "state/view_settings.h"

int32_t ShowMeteorShowers = 0;
int32_t ShowFovCircles = 0;
std::string VariableTypeFilter;
std::string FoundVariableStarKey;

namespace skymap {

std::vector<TLamp> LampColours() {
    auto lamp = [](const char* shape, bool on) { return TLamp{shape, on ? LampOn : LampOff}; };
    int32_t deepStars = LampOff;
    if (MapScale >= 12000) deepStars = LampDeepStarsAvailable;
    if (ShowStarsTo12 == 1) deepStars = LampOn;
    return {
        {"Shape11", deepStars},
        {"Shape95", deepStars},
        lamp("Shape12", ShowMessier == 1),
        lamp("Shape92", ShowFovCircles == 1),
        lamp("Shape90", ShowMeteorShowers == 1),
        lamp("Shape13", ShowNgc == 1),
        lamp("Shape14", ShowIc == 1),
        lamp("Shape15", ShowCaldwell == 1),
        lamp("Shape16", ShowDoubleStars == 1 || ShowDoubleStars == 2),
        lamp("Shape17", ShowVariableStars == 1 || ShowVariableStars == 2),
        lamp("Shape8", ShowPlanets == 1),
        {"Shape89", UpsideDownMap == 1 ? LampUpsideDown : LampOff},
        lamp("Shape97", IridiumFlare.Show == 1),
        lamp("Shape96", ShowGalaxyClusters == 1),
        lamp("Shape18", ShowAsterisms == 1),
        lamp("Shape19", ShowDarkNebulae == 1),
        lamp("Shape9", ShowConstellationBoundaries == 1),
        lamp("Shape20", ShowPalomar == 1),
        lamp("Shape91", ShowMelotte == 1),
        lamp("Shape94", ShowHerschel == 1),
        lamp("Shape93", ShowCollinder == 1),
        lamp("Shape21", ShowPulsars == 1),
        lamp("Shape22", DistanceMeasuring.On == 1),
        lamp("Shape36", ConstellationNameMode > 0),
        lamp("Shape37", StarNameMode > 0),
        lamp("Shape38", BayerMode > 0),
        lamp("Shape35", ShowDeepStarLabels == 1),
        lamp("Shape57", ShowImageMarkers == 1),
        lamp("Shape39", ShowFlamsteed == 1),
        lamp("Shape40", ShowUserObjects == 1),
        lamp("Shape41", Controls().IsChecked("CheckBox1")),
        lamp("Shape42", HorizonMode == 1 || HorizonMode == 2),
        lamp("Shape99", CrossMode == 1 || CrossMode == 2),
        lamp("Shape43", ShowEcliptic == 1),
        lamp("Shape44", ShowConstellationLines == 1),
        lamp("Shape45", ShowBuildings == 1),
        lamp("Shape46", true),
        lamp("Shape48", ShowBigAsterisms == 1),
        lamp("Shape49", ShowCarbonStars == 1),
        lamp("Shape50", NightVisObjMode == 1),
        lamp("Shape51", ShowLayer73 == 1),
        lamp("Shape73", ShowEphemeris == 1),
        lamp("Shape52", DisplayMode == 2),
        lamp("Shape53", DisplayMode == 2),
        lamp("Shape54", TrackTarget == 1),
        lamp("Shape71", ShowAsteroids == 1),
        lamp("Shape72", ShowComets == 1),
    };
}

namespace {

// The switches of "./clear.txt" in line order; nullptr marks line 30 (the grid check box)
// and line 38 (the camera frame check box).
int32_t* const SnapshotFlags[41] = {
    &ShowNgc,           &StarNameMode,       &ShowFlamsteed,        &ShowVariableStars,
    &ShowDoubleStars,   &ShowCaldwell,       &StarLabelSwitch,      &ConstellationNameMode,
    &ShowEcliptic,      &HorizonMode,        &BayerMode,            &ShowIc,
    &ShowMessier,       &ShowImageMarkers,   &ShowDarkNebulae,      &ShowPalomar,
    &ShowCollinder,     &ShowMelotte,        &ShowHerschel,         &ShowUserObjects,
    &ShowAsterisms,     &ShowFovCircles,     &ShowGalaxyClusters,   &ShowCarbonStars,
    &ShowConstellationBoundaries, &ShowBigAsterisms, &ShowAsteroids, &ShowEphemeris,
    &ShowComets,        nullptr,             &GridMode,             &ShowPulsars,
    &ShowDeepStarLabels, &ShowConstellationBoundaries, &ShowConstellationLines, &ShowMeteorShowers,
    &ShowBuildings,     nullptr,             &DistanceMeasuring.On, &DistanceMeasuring.Skip,
    &IridiumFlare.Show,
};
constexpr int GridLine = 30;
constexpr int CameraFrameLine = 38;

}  // namespace

std::vector<std::string> ClearSnapshotLines() {
    EquatorialGridFlag = Controls().IsChecked("CheckBox1") ? 1 : 0;
    std::vector<std::string> lines;
    for (int line = 1; line <= 41; ++line) {
        int32_t value;
        if (line == GridLine) value = EquatorialGridFlag;
        else if (line == CameraFrameLine) value = Controls().IsChecked("CheckBox29") ? 1 : 0;
        else value = *SnapshotFlags[line - 1];
        lines.push_back(vcl::IntToStr(value));
    }
    return lines;
}

void ClearAllLayers() {
    const std::vector<std::string> lines = ClearSnapshotLines();
    vcl::TextFile f;
    f.Assign("./clear.txt");
    f.Rewrite();
    for (const std::string& line : lines) f.WriteLn(line);
    f.Close();
    for (int32_t* flag : SnapshotFlags)
        if (flag) *flag = 0;
    Controls().SetChecked("CheckBox1", false);
    Controls().SetChecked("CheckBox29", false);
}

}  // namespace skymap
