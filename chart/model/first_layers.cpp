/*
 * Computes the chart's first layers as plain points, segments and labels: the ecliptic, asterisms,
 * coordinate grid, constellation boundaries and names, and a satellite marker. Each function
 * projects sky positions with ProjectChartPoint and then filters them, labels and symbols mostly
 * by the page, lines by a margin and by the distance between neighbours. That distance test drops
 * segments whose ends land far apart on the chart. The ecliptic and the boundaries also depend on
 * global state, which must be set before it is read.
 */
#include "chart/model/first_layers.h"

#include <cmath>

#include "core/horizontal.h"
#include "core/transforms.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/numtext.h"
#include "state/satellite_events.h"

namespace chart {

// Walks the full circle in steps of a third of a degree, 1080 steps and the closing point. Each
// step holds its own point and says whether a line joins it to the one before, so the first has
// none.
std::vector<TEclipticStep> EclipticLayer(const TChartParams& chart, int32_t margin) {
    std::vector<TEclipticStep> steps;
    steps.reserve(1081);
    EclipticLatitudeIn = 0;
    TChartPoint previous;
    for (int k = 0; k <= 1080; ++k) {
        EclipticLongitudeIn = k / 3.0L;
        // Converts the ecliptic globals set above into ObjectRA and ObjectDec, which the
        // projection reads next; these three steps must stay in this order.
        Button12Click();
        TEclipticStep step;
        step.P = ProjectChartPoint(chart, ObjectRA, ObjectDec);
        if (k > 0) {
            const bool both = WithinMargin(previous, margin) && WithinMargin(step.P, margin);
            step.Line = both && WithinJump(previous, step.P, 800);
            // 270 steps of a third of a degree are 90 degrees, so marks can fall at 90, 180, 270
            // and 360.
            step.Mark = both && k % 270 == 0;
        }
        steps.push_back(step);
        previous = step.P;
    }
    return steps;
}

// Returns one entry for each figure, even an empty one, so the results keep the order and count of
// the input.
std::vector<TBigAsterismFigure> BigAsterismLayer(const TChartParams& chart, const TPageRect& page,
                                                 const std::vector<TBigAsterism>& figures) {
    std::vector<TBigAsterismFigure> out;
    for (const TBigAsterism& figure : figures) {
        TBigAsterismFigure f;
        TChartPoint previous;
        std::vector<TChartPoint> shown;
        for (size_t n = 0; n < figure.Points.size(); ++n) {
            const TChartPoint p = ProjectChartPoint(chart, figure.Points[n].RaHours, figure.Points[n].DecDegrees);
            if (InsidePage(p, page)) shown.push_back(p);
            // Segments do not depend on the page test, so a line that leaves the page is still
            // kept; only the label is restricted to points on the page.
            if (n > 0 && WithinJump(previous, p, 4000)) f.Segments.push_back({previous, p, 2});
            previous = p;
        }
        if (figure.Named && shown.size() >= 2) {
            long double mx = 0, my = 0;
            for (const TChartPoint& p : shown) mx += p.X, my += p.Y;
            mx /= shown.size();
            my /= shown.size();
            // Squared distance is enough for finding the nearest point. The name goes by the
            // visible point closest to the mean of the visible ones, and on a tie the earlier
            // point wins.
            const auto away = [&](TChartPoint p) { return (p.X - mx) * (p.X - mx) + (p.Y - my) * (p.Y - my); };
            TChartPoint labelPoint = shown.front();
            for (const TChartPoint& p : shown)
                if (away(p) < away(labelPoint)) labelPoint = p;
            f.Name = TChartLabel{{labelPoint.X - 50, labelPoint.Y - 50}, figure.Name};
        }
        out.push_back(std::move(f));
    }
    return out;
}

// The radius is at least 5 pixels. With the centre at (500, 400), a radius of 5 and a shift of 10,
// the name is placed at (470, 413), moved left by 3 pixels for each unit of shift.
std::vector<TSmallAsterismMark> SmallAsterismLayer(const TChartParams& chart, const TPageRect& page,
                                                   const std::vector<TSmallAsterism>& asterisms, int32_t shift) {
    std::vector<TSmallAsterismMark> out;
    for (const TSmallAsterism& a : asterisms) {
        const int64_t arcsec = vcl::Round(a.Size * 60);
        int32_t w = static_cast<int32_t>(vcl::Round(arcsec * chart.SizeScale));
        if (w < 5) w = 5;
        const TChartPoint p = ProjectChartPoint(chart, a.Place.RaHours, a.Place.DecDegrees);
        if (!InsidePage(p, page)) continue;
        out.push_back({p, w, {{p.X - 3 * shift, p.Y + 8 + w}, a.Name}});
    }
    return out;
}

TGridLayer GridLayer(const TChartParams& chart, const TPageRect& page, bool labels, int32_t fontSize) {
    TGridLayer g;
    if (labels) {
        for (int d = -8; d <= 8; ++d)
            for (int k = 0; k <= 23; ++k) {
                const TChartPoint p = ProjectChartPoint(chart, k, 10 * d);
                const int a = std::abs(d);
                if (!StrictlyInsidePage(p, page)) continue;
                // Meridians crowd together towards the poles, so labels are thinned there: every
                // second hour at 70 degrees and every fourth at 80, on both sides of the equator.
                if (a < 7 || (a == 7 && k % 2 == 0) || (a == 8 && k % 4 == 0))
                    g.DeclinationLabels.push_back(
                        {{p.X + 5, p.Y - fontSize - 6}, (d > 0 ? "+" : "") + vcl::IntToStr(10 * d) + "°"});
            }
        for (int d = -8; d <= 8; ++d)
            for (int k = 0; k <= 23; ++k) {
                const TChartPoint p = ProjectChartPoint(chart, k, 10 * d);
                if (StrictlyInsidePage(p, page))
                    g.HourLabels.push_back({{p.X - 2 * fontSize - 4, p.Y + 4}, vcl::IntToStr(k) + "h"});
            }
    }
    // Both ends must lie within the margin, and the gap between them must be small, for the piece
    // to be drawn.
    const auto join = [&](TChartPoint a, TChartPoint b, int32_t width) {
        if (WithinJump(a, b, 500) && WithinMargin(a, GridMargin) && WithinMargin(b, GridMargin))
            g.Lines.push_back({a, b, width});
    };
    // One point for each degree of right ascension, k / 15 hours; k = 360 comes back to the start
    // and closes the circle. The equator is drawn 3 wide.
    for (int d = -8; d <= 8; ++d) {
        TChartPoint previous;
        for (int k = 0; k <= 360; ++k) {
            const TChartPoint p = ProjectChartPoint(chart, k / 15.0L, 10 * d);
            if (k > 0) join(previous, p, d == 0 ? 3 : 1);
            previous = p;
        }
    }
    // Hour circles run from -80 to +80 in steps of one degree and stop short of the poles; hour 0
    // is drawn 3 wide.
    for (int h = 0; h <= 24; ++h) {
        TChartPoint previous;
        for (int d = -80; d <= 80; ++d) {
            const TChartPoint p = ProjectChartPoint(chart, h, d);
            if (d > -80) join(previous, p, h == 0 ? 3 : 1);
            previous = p;
        }
    }
    return g;
}

// The outlines come from global tables counted from 1. Both loops stop at the table's capacity as
// well as at the stored count, so a count that is too large cannot read past the end.
std::vector<TChartSegment> BoundaryLayer(const TChartParams& chart) {
    std::vector<std::vector<TChartPoint>> parts;
    for (int32_t o = 1; o <= BoundaryOutlineCount && o <= BoundaryOutlineCapacity; ++o) {
        std::vector<TChartPoint> part;
        for (int32_t k = 1; k <= BoundaryPointCount[o] && k <= BoundaryPointCapacity; ++k)
            part.push_back(ProjectChartPoint(chart, ConstellationBoundaries[o][k].RaHours,
                                             ConstellationBoundaries[o][k].DecDegrees));
        parts.push_back(std::move(part));
    }
    // Pairs are formed inside one outline only, so the end of one is never joined to the start of
    // the next.
    std::vector<TChartSegment> out;
    for (const auto& part : parts)
        for (size_t i = 1; i < part.size(); ++i)
            if (WithinJump(part[i - 1], part[i], 1300) && WithinMargin(part[i - 1], BoundaryMargin) &&
                WithinMargin(part[i], BoundaryMargin))
                out.push_back({part[i - 1], part[i], 1});
    return out;
}

// Gives a marker only within a minute of the event. The position is not tested against the page
// here, so the caller may get a point outside it.
std::optional<TSatelliteMarker> SatelliteMarker(const TChartParams& chart, const TSatelliteEvent& event,
                                                long double jd) {
    if (!event.WithinAMinute(jd)) return std::nullopt;
    const TChartPoint p = ProjectChartPoint(chart, event.CentredRA, event.CentredDec);
    return TSatelliteMarker{p, {{p.X - 50, p.Y - 32}, event.Label}};
}

std::vector<TChartLabel> ConstellationNameLayer(const TChartParams& chart, const TPageRect& page,
                                                const std::vector<TConstellationLabelPoint>& points, bool fullNames,
                                                const std::function<std::map<std::string, std::string>()>& names) {
    std::vector<TChartLabel> out;
    std::optional<std::map<std::string, std::string>> full;
    for (const TConstellationLabelPoint& n : points) {
        const TChartPoint p = ProjectChartPoint(chart, n.Place.RaHours, n.Place.DecDegrees);
        if (!InsidePage(p, page)) continue;
        std::string label = n.Abbreviation;
        if (fullNames) {
            // The table of full names is fetched at the first name that falls on the page and then
            // reused; if none does, names() is not called. An abbreviation missing from the table
            // is shown as it is.
            if (!full) full = names();
            const auto it = full->find(label);
            if (it != full->end()) label = it->second;
        }
        out.push_back({{p.X - 20, p.Y - 8}, label});
    }
    return out;
}

}  // namespace chart
