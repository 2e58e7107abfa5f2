#include "events/model/event_tables.h"

#include <cmath>

#include "core/apparent_places.h"
#include "core/body_dispatcher.h"
#include "core/sky_frame.h"

namespace events {

using sky::TVec3;

namespace {

constexpr double Pi = sky::Pi;
constexpr double Deg = sky::DegreesToRadians;
constexpr double SecondsPerDay = 86400.0;

constexpr double SunRadiusKm = 695700.0;
constexpr double MoonRadiusKm = 1737.4;
constexpr double EarthEquatorialKm = 6378.137;
constexpr double EarthFlattening = 1.0 / 298.257223563;
// The Earth's shadow on the Moon is larger than the solid Earth's: the equatorial radius is
// raised by one eighty-fifth for the atmosphere (Danjon).
constexpr double EarthShadowKm = EarthEquatorialKm * (1.0 + 1.0 / 85.0);

constexpr double SynodicMonth = 29.530588861;
constexpr double NewMoonEpoch = 2451550.09766;  // the mean new moon of 6 January 2000, TT
constexpr double MeanElongationRate = 360.0 / SynodicMonth;  // degrees a day
constexpr double MoonLightTime = 384400.0 / (sky::LightAUPerDay * sky::KmPerAU);  // days, mean

TVec3 Sub(const TVec3& a, const TVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
TVec3 Add(const TVec3& a, const TVec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
TVec3 Scale(const TVec3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
TVec3 Cross(const TVec3& a, const TVec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Wrap180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}
double Wrap360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// A root of f in [a, b], where f(a) and f(b) differ in sign: regula falsi with the Illinois
// step, to a hundredth of a second.
template <class F>
double Root(F f, double a, double b) {
    double fa = f(a), fb = f(b);
    if (fa == 0) return a;
    if (fb == 0) return b;
    int side = 0;
    for (int i = 0; i < 100 && std::fabs(b - a) > 1e-7; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1) fa /= 2;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1) fb /= 2;
            side = 1;
        }
    }
    return (a * fb - b * fa) / (fb - fa);
}

// The least of a smooth function near t by parabolas through three points, the step
// shrinking each time: the distances minimised here are close to parabolic in time.
template <class F>
double Minimum(F f, double t) {
    double h = 0.04;
    for (int i = 0; i < 8; ++i) {
        const double a = f(t - h), b = f(t), c = f(t + h);
        const double den = a - 2 * b + c;
        double step = den > 0 ? h * (a - c) / (2 * den) : (a < c ? -h : h);
        if (step > 2 * h) step = 2 * h;
        if (step < -2 * h) step = -2 * h;
        t += step;
        if (std::fabs(step) < 1e-7 && h < 1e-4) break;
        h = std::fmax(std::fmin(h, std::fabs(step)) / 4, 2e-5);
    }
    return t;
}

// The Sun's geometric position from the Earth's centre, km, J2000 equator.
TVec3 SunGeocentricKm(double jdTT) { return Scale(sky::HeliocentricJ2000(BodyEarth, jdTT), -sky::KmPerAU); }

// The Earth's shadow at the Moon: the Moon's distance from the axis and the radii of the
// umbra and the penumbra at the Moon's distance behind the Earth, km.
struct TEarthShadow {
    double Distance = 0, Umbra = 0, Penumbra = 0;
};
TEarthShadow EarthShadowAt(double jdTT) {
    // The light that reaches the Moon now passed the Earth one light time of the Moon ago:
    // the Moon is placed against the shadow cast from where the Earth was then.
    const TVec3 moonNow = sky::MoonGeocentricJ2000Km(jdTT);
    const double tau = sky::Length(moonNow) / (sky::LightAUPerDay * sky::KmPerAU);
    const TVec3 earthNow = Scale(sky::HeliocentricJ2000(BodyEarth, jdTT), sky::KmPerAU);
    const TVec3 earthThen = Scale(sky::HeliocentricJ2000(BodyEarth, jdTT - tau), sky::KmPerAU);
    const TVec3 moon = Add(moonNow, Sub(earthNow, earthThen));
    const double ds = sky::Length(earthThen);
    const TVec3 axis = Scale(earthThen, 1.0 / ds);  // Sun -> Earth
    const double x = sky::Dot(moon, axis);
    TEarthShadow s;
    s.Distance = sky::Length(Sub(moon, Scale(axis, x)));
    s.Umbra = EarthShadowKm - x * (SunRadiusKm - EarthShadowKm) / ds;
    s.Penumbra = EarthShadowKm + x * (SunRadiusKm + EarthShadowKm) / ds;
    return s;
}

// The Moon's shadow: its axis (a point, the Moon's centre, and the unit direction away from
// the Sun) with the Sun-Moon distance, in J2000 axes and in the axes of the true equator of
// date with the polar axis stretched so that the Earth is a sphere of its equatorial radius.
struct TMoonShadow {
    double TT = 0;
    TVec3 Moon{}, Axis{};
    double SunMoonKm = 0;
    TVec3 MoonDate{}, AxisDate{};  // stretched
    sky::TMat3 ToDate;
    // The umbra's radius at a distance along the axis from the Moon (negative: the
    // antumbra beyond the cone's vertex) and the penumbra's.
    double Umbra(double along) const { return MoonRadiusKm - along * (SunRadiusKm - MoonRadiusKm) / SunMoonKm; }
    double Penumbra(double along) const { return MoonRadiusKm + along * (SunRadiusKm + MoonRadiusKm) / SunMoonKm; }
    // The least distance of the axis from the Earth's centre (km), unstretched and stretched.
    double Gap() const {
        const double along = -sky::Dot(Moon, Axis);
        return sky::Length(Add(Moon, Scale(Axis, along)));
    }
    double StretchedGap() const {
        const double a = sky::Dot(AxisDate, AxisDate), b = sky::Dot(MoonDate, AxisDate);
        return std::sqrt(std::fmax(sky::Dot(MoonDate, MoonDate) - b * b / a, 0.0));
    }
};

constexpr double Stretch = 1.0 / (1.0 - EarthFlattening);

TMoonShadow MoonShadowAt(double jdTT) {
    TMoonShadow s;
    s.TT = jdTT;
    // The light that reaches the Earth now passed the Moon one light time ago, where the
    // Moon was then, seen from where the Earth is now.
    // (The Moon is taken at its mean light time: the tenth of a second more or less moves it
    // by a tenth of a kilometre.)
    const TVec3 moonThen = sky::MoonGeocentricJ2000Km(jdTT - MoonLightTime);
    const double tau = sky::Length(moonThen) / (sky::LightAUPerDay * sky::KmPerAU);
    const TVec3 earthNow = Scale(sky::HeliocentricJ2000(BodyEarth, jdTT), sky::KmPerAU);
    const TVec3 earthThen = Scale(sky::HeliocentricJ2000(BodyEarth, jdTT - tau), sky::KmPerAU);
    s.Moon = Add(moonThen, Sub(earthThen, earthNow));
    const TVec3 fromSun = Add(s.Moon, earthNow);  // the Sun is the origin of the series
    s.SunMoonKm = sky::Length(fromSun);
    s.Axis = Scale(fromSun, 1.0 / s.SunMoonKm);
    s.ToDate = sky::NutationMatrix(sky::NutationOf(jdTT)) * sky::PrecessionFromJ2000(jdTT);
    s.MoonDate = s.ToDate * s.Moon;
    s.AxisDate = s.ToDate * s.Axis;
    s.MoonDate[2] *= Stretch;
    s.AxisDate[2] *= Stretch;
    return s;
}

// Where the axis meets the Earth: the distance along it from the Moon, or none.
std::optional<double> AxisHit(const TMoonShadow& s) {
    const double a = sky::Dot(s.AxisDate, s.AxisDate), b = sky::Dot(s.MoonDate, s.AxisDate);
    const double c = sky::Dot(s.MoonDate, s.MoonDate) - EarthEquatorialKm * EarthEquatorialKm;
    const double disc = b * b - a * c;
    if (disc < 0) return std::nullopt;
    return (-b - std::sqrt(disc)) / a;
}

// Geodetic latitude and east longitude (degrees) of a point of the true equator of date (km,
// unstretched) at an instant.
void GeodeticPlace(const TVec3& p, double jdTT, double& latitude, double& longitude) {
    const sky::TSkyFrame frame(sky::TInstant{UniversalFromTerrestrial(jdTT), jdTT}, sky::TSite{});
    const double k = (1.0 - EarthFlattening) * (1.0 - EarthFlattening);
    latitude = std::atan2(p[2], k * std::hypot(p[0], p[1])) / Deg;
    longitude = Wrap180((std::atan2(p[1], p[0]) - frame.GreenwichApparentSiderealTime()) / Deg);
}

}  // namespace

double UniversalFromTerrestrial(double jdTT) {
    double ut = jdTT - sky::DeltaTSeconds(jdTT) / SecondsPerDay;
    for (int i = 0; i < 3; ++i) ut = jdTT - sky::DeltaTSeconds(ut) / SecondsPerDay;
    return ut;
}

namespace {

// Longitudes on the ecliptic and equinox of date of J2000 vectors at one instant.
struct TEclipticOfDate {
    explicit TEclipticOfDate(double jdTT) {
        const sky::TNutation n = sky::NutationOf(jdTT);
        toDate = sky::NutationMatrix(n) * sky::PrecessionFromJ2000(jdTT);
        ce = std::cos(n.TrueObliquity);
        se = std::sin(n.TrueObliquity);
    }
    double Longitude(const TVec3& v) const {
        const TVec3 d = toDate * v;
        return std::atan2(d[1] * ce + d[2] * se, d[0]) / Deg;
    }
    sky::TMat3 toDate;
    double ce, se;
};

// The instant near t0 at which a steadily growing angle (degrees, about `rate` a day) reaches
// `target`: secant steps from t0, to a hundredth of a second.
template <class F>
double AngleReached(F angle, double target, double t0, double rate) {
    double e0 = Wrap180(angle(t0) - target);
    double t1 = t0 - e0 / rate;
    for (int i = 0; i < 20; ++i) {
        const double e1 = Wrap180(angle(t1) - target);
        if (e1 == e0) break;
        const double t2 = t1 - e1 * (t1 - t0) / (e1 - e0);
        t0 = t1;
        e0 = e1;
        t1 = t2;
        if (std::fabs(t1 - t0) < 2e-7) break;
    }
    return t1;
}

// The Sun's apparent longitude: its geometric place less the annual aberration, 20.4898" at 1 AU.
double SunLongitude(const TEclipticOfDate& ecliptic, double jdTT) {
    const TVec3 sun = Scale(sky::HeliocentricJ2000(BodyEarth, jdTT), -1.0);
    return ecliptic.Longitude(sun) - 20.4898 / 3600.0 / sky::Length(sun);
}

}  // namespace

double MoonSunElongation(double jdTT) {
    // The Moon where it was when the light left it (its mean light time: the distance's swing
    // changes the place by under 0.1").
    const TEclipticOfDate ecliptic(jdTT);
    const TVec3 moon = sky::MoonGeocentricJ2000Km(jdTT - MoonLightTime);
    return Wrap360(ecliptic.Longitude(moon) - SunLongitude(ecliptic, jdTT));
}

double SunApparentLongitude(double jdTT) { return Wrap360(SunLongitude(TEclipticOfDate(jdTT), jdTT)); }

double SeasonInstant(int year, TSeason season) {
    const double target = 90.0 * static_cast<int>(season);
    // From the mean instant of the season.
    static const double dayOfYear[4] = {79.5, 172.5, 265.5, 355.5};
    double t0 = 1721058.5 + 365.2425 * year + dayOfYear[static_cast<int>(season)];
    return AngleReached([](double t) { return SunApparentLongitude(t); }, target, t0, 360.0 / 365.2422);
}

int LunationNear(double jd) { return static_cast<int>(std::lround((jd - NewMoonEpoch) / SynodicMonth)); }

double MoonPhaseInstant(int lunation, TPhase phase) {
    const double target = 90.0 * static_cast<int>(phase);
    const double k = lunation + static_cast<int>(phase) / 4.0;
    // The mean phase and the two largest terms of its equation (the Moon's and the Sun's
    // anomalies) start the search within about half an hour.
    const double sunAnomaly = (2.5534 + 29.10535670 * k) * Deg;
    const double moonAnomaly = (201.5643 + 385.81693528 * k) * Deg;
    const bool quarter = phase == TPhase::FirstQuarter || phase == TPhase::LastQuarter;
    double t0 = NewMoonEpoch + SynodicMonth * k + (quarter ? -0.62801 : -0.4067) * std::sin(moonAnomaly) +
                (quarter ? 0.17172 : 0.1727) * std::sin(sunAnomaly);
    // The elongation is smooth and rises 10-15 degrees a day.
    return AngleReached(MoonSunElongation, target, t0, MeanElongationRate);
}

std::optional<TLunarEclipse> LunarEclipseAt(double full) {
    const TEarthShadow atFull = EarthShadowAt(full);
    if (atFull.Distance > atFull.Penumbra + MoonRadiusKm + 1000.0) return std::nullopt;
    const double peak = Minimum([](double t) { return EarthShadowAt(t).Distance; }, full);
    const TEarthShadow s = EarthShadowAt(peak);
    if (s.Distance >= s.Penumbra + MoonRadiusKm) return std::nullopt;

    TLunarEclipse e;
    e.PeakTT = peak;
    e.UmbralMagnitude = (s.Umbra + MoonRadiusKm - s.Distance) / (2 * MoonRadiusKm);
    e.PenumbralMagnitude = (s.Penumbra + MoonRadiusKm - s.Distance) / (2 * MoonRadiusKm);
    e.Kind = s.Distance <= s.Umbra - MoonRadiusKm   ? TLunarKind::Total
             : s.Distance < s.Umbra + MoonRadiusKm ? TLunarKind::Partial
                                                    : TLunarKind::Penumbral;
    // Contacts: the Moon's distance from the axis grows away from the peak.
    auto contacts = [peak](auto gap, double& begin, double& end) {
        begin = Root(gap, peak - 0.3, peak);
        end = Root(gap, peak, peak + 0.3);
    };
    contacts([](double t) { const TEarthShadow x = EarthShadowAt(t); return x.Distance - x.Penumbra - MoonRadiusKm; },
             e.PenumbralBegin, e.PenumbralEnd);
    if (e.Kind != TLunarKind::Penumbral)
        contacts([](double t) { const TEarthShadow x = EarthShadowAt(t); return x.Distance - x.Umbra - MoonRadiusKm; },
                 e.PartialBegin, e.PartialEnd);
    if (e.Kind == TLunarKind::Total)
        contacts([](double t) { const TEarthShadow x = EarthShadowAt(t); return x.Distance - x.Umbra + MoonRadiusKm; },
                 e.TotalBegin, e.TotalEnd);
    return e;
}

std::optional<TSolarEclipse> SolarEclipseAt(double newMoon) {
    {
        const TMoonShadow s = MoonShadowAt(newMoon);
        const double along = -sky::Dot(s.Moon, s.Axis);
        if (s.Gap() > EarthEquatorialKm + s.Penumbra(along) + 1000.0) return std::nullopt;
    }
    const double peak = Minimum([](double t) { return MoonShadowAt(t).Gap(); }, newMoon);
    const TMoonShadow s = MoonShadowAt(peak);
    const double along0 = -sky::Dot(s.Moon, s.Axis);
    const double gap = s.Gap();
    if (gap >= EarthEquatorialKm + s.Penumbra(along0)) return std::nullopt;

    TSolarEclipse e;
    e.PeakTT = peak;
    const TVec3 nearest = s.ToDate * Add(s.Moon, Scale(s.Axis, along0));
    e.Gamma = std::copysign(gap / EarthEquatorialKm, nearest[2]);

    const std::optional<double> hit = AxisHit(s);
    if (!hit) {
        // Partial: the greatest eclipse is seen where the Earth's limb comes nearest the axis.
        const double umbra = s.Umbra(along0), penumbra = s.Penumbra(along0);
        e.Magnitude = (penumbra - (gap - EarthEquatorialKm)) / (penumbra - umbra);
        TVec3 p = nearest;
        p[2] *= Stretch;
        p = Scale(p, EarthEquatorialKm / sky::Length(p));
        p[2] /= Stretch;
        GeodeticPlace(p, peak, e.Latitude, e.Longitude);
        // Not central, yet the umbra or the antumbra may still touch the Earth near a pole
        // (on the flattened Earth, as the axis's hit is judged): total or annular somewhere.
        auto reach = [](const TMoonShadow& m) {
            return m.StretchedGap() - EarthEquatorialKm - std::fabs(m.Umbra(-sky::Dot(m.Moon, m.Axis)));
        };
        const TMoonShadow g = MoonShadowAt(Minimum([&](double t) { return reach(MoonShadowAt(t)); }, peak));
        if (reach(g) < 0) e.Kind = g.Umbra(-sky::Dot(g.Moon, g.Axis)) > 0 ? TSolarKind::Total : TSolarKind::Annular;
        return e;
    }
    const double along = *hit;
    TVec3 place = Add(s.MoonDate, Scale(s.AxisDate, along));
    place[2] /= Stretch;
    GeodeticPlace(place, peak, e.Latitude, e.Longitude);
    const bool total = s.Umbra(along) > 0;
    e.Kind = total ? TSolarKind::Total : TSolarKind::Annular;

    // Magnitude: the Moon's apparent diameter over the Sun's, seen from the place.
    const sky::TMat3 fromDate = s.ToDate.Transposed();
    const TVec3 observer = fromDate * place;
    const TVec3 sun = SunGeocentricKm(peak);
    e.Magnitude = std::asin(MoonRadiusKm / sky::Length(Sub(s.Moon, observer))) /
                  std::asin(SunRadiusKm / sky::Length(Sub(sun, observer)));

    // The central line begins and ends where the axis grazes the Earth.
    auto gapLessRadius = [](double t) { return MoonShadowAt(t).StretchedGap() - EarthEquatorialKm; };
    e.CentralBegin = Root(gapLessRadius, peak - 0.25, peak);
    e.CentralEnd = Root(gapLessRadius, peak, peak + 0.25);
    if (total) {
        for (double t : {e.CentralBegin, e.CentralEnd}) {
            const TMoonShadow g = MoonShadowAt(t);
            const double a = sky::Dot(g.AxisDate, g.AxisDate), b = sky::Dot(g.MoonDate, g.AxisDate);
            if (g.Umbra(-b / a) <= 0) e.Kind = TSolarKind::Hybrid;
        }
    }

    // The central phase at the place: the observer turns with the Earth (the equator of
    // date held fixed over the few minutes) and stays inside the umbra or the antumbra.
    constexpr double EarthTurnPerDay = 2 * Pi * 1.00273781191135448;
    auto outside = [&](double t) {
        const double turn = (t - peak) * EarthTurnPerDay;
        const double c = std::cos(turn), sn = std::sin(turn);
        const TVec3 o = fromDate * TVec3{c * place[0] - sn * place[1], sn * place[0] + c * place[1], place[2]};
        const TMoonShadow m = MoonShadowAt(t);
        const TVec3 rel = Sub(o, m.Moon);
        const double a = sky::Dot(rel, m.Axis);
        return sky::Length(Sub(rel, Scale(m.Axis, a))) - std::fabs(m.Umbra(a));
    };
    double reach = 0.01;
    while (reach < 0.1 && (outside(peak - reach) < 0 || outside(peak + reach) < 0)) reach *= 2;
    if (outside(peak) < 0)
        e.CentralSeconds = (Root(outside, peak, peak + reach) - Root(outside, peak - reach, peak)) * SecondsPerDay;
    return e;
}

double JupiterCentralMeridianII(double jdUT) {
    const double tt = jdUT + sky::DeltaTSeconds(jdUT) / SecondsPerDay;
    const TVec3 earth = sky::HeliocentricJ2000(BodyEarth, tt);
    double tau = 0;
    TVec3 toEarth{};
    for (int i = 0; i < 3; ++i) {
        toEarth = Sub(earth, sky::HeliocentricJ2000(BodyJupiter, tt - tau));
        tau = sky::Length(toEarth) / sky::LightAUPerDay;
    }
    // Jupiter's north pole and its System II meridian at the instant the light left it.
    const double d = tt - tau - sky::J2000JD;
    const double T = d / 36525.0;
    const double ra0 = (268.056595 - 0.006499 * T) * Deg, dec0 = (64.495303 + 0.002413 * T) * Deg;
    const TVec3 pole{std::cos(dec0) * std::cos(ra0), std::cos(dec0) * std::sin(ra0), std::sin(dec0)};
    const TVec3 node{-std::sin(ra0), std::cos(ra0), 0};
    const double w = 43.3 + 870.27 * d;
    // The Earth's direction measured in Jupiter's equator from the node, eastward.
    const double psi = std::atan2(sky::Dot(pole, Cross(node, toEarth)), sky::Dot(node, toEarth)) / Deg;
    return Wrap360(w - psi);
}

std::vector<double> SystemIITransits(double fromUT, double toUT, double longitude0, double epochUT,
                                     double driftPerDay) {
    constexpr double Rate = 870.27;  // degrees a day, nearly the meridian's own
    auto offset = [&](double t) {
        return JupiterCentralMeridianII(t) - (longitude0 + driftPerDay * (t - epochUT));
    };
    std::vector<double> out;
    double t = fromUT + (360.0 - Wrap360(offset(fromUT))) / (Rate - driftPerDay);
    for (;;) {
        for (int i = 0; i < 4; ++i) t -= Wrap180(offset(t)) / (Rate - driftPerDay);
        if (t >= toUT) break;
        if (t >= fromUT) out.push_back(t);
        t += 360.0 / (Rate - driftPerDay);
    }
    return out;
}

}  // namespace events
