// The redraw of the sky map, TCelvo.Button1Click: the frame around the layers, in order.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "state/colours.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/controls.h"
#include "state/display_switches.h"
#include "state/map_layers.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "skymap/model/view_aim.h"
#include "skymap/deep_sky.h"
#include "skymap/layer_paint.h"
#include "vcl/gui/kept_texts.h"
#include "vcl/gui/true_colours.h"
#include "skymap/skymap_part.h"
#include "skymap/model/status_texts.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "state/text_catalogues.h"

namespace {

// The pictures and panels of the top and icon bars that show their hints in day mode.
const char* const HintedControls[] = {
    "Image72",  "Image12",  "Image17",  "Image23",  "Image156", "Image203", "Image29",  "Image16",
    "Image164", "Image10",  "Image135", "Image14",  "Image15",  "Image101", "Image92",  "Image304",
    "Image235", "Image28",  "Image36",  "Image24",  "Image11",  "Image32",  "Image34",  "Image60",
    "Image204", "Image172", "Image88",  "Image59",  "Panel282", "Image273", "Image95",  "Image315",
    "Image316", "Image168", "Image169", "Image86",  "Image177", "Panel273", "Image306", "Image307",
    "Image49",  "Image303", "Image305", "Image300", "Image301", "Image242"};

// With VELMORA_REDRAW_TIMES set in the environment, each redraw writes its wall-clock and
// processor milliseconds and the displayed instant to the standard error (a measuring aid for
// the real program under a window system, where the benchmarks' off-screen redraw is not the
// whole story; the instant tells the redraws of a new instant from those of the same).
class TRedrawTimer {
public:
    TRedrawTimer() : on_(std::getenv("VELMORA_REDRAW_TIMES") != nullptr) {
        if (on_) wall_ = std::chrono::steady_clock::now(), cpu_ = ProcessorMs();
    }
    ~TRedrawTimer() {
        if (!on_) return;
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
        std::fprintf(stderr, "redraw %.2f ms, processor %.2f ms, instant %.8f\n", wall, ProcessorMs() - cpu_,
                     static_cast<double>(CurrentJD));
    }
    TRedrawTimer(const TRedrawTimer&) = delete;
    TRedrawTimer& operator=(const TRedrawTimer&) = delete;

private:
    static double ProcessorMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    }
    bool on_;
    std::chrono::steady_clock::time_point wall_;
    double cpu_ = 0;
};

// The information lists reach their memos also when a layer ends the redraw with an error.
struct InfoListsToMemos {
    ~InfoListsToMemos() {
        controls::SetLines("Memo26", InfoLines26);
        if (!skymap::InfoListStays(controls::IsVisible("Panel126"))) controls::SetLines("Memo3", InfoLines3);
    }
};

}  // namespace

