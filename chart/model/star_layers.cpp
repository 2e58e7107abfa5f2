#include "chart/model/star_layers.h"

#include <algorithm>
#include <cmath>

#include "chart/model/chart_globals.h"
#include "chart/model/greek_letters.h"
#include "state/columns.h"
#include "state/display_switches.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/textfile.h"

namespace chart {

using shell::Col;
using shell::Cols;
using shell::IntField;
using shell::IsBlank;
using shell::NumField;

namespace {

bool Near(TChartPoint p) {
    return p.X >= -FigureNearMargin && p.X <= ChartWidth + FigureNearMargin && p.Y >= -FigureNearMargin &&
           p.Y <= ChartHeight + FigureNearMargin;
}

bool Digit(char c, char first, char last) { return c >= first && c <= last; }

bool Begins(std::string_view text, std::string_view word) { return text.substr(0, word.size()) == word; }

constexpr std::string_view PleiadesStars[] = {"Pleione", "Maia",     "Atlas",   "Merope", "Electra",
                                              "Celaeno", "Taygeta",  "Asterope", "Sterope", "Alcyone"};
// The Flamsteed numbers of the Pleiades in Taurus (24 lies outside the cluster).
constexpr std::string_view PleiadesNumbers[] = {" 16", " 17", " 18", " 19", " 20", " 21",
                                                " 22", " 23", " 25", " 26", " 27", " 28"};

template <class List>
bool AnyOf(const List& list, const auto& test) {
    for (std::string_view w : list)
        if (test(w)) return true;
    return false;
}

}  // namespace

TSkyPoint FigurePoint(std::string_view line) {
    long double ra = NumField(Cols(line, 3, 9));
    if (Col(line, 2) != ' ') ra += 10 * IntField(Cols(line, 2, 2));
    long double dec = NumField(Cols(line, 18, 24));
    const char tens = Col(line, 17);
    if (tens == '-') dec = -dec;
    if (Digit(tens, '1', '8')) dec += 10 * (tens - '0');
    if (Col(line, 16) == '-') dec = -dec;
    return {ra, dec};
}

std::vector<TChartSegment> FigureLayer(const TChartParams& chart, const std::string& file) {
    std::vector<TChartSegment> out;
    int32_t index = 0;
    TChartPoint previous;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        if (Col(line, 1) == 'K') {
            index = 0;
            return true;
        }
        ++index;
        const TSkyPoint s = FigurePoint(line);
        const TChartPoint p = ProjectChartPoint(chart, s.RaHours, s.DecDegrees);
        ChartClipMargin = FigureNearMargin;
        if (index > 1 && Near(p) && std::abs(previous.X - p.X) < FigureJumpLimit &&
            std::abs(previous.Y - p.Y) < FigureJumpLimit)
            out.push_back({previous, p});
        previous = p;
        return true;
    });
    return out;
}

std::vector<TStarDisc> StarLayer(const TChartParams& chart, int32_t rangeTenths,
                                 const std::function<int32_t(long double)>& radius) {
    std::vector<TStarDisc> out;
    const bool twelve = rangeTenths >= 100;
    const long double limit = rangeTenths / 10.0L;
    constexpr long double Ceiling = 9.99999L;
    if (twelve) shell::NeedFaintStarZones();
    for (int z = 1; z <= StarZoneCount; ++z) {
        const std::vector<TStarRecord>& stars = twelve ? StarZones12[z] : StarZones[z];
        const int32_t count = twelve ? StarZoneLineCount12[z] : StarZoneLineCount[z];
        const size_t last = std::min<size_t>(count > 0 ? count : 0, stars.empty() ? 0 : stars.size() - 1);
        for (size_t k = 1; k <= last; ++k) {
            const TStarRecord& s = stars[k];
            if (!s.Valid) {
                const std::string& file = twelve ? StarZoneFileNames12[z] : StarZoneFileNames[z];
                throw vcl::EConvertError("a star line is not a number" + vcl::FileLineText(file, static_cast<long>(k)));
            }
            const long double m = s.Magnitude;
            if (!twelve && m > Ceiling) continue;
            if (m > limit) continue;
            const TChartPoint p = ProjectChartPoint(chart, s.RaHours, s.DecDegrees);
            if (p.X < 0 || p.X > ChartWidth || p.Y < 0 || p.Y > ChartHeight) continue;
            if (!twelve && !(m < Ceiling)) continue;
            out.push_back({p, radius(m), m});
        }
    }
    return out;
}

std::string PleiadesName(const std::string& language) { return language == "english" ? "Pleyades" : "Plejady"; }

