// The two label editors on the plain control store: the offsets' text, the star editor's
// choices by Bayer letter, digit, Flamsteed number and name, its save and its preview, the
// deep-sky editor's lists, keys, symbol size, save and whole-file memo; and the files kept
// whole when a file is too long or a memo line would not read.
#include <gtest/gtest.h>

#include <filesystem>

#include "chart/model/chart_globals.h"
#include "chart/model/dso_label_editor.h"
#include "chart/model/greek_letters.h"
#include "chart/model/label_lines.h"
#include "chart/model/star_label_editor.h"
#include "objects/model/user_objects.h"
#include "state/columns.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/star_labels.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

using shell::Cols;

// Writes text at a column counted from 1, as the label files' columns are, so index column - 1 is
// the first byte replaced. A line too short for the text is filled with blanks first; otherwise
// the replace overwrites in place and nothing after the field moves.
void Put(std::string& line, size_t column, std::string_view text) {
    if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
    line.replace(column - 1, text.size(), text);
}

// A star label line: Flamsteed number, Bayer abbreviation, digit, constellation, name, then
// the six offsets (all zero unless given).
std::string Star(std::string_view flamsteed, std::string_view bayer, char digit, std::string_view constellation,
                 std::string_view name, std::string_view offsets = "+00+00    +00+00    +00+00") {
    // Exactly 120 blanks, because the offsets are appended at the end and have to start in column
    // 121. The three pairs then stand in columns 121-126, 131-136 and 141-146, with four blanks
    // between them.
    std::string line(120, ' ');
    Put(line, 1, "14,660139000");
    Put(line, 14, "-60,83333333");
    Put(line, 28, "001");
    Put(line, 85, flamsteed);
    Put(line, 89, bayer);
    // Index 92 is column 93: the abbreviation fills columns 89-91, column 92 stays blank, and the
    // digit follows it.
    line[92] = digit;
    Put(line, 95, constellation);
    Put(line, 99, name);
    return line + std::string(offsets);
}

// Writing and reading are checked as inverses: -5 becomes "-05" and reads back as -5. Zero takes a
// plus sign, so the field is three characters wide for each value here and the columns after it
// stay in place.
TEST(LabelLines, OffsetsAreASignAndTwoDigits) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{-5, "-05"}, {12, "+12"}, {0, "+00"}, {-98, "-98"}, {99, "+99"}, {9, "+09"}};
    for (const auto& c : cases) {
        EXPECT_EQ(chart::LabelOffsetText(c.value), c.text);
        EXPECT_EQ(chart::ReadLabelOffset(c.text), c.value);
    }
    // A field that is blank inside, has only one digit or holds letters must raise the conversion
    // error. Reading "+5 " as 5 would accept a line whose columns have slipped.
    for (const char* bad : {"", "+ 5", "ab", "+5 "}) EXPECT_THROW(chart::ReadLabelOffset(bad), vcl::EConvertError) << bad;
}

// The lookup takes the whole three-character field of the label line, so "Mu " with its trailing
// blank is found and "Mu" is not. The glyph can't be derived from the first letter: "The" gives q
// and "Ome" gives w. A blank field is a star without a letter and gives no glyph.
TEST(LabelLines, GreekLettersOfTheBayerAbbreviations) {
    EXPECT_EQ(chart::GreekGlyph("Alp"), 'a');
    EXPECT_EQ(chart::GreekGlyph("Mu "), 'm');
    EXPECT_EQ(chart::GreekGlyph("The"), 'q');
    EXPECT_EQ(chart::GreekGlyph("Ome"), 'w');
    EXPECT_EQ(chart::GreekGlyph("Mu"), std::nullopt);
    EXPECT_EQ(chart::GreekGlyph("   "), std::nullopt);
    EXPECT_EQ(chart::GreekAbbreviations().size(), 24u);
    // The shipped list is the same 24, in the same order.
    const auto shipped = vcl::LoadTextLines(std::filesystem::path(VELMORA_SOURCE_DIR) / "data/greckie.txt");
    // ASSERT rather than EXPECT, as the loop below indexes 24 entries and would run past the end
    // of a shorter list.
    ASSERT_EQ(shipped.size(), 24u);
    for (size_t k = 0; k < 24; ++k) EXPECT_EQ(shipped[k], chart::GreekAbbreviations()[k]);
}

TEST(LabelLines, SavedStarLineKeepsItsColumns) {
    // The six values stand in the order of the columns: vertical then horizontal for the letter,
    // the name and the Flamsteed number. They mix signs, a zero and one-digit values, so a swapped
    // pair or a missing leading zero would show in the text below.
    const chart::TStarOffsets o{-5, 12, 0, -98, 7, -10};
    const std::string full = Star("  5", "Alp", ' ', "Cen", "Rigil Kentaurus") + "   extra text";
    const std::string saved = chart::SavedStarLine(full, o);
    EXPECT_EQ(Cols(saved, 1, 120), Cols(full, 1, 120));
    EXPECT_EQ(Cols(saved, 121, 146), "-05+12    +00-98    +07-10");
    EXPECT_EQ(Cols(saved, 147, 200), "   extra text");  // after column 146: carried over
    // A short line is padded to 120 columns first, so the offsets stay in their columns.
    const std::string shortLine = full.substr(0, 100);
    // The cut at 100 falls inside the name, which starts in column 99. The result is 100
    // characters kept, 20 blanks and 26 characters of offsets: 146 in all.
    const std::string savedShort = chart::SavedStarLine(shortLine, o);
    EXPECT_EQ(savedShort.size(), 146u);
    EXPECT_EQ(Cols(savedShort, 1, 100), shortLine);
    EXPECT_EQ(Cols(savedShort, 101, 120), std::string(20, ' '));
    EXPECT_EQ(Cols(savedShort, 121, 126), "-05+12");
    // Columns are characters: a Polish letter in the name moves nothing.
    const std::string polish = Star("   ", "   ", ' ', "UMa", "Gwiazda Północna");
    EXPECT_EQ(Cols(chart::SavedStarLine(polish, o), 121, 126), "-05+12");
}

