/*
 * Turns the clicks and changes of the map generator window into values in `Settings`, in named
 * controls, in shared globals and in text files. FormActivate loads the window once per showing;
 * after that the centring commands, the constellation list and the parameter sets rewrite the
 * centre, range, title and file name the chart is drawn from. Drawing starts at Button64Click and
 * ends in Button30Click, with an overwrite prompt between them when the chart file exists. Changes
 * made in `Settings` come back through SettingChanged. A declination is held as a size in two spin
 * boxes plus a hemisphere radio button, so these must be set together.
 */
#include "chart/model/generator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "state/colour_files.h"
#include "state/colours.h"
#include "chart/model/chart_globals.h"
#include "chart/model/page_layout.h"
#include "chart/model/parameter_sets.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace chart {

// FormActivate reads this file and Button23Click writes it. Both paths are relative, so they
// depend on the program's current directory.
const char* const SettingsFileName = "./konf_kwadrat.txt";
const char* const LimitsFileName = "./ogran_mapa.txt";

// Both texts are built once, on the first call, and live until the program ends, so the returned
// reference stays valid.
const std::vector<std::string>& InformationLines(bool inEnglish) {
    static const std::vector<std::string> lines = {
        "",
        "                                        W A Ż N E   I N F O R M A C J E",
        "",
        "GENERATOR MAP tworzy pliki map z rozszerzeniem BMP, które otwierane są automatycznie przez ",
        "aplikację, którą komputer otwiera pliki BMP. Aby mapy otwierały się w najkorzystniejszej ",
        "aplikacji, użytkownik powinien wybrać program, którym system otwiera pliki BMP. ",
        "Można to łatwo wykonać w menedżerze plików: prawym przyciskiem myszy klikamy w dowolny plik BMP ",
        "(np. mapa_nieba.BMP), wybieramy \"Otwórz za pomocą\" i wskazujemy przeglądarkę obrazów, ",
        "zaznaczając ją jako program do otwierania wszystkich plików tego typu.",
        "W ten sposób Velmora będzie otwierał wszystkie mapy tym właśnie programem.",
        "",
        "Ustawianie zmian dla zakresu drukowanych gwiazd podwójnych należy dokonać na panelu [Settings].",
        "Tam ustalamy:",
        "- minimalną separację składników w sekundach kątowych ",
        "- maksymalną separację składników w sekundach kątowych",
        "- maksymalną różnicę jasności składników w magnitudo",
        "Dodatkowo ustawiamy maksymalną jasność najjaśniejszego składnika na panelu [Lim-mag] ",
        "lub tutaj po kliknięciu w [Kolory i ograniczenia].",
        "",
        "W \"Opisy obiektów\" możemy wyłączyć wyświetlanie opisów np. gwiazd podwójnych i zmiennych",
        "zostawiając w ten sposób tylko oznaczenie graficzne tych obiektów.",
        "",
        "W [Kolory i ograniczenia] możemy dopasować graniczną jasnością ilość obiektów widocznych",
        "na mapie, aby zachować właściwą czytelność mapy.",
    };
    static const std::vector<std::string> english = {
        "",
        "                                        I M P O R T A N T   I N F O R M A T I O N",
        "",
        "The CHART GENERATOR writes chart files with the extension BMP, which are opened automatically by ",
        "the application that the computer opens BMP files with. For the charts to open in the best ",
        "application, the user should choose the program the system opens BMP files with. ",
        "This is easy to do in the file manager: right-click any BMP file (e.g. mapa_nieba.BMP), ",
        "choose \"Open with\" and pick a picture viewer, ",
        "marking it as the program to use for every file of this type.",
        "Velmora will then open all charts with that program.",
        "",
        "The range of the double stars printed is set in the [Settings] panel.",
        "There we set:",
        "- the least separation of the components in arcseconds",
        "- the greatest separation of the components in arcseconds",
        "- the greatest magnitude difference of the components",
        "The magnitude limit of the brightest component is also set in the [Lim-mag] panel ",
        "or here after a click on [Colours and limits].",
        "",
        "In \"Object labels\" the labels of e.g. double and variable stars can be turned off,",
        "leaving only the marks of these objects.",
        "",
        "In [Colours and limits] the magnitude limits set how many objects the chart shows,",
        "to keep the chart easy to read.",
    };
    return inEnglish ? english : lines;
}

