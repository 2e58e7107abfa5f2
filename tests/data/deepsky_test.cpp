// The deep-sky catalogues, read by the columns of the start-up loaders and the map layers.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/data/catalogue_reader.h"

using namespace catalogue_test;

namespace {

// Each code fills its five columns exactly, so fields are compared untrimmed and a shift by one
// column fails.
const std::set<std::string> kTypes = {"GALXY", "GALCL", "DRKNB", "OPNCL", "1STAR", "2STAR", "3STAR",
                                      "NONEX", "BRTNB", "GLOCL", "ASTER", "PLNNB", "CL+NB", "OTHER",
                                      "SNREM"};

// Right ascension in hours, declination in degrees. The zero defaults let a map create an entry
// through operator[].
struct Object {
    double ra = 0, dec = 0;
};

// A size field and its unit letter two columns on: a number with "m" or "s", or blanks.
void CheckSize(const std::string& line, size_t first, size_t last, bool required) {
    const std::string value = Cols(line, first, last);
    // An absent size ends the check before any conversion; only a field marked as required makes
    // the absence a failure.
    if (IsBlank(value)) {
        EXPECT_FALSE(required) << "no size: " << line;
        return;
    }
    EXPECT_GT(Num(value), 0.0) << line;
    // One column lies between number and unit: the field in 50 to 54 has its unit in 56, the one
    // in 58 to 62 in 64.
    const char unit = Col(line, last + 2);
    EXPECT_TRUE(unit == 'm' || unit == 's') << line;
}

void CheckPosition(const Object& o, const std::string& line) {
    EXPECT_GE(o.ra, 0.0) << line;
    // 24 h is the same direction as 0 h and must be written as 0.
    EXPECT_LT(o.ra, 24.0) << line;
    EXPECT_GE(o.dec, -90.0) << line;
    EXPECT_LE(o.dec, 90.0) << line;
}

// Messier and Caldwell lines (the same layout).
Object ReadMessierLayout(const std::string& line) {
    // The loaders' reading: whole hours and minutes and tenths of a minute.
    Object o{RaTenths(line, 24, 27, 30), DecMinutes(line, 32, 33, 36)};
    // The Caldwell loader reads the minutes with their tenths as one number.
    EXPECT_NEAR(Int(Cols(line, 24, 25)) + Num(Cols(line, 27, 30)) / 60.0, o.ra, 1e-9) << line;
    EXPECT_TRUE(kTypes.count(Cols(line, 17, 21))) << line;
    const double mag = Num(Cols(line, 40, 43));
    EXPECT_GE(mag, -1.0) << line;
    EXPECT_LE(mag, 99.0) << line;
    // The first size must be present, the second may be blank.
    CheckSize(line, 50, 54, true);
    CheckSize(line, 58, 62, false);
    // Int throws on a blank field, so the optional number is converted only where there is one.
    if (!IsBlank(Cols(line, 68, 70))) { EXPECT_LE(Int(Cols(line, 68, 70)), 180) << line; }
    CheckPosition(o, line);
    return o;
}

// SAC lines of the NGC and IC files.
Object ReadSac(const std::string& line, bool needs_magnitude) {
    // The minutes are read together with their decimal: 00 and 42,7 give 0 + 42.7 / 60 = 0.71167
    // h. The check against RaTenths below takes the 42 and the 7 separately and must reach the
    // same value.
    Object o{Num(Cols(line, 18, 19)) + Num(Cols(line, 21, 24)) / 60.0,
             Num(Cols(line, 27, 28)) + Num(Cols(line, 30, 31)) / 60.0};
    if (Col(line, 26) == '-') o.dec = -o.dec;
    EXPECT_NEAR(o.ra, RaTenths(line, 18, 21, 24), 1e-9) << line;
    // The sign must be written out, since anything other than a minus would pass as north without
    // notice.
    EXPECT_TRUE(Col(line, 26) == '-' || Col(line, 26) == '+') << line;
    EXPECT_TRUE(kTypes.count(Cols(line, 11, 15))) << line;
    const std::string mag = Cols(line, 34, 37);
    // With needs_magnitude set, even a blank field goes on to the conversion, so a missing
    // magnitude cannot slip through.
    if (needs_magnitude || !IsBlank(mag)) {
        EXPECT_GT(Num(mag), -2.0) << line;
        EXPECT_LE(Num(mag), 26.0) << line;
    }
    CheckSize(line, 44, 48, false);
    CheckSize(line, 52, 56, false);
    if (!IsBlank(Cols(line, 62, 64))) { EXPECT_LE(Int(Cols(line, 62, 64)), 180) << line; }
    CheckPosition(o, line);
    return o;
}

double RaHms(const std::string& line, size_t h, size_t m, size_t s, size_t s_last) {
    // The seconds vary in width from file to file, 14 to 17 in one and two columns in others, so
    // the caller names the last column and Num accepts a decimal comma.
    return Int(Cols(line, h, h + 1)) + Int(Cols(line, m, m + 1)) / 60.0 + Num(Cols(line, s, s_last)) / 3600.0;
}

double DecDms(const std::string& line, size_t sign, size_t d, size_t m, size_t s) {
    const double v = Int(Cols(line, d, d + 1)) + Int(Cols(line, m, m + 1)) / 60.0 + Int(Cols(line, s, s + 1)) / 3600.0;
    // The sign is applied last, so that -00 06 41 gives -(0.1 + 0.01139) = -0.1114 even though its
    // degrees are zero.
    return Col(line, sign) == '-' ? -v : v;
}

std::map<int, Object> ReadSacFile(const char* file, const char* prefix, bool needs_magnitude) {
    std::map<int, Object> objects;
    int last = 0;
    for (const auto& line : ReadLines(file)) {
        EXPECT_NE(Cols(line, 2, 4), "---") << "an end marker would stop the map's reading too";
        const int n = Int(Cols(line, 5, 8));
        // Strictly rising numbers rule out duplicates, so no line overwrites another in the map;
        // starting from 0 also makes the first number at least 1.
        EXPECT_GT(n, last) << line;
        last = n;
        // Trimmed because IC fills only two of the three columns.
        EXPECT_EQ(Trim(Cols(line, 1, 3)), prefix) << line;
        objects[n] = ReadSac(line, needs_magnitude);
    }
    return objects;
}

}  // namespace