// Runs the star editor without a window, in a temporary folder with six known label lines.
// Controls are read and set through the global control store under their "EDYT." names, and
// handlers are called directly, in the order a user would cause them.
class StarEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // The control store and the label count are globals that outlive a test. Without this
        // reset an activation that published nothing could pass on values left by the test before.
        ControlStore().Clear();
        StarLabelCount = 0;
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        // The tests work on copies, since some of them save over or remove these files and the
        // data folder must stay as it is.
        for (const char* name : {"greckie.txt", "konstelacje_polski.txt", "edyt.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name);
        // The order matters: Labels() counts these lines from 0 and StarLabelArray from 1. They
        // hold two stars sharing Alp and told apart by their digit, a star with a number but no
        // name, two Gam lines that differ only at the end of the name, and one star in another
        // constellation.
        WriteLabels({
            Star("  5", "Alp", '1', "Cen", "Rigil Kentaurus", "-04+06    +08-10    +02+03"),
            Star("   ", "Alp", '2', "Cen", "Toliman", "+10+10    +12+14    +00+00"),
            Star(" 35", "Bet", ' ', "Cen", "", "+01+02    +00+00    -03-04"),
            Star("   ", "Gam", ' ', "Cen", "Muhlifain"),
            Star("   ", "Gam", ' ', "Cen", "Muhlifain B"),  // agrees with the line above on 10 characters
            Star(" 58", "Alp", ' ', "Leo", "Regulus", "+06+08    -10+00    +00+00"),
        });
        editor.CloseWindow = [this] { ++closed; };
    }
    void WriteLabels(const std::vector<std::string>& lines) { vcl::WriteAllLines(chart::StarLabelFileName, lines); }
    std::vector<std::string> Labels() { return vcl::ReadAllLines(chart::StarLabelFileName); }
    // Puts all six values in the store and only then calls the change handler, once, so the
    // handler sees the complete set. SpinEdit1 to SpinEdit6 follow the order of the columns in the
    // file.
    void SetOffsets(chart::TStarOffsets o) {
        const int values[6] = {o.BayerV, o.BayerH, o.NameV, o.NameH, o.FlamsteedV, o.FlamsteedH};
        for (int k = 0; k < 6; ++k) controls::SetValue("EDYT.SpinEdit" + std::to_string(k + 1), values[k]);
        editor.SpinEdit1Change();
    }
    int Spin(int k) { return controls::GetValue("EDYT.SpinEdit" + std::to_string(k)); }
    bool Visible(const char* c) { return controls::IsVisible(c); }
    std::string Text(const char* c) { return controls::GetText(c); }

    TempProgramFolder folder;
    chart::TStarLabelEditor editor;
    int closed = 0;
};

TEST_F(StarEditor, ActivationFillsListsAndPublishesTheLabelFile) {
    EXPECT_EQ(StarLabelCount, 0);
    editor.FormActivate();
    EXPECT_EQ(StarLabelCount, 6);
    // The table counts from 1, so entry 6 is the last of the six lines. Index 84 is column 85,
    // where the Flamsteed number starts.
    EXPECT_EQ(StarLabelArray[6].substr(84, 3), " 58");
    const auto constellations = controls::GetLines("EDYT.ListBox1");
    ASSERT_GE(constellations.size(), 88u);
    EXPECT_EQ(constellations.front(), "And");
    // Before a constellation is chosen the letter list holds the whole alphabet; choosing one
    // narrows it to the letters of its own stars.
    EXPECT_EQ(controls::GetLines("EDYT.ListBox2").size(), 24u);
    // SpinEdit7 to SpinEdit10 are the sizes, not offsets. They are the four values that leaving
    // the editor writes to the sizes file.
    for (int k = 7; k <= 10; ++k) EXPECT_EQ(Spin(k), 12);
    EXPECT_TRUE(Visible("EDYT.Panel5"));
    EXPECT_TRUE(Visible("EDYT.Memo2"));
    EXPECT_FALSE(Visible("EDYT.ListBox5"));
    EXPECT_EQ(controls::GetColour("EDYT"), 0x80AFDFu);
}

TEST_F(StarEditor, ConstellationListsItsLettersNumbersAndNames) {
    editor.FormActivate();
    editor.ListBox1Click("Cen");
    // Each list takes only the lines that have its field filled. Of the five Cen lines all have a
    // letter, two have a number and four have a name, as the Bet star's name is blank.
    EXPECT_EQ(controls::GetLines("EDYT.ListBox2"), (std::vector<std::string>{"Alp", "Alp", "Bet", "Gam", "Gam"}));
    EXPECT_EQ(controls::GetLines("EDYT.ListBox4"), (std::vector<std::string>{"  5", " 35"}));
    const auto names = controls::GetLines("EDYT.ListBox5");
    ASSERT_EQ(names.size(), 4u);
    // The names are sorted, so Muhlifain comes before Rigil Kentaurus although its line stands
    // later in the file. An entry keeps the full 22 characters of columns 99-120, blanks included,
    // and a click passes it back in that form.
    EXPECT_EQ(names[0], "Muhlifain             ");
    EXPECT_EQ(controls::GetBounds("EDYT.ListBox4").Height, 457);
    EXPECT_TRUE(Visible("EDYT.ListBox5"));
}

