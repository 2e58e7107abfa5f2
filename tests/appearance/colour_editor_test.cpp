// The colour editor without a window: the colour taken apart into digits, the digit steps,
// "F" and "0", the store step with its conversion error and typed decimals, the palette,
// and every entry's swatch and store label checked against the table of the editor's form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "state/colour_editor.h"
#include "state/colour_editor_panel.h"
#include "state/colours.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "state/control_store.h"
#include "vcl/runtime/errors.h"
#include "tests/runtime/recorded_commands.h"

namespace colour_editor_test {

using colours::ColourDigits;
using colours::DecomposeColour;

// Stands in for the main window: the editor's clicks come in through TCelvoAppearance, while a
// redraw asked for by name ends in the counter here. The tests read that counter to tell steps
// that repaint the map from steps that only touch the editor.
class FakeWindow : public TCelvoAstro, public TCelvoAppearance {
public:
    // Registers this object for its lifetime; the destructor takes the registration back, so no
    // pointer to a destroyed window stays behind for the next test.
    FakeWindow() { SetAstro(this); }
    ~FakeWindow() override { SetAstro(nullptr); }
    void Redrawn() { ++redraws; }
    using TCelvoAppearance::ShowMapSwatches;
    void ReportMissingPictures(const std::string&) override {}
    void ReportMissingListFiles(const std::string&) override {}
    int redraws = 0;

private:
    // Declared after the counter, so the counter exists before the command can run and outlives
    // it.
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

// Joins the six digit captions in label order, highest digit first. That order is blue, green,
// red: pure red, 255, reads "0000FF".
std::string Digits() {
    std::string s;
    for (const char* d : colours::TColourEditor::DigitLabels) s += controls::GetText(d);
    return s;
}

// Writes the captions and nothing else. The preview and Edit50 keep their old colour until a click
// composes the digits again, so tests follow this call with such a click. The string needs six
// characters: substr throws once k passes its end.
void SetDigits(const std::string& six) {
    for (size_t k = 0; k < 6; ++k) controls::SetText(colours::TColourEditor::DigitLabels[k], six.substr(k, 1));
}

class ColourEditor : public ::testing::Test {
protected:
    // The control store, table and slot are global and outlive a test, so each test starts by
    // resetting them. Entry k becomes the grey 0x010101 * k, for example 0x111111 for entry 17,
    // which gives each entry its own colour and makes a mixed-up index show.
    void SetUp() override {
        ControlStore().Clear();
        for (int k = 1; k <= ColourTableSize; ++k) ColourTable[k] = 0x010101 * k;
        EditedColourSlot = 1;
        DisplayMode = 2;
    }
    void TearDown() override { ControlStore().Clear(); }
    FakeWindow window;
};

// The low byte is red and the high digits are blue, so the components run opposite to the digits:
// 0x123456 gives red 0x56, green 0x34, blue 0x12, yet reads "123456". The sign is tested before
// the bytes: -1 has all bits set but comes out black, not white.
TEST(ColourArithmetic, ValuesTakenApartIntoComponentsAndDigits) {
    struct Case {
        int32_t value;
        colours::TColourComponents parts;
        const char* digits;
    };
    const Case cases[] = {
        {255, {255, 0, 0}, "0000FF"},
        {0, {0, 0, 0}, "000000"},
        {0x123456, {0x56, 0x34, 0x12}, "123456"},
        {0xFFFFFF, {255, 255, 255}, "FFFFFF"},
        {0x808080, {128, 128, 128}, "808080"},  // halves of 256 are exact, not rounded away
        {0x01ABCDEF, {0xEF, 0xCD, 0xAB}, "ABCDEF"},        // a high byte is dropped
        {0x7FFFFFFF, {255, 255, 255}, "FFFFFF"},
        {-1, {0, 0, 0}, "000000"},                          // negatives are black
        {-256, {0, 0, 0}, "000000"},
        {-0x10000, {0, 0, 0}, "000000"},
        {INT32_MIN, {0, 0, 0}, "000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const colours::TColourComponents parts = DecomposeColour(c.value);
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(ColourDigits(parts), c.digits);
    }
}

// Stepping stops at both ends, "F" up and "0" down, and crosses between "9" and "A" in both
// directions. Only a single character from 0-9 or A-F counts as a digit; a lower-case "a" comes
// back as it was.
TEST(ColourArithmetic, DigitsStepByOneWithoutWrapping) {
    const struct {
        const char* caption;
        const char* up;
        const char* down;
    } cases[] = {
        {"0", "1", "0"}, {"1", "2", "0"}, {"9", "A", "8"}, {"A", "B", "9"},
        {"E", "F", "D"}, {"F", "F", "E"}, {"B", "C", "A"},
        {"a", "a", "a"}, {"G", "G", "G"}, {"", "", ""}, {"10", "10", "10"},  // not a digit: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(colours::DigitUp(c.caption), c.up);
        EXPECT_EQ(colours::DigitDown(c.caption), c.down);
    }
}

// A swatch click picks the entry, takes its colour apart and fills the digits, the three component
// labels, Edit50 and the preview in one go. For 0x05102030 the top byte 05 is dropped and the rest
// gives red 0x30 = 48, green 0x20 = 32, blue 0x10 = 16.
TEST_F(ColourEditor, SelectingAnEntryShowsItsDigitsComponentsAndPreview) {
    struct Case {
        int32_t value;
        const char* digits;
        const char* red;
        const char* green;
        const char* blue;
        uint32_t preview;
    };
    const Case cases[] = {
        {255, "0000FF", "RE=255", "GR=0", "BL=0", 0x0000FF},
        {-5, "000000", "RE=0", "GR=0", "BL=0", 0x000000},
        {0x05102030, "102030", "RE=48", "GR=32", "BL=16", 0x102030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Set before the click, because the click reads the entry at that moment; Panel177 is the
        // swatch of entry 17.
        ColourTable[17] = c.value;
        window.ColourSwatchClick("Panel177");
        EXPECT_EQ(EditedColourSlot, 17);
        EXPECT_EQ(Digits(), c.digits);
        EXPECT_EQ(controls::GetText("Label276"), c.red);
        EXPECT_EQ(controls::GetText("Label277"), c.green);
        EXPECT_EQ(controls::GetText("Label278"), c.blue);
        // The "$" marks the text as hexadecimal for the store step, which converts Edit50 back
        // into a number.
        EXPECT_EQ(controls::GetText("Edit50"), std::string("$") + c.digits);
        EXPECT_EQ(ControlStore().Colour["Panel157"], c.preview);
    }
    // Selecting changes no stored colour, so the map is not redrawn.
    EXPECT_EQ(window.redraws, 0);
}

// Each digit button works on the captions, then composes them into Edit50 and the preview. The
// composing happens even when no caption changed, so a click also replaces whatever was typed in
// Edit50.
TEST_F(ColourEditor, DigitButtonsAndLowDigitsRecompose) {
    SetDigits("123456");
    window.Panel160Click();  // "F": the low digit of each pair only
    EXPECT_EQ(Digits(), "1F3F5F");
    EXPECT_EQ(controls::GetText("Edit50"), "$1F3F5F");
    EXPECT_EQ(ControlStore().Colour["Panel157"], 0x1F3F5Fu);
    // Clears the same three low digits, positions 1, 3 and 5 counted from 0, and leaves the high
    // ones: "1F3F5F" becomes "103050".
    window.Panel161Click();  // "0"
    EXPECT_EQ(Digits(), "103050");
    EXPECT_EQ(ControlStore().Colour["Panel157"], 0x103050u);

    // The index counts from the left: position 0 is the high blue digit, 1 to 2 here, and position
    // 5 the low red one.
    window.DigitUpClick(0);
    window.DigitDownClick(5);  // "0" stays
    EXPECT_EQ(Digits(), "203050");
    SetDigits("F0F0F0");
    // An up on "F" and a down on "0" change no digit and still compose over a typed value.
    controls::SetText("Edit50", "typed");
    window.DigitUpClick(0);
    EXPECT_EQ(controls::GetText("Edit50"), "$F0F0F0");
    controls::SetText("Edit50", "typed");
    window.DigitDownClick(1);
    EXPECT_EQ(controls::GetText("Edit50"), "$F0F0F0");
    EXPECT_EQ(ControlStore().Colour["Panel157"], 0xF0F0F0u);
    // One step down at each position: the three "F" become "E" and the three "0" stay, giving
    // "E0E0E0".
    for (int k = 0; k < 6; ++k) window.DigitDownClick(k);
    EXPECT_EQ(Digits(), "E0E0E0");
    EXPECT_EQ(window.redraws, 0);
}

// The store step takes its colour from the text in Edit50, not from the digits or the preview, and
// its entry from the clicked label, not from the selected slot. Here entry 3 is selected while
// Label295 writes entry 17.
TEST_F(ColourEditor, StoreLabelsStoreTheWorkingColour) {
    // Digits and preview composed from entry 3, then a store into entry 17.
    window.ColourSwatchClick("Panel163");
    SetDigits("0A0B0C");
    // Composes the new captions into Edit50. Without it the text would still be "$030303" from
    // selecting entry 3, and that colour would be stored.
    window.Button55Click();
    window.ColourStoreClick("Label295");
    EXPECT_EQ(ColourTable[17], 0x0A0B0C);
    EXPECT_EQ(ControlStore().Colour["Panel177"], 0x0A0B0Cu);

    // A typed decimal is stored although digits and preview still show the earlier colour.
    controls::SetText("Edit50", "255");
    // Without a "$" the text is read as decimal: 255 is 0x0000FF, pure red. Storing does not take
    // the value apart again, so the digits and preview stay behind.
    window.ColourStoreClick("Label295");
    EXPECT_EQ(ColourTable[17], 255);
    EXPECT_EQ(Digits(), "0A0B0C");
    EXPECT_EQ(ControlStore().Colour["Panel157"], 0x0A0B0Cu);

    // Text that is not an integer: the conversion error, and neither swatch nor entry changes.
    controls::SetText("Edit50", "abc");
    // The conversion has to fail before anything is written. Entry and swatch both still hold 255
    // from the store above, so a half-done store would show in one of them.
    EXPECT_THROW(window.ColourStoreClick("Label295"), vcl::EConvertError);
    EXPECT_EQ(ColourTable[17], 255);
    EXPECT_EQ(ControlStore().Colour["Panel177"], 255u);

    // A negative entry shows black, and storing the shown colour writes 0.
    ColourTable[20] = -70000;
    window.ColourSwatchClick("Panel180");
    // Selecting put "$000000" into Edit50, so the store replaces -70000 with 0; the negative value
    // does not survive a select and store.
    window.ColourStoreClick("Label298");
    EXPECT_EQ(ColourTable[20], 0);
    EXPECT_EQ(window.redraws, 0);
}

// Some labels paint more than one control, and some leave a second swatch of the same entry alone.
// No swatch is clicked first: the typed "$112233" serves each row, since storing leaves Edit50 as
// it is. The "Mapa." prefix sets a control apart from the main window's control of the same
// number, as with "Mapa.Panel1" and "Panel1".
TEST_F(ColourEditor, StoreLabelsThatPaintFurtherControls) {
    controls::SetText("Edit50", "$112233");
    const struct {
        const char* label;
        int entry;
        std::vector<const char*> painted, untouched;
    } cases[] = {
        {"Label613", 108, {"Panel387", "Panel397"}, {}},
        {"Label633", 110, {"Panel408", "Panel401"}, {}},
        {"Label647", 114, {"Panel421", "Mapa.Panel1", "Mapa.Panel3", "Mapa.Panel7"}, {"Panel1"}},
        // "Kolor tła" repaints only the hidden swatch; the visible one waits for a refresh.
        {"Label585", 59, {"Panel349"}, {"Panel346"}},
        {"Label536", 58, {"Panel347"}, {"Panel348"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        window.ColourStoreClick(c.label);
        EXPECT_EQ(ColourTable[c.entry], 0x112233);
        for (const char* p : c.painted) EXPECT_EQ(ControlStore().Colour[p], 0x112233u) << p;
        // An untouched control must have no colour recorded at all. SetUp emptied the store, so a
        // count of 0 proves that nothing painted it.
        for (const char* p : c.untouched) EXPECT_EQ(ControlStore().Colour.count(p), 0u) << p;
    }
    // Opening the editor paints the swatches from the table, so Panel346 now catches up with the
    // colour stored in entry 59.
    window.Label279Click();
    EXPECT_EQ(ControlStore().Colour["Panel346"], 0x112233u);
}

// A palette click reads the colour of the clicked panel, writes it into entry 99 and selects that
// entry, so the picked colour is ready for a store label.
TEST_F(ColourEditor, PaletteOverwritesEntry99Only) {
    controls::SetColour("Panel231", 0xFF0000);
    // Copied before the click, with element 0 included so that k means the same entry in both.
    const auto before = std::vector<int32_t>(ColourTable, ColourTable + ColourTableSize + 1);
    window.PaletteClick("Panel231");
    EXPECT_EQ(EditedColourSlot, 99);
    EXPECT_EQ(ColourTable[99], 0xFF0000);
    EXPECT_EQ(Digits(), "FF0000");
    EXPECT_EQ(ControlStore().Colour["Panel157"], 0xFF0000u);
    for (int k = 1; k <= ColourTableSize; ++k)
        if (k != 99) {
            EXPECT_EQ(ColourTable[k], before[static_cast<size_t>(k)]) << k;
        }
    // Entry 99 has no swatch and no store label.
    for (const colours::TColourStoreRow& r : colours::MainColourRows()) EXPECT_NE(r.Entry, 99);
}

// The editor's form, entry by entry: swatch and store label.
struct FormRow {
    int entry;
    const char* swatch;
    const char* label;
};
// Written out by hand, so that the program's own rows are checked against a second source. The
// numbering is not regular: entries 21 to 24 use Panel189 to Panel192, while 25 to 32 go back to
// Panel181. Entry numbers have gaps, and 58 and 59 appear more than once; Panel349 even has two
// store labels.
const FormRow kForm[] = {
    {1, "Panel158", "Label275"},   {2, "Panel162", "Label280"},   {3, "Panel163", "Label281"},
    {4, "Panel164", "Label282"},   {5, "Panel165", "Label283"},   {6, "Panel166", "Label284"},
    {7, "Panel167", "Label285"},   {8, "Panel168", "Label286"},   {9, "Panel169", "Label287"},
    {10, "Panel170", "Label288"},  {11, "Panel171", "Label289"},  {12, "Panel172", "Label290"},
    {13, "Panel173", "Label291"},  {14, "Panel174", "Label292"},  {15, "Panel175", "Label293"},
    {16, "Panel176", "Label294"},  {17, "Panel177", "Label295"},  {18, "Panel178", "Label296"},
    {19, "Panel179", "Label297"},  {20, "Panel180", "Label298"},  {21, "Panel189", "Label307"},
    {22, "Panel190", "Label308"},  {23, "Panel191", "Label309"},  {24, "Panel192", "Label310"},
    {25, "Panel181", "Label299"},  {26, "Panel182", "Label300"},  {27, "Panel183", "Label301"},
    {28, "Panel184", "Label302"},  {29, "Panel185", "Label303"},  {30, "Panel186", "Label304"},
    {31, "Panel187", "Label305"},  {32, "Panel188", "Label306"},  {33, "Panel193", "Label311"},
    {34, "Panel194", "Label312"},  {35, "Panel195", "Label313"},  {36, "Panel196", "Label314"},
    {37, "Panel197", "Label315"},  {38, "Panel198", "Label316"},  {39, "Panel199", "Label317"},
    {40, "Panel200", "Label318"},  {41, "Panel204", "Label320"},  {42, "Panel203", "Label319"},
    {43, "Panel202", "Label321"},  {44, "Panel206", "Label323"},  {45, "Panel205", "Label322"},
    {50, "Panel323", "Label468"},  {52, "Panel236", "Label350"},  {53, "Panel237", "Label351"},
    {56, "Panel345", "Label531"},  {57, "Panel344", "Label530"},  {58, "Panel347", "Label536"},
    {58, "Panel348", "Label534"},  {59, "Panel346", "Label532"},  {59, "Panel349", "Label535"},
    {59, "Panel349", "Label585"},  {60, "Panel369", "Label577"},  {61, "Panel368", "Label578"},
    {62, "Panel370", "Label579"},  {63, "Panel373", "Label586"},  {95, "Panel352", "Label544"},
    {101, "Panel380", "Label605"}, {102, "Panel381", "Label606"}, {103, "Panel382", "Label607"},
    {104, "Panel383", "Label608"}, {105, "Panel384", "Label609"}, {108, "Panel387", "Label613"},
    {109, "Panel385", "Label610"}, {110, "Panel408", "Label633"}, {111, "Panel409", "Label639"},
    {112, "Panel410", "Label640"}, {114, "Panel421", "Label647"}, {116, "Panel459", "Label707"},
    {180, "Panel435", "Label664"},
};

TEST_F(ColourEditor, EveryEntryReachesItsSwatchAndEveryLabelItsEntry) {
    // The loops below look only at the rows of kForm; equal sizes keep an extra row in the
    // program's list from passing unnoticed.
    ASSERT_EQ(colours::MainColourRows().size(), std::size(kForm));
    // Distinct positive values below 0x1000000, so no byte is lost when a colour is turned into
    // digits: entry 180 holds 180000, which is 0x02BF20.
    for (int k = 1; k <= ColourTableSize; ++k) ColourTable[k] = 1000 * k;
    controls::SetVisible("Panel117", true);
    window.Label279Click();  // paints every swatch; closes the open editor
    for (const FormRow& r : kForm) EXPECT_EQ(ControlStore().Colour[r.swatch], static_cast<uint32_t>(1000 * r.entry)) << r.swatch;
    for (const FormRow& r : kForm) {
        SCOPED_TRACE(r.label);
        window.ColourSwatchClick(r.swatch);
        EXPECT_EQ(EditedColourSlot, r.entry);
        // The expected digits come from the table as it stands now, not from 1000 * entry. By its
        // second row, entry 59 already holds 66 from the first, so the text must be "$000042".
        EXPECT_EQ(controls::GetText("Edit50"), "$" + ColourDigits(DecomposeColour(ColourTable[r.entry])));
        const int32_t stored = 7 + r.entry;
        controls::SetText("Edit50", std::to_string(stored));
        // Removes the old colour so that the check below can only be met by the store click.
        // Panel349 would otherwise already hold 66 from Label535 when the turn of Label585 comes.
        ControlStore().Colour.erase(r.swatch);
        window.ColourStoreClick(r.label);
        EXPECT_EQ(ColourTable[r.entry], stored);
        EXPECT_EQ(ControlStore().Colour[r.swatch], static_cast<uint32_t>(stored));
    }
}

// The same label opens and closes the editor. Opening paints the swatches and the office menu
// panels and selects entry 1 without a redraw; closing redraws once.
TEST_F(ColourEditor, OpeningPaintsTheOfficeMenuAndSelectsEntryOne) {
    ColourTable[1] = 0x00FF00;
    ColourTable[109] = 0x404040;
    ColourTable[101] = 0x123;
    // Any slot other than 1 will do; it shows that opening selects entry 1 itself.
    EditedColourSlot = 40;
    window.Label279Click();
    EXPECT_TRUE(controls::IsVisible("Panel117"));
    EXPECT_EQ(window.redraws, 0);
    EXPECT_EQ(EditedColourSlot, 1);
    EXPECT_EQ(Digits(), "00FF00");
    EXPECT_EQ(ControlStore().Colour["Panel395"], 0x123u);
    for (const char* p : {"Panel394", "Panel406"}) EXPECT_EQ(ControlStore().Colour[p], 0x404040u) << p;
    // These three panels get entry 109 darkened by 0x101010: 0x404040 becomes 0x303030. The two
    // panels above get it unshaded.
    for (const char* p : {"Panel402", "Panel403", "Panel405"}) EXPECT_EQ(ControlStore().Colour[p], 0x303030u) << p;
    // The subtraction wraps in 32 bits instead of overflowing.
    EXPECT_EQ(colours::ShadedOfficeColour(INT32_MIN), 0x7FEFEFF0u);

    // The back-to-screen repaint reaches the map swatches only.
    ColourTable[1] = 0x111111;
    ColourTable[101] = 0x222222;
    window.ShowMapSwatches();
    EXPECT_EQ(ControlStore().Colour["Panel158"], 0x111111u);
    // Panel380, the swatch of entry 101, keeps 0x123 from the opening although the entry has
    // changed since.
    EXPECT_EQ(ControlStore().Colour["Panel380"], 0x123u);

    window.Label279Click();
    EXPECT_FALSE(controls::IsVisible("Panel117"));
    EXPECT_EQ(window.redraws, 1);
}

TEST_F(ColourEditor, RefreshAndExit) {
    ColourTable[59] = 0x445566;
    window.Label279Click();
    // Entry 59 becomes the day panel colour here; the editor stays open.
    window.Panel201Click();  // the theme step, then a redraw
    EXPECT_EQ(DayPanelColour, 0x445566);
    EXPECT_EQ(window.redraws, 1);
    EXPECT_TRUE(controls::IsVisible("Panel117"));

    // Painted straight onto the swatches after the last repaint, leaving entries 63 and 14 as they
    // were. The exit is thereby shown to take its colours from the swatches and not from the
    // table.
    controls::SetColour("Panel373", 0xABCDEF);  // clock swatch
    controls::SetColour("Panel174", 0x0000AA);  // pulsar swatch
    window.Image256Click();
    EXPECT_FALSE(controls::IsVisible("Panel117"));
    EXPECT_EQ(ControlStore().FontColour["Label657"], 0xABCDEFu);
    EXPECT_EQ(ControlStore().FontColour["Panel429"], 0xABCDEFu);
    EXPECT_EQ(ControlStore().Colour["Panel429"], 0x0000AAu);
    EXPECT_EQ(window.redraws, 2);

    // These three clicks leave the redraw count alone, while the three buttons after them add
    // three redraws.
    window.Panel117Click();
    window.Button46Click();
    window.Button48Click();
    EXPECT_EQ(window.redraws, 2);
    window.Button37Click();
    window.Button38Click();
    window.Button39Click();
    EXPECT_EQ(window.redraws, 5);
}

// The constructor's prefix goes before each control name, so two editors can work side by side on
// one shared colour table. Entry 120 has no swatch in the main form and can still be selected
// directly.
TEST_F(ColourEditor, TheChartGeneratorsTwinWorksOnItsOwnControls) {
    ColourTable[120] = 0x0000FF;
    colours::TColourEditor twin("Mapa.");
    twin.Select(120);
    EXPECT_EQ(controls::GetText("Mapa.Edit50"), "$0000FF");
    EXPECT_EQ(controls::GetText("Mapa.Label276"), "RE=255");
    EXPECT_EQ(ControlStore().Colour["Mapa.Panel157"], 0x0000FFu);
    EXPECT_EQ(controls::GetText("Edit50"), "");  // the main window's editor untouched
}

}  // namespace colour_editor_test
