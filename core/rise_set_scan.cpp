#include "core/rise_set_scan.h"

#include <cmath>
#include <vector>

#include "core/apparent_places.h"

TRiseSetScan RiseSetScan;
int32_t ChartTimePicked = 0;

namespace {
TAltitudeChartWindow* chartWindow = nullptr;
}

void SetAltitudeChartWindow(TAltitudeChartWindow* window) { chartWindow = window; }
TAltitudeChartWindow* AltitudeChartWindow() { return chartWindow; }

namespace sky {

TTurningSky::TTurningSky(const TSkyFrame& frame) : frame_(frame) {
    // The true pole of date, in J2000 axes, then in the horizon axes of the frame.
    const TVec3 pole = frame.J2000ToTrueOfDate().Transposed() * TVec3{0, 0, 1};
    pole_ = Normalised(frame.J2000ToHorizon() * pole);
}

TVec3 TTurningSky::HorizonVectorAt(const TVec3& j2000, double days) const {
    const TVec3 v = frame_.HorizonVector(j2000);
    // Rodrigues' rotation about the pole; a positive angle carries the sky westwards.
    const double angle = 2.0 * Pi * SiderealTurnsPerDay * days;
    const double c = std::cos(angle), s = std::sin(angle);
    const TVec3& k = pole_;
    const double kv = Dot(k, v);
    const TVec3 kxv{k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
    TVec3 r;
    for (int i = 0; i < 3; ++i) r[i] = v[i] * c + kxv[i] * s + k[i] * kv * (1.0 - c);
    return r;
}

THorizontal TTurningSky::HorizontalAt(const TVec3& j2000, double days, bool refracted) const {
    THorizontal h = HorizontalFromVector(HorizonVectorAt(j2000, days));
    if (refracted) h.Altitude += RefractionForGeometric(h.Altitude);
    return h;
}

TRiseSetTimes ScanRiseSet(const TVec3& j2000, const TSite& site, double jdUT, int samples, double stepDays) {
    TRiseSetTimes out;
    const TTurningSky sky{TSkyFrame(TInstant::FromUT(jdUT), site)};
    THorizontal previous{};
    for (int i = 0; i < samples; ++i) {
        const double days = i * stepDays;
        const THorizontal h = sky.HorizontalAt(j2000, days, true);
        if (i > 0) {
            const double jd = jdUT + days;
            if (out.Rise == 0 && previous.Altitude <= 0 && h.Altitude > 0) out.Rise = jd;
            if (out.Set == 0 && previous.Altitude >= 0 && h.Altitude < 0) out.Set = jd;
            if (out.Transit == 0 && previous.Azimuth < 0 && h.Azimuth >= 0) out.Transit = jd;
        }
        previous = h;
    }
    return out;
}

namespace {

// The body's astrometric direction from the site at hourly nodes, interpolated by the cubic
// through the four nearest nodes (the Moon's diurnal parallax, a one-day wave of up to a
// degree, is followed to well under an arcsecond).
class TBodyPath {
public:
    TBodyPath(int body, const TSite& site, double jdUT, double spanDays) : jd0_(jdUT) {
        const int nodes = static_cast<int>(std::ceil(spanDays * 24.0)) + 4;
        for (int j = -1; j < nodes; ++j) {
            const TSkyFrame f(TInstant::FromUT(jdUT + j / 24.0), site);
            nodes_.push_back(ApparentPlace(body, f).Astrometric);
        }
    }
    TVec3 At(double jdUT) const {
        const double x = (jdUT - jd0_) * 24.0 + 1.0;  // position among the nodes
        int j = static_cast<int>(std::floor(x)) - 1;
        if (j < 0) j = 0;
        if (j > static_cast<int>(nodes_.size()) - 4) j = static_cast<int>(nodes_.size()) - 4;
        const double t = x - j;
        double w[4];
        for (int a = 0; a < 4; ++a) {
            w[a] = 1.0;
            for (int b = 0; b < 4; ++b)
                if (b != a) w[a] *= (t - b) / static_cast<double>(a - b);
        }
        TVec3 r{0, 0, 0};
        for (int a = 0; a < 4; ++a)
            for (int i = 0; i < 3; ++i) r[i] += w[a] * nodes_[static_cast<size_t>(j + a)][i];
        return Normalised(r);
    }

private:
    double jd0_;
    std::vector<TVec3> nodes_;
};

}  // namespace

int MinutesToBodyEvent(int body, TBodyEvent event, const TSite& site, double jdUT, int maxMinutes) {
    const double minute = 1.0 / 1440.0;
    const TBodyPath path(body, site, jdUT, maxMinutes * minute + minute);
    const TTurningSky sky{TSkyFrame(TInstant::FromUT(jdUT), site)};
    auto watched = [&](int m) {
        const THorizontal h = sky.HorizontalAt(path.At(jdUT + m * minute), m * minute, true);
        return event == TBodyEvent::Transit ? h.Azimuth : h.Altitude;
    };
    double previous = watched(1);
    for (int m = 2; m <= maxMinutes; ++m) {
        const double now = watched(m);
        const bool crossed = event == TBodyEvent::Set ? (previous >= 0 && now <= 0) : (previous <= 0 && now >= 0);
        if (crossed) return m;
        previous = now;
    }
    return 0;
}

}  // namespace sky
