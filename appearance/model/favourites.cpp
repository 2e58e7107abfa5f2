#include "appearance/model/favourites.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/display_switches.h"
#include "state/minor_bodies.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/sites.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace appearance {

namespace {

TControls& C() { return Controls(); }

// What a numeric line may hold; a line without one is a text line or one loading skips.
struct TRange {
    bool Integer;
    long double Low, High;
};

struct TFavouriteLine {
    std::function<std::string()> write;
    std::function<void(const std::string&)> read;  // empty: read and not used
    std::optional<TRange> range;
};

constexpr TRange Switch{true, 0, 99};
constexpr TRange Magnitude{false, -30, 30};
constexpr TRange Size{false, 0, 1000};
constexpr TRange Separation{false, 0, 1000000};

std::string Float(long double x) { return vcl::FloatToStr(x); }
std::string Int(int64_t x) { return vcl::IntToStr(x); }

TFavouriteLine IntLine(int32_t& v, TRange range = Switch) {
    return {[&v] { return Int(v); }, [&v](const std::string& s) { v = vcl::StrToInt(s); }, range};
}
template <typename T>
TFavouriteLine FloatLine(T& v, TRange range) {
    return {[&v] { return Float(v); }, [&v](const std::string& s) { v = static_cast<T>(vcl::StrToFloat(s)); }, range};
}
TFavouriteLine UnusedLine(std::function<std::string()> write) { return {std::move(write), {}, std::nullopt}; }
TFavouriteLine ControlTextLine(const char* control) {
    return {[control] { return C().GetText(control); }, [control](const std::string& s) { C().SetText(control, s); },
            std::nullopt};
}
// A decimal global that also shows in a control.
TFavouriteLine ShownFloatLine(double& v, const char* control, TRange range) {
    return {[&v] { return Float(v); },
            [&v, control](const std::string& s) {
                v = static_cast<double>(vcl::StrToFloat(s));
                C().SetText(control, s);
            },
            range};
}
TFavouriteLine FontLine(int entry) {
    static const char* const edits[] = {"", "Edit36", "Edit37", "Edit38", "Edit39"};
    return {[entry] { return MapFontNames[entry]; },
            [entry](const std::string& s) {
                MapFontNames[entry] = s;
                C().SetText(edits[entry], s);
            },
            std::nullopt};
}

const std::vector<TFavouriteLine>& Table() {
    static const std::vector<TFavouriteLine> table = [] {
        std::vector<TFavouriteLine> t(1);  // [0] unused: lines are numbered from 1
        auto add = [&t](TFavouriteLine l) { t.push_back(std::move(l)); };
        add({[] { return UiLanguage; },    // 1
             [](const std::string& s) {
                 UiLanguage = s;
                 C().SetText("Label221", s);
             },
             std::nullopt});
        add(FloatLine(MapScale, {false, 1, 100000000}));  // 2 (line 52 is the one that counts)
        add(UnusedLine([] { return Float(StarMagnitudeLimit); }));  // 3
        add(FloatLine(CrossFieldHours, {false, 0, 1000}));  // 4
        add(IntLine(BayerMode));                  // 5
        add(IntLine(ShowNgc));                    // 6
        add(IntLine(FovCrossHair));               // 7
        add(IntLine(HorizonMode));                // 8
        add(IntLine(ConstellationNameMode));      // 9
        add({[] { return SpareSettingText; }, [](const std::string& s) { SpareSettingText = s; }, std::nullopt});  // 10
        add(FloatLine(StarSizeMax, Size));        // 11
        add(FloatLine(StarSizeMin, Size));        // 12
        add(IntLine(ShowMessier));                // 13
        add(IntLine(ShowIc));                     // 14
        add(IntLine(ShowStarsTo12));              // 15
        add(IntLine(StarNameMode));               // 16
        add(IntLine(ShowFlamsteed));              // 17
        add(IntLine(ShowConstellationLines));     // 18
        add(ControlTextLine("Edit4"));            // 19 constellation of the star search
        add(UnusedLine([] { return C().GetText("Edit5"); }));   // 20 IC number of the search
        add(UnusedLine([] { return C().GetText("Edit12"); }));  // 21 NGC number of the search
        add(ControlTextLine("Edit13"));           // 22 Bayer letter of the star search
        add(IntLine(ShowAsterisms));              // 23
        add(IntLine(ShowVariableStars));          // 24
        add(IntLine(ShowDoubleStars));            // 25
        add(IntLine(ShowCaldwell));               // 26
        add({[] { return Int(InfoBoxSize); },     // 27: the redraw's size and its hidden edit
             [](const std::string& s) {
                 InfoBoxSize = vcl::StrToInt(s);
                 C().SetText("Edit17", s);
             },
             TRange{true, 0, 10000}});
        add(ShownFloatLine(DoubleStarSeparationMin, "Edit18", Separation));  // 28
        add(ShownFloatLine(DoubleStarSeparationMax, "Edit19", Separation));  // 29
        add(IntLine(ConstellationAbbrevToggle));  // 30
        add(IntLine(CylindricalProjection));      // 31
        add(IntLine(DsoTypeFilter.Galaxies));          // 32
        add(IntLine(DsoTypeFilter.GlobularClusters));  // 33
        add(IntLine(DsoTypeFilter.OpenClusters));      // 34
        add(IntLine(DsoTypeFilter.BrightNebulae));     // 35
        add(IntLine(DsoTypeFilter.DarkNebulae));       // 36
        add(IntLine(DsoTypeFilter.SupernovaRemnants)); // 37
        add(IntLine(DsoTypeFilter.PlanetaryNebulae));  // 38
        // 39: the star limit into the hidden edit the redraw takes it from, and its mirror on
        // the toolbar panel.
        add({[] { return Float(StarMagnitudeLimit); },
             [](const std::string& s) {
                 StarMagnitudeLimit = vcl::StrToFloat(s);
                 C().SetText("Edit21", s);
                 C().SetText("Edit40", s);
             },
             Magnitude});
        add(IntLine(DsoTypeFilter.Other));        // 40
        add(UnusedLine([] { return Int(CrossMode); }));  // 41
        add(IntLine(ShowPulsars));                // 42
        add(IntLine(ShowPalomar));                // 43
        add(IntLine(ShowCollinder));              // 44
        add(IntLine(ShowMelotte));                // 45
        add(IntLine(ShowHerschel));               // 46
        add(IntLine(ShowDarkNebulae));            // 47
        add(IntLine(KeepTargetCentred));          // 48
        add(IntLine(ClockFontSize, {true, 1, 1000}));  // 49
        add(ControlTextLine("Efemerydy.Edit2"));  // 50 magnitude limit of the occultation window
        add(IntLine(ShowPlanets));                // 51: restored as saved
        // 52: the scale as a whole number; this line is the one that sets it.
        add({[] { return Int(vcl::Round(MapScale)); }, [](const std::string& s) { MapScale = vcl::StrToInt(s); },
             TRange{true, 1, 100000000}});
        for (int entry = 1; entry <= 4; ++entry) add(FontLine(entry));  // 53 .. 56
        add(IntLine(SpareOverlayFlag));           // 57
        add(UnusedLine([] { return Int(BaseViewAltitude); }));  // 58
        add(UnusedLine([] { return Int(BaseViewScale); }));     // 59
        add(UnusedLine([] { return Float(SiteHomeAzimuth); }));  // 60
        add(IntLine(ShowLayer73));                // 61
        add({[] { return Int(EquatorialGridFlag); },  // 62
             [](const std::string& s) {
                 EquatorialGridFlag = vcl::StrToInt(s);
                 C().SetChecked("CheckBox1", EquatorialGridFlag == 1);
                 GridMode = C().IsChecked("CheckBox1") ? 1 : 0;
             },
             Switch});
        add(IntLine(ShowEcliptic));               // 63
        add(IntLine(ShowConstellationBoundaries));  // 64
        add(IntLine(ShowDeepStarLabels));         // 65
        add(IntLine(ShowImageMarkers));           // 66
        add(IntLine(ShowAsteroids));              // 67
        add(IntLine(ShowComets));                 // 68
        // 69 .. 79: each limit with the label that shows it on the limits panel.
        add(ShownFloatLine(LimitMagnitudes.Messier, "Label216", Magnitude));        // 69
        add(ShownFloatLine(LimitMagnitudes.Asteroids, "Label443", Magnitude));      // 70
        add(ShownFloatLine(LimitMagnitudes.Comets, "Label444", Magnitude));         // 71
        add(ShownFloatLine(LimitMagnitudes.VariableStars, "Label445", Magnitude));  // 72
        add(ShownFloatLine(LimitMagnitudes.DoubleStars, "Label450", Magnitude));    // 73
        add(ShownFloatLine(LimitMagnitudes.Palomar, "Label477", Magnitude));        // 74
        add(ShownFloatLine(LimitMagnitudes.Ic, "Label479", Magnitude));             // 75
        add(ShownFloatLine(LimitMagnitudes.DarkNebulae, "Label481", Magnitude));    // 76
        add(ShownFloatLine(LimitMagnitudes.Ngc, "Label483", Magnitude));            // 77
        add(ShownFloatLine(LimitMagnitudes.Caldwell, "Label485", Magnitude));       // 78
        add(ShownFloatLine(LimitMagnitudes.CarbonStars, "Label487", Magnitude));    // 79
        return t;
    }();
    return table;
}

void CheckFavouriteLine(int number, const std::string& text, const std::string& file) {
    if (number == 1 && text != "polski" && text != "english")
        throw vcl::EConvertError("'" + text + "' is not a language" + vcl::FileLineText(file, number));
    const auto& range = Table()[static_cast<size_t>(number)].range;
    if (!range) return;
    if (range->Integer)
        vcl::FileInt(text, file, number, static_cast<int32_t>(range->Low), static_cast<int32_t>(range->High));
    else
        vcl::FileFloat(text, file, number, range->Low, range->High);
}


}  // namespace

