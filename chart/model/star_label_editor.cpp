/*
 * Lets the user pick a star, move its three chart labels and write the offsets back into its line
 * of the label file. Picking a constellation, then a letter, digit, number or name fills key_; the
 * matching line's offsets go into six spin controls, and the preview is always computed from those
 * controls. The whole file sits in StarLabelArray, counted from 1 up to StarLabelCount, and many
 * handlers reload it, so references into it must not be kept across a load. stored_ holds the
 * offsets as last loaded or saved, which is how closing the window knows whether there is anything
 * to save.
 */
#include "chart/model/star_label_editor.h"

#include <algorithm>
#include <climits>

#include "chart/model/greek_letters.h"
#include "chart/model/label_lines.h"
#include "chart/model/page_layout.h"
#include "state/columns.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/star_labels.h"
#include "vcl/runtime/collation.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace chart {

using shell::Cols;
using shell::IsBlank;

std::string_view StarFlamsteed(std::string_view line) { return Cols(line, 85, 87); }
std::string_view StarBayer(std::string_view line) { return Cols(line, 89, 91); }
std::string_view StarDigit(std::string_view line) { return Cols(line, 93, 93); }
std::string_view StarConstellation(std::string_view line) { return Cols(line, 95, 97); }
std::string_view StarName(std::string_view line) { return Cols(line, 99, 120); }

// Each field is assigned as soon as it is read, so when one raises the conversion error the caller
// can still show those before it, and the rest keep the values the caller put in.
void ReadStarOffsets(std::string_view line, TStarOffsets& o) {
    o.BayerV = ReadLabelOffset(Cols(line, 121, 123));
    o.BayerH = ReadLabelOffset(Cols(line, 124, 126));
    o.NameV = ReadLabelOffset(Cols(line, 131, 133));
    o.NameH = ReadLabelOffset(Cols(line, 134, 136));
    o.FlamsteedV = ReadLabelOffset(Cols(line, 141, 143));
    o.FlamsteedH = ReadLabelOffset(Cols(line, 144, 146));
}

// Padding both sides lets a line that ends early agree with a key full of blanks. The
// constellation is compared unpadded, so the key must hold exactly the text of columns 95-97. With
// nameChars 12 the name test covers columns 99-110.
bool StarLineMatches(std::string_view line, const TStarKey& key, size_t nameChars) {
    return PadField(StarDigit(line), 1) == PadField(key.Digit, 1) && StarConstellation(line) == key.Constellation &&
           PadField(StarBayer(line), 3) == PadField(key.Bayer, 3) &&
           PadField(Cols(line, 99, 98 + nameChars), nameChars) == PadField(key.Name, nameChars) &&
           PadField(StarFlamsteed(line), 3) == PadField(key.Flamsteed, 3);
}

// The pieces must add up to the fixed columns: 120 + 3 + 3 ends at 126, four blanks fill 127-130,
// the name pair ends at 136, four more blanks at 140, and the Flamsteed pair at 146, where the
// tail from 147 joins. An offset text of any width but three would shift everything behind it.
std::string SavedStarLine(std::string_view line, const TStarOffsets& o) {
    return LineHead(line, 120) + LabelOffsetText(o.BayerV) + LabelOffsetText(o.BayerH) + "    " +
           LabelOffsetText(o.NameV) + LabelOffsetText(o.NameH) + "    " + LabelOffsetText(o.FlamsteedV) +
           LabelOffsetText(o.FlamsteedH) + std::string(LineTail(line, 147));
}

// Lines are gathered in a local vector first, so an error during reading leaves the array and its
// count as they were.
void LoadStarLabelArray(const std::string& file) {
    std::vector<std::string> lines;
    shell::ForEachLine(file, [&](std::string& line, long k) {
        if (k > StarLabelCapacity) shell::TooLong(file, StarLabelCapacity);
        lines.push_back(std::move(line));
        return true;
    });
    // The first line goes to StarLabelArray[1]. Entries beyond the new count keep their older
    // text, so loops have to stop at StarLabelCount.
    for (size_t k = 0; k < lines.size(); ++k) StarLabelArray[k + 1] = std::move(lines[k]);
    StarLabelCount = static_cast<int32_t>(lines.size());
}