// Looked up by label name in CentreOnBodyLabel, so the order of the rows does not matter. The slot
// number must agree with BodyPlace, which treats the Moon and the Sun apart from the planet
// arrays.
const std::vector<TBodyLabel>& BodyLabels() {
    static const std::vector<TBodyLabel> labels = {
        {"Label54", "Słońce", 9, "SŁOŃCE", "SUN"},       {"Label55", "Księżyc", 0, "KSIĘŻYC", "MOON"},
        {"Label56", "Merkury", 1, "MERKURY", "MERCURY"}, {"Label57", "Wenus", 2, "WENUS", "VENUS"},
        {"Label58", "Mars", 3, "MARS", "MARS"},          {"Label59", "Jowisz", 4, "JOWISZ", "JUPITER"},
        {"Label60", "Saturn", 5, "SATURN", "SATURN"},    {"Label61", "Uran", 6, "URAN", "URANUS"},
        {"Label62", "Neptun", 7, "NEPTUN", "NEPTUNE"},   {"Label3", "Pluton", 8, "PLUTON", "PLUTO"},
    };
    return labels;
}

// Centres Panel1, Panel3 and Panel7 as one row without gaps, and Panel2 and the memo each by
// itself. With a client width of 1300 and panels of 400, 300 and 200, the row starts at (1300 -
// 900) / 2 = 200, so the lefts are 200, 600 and 900. A client area smaller than the panels gives
// negative places: a height of 389 puts PanelsTop at (389 - 489) / 2 = -50.
TGeneratorLayout GeneratorLayout(int clientWidth, int clientHeight, int panel1Width, int panel3Width,
                                 int panel7Width, int panel2Width, int memoWidth, int memoHeight) {
    const auto half = [](int x) { return static_cast<int>(vcl::Round(x / 2.0L)); };
    TGeneratorLayout l;
    l.PanelsTop = half(clientHeight - 489);
    l.Panel1Left = half(clientWidth - (panel1Width + panel3Width + panel7Width));
    l.Panel3Left = l.Panel1Left + panel1Width;
    l.Panel7Left = l.Panel3Left + panel3Width;
    l.Panel2Left = half(clientWidth - panel2Width);
    l.MemoLeft = half(clientWidth - memoWidth);
    l.MemoTop = half(clientHeight - memoHeight);
    return l;
}

namespace {

// The fourteen fixed swatches of the print-colour editor.
struct TSwatch {
    const char* panel;
    uint32_t colour;
};
// Painted once per showing by FormActivate. The panel numbers run from 221 to 235 but skip 227,
// which gets no colour from this table.
constexpr TSwatch FixedSwatches[] = {
    {"Mapa.Panel221", 0xCCCCCC}, {"Mapa.Panel222", 0xAAAAAA}, {"Mapa.Panel223", 0x888888},
    {"Mapa.Panel224", 0x666666}, {"Mapa.Panel225", 0x444444}, {"Mapa.Panel226", 0x222222},
    {"Mapa.Panel228", 0x00FFFF}, {"Mapa.Panel229", 0xFF00FF}, {"Mapa.Panel230", 0xFFFF00},
    {"Mapa.Panel231", 0xFF0000}, {"Mapa.Panel232", 0x00FF00}, {"Mapa.Panel233", 0x0000FF},
    {"Mapa.Panel234", 0x888800}, {"Mapa.Panel235", 0x008888},
};

}  // namespace

TMapaCommands::TMapaCommands() {
    // The callback keeps a bare pointer to this object. That holds because the class can't be
    // copied, so `Settings` and its callback stay with the object they were made for.
    Settings.OnChanged = [this](std::string_view control) { SettingChanged(control); };
}

// The default takes the outer box of the control "Mapa" as the client area. It is virtual so that
// a window can give its real client size to LayOut.
std::pair<int, int> TMapaCommands::ClientSize() {
    const TControlBox b = controls::GetBounds("Mapa");
    return {b.Width, b.Height};
}

