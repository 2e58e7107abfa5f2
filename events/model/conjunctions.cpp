#include "events/model/conjunctions.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "core/apparent_places.h"
#include "core/golden_section.h"
#include "core/calendar.h"
#include "core/fitted_positions.h"
#include "core/window_globals.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/parallel.h"

namespace events {

using sky::TSite;
using sky::TSkyFrame;
using sky::TVec3;

namespace {

constexpr double RadToArcmin = 180.0 * 60.0 / sky::Pi;
constexpr double ConjunctionMoonRadiusKm = 1737.4;

// The angle between two unit vectors, radians (exact also for small angles).
double Angle(const TVec3& a, const TVec3& b) {
    const TVec3 c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(sky::Length(c), sky::Dot(a, b));
}

TSkyFrame FrameAt(double jdUT, const TSite& site) { return TSkyFrame(sky::TInstant::FromUT(jdUT), site); }

// The searches' positions: the series fitted (core/fitted_positions.h), the fits shared by the
// searches and kept between them.
const sky::TPositionSource& Positions() { return sky::SearchPositions(); }

// The Earth of the frame's instant: the position once, and the velocity the frame uses for
// its aberration (no further evaluations of the series).
sky::TEarthState EarthOf(const TSkyFrame& frame, bool needPosition, const sky::TPositionSource& source = Positions()) {
    sky::TEarthState e;
    e.TT = frame.Instant().TT;
    if (needPosition) e.Position = source.Heliocentric(3, e.TT);
    const TVec3& v = frame.AberrationVelocity();
    for (int i = 0; i < 3; ++i) e.Velocity[i] = v[i] * sky::LightAUPerDay;
    return e;
}

// The places of one lunar sample: the Moon from the site and the target.
struct TLunarSample {
    sky::TApparentPlace Moon;
    TVec3 Target{1, 0, 0};             // apparent direction
    TVec3 TargetAstrometric{1, 0, 0};  // what the frame places on the horizon
    double SunDistanceAU = 1;
};

TLunarSample SampleLunar(const TLunarTarget& target, const TSkyFrame& frame) {
    TLunarSample s;
    const bool body = target.Kind != TLunarTargetKind::Star;
    const sky::TEarthState earth = EarthOf(frame, body);
    s.Moon = sky::ApparentPlace(sky::BodyMoonNumber, frame, earth, Positions());
    if (body) {
        const int number = target.Kind == TLunarTargetKind::Sun ? sky::BodySunNumber : target.Body;
        const sky::TApparentPlace p = sky::ApparentPlace(number, frame, earth, Positions());
        s.Target = p.GeocentricDirection;
        s.TargetAstrometric = p.Astrometric;
        s.SunDistanceAU = p.GeocentricDistance;
    } else {
        s.TargetAstrometric = sky::UnitFromRaDec(target.RaHours, target.DecDegrees);
        s.Target = sky::Aberrated(s.TargetAstrometric, earth.Velocity);
    }
    return s;
}

// Apparent direction of the Sun from the Earth's centre and its astrometric place.
sky::TApparentPlace SunPlace(const TSkyFrame& frame) {
    return sky::ApparentPlace(sky::BodySunNumber, frame, EarthOf(frame, true), Positions());
}

// A planet's apparent direction from the Earth's centre taken without the light time: one
// evaluation of its series in place of three.
TVec3 DirectionWithoutLightTime(int body, const sky::TEarthState& earth, const sky::TPositionSource& source = Positions()) {
    const TVec3 p = source.Heliocentric(body, earth.TT);
    const TVec3 geo{p[0] - earth.Position[0], p[1] - earth.Position[1], p[2] - earth.Position[2]};
    return sky::Aberrated(sky::Normalised(geo), earth.Velocity);
}

// The most by which that direction can differ from the one with the light time, radians: the
// planet moves at most its perihelion speed during the light time, which is its distance over
// c, so the angle is at most that speed over c (with a margin of a half).
double LightTimeBound(int body) {
    static constexpr double MaxSpeedAUPerDay[10] = {0,      0.0341, 0.0204, 0.0175, 0.0153,
                                                    0.0080, 0.0059, 0.0042, 0.0032, 0.0037};
    const double v = body >= 0 && body < 10 ? MaxSpeedAUPerDay[body] : 0.05;
    return 1.5 * v / sky::LightAUPerDay;
}

// The heliocentric place of a slow planet on a straight line between places computed some
// weeks apart (keyed by the node's index from a common origin, in terrestrial time). The line
// is off by at most step^2 / 8 times the planet's largest acceleration, the Sun's pull at its
// perihelion; seen from the Earth at its least distance that is an angle, which Bound()
// doubles for the planets' pulls on one another.
struct TPlanetNodes {
    int Body = 0;
    double Step = 0;  // 0: the planet is not taken this way
    double Bound = 0;
    std::unordered_map<long, TVec3> Places;

