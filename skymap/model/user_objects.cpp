/*
 * Turns the lines of the user's list into marks on the map in two stages. ReadUserObjects parses
 * the text into objects, which are cached until the lines change; ComputeUserObjectLayer then
 * places them afresh on every call, because the sky, the view and the minor bodies move while the
 * list stays the same. The projection comes from the view's globals, so the redraw geometry must
 * be set beforehand.
 */
#include "skymap/model/user_objects.h"

#include "core/horizontal.h"
#include "core/minor_body_places.h"
#include "state/minor_bodies.h"
#include "state/text_catalogues.h"
#include "state/user_list.h"
#include "vcl/runtime/errors.h"
#include "core/orbit_files.h"

namespace skymap {
namespace {

// The parsed list with the exact lines it came from, which serve as the cache key. Valid tells a
// list not yet read from an empty one.
struct TParsedList {
    bool Valid = false;
    std::vector<std::string> Lines;
    std::vector<TUserObject> Objects;
};

int parses = 0;

}  // namespace

std::vector<TUserObject> ReadUserObjects(const std::vector<std::string>& lines) {
    ++parses;
    std::vector<TUserObject> objects;
    for (const std::string& line : lines) {
        // Objects are gathered per line first, so an error in a later kind drops the whole line
        // and not just the rest of it.
        std::vector<TUserObject> ofLine;
        try {
            for (const userlist::TKind kind : userlist::LayerKinds(line)) {
                TUserObject o;
                o.Where = userlist::PositionOf(kind, line);
                if (o.Where.Source == userlist::TPosition::TSource::None) continue;
                // Only a fixed sky place gets its direction here. Asteroids and comets keep the
                // default Unit, which must not be used before the layer computes their place.
                if (o.Where.Source == userlist::TPosition::TSource::Sky)
                    o.Unit = sky::UnitFromRaDec(static_cast<double>(o.Where.RaHours), static_cast<double>(o.Where.DecDegrees));
                o.Label = userlist::LayerLabelOf(kind, line);
                ofLine.push_back(std::move(o));
            }
        } catch (const vcl::EConvertError&) {
            continue;  // a damaged line is left out; the double click still names its error
        }
        for (TUserObject& o : ofLine) objects.push_back(std::move(o));
    }
    return objects;
}

std::vector<TUserObjectMark> ComputeUserObjectLayer(const std::vector<std::string>& lines) {
    return ComputeUserObjectLayer(DisplayedSkyContext(), lines);
}

std::vector<TUserObjectMark> ComputeUserObjectLayer(const sky::TSkyContext& sky,
                                                    const std::vector<std::string>& lines) {
    static TParsedList parsed;
    if (!parsed.Valid || parsed.Lines != lines) {
        // Lines is stored only after the reading has succeeded, so an exception leaves the old key
        // and the next call reads again.
        parsed.Objects = ReadUserObjects(lines);
        parsed.Lines = lines;
        parsed.Valid = true;
    }
    std::vector<TUserObjectMark> marks;
    const sky::TSkyFrame& frame = sky.Frame;
    const TProjection projection = TProjection::Current();
    const sky::TObserverState observer = sky::ObserverOf(frame, sky.Earth.Position);
    for (const TUserObject& o : parsed.Objects) {
        sky::TVec3 unit = o.Unit;
        if (o.Where.Source == userlist::TPosition::TSource::Asteroid) {
            // The cast turns a negative number into a huge one, so this single test rejects both
            // ends.
            if (static_cast<size_t>(o.Where.Number) >= MinorBodyElements.size()) continue;
            const sky::TMinorBodyPlace p =
                sky::AsteroidPlace(MinorBodyElements[static_cast<size_t>(o.Where.Number)], observer);
            if (!p.Positioned) continue;
            unit = p.Astrometric;
        } else if (o.Where.Source == userlist::TPosition::TSource::Comet) {
            if (static_cast<size_t>(o.Where.Number) >= CometElements().size()) continue;
            const sky::TMinorBodyPlace p = sky::CometPlace(CometElements()[static_cast<size_t>(o.Where.Number)], observer);
            if (!p.Positioned) continue;
            unit = p.Astrometric;
        }
        const TPlacedPoint placed = PlaceOnMap(frame, projection, unit);
        // The test uses the altitude PlaceOnMap returns, and exactly 0 still counts as visible.
        if (placed.Altitude >= 0) marks.push_back({placed.P, o.Label});
    }
    return marks;
}

// For (100, 100) the corners are (100, 85), (85, 100), (100, 115) and (115, 100); the first is
// repeated to close the line.
std::vector<TMapPoint> UserObjectDiamond(TMapPoint p) {
    return {{p.X, p.Y - 15}, {p.X - 15, p.Y}, {p.X, p.Y + 15}, {p.X + 15, p.Y}, {p.X, p.Y - 15}};
}

int UserListParses() { return parses; }

}  // namespace skymap
