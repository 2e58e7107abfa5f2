// The chart generator's settings: one field per control of its window (check boxes, spin
// edits, radio pairs, edits and the labels that hold font names), with the effects the
// window's handlers have when a value changes (range carrying, the star range caption, the
// page rectangle, the deep-sky couplings, the save locks). The window mirrors these values
// into its controls; the settings files read and write them through one table of fields.
//
// Text forms of a field in every settings file of the generator:
//   flag     "1" checked, "0" not; read as checked exactly when the line is "1"
//   integer  decimal; a line that is not a whole number raises the conversion error; a value
//            outside the spin's range is brought inside it
//   choice   "1" when the first of the two buttons is selected, "0" for the other; read as
//            the first exactly when the line is "1"
//   text     the line as it stands
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

enum class TFieldKind { Flag, Integer, Choice, Text };

struct TMapField {
    const char* control;  // the control; for a choice the first button
    const char* other;    // a choice's second button ("" otherwise)
    TFieldKind kind;
    int32_t min = 0, max = 0, step = 1;  // integers
    int32_t form = 0;                    // the form value: integer, or 1/0 for flags and choices
    const char* formText = "";           // texts
    const char* caption = "";            // the caption (flags, choices) or the label beside it
};

// Every field of the settings, in no particular order.
const std::vector<TMapField>& MapFields();
// The field that holds `control` (either button of a choice), nullptr when none does.
const TMapField* FindField(std::string_view control);

// The line layout of "./konf_kwadrat.txt": the controls of lines 1 to 104 in order. The
// file ends with four lines "0" that are read and ignored.
const std::vector<const char*>& KonfLayout();
constexpr int KonfLineCount = 108;
// The fifteen limits of "./ogran_mapa.txt", lines 1 to 15.
const std::vector<const char*>& LimitsLayout();

// The page rectangle in chart pixels (2000 x 2000) and its preview, Shape37, on the window.
struct TPageRect {
    int32_t Left = 0, Width = 0, Height = 0, Top = 0;
    bool operator==(const TPageRect&) const = default;
};
struct TPreviewBox {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TPreviewBox&) const = default;
};
struct TPageGeometry {
    TPageRect Page;
    TPreviewBox Preview;  // Shape37
};
constexpr TPreviewBox PreviewFrame{224, 102, 100, 100};  // Shape36: the whole chart at 1/20
TPageGeometry PageGeometry(bool portrait, int32_t narrowing, int32_t topDistance, bool symmetric);

// "do 6,5 mag" for a star range of 65 (tenths of a magnitude).
std::string StarRangeCaption(int32_t tenths);

class TMapSettings {
public:
    TMapSettings();  // every field at its form value, the handler state to match

    int32_t Value(std::string_view spin) const;
    // A flag, or whether this radio button is the selected one of its pair.
    bool Checked(std::string_view control) const;
    const std::string& Text(std::string_view control) const;

    // The setters bring a value inside its spin's range; when the value really changes they
    // run the handler effects of that control. Unchecking a radio button does nothing (its
    // pair is changed by checking the other).
    void SetValue(std::string_view spin, int32_t value);
    void SetChecked(std::string_view control, bool checked);
    void SetText(std::string_view control, const std::string& text);

    // A field from / to its text form. A bad integer raises vcl::EConvertError.
    std::string FieldText(std::string_view control) const;
    void ApplyFieldText(std::string_view control, const std::string& line);
    // Lines of a layout as written (a nullptr entry: an empty line); and a layout read in
    // order (a nullptr entry: the line is read and ignored): every integer line is checked
    // first (the conversion error names `file` and the line) and nothing is applied when one
    // is wrong; then each line is applied through its setter, in file order.
    std::vector<std::string> Lines(const std::vector<const char*>& layout) const;
    void ApplyLines(const std::vector<const char*>& layout, const std::vector<std::string>& lines,
                    const std::string& file);

    // State the handlers keep beside the values.
    int32_t Increment(std::string_view spin) const;     // the step of the spin's arrows
    // The lock buttons, the ephemeris controls, and the two label-editor buttons (Button48,
    // Button57), which the first chart drawn enables.
    bool Enabled(std::string_view control) const;
    void SetEnabled(std::string_view control, bool enabled);
    const std::string& StarRangeLabel() const { return starRangeLabel_; }  // Label7
    const TPageGeometry& Page() const { return page_; }

    // The handlers that also run without a change: the page geometry (Button1Click) and the
    // star range (SpinEdit22Click). Each writes the generator's globals MapPageRect or
    // ChartStarLimit.
    void Button1Click();
    void SpinEdit22Click();

    // Called after each change and its handler effects, with the control that changed (for
    // the handlers that live outside the settings).
    std::function<void(std::string_view control)> OnChanged;

private:
    int Index(std::string_view control) const;
    void Changed(std::string_view control);
    void RangeMinutesChanged();
    void RangeHoursChanged();

    std::vector<int32_t> values_;      // by field: integers, flags 1/0, choices 1 for the first
    std::vector<std::string> texts_;
    int32_t declinationStep_ = 10;     // SpinEdit52
    bool setLocked_ = true, presetLocked_ = true, ephemerisEnabled_ = false, editorsEnabled_ = false;
    std::string starRangeLabel_ = "do 6,0 mag";
    TPageGeometry page_;
};

// Centring on a body: the body layer on, "walcowe" and "poziome", the ephemeris marks off, the
// centre from the position (truncated, not rounded), the hemisphere by the sign, and the
// object label, title and file name set to the name.
void CentreOnBody(TMapSettings& s, long double raHours, long double decDegrees, const std::string& name);
// The whole minutes of a value's fraction (hours or degrees), as the value is written: 5.95
// gives 57, though sixty times its fraction may come out a hair under 57 in binary.
int32_t WholeMinutes(long double x);

}  // namespace chart