    explicit TPlanetNodes(int body) : Body(body) {
        struct TSlow {
            double Step, Perihelion, LeastDistance;  // days, AU, AU
        };
        static constexpr TSlow Slow[10] = {{0, 0, 0},       {0, 0, 0},       {0, 0, 0},        {0, 0, 0},
                                           {0, 0, 0},       {12, 4.95, 3.9}, {24, 9.0, 8.0},   {48, 18.3, 17.2},
                                           {60, 29.8, 28.7}, {60, 29.6, 28.5}};
        if (body < 0 || body >= 10 || Slow[body].Step == 0) return;
        constexpr double SunGM = 2.9591220828559115e-4;  // AU^3 / day^2
        const TSlow& p = Slow[body];
        Step = p.Step;
        Bound = 2 * Step * Step / 8 * SunGM / (p.Perihelion * p.Perihelion) / p.LeastDistance;
    }
    long Node(double tt) const { return static_cast<long>(std::floor((tt - sky::J2000JD) / Step)); }
    // The nodes on either side of an instant are computed first (Need, then Fill).
    void Need(double tt, std::vector<long>& missing) const {
        for (long i : {Node(tt), Node(tt) + 1})
            if (!Places.count(i) && std::find(missing.begin(), missing.end(), i) == missing.end()) missing.push_back(i);
    }
    TVec3 At(double tt) const {
        const long i = Node(tt);
        const TVec3& p0 = Places.at(i);
        const TVec3& p1 = Places.at(i + 1);
        const double f = (tt - sky::J2000JD) / Step - static_cast<double>(i);
        return {p0[0] + (p1[0] - p0[0]) * f, p0[1] + (p1[1] - p0[1]) * f, p0[2] + (p1[2] - p0[2]) * f};
    }
};

// The largest apparent motion of a planet against the stars, degrees a day (with a margin of
// a fifth or more), and the spacing at which the lunar search takes its place (0: every sample).
double MaxDailyMotion(int body) {
    static constexpr double Motion[10] = {0, 3.0, 1.6, 0, 1.0, 0.3, 0.15, 0.08, 0.05, 0.05};
    return body >= 0 && body < 10 ? Motion[body] : 3.0;
}
double PlaceStep(int body) {
    static constexpr double Step[10] = {0, 0, 0, 0, 0.2, 0.5, 1, 2, 2, 2};
    return body >= 0 && body < 10 ? Step[body] : 0;
}

// Whether the exact value at i is smaller than that at j, decided from rough values that lie
// within `bound` of the exact ones when they differ by more than twice that, else from the
// exact values.
template <typename R, typename E>
bool Smaller(long i, long j, double bound, R&& rough, E&& exact) {
    const double d = rough(i) - rough(j);
    if (d < -2 * bound) return true;
    if (d > 2 * bound) return false;
    return exact(i) < exact(j);
}

double Elongation(const TSkyFrame& frame, const TVec3& body, const TVec3& sun) {
    double lb, bb, ls, bs;
    frame.EclipticOfDate(body, lb, bb);
    frame.EclipticOfDate(sun, ls, bs);
    double e = lb - ls;
    if (e > 180) e -= 360;
    if (e < -180) e += 360;
    return static_cast<double>(vcl::Round(e * 100)) / 100;
}


// Samples of a search on a grid from its start, each computed once.
class TGridSamples {
public:
    TGridSamples(double start, double step) : start_(start), step_(step) {}
    double Instant(long k) const { return start_ + static_cast<double>(k) * step_; }
    template <typename F>
    double Get(long k, F&& compute) {
        const auto it = values_.find(k);
        if (it != values_.end()) return it->second;
        const double v = compute(Instant(k));
        values_.emplace(k, v);
        return v;
    }
    bool Has(long k) const { return values_.count(k) != 0; }
    void Put(long k, double v) { values_.emplace(k, v); }

private:
    double start_, step_;
    std::unordered_map<long, double> values_;
};

using vcl::RunParallel;
using vcl::ThreadCount;

void CheckCancel(const TSearchCancel* cancel) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) throw ESearchCancelled();
}

std::string Fixed(double x, int width, int decimals) { return vcl::FixedStr(x, width, decimals); }

// Adds a share to a progress figure shared by threads.
void AddProgress(TSearchProgress* progress, double share) {
    if (progress == nullptr || !(share > 0)) return;
    double seen = progress->load();
    while (!progress->compare_exchange_weak(seen, std::min(1.0, seen + share))) {
    }
}

}  // namespace

// --- text helpers ---------------------------------------------------------------------------

std::string FitChars(const std::string& text, size_t count) {
    std::string out;
    size_t chars = 0, i = 0;
    while (i < text.size() && chars < count) {
        size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        out.append(text, i, len);
        i += len;
        ++chars;
    }
    out.append(count - chars, ' ');
    return out;
}

namespace {
// The characters of a text from character `from` on, at most `count` of them.
std::string CharsFrom(const std::string& text, size_t from, size_t count) {
    auto next = [&](size_t p) {
        ++p;
        while (p < text.size() && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80) ++p;
        return p;
    };
    size_t i = 0;
    for (size_t chars = 0; i < text.size() && chars < from; ++chars) i = next(i);
    size_t j = i;
    for (size_t chars = 0; j < text.size() && chars < count; ++chars) j = next(j);
    return text.substr(i, j - i);
}
}  // namespace

