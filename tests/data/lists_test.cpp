// Asterisms, galaxy clusters, and what every shipped catalogue file has in common.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/data/catalogue_reader.h"
#include "vcl/runtime/codepage.h"

using namespace catalogue_test;

namespace {

// Checks the shipped list files by column, count and name, mostly through ReadLines and Cols,
// whose columns count from 1 with both ends included. CheckListLine covers the columns that galaxy
// clusters and small asterisms share, while Names and Contains look up single names in UTF-8. The
// two language files of a list are compared index by index, so their lines must stand in the same
// order. The Windows-1250 test reads raw bytes instead, because line ends are part of what it
// checks. Each test reads its files afresh and shares no state with the others.
std::string Utf8(const std::string& cp1250) { return vcl::Cp1250ToUtf8(cp1250); }

// Galaxy-cluster and small-asterism lines share their position columns.
void CheckListLine(const std::string& line, size_t name_last) {
    SCOPED_TRACE(line);
    const double ra = RaTenths(line, 10, 13, 15);
    const double dec = DecMinutes(line, 16, 17, 20);
    // The range checks on dec cannot show that a sign was written, so column 16 is tested by
    // itself.
    EXPECT_TRUE(Col(line, 16) == '-' || Col(line, 16) == '+');
    EXPECT_GE(ra, 0.0);
    EXPECT_LT(ra, 24.0);
    EXPECT_GE(dec, -90.0);
    EXPECT_LE(dec, 90.0);
    EXPECT_FALSE(IsBlank(Cols(line, 24, name_last)));
    EXPECT_GE(Int(Cols(line, 51, 53)), 0);
    EXPECT_GT(Num(Cols(line, 56, 59)), -2.0);
}

// The name is cut from the Windows-1250 bytes first and converted last. There one character is one
// byte, so columns hold; in UTF-8 a letter such as Ś takes two bytes and would shift them.
std::vector<std::string> Names(const std::vector<std::string>& lines, size_t last) {
    std::vector<std::string> names;
    for (const auto& l : lines) names.push_back(Utf8(Trim(Cols(l, 24, last))));
    return names;
}

// Matches whole strings byte for byte, so both sides need the same encoding and the same blanks.
bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST(Lists, GalaxyClustersInBothLanguages) {
    const auto pol = ReadLines("gromady_galaktyk.txt");
    const auto eng = ReadLines("gromady_galaktyk_eng.txt");
    // Has to stop the test on a mismatch: the loop indexes eng by the size of pol.
    ASSERT_EQ(pol.size(), eng.size());
    EXPECT_GE(pol.size(), 50u);
    for (size_t i = 0; i < pol.size(); ++i) {
        CheckListLine(pol[i], 49);
        CheckListLine(eng[i], 49);
        // Columns 1-21 take in the code and the whole position, so line i is the same object in
        // both languages and only later columns may differ.
        EXPECT_EQ(Cols(pol[i], 1, 21), Cols(eng[i], 1, 21));
        EXPECT_EQ(Cols(pol[i], 3, 7), "GALCL");
    }
    const auto pl = Names(pol, 49);
    const auto en = Names(eng, 49);
    // The search panel starts with these names typed in.
    EXPECT_TRUE(Contains(pl, "Triplet Lwa"));
    EXPECT_TRUE(Contains(en, "Leo Triplet"));
    EXPECT_TRUE(Contains(en, "Coma Cluster"));
    EXPECT_TRUE(Contains(pl, "ACO 1656"));  // not "Gromada Śpiączka", a medical coma
    // Neither a wrong translation nor an English word in the Polish list.
    for (const auto& name : pl)
        for (const char* word : {"Śpiączka", "Łódź", "Group", "Cluster", "Quartet", "Chain", "'s "})
            EXPECT_EQ(name.find(word), std::string::npos) << name;
    EXPECT_TRUE(Contains(pl, "Kwartet Lwa"));
    EXPECT_TRUE(Contains(en, "Leo Quartet"));
}

// The camera panel's chip list is one file for both interface languages: its names are the
// sensors' and the formats' own (a size, an inch designation), with no word of either language.
TEST(Lists, CameraChipsReadInTheirColumnsWithNamesAlikeInBothLanguages) {
    const auto chips = ReadLines("ccd.txt");
    EXPECT_GE(chips.size(), 10u);
    for (const auto& line : chips) {
        SCOPED_TRACE(line);
        // The name starts at column 13, so a shorter line has nothing to read there.
        ASSERT_GE(line.size(), 13u);
        // Whole part and hundredths stand in separate columns: 23 and 60 give 23 + 60 / 100.0 =
        // 23.6. The divisor is a double, as integer division would drop the fraction.
        EXPECT_GT(Int(Cols(line, 1, 2)) + Int(Cols(line, 4, 5)) / 100.0, 0.0);
        EXPECT_GT(Int(Cols(line, 7, 8)) + Int(Cols(line, 10, 11)) / 100.0, 0.0);
        const std::string name = Trim(Cols(line, 13, 37));
        EXPECT_FALSE(name.empty());
        // Bytes above 0x7F fail whether char is signed (negative, below the blank) or unsigned
        // (above '~').
        for (const char c : name) EXPECT_TRUE(c >= ' ' && c <= '~') << "not written alike in both languages";
        // Splits at blanks to compare whole words; a plain search for "cal" would also hit longer
        // words that contain it.
        std::istringstream words(name);
        for (std::string word; words >> word;)
            for (const char* polish : {"cal", "cala", "cali", "klatka", "Mikro"}) EXPECT_NE(word, polish);
    }
}

TEST(Lists, SmallAsterismsFitTheirTable) {
    const auto pol = ReadLines("asteryzmy_pol.txt");
    const auto eng = ReadLines("asteryzmy_eng.txt");
    ASSERT_EQ(pol.size(), eng.size());
    EXPECT_LE(pol.size(), 30u);
    EXPECT_GE(pol.size(), 20u);
    for (size_t i = 0; i < pol.size(); ++i) {
        // Pointers spare a copy of both strings, which a braced list of the strings themselves
        // would make.
        for (const auto* line : {&pol[i], &eng[i]}) {
            // The name range is one column wider than for clusters; the check of column 50 below
            // keeps that last column blank.
            CheckListLine(*line, 50);
            EXPECT_GE(Int(Cols(*line, 1, 1)), 1);
            EXPECT_EQ(Col(*line, 63), '1');
            EXPECT_EQ(Col(*line, 50), ' ');  // the name does not run into the size
        }
        EXPECT_EQ(Cols(pol[i], 1, 21), Cols(eng[i], 1, 21));
    }
    const auto pl = Names(pol, 50);
    const auto en = Names(eng, 50);
    EXPECT_TRUE(Contains(pl, "Wieszak"));  // the search panel's first text
    EXPECT_TRUE(Contains(en, "Coathanger"));
    EXPECT_TRUE(Contains(pl, "Kaskada Kemble'a"));
    // The map captions Kemble's Cascade by the word at column 33, Orion's Belt at 32.
    bool cascade = false, belt = false;
    for (const auto& l : eng) {
        // With the name starting at column 24, "Kemble's" fills 24-31 and the blank 32, so
        // "Cascade" falls on 33-39.
        cascade |= Cols(l, 33, 39) == "Cascade";
        // Likewise "Orion" fills 24-28, "'s" 29-30 and the blank 31, which puts "Belt" on 32-35.
        belt |= Cols(l, 24, 28) == "Orion" && Cols(l, 32, 35) == "Belt";
    }
    EXPECT_TRUE(cascade);
    EXPECT_TRUE(belt);
}

TEST(Lists, LargeAsterismFiguresEndWithTheirMarker) {
    for (const char* file : {"asterisms_big_pol.txt", "asterisms_big_eng.txt"}) {
        SCOPED_TRACE(file);
        const auto lines = ReadLines(file);
        // Stops here on a short file, since front() and back() need a line to return.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front().substr(0, 4), "----");
        EXPECT_EQ(lines.back(), "====");
        int figures = 0, points = 0;
        std::vector<std::string> names;
        // Leaves out the last line, the "====" marker, which would otherwise be read as a point.
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const auto& line = lines[i];
            if (Cols(line, 1, 4) == "----") {
                // At a header, points still holds the count of the figure above it. The first
                // header has no figure above, hence the test of figures.
                if (figures) { EXPECT_GE(points, 2); }
                ++figures;
                points = 0;
                names.push_back(Utf8(Cols(line, 6, 200)));
                continue;
            }
            ++points;
            // Point lines hold decimal hours and decimal degrees, not the split fields of the
            // other lists.
            const double ra = Num(Cols(line, 1, 12));
            const double dec = Num(Cols(line, 14, 25));
            EXPECT_GE(ra, 0.0) << line;
            EXPECT_LT(ra, 24.0) << line;
            EXPECT_GE(dec, -90.0) << line;
            EXPECT_LE(dec, 90.0) << line;
        }
        // No header follows the last figure, so its points are checked after the loop.
        EXPECT_GE(points, 2);
        EXPECT_GE(figures, 50);
        // Each file has to hold the name in either language, which lets one loop body serve both.
        EXPECT_TRUE(Contains(names, "Wielki Wóz") || Contains(names, "Big Dipper (Plough)"));
        EXPECT_TRUE(Contains(names, "Trójkąt Letni") || Contains(names, "Summer Triangle"));
    }
}

