#include "skymap/model/star_cull.h"

#include <cmath>
#include <cstring>
#include <map>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "skymap/model/view.h"
#include "state/view_settings.h"
#include "core/window_globals.h"
#include "state/catalogue_lines.h"

namespace skymap {

namespace {

// Beyond the window's reach: the refraction's largest lift (it moves a star away from the
// place the catalogue vector gives), 0.4 degrees for the aberration and the single-precision
// vectors, and two pixels for the rounding of the projection.
constexpr double SpareDegrees = 0.4;
constexpr double MarginPixels = 2.0;

}  // namespace

TStarCull::TStarCull(int mapWidth, int mapHeight, int margin, double refractionLift)
    : TStarCull(DisplayedSkyFrame(), mapWidth, mapHeight, margin, refractionLift) {}

TStarCull::TStarCull(const sky::TSkyFrame& frame, int mapWidth, int mapHeight, int margin, double refractionLift) {
    const double halfW = std::max(MapCentreX, mapWidth - MapCentreX) + margin;
    const double halfH = std::max(MapCentreY, mapHeight - MapCentreY) + margin;
    const double reach = (std::hypot(halfW, halfH) + MarginPixels) * 90.0 / static_cast<double>(MapScale) +
                         std::max(0.0, refractionLift) + SpareDegrees;
    if (!(reach < 180.0)) return;  // the whole sky may show
    constexpr double deg = M_PI / 180.0;

    // The view centre's catalogue place.
    const sky::TVec3 centre =
        frame.Direction({static_cast<double>(ViewAltitude), static_cast<double>(ViewAzimuth - 90.0L)}, true);
    cx_ = static_cast<float>(centre[0]);
    cy_ = static_cast<float>(centre[1]);
    cz_ = static_cast<float>(centre[2]);
    minDot_ = static_cast<float>(std::cos(reach * deg)) - 1e-6f;
    active_ = true;
}

const std::vector<std::array<float, 3>>& StarUnitVectors(const std::vector<TStarRecord>& stars) {
    struct Entry {
        uint64_t fingerprint = 0;
        size_t size = 0;
        std::vector<std::array<float, 3>> units;
    };
    // A catalogue is known by its positions, not by where it lives: a reloaded or another
    // catalogue at the same address gets its own vectors.
    uint64_t fingerprint = 1469598103934665603ull;
    for (const TStarRecord& s : stars) {
        uint64_t ra, dec;
        std::memcpy(&ra, &s.RaHours, sizeof ra);
        std::memcpy(&dec, &s.DecDegrees, sizeof dec);
        fingerprint = (fingerprint ^ ra) * 1099511628211ull;
        fingerprint = (fingerprint ^ dec) * 1099511628211ull;
    }
    static std::map<const std::vector<TStarRecord>*, Entry> cache;
    Entry& e = cache[&stars];
    if (e.fingerprint != fingerprint || e.size != stars.size()) {
        e.fingerprint = fingerprint;
        e.size = stars.size();
        e.units.assign(stars.size(), {0, 0, 0});
        constexpr double deg = M_PI / 180.0;
        for (size_t i = 0; i < stars.size(); ++i) {
            const double ra = stars[i].RaHours * 15.0 * deg, dec = stars[i].DecDegrees * deg;
            e.units[i] = {static_cast<float>(std::cos(dec) * std::cos(ra)), static_cast<float>(std::cos(dec) * std::sin(ra)),
                          static_cast<float>(std::sin(dec))};
        }
    }
    return e.units;
}

}  // namespace skymap
