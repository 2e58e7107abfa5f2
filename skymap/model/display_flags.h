// The display switches of the sky map that are not part of the settings file, the lamps
// that show every switch, and the snapshot "./clear.txt" that the clear-all command writes.
//
// The switches saved in "./vm.cfg" live with the settings in shell/model/shell_globals.h;
// all of them are 32-bit integers, 0 meaning off.
#pragma once
#include <cstdint>
#include <string>
#include <vector>


extern int32_t ShowMeteorShowers;   // meteor shower radiants
extern int32_t ShowFovCircles;      // the three field-of-view circles
// The variable-star types shown (empty: every type); starts empty in every run.
extern std::string VariableTypeFilter;
// The key (the first 9 characters of name and constellation) of the variable star the last
// search by name found, which the variable layer marks and names; empty: none.
extern std::string FoundVariableStarKey;

namespace skymap {

constexpr int32_t LampOff = 0x000040;
constexpr int32_t LampOn = 0x008855;
constexpr int32_t LampDeepStarsAvailable = 0x0099CC;  // scale for deep stars, not switched on
constexpr int32_t LampUpsideDown = 0x33BB88;

// Two-valued switches flip between 0 and 1; three-valued ones run 0, 1, 2, 0 (a value
// above 2, only possible from an edited settings file, keeps counting up).
inline void Flip(int32_t& flag) { flag = 1 - flag; }
inline void Cycle(int32_t& flag) { flag = flag == 2 ? 0 : flag + 1; }

// The brush colour of every lamp for the current switches, by the lamp's shape name.
struct TLamp {
    const char* Shape;
    int32_t Colour;
};
std::vector<TLamp> LampColours();

// The lines of "./clear.txt", the switches as they are now: 41 lines, the map layers' in the
// lines their rows name (line 30 is the equatorial grid check box, refreshed into
// EquatorialGridFlag first).
std::vector<std::string> ClearSnapshotLines();
// "0-usuń": writes "./clear.txt" (an error leaves every switch as it was), then switches
// every layer of the snapshot off and unchecks the equatorial grid and the camera frame.
void ClearAllLayers();

}  // namespace skymap