TWorkDateTime StandardDateTime(double jdUT, int timeZoneHours) {
    // Half a millisecond on, so that an instant a hair before a whole second shows that second.
    return DateTimeOfJulianDay(jdUT + timeZoneHours / 24.0 + 0.0005 / 86400.0);
}

std::string StandardTimeText(double jdUT, int timeZoneHours) {
    const TWorkDateTime t = StandardDateTime(jdUT, timeZoneHours);
    return std::to_string(static_cast<long>(t.Year)) + " " + TwoDigits(static_cast<long>(t.Month)) + " " +
           TwoDigits(static_cast<long>(t.Day)) + "  " + TwoDigits(static_cast<long>(t.Hour)) + ":" +
           TwoDigits(static_cast<long>(t.Minute)) + ":" + TwoDigits(static_cast<long>(t.Second));
}

bool LineDate(const std::string& line, int& year, int& month, int& day, int& hour, int& minute, int& second) {
    if (line.size() < 20) return false;
    const int starts[6] = {0, 5, 8, 12, 15, 18}, widths[6] = {4, 2, 2, 2, 2, 2};
    int* out[6] = {&year, &month, &day, &hour, &minute, &second};
    for (int i = 0; i < 6; ++i) {
        int v = 0;
        for (int c = 0; c < widths[i]; ++c) {
            const char ch = line[static_cast<size_t>(starts[i] + c)];
            if (ch < '0' || ch > '9') return false;
            v = v * 10 + (ch - '0');
        }
        *out[i] = v;
    }
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour < 24 && minute < 60 && second < 60;
}

std::string CivilDateLine(const std::string& line, int summerHours, const std::string& insert, size_t keep) {
    int y, mo, d, h, mi, s;
    std::string date = line.substr(0, std::min<size_t>(20, line.size()));
    if (LineDate(line, y, mo, d, h, mi, s) && summerHours != 0) {
        // The standard time and the civil time differ by the summer hour, with the date carried.
        const double jd = static_cast<double>(CalendarJulianDay(y, mo, d, h, mi, s)) + summerHours / 24.0;
        date = StandardTimeText(jd, 0);
    }
    return date + insert + CharsFrom(line, 20, keep);
}

// --- the lunar finder ---------------------------------------------------------------------

const TLunarStar LunarStars[9] = {
    {"CheckBox10", "Alcyone", 3.791406710, 24.105241930},   {"CheckBox11", "Aldebaran", 4.598666797, 16.509761640},
    {"CheckBox14", "Regulus", 10.139572050, 11.967195130},  {"CheckBox15", "Spica", 13.419890153, -11.161244910},
    {"CheckBox12", "M44", 8.672808009, 19.669970350},       {"CheckBox13", "Acubens", 8.974776939, 11.857771980},
    {"CheckBox16", "Dshubba", 16.005558817, -22.621620240}, {"CheckBox17", "Antares", 16.490129869, -26.431946080},
    {"CheckBox18", "Nunki", 18.921087971, -26.296594280}};
const int LunarPlanetBodies[8] = {1, 2, 4, 5, 6, 7, 8, 9};

double LunarSearchStart(int year, int month, int timeZoneHours) {
    const double j0 = static_cast<double>(CalendarJulianDay(year, month < 1 ? 1 : month, 1, 12, 0, 0));
    return j0 - timeZoneHours / 24.0 - 2.0;
}

double LunarSeparation(const TLunarTarget& target, double jdUT, const TSite& site) {
    const TLunarSample s = SampleLunar(target, FrameAt(jdUT, site));
    return Angle(s.Moon.Direction, s.Target);
}