std::vector<TStarLabelDraw> StarLabelLayer(const TChartParams& chart, const TPageRect& page,
                                           const std::vector<TStarLabelLine>& lines, const TStarLabelOptions& o,
                                           const std::function<int32_t(long double)>& radius,
                                           const std::function<int32_t(const std::string&)>& doubles) {
    std::vector<TStarLabelDraw> out;
    out.reserve(lines.size());
    for (const TStarLabelLine& s : lines) {
        TStarLabelDraw d;
        const TChartPoint p = ProjectChartPoint(chart, s.RaHours, s.DecDegrees);
        const auto at = [&](TLabelOffset off) { return TChartPoint{p.X + off.X, p.Y + off.Y}; };
        if (!IsBlank(std::string_view(s.Name).substr(0, 4))) {
            d.NameStep = true;
            const bool pleiad = AnyOf(PleiadesStars, [&](std::string_view w) { return Begins(s.Name, w); });
            const bool shown = o.Pleiades || !pleiad;
            if (s.Magnitude < o.NameLimit) {
                if (o.Names && shown) d.Names.push_back({at(s.NameOffset), s.Name});
                if (!o.Pleiades && Begins(s.Name, "Taygeta")) {
                    const TChartPoint q = at(s.NameOffset);
                    d.Names.push_back({{q.X + 8, q.Y}, PleiadesName(o.Language)});
                }
            }
        }
        if (o.Bayer) {
            d.BayerStep = true;
            if (s.Bayer != "   " && o.BayerLimit > s.WholeMagnitude && InsidePage(p, page)) {
                const std::optional<char> glyph = GreekGlyph(s.Bayer);
                d.Bayer.push_back({at(s.BayerOffset), (glyph ? std::string(1, *glyph) : std::string()) + s.BayerIndex});
            }
        }
        if (o.Flamsteed) {
            d.FlamsteedStep = true;
            if (s.Flamsteed != "   ") {
                const bool pleiad = s.Constellation == "Tau" &&
                                    AnyOf(PleiadesNumbers, [&](std::string_view w) { return s.Flamsteed == w; });
                const bool shown = o.Pleiades || !pleiad;
                if (s.Magnitude < o.FlamsteedLimit && shown && InsidePage(p, page) && (!o.Bayer || s.Bayer == "   "))
                    d.Flamsteed.push_back({at(s.FlamsteedOffset), s.Flamsteed});
            }
        }
        d.Star = p;
        d.Constellation = s.Constellation;
        d.Magnitude = s.Magnitude;
        const int32_t whole = radius(s.WholeMagnitude);
        d.Radius = std::max(whole, radius(s.Magnitude));
        const int32_t half = whole + 3;
        d.Stroke = {{p.X - half, p.Y}, {p.X + half, p.Y}};
        d.Strokes = doubles(s.Key);
        out.push_back(std::move(d));
    }
    return out;
}

TDoubleStarLine ParseDoubleStarLine(std::string_view line) {
    TDoubleStarLine d;
    long double ra = IntField(Cols(line, 17, 18)) + NumField(Cols(line, 20, 23)) / 60;
    if (ra > 24) ra -= 24;
    long double dec = IntField(Cols(line, 27, 28)) + IntField(Cols(line, 30, 31)) / 60.0L;
    if (Col(line, 26) == '-') dec = -dec;
    d.Place = {ra, dec};
    const std::string_view wide = Cols(line, 62, 66);
    const std::string_view separation = IsBlank(wide) ? Cols(line, 55, 59) : wide;
    d.Separation = NumField(separation);
    const std::string_view primary = Cols(line, 74, 79), secondary = Cols(line, 88, 92);
    d.Primary = IsBlank(primary) ? 120.0L : NumField(primary);
    d.Secondary = IsBlank(secondary) ? 220.0L : NumField(secondary);
    d.Label = std::string(separation) + "\" " + std::string(primary) + "m " + std::string(secondary) + "m";
    return d;
}

std::vector<TCatalogueMark> DoubleStarLayer(const TChartParams& chart, const TPageRect& page, const std::string& file,
                                            const TDoubleStarFilter& f) {
    std::vector<TCatalogueMark> out;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        const TDoubleStarLine d = ParseDoubleStarLine(line);
        const TChartPoint p = ProjectChartPoint(chart, d.Place.RaHours, d.Place.DecDegrees);
        if (WithinWrittenBound(d.Primary, f.Limit) && InsidePage(p, page) &&
            WithinWrittenBounds(d.Separation, f.SeparationMin, f.SeparationMax) &&
            WithinWrittenBound(std::fabs(d.Primary - d.Secondary), f.MaxDelta))
            out.push_back({p, d.Label, d.Primary});
        return true;
    });
    return out;
}

std::string VariableMagnitudeText(std::string_view field) {
    std::string t(field);
    for (size_t n = 4; n >= 2; --n)
        if (t.size() >= n && (t[n - 1] == ' ' || t[n - 1] == ':')) t.resize(n - 1);
    return t;
}

TVariableStarLine ParseVariableStarLine(std::string_view line) {
    TVariableStarLine v;
    long double ra = IntField(Cols(line, 12, 13)) + IntField(Cols(line, 14, 15)) / 60.0L +
                     IntField(Cols(line, 16, 17)) / 3600.0L;
    if (ra > 24) ra -= 24;
    long double dec = IntField(Cols(line, 22, 23)) + IntField(Cols(line, 24, 25)) / 60.0L +
                      IntField(Cols(line, 26, 27)) / 3600.0L;
    if (Col(line, 21) == '-') dec = -dec;
    v.Place = {ra, dec};
    v.Name = std::string(Cols(line, 1, 10));
    v.Magnitude = NumField(VariableMagnitudeText(Cols(line, 49, 52)));
    return v;
}

std::vector<TCatalogueMark> VariableStarLayer(const TChartParams& chart, const TPageRect& page,
                                              const std::string& file, int32_t limit, const std::string& typeFilter) {
    std::vector<TCatalogueMark> out;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        const TVariableStarLine v = ParseVariableStarLine(line);
        const TChartPoint p = ProjectChartPoint(chart, v.Place.RaHours, v.Place.DecDegrees);
        const bool type = typeFilter.empty() || Cols(line, 30, 29 + typeFilter.size()) == typeFilter;
        if (v.Magnitude <= limit && InsidePage(p, page) && type) out.push_back({p, v.Name, v.Magnitude});
        return true;
    });
    return out;
}

}  // namespace chart