// Called with the name of the control that changed; names not tested here are ignored.
void TMapaCommands::SettingChanged(std::string_view control) {
    if (control == "SpinEdit63") {
        // Shared with the main window's limits, except while the activation only shows it.
        if (showingDoubleStarLimit_) return;
        // The new limit goes both to the shared value and to Label450, which is named without the
        // "Mapa." prefix and so is not one of this window's controls.
        LimitMagnitudes.DoubleStars = Settings.Value("SpinEdit63");
        controls::SetText("Label450", vcl::IntToStr(Settings.Value("SpinEdit63")));
    } else if (control == "Edit1" || control == "Edit3") {
        controls::SetVisible("Mapa.Panel21", false);  // a new name answers the overwrite prompt
    }
}

// Reads the panels' current sizes and moves them without resizing, so it has to run again if a
// size or the client area changes. Panel18 is the exception: it also gets a size, as wide as
// Panel2 and 287 high.
void TMapaCommands::LayOut() {
    const auto [width, height] = ClientSize();
    const TControlBox p1 = controls::GetBounds("Mapa.Panel1"), p3 = controls::GetBounds("Mapa.Panel3"),
                      p7 = controls::GetBounds("Mapa.Panel7"), p2 = controls::GetBounds("Mapa.Panel2"),
                      memo = controls::GetBounds("Mapa.Memo1");
    const TGeneratorLayout l =
        GeneratorLayout(width, height, p1.Width, p3.Width, p7.Width, p2.Width, memo.Width, memo.Height);
    controls::SetPosition("Mapa.Panel1", l.Panel1Left, l.PanelsTop);
    controls::SetPosition("Mapa.Panel3", l.Panel3Left, l.PanelsTop);
    controls::SetPosition("Mapa.Panel7", l.Panel7Left, l.PanelsTop);
    controls::SetPosition("Mapa.Panel2", l.Panel2Left, l.PanelsTop);
    controls::SetBounds("Mapa.Panel18", {0, 0, p2.Width, 287});
    controls::SetColour("Mapa.Panel18", 0x888888);
    controls::SetPosition("Mapa.Memo1", l.MemoLeft, l.MemoTop);
}