// Every place is a top left corner relative to the star's centre. The digit follows the Bayer
// letter's offsets, pushed right by three quarters of the font size: with size 12 and BayerH 5 it
// stands at 165 + 5 + 9 = 179.
TStarPreview StarPreview(const TStarOffsets& o, int bayerFontSize, int dotSize) {
    constexpr int X = 165, Y = 113;
    TStarPreview p;
    p.Name = {X + o.NameH, Y + o.NameV};
    p.Glyph = {X + o.BayerH, Y + o.BayerV};
    p.Digit = {X + o.BayerH + static_cast<int>(vcl::Round(0.75L * bayerFontSize)), Y + o.BayerV};
    p.Flamsteed = {X + o.FlamsteedH, Y + o.FlamsteedV};
    // Half the size is taken off both ways to keep the dot centred on the star: size 8 gives left
    // 161 and top 109.
    const int half = static_cast<int>(vcl::Round(dotSize / 2.0L));
    p.Dot = {X - half, Y - half, dotSize, dotSize};
    return p;
}

namespace {

// Keeps an offset within a sign and two digits, the three columns it has in the file.
constexpr int OffsetLimit = 98;
constexpr int SizeMin = 6, SizeMax = 44;

// The order is that of TStarOffsets: Bayer, name, Flamsteed, each vertical then horizontal.
// SpinOffsets, ShowOffsets and the index arithmetic in OffsetButtonClick all depend on it.
const char* const OffsetSpins[6] = {"EDYT.SpinEdit1", "EDYT.SpinEdit2", "EDYT.SpinEdit3",
                                    "EDYT.SpinEdit4", "EDYT.SpinEdit5", "EDYT.SpinEdit6"};
// Name, Bayer letter, Flamsteed number, star dot. This is also the order of the lines in the sizes
// file, both when it is read and when it is written.
const char* const SizeSpins[4] = {"EDYT.SpinEdit7", "EDYT.SpinEdit8", "EDYT.SpinEdit9", "EDYT.SpinEdit10"};

// Red goes into the lowest byte: Rgb(223, 175, 128) is 0x80AFDF.
constexpr uint32_t Rgb(int r, int g, int b) { return static_cast<uint32_t>(r | (g << 8) | (b << 16)); }

void SetSpin(const char* spin, int value, int limit) { controls::SetValue(spin, std::clamp(value, -limit, limit)); }

// The sort has to be stable: entries that compare equal stay in file order, and ListBox2Click
// relies on this when it turns `earlier` into a line of the file.
std::vector<std::string> Sorted(std::vector<std::string> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return vcl::CompareText(a, b) < 0; });
    return items;
}

// Eighteen pixels an entry plus four for the frame: three entries give 58.
void FitListHeight(const char* list) {
    TControlBox b = controls::GetBounds(list);
    b.Height = 18 * static_cast<int>(controls::GetLines(list).size()) + 4;
    controls::SetBounds(list, b);
}

// A single blank entry offers no choice and hides the list, as when the only star with a letter
// has no index digit. Two entries show it even if one is blank.
void ShowListWhenUseful(const char* list) {
    const std::vector<std::string> items = controls::GetLines(list);
    controls::SetVisible(list, items.size() > 1 || (items.size() == 1 && !IsBlank(items.front())));
}

void Place(const char* control, TPreviewPlace p) { controls::SetPosition(control, p.Left, p.Top); }

}  // namespace

TStarOffsets TStarLabelEditor::SpinOffsets() {
    TStarOffsets o;
    int* fields[6] = {&o.BayerV, &o.BayerH, &o.NameV, &o.NameH, &o.FlamsteedV, &o.FlamsteedH};
    for (int k = 0; k < 6; ++k) *fields[k] = controls::GetValue(OffsetSpins[k]);
    return o;
}

