// The user-object layer of the sky map without the canvas: a diamond and a label for every
// object of the user's list that stands at the horizon or above it, as plain values; the
// canvas side (skymap/user_objects.cpp) paints them.
//
// The list's lines are read once per change of the list (userlist::LayerKinds and
// PositionOf): a line with a field that is not a number, an asteroid line without its
// number's ")", a catalogue or minor-body number outside its table are left out; the rest
// of the list is drawn. Catalogue places go through the displayed sky frame, asteroids and
// comets are placed for the displayed instant (a comet that cannot be placed is left out).
#pragma once
#include <string>
#include <vector>

#include "core/sky_context.h"
#include "core/sky_frame.h"
#include "skymap/model/view.h"
#include "state/user_list.h"

namespace skymap {

struct TUserObjectMark {
    TMapPoint P;        // the diamond's centre (turned with the map)
    std::string Label;  // written at (x + 6, y - 25)
};

// One object of the list as the layer reads it: where it stands and its label. A line of
// several kinds gives one object per kind.
struct TUserObject {
    userlist::TPosition Where;
    sky::TVec3 Unit{1, 0, 0};  // catalogue places: the J2000 direction
    std::string Label;
};
std::vector<TUserObject> ReadUserObjects(const std::vector<std::string>& lines);

std::vector<TUserObjectMark> ComputeUserObjectLayer(const std::vector<std::string>& lines);
std::vector<TUserObjectMark> ComputeUserObjectLayer(const sky::TSkyContext& sky,
                                                    const std::vector<std::string>& lines);  // through a frame

// The diamond around a mark: its corners from the top, anticlockwise, closed.
std::vector<TMapPoint> UserObjectDiamond(TMapPoint p);

// How many times the list's lines were read since the program started (the tests see that
// an unchanged list is not read again).
int UserListParses();

}  // namespace skymap