void TCelvoSkyMap::Button1Click() {
    ++RedrawCount;
    const TRedrawTimer timer;
    // Each redraw is a frame of the canvases' shaped texts: those of redraws long past (the
    // clock, the dates and the positions of earlier instants) are let go.
    vcl::ForgetUnwrittenTexts();
    TControls& c = Controls();
    const bool day = DisplayMode == 2;

    ShowModePanels();                      // 1
    SetTimerEnabled(8, true);              // 2
    RouteKeyboard();                       // 3
    if (F9KeyArmed == 1) c.SetVisible("Panel427", true);  // 4
    InfoLines26.clear();
    skymap::NudgeExactViewAzimuth();       // 5
    // 6: the runtime's number texts use the decimal comma throughout.
    c.SetColour("Panel7", day ? ColourTable[63] : 0x000015);  // 7
    c.SetFontColour("Panel7", day ? 0x000000 : 0x000085);
    c.SetVisible("Panel452", MapScale > 3000);  // 9
    c.SetVisible("Shape89", MapScale > 3000);
    SuspendPeriodicRedraw = 0;             // 10
    if (KeepTimer8 == 0) SetTimerEnabled(8, false);
    KeepTimer8 = 0;
    ShowRedrawCaptions();                  // 11 .. 14

    WeekdayNumber = skymap::RedrawWeekday();  // 15
    const std::string weekday = WeekdayAbbreviation(static_cast<int32_t>(WeekdayNumber), UiLanguage);
    if (!weekday.empty()) c.SetText("Label251", weekday);

    c.SetVisible("Panel121", NightVisObjMode == 1);  // 16
    if (NightVisObjMode == 1) {
        Panel121->BringToFront();  // over the status line it reaches into
        c.SetVisible("Panel357", false);
    }

    CentreTrackedBody();                   // 17

    if (MapScale < 12000) ShowStarsTo12 = 0;  // 18
    c.SetText("Label384", "BAZA = " + vcl::FloatToStr(MapScale));
    c.SetVisible("Image63", !day);
    c.SetVisible("Image65", day);

    for (const skymap::TLamp& lamp : skymap::LampColours()) c.SetColour(lamp.Shape, static_cast<uint32_t>(lamp.Colour));  // 19
    c.SetColour("Panel12", day ? 0x88AAAA : 0x002277);

    // 20: the notice of a centre under the horizon, also while the view looks at the horizon
    // over a GoTo target below it
    skymap::FollowBelowHorizonTarget();
    // A view turned away from the target (below the horizon too, as a rise or set jump may
    // leave it) ends the target's notice before the centre readout takes its place from it.
    const bool targetInView = skymap::BelowHorizonTargetInView();
    const bool under = ViewAltitude < 0 || targetInView;
    c.SetVisible("Panel116", !under);
    c.SetVisible("Panel119", under);
    if (under) PlaceBelowHorizonNotice();  // clear of GoTo's panels open at the top right
    PlaceTrackingIndicator();              // 8, once the notice it keeps clear of is known
    c.SetText("ComboBox1", "2");
    c.SetText("ComboBox1", "1");
    TextSearchActive = 0;
    c.SetVisible("Panel108", !day);
    Astro()->Button34Click();
    c.SetVisible("Panel24", false);

    const int width = window_.ClientWidth(), height = window_.ClientHeight();  // 21
    skymap::SetViewGeometry(width, height);
    StarMagnitudeLimit = vcl::StrToFloat(c.GetText("Edit21"));
    InfoLines3.clear();
    InfoListsToMemos flushInfo;

    Astro()->Button83Click();              // 22: the Sun, before the clock step
    SunEqRA = PlanetRA[SunSlot];
    SunEqDec = PlanetDec[SunSlot];
    DrawnSunAltitude = ObjectAltitude;
    skymap::PlaceMoonFor(DisplayedSkyContext());  // the Moon up or not, for the sky colours

    ChooseSkyColours();                    // 23
    PrepareBitmap();                       // 24
    if (AlwaysNow == 1) Astro()->Button10Click();  // 25
    DrawLayers(DisplayedSkyContext(), DisplayedSkyPositions());  // 26: the sky of the instant drawn, "now" included
    // 27: a frame that cannot be written ends the recording; the map still reaches the
    // window and the error is shown once, after it.
    std::exception_ptr frameError;
    if (FilmRecording == 1) {
        try {
            SaveFilmFrame();
        } catch (const vcl::EInOutError&) {
            frameError = std::current_exception();
        } catch (const vcl::EConvertError&) {
            frameError = std::current_exception();
        }
        if (frameError) EndFilmRecording();
    } else if (FilmPreviewRequest == 1) {
        PaintFilmCaptions();
    }
    FilmPreviewRequest = 0;
    if (EndOfRedrawReset == 1) {           // 28
        EndOfRedrawReset = 0;
        FilmRecording = 0;
        window_.SetKeyPreview(true);
    }
    // 29: the request is used up even when the file cannot be written, so a failed save
    // is not retried by every later redraw.
    const bool saveMap = SaveMapBmp == 1;
    SaveMapBmp = 0;
    if (saveMap) bitmap_->SaveToFile(MapPictureFile);
    window_.Canvas().Draw(0, 0, *bitmap_);  // 30
    SetTimerEnabled(11, true);             // 31
    AlwaysNow = 0;
    RunCommand("Button99Click");  // the objects' part: a sky picture of the centre?
    c.SetVisible("Panel364", SkyPhotoAvailable == 1 && NightVisObjMode == 0 && DisplayMode == 2);
    SetTimerEnabled(5, false);
    if (frameError) std::rethrow_exception(frameError);
    layerErrors_.ThrowNew();
}

void TCelvoSkyMap::DrawMapFor(const sky::TSkyContext& sky) {
    PrepareBitmap();
    InfoListsToMemos flushInfo;
    DrawLayers(sky, sky::FullSeries());
    layerErrors_.ThrowNew();
}