// Values beyond the limit are clamped here, so the controls may differ from `o`. Callers therefore
// take stored_ from SpinOffsets afterwards and not from `o`.
void TStarLabelEditor::ShowOffsets(const TStarOffsets& o) {
    const int values[6] = {o.BayerV, o.BayerH, o.NameV, o.NameH, o.FlamsteedV, o.FlamsteedH};
    for (int k = 0; k < 6; ++k) SetSpin(OffsetSpins[k], values[k], OffsetLimit);
    SpinEdit1Change();
}

// Flag and button change together; Button1Click and Button2Click ask the flag, not the control.
void TStarLabelEditor::EnableSave(bool on) {
    saveEnabled_ = on;
    controls::SetEnabled("EDYT.Button1", on);
}

void TStarLabelEditor::ShowGlyph() {
    const std::optional<char> glyph = GreekGlyph(key_.Bayer);
    // A letter without a glyph is shown as one blank, which also wipes the glyph of the star
    // chosen before.
    const std::string text(1, glyph ? *glyph : ' ');
    controls::SetText("EDYT.Label5", text);
    controls::SetText("EDYT.Label20", text);
}

void TStarLabelEditor::ShowRaw(std::string_view line) {
    controls::SetText("EDYT.Label11", std::string(Cols(line, 1, 49)));
    controls::SetText("EDYT.Label12", std::string(Cols(line, 85, 161)));
}

// Changes the key as well as the labels, so a call made only for display also changes which lines
// StarLineMatches accepts. ShowFlamsteed and ShowDigit do the same.
void TStarLabelEditor::ShowName(const std::string& name) {
    key_.Name = name;
    controls::SetText("EDYT.Label1", name);
    controls::SetText("EDYT.Label17", name);
}

void TStarLabelEditor::ShowFlamsteed(const std::string& flamsteed) {
    // The key keeps its full width of three, which FollowStar needs when it compares with three
    // blanks.
    key_.Flamsteed = PadField(flamsteed, 3);
    controls::SetText("EDYT.Label15", key_.Flamsteed);
    controls::SetText("EDYT.Label19", key_.Flamsteed);
}

void TStarLabelEditor::ShowDigit(const std::string& digit) {
    key_.Digit = PadField(digit, 1);
    controls::SetText("EDYT.Label6", key_.Digit);
    controls::SetText("EDYT.Label18", key_.Digit);
}

void TStarLabelEditor::FormActivate() {
    if (!loadPending_) return;
    // Cleared before any file is read, so a read that fails is not repeated by the next
    // activation.
    loadPending_ = false;
    controls::SetColour("EDYT", Rgb(223, 175, 128));
    for (const char* panel : {"EDYT.Panel1", "EDYT.Panel2", "EDYT.Panel3"}) controls::SetColour(panel, Rgb(170, 153, 96));
    for (const char* label : {"EDYT.Label2", "EDYT.Label5", "EDYT.Label6", "EDYT.Label1", "EDYT.Label16",
                              "EDYT.Label15", "EDYT.Label3"})
        controls::SetColour(label, Rgb(139, 171, 187));
    controls::SetVisible("EDYT.Panel5", true);
    controls::SetVisible("EDYT.Memo2", true);
    controls::SetVisible("EDYT.ListBox5", false);

    // The sizes: all four lines read before any is shown.
    const std::vector<std::string> sizes = vcl::ReadAllLines(StarEditorSizesFile);
    int values[4];
    // A size outside the range is brought to its nearer end, 50 to 44 and 3 to 6, while the line
    // number k + 1 goes along for the conversion.
    for (int k = 0; k < 4; ++k)
        values[k] = std::clamp(vcl::FileInt(k < static_cast<int>(sizes.size()) ? sizes[k] : "", StarEditorSizesFile,
                                            k + 1, INT_MIN, INT_MAX),
                               SizeMin, SizeMax);
    for (int k = 0; k < 4; ++k) controls::SetValue(SizeSpins[k], values[k]);
    // Run only after all four values are set, because SpinEdit8Change already lays out the preview
    // with the dot size from SpinEdit10.
    SpinEdit7Change();
    SpinEdit8Change();
    SpinEdit9Change();
    SpinEdit10Change();

    std::vector<std::string> constellations;
    shell::ForEachLine(EditorConstellationFile, [&](const std::string& line, long) {
        constellations.emplace_back(Cols(line, 39, 41));
        return true;
    });
    controls::SetLines("EDYT.ListBox1", constellations);
    // At first the list holds the whole Greek alphabet file; once a constellation is picked,
    // Button4Click replaces it with the letters used there.
    controls::SetLines("EDYT.ListBox2", Sorted(vcl::ReadAllLines(GreekLettersFile)));
    LoadStarLabelArray();
}

