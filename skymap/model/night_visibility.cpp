#include "skymap/model/night_visibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/body_dispatcher.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/fitted_positions.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/main_window_state.h"
#include "state/night_visibility_track.h"
#include "skymap/model/view.h"
#include "state/view_settings.h"

namespace skymap {

namespace {

// The instant of a step as the displayed instant would hold it.
long double HeldJD(long double jd) { return static_cast<double>(jd); }

// The frame of an instant at the displayed site.
sky::TSkyFrame FrameAt(long double jd) {
    return sky::TSkyFrame(sky::TInstant::FromUT(static_cast<double>(jd)), DisplayedSite());
}

// The Sun's catalogue place (hours, degrees) at the Julian day jd by the chain of the
// horizontal procedure's callers, the Earth's place from the fit of its series that the
// searches share; leaves EarthXYZ at the Earth's place.
void SunPlaceAt(long double jd, long double& raHours, long double& decDegrees) {
    const double held = static_cast<double>(jd);
    TCelvoAstro& a = *Astro();
    sky::SearchPositions().Ecliptic(BodyEarth, held, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z);
    long double l = 0, b = 0, r = 0, ra = 0, dec = 0;
    a.Wsp(l, b, 0, 0, 0, EarthXYZ.X, EarthXYZ.Y, EarthXYZ.Z, r);
    a.ElEq2000(ra, dec, l, b);
    raHours = ra * 12.0L / PiConst;
    decDegrees = dec * 180.0L / PiConst;
}

// The Sun over one stretch of time, cheaply: the one costly part of its place, the Earth's
// series, and the slowly turning parts of the frame (precession, nutation, aberration) are
// taken at a few instants of the stretch and interpolated; the Earth's turning (the mean
// sidereal time) is exact at every instant. The result agrees with the full chain to far
// below the margins the scans use, which is checked against the full chain at instants
// between the nodes before the track is used (Valid()). A scan then takes the full chain
// only where the track's value lies within a margin of a threshold, so that it finds the
// same side of every threshold as the full chain at every step.
class TSunTrack {
public:
    static constexpr int Nodes = 10;

    TSunTrack(long double from, long double to) : from_(from), span_(to - from) {
        const double lat = static_cast<double>(ObserverLatitude) * sky::DegreesToRadians;
        sinLat_ = std::sin(lat);
        cosLat_ = std::cos(lat);
        longitude_ = static_cast<double>(ObserverLongitude) * sky::DegreesToRadians;
        // Chebyshev nodes of the stretch and their barycentric weights.
        for (int j = 0; j < Nodes; ++j) {
            const double theta = (2 * j + 1) * sky::Pi / (2 * Nodes);
            x_[j] = 0.5 * (1.0 - std::cos(theta));
            w_[j] = (j % 2 == 0 ? 1.0 : -1.0) * std::sin(theta);
            Exact(from_ + static_cast<long double>(x_[j]) * span_, f_[j]);
        }
        // Between the nodes the track must agree with the chain.
        valid_ = span_ > 0;
        for (const double x : {0.0, 0.13, 0.37, 0.61, 0.88, 1.0}) {
            if (!valid_) break;
            const long double jd = from_ + static_cast<long double>(x) * span_;
            TValues exact;
            const sky::TVec3 h = Exact(jd, exact);
            const sky::TVec3 t = HorizonVector(jd);
            for (int k = 0; k < 3; ++k) valid_ = valid_ && std::fabs(h[k] - t[k]) <= Tolerance;
        }
    }
    bool Valid() const { return valid_; }

    // The Sun's horizon vector (south, west, zenith) at jd, as the displayed frame would
    // give it with the Sun's place by the full chain.
    sky::TVec3 HorizonVector(long double jd) const {
        const double jdUT = static_cast<double>(jd);
        const double x = static_cast<double>((static_cast<long double>(jdUT) - from_) / span_);
        TValues v{};
        double sum = 0;
        int at = -1;
        for (int j = 0; j < Nodes && at < 0; ++j)
            if (x == x_[j]) at = j;
        if (at >= 0) {
            v = f_[at];
        } else {
            for (int j = 0; j < Nodes; ++j) {
                const double c = w_[j] / (x - x_[j]);
                sum += c;
                for (int k = 0; k < 4; ++k) v[k] += c * f_[j][k];
            }
            for (int k = 0; k < 4; ++k) v[k] /= sum;
        }
        // The frame's apparent sidereal time and its turn into the horizon.
        double gast = std::fmod(sky::GreenwichMeanSiderealTime(jdUT) + v[3], 2 * sky::Pi);
        if (gast < 0) gast += 2 * sky::Pi;
        double last = std::fmod(gast + longitude_, 2 * sky::Pi);
        if (last < 0) last += 2 * sky::Pi;
        const double ct = std::cos(last), st = std::sin(last);
        const double m = ct * v[0] + st * v[1], w = st * v[0] - ct * v[1];
        return {sinLat_ * m - cosLat_ * v[2], w, cosLat_ * m + sinLat_ * v[2]};
    }

