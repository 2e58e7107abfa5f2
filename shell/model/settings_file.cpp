#include "shell/model/settings_file.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

#include "state/colour_files.h"
#include "state/site_files.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/display_switches.h"
#include "state/edited_memos.h"
#include "state/map_layers.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "shell/model/startup_loader.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace shell {

const char* const SettingsFile = "./vm.cfg";

namespace {

struct TSettingsLine {
    std::function<std::string()> write;
    std::function<void(const std::string&)> read;
};

std::string Float(long double x) { return vcl::FloatToStr(x); }
std::string Int(int64_t x) { return vcl::IntToStr(x); }
long double ToFloat(const std::string& s) { return vcl::StrToFloat(s); }
int32_t ToInt(const std::string& s) { return vcl::StrToInt(s); }
std::string FlagLiteral(bool on) { return on ? "1" : "0"; }

// A line of an integer global, written and read as it stands.
TSettingsLine IntLine(int32_t& v) {
    return {[&v] { return Int(v); }, [&v](const std::string& s) { v = ToInt(s); }};
}
template <typename T>
TSettingsLine FloatLine(T& v) {
    return {[&v] { return Float(v); }, [&v](const std::string& s) { v = static_cast<T>(ToFloat(s)); }};
}
TSettingsLine TextLine(std::string& v) {
    return {[&v] { return v; }, [&v](const std::string& s) { v = s; }};
}
// The text of a control, written and read back as it stands.
TSettingsLine ControlTextLine(const char* control) {
    return {[control] { return controls::GetText(control); }, [control](const std::string& s) { controls::SetText(control, s); }};
}
// A number field kept as its text: written as the file keeps it, whatever decimal sign the
// language shows (the language step, after the start-up's reading, shows it with that sign).
TSettingsLine ControlNumberLine(const char* control) {
    return {[control] { return vcl::NumberAsStored(controls::GetText(control), UiLanguage == "english"); },
            [control](const std::string& s) { controls::SetText(control, s); }};
}
// A limiting magnitude: the double and the caption of its label on the limits panel.
TSettingsLine LimitLine(double& v, const char* label) {
    return {[&v] { return Float(v); },
            [&v, label](const std::string& s) {
                v = static_cast<double>(ToFloat(s));
                controls::SetText(label, s);
            }};
}
TSettingsLine UnusedLine(std::function<std::string()> write) { return {std::move(write), [](const std::string&) {}}; }
// A line that the table of map layers keeps: a layer's switch or its limit (see LineOf).
TSettingsLine MapLayerLine() { return {}; }
TSettingsLine CheckLine(const char* box) {
    return {[box] { return FlagLiteral(controls::IsChecked(box)); },
            [box](const std::string& s) { controls::SetChecked(box, s == "1"); }};
}

const std::vector<TSettingsLine>& Table() {
    static const std::vector<TSettingsLine> table = [] {
        std::vector<TSettingsLine> t(1);  // [0] unused: lines are numbered from 1
        auto add = [&t](TSettingsLine l) { t.push_back(std::move(l)); };
        add(FloatLine(CentreRA));                 // 1
        add(FloatLine(CentreDec));                // 2
        add(FloatLine(CrossFieldHours));          // 3
        add(IntLine(BayerMode));                  // 4
        add(MapLayerLine());                      // 5
        add(IntLine(FovCrossHair));               // 6
        add(IntLine(HorizonMode));                // 7
        add(FloatLine(ObserverLatitude));         // 8
        add(FloatLine(ObserverLongitude));        // 9
        add(IntLine(TimeZoneHours));              // 10
        add(IntLine(SummerTime));                 // 11
        add(IntLine(ConstellationNameMode));      // 12
        add(TextLine(SpareSettingText));          // 13
        add(FloatLine(StarSizeMax));              // 14
        add(FloatLine(StarSizeMin));              // 15
        add(MapLayerLine());                      // 16
        add(MapLayerLine());                      // 17
        add(IntLine(ShowStarsTo12));              // 18
        add(MapLayerLine());                      // 19
        add(IntLine(ShowFlamsteed));              // 20
        add(ControlTextLine("Edit3"));            // 21 Messier number of the GoTo panel
        add(ControlTextLine("Edit4"));            // 22 constellation of the star search
        add(ControlTextLine("Edit5"));            // 23 IC number
        add(ControlTextLine("Edit12"));           // 24 NGC number
        add(ControlTextLine("Edit13"));           // 25 second field of the star search
        add(MapLayerLine());                      // 26
        add(MapLayerLine());                      // 27
        add(MapLayerLine());                      // 28
        add(MapLayerLine());                      // 29
        add({[] { return Int(InfoBoxSize); },     // 30
             [](const std::string& s) {
                 InfoBoxSize = ToInt(s);
                 controls::SetText("Edit17", s);
             }});
        add({[] { return Float(DoubleStarSeparationMin); },  // 31
             [](const std::string& s) {
                 DoubleStarSeparationMin = static_cast<double>(ToFloat(s));
                 controls::SetText("Edit18", s);
             }});
        add({[] { return Float(DoubleStarSeparationMax); },  // 32
             [](const std::string& s) {
                 DoubleStarSeparationMax = static_cast<double>(ToFloat(s));
                 controls::SetText("Edit19", s);
             }});
        add(IntLine(ConstellationAbbrevToggle));  // 33
        add(IntLine(CylindricalProjection));      // 34
        add(IntLine(DsoTypeFilter.Galaxies));     // 35
        add(IntLine(DsoTypeFilter.GlobularClusters));   // 36
        add(IntLine(DsoTypeFilter.OpenClusters));       // 37
        add(IntLine(DsoTypeFilter.BrightNebulae));      // 38
        add(IntLine(DsoTypeFilter.DarkNebulae));        // 39
        add(IntLine(DsoTypeFilter.SupernovaRemnants));  // 40
        add(IntLine(DsoTypeFilter.PlanetaryNebulae));   // 41
        // 42: the star limit goes into the hidden edit Edit21 (the redraw takes it from
        // there) and into Edit40, whose change handler copies it into Label216.
        add({[] { return Float(StarMagnitudeLimit); },
             [](const std::string& s) {
                 ToFloat(s);
                 controls::SetText("Edit21", s);
                 controls::SetText("Edit40", s);
                 controls::SetText("Label216", s);
             }});
        add(IntLine(DsoTypeFilter.Other));        // 43
        add(IntLine(CrossMode));                  // 44
        add(MapLayerLine());                      // 45
        add(MapLayerLine());                      // 46
        add(MapLayerLine());                      // 47
        add(MapLayerLine());                      // 48
        add(MapLayerLine());                      // 49
        add(MapLayerLine());                      // 50
        add(IntLine(KeepTargetCentred));          // 51
        add(IntLine(ClockFontSize));              // 52
        add(ControlNumberLine("Efemerydy.Edit2"));  // 53 magnitude limit of the occultation window
        add({[] { return SiteFileKey; },          // 54
             [](const std::string& s) {
                 SiteFileKey = s;
                 controls::SetText("Edit35", s);
             }});
        add({[] { return SiteTitle; },            // 55
             [](const std::string& s) {
                 SiteTitle = s;
                 controls::SetText("Edit34", s);
             }});
        add({[] { return Int(ShowPlanets); },     // 56: the planets are always shown at start
             [](const std::string& s) {
                 ToInt(s);
                 ShowPlanets = 1;
             }});
        // 57: the scale is always a whole number; written as one, so it reads back.
        add({[] { return Int(vcl::Round(MapScale)); }, [](const std::string& s) { MapScale = ToInt(s); }});
        add(FloatLine(ViewAltitude));             // 58
        add(FloatLine(ViewAzimuth));              // 59
        add(UnusedLine([] { return controls::GetText("Panel90"); }));  // 60 "N" / "S"
        add(UnusedLine([] { return controls::GetText("Panel91"); }));  // 61 "E" / "W"
        for (int i = 1; i <= 4; ++i) {            // 62 .. 65
            static const char* const edits[] = {"", "Edit36", "Edit37", "Edit38", "Edit39"};
            add({[i] { return MapFontNames[i]; },
                 [i](const std::string& s) {
                     MapFontNames[i] = s;
                     controls::SetText(edits[i], s);
                 }});
        }
        add(IntLine(SpareOverlayFlag));           // 66
        add({[] { return Int(BaseViewAltitude); },  // 67
             [](const std::string& s) {
                 controls::SetText("Edit41", s);
                 BaseViewAltitude = ToInt(s);
             }});
        add({[] { return Int(BaseViewScale); },   // 68
             [](const std::string& s) {
                 controls::SetText("Edit42", s);
                 BaseViewScale = ToInt(s);
             }});
        add({[] { return UiLanguage; },           // 69
             [](const std::string& s) {
                 controls::SetText("Label221", s);
                 UiLanguage = s;
             }});
        add({[] { return Int(DisplayedSiteNumber); },  // 70
             [](const std::string& s) {
                 controls::SetText("Panel122", s);
                 CurrentHorizonNumber = DisplayedSiteNumber = ToInt(s);
             }});
        add(UnusedLine([] { return Float(SiteHomeAzimuth); }));  // 71 (taken from "./prefazy.txt")
        add({[] { return SiteDescription; },  // 72 the horizon description
             [](const std::string& s) {
                 SiteDescription = s;
                 controls::SetText("Label226", s);
                 controls::SetText("Label602", s);
                 controls::SetText("Label705", s);
             }});
        add(IntLine(ShowLayer73));                // 73
        add({[] {                                  // 74
                 EquatorialGridFlag = controls::IsChecked("CheckBox1") ? 1 : 0;
                 return Int(EquatorialGridFlag);
             },
             [](const std::string& s) {
                 EquatorialGridFlag = ToInt(s);
                 controls::SetChecked("CheckBox1", EquatorialGridFlag == 1);
             }});
        add(IntLine(ShowEcliptic));               // 75
        add(IntLine(ShowConstellationBoundaries));  // 76
        add(IntLine(ShowDeepStarLabels));         // 77
        add(IntLine(ShowImageMarkers));           // 78
        add(MapLayerLine());                      // 79
        add({[] { return Int(AsteroidLimit); },   // 80: every start computes 4000 asteroids
             [](const std::string&) {
                 AsteroidLimit = 4000;
                 controls::SetText("Edit55", "4000");
             }});
        add(MapLayerLine());                      // 81
        for (int i = 82; i <= 93; ++i) add(MapLayerLine());  // 82 .. 93 the limiting magnitudes
        add(UnusedLine([] { return std::string("0"); }));           // 94
        add(IntLine(ShowConstellationLines));     // 95
        add({[] { return Float(DoubleStarMaxDeltaMag); },  // 96
             [](const std::string& s) {
                 DoubleStarMaxDeltaMag = static_cast<double>(ToFloat(s));
                 controls::SetText("Edit92", s);
             }});
        // 97: the wheel divider goes through its spin edit, which holds 1 .. 5.
        add({[] { return Int(WheelNotchDivider); },
             [](const std::string& s) {
                 const int32_t v = ToInt(s);
                 controls::SetValue("SpinEdit5", std::clamp(v, 1, 5));
                 WheelNotchDivider = controls::GetValue("SpinEdit5");
             }});
        add(CheckLine("Mapa.CheckBox35"));        // 98 chart parameters chosen automatically
        add(CheckLine("Mapa.CheckBox44"));        // 99 chart parameters saved automatically
        add(MapLayerLine());                      // 100
        add(IntLine(ShowBigAsterisms));           // 101
        add(MapLayerLine());                      // 102
        add(IntLine(ShowUserObjects));            // 103
        add(IntLine(GridMode));                   // 104
        add({[] { return Int(AlwaysNightSky); },  // 105
             [](const std::string& s) {
                 AlwaysNightSky = ToInt(s);
                 ShowSkyModeSwitch();
             }});
        add(IntLine(EdgeContactEnabled));         // 106
        for (int i = 107; i <= SettingsLineCount; ++i) add(UnusedLine([] { return std::string("0"); }));
        return t;
    }();
    return table;
}

// A line of the file: a map layer's from the table of layers, any other from the table above.
TSettingsLine LineOf(int number) {
    if (const TMapLayer* layer = MapLayerOfSettingsLine(number)) {
        if (layer->SettingsSwitchLine == number) return IntLine(*layer->Switch);
        return LimitLine(*layer->Limit, layer->LimitLabel);
    }
    return Table()[static_cast<size_t>(number)];
}

// What each numeric line can hold. A value outside it (or a real that is not finite) is
// refused as a conversion error, like a text that is no number: the globals it feeds are
// added to, negated and rounded by the map, where a huge value would overflow.
struct TRange {
    bool Integer;
    long double Low, High;
};
std::optional<TRange> RangeOf(int line) {
    if (const TMapLayer* layer = MapLayerOfSettingsLine(line))
        return layer->SettingsSwitchLine == line ? TRange{true, 0, 99} : TRange{false, -30, 30};  // limiting magnitudes
    constexpr long double kScaleMax = 100000000;
    switch (line) {
        case 1: return TRange{false, -48, 48};        // right ascension, hours
        case 2: case 8: return TRange{false, -90, 90};  // declination, latitude
        case 3: return TRange{false, 0, 1000};
        case 9: return TRange{false, -360, 360};      // longitude
        case 10: return TRange{true, -14, 14};        // time zone, hours
        case 11: return TRange{true, 0, 1};           // summer time
        case 14: case 15: return TRange{false, 0, 1000};
        case 30: return TRange{true, 0, 10000};
        case 31: case 32: return TRange{false, 0, 1000000};
        case 42: return TRange{false, -30, 30};
        case 52: return TRange{true, 1, 1000};        // clock font size
        case 57: case 68: return TRange{true, 1, static_cast<int32_t>(kScaleMax)};  // map scales
        case 58: return TRange{false, -180, 180};     // view altitude
        case 59: return TRange{false, -720, 720};     // view azimuth
        case 67: return TRange{true, -90, 90};
        case 70: return TRange{true, 1, SiteFileCount};
        case 96: return TRange{false, 0, 100};
        case 97: return TRange{true, -1000000, 1000000};  // clamped by its spin edit
        default: break;
    }
    // The display switches and modes.
    static const int modes[] = {4,  6,  7,  12, 18, 20, 33, 34, 35, 36, 37, 38, 39, 40, 41,  43,  44,
                                51, 56, 66, 73, 74, 75, 76, 77, 78, 95, 101, 103, 104, 105, 106};
    if (std::find(std::begin(modes), std::end(modes), line) != std::end(modes)) return TRange{true, 0, 99};
    return std::nullopt;
}

void CheckLine(int number, const std::string& text) {
    const auto range = RangeOf(number);
    if (!range) return;
    if (range->Integer)
        vcl::FileInt(text, SettingsFile, number, static_cast<int32_t>(range->Low), static_cast<int32_t>(range->High));
    else
        vcl::FileFloat(text, SettingsFile, number, range->Low, range->High);
}

}  // namespace