void TCelvoSkyMap::ShowModePanels() {
    TControls& c = Controls();
    if (NightVisObjMode == 1)
        for (const char* p : {"Panel274", "Panel282", "Panel273", "Panel461", "Panel462", "Panel364"})
            c.SetVisible(p, false);
    if (DisplayMode == 1) c.SetVisible("Panel364", false);
    const bool day = DisplayMode == 2;
    // The hinted controls by their names (the window's name index), not a walk over every control.
    for (const char* name : HintedControls)
        if (vcl::TControl* control = FindMapControl(name)) control->SetShowHint(day);
    for (const char* p : {"Label587", "Label648", "Panel422", "Panel423"}) c.SetVisible(p, day);
}

// The window previews the keys of its focused control unless the user is typing: a field that
// takes text holds the keyboard focus (and keeps what it types from the key table whatever
// the preview). A panel with fields that is merely shown keeps no key from the map: its own
// key closes it, F4 switches the language over it, the arrows turn the view. Until the next
// redraw F1, the bottom edge and the comet list's pointer may turn the preview off: a focused
// control that takes no text then has its keys to itself.
void TCelvoSkyMap::RouteKeyboard() { window_.SetKeyPreview(!window_.FieldHoldsKeys()); }

void TCelvoSkyMap::PlaceTrackingIndicator() {
    vcl::TControl* p319 = FindMapControl("Panel319");
    vcl::TControl* p274 = FindMapControl("Panel274");
    vcl::TControl* p282 = FindMapControl("Panel282");
    vcl::TControl* p388 = FindMapControl("Panel388");
    auto below = [](const vcl::TControl* p) { return p ? p->Top() + p->Height() + 2 : 0; };
    // The indicator and the calendar stand right of the column of tiles at the left edge
    // ("GoTo" down to "POMOC"), which would otherwise lie over them.
    const vcl::TControl* column = FindMapControl("Panel280");
    const int left = column && column->Visible() && column->Left() >= 0 ? column->Left() + column->Width() + 2 : 0;
    const bool p274Shown = p274 && p274->Visible();
    // The leftmost place in the rows from rowTop down height pixels clear of what stands
    // beside the column of tiles there: FUNKCJE's extra tiles and the date bar slid out.
    auto leftOfRows = [&](int rowTop, int height) {
        int x = left;
        auto keepRightOf = [&](const vcl::TControl* t) {
            if (t && t->Visible() && t->Left() >= 0 && t->Top() < rowTop + height && rowTop < t->Top() + t->Height())
                x = std::max(x, t->Left() + t->Width() + 2);
        };
        for (const char* name : ExtraFunctionTiles) keepRightOf(FindMapControl(name));
        keepRightOf(FindMapControl("Panel118"));
        return x;
    };
    if (p319) {
        // The anchor line states the tracking in force: shown below the clock or navigation
        // panel while a body is kept at the centre, whichever command started the tracking
        // (a planet icon, a list, a jump), and hidden otherwise. FUNKCJE's extra tiles, shown
        // beside the column of tiles, would lie over it: it stands right of those in its rows.
        // The notice of a centre under the horizon stands in the clock's row further right:
        // where the line, pushed right by the tiles, would reach under it, it goes below it.
        int top = TrackTarget == 1 ? below(p274Shown ? p274 : p282) : -200;
        int lineLeft = leftOfRows(top, p319->Height());
        const vcl::TControl* notice = FindMapControl("Panel119");
        if (top >= 0 && notice && notice->Visible() && lineLeft < notice->Left() + notice->Width() &&
            notice->Left() < lineLeft + p319->Width() && top < notice->Top() + notice->Height() &&
            notice->Top() < top + p319->Height()) {
            top = below(notice);
            lineLeft = leftOfRows(top, p319->Height());
        }
        p319->SetLeft(lineLeft);
        p319->SetTop(top);
        p319->SetVisible(TrackTarget == 1);
    }
    if (p388) {
        p388->SetWidth(316);  // room for the calendar's longest day name in its column
        const int top319 = p319 ? p319->Top() : -200;
        if (top319 < 0) p388->SetTop(p274Shown ? below(p274) : (p282 ? p282->Height() : 0) + 36);
        else p388->SetTop(below(p319));
        p388->SetLeft(leftOfRows(p388->Top(), p388->Height()));
    }
}