TEST(Lists, EveryCatalogueFileIsWindows1250WithCrLf) {
    // Bytes that Windows-1250 leaves undefined; a tab has no place in a column file either.
    const std::string undefined = std::string("\x81\x83\x88\x90\x98\t", 6);
    std::vector<std::string> files = {
        "cat_mis_65.txt", "cat_mis_65_eng.txt", "vm_gran_kon_2000.txt", "konst_linie2.txt",
        "konst_opisy.txt", "konstelacje.txt", "konstelacje_polski.txt", "konstelacje_english.txt",
        "konstelacje_latin.txt", "konstelacje_languages.txt", "mess_2000_new.txt", "caldwell_new.txt",
        "ngc_2000_sac.txt", "ic_2000_sac.txt", "palomar.txt", "collinder.txt", "melotte.txt",
        "collinder_size.txt", "melotte_size.txt", "hershel_saguaroastro_catalogue.txt",
        "sac_ciemne_mgl.txt", "gromady_galaktyk.txt", "gromady_galaktyk_eng.txt", "asteryzmy_pol.txt",
        "asteryzmy_eng.txt", "asterisms_big_pol.txt", "asterisms_big_eng.txt"};
    for (const char* sign : {"p", "m"}) {
        for (int nn = 0; nn <= 70; nn += 5) {
            char stem[32];
            // %02d keeps the zone at two digits: sign p and 5 give sort_ccp05.
            std::snprintf(stem, sizeof stem, "sort_cc%s%02d", sign, nn);
            files.push_back(std::string(stem) + "_mod_99.txt");
            files.push_back(std::string(stem) + "_mod_12.txt");
        }
    }
    // 27 names in the list above, plus 2 signs x 15 zones (0 to 70 by 5) x 2 files = 60, make 87.
    EXPECT_EQ(files.size(), 87u);
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        // Binary mode keeps CR LF as stored; text mode on Windows would hide the CR.
        std::ifstream in(DataPath(file), std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string bytes = buffer.str();
        // Must stop on an empty file: size() - 2 below would wrap round and substr would throw.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.find_first_of(undefined), std::string::npos);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        // Every LF is preceded by CR, and no CR stands alone.
        size_t lf = 0, crlf = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ++lf;
                if (i > 0 && bytes[i - 1] == '\r') ++crlf;
            }
        }
        EXPECT_EQ(lf, crlf);
        // A lone CR shows up here: CR CR LF has lf 1 and crlf 1, but two CRs.
        EXPECT_EQ(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\r')), crlf);
    }
}