std::vector<std::string> SettingsFileLines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= SettingsLineCount; ++i) lines.push_back(LineOf(i).write());
    return lines;
}

void ApplySettingsLine(int number, const std::string& text) {
    if (number < 1 || number > SettingsLineCount) throw vcl::EListError("No settings line " + Int(number));
    CheckLine(number, text);
    LineOf(number).read(text);
}

void ReadSettingsValues() {
    vcl::TextFile f;
    f.Assign(SettingsFile);
    f.Reset();
    std::vector<std::string> lines(SettingsLineCount + 1);
    for (int i = 1; i <= SettingsLineCount; ++i) lines[static_cast<size_t>(i)] = f.ReadLn();
    f.Close();
    // Every line is checked before the first is applied: a file with a bad line changes nothing.
    for (int i = 1; i <= SettingsLineCount; ++i) CheckLine(i, lines[static_cast<size_t>(i)]);
    for (int i = 1; i <= SettingsLineCount; ++i) {
        LineBuffer = lines[static_cast<size_t>(i)];
        ApplySettingsLine(i, LineBuffer);
    }
    vcl::MarkLoaded(SettingsFile);
    controls::SetText("Panel122", Int(CurrentHorizonNumber));
    controls::SetChecked("CheckBox80", EdgeContactEnabled == 1);
}

