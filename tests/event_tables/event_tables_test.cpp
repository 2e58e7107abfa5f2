// The shipped event tables (Moon phases, eclipses, eclipse spans, Great Red Spot transits,
// phenomena of Jupiter's moons) against reference fixtures made with independent libraries,
// and in the columns the program reads them by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "events/model/event_tables.h"

namespace {

const std::string Data = std::string(VELMORA_SOURCE_DIR) + "/data/";
const std::string Fixtures = std::string(VELMORA_SOURCE_DIR) + "/tests/event_tables/fixtures/";

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f.good()) << path;
    std::vector<std::string> out;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// Columns a..b (1-based) of a line.
std::string Cols(const std::string& l, size_t a, size_t b) { return l.size() < a ? "" : l.substr(a - 1, b - a + 1); }
int Int(const std::string& l, size_t a, size_t b) { return std::stoi(Cols(l, a, b)); }

// The UT Julian day of a table line's date and time (seconds at 19-20 when column 18 holds
// the colon).
double LineJD(const std::string& l) {
    const int s = Cols(l, 18, 18) == ":" ? Int(l, 19, 20) : 0;
    return static_cast<double>(CalendarJulianDay(Int(l, 1, 4), Int(l, 6, 7), Int(l, 9, 10), Int(l, 13, 14),
                                                 Int(l, 16, 17), s));
}

