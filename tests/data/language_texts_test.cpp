// The language texts shipped in data/: the hint files against the controls that show them,
// the tips, the key help against the key table, and the file form every text file must have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/text_catalogues.h"
#include "tests/data/catalogue_reader.h"
#include "tests/runtime/temp_folder.h"
#include "timectl/model/time_rules.h"
#include "vcl/gui/types.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

using namespace catalogue_test;

namespace {

struct TLanguage {
    const char* word;      // UiLanguage
    const char* hints;     // the files of that language
    const char* tips;
    const char* keys;
};
const TLanguage kLanguages[] = {
    {"polski", "hinty_pol.txt", "tips_pol.txt", "key_pol.txt"},
    {"english", "hinty_eng.txt", "tips_eng.txt", "key_eng.txt"},
};

const char* const kTextFiles[] = {"hinty_pol.txt", "hinty_eng.txt", "tips_pol.txt",     "tips_eng.txt",
                                  "help.txt",      "help_eng.txt",  "pomoc_vm_pol.txt", "pomoc_vm_eng.txt",
                                  "key_pol.txt",   "key_eng.txt",   "star_info.txt",    "star_info_eng.txt"};

std::vector<std::string> Utf8Lines(const char* name) {
    std::vector<std::string> lines = ReadLines(name);
    for (std::string& line : lines) line = vcl::Cp1250ToUtf8(line);
    return lines;
}

// The loaders read the shipped program folder itself.
class ShippedTexts : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = vcl::ProgramFolder();
        vcl::SetProgramFolder(DataPath(""));
    }
    void TearDown() override {
        vcl::SetProgramFolder(previous_);
        UiLanguage = "polski";
        HintTable.clear();
    }
    std::filesystem::path previous_;
};

// The name the key help gives a key of the key table, in each language.
std::string KeyName(uint16_t key, bool polish) {
    if (key >= vcl::VK_F1 && key <= vcl::VK_F12) return "F" + std::to_string(key - vcl::VK_F1 + 1);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    struct TName {
        uint16_t key;
        const char* polish;
        const char* english;
    };
    static const TName names[] = {
        {vcl::VK_LEFT, "Strzałka w lewo", "Left arrow"},    {vcl::VK_RIGHT, "Strzałka w prawo", "Right arrow"},
        {vcl::VK_UP, "Strzałka w górę", "Up arrow"},        {vcl::VK_DOWN, "Strzałka w dół", "Down arrow"},
        {vcl::VK_PRIOR, "PageUp", "PageUp"},                {vcl::VK_NEXT, "PageDown", "PageDown"},
        {vcl::VK_HOME, "Home", "Home"},                     {vcl::VK_END, "End", "End"},
        {vcl::VK_SPACE, "Spacja", "Space"},                 {vcl::VK_DELETE, "Delete", "Delete"},
        {vcl::VK_ESCAPE, "Esc", "Esc"},                     {vcl::VK_RETURN, "Enter", "Enter"},
        {vcl::VK_LWIN, "lewy Windows", "Left Windows"},     {vcl::VK_RWIN, "prawy Windows", "Right Windows"},
    };
    for (const TName& n : names)
        if (n.key == key) return polish ? n.polish : n.english;
    return {};
}

TEST(LanguageTexts, EveryFileIsWindows1250WithCrLfAndComesBackWholeThroughTheTextLayer) {
    TempProgramFolder copy;
    for (const char* name : kTextFiles) {
        SCOPED_TRACE(name);
        const std::vector<std::string> raw = ReadLines(name);  // fails on a line without CR LF
        ASSERT_FALSE(raw.empty());
        vcl::SetProgramFolder(DataPath(""));
        const std::vector<std::string> lines = vcl::ReadAllLines(std::string("./") + name);
        vcl::SetProgramFolder(copy.path());
        vcl::WriteAllLines(std::string("./") + name, lines);
        std::ifstream original(DataPath(name), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(original), {});
        EXPECT_EQ(copy.Get(name), bytes);
        for (const std::string& line : lines) {
            // UTF-8 read as Windows-1250 would show these pairs; tabs would not line up.
            EXPECT_EQ(line.find("Ä"), std::string::npos) << line;
            EXPECT_EQ(line.find("Ĺ"), std::string::npos) << line;
            EXPECT_EQ(line.find('\t'), std::string::npos) << line;
            EXPECT_EQ(line.find_last_not_of(' ') + 1, line.size()) << "trailing blank: " << line;
        }
    }
    // The Polish texts carry their letters.
    for (const char* name : {"hinty_pol.txt", "tips_pol.txt", "help.txt", "pomoc_vm_pol.txt", "key_pol.txt"}) {
        std::string all;
        for (const std::string& line : Utf8Lines(name)) all += line;
        for (const char* letter : {"ą", "ę", "ł", "ó", "ś", "ż"}) EXPECT_NE(all.find(letter), std::string::npos) << name << " " << letter;
    }
}