void TCelvoSkyMap::ShowRedrawCaptions() {
    TControls& c = Controls();
    const bool english = UiLanguage == "english";
    const bool day = DisplayMode == 2;
    // 11: the clock panel.
    if (SummerTime == 1) c.SetText("Label465", english ? "Summer time" : "Czas letni");
    else c.SetText("Label465", english ? "Winter time" : "Czas zimowy");
    if (TimeStepIndex >= 0 && TimeStepIndex <= TimeStepCount) c.SetText("Label466", TimeStepCaptions[TimeStepIndex]);
    c.SetVisible("Image58", CrossMode == 1);
    // 12: the date panel's tile.
    const vcl::TControl* p118 = FindMapControl("Panel118");
    const bool dateOut = !p118 || p118->Left() < -50;
    if (english) c.SetText("Panel143", dateOut ? " Date >" : "Date <");
    else c.SetText("Panel143", dateOut ? " Data >" : "Data <");
    // 13: the real-sky switch, only by day.
    c.SetVisible("Panel450", day && AlwaysNightSky == 1);
    c.SetVisible("Panel449", day && AlwaysNightSky != 1);
    for (const char* image : {"Image113", "Image106", "Image114", "Image375"}) c.SetVisible(image, day);
    // The office opens only by day: its tile "B" shows only then (the switch to night hides
    // it, and so does a start by night).
    c.SetVisible("Panel441", day);
    // 14
    SetTimerEnabled(5, false);
    c.SetVisible("Image38", day);
}

void TCelvoSkyMap::ChooseSkyColours() {
    if (DisplayMode != 2) return;
    const skymap::TSkyColourEntries e = skymap::SkyColourEntries(DrawnSunAltitude);
    ThemeBackColour = ColourTable[e.Back];
    ThemeTextColour = ColourTable[e.Text];
}

void TCelvoSkyMap::PrepareBitmap() {
    const int width = window_.ClientWidth(), height = window_.ClientHeight();
    const bool resized = bitmap_->Width() != width || bitmap_->Height() != height;
    vcl::TCanvas& canvas = MapCanvas();
    canvas.Brush.SetColor(ThemeBackColour);
    canvas.Pen.SetColor(ThemeTextColour);
    canvas.Font.SetColor(ThemeTextColour);
    if (resized && canvas.Brush.Style() == vcl::bsSolid) {
        // A new map is made in the sky's colour: its pixels are written once, not white first.
        bitmap_->SetSizeFilled(width, height, ThemeBackColour);
    } else {
        if (resized) bitmap_->SetSize(width, height);
        canvas.Pen.SetStyle(vcl::psClear);
        canvas.Rectangle(0, 0, width + 1, height + 1);
    }
    canvas.Pen.SetStyle(vcl::psSolid);
    // By day the sky can be nearly white: a label whose colour would not read on the sky (or
    // the ground) it stands on is darkened, or on a dark twilight sky lightened, until it does.
    // The night palette stays as it is.
    canvas.SetReadableTexts(DisplayMode == 2);
    MapWidth = width;
    MapHeight = height;
    CrossPixelsPerHour = CrossFieldHours != 0 ? MapWidth / CrossFieldHours : 0;
    MapClipRect.Top = 0;
    MapClipRect.Left = 0;
    const skymap::TPickPoint pick = skymap::InfoPickPoint(controls::GetValue("SpinEdit18"));
    pickX_ = pick.X;
    pickY_ = pick.Y;
}

