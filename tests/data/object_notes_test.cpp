// The notes and descriptions of the deep-sky objects: every block starts with a well-formed
// key and reaches its end line, and the objects the program is shown with are there.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "tests/data/catalogue_reader.h"

using namespace catalogue_test;

namespace {

struct TNotesFile {
    const char* name;
    const char* key;  // the pattern of a header's key at the start of the line
    std::string end;  // the end line (its columns 3-7, or the whole line)
    bool wholeEnd;
    size_t blocksAtLeast;
};

// Keys of the blocks in order; fails when a header comes before the end of the block before
// it, when a line stands outside a block or when the file ends inside one.
std::vector<std::string> BlockKeys(const TNotesFile& f, size_t keyWidth) {
    const std::vector<std::string> lines = ReadLines(f.name);
    const std::regex key(f.key);
    std::vector<std::string> keys;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const bool end = f.wholeEnd ? l == f.end : Cols(l, 3, 7) == f.end;
        if (!inside) {
            EXPECT_TRUE(std::regex_match(Cols(l, 1, keyWidth), key)) << f.name << " line " << i + 1 << ": " << l;
            keys.push_back(Cols(l, 1, keyWidth));
            inside = true;
        } else if (end) {
            inside = false;
        }
    }
    EXPECT_FALSE(inside) << f.name << " ends inside a block";
    EXPECT_GE(keys.size(), f.blocksAtLeast) << f.name;
    return keys;
}

}  // namespace

TEST(ObjectNotes, EveryBlockHasAWellFormedKeyAndItsEndLine) {
    const std::string stars66(66, '*');
    const struct {
        TNotesFile file;
        size_t width;
        std::vector<std::string> present;
    } files[] = {
        {{"sg_ngc_notes.txt", "NGC \\d{4}[ A-Z]", "*****", false, 7840}, 9, {"NGC 0224 ", "NGC 7000 ", "NGC 1976 "}},
        {{"sg_ic_notes.txt", "IC \\d{4}[ A-Z]", "*****", false, 5386}, 8, {"IC 0434 ", "IC 0342 "}},
        {{"ngc_opisy_pol.txt", "NGC \\d{4}[ A-Z]", stars66, true, 7840}, 9, {"NGC 0224 ", "NGC 7000 ", "NGC 1976 "}},
        {{"ic_opisy_pol.txt", "IC \\d{4}[ A-Z]", stars66, true, 5386}, 8, {"IC 0434 "}},
        {{"messier_notes.txt", "\\d{3}", "#####", false, 110}, 3, {"031", "042", "110"}},
        {{"palomar_opis.txt", "Palomar \\d{2}", "*****", false, 15}, 10, {"Palomar 05", "Palomar 15"}},
    };
    for (const auto& f : files) {
        const std::vector<std::string> keys = BlockKeys(f.file, f.width);
        const std::set<std::string> unique(keys.begin(), keys.end());
        EXPECT_EQ(unique.size(), keys.size()) << f.file.name << ": a key twice";
        for (const std::string& k : f.present) EXPECT_TRUE(unique.count(k)) << f.file.name << ": " << k;
    }
}

TEST(ObjectNotes, TheEditorsEndLineAlsoEndsABlockForTheLookups) {
    // The lookups end a block at "*****" in columns 3-7; the editor's 66 asterisks do too.
    for (const char* name : {"ngc_opisy_pol.txt", "ic_opisy_pol.txt"})
        for (const std::string& l : ReadLines(name))
            if (l.find("*****") != std::string::npos) { EXPECT_EQ(l, std::string(66, '*')) << name; }
}