TEST(LanguageTexts, BothHintFilesNumberTheEntriesTheControlsUse) {
    const std::vector<std::string> pol = ReadLines("hinty_pol.txt");
    const std::vector<std::string> eng = ReadLines("hinty_eng.txt");
    // A shorter file would leave the entries above its end in the other language.
    EXPECT_EQ(pol.size(), eng.size());
    for (const auto* lines : {&pol, &eng}) {
        ASSERT_GE(lines->size(), 95u);
        EXPECT_LE(lines->size(), static_cast<size_t>(HintCapacity));
        for (size_t i = 1; i <= 95; ++i) {
            const std::string& hint = (*lines)[i - 1];
            if (i == 39) EXPECT_EQ(hint, "") << "entry 39 is not used";
            else EXPECT_NE(hint.find_first_not_of(' '), std::string::npos) << "entry " << i << " is empty";
        }
    }
    // The English file is a translation, not a copy: hardly an entry reads the same in both.
    size_t same = 0;
    for (size_t i = 0; i < 95; ++i) same += pol[i] == eng[i] && !pol[i].empty();
    EXPECT_LE(same, 3u);
}

// Every control whose hint comes from the hint file, walked from the hint tables of the code,
// shows a text in both languages, and a table member shows the line of its entry.
TEST_F(ShippedTexts, EveryHintAControlShowsIsThereInBothLanguages) {
    for (const TLanguage& language : kLanguages) {
        SCOPED_TRACE(language.word);
        UiLanguage = language.word;
        shell::LoadHintTable(language.word);
        const std::vector<std::string> lines = Utf8Lines(language.hints);
        for (const std::string& control : interaction::HintedControls()) {
            std::string text;
            ASSERT_TRUE(interaction::HintText(control, text)) << control;
            EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << control;
        }
        std::string text;
        for (const auto& [control, entry] : {std::pair{"Image10", 4}, {"Image41", 29}, {"Panel445", 53},
                                             {"Image38", 79}, {"Image62", 95}, {"Memo8", 84}}) {
            interaction::HintText(control, text);
            EXPECT_EQ(text, lines[entry - 1]) << control;
        }
        // The time control's hints, some of them from the file (the navigation icons).
        int fromFile = 0;
        for (const char* kind : {"Image", "Panel", "Label"})
            for (int n = 1; n <= 800; ++n) {
                const std::string control = kind + std::to_string(n);
                if (!timectl::HasHint(control)) continue;
                const std::optional<std::string> hint = timectl::HintFor(control, language.word);
                ASSERT_TRUE(hint.has_value()) << control;
                EXPECT_NE(hint->find_first_not_of(' '), std::string::npos) << control;
                fromFile += std::find(lines.begin(), lines.end(), *hint) != lines.end();
            }
        EXPECT_GE(fromFile, 8);
    }
}

TEST_F(ShippedTexts, BothTipListsHoldTheSameTipsShortEnoughForTheTipMemo) {
    shell::LoadTips();
    EXPECT_EQ(TipCountPol, TipCountEng);
    EXPECT_GE(TipCountPol, 20);
    EXPECT_LE(TipCountPol, TipCapacity);
    for (const TLanguage& language : kLanguages) {
        const std::vector<std::string> tips = Utf8Lines(language.tips);
        EXPECT_EQ(static_cast<int>(tips.size()), TipCountPol);
        for (const std::string& tip : tips) {
            // About four lines of the 400-pixel memo, leaving room for the tip's number.
            EXPECT_LE(vcl::Utf8ToCp1250(tip).size(), 200u) << tip;
            EXPECT_GE(tip.size(), 20u) << tip;
        }
    }
}

// Every key of the key table has its line in both key-help files, in one aligned column.
TEST(LanguageTexts, TheKeyHelpNamesEveryKeyTheKeyTableAnswers) {
    for (const TLanguage& language : kLanguages) {
        SCOPED_TRACE(language.keys);
        const bool polish = std::string(language.word) == "polski";
        const std::vector<std::string> lines = Utf8Lines(language.keys);
        ASSERT_GT(lines.size(), 2u);
        size_t column = 0;
        auto lineOf = [&](const std::string& name) -> const std::string* {
            for (const std::string& line : lines)
                if (line.rfind(" " + name + "  ", 0) == 0) return &line;
            return nullptr;
        };
        auto check = [&](const std::string& name) {
            const std::string* line = lineOf(name);
            ASSERT_NE(line, nullptr) << "no line for " << name;
            const size_t text = line->find_first_not_of(' ', name.size() + 1);
            ASSERT_NE(text, std::string::npos) << name << " has no description";
            const size_t at = vcl::Utf8ToCp1250(line->substr(0, text)).size();
            if (column == 0) column = at;
            EXPECT_EQ(at, column) << name << " is out of line";
        };
        for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows()) {
            if (row.Key == 0) continue;
            const uint16_t key = row.Key;
            const std::string name = KeyName(key, polish);
            ASSERT_FALSE(name.empty()) << "a key without a name: " << key;
            check(name);
        }
        for (const char* mouse : polish ? std::vector<const char*>{"Lewy przycisk myszy", "Prawy przycisk myszy",
                                                                   "Środkowy przycisk", "Kółko myszy"}
                                        : std::vector<const char*>{"Left mouse button", "Right mouse button",
                                                                   "Middle button", "Mouse wheel"})
            check(mouse);
    }
}

