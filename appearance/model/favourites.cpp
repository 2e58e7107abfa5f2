#include "appearance/model/favourites.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/window_globals.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/controls.h"
#include "state/display_switches.h"
#include "state/map_layers.h"
#include "state/minor_bodies.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/sites.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace appearance {

namespace {

using controls::C;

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
    return {[control] { return controls::GetText(control); }, [control](const std::string& s) { controls::SetText(control, s); },
            std::nullopt};
}
// A number field kept as its text: written as the files keep it, whatever decimal sign the
// language shows (the language step, after the load, shows it with that sign).
TFavouriteLine ControlNumberLine(const char* control) {
    return {[control] { return vcl::NumberAsStored(controls::GetText(control), UiLanguage == "english"); },
            [control](const std::string& s) { controls::SetText(control, s); }, std::nullopt};
}
// A decimal global that also shows in a control.
TFavouriteLine ShownFloatLine(double& v, const char* control, TRange range) {
    return {[&v] { return Float(v); },
            [&v, control](const std::string& s) {
                v = static_cast<double>(vcl::StrToFloat(s));
                controls::SetText(control, s);
            },
            range};
}
// A line that the table of map layers keeps: a layer's switch or its limit (see LineOf).
TFavouriteLine MapLayerLine() { return {}; }
TFavouriteLine FontLine(int entry) {
    static const char* const edits[] = {"", "Edit36", "Edit37", "Edit38", "Edit39"};
    return {[entry] { return MapFontNames[entry]; },
            [entry](const std::string& s) {
                MapFontNames[entry] = s;
                controls::SetText(edits[entry], s);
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
                 controls::SetText("Label221", s);
             },
             std::nullopt});
        add(FloatLine(MapScale, {false, 1, 100000000}));  // 2 (line 52 is the one that counts)
        add(UnusedLine([] { return Float(StarMagnitudeLimit); }));  // 3
        add(FloatLine(CrossFieldHours, {false, 0, 1000}));  // 4
        add(IntLine(BayerMode));                  // 5
        add(MapLayerLine());                      // 6
        add(IntLine(FovCrossHair));               // 7
        add(IntLine(HorizonMode));                // 8
        add(IntLine(ConstellationNameMode));      // 9
        add({[] { return SpareSettingText; }, [](const std::string& s) { SpareSettingText = s; }, std::nullopt});  // 10
        add(FloatLine(StarSizeMax, Size));        // 11
        add(FloatLine(StarSizeMin, Size));        // 12
        add(MapLayerLine());                      // 13
        add(MapLayerLine());                      // 14
        add(IntLine(ShowStarsTo12));              // 15
        add(MapLayerLine());                      // 16
        add(IntLine(ShowFlamsteed));              // 17
        add(IntLine(ShowConstellationLines));     // 18
        add(ControlTextLine("Edit4"));            // 19 constellation of the star search
        add(UnusedLine([] { return controls::GetText("Edit5"); }));   // 20 IC number of the search
        add(UnusedLine([] { return controls::GetText("Edit12"); }));  // 21 NGC number of the search
        add(ControlTextLine("Edit13"));           // 22 Bayer letter of the star search
        add(MapLayerLine());                      // 23
        add(MapLayerLine());                      // 24
        add(MapLayerLine());                      // 25
        add(MapLayerLine());                      // 26
        add({[] { return Int(InfoBoxSize); },     // 27: the redraw's size and its hidden edit
             [](const std::string& s) {
                 InfoBoxSize = vcl::StrToInt(s);
                 controls::SetText("Edit17", s);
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
                 controls::SetText("Edit21", s);
                 controls::SetText("Edit40", s);
             },
             Magnitude});
        add(IntLine(DsoTypeFilter.Other));        // 40
        add(UnusedLine([] { return Int(CrossMode); }));  // 41
        add(MapLayerLine());                      // 42
        add(MapLayerLine());                      // 43
        add(MapLayerLine());                      // 44
        add(MapLayerLine());                      // 45
        add(MapLayerLine());                      // 46
        add(MapLayerLine());                      // 47
        add(IntLine(KeepTargetCentred));          // 48
        add(IntLine(ClockFontSize, {true, 1, 1000}));  // 49
        add(ControlNumberLine("Efemerydy.Edit2"));  // 50 magnitude limit of the occultation window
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
                 controls::SetChecked("CheckBox1", EquatorialGridFlag == 1);
                 GridMode = controls::IsChecked("CheckBox1") ? 1 : 0;
             },
             Switch});
        add(IntLine(ShowEcliptic));               // 63
        add(IntLine(ShowConstellationBoundaries));  // 64
        add(IntLine(ShowDeepStarLabels));         // 65
        add(IntLine(ShowImageMarkers));           // 66
        add(MapLayerLine());                      // 67
        add(MapLayerLine());                      // 68
        // 69 .. 79: the limits, each with the label that shows it on the limits panel.
        for (int i = 69; i <= 79; ++i) add(MapLayerLine());
        return t;
    }();
    return table;
}