std::vector<TLunarEvent> LunarMinima(const TLunarTarget& target, double start, double end, const TSite& site,
                                     TSearchProgress* progress, double share, const TSearchCancel* cancel) {
    constexpr double Walk = 0.005;
    constexpr long Coarse = 20;     // 0.1 day in walk steps
    constexpr long Skip = 4400;     // 22 days
    TGridSamples samples(start, Walk);
    auto sep = [&](long k) {
        return samples.Get(k, [&](double jd) {
            CheckCancel(cancel);
            return LunarSeparation(target, jd, site);
        });
    };
    // The bracket is first judged from rough places: the Moon without its light time of about
    // a second (one evaluation of its series in place of two), a planet without its light
    // time (a third of the cost); the exact samples decide where the two could differ. The
    // slow planets' place is taken at the nearest of instants some hours or days apart, within
    // their largest daily motion times half that spacing.
    const bool planet = target.Kind == TLunarTargetKind::Planet;
    const double nodeStep = planet ? PlaceStep(target.Body) : 0;
    std::unordered_map<long, TVec3> nodes;
    auto planetAt = [&](double jd, const TSkyFrame& frame) {
        if (nodeStep == 0) return DirectionWithoutLightTime(target.Body, EarthOf(frame, true));
        const long i = std::lround((jd - start) / nodeStep);
        const auto it = nodes.find(i);
        if (it != nodes.end()) return it->second;
        const TSkyFrame nodeFrame = FrameAt(start + static_cast<double>(i) * nodeStep, site);
        return nodes[i] = DirectionWithoutLightTime(target.Body, EarthOf(nodeFrame, true));
    };
    auto targetAt = [&](double jd, const TSkyFrame& frame) {
        switch (target.Kind) {
            case TLunarTargetKind::Star:
                return sky::Aberrated(sky::UnitFromRaDec(target.RaHours, target.DecDegrees),
                                      EarthOf(frame, false).Velocity);
            case TLunarTargetKind::Sun:
                return sky::ApparentPlace(sky::BodySunNumber, frame, EarthOf(frame, true), Positions()).GeocentricDirection;
            case TLunarTargetKind::Planet: break;
        }
        return planetAt(jd, frame);
    };
    TGridSamples rough(start, Walk);
    auto roughSep = [&](long k) {
        return rough.Get(k, [&](double jd) {
            CheckCancel(cancel);
            const TSkyFrame frame = FrameAt(jd, site);
            const TVec3 geo = Positions().MoonKm(frame.Instant().TT);
            const TVec3 obs = frame.ObserverJ2000Km();
            const TVec3 moon = sky::Normalised({geo[0] - obs[0], geo[1] - obs[1], geo[2] - obs[2]});
            return Angle(moon, targetAt(jd, frame));
        });
    };
    // The Moon moves at most 1.1 km/s, about 1.5 km during its light time, at 350,000 km or more.
    constexpr double MoonLightTimeBound = 1e-5;
    const double bound =
        MoonLightTimeBound +
        (planet ? LightTimeBound(target.Body) + MaxDailyMotion(target.Body) * nodeStep / 2 * sky::DegreesToRadians : 0);
    auto smaller = [&](long i, long j) { return Smaller(i, j, bound, roughSep, sep); };
    std::vector<TLunarEvent> events;
    long n = 0;
    for (;;) {
        // Bracket: three samples 0.1 day apart, a net advance of 0.1 day per round.
        while (!(smaller(n + Coarse, n) && smaller(n + Coarse, n + 2 * Coarse))) n += Coarse;
        const long m = n + GridWalkMinimum([&](long j) { return sep(n + j); }, 2 * Coarse);
        // The walk decides that a minimum lies at its step m; the instant is placed between
        // the neighbouring steps, to a tenth of a second.
        TLunarEvent e;
        double dmin = sep(m);
        e.JD = samples.Instant(m);
        {
            const double jd = GoldenSectionMinimum(
                [&](double t) {
                    CheckCancel(cancel);
                    return LunarSeparation(target, t, site);
                },
                samples.Instant(m - 1), samples.Instant(m + 1), 1e-6);
            const double d = LunarSeparation(target, jd, site);
            if (d <= dmin) {
                e.JD = jd;
                dmin = d;
            }
        }
        const TSkyFrame frame = FrameAt(e.JD, site);
        const TLunarSample s = SampleLunar(target, frame);
        e.SeparationArcmin = dmin * RadToArcmin;
        const double moonDiameter = 2.0 * std::atan(ConjunctionMoonRadiusKm / s.Moon.Distance) * RadToArcmin;
        const sky::THorizontal h = frame.Horizontal(s.TargetAstrometric, true);
        e.Altitude = h.Altitude;
        e.Azimuth = h.Azimuth;
        if (target.Kind == TLunarTargetKind::Sun) {
            const double sunDiameter = std::atan(696000.0 / (s.SunDistanceAU * 149597870.691)) * 21600.0 / sky::Pi;
            e.Close = (moonDiameter + sunDiameter) / 2 > e.SeparationArcmin;
            e.SunAltitude = h.Altitude;
        } else {
            const sky::TApparentPlace sun = SunPlace(frame);
            e.SunAltitude = frame.Horizontal(sun.Astrometric, true).Altitude;
            e.Elongation = Elongation(frame, s.Moon.Direction, sun.GeocentricDirection);
            e.Close = moonDiameter / 2 > e.SeparationArcmin;
        }
        events.push_back(e);
        if (end > start) {
            const double before = events.size() > 1 ? events[events.size() - 2].JD : start;
            AddProgress(progress, share * (std::min(e.JD, end) - std::max(before, start)) / (end - start));
        }
        if (!(end > e.JD)) break;
        n = m + Skip;
    }
    return events;
}

std::string LunarConjunctionLine(const TLunarEvent& e, const std::string& name, bool sun, int timeZoneHours) {
    std::string line = StandardTimeText(e.JD, timeZoneHours) + "   " + FitChars(name, 11);
    line += Fixed(e.SeparationArcmin, 4, 0) + "`";
    line += e.Close ? (sun ? " ECL" : " OCC") : "    ";
    line += "  h=" + Fixed(e.Altitude, 5, 1) + "  az=" + Fixed(e.Azimuth, 6, 1);
    if (!sun) line += "  hs=" + Fixed(e.SunAltitude, 6, 1) + "  elong=" + Fixed(e.Elongation, 6, 1);
    return line;
}

