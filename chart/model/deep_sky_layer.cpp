/*
 * Turns deep-sky records into marks that say where a symbol stands, its size, colours and labels;
 * nothing is drawn here. DeepSkyLayer sizes and projects a record, drops it if it is off the page,
 * then finds its type in a table of kinds that gives the magnitude limit, smallest size and
 * symbol. Star-like objects and galaxy clusters bypass that table and have their own switches.
 * Galaxies also get a tilted outline, made from sines and cosines cached per thread.
 */
#include "chart/model/deep_sky_layer.h"

#include <algorithm>
#include <cmath>

#include "state/columns.h"
#include "vcl/runtime/numtext.h"

namespace chart {

namespace {

int32_t RoundDeepSky(long double x) { return static_cast<int32_t>(vcl::Round(x)); }

// One deep-sky kind: its type codes, magnitude limit, smallest half-size, colours, symbol.
struct TKind {
    std::vector<std::string_view> Types;
    // Limits and smallest sizes are pointers to option members, so one static table serves
    // whatever options a call brings.
    int32_t TDeepSkyOptions::*Limit;     // nullptr: no magnitude test
    int32_t TDeepSkyOptions::*Smallest;  // nullptr: none
    int32_t Fill;                        // 0: never filled
    int32_t Pen;
    TDsoSymbol Symbol;
    bool Galaxy = false;
    bool Open = false;
};

// Built on the first call and kept for the run, so the pointers KindOf hands out stay valid.
const std::vector<TKind>& Kinds() {
    using O = TDeepSkyOptions;
    static const std::vector<TKind> kinds = {
        {{"GALXY"}, &O::GalaxyLimit, &O::GalaxyMin, 0, 149, TDsoSymbol::Galaxy, true, false},
        {{"GLOCL", "GX+GC"}, &O::GlobularLimit, &O::GlobularMin, 156, 150, TDsoSymbol::CrossedCircle},
        {{"OPNCL", "SMCOC", "LMCOC"}, &O::OpenLimit, &O::OpenMin, 157, 151, TDsoSymbol::Circle, false, true},
        {{"BRTNB", "CL+NB", "G+C+N"}, &O::NebulaLimit, nullptr, 0, 153, TDsoSymbol::Square},
        {{"PLNNB"}, &O::NebulaLimit, &O::PlanetaryMin, 158, 152, TDsoSymbol::Circle},
        {{"SNREM"}, &O::RemnantLimit, &O::PlanetaryMin, 159, 155, TDsoSymbol::Circle},
        {{"DRKNB"}, nullptr, nullptr, 0, 154, TDsoSymbol::Square},
    };
    return kinds;
}

// Gives nullptr for a type outside the table. OBGWI and GRGAL are not in it, so such a record
// never gets a table mark besides its own small one.
const TKind* KindOf(const std::string& type) {
    for (const TKind& k : Kinds())
        if (std::find(k.Types.begin(), k.Types.end(), type) != k.Types.end()) return &k;
    return nullptr;
}

// The Caldwell label of an open cluster names the Hyades.
std::string CaldwellLabel(const TDsoLabelRecord& r, bool open, const std::string& language) {
    // The comparison is exact, including the two spaces before 41. In a language other than these
    // two the stored text is used unchanged.
    if (open && r.Caldwell == "Caldwell  41") {
        if (language == "polski") return "Caldwell 41 - Hiady";
        if (language == "english") return "Caldwell 41 - Hyades";
    }
    return r.Caldwell;
}

// The sines and cosines of the walk 0, 0.01, 0.02 ... while at most 2 pi (summed step by
// step), made again when pi differs.
struct TUnit {
    long double Sin, Cos;
};
// Holds 629 steps, from 0 to 6.28. The starting value of -1 forces the first build. The returned
// reference is good until the same thread asks with another pi, which refills the table.
const std::vector<TUnit>& Walk(long double pi) {
    thread_local std::vector<TUnit> table;
    thread_local long double madeFor = -1;
    if (madeFor != pi) {
        table.clear();
        for (long double t = 0; t <= 2 * pi; t = t + 0.01L) table.push_back({std::sin(t), std::cos(t)});
        madeFor = pi;
    }
    return table;
}

}  // namespace

// Reads the controls once, so the loop over the records need not look them up by name. The label
// language is not among them and keeps its default unless the caller sets it.
TDeepSkyOptions TDeepSkyOptions::FromSettings(const TMapSettings& s) {
    TDeepSkyOptions o;
    o.Objects = s.Checked("CheckBox7");
    o.NgcIc = s.Checked("CheckBox5");
    o.StarLike = s.Checked("CheckBox16");
    o.GalaxyClusters = s.Checked("CheckBox45");
    o.Labels = s.Checked("CheckBox18");
    o.CaldwellOnly = s.Checked("CheckBox51");
    o.Fills = s.Checked("CheckBox39");
    o.GalaxyLimit = s.Value("SpinEdit61");
    o.GlobularLimit = s.Value("SpinEdit55");
    o.OpenLimit = s.Value("SpinEdit19");
    o.NebulaLimit = s.Value("SpinEdit11");
    o.RemnantLimit = s.Value("SpinEdit16");
    o.GalaxyMin = s.Value("SpinEdit38");
    o.GlobularMin = s.Value("SpinEdit57");
    o.OpenMin = s.Value("SpinEdit42");
    o.PlanetaryMin = s.Value("SpinEdit40");
    return o;
}

// Here w and h are half-axes. At position angle 0 theta is -270 degrees, which lays w along the
// vertical; at 90 it lies along the horizontal. The number of points is fixed, so a small outline
// repeats pixels.
std::vector<TChartPoint> GalaxyOutline(TChartPoint c, int32_t w, int32_t h, long double positionAngle,
                                       long double pi) {
    long double theta = -(positionAngle + 270) * pi / 180;
    // Adds at most one turn, which leaves the sines and cosines the same apart from rounding.
    if (theta < -2 * pi) theta += 2 * pi;
    const long double c1 = std::cos(theta), s1 = std::sin(theta);
    const long double c2 = std::cos(theta + pi / 2), s2 = std::sin(theta + pi / 2);
    std::vector<TChartPoint> pixels;
    const std::vector<TUnit>& walk = Walk(pi);
    pixels.reserve(walk.size());
    for (const TUnit& t : walk) {
        // The offsets are rounded to whole pixels before the rotation and again after it; dropping
        // the first rounding would move some pixels of the outline.
        const long double a = static_cast<long double>(vcl::Round(w * t.Sin));
        const long double b = static_cast<long double>(vcl::Round(h * t.Cos));
        pixels.push_back({c.X + RoundDeepSky(a * c1 + b * c2), c.Y + RoundDeepSky(a * s1 + b * s2)});
    }
    return pixels;
}

std::vector<TDsoMark> DeepSkyLayer(const TChartParams& chart, const TPageRect& page,
                                   const std::vector<TDsoLabelRecord>& records, const TDeepSkyOptions& o,
                                   long double pi) {
    std::vector<TDsoMark> out;
    if (!o.ReadsFile()) return out;
    for (const TDsoLabelRecord& r : records) {
        // A missing size is no size: that dimension keeps the smallest half-size.
        int32_t w = 4, h = 4;
        if (r.Major) w = std::max(4, RoundDeepSky(*r.Major * chart.SizeScale));
        if (r.Minor) h = std::max(4, RoundDeepSky(*r.Minor * chart.SizeScale));
        const TChartPoint p = ProjectChartPoint(chart, r.RaHours, r.DecDegrees);
        if (!InsidePage(p, page)) continue;
        // These two kinds depend on their own check boxes and appear even when the general object
        // switch is off. No magnitude limit applies to them.
        const bool starLike = r.Type == "OBGWI" && o.StarLike;
        const bool cluster = r.Type == "GRGAL" && o.GalaxyClusters;
        if (!o.Objects && !starLike && !cluster) continue;
        // The record's own offsets shift all its labels alike, on top of the fixed distances given
        // below.
        const int32_t dy = LabelOffsetOf(r.OffsetY), dx = LabelOffsetOf(r.OffsetX);
        const auto label = [&](std::vector<TDsoLabel>& labels, int32_t colour, int32_t left, int32_t down,
                               std::string text) {
            labels.push_back({colour, {{p.X + left + dx, p.Y + down + dy}, std::move(text)}});
        };

        const TKind* kind = o.Objects ? KindOf(r.Type) : nullptr;
        // The limit is exclusive: an object exactly at it is left out. Dark nebulae have no limit
        // and pass whatever their magnitude.
        if (kind && (!kind->Limit || r.Magnitude < o.*(kind->Limit))) {
            TDsoMark m;
            m.P = p;
            m.Magnitude = r.Magnitude;
            m.Symbol = kind->Symbol;
            m.Pen = kind->Pen;
            m.Fill = o.Fills ? kind->Fill : 0;
            m.R = w;
            // Only the symbol grows to the smallest size; w stays, and the labels of kinds other
            // than galaxies are still placed from it.
            if (kind->Smallest && w < o.*(kind->Smallest)) m.R = o.*(kind->Smallest);
            // With NGC and IC objects off, only Messier objects get a symbol. The mark is still
            // stored, since it may carry a label.
            m.Drawn = o.NgcIc || r.Messier != 0;
            if (kind->Galaxy && m.Drawn) {
                // Must come before the outline and the label distances, which both use the raised
                // values. With w = 9, h = 4 and a minimum of 6 the outline is 9 by 6, a Messier
                // label stands 20 pixels down and an NGC label 14.
                w = std::max(w, o.GalaxyMin);
                h = std::max(h, o.GalaxyMin);
            }
            if (kind->Galaxy && m.Drawn) m.Pixels = GalaxyOutline(p, w, h, r.PositionAngle, pi);
            const int32_t vMessier = kind->Galaxy ? 2 * h : w, vOther = kind->Galaxy ? h : w;
            const bool numberless = r.Messier == 0 && r.Ngc == 0 && r.Ic == 0;
            // A Messier number suppresses the NGC and IC labels. Without one, an object having
            // both numbers gets both labels at the same height. The name is written only when all
            // three numbers are zero.
            if (o.Labels && !o.CaldwellOnly) {
                if (r.Messier != 0) label(m.Labels, 129, -12, 8 + vMessier, "M" + vcl::IntToStr(r.Messier));
                if (o.NgcIc && r.Messier == 0 && r.Ngc != 0) label(m.Labels, 130, -10, 8 + vOther, vcl::IntToStr(r.Ngc));
                if (o.NgcIc && r.Messier == 0 && r.Ic != 0) label(m.Labels, 131, -14, 8 + vOther, "IC " + vcl::IntToStr(r.Ic));
                if (numberless) label(m.Labels, 132, -14, 8 + w, r.Name);
                if (numberless && r.HasCaldwell())
                    label(m.Labels, 131, -14, 8 + vOther, CaldwellLabel(r, kind->Open, o.Language));
            }
            // Does not ask the Labels switch, and takes numbered objects too, unlike the Caldwell
            // label above.
            if (r.HasCaldwell() && o.CaldwellOnly)
                label(m.Labels, 131, -14, 8 + vOther, CaldwellLabel(r, kind->Open, o.Language));
            out.push_back(std::move(m));
        }

        // Star-like objects and galaxy clusters: a mark in the colour of their one label,
        // which stands 13 pixels below (and below the outline of a cluster).
        const auto small = [&](TDsoSymbol symbol, int32_t colour, int32_t half) {
            TDsoMark m;
            m.P = p;
            m.Magnitude = r.Magnitude;
            m.Symbol = symbol;
            m.Drawn = m.SmallFont = true;
            m.Pen = colour;
            m.R = half;
            label(m.Labels, colour, -14, 13 + half, r.Name);
            return m;
        };
        if (starLike) out.push_back(small(TDsoSymbol::StarMark, 132, 0));
        if (cluster) {
            TDsoMark m = small(TDsoSymbol::Octagon, 170, std::max(w, 10));
            // 0.7 is close to the sine of 45 degrees, so the slanting corners lie about as far out
            // as the straight ones: s = 10 gives d = 7. The ninth point repeats the first to close
            // the octagon.
            const int32_t s = m.R, d = RoundDeepSky(0.7L * s);
            m.Pixels = {{p.X - s, p.Y},     {p.X - d, p.Y - d}, {p.X, p.Y - s}, {p.X + d, p.Y - d},
                        {p.X + s, p.Y},     {p.X + d, p.Y + d}, {p.X, p.Y + s}, {p.X - d, p.Y + d},
                        {p.X - s, p.Y}};
            out.push_back(std::move(m));
        }
    }
    return out;
}

}  // namespace chart
