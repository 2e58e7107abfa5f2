/*
 * Offers the objects of the deep-sky label file in four lists, previews one object's symbol and
 * label, and writes changed label offsets back to its line. A clicked or typed entry goes through
 * DsoKey into key_; Choose scans the file with that key, fills the offset controls and radius_,
 * and places the preview. The offsets themselves live in the controls, while stored_ keeps the
 * pair last read or saved, so that leaving can tell whether a save is due. FormActivate does its
 * setup once for each MarkShowing. A second path loads the whole file into a memo and writes it
 * back after DsoLineFault has passed every line.
 */
#include "chart/model/dso_label_editor.h"

#include <algorithm>
#include <cmath>

#include "chart/model/chart_globals.h"
#include "chart/model/label_lines.h"
#include "chart/model/page_layout.h"
#include "state/columns.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "vcl/runtime/collation.h"
#include "core/window_globals.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace chart {

using shell::Cols;
using shell::IsBlank;

namespace {

// An offset has three columns in the file, a sign and two digits, so 99 either way is the most
// that fits.
constexpr int DsoOffsetLimit = 99;
// Red goes into the lowest byte and blue into the third: (216, 200, 160) gives 0xA0C8D8.
constexpr uint32_t DsoRgb(int r, int g, int b) { return static_cast<uint32_t>(r | (g << 8) | (b << 16)); }

// Pads on the left only and never cuts: "7" at width 4 becomes "   7", while "12345" stays five
// characters long and so cannot equal a four-column field.
std::string RightAligned(std::string_view entry, size_t width) {
    return entry.size() < width ? std::string(width - entry.size(), ' ') + std::string(entry) : std::string(entry);
}

// Leading blanks go together with the zeros, so " 031" gives "31". Text with nothing else in it,
// the empty one included, gives "0".
std::string WithoutLeadingZeros(std::string_view number) {
    const size_t first = number.find_first_not_of("0 ");
    return first == std::string_view::npos ? "0" : std::string(number.substr(first));
}

// A typed catalogue number as the label file writes it: blanks around it dropped and, when
// it is all digits, its leading zeros too ("31", " 031" and "0031" are one number); any
// other text stays as typed.
std::string TypedNumber(std::string_view entry) {
    // Only blanks count as padding here; a number with a letter in it comes back untouched, outer
    // blanks included.
    const size_t first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string(entry);
    const size_t last = entry.find_last_not_of(' ');
    const std::string_view number = entry.substr(first, last - first + 1);
    if (number.find_first_not_of("0123456789") != std::string_view::npos) return std::string(entry);
    return WithoutLeadingZeros(number);
}

// A Messier number as the file's three digits with leading zeros ("31" -> "031").
std::string MessierNumber(std::string_view entry) {
    std::string number = TypedNumber(entry);
    // A "0", which is what "000" is reduced to, is left unpadded, so it does not match a "000"
    // field.
    if (number.size() < 3 && number.find_first_not_of("0123456789") == std::string::npos && number != "0")
        number.insert(0, 3 - number.size(), '0');
    return number;
}

// The controls that belong to one catalogue, so the handlers can be written once for all four
// lists.
struct TCatalogueControls {
    const char* list;
    const char* edit;
    const char* choose;
    int previewLeft;  // the preview label's left before the horizontal offset
};
const TCatalogueControls& ListControls(TDsoCatalogue c) {
    // The enumerator's value is the row index, so the rows must keep the order of TDsoCatalogue,
    // and a new catalogue needs a row here.
    static const TCatalogueControls table[4] = {{"DSO.ListBox1", "DSO.Edit1", "DSO.Button3", 153},
                                                {"DSO.ListBox2", "DSO.Edit2", "DSO.Button4", 155},
                                                {"DSO.ListBox3", "DSO.Edit3", "DSO.Button5", 151},
                                                {"DSO.ListBox4", "DSO.Edit4", "DSO.Button6", 151}};
    return table[static_cast<int>(c)];
}

// Reads five value columns and a separate unit column. "  1,5" with "m" gives 90 arc seconds. A
// blank field, a line that ends inside the field or another unit gives `otherwise`; text that is
// no number under a valid unit is left to NumField.
long double SizeArcsec(std::string_view line, size_t from, size_t unitColumn, long double otherwise) {
    const std::string_view field = Cols(line, from, from + 4);
    if (IsBlank(field) || field.size() < 5) return otherwise;
    const char unit = shell::Col(line, unitColumn);
    if (unit == 'm') return static_cast<long double>(vcl::Round(shell::NumField(field) * 60));
    if (unit == 's') return static_cast<long double>(vcl::Round(shell::NumField(field)));
    return otherwise;
}

// Sorts its own copy by the collation; entries that compare equal keep their order in the file.
std::vector<std::string> DsoSorted(std::vector<std::string> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return vcl::CompareText(a, b) < 0; });
    return items;
}

}  // namespace

