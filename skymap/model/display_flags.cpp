/*
 * Turns the sky map's switches into lamp colours, and saves then clears them on the clear-all
 * command. Both jobs read the same global integers and merge two sources: switches named here one
 * by one, and the rows of the map-layer table, so a new row with a lamp or a clear line needs no
 * change here. Clearing depends on order: the snapshot is built from the live switches, written to
 * disk, and only then are the switches zeroed.
 */
#include "skymap/model/display_flags.h"

#include <algorithm>

#include "state/display_mode.h"
#include "state/control_checks.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/map_layers.h"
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
    // The switch is tested last and so wins over the scale: with it off, a scale of 12000 gives
    // the "available" colour and 11999 gives off; with it at 1 the lamp is lit at either scale.
    int32_t deepStars = LampOff;
    if (MapScale >= 12000) deepStars = LampDeepStarsAvailable;
    if (ShowStarsTo12 == 1) deepStars = LampOn;
    // A mode value of 3 or more shows differently from lamp to lamp: those tested with > 0 stay
    // lit, while those compared with 1 and 2 go dark.
    std::vector<TLamp> lamps = {
        {"Shape11", deepStars},
        {"Shape95", deepStars},
        lamp("Shape92", ShowFovCircles == 1),
        lamp("Shape90", ShowMeteorShowers == 1),
        lamp("Shape8", ShowPlanets == 1),
        {"Shape89", UpsideDownMap == 1 ? LampUpsideDown : LampOff},
        lamp("Shape97", IridiumFlare.Show == 1),
        lamp("Shape9", ShowConstellationBoundaries == 1),
        lamp("Shape22", DistanceMeasuring.On == 1),
        lamp("Shape36", ConstellationNameMode > 0),
        lamp("Shape38", BayerMode > 0),
        lamp("Shape35", ShowDeepStarLabels == 1),
        lamp("Shape57", ShowImageMarkers == 1),
        lamp("Shape39", ShowFlamsteed == 1),
        lamp("Shape40", ShowUserObjects == 1),
        lamp("Shape41", controls::IsChecked("CheckBox1")),
        lamp("Shape42", HorizonMode == 1 || HorizonMode == 2),
        lamp("Shape99", CrossMode == 1 || CrossMode == 2),
        lamp("Shape43", ShowEcliptic == 1),
        lamp("Shape44", ShowConstellationLines == 1),
        lamp("Shape45", ShowBuildings == 1),
        lamp("Shape46", true),
        lamp("Shape48", ShowBigAsterisms == 1),
        lamp("Shape50", NightVisObjMode == 1),
        lamp("Shape51", ShowLayer73 == 1),
        lamp("Shape73", ShowEphemeris == 1),
        lamp("Shape52", DisplayMode == 2),
        lamp("Shape53", DisplayMode == 2),
        lamp("Shape54", TrackTarget == 1),
    };
    // Rows without a lamp name are skipped. TLamp stores just the pointer to the name, so the
    // row's text must outlive the returned list.
    for (const TMapLayer& layer : MapLayers())
        if (layer.Lamp) lamps.push_back(lamp(layer.Lamp, MapLayerLampLit(layer)));
    return lamps;
}

namespace {

// The switches of "./clear.txt" that are not rows of the table of map layers, by line; the
// rows give their own lines (TMapLayer::ClearLine). Line 30 is the grid check box and line
// 38 the camera frame check box.
const struct {
    int Line;
    int32_t* Flag;
} SnapshotFlags[] = {
    {3, &ShowFlamsteed},          {7, &StarLabelSwitch},       {8, &ConstellationNameMode},
    {9, &ShowEcliptic},           {10, &HorizonMode},          {11, &BayerMode},
    {14, &ShowImageMarkers},      {20, &ShowUserObjects},      {22, &ShowFovCircles},
    {25, &ShowConstellationBoundaries}, {26, &ShowBigAsterisms}, {28, &ShowEphemeris},
    {31, &GridMode},              {33, &ShowDeepStarLabels},   {34, &ShowConstellationBoundaries},
    {35, &ShowConstellationLines}, {36, &ShowMeteorShowers},   {37, &ShowBuildings},
    {39, &DistanceMeasuring.On},  {40, &DistanceMeasuring.Skip}, {41, &IridiumFlare.Show},
};
constexpr int GridLine = 30;
constexpr int CameraFrameLine = 38;
constexpr int SnapshotLines = 41;

// The switch kept in a line of the snapshot (nullptr: a check box's line, or none).
int32_t* SnapshotFlag(int line) {
    // This table is searched before the layer rows, so its entry wins if a row names the same
    // line.
    for (const auto& s : SnapshotFlags)
        if (s.Line == line) return s.Flag;
    if (const TMapLayer* row = MapLayerOfClearLine(line)) return row->Switch;
    return nullptr;
}

}  // namespace

std::vector<std::string> ClearSnapshotLines() {
    EquatorialGridFlag = controls::IsChecked("CheckBox1") ? 1 : 0;
    // A layer kept past the shipped lines lengthens the file; a line nothing keeps reads 0.
    int last = SnapshotLines;
    for (const TMapLayer& row : MapLayers()) last = std::max(last, row.ClearLine);
    std::vector<std::string> lines;
    // Line numbers count from 1, so line n ends up at index n - 1 of the result.
    for (int line = 1; line <= last; ++line) {
        int32_t value = 0;
        if (line == GridLine) value = EquatorialGridFlag;
        else if (line == CameraFrameLine) value = controls::IsChecked("CheckBox29") ? 1 : 0;
        else if (const int32_t* flag = SnapshotFlag(line)) value = *flag;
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
    // Nothing is zeroed until the file is closed, so an exception while writing leaves the
    // function with the switches intact.
    for (const auto& s : SnapshotFlags) *s.Flag = 0;
    // A row without a positive clear line is not in the snapshot and keeps its state. A row that
    // has one must also have a non-null Switch, since it is dereferenced unchecked here.
    for (const TMapLayer& row : MapLayers())
        if (row.ClearLine > 0) *row.Switch = 0;
    controls::SetChecked("CheckBox1", false);
    controls::SetChecked("CheckBox29", false);
}

}  // namespace skymap