// A letter that two stars share stands in the list once for each: each entry is its own
// star at once, with its digit, name, number and offsets (none kept from the star chosen
// before); the digit list still offers both.
TEST_F(StarEditor, TwoStarsOfOneLetterEachEntryItsOwnStar) {
    editor.FormActivate();
    editor.ListBox1Click("Cen");
    // Earlier counts the entries with the same letter above the picked one: 0 is the first Alp, 1
    // the second. The letter alone can't tell them apart, and for the two Gam lines the digit
    // can't either, as both are blank.
    const struct {
        const char* Letter;
        int Earlier;
        const char* Name;
        const char* Digit;
        chart::TStarOffsets Offsets;
        bool Flamsteed;  // its number's panel shows: a number the charts write (none beside a letter)
    } cases[] = {{"Alp", 0, "Rigil Kentaurus", "1", {-4, 6, 8, -10, 2, 3}, false},
                 {"Alp", 1, "Toliman", "2", {10, 10, 12, 14, 0, 0}, false},
                 {"Gam", 0, "Muhlifain", " ", {}, false},
                 {"Gam", 1, "Muhlifain B", " ", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Letter) + " " + std::to_string(c.Earlier));
        // No label line holds an offset of 20, so any spin that the click failed to overwrite
        // stands out. This matters most for the Gam stars, whose own offsets are all zero.
        SetOffsets({20, 20, 20, 20, 20, 20});
        editor.ListBox2Click(c.Letter, c.Earlier);
        EXPECT_EQ(Text("EDYT.Label1"), c.Name);
        EXPECT_EQ(Text("EDYT.Label6"), c.Digit);
        EXPECT_TRUE(editor.SaveEnabled());
        const chart::TStarOffsets o = c.Offsets;
        EXPECT_EQ((std::vector<int>{Spin(1), Spin(2), Spin(3), Spin(4), Spin(5), Spin(6)}),
                  (std::vector<int>{o.BayerV, o.BayerH, o.NameV, o.NameH, o.FlamsteedV, o.FlamsteedH}));
        EXPECT_TRUE(Visible("EDYT.Panel1"));
        EXPECT_EQ(Visible("EDYT.Panel3"), c.Flamsteed);
    }

    // Without the second argument the click names only the letter, and the digits of the stars
    // that share it are offered for the next step.
    editor.ListBox2Click("Alp");
    EXPECT_EQ(controls::GetLines("EDYT.ListBox3"), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(Visible("EDYT.ListBox3"));
    EXPECT_EQ(controls::GetBounds("EDYT.ListBox3").Height, 40);
    EXPECT_EQ(Text("EDYT.Label20"), "a");
    editor.ListBox3Click("2");
    EXPECT_EQ(Text("EDYT.Label1"), "Toliman");
    EXPECT_EQ(Text("EDYT.Label6"), "2");
    EXPECT_TRUE(editor.SaveEnabled());
    EXPECT_EQ(Spin(1), 10);
    EXPECT_EQ(Spin(4), 14);
    EXPECT_TRUE(Visible("EDYT.Panel1"));
    EXPECT_FALSE(Visible("EDYT.Panel3"));  // alpha-2 has no Flamsteed number
    // The two labels show the chosen line in two pieces: its first 49 characters, and everything
    // from column 85, where the Flamsteed number starts. Columns 50-84 appear in neither.
    EXPECT_EQ(Text("EDYT.Label11"), Labels()[1].substr(0, 49));
    EXPECT_EQ(Text("EDYT.Label12"), Labels()[1].substr(84));
}

TEST_F(StarEditor, SaveWritesTheOffsetsOfTheChosenStarOnly) {
    editor.FormActivate();
    editor.ListBox1Click("Cen");
    editor.ListBox2Click("Alp");
    editor.ListBox3Click("1");
    // The name and number offsets of this star were +08-10 and +02+03. Setting them to zero checks
    // that a save writes all six values, not only those of the letter.
    SetOffsets({-5, 12, 0, 0, 0, 0});
    const std::vector<std::string> before = Labels();
    editor.Button1Click();
    const std::vector<std::string> after = Labels();
    EXPECT_EQ(Cols(after[0], 121, 146), "-05+12    +00+00    +00+00");
    EXPECT_EQ(Cols(after[0], 1, 120), Cols(before[0], 1, 120));
    for (size_t k = 1; k < before.size(); ++k) EXPECT_EQ(after[k], before[k]);
    EXPECT_EQ(vcl::ReadAllLines(chart::StarLabelWorkFile), after);  // the working copy stays
    // The save also refreshes the table in memory, so its entry 1 equals the first line of the
    // file without another activation.
    EXPECT_EQ(StarLabelArray[1], after[0]);
    // The choice survives the save, so the same star can be moved and saved again without picking
    // it a second time.
    EXPECT_TRUE(editor.SaveEnabled());
    EXPECT_EQ(Text("EDYT.Label1"), "Rigil Kentaurus");
}

TEST_F(StarEditor, StarWithoutNameHidesTheNamePanelAndKeepsItsColumnsBlank) {
    editor.FormActivate();
    editor.ListBox1Click("Cen");
    editor.ListBox2Click("Bet");
    EXPECT_FALSE(Visible("EDYT.ListBox3"));  // one blank digit only
    EXPECT_FALSE(Visible("EDYT.Panel1"));
    EXPECT_FALSE(Visible("EDYT.Label17"));
    EXPECT_TRUE(Visible("EDYT.Panel2"));
    EXPECT_FALSE(Visible("EDYT.Panel3"));  // the charts write its letter, not its number
    // The number's offsets are loaded although its panel is hidden. The save below writes -08+04
    // from those spins, so a hidden panel doesn't mean that its values are dropped.
    EXPECT_EQ(Spin(5), -3);
    SetOffsets({2, 2, 0, 0, -8, 4});
    editor.Button1Click();
    const std::string saved = Labels()[2];
    EXPECT_EQ(Cols(saved, 99, 120), std::string(22, ' '));
    EXPECT_EQ(Cols(saved, 121, 146), "+02+02    +00+00    -08+04");
}

// The two Gam lines have the same constellation, letter, blank digit and blank number, and their
// names agree on the ten characters "Muhlifain " with the blank. Nothing the save compares tells
// them apart, so one save moves both labels.
TEST_F(StarEditor, LinesAgreeingOnTenCharactersOfTheNameBothTakeTheOffsets) {
    editor.FormActivate();
    editor.ListBox1Click("Cen");
    editor.ListBox5Click("Muhlifain             ");
    EXPECT_TRUE(editor.SaveEnabled());
    SetOffsets({4, 4, -6, 8, 0, 0});
    editor.Button1Click();
    const auto after = Labels();
    EXPECT_EQ(Cols(after[3], 121, 136), "+04+04    -06+08");
    EXPECT_EQ(Cols(after[4], 121, 136), "+04+04    -06+08");
}