void TStarLabelEditor::ListBox1Click(const std::string& constellation) {
    controls::SetVisible("EDYT.Panel5", true);
    // Starts from an empty key so that no letter, name or number of the previous star takes part
    // in a match.
    key_ = TStarKey{};
    key_.Constellation = PadField(constellation, 3);
    controls::SetText("EDYT.Label2", key_.Constellation);
    EnableSave(false);
    for (const char* c : {"EDYT.ListBox5", "EDYT.ListBox4", "EDYT.Panel1", "EDYT.Panel2", "EDYT.Panel3",
                          "EDYT.Label17", "EDYT.Label18", "EDYT.Label19", "EDYT.Label20"})
        controls::SetVisible(c, true);
    controls::SetVisible("EDYT.ListBox3", false);
    ShowDigit(" ");
    TControlBox b = controls::GetBounds("EDYT.ListBox4");
    // Restores the full height, since Button5Click shrinks this list to its entries.
    b.Height = 457;
    controls::SetBounds("EDYT.ListBox4", b);
    Button4Click();
}

// Refills the three pick lists for the constellation in key_, which must be set before. Repeated
// letters are kept on purpose: each entry stands for one line of the file.
void TStarLabelEditor::Button4Click() {
    std::vector<std::string> bayer, flamsteed, names;
    LoadStarLabelArray();
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (StarConstellation(line) != key_.Constellation) continue;
        if (!IsBlank(StarBayer(line))) bayer.emplace_back(StarBayer(line));
        if (!IsBlank(StarFlamsteed(line))) flamsteed.emplace_back(StarFlamsteed(line));
        // Column 99 alone decides whether the star has a name; a blank or '\0' there means none.
        if (shell::Col(line, 99) != ' ' && shell::Col(line, 99) != '\0') names.emplace_back(StarName(line));
    }
    controls::SetLines("EDYT.ListBox2", Sorted(bayer));
    controls::SetLines("EDYT.ListBox4", Sorted(flamsteed));
    controls::SetLines("EDYT.ListBox5", Sorted(names));
}

// Button5Click comes first because it reloads the array and fills the digit and number lists; then
// the star is settled in key_, and Button6Click fetches its offsets by that key.
void TStarLabelEditor::ListBox2Click(const std::string& bayer, int earlier) {
    controls::SetVisible("EDYT.Panel5", false);
    controls::SetVisible("EDYT.Memo2", false);
    key_.Bayer = PadField(bayer, 3);
    ShowDigit(" ");
    ShowGlyph();
    Button5Click();
    // Where the letter stands in the list more than once (a pair, or two stars with index
    // digits), the entry is the star of its own line: its digit, name and number as if they
    // had been picked, so that it shows and saves its own offsets.
    std::vector<const std::string*> same;
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (StarConstellation(line) == key_.Constellation && PadField(StarBayer(line), 3) == key_.Bayer)
            same.push_back(&line);
    }
    if (same.size() > 1 && earlier >= 0 && earlier < static_cast<int>(same.size())) {
        // With two "Alp" lines whose digits are 1 and 2, `earlier` 1 takes the second line and so
        // digit 2.
        const std::string& line = *same[static_cast<size_t>(earlier)];
        ShowDigit(PadField(StarDigit(line), 1));
        ShowFlamsteed(PadField(StarFlamsteed(line), 3));
        Button3Click();
        // Button3Click shows the last line with this letter and digit, so where two lines share
        // both, the chosen line's name has to be put back.
        ShowName(TrimRight(Cols(line, 99, 118)));
        ShowRaw(line);
    } else {
        // The digit is still blank here, so a lone star that carries a digit is not matched yet;
        // its digit is offered in ListBox3 instead.
        Button3Click();
    }
    Button6Click();
}

