#include "chart/model/minor_body_layers.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/minor_body_places.h"
#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"
#include "state/display_switches.h"
#include "state/ephemeris_tracks.h"
#include "state/minor_bodies.h"
#include "core/orbit_files.h"

namespace chart {

namespace {

// With the decimal sign of the chart's language.
std::string MagnitudeText(double m) { return vcl::NumberInLanguage(vcl::FixedStr(m, 5, 2), UiLanguage == "english") + " mag"; }

std::string TwoDigits(double v) {
    const std::string s = vcl::FloatToStr(v);
    return v < 10 ? "0" + s : s;
}

const char* const RomanMonths[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

}  // namespace

int32_t ChartAsteroidCount() {
    return std::clamp<int32_t>(std::min<int32_t>(AsteroidLimit, AsteroidCount), 0,
                               static_cast<int32_t>(MinorBodyElements.size()) - 1);
}

TMinorBodyStep AsteroidStep(const TMinorBodyProcedures& procedures, double limit) {
    return [procedures, limit](int32_t i) -> std::optional<TMinorBodySighting> {
        if (!procedures.Asteroid || i < 1 || i >= static_cast<int32_t>(MinorBodyElements.size())) return std::nullopt;
        if (sky::AsteroidBrightestMagnitude(MinorBodyElements[static_cast<size_t>(i)]) >= limit) return std::nullopt;
        MinorBodyIndex = i;
        if (!procedures.Asteroid()) return std::nullopt;
        return TMinorBodySighting{AsteroidPosition.RA, AsteroidPosition.Dec, AsteroidPosition.Magnitude,
                                  CurrentAsteroidName};
    };
}

TMinorBodyStep CometStep(const TMinorBodyProcedures& procedures) {
    return [procedures](int32_t i) -> std::optional<TMinorBodySighting> {
        if (!procedures.Comet) return std::nullopt;
        MinorBodyIndex = i;
        if (!procedures.Comet()) return std::nullopt;
        return TMinorBodySighting{CometPosition.RA, CometPosition.Dec, CometPosition.Magnitude, MinorBodyNameText};
    };
}

std::vector<TMinorBodyMark> MinorBodyLayer(const TChartParams& chart, const TPageRect& page, int32_t count,
                                           double limit, bool labels, const std::string& namePrefix,
                                           const TMinorBodyStep& step) {
    std::vector<TMinorBodyMark> out;
    for (int32_t i = 1; i <= count; ++i) {
        const std::optional<TMinorBodySighting> s = step(i);
        if (!s || !(s->Magnitude < limit)) continue;
        const TChartPoint p = ProjectChartPoint(chart, s->RaHours, s->DecDegrees);
        if (!InsidePage(p, page)) continue;
        TMinorBodyMark m{p, {}, {}};
        if (labels) {
            m.Name = TChartLabel{{p.X + 8, p.Y - 12}, namePrefix + s->Name};
            m.Magnitude = TChartLabel{{p.X + 8, p.Y + 2}, "  " + MagnitudeText(s->Magnitude)};
        }
        out.push_back(std::move(m));
    }
    return out;
}

std::string TrackLabelText(const TEphemerisPoint& point, int32_t format, bool magnitude) {
    const TWorkDateTime d = DateTimeOfJulianDay(point.JD + 1.0 / 4320.0);
    const int month = static_cast<int>(d.Month);
    const std::string roman = month >= 1 && month <= 12 ? RomanMonths[month] : "";
    const std::string time = TwoDigits(d.Hour) + ":" + TwoDigits(d.Minute);
    const std::string mag = magnitude && point.Value < 999 ? MagnitudeText(point.Value) : "";
    const std::string day = vcl::FloatToStr(d.Day) + " " + roman;
    switch (format) {
        case 20:
            return "  " + vcl::FloatToStr(d.Year) + "-" + TwoDigits(d.Month) + "-" + TwoDigits(d.Day) + " " + time +
                   " UT" + (mag.empty() ? "" : "  " + mag);
        case 21: return "  " + day + " " + time + " UT   " + mag;
        case 22: return "  " + day + (mag.empty() ? "" : "  " + mag);
        default: return "";
    }
}

TChartTrack TrackLayer(const TChartParams& chart, const TPageRect& page, const TEphemerisTrack& track,
                       const TTrackPanel& panel, TChartPoint shift) {
    TChartTrack out;
    const int32_t last = 20 * track.Steps + 1;
    const int32_t points = std::min<int32_t>({last, track.PointCount, static_cast<int32_t>(track.Points.size()) - 1});
    const int32_t every = std::max<int32_t>(1, track.LabelEvery);
    int32_t sinceMark = 0, marks = 0;
    TChartPoint previous;
    for (int32_t p = 1; p <= points; ++p) {
        const TEphemerisPoint& pt = track.Points[static_cast<size_t>(p)];
        ++sinceMark;
        const TChartPoint at = ProjectChartPoint(chart, pt.RaHours, pt.DecDegrees);
        const bool inside = InsidePage(at, page);
        if (p == 1) previous = at;
        if (panel.Line) {
            if (p > 1 && inside && InsidePage(previous, page)) out.Lines.push_back({previous, at, 1});
            previous = at;
        }
        if (sinceMark == 20 || p == 1 || p == last) {
            if (panel.Marks && inside) {
                out.Marks.push_back(at);
                out.MarkedPoints.push_back(p);
            }
            sinceMark = 0;
            ++marks;
        }
        if (marks == every || p == 1) {
            marks = 0;
            if (inside && panel.Labels && panel.Format != 0) {
                const int32_t dy = panel.Format == 20 ? -7 : -6;
                out.Labels.push_back({{at.X + 8 + shift.X, at.Y + dy + shift.Y}, TrackLabelText(pt, panel.Format, panel.Magnitude)});
                out.LabelledPoints.push_back(p);
            }
        }
    }
    return out;
}

}  // namespace chart