TEST_F(StarEditor, ANamePickedFromTheListFindsThatStarWhereOthersShareItsFirstTenCharacters) {
    // All three names begin with the ten characters "Mizan Bati", but the numbers differ. Each
    // line's offsets repeat its place in the list, 1, 2 or 3, so the value in a spin tells which
    // line was found.
    const std::vector<std::string> lines = {
        Star(" 42", "   ", ' ', "Ori", "Mizan Batil I", "+01+01    +01+01    +01+01"),
        Star(" 43", "The", '2', "Ori", "Mizan Batil II", "+02+02    +02+02    +02+02"),
        Star(" 49", "   ", ' ', "Ori", "Mizan Batil III", "+03+03    +03+03    +03+03"),
    };
    const struct {
        const char* Name;
        const char* Flamsteed;
        int Offset;
    } cases[] = {{"Mizan Batil I", " 42", 1}, {"Mizan Batil II", " 43", 2}, {"Mizan Batil III", " 49", 3}};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.Name);
        // Each pass starts from the unsaved lines. Only the first FormActivate loads, as no new
        // showing is marked; in the later passes ListBox1Click reads the rewritten file.
        WriteLabels(lines);
        editor.FormActivate();
        editor.ListBox1Click("Ori");
        std::string entry = c.Name;
        entry.resize(22, ' ');  // as the list shows it
        editor.ListBox5Click(entry);
        EXPECT_EQ(Text("EDYT.Label1"), c.Name);
        EXPECT_EQ(Text("EDYT.Label15"), c.Flamsteed);
        EXPECT_EQ(Spin(3), c.Offset);
        // A save writes the picked star's line and no other.
        SetOffsets({9, 9, 9, 9, 9, 9});
        editor.Button1Click();
        const auto after = Labels();
        // The comparison is true for a line left alone, so it has to be false for j equal to k and
        // true for the other two.
        for (size_t j = 0; j < lines.size(); ++j)
            EXPECT_EQ(after[j] == lines[j], j != k) << j;
    }
}

TEST_F(StarEditor, FlamsteedNumberFindsTheStarAndItsLetter) {
    editor.FormActivate();
    editor.ListBox1Click("Leo");
    editor.ListBox4Click(" 58");
    // The click gives only a number; the letter in the key comes from the line it finds, so a
    // later save identifies the star as fully as a pick by letter does.
    EXPECT_EQ(editor.Key().Bayer, "Alp");
    EXPECT_EQ(Text("EDYT.Label5"), "a");
    EXPECT_EQ(Text("EDYT.Label1"), "Regulus");
    EXPECT_EQ(Text("EDYT.Label15"), " 58");
    EXPECT_EQ(Spin(1), 6);
    EXPECT_EQ(Spin(3), -10);
    EXPECT_TRUE(Visible("EDYT.ListBox4"));
    EXPECT_FALSE(Visible("EDYT.ListBox5"));
    EXPECT_FALSE(Visible("EDYT.Panel5"));
}

TEST_F(StarEditor, OffsetButtonsStepByOneWithinTheirRange) {
    editor.FormActivate();
    editor.ListBox1Click("Leo");
    editor.ListBox2Click("Alp");
    // The button numbers don't follow the spins: 13-16 move the letter, 9-12 the name and 17-20
    // the Flamsteed number. Within each pair the odd button lowers the value and the even one
    // raises it.
    const struct {
        int button, spin, change;
    } cases[] = {{13, 1, -1}, {14, 1, +1}, {15, 2, -1}, {16, 2, +1}, {9, 3, -1},  {10, 3, +1},
                 {11, 4, -1}, {12, 4, +1}, {17, 5, -1}, {18, 5, +1}, {19, 6, -1}, {20, 6, +1}};
    for (const auto& c : cases) {
        const int before = Spin(c.spin);
        editor.OffsetButtonClick(c.button);
        EXPECT_EQ(Spin(c.spin), before + c.change) << c.button;
    }
    controls::SetValue("EDYT.SpinEdit1", 98);
    // The button stops at 98, although the three-character field could hold +99.
    editor.OffsetButtonClick(14);
    EXPECT_EQ(Spin(1), 98);
}

TEST_F(StarEditor, PreviewPlacesLabelsFromTheStarCentre) {
    // The star's centre is at 165, 113, and positive offsets go right and down. The glyph stands
    // at 165 + 6 = 171 and 113 - 4 = 109, the name at 165 - 10 = 155 and 113 + 8 = 121. The digit
    // follows the glyph by 0,75 of the letter size: 171 + 9 = 180. A dot of 12 starts 6 before the
    // centre, at 159, 107.
    const chart::TStarPreview p = chart::StarPreview({-4, 6, 8, -10, 2, 3}, 12, 12);
    EXPECT_EQ(p.Name, (chart::TPreviewPlace{155, 121}));
    EXPECT_EQ(p.Glyph, (chart::TPreviewPlace{171, 109}));
    EXPECT_EQ(p.Digit, (chart::TPreviewPlace{180, 109}));
    EXPECT_EQ(p.Flamsteed, (chart::TPreviewPlace{168, 115}));
    EXPECT_EQ(p.Dot, (TControlBox{159, 107, 12, 12}));
    // Halves go to the even neighbour: 0,75 x 10 = 7,5 -> 8; 0,75 x 14 = 10,5 -> 10; 7 / 2 -> 4.
    EXPECT_EQ(chart::StarPreview({}, 10, 7).Digit.Left, 173);
    EXPECT_EQ(chart::StarPreview({}, 14, 7).Digit.Left, 175);
    // Half of 7 is taken as 4, so the dot starts at 165 - 4 = 161 and 113 - 4 = 109.
    EXPECT_EQ(chart::StarPreview({}, 14, 7).Dot, (TControlBox{161, 109, 7, 7}));
}

TEST_F(StarEditor, SaveAndExitKeepsOffsetsMovedAfterTheLastSave) {
    editor.FormActivate();
    editor.ListBox1Click("Leo");
    editor.ListBox2Click("Alp");
    editor.OffsetButtonClick(14);
    editor.OffsetButtonClick(16);
    controls::SetValue("EDYT.SpinEdit7", 20);
    // Leaving does three things: it saves the star because its offsets moved from +06+08 to
    // +07+09, writes the four sizes, and closes the window once.
    editor.Button2Click();
    EXPECT_EQ(Cols(Labels()[5], 121, 126), "+07+09");
    EXPECT_EQ(vcl::ReadAllLines(chart::StarEditorSizesFile), (std::vector<std::string>{"20", "12", "12", "12"}));
    EXPECT_EQ(closed, 1);
}

