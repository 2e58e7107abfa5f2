// Positions on the sky of date: the instant (universal and terrestrial time), the observing
// site, and the frame of one instant and site that turns a direction referred to the mean
// equator and equinox of J2000 into the observer's horizon of date.
//
// The frame holds the precession of the core (core/nutation.h), the IAU 1980 nutation and
// the Greenwich apparent sidereal time at universal time, composed into one matrix; placing
// a direction is then one matrix product. Everything here is a pure function of its
// arguments (no globals, no shared scratch), so frames may be built and used on several
// threads at once.
//
// Horizontal coordinates follow the program's convention: altitude in degrees above the
// horizon, azimuth in degrees counted from the south, positive towards the west, -180..180.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>

namespace sky {

using TVec3 = std::array<double, 3>;

struct TMat3 {
    std::array<TVec3, 3> Row{};
    TVec3 operator*(const TVec3& v) const {
        return {Row[0][0] * v[0] + Row[0][1] * v[1] + Row[0][2] * v[2],
                Row[1][0] * v[0] + Row[1][1] * v[1] + Row[1][2] * v[2],
                Row[2][0] * v[0] + Row[2][1] * v[1] + Row[2][2] * v[2]};
    }
    TMat3 operator*(const TMat3& m) const;
    TMat3 Transposed() const;
    static TMat3 Identity();
};

inline double Dot(const TVec3& a, const TVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const TVec3& v);
TVec3 Normalised(const TVec3& v);

constexpr double Pi = 3.141592653589793238462643383279502884;
constexpr double DegreesToRadians = Pi / 180.0;
constexpr double J2000JD = 2451545.0;

// Unit vector of a right ascension (hours) and declination (degrees), and back.
TVec3 UnitFromRaDec(double raHours, double decDegrees);
struct TRaDec {
    double RaHours = 0;     // 0 <= value < 24
    double DecDegrees = 0;
};
TRaDec RaDecFromVector(const TVec3& v);

// Terrestrial minus universal time in seconds for a Julian day (UT), the one delta T of every
// position and event: the yearly values of core/delta_t_table.h (measured up to
// DeltaTLastMeasuredYear, a published extrapolation for the few years after) interpolated by
// cubics, joined in value and slope to the polynomials of Espenak and Meeus (2006) 40 years
// before the table and in 2050.
double DeltaTSeconds(double jdUT);
// The polynomials of Espenak and Meeus (2006) for a decimal year, with their long-term
// parabola before 500 and after 2150.
double EspenakMeeusDeltaT(double year);
// The decimal year of a Julian day (Gregorian years of 365.2425 days from 2000.0).
double DecimalYear(double jd);

// An instant: the Julian day in universal time and the same instant in terrestrial time.
struct TInstant {
    double UT = J2000JD;
    double TT = J2000JD;
    static TInstant FromUT(double jdUT) { return {jdUT, jdUT + DeltaTSeconds(jdUT) / 86400.0}; }
};

// An observing site: geodetic latitude (north positive) and longitude (east positive) in
// degrees, height above the reference ellipsoid in metres.
struct TSite {
    double Latitude = 0;
    double Longitude = 0;
    double Height = 0;
};

struct THorizontal {
    double Altitude = 0;  // degrees
    double Azimuth = 0;   // degrees from the south, west positive, -180..180
};

// Standard atmospheric refraction (10 C, 1010 hPa) in degrees for a geometric altitude in
// degrees: Saemundsson's formula from a degree below the horizon up, tapered smoothly
// (value and slope) to nothing at five degrees below it; at the zenith and beyond, none.
double RefractionForGeometric(double geometricAltitude);
// The geometric altitude that the refraction lifts to the given apparent altitude.
double GeometricFromApparent(double apparentAltitude);
// The most a refraction (degrees for a geometric altitude in degrees) lifts anything
// anywhere between the nadir and the zenith, found by a scan of the altitudes in steps of a
// hundredth of a degree with the step's possible rise on top. Quick tests that leave out what
// cannot show (the star cull, the horizon pre-test of the map) widen their margins by it
// instead of assuming a number.
double LargestRefraction(double (*refraction)(double));
// The same for RefractionForGeometric, worked out once.
double LargestRefraction();

// Mean sidereal time at Greenwich (IAU 1982) for a Julian day UT, radians 0..2pi.
double GreenwichMeanSiderealTime(double jdUT);

// Nutation angles (IAU 1980) and obliquities of an instant (terrestrial time), radians.
struct TNutation {
    double DeltaPsi = 0;
    double DeltaEpsilon = 0;
    double MeanObliquity = 0;
    double TrueObliquity = 0;
};
TNutation NutationOf(double jdTT);

// Rotation from the mean equator and equinox J2000 to the mean equator and equinox of a
// date (terrestrial time), and from the mean to the true equator and equinox of that date.
TMat3 PrecessionFromJ2000(double jdTT);
TMat3 NutationMatrix(const TNutation& n);

// The frame of one instant and site.
class TSkyFrame {
public:
    TSkyFrame() : TSkyFrame(TInstant{}, TSite{}) {}
    TSkyFrame(const TInstant& instant, const TSite& site);