void TCelvoSkyMap::DrawLayers(const sky::TSkyContext& displayed, const sky::TPositionSource& positions) {
    // The layers draw one sky: a copy of the context, which no layer's work can change. Every
    // layer is handed it and places what it draws in it, never in the displayed sky.
    const sky::TSkyContext sky = displayed;
    skymap::TLayerPaint paint{sky, positions, MapCanvas(), {pickX_, pickY_}};
    // A layer that cannot draw leaves its part of the map empty and says so once.
    auto Layer = [this, &paint](const char* name, void (TCelvoSkyMap::*draw)(skymap::TLayerPaint&)) {
        layerErrors_.Run(name, [this, draw, &paint] { (this->*draw)(paint); });
    };
    // The layers of the table of map layers drawn at a stage, in the table's order.
    auto TableLayers = [this, &paint](TLayerStage stage) {
        for (const TMapLayer& layer : MapLayers())
            if (layer.Stage == stage && layer.Draw && *layer.Switch != 0 && (!layer.Ready || layer.Ready()))
                layerErrors_.Run(layer.Name, [&paint, draw = layer.Draw] { draw(paint); });
    };
    const bool nvo = NightVisObjMode == 1;
    skymap::MapFurniture().clear();
    if (!nvo) Layer("FixCentreOnSatelliteEvents", &TCelvoSkyMap::FixCentreOnSatelliteEvents);
    Layer("ShowCentreReadout", &TCelvoSkyMap::ShowCentreReadout);
    if (ShowConstellationBoundaries == 1 && !nvo) Layer("DrawConstellationBoundaries", &TCelvoSkyMap::DrawConstellationBoundaries);
    if (ShowEcliptic != 0 && !nvo) Layer("DrawEcliptic", &TCelvoSkyMap::DrawEcliptic);
    skymap::HidePlanetMarkers();  // every redraw, before the gate: no marker outlives its redraw
    if (ShowPlanets == 1 && !nvo) Layer("DrawPlanetsAndMoon", &TCelvoSkyMap::DrawPlanetsAndMoon);
    // Without the Moon's layer the gauge still reads the Moon of the sky drawn.
    else layerErrors_.Run("PlaceMoonFor", [&sky] { skymap::PlaceMoonFor(sky); });
    if (ShowPlanets == 0) Layer("DrawSunAlone", &TCelvoSkyMap::DrawSunAlone);
    if (ShowMeteorShowers != 0) Layer("DrawMeteorShowers", &TCelvoSkyMap::DrawMeteorShowers);
    if (DistanceMeasuring.On != 0) Layer("DrawDistanceLine", &TCelvoSkyMap::DrawDistanceLine);
    if (ShowImageMarkers != 0) Layer("DrawPictureMarkers", &TCelvoSkyMap::DrawPictureMarkers);
    if (controls::IsChecked("CheckBox1") && !nvo) Layer("DrawEquatorialGrid", &TCelvoSkyMap::DrawEquatorialGrid);
    Layer("DrawHorizonAndCompass", &TCelvoSkyMap::DrawHorizonAndCompass);
    if (HorizonMode > 0) Layer("DrawHorizonGrid", &TCelvoSkyMap::DrawHorizonGrid);
    if (ShowConstellationLines != 0 && !nvo) Layer("DrawConstellationLines", &TCelvoSkyMap::DrawConstellationLines);
    if (!nvo) Layer("DrawSatelliteEvents", &TCelvoSkyMap::DrawSatelliteEvents);
    if (ShowBigAsterisms != 0 && !nvo) Layer("DrawBigAsterisms", &TCelvoSkyMap::DrawBigAsterisms);
    if (!nvo) {
        Layer("DrawBrightStars", &TCelvoSkyMap::DrawBrightStars);
        Layer("DrawZoneStars", &TCelvoSkyMap::DrawZoneStars);
        TableLayers(TLayerStage::AfterStars);
    }
    // The map scale's readout follows the IC layer whatever the switches.
    skymap::ShowZoomIndicator(FindMapControl("Panel371"));
    if (!nvo) {
        TableLayers(TLayerStage::AfterScaleReadout);
        if (ShowEphemeris != 0) Layer("DrawEphemerisTracks", &TCelvoSkyMap::DrawEphemerisTracks);
        TableLayers(TLayerStage::AfterEphemerisTracks);
    }
    // The comet list follows every redraw, whatever the switches; the comets depend on their
    // own file only, not on the asteroid file.
    Layer("FillCometList", &TCelvoSkyMap::FillCometList);
    if (!nvo) TableLayers(TLayerStage::AfterCometList);
    // The Moon's disc hides what lies behind it: the grids, lines, stars and objects drawn
    // since the Moon; the marks and texts that follow stay over it.
    if (ShowPlanets == 1 && !nvo) Layer("DrawMoonDiscOver", &TCelvoSkyMap::DrawMoonDiscOver);
    if (!nvo) {
        MapCanvas().Pen.SetWidth(2);
        MapCanvas().Font.SetSize(8);
        MapCanvas().Font.SetName("Arial");
    }
    if (nvo) Layer("DrawNightVisibilityTrack", &TCelvoSkyMap::DrawNightVisibilityTrack);
    if (!nvo) {
        if (CrossMode != 0) Layer("DrawCentreCross", &TCelvoSkyMap::DrawCentreCross);
        if (skymap::BelowHorizonTargetInView()) Layer("DrawBelowHorizonMark", &TCelvoSkyMap::DrawBelowHorizonMark);
        if (ShowFovCircles != 0) Layer("DrawFovCircles", &TCelvoSkyMap::DrawFovCircles);
        if (controls::IsChecked("CheckBox29")) Layer("DrawCameraFrame", &TCelvoSkyMap::DrawCameraFrame);
        if (ConstellationNameMode > 0) Layer("DrawConstellationNames", &TCelvoSkyMap::DrawConstellationNames);
    }
    if (ShowBuildings != 0) Layer("DrawBuildingsAndHorizon", &TCelvoSkyMap::DrawBuildingsAndHorizon);
    if (ShowUserObjects != 0 && !nvo) Layer("DrawUserObjects", &TCelvoSkyMap::DrawUserObjects);
    Layer("DrawDateCaptionsAndFooter", &TCelvoSkyMap::DrawDateCaptionsAndFooter);
    Layer("ShowCentreInformation", &TCelvoSkyMap::ShowCentreInformation);
    if (ShowLayer73 != 0 && !nvo) Layer("DrawAltitudeGauge", &TCelvoSkyMap::DrawAltitudeGauge);
    Layer("DrawClosingTexts", &TCelvoSkyMap::DrawClosingTexts);
}