// What is wrong with a key help against the command table: a bound key the help leaves out
// or names twice, and a line naming a key that runs nothing (the mouse lines aside).
static std::vector<std::string> KeyHelpFaults(const std::vector<std::string>& lines, bool polish) {
    const std::vector<std::string> mouse = polish ? std::vector<std::string>{"Lewy przycisk myszy",
                                                                             "Prawy przycisk myszy",
                                                                             "Środkowy przycisk", "Kółko myszy"}
                                                  : std::vector<std::string>{"Left mouse button", "Right mouse button",
                                                                             "Middle button", "Mouse wheel"};
    std::map<std::string, int> bound;  // name of each bound key: lines naming it
    for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
        if (row.Key != 0) bound[KeyName(row.Key, polish)] = 0;
    std::vector<std::string> faults;
    for (const std::string& line : lines) {
        if (line.size() < 2 || line[0] != ' ' || line[1] == ' ') continue;  // the title, blank lines
        const std::string name = line.substr(1, line.find("  ", 1) - 1);
        if (std::find(mouse.begin(), mouse.end(), name) != mouse.end()) continue;
        const auto found = bound.find(name);
        if (found == bound.end()) faults.push_back(name + ": no command has this key");
        else ++found->second;
    }
    for (const auto& [name, count] : bound)
        if (count != 1) faults.push_back(name + ": listed " + std::to_string(count) + " times");
    return faults;
}

// The key help, which F7 shows as the file is, is generated from the command table
// (tests/data/key_help_test.cpp); here it is read as the user sees it against the table,
// which gives each key one command.
TEST(LanguageTexts, TheKeyHelpListsEveryBoundKeyOnceAndNoOther) {
    for (const TLanguage& language : kLanguages) {
        SCOPED_TRACE(language.keys);
        const bool polish = std::string(language.word) == "polski";
        const std::vector<std::string> lines = Utf8Lines(language.keys);
        for (const std::string& fault : KeyHelpFaults(lines, polish)) ADD_FAILURE() << fault;

        // The check finds a key listed twice, a key left out and a key that runs nothing.
        const std::string lineOfQ = *std::find_if(lines.begin(), lines.end(),
                                                  [](const std::string& l) { return l.rfind(" Q  ", 0) == 0; });
        std::vector<std::string> twice = lines, missing, stale = lines;
        twice.push_back(lineOfQ);
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(missing),
                     [&](const std::string& l) { return l != lineOfQ; });
        stale.push_back(" Ctrl+Q              quit");
        EXPECT_EQ(KeyHelpFaults(twice, polish), std::vector<std::string>{"Q: listed 2 times"});
        EXPECT_EQ(KeyHelpFaults(missing, polish), std::vector<std::string>{"Q: listed 0 times"});
        EXPECT_EQ(KeyHelpFaults(stale, polish), std::vector<std::string>{"Ctrl+Q: no command has this key"});
    }
}

TEST(LanguageTexts, TheStarInformationExplainsTheFieldsInTwoOrThreeLines) {
    for (const char* name : {"star_info.txt", "star_info_eng.txt"}) {
        const std::vector<std::string> lines = Utf8Lines(name);
        EXPECT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size(), 3u);
        std::string all;
        for (const std::string& line : lines) all += line + " ";
        for (const char* field : {"HIP", "HD", "SAO", "Flam", "Bayer", "2000.0", "B-V"})
            EXPECT_NE(all.find(field), std::string::npos) << name << " " << field;
    }
}

}  // namespace

// The site editor's help writes its example numbers as its reader writes them: the Polish
// help with the decimal comma, the English one with the point (the editor takes both).
TEST(LanguageTexts, TheSiteEditorHelpsWriteNumbersWithTheirLanguagesDecimalSign) {
    struct TCase {
        const char* file;
        char foreign;  // the other language's sign
    };
    for (const TCase& c : {TCase{"hor_edit_pol.txt", '.'}, TCase{"hor_edit_eng.txt", ','}}) {
        const std::vector<std::string> lines = Utf8Lines(c.file);
        ASSERT_FALSE(lines.empty()) << c.file;
        for (const std::string& line : lines)
            for (size_t i = 1; i + 1 < line.size(); ++i)
                EXPECT_FALSE(line[i] == c.foreign && std::isdigit(static_cast<unsigned char>(line[i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(line[i + 1])))
                    << c.file << ": " << line;
    }
}
