// The table of the sky map's layers: one row per layer with everything the program keeps about
// it in one place — its display switch, the commands that switch it, its lamp, its icon on the
// object panel and the icon's hint, its limiting magnitude and the row of the limits panel that
// sets it, its lines in the settings file, in the favourites files and in the clear-all
// snapshot, the headers of its lines on the information panel, how the user's object list
// reads its lines, and when and how the redraw draws it.
//
// The redraw, the switch commands, the lamps, the object panel, the hint line, the limits
// panel, the settings file, the favourites, the clear-all key, the information panel and the
// user's object list (with the map's user-object layer) read this table. A new layer is a row here plus its own compute and draw files; the draw function
// is attached to the row by the sky map.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "state/user_list_kind.h"

namespace skymap {
struct TLayerPaint;  // the sky to draw for, the map's canvas and the pick point, made by the sky map
}

// Where in the redraw a layer is drawn: with each bright star (after the star's catalogue
// labels, before its disc; TLayerPaint::Star is the star), after the zone stars, after the
// scale readout, after the ephemeris tracks, or after the comet list is made (from the places
// the list was made of).
enum class TLayerStage { None, WithEachBrightStar, AfterStars, AfterScaleReadout, AfterEphemerisTracks, AfterCometList };

struct TMapLayer {
    std::string Name;              // also the key of the layer's header in the information table
    int32_t* Switch = nullptr;     // 0: off
    int32_t States = 2;            // a switch command flips 0/1 (2) or runs 0, 1, 2, 0 (3)
    std::vector<std::string> Commands;  // the controls whose click switches the layer
    const char* Lamp = nullptr;    // the lamp's shape, lit while LampLow <= switch <= LampHigh
    int32_t LampLow = 1, LampHigh = 1;

    // Its icon on the object panel "OBIEKTY NA MAPIE" (one of Commands; nullptr: none), the
    // caption written on it, and its place among the panel's icons, counted from 0 down the
    // first column and on down the second (IconSlot < 0: after the others).
    const char* Icon = nullptr;
    const char* IconCaption = nullptr;
    int IconSlot = -1;
    // The icon's hover hint: entry HintEntry of the hint file (> 0), else its own texts.
    int HintEntry = 0;
    const char* HintPolish = nullptr;
    const char* HintEnglish = nullptr;

    // The limiting magnitude and its row on the limits panel (LimitRow < 0: none).
    double* Limit = nullptr;
    int LimitRow = -1;
    const char* LimitLabel = nullptr;  // the caption that shows the limit and that the arrows count from
    const char* LimitDecrease = nullptr;
    const char* LimitIncrease = nullptr;
    const char* LimitTitle = nullptr;
    int32_t LimitSwitchValue = 1;  // what either arrow puts into the switch
    int32_t LimitLowest = 4, LimitHighest = 20;

    // Line numbers in "./vm.cfg" and in the favourites files (0: not kept there).
    int SettingsSwitchLine = 0, SettingsLimitLine = 0;
    int FavouritesSwitchLine = 0, FavouritesLimitLine = 0;
    // Its switch's line in "./clear.txt", which the clear-all command writes before it switches
    // every layer of the snapshot off (0: not in the snapshot).
    int ClearLine = 0;

    // The header lines the information panel puts over a listed line of this layer: a line
    // whose characters from column 2 on begin with Word gets each header of its language
    // (Language nullptr: Polish and English), in this order.
    struct TInfoHeader {
        const char* Language;
        const char* Word;
        const char* Line;
    };
    std::vector<TInfoHeader> InfoHeaders;

    // How the user's object list reads an information line of this layer: the words that tell
    // it, its object's place, title and label, and what a double click on it puts into the
    // switch (no words: the list keeps no lines of this layer).
    userlist::TListedKind UserList;

    // Drawn while the switch is on, the map is not the night-visibility track and Ready (when
    // there is one) says the layer's data is there.
    TLayerStage Stage = TLayerStage::None;
    void (*Draw)(skymap::TLayerPaint&) = nullptr;
    bool (*Ready)() = nullptr;
};

constexpr int32_t LampAnyOn = std::numeric_limits<int32_t>::max();

// The rows in drawing order. The rows may be added to (a layer of a test, for one).
std::vector<TMapLayer>& MapLayers();
TMapLayer* FindMapLayer(std::string_view name);
// The row a command switches, or nullptr.
TMapLayer* MapLayerOfCommand(std::string_view command);
// The row that keeps its switch or its limit in a given line of the settings file or of the
// favourites files, or nullptr.
const TMapLayer* MapLayerOfSettingsLine(int line);
const TMapLayer* MapLayerOfFavouritesLine(int line);
// The row whose icon, or whose limit arrow, is the control; or nullptr.
const TMapLayer* MapLayerOfIcon(std::string_view control);
const TMapLayer* MapLayerOfLimitArrow(std::string_view control);
// The row that keeps its switch in a given line of "./clear.txt", or nullptr.
const TMapLayer* MapLayerOfClearLine(int line);
// A switch command: flips or cycles the row's switch.
void SwitchMapLayer(TMapLayer& layer);
bool MapLayerLampLit(const TMapLayer& layer);
