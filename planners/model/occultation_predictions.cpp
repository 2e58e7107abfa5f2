#include "planners/model/occultation_predictions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "core/apparent_places.h"
#include "core/golden_section.h"
#include "planners/model/occultations.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace occult {

namespace {

using sky::DegreesToRadians;
using sky::TVec3;

constexpr double TrackStepDays = 2.0 / 24.0;
constexpr double LightKmPerDay = sky::LightAUPerDay * sky::KmPerAU;
constexpr double EarthRadiusKm = 6378.14;
constexpr double SunRadiusKm = 696000.0;
constexpr double SiderealRate = 1.00273790935;  // sidereal days per solar day

TVec3 Minus(const TVec3& a, const TVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
TVec3 Cross(const TVec3& a, const TVec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The angle between two vectors, radians, precise at small angles.
double AngleBetween(const TVec3& a, const TVec3& b) { return std::atan2(sky::Length(Cross(a, b)), sky::Dot(a, b)); }

// Position angle (radians, 0..2pi, from the north through the east) of direction x seen from
// direction m, both in the equator of date.
double PositionAngle(const TVec3& m, const TVec3& x) {
    const TVec3 east = sky::Normalised(Cross({0, 0, 1}, m));
    const TVec3 north = Cross(m, east);
    double pa = std::atan2(sky::Dot(x, east), sky::Dot(x, north));
    if (pa < 0) pa += 2 * sky::Pi;
    return pa;
}

double Wrap360(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// The year, month, day and time of a Julian day, to the second.
struct TDate {
    int Year, Month, Day, Hour, Minute, Second;
};
TDate DateOfJulianDay(double jd) {
    // Whole seconds first, so that 59.6 s carries into the next minute, hour and day.
    const double seconds = std::round((jd + 0.5) * 86400.0);
    const double dayNumber = std::floor(seconds / 86400.0);
    int secOfDay = static_cast<int>(seconds - dayNumber * 86400.0);
    const long z = static_cast<long>(dayNumber);
    const long alpha = static_cast<long>((z - 1867216.25) / 36524.25);
    const long a = z + 1 + alpha - alpha / 4;
    const long b = a + 1524;
    const long c = static_cast<long>((b - 122.1) / 365.25);
    const long d = static_cast<long>(365.25 * c);
    const long e = static_cast<long>((b - d) / 30.6001);
    TDate r{};
    r.Day = static_cast<int>(b - d - static_cast<long>(30.6001 * e));
    r.Month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    r.Year = static_cast<int>(r.Month > 2 ? c - 4716 : c - 4715);
    r.Hour = secOfDay / 3600;
    r.Minute = secOfDay / 60 % 60;
    r.Second = secOfDay % 60;
    return r;
}

// Published proper motions (mas per year, mu alpha times cos delta and mu delta) of stars in
// the Moon's path whose motion moves them by more than an arc second in a decade or two:
// Hipparcos, new reduction (van Leeuwen 2007); the Pleiades share the cluster's mean motion
// (Gaia Collaboration 2018, 19.997 and -45.548). Keyed by the HIP number.
struct TProperMotion {
    int Hip;
    double PmRa, PmDec;
};
constexpr TProperMotion ProperMotions[] = {
    {21421, 63.45, -188.94},    // Aldebaran
    {49669, -248.73, 5.59},     // Regulus
    {65474, -42.35, -30.67},    // Spica
    {80763, -12.11, -23.30},    // Antares
    {61941, -616.66, 60.66},    // Porrima
    {107556, 263.26, -296.23},  // Deneb Algedi
    {90496, -44.81, -186.29},   // Kaus Borealis
    {72622, -105.68, -68.40},   // Zubenelgenubi
    {92855, 15.14, -53.43},     // Nunki
    {17489, 19.997, -45.548},  {17499, 19.997, -45.548}, {17531, 19.997, -45.548}, {17573, 19.997, -45.548},
    {17579, 19.997, -45.548},  {17608, 19.997, -45.548}, {17702, 19.997, -45.548}, {17847, 19.997, -45.548},
    {17851, 19.997, -45.548},
};

// The identifiers under which the occultation list names 41 bright stars (its name table),
// keyed by the HD number of the catalogue line.
const std::map<int, const char*>& NamedIdentifiers() {
    static const std::map<int, const char*> m = {
        {29139, "    692SK5"},  {87901, "   1487SB7"},  {116658, "   1925SB1"}, {143018, "   2287SB1"},
        {27371, "    635cG8"},  {17094, "    405SF1"},  {28307, "    669SG7"},  {28319, "    671SA7"},
        {175191, "   2750SB2"}, {23630, "    552SB7"},  {27991, "    659SF7"},  {148478, "   2366dM1"},
        {23302, "    537SB6"},  {23862, "    561SB7"},  {23850, "    560SB8"},  {23480, "    545SB6"},
        {23288, "    536pB7"},  {149438, "   2383cB0"}, {27819, "    653SA7"},  {27697, "    648SG8"},
        {56537, "   1106SA3"},  {181577, "   2826SA5"}, {193495, "   2969SA5"}, {42995, "    946DM3"},
        {23408, "    541SB8"},  {62345, "   1170dG8"},  {173300, "   2721cB8"}, {157056, "   2500CB2"},
        {143275, "   2290cB0"}, {175775, "   2759 G8"}, {107259, "   1772cA2"}, {37202, "    847cB4"},
        {144217, "   2302SB0"}, {48329, "   1030WA3"},  {28305, "    668SK0"},  {110379, "   1821SF0"},
        {110380, "X 54027SF0"}, {207098, "   3190SA5"}, {147165, "   2349SB1"}, {169916, "   2672wK1"},
        {130841, "   2118SA3"},
    };
    return m;
}

// Columns a..b (from 1) of a line, trimmed; empty past its end.
std::string CatalogueField(const std::string& line, size_t a, size_t b) {
    if (line.size() < a) return {};
    std::string s = line.substr(a - 1, b - a + 1);
    const size_t f = s.find_first_not_of(' ');
    if (f == std::string::npos) return {};
    return s.substr(f, s.find_last_not_of(' ') - f + 1);
}
bool ParseNumber(std::string s, double& v) {
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}
// A whole number of the file; 0 for a field that is not one or lies beyond an int's range.
int ParseInt(const std::string& s) {
    double v = 0;
    if (!ParseNumber(s, v) || std::fabs(v) >= 2147483647.0) return 0;
    return static_cast<int>(v);
}

// The Moon's apparent geocentric place at tt (km): where it was when the light left it.
TVec3 ApparentMoon(const TLunarTrack& track, double tt) {
    const TVec3 now = track.At(tt);
    return track.At(tt - sky::Length(now) / LightKmPerDay);
}

// The geometry of one approach seen from the site, for instants near it.
class TApproachGeometry {
public:
    TApproachGeometry(const TPredictionSite& site, const TLunarTrack& track, const TPredictionStar& star, double ut0)
        : track_(track), ut0_(ut0) {
        const sky::TSkyFrame frame({ut0, ut0 + sky::DeltaTSeconds(ut0) / 86400.0},
                                   {site.Latitude, site.Longitude, site.Height});
        toDate_ = frame.J2000ToTrueOfDate();
        observerOfDate0_ = toDate_ * frame.ObserverJ2000Km();
        const double tt0 = frame.Instant().TT;
        const TVec3 a = track.EarthVelocity(tt0 - 0.25), b = track.EarthVelocity(tt0 + 0.25);
        velocity0_ = a;
        for (int i = 0; i < 3; ++i) velocityRate_[i] = (b[i] - a[i]) / 0.5;
        star_ = StarDirection(star, tt0);
        deltaT_ = sky::DeltaTSeconds(ut0) / 86400.0;
    }
    // The observer (km, J2000) at ut: the Earth turned by the sidereal angle since ut0.
    TVec3 Observer(double ut) const {
        const double angle = 2 * sky::Pi * SiderealRate * (ut - ut0_);
        const double c = std::cos(angle), s = std::sin(angle);
        const TVec3& o = observerOfDate0_;
        return toDate_.Transposed() * TVec3{c * o[0] - s * o[1], s * o[0] + c * o[1], o[2]};
    }
    TVec3 TopocentricMoon(double ut) const { return Minus(ApparentMoon(track_, ut + deltaT_), Observer(ut)); }
    TVec3 ApparentStar(double ut) const {
        const double dt = ut + deltaT_ - (ut0_ + deltaT_) + 0.25;
        TVec3 v = velocity0_;
        for (int i = 0; i < 3; ++i) v[i] += velocityRate_[i] * dt;
        return sky::Aberrated(star_, v);
    }
    // Distance of the star from the lunar limb, radians: negative while it is covered.
    double LimbDistance(double ut) const {
        const TVec3 moon = TopocentricMoon(ut);
        return AngleBetween(moon, ApparentStar(ut)) - std::asin(MoonMeanRadiusKm / sky::Length(moon));
    }

private:
    const TLunarTrack& track_;
    double ut0_, deltaT_ = 0;
    sky::TMat3 toDate_;
    TVec3 observerOfDate0_{};
    TVec3 velocity0_{}, velocityRate_{};
    TVec3 star_{};
};

// The root of f between a and b (f(a), f(b) of opposite signs), to 0.01 s.
template <class F>
double Root(const F& f, double a, double b, double fa) {
    for (int i = 0; i < 60 && b - a > 1e-7; ++i) {
        const double m = 0.5 * (a + b), fm = f(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}


void FillEvent(TOccultationEvent& e, const TPredictionSite& site, const TLunarTrack& track,
               const TApproachGeometry& g) {
    const double tt = e.UT + sky::DeltaTSeconds(e.UT) / 86400.0;
    const sky::TSkyFrame frame({e.UT, tt}, {site.Latitude, site.Longitude, site.Height});
    const TVec3 moonTopo = g.TopocentricMoon(e.UT);
    const sky::THorizontal moonHorizon = frame.HorizontalOfApparent(sky::Normalised(moonTopo), true);
    e.MoonAltitude = moonHorizon.Altitude;
    e.MoonAzimuth = Wrap360(moonHorizon.Azimuth + 180.0);
    if (e.MoonAltitude <= 0) return;  // not seen: the caller drops it
    const TVec3 moonGeo = ApparentMoon(track, tt);
    // The Sun from the Earth (AU), its aberration from the Earth's velocity.
    const TVec3 earth = track.EarthPosition(tt), velocity = track.EarthVelocity(tt);
    const TVec3 sunGeo{-earth[0], -earth[1], -earth[2]};
    const TVec3 obs = frame.ObserverJ2000Km();
    struct {
        double GeocentricDistance;
        TVec3 GeocentricDirection, Direction;
    } sun{sky::Length(sunGeo), sky::Aberrated(sky::Normalised(sunGeo), velocity),
          sky::Aberrated(sky::Normalised(Minus(sunGeo, {obs[0] / sky::KmPerAU, obs[1] / sky::KmPerAU, obs[2] / sky::KmPerAU})),
                         velocity)};
    e.SunAltitude = frame.HorizontalOfApparent(sun.Direction, false).Altitude;

    // Phase: elongation, phase angle and the side of the Sun.
    const double sunKm = sun.GeocentricDistance * sky::KmPerAU, moonKm = sky::Length(moonGeo);
    const TVec3 sunDir = sun.GeocentricDirection, moonDir = sky::Normalised(moonGeo);
    const double elongation = AngleBetween(sunDir, moonDir);
    e.Elongation = elongation / DegreesToRadians;
    const double phaseAngle = std::atan2(sunKm * std::sin(elongation), moonKm - sunKm * std::cos(elongation));
    e.IlluminatedPercent = static_cast<int>(std::lround(50.0 * (1.0 + std::cos(phaseAngle))));
    constexpr double obliquity = 23.4392911 * DegreesToRadians;
    const TVec3 eclipticPole{0, -std::sin(obliquity), std::cos(obliquity)};
    e.Waxing = sky::Dot(Cross(sunDir, moonDir), eclipticPole) > 0;

    // The Earth's umbra at the Moon's distance (enlarged by a fiftieth for the atmosphere).
    const double umbra = 1.02 * (std::asin(EarthRadiusKm / moonKm) + std::asin(EarthRadiusKm / sunKm) -
                                 std::asin(SunRadiusKm / sunKm));
    const double shadowDistance = AngleBetween({-sunDir[0], -sunDir[1], -sunDir[2]}, moonDir);
    e.Eclipse = shadowDistance < umbra + std::asin(MoonMeanRadiusKm / moonKm);

    // Angles on the disc, in the equator of date.
    const sky::TMat3& toDate = frame.J2000ToTrueOfDate();
    const TVec3 m = toDate * sky::Normalised(moonTopo);
    const TVec3 s = toDate * g.ApparentStar(e.UT);
    const TVec3 sunOfDate = toDate * sunDir;
    const double pa = PositionAngle(m, s);
    e.PositionAngle = pa / DegreesToRadians;
    const double phi = site.Latitude * DegreesToRadians, last = frame.LocalSiderealTime();
    const TVec3 zenith{std::cos(phi) * std::cos(last), std::cos(phi) * std::sin(last), std::sin(phi)};
    e.VertexAngle = Wrap360((pa - PositionAngle(m, zenith)) / DegreesToRadians);

    // Cusp angle: from the nearer cusp (90 degrees either side of the lit limb's centre),
    // positive over the dark limb, negative over the lit one.
    const double brightLimb = PositionAngle(m, sunOfDate) / DegreesToRadians;
    double d = Wrap360(e.PositionAngle - brightLimb);
    if (d > 180) d -= 360;
    e.BrightLimb = std::fabs(d) < 90;
    e.CuspAngle = std::fabs(d) - 90.0;
    const double cusp = brightLimb + (d > 0 ? 90.0 : -90.0);
    e.NorthCusp = std::cos(cusp * DegreesToRadians) >= 0;
}

std::string TitleLine(const std::string& key, int firstYear, int lastYear) {
    const std::string years =
        std::to_string(firstYear) + (lastYear != firstYear ? "-" + std::to_string(lastYear) : std::string());
    return "Lunar occultations for " + key + ", " + years + ", stars brighter than 6.5 mag, times UT";
}

std::string PlaceLine(const TPredictionSite& site) {
    auto dms = [](double v) {
        const long s = std::lround(std::fabs(v) * 3600);
        char b[32];
        std::snprintf(b, sizeof b, "%s%3ld %02ld %02ld", v < 0 ? "-" : " ", s / 3600, s / 60 % 60, s % 60);
        return std::string(b);
    };
    return "E. Longitude" + dms(site.Longitude) + "   Latitude" + dms(site.Latitude) + "   Altitude " +
           std::to_string(static_cast<int>(std::lround(site.Height))) + " m";
}

std::string Digits(int value, int width) {
    char b[16];
    std::snprintf(b, sizeof b, "%*d", width, value);
    return b;
}

}  // namespace

std::vector<TPredictionStar> PredictionStars(const std::vector<std::string>& lines, double limit) {
    std::vector<TPredictionStar> stars;
    constexpr double obliquity = 23.4392911 * DegreesToRadians;
    for (const std::string& line : lines) {
        TPredictionStar s;
        double mag = 0;
        if (!ParseNumber(CatalogueField(line, 1, 12), s.RaHours) || !ParseNumber(CatalogueField(line, 14, 25), s.DecDegrees) ||
            !ParseNumber(CatalogueField(line, 27, 31), mag))
            continue;
        s.Magnitude = mag / 1000.0;
        if (!(s.Magnitude < limit) || s.RaHours < 0 || s.RaHours >= 24 || std::fabs(s.DecDegrees) > 90) continue;
        const TVec3 u = sky::UnitFromRaDec(s.RaHours, s.DecDegrees);
        const double sinBeta = u[2] * std::cos(obliquity) - u[1] * std::sin(obliquity);
        if (std::fabs(sinBeta) > std::sin(7.0 * DegreesToRadians)) continue;

        const int hip = ParseInt(CatalogueField(line, 57, 62)), hd = ParseInt(CatalogueField(line, 64, 69)),
                  sao = ParseInt(CatalogueField(line, 78, 83));
        for (const TProperMotion& p : ProperMotions)
            if (p.Hip == hip && hip != 0) {
                s.PmRaMasPerYear = p.PmRa;
                s.PmDecMasPerYear = p.PmDec;
            }
        const auto named = NamedIdentifiers().find(hd);
        if (named != NamedIdentifiers().end() && hd != 0) {
            s.Identifier = named->second;
        } else {
            // The catalogue's letter and number (SAO, else HD, else HIP), a blank flag and
            // the spectral type's first two characters.
            const char letter = sao ? 'S' : hd ? 'D' : 'H';
            const int number = sao ? sao : hd ? hd : hip;
            if (number <= 0 || number > 999999) continue;
            std::string sp = CatalogueField(line, 49, 55);
            sp = sp.size() >= 2 && sp[1] >= '0' && sp[1] <= '9' ? sp.substr(0, 2) : sp.substr(0, sp.empty() ? 0 : 1);
            sp.resize(2, ' ');
            s.Identifier = std::string(1, letter) + Digits(number, 6) + " " + sp;
        }
        // A star the catalogue lists twice (two lines of one place and brightness, such as
        // the two components of a close pair under their own numbers) gives one event.
        constexpr double SamePlaceHours = 1.0 / 3600 / 15, SamePlaceDegrees = 1.0 / 3600;
        const bool listed = std::any_of(stars.begin(), stars.end(), [&](const TPredictionStar& o) {
            return std::fabs(o.RaHours - s.RaHours) < SamePlaceHours && std::fabs(o.DecDegrees - s.DecDegrees) < SamePlaceDegrees;
        });
        if (!listed) stars.push_back(std::move(s));
    }
    return stars;
}

double JulianDayOfDate(int year, int month, int day) {
    if (month <= 2) {
        --year;
        month += 12;
    }
    const int a = year / 100, b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

TVec3 StarDirection(const TPredictionStar& star, double jd) {
    const double years = (jd - sky::J2000JD) / 365.25;
    const double dec = star.DecDegrees + star.PmDecMasPerYear * years / 3.6e6;
    const double ra = star.RaHours +
                      star.PmRaMasPerYear * years / 3.6e6 / std::cos(star.DecDegrees * DegreesToRadians) / 15.0;
    return sky::UnitFromRaDec(ra, dec);
}

TLunarTrack::TLunarTrack(double firstTT, double lastTT, const TWork& work) : first_(firstTT - 2 * TrackStepDays) {
    const int n = static_cast<int>(std::ceil((lastTT - first_) / TrackStepDays)) + 3;
    samples_.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (i % 64 == 0) {
            if (work.Stopped()) break;
            work.Report(static_cast<double>(i) / n);
        }
        samples_.push_back(sky::MoonGeocentricJ2000Km(first_ + i * TrackStepDays));
    }
    // A stopped track keeps the span's length (its end samples repeat), so that nothing
    // reads past it; the caller drops it.
    while (static_cast<int>(samples_.size()) < n) samples_.push_back(samples_.empty() ? TVec3{1, 0, 0} : samples_.back());
    last_ = first_ + (n - 1) * TrackStepDays;
    if (work.Stopped()) {
        velocities_.assign(2, TVec3{});
        positions_.assign(2, TVec3{1, 0, 0});
        return;
    }
    for (double t = first_ - 1; t < last_ + 3; t += 1.0) {
        const sky::TEarthState e = sky::EarthStateAt(t);
        velocities_.push_back(e.Velocity);
        positions_.push_back(e.Position);
    }
}

TVec3 TLunarTrack::EarthPosition(double tt) const {
    const double x = tt - (first_ - 1);
    const int i = std::clamp(static_cast<int>(std::floor(x)), 0, static_cast<int>(positions_.size()) - 2);
    const double u = x - i;
    TVec3 r{};
    for (int k = 0; k < 3; ++k) r[k] = positions_[i][k] + u * (positions_[i + 1][k] - positions_[i][k]);
    return r;
}

TVec3 TLunarTrack::EarthVelocity(double tt) const {
    const double x = tt - (first_ - 1);
    const int i = std::clamp(static_cast<int>(std::floor(x)), 0, static_cast<int>(velocities_.size()) - 2);
    const double u = x - i;
    TVec3 r{};
    for (int k = 0; k < 3; ++k) r[k] = velocities_[i][k] + u * (velocities_[i + 1][k] - velocities_[i][k]);
    return r;
}

TVec3 TLunarTrack::At(double tt) const {
    // Cubic through the four samples around tt.
    const double x = (tt - first_) / TrackStepDays;
    int i = static_cast<int>(std::floor(x)) - 1;
    i = std::clamp(i, 0, static_cast<int>(samples_.size()) - 4);
    const double u = x - i;  // 1 <= u < 2 inside the track
    const double w0 = -(u - 1) * (u - 2) * (u - 3) / 6.0, w1 = u * (u - 2) * (u - 3) / 2.0,
                 w2 = -u * (u - 1) * (u - 3) / 2.0, w3 = u * (u - 1) * (u - 2) / 6.0;
    TVec3 r{};
    for (int k = 0; k < 3; ++k)
        r[k] = w0 * samples_[i][k] + w1 * samples_[i + 1][k] + w2 * samples_[i + 2][k] + w3 * samples_[i + 3][k];
    return r;
}

std::vector<TApproach> GeocentricApproaches(const TLunarTrack& track, const std::vector<TPredictionStar>& stars,
                                            const TWork& work) {
    // The topocentric Moon lies at most a horizontal parallax (1.03 degrees) from the
    // geocentric one, its radius at most 0.29 degrees: a wider geocentric gap is no event.
    constexpr double Reach = 1.40 * DegreesToRadians;
    std::vector<TApproach> out;
    const double step = TrackStepDays;
    const int n = static_cast<int>((track.Last() - track.First()) / step) - 1;
    std::vector<TVec3> moon(n);
    for (int k = 0; k < n; ++k) moon[k] = sky::Normalised(track.At(track.First() + k * step));
    for (size_t s = 0; s < stars.size(); ++s) {
        if (work.Stopped()) break;
        work.Report(static_cast<double>(s) / stars.size());
        const double mid = 0.5 * (track.First() + track.Last());
        const TVec3 star = StarDirection(stars[s], mid);
        const double cosNear = std::cos(3.0 * DegreesToRadians);
        for (int k = 1; k + 1 < n; ++k) {
            const double d = sky::Dot(moon[k], star);
            if (d < cosNear || d < sky::Dot(moon[k - 1], star) || d < sky::Dot(moon[k + 1], star)) continue;
            const double a = track.First() + (k - 1) * step, b = track.First() + (k + 1) * step;
            const TVec3 exact = StarDirection(stars[s], 0.5 * (a + b));
            auto gap = [&](double t) { return AngleBetween(track.At(t), exact); };
            const double t = GoldenSectionMinimum(gap, a, b, 1e-7, 60);
            const double sep = gap(t);
            if (sep < Reach) out.push_back({static_cast<int>(s), t, sep / DegreesToRadians});
        }
    }
    std::sort(out.begin(), out.end(), [](const TApproach& x, const TApproach& y) { return x.TT < y.TT; });
    return out;
}

std::vector<TOccultationEvent> SiteEvents(const TPredictionSite& site, const TLunarTrack& track,
                                          const std::vector<TPredictionStar>& stars,
                                          const std::vector<TApproach>& approaches, double firstUT, double lastUT,
                                          const TWork& work) {
    std::vector<TOccultationEvent> events;
    size_t done = 0;
    constexpr double HalfWindow = 5.0 / 24.0, Step = 5.0 / 1440.0;
    constexpr int Samples = static_cast<int>(2 * HalfWindow / Step + 0.5) + 1;
    for (const TApproach& ap : approaches) {
        if (work.Stopped()) break;
        work.Report(static_cast<double>(done++) / std::max<size_t>(approaches.size(), 1));
        const double ut0 = ap.TT - sky::DeltaTSeconds(ap.TT) / 86400.0;
        if (ut0 + HalfWindow < firstUT || ut0 - HalfWindow >= lastUT) continue;
        const TPredictionStar& star = stars[ap.Star];
        const TApproachGeometry g(site, track, star, ut0);
        auto f = [&](double ut) { return g.LimbDistance(ut); };
        // Samples every five minutes; each sampled minimum near the limb refined, so that a
        // short passage behind the limb between two samples is found too.
        std::vector<std::pair<double, double>> pts;
        pts.reserve(Samples + 8);
        double prevT = 0, prevF = 0, prev2F = 0;
        for (int i = 0; i < Samples; ++i) {
            const double t = ut0 - HalfWindow + i * Step, v = f(t);
            if (i >= 2 && prevF <= prev2F && prevF <= v && prevF > 0 && prevF < 0.3 * DegreesToRadians) {
                const double tm = GoldenSectionMinimum(f, prevT - Step, t, 1e-7, 60), fm = f(tm);
                if (fm < 0) {
                    // Keep the order of the points: the minimum goes in before the sample
                    // that bounds it on the right.
                    auto it = std::upper_bound(pts.begin(), pts.end(), tm,
                                               [](double x, const std::pair<double, double>& p) { return x < p.first; });
                    pts.insert(it, {tm, fm});
                }
            }
            pts.push_back({t, v});
            prev2F = prevF;
            prevF = v;
            prevT = t;
        }
        for (size_t i = 1; i < pts.size(); ++i) {
            const auto [ta, fa] = pts[i - 1];
            const auto [tb, fb] = pts[i];
            if ((fa < 0) == (fb < 0)) continue;
            TOccultationEvent e;
            e.UT = Root(f, ta, tb, fa);
            if (e.UT < firstUT || e.UT >= lastUT) continue;
            e.Star = ap.Star;
            e.Reappearance = fa < 0;
            FillEvent(e, site, track, g);
            if (e.MoonAltitude <= 0) continue;
            if (e.SunAltitude >= -6.0 && !(star.Magnitude < 3.0)) continue;
            events.push_back(e);
        }
    }
    std::sort(events.begin(), events.end(),
              [](const TOccultationEvent& a, const TOccultationEvent& b) { return a.UT < b.UT; });
    return events;
}

std::string EventLine(const TOccultationEvent& e, const TPredictionStar& star) {
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const TDate d = DateOfJulianDay(e.UT);
    char b[128];
    // Magnitude: sign or blank, units, point, tenths (columns 35-38).
    const int tenths = static_cast<int>(std::lround(std::fabs(star.Magnitude) * 10));
    char mag[8];
    std::snprintf(mag, sizeof mag, "%c%d.%d", star.Magnitude < 0 && tenths > 0 ? '-' : ' ', tenths / 10 % 10,
                  tenths % 10);
    const int ca = static_cast<int>(std::lround(e.CuspAngle));
    std::string sun = "   ";
    if (e.SunAltitude >= -10.0) sun = Digits(static_cast<int>(std::lround(e.SunAltitude)), 3);
    const char code = e.Reappearance ? (e.BrightLimb ? 'r' : 'R') : (e.BrightLimb ? 'd' : 'D');
    std::snprintf(b, sizeof b, "%02d %s %2d %2d %2d %2d   %c %s %s       %3d%c %c%3d%s    %3d %3d%c %3d %3d",
                  d.Year % 100, months[d.Month - 1], d.Day, d.Hour, d.Minute, d.Second, code, star.Identifier.c_str(),
                  mag, e.IlluminatedPercent, e.Waxing ? '+' : '-', e.Eclipse ? 'E' : ' ',
                  static_cast<int>(std::lround(e.Elongation)), sun.c_str(),
                  static_cast<int>(std::lround(Wrap360(e.MoonAzimuth))) % 360, ca, e.NorthCusp ? 'N' : 'S',
                  static_cast<int>(std::lround(e.PositionAngle)) % 360, static_cast<int>(std::lround(e.VertexAngle)) % 360);
    return b;
}

std::vector<std::string> PredictionFileLines(const TPredictionSite& site, const std::vector<TPredictionStar>& stars,
                                             const std::vector<TOccultationEvent>& events, int firstYear,
                                             int lastYear) {
    std::vector<std::string> lines;
    lines.push_back(TitleLine(site.Key, firstYear, lastYear));
    lines.push_back(PlaceLine(site));
    lines.push_back("");
    lines.push_back(" y  m   d  h  m  s   P    Star Sp  Mag         %  Elon Sun   Moon   CA  PA  VA");
    for (const TOccultationEvent& e : events) lines.push_back(EventLine(e, stars[e.Star]));
    return lines;
}

namespace {

// The site's events over whole years, the work's progress running from 0 to 1: the Moon's
// track takes about half of the time, the approaches most of the rest.
std::optional<std::vector<TOccultationEvent>> YearsEvents(const TPredictionSite& site,
                                                          const std::vector<TPredictionStar>& stars, int firstYear,
                                                          int lastYear, const TWork& work) {
    const double firstUT = JulianDayOfDate(firstYear, 1, 1), lastUT = JulianDayOfDate(lastYear + 1, 1, 1);
    auto part = [&](double from, double to) { return TWork{work.Progress, work.Cancel, from, to}; };
    const TLunarTrack track(firstUT - 1, lastUT + 1, part(0.0, 0.45));
    if (work.Stopped()) return std::nullopt;
    const std::vector<TApproach> approaches = GeocentricApproaches(track, stars, part(0.45, 0.9));
    if (work.Stopped()) return std::nullopt;
    std::vector<TOccultationEvent> events = SiteEvents(site, track, stars, approaches, firstUT, lastUT, part(0.9, 1.0));
    if (work.Stopped()) return std::nullopt;
    work.Report(1.0);
    return events;
}

}  // namespace

std::vector<std::string> MakePredictionFile(const TPredictionSite& site, const std::vector<TPredictionStar>& stars,
                                            int firstYear, int lastYear) {
    return PredictionFileLines(site, stars, *YearsEvents(site, stars, firstYear, lastYear, {}), firstYear, lastYear);
}

std::optional<std::vector<std::string>> MakePredictionFile(const TPredictionSite& site,
                                                           const std::vector<TPredictionStar>& stars, int firstYear,
                                                           int lastYear, std::atomic<double>& progress,
                                                           const std::atomic<bool>& cancel) {
    const auto events = YearsEvents(site, stars, firstYear, lastYear, {&progress, &cancel, 0, 1});
    if (!events) return std::nullopt;
    return PredictionFileLines(site, stars, *events, firstYear, lastYear);
}

std::string MadePredictionFile(const std::string& key, int year) {
    return "./OCCULT/" + key + "_" + std::to_string(year) + ".txt";
}

std::vector<std::string> YearFileLines(const TPredictionSite& site, const std::vector<TPredictionStar>& stars,
                                       const std::vector<TOccultationEvent>& events, int year) {
    std::vector<std::string> lines = PredictionFileLines(site, stars, events, year, year);
    lines[2] = std::to_string(events.size()) + " events";
    return lines;
}

std::optional<std::pair<int, int>> StatedYears(const std::string& firstLine) {
    const std::string lead = "Lunar occultations for ";
    if (firstLine.compare(0, lead.size(), lead) != 0) return std::nullopt;
    const std::string tail = ", stars brighter than";
    const size_t end = firstLine.find(tail);
    if (end == std::string::npos) return std::nullopt;
    const size_t comma = firstLine.rfind(", ", end - 1);
    if (comma == std::string::npos || comma < lead.size()) return std::nullopt;
    const std::string years = firstLine.substr(comma + 2, end - comma - 2);
    int first = 0, last = 0;
    char rest = 0;
    if (std::sscanf(years.c_str(), "%d-%d%c", &first, &last, &rest) == 2 && years.size() == 9) return std::pair{first, last};
    if (std::sscanf(years.c_str(), "%d%c", &first, &rest) == 1 && years.size() == 4) return std::pair{first, first};
    return std::nullopt;
}

bool IsWholeYearFile(const std::vector<std::string>& lines, const TPredictionSite& site, int year) {
    if (lines.size() < 4 || lines[0] != TitleLine(site.Key, year, year) || lines[1] != PlaceLine(site)) return false;
    const std::string& count = lines[2];
    const size_t digits = count.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string::npos || count.substr(digits) != " events" || digits > 6) return false;
    if (lines.size() - 4 != std::stoul(count.substr(0, digits))) return false;
    const std::string yy{static_cast<char>('0' + year % 100 / 10), static_cast<char>('0' + year % 10)};
    for (size_t i = 4; i < lines.size(); ++i) {
        // Every event line as the list reads it, of this year.
        if (lines[i].size() != 77 || lines[i].compare(0, 2, yy) != 0) return false;
        try {
            if (!FilterLine(lines[i], {100, 0, 359, false})) return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

TPredictionChoice ChoosePredictionFile(const std::string& sitePath, const TPredictionSite& site, int year) {
    if (sitePath.empty()) return {};
    std::vector<std::string> lines;
    bool siteFile = false;
    try {
        if (vcl::FileExists(sitePath)) {
            siteFile = true;
            lines = vcl::ReadAllLines(sitePath);
        }
    } catch (const std::exception&) {
        // Unreadable: the window's own reading reports it.
        return {sitePath, false};
    }
    bool otherProgram = false;
    if (siteFile) {
        // A file of this program serves the year it covers at the place it was made for (a
        // position typed by the user keeps the site's short name but is another place).
        const auto years = lines.empty() ? std::nullopt : StatedYears(lines[0]);
        const bool ours = lines.size() > 1 && lines[1] == PlaceLine(site);
        if (years && year >= years->first && year <= years->second && ours) return {sitePath, false};
        // No years stated: a file of another prediction program, taken as it is, unless its
        // place line shows it is this program's file with a damaged first line.
        otherProgram = !years && !ours && !lines.empty();
    }
    if (year < FirstMadeYear || year > LastMadeYear || site.Key.empty()) {
        if (otherProgram) return {sitePath, false};
        return {sitePath, false, false};
    }
    if (otherProgram) return {sitePath, false};
    const std::string made = MadePredictionFile(site.Key, year);
    try {
        if (!vcl::FileExists(made)) return {made, true};
        if (IsWholeYearFile(vcl::ReadAllLines(made), site, year)) return {made, false};
    } catch (const std::exception&) {
    }
    // Missing, cut short, changed or with a damaged first line: made again.
    return {made, true};
}

bool MakeYearFile(const TPredictionChoice& choice, const TPredictionSite& site, int year,
                  std::atomic<double>& progress, const std::atomic<bool>& cancel) {
    const std::vector<TPredictionStar> stars = PredictionStars(vcl::ReadAllLines(PredictionCatalogueFile));
    if (stars.empty()) throw vcl::EInOutError(std::string(PredictionCatalogueFile) + ": no star of the Moon's path");
    const auto events = YearsEvents(site, stars, year, year, {&progress, &cancel, 0, 1});
    if (!events) return false;
    std::error_code ec;
    std::filesystem::create_directories(vcl::ResolveName(choice.Path).parent_path(), ec);
    vcl::WriteAllLines(choice.Path, YearFileLines(site, stars, *events, year));
    return true;
}

}  // namespace occult