TEST_F(StarEditor, SaveAndExitWithoutChangesWritesOnlyTheSizes) {
    editor.FormActivate();
    editor.ListBox1Click("Leo");
    editor.ListBox2Click("Alp");
    // The raw text is compared, not the lines, so even a rewrite that changed only the line ends
    // would be noticed. The absent working copy shows that no save was begun.
    const std::string before = folder.Get("opisy_gwiazd_tot.txt");
    editor.Button2Click();
    EXPECT_EQ(folder.Get("opisy_gwiazd_tot.txt"), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sao_roboczy.txt"));
    EXPECT_EQ(closed, 1);
}

TEST_F(StarEditor, FileLongerThanTheTableIsRefusedAndLeftWhole) {
    // One line more than the table holds. The load has to refuse the whole file: if it took the
    // first 4000 lines, a later save could write the file back without its last one.
    std::vector<std::string> lines(4001, Star("   ", "   ", ' ', "Ori", "x"));
    WriteLabels(lines);
    const std::string before = folder.Get("opisy_gwiazd_tot.txt");
    try {
        editor.FormActivate();
        FAIL() << "a file of 4001 lines was taken";
    } catch (const vcl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("opisy_gwiazd_tot.txt"), std::string::npos);
    }
    EXPECT_EQ(StarLabelCount, 0);
    // Choosing a constellation tries the load again and meets the same refusal, so the editor
    // can't go on with an empty or partial table.
    EXPECT_THROW(editor.ListBox1Click("Ori"), vcl::EInOutError);
    EXPECT_EQ(folder.Get("opisy_gwiazd_tot.txt"), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sao_roboczy.txt"));
    // Exactly 4000 lines still fit. The file is taken at the next click, without a new activation,
    // once its length is right.
    lines.pop_back();
    WriteLabels(lines);
    editor.ListBox1Click("Ori");
    EXPECT_EQ(StarLabelCount, 4000);
}

TEST_F(StarEditor, ActivationLoadsOncePerShowing) {
    editor.FormActivate();
    editor.ListBox1Click("Leo");
    editor.ListBox2Click("Alp");
    editor.OffsetButtonClick(14);
    editor.FormActivate();  // after an error box: the choice and the moved offset stay
    EXPECT_EQ(Spin(1), 7);
    EXPECT_TRUE(editor.SaveEnabled());
    // Marks a new showing, so the next activation loads again. That load uses the mark up even
    // when it fails; otherwise closing the error box would activate the window, fail again and
    // bring up the next box.
    editor.MarkShowing();
    std::filesystem::remove(folder.path() / "greckie.txt");
    EXPECT_THROW(editor.FormActivate(), vcl::EInOutError);
    EXPECT_NO_THROW(editor.FormActivate());  // the error box's return does not load again
}

TEST_F(StarEditor, LineWithoutOffsetsStopsTheLoadingWithAConversionError) {
    std::vector<std::string> lines = Labels();
    // The cut at 130 keeps the letter's offsets in columns 121-126 and removes the name's, which
    // start in column 131. Activation and the constellation list don't convert offsets, so the
    // fault appears only when the star is picked.
    lines[5] = lines[5].substr(0, 130);  // no name offsets
    WriteLabels(lines);
    editor.FormActivate();
    editor.ListBox1Click("Leo");
    // A mark that no line holds. The offsets go into the spins one after another as they are read,
    // so the letter's 6 arrives while this 40 is still there after the error.
    controls::SetValue("EDYT.SpinEdit3", 40);
    EXPECT_THROW(editor.ListBox2Click("Alp"), vcl::EConvertError);
    EXPECT_EQ(Spin(1), 6);   // read before the fault
    EXPECT_EQ(Spin(3), 40);  // kept
}

TEST_F(StarEditor, LastChartOpensTheGeneratorsFile) {
    chart::TMapSettings settings;
    settings.SetText("Edit3", "BMP\\");
    settings.SetText("Edit1", "orion");
    editor.Generator = &settings;
    folder.Put("BMP/orion.bmp", "BM");
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    editor.Button21Click();
    vcl::SetOpener(nullptr);
    ASSERT_EQ(opener.calls.size(), 1u);
    // The path is "./", then the folder text, the file name and ".bmp", all taken from the
    // generator's settings. The backslash typed in the folder is passed on as it stands.
    EXPECT_EQ(opener.calls[0].target, "./BMP\\orion.bmp");
}

// --- deep-sky editor ---

std::string Dso(std::string_view ngc, std::string_view type, std::string_view size, std::string_view messier,
                std::string_view ic, std::string_view name, std::string_view offsets = "+00+00",
                std::string_view caldwell = "") {
    // Without a Caldwell entry the line ends at column 106, with the offsets in 101-106. Each
    // catalogue's prefix is written only together with its number, so an object outside a
    // catalogue has blanks there, as the list and search tests need. A Caldwell entry starts after
    // column 106 and lengthens the line.
    std::string line(106, ' ');
    if (!ngc.empty()) {
        Put(line, 1, "NGC ");
        Put(line, 5, ngc);
    }
    Put(line, 11, type);
    Put(line, 18, " 0 42,7 +41 16  3,4");
    Put(line, 44, size);
    if (!messier.empty()) {
        Put(line, 66, "Mess ");
        Put(line, 71, messier);
    }
    if (!ic.empty()) {
        Put(line, 75, "IC  ");
        Put(line, 79, ic);
    }
    Put(line, 83, name);
    Put(line, 101, offsets);
    if (!caldwell.empty()) Put(line, 107, " " + std::string(caldwell));
    return line;
}

// Runs the deep-sky editor without a window on five known lines, which stay in the member lines so
// that a test can compare the file with what was there before.
class DsoEditor : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        // Activation centres this panel in the window, so it needs a size beforehand. With a
        // client area of 1200 by 700 the margins are 167 / 2 = 83,5 and 75 / 2 = 37,5, which
        // become 84 and 38.
        controls::SetBounds("DSO.Panel1", {0, 0, 1033, 625});
        // A global that scales the previewed symbol. It is set here because a value left by
        // another test would change the expected radii.
        LastChartRange = 0.1L;  // the last chart drawn
        lines = {
            Dso(" 224", "GALXY", "178,0 m  63,0 m  35", "031", "", "", "+04-06"),
            Dso("   7", "GALXY", "  2,2 m   0,5 m", "", "", ""),
            Dso("  10", "GALXY", " 10,0 m   5,0 m", "", "", ""),
            Dso("", "BRTNB", "", "", "5070", ""),
            Dso("", "GRGAL", " 30,0 m  30,0 m", "", "", "Abell 1656", "+00+00", "Caldwell  35"),
        };
        vcl::WriteAllLines(chart::DeepSkyLabelFile, lines);
        editor.ClientSize = [] { return std::pair{1200, 700}; };
        editor.CloseWindow = [this] { ++closed; };
    }
    std::vector<std::string> Labels() { return vcl::ReadAllLines(chart::DeepSkyLabelFile); }
    std::string Text(const char* c) { return controls::GetText(c); }

    TempProgramFolder folder;
    std::vector<std::string> lines;
    chart::TDsoLabelEditor editor;
    int closed = 0;
};