    // Agreement the check asks of the track (horizon vector components, about 0.0002").
    static constexpr double Tolerance = 1e-9;

private:
    // The Sun's apparent direction in the axes of the true equator and equinox of date, and
    // the equation of the equinoxes (radians).
    using TValues = std::array<double, 4>;

    // The full chain at jd: its values into v, and the horizon vector the frame gives.
    sky::TVec3 Exact(long double jd, TValues& v) const {
        long double ra = 0, dec = 0;
        SunPlaceAt(jd, ra, dec);
        const sky::TVec3 place = sky::UnitFromRaDec(static_cast<double>(ra), static_cast<double>(dec));
        const sky::TSkyFrame frame = FrameAt(jd);
        const sky::TVec3& ab = frame.AberrationVelocity();
        const sky::TVec3 d = frame.J2000ToTrueOfDate() * sky::TVec3{place[0] + ab[0], place[1] + ab[1], place[2] + ab[2]};
        const sky::TNutation& n = frame.Nutation();
        v = {d[0], d[1], d[2], n.DeltaPsi * std::cos(n.TrueObliquity)};
        return frame.HorizonVector(place);
    }

    long double from_, span_;
    double sinLat_ = 0, cosLat_ = 1, longitude_ = 0;
    std::array<double, Nodes> x_{}, w_{};
    std::array<TValues, Nodes> f_{};
    bool valid_ = false;
};

// Where the track's value is trusted to lie on the same side of a threshold as the chain's:
// further from it than this (degrees of refracted altitude; the west component of the
// horizon vector, whose sign is the azimuth's, and which stays below 1e-6 wherever the
// horizontal procedure sets the azimuth to 0 or 180 on the meridian).
constexpr double AltitudeMargin = 1e-5;
constexpr double WestMargin = 1e-5;

// -1, 0 or 1 as the value is below, at or above the threshold.
int Side(long double value, long double threshold) { return value < threshold ? -1 : value > threshold ? 1 : 0; }

// The refracted altitude of a horizon vector.
double RefractedAltitude(const sky::TVec3& h) {
    const double alt = sky::HorizontalFromVector(h).Altitude;
    return alt + sky::RefractionForGeometric(alt);
}

// The side of the refracted altitude against the threshold, from the track where it is
// clear, else from the full chain.
int AltitudeSide(const sky::TVec3& h, long double jd, long double threshold) {
    const double alt = RefractedAltitude(h);
    if (std::fabs(alt - static_cast<double>(threshold)) > AltitudeMargin) return alt < threshold ? -1 : 1;
    long double a = 0, z = 0;
    SunAltAzAt(jd, a, z);
    return Side(a, threshold);
}

// The Sun's side of the horizon and of the meridian at one step of the scan.
struct TSunSides {
    int Altitude = 0;       // -1 below, 0 on, 1 above the horizon (refracted)
    bool EastOfMeridian = false;  // azimuth < 0
};

TSunSides SidesAt(const TSunTrack& track, long double jd) {
    const sky::TVec3 h = track.HorizonVector(jd);
    const double alt = RefractedAltitude(h);
    TSunSides s;
    if (std::fabs(alt) > AltitudeMargin && std::fabs(h[1]) > WestMargin) {
        s.Altitude = alt < 0 ? -1 : 1;
        s.EastOfMeridian = h[1] < 0;
    } else {
        long double a = 0, z = 0;
        SunAltAzAt(jd, a, z);
        s.Altitude = Side(a, 0);
        s.EastOfMeridian = z < 0;
    }
    return s;
}

long double StepJD(long double start, int i) { return start + static_cast<long double>(i) / SunScanSteps; }

// "WysAzy" of ObjectRA, ObjectDec in the frame of jd: ObjectAltitude, ObjectAzimuth and
// Refraction as it leaves them.
void PlaceObjectAt(long double jd) {
    const TObjectAltAz h = ObjectAltAz(FrameAt(jd), ObjectRA, ObjectDec);
    Refraction = h.Refraction;
    ObjectAzimuth = h.Azimuth;
    ObjectAltitude = h.Geometric + h.Refraction;
}

}  // namespace

void SunAltAzAt(long double jd, long double& altitude, long double& azimuth) {
    SunPlaceAt(jd, ObjectRA, ObjectDec);
    PlaceObjectAt(jd);
    altitude = ObjectAltitude;
    azimuth = ObjectAzimuth;
}

void ScanSunDay(TRiseSetScan& scan, long double savedJD, bool plain) {
    scan.SavedJD = savedJD;
    scan.StepDays = 1.0L / SunScanSteps;
    scan.RiseJD = scan.SetJD = scan.AzimuthCrossJD = 0;
    const long double start = savedJD - scan.StepDays;

    std::optional<TSunTrack> track;
    if (!plain) track.emplace(StepJD(start, 1), StepJD(start, SunScanSteps));
    if (track && track->Valid()) {
        // The crossings from the Sun's sides at every step.
        TSunSides prev = SidesAt(*track, StepJD(start, 1));
        for (int i = 2; i <= SunScanSteps; ++i) {
            const long double jd = StepJD(start, i);
            const TSunSides now = SidesAt(*track, jd);
            if (prev.Altitude <= 0 && now.Altitude > 0) scan.RiseJD = HeldJD(jd);
            if (prev.Altitude >= 0 && now.Altitude < 0) scan.SetJD = HeldJD(jd);
            if (!now.EastOfMeridian && prev.EastOfMeridian) scan.AzimuthCrossJD = HeldJD(jd);
            prev = now;
        }
        // The last step by the full chain, as the plain scan leaves it.
        long double alt = 0, az = 0;
        SunAltAzAt(StepJD(start, SunScanSteps), alt, az);
    } else {
        long double prevAlt = 0, prevAz = 0;
        SunAltAzAt(StepJD(start, 1), prevAlt, prevAz);
        for (int i = 2; i <= SunScanSteps; ++i) {
            long double alt = 0, az = 0;
            SunAltAzAt(StepJD(start, i), alt, az);
            const long double jd = HeldJD(StepJD(start, i));
            if (prevAlt <= 0 && alt > 0) scan.RiseJD = jd;
            if (prevAlt >= 0 && alt < 0) scan.SetJD = jd;
            if (az >= 0 && prevAz < 0) scan.AzimuthCrossJD = jd;
            prevAlt = alt;
            prevAz = az;
        }
    }
    // PrevAltitude and Altitude both end at the last step's values.
    scan.PrevAltitude = scan.Altitude = ObjectAltitude;
    scan.PrevAzimuth = scan.Azimuth = ObjectAzimuth;
}

int SampleNightVisibility(long double crossJD, long double ra, long double dec,
                          TNightVisibilitySample (&track)[NightVisibilityCapacity + 1], bool plain) {
    if (crossJD == 0) return 0;
    const auto sampleJD = [crossJD](int j) { return crossJD + static_cast<long double>(j) / NightVisibilityCapacity; };
    std::optional<TSunTrack> sunTrack;
    if (!plain) {
        sunTrack.emplace(sampleJD(1), sampleJD(NightVisibilityCapacity));
        if (!sunTrack->Valid()) sunTrack.reset();
    }
    int count = 0;
    for (int j = 1; j <= NightVisibilityCapacity; ++j) {
        const long double when = sampleJD(j);
        bool dark = false;
        if (sunTrack) {
            dark = AltitudeSide(sunTrack->HorizonVector(when), when, -10.0L) <= 0;
        } else {
            long double sun = 0, sunAz = 0;
            SunAltAzAt(when, sun, sunAz);
            dark = sun <= -10.0L;
        }
        ObjectRA = ra;
        ObjectDec = dec;
        PlaceObjectAt(when);
        const long double alt = ObjectAltitude;
        const long double az = ObjectAzimuth;
        if (!(dark && alt > 5.0L)) continue;
        const long double jd = HeldJD(when);
        long double hour = (jd - std::floor(jd) + 0.5L) * 24.0L + TimeZoneHours + SummerTime;
        for (int k = 0; k < 3 && hour >= 24.0L; ++k) hour -= 24.0L;
        track[++count] = {hour, az, alt, jd};
    }
    if (sunTrack) {
        // The Sun's chain and the object at the last sample leave the places the plain
        // sampling leaves.
        long double sun = 0, sunAz = 0;
        SunAltAzAt(sampleJD(NightVisibilityCapacity), sun, sunAz);
        ObjectRA = ra;
        ObjectDec = dec;
        PlaceObjectAt(sampleJD(NightVisibilityCapacity));
    }
    return count;
}

namespace {
// The mode's instants to their fraction of a second, in their own summer time; the centre
// stays on the object, and the command that switched the mode turns the view and redraws.
void ShowNightInstant(long double jd) {
    TCelvoAstro::TInstantShown shown;
    shown.WholeSecond = false;
    shown.KeepViewDirection = false;
    shown.Redraw = false;
    Astro()->ShowInstant(static_cast<double>(jd), shown);
}
}  // namespace

void SwitchNightVisibility(bool plain) {
    NightVisObjMode = NightVisObjMode == 0 ? 1 : 0;
    if (NightVisObjMode == 0) {
        ShowNightInstant(RiseSetScan.SavedJD);
    } else {
        // The coming night: the one after the Sun's last passage through the meridian, unless
        // that night is over (the Sun east of the meridian and above -10 degrees: the morning
        // after it), then the one after its next passage.
        const long double now = CurrentJD;
        long double sunAltitude = 0, sunAzimuth = 0;
        SunAltAzAt(now, sunAltitude, sunAzimuth);
        const bool nightOver = sunAzimuth < 0 && sunAltitude > -10.0L;
        ScanSunDay(RiseSetScan, nightOver ? now : now - 1.0L, plain);
        RiseSetScan.SavedJD = now;
        NightVisibilityCount = SampleNightVisibility(RiseSetScan.AzimuthCrossJD, CentreRA, CentreDec,
                                                     NightVisibilityTrack, plain);
        // The mode shows the night's last sample instant, with the centre's place there. With
        // no passage through the meridian there is no night to sample: the displayed instant
        // stays where it was.
        if (RiseSetScan.AzimuthCrossJD != 0) {
            ShowNightInstant(RiseSetScan.AzimuthCrossJD + 1.0L);
            ObjectRA = CentreRA;
            ObjectDec = CentreDec;
            Astro()->Button8Click();
        }
        ShowBuildings = 0;
    }
    HorizonMode = 1;
}

namespace {

// A mark's extent about its sample's point: the circle of radius 3, and the time caption
// written from 15 pixels left of the point and 8 below it (some 40 by 14 pixels).
constexpr long double MarkLeft = 16, MarkRight = 28, MarkTop = 4, MarkBottom = 24;
// The room kept where no panel tells: below the top bar, above the command bar with the
// return notice standing on it, and clear of the columns of tiles at the sides.
constexpr int FallbackTop = 40, FallbackBottom = 90, FallbackSide = 100;

struct TTrackBox {
    long double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// The extent of the samples' points on the map of a projection (turned as it turns).
TTrackBox PointsBox(const TNightVisibilitySample* samples, int count, const TProjection& p) {
    TTrackBox box;
    for (int i = 0; i < count; ++i) {
        const TMapPoint q = p.ToMap(samples[i].Altitude, samples[i].Azimuth);
        if (i == 0 || q.X < box.Left) box.Left = q.X;
        if (i == 0 || q.X > box.Right) box.Right = q.X;
        if (i == 0 || q.Y < box.Top) box.Top = q.Y;
        if (i == 0 || q.Y > box.Bottom) box.Bottom = q.Y;
    }
    return box;
}

// The marks' extent: the points' with the marks and captions about them.
TTrackBox MarksBox(const TTrackBox& points) {
    return {points.Left - MarkLeft, points.Right + MarkRight, points.Top - MarkTop, points.Bottom + MarkBottom};
}

// The view of the mode at one scale: the azimuth that centres the points across the window
// (the zenith stays on its middle column, so only the turn about it moves them sideways),
// and the altitude that puts the marks in the middle of the room's height.
struct TTrackView {
    long double Azimuth = 0, Altitude = 0;
    TTrackBox Marks;
};

TTrackView CentredView(const TNightVisibilitySample* samples, int count, const TNightVisibilityMap& map,
                       const TNightVisibilityRoom& room, long double scale, bool turned, long double toward) {
    const auto projection = [&](long double azimuth, long double altitude) {
        return TProjection::Of(map.ClientWidth, map.ClientHeight, scale, altitude, azimuth, turned);
    };
    const long double middleX = projection(toward, 45).CentreX;
    // Pixels the points' middle lies right of the window's middle, the view turned to va.
    const auto across = [&](long double va) {
        const TTrackBox b = PointsBox(samples, count, projection(va, 45));
        return (b.Left + b.Right) / 2 - middleX;
    };
    // A turn by half a circle puts the points on the other side of the middle, so they are
    // centred somewhere within a quarter turn either way: the nearest such turn is taken.
    long double azimuth = toward;
    const long double off = across(toward);
    if (std::fabs(off) > 1) {
        long double near = toward, far = toward;
        bool found = false;
        for (int d = 1; d <= 90 && !found; ++d)
            for (const int side : {1, -1}) {
                const long double va = toward + side * d;
                if ((across(va) < 0) != (off < 0)) {
                    near = toward + side * (d - 1);
                    far = va;
                    found = true;
                    break;
                }
            }
        if (found) {
            for (int k = 0; k < 40; ++k) {
                const long double mid = (near + far) / 2;
                if ((across(mid) < 0) == (off < 0)) near = mid;
                else far = mid;
            }
            azimuth = (near + far) / 2;
        }
        azimuth = BringIntoViewRange(azimuth);
    }
    // The marks' middle row with the view at 45 degrees; the zenith's row moves it down (up
    // on a turned map) pixel for pixel, and the view altitude moves the zenith's row.
    const TProjection at45 = projection(azimuth, 45);
    const TTrackBox marks45 = MarksBox(PointsBox(samples, count, at45));
    const long double roomMiddle = (room.Top + room.Bottom) / 2.0L;
    const long double shift = (roomMiddle - (marks45.Top + marks45.Bottom) / 2) * (turned ? -1 : 1);
    long double altitude = 45 + shift * 90 / scale;
    altitude = std::clamp(altitude, 0.0001L, 89.9998L);  // the limits of the raise and lower steps
    return {azimuth, altitude, MarksBox(PointsBox(samples, count, projection(azimuth, altitude)))};
}

}  // namespace

TNightVisibilityRoom FallbackNightVisibilityRoom(int clientWidth, int clientHeight) {
    return {FallbackSide, FallbackTop, clientWidth - FallbackSide, clientHeight - FallbackBottom};
}

bool NightVisibilityView(const TNightVisibilitySample (&track)[NightVisibilityCapacity + 1], int count,
                         const TNightVisibilityMap& map, TNightVisibilityView& view) {
    if (count < 1 || count > NightVisibilityCapacity) return false;
    const TNightVisibilitySample* samples = &track[1];
    const long double toward = BringIntoViewRange(track[(count + 1) / 2].Azimuth + 90.0L);
    const TNightVisibilityRoom room =
        map.Room.Empty() ? FallbackNightVisibilityRoom(map.ClientWidth, map.ClientHeight) : map.Room;
    const long double roomWidth = room.Right - room.Left, roomHeight = room.Bottom - room.Top;
    long double scale = map.Scale;
    for (;;) {
        const bool turned = map.UpsideDown && (scale == map.Scale || scale >= NightVisibilityTurnedScale);
        const TTrackView v = CentredView(samples, count, map, room, scale, turned, toward);
        const bool fits = v.Marks.Left >= room.Left && v.Marks.Right <= room.Right && v.Marks.Top >= room.Top &&
                          v.Marks.Bottom <= room.Bottom;
        if (fits || scale <= NightVisibilitySmallestScale) {
            view = {v.Azimuth, v.Altitude, scale, turned};
            return true;
        }
        // The points' extent grows with the scale, the marks' own does not: the scale at which
        // the points would just leave room for the marks, and at least a small step down.
        const long double pointsWidth = v.Marks.Right - v.Marks.Left - MarkLeft - MarkRight;
        const long double pointsHeight = v.Marks.Bottom - v.Marks.Top - MarkTop - MarkBottom;
        long double ratio = 0.98L;
        if (pointsWidth > 0) ratio = std::min(ratio, (roomWidth - MarkLeft - MarkRight) / pointsWidth);
        if (pointsHeight > 0) ratio = std::min(ratio, (roomHeight - MarkTop - MarkBottom) / pointsHeight);
        scale = std::max(NightVisibilitySmallestScale, std::floor(scale * std::max(ratio, 0.0L)));
    }
}

}  // namespace skymap
