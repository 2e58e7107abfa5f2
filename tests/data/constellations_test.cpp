// Constellation boundaries, figures, name positions and names, read by their columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/data/catalogue_reader.h"
#include "vcl/runtime/codepage.h"

using namespace catalogue_test;

namespace {

// A point line of the figure file: the right ascension's tens in column 2, the rest in
// 3-9; the declination's tens in 17 with the sign in 16, or the sign in 17 without tens.
Point ReadFigurePoint(const std::string& line) {
    // The units and decimals are read first and the tens added from their own column. For Sirius
    // 6.7161 + 10 is negated to -16.7161 by the sign in column 16; negating before the tens would
    // give 3.2839. A sign in column 17 takes the place of the tens, as in -0.2991.
    double ra = Num(Cols(line, 3, 9));
    // Int throws on a blank, so an empty tens column has to be passed over here.
    if (Col(line, 2) != ' ') ra += 10 * Int(Cols(line, 2, 2));
    double dec = Num(Cols(line, 18, 24));
    const char c17 = Col(line, 17);
    if (c17 == '-') dec = -dec;
    if (c17 >= '1' && c17 <= '8') dec += 10 * (c17 - '0');
    if (Col(line, 16) == '-') dec = -dec;
    return {ra, dec};
}

// The columns are cut before the conversion: a Polish letter is one byte in Windows-1250 but two
// in UTF-8, which would shift everything behind it.
std::string NameOf(const std::string& line) { return vcl::Cp1250ToUtf8(Trim(Cols(line, 18, 37))); }

}  // namespace

TEST(Constellations, BoundaryOutlinesAreClosedAndWithinCapacity) {
    const auto outlines = ReadBoundaries(ReadLines("vm_gran_kon_2000.txt"));
    // One outline more than the 88 constellations, because Serpens lies in two separate parts.
    ASSERT_EQ(outlines.size(), 89u);
    for (size_t b = 0; b < outlines.size(); ++b) {
        SCOPED_TRACE("outline " + std::to_string(b + 1));
        const auto& o = outlines[b].points;
        // A closed triangle already takes four points, since the last repeats the first. The check
        // is fatal because front() and back() need points to exist.
        ASSERT_GE(o.size(), 4u);
        EXPECT_LE(o.size(), 1550u);
        EXPECT_DOUBLE_EQ(o.front().ra, o.back().ra);
        EXPECT_DOUBLE_EQ(o.front().dec, o.back().dec);
        for (const auto& p : o) {
            EXPECT_GE(p.ra, 0.0);
            // 24 itself is allowed on a boundary, unlike in the star positions of the figures.
            EXPECT_LE(p.ra, 24.0);
            EXPECT_GE(p.dec, -90.0);
            EXPECT_LE(p.dec, 90.0);
        }
    }
}

TEST(Constellations, BoundariesReachBothPoles) {
    const auto outlines = ReadBoundaries(ReadLines("vm_gran_kon_2000.txt"));
    double north = -90, south = 90;
    for (const auto& o : outlines) {
        for (const auto& p : o.points) {
            north = std::max(north, p.dec);
            south = std::min(south, p.dec);
        }
    }
    EXPECT_GT(north, 85.0);
    EXPECT_LT(south, -80.0);
}