// Builds the lookup and save forms of one entry together so they cannot drift apart. SaveFrom is
// the column where the catalogue's prefix starts, and the prefix length puts the number on its own
// columns: "Mess " from 66 puts "031" on 71-73, "NGC " from 1 puts the number on 5-8.
TDsoKey DsoKey(TDsoCatalogue catalogue, std::string_view entry) {
    TDsoKey k;
    k.Catalogue = catalogue;
    switch (catalogue) {
    case TDsoCatalogue::Messier:
        k.Entry = MessierNumber(entry);
        k.SaveKey = "Mess " + k.Entry;
        k.SaveFrom = 66;
        // The texts for display drop the zeros that the file's form needs: "031" is shown as
        // "Messier 31" and "M31".
        k.Designation = "Messier " + WithoutLeadingZeros(entry);
        k.Preview = "M" + WithoutLeadingZeros(entry);
        break;
    case TDsoCatalogue::Ngc:
        k.Entry = RightAligned(TypedNumber(entry), 4);
        k.SaveKey = "NGC " + k.Entry;
        k.SaveFrom = 1;
        k.Designation = "NGC " + k.Entry;
        k.Preview = k.Entry;
        break;
    case TDsoCatalogue::Ic:
        k.Entry = RightAligned(TypedNumber(entry), 4);
        // Two blanks follow "IC" because the prefix fills four columns, 75-78, ahead of the number
        // in 79-82.
        k.SaveKey = "IC  " + k.Entry;
        k.SaveFrom = 75;
        k.Designation = "IC  " + k.Entry;
        k.Preview = "IC  " + k.Entry;
        break;
    case TDsoCatalogue::Additional:
        // Padding to the full 18 columns lets a short name equal the blank-filled field, and keeps
        // it from matching a longer name that merely begins the same way.
        k.Entry = PadField(entry, 18);
        k.SaveKey = k.Entry;
        k.SaveFrom = 83;
        k.Designation = k.Entry;
        k.Preview = k.Entry;
        break;
    }
    return k;
}

// A blank entry names no object: it would equal the blank columns of every line outside its
// catalogue, and a save would write the offsets into all of them.
bool DsoLineFound(std::string_view line, const TDsoKey& key) {
    if (IsBlank(key.Entry)) return false;
    switch (key.Catalogue) {
    // Messier and NGC numbers are compared by their number columns alone; IC takes in the prefix
    // columns as well.
    case TDsoCatalogue::Messier: return Cols(line, 71, 73) == key.Entry;
    case TDsoCatalogue::Ngc: return Cols(line, 5, 8) == key.Entry;
    case TDsoCatalogue::Ic: return Cols(line, 75, 82) == "IC  " + key.Entry;
    // The line's side is padded too, since a line may end before column 100.
    case TDsoCatalogue::Additional: return PadField(Cols(line, 83, 100), 18) == key.Entry;
    }
    return false;
}

// Stricter than DsoLineFound for Messier and NGC, because the prefix must match as well: "Mess
// 031" is compared with columns 66-73. A line whose number is present but whose prefix differs is
// therefore found but not rewritten.
bool DsoLineIsKey(std::string_view line, const TDsoKey& key) {
    if (IsBlank(key.Entry)) return false;
    if (key.Catalogue == TDsoCatalogue::Additional) return PadField(Cols(line, 83, 100), 18) == key.SaveKey;
    return Cols(line, key.SaveFrom, key.SaveFrom + key.SaveKey.size() - 1) == key.SaveKey;
}

// 100 characters of head and two offsets of three columns reach column 106, which is why the tail
// starts at 107. Offsets within DsoOffsetLimit keep that width, so the Caldwell text stays in its
// columns.
std::string SavedDsoLine(std::string_view line, int vertical, int horizontal) {
    return LineHead(line, 100) + LabelOffsetText(vertical) + LabelOffsetText(horizontal) +
           std::string(LineTail(line, 107));
}