// Collects the digits and numbers of all lines with the chosen letter. Each match overwrites the
// raw text and the Flamsteed number, so the last one stays shown.
void TStarLabelEditor::Button5Click() {
    std::vector<std::string> digits, flamsteed;
    LoadStarLabelArray();
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (StarConstellation(line) != key_.Constellation || PadField(StarBayer(line), 3) != key_.Bayer) continue;
        // Blank digits are listed too, so that a star without a digit can be picked beside one
        // that has it.
        digits.push_back(PadField(StarDigit(line), 1));
        if (!IsBlank(StarFlamsteed(line))) flamsteed.emplace_back(StarFlamsteed(line));
        ShowRaw(line);
        ShowFlamsteed(std::string(StarFlamsteed(line)));
        EnableSave(true);
        controls::SetVisible("EDYT.ListBox5", false);
    }
    controls::SetLines("EDYT.ListBox3", Sorted(digits));
    controls::SetLines("EDYT.ListBox4", Sorted(flamsteed));
    for (const char* list : {"EDYT.ListBox3", "EDYT.ListBox4"}) {
        ShowListWhenUseful(list);
        FitListHeight(list);
    }
}

// Finds name and raw text by constellation, letter and digit. It clears first, so without a match
// saving stays off, and it searches the array as the caller loaded it.
void TStarLabelEditor::Button3Click() {
    ShowName("");
    ShowRaw("");
    EnableSave(false);
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (PadField(StarDigit(line), 1) != key_.Digit || StarConstellation(line) != key_.Constellation ||
            PadField(StarBayer(line), 3) != key_.Bayer)
            continue;
        ShowName(TrimRight(Cols(line, 99, 118)));
        ShowRaw(line);
        EnableSave(true);
    }
}

// Loads the offsets of the star in key_ into the controls. Name and Flamsteed number must already
// be settled, since StarLineMatches compares them as well.
void TStarLabelEditor::Button6Click() {
    LoadStarLabelArray();
    // Without a match the present control values become the baseline, so closing sees no change to
    // save.
    stored_ = SpinOffsets();
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (!StarLineMatches(line, key_, 12)) continue;
        TStarOffsets o = SpinOffsets();
        try {
            ReadStarOffsets(line, o);
        } catch (...) {
            ShowOffsets(o);  // the fields read before the bad one are shown
            throw;
        }
        ShowOffsets(o);
        // Read back after clamping: an offset of 99 is shown as 98 and stored as 98, and does not
        // count as an edit.
        stored_ = SpinOffsets();
    }
    FollowStar();
}

// Shows the offset panel and preview label of just those labels the star has. key_.Bayer must not
// be empty here, which its default and PadField ensure.
void TStarLabelEditor::FollowStar() {
    const bool bayer = key_.Bayer[0] != ' ';
    for (const char* c : {"EDYT.Panel2", "EDYT.Label20", "EDYT.Label18"}) controls::SetVisible(c, bayer);
    const bool name = !key_.Name.empty() && key_.Name[0] != ' ';
    for (const char* c : {"EDYT.Panel1", "EDYT.Label17"}) controls::SetVisible(c, name);
    // The charts write a star's Flamsteed number only when they write no Bayer letter for
    // it: the preview shows the one of the two the generator's charts carry, and the number's
    // offset controls show with it (they would move nothing to be seen).
    const bool letters = Generator == nullptr || Generator->Checked("CheckBox3");
    // A star with both "Alp" and a number shows the number only when CheckBox3 is off; without a
    // generator the letter wins.
    const bool flamsteed = key_.Flamsteed != "   " && !(bayer && letters);
    controls::SetVisible("EDYT.Panel3", flamsteed);
    controls::SetVisible("EDYT.Label19", flamsteed);
}