bool LunarEventPasses(const TLunarFilters& f, bool sun, double altitude, double sunAltitude, double separationArcmin) {
    if (sun) return true;
    if (f.TargetUp && altitude < 0) return false;
    if (f.SunDown && !(sunAltitude < 0)) return false;
    if (f.Within120 && separationArcmin > 120) return false;
    return true;
}

std::string LunarTitleLine(const std::string& siteTitle, const std::string& caption) {
    return std::string(15, ' ') + siteTitle + ": " + caption;
}

std::vector<std::string> LunarConjunctionLines(const TLunarRequest& r, unsigned threads, TSearchProgress* progress,
                                               const TSearchCancel* cancel) {
    const double start = LunarSearchStart(r.Year, r.Month, r.TimeZoneHours);
    const double end = start + (r.Month == 0 ? 366.0 : 32.0);
    // The fits of the period (and of the month after it, where the last minima lie) are made
    // on every thread first.
    std::vector<int> bodies{3, sky::BodyMoonNumber};
    for (const TLunarTarget& t : r.Targets)
        if (t.Kind == TLunarTargetKind::Planet) bodies.push_back(t.Body);
    sky::SearchPositions().Fill(bodies, start - 1, end + 32, sky::TFittedPositions::J2000Places, threads);
    std::vector<std::vector<std::string>> perTarget(r.Targets.size());
    // The planets cost the most: they go first so that the threads finish together.
    std::vector<size_t> order(r.Targets.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return (r.Targets[a].Kind == TLunarTargetKind::Planet) > (r.Targets[b].Kind == TLunarTargetKind::Planet);
    });
    RunParallel(order.size(), threads, [&](size_t i) {
        const size_t t = order[i];
        const TLunarTarget& target = r.Targets[t];
        const bool sun = target.Kind == TLunarTargetKind::Sun;
        for (const TLunarEvent& e : LunarMinima(target, start, end, r.Site, progress,
                                                1.0 / static_cast<double>(r.Targets.size()), cancel)) {
            if (!LunarEventPasses(r.Filters, sun, e.Altitude, e.SunAltitude, e.SeparationArcmin)) continue;
            const TWorkDateTime local = StandardDateTime(e.JD, r.TimeZoneHours);
            if (static_cast<int>(local.Year) != r.Year) continue;
            if (r.Month != 0 && static_cast<int>(local.Month) != r.Month) continue;
            perTarget[t].push_back(LunarConjunctionLine(e, target.Name, sun, r.TimeZoneHours));
        }
    });
    std::vector<std::string> lines;
    for (const auto& l : perTarget) lines.insert(lines.end(), l.begin(), l.end());
    std::sort(lines.begin(), lines.end());
    return lines;
}

// --- the planetary finder -----------------------------------------------------------------

int PlanetBefore(int b) {
    switch (b) {
        case 2: return 1;
        case 4: return 2;
        case 5: return 4;
        case 6: return 5;
        case 7: return 6;
        default: return b - 1;
    }
}

double PlanetarySeparation(int a, int b, double jdUT) {
    const TSkyFrame frame = FrameAt(jdUT, TSite{});
    const sky::TEarthState earth = EarthOf(frame, true);
    return Angle(sky::ApparentPlace(a, frame, earth, Positions()).GeocentricDirection,
                 sky::ApparentPlace(b, frame, earth, Positions()).GeocentricDirection);
}

double ProgramEndJD() { return static_cast<double>(CalendarJulianDay(2151, 1, 1, 0, 0, 0)); }

namespace {
// A planet beyond the Earth's orbit: a little less than its least distance from the Sun and a
// little more than its largest speed about it (AU, AU per day); false for Mercury and Venus.
bool OuterPlanet(int body, double& leastDistance, double& speed) {
    struct TOuter {
        double LeastDistance, Speed;
    };
    static constexpr TOuter Outer[10] = {{0, 0},         {0, 0},         {0, 0},          {0, 0},
                                         {1.37, 0.0153}, {4.94, 0.0080}, {8.95, 0.0059},  {18.2, 0.0042},
                                         {29.7, 0.0032}, {29.5, 0.0037}};
    if (body < 0 || body >= 10 || Outer[body].LeastDistance == 0) return false;
    leastDistance = Outer[body].LeastDistance;
    speed = 1.1 * Outer[body].Speed;
    return true;
}
// The angular speed about the Sun, radians a day, at most.
double HeliocentricTurn(double leastDistance, double speed) { return speed / leastDistance; }
}  // namespace