// A line of the file: a map layer's from the table of layers, any other from the table above.
TFavouriteLine LineOf(int number) {
    if (const TMapLayer* layer = MapLayerOfFavouritesLine(number)) {
        if (layer->FavouritesSwitchLine == number) return IntLine(*layer->Switch);
        return ShownFloatLine(*layer->Limit, layer->LimitLabel, Magnitude);
    }
    return Table()[static_cast<size_t>(number)];
}

void CheckFavouriteLine(int number, const std::string& text, const std::string& file) {
    if (number == 1 && text != "polski" && text != "english")
        throw vcl::EConvertError("'" + text + "' is not a language" + vcl::FileLineText(file, number));
    const auto range = LineOf(number).range;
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
    for (int i = 1; i <= FavouriteLineCount; ++i) lines.push_back(LineOf(i).write());
    return lines;
}

void ApplyFavouriteLines(const std::vector<std::string>& lines, const std::string& file) {
    // A short file reads as empty lines, which fail at the first line that needs a number.
    std::vector<std::string> all(lines);
    all.resize(FavouriteLineCount);
    for (int i = 1; i <= FavouriteLineCount; ++i) CheckFavouriteLine(i, all[static_cast<size_t>(i - 1)], file);
    for (int i = 1; i <= FavouriteLineCount; ++i) {
        const TFavouriteLine line = LineOf(i);
        if (line.read) line.read(all[static_cast<size_t>(i - 1)]);
    }
}

TFavouriteEdits ReadFavouriteEdits() {
    TControls& c = C();
    TFavouriteEdits e;
    e.FovCircles[1] = IntField("Pole widz. nr 1", "Field of view 1", "Edit2");
    e.FovCircles[2] = IntField("Pole widz. nr 2", "Field of view 2", "Edit1");
    e.FovCircles[3] = IntField("Pole widz nr 3", "Field of view 3", "Edit83");
    e.SeparationMin = static_cast<double>(FloatField("Separacja min", "Separation min", "Edit18"));
    e.SeparationMax = static_cast<double>(FloatField("Separacja max", "Separation max", "Edit19"));
    e.AsteroidFilePath = c.GetText("Edit54");
    e.Observer = ObserverFromTexts({c.GetText("Edit9"), c.GetText("Edit8"), c.GetText("Edit7"), c.GetText("Panel91"),
                                    c.GetText("Edit6"), c.GetText("Panel90")});
    e.StarSizeMax = FloatField("Gwiazdy duże", "Large stars", "Edit10");
    e.StarSizeMin = FloatField("Gwiazdy małe", "Small stars", "Edit11");
    e.InfoBoxSize = std::max(IntField("Pole informacji", "Information Field", "Edit17"), 15);
    e.ClockFontSize = IntField("Wielkość zegara", "Clock size", "Edit26");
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
    controls::SetText("Edit17", Int(InfoBoxSize));
    ClockFontSize = e.ClockFontSize;
}

}  // namespace appearance
