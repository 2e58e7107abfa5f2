#include "skymap/model/grids.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "state/main_window_state.h"
#include "state/sites.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "series/extended_trig.h"
#include "state/columns.h"
#include "state/control_bounds.h"
#include "state/control_visibility.h"
#include "state/view_settings.h"
#include "state/file_lines.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

int32_t LineMargin = 0;
long double CentreAzimuth = 0;

namespace skymap {
namespace {

bool Close(TMapPoint a, TMapPoint b, int32_t limit) {
    return std::abs(a.X - b.X) < limit && std::abs(a.Y - b.Y) < limit;
}

bool InsideMap(TMapPoint p) { return 0 < p.X && p.X < MapWidth && 0 < p.Y && p.Y < MapHeight; }

// A polyline along the horizon or an altitude circle: azimuth from 0 to 360 degrees in
// `steps` equal steps at one altitude, joined where both ends pass the margin test and
// lie less than 50 pixels apart.
void AltitudeCircle(long double altitude, int steps, std::vector<TSegment>& out, int32_t width) {
    TMapPoint previous{};
    for (int q = 0; q <= steps; ++q) {
        const TMapPoint p = ProjectHorizontalPoint(altitude, q * 360.0L / steps);
        if (q >= 1 && InsideMargin(previous, LineMargin) && InsideMargin(p, LineMargin) && Close(previous, p, 50))
            out.push_back({previous, p, width});
        previous = p;
    }
}

}  // namespace

TMapPoint ProjectSkyPoint(long double raHours, long double decDegrees, long double& altitude) {
    return ProjectSkyPoint(DisplayedSkyFrame(), raHours, decDegrees, altitude);
}

TMapPoint ProjectSkyPoint(long double raHours, long double decDegrees, const sky::TVec3& unit, long double& altitude) {
    return ProjectSkyPoint(DisplayedSkyFrame(), raHours, decDegrees, unit, altitude);
}

TMapPoint ProjectSkyPoint(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                          long double& altitude) {
    return ProjectSkyPoint(frame, raHours, decDegrees,
                           sky::UnitFromRaDec(static_cast<double>(raHours), static_cast<double>(decDegrees)), altitude);
}

TMapPoint ProjectSkyPoint(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                          const sky::TVec3& unit, long double& altitude) {
    const TPlacedPoint placed = PlaceOnMap(frame, TProjection::Current(), unit);
    altitude = placed.Altitude;
    // The layers read the place back as "WysAzy" leaves it.
    ObjectRA = raHours;
    ObjectDec = decDegrees;
    ObjectAltitude = placed.Altitude;
    ObjectAzimuth = placed.Azimuth;
    return placed.P;
}

TMapPoint ProjectHorizontalPoint(long double altitude, long double azimuth) {
    return TProjection::Current().ToMap(altitude, azimuth);
}

THorizonPreTest::THorizonPreTest() : THorizonPreTest(DisplayedSkyFrame()) {}

THorizonPreTest::THorizonPreTest(const sky::TSkyFrame& frame, double refractionLift)
    : frame_(&frame), sineOfLimit_(SineOfLimit(refractionLift)) {}

double THorizonPreTest::SineOfLimit(double refractionLift) {
    // Half a degree rounds an altitude to 0; 0.4 degrees more to spare.
    constexpr double RoundingAndSpare = 0.9;
    return std::sin(-(std::max(0.0, refractionLift) + RoundingAndSpare) * sky::DegreesToRadians);
}

bool THorizonPreTest::SurelyBelow(long double raHours, long double decDegrees) const {
    return SurelyBelow(sky::UnitFromRaDec(static_cast<double>(raHours), static_cast<double>(decDegrees)));
}

bool THorizonPreTest::SurelyBelow(const sky::TVec3& unit) const {
    return frame_->HorizonVector(unit)[2] < sineOfLimit_;
}

TLinePreTest::TLinePreTest(int32_t margin) : TLinePreTest(DisplayedSkyFrame(), margin) {}

TLinePreTest::TLinePreTest(const sky::TSkyFrame& frame, int32_t margin)
    : frame_(&frame),
      sineOfLimit_(THorizonPreTest::SineOfLimit(sky::LargestRefraction())),
      view_(frame, MapWidth, MapHeight, margin) {}

bool TLinePreTest::MayShow(long double raHours, long double decDegrees) const {
    return MayShow(sky::UnitFromRaDec(static_cast<double>(raHours), static_cast<double>(decDegrees)));
}

bool TLinePreTest::MayShow(const sky::TVec3& u) const {
    if (frame_->HorizonVector(u)[2] < sineOfLimit_) return false;  // as THorizonPreTest
    return view_.MayBeOnMap({static_cast<float>(u[0]), static_cast<float>(u[1]), static_cast<float>(u[2])});
}

bool InsideMargin(TMapPoint p, int32_t margin) {
    return -margin < p.X && p.X < MapWidth + margin && -margin < p.Y && p.Y < MapHeight + margin;
}

bool DeclinationLabelAtHour(int k, int hour) {
    const int a = std::abs(k);
    if (a <= 6) return true;
    if (a == 7) return hour % 2 == 0;
    return hour % 4 == 0;
}

std::string DeclinationLabelText(int k) {
    return std::string(k > 0 ? "+" : "") + vcl::IntToStr(10 * k) + "°";
}

TEquatorialGrid ComputeEquatorialGrid(int32_t gridMode) { return ComputeEquatorialGrid(DisplayedSkyFrame(), gridMode); }

TEquatorialGrid ComputeEquatorialGrid(const sky::TSkyFrame& frame, int32_t gridMode) {
    TEquatorialGrid grid;
    LineMargin = 500;
    long double alt = 0;
    const TLinePreTest onMap(frame, 0), nearMap(frame, LineMargin);
    // The crossings of the hour lines and the declination circles (whole hours, every 10
    // degrees), which also carry the labels, are placed once.
    struct TCrossing {
        bool Placed = false;
        TMapPoint P;
        long double Altitude = 0;
    };
    TCrossing crossings[17][24];
    auto place = [&](long double ra, long double dec, const sky::TVec3& unit, long double& altitude) {
        const long double k = dec / 10.0L;
        if (ra == vcl::Int(ra) && ra >= 0 && ra < 24 && k == vcl::Int(k) && k >= -8 && k <= 8) {
            TCrossing& c = crossings[static_cast<int>(k) + 8][static_cast<int>(ra)];
            if (!c.Placed) {
                c.P = ProjectSkyPoint(frame, ra, dec, unit, c.Altitude);
                c.Placed = true;
            }
            altitude = c.Altitude;
            return c.P;
        }
        return ProjectSkyPoint(frame, ra, dec, unit, altitude);
    };
    auto unitOf = [](long double ra, long double dec) {
        return sky::UnitFromRaDec(static_cast<double>(ra), static_cast<double>(dec));
    };

    if (gridMode == 2) {
        // Declination labels first, then the hour labels at the same points.
        std::vector<std::pair<TMapPoint, long double>> points;
        for (int k = -8; k <= 8; ++k)
            for (int hour = 0; hour <= 23; ++hour) {
                const sky::TVec3 unit = unitOf(hour, 10.0L * k);
                if (!onMap.MayShow(unit)) {
                    points.push_back({{}, -90});
                    continue;
                }
                const TMapPoint p = place(hour, 10.0L * k, unit, alt);
                if (alt > 0 && InsideMap(p) && DeclinationLabelAtHour(k, hour))
                    grid.Labels.push_back({{p.X + 5, p.Y - 16}, DeclinationLabelText(k)});
                points.push_back({p, alt});
            }
        size_t i = 0;
        for (int k = -8; k <= 8; ++k)
            for (int hour = 0; hour <= 23; ++hour, ++i) {
                const auto& [p, a] = points[i];
                if (a > 0 && InsideMap(p)) grid.Labels.push_back({{p.X - 20, p.Y + 4}, vcl::IntToStr(hour) + "h"});
            }
    }

    // A segment is drawn only when its end is above the horizon and both ends are within
    // the margin: a point is placed exactly when it or the point after it may be such an end.
    // The points' unit vectors do not change with the instant or the site: worked out once.
    static const std::vector<sky::TVec3> lineUnits = [&unitOf] {
        std::vector<sky::TVec3> units;
        for (int d = -80; d <= 80; d += 10)
            for (int step = 0; step < 361; ++step) units.push_back(unitOf(step / 15.0L, d));
        for (int hour = 0; hour <= 23; ++hour)
            for (int i = 0; i < 161; ++i) units.push_back(unitOf(hour, -80 + i));
        return units;
    }();
    size_t nextUnit = 0;
    auto polyline = [&](int count, auto point, int32_t limit, int32_t width) {
        const sky::TVec3* units = lineUnits.data() + nextUnit;
        nextUnit += static_cast<size_t>(count);
        std::vector<char> maybeUp(count + 1, 0);
        for (int i = 0; i < count; ++i) maybeUp[i] = nearMap.MayShow(units[i]);
        TMapPoint previous{};
        for (int i = 0; i < count; ++i) {
            if (!maybeUp[i] && !maybeUp[i + 1]) continue;
            const auto [ra, dec] = point(i);
            const TMapPoint p = place(ra, dec, units[i], alt);
            if (i >= 1 && maybeUp[i] && alt > 0 && Close(previous, p, limit) && InsideMargin(previous, LineMargin) &&
                InsideMargin(p, LineMargin))
                grid.Segments.push_back({previous, p, width});
            previous = p;
        }
    };
    for (int d = -80; d <= 80; d += 10)
        polyline(361, [d](int step) { return std::pair<long double, long double>{step / 15.0L, d}; }, 500,
                 d == 0 ? 2 : 1);
    for (int hour = 0; hour <= 23; ++hour)
        polyline(161, [hour](int i) { return std::pair<long double, long double>{hour, -80 + i}; }, 50,
                 hour == 0 ? 2 : 1);
    for (long double dec : {89.5L, -89.5L})
        for (auto [h1, h2] : {std::pair{0, 12}, std::pair{6, 18}}) {
            long double alt1 = 0, alt2 = 0;
            const TMapPoint a = ProjectSkyPoint(frame, h1, dec, alt1);
            const TMapPoint b = ProjectSkyPoint(frame, h2, dec, alt2);
            if (alt2 > 0 && InsideMargin(a, LineMargin) && InsideMargin(b, LineMargin)) grid.Segments.push_back({a, b, 2});
        }
    return grid;
}

TMapPoint CompassLabelOffset(TMapPoint p) {
    return {p.X > MapCentreX ? 10 : -22, p.Y > MapCentreY ? 5 : -28};
}

namespace {
constexpr int32_t kTextHeight = 20;  // a line of the horizon font

// The lowest row of the map seen whole, above the command bar along the window's bottom and,
// in the night visibility mode, the return notice the layout stands 4 pixels above the bar
// with a gap of 4 above it.
int32_t ShownMapBottom() {
    const int32_t bar = controls::IsVisible("Panel1") ? controls::GetBounds("Panel1").Height : 0;
    const int32_t notice = NightVisObjMode == 1 ? controls::GetBounds("Panel121").Height + 8 : 0;
    return 2 * MapCentreY - bar - notice;
}

// A letter below a point on the window lifts, when it would reach under the command bar, to
// stand on the bar's edge.
TMapPoint CompassLabelAt(TMapPoint p) {
    const TMapPoint o = CompassLabelOffset(p);
    TMapPoint at{p.X + o.X, p.Y + o.Y};
    if (o.Y > 0 && p.Y <= 2 * MapCentreY) at.Y = std::min(at.Y, ShownMapBottom() - kTextHeight);
    return at;
}
}  // namespace

THorizonRing ComputeHorizonRing() {
    static const struct {
        int q;
        const char* text;
    } compass[] = {{0, "S"},     {540, "SW"},  {1080, "W"}, {1620, "NW"},
                   {2160, "N"}, {2700, "NE"}, {3240, "E"}, {3780, "SE"}};
    THorizonRing ring;
    AltitudeCircle(0, 4320, ring.Segments, 2);
    for (const auto& c : compass) {
        const TMapPoint p = ProjectHorizontalPoint(0, c.q / 12.0L);
        ring.Marks.push_back({p, {CompassLabelAt(p), c.text}});
    }
    return ring;
}

std::string AzimuthLineLabel(int line) {
    int a = 15 * line;
    if (a > 180) a -= 360;
    return std::string(a >= 0 ? "+" : "") + vcl::IntToStr(a);
}

TAzimuthDirection AzimuthDirection(long double azimuth) {
    const TExtendedSinCos d = ExtendedSinCos((ViewAzimuth - azimuth) * PiConst / 180.0L);
    return {d.Cos, d.Sin};
}

TMapPoint ProjectAlong(const TAzimuthDirection& direction, long double altitude) {
    const long double r = static_cast<long double>(vcl::Round((90.0L - altitude) / 90.0L * MapScale));
    TMapPoint p{static_cast<int32_t>(vcl::Round(direction.Cos * r) + MapCentreX),
                static_cast<int32_t>(vcl::Round(direction.Sin * r) + ZenithPoint.Y)};
    TurnIfUpsideDown(p);
    return p;
}

TAltAzGrid ComputeAltAzGrid(int32_t horizonMode) {
    TAltAzGrid grid;
    // The eight circles share their azimuths: each direction is worked out once.
    constexpr int steps = 1080;
    std::vector<TAzimuthDirection> directions;
    directions.reserve(steps + 1);
    for (int q = 0; q <= steps; ++q) directions.push_back(AzimuthDirection(q * 360.0L / steps));
    for (int h = 10; h <= 80; h += 10) {
        TMapPoint previous{};
        for (int q = 0; q <= steps; ++q) {
            const TMapPoint p = ProjectAlong(directions[q], h);
            if (q >= 1 && InsideMargin(previous, LineMargin) && InsideMargin(p, LineMargin) && Close(previous, p, 50))
                grid.Segments.push_back({previous, p, 1});
            previous = p;
        }
    }
    for (int line = 0; line < 24; ++line) {
        const long double az = 15.0L * line;
        const TMapPoint a = ProjectHorizontalPoint(0, az);
        const TMapPoint b = ProjectHorizontalPoint(80, az);
        grid.Segments.push_back({a, b, line % 6 == 0 ? 2 : 1});
        if (horizonMode == 2)
            for (int h = 10; h <= 80; h += 10) {
                const TMapPoint p = ProjectHorizontalPoint(h, az);
                grid.Labels.push_back({{p.X - 24, p.Y - 16}, "+" + vcl::IntToStr(h)});
                grid.Labels.push_back({{p.X + 3, p.Y + 3}, AzimuthLineLabel(line)});
            }
    }
    return grid;
}

TViewArrow ComputeViewArrow() {
    TMapPoint base{MapCentreX, static_cast<int32_t>(vcl::Round(MapScale) + ZenithPoint.Y + 10)};
    TurnIfUpsideDown(base);
    // With the horizon's lowest point near the window's bottom edge the arrow and its text keep
    // whole above the command bar (and the night visibility mode's return notice on it): the
    // arrow rises to stand on the bar's edge; the text, where it no longer fits between the
    // horizon line and the bar, goes above the line.
    const int32_t horizon = base.Y - 10;
    int32_t textTop = base.Y + 24;
    if (UpsideDownMap == 0 && base.Y < 2 * MapCentreY) {
        const int32_t shown = ShownMapBottom();
        base.Y = std::min(base.Y, shown - 40);
        if (textTop + kTextHeight > shown) {
            textTop = shown - kTextHeight;
            if (textTop < horizon + 4) textTop = std::min(horizon - 28, textTop);
        }
    }
    TViewArrow arrow;
    arrow.Segments = {{base, {base.X, base.Y + 40}, 2},
                      {base, {base.X - 10, base.Y + 10}, 2},
                      {base, {base.X + 10, base.Y + 10}, 2}};
    if (ViewAzimuth < -360.0L) ViewAzimuth = ViewAzimuth + 360.0L;
    if (ViewAzimuth > 360.0L) ViewAzimuth = ViewAzimuth - 360.0L;
    CentreAzimuth = ViewAzimuth - 90.0L;
    if (CentreAzimuth < -180.0L) CentreAzimuth = CentreAzimuth + 360.0L;
    if (CentreAzimuth > 180.0L) CentreAzimuth = CentreAzimuth - 360.0L;
    arrow.Text = {{base.X + 20, textTop},
                  (UiLanguage == "english" ? "AZ = " : "AZY = ") + vcl::DecimalsInLanguage(vcl::FloatToStr(static_cast<long double>(
                                                         vcl::Round(CentreAzimuth * 100.0L)) / 100.0L),
                                                     UiLanguage == "english")};
    return arrow;
}

TProfilePoint ParseProfileLine(const std::string& line) {
    TProfilePoint p;
    p.Azimuth = shell::NumField(shell::Cols(line, 2, 4));
    if (shell::Col(line, 1) == '-') p.Azimuth = -p.Azimuth;
    if (p.Azimuth == 180.0L) p.Azimuth = 179.99L;
    if (p.Azimuth == -180.0L) p.Azimuth = -179.99L;
    if (p.Azimuth == 0.0L) p.Azimuth = 0.01L;
    p.Altitude = shell::NumField(shell::Cols(line, 6, 7));
    if (p.Altitude == 0.0L) p.Altitude = 0.01L;
    if (p.Altitude == 90.0L) p.Altitude = 89.99L;
    return p;
}

namespace {

// "./horizon.txt" as it stands, the flat default written first when its first line is empty.
std::vector<std::string> HorizonFileLines() {
    auto file = state::CachedFileLines(HorizonProfileFile);
    if (file->Lines.empty() || file->Lines.front().empty()) {
        vcl::WriteAllLines(HorizonProfileFile, DefaultHorizonProfile());
        file = state::CachedFileLines(HorizonProfileFile);
    }
    return file->Lines;
}

// A line that does not read names the file and the line, as the catalogue layers do.
std::vector<TProfilePoint> PointsOf(const std::vector<std::string>& lines) {
    std::vector<TProfilePoint> points;
    points.reserve(lines.size());
    for (const std::string& line : lines)
        points.push_back(vcl::ReadAtFileLine(HorizonProfileFile, static_cast<long>(points.size()) + 1,
                                             [&] { return ParseProfileLine(line); }));
    return points;
}

}  // namespace

std::vector<TProfilePoint> ReadHorizonProfile() { return PointsOf(HorizonFileLines()); }

std::vector<TProfilePoint> DisplayedHorizonProfile() {
    if (!DisplayedHorizon) {
        std::vector<std::string> lines = HorizonFileLines();
        std::vector<TProfilePoint> points = PointsOf(lines);  // a bad line raises before it is kept
        DisplayedHorizon = std::move(lines);
        return points;
    }
    return PointsOf(*DisplayedHorizon);
}

std::vector<TSegment> HorizonProfileSegments(const std::vector<TProfilePoint>& points) {
    std::vector<TSegment> out;
    for (size_t i = 1; i < points.size(); ++i) {
        const TProfilePoint& p0 = points[i - 1];
        const TProfilePoint& p1 = points[i];
        TMapPoint previous = ProjectHorizontalPoint(p0.Altitude, p0.Azimuth);
        if (p0.Altitude != p1.Altitude) {
            out.push_back({previous, ProjectHorizontalPoint(p1.Altitude, p1.Azimuth), 3});
            continue;
        }
        for (int u = 1; u <= 50; ++u) {
            long double az = p0.Azimuth + (p1.Azimuth - p0.Azimuth) * u / 50.0L;
            if (az > 360.0L) az = az - 360.0L;
            if (az < -360.0L) az = az + 360.0L;
            const TMapPoint p = ProjectHorizontalPoint(p1.Altitude, az);
            out.push_back({previous, p, 3});
            previous = p;
        }
    }
    return out;
}

}  // namespace skymap