double Decimal(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

struct TReference {
    std::vector<std::pair<int, double>> Phases;          // quarter, UT
    std::vector<std::pair<std::string, double>> Lunar;   // kind, UT
    std::vector<std::pair<std::string, double>> Solar;   // kind, UT
};

TReference ReadReference() {
    TReference r;
    for (const std::string& l : Lines(Fixtures + "astronomy_engine_2024_2027.txt")) {
        std::istringstream in(l);
        std::string tag, kind;
        in >> tag;
        if (tag == "P") {
            int q;
            double ut;
            in >> q >> ut;
            r.Phases.push_back({q, ut});
        } else if (tag == "L" || tag == "S") {
            double ut;
            in >> kind >> ut;
            (tag == "L" ? r.Lunar : r.Solar).push_back({kind, ut});
        }
    }
    return r;
}

bool In2024To2027(const std::string& l) { return Int(l, 1, 4) >= 2024 && Int(l, 1, 4) <= 2027; }

TEST(MoonPhaseTables, PhasesOf2024To2027WithinAMinuteOfTheReferenceInTheirOrder) {
    const TReference ref = ReadReference();
    ASSERT_GT(ref.Phases.size(), 190u);
    static const char* const eng[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    static const char* const pol[] = {"N\xF3w", "Pierwsza kwadra", "Pe\xB3nia", "Ostatnia kwadra"};  // Windows-1250
    const std::vector<std::string> english = Lines(Data + "fazy_VM_eng.txt"), polish = Lines(Data + "fazy_VM_pol.txt");
    ASSERT_EQ(english.size(), polish.size());
    std::vector<size_t> picked;
    for (size_t i = 0; i < english.size(); ++i)
        if (In2024To2027(english[i])) picked.push_back(i);
    ASSERT_EQ(picked.size(), ref.Phases.size());
    for (size_t k = 0; k < picked.size(); ++k) {
        const std::string& e = english[picked[k]];
        const std::string& p = polish[picked[k]];
        const int q = ref.Phases[k].first;
        EXPECT_EQ(Cols(e, 1, 22), Cols(p, 1, 22));
        EXPECT_EQ(e.substr(22), eng[q]) << e;
        EXPECT_EQ(p.substr(22), pol[q]) << e;
        EXPECT_EQ(q, (ref.Phases[0].first + static_cast<int>(k)) % 4) << e;  // new, first, full, last
        EXPECT_NEAR(LineJD(e), ref.Phases[k].second, 60.0 / 86400) << e;
    }
}

TEST(MoonPhaseTables, EveryLineCarriesItsYearAndMonthWhereThePanelsReadThem) {
    for (const char* name : {"fazy_VM_pol.txt", "fazy_VM_eng.txt"}) {
        const std::vector<std::string> lines = Lines(Data + name);
        EXPECT_EQ(lines.size(), 22312u) << name;
        double last = 0;
        for (const std::string& l : lines) {
            ASSERT_GE(l.size(), 23u) << name << ": " << l;
            const int y = Int(l, 1, 4), m = Int(l, 6, 7);
            ASSERT_TRUE(y >= 1700 && y <= 2150 && m >= 1 && m <= 12) << name << ": " << l;
            ASSERT_EQ(Cols(l, 5, 5) + Cols(l, 8, 8) + Cols(l, 11, 12) + Cols(l, 15, 15) + Cols(l, 18, 18) +
                          Cols(l, 21, 22),
                      "    ::  ")
                << l;
            ASSERT_GT(LineJD(l), last) << l;
            last = LineJD(l);
        }
    }
}

TEST(EclipseTables, EclipsesOf2024To2027MatchTheReferenceInNumberKindAndPeak) {
    const TReference ref = ReadReference();
    struct TCase {
        const char* File;
        const std::vector<std::pair<std::string, double>>& Reference;
        size_t EnglishFrom, EnglishTo;  // columns of the English kind
    };
    for (const TCase& c : {TCase{"lunecl_xx_xxi_cent.txt", ref.Lunar, 35, 44}, TCase{"solecl_xx_xxi_cent.txt", ref.Solar, 34, 41}}) {
        std::vector<std::string> picked;
        for (const std::string& l : Lines(Data + c.File))
            if (In2024To2027(l)) picked.push_back(l);
        ASSERT_EQ(picked.size(), c.Reference.size()) << c.File;
        for (size_t k = 0; k < picked.size(); ++k) {
            const std::string& l = picked[k];
            std::string kind = Cols(l, c.EnglishFrom, c.EnglishTo);
            kind = kind.substr(0, kind.find(' '));
            for (char& ch : kind) ch = static_cast<char>(std::tolower(ch));
            if (kind == "hybrid") EXPECT_TRUE(c.Reference[k].first == "total" || c.Reference[k].first == "annular");
            else EXPECT_EQ(kind, c.Reference[k].first) << l;
            EXPECT_NEAR(LineJD(l), c.Reference[k].second, 120.0 / 86400) << l;
        }
    }
}

// Every solar eclipse of 1700-2150 and its kind against the Swiss Ephemeris
// (fixtures/make_solar_eclipse_kinds.c), the non-central total and annular ones among them:
// those whose shadow axis misses the Earth while the umbra or antumbra still touches it.
TEST(EclipseKinds, EverySolarEclipseOf1700To2150HasTheReferencesKind) {
    struct TReferenceEclipse {
        double JD;
        std::string Kind, Central;
    };
    std::vector<TReferenceEclipse> reference;
    for (const std::string& l : Lines(Fixtures + "solar_eclipse_kinds.txt")) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream s(l);
        TReferenceEclipse e;
        s >> e.JD >> e.Kind >> e.Central;
        reference.push_back(e);
    }
    ASSERT_GT(reference.size(), 1000u);
    static const char* const names[] = {"partial", "annular", "total", "hybrid"};
    const int first = events::LunationNear(reference.front().JD) - 1, last = events::LunationNear(reference.back().JD) + 1;
    std::vector<bool> met(reference.size(), false);
    size_t nonCentral = 0;
    for (int k = first; k <= last; ++k) {
        const auto e = events::SolarEclipseAt(events::MoonPhaseInstant(k, events::TPhase::New));
        if (!e) continue;
        const double jd = events::UniversalFromTerrestrial(e->PeakTT);
        if (jd < reference.front().JD - 1 || jd > reference.back().JD + 1) continue;
        const auto r = std::find_if(reference.begin(), reference.end(),
                                    [&](const TReferenceEclipse& x) { return std::fabs(x.JD - jd) < 0.1; });
        if (r == reference.end()) {
            // The penumbra grazing the Earth (magnitude below a hundredth) is judged
            // differently by the two: the Earth's figure, the Moon's radius.
            EXPECT_LT(e->Magnitude, 0.01) << "an eclipse the reference has not: " << jd;
            continue;
        }
        met[static_cast<size_t>(r - reference.begin())] = true;
        // The instants differ by the two delta T after the measured years (minutes by 2150).
        EXPECT_NEAR(jd, r->JD, 600.0 / 86400) << r->JD;
        EXPECT_EQ(names[static_cast<int>(e->Kind)], r->Kind) << r->JD << " " << r->Central;
        if (r->Central == "noncentral" && r->Kind != "partial") {
            ++nonCentral;
            EXPECT_EQ(e->CentralSeconds, 0) << r->JD;
        }
    }
    for (size_t i = 0; i < reference.size(); ++i)
        EXPECT_TRUE(met[i]) << "an eclipse missing: " << reference[i].JD << " " << reference[i].Kind;
    EXPECT_EQ(nonCentral, 12u);
}

TEST(EclipseTables, SolarColumn47IsBlankExactlyOnThePartialEclipses) {
    const std::vector<std::string> lines = Lines(Data + "solecl_xx_xxi_cent.txt");
    ASSERT_EQ(lines.size(), 452u);
    int partial = 0, nonCentral = 0;
    for (const std::string& l : lines) {
        const bool isPartial = Cols(l, 34, 41) == "Partial ";
        partial += isPartial;
        // The non-central total and annular eclipses have no central phase either.
        const bool blank = Cols(l, 47, 47) == " ";
        nonCentral += blank && !isPartial;
        EXPECT_TRUE(blank || !isPartial) << l;
        EXPECT_EQ(Cols(l, 18, 18), ":") << l;
    }
    EXPECT_EQ(partial, 155);
    EXPECT_EQ(nonCentral, 8);
    EXPECT_EQ(Lines(Data + "lunecl_xx_xxi_cent.txt").size(), 457u);
}

// Pairs (or groups with a type line) of decimal-comma Julian days.
struct TSpan {
    double Begin, End;
    std::string Type;
};
std::vector<TSpan> Spans(const std::string& name, int group) {
    const std::vector<std::string> lines = Lines(Data + name);
    EXPECT_EQ(lines.size() % group, 0u) << name;
    std::vector<TSpan> out;
    for (size_t i = 0; i + group <= lines.size(); i += group)
        out.push_back({Decimal(lines[i]), Decimal(lines[i + 1]), group == 3 ? lines[i + 2] : ""});
    return out;
}

TEST(EclipseSpans, WithinTheirCapacitiesInOrderAndHoldingKnownEclipses) {
    const std::vector<TSpan> partial = Spans("lunecl_partial_JD.txt", 2), total = Spans("lunecl_tot_JD.txt", 2),
                             central = Spans("solecl_total.txt", 3);
    const std::vector<std::string> greatest = Lines(Data + "solecl_partial.txt");
    EXPECT_EQ(partial.size(), 290u);
    EXPECT_LE(partial.size(), 300u);
    EXPECT_EQ(total.size(), 166u);
    EXPECT_LE(total.size(), 200u);
    EXPECT_EQ(central.size(), 289u);
    EXPECT_LE(central.size(), 500u);
    EXPECT_EQ(greatest.size(), 163u);
    EXPECT_LE(greatest.size(), 500u);
    for (const auto* table : {&partial, &total, &central})
        for (const TSpan& s : *table) {
            EXPECT_LT(s.Begin, s.End);
            EXPECT_LT(s.End - s.Begin, 0.25);
        }
    for (const TSpan& s : central) EXPECT_TRUE(s.Type == "Total" || s.Type == "Annular" || s.Type == "Hybrid") << s.Type;
    for (const std::string& l : greatest) EXPECT_GT(Decimal(l), 2415000.0) << l;

    auto holding = [](const std::vector<TSpan>& t, double jd) {
        for (const TSpan& s : t)
            if (s.Begin <= jd && jd <= s.End) return &s;
        return static_cast<const TSpan*>(nullptr);
    };
    const double lunar2025 = static_cast<double>(CalendarJulianDay(2025, 3, 14, 6, 59, 0));
    EXPECT_NE(holding(partial, lunar2025), nullptr);
    EXPECT_NE(holding(total, lunar2025), nullptr);
    const TSpan* solar2026 = holding(central, static_cast<double>(CalendarJulianDay(2026, 8, 12, 17, 46, 0)));
    ASSERT_NE(solar2026, nullptr);
    EXPECT_EQ(solar2026->Type, "Total");
}

// The phenomena lines of a year file, and the fixture's.
struct TPhenomenon {
    int Moon;
    std::string Code, Phase;
    double JD;
    double Minutes = 99;
};

TEST(JupiterTables, GreatRedSpotFileHoldsFiveHundredDaysWithTheirTransits) {
    const std::vector<std::string> lines = Lines(Data + "WCP2.txt");
    ASSERT_EQ(lines.size(), 500u);
    double day = static_cast<double>(CalendarJulianDay(2026, 9, 1, 0, 0, 0));
    std::vector<double> transits;
    for (const std::string& l : lines) {
        EXPECT_EQ(static_cast<double>(CalendarJulianDay(Int(l, 1, 4), Int(l, 6, 7), Int(l, 9, 10), 0, 0, 0)), day) << l;
        std::istringstream in(l.substr(10));
        int n = 0;
        for (std::string hm; in >> hm; ++n) transits.push_back(day + (std::stoi(hm.substr(0, 2)) * 60 + std::stoi(hm.substr(3, 2))) / 1440.0);
        EXPECT_TRUE(n == 2 || n == 3) << l;
        day += 1;
    }
    // One turn of System II, 9 h 55 m 40.6 s, less the spot's drift, to the rounding minute.
    for (size_t i = 1; i < transits.size(); ++i) EXPECT_NEAR((transits[i] - transits[i - 1]) * 1440, 595.7, 1.05);
}

TEST(JupiterTables, CentralMeridianAtTheTransitsAgreesWithTheReference) {
    // The reference hands ephem the UT instant, which it takes as terrestrial time: its
    // meridian comes out low by the planet's turn in delta T (0.69 degrees in 2026) and a
    // further 0.12-0.16 degrees of its own, 0.80-0.86 degrees in all.
    int n = 0;
    for (const std::string& l : Lines(Fixtures + "ephem_2026_11.txt")) {
        std::istringstream in(l);
        std::string tag;
        double jd, cml;
        if (!(in >> tag) || tag != "C" || !(in >> jd >> cml)) continue;
        const double ours = events::JupiterCentralMeridianII(jd);
        const double d = std::remainder(cml - ours, 360.0);
        EXPECT_GT(d, -0.86) << jd;
        EXPECT_LT(d, -0.80) << jd;
        ++n;
    }
    EXPECT_GE(n, 70);
}

TEST(JupiterTables, NovemberOf2026EqualsTheReferencePhenomenaAndYearsFitThePanel) {
    static const std::map<std::string, int> months = {{"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4}, {"May", 5}, {"Jun", 6},
                                                      {"Jul", 7}, {"Aug", 8}, {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
    std::vector<TPhenomenon> ours, ref;
    for (const std::string& l : Lines(Data + "galsat_2026.txt")) {
        ASSERT_EQ(l.size(), 34u) << l;
        if (Cols(l, 21, 23) != "Nov") continue;
        std::string sat = Cols(l, 1, 3);
        const int moon = sat == "  I" ? 1 : sat == " II" ? 2 : sat == "III" ? 3 : 4;
        ours.push_back({moon, Cols(l, 6, 8), Cols(l, 10, 12),
                        static_cast<double>(CalendarJulianDay(Int(l, 25, 28), months.at(Cols(l, 21, 23)), Int(l, 18, 19),
                                                              Int(l, 30, 31), Int(l, 33, 34), 0))});
    }
    for (const std::string& l : Lines(Fixtures + "ephem_2026_11.txt")) {
        std::istringstream in(l);
        TPhenomenon p;
        std::string tag;
        if (in >> tag && tag == "E" && in >> p.Moon >> p.Code >> p.Phase >> p.JD >> p.Minutes) ref.push_back(p);
    }
    ASSERT_GT(ref.size(), 200u);
    // Every phenomenon within the two theories' differences found over the whole of 2026 and
    // the half minute of rounding: Io within two minutes; the slower moons, whose slanting
    // passes over the limb and through the shadow magnify the differences, within 2.7 (Europa),
    // 3.1 (Ganymede) and 5 minutes (Callisto). Grazing phenomena (under ten minutes) are left out.
    static const double limit[] = {0, 2.0, 2.7, 3.1, 5.0};
    int compared = 0;
    for (const TPhenomenon& r : ref) {
        if (r.Minutes >= 0 && r.Minutes < 10) continue;
        const TPhenomenon* best = nullptr;
        for (const TPhenomenon& o : ours)
            if (o.Moon == r.Moon && o.Code == r.Code && o.Phase == r.Phase &&
                (!best || std::fabs(o.JD - r.JD) < std::fabs(best->JD - r.JD)))
                best = &o;
        ASSERT_NE(best, nullptr) << r.Moon << " " << r.Code << " " << r.Phase << " " << r.JD;
        EXPECT_LE(std::fabs(best->JD - r.JD) * 1440, limit[r.Moon]) << r.Moon << " " << r.Code << " " << r.Phase << " " << r.JD;
        ++compared;
    }
    EXPECT_GT(compared, 200);
    EXPECT_EQ(ours.size(), ref.size());
    for (int year = 1990; year <= 2059; ++year) {
        const std::vector<std::string> lines = Lines(Data + "galsat_" + std::to_string(year) + ".txt");
        EXPECT_GT(lines.size(), 2500u) << year;
        EXPECT_LE(lines.size(), 4000u) << year;
    }
}

}  // namespace