std::pair<long double, long double> DsoSizesArcsec(std::string_view line) {
    return {SizeArcsec(line, 44, 50, 4), SizeArcsec(line, 52, 58, 4)};
}

// Both sizes are scaled and raised to the minimum before the larger is taken, so a line with its
// sizes swapped gives the same radius.
int DsoPreviewRadius(std::string_view line, long double rangeHours) {
    // No range (no chart drawn yet) makes every symbol far too large.
    if (!(rangeHours > 0)) return MaxPreviewRadius;
    const auto [major, minor] = DsoSizesArcsec(line);
    // At a range of 2 hours the scale is 0.01: a major size of 10 arc minutes is 600 arc seconds
    // and gives 6 pixels, while an absent minor size, taken as 4, is raised to 5, so the radius is
    // 6.
    const long double scale = 1 / (50 * rangeHours);
    // A size beyond any screen gives a symbol held at MaxPreviewRadius, never an overflow.
    const auto pixels = [&](long double arcsec) {
        // A tiny range can make the scale or the product infinite. Clamping to a million before
        // rounding keeps the value within the integer range, and the limit on the result then
        // brings it down to MaxPreviewRadius.
        const long double p = arcsec * scale;
        return std::isfinite(p) ? std::max<int64_t>(vcl::Round(std::clamp(p, 0.0L, 1e6L)), 5) : int64_t{1000000};
    };
    int64_t w = pixels(major);
    const int64_t h = pixels(minor);
    if (w < h) w = h;
    return static_cast<int>(std::min<int64_t>(w, MaxPreviewRadius));
}

// Runs three stages and returns at the first fault: the table of fixed fields, the two sizes, then
// the chart's own reading. The first two exist to name the column, so a change to a field in
// ReadDsoLabelLine belongs in the table as well.
std::string DsoLineFault(std::string_view line) {
    struct TField {
        size_t from, to;
        enum { Int, Number, OptionalNumber, OptionalInt, Digits, Offset } kind;
    };
    // Listed in column order, so within this stage the leftmost fault is reported. Digits is for
    // the NGC and IC numbers, whose columns are read one by one and may be blank.
    static const TField fields[] = {
        {5, 8, TField::Digits},           {18, 19, TField::Int},         {21, 24, TField::Number},
        {27, 28, TField::Int},            {30, 31, TField::Int},         {34, 37, TField::Number},
        {62, 64, TField::OptionalNumber}, {71, 73, TField::OptionalInt}, {79, 82, TField::Digits},
        {101, 103, TField::Offset},       {104, 106, TField::Offset},
    };
    const auto fault = [](size_t column, std::string_view text) {
        if (UiLanguage == "english")
            return "column " + std::to_string(column) + ": \"" + std::string(text) + "\" is not a number";
        return "kolumna " + std::to_string(column) + ": \"" + std::string(text) + "\" nie jest liczbą";
    };
    for (const TField& f : fields) {
        const std::string_view text = Cols(line, f.from, f.to);
        long double number = 0;
        int32_t whole = 0;
        bool ok = true;
        switch (f.kind) {
        // A blank after the number is refused here, while blanks before it are left to
        // TryStrToInt.
        case TField::Int: ok = !text.empty() && text.back() != ' ' && vcl::TryStrToInt(text, whole); break;
        case TField::Number: ok = shell::TryNumField(text, number); break;
        case TField::OptionalNumber: ok = IsBlank(text) || shell::TryNumField(text, number); break;
        case TField::OptionalInt: ok = IsBlank(text) || (text.back() != ' ' && vcl::TryStrToInt(text, whole)); break;
        case TField::Digits:
            // Each column stands alone, as in DigitColumns, so "5 70" passes. The fault names the
            // exact column: a letter in the third place of the NGC number is reported at 5 + 2 =
            // 7.
            for (size_t k = 0; k < text.size(); ++k)
                if (text[k] != ' ' && (text[k] < '0' || text[k] > '9')) return fault(f.from + k, text.substr(k, 1));
            break;
        // All three columns are required, so a line that ends before column 106 is refused.
        case TField::Offset: ok = text.size() == 3 && text.back() != ' ' && vcl::TryStrToInt(text, whole); break;
        }
        if (!ok) return fault(f.from, text);
    }
    // The chart reads a size only under "m" or "s"; under any other unit the text is ignored and
    // is no fault.
    for (const auto& [from, unit] : {std::pair<size_t, size_t>{44, 50}, {52, 58}}) {
        const std::string_view text = Cols(line, from, from + 4);
        const char u = shell::Col(line, unit);
        long double number = 0;
        if ((u == 'm' || u == 's') && !IsBlank(text) && !shell::TryNumField(text, number)) return fault(from, text);
    }
    // Whatever else the chart's own reading refuses.
    try {
        (void)ReadDsoLabelLine(line);
        (void)LabelOffsetOf(Cols(line, 101, 103));
        (void)LabelOffsetOf(Cols(line, 104, 106));
    } catch (const vcl::EConvertError& e) {
        // The error from the reading carries no column, so the whole range the reading covers is
        // named instead.
        return std::string("kolumny 1-119: ") + e.what();
    }
    return {};
}