TEST_F(DsoEditor, ActivationListsEveryCatalogue) {
    editor.FormActivate();
    EXPECT_EQ(controls::GetLines("DSO.ListBox1"), (std::vector<std::string>{"031"}));
    // The numbers are right-aligned in four characters, so sorting them as text also puts them in
    // numeric order: 7, 10, 224.
    EXPECT_EQ(controls::GetLines("DSO.ListBox2"), (std::vector<std::string>{"   7", "  10", " 224"}));
    EXPECT_EQ(controls::GetLines("DSO.ListBox3"), (std::vector<std::string>{"5070"}));
    EXPECT_EQ(controls::GetLines("DSO.ListBox4"), (std::vector<std::string>{"Abell 1656        "}));
    EXPECT_EQ(controls::GetBounds("DSO.Panel1"), (TControlBox{84, 38, 1033, 625}));
    EXPECT_EQ(controls::GetBounds("DSO.Memo2"), (TControlBox{84, 38, 1033, 625}));
    EXPECT_FALSE(controls::IsVisible("DSO.Memo2"));
    EXPECT_EQ(controls::GetValue("DSO.SpinEdit10"), 5);
}

TEST_F(DsoEditor, MessierObjectByItsThreeDigits) {
    editor.FormActivate();
    editor.ListClick(chart::TDsoCatalogue::Messier, "031");
    EXPECT_EQ(Text("DSO.Label1"), "Messier 31");
    EXPECT_EQ(Text("DSO.Label19"), "M31");
    EXPECT_EQ(Text("DSO.Edit1"), "031");
    EXPECT_EQ(controls::GetValue("DSO.SpinEdit1"), 4);
    EXPECT_EQ(controls::GetValue("DSO.SpinEdit2"), -6);
    // After the NGC number come the blank IC field of 8, the blank name of 18 and the gaps around
    // them; the offsets close the line.
    EXPECT_EQ(Text("DSO.Label2"), "Mess 031    NGC  224 " + std::string(3 + 8 + 3 + 18, ' ') + "+04-06");
    const chart::TDsoKey key = chart::DsoKey(chart::TDsoCatalogue::Messier, "031");
    // A save looks for this text from column 66, so the key has to be spelled exactly as the file
    // has it, prefix and leading zero included.
    EXPECT_EQ(key.SaveKey, "Mess 031");
    EXPECT_EQ(key.SaveFrom, 66u);
    EXPECT_EQ(Cols(lines[0], 66, 73), "Mess 031");
    EXPECT_TRUE(controls::IsVisible("DSO.Label13"));  // 178' at 0,1 h is far too large
}

// "Wybierz" takes a typed number with or without its leading zeros and blanks.
TEST_F(DsoEditor, TypedNumbersFindTheirLinesWithOrWithoutLeadingZeros) {
    const struct {
        chart::TDsoCatalogue catalogue;
        const char* edit;
        const char* typed;
        const char* entry;
    } cases[] = {{chart::TDsoCatalogue::Messier, "DSO.Edit1", "31", "031"},
                 {chart::TDsoCatalogue::Messier, "DSO.Edit1", "031", "031"},
                 {chart::TDsoCatalogue::Messier, "DSO.Edit1", " 31 ", "031"},
                 {chart::TDsoCatalogue::Ngc, "DSO.Edit2", "224", " 224"},
                 {chart::TDsoCatalogue::Ngc, "DSO.Edit2", "0224", " 224"},
                 {chart::TDsoCatalogue::Ic, "DSO.Edit3", "0434", " 434"}};
    for (const auto& c : cases) {
        // The entry takes the form of its column: Messier numbers are filled with zeros to three
        // characters, NGC and IC numbers with blanks to four. "31" gives "031" and "0224" gives "
        // 224".
        EXPECT_EQ(chart::DsoKey(c.catalogue, c.typed).Entry, c.entry) << c.typed;
    }
    editor.FormActivate();
    controls::SetText("DSO.Edit1", "31");
    editor.ChooseClick(chart::TDsoCatalogue::Messier);
    EXPECT_EQ(Text("DSO.Label1"), "Messier 31");
    EXPECT_EQ(controls::GetValue("DSO.SpinEdit1"), 4);  // the line of M31 was found
    EXPECT_EQ(controls::GetValue("DSO.SpinEdit2"), -6);
}

TEST_F(DsoEditor, TypedNgcNumberIsRightAligned) {
    editor.FormActivate();
    controls::SetText("DSO.Edit2", "7");
    editor.ChooseClick(chart::TDsoCatalogue::Ngc);
    EXPECT_EQ(Text("DSO.Label1"), "NGC    7");
    EXPECT_EQ(Text("DSO.Label2").substr(12, 9), "NGC    7 ");
    // Moves the vertical offset from 0 to -1, so the save has to find the line by the padded
    // number and write -01+00 there.
    editor.OffsetButtonClick(13);
    editor.Button1Click();
    EXPECT_EQ(Cols(Labels()[1], 101, 106), "-01+00");
    controls::SetText("DSO.Edit3", "5070");
    editor.ChooseClick(chart::TDsoCatalogue::Ic);
    EXPECT_EQ(Text("DSO.Label19"), "IC  5070");
    EXPECT_TRUE(editor.Chosen());
}

// A blank entry under any list names no object: it finds no line, and a save after a move
// leaves the file as it was (the lines without a name in that catalogue are not its object).
TEST_F(DsoEditor, ABlankTypedEntryFindsAndWritesNoLine) {
    const struct {
        chart::TDsoCatalogue catalogue;
        const char* edit;
        const char* typed;
    } cases[] = {{chart::TDsoCatalogue::Messier, "DSO.Edit1", ""},
                 {chart::TDsoCatalogue::Messier, "DSO.Edit1", "   "},
                 {chart::TDsoCatalogue::Ngc, "DSO.Edit2", "  "},
                 {chart::TDsoCatalogue::Ic, "DSO.Edit3", " "},
                 {chart::TDsoCatalogue::Additional, "DSO.Edit4", ""},
                 {chart::TDsoCatalogue::Additional, "DSO.Edit4", "      "}};
    for (const auto& c : cases) {
        for (const std::string& line : lines) {
            // Four of the five lines have blank Messier columns. A blank key compared as plain
            // text would match all of them, so it has to be rejected both in the search and in the
            // save.
            const chart::TDsoKey key = chart::DsoKey(c.catalogue, c.typed);
            EXPECT_FALSE(chart::DsoLineFound(line, key)) << "\"" << c.typed << "\" " << line;
            EXPECT_FALSE(chart::DsoLineIsKey(line, key)) << "\"" << c.typed << "\" " << line;
        }
        editor.FormActivate();
        editor.ListClick(chart::TDsoCatalogue::Ngc, "   7");  // an object chosen before: its spins
        controls::SetText(c.edit, c.typed);
        editor.ChooseClick(c.catalogue);
        EXPECT_EQ(controls::GetValue("DSO.SpinEdit1"), 0) << "\"" << c.typed << "\"";
        EXPECT_FALSE(controls::IsVisible("DSO.Label13"));  // no size taken from a line
        // After this move the offsets are no longer those in the file, so a save that matched any
        // line would change it.
        editor.OffsetButtonClick(14);
        editor.Button1Click();
        EXPECT_EQ(Labels(), lines) << "\"" << c.typed << "\"";
    }
}

