#include "core/apparent_places.h"

#include <cmath>

#include "core/body_dispatcher.h"
#include "core/moon_theory.h"
#include "core/pluto.h"

namespace sky {

namespace {

// The dynamical ecliptic of J2000 of the planetary and lunar theories to the J2000 equator.
constexpr double EclipticObliquityJ2000 = 84381.41136 / 206264.80624709636;

}  // namespace

TVec3 EquatorialFromEclipticJ2000(double x, double y, double z) {
    static const double c = std::cos(EclipticObliquityJ2000), s = std::sin(EclipticObliquityJ2000);
    return {x, c * y - s * z, s * y + c * z};
}

namespace {

TVec3 EquatorialFromEcliptic(double x, double y, double z) { return EquatorialFromEclipticJ2000(x, y, z); }

TVec3 Minus(const TVec3& a, const TVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The series are asked for the same body and instant many times: by every layer of one
// redraw (the Earth's state alone takes three evaluations) and by every redraw of a view
// that pans or zooms at a fixed instant. Each thread keeps its last results, looked up by
// body and exact instant, so a value is the series' own and the threads never share one.
class TSeriesMemo {
public:
    template <typename Compute>
    TVec3 Get(int body, double tt, Compute compute) {
        for (const TEntry& e : entries_)
            if (e.Body == body && e.TT == tt) return e.Value;
        const TVec3 value = compute();
        entries_[next_] = {body, tt, value};
        next_ = (next_ + 1) % Size;
        return value;
    }

private:
    static constexpr int Size = 64;  // the planets with their light-time steps, the Earth, the Moon
    struct TEntry {
        int Body = -1;
        double TT = 0;
        TVec3 Value{};
    };
    TEntry entries_[Size];
    int next_ = 0;
};

TSeriesMemo& Memo() {
    thread_local TSeriesMemo memo;
    return memo;
}

TVec3 ComputeHeliocentricJ2000(int body, double jdTT) {
    if (body == BodyPluto) {
        long double x, y, z;
        PlutoEquatorial(x, y, z, jdTT);
        return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(z)};
    }
    if (body < BodyMercury || body > BodyNeptune) return {0, 0, 0};
    long double x, y, z;
    VsopHeliocentric(body, jdTT, x, y, z);
    return EquatorialFromEcliptic(static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
}

}  // namespace

TVec3 HeliocentricJ2000(int body, double jdTT) {
    return Memo().Get(body, jdTT, [&] { return ComputeHeliocentricJ2000(body, jdTT); });
}

TVec3 TPositionSource::Heliocentric(int body, double jdTT) const { return HeliocentricJ2000(body, jdTT); }
TVec3 TPositionSource::MoonKm(double jdTT) const { return MoonGeocentricJ2000Km(jdTT); }
void TPositionSource::Ecliptic(int body, long double jd, long double& x, long double& y, long double& z) const {
    VsopHeliocentric(body, jd, x, y, z);
}

const TPositionSource& FullSeries() {
    static const TPositionSource series;
    return series;
}

TEarthState EarthStateAt(double jdTT) { return EarthStateAt(jdTT, FullSeries()); }

TEarthState EarthStateAt(double jdTT, const TPositionSource& source) {
    TEarthState e;
    e.TT = jdTT;
    e.Position = source.Heliocentric(BodyEarth, jdTT);
    // The series' own velocity, by a central difference over an hour.
    constexpr double h = 1.0 / 48.0;
    const TVec3 a = source.Heliocentric(BodyEarth, jdTT - h);
    const TVec3 b = source.Heliocentric(BodyEarth, jdTT + h);
    for (int i = 0; i < 3; ++i) e.Velocity[i] = (b[i] - a[i]) / (2 * h);
    return e;
}

namespace {
// The theory's place (degrees, km) as a vector of the J2000 equator.
TVec3 MoonVectorJ2000Km(double jdTT, double lon, double lat, double dist) {
    const double l = lon * DegreesToRadians, b = lat * DegreesToRadians;
    const double x1 = dist * std::cos(b) * std::cos(l), x2 = dist * std::cos(b) * std::sin(l), x3 = dist * std::sin(b);
    // The theory's latitude is counted from the moving ecliptic of date: Laskar's precession
    // of the ecliptic (P, Q) turns it onto the ecliptic of J2000.
    const double t = (jdTT - J2000JD) / 36525.0;
    const double P = (0.10180391e-4 + t * (0.47020439e-6 + t * (-0.5417367e-9 + t * (-0.2507948e-11 + t * 0.463486e-14)))) * t;
    const double Q = (-0.113469002e-3 + t * (0.12372674e-6 + t * (0.1265417e-8 + t * (-0.1371808e-11 + t * -0.320334e-14)))) * t;
    const double ra = 2.0 * std::sqrt(1.0 - P * P - Q * Q);
    const double pw2 = 1.0 - 2.0 * P * P, qw2 = 1.0 - 2.0 * Q * Q, pwqw = 2.0 * P * Q;
    const double pw = P * ra, qw = Q * ra;
    return EquatorialFromEcliptic(pw2 * x1 + pwqw * x2 + pw * x3, pwqw * x1 + qw2 * x2 - qw * x3,
                                  -pw * x1 + qw * x2 + (pw2 + qw2 - 1.0) * x3);
}

TVec3 ComputeMoonGeocentricJ2000Km(double jdTT, bool quick = false) {
    double lon, lat, dist;
    LunarPlaceJ2000(jdTT, lon, lat, dist, quick);
    return MoonVectorJ2000Km(jdTT, lon, lat, dist);
}
}  // namespace

TVec3 MoonGeocentricJ2000Km(double jdTT) {
    return Memo().Get(BodyMoonNumber, jdTT, [&] { return ComputeMoonGeocentricJ2000Km(jdTT); });
}

TVec3 QuickMoonGeocentricJ2000Km(double jdTT) { return ComputeMoonGeocentricJ2000Km(jdTT, true); }

void QuickMoonGeocentricJ2000Km(const double (&jdTT)[LunarLanes], TVec3 (&places)[LunarLanes]) {
    double lon[LunarLanes], lat[LunarLanes], dist[LunarLanes];
    QuickLunarPlacesJ2000(jdTT, lon, lat, dist);
    for (int i = 0; i < LunarLanes; ++i) places[i] = MoonVectorJ2000Km(jdTT[i], lon[i], lat[i], dist[i]);
}

TVec3 Aberrated(const TVec3& u, const TVec3& velocity) {
    const TVec3 beta{velocity[0] / LightAUPerDay, velocity[1] / LightAUPerDay, velocity[2] / LightAUPerDay};
    const double d = Dot(u, beta);
    return Normalised({u[0] + beta[0] - d * u[0], u[1] + beta[1] - d * u[1], u[2] + beta[2] - d * u[2]});
}

TApparentPlace ApparentPlace(int body, const TSkyFrame& frame, const TEarthState& earth) {
    return ApparentPlace(body, frame, earth, FullSeries());
}

TApparentPlace ApparentPlace(int body, const TSkyFrame& frame, const TEarthState& earth, const TPositionSource& source) {
    TApparentPlace p;
    const double tt = frame.Instant().TT;
    if (body == BodyMoonNumber) {
        // The Moon moves with the Earth: its light time is its own motion about the Earth
        // during the light's 1.3 s, and no annual aberration applies.
        const TVec3 now = source.MoonKm(tt);
        const TVec3 geo = source.MoonKm(tt - Length(now) / (LightAUPerDay * KmPerAU));
        const TVec3 topo = Minus(geo, frame.ObserverJ2000Km());
        p.GeocentricDistance = Length(geo);
        p.GeocentricDirection = Normalised(geo);
        p.Distance = Length(topo);
        p.Direction = Normalised(topo);
        // As a catalogue place: where the Earth's motion during the light time puts it, so
        // that the aberration the frame adds comes out as none.
        const double tau = p.Distance / (LightAUPerDay * KmPerAU);
        const double k = tau * KmPerAU;
        p.Astrometric = Normalised({topo[0] - earth.Velocity[0] * k, topo[1] - earth.Velocity[1] * k,
                                    topo[2] - earth.Velocity[2] * k});
        return p;
    }
    // Light time: the body where it was when the light now arriving left it.
    TVec3 geo = Minus(source.Heliocentric(body, tt), earth.Position);
    for (int i = 0; i < 2 && body != BodySunNumber; ++i) {
        const double tau = Length(geo) / LightAUPerDay;
        geo = Minus(source.Heliocentric(body, tt - tau), earth.Position);
    }
    const TVec3 obs = frame.ObserverJ2000Km();
    const TVec3 topo = Minus(geo, {obs[0] / KmPerAU, obs[1] / KmPerAU, obs[2] / KmPerAU});
    p.GeocentricDistance = Length(geo);
    p.GeocentricDirection = Aberrated(Normalised(geo), earth.Velocity);
    p.Distance = Length(topo);
    p.Astrometric = Normalised(topo);
    p.Direction = Aberrated(p.Astrometric, earth.Velocity);
    return p;
}

TApparentPlace ApparentPlace(int body, const TSkyFrame& frame) {
    return ApparentPlace(body, frame, EarthStateAt(frame.Instant().TT));
}

}  // namespace sky