// --- the window ---

int TDsoLabelEditor::Vertical() { return controls::GetValue("DSO.SpinEdit1"); }
int TDsoLabelEditor::Horizontal() { return controls::GetValue("DSO.SpinEdit2"); }

// Keeps the button and the flag in step; change the state through here and not on the control.
void TDsoLabelEditor::EnableSave(bool on) {
    saveEnabled_ = on;
    controls::SetEnabled("DSO.Button1", on);
}

// A window can be activated many times during one showing. loadPending_ lets the setup run on the
// first activation only, so coming back from another window does not drop the chosen object or its
// unsaved offsets.
void TDsoLabelEditor::FormActivate() {
    if (!loadPending_) return;
    loadPending_ = false;
    controls::SetColour("DSO.Panel1", DsoRgb(216, 200, 160));
    controls::SetColour("DSO", DsoRgb(216, 200, 160));
    controls::SetColour("DSO.Panel2", DsoRgb(162, 120, 80));
    controls::SetFontColour("DSO.Label13", DsoRgb(223, 80, 0));
    controls::SetBounds("DSO", controls::GetBounds("Celvo"));
    const auto [width, height] = ClientSize ? ClientSize() : std::pair{controls::GetBounds("DSO").Width, controls::GetBounds("DSO").Height};
    TControlBox panel = controls::GetBounds("DSO.Panel1");
    // Dividing by 2.0L keeps the half pixel of an odd difference for the rounding; a window
    // smaller than the panel gives a negative position.
    panel.Left = static_cast<int>(vcl::Round((width - panel.Width) / 2.0L));
    panel.Top = static_cast<int>(vcl::Round((height - panel.Height) / 2.0L));
    controls::SetBounds("DSO.Panel1", panel);
    controls::SetText("DSO.Label1", "");
    controls::SetText("DSO.Label2", "");
    for (TDsoCatalogue c : {TDsoCatalogue::Messier, TDsoCatalogue::Ngc, TDsoCatalogue::Ic, TDsoCatalogue::Additional}) {
        // A list's choose button stays off until an entry of that same list has been clicked.
        controls::SetLines(ListControls(c).list, {});
        controls::SetEnabled(ListControls(c).choose, false);
    }
    // The memo takes the centred panel's bounds and covers it when Label14Click shows it.
    controls::SetBounds("DSO.Memo2", panel);
    controls::SetVisible("DSO.Memo2", false);
    controls::SetValue("DSO.SpinEdit10", 5);
    // No object is chosen in a new showing.
    chosen_ = false;
    EnableSave(false);
    controls::SetVisible("DSO.Label13", false);
    controls::SetVisible("DSO.Panel5", true);
    controls::SetVisible("DSO.Panel2", false);
    FillLists();
}

// A line can feed several lists: one with both an NGC and a Messier number appears in each.
// Entries are the raw columns, blanks and zeros included, which DsoKey accepts as they are.
void TDsoLabelEditor::FillLists() {
    std::vector<std::string> messier, ngc, ic, additional;
    shell::ForEachLine(DeepSkyLabelFile, [&](const std::string& line, long) {
        if (!IsBlank(Cols(line, 5, 8))) ngc.emplace_back(Cols(line, 5, 8));
        if (!IsBlank(Cols(line, 71, 73))) messier.emplace_back(Cols(line, 71, 73));
        if (!IsBlank(Cols(line, 79, 82))) ic.emplace_back(Cols(line, 79, 82));
        // Columns 84-87 decide whether there is a name, but the entry is the full field from 83,
        // as the key compares it.
        if (!IsBlank(Cols(line, 84, 87))) additional.emplace_back(Cols(line, 83, 100));
        return true;
    });
    controls::SetLines("DSO.ListBox1", DsoSorted(messier));
    controls::SetLines("DSO.ListBox2", DsoSorted(ngc));
    controls::SetLines("DSO.ListBox3", DsoSorted(ic));
    controls::SetLines("DSO.ListBox4", DsoSorted(additional));
}