TEST(Constellations, FiguresReadBackToTheirStars) {
    const auto lines = ReadLines("konst_linie2.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().substr(0, 1), "K");
    int figures = 0, points_in_figure = 0, southern_with_tens = 0, southern_without = 0;
    std::set<std::string> constellations;
    for (const auto& line : lines) {
        if (Col(line, 1) == 'K') {
            // A figure's points are counted only when the next K line comes, so the first K line
            // has nothing to check and the last figure is checked after the loop.
            if (figures) { EXPECT_GE(points_in_figure, 2) << "figure " << figures; }
            ++figures;
            points_in_figure = 0;
            constellations.insert(Cols(line, 3, 5));
            continue;
        }
        ++points_in_figure;
        const Point p = ReadFigurePoint(line);
        EXPECT_GE(p.ra, 0.0) << line;
        EXPECT_LT(p.ra, 24.0) << line;
        EXPECT_GE(p.dec, -90.0) << line;
        EXPECT_LE(p.dec, 90.0) << line;
        if (Col(line, 16) == '-') ++southern_with_tens;
        if (Col(line, 17) == '-') ++southern_without;
    }
    EXPECT_GE(points_in_figure, 2);
    EXPECT_EQ(figures, 216);
    EXPECT_EQ(constellations.size(), 88u);
    // Both ways of writing a southern sign must occur in the file, or one branch of
    // ReadFigurePoint would go untested.
    EXPECT_GT(southern_with_tens, 100);
    EXPECT_GT(southern_without, 10);

    struct Case {
        const char* hip;
        double ra, dec;
    };
    const Case stars[] = {{"HIP 27989", 5.91953, 7.4071},    // Betelgeuse
                          {"HIP 32349", 6.75248, -16.7161},  // Sirius: the sign in column 16
                          {"HIP 25930", 5.53344, -0.2991},   // Mintaka: the sign in column 17
                          {"HIP 11767", 2.52977, 89.2641}};  // Polaris
    for (const auto& s : stars) {
        // A star may stand on several lines where strokes of a figure meet; each of them must
        // match and at least one must exist.
        int found = 0;
        for (const auto& line : lines) {
            if (Trim(Cols(line, 26, 40)) != s.hip) continue;
            const Point p = ReadFigurePoint(line);
            // A sign read wrongly would put Sirius 33 degrees away. The separation also suits
            // Polaris, where 0.01 h of right ascension is only about 0.002 degrees on the sky.
            EXPECT_LT(SeparationDeg(p.ra, p.dec, s.ra, s.dec), 0.01) << line;
            ++found;
        }
        EXPECT_GE(found, 1) << s.hip;
    }
}

TEST(Constellations, NamePointsCoverEveryConstellation) {
    const auto lines = ReadLines("konst_opisy.txt");
    EXPECT_EQ(lines.size(), 89u);  // Serpens has two
    std::map<std::string, int> seen;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        ++seen[Cols(line, 1, 3)];
        const double ra = Num(Cols(line, 6, 10));
        // The sign stands apart in column 12, so it is applied to the whole number and also holds
        // for values between 0 and -1.
        const double dec = Num(Cols(line, 13, 17)) * (Col(line, 12) == '-' ? -1 : 1);
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, 24.0);
        EXPECT_GE(dec, -90.0);
        EXPECT_LE(dec, 90.0);
    }
    // Reading seen[c] adds a missing abbreviation with the count 0, which fails here. The size
    // check after it then finds abbreviations outside the list, which would make the map larger
    // than 88.
    for (const auto& c : Constellations()) EXPECT_EQ(seen[c], c == "Ser" ? 2 : 1) << c;
    EXPECT_EQ(seen.size(), 88u);
}

TEST(Constellations, EveryConstellationIsNamedInEachLanguage) {
    const auto polish = ReadLines("konstelacje.txt");
    // The file without a language in its name must equal the Polish one line for line.
    EXPECT_EQ(polish, ReadLines("konstelacje_polski.txt"));
    // The language list names exactly the files there are.
    const auto words = ReadLines("konstelacje_languages.txt");
    EXPECT_EQ(words, (std::vector<std::string>{"polski", "english", "latin"}));
    for (const auto& word : words) {
        const auto lines = ReadLines("konstelacje_" + word + ".txt");
        // Fatal, because the loop below pairs each line with the Polish line of the same index.
        ASSERT_EQ(lines.size(), 88u) << word;
        std::vector<std::string> abbrevs;
        for (size_t i = 0; i < lines.size(); ++i) {
            abbrevs.push_back(Cols(lines[i], 39, 41));
            EXPECT_FALSE(IsBlank(Cols(lines[i], 18, 37))) << word << " line " << i + 1;
            EXPECT_EQ(Col(lines[i], 38), ' ');
            // Every line in the same order in each language.
            EXPECT_EQ(Cols(lines[i], 39, 41), Cols(polish[i], 39, 41));
        }
        // This fixed order lets the name check below use an abbreviation's list position as its
        // line index.
        EXPECT_EQ(abbrevs, Constellations()) << word;
    }

    struct Case {
        const char* abbrev;
        const char* polish;
        const char* english;
        const char* latin;
    };
    // Hya and Hyi are neighbours, at indexes 41 and 42, so a shift by one line would show. The
    // accented Polish names also test the code page conversion.
    const Case cases[] = {
        {"UMa", "Wielka Niedźwiedzica", "Great Bear", "Ursa Major"},
        {"Hya", "Hydra", "Hydra", "Hydra"},
        {"Hyi", "Wąż Wodny", "Hydrus", "Hydrus"},
        {"Cas", "Kasjopeja", "Cassiopeia", "Cassiopeia"},
        {"Cru", "Krzyż Południa", "Southern Cross", "Crux"},
        {"TrA", "Trójkąt Południowy", "Southern Triangle", "Triangulum Australe"},
    };
    const auto english = ReadLines("konstelacje_english.txt");
    const auto latin = ReadLines("konstelacje_latin.txt");
    for (const auto& c : cases) {
        const auto i = std::find(Constellations().begin(), Constellations().end(), c.abbrev) - Constellations().begin();
        // An abbreviation not in the list would give index 88, one past the last line, and stops
        // the test here.
        ASSERT_LT(size_t(i), polish.size());
        EXPECT_EQ(NameOf(polish[i]), c.polish);
        EXPECT_EQ(NameOf(english[i]), c.english);
        EXPECT_EQ(NameOf(latin[i]), c.latin);
    }
}