void TMapaCommands::FormActivate() {
    // Cleared before the loading starts, so an activation that arrives during the load, or after a
    // load that threw, returns here. Only MarkShowing arms it again.
    if (!loadPending_) return;
    loadPending_ = false;
    ChartLanguage = "polski";
    controls::SetColour("Mapa", 0xAAAAAA);
    controls::SetColour("Mapa.Panel2", 0xAAAAAA);
    controls::SetBounds("Mapa.Panel21", {7, 92, 322, 202});
    // The spin box holds whole numbers. Without this flag, showing a limit of 7.4 as 7 would send
    // 7 back through SettingChanged and change the shared limit merely by opening the window.
    showingDoubleStarLimit_ = true;
    Settings.SetValue("SpinEdit63", static_cast<int32_t>(vcl::Round(LimitMagnitudes.DoubleStars)));
    showingDoubleStarLimit_ = false;
    ReadColourFile(PrintColourFile, ColourTableSize);
    for (const TSwatch& s : FixedSwatches) controls::SetColour(s.panel, s.colour);
    // The track centring is offered only while ephemeris tracks exist; otherwise its button is
    // disabled and Label35 is shown instead.
    const bool ephemeris = EphemerisAvailable == 1;
    Settings.SetEnabled("Button41", ephemeris);
    controls::SetVisible("Mapa.Label35", !ephemeris);
    // Placed after the colours and before the files are read, so the panels are already in
    // position if reading a file fails.
    LayOut();
    // The list names the constellations as the titles its choices give: in the English
    // display in the language of the constellation names, else in Polish.
    controls::SetLines("Mapa.ComboBox4", vcl::ReadAllLines(UiLanguage == "english"
                                                               ? ConstellationNamesFile
                                                               : "./konstelacje_" + ChartLanguage + ".txt"));
    {
        // The title, the file name and the object's caption are not in the settings file:
        // they belong to the centre they were made for. When the reloaded centre is another
        // one, they go back to their neutral values, so a chart is never titled and named
        // for one place while it shows another.
        const auto centre = [this] {
            // Right ascension and declination as shown, plus the hemisphere. The hemisphere is
            // needed because the declination spins carry no sign: 20 degrees north and 20 degrees
            // south would otherwise compare equal.
            return std::vector<int32_t>{Settings.Value("SpinEdit32"), Settings.Value("SpinEdit35"),
                                        Settings.Value("SpinEdit34"), Settings.Value("SpinEdit36"),
                                        Settings.Checked("RadioButton3") ? 1 : 0};
        };
        // Must be taken before ApplyLines overwrites the controls, as the comparison below tells a
        // reloaded centre from an unchanged one.
        const std::vector<int32_t> before = centre();
        std::vector<std::string> lines = vcl::ReadAllLines(SettingsFileName);
        // Brings the file to the fixed line count: a short file is filled up with empty lines and
        // surplus lines are dropped.
        lines.resize(KonfLineCount);
        Settings.ApplyLines(KonfLayout(), lines, SettingsFileName);
        if (centre() != before) {
            Settings.SetText("Edit2", "");
            Settings.SetText("Edit1", "mapa_nieba");
            Settings.SetText("Label21", "Obiekt");
            // An empty abbreviation also makes the title block below do nothing, so the title just
            // cleared is not filled again.
            ChartConstellationAbbr.clear();
        }
    }
    {
        // A constellation's default title follows the language switched since it was chosen;
        // a title the user typed is his and stays, and so does any title when the
        // constellation's file can no longer be read.
        const std::string& abbr = ChartConstellationAbbr;
        // The title is compared with the default in the language not now in use. A match means it
        // was made by default before the switch, so it is replaced by the same title in the
        // current language; a title already in the current language normally fails the test and
        // stays.
        const bool english = UiLanguage == "english";
        if (!abbr.empty()) {
            try {
                const TDefaultCentring d = ReadDefaultCentring(DefaultCentringFileName(abbr));
                if (Settings.Text("Edit2") == CentringTitle(d, abbr, !english, ConstellationNamesFile))
                    Settings.SetText("Edit2", CentringTitle(d, abbr, english, ConstellationNamesFile));
            } catch (const std::exception&) {
            }
        }
    }
    // Applied after the settings file, so for a control named in both layouts the limits file
    // would have the last word.
    Settings.ApplyLines(LimitsLayout(), vcl::ReadAllLines(LimitsFileName), LimitsFileName);
    Settings.SpinEdit22Click();
}

void TMapaCommands::Button23Click() {
    std::vector<std::string> lines = Settings.Lines(KonfLayout());
    // Lines the layout does not supply are written as "0", so the saved file has the same line
    // count that FormActivate applies.
    lines.resize(KonfLineCount, "0");
    vcl::WriteAllLines(SettingsFileName, lines);
}

// The result is in hours and degrees. The Moon comes from its topocentric position; the Sun comes
// from the installed function, or from the planet arrays while that function is empty. Other slots
// index the arrays directly, so a slot must lie within them.
TSkyPlace TMapaCommands::BodyPlace(int slot) {
    if (slot == 0) return {MoonTopoPosition.RA, MoonTopoPosition.Dec};
    if (slot == SunSlot && SunPosition) return SunPosition();
    return {PlanetRA[slot], PlanetDec[slot]};
}

// A label that is not in the table does nothing. The name passed on follows the display language
// at the moment of the click.
void TMapaCommands::CentreOnBodyLabel(std::string_view label) {
    for (const TBodyLabel& b : BodyLabels())
        if (label == b.label) {
            const TSkyPlace p = BodyPlace(b.slot);
            CentreOnBody(Settings, p.RA, p.Dec, UiLanguage == "english" ? b.englishName : b.name);
            return;
        }
}

void TMapaCommands::Button64Click() {
    // The name is checked first, so a bad one throws before the prompt appears or anything is
    // drawn.
    const std::string file = CheckedChartFileName(Settings);
    if (vcl::FileExists(file)) {
        // Nothing waits here: the command ends with the prompt showing, and Button65Click or
        // Button66Click carries on from it. Editing Edit1 or Edit3 also hides the prompt, through
        // SettingChanged.
        controls::SetVisible("Mapa.Panel21", true);
        return;
    }
    Button30Click();
}