// Without an entry only the panels change; key_, the edit and the preview keep what they had.
void TDsoLabelEditor::ListClick(TDsoCatalogue catalogue, const std::optional<std::string>& entry) {
    controls::SetVisible("DSO.Label13", false);
    controls::SetVisible("DSO.Panel5", false);
    controls::SetVisible("DSO.Panel2", true);
    if (!entry) return;
    controls::SetEnabled(ListControls(catalogue).choose, true);
    controls::SetText(ListControls(catalogue).edit, *entry);
    Choose(catalogue, *entry);
}

// Typed text needs no exact file form, since DsoKey brings "31" to "031" before the lookup.
void TDsoLabelEditor::ChooseClick(TDsoCatalogue catalogue) {
    controls::SetVisible("DSO.Label13", false);
    Choose(catalogue, controls::GetText(ListControls(catalogue).edit));
}

// Makes the entry the current object and refreshes everything that depends on it. key_ must be set
// first, because the scan, the texts and PlaceLabel read it.
void TDsoLabelEditor::Choose(TDsoCatalogue catalogue, const std::string& entry) {
    key_ = DsoKey(catalogue, entry);
    chosen_ = true;
    controls::SetText("DSO.Label1", key_.Designation);
    controls::SetText("DSO.Label19", key_.Preview);
    EnableSave(false);
    // Taken before the scan so that an entry with no line in the file leaves no difference for
    // Button2Click to save.
    stored_ = {Vertical(), Horizontal()};
    // The scan does not stop at a match, so with several matching lines the last one decides the
    // offsets and the radius.
    shell::ForEachLine(DeepSkyLabelFile, [&](const std::string& line, long) {
        if (!DsoLineFound(line, key_)) return true;
        controls::SetText("DSO.Label2", std::string(Cols(line, 66, 74)) + "   " + std::string(Cols(line, 1, 9)) + "   " +
                                      std::string(Cols(line, 75, 82)) + "   " + std::string(Cols(line, 83, 106)));
        controls::SetValue("DSO.SpinEdit1", std::clamp(ReadLabelOffset(Cols(line, 101, 103)), -DsoOffsetLimit, DsoOffsetLimit));
        controls::SetValue("DSO.SpinEdit2", std::clamp(ReadLabelOffset(Cols(line, 104, 106)), -DsoOffsetLimit, DsoOffsetLimit));
        // Read back from the controls after the clamp, because Button2Click compares against the
        // control values and not against the text in the file.
        stored_ = {Vertical(), Horizontal()};
        radius_ = DsoPreviewRadius(line, LastChartRange);
        // The label is only ever turned on here; both click handlers hide it first, so a smaller
        // object does not inherit it.
        if (radius_ > 90) controls::SetVisible("DSO.Label13", true);
        return true;
    });
    // The symbol is centred on (165, 112): a radius of 20 gives the box 145, 92, 40, 40.
    controls::SetBounds("DSO.Shape1", {165 - radius_, 112 - radius_, 2 * radius_, 2 * radius_});
    PlaceLabel();
    controls::SetVisible("DSO.Panel5", false);
    controls::SetVisible("DSO.Panel2", true);
}

// The label starts below the symbol's edge and moves with the offsets. For a Messier object with
// radius 20, horizontal 3 and vertical -5 it stands at 3 + 153 = 156 and -5 + 20 + 121 = 136.
void TDsoLabelEditor::PlaceLabel() {
    controls::SetPosition("DSO.Label19", Horizontal() + ListControls(key_.Catalogue).previewLeft, Vertical() + radius_ + 121);
}