namespace {
// The separation floor at an instant, less the motion: the heliocentric angle of the two less
// the most the Earth's place, the light time and the aberration turn the two directions; and
// the most the heliocentric angle changes a day.
struct TFloorAt {
    double AtInstant = 0, TurnPerDay = 0;
    // The floor over the instants within halfWidth days. Delta T changes by far less than a
    // second a day: a hundredth of a day covers the step between the terrestrial times.
    double Over(double halfWidth) const { return AtInstant - TurnPerDay * (halfWidth + 0.01); }
};

std::optional<TFloorAt> FloorAt(int a, int b, double jdUT) {
    double qa, va, qb, vb;
    if (!OuterPlanet(a, qa, va) || !OuterPlanet(b, qb, vb)) return std::nullopt;
    const double tt = sky::TInstant::FromUT(jdUT).TT;
    const double heliocentric = Angle(sky::Normalised(sky::HeliocentricJ2000(a, tt)),
                                      sky::Normalised(sky::HeliocentricJ2000(b, tt)));
    constexpr double EarthFarthest = 1.0170;  // AU
    constexpr double Aberration = 1.1e-4;     // the Earth's speed over c, radians
    auto turn = [](double q, double v) {
        // The Earth's place seen from the planet, and the planet's motion in its light time
        // (the distance over c, so at most twice v over c for a planet beyond the Earth).
        return std::asin(EarthFarthest / q) + 2 * v / sky::LightAUPerDay + Aberration;
    };
    return TFloorAt{heliocentric - turn(qa, va) - turn(qb, vb), HeliocentricTurn(qa, va) + HeliocentricTurn(qb, vb)};
}
}  // namespace

std::optional<double> SeparationFloor(int a, int b, double jdUT, double halfWidth) {
    const std::optional<TFloorAt> f = FloorAt(a, b, jdUT);
    if (!f) return std::nullopt;
    return f->Over(halfWidth);
}

std::optional<double> LastPossibleApproach(int a, int b, double from, double end, double limitArcmin,
                                           const TSearchCancel* cancel) {
    const double limit = limitArcmin / RadToArcmin + 1e-9;
    // Back from the end: each instant's floor stays above the limit for as many days as the
    // motion takes to use up the difference; the next instant is that many days earlier.
    constexpr double LeastStep = 0.5;  // days
    for (double t = end;;) {
        CheckCancel(cancel);
        const std::optional<TFloorAt> f = FloorAt(a, b, t);
        if (!f) return end;
        const double reach = (f->AtInstant - limit) / f->TurnPerDay - 0.01;
        if (!(reach >= LeastStep)) return t;
        if (t - reach < from) return std::nullopt;
        t -= reach;
    }
}

namespace {
long CoarseWalkSteps(int a, int b) {
    if (a == 1 || b == 1) return 250;  // half a day
    if (a == 2 || b == 2) return 1000;  // two days
    return 1500;                        // three days
}
}  // namespace

