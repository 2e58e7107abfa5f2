#include "core/sky_frame.h"

#include <algorithm>
#include <cmath>

#include "core/delta_t_table.h"
#include "core/nutation.h"

namespace sky {

TMat3 TMat3::operator*(const TMat3& m) const {
    TMat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.Row[i][j] = Row[i][0] * m.Row[0][j] + Row[i][1] * m.Row[1][j] + Row[i][2] * m.Row[2][j];
    return r;
}

TMat3 TMat3::Transposed() const {
    TMat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.Row[i][j] = Row[j][i];
    return r;
}

TMat3 TMat3::Identity() {
    TMat3 r;
    r.Row = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return r;
}

double Length(const TVec3& v) { return std::sqrt(Dot(v, v)); }

TVec3 Normalised(const TVec3& v) {
    const double l = Length(v);
    if (!(l > 0)) return {1, 0, 0};
    return {v[0] / l, v[1] / l, v[2] / l};
}

TVec3 UnitFromRaDec(double raHours, double decDegrees) {
    const double a = raHours * 15.0 * DegreesToRadians, d = decDegrees * DegreesToRadians;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

TRaDec RaDecFromVector(const TVec3& v) {
    TRaDec r;
    double a = std::atan2(v[1], v[0]) / DegreesToRadians / 15.0;
    if (a < 0) a += 24.0;
    if (a >= 24.0) a -= 24.0;
    r.RaHours = a;
    r.DecDegrees = std::atan2(v[2], std::hypot(v[0], v[1])) / DegreesToRadians;
    return r;
}

double DecimalYear(double jd) { return 2000.0 + (jd - 2451544.5) / 365.2425; }

double EspenakMeeusDeltaT(double y) {
    auto parabola = [](double year) {
        const double u = (year - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    };
    if (y < 500.0) return parabola(y);
    if (y < 1600.0) {
        const double u = (y - 1000.0) / 100.0;
        return 1574.2 + u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
    }
    if (y < 1700.0) {
        const double t = y - 1600.0;
        return 120.0 + t * (-0.9808 + t * (-0.01532 + t / 7129.0));
    }
    if (y < 1800.0) {
        const double t = y - 1700.0;
        return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000.0)));
    }
    if (y < 1860.0) {
        const double t = y - 1800.0;
        return 13.72 + t * (-0.332447 + t * (0.0068612 + t * (0.0041116 + t * (-0.00037436 + t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
    }
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    if (y < 2150.0) return parabola(y) - 0.5628 * (2150.0 - y);
    return parabola(y);
}

namespace {

// The cubic through (0, a) and (1, b) with slopes da and db (per unit of u), at u.
double Hermite(double u, double a, double da, double b, double db) {
    const double u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a + (u3 - 2 * u2 + u) * da + (-2 * u3 + 3 * u2) * b + (u3 - u2) * db;
}

double TableValue(int i) { return DeltaTTable[i]; }

// Slope of the table at entry i, seconds a year: central differences inside, one-sided at the ends.
double TableSlope(int i) {
    constexpr int last = DeltaTTableLastYear - DeltaTTableFirstYear;
    if (i <= 0) return TableValue(1) - TableValue(0);
    if (i >= last) return TableValue(last) - TableValue(last - 1);
    return (TableValue(i + 1) - TableValue(i - 1)) / 2;
}

// Slope of the long-term model just after y, seconds a year.
double EspenakMeeusSlope(double y) { return (EspenakMeeusDeltaT(y + 1e-3) - EspenakMeeusDeltaT(y)) / 1e-3; }

// The long-term model is joined to the table by cubics that meet both in value and slope.
constexpr double BridgeBefore = 40;   // years before the table's first year
constexpr double BridgeAfter = 2050;  // where the long-term model takes over after the table

}  // namespace

double DeltaTSeconds(double jdUT) {
    const double y = DecimalYear(jdUT);
    constexpr double first = DeltaTTableFirstYear, last = DeltaTTableLastYear;
    if (y < first - BridgeBefore || y >= BridgeAfter || !(y == y)) return EspenakMeeusDeltaT(y);
    if (y < first) {
        const double a = first - BridgeBefore;
        return Hermite((y - a) / BridgeBefore, EspenakMeeusDeltaT(a), EspenakMeeusSlope(a) * BridgeBefore,
                       TableValue(0), TableSlope(0) * BridgeBefore);
    }
    if (y >= last) {
        const double span = BridgeAfter - last;
        const int n = DeltaTTableLastYear - DeltaTTableFirstYear;
        return Hermite((y - last) / span, TableValue(n), TableSlope(n) * span, EspenakMeeusDeltaT(BridgeAfter),
                       EspenakMeeusSlope(BridgeAfter) * span);
    }
    const int i = static_cast<int>(std::floor(y - first));
    return Hermite(y - first - i, TableValue(i), TableSlope(i), TableValue(i + 1), TableSlope(i + 1));
}

namespace {

constexpr double ArcminPerDegree = 60.0;
constexpr double TaperTop = -1.0;    // Saemundsson's formula down to here
constexpr double TaperBottom = -5.0; // no refraction from here down

// Saemundsson's refraction (degrees) and its slope (degrees per degree) for a geometric
// altitude in degrees.
double Saemundsson(double h) {
    const double x = h + 10.3 / (h + 5.11);
    return 1.02 / std::tan(x * DegreesToRadians) / ArcminPerDegree;
}
double SaemundssonSlope(double h) {
    const double x = h + 10.3 / (h + 5.11);
    const double dx = 1.0 - 10.3 / ((h + 5.11) * (h + 5.11));
    const double s = std::sin(x * DegreesToRadians);
    return -1.02 / ArcminPerDegree * DegreesToRadians / (s * s) * dx;
}

}  // namespace

double RefractionForGeometric(double h) {
    if (!(h > TaperBottom)) return 0.0;
    if (h >= 90.0) return 0.0;
    if (h >= TaperTop) return std::max(0.0, Saemundsson(h));
    // A cubic that meets the formula's value and slope at the top and is flat at zero at the
    // bottom: the apparent altitude stays a smooth, rising function of the geometric one.
    static const double R1 = Saemundsson(TaperTop);
    static const double S1 = SaemundssonSlope(TaperTop) * (TaperTop - TaperBottom);
    const double u = (h - TaperBottom) / (TaperTop - TaperBottom);
    return R1 * u * u * (3.0 - 2.0 * u) + S1 * u * u * (u - 1.0);
}

double LargestRefraction(double (*refraction)(double)) {
    constexpr double Step = 0.01;
    double largest = 0, previous = refraction(-90.0), steepest = 0;
    for (int i = 1; i <= 18000; ++i) {
        const double r = refraction(-90.0 + i * Step);
        largest = std::max(largest, r);
        steepest = std::max(steepest, std::fabs(r - previous));
        previous = r;
    }
    // Between two samples the value can exceed the larger one by at most about one step's change.
    return largest + steepest;
}

double LargestRefraction() {
    static const double largest = LargestRefraction(RefractionForGeometric);
    return largest;
}

double GeometricFromApparent(double a) {
    double h = a - RefractionForGeometric(a);
    for (int i = 0; i < 6; ++i) {
        const double f = h + RefractionForGeometric(h) - a;
        if (std::fabs(f) < 1e-12) break;
        const double d = 1e-5;
        const double slope = 1.0 + (RefractionForGeometric(h + d) - RefractionForGeometric(h - d)) / (2 * d);
        h -= f / slope;
    }
    return h;
}

double GreenwichMeanSiderealTime(double jdUT) {
    const long double d = static_cast<long double>(jdUT) - 2451545.0L;
    const long double T = d / 36525.0L;
    // Whole days contribute whole turns plus 0.98564736629 degrees each.
    const long double whole = std::floor(d);
    const long double frac = d - whole;
    long double deg = 280.46061837L + std::fmod(whole * 0.98564736629L, 360.0L) + frac * 360.98564736629L +
                      T * T * (0.000387933L - T / 38710000.0L);
    deg = std::fmod(deg, 360.0L);
    if (deg < 0) deg += 360.0L;
    return static_cast<double>(deg * static_cast<long double>(DegreesToRadians));
}

TNutation NutationOf(double jdTT) {
    TNutation n;
    NutationAngles(jdTT, n.DeltaPsi, n.DeltaEpsilon);
    n.MeanObliquity = Obliquity(jdTT) * DegreesToRadians;
    n.TrueObliquity = n.MeanObliquity + n.DeltaEpsilon;
    return n;
}

namespace {

TMat3 RotationX(double a) {
    const double c = std::cos(a), s = std::sin(a);
    TMat3 m;
    m.Row = {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
    return m;
}
TMat3 RotationZ(double a) {
    const double c = std::cos(a), s = std::sin(a);
    TMat3 m;
    m.Row = {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
    return m;
}

// WGS 84 ellipsoid.
constexpr double EarthEquatorialKm = 6378.137;
constexpr double EarthFlattening = 1.0 / 298.257223563;

}  // namespace

TMat3 PrecessionFromJ2000(double jdTT) {
    // The core's precession carries a vector of the date to J2000; its rows, transposed,
    // carry J2000 to the date.
    TMat3 m;
    for (int i = 0; i < 3; ++i) {
        double v[3] = {0, 0, 0};
        v[i] = 1;
        Precess(v[0], v[1], v[2], jdTT);
        m.Row[i] = {v[0], v[1], v[2]};
    }
    return m;
}

TMat3 NutationMatrix(const TNutation& n) {
    return RotationX(-n.TrueObliquity) * RotationZ(-n.DeltaPsi) * RotationX(n.MeanObliquity);
}

TSkyFrame::TSkyFrame(const TInstant& instant, const TSite& site) : instant_(instant), site_(site) {
    nutation_ = NutationOf(instant.TT);
    toDate_ = NutationMatrix(nutation_) * PrecessionFromJ2000(instant.TT);
    // The equation of the equinoxes turns mean into apparent sidereal time.
    gast_ = GreenwichMeanSiderealTime(instant.UT) + nutation_.DeltaPsi * std::cos(nutation_.TrueObliquity);
    gast_ = std::fmod(gast_, 2 * Pi);
    if (gast_ < 0) gast_ += 2 * Pi;
    last_ = std::fmod(gast_ + site.Longitude * DegreesToRadians, 2 * Pi);
    if (last_ < 0) last_ += 2 * Pi;

    // True equator of date -> hour-angle axes (meridian, west, pole) -> horizon axes (south,
    // west, zenith).
    const double ct = std::cos(last_), st = std::sin(last_);
    TMat3 hourAngle;
    hourAngle.Row = {{{ct, st, 0}, {st, -ct, 0}, {0, 0, 1}}};
    const double phi = site.Latitude * DegreesToRadians;
    const double sp = std::sin(phi), cp = std::cos(phi);
    TMat3 horizon;
    horizon.Row = {{{sp, 0, -cp}, {0, 1, 0}, {cp, 0, sp}}};
    toHorizon_ = horizon * hourAngle * toDate_;

    // The observer on the ellipsoid, turned with the Earth.
    const double k = 1.0 - EarthFlattening;
    const double normal = 1.0 / std::sqrt(cp * cp + k * k * sp * sp);
    const double hKm = site.Height / 1000.0;
    const double rc = (EarthEquatorialKm * normal + hKm) * cp;
    const double rs = (EarthEquatorialKm * k * k * normal + hKm) * sp;
    const TVec3 ofDate{rc * ct, rc * st, rs};
    observerKm_ = toDate_.Transposed() * ofDate;

    // The Earth's orbital velocity over c from the Sun's true longitude and the perihelion
    // (mean elements of the date, brought back to the equinox of J2000).
    const double T = (instant.TT - J2000JD) / 36525.0;
    const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * DegreesToRadians;
    const double C = (1.914602 - 0.004817 * T) * std::sin(M) + (0.019993 - 0.000101 * T) * std::sin(2 * M) +
                     0.000289 * std::sin(3 * M);
    const double precession = 1.396971 * T;  // general precession in longitude, degrees
    const double sun = (280.46646 + 36000.76983 * T + 0.0003032 * T * T + C - precession) * DegreesToRadians;
    const double perihelion = (102.93735 + 1.71946 * T - precession) * DegreesToRadians;
    const double e = 0.016708634 - 0.000042037 * T;
    constexpr double kappa = 20.49552 / 206264.80624709636;
    const double bx = kappa * (std::sin(sun) - e * std::sin(perihelion));
    const double by = kappa * (-std::cos(sun) + e * std::cos(perihelion));
    constexpr double eps0 = 84381.41136 / 206264.80624709636;
    aberration_ = {bx, std::cos(eps0) * by, std::sin(eps0) * by};
    aberrationHorizon_ = toHorizon_ * aberration_;
}

double TSkyFrame::HourAngle(const TVec3& j2000) const {
    const TVec3 d = toDate_ * TVec3{j2000[0] + aberration_[0], j2000[1] + aberration_[1], j2000[2] + aberration_[2]};
    double h = last_ - std::atan2(d[1], d[0]);
    h = std::fmod(h, 2 * Pi);
    if (h < 0) h += 2 * Pi;
    return h;
}

TVec3 VectorFromHorizontal(const THorizontal& h) {
    const double a = h.Altitude * DegreesToRadians, z = h.Azimuth * DegreesToRadians;
    return {std::cos(a) * std::cos(z), std::cos(a) * std::sin(z), std::sin(a)};
}

THorizontal TSkyFrame::Horizontal(const TVec3& j2000, bool refracted) const {
    THorizontal r = HorizontalFromVector(HorizonVector(j2000));
    if (refracted) r.Altitude += RefractionForGeometric(r.Altitude);
    return r;
}

void TSkyFrame::HorizontalMany(const TVec3* j2000, THorizontal* out, size_t count, bool refracted) const {
    for (size_t i = 0; i < count; ++i) out[i] = HorizontalFromVector(HorizonVector(j2000[i]));
    if (refracted)
        for (size_t i = 0; i < count; ++i) out[i].Altitude += RefractionForGeometric(out[i].Altitude);
}

THorizontal TSkyFrame::HorizontalOfApparent(const TVec3& apparentJ2000, bool refracted) const {
    THorizontal r = HorizontalFromVector(toHorizon_ * apparentJ2000);
    if (refracted) r.Altitude += RefractionForGeometric(r.Altitude);
    return r;
}

TVec3 TSkyFrame::Direction(const THorizontal& h, bool refracted) const {
    THorizontal g = h;
    if (refracted) g.Altitude = GeometricFromApparent(h.Altitude);
    const TVec3 apparent = toHorizon_.Transposed() * VectorFromHorizontal(g);
    // The astrometric direction u with u + beta along the apparent one (to first order in
    // beta, as the forward step): two rounds of the fixed point.
    TVec3 u = apparent;
    for (int i = 0; i < 2; ++i) {
        const double scale = Length({u[0] + aberration_[0], u[1] + aberration_[1], u[2] + aberration_[2]});
        u = Normalised({apparent[0] * scale - aberration_[0], apparent[1] * scale - aberration_[1],
                        apparent[2] * scale - aberration_[2]});
    }
    return u;
}

TVec3 TSkyFrame::FromEclipticOfDate(double longitude, double latitude) const {
    const double l = longitude * DegreesToRadians, b = latitude * DegreesToRadians;
    const TVec3 ecl{std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
    return toDate_.Transposed() * (RotationX(-nutation_.TrueObliquity) * ecl);
}

void TSkyFrame::EclipticOfDate(const TVec3& j2000, double& longitude, double& latitude) const {
    const TVec3 ecl = RotationX(nutation_.TrueObliquity) * (toDate_ * j2000);
    double l = std::atan2(ecl[1], ecl[0]) / DegreesToRadians;
    if (l < 0) l += 360.0;
    if (l >= 360.0) l -= 360.0;
    longitude = l;
    latitude = std::atan2(ecl[2], std::hypot(ecl[0], ecl[1])) / DegreesToRadians;
}

}  // namespace sky
