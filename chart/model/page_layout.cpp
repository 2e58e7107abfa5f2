#include "chart/model/page_layout.h"

#include <cmath>

#include "core/window_globals.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"

namespace chart {

namespace {

size_t Characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

int32_t RoundPage(long double x) { return static_cast<int32_t>(vcl::Round(x)); }

}  // namespace

int32_t StarSizeRadius(long double m, int32_t g, int32_t a, int32_t b) {
    return RoundPage((a / 10.0L) * (g / 10.0L + b / 10.0L + 0.2L - m) * 45 / g / 3);
}

int32_t StarSizeRadius(long double m, const TMapSettings& s) {
    return StarSizeRadius(m, s.Value("SpinEdit22"), s.Value("SpinEdit23"), s.Value("SpinEdit25"));
}

int32_t StarSizeDiameter(long double m, const TMapSettings& s) {
    const int32_t g = s.Value("SpinEdit22"), a = s.Value("SpinEdit23"), b = s.Value("SpinEdit25");
    return RoundPage(2 * (a / 10.0L) * (g / 10.0L + b / 10.0L + 0.2L - m) * 45 / g / 3);
}

TDiscCorners StarDiscCorners(int32_t x, int32_t y, int32_t d) {
    const int32_t h = d / 2;
    return {x - h, y - h, x - h + d, y - h + d};
}

int32_t TitleLeft(const std::string& title) { return 1000 - 7 * static_cast<int32_t>(Characters(title)); }

TTitleBlock TitleBlock(const TPageRect& page, const std::string& title, bool site, bool centre) {
    TTitleBlock b;
    b.Top = page.Top;
    if (!title.empty()) b.Top = page.Top - 40;
    if (site) b.Top = page.Top - 65;
    if (centre) b.Top = page.Top - 80;
    b.Fits = b.Top >= 0 && (title.empty() || TitleLeft(title) >= 0);
    return b;
}

const char* const FooterText = "Program: \"Velmora\"";
const char* const EpochText = "Epoka 2000.0";
const char* const EpochTextEnglish = "Epoch 2000.0";

std::string CentreRaText(long double ra, bool english) {
    return (english ? " alpha =  " : " alfa  =  ") + vcl::NumberInLanguage(vcl::FixedStr(ra, 7, 4), english);
}

std::string CentreDecText(long double dec, bool north, bool english) {
    return "delta = " + vcl::NumberInLanguage(vcl::FixedStr(north ? dec : -dec, 8, 4), english);
}

std::vector<TLegendEntry> LegendEntries(const TPageRect& page) {
    using S = TLegendSymbol;
    const int32_t left = page.Left, bottom = page.Top + page.Height;
    const int32_t y1 = bottom + 20, y2 = bottom + 53;
    return {
        {S::GalaxyRing, {left + 350, y1}, 149, 0, false, 0, "Galaktyki", 0, "Galaxies"},
        {S::GlobularCluster, {left + 480, y1}, 150, 156, false, 7, "Gromady kuliste", 0, "Globular clusters"},
        {S::Circle, {left + 660, y1}, 151, 157, false, 12, "Gromady otwarte", 0, "Open clusters"},
        {S::Circle, {left + 840, y1}, 152, 158, false, 7, "Mgławice planetarne", 0, "Planetary nebulae"},
        // Supernova remnants in the pen the chart draws them with.
        {S::Circle, {left + 1040, y1}, 155, 159, false, 7, "Pozostałości po SN", 0, "SN remnants"},
        {S::Square, {left + 480, y2}, 153, 0, true, 12, "Mgławice", 0, "Nebulae"},
        {S::Circle, {left + 350, y2}, 133, 160, false, 12, "Asteryzmy", 0, "Asterisms"},
        {S::VariableStar, {left + 600, y2}, 127, 0, true, 12, "Gw. zmienne", 127, "Variable stars"},
        {S::DoubleStar, {left + 750, y2}, 128, 0, true, 10, "Gw. podwójne", 128, "Double stars"},
        {S::StarGroup, {left + 910, y2}, 132, 0, true, 8, "Ob. gwiazdowe", 132, "Star groups"},
        {S::GalaxyCluster, {left + 1070, y2}, 170, 0, true, 8, "Grom. galaktyk", 170, "Gal. clusters"},
    };
}

TChartPoint LegendTextAt(const TLegendEntry& e) { return {e.At.X + 20, e.At.Y - 8}; }

std::vector<TChartPoint> GalaxyRingPixels(TChartPoint c, int32_t a, int32_t b, long double tilt, long double pi) {
    std::vector<TChartPoint> out;
    const long double quarter = pi * 90 / 180;
    const long double cq = std::cos(tilt + quarter), sq = std::sin(tilt + quarter);
    const long double ct = std::cos(tilt), st = std::sin(tilt);
    for (long double t = 0; t <= 2 * pi; t += 0.01L) {
        const int32_t u = RoundPage(std::sin(t) * a), v = RoundPage(std::cos(t) * b);
        out.push_back({c.X + RoundPage(cq * v + ct * u), c.Y + RoundPage(sq * v + st * u)});
    }
    return out;
}

std::vector<TChartPoint> VariableStarTriangle(TChartPoint p) {
    return {{p.X, p.Y - 12}, {p.X - 10, p.Y + 6}, {p.X + 10, p.Y + 6}, {p.X, p.Y - 12}};
}

std::vector<TChartSegment> OpenCross(TChartPoint p, int32_t o, int32_t i) {
    return {{{p.X - o, p.Y - o}, {p.X - i, p.Y - i}},
            {{p.X + o, p.Y - o}, {p.X + i, p.Y - i}},
            {{p.X + o, p.Y + o}, {p.X + i, p.Y + i}},
            {{p.X - o, p.Y + o}, {p.X - i, p.Y + i}}};
}

std::vector<TChartSegment> OpenPlus(TChartPoint p) {
    return {{{p.X, p.Y - 10}, {p.X, p.Y - 6}},
            {{p.X, p.Y + 10}, {p.X, p.Y + 6}},
            {{p.X - 10, p.Y}, {p.X - 6, p.Y}},
            {{p.X + 10, p.Y}, {p.X + 6, p.Y}}};
}

std::vector<TChartPoint> Octagon(TChartPoint p) {
    return {{p.X - 8, p.Y},     {p.X - 6, p.Y - 6}, {p.X, p.Y - 8}, {p.X + 6, p.Y - 6}, {p.X + 8, p.Y},
            {p.X + 6, p.Y + 6}, {p.X, p.Y + 8},     {p.X - 6, p.Y + 6}, {p.X - 8, p.Y}};
}

std::vector<TMagnitudeStep> MagnitudeScale(const TPageRect& page, int32_t limit, const TMapSettings& s) {
    std::vector<TMagnitudeStep> out;
    const int32_t y = page.Top + page.Height + 108;
    for (int k = 0; k <= 12 && k <= limit / 10.0L; ++k) {
        const int32_t x = page.Left + 355 + 70 * k;
        out.push_back(
            {{x, y}, StarSizeRadius(k, s), k, {{x - (k <= 9 ? 15 : 17), y - 32}, vcl::IntToStr(k) + " mag"}});
    }
    return out;
}

std::string ChartFileName(const std::string& folder, const std::string& name) {
    return "./" + folder + name + ".bmp";
}

std::string CheckedChartFileName(const TMapSettings& s) {
    const std::string& name = s.Text("Edit1");
    if (name.find_first_not_of(' ') == std::string::npos)
        throw vcl::EInOutError(UiLanguage == "english"
                                   ? "No chart file name given: type it in the \"Chart file name\" field."
                                   : "Nie podano nazwy pliku mapy: wpisz ją w polu \"Nazwa pliku mapy\".");
    const std::string file = ChartFileName(s.Text("Edit3"), name);
    vcl::ResolveName(file);  // a folder or name leading out of the program folder is refused here
    return file;
}

}  // namespace chart