void TStarLabelEditor::ListBox3Click(const std::string& digit) {
    ShowDigit(digit);
    controls::SetVisible("EDYT.Label5", true);
    controls::SetVisible("EDYT.Label20", true);
    // Loaded here because Button3Click searches the array without loading it.
    LoadStarLabelArray();
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (StarConstellation(line) == key_.Constellation && PadField(StarBayer(line), 3) == key_.Bayer &&
            PadField(StarDigit(line), 1) == key_.Digit)
            ShowFlamsteed(std::string(StarFlamsteed(line)));
    }
    Button3Click();
    Button6Click();
}

void TStarLabelEditor::ListBox4Click(const std::string& flamsteed) {
    controls::SetVisible("EDYT.Panel5", false);
    controls::SetVisible("EDYT.Memo2", false);
    FindByField(false, flamsteed);
}

void TStarLabelEditor::ListBox5Click(const std::string& name) {
    controls::SetVisible("EDYT.Panel5", false);
    controls::SetVisible("EDYT.Memo2", false);
    FindByField(true, name);
}

// Finds a star of the constellation by name or by number alone and rebuilds the whole key from its
// line. If several lines fit, the last one is kept.
void TStarLabelEditor::FindByField(bool byName, const std::string& entry) {
    if (byName) {
        ShowName(entry);
        ShowDigit(" ");
    } else {
        ShowFlamsteed(entry);
        ShowName("");
    }
    key_.Bayer = "   ";
    ShowGlyph();
    ShowRaw("");
    controls::SetVisible("EDYT.ListBox5", false);
    controls::SetVisible("EDYT.ListBox3", false);
    controls::SetVisible("EDYT.ListBox4", false);
    EnableSave(false);
    LoadStarLabelArray();
    // Ten characters of "Mizan Batil II" are "Mizan Bati", which fits its namesakes too; hence the
    // search for the whole name below.
    const std::string wanted = byName ? PadField(entry, 10) : PadField(entry, 3);
    // A name is found by its first ten characters, unless a star of the constellation bears
    // exactly the name picked: then that star, not one that merely shares its beginning
    // ("Mizan Batil I", "II" and "III").
    const std::string wholeName = TrimRight(entry);
    bool exact = false;
    if (byName)
        for (int k = 1; k <= StarLabelCount && !exact; ++k)
            exact = StarConstellation(StarLabelArray[k]) == key_.Constellation &&
                    TrimRight(StarName(StarLabelArray[k])) == wholeName;
    const std::string* found = nullptr;
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (StarConstellation(line) != key_.Constellation) continue;
        // Three tests in one: the whole name if some star bears it, otherwise the first ten
        // columns of the name, or the three of the number.
        if (exact ? TrimRight(StarName(line)) != wholeName
                  : (byName ? PadField(Cols(line, 99, 108), 10) : PadField(StarFlamsteed(line), 3)) != wanted)
            continue;
        ShowDigit(std::string(StarDigit(line)));
        key_.Bayer = PadField(StarBayer(line), 3);
        ShowGlyph();
        ShowFlamsteed(std::string(StarFlamsteed(line)));
        ShowName(TrimRight(Cols(line, 99, 118)));
        ShowRaw(line);
        EnableSave(true);
        // The pointer stays good to the end of the method, as nothing below loads the array.
        found = &line;
    }
    if (found && !byName) controls::SetVisible("EDYT.ListBox4", true);
    stored_ = SpinOffsets();
    if (found) {
        TStarOffsets o = SpinOffsets();
        try {
            ReadStarOffsets(*found, o);
        } catch (...) {
            ShowOffsets(o);
            throw;
        }
        ShowOffsets(o);
        stored_ = SpinOffsets();
    }
    FollowStar();
}

