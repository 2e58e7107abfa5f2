#include "chart/model/parameter_sets.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "chart/model/map_settings.h"
#include "state/columns.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace chart {

namespace {

// Lines `from` to `to` (1-based) of the settings file's layout.
void AddKonf(std::vector<const char*>& out, int from, int to) {
    const auto& konf = KonfLayout();
    for (int line = from; line <= to; ++line) out.push_back(konf[static_cast<size_t>(line - 1)]);
}

std::string Trimmed(std::string_view s) {
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

void AddLimits(std::vector<const char*>& out) {
    for (const char* c : LimitsLayout()) out.push_back(c);
}

}  // namespace

std::string ParameterSetFileName(int n) { return "./parametry_" + vcl::IntToStr(n) + ".txt"; }
std::string PresetFileName(const std::string& abbreviation) {
    return "./gwiazdozbiory/gw_" + abbreviation + "_new.txt";
}
std::string DefaultCentringFileName(const std::string& abbreviation) {
    return "./gwiazdozbiory\\gw_" + abbreviation + "_ob.txt";
}

const std::initializer_list<int> ParameterSetLinesNotRead = {87, 88, 89, 93};
const std::initializer_list<int> PresetLinesNotRead = {99};

const std::vector<const char*>& ParameterSetLayout() {
    static const std::vector<const char*> layout = [] {
        std::vector<const char*> l = {"SpinEdit33", "SpinEdit37"};
        AddKonf(l, 1, 59);
        AddKonf(l, 64, 95);
        AddLimits(l);
        AddKonf(l, 96, 101);
        return l;
    }();
    return layout;
}

const std::vector<const char*>& PresetLayout() {
    static const std::vector<const char*> layout = [] {
        std::vector<const char*> l = {"Edit2", nullptr};
        AddKonf(l, 60, 65);
        for (const char* c : {"SpinEdit48", "SpinEdit50", "RadioButton9", "RadioButton1"}) l.push_back(c);
        l.push_back(nullptr);
        AddKonf(l, 1, 59);
        AddKonf(l, 66, 88);
        AddKonf(l, 92, 95);
        AddLimits(l);
        l.push_back("CheckBox42");
        AddKonf(l, 96, 101);
        return l;
    }();
    return layout;
}

std::vector<const char*> ReadingLayout(const std::vector<const char*>& layout, std::initializer_list<int> notRead) {
    std::vector<const char*> l = layout;
    for (int line : notRead) l[static_cast<size_t>(line - 1)] = nullptr;
    return l;
}

bool IsConstellationAbbreviation(const std::string& abbr) {
    if (abbr.size() != 3 ||
        !std::all_of(abbr.begin(), abbr.end(), [](unsigned char ch) { return std::isalpha(ch) != 0; }))
        return false;
    return std::find(ConstellationAbbrevs + 1, ConstellationAbbrevs + ConstellationCount + 1, abbr) !=
           ConstellationAbbrevs + ConstellationCount + 1;
}

std::string AbbreviationOfListLine(const std::string& line) {
    // Columns are characters: the Polish names before the abbreviation hold letters of two bytes.
    const std::string abbr(shell::Cols(line, 39, 41));
    return IsConstellationAbbreviation(abbr) ? abbr : std::string();
}

std::string ConstellationChartName(const std::string& abbreviation) {
    std::string name = "gwiazdozbior_" + abbreviation;
    for (char& ch : name)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return name;
}

TDefaultCentring ReadDefaultCentring(const std::string& file) {
    std::vector<std::string> lines = vcl::ReadAllLines(file);
    lines.resize(std::max<size_t>(lines.size(), 6));  // lines past the end read as empty
    TDefaultCentring d;
    d.Title = lines[0];
    d.Latin = lines[1];
    if (lines[2] == "S" || lines[2] == "N") d.Hemisphere = lines[2][0];
    d.Dec = vcl::FileFloat(lines[3], file, 4, -90, 90);
    d.RA = vcl::FileFloat(lines[4], file, 5, 0, 24);
    d.Range = vcl::FileFloat(lines[5], file, 6, 0, 28);
    return d;
}

std::string CentringTitle(const TDefaultCentring& d, const std::string& abbreviation, bool english,
                          const std::string& namesFile) {
    if (!english) return d.Title;
    std::vector<std::string> names;
    try {
        names = vcl::ReadAllLines(namesFile);
    } catch (const vcl::EInOutError&) {
    }
    // The names file's lines: the name in columns 18 to 38, the abbreviation in 39 to 41.
    for (const std::string& line : names)
        if (AbbreviationOfListLine(line) == abbreviation) {
            const std::string name = Trimmed(shell::Cols(line, 18, 38));
            if (!name.empty()) return name;
        }
    const std::string latin = Trimmed(d.Latin);
    return latin.empty() ? d.Title : latin;
}

TAutomaticRange AutomaticRange(long double dec, long double p) {
    TAutomaticRange a;
    a.Conic = dec > 55;
    if (dec <= 55) a.Hours = p < 40 ? 7.2239L - 0.1343L * p : 2.0667L - 0.0074L * p;
    else if (dec <= 70) a.Hours = p < 40 ? 16.18L - 0.3032L * p : 5.4745L - 0.0301L * p;
    else a.Hours = p < 120 ? 15.8L - 0.1238L * p : 3.31L - 0.0077L * p;
    if (a.Hours > 24) a.Hours = 24;
    return a;
}

TRangeSpins RangeSpinsCutToTens(long double hours) {
    const long double whole = vcl::Trunc(hours);
    return {static_cast<int32_t>(whole), static_cast<int32_t>(vcl::Trunc((hours - whole) * 6) * 10)};
}

TTrackCentring TrackCentring(const std::vector<TTrackPoint>& points) {
    long double minRA = 24, maxRA = 0, minDec = 90, maxDec = -90;
    for (const TTrackPoint& p : points) {
        minRA = std::min(minRA, p.RA);
        maxRA = std::max(maxRA, p.RA);
        minDec = std::min(minDec, p.Dec);
        maxDec = std::max(maxDec, p.Dec);
    }
    long double spanRA = maxRA - minRA;
    if (spanRA >= 12) {
        // Across 0 h: the box runs from the smallest hour above 12 to the largest below it.
        minRA = 24;
        maxRA = 0;
        for (const TTrackPoint& p : points) {
            if (p.RA > 12) minRA = std::min(minRA, p.RA);
            if (p.RA < 12) maxRA = std::max(maxRA, p.RA);
        }
        spanRA = 24 - minRA + maxRA;
    }
    TTrackCentring t;
    t.CentreRA = minRA + spanRA / 2;
    if (t.CentreRA >= 24) t.CentreRA -= 24;
    const long double spanDec = maxDec >= 0 ? maxDec - minDec : std::fabs(minDec) - std::fabs(maxDec);
    t.CentreDec = minDec + spanDec / 2;
    t.Range = (spanRA * 15 >= spanDec ? spanRA : spanDec / 10) + 1.2L;
    return t;
}

TRangeSpins TrackRangeSpins(long double hours) {
    const long double whole = vcl::Trunc(hours);
    const int64_t minutes = vcl::Trunc((hours - whole) * 60);
    return {static_cast<int32_t>(whole), static_cast<int32_t>(minutes / 10 * 10 + 10)};
}

}  // namespace chart
