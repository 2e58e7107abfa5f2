// The chart's asteroids, comets and stored ephemeris tracks as plain values the canvas
// paints: each body brighter than its limit inside the page with its two labels, and for
// each track in use its connecting line, time marks and date labels.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/model/first_layers.h"
#include "chart/model/projection.h"
#include "state/ephemeris_tracks.h"
#include "state/track_panel.h"

namespace chart {

// A body as a position step gives it: place, magnitude and the name of its label.
struct TMinorBodySighting {
    double RaHours = 0;
    double DecDegrees = 0;
    double Magnitude = 0;
    std::string Name;
};
// The position step of body i (1-based), nothing when it has no position at the instant.
using TMinorBodyStep = std::function<std::optional<TMinorBodySighting>(int32_t index)>;

// The main window's position procedures as the chart calls them: MinorBodyIndex is set to
// the body, then the procedure runs; it returns whether it placed the body. The main window
// installs them; without them no asteroid or comet is drawn.
struct TMinorBodyProcedures {
    std::function<bool()> Asteroid;  // TCelvo.Button61Click
    std::function<bool()> Comet;     // TCelvo.Button71Click
};
// Asteroids 1 .. min(AsteroidLimit, records loaded) through the asteroid procedure. A record
// that can never be as bright as `limit` is passed over without computing it.
TMinorBodyStep AsteroidStep(const TMinorBodyProcedures& procedures, double limit);
int32_t ChartAsteroidCount();
// Comets 1 .. CometCount through the comet procedure; a comet it does not place is none.
TMinorBodyStep CometStep(const TMinorBodyProcedures& procedures);

struct TMinorBodyMark {
    TChartPoint P;
    std::optional<TChartLabel> Name;       // at (x + 8, y - 12)
    std::optional<TChartLabel> Magnitude;  // "  12.34 mag" at (x + 8, y + 2)
};
// Bodies 1 .. count strictly brighter than `limit` and inside the page. `namePrefix` goes
// before each name ("" for asteroids, two blanks for comets).
std::vector<TMinorBodyMark> MinorBodyLayer(const TChartParams& chart, const TPageRect& page, int32_t count,
                                           double limit, bool labels, const std::string& namePrefix,
                                           const TMinorBodyStep& step);

// --- stored ephemeris tracks -------------------------------------------------------------
// The main window's ephemeris panel.
using ::TTrackPanel;
// The colour table entries of tracks 1 to 5.
inline constexpr int32_t TrackColours[EphemerisTrackSlots + 1] = {0, 148, 164, 161, 162, 163};

// The date label of a track point in one of the three formats (the instant 20 seconds
// later, UT; the magnitude only with `magnitude` and a value below 999).
std::string TrackLabelText(const TEphemerisPoint& point, int32_t format, bool magnitude);

struct TChartTrack {
    std::vector<TChartSegment> Lines;
    std::vector<TChartPoint> Marks;   // centres of the time marks
    std::vector<TChartLabel> Labels;
    std::vector<int32_t> MarkedPoints;    // point numbers (from 1) with a mark
    std::vector<int32_t> LabelledPoints;  // point numbers with a label
};
// One track: points 1 .. 20 x Steps + 1 (as many as it holds). A mark on the first, every
// twentieth and the last point; a label on the first and then on every LabelEvery-th mark
// (a LabelEvery below 1 counts as 1); `shift` moves the labels.
TChartTrack TrackLayer(const TChartParams& chart, const TPageRect& page, const TEphemerisTrack& track,
                       const TTrackPanel& panel, TChartPoint shift);

}  // namespace chart
