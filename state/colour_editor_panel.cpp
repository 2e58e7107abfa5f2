#include "state/colour_editor_panel.h"

#include "state/colours.h"
#include "state/control_looks.h"
#include "state/controls.h"
#include "vcl/runtime/numtext.h"

namespace colours {

const std::array<const char*, 6> TColourEditor::DigitLabels = {"Label269", "Label270", "Label271",
                                                               "Label272", "Label273", "Label274"};
const std::array<const char*, 6> TColourEditor::UpButtons = {"Panel145", "Panel146", "Panel147",
                                                             "Panel148", "Panel149", "Panel150"};
const std::array<const char*, 6> TColourEditor::DownButtons = {"Panel151", "Panel152", "Panel153",
                                                               "Panel154", "Panel155", "Panel156"};

void TColourEditor::Compose() {
    TControls& c = Controls();
    std::string text = "$";
    for (const char* digit : DigitLabels) text += c.GetText(Name(digit));
    c.SetText(Name("Edit50"), text);
    c.SetColour(Name("Panel157"), static_cast<uint32_t>(vcl::StrToInt(c.GetText(Name("Edit50")))));
}

void TColourEditor::Decompose() {
    const int32_t value =
        EditedColourSlot >= 1 && EditedColourSlot <= ColourTableSize ? ColourTable[EditedColourSlot] : 0;
    const TColourComponents parts = DecomposeColour(value);
    TControls& c = Controls();
    c.SetText(Name("Label276"), "RE=" + vcl::IntToStr(parts.Red));
    c.SetText(Name("Label277"), "GR=" + vcl::IntToStr(parts.Green));
    c.SetText(Name("Label278"), "BL=" + vcl::IntToStr(parts.Blue));
    const std::string digits = ColourDigits(parts);
    for (size_t k = 0; k < DigitLabels.size(); ++k) c.SetText(Name(DigitLabels[k]), digits.substr(k, 1));
    Compose();
}

void TColourEditor::Select(int entry) {
    EditedColourSlot = entry;
    Decompose();
}

void TColourEditor::PickPalette(const std::string& panel) {
    EditedColourSlot = PaletteEntry;
    ColourTable[PaletteEntry] = static_cast<int32_t>(controls::GetColour(Name(panel.c_str())));
    Decompose();
}

void TColourEditor::StepUp(int digit) {
    TControls& c = Controls();
    const std::string label = Name(DigitLabels[static_cast<size_t>(digit)]);
    c.SetText(label, DigitUp(c.GetText(label)));
    Compose();
}

void TColourEditor::StepDown(int digit) {
    TControls& c = Controls();
    const std::string label = Name(DigitLabels[static_cast<size_t>(digit)]);
    c.SetText(label, DigitDown(c.GetText(label)));
    Compose();
}

void TColourEditor::SetLowDigits(char digit) {
    TControls& c = Controls();
    for (size_t k = 1; k < DigitLabels.size(); k += 2) c.SetText(Name(DigitLabels[k]), std::string(1, digit));
    Compose();
}

void TColourEditor::Store(const TColourStoreRow& row) {
    TControls& c = Controls();
    // Converted twice, as the swatch and the entry each read the edit; the first conversion
    // throws before anything is set.
    c.SetColour(Name(row.Swatch), static_cast<uint32_t>(vcl::StrToInt(c.GetText(Name("Edit50")))));
    ColourTable[row.Entry] = vcl::StrToInt(c.GetText(Name("Edit50")));
    for (const char* other : row.AlsoPaints) c.SetColour(other, static_cast<uint32_t>(ColourTable[row.Entry]));
}

void TColourEditor::PaintSwatch(const TColourStoreRow& row) {
    controls::SetColour(Name(row.Swatch), static_cast<uint32_t>(ColourTable[row.Entry]));
}

}  // namespace colours