TEST(DeepSky, MessierHasEveryNumberInItsLine) {
    const auto lines = ReadLines("mess_2000_new.txt");
    // Fatal, because the Spindle check at the end takes the line with index 101.
    ASSERT_EQ(lines.size(), 110u);
    std::map<int, Object> m;
    for (size_t k = 1; k <= lines.size(); ++k) {
        const auto& line = lines[k - 1];
        EXPECT_EQ(Col(line, 1), 'M');
        // The user list reads the number left-aligned from the line's second column.
        EXPECT_EQ(Trim(Cols(line, 2, 4)), std::to_string(k)) << line;
        EXPECT_NE(Col(line, 2), ' ');
        m[k] = ReadMessierLayout(line);
    }
    struct Case {
        int n;
        double ra, dec;
    };
    for (const Case& c : {Case{31, 0.7123, 41.269}, Case{42, 5.5879, -5.390}, Case{45, 3.7913, 24.105},
                          Case{1, 5.5755, 22.014}, Case{102, 15.1082, 55.763}}) {
        // The tolerance of 3 arc minutes leaves room for the file's rounding: a tenth of a minute
        // of right ascension is up to 1.5 arc minutes on the sky, and declinations are whole arc
        // minutes.
        EXPECT_LT(SeparationDeg(m[c.n].ra, m[c.n].dec, c.ra, c.dec), 0.05) << "M " << c.n;
    }
    EXPECT_EQ(Trim(Cols(lines[101], 7, 15)), "NGC 5866");  // M 102 is the Spindle
}

TEST(DeepSky, CaldwellHasEveryNumberAndBothSignColumns) {
    const auto lines = ReadLines("caldwell_new.txt");
    ASSERT_EQ(lines.size(), 109u);
    for (size_t k = 1; k <= lines.size(); ++k) {
        const auto& line = lines[k - 1];
        EXPECT_EQ(Int(Cols(line, 1, 3)), int(k)) << line;
        const Object o = ReadMessierLayout(line);
        // Southern objects carry the sign in column 32 and again in column 35.
        EXPECT_EQ(Col(line, 32) == '-', Col(line, 35) == '-') << line;
        // The sign column must also come through in the value read, so a southern object never
        // ends up north or at zero.
        EXPECT_EQ(Col(line, 32) == '-', o.dec < 0) << line;
    }
    // Line k holds number k, so index 40 is Caldwell 41 and index 98 below is Caldwell 99.
    const Object hyades = ReadMessierLayout(lines[40]);
    EXPECT_LT(SeparationDeg(hyades.ra, hyades.dec, 4.448, 15.87), 0.1);
    const Object coalsack = ReadMessierLayout(lines[98]);
    EXPECT_LT(coalsack.dec, -60.0);
}

