#include "state/user_list.h"

#include <algorithm>

#include "state/columns.h"
#include "state/deep_sky.h"
#include "state/display_switches.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/collation.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/textfile.h"
#include "core/orbit_files.h"

namespace userlist {
namespace {

using shell::Col;
using shell::Cols;

// Characters of a UTF-8 text.
size_t UserCharCount(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The line holds `word` from column `col` on.
bool At(std::string_view line, size_t col, std::string_view word) {
    return Cols(line, col, col + UserCharCount(word) - 1) == word;
}

long double Value(std::string_view line, size_t a, size_t b) { return shell::NumField(Cols(line, a, b)); }

// Degrees (or hours) from whole, minutes and an optional third field divided by `third`.
struct TField {
    size_t A = 0, B = 0;
};
long double Sexagesimal(std::string_view line, TField whole, TField minutes, TField rest = {}, long double divisor = 1) {
    long double v = Value(line, whole.A, whole.B) + Value(line, minutes.A, minutes.B) / 60.0L;
    if (rest.A != 0) v += Value(line, rest.A, rest.B) / divisor;
    return v;
}

long double Signed(std::string_view line, size_t signColumn, long double v) { return Col(line, signColumn) == '-' ? -v : v; }

TPosition Sky(long double ra, long double dec) {
    TPosition p;
    p.Source = TPosition::TSource::Sky;
    p.RaHours = ra;
    p.DecDegrees = dec;
    return p;
}

// An entry of a catalogue table by the number in the line's columns; nothing outside the
// table or for an entry the loader left empty.
template <typename Entry>
TPosition TableEntry(std::string_view line, size_t a, size_t b, const Entry* table, int capacity) {
    const int32_t n = shell::IntField(Cols(line, a, b));
    if (n < 1 || n > capacity) return {};
    const Entry& e = table[n];
    if (e.RaHours == 0 && e.DecDegrees == 0) return {};
    return Sky(e.RaHours, e.DecDegrees);
}

std::string Join(std::string_view line, std::initializer_list<std::pair<size_t, size_t>> parts, std::string_view gap) {
    std::string s;
    bool first = true;
    for (const auto& [a, b] : parts) {
        if (!first) s += gap;
        s += Cols(line, a, b);
        first = false;
    }
    return s;
}

std::string Upto(std::string_view line, size_t a, size_t b) { return std::string(Cols(line, a, b)); }

struct TKindRow {
    TKind Kind;
    bool (*GoTo)(std::string_view);   // the double click's test
    bool (*Layer)(std::string_view);  // the layer's test (nullptr: the layer does not draw it)
};

const TKindRow Kinds[] = {
    {TKind::Messier, [](std::string_view l) { return At(l, 2, "Messier"); },
     [](std::string_view l) { return At(l, 2, "Messier"); }},
    {TKind::Collinder, [](std::string_view l) { return At(l, 2, "Collinder"); },
     [](std::string_view l) { return At(l, 2, "Collinder"); }},
    {TKind::Melotte, [](std::string_view l) { return At(l, 2, "Melotte"); },
     [](std::string_view l) { return At(l, 2, "Melotte"); }},
    {TKind::Herschel, [](std::string_view l) { return At(l, 2, "Herschel"); },
     [](std::string_view l) { return At(l, 2, "Herschel"); }},
    {TKind::GalaxyCluster, [](std::string_view l) { return At(l, 2, "Gromada") || At(l, 2, "Galaxy clu"); },
     [](std::string_view l) { return At(l, 2, "Gromada gal") || At(l, 2, "Galaxy clu"); }},
    {TKind::Comet, [](std::string_view l) { return At(l, 3, "omet"); }, [](std::string_view l) { return At(l, 3, "omet"); }},
    {TKind::Asteroid, [](std::string_view l) { return At(l, 2, "Asteroid"); },
     [](std::string_view l) { return At(l, 2, "Asteroid"); }},
    {TKind::Star, [](std::string_view l) { return At(l, 2, "Gwiazda") || At(l, 2, "Star"); },
     [](std::string_view l) { return At(l, 2, "Gwiazda") || At(l, 2, "Star"); }},
    {TKind::UserObject, [](std::string_view l) { return At(l, 2, "Obiekt") || At(l, 2, "Object"); },
     [](std::string_view l) { return At(l, 2, "Obiekt") || At(l, 2, "Object"); }},
    {TKind::Palomar, [](std::string_view l) { return At(l, 2, "Palomar"); },
     [](std::string_view l) { return At(l, 2, "Palomar"); }},
    {TKind::Double, [](std::string_view l) { return At(l, 2, "Podwójna") || At(l, 2, "Double"); },
     [](std::string_view l) { return At(l, 2, "Podwójna") || At(l, 2, "Double"); }},
    {TKind::Variable, [](std::string_view l) { return At(l, 2, "Zmienna") || At(l, 2, "Variable"); },
     [](std::string_view l) { return At(l, 2, "Zmienna") || At(l, 2, "Variabl"); }},
    {TKind::Asterism, [](std::string_view l) { return At(l, 2, "Asteryzm") || At(l, 2, "Asterism"); },
     [](std::string_view l) { return At(l, 2, "Asteryzm") || At(l, 2, "Asterism"); }},
    {TKind::DarkNebula, [](std::string_view l) { return At(l, 2, "SAC ciem") || At(l, 2, "SAC Dark"); },
     [](std::string_view l) { return At(l, 2, "SAC ciem") || At(l, 2, "SAC Dark"); }},
    {TKind::Ngc, [](std::string_view l) { return At(l, 2, "NGC"); }, [](std::string_view l) { return At(l, 2, "NGC"); }},
    {TKind::Ic, [](std::string_view l) { return At(l, 2, "IC "); }, [](std::string_view l) { return At(l, 2, "IC "); }},
    {TKind::Caldwell, [](std::string_view l) { return At(l, 2, "Caldwell"); },
     [](std::string_view l) { return At(l, 2, "Caldwell"); }},
    {TKind::Pulsar, [](std::string_view l) { return At(l, 2, "Pulsar"); },
     [](std::string_view l) { return At(l, 2, "Pulsar"); }},
    {TKind::Carbon, [](std::string_view l) { return At(l, 2, "Carbon"); }, nullptr},
};

std::optional<std::vector<std::string>>& SavedLines() {
    static std::optional<std::vector<std::string>> saved;
    return saved;
}

}  // namespace

std::optional<TKind> GoToKind(std::string_view line) {
    for (const TKindRow& k : Kinds)
        if (k.GoTo(line)) return k.Kind;
    return std::nullopt;
}

std::vector<TKind> LayerKinds(std::string_view line) {
    std::vector<TKind> kinds;
    for (const TKindRow& k : Kinds)
        if (k.Layer && k.Layer(line)) kinds.push_back(k.Kind);
    return kinds;
}

std::optional<int32_t> AsteroidNumberOf(std::string_view line) {
    const std::string_view tail = Cols(line, 16, 21);
    const size_t close = tail.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    return shell::IntField(Cols(line, 15, 15 + UserCharCount(tail.substr(0, close))));
}

TPosition PositionOf(TKind kind, std::string_view l) {
    switch (kind) {
        case TKind::Messier:
            return Sky(Sexagesimal(l, {34, 35}, {37, 40}), Signed(l, 42, Sexagesimal(l, {43, 44}, {46, 47})));
        case TKind::Collinder: return TableEntry(l, 12, 14, CollinderTable, CollinderCapacity);
        case TKind::Melotte: return TableEntry(l, 10, 12, MelotteTable, MelotteCapacity);
        // Columns 28-31 hold the NGC number of the Herschel object.
        case TKind::Herschel: return TableEntry(l, 28, 31, NgcTable, NgcCapacity);
        case TKind::GalaxyCluster: {
            long double ra = Sexagesimal(l, {29, 30}, {32, 33}, {34, 34}, 600);
            if (ra > 24) ra -= 24;
            return Sky(ra, Signed(l, 35, Sexagesimal(l, {36, 37}, {39, 40})));
        }
        case TKind::Comet: {
            TPosition p;
            const int32_t n = shell::IntField(Cols(l, 124, 127));
            if (n < 1 || n >= static_cast<int32_t>(CometElements().size())) return p;
            p.Source = TPosition::TSource::Comet;
            p.Number = n;
            return p;
        }
        case TKind::Asteroid: {
            TPosition p;
            const std::optional<int32_t> n = AsteroidNumberOf(l);
            if (!n || *n < 1 || *n > AsteroidCount || *n >= static_cast<int32_t>(MinorBodyElements.size())) return p;
            p.Source = TPosition::TSource::Asteroid;
            p.Number = *n;
            return p;
        }
        case TKind::Star:
        case TKind::UserObject: return Sky(Value(l, 11, 22), Signed(l, 24, Value(l, 25, 35)));
        case TKind::Palomar:
            return Sky(Sexagesimal(l, {31, 32}, {35, 36}, {39, 42}, 3600),
                       Signed(l, 46, Sexagesimal(l, {47, 48}, {52, 53}, {56, 57}, 3600)));
        case TKind::Double:
            return Sky(Sexagesimal(l, {28, 29}, {31, 34}), Signed(l, 37, Sexagesimal(l, {38, 39}, {41, 42})));
        case TKind::Variable:
            return Sky(Sexagesimal(l, {22, 23}, {24, 25}, {26, 29}, 3600),
                       Signed(l, 31, Sexagesimal(l, {32, 33}, {34, 35}, {36, 37}, 3600)));
        case TKind::Asterism:
            return Sky(Sexagesimal(l, {21, 22}, {24, 25}, {26, 26}, 600), Signed(l, 27, Sexagesimal(l, {28, 29}, {31, 32})));
        case TKind::DarkNebula:
            return Sky(Sexagesimal(l, {59, 60}, {62, 65}), Signed(l, 68, Sexagesimal(l, {69, 70}, {72, 73})));
        case TKind::Ngc:
        case TKind::Ic:
            return Sky(Sexagesimal(l, {19, 20}, {22, 25}), Signed(l, 27, Sexagesimal(l, {28, 29}, {31, 32})));
        case TKind::Caldwell:
            return Sky(Sexagesimal(l, {38, 39}, {41, 44}), Signed(l, 46, Sexagesimal(l, {47, 48}, {50, 51})));
        case TKind::Pulsar:
            return Sky(Sexagesimal(l, {9, 10}, {12, 13}, {15, 19}, 3600),
                       Signed(l, 23, Sexagesimal(l, {24, 25}, {27, 28}, {30, 34}, 3600)));
        case TKind::Carbon:
            return Sky(Sexagesimal(l, {28, 29}, {31, 32}, {34, 37}, 3600),
                       Signed(l, 40, Sexagesimal(l, {41, 42}, {44, 45}, {47, 48}, 3600)));
    }
    return {};
}

std::string TargetTitleOf(TKind kind, std::string_view l) {
    switch (kind) {
        case TKind::Messier: return Upto(l, 2, 14);
        case TKind::Collinder:
        case TKind::Melotte:
        case TKind::Herschel:
        case TKind::GalaxyCluster:
        case TKind::Caldwell: return Upto(l, 2, 15);
        case TKind::Comet: return Upto(l, 2, 13);
        case TKind::Asteroid: return Upto(l, 2, 19);
        case TKind::UserObject: return Upto(l, 38, l.size());
        case TKind::Ngc:
        case TKind::Ic: return Upto(l, 2, 10);
        default: return TargetTitle;  // unchanged
    }
}

std::string LayerLabelOf(TKind kind, std::string_view l) {
    switch (kind) {
        case TKind::Star:
            return Upto(l, 2, 9) + " mag=" + Join(l, {{44, 49}, {108, 110}, {104, 106}, {114, 116}}, " ");
        case TKind::UserObject: return Upto(l, 38, 77);
        case TKind::DarkNebula: return Join(l, {{2, 17}, {22, 26}, {34, 41}}, " ");
        case TKind::Asteroid: return Upto(l, 14, 33);
        case TKind::Comet: return Upto(l, 2, 30);
        case TKind::Messier: return Upto(l, 1, 15);
        case TKind::Collinder: return Upto(l, 2, 14);
        case TKind::Melotte: return Upto(l, 2, 12);
        case TKind::Herschel: return Upto(l, 2, 19);
        case TKind::Variable: return Join(l, {{2, 9}, {11, 17}, {40, 44}}, " ");
        case TKind::Palomar: return Upto(l, 2, 12);
        case TKind::Asterism: return Join(l, {{2, 9}, {34, 57}}, " ");
        case TKind::GalaxyCluster: return Join(l, {{2, 18}, {43, 66}}, " ");
        case TKind::Ngc: return Upto(l, 1, 16);
        case TKind::Ic: return Upto(l, 1, 15);
        case TKind::Pulsar: return Upto(l, 1, 15);
        case TKind::Caldwell: return Upto(l, 1, 18);
        case TKind::Double: return Join(l, {{2, 9}, {44, 51}, {61, 71}}, " ");
        case TKind::Carbon: return Upto(l, 2, 30);
    }
    return {};
}

TLayerSwitch LayerSwitchOf(TKind kind) {
    switch (kind) {
        case TKind::Messier: return {&ShowMessier};
        case TKind::Collinder: return {&ShowCollinder};
        case TKind::Melotte: return {&ShowMelotte};
        case TKind::Herschel: return {&ShowHerschel};
        case TKind::GalaxyCluster: return {&ShowGalaxyClusters};
        case TKind::Comet: return {&ShowComets};
        case TKind::Asteroid: return {&ShowAsteroids};
        case TKind::Double: return {&ShowDoubleStars};
        case TKind::Variable: return {&ShowVariableStars, 2};
        case TKind::Asterism: return {&ShowAsterisms};
        case TKind::DarkNebula: return {&ShowDarkNebulae};
        case TKind::Ngc: return {&ShowNgc};
        case TKind::Ic: return {&ShowIc};
        case TKind::Caldwell: return {&ShowCaldwell};
        case TKind::Pulsar: return {&ShowPulsars};
        case TKind::Carbon: return {&ShowCarbonStars};
        case TKind::Star:
        case TKind::UserObject:
        case TKind::Palomar: return {};
    }
    return {};
}

void SaveUserList(const std::vector<std::string>& lines) {
    vcl::WriteAllLines("./user_list.txt", lines);
    SavedLines() = lines;
}

bool SaveUserListIfChanged(const std::vector<std::string>& lines) {
    if (SavedLines() && *SavedLines() == lines) return false;
    // A list on disk that this run never read (a start-up that stopped before it) is kept:
    // the save at each redraw would put the empty list over it. The start-up said why.
    if (!vcl::MaySave("./user_list.txt")) return false;
    SaveUserList(lines);
    return true;
}

void NoteUserListOnDisk(const std::vector<std::string>& lines) { SavedLines() = lines; }

void ForgetSavedUserList() { SavedLines().reset(); }

void InsertSorted(std::vector<std::string>& lines, const std::string& line) {
    const auto before = [](const std::string& a, const std::string& b) { return vcl::CompareText(a, b) < 0; };
    std::stable_sort(lines.begin(), lines.end(), before);
    const auto at = std::upper_bound(lines.begin(), lines.end(), line, before);
    lines.insert(at, line);
}

}  // namespace userlist