void TCelvoSkyMap::PaintFilmCaptions() {
    TControls& c = Controls();
    vcl::TCanvas& canvas = MapCanvas();
    const auto* plate = dynamic_cast<const vcl::TPanel*>(FindMapControl("Panel429"));
    const vcl::TColor plateColour = plate ? vcl::ColorToRGB(plate->Color()) : vcl::clBlack;
    const vcl::TColor fontColour = plate ? vcl::ColorToRGB(plate->Font.Color()) : vcl::clWhite;
    // The bitmap outlives the redraw: the captions' font must not reach the next map's labels.
    struct TKeepFont {
        vcl::TFont& font;
        vcl::TFont kept;
        explicit TKeepFont(vcl::TFont& f) : font(f) { kept.Assign(f); }
        ~TKeepFont() { font.Assign(kept); }
    } keepFont(canvas.Font);
    // The captions keep the colours the user chose for them.
    struct TKeepReadable {
        vcl::TCanvas& canvas;
        bool kept;
        explicit TKeepReadable(vcl::TCanvas& c) : canvas(c), kept(c.ReadableTexts()) { c.SetReadableTexts(false); }
        ~TKeepReadable() { canvas.SetReadableTexts(kept); }
    } keepReadable(canvas);
    // ... in the frames written in any display mode (the screen shows them by night in the
    // night palette, as every picture).
    vcl::TTrueColoursWhile keepTrueColours(canvas);
    canvas.Font.SetName(c.GetText("Edit110"));
    canvas.Font.SetColor(fontColour);
    if (c.IsChecked("CheckBox78")) {
        canvas.Brush.SetColor(plateColour);
        canvas.Brush.SetStyle(vcl::bsSolid);
        canvas.Pen.SetColor(plateColour);  // the plate's edge too: nothing of the map shows
        canvas.Pen.SetStyle(vcl::psSolid);
        canvas.Rectangle(0, 0, window_.ClientWidth(), window_.ClientHeight());
    }
    if (c.IsChecked("CheckBox79")) {
        const struct {
            const char *size, *text, *x, *y;
        } lines[] = {{"SpinEdit7", "Edit107", "SpinEdit10", "SpinEdit15"},
                     {"SpinEdit8", "Edit108", "SpinEdit11", "SpinEdit16"},
                     {"SpinEdit9", "Edit109", "SpinEdit14", "SpinEdit17"}};
        for (const auto& line : lines) {
            canvas.Font.SetSize(c.GetValue(line.size));
            canvas.TextOut(c.GetValue(line.x), c.GetValue(line.y), c.GetText(line.text));
        }
    }
}

void TCelvoSkyMap::SaveFilmFrame() {
    TControls& c = Controls();
    PaintFilmCaptions();
    const int32_t n = film::NextFilmFrame(c.GetText("Edit105"));
    const std::string name = film::FilmFrameName(c.GetText("Edit106"), c.GetText("Edit104"), n);
    film::MakeFilmFolder(name);
    bitmap_->SaveToFile(name);
    FilmFrameCounter = n;
    c.SetText("Edit105", vcl::IntToStr(n));
}

void TCelvoSkyMap::ListObject(int x, int y, const std::string& caption1, const std::string& text1,
                              const std::string& caption2, const std::string& text2, bool listInMemo3) {
    if (InfoMode == 1)
        InfoLines26.push_back(skymap::InfoCoordinate(x) + "  " + skymap::InfoCoordinate(y) + "  " +
                              skymap::CatalogueTextInLanguage(caption1 + text1));
    if (InfoMode == 2 && listInMemo3) InfoLines3.push_back(skymap::CatalogueTextInLanguage(caption2 + text2));
}

bool TCelvoSkyMap::NearPick(int x, int y) const {
    return std::abs(pickX_ - x) < InfoBoxSize && std::abs(pickY_ - y) < InfoBoxSize;
}