TEST(DeepSky, NgcAndIcHaveOneLinePerNumber) {
    const auto ngc = ReadSacFile("ngc_2000_sac.txt", "NGC", true);
    const auto ic = ReadSacFile("ic_2000_sac.txt", "IC", false);
    // With the numbers rising from at least 1, a count of 7840 and a last number of 7840 together
    // prove that none is left out.
    EXPECT_EQ(ngc.size(), 7840u);
    EXPECT_EQ(ngc.rbegin()->first, 7840);
    EXPECT_LE(ngc.rbegin()->first, 8300);
    // The IC file may have gaps: at least 5371 lines for numbers up to 5386 leave room for 15
    // missing ones.
    EXPECT_GT(ic.size(), 5370u);
    EXPECT_EQ(ic.rbegin()->first, 5386);
    EXPECT_LE(ic.rbegin()->first, 5800);
    // NGC 224 is M 31 and NGC 1976 is M 42, held to the same positions as in the Messier test, so
    // the two files must agree as well.
    EXPECT_LT(SeparationDeg(ngc.at(224).ra, ngc.at(224).dec, 0.7123, 41.269), 0.05);
    EXPECT_LT(SeparationDeg(ngc.at(1976).ra, ngc.at(1976).dec, 5.5879, -5.390), 0.05);
    EXPECT_LT(SeparationDeg(ic.at(434).ra, ic.at(434).dec, 5.68, -2.45), 0.2);
}

TEST(DeepSky, PalomarClusters) {
    const auto lines = ReadLines("palomar.txt");
    ASSERT_EQ(lines.size(), 15u);
    for (size_t k = 1; k <= lines.size(); ++k) {
        const auto& line = lines[k - 1];
        SCOPED_TRACE(line);
        EXPECT_EQ(Int(Cols(line, 1, 3)), int(k));
        // The right ascension seconds take four columns here, 14 to 17; the declination has its
        // sign in 21 and its parts start at 22, 27 and 31.
        const Object o{RaHms(line, 6, 10, 14, 17), DecDms(line, 21, 22, 27, 31)};
        CheckPosition(o, line);
        const double mag = Num(Cols(line, 66, 70));
        EXPECT_GT(mag, 8.0);
        EXPECT_LT(mag, 16.0);
        EXPECT_GT(Num(Cols(line, 72, 74)), 0.0);
        EXPECT_GT(Num(Cols(line, 76, 78)), 0.0);
    }
    const Object pal5{RaHms(lines[4], 6, 10, 14, 17), DecDms(lines[4], 21, 22, 27, 31)};
    EXPECT_LT(pal5.dec, 0.0);  // a declination just south of the equator keeps its sign
    EXPECT_NEAR(pal5.dec, -0.1114, 0.001);
}

TEST(DeepSky, CollinderAndMelotteWithTheirReferencesAndSizes) {
    std::set<int> ngc, ic;
    for (const auto& l : ReadLines("ngc_2000_sac.txt")) ngc.insert(Int(Cols(l, 5, 8)));
    for (const auto& l : ReadLines("ic_2000_sac.txt")) ic.insert(Int(Cols(l, 5, 8)));
    // One row per file, so a single loop can check both. The numbers after count are 1-based
    // columns; the fields whose last column is not given have fixed widths in the loop, such as
    // three for the catalogue name and four for its number.
    struct Layout {
        const char* file;
        size_t count, num_first, num_last, ref, ref_num, ra, ra_m, ra_s, sign, d, dm, ds;
        const char* sizes;
    };
    const Layout layouts[] = {
        {"collinder.txt", 471, 11, 13, 15, 19, 59, 63, 67, 73, 74, 78, 82, "collinder_size.txt"},
        {"melotte.txt", 245, 1, 3, 5, 9, 71, 74, 77, 81, 82, 85, 89, "melotte_size.txt"},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.file);
        const auto lines = ReadLines(l.file);
        ASSERT_EQ(lines.size(), l.count);
        int refs = 0;
        for (size_t k = 1; k <= lines.size(); ++k) {
            const auto& line = lines[k - 1];
            EXPECT_EQ(Int(Cols(line, l.num_first, l.num_last)), int(k)) << line;
            const Object o{RaHms(line, l.ra, l.ra_m, l.ra_s, l.ra_s + 1), DecDms(line, l.sign, l.d, l.dm, l.ds)};
            CheckPosition(o, line);
            // A reference must lead to a line that exists in the NGC or IC file. Lines with
            // anything else in these columns are passed over.
            if (Cols(line, l.ref, l.ref + 2) == "NGC") {
                EXPECT_TRUE(ngc.count(Int(Cols(line, l.ref_num, l.ref_num + 3)))) << line;
                ++refs;
            } else if (Cols(line, l.ref, l.ref + 1) == "IC") {
                EXPECT_TRUE(ic.count(Int(Cols(line, l.ref_num, l.ref_num + 3)))) << line;
                ++refs;
            }
        }
        // With a wrong reference column no line would match and the checks above would never run;
        // this count shows that they did.
        EXPECT_GT(refs, 100);
        const auto sizes = ReadLines(l.sizes);
        // The size files may leave clusters out, but not many: integer division asks for more than
        // 423 of 471 and more than 220 of 245.
        EXPECT_GT(sizes.size(), l.count * 9 / 10);
        EXPECT_LE(sizes.size(), 500u);
        for (const auto& s : sizes) {
            // Sizes are tied to their cluster by this number and not by line position, so it has
            // to lie within the catalogue.
            const int n = Int(Cols(s, 1, 3));
            EXPECT_GE(n, 1);
            EXPECT_LE(n, int(l.count));
            EXPECT_GE(Int(Cols(s, 5, 7)), 1) << s;
        }
    }
    // Collinder 399 (the Coathanger), the map's one special size.
    const auto cr = ReadLines("collinder.txt");
    // Index 398 is number 399, since the loop above has matched each line with its number. The
    // columns repeat the Collinder row of the table.
    const Object cr399{RaHms(cr[398], 59, 63, 67, 68), DecDms(cr[398], 73, 74, 78, 82)};
    EXPECT_LT(SeparationDeg(cr399.ra, cr399.dec, 19.42, 20.18), 0.2);
    // The Pleiades are Melotte 22.
    const auto mel = ReadLines("melotte.txt");
    // Index 21 is number 22, cut with the columns of the Melotte row.
    const Object mel22{RaHms(mel[21], 71, 74, 77, 78), DecDms(mel[21], 81, 82, 85, 89)};
    EXPECT_LT(SeparationDeg(mel22.ra, mel22.dec, 3.7913, 24.105), 0.1);
}