void TMapaCommands::Button65Click() {
    controls::SetVisible("Mapa.Panel21", false);
    Button30Click();
}

void TMapaCommands::Button66Click() { controls::SetVisible("Mapa.Panel21", false); }

void TMapaCommands::Label115Click() { controls::SetVisible("Mapa.Panel18", !controls::IsVisible("Mapa.Panel18")); }
void TMapaCommands::Label117Click() { controls::SetVisible("Mapa.Panel18", false); }
void TMapaCommands::Label119Click() { controls::SetVisible("Mapa.Memo1", true); }
void TMapaCommands::Memo1Click() { controls::SetVisible("Mapa.Memo1", false); }

void TMapaCommands::Label11Click() {
    std::string reason;
    vcl::Opener().Open("open", "konst_opisy.txt", &reason);  // the opener reports its own failures
}

void TMapaCommands::ComboBox4Change(int itemIndex) {
    const std::vector<std::string> items = controls::GetLines("Mapa.ComboBox4");
    // The index may be negative, as when nothing is selected, or past the end of the list; neither
    // changes the remembered choice.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return;
    // Remembered before the abbreviation is tested. Picking a line that names no constellation
    // therefore replaces the earlier choice, and ChosenConstellation then reports that none is
    // chosen.
    constellationLine_ = items[itemIndex];
    // The letters name a file: only one of the constellations' own abbreviations is taken.
    const std::string abbr = AbbreviationOfListLine(constellationLine_);
    if (abbr.empty()) return;
    // Button40Click finds its preset through this global, while Button50Click works from the
    // remembered list line, so both must be set before the branch below.
    ChartConstellationAbbr = abbr;
    if (vcl::FileExists(PresetFileName(ChartConstellationAbbr))) Button40Click();
    else Button50Click();
}

// Works the abbreviation out again from the remembered line on each call, and throws rather than
// return an empty one, so callers can build file names from the result directly.
std::string TMapaCommands::ChosenConstellation() const {
    const std::string abbr = AbbreviationOfListLine(constellationLine_);
    if (abbr.empty())
        throw vcl::EInOutError(UiLanguage == "english"
                                   ? "No constellation chosen: choose one in the \"Constellation charts\" list."
                                   : "Nie wybrano gwiazdozbioru: wybierz go z listy \"Gwiazdozbiory\".");
    return abbr;
}

// --- parameter sets and constellation presets ----------------------------------------------

void TMapaCommands::LoadParameterSet(int n) {
    const std::string file = ParameterSetFileName(n);
    // Uses the same layout as SaveParameterSet, passed through ReadingLayout with the list of
    // lines that are not to be read back.
    Settings.ApplyLines(ReadingLayout(ParameterSetLayout(), ParameterSetLinesNotRead), vcl::ReadAllLines(file), file);
}

void TMapaCommands::SaveParameterSet(int n) {
    if (Settings.Checked("CheckBox27")) return;  // "blokada zapisu"
    vcl::WriteAllLines(ParameterSetFileName(n), Settings.Lines(ParameterSetLayout()));
    // Closed only after the write, so a save that throws leaves the lock open and can be repeated
    // at once.
    Settings.SetChecked("CheckBox27", true);
}

void TMapaCommands::Button40Click() {
    const std::string file = PresetFileName(ChartConstellationAbbr);
    const std::vector<std::string> lines = vcl::ReadAllLines(file);
    // Line numbers count from 1. A line past the end of a short file reads as empty, which the
    // abbreviation test below then rejects.
    const auto line = [&](int k) { return k <= static_cast<int>(lines.size()) ? lines[k - 1] : std::string(); };
    // The abbreviation names the chart file: only one of the constellations' own is taken.
    const std::string abbr = line(PresetAbbreviationLine);
    // Tested before ApplyLines, so a preset with a bad abbreviation leaves the settings and the
    // current constellation untouched.
    if (!IsConstellationAbbreviation(abbr))
        throw vcl::EConvertError("'" + abbr +
                                 (UiLanguage == "english" ? "' is not a constellation abbreviation"
                                                          : "' nie jest skrótem gwiazdozbioru") +
                                 vcl::FileLineText(file, PresetAbbreviationLine));
    Settings.ApplyLines(ReadingLayout(PresetLayout(), PresetLinesNotRead), lines, file);
    // Set after ApplyLines so that a bad line in the preset keeps the old constellation. The
    // abbreviation inside the file wins over the one that was used to find the file.
    ChartConstellationAbbr = abbr;
    Settings.SetText("Edit1", ConstellationChartName(abbr));
    // Anything but exactly "N" counts as south, including a missing line.
    Settings.SetChecked(line(PresetHemisphereLine) == "N" ? "RadioButton3" : "RadioButton4", true);
}