std::string SettingsFileLanguage(const std::filesystem::path& folder) {
    constexpr int LanguageLine = 69;
    std::vector<std::string> lines;
    try {
        // The settings file is a few kilobytes: a file far beyond that is no settings file.
        const std::filesystem::path file = folder / "vm.cfg";
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        if (ec || size > 1024 * 1024) return {};
        lines = vcl::LoadTextLines(file);
    } catch (const std::exception&) {
        return {};
    }
    if (lines.size() < static_cast<size_t>(LanguageLine)) return {};
    const std::string& language = lines[LanguageLine - 1];
    return language == "polski" || language == "english" ? language : std::string();
}

void LoadStarInfoMemo() {
    controls::SetLines("Memo19", {});
    if (UiLanguage == "polski")
        controls::SetLines("Memo19", vcl::LoadTextLines(vcl::ResolveName("./star_info.txt")));
    else if (UiLanguage == "english")
        controls::SetLines("Memo19", vcl::LoadTextLines(vcl::ResolveName("./star_info_eng.txt")));
}

void ReadSettingsFile() {
    ReadSettingsValues();
    LoadStarInfoMemo();
}

namespace {
// Why the settings files are kept after a start-up that stopped: the globals they are written
// from were not all read (and the later steps that set some of them did not run).
const char* const kStoppedReason = " (the start-up stopped before it read all the settings; the files are kept as they were)";
}  // namespace