void TStarLabelEditor::OffsetButtonClick(int button) {
    // Button9-12 the name, Button13-16 the Bayer letter, Button17-20 the Flamsteed number.
    int pair = 0;
    if (button >= 13 && button <= 16) pair = 0;
    else if (button >= 9 && button <= 12) pair = 1;
    else if (button >= 17 && button <= 20) pair = 2;
    else return;
    // Each group of four starts at 9 plus a multiple of 4, so one remainder serves all three.
    // Button 18 gives pair 2 and step 1: SpinEdit5, the Flamsteed vertical offset, goes up by one.
    const int step = (button - 9) % 4;  // 0 G, 1 D, 2 L, 3 P
    const char* spin = OffsetSpins[2 * pair + (step >= 2 ? 1 : 0)];
    SetSpin(spin, controls::GetValue(spin) + (step % 2 == 0 ? -1 : 1), OffsetLimit);
    SpinEdit1Change();
}

// Recomputes the complete preview from the controls, so it may be called after any change and as
// often as needed.
void TStarLabelEditor::SpinEdit1Change() {
    const TStarPreview p = StarPreview(SpinOffsets(), controls::GetValue("EDYT.SpinEdit8"), controls::GetValue("EDYT.SpinEdit10"));
    Place("EDYT.Label17", p.Name);
    Place("EDYT.Label20", p.Glyph);
    Place("EDYT.Label18", p.Digit);
    Place("EDYT.Label19", p.Flamsteed);
    controls::SetBounds("EDYT.Shape1", p.Dot);
}

void TStarLabelEditor::SpinEdit7Change() { controls::SetFontSize("EDYT.Label17", controls::GetValue("EDYT.SpinEdit7")); }

void TStarLabelEditor::SpinEdit8Change() {
    const int size = controls::GetValue("EDYT.SpinEdit8");
    controls::SetFontSize("EDYT.Label20", size);
    controls::SetFontSize("EDYT.Label18", size);
    SpinEdit1Change();  // the digit stands three quarters of the font size to the right
}

void TStarLabelEditor::SpinEdit9Change() { controls::SetFontSize("EDYT.Label19", controls::GetValue("EDYT.SpinEdit9")); }

void TStarLabelEditor::SpinEdit10Change() { SpinEdit1Change(); }

// Rewrites the label file from the loaded array, giving the new offsets to each line that agrees
// with the key in ten characters of the name and passing the others through unchanged.
void TStarLabelEditor::Button1Click() {
    if (!saveEnabled_) return;
    const TStarOffsets offsets = SpinOffsets();
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(StarLabelCount));
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        lines.push_back(StarLineMatches(line, key_, 10) ? SavedStarLine(line, offsets) : line);
    }
    // The work file is written in full and read back before the label file is touched, so an error
    // up to then leaves the label file as it was.
    vcl::WriteAllLines(StarLabelWorkFile, lines);
    vcl::WriteAllLines(StarLabelFileName, vcl::ReadAllLines(StarLabelWorkFile));
    LoadStarLabelArray();
    // Saving stays off unless the star is found again in the reloaded file.
    EnableSave(false);
    for (int k = 1; k <= StarLabelCount; ++k) {
        const std::string& line = StarLabelArray[k];
        if (!StarLineMatches(line, key_, 12)) continue;
        const std::string name = TrimRight(Cols(line, 99, 118));
        // Set directly and not through ShowName, so the key being compared in this loop does not
        // change.
        controls::SetText("EDYT.Label1", name);
        controls::SetText("EDYT.Label17", name);
        ShowRaw(line);
        EnableSave(true);
    }
    stored_ = offsets;
}

void TStarLabelEditor::Button2Click() {
    // Saves only offsets that differ from stored_. An error here leaves the method before the
    // window closes.
    if (saveEnabled_ && SpinOffsets() != stored_) Button1Click();
    std::vector<std::string> sizes;
    for (const char* spin : SizeSpins) sizes.push_back(vcl::IntToStr(controls::GetValue(spin)));
    vcl::WriteAllLines(StarEditorSizesFile, sizes);
    // Without this mark the next activation would return at once and load nothing.
    MarkShowing();
    if (CloseWindow) CloseWindow();
}

void TStarLabelEditor::Button21Click() {
    if (!Generator) return;
    vcl::Opener().Open("open", ChartFileName(Generator->Text("Edit3"), Generator->Text("Edit1")), nullptr);
}

}  // namespace chart