void TMapaCommands::Button35Click() {
    if (Settings.Checked("CheckBox30")) return;  // "blokada"
    // Takes the constellation from the list, not the one last loaded, and throws before a file is
    // written when none is chosen.
    ChartConstellationAbbr = ChosenConstellation();
    std::vector<std::string> lines = Settings.Lines(PresetLayout());
    // The abbreviation and the hemisphere letter are put in by hand, as Button40Click reads them
    // by hand. The layout must yield at least as many lines as these two constants, since the
    // vector is not enlarged here.
    lines[PresetAbbreviationLine - 1] = ChartConstellationAbbr;
    lines[PresetHemisphereLine - 1] = Settings.Checked("RadioButton3") ? "N" : "S";
    vcl::WriteAllLines(PresetFileName(ChartConstellationAbbr), lines);
    Settings.SetChecked("CheckBox30", true);
}

namespace {

// Cuts toward zero, so 10.75 gives 10 and -0.5 gives 0.
long double Whole(long double x) { return vcl::Trunc(x); }

void SetRA(TMapSettings& s, long double hours) {
    s.SetValue("SpinEdit32", static_cast<int32_t>(Whole(hours)));
    s.SetValue("SpinEdit35", chart::WholeMinutes(hours));
}
// Expects the size of the declination without its sign; the caller sets RadioButton3 or
// RadioButton4 for the hemisphere. A value of -0.5 passed directly would show 0 whole degrees and
// lose its sign in that spin box.
void SetDec(TMapSettings& s, long double degrees) {
    s.SetValue("SpinEdit34", static_cast<int32_t>(Whole(degrees)));
    s.SetValue("SpinEdit36", chart::WholeMinutes(degrees));
}
void SetRange(TMapSettings& s, TRangeSpins r) {
    s.SetValue("SpinEdit33", r.Hours);
    s.SetValue("SpinEdit37", r.Minutes);
}

}  // namespace

void TMapaCommands::Button50Click() {
    const std::string abbr = ChosenConstellation();
    // The file is read before a setting is touched, so an unreadable one leaves the chart as it
    // was.
    const TDefaultCentring d = ReadDefaultCentring(DefaultCentringFileName(abbr));
    ChartConstellationAbbr = abbr;
    Settings.SetChecked("CheckBox25", true);
    Settings.SetText("Edit2", CentringTitle(d, abbr, UiLanguage == "english", ConstellationNamesFile));
    Settings.SetText("Edit1", ConstellationChartName(abbr));
    // A hemisphere letter other than 'S' or 'N' leaves the radio buttons as they are.
    if (d.Hemisphere == 'S') Settings.SetChecked("RadioButton4", true);
    if (d.Hemisphere == 'N') Settings.SetChecked("RadioButton3", true);
    // The hemisphere is line 3's: the degrees and minutes are those of the size.
    SetDec(Settings, std::fabs(d.Dec));
    SetRA(Settings, d.RA);
    SetRange(Settings, {static_cast<int32_t>(Whole(d.Range)), chart::WholeMinutes(d.Range)});
    Settings.SetValue("SpinEdit48", 0);
    Settings.SetValue("SpinEdit50", 0);
    // RadioButton9 is the button Button5Click picks for a conic range. Exactly 45 degrees takes
    // RadioButton10. Button25Click uses another limit, 55 degrees.
    Settings.SetChecked(std::fabs(d.Dec) > 45 ? "RadioButton9" : "RadioButton10", true);
}

// --- centring ------------------------------------------------------------------------------