void WriteSettingsFile() {
    if (!StartupStoppedAt.empty()) throw vcl::EInOutError("Not saved: " + std::string(SettingsFile) + kStoppedReason);
    // Line 71 repeats the home azimuth of "./prefazy.txt".
    vcl::RequireLoaded(SettingsFile, {SettingsFile, "./prefazy.txt"});
    vcl::WriteAllLines(SettingsFile, SettingsFileLines());
}

void WriteWindowGeometry(const TWindowGeometry& g) {
    // Written from the window itself: always known, whether or not the old file was read.
    vcl::WriteAllLines("./celvo2.txt", {Int(g.Width), Int(g.Height), Int(g.Top), Int(g.Left)});
}

TExitOutcome ExitCommand(const std::function<TWindowGeometry()>& geometry) {
    // Each file is saved on its own: one that cannot be written is named with the reason and
    // left as it was, the others are still saved.
    TExitOutcome outcome;
    std::vector<std::string> lines;
    auto save = [&lines, &outcome](const std::function<void()>& write) {
        std::string error;
        if (vcl::CatchFileErrors(write, error) == vcl::TFileErrorKind::None) return;
        lines.push_back(error);
        outcome.Close = false;
    };
    const std::string files = std::string(SettingsFile) + ", ./celvo2.txt, " + ActiveColourFile();
    if (!StartupStoppedAt.empty()) {
        lines.push_back("Not saved: " + files + kStoppedReason);
    } else if (vcl::FolderReadOnly()) {
        // The refusal of every write in this folder, said once for the three files.
        std::string refusal;
        vcl::CatchFileErrors([&files] { vcl::RefuseWhenReadOnly(files); }, refusal);
        lines.push_back(refusal);
    } else {
        save(WriteSettingsFile);
        save([&geometry] { WriteWindowGeometry(geometry()); });
        save(SaveColoursAtExit);
    }
    // The text typed into the notes memo still open is the user's: kept as every way of
    // closing the memo keeps it, and never lost without a word.
    save(SaveSideMemo);
    if (lines.empty()) return outcome;
    for (const std::string& line : lines) outcome.Message += (outcome.Message.empty() ? "" : "\n") + line;
    if (!outcome.Close)
        outcome.Message += "\n\nThe program stays open: choose EXIT again when the files can be written, or close the "
                           "window to end without saving them.";
    return outcome;
}

TWindowGeometry ReadWindowGeometry() {
    vcl::TextFile f;
    f.Assign("./celvo2.txt");
    f.Reset();
    TWindowGeometry g;
    for (int32_t* v : {&g.Width, &g.Height, &g.Top, &g.Left}) *v = vcl::StrToInt(f.ReadLn());
    f.Close();
    return g;
}

void ShowSkyModeSwitch() {
    ShowSkyModeCaption();
    const char* picture =
        AlwaysNightSky == 1 ? "./vm_buttons/group_01/im_99.jpg" : "./vm_buttons/group_01/im_99a.jpg";
    if (const std::string why = vcl::NotAFileReason(picture); !why.empty()) throw vcl::EInOutError(why);
    controls::SetPicture("Image99", picture);
}

void ShowSkyModeCaption() {
    const std::string caption = SkyModeSwitchCaption(AlwaysNightSky, UiLanguage);
    if (!caption.empty()) controls::SetText("Label324", caption);
}

}  // namespace shell
