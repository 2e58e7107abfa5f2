// A quick test that leaves out, before any coordinate conversion, the catalogue stars that
// cannot land on the map. It changes nothing that is drawn: the projection never shrinks a
// distance (the zenithal equidistant projection stretches the sky only across the radius),
// so a star farther from the view centre than the window's half-diagonal spans in degrees,
// plus a margin for refraction and rounding, lies outside the window.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/sky_frame.h"

struct TStarRecord;

namespace skymap {

class TStarCull {
public:
    // For the current view, observer, instant and a map of the given size (pixels), widened
    // by `margin` pixels on every side. `refractionLift` is the most the refraction lifts a
    // star (degrees): that of the program's refraction unless another is asked about.
    TStarCull(int mapWidth, int mapHeight, int margin = 0, double refractionLift = sky::LargestRefraction());
    // The same for the instant and site of a frame.
    TStarCull(const sky::TSkyFrame& frame, int mapWidth, int mapHeight, int margin = 0,
              double refractionLift = sky::LargestRefraction());
    // False only when the star cannot be on the map.
    bool MayBeOnMap(const std::array<float, 3>& unit) const {
        return !active_ || unit[0] * cx_ + unit[1] * cy_ + unit[2] * cz_ >= minDot_;
    }
    bool Active() const { return active_; }

private:
    bool active_ = false;
    float cx_ = 0, cy_ = 0, cz_ = 0, minDot_ = -2;
};

// Unit vectors (equatorial, J2000) of the stars of a parsed catalogue, 1-based like it,
// computed on first use and kept while the catalogue stays the same.
const std::vector<std::array<float, 3>>& StarUnitVectors(const std::vector<TStarRecord>& stars);

}  // namespace skymap