TEST_F(DsoEditor, SymbolRadiusFromTheSizesAndTheRange) {
    EXPECT_EQ(chart::DsoSizesArcsec(lines[2]), (std::pair<long double, long double>{600, 300}));
    // The radius follows the larger size and shrinks as the range grows. At 0,1 h 600 seconds give
    // 120, so 132 seconds give 26,4, taken as 26; at 1,0 h the same object would be 2,64 and is
    // raised to the smallest radius, 5.
    EXPECT_EQ(chart::DsoPreviewRadius(lines[2], 0.1L), 120);
    EXPECT_EQ(chart::DsoPreviewRadius(lines[3], 0.1L), 5);  // no sizes: 4" by 4"
    EXPECT_EQ(chart::DsoPreviewRadius(lines[1], 0.1L), 26);
    EXPECT_EQ(chart::DsoPreviewRadius(lines[1], 1.0L), 5);
    // A range of zero or less can't scale anything, so the largest radius is returned instead of
    // the result of a division.
    EXPECT_EQ(chart::DsoPreviewRadius(lines[1], 0.0L), chart::MaxPreviewRadius);  // no chart drawn yet
    EXPECT_EQ(chart::DsoPreviewRadius(lines[1], -1.0L), chart::MaxPreviewRadius);
    editor.FormActivate();
    editor.ListClick(chart::TDsoCatalogue::Ngc, "  10");
    EXPECT_EQ(editor.Radius(), 120);
    EXPECT_TRUE(controls::IsVisible("DSO.Label13"));
    // The symbol is centred on 165, 112: 165 - 120 = 45 and 112 - 120 = -8. A negative top is
    // expected for a symbol larger than the space above the centre.
    EXPECT_EQ(controls::GetBounds("DSO.Shape1"), (TControlBox{45, -8, 240, 240}));
    EXPECT_EQ(controls::GetBounds("DSO.Label19").Left, 155);
    EXPECT_EQ(controls::GetBounds("DSO.Label19").Top, 241);
    editor.ListClick(chart::TDsoCatalogue::Ic, "5070");
    EXPECT_FALSE(controls::IsVisible("DSO.Label13"));
    EXPECT_EQ(controls::GetBounds("DSO.Shape1"), (TControlBox{160, 107, 10, 10}));
    controls::SetValue("DSO.SpinEdit10", 7);
    editor.SpinEdit10Change();
    // The setting of 7 widens the symbol from 10 to 17 and moves its corner back by half of that,
    // 3,5 taken as 4: from 160 to 156 and from 107 to 103.
    EXPECT_EQ(controls::GetBounds("DSO.Shape1"), (TControlBox{156, 103, 17, 17}));
}

TEST_F(DsoEditor, SaveWritesTheOffsetsAndKeepsTheRestOfTheLine) {
    editor.FormActivate();
    editor.ListClick(chart::TDsoCatalogue::Additional, "Abell 1656        ");
    controls::SetValue("DSO.SpinEdit1", -2);
    controls::SetValue("DSO.SpinEdit2", 0);
    // The button steps from the value now in the control, -2, and not from the one read from the
    // file, so -03 is saved.
    editor.OffsetButtonClick(13);
    editor.Button1Click();
    const auto after = Labels();
    EXPECT_EQ(Cols(after[4], 101, 106), "-03+00");
    EXPECT_EQ(Cols(after[4], 107, 200), Cols(lines[4], 107, 200));
    EXPECT_EQ(Cols(after[4], 1, 100), Cols(lines[4], 1, 100));
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(after[k], lines[k]);
    EXPECT_EQ(vcl::ReadAllLines(chart::DeepSkyLabelWorkFile), after);
    // Unlike the star editor, this one drops the choice after a save: Panel5 replaces Panel2 and
    // the object's title is cleared.
    EXPECT_TRUE(controls::IsVisible("DSO.Panel5"));
    EXPECT_FALSE(controls::IsVisible("DSO.Panel2"));
    EXPECT_EQ(Text("DSO.Label1"), "");
}

TEST_F(DsoEditor, ShortLineIsPaddedBeforeItsOffsets) {
    // Ninety characters keep the IC number and part of the name field but lose the offsets in
    // columns 101-106.
    lines[3] = lines[3].substr(0, 90);
    vcl::WriteAllLines(chart::DeepSkyLabelFile, lines);
    editor.FormActivate();
    controls::SetText("DSO.Edit3", "5070");
    EXPECT_THROW(editor.ChooseClick(chart::TDsoCatalogue::Ic), vcl::EConvertError);  // no offsets to show
    controls::SetValue("DSO.SpinEdit1", 8);
    controls::SetValue("DSO.SpinEdit2", 0);
    // The failed reading leaves the object chosen, so offsets entered by hand can still be saved.
    // Ten blanks bring the 90 characters to 100, and +08+00 lands in its columns.
    editor.Button1Click();
    EXPECT_EQ(Labels()[3], lines[3] + std::string(10, ' ') + "+08+00");
}

TEST_F(DsoEditor, NothingChosenWritesNothing) {
    editor.FormActivate();
    // No value stands for a click that hits no entry. Neither button may then write; the second
    // one still closes the window.
    editor.ListClick(chart::TDsoCatalogue::Messier, std::nullopt);
    editor.Button1Click();
    editor.Button2Click();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "roboczy_DSO.txt"));
    EXPECT_EQ(closed, 1);
}