void TMapaCommands::Button25Click() {
    const int32_t h = Settings.Value("SpinEdit51"), d = Settings.Value("SpinEdit52");
    Settings.SetChecked(std::abs(d) <= 55 ? "RadioButton10" : "RadioButton9", true);
    Settings.SetChecked("RadioButton2", true);
    Settings.SetValue("SpinEdit32", h);
    Settings.SetValue("SpinEdit35", 0);
    // The typed declination is split into size and hemisphere: -12 becomes 12 with RadioButton4,
    // while 0 counts as north.
    Settings.SetValue("SpinEdit34", std::abs(d));
    Settings.SetValue("SpinEdit36", 0);
    Settings.SetChecked(d < 0 ? "RadioButton4" : "RadioButton3", true);
}

// Puts back the saved centre, both in the globals CentreRA and CentreDec and in the spin boxes,
// then takes the title from TargetTitle and resets the file name. The range is touched only when
// the automatic range is on.
void TMapaCommands::Button5Click() {
    for (const char* box : {"CheckBox15", "CheckBox14", "CheckBox22"}) Settings.SetChecked(box, false);
    CentreRA = SavedCentre.RA;
    CentreDec = SavedCentre.Dec;
    SetRA(Settings, CentreRA);
    SetDec(Settings, std::fabs(CentreDec));
    Settings.SetChecked(CentreDec >= 0 ? "RadioButton3" : "RadioButton4", true);
    Settings.SetText("Label21", "");
    Settings.SetText("Edit2", "");
    Settings.SetText("Edit1", "mapa_nieba");
    Settings.SetText("Edit2", TargetTitle);
    const long double p = MapScale / 90;
    // With the automatic range off, the centre, title and file name are already taken over, but
    // the projection and range stay as the user left them.
    if (!Settings.Checked("CheckBox35")) return;
    // The range rule gets the declination without its sign, so places equally far north and south
    // of the equator get the same range and projection.
    const TAutomaticRange a = AutomaticRange(std::fabs(CentreDec), p);
    Settings.SetChecked(a.Conic ? "RadioButton9" : "RadioButton10", true);
    Settings.SetValue("SpinEdit48", 570);
    Settings.SetChecked("RadioButton2", true);
    Settings.SetChecked("CheckBox25", true);
    // The range rules never leave 0 h 0 min.
    SetRange(Settings, RangeSpinsCutToTens(a.Hours));
}

void TMapaCommands::Button41Click() {
    Settings.SetChecked("RadioButton10", true);
    Settings.SetChecked("RadioButton2", true);
    EphemerisAvailable = 1;
    std::vector<TTrackPoint> points;
    // Boxes count from 0 and tracks from 1, so CheckBox51 belongs to track 1. EphemerisTrackSlots
    // must not exceed the five names here.
    const char* const boxes[] = {"CheckBox51", "CheckBox52", "CheckBox53", "CheckBox54", "CheckBox55"};
    for (int k = 1; k <= EphemerisTrackSlots; ++k) {
        if (!controls::IsChecked(boxes[k - 1])) continue;
        const TEphemerisTrack& t = EphemerisTrack[k];
        // 20 points a step, never more than the track holds.
        const int count = std::min({20 * std::max(t.Steps, 0), EphemerisPointCapacity,
                                    static_cast<int>(t.Points.size()) - 1});
        for (int i = 1; i <= count; ++i) points.push_back({t.Points[i].RaHours, t.Points[i].DecDegrees});
    }
    // Gathers the points of all checked tracks into one centre and range. It is called even when
    // no box is checked, with an empty list.
    const TTrackCentring c = TrackCentring(points);
    SetRA(Settings, c.CentreRA);
    SetDec(Settings, std::fabs(c.CentreDec));
    Settings.SetChecked(c.CentreDec >= 0 ? "RadioButton3" : "RadioButton4", true);
    SetRange(Settings, TrackRangeSpins(c.Range));
    Settings.SetChecked("CheckBox15", true);
}

void TMapaCommands::Button33Click() {
    // Saved before closing, so if the save throws, CloseWindow is not reached.
    if (Settings.Checked("CheckBox44")) Button23Click();
    CloseWindow();
}

void TMapaCommands::Button48Click() { ShowLabelEditor(false); }
void TMapaCommands::Button57Click() { ShowLabelEditor(true); }

}  // namespace chart