// Buttons up to 14 change the vertical offset, the others the horizontal one, by one pixel a click
// and never past the limit.
void TDsoLabelEditor::OffsetButtonClick(int button) {
    const char* spin = button <= 14 ? "DSO.SpinEdit1" : "DSO.SpinEdit2";
    const int step = button % 2 == 1 ? -1 : 1;  // 13 and 15 up and left, 14 and 16 down and right
    controls::SetValue(spin, std::clamp(controls::GetValue(spin) + step, -DsoOffsetLimit, DsoOffsetLimit));
    EnableSave(true);
    PlaceLabel();
}

// Enlarges the shape by d around the same centre without touching radius_, so the label does not
// move. With radius 20 and d = 10 the box is 140, 87, 50, 50.
void TDsoLabelEditor::SpinEdit10Change() {
    const int d = controls::GetValue("DSO.SpinEdit10");
    const int half = static_cast<int>(vcl::Round(d / 2.0L));
    controls::SetBounds("DSO.Shape1", {165 - half - radius_, 112 - half - radius_, d + 2 * radius_, d + 2 * radius_});
}

void TDsoLabelEditor::SpinEdit7Change() { controls::SetFontSize("DSO.Label19", controls::GetValue("DSO.SpinEdit7")); }

// Rewrites the whole file: each line that carries the key gets the offsets from the controls, the
// others are copied as they are. Without a chosen object key_ means nothing, hence the early
// return.
void TDsoLabelEditor::Button1Click() {
    if (!chosen_) return;
    const int vertical = Vertical(), horizontal = Horizontal();
    std::vector<std::string> lines;
    shell::ForEachLine(DeepSkyLabelFile, [&](const std::string& line, long) {
        lines.push_back(DsoLineIsKey(line, key_) ? SavedDsoLine(line, vertical, horizontal) : line);
        return true;
    });
    // The new text is written out in full to the work file before the label file is touched, so an
    // error thrown by the first write leaves the label file as it was.
    vcl::WriteAllLines(DeepSkyLabelWorkFile, lines);
    vcl::WriteAllLines(DeepSkyLabelFile, vcl::ReadAllLines(DeepSkyLabelWorkFile));
    // Brings stored_ level with the file, so leaving straight after a save does not write again.
    stored_ = {vertical, horizontal};
    EnableSave(false);
    controls::SetVisible("DSO.Panel5", true);
    controls::SetVisible("DSO.Panel2", false);
    controls::SetText("DSO.Label1", "");
    controls::SetText("DSO.Label2", "");
}

// Compares the values themselves, not the state of the save button, so offsets set directly in the
// spin controls are saved too. MarkShowing makes the next activation set the window up afresh.
void TDsoLabelEditor::Button2Click() {
    if (chosen_ && std::pair{Vertical(), Horizontal()} != stored_) Button1Click();
    MarkShowing();
    if (CloseWindow) CloseWindow();
}

// The path is built from the generator's current folder and name fields; without a generator the
// click does nothing.
void TDsoLabelEditor::Button21Click() {
    if (!Generator) return;
    vcl::Opener().Open("open", ChartFileName(Generator->Text("Edit3"), Generator->Text("Edit1")), nullptr);
}

// Shows the file as last saved; offsets changed in the preview but not saved are not in it.
void TDsoLabelEditor::Label14Click() {
    controls::SetLines("DSO.Memo2", vcl::ReadAllLines(DeepSkyLabelFile));
    controls::SetVisible("DSO.Memo2", true);
}

void TDsoLabelEditor::Memo2DblClick() {
    // Blank lines at the end are dropped because DsoLineFault would refuse them: their hour
    // columns hold no number. A blank line further up does stop the save.
    std::vector<std::string> lines = controls::GetLines("DSO.Memo2");
    while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
    // Every line is checked before anything is written, so one bad line leaves the file untouched.
    // Lines are counted from 1 in the message.
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string fault = DsoLineFault(lines[k]);
        if (!fault.empty())
            throw vcl::EConvertError(UiLanguage == "english"
                                         ? "Line " + std::to_string(k + 1) + ", " + fault + ". The file " +
                                               std::string(DeepSkyLabelFile) + " was not changed."
                                         : "Wiersz " + std::to_string(k + 1) + ", " + fault + ". Plik " +
                                               std::string(DeepSkyLabelFile) + " nie został zmieniony.");
    }
    // The lists are read again afterwards because the edit may have added, removed or renamed
    // objects.
    vcl::WriteAllLines(DeepSkyLabelFile, lines);
    controls::SetVisible("DSO.Memo2", false);
    FillLists();
}

}  // namespace chart