std::string FavouriteFile(int number) { return "./favour_" + Int(number) + ".cfg"; }

std::vector<std::string> FavouriteLines() {
    std::vector<std::string> lines;
    const auto& t = Table();
    for (int i = 1; i <= FavouriteLineCount; ++i) lines.push_back(t[static_cast<size_t>(i)].write());
    return lines;
}

void ApplyFavouriteLines(const std::vector<std::string>& lines, const std::string& file) {
    // A short file reads as empty lines, which fail at the first line that needs a number.
    std::vector<std::string> all(lines);
    all.resize(FavouriteLineCount);
    for (int i = 1; i <= FavouriteLineCount; ++i) CheckFavouriteLine(i, all[static_cast<size_t>(i - 1)], file);
    const auto& t = Table();
    for (int i = 1; i <= FavouriteLineCount; ++i)
        if (t[static_cast<size_t>(i)].read) t[static_cast<size_t>(i)].read(all[static_cast<size_t>(i - 1)]);
}

TFavouriteEdits ReadFavouriteEdits() {
    TControls& c = C();
    TFavouriteEdits e;
    e.FovCircles[1] = IntField("Pole widz. nr 1", "Edit2");
    e.FovCircles[2] = IntField("Pole widz. nr 2", "Edit1");
    e.FovCircles[3] = IntField("Pole widz nr 3", "Edit83");
    e.SeparationMin = static_cast<double>(FloatField("Separacja min", "Edit18"));
    e.SeparationMax = static_cast<double>(FloatField("Separacja max", "Edit19"));
    e.AsteroidFilePath = c.GetText("Edit54");
    e.Observer = ObserverFromTexts({c.GetText("Edit9"), c.GetText("Edit8"), c.GetText("Edit7"), c.GetText("Panel91"),
                                    c.GetText("Edit6"), c.GetText("Panel90")});
    e.StarSizeMax = FloatField("Gwiazdy duże", "Edit10");
    e.StarSizeMin = FloatField("Gwiazdy małe", "Edit11");
    e.InfoBoxSize = std::max(IntField("Pole informacji", "Edit17"), 15);
    e.ClockFontSize = IntField("Wielkość zegara", "Edit26");
    return e;
}

void ApplyFavouriteEdits(const TFavouriteEdits& e) {
    for (int k = 1; k <= 3; ++k) FovCircleArcmin[k] = e.FovCircles[k];
    DoubleStarSeparationMin = e.SeparationMin;
    DoubleStarSeparationMax = e.SeparationMax;
    AsteroidFilePath = e.AsteroidFilePath;
    ApplyObserver(e.Observer);
    StarSizeMax = e.StarSizeMax;
    StarSizeMin = e.StarSizeMin;
    InfoBoxSize = e.InfoBoxSize;
    C().SetText("Edit17", Int(InfoBoxSize));
    ClockFontSize = e.ClockFontSize;
}

}  // namespace appearance
