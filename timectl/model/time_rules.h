// Rules of the time controls that need no window: the step names of the step panel, the
// field buttons of the typed-date form, the zoom arithmetic of the small zoom icons, the
// hot regions of the navigation pictures, the rolled and unrolled navigation panel and the
// hover hints of its controls.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timectl {

// --- the step panel ----------------------------------------------------------------------

// The step named by the caption of Label183 ("1 min", "15 min", "1 h", "4 h", "1 d", "7 d",
// "1 Mo"), in days; no value for any other caption (the design caption "max." included).
std::optional<double> NamedStepDays(std::string_view caption);

// The animation step in force: TimeStepTable[TimeStepIndex] (days), the index taken within
// 1..20.
double SelectedTimeStepDays();
// The caption of that step ("15 min").
const std::string& SelectedTimeStepCaption();

// --- the typed-date form -----------------------------------------------------------------

// One "+1"/"-1" button of the typed-date form: it steps the number in one edit and writes
// the result back, replacing one out-of-range result by the value at the other end or at
// the bound, then shows the edit in one date-bar label.
struct TTypedFieldButton {
    const char* Button;   // "Panel65"
    const char* Edit;     // "Edit27"
    const char* Label;    // "Label202"
    int Step;             // +1 or -1
    int64_t OutOfRange;   // the one result that is replaced
    int64_t Replacement;  // what replaces it
    char Pad;             // put before values up to 9 in the label ('\0': nothing)
};
constexpr int TypedFieldButtonCount = 12;
extern const TTypedFieldButton TypedFieldButtons[TypedFieldButtonCount];
// The button of that name, or nullptr.
const TTypedFieldButton* FindTypedFieldButton(std::string_view button);

struct TTypedFieldResult {
    std::string EditText;
    std::string LabelText;
};
// The new texts of the edit and of its label after the button, from the edit's text.
// A text that is not a whole number raises vcl::EConvertError.
TTypedFieldResult StepTypedField(const TTypedFieldButton& button, std::string_view editText);

// --- zoom --------------------------------------------------------------------------------

constexpr long double MapScaleMin = 250;
constexpr long double MapScaleMax = 2000000;
// MapScale times or divided by a factor, rounded to a whole number (halves to even) and
// kept within 250 .. 2,000,000 on the side it moves to. `clamped` tells whether the bound
// replaced the result.
long double ZoomedScale(long double scale, long double factor, bool zoomIn, bool* clamped = nullptr);

// --- the navigation pictures -------------------------------------------------------------

enum class TNavCommand {
    None,
    ZoomOut, ZoomIn,
    North, Up, South,
    TurnLeft, BaseView, TurnRight,
    West, Down, East,
    SouthEast, NorthEast, NorthWest, SouthWest,
};
// Image395 (89 x 134): the command under a mouse press at (x, y) of the picture; points on
// the borders between the regions run nothing.
TNavCommand NavigatorCommandAt(int x, int y);
// Image2, the compass picture: the point within 7 pixels (in x and in y) of a press.
TNavCommand CompassCommandAt(int x, int y);

// The navigation panel rolled up or down by Image277: the panel's height and the tops of
// the controls that move with it.
struct TNavigationRoll {
    bool Unrolled;  // Label460 and Label461 shown
    int PanelHeight;
    int Panel371Top, Label453Top, Image214Top, Image277Top, Label490Top;
};
// The geometry that a click on Image277 gives a panel of the height `panelHeight`.
TNavigationRoll NavigationRollFor(int panelHeight);

// --- hover hints -------------------------------------------------------------------------

// The hint of a control of the time controls for the interface language: its own Polish or
// English text, or the entry of the language's hint file. No value when the language is
// neither "polski" nor "english", when the control has no hint here, or when the hint file
// has no such entry.
std::optional<std::string> HintFor(std::string_view control, std::string_view language);
// Whether the control shows a hover hint at all.
bool HasHint(std::string_view control);

}  // namespace timectl