namespace {

// The search lists of the theme step match the bright-star lines that the Bayer search
// compares them with, column for column.
TEST(ThemeLists, CodesAsTheBrightStarLinesWriteThem) {
    std::vector<std::string> bayer, constellations;
    for (const auto& l : ReadLines("cat_mis_65.txt")) {
        // Stars with a blank code are skipped here, yet their constellation is still collected
        // below. Nothing is trimmed, so padding blanks count in the later comparisons.
        if (!IsBlank(Cols(l, 89, 91))) bayer.push_back(Cols(l, 89, 91));
        constellations.push_back(Cols(l, 95, 97));
    }
    const auto greek = ReadLines("greckie.txt");
    EXPECT_EQ(greek.size(), 24u);
    for (const auto& code : greek) EXPECT_TRUE(Contains(bayer, code)) << "[" << code << "]";
    std::vector<std::string> abbreviations;
    for (const char* file : {"skroty1.txt", "skroty2.txt", "skroty3.txt", "skroty4.txt"}) {
        const auto column = ReadLines(file);
        EXPECT_EQ(column.size(), 22u) << file;
        // Four files of 22 appended in this order make the 88 entries compared below, where
        // sequence matters as well as content.
        abbreviations.insert(abbreviations.end(), column.begin(), column.end());
    }
    std::vector<std::string> order;
    for (const auto& l : ReadLines("konstelacje.txt")) order.push_back(Cols(l, 39, 41));
    EXPECT_EQ(abbreviations, order);
    for (const auto& c : constellations) EXPECT_TRUE(Contains(abbreviations, c)) << c;
    const auto types1 = ReadLines("gw_zmienne_typy1.txt"), types2 = ReadLines("gw_zmienne_typy2.txt");
    // The sizes are unsigned, so a longer second list wraps to a huge number and fails: the first
    // list may be equal or one longer.
    EXPECT_LE(types1.size() - types2.size(), 1u);
    for (const char* type : {"EA", "M", "SRB", "DCEP", "RRAB"})
        EXPECT_TRUE(Contains(types1, type) || Contains(types2, type)) << type;
}

}  // namespace