    const TInstant& Instant() const { return instant_; }
    const TSite& Site() const { return site_; }
    const TNutation& Nutation() const { return nutation_; }
    // Greenwich and local apparent sidereal time, radians 0..2pi.
    double GreenwichApparentSiderealTime() const { return gast_; }
    double LocalSiderealTime() const { return last_; }

    // J2000 -> true equator and equinox of date, and J2000 -> horizon (south, west, zenith).
    const TMat3& J2000ToTrueOfDate() const { return toDate_; }
    const TMat3& J2000ToHorizon() const { return toHorizon_; }

    // The local hour angle of a J2000 direction, radians 0..2pi: the one definition of the
    // hour angle in the program (apparent sidereal time at universal time, place of date).
    double HourAngle(const TVec3& j2000) const;

    // Places in J2000 axes are astrometric, as catalogues give them (for the bodies: light
    // time and the observer's place applied, core/apparent_places.h); the frame adds the
    // annual aberration. A unit vector to altitude and azimuth, with or without refraction.
    THorizontal Horizontal(const TVec3& j2000, bool refracted) const;
    // The horizon vector (south, west, zenith) of a J2000 unit vector, aberration included:
    // one matrix product and one sum.
    TVec3 HorizonVector(const TVec3& j2000) const {
        const TVec3 h = toHorizon_ * j2000;
        return {h[0] + aberrationHorizon_[0], h[1] + aberrationHorizon_[1], h[2] + aberrationHorizon_[2]};
    }
    // The same for many places at once (out has room for count).
    void HorizontalMany(const TVec3* j2000, THorizontal* out, size_t count, bool refracted) const;
    // The same for a direction whose aberration is already applied.
    THorizontal HorizontalOfApparent(const TVec3& apparentJ2000, bool refracted) const;
    // Back: an altitude and azimuth (apparent when `refracted`) to the astrometric J2000 unit
    // vector that the frame places there.
    TVec3 Direction(const THorizontal& h, bool refracted) const;
    // The Earth's velocity in units of the speed of light (J2000 axes) that the frame uses for
    // the aberration: from the Sun's mean elements, to about 1% (0.2").
    const TVec3& AberrationVelocity() const { return aberration_; }

    // Ecliptic of date (longitude and latitude in degrees, true equinox and obliquity) to a
    // J2000 unit vector, and a J2000 direction to the ecliptic of date.
    TVec3 FromEclipticOfDate(double longitude, double latitude) const;
    void EclipticOfDate(const TVec3& j2000, double& longitude, double& latitude) const;

    // The observer's position from the Earth's centre in kilometres, J2000 axes.
    TVec3 ObserverJ2000Km() const { return observerKm_; }

private:
    TInstant instant_;
    TSite site_;
    TNutation nutation_;
    double gast_ = 0, last_ = 0;
    TMat3 toDate_;
    TMat3 toHorizon_;
    TVec3 observerKm_{};
    TVec3 aberration_{};
    TVec3 aberrationHorizon_{};
};

// atan2 to within 3e-9 rad without a library call (the compiler can run it on several
// points at once): reduction to [0, tan(pi/8)] and the series of the arc tangent.
inline double FastAtan2(double y, double x) {
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool steep = ay > ax;
    const double num = steep ? ax : ay, den = steep ? ay : ax;  // num / den in [0, 1]
    // Beyond tan(pi/8), atan t = pi/4 + atan((t - 1) / (t + 1)): one division either way.
    constexpr double TanPiOver8 = 0.41421356237309503;
    const bool far = num > TanPiOver8 * den;
    const double uNum = far ? num - den : num, uDen = far ? num + den : den;
    const double u = uNum / (uDen > 0 ? uDen : 1.0);  // |u| <= tan(pi/8); 0 at the origin
    // atan u = u - u^3/3 + u^5/5 - ... to u^17 (the rest stays under 3e-9 rad, 0.0006"),
    // summed in independent pieces.
    const double z = u * u, z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const double p = (1.0 - z / 3) + z2 * (1.0 / 5 - z / 7) + z4 * ((1.0 / 9 - z / 11) + z2 * (1.0 / 13 - z / 15)) +
                     z8 * (1.0 / 17);
    double a = (far ? Pi / 4 : 0.0) + u * p;
    a = steep ? Pi / 2 - a : a;
    a = x < 0 ? Pi - a : a;
    return std::copysign(a, y);
}

// Altitude and azimuth of a horizon vector (south, west, zenith), degrees.
inline THorizontal HorizontalFromVector(const TVec3& h) {
    THorizontal r;
    r.Altitude = FastAtan2(h[2], std::sqrt(h[0] * h[0] + h[1] * h[1])) / DegreesToRadians;
    r.Azimuth = FastAtan2(h[1], h[0]) / DegreesToRadians;
    return r;
}

TVec3 VectorFromHorizontal(const THorizontal& h);

}  // namespace sky
