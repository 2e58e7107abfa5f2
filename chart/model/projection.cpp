#include "chart/model/projection.h"

#include "chart/model/chart_globals.h"

#include <cmath>
#include <cstdlib>

#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/view_settings.h"
#include "vcl/runtime/numtext.h"

namespace chart {

namespace {

// The projection's own value of pi.
constexpr long double ChartPi = 3.1415926L;

int32_t R(long double x) { return static_cast<int32_t>(vcl::Round(x)); }

}  // namespace

TChartParams ChartParameters(const TMapSettings& s) {
    TChartParams c;
    c.CentreRA = s.Value("SpinEdit32") + s.Value("SpinEdit35") / 60.0L;
    c.CentreDec = std::abs(s.Value("SpinEdit34")) + std::abs(s.Value("SpinEdit36")) / 60.0L;
    c.North = s.Checked("RadioButton3");
    c.Range = s.Value("SpinEdit33") + s.Value("SpinEdit37") / 60.0L;
    c.Conic = s.Checked("RadioButton9");
    c.PixelsPerHour = ChartWidth / c.Range;
    c.ConeScale = std::cos(c.CentreDec * ChartPi / 180) * c.Range * 15;
    c.PoleDistance = (90 - c.CentreDec) * ChartHeight / (c.ConeScale + 0.005L);
    c.SizeScale = 1 / (50 * c.Range);
    return c;
}

TChartParams StartChartParameters(const TMapSettings& settings) {
    const TChartParams c = ChartParameters(settings);
    CentreRA = c.CentreRA;
    CentreDec = c.CentreDec;
    CrossFieldHours = c.Range;
    LastChartRange = c.Range;
    return c;
}

TChartPoint ProjectChartPoint(const TChartParams& c, long double ra, long double dec) {
    constexpr long double W = ChartWidth, H = ChartHeight;
    long double da = ra - c.CentreRA;
    if (da < -12) da += 24;
    if (da > 12) da -= 24;
    const long double theta = da * ChartPi / 12;
    if (c.Conic) {
        const int32_t off = R(c.PoleDistance - H / 2);
        const long double polar = c.North ? 90 - dec : dec + 90;
        const int32_t x = R(W / 2) - R(std::sin(theta) * (polar * W / (c.ConeScale + 0.01L)));
        const int32_t r = R(std::cos(theta) * (polar * H / (c.ConeScale + 0.01L)));
        return {x, c.North ? r - off : R(H) - (r - off)};
    }
    const int32_t x = R(W / 2) - R(da * c.PixelsPerHour);
    const long double dy = c.North ? dec - c.CentreDec : dec + c.CentreDec;
    return {x, R(H / 2) - R(dy * (c.PixelsPerHour / 15))};
}

TEquatorial EclipticToEquatorial(long double longitude, long double latitude, long double obliquity, long double pi) {
    const double beta = static_cast<double>(latitude * pi / 180);
    const double lambda = static_cast<double>(longitude * pi / 180);
    const long double e = obliquity;
    const long double sinDec = std::sin(e) * std::cos(beta) * std::sin(lambda) + std::cos(e) * std::sin(beta);
    TEquatorial out;
    out.DecDegrees = std::asin(sinDec) * 180 / pi;
    const long double tanRa = (std::cos(e) * std::sin(lambda) - std::sin(e) * std::tan(beta)) / std::cos(lambda);
    long double ra = std::atan(tanRa) * 12 / pi;
    const long double L = longitude;
    if (L == 90) ra = 6;
    else if (L == 180) ra = 12;
    else if (L == 270) ra = 18;
    else if (L == 360) ra = 0;
    else if ((L > 90 && L < 180) || (L > 180 && L < 270)) ra += 12;
    else if (L > 270 && L < 360) ra += 24;
    out.RaHours = ra;
    return out;
}

void Button12Click() {
    const TEquatorial q = EclipticToEquatorial(EclipticLongitudeIn, EclipticLatitudeIn, EclipticObliquity, PiConst);
    ObjectRA = q.RaHours;
    ObjectDec = q.DecDegrees;
}

bool InsidePage(TChartPoint p, const TPageRect& page) {
    return page.Left <= p.X && p.X <= page.Left + page.Width && page.Top <= p.Y && p.Y <= page.Top + page.Height;
}

bool StrictlyInsidePage(TChartPoint p, const TPageRect& page) {
    return page.Left < p.X && p.X < page.Left + page.Width && page.Top < p.Y && p.Y < page.Top + page.Height;
}

bool WithinMargin(TChartPoint p, int32_t m) {
    return -m < p.X && p.X < ChartWidth + m && -m < p.Y && p.Y < ChartHeight + m;
}

bool WithinJump(TChartPoint a, TChartPoint b, int32_t limit) {
    return std::abs(b.X - a.X) < limit && std::abs(b.Y - a.Y) < limit;
}

}  // namespace chart
