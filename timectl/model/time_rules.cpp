/*
 * Turns what the time controls hold or report, such as captions, button names, mouse positions and
 * panel heights, into plain values, so the window code only has to apply the results. Most of it
 * is table lookup: a linear search that returns the matching row, or an empty result when nothing
 * matches. The animation step and some of the hints are read from shared state (the step index
 * with its tables, and the loaded hint file), which is never written here. Both navigation
 * pictures are decoded from coordinates that have to agree with the drawing code of the window
 * part.
 */
#include "timectl/model/time_rules.h"

#include <algorithm>
#include <cstdlib>

#include "state/startup_files.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/numtext.h"

namespace timectl {

// The caption has to match exactly, blanks and case included; anything else gives no value rather
// than a default step.
std::optional<double> NamedStepDays(std::string_view caption) {
    // Steps are fractions of a day because they are added to a Julian day: 15 minutes is 1/96. "1
    // Mo" is a fixed 30 days, not a calendar month, so from 31 January 2023 it leads to 2 March.
    static const struct {
        const char* name;
        double days;
    } steps[] = {{"1 min", 1.0 / 1440.0}, {"1 h", 1.0 / 24.0}, {"15 min", 1.0 / 96.0}, {"4 h", 1.0 / 6.0},
                 {"1 d", 1.0},            {"7 d", 7.0},        {"1 Mo", 30.0}};
    for (const auto& step : steps)
        if (caption == step.name) return step.days;
    return std::nullopt;
}

namespace {
// The tables are used from index 1, and the clamp keeps a stray index inside them: 0 reads entry
// 1, and anything above TimeStepCount reads the last entry.
int SelectedIndex() { return std::clamp<int32_t>(TimeStepIndex, 1, TimeStepCount); }
}  // namespace

double SelectedTimeStepDays() { return TimeStepTable[SelectedIndex()]; }
// Returns a reference into the shared caption table, not a copy; both accessors use the same
// clamped index, so step and caption stay paired.
const std::string& SelectedTimeStepCaption() { return TimeStepCaptions[SelectedIndex()]; }

// The year stops at its bounds (2151 becomes 2150, 1849 becomes 1850), while the other fields run
// round: month 13 becomes 1, hour -1 becomes 23. The day runs round at 31 whatever the month is,
// so a date such as 31 February can appear in the form. The two buttons of one field may pad
// differently, as the day's do.
const TTypedFieldButton TypedFieldButtons[TypedFieldButtonCount] = {
    {"Panel65", "Edit27", "Label202", +1, 2151, 2150, '\0'},
    {"Panel66", "Edit27", "Label202", -1, 1849, 1850, '\0'},
    {"Panel68", "Edit28", "Label203", +1, 13, 1, ' '},
    {"Panel67", "Edit28", "Label203", -1, 0, 12, ' '},
    {"Panel70", "Edit29", "Label204", +1, 32, 1, '0'},
    {"Panel69", "Edit29", "Label204", -1, 0, 31, ' '},
    {"Panel72", "Edit30", "Label205", +1, 24, 0, '0'},
    {"Panel71", "Edit30", "Label205", -1, -1, 23, '0'},
    {"Panel74", "Edit31", "Label206", +1, 60, 0, '0'},
    {"Panel73", "Edit31", "Label206", -1, -1, 59, '0'},
    {"Panel76", "Edit32", "Label207", +1, 60, 0, '0'},
    {"Panel75", "Edit32", "Label207", -1, -1, 59, '0'},
};

// The pointer leads into the static table, so it stays valid and must not be freed.
const TTypedFieldButton* FindTypedFieldButton(std::string_view button) {
    for (const auto& b : TypedFieldButtons)
        if (button == b.Button) return &b;
    return nullptr;
}

// Only the one value just past the end is replaced, so a number typed far outside is simply
// stepped: hour "40" with +1 becomes 41. Range checking is left to whoever applies the date.
TTypedFieldResult StepTypedField(const TTypedFieldButton& button, std::string_view editText) {
    // Whole 64-bit arithmetic: the largest 32-bit value plus one is a number, not a wrap.
    int64_t value = static_cast<int64_t>(vcl::StrToInt(editText)) + button.Step;
    if (value == button.OutOfRange) value = button.Replacement;
    TTypedFieldResult result;
    result.EditText = vcl::IntToStr(value);
    result.LabelText = result.EditText;
    // Only the label is padded; the edit keeps the bare number. Panel70 on "8" gives "9" in the
    // edit and "09" in the label, while Panel69 on "10" gives "9" and " 9".
    if (button.Pad != '\0' && value <= 9) result.LabelText.insert(result.LabelText.begin(), button.Pad);
    return result;
}

// Rounding comes before the bounds check, so the result is a whole number either way. Zooming out
// from 300 by 3 gives 100, which becomes 250 with the flag set; a result of exactly 250 leaves the
// flag false.
long double ZoomedScale(long double scale, long double factor, bool zoomIn, bool* clamped) {
    long double value = static_cast<long double>(vcl::Round(zoomIn ? scale * factor : scale / factor));
    bool bound = false;
    // Only the bound in the direction of travel is tested, so a scale already beyond the other
    // bound can move back step by step: 100 zoomed in by 1.5 gives 150, not 250.
    if (zoomIn && value > MapScaleMax) {
        value = MapScaleMax;
        bound = true;
    }
    if (!zoomIn && value < MapScaleMin) {
        value = MapScaleMin;
        bound = true;
    }
    // The flag is written on every call that passes a pointer, so the caller need not set it
    // beforehand.
    if (clamped) *clamped = bound;
    return value;
}

// The comparisons are strict on both sides of each dividing line, which is what makes the lines
// themselves dead. A press at (70, 90) falls in column 2 of the middle row and turns right.
TNavCommand NavigatorCommandAt(int x, int y) {
    if (y < 45) {
        if (x < 45) return TNavCommand::ZoomOut;
        if (x > 45) return TNavCommand::ZoomIn;
        return TNavCommand::None;
    }
    // The lower area is three columns by three rows. The column is settled first, and x of exactly
    // 30 or 60 leaves at once.
    int column;
    if (x < 30) column = 0;
    else if (x > 30 && x < 60) column = 1;
    else if (x > 60) column = 2;
    else return TNavCommand::None;
    // The order of rows and columns must match the glyphs that DrawNavigator paints, or a press
    // would run a different command from the one shown.
    static const TNavCommand grid[3][3] = {
        {TNavCommand::North, TNavCommand::Up, TNavCommand::South},
        {TNavCommand::TurnLeft, TNavCommand::BaseView, TNavCommand::TurnRight},
        {TNavCommand::West, TNavCommand::Down, TNavCommand::East},
    };
    // Rows 45, 46, 76 and 106 match none of these tests and fall through to None.
    if (y > 46 && y < 76) return grid[0][column];
    if (y > 76 && y < 106) return grid[1][column];
    if (y > 106) return grid[2][column];
    return TNavCommand::None;
}

// Each point answers within a square of 15 by 15 pixels. The squares do not overlap, so the order
// of the table does not matter: (160, 141) is 6 and 7 pixels from (154, 148) and gives SouthWest.
TNavCommand CompassCommandAt(int x, int y) {
    // These centres are repeated in DrawCompass, so a point moved here has to move there too. West
    // lies on the right and east on the left.
    static const struct {
        int x, y;
        TNavCommand command;
    } points[] = {
        {103, 29, TNavCommand::North},      {103, 169, TNavCommand::South},     {172, 99, TNavCommand::West},
        {33, 98, TNavCommand::East},        {154, 148, TNavCommand::SouthWest}, {151, 47, TNavCommand::NorthWest},
        {52, 47, TNavCommand::NorthEast},   {53, 147, TNavCommand::SouthEast},
    };
    for (const auto& p : points)
        if (std::abs(x - p.x) <= 7 && std::abs(y - p.y) <= 7) return p.command;
    return TNavCommand::None;
}

// The height itself serves as the state: 249 is below 250 and gives the tall layout, 386 gives the
// short one, so repeated clicks alternate. A new rolled-up height has to stay below 250 and the
// other at or above it.
TNavigationRoll NavigationRollFor(int panelHeight) {
    if (panelHeight < 250) return {true, 386, 348, 348, 361, 318, 347};
    return {false, 249, 229, 231, 202, 199, 203};
}

namespace {
// A row has either both texts or neither; HintFor tests only the Polish one to decide whether
// `entry` counts.
struct THint {
    const char* control;
    const char* polish;   // nullptr: the entry `entry` of the hint file
    const char* english;
    int entry;
};

// The search stops at the first row with the control's name, so a second row for the same name
// would never be reached.
const THint kHints[] = {
    // time steps and jumps
    {"Image287", "Ustaw czas dobę wcześniej", "Set date one day before", 0},
    {"Image288", "Ustaw czas o godzinę wcześniej", "Set time one hour before", 0},
    {"Image289", "Ustaw czas o pięć minut wcześniej", "Set time 5 minutes  before", 0},
    {"Image290", "Ustaw czas o 5 minut do przodu", "Set the time 5 minutes later", 0},
    {"Image291", "Ustaw czas o 1 godzinę do przodu", "Set the time 1 hour later", 0},
    {"Image292", "Ustaw czas o dobę w przód", "Set the date 1 day later", 0},
    {"Image293", "Ustaw czas aktualny", "Set actual time", 0},
    {"Image294", "Ustaw następny wschód Słońca", "Set next Sunrise", 0},
    {"Image295", "Ustaw następne górowanie Słońca", "Set next transit of the Sun", 0},
    {"Image296", "Ustaw następny zachód Słońca", "Set next Sunset", 0},
    {"Image297", "Ustaw następny wschód Księżyca", "Set next Moonrise", 0},
    {"Image298", "Ustaw następne górowanie Księżyca", "Set next transit of the Moon", 0},
    {"Image299", "Ustaw następny zachód Księżyca", "Set next Moonset", 0},
    {"Image313", "Ustaw godzinę 0h UT", "Set time 0h UT", 0},
    {"Image314", "Ustaw lokalną godzinę 0h", "Set local time 0h", 0},
    {"Image315", "Ustaw czas o krok wcześniej", "Set time a step before", 0},
    {"Image316", "Ustaw czas o krok w przód", "Set time a step later", 0},
    {"Image302", "Zmniejsz krok czasowy animacji", "Decrease a time step", 0},
    {"Image310", "Zwiększ krok czasowy animacji", "Increase a time step", 0},
    {"Image96", nullptr, nullptr, 69},
    {"Image97", nullptr, nullptr, 70},
    {"Image98", nullptr, nullptr, 71},
    {"Label463", "Ustaw czas aktualny", "Set actual time and date", 0},
    {"Label490", "Animacja z krokiem pod plusem i minusem", "Animation with step chosen below + -  ", 0},
    {"Label465", "Ustaw czas zimowy/czas letni", "Set winter time or summer time", 0},
    {"Label466", "Krok animacji i skoków czasowych", "Time step in ANIMATION", 0},
    {"Label464", "Dodaj do dat użytkownika", "Add to user list of dates", 0},
    // the user date list
    {"Label385", "Pokaż wszystkie wybrane daty.", "Turn on all dates.", 0},
    {"Label615", "Edytuj listę dat. NIE ZOSTAWIAJ PUSTYCH WIERSZY!!!", "Edit list of dates", 0},
    {"Panel247", "Pokaż daty od dnia dzisiejszego.", "Turn on dates from today.", 0},
    // the view
    {"Image300", "Obróć się w lewo", "Turn head left", 0},
    {"Image301", "Obróć się w prawo", "Turn head right", 0},
    {"Image303", "Podnieś głowę", "Turn head up", 0},
    {"Image305", "Opuść głowę", "Turn head down", 0},
    {"Image304", "Ustaw bazowy horyzont", "Set base horizon", 0},
    {"Image308", "Ustaw kierunek północny", "Set North direction", 0},
    {"Image309", "Ustaw kierunek południowy", "Set South direction", 0},
    {"Image311", "Ustaw kierunek zachodni", "Set West direction", 0},
    {"Image312", "Ustaw kierunek wschodni", "Set East direction", 0},
    {"Image306", "Zwiększ powiększenie mapy", "Zoom in", 0},
    {"Image307", "Zmniejsz powiększenie mapy", "Zoom out", 0},
    {"Image26", nullptr, nullptr, 57},
    {"Image27", nullptr, nullptr, 56},
    {"Image4", nullptr, nullptr, 2},
    {"Image5", nullptr, nullptr, 1},
    {"Image6", nullptr, nullptr, 3},
    {"Image395", "Obracanie, powiększanie i ustawianie kierunków geogr. mapy", "Magnifying and rotate map", 0},
    // switches and panels
    {"Label40", "Ustaw duży zegar - wielkość w Ustawieniach", "Set big clock - size in Settings", 0},
    {"Panel372", "Duży zegar cyfrowy od góry lub pod górną belką", "Set big digital clock at the top or a bit lower", 0},
    {"Panel389", "Pokaż kalendarz miesięczny", "Turn on monthly calendar", 0},
    // its twin, the small square on the top bar's clock panel
    {"Panel390", "Pokaż kalendarz miesięczny", "Turn on monthly calendar", 0},
    {"Panel425", "Ustaw następny wschód, górowanie i zachód obiektu w centrum ekranu",
     "Set the next rise, transit and set of the screen center", 0},
    {"Panel427", "Sekwencja BMP do utworzenia mapy", "BMP files to create a movie", 0},
    {"Image277", "Zwiń/rozwiń panel pozycji", "Roll up/down Position Control Panel", 0},
    {"Image214", "Zamknij ten panel", "Close this panel", 0},
    {"Panel274", "Zamknij ten panel ", "Close this panel", 0},
    {"Panel282", "Włącz Panel Sterowania czasem i Pozycją", "Turn on time control panel", 0},
    // display labels
    {"Label453", "Skala mapy - ilość pixeli na 1 stopień", "Range of the map - pixels/1 degree", 0},
    {"Label458", "Wysokość centrum ekranu", "Altitude of the center of the screen", 0},
    {"Label459", "Azymut centrum ekranu", "Azimuth of the center of the screen", 0},
    {"Label460", "Rektascensja centrum ekranu", "Right Ascension of the center of the screen", 0},
    {"Label461", "Deklinacja centrum ekranu", "Declination of the center of the screen", 0},
    {"Label580", "Azymut i wysokość", "Azimuth and altitude", 0},
    {"Label619", "Azymut i wysokość", "Azimuth and altitude", 0},
    {"Label581", "Deklinacja (2000.0)", "Declination (2000.0)", 0},
    {"Label582", "Rektascensja (2000.0)", "Right Ascension (2000.0)", 0},
    {"Label620", "Epoka współrzędnych", "Epoch of the coordinates", 0},
};
}  // namespace

// The language is tested before the control, so an unsupported language gives no hint even for a
// control that is listed.
std::optional<std::string> HintFor(std::string_view control, std::string_view language) {
    const bool polish = language == "polski";
    if (!polish && language != "english") return std::nullopt;
    for (const auto& hint : kHints) {
        if (control != hint.control) continue;
        // `language` picks between the two texts of a row, but a file entry comes from HintTable
        // as currently loaded, whichever language is passed.
        if (hint.polish) return std::string(polish ? hint.polish : hint.english);
        // The hint file of the language in force, one entry per line (1-based).
        if (hint.entry < static_cast<int>(HintTable.size())) return HintTable[hint.entry];
        return std::nullopt;
    }
    return std::nullopt;
}

// Looks at the table alone, not at the language or the hint file, so it can be true where HintFor
// returns nothing. BindHints uses it to choose which controls get mouse handlers.
bool HasHint(std::string_view control) {
    for (const auto& hint : kHints)
        if (control == hint.control) return true;
    return false;
}

}  // namespace timectl