std::optional<TPlanetaryEvent> NextPlanetaryConjunction(int a, int b, double from, double end, const TSite& site,
                                                        unsigned threads, TSearchProgress* progress,
                                                        const TSearchCancel* cancel) {
    constexpr double Walk = 0.002;
    // The coarse step, in walk steps, short enough that no two turns of the separation (a
    // minimum and a maximum) fall within one step: Mercury's loops are the quickest (two
    // minima of a Mercury pair come five days apart, with a shallow turn between them), then
    // Venus's; the outer planets' loops last months.
    const long Coarse = CoarseWalkSteps(a, b);
    constexpr double Accept = 700.0;
    // A minimum within a minute of the start is the one the displayed instant already shows.
    constexpr double Shown = 1.0 / 1440.0;
    const unsigned n = ThreadCount(threads);
    // Blocks of a few coarse samples, whatever the threads: the fitted segments a block reads
    // are made first with every thread on their nodes (most of a block's work while they are
    // new); the samples themselves, a few microseconds each once the segments are made, are
    // taken here. A block of them is less work than handing it to other threads; larger blocks,
    // worth sharing, would cost every minimum the samples past it to the end of its block (the
    // separation of a pair turns about once a year), more than sharing them saves.
    constexpr long Block = 8;
    // An accepted minimum lies where the separation is below the acceptance: once the scan
    // has passed the last instant where the pair may come that close, nothing more is found,
    // and the minima it would still walk to are not needed.
    const std::optional<double> lastPossible = LastPossibleApproach(a, b, from, end, Accept, cancel);
    auto nothingMore = [&](double phase) {
        if (lastPossible && phase <= *lastPossible) return false;
        if (progress != nullptr) progress->store(1.0);
        return true;
    };
    TPlanetNodes nodesA(a), nodesB(b);
    double phase = from;
    for (;;) {
        if (nothingMore(phase)) return std::nullopt;
        TGridSamples samples(phase, Walk);
        auto sep = [&](long k) {
            return samples.Get(k, [&](double jd) {
                CheckCancel(cancel);
                return PlanetarySeparation(a, b, jd);
            });
        };
        // The coarse samples are first taken without the light time (a third of the cost), a
        // block of them together; the exact samples decide where the two could differ.
        TGridSamples rough(phase, Coarse * Walk);  // by coarse index
        auto roughSep = [&](long c) {
            if (!rough.Has(c)) {
                // The fitted segments the block reads, made first with every thread on their
                // nodes (the planets' with the reach of their nodes on either side).
                const double first = samples.Instant(c * Coarse), last = samples.Instant((c + Block) * Coarse);
                constexpr unsigned Both = sky::TFittedPositions::EclipticPlaces | sky::TFittedPositions::J2000Places;
                sky::SearchPositions().Fill({3}, first - 1, last + 1, Both, n);  // the Earth
                for (const TPlanetNodes* p : {&nodesA, &nodesB})
                    sky::SearchPositions().Fill({p->Body}, first - 1 - p->Step, last + 1 + p->Step, Both, n);
                std::vector<sky::TEarthState> earths(static_cast<size_t>(Block));
                for (size_t i = 0; i < earths.size(); ++i) {
                    CheckCancel(cancel);
                    earths[i] = EarthOf(FrameAt(samples.Instant((c + static_cast<long>(i)) * Coarse), TSite{}), true);
                }
                // The slow planets' nodes of the block, then each sample's directions.
                std::vector<std::pair<TPlanetNodes*, long>> missing;
                for (TPlanetNodes* p : {&nodesA, &nodesB}) {
                    if (p->Step == 0) continue;
                    std::vector<long> need;
                    for (const sky::TEarthState& e : earths) p->Need(e.TT, need);
                    for (long i : need) missing.emplace_back(p, i);
                }
                // Each place is read from a fitted segment made above: less work than handing
                // it to another thread.
                for (const auto& [p, node] : missing)
                    p->Places[node] = Positions().Heliocentric(p->Body, sky::J2000JD + static_cast<double>(node) * p->Step);
                auto direction = [&](const TPlanetNodes& p, const sky::TEarthState& earth) {
                    if (p.Step == 0) return DirectionWithoutLightTime(p.Body, earth);
                    const TVec3 h = p.At(earth.TT);
                    const TVec3 geo{h[0] - earth.Position[0], h[1] - earth.Position[1], h[2] - earth.Position[2]};
                    return sky::Aberrated(sky::Normalised(geo), earth.Velocity);
                };
                // Each angle takes less than handing it to another thread would.
                std::vector<double> values(static_cast<size_t>(Block));
                for (size_t i = 0; i < values.size(); ++i)
                    values[i] = Angle(direction(nodesA, earths[i]), direction(nodesB, earths[i]));
                for (long i = 0; i < Block; ++i) rough.Put(c + i, values[static_cast<size_t>(i)]);
                if (progress != nullptr && end > from)
                    progress->store(std::clamp((samples.Instant(c * Coarse) - from) / (end - from), 0.0, 1.0));
            }
            return rough.Get(c, [](double) { return 0.0; });
        };
        auto exactSep = [&](long c) { return sep(c * Coarse); };
        const double bound = LightTimeBound(a) + LightTimeBound(b) + nodesA.Bound + nodesB.Bound;
        auto smaller = [&](long i, long j) { return Smaller(i, j, bound, roughSep, exactSep); };
        // The first turn from falling to rising: where the separation is falling at the start,
        // the first coarse sample that is not smaller than the one before ends the fall and the
        // minimum lies within a step of it; else the first coarse sample smaller than both
        // neighbours.
        long base = -1, span = 2 * Coarse;
        // The first block before the first exact samples: its fitted segments, which those
        // read too, are then made on every thread rather than on this one as they are asked for.
        (void)roughSep(0);
        if (sep(1) < sep(0) && !smaller(1, 0)) {
            base = 0;
            span = Coarse;
        } else {
            long c = 0;
            while (!(smaller(c + 1, c) && smaller(c + 1, c + 2))) {
                if (samples.Instant(c * Coarse) > end) return std::nullopt;
                ++c;
            }
            base = c * Coarse;
        }
        const long m = base + GridWalkMinimum([&](long j) { return sep(base + j); }, span);
        // The minimum between the walk's steps: the parabola through the three around it.
        double jd = samples.Instant(m);
        if (m > 0) {
            const double s0 = sep(m - 1), s1 = sep(m), s2 = sep(m + 1);
            const double curve = s0 - 2 * s1 + s2;
            if (curve > 0) jd += std::clamp(0.5 * (s0 - s2) / curve, -1.0, 1.0) * Walk;
        }
        if (jd > end) return std::nullopt;
        if (jd - from < Shown) {
            phase = samples.Instant(m + 1);
            continue;
        }
        const double dmin = PlanetarySeparation(a, b, jd) * RadToArcmin;
        if (dmin < Accept) {
            TPlanetaryEvent e;
            e.JD = jd;
            e.SeparationArcmin = dmin;
            const TSkyFrame frame = FrameAt(jd, site);
            const sky::TEarthState earth = EarthOf(frame, true);
            const sky::TApparentPlace pa = sky::ApparentPlace(a, frame, earth, Positions());
            const sky::TApparentPlace pb = sky::ApparentPlace(b, frame, earth, Positions());
            const sky::TApparentPlace sun = sky::ApparentPlace(sky::BodySunNumber, frame, earth, Positions());
            const sky::THorizontal h = frame.Horizontal(pa.Astrometric, true);
            e.AltitudeA = h.Altitude;
            e.AzimuthA = h.Azimuth;
            e.SunAltitude = frame.Horizontal(sun.Astrometric, true).Altitude;
            e.ElongationB = Elongation(frame, pb.GeocentricDirection, sun.GeocentricDirection);
            return e;
        }
        phase = samples.Instant(m + 1);
    }
}

