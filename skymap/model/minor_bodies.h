// The asteroids, the comets, the comet list and the ephemeris and night-visibility tracks of
// the sky map, without the canvas: what each step draws, as plain values. The canvas side
// (skymap/minor_bodies.cpp) only paints them.
//
// The bodies are placed on the program's one path: the Earth and the observer of the
// displayed instant once per redraw (core/horizontal.h), each body's astrometric place from
// its elements (core/minor_body_places.h), then the displayed sky frame and the projection.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/track_panel.h"

#include "core/minor_body_places.h"
#include "core/sky_context.h"
#include "state/ephemeris_tracks.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"

namespace skymap {

// One asteroid or comet on the map: its pixel, its name and magnitude labels.
struct TMinorBodyItem {
    int32_t Number = 0;  // record or comet number
    TMapPoint P;
    std::string Name;       // "  " + name
    std::string Magnitude;  // "  " + magnitude + " mag"
};

// The asteroids of records 1 .. min(AsteroidLimit, AsteroidCount) fainter than nothing but
// the limit: those below the asteroid limiting magnitude, above the horizon, inside the map
// and with MapScale at least PulsarMinScale. Lists each drawn one for the object information.
// A record that can never be as bright as the limit is passed over without solving its orbit.
std::vector<TMinorBodyItem> ComputeAsteroidLayer(const TPickPoint& pick);
// The same for the instant and site of a context.
std::vector<TMinorBodyItem> ComputeAsteroidLayer(const sky::TSkyContext& sky, const TPickPoint& pick);

// The comets of CometLines placed for the displayed instant, [k] for comet k.
std::vector<sky::TMinorBodyPlace> ComputeCometPlaces();
std::vector<sky::TMinorBodyPlace> ComputeCometPlaces(const sky::TSkyContext& sky);  // for a context's

// The comet list line of comet `number`: "+" or "-", |magnitude| with width 7 and 2
// decimals, two blanks and the name, cut or padded to 50 characters, then the number with
// at least three digits.
std::string CometListLine(int32_t number, double magnitude, const std::string& name);
// The lines of every positioned comet, sorted by their text as the list box keeps them.
std::vector<std::string> CometListLines(const std::vector<sky::TMinorBodyPlace>& places);

// The comets below the comet limiting magnitude, placed as the asteroids are.
std::vector<TMinorBodyItem> ComputeCometLayer(const std::vector<sky::TMinorBodyPlace>& places, const TPickPoint& pick);
// The same placed for the instant and site of a context (the places made for it).
std::vector<TMinorBodyItem> ComputeCometLayer(const sky::TSkyContext& sky,
                                              const std::vector<sky::TMinorBodyPlace>& places, const TPickPoint& pick);

// --- ephemeris tracks ------------------------------------------------------------------
// The switches of the ephemeris panel.
using TTrackOptions = ::TTrackPanel;
struct TTrackText {
    TMapPoint At;
    std::string Text;
};
struct TTrackDrawing {
    std::vector<std::pair<TMapPoint, TMapPoint>> Lines;
    std::vector<TMapPoint> Marks;    // circle centres
    std::vector<TTrackText> Labels;
    std::vector<int32_t> MarkedPoints;    // point numbers (1-based) with a mark
    std::vector<int32_t> LabelledPoints;  // point numbers with a label
};
// A track point placed on the map: its pixel (turned) and apparent altitude.
using TTrackPlacer = std::function<TPlacedPoint(double raHours, double decDegrees)>;
// One stored track: points 1 .. min(20 x Steps + 1, PointCount).
TTrackDrawing ComputeTrack(const TEphemerisTrack& track, const TTrackOptions& options, const TTrackPlacer& place);
// The date text of a track point: "2026-03-05 08:09 UT" of the Julian day + 20 s.
std::string TrackDateText(double jd);

// --- the night-visibility track ---------------------------------------------------------
struct TNightVisibilityMark {
    TMapPoint P;
    std::string Time;       // "21:05"
    bool Labelled = true;   // its time is written beside it
};
// A time caption is written from 15 pixels left of its mark's point and 8 below it.
constexpr int NightVisibilityCaptionLeft = 15, NightVisibilityCaptionDown = 8;
// Every sample is marked; a time caption that would cover one already written is left out,
// the first and the last sample's (the night's first and last chance) written before the
// others, which then go in time order. The caption's size is the painted text's.
std::vector<TNightVisibilityMark> ComputeNightVisibilityTrack(int captionWidth, int captionHeight);

}  // namespace skymap