TEST(DeepSky, HerschelObjectsAreNgcObjects) {
    std::set<int> ngc;
    for (const auto& l : ReadLines("ngc_2000_sac.txt")) ngc.insert(Int(Cols(l, 5, 8)));
    const auto lines = ReadLines("hershel_saguaroastro_catalogue.txt");
    ASSERT_EQ(lines.size(), 400u);
    std::set<int> seen;
    for (const auto& line : lines) {
        const int n = Int(Cols(line, 1, 4));
        // Membership in the NGC set ties the two files together: a number without an NGC line
        // would have no position there.
        EXPECT_TRUE(ngc.count(n)) << line;
        seen.insert(n);
        EXPECT_TRUE(kTypes.count(Cols(line, 10, 14))) << line;
        EXPECT_EQ(Cols(line, 47, 48), "H ") << line;
    }
    // As many different numbers as lines, so no object is listed twice.
    EXPECT_EQ(seen.size(), 400u);
}

TEST(DeepSky, DarkNebulae) {
    const auto lines = ReadLines("sac_ciemne_mgl.txt");
    EXPECT_GT(lines.size(), 1900u);
    int with_class = 0;
    bool horsehead = false;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        const Object o{RaTenths(line, 38, 41, 44), DecMinutes(line, 47, 48, 51)};
        // The same minutes read as one number, 41 to 44, must agree with the whole minutes and the
        // tenths read separately above.
        EXPECT_NEAR(Num(Cols(line, 38, 39)) + Num(Cols(line, 41, 44)) / 60.0, o.ra, 1e-9);
        CheckPosition(o, line);
        const std::string mag = Cols(line, 55, 58);
        // The field may be blank. Where filled it holds 1 to 6, and the count of filled ones is
        // checked at the end so that a shifted column cannot pass as all blank.
        if (!IsBlank(mag)) {
            EXPECT_GE(Num(mag), 1.0);
            EXPECT_LE(Num(mag), 6.0);
            ++with_class;
        }
        // Two optional numbers of three columns each, 67 to 69 and 72 to 74; either may be blank,
        // but a filled one must be above zero.
        for (size_t a : {67u, 72u}) {
            if (!IsBlank(Cols(line, a, a + 2))) { EXPECT_GT(Num(Cols(line, a, a + 2)), 0.0); }
        }
        if (Trim(Cols(line, 1, 11)) == "B 33") {
            // The position check runs only if the name is met, so the flag makes a missing B 33 a
            // failure after the loop.
            horsehead = true;
            EXPECT_LT(SeparationDeg(o.ra, o.dec, 5.683, -2.458), 0.05);
        }
    }
    EXPECT_TRUE(horsehead);
    EXPECT_GT(with_class, 1900);
}