TEST_F(DsoEditor, SaveAndExitKeepsMovedOffsets) {
    editor.FormActivate();
    editor.ListClick(chart::TDsoCatalogue::Ngc, "   7");
    editor.OffsetButtonClick(16);
    editor.OffsetButtonClick(16);
    editor.Button2Click();
    EXPECT_EQ(Cols(Labels()[1], 101, 106), "+00+02");
    EXPECT_EQ(closed, 1);
}

TEST_F(DsoEditor, UserObjectRecordIsListedAtTheNextShowing) {
    editor.FormActivate();
    // Adds the record straight to the file, behind the editor's back, as a user object saved
    // elsewhere would be. It must follow the same columns, since the editor finds its name and
    // offsets there.
    vcl::AppendLines(chart::DeepSkyLabelFile, {objects::StarLabelRecord(5.5L, -5.25L, "4,5", "Moja gwiazda")});
    editor.FormActivate();  // the same showing: nothing reloaded
    EXPECT_EQ(controls::GetLines("DSO.ListBox4").size(), 1u);
    editor.MarkShowing();
    editor.FormActivate();
    EXPECT_EQ(controls::GetLines("DSO.ListBox4"),
              (std::vector<std::string>{"Abell 1656        ", "Moja gwiazda      "}));
    editor.ListClick(chart::TDsoCatalogue::Additional, "Moja gwiazda      ");
    EXPECT_EQ(controls::GetValue("DSO.SpinEdit1"), -3);
    EXPECT_EQ(controls::GetValue("DSO.SpinEdit2"), 0);
}

TEST_F(DsoEditor, MemoReplacesTheFileOnlyWhenEveryLineReads) {
    editor.FormActivate();
    editor.Label14Click();
    EXPECT_TRUE(controls::IsVisible("DSO.Memo2"));
    std::vector<std::string> memo = controls::GetLines("DSO.Memo2");
    EXPECT_EQ(memo, lines);
    const std::string before = folder.Get("NGC_Messier_IC_tot.txt");
    // Each fault is put at the column the message has to name. They cover a point in place of the
    // comma, letters in a number, a blank offset, a blank in place of the first number after the
    // type, and a gap between the digits of a Messier number.
    const struct {
        size_t column;
        const char* text;
    } faults[] = {{21, "42.7"}, {34, " x,4"}, {101, "+0x"}, {104, "   "}, {6, "a"}, {18, "  "}, {71, "0 1"}};
    for (const auto& f : faults) {
        // Starts from the sound memo each time, so only one fault is present and the reported
        // column can't come from an earlier one.
        std::vector<std::string> broken = memo;
        Put(broken[2], f.column, f.text);
        controls::SetLines("DSO.Memo2", broken);
        try {
            editor.Memo2DblClick();
            ADD_FAILURE() << "line taken with \"" << f.text << "\" in column " << f.column;
        } catch (const vcl::EConvertError& e) {
            // Rows in the message count from 1, so broken[2] is reported as row 3.
            EXPECT_NE(std::string(e.what()).find("Wiersz 3, kolumna " + std::to_string(f.column)), std::string::npos)
                << e.what();
        }
        // The memo stays open with the user's text, so the row can be corrected and tried again;
        // closing it would lose the edits.
        EXPECT_TRUE(controls::IsVisible("DSO.Memo2"));
        EXPECT_EQ(folder.Get("NGC_Messier_IC_tot.txt"), before);
    }
    memo.push_back(Dso("7000", "BRTNB", "120,0 m 100,0 m", "", "", "", "-02+04"));
    // An empty line at the end is accepted and left out of the file, which is why it is removed
    // from the expected lines below. The lists are rebuilt too, so NGC 7000 appears as the fourth
    // number without a new showing.
    memo.push_back("");
    controls::SetLines("DSO.Memo2", memo);
    editor.Memo2DblClick();
    EXPECT_FALSE(controls::IsVisible("DSO.Memo2"));
    memo.pop_back();
    EXPECT_EQ(Labels(), memo);
    EXPECT_EQ(controls::GetLines("DSO.ListBox2").size(), 4u);
}

}  // namespace

namespace {

// The shipped star label file as the editor takes it: within the table, every line with its
// six offsets, and a save with a line's own offsets giving the line back unchanged.
TEST(ShippedLabelFiles, StarLabelsFitTheTableAndSurviveASave) {
    const auto lines = vcl::LoadTextLines(std::filesystem::path(VELMORA_SOURCE_DIR) / "data/opisy_gwiazd_tot.txt");
    // Guards the loop below: with an empty or badly cut file it would check little or nothing and
    // still pass.
    ASSERT_GT(lines.size(), 3000u);
    ASSERT_LE(lines.size(), static_cast<size_t>(StarLabelCapacity));
    for (size_t k = 0; k < lines.size(); ++k) {
        chart::TStarOffsets o;
        // Stops at the first unreadable line, as the offsets would be incomplete and the
        // comparison after it would only repeat the fault.
        ASSERT_NO_THROW(chart::ReadStarOffsets(lines[k], o)) << "line " << k + 1;
        EXPECT_EQ(chart::SavedStarLine(lines[k], o), lines[k]) << "line " << k + 1;
    }
}

}  // namespace

namespace {

// The shipped deep-sky label file as the memo check reads it: every line sound, and a save
// with a line's own offsets giving the line back unchanged.
TEST(ShippedLabelFiles, DeepSkyLabelsPassTheMemoCheckAndSurviveASave) {
    const auto lines = vcl::LoadTextLines(std::filesystem::path(VELMORA_SOURCE_DIR) / "data/NGC_Messier_IC_tot.txt");
    ASSERT_GT(lines.size(), 100u);
    for (size_t k = 0; k < lines.size(); ++k) {
        // An empty text means that the check found no fault. It is the same check that decides
        // whether an edited memo may replace the file, so a bad row here would block every edit
        // made through the memo.
        EXPECT_EQ(chart::DsoLineFault(lines[k]), "") << "line " << k + 1;
        // Both offsets are read from their own columns and written back, so any difference in the
        // line would come from the save itself: lost text after column 106, or a changed sign or
        // padding.
        const int v = chart::ReadLabelOffset(Cols(lines[k], 101, 103)), h = chart::ReadLabelOffset(Cols(lines[k], 104, 106));
        EXPECT_EQ(chart::SavedDsoLine(lines[k], v, h), lines[k]) << "line " << k + 1;
    }
}

}  // namespace
