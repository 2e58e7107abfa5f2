#include "events/model/ephemeris.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "core/apparent_places.h"
#include "core/fitted_positions.h"
#include "core/minor_body_places.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/parallel.h"
#include "vcl/runtime/textfile.h"
#include "state/ephemeris_tracks.h"
#include "state/minor_bodies.h"
#include "core/orbit_files.h"

namespace events {

namespace {

constexpr int EarthBody = 3;

// Characters from..to (1-based) of a text, what lies inside it.
std::string Piece(const std::string& text, size_t from, size_t to) {
    if (text.size() < from) return {};
    return text.substr(from - 1, std::min(text.size(), to) - (from - 1));
}

// The astrometric place of the Sun, a planet or the Moon seen from the frame's site: the
// place sky::ApparentPlace gives, computed with what a table needs only. The Earth's
// velocity serves the aberration alone, so the planets take the Earth's position once and
// one light-time pass (the second pass moves a planet by under a milliarcsecond); the Moon's
// place takes the frame's velocity of the Earth (to 1%, 0.2" of aberration).
sky::TVec3 BodyPlace(int body, const sky::TSkyFrame& frame, const sky::TPositionSource& source) {
    const sky::TVec3 beta = frame.AberrationVelocity();
    sky::TEarthState earth;
    earth.TT = frame.Instant().TT;
    for (int i = 0; i < 3; ++i) earth.Velocity[i] = beta[i] * sky::LightAUPerDay;
    if (body == sky::BodyMoonNumber) return sky::ApparentPlace(body, frame, earth, source).Astrometric;
    const double tt = earth.TT;
    const sky::TVec3 e = source.Heliocentric(EarthBody, tt);
    auto minusEarth = [&e](const sky::TVec3& v) { return sky::TVec3{v[0] - e[0], v[1] - e[1], v[2] - e[2]}; };
    sky::TVec3 geo = minusEarth(source.Heliocentric(body, tt));
    if (body != sky::BodySunNumber) geo = minusEarth(source.Heliocentric(body, tt - sky::Length(geo) / sky::LightAUPerDay));
    const sky::TVec3 obs = frame.ObserverJ2000Km();
    return sky::Normalised({geo[0] - obs[0] / sky::KmPerAU, geo[1] - obs[1] / sky::KmPerAU, geo[2] - obs[2] / sky::KmPerAU});
}

// The series themselves, the Moon's with its quick sines (within 1e-10" of the others) and not
// kept between calls: a table does not ask an instant twice, and the kept values' lock would
// hold its threads up.
class TTableSeries : public sky::TPositionSource {
public:
    sky::TVec3 MoonKm(double jdTT) const override { return sky::QuickMoonGeocentricJ2000Km(jdTT); }
};

// The Moon's places a block of points asks for, computed beforehand four instants at a time
// (core/moon_theory.h): the instant of each point and the instant its light left the Moon,
// which the place itself takes as ApparentPlace does. An instant not kept is computed alone.
class TBlockMoonSeries : public TTableSeries {
public:
    void Prepare(const double* jdUT, size_t count) {
        kept_.clear();
        std::vector<double> now(count);
        for (size_t i = 0; i < count; ++i) now[i] = sky::TInstant::FromUT(jdUT[i]).TT;
        const std::vector<sky::TVec3> places = Places(now);
        std::vector<double> left(count);
        for (size_t i = 0; i < count; ++i)
            left[i] = now[i] - sky::Length(places[i]) / (sky::LightAUPerDay * sky::KmPerAU);
        const std::vector<sky::TVec3> before = Places(left);
        for (size_t i = 0; i < count; ++i) {
            kept_.push_back({now[i], places[i]});
            kept_.push_back({left[i], before[i]});
        }
    }
    sky::TVec3 MoonKm(double jdTT) const override {
        for (const TKept& k : kept_)
            if (k.jd == jdTT) return k.place;
        return TTableSeries::MoonKm(jdTT);
    }

private:
    static std::vector<sky::TVec3> Places(const std::vector<double>& jd) {
        std::vector<sky::TVec3> places(jd.size());
        for (size_t from = 0; from < jd.size(); from += LunarLanes) {
            double lanes[LunarLanes];
            sky::TVec3 out[LunarLanes];
            for (size_t i = 0; i < LunarLanes; ++i) lanes[i] = jd[std::min(from + i, jd.size() - 1)];
            sky::QuickMoonGeocentricJ2000Km(lanes, out);
            for (size_t i = 0; i < LunarLanes && from + i < jd.size(); ++i) places[from + i] = out[i];
        }
        return places;
    }
    struct TKept {
        double jd;
        sky::TVec3 place;
    };
    std::vector<TKept> kept_;
};

}  // namespace

double StartJulianDay(const std::string& text) {
    const int32_t year = vcl::StrToInt(Piece(text, 1, 4));
    const int32_t month = vcl::StrToInt(Piece(text, 6, 7));
    const int32_t day = vcl::StrToInt(Piece(text, 9, 10));
    const int32_t hour = vcl::StrToInt(Piece(text, 13, 14));
    const int32_t minute = vcl::StrToInt(Piece(text, 16, 17));
    double y = year, m = month;
    if (month <= 2) {
        y -= 1;
        m += 12;
    }
    double b = 0;
    if (year + month / 12.0 + day / 365.25 >= 1582.874) {
        const double a = std::trunc(y / 100.0);
        b = 2 - a + std::trunc(a / 4.0);
    }
    return std::trunc(365.25 * y) + std::trunc(30.6001 * (m + 1)) + day + hour / 24.0 + minute / 1440.0 + 1720994.5 +
           b;
}

bool EphemerisPointAt(const TEphemerisRequest& r, double jdUT, TEphemerisPoint& point,
                      const sky::TPositionSource& source) {
    const sky::TSkyFrame frame(sky::TInstant::FromUT(jdUT), r.Site);
    point.JD = jdUT;
    point.Value = 9999.0;
    switch (r.Kind) {
        case TEphemerisKind::Planet: {
            if (r.Body < 0 || r.Body > 10 || r.Body == 3) return false;
            const sky::TRaDec p = sky::RaDecFromVector(BodyPlace(r.Body, frame, source));
            point.RaHours = p.RaHours;
            point.DecDegrees = p.DecDegrees;
            return true;
        }
        case TEphemerisKind::Asteroid: {
            if (r.Index < 1 || r.Index > AsteroidCount || r.Index >= static_cast<int>(MinorBodyElements.size()))
                return false;
            const sky::TVec3 earth = source.Heliocentric(EarthBody, frame.Instant().TT);
            const sky::TMinorBodyPlace p =
                sky::AsteroidPlace(MinorBodyElements[static_cast<size_t>(r.Index)], sky::ObserverOf(frame, earth));
            if (!p.Positioned) return false;
            point.RaHours = p.RaHours;
            point.DecDegrees = p.DecDegrees;
            point.Value = p.Magnitude;
            return true;
        }
        case TEphemerisKind::Comet: {
            const std::vector<TCometElements>& comets = CometElements();
            if (r.Index < 1 || r.Index >= static_cast<int>(comets.size())) return false;
            const TCometElements& c = comets[static_cast<size_t>(r.Index)];
            if (c.Errors > 0) return false;
            const sky::TVec3 earth = source.Heliocentric(EarthBody, frame.Instant().TT);
            const sky::TMinorBodyPlace p = sky::CometPlace(c, sky::ObserverOf(frame, earth));
            if (!p.Positioned) return false;
            point.RaHours = p.RaHours;
            point.DecDegrees = p.DecDegrees;
            point.Value = p.Magnitude;
            return true;
        }
    }
    return false;
}

bool EphemerisRequestUsable(const TEphemerisRequest& request, double jdUT) {
    TEphemerisPoint p;
    return EphemerisPointAt(request, jdUT, p);
}

std::vector<TEphemerisPoint> ComputeEphemerisPoints(const TEphemerisRequest& request, double jd0, double stepDays,
                                                    int count, unsigned threads, std::atomic<double>* progress,
                                                    const std::atomic<bool>* cancel) {
    std::vector<TEphemerisPoint> points(static_cast<size_t>(std::max(count, 0)));
    if (points.empty()) return points;
    // The comet table is shared by the workers: read it once before they start.
    if (request.Kind == TEphemerisKind::Comet) (void)CometElements();
    // Each instant is computed from the start as the table steps it, so every point has the
    // same instant whichever thread computes it.
    std::vector<double> instants(points.size());
    double jd = jd0 - stepDays / 20.0;
    for (double& t : instants) {
        jd += stepDays / 20.0;
        t = jd;
    }
    const unsigned n = vcl::ThreadCount(threads);
    // The Earth and the body fitted over the table's instants in terrestrial time, with a day
    // on either side for delta T and the light time, when the fit costs less than the series
    // at every instant.
    sky::TFittedPositions fit;
    const TTableSeries series;
    const sky::TPositionSource* source = &series;
    const bool planet = request.Kind == TEphemerisKind::Planet;
    if (!planet || (request.Body >= 0 && request.Body <= 10 && request.Body != EarthBody)) {
        const double first = std::min(instants.front(), instants.back()) - 1;
        const double last = std::max(instants.front(), instants.back()) + 1;
        // An asteroid or a comet takes the Earth's place from the fit, its own from its orbit.
        const std::vector<int> bodies = !planet                              ? std::vector<int>{EarthBody}
                                        : request.Body == sky::BodyMoonNumber ? std::vector<int>{request.Body}
                                                                              : std::vector<int>{EarthBody, request.Body};
        // An instant asks the planetary series of the Earth and of the planet (twice, for its
        // light time) in extended precision, a node of the fit the series in double precision,
        // a few times less; the Moon's fit takes the same series as an instant.
        const size_t nodesPerInstant = request.Body == sky::BodyMoonNumber && planet ? 1 : 4 * bodies.size();
        if (sky::TFittedPositions::Pays(bodies, last - first, nodesPerInstant * instants.size())) {
            fit.Prepare(bodies, first, last, sky::TFittedPositions::J2000Places, n);
            source = &fit;
        }
    }
    // Blocks of points: enough of them for every thread to take several, each long enough to
    // outweigh handing it over.
    constexpr size_t Block = 32;
    const size_t blocks = (points.size() + Block - 1) / Block;
    std::atomic<size_t> done{0};
    const bool moonSeries = planet && request.Body == sky::BodyMoonNumber && source == &series;
    vcl::RunParallel(blocks, n, [&](size_t b) {
        if (cancel != nullptr && *cancel) return;
        const size_t from = b * Block, to = std::min(points.size(), from + Block);
        TBlockMoonSeries moon;
        const sky::TPositionSource* blockSource = source;
        if (moonSeries) {
            moon.Prepare(instants.data() + from, to - from);
            blockSource = &moon;
        }
        for (size_t i = from; i < to; ++i) {
            TEphemerisPoint& p = points[i];
            if (!EphemerisPointAt(request, instants[i], p, *blockSource))
                p = TEphemerisPoint{instants[i], 0, 0, 9999.0};
        }
        const size_t total = done += to - from;
        if (progress != nullptr) progress->store(static_cast<double>(total) / static_cast<double>(points.size()));
    });
    if (cancel != nullptr && *cancel) return {};
    return points;
}

std::string EphemerisTableLine(TEphemerisKind kind, const TEphemerisPoint& p, int cometNumber) {
    std::string line = vcl::FixedStr(p.JD, 15, 6) + "   " + vcl::FixedStr(p.RaHours, 8, 6) + "   " +
                       vcl::FixedStr(p.DecDegrees, 8, 6);
    if (kind == TEphemerisKind::Asteroid) line += "    " + vcl::FixedStr(p.Value, 5, 2);
    if (kind == TEphemerisKind::Comet) line += "  " + vcl::IntToStr(cometNumber) + "   " + vcl::FixedStr(p.Value, 5, 2);
    return line;
}

std::string TrackJulianDayText(double jd) {
    const std::string text = vcl::FixedStr(jd, 14, 6);
    // Seven digits of the whole days, then the six decimals after the point.
    const size_t point = text.find('.');
    if (point == std::string::npos) return text;
    std::string whole = text.substr(0, point);
    whole.erase(0, whole.find_first_not_of(' '));
    return whole + "," + text.substr(point + 1);
}

std::string TrackNumberText(double value) { return vcl::FloatToStr(value); }

std::vector<std::string> TrackFileLines(const TEphemerisTrack* tracks) {
    std::vector<std::string> lines;
    for (int s = 1; s <= EphemerisTrackSlots; ++s) {
        const TEphemerisTrack& t = tracks[s];
        lines.push_back(t.Name);
        lines.push_back(vcl::IntToStr(t.Steps));
        lines.push_back(vcl::IntToStr(t.StepDays));
        lines.push_back(vcl::IntToStr(t.LabelEvery));
        const int points = std::min({20 * std::max(t.Steps, 0), EphemerisPointCapacity,
                                     static_cast<int>(t.Points.size()) - 1});
        for (int i = 1; i <= points; ++i) {
            const TEphemerisPoint& p = t.Points[static_cast<size_t>(i)];
            lines.push_back(TrackJulianDayText(p.JD));
            lines.push_back(TrackNumberText(p.RaHours));
            lines.push_back(TrackNumberText(p.DecDegrees));
            lines.push_back(TrackNumberText(p.Value));
        }
    }
    return lines;
}

std::vector<std::string> EphemerisSettingsLines(const TEphemerisSettings& s) {
    const std::string line7 = s.Line ? "1" : "0";
    return {s.Start,
            s.Steps,
            s.StepDays,
            "1",
            s.Marks ? "1" : "0",
            s.Labels ? "1" : "0",
            line7,
            s.Format >= 1 && s.Format <= 3 ? vcl::IntToStr(s.Format) : line7};
}

TEphemerisSettings ReadEphemerisSettings(const std::string& file) {
    const std::vector<std::string> lines = vcl::ReadAllLines(file);
    if (lines.size() < 8) throw vcl::EInOutError(file + ": fewer than eight lines");
    TEphemerisSettings s;
    s.Start = lines[0];
    s.Steps = lines[1];
    s.StepDays = lines[2];
    s.LabelEvery = lines[3];
    s.Marks = lines[4] == "1";
    s.Labels = lines[5] == "1";
    s.Line = lines[6] == "1";
    s.Format = lines[7] == "1" ? 1 : lines[7] == "2" ? 2 : lines[7] == "3" ? 3 : 0;
    return s;
}

bool StepCountAllowed(int steps) { return steps <= MaxEphemerisSteps; }

}  // namespace events

long double EphemerisSavedJD = 0;
int32_t EphemerisPointCount = 0;
int32_t TrackLabelInterval = 1;