std::string PlanetaryConjunctionLine(const TPlanetaryEvent& e, const std::string& nameA, const std::string& nameB,
                                     int timeZoneHours) {
    std::string line = FitChars(StandardTimeText(e.JD, timeZoneHours) + "  " + FitChars(nameA, 8) + " - " +
                                    nameB + std::string(25, ' '),
                                44);
    line += Fixed(e.SeparationArcmin, 4, 0) + "`";
    line += "  h=" + Fixed(e.AltitudeA, 5, 1) + "  az=" + Fixed(e.AzimuthA, 6, 1);
    line += "  hs=" + Fixed(e.SunAltitude, 6, 1) + "  elong=" + Fixed(e.ElongationB, 6, 1);
    return line;
}

std::string PlanetaryLineInLanguage(const std::string& line, bool english) {
    if (!line.empty() && line[0] == ' ') {
        // The title: the site, ": " and the zone of the times.
        const std::string from = english ? ": czas zimowy, " : ": winter time, ";
        const std::string to = english ? ": winter time, " : ": czas zimowy, ";
        const size_t at = line.rfind(from);
        return at == std::string::npos ? line : line.substr(0, at) + to + line.substr(at + from.size());
    }
    // A result line: "yyyy mm dd  hh:mm:ss  " and the names in their fields around " - ".
    constexpr size_t A = 22, AWidth = 8, B = 33, BWidth = 11;
    if (line.size() < B + BWidth || line.compare(A + AWidth, 3, " - ") != 0) return line;
    auto inLanguage = [english](const std::string& field, size_t width) -> std::optional<std::string> {
        const std::string name = field.substr(0, field.find_last_not_of(' ') + 1);
        for (int n : {1, 2, 4, 5, 6, 7, 8, 9})
            if (name == BodyNameIn(n, !english) || name == BodyNameIn(n, english))
                return FitChars(BodyNameIn(n, english), width);
        return std::nullopt;
    };
    const auto a = inLanguage(line.substr(A, AWidth), AWidth);
    const auto b = inLanguage(line.substr(B, BWidth), BWidth);
    if (!a || !b) return line;
    return line.substr(0, A) + *a + " - " + *b + line.substr(B + BWidth);
}

// --- the landmark finder ------------------------------------------------------------------

double LandmarkDistance(int body, double altitude, double azimuth, double jdUT, const TSite& site) {
    const TSkyFrame frame = FrameAt(jdUT, site);
    const sky::TApparentPlace p =
        sky::ApparentPlace(body, frame, EarthOf(frame, body != sky::BodyMoonNumber), Positions());
    const sky::THorizontal h = frame.Horizontal(p.Astrometric, true);
    const double d = sky::DegreesToRadians;
    const double hl = altitude * d, al = azimuth * d, hb = h.Altitude * d, ab = h.Azimuth * d;
    const double c = std::sin(hl) * std::sin(hb) + std::cos(hl) * std::cos(hb) * std::cos(al - ab);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

std::optional<TLandmarkApproach> NextLandmarkApproach(int body, double altitude, double azimuth, double from,
                                                      const TSite& site) {
    auto distance = [&](double jd) { return LandmarkDistance(body, altitude, azimuth, jd, site); };
    // A minimum between three samples: smaller than both neighbours.
    auto scan = [](TGridSamples& s, long rounds, auto&& d) -> std::optional<long> {
        auto at = [&](long k) { return s.Get(k, d); };
        for (long k = 0; k < rounds; ++k)
            if (at(k) > at(k + 1) && at(k + 2) > at(k + 1)) return k;
        return std::nullopt;
    };
    TGridSamples hourly(from, 1.0 / 24.0);
    const auto hour = scan(hourly, 72, distance);
    if (!hour) return std::nullopt;
    TGridSamples fine(hourly.Instant(*hour), 1.0 / 2880.0);
    const auto step = scan(fine, 240, distance);
    if (!step) return std::nullopt;
    return TLandmarkApproach{fine.Instant(*step + 1), fine.Get(*step + 1, distance)};
}

double LandmarkNumber(const std::string& text) {
    // A decimal point, as the English display writes numbers, reads as the decimal comma.
    std::string number = text;
    std::replace(number.begin(), number.end(), '.', ',');
    try {
        return static_cast<double>(vcl::StrToFloat(number));
    } catch (const vcl::EConvertError&) {
        throw vcl::EConvertError("'" + text + "' is not a valid floating point value");
    }
}

}  // namespace events
