// The reference layers of the sky map, without the canvas: the equatorial grid with its
// labels and the marks of the celestial poles, the horizon ring with the compass points,
// the altitude-azimuth grid, the view arrow with its azimuth text, and the horizon profile
// of the site ("./horizon.txt").
//
// Line layers draw a segment only when both of its ends lie strictly inside the map widened
// by LineMargin pixels on every side (and the ends are not too far apart, so that a line
// never jumps across the map where the projection folds).
#pragma once
#include "core/sky_frame.h"
#include <cstdint>
#include <string>
#include <vector>

#include "skymap/model/star_cull.h"
#include "skymap/model/view.h"

extern int32_t LineMargin;         // pixels, set by the grid (500) and the constellation layers
extern long double CentreAzimuth;  // degrees, the view azimuth less 90, in (-180, 180]

namespace skymap {

// Pieces the canvas paints.
struct TSegment {
    TMapPoint A, B;
    int32_t Width = 1;
    friend bool operator==(const TSegment&, const TSegment&) = default;
};
struct TLabel {
    TMapPoint At;
    std::string Text;
    friend bool operator==(const TLabel&, const TLabel&) = default;
};

// A catalogue point (hours, degrees) on the map through a sky frame (the instant and site
// the map is drawn for) and the projection, turned. The altitude is left in `altitude`;
// ObjectRA, ObjectDec (degrees), ObjectAltitude and ObjectAzimuth are left as "WysAzy"
// leaves them.
TMapPoint ProjectSkyPoint(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                          long double& altitude);
// The same with the point's unit vector (sky::UnitFromRaDec of the same place) worked out before.
TMapPoint ProjectSkyPoint(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                          const sky::TVec3& unit, long double& altitude);
// The same through the displayed sky's frame.
TMapPoint ProjectSkyPoint(long double raHours, long double decDegrees, long double& altitude);
TMapPoint ProjectSkyPoint(long double raHours, long double decDegrees, const sky::TVec3& unit, long double& altitude);
// An altitude and azimuth on the map, turned when the map is upside down.
TMapPoint ProjectHorizontalPoint(long double altitude, long double azimuth);
// A quick test, before the exact placement, that finds the sky points certainly below the
// horizon: their geometric altitude in the sky frame is lower than the refraction's largest
// lift (sky::LargestRefraction) and 0.9 degrees more, so that even lifted and rounded their
// altitude is below 0 and rounds to -1 or less. Layers that draw only above the horizon skip
// the exact placement of such points; nothing drawn changes.
class THorizonPreTest {
public:
    THorizonPreTest();  // for the displayed instant and site
    // For a frame, with the largest lift of another refraction (degrees).
    explicit THorizonPreTest(const sky::TSkyFrame& frame, double refractionLift = sky::LargestRefraction());
    bool SurelyBelow(long double raHours, long double decDegrees) const;
    bool SurelyBelow(const sky::TVec3& unit) const;  // a J2000 unit vector
    // The sine of the geometric altitude below which a point is surely below the horizon.
    static double SineOfLimit(double refractionLift);

private:
    const sky::TSkyFrame* frame_;
    double sineOfLimit_;
};

// The quick tests of a line layer's points before their exact placement: a point that is
// surely below the horizon, or surely outside the map widened by `margin` pixels, ends no
// drawn segment, and its placement may be left out.
class TLinePreTest {
public:
    explicit TLinePreTest(int32_t margin);  // for the displayed instant, site, view and map
    TLinePreTest(const sky::TSkyFrame& frame, int32_t margin);  // for the frame's instant and site
    bool MayShow(long double raHours, long double decDegrees) const;
    bool MayShow(const sky::TVec3& unit) const;  // the same for the unit vector of the place

private:
    const sky::TSkyFrame* frame_;
    double sineOfLimit_;
    TStarCull view_;
};

// Points of one azimuth at several altitudes: the direction on the map is worked out once
// and gives the same pixels as the projection of each point.
struct TAzimuthDirection {
    long double Cos = 1;
    long double Sin = 0;
};
TAzimuthDirection AzimuthDirection(long double azimuth);
TMapPoint ProjectAlong(const TAzimuthDirection& direction, long double altitude);  // turned when upside down

// Strictly inside the map widened by `margin` on every side.
bool InsideMargin(TMapPoint p, int32_t margin);

// The equatorial grid (GridMode 2 adds the labels). Sets LineMargin to 500.
struct TEquatorialGrid {
    std::vector<TSegment> Segments;  // circles, hour lines and the pole crosses
    std::vector<TLabel> Labels;
};
TEquatorialGrid ComputeEquatorialGrid(int32_t gridMode);
TEquatorialGrid ComputeEquatorialGrid(const sky::TSkyFrame& frame, int32_t gridMode);  // through a frame
// Whether a declination label of line k (declination 10k, k = -8..8) is written at `hour`:
// every hour up to |k| = 6, even hours at 7, hours divisible by 4 at 8.
bool DeclinationLabelAtHour(int k, int hour);
// "+10°", "0°", "-80°".
std::string DeclinationLabelText(int k);

// The horizon ring and the eight compass points.
struct TCompassMark {
    TMapPoint Point;  // the circle of radius 5 about it
    TLabel Label;
};
struct THorizonRing {
    std::vector<TSegment> Segments;
    std::vector<TCompassMark> Marks;
};
THorizonRing ComputeHorizonRing();
// Offset of a compass letter from its point: right of and below it in the lower right of
// the window, left of and above it in the upper left.
TMapPoint CompassLabelOffset(TMapPoint p);

// The altitude-azimuth grid (HorizonMode 2 adds the labels).
struct TAltAzGrid {
    std::vector<TSegment> Segments;
    std::vector<TLabel> Labels;
};
TAltAzGrid ComputeAltAzGrid(int32_t horizonMode);
// The label of the azimuth line at 15 x line degrees: "+0", "+180", "-165".
std::string AzimuthLineLabel(int line);

// The view arrow below the horizon point under the zenith and its "AZY = " text ("AZ = " in
// English). Folds ViewAzimuth into [-360, 360] and sets CentreAzimuth.
struct TViewArrow {
    std::vector<TSegment> Segments;
    TLabel Text;
};
TViewArrow ComputeViewArrow();

// The horizon profile.
struct TProfilePoint {
    long double Azimuth = 0;   // degrees from the south, west positive
    long double Altitude = 0;  // degrees
};
// One line of "./horizon.txt": azimuth in columns 2-4 (negative when column 1 is "-"),
// altitude in columns 6-7; the azimuths 180, -180 and 0 and the altitudes 0 and 90 are
// moved off those exact values. A field that is not a number raises EConvertError.
TProfilePoint ParseProfileLine(const std::string& line);
// Reads "./horizon.txt" (writing the flat default first when its first line is empty) and
// gives its points. A missing file raises EInOutError.
std::vector<TProfilePoint> ReadHorizonProfile();
// The points of the displayed site's profile (DisplayedHorizon), the one the map draws. Only
// before any site is applied is it taken from "./horizon.txt" as the start-up finds it
// (read as ReadHorizonProfile reads it); a file written later is not read back.
std::vector<TProfilePoint> DisplayedHorizonProfile();
// The skyline through the points: a straight segment between points of different altitude,
// a 50-step arc along the altitude circle between points of equal altitude.
std::vector<TSegment> HorizonProfileSegments(const std::vector<TProfilePoint>& points);

}  // namespace skymap
