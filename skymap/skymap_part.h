// The sky map part of the main window: the redraw TCelvo.Button1Click with its layers, and
// the controls of the object-layer panel "OBIEKTY NA MAPIE" (Panel113), of the limits panel
// "OGRANICZENIA" (Panel316) and the hidden star-limit edit Edit21. The commands themselves
// (navigation, display switches, limits) are Qt-free in skymap/model/commands.h.
//
// The main window derives from this class after vcl::TForm, constructs it with itself and
// supplies the timers:
//
//   class TCelvo : public vcl::TForm, public TCelvoAstro, public TCelvoSkyMap {
//       TCelvo() : TCelvoSkyMap(static_cast<vcl::TForm&>(*this)) { ... }
//       void SetTimerEnabled(int timer, bool enabled) override { Timer[timer]->SetEnabled(enabled); }
//   };
//
// Every control this part creates carries its name (Panel113, Image14, Shape12, Label483,
// Edit21 ...) in Name and sits in the window's control tree, so a look-up by name through
// the window finds it; the redraw and the commands reach all controls, their own and those
// of other parts, only through Controls() (shell/model/control_store.h) and, for what that
// interface does not carry (hints, geometry, enabled state, colours read back), through
// FindMapControl.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/minor_body_places.h"
#include "core/sky_context.h"
#include "skymap/model/commands.h"
#include "skymap/model/view.h"
#include "skymap/model/layer_errors.h"
#include "skymap/model/view_aim.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TLineBlock;
class TWindowControls;
struct TStarRecord;
namespace skymap {
struct TLayerPaint;
}

class TCelvoSkyMap : public TSkyMapCommands {
public:
    explicit TCelvoSkyMap(vcl::TForm& window);
    ~TCelvoSkyMap() override;
    TCelvoSkyMap(const TCelvoSkyMap&) = delete;
    TCelvoSkyMap& operator=(const TCelvoSkyMap&) = delete;

    // The redraw: computes the Sun and the sky colour, draws every enabled layer into an
    // off-screen bitmap of the client size, writes "./mapa.bmp" or a film frame when asked
    // and copies the bitmap onto the window. Every part asks for it by the command
    // "Button1Click" (or, from the map's own commands, RequestRedraw).
    void Button1Click();
    // The map's layers drawn afresh into the bitmap for a sky context (an instant and a site)
    // that need not be the displayed one: every layer places its objects in that sky. The
    // redraw draws them so for the displayed sky's context.
    void DrawMapFor(const sky::TSkyContext& sky);
    // Number of redraws so far (the window's tests count them).
    int RedrawCount = 0;

    // TSkyMapCommands
    void RequestRedraw() override { Button1Click(); }
    int MapClientWidth() override { return window_.ClientWidth(); }
    int MapClientHeight() override { return window_.ClientHeight(); }

    void SwitchStayOnTop();  // the window's command "SwitchStayOnTop"

    // The command labels of the bar Panel1 ("Goto", "info-1", "notes]", "stopeR", ...), laid
    // on the bar once the window has made it.
    void PlaceCommandLabels(vcl::TPanel* bar);
    // Both rows of the bar laid out for its width (from 1280 pixels on, everything shows).
    // The first row's commands keep the places they were given; from the first that does not
    // end within the bar on, they are hidden. The second row (the display
    // switches and the commands the first row has no room for): each shows where it fits, in
    // its order. Each of its captions is as wide as its longest text in either
    // language, so that row stands still when the language or the sky-mode caption changes.
    void FitCommandBar();
    // The second row's captions in the language (the sky-mode switch's caption is the
    // settings'; the others are the bar's own), and both rows fitted again for the widths of
    // the first row's captions as the language switch has translated them.
    void ShowCommandBarCaptions(bool english);

    // Variable-type lists of the limits panel: the clicked entry becomes the filter.
    void ListBox6Click();
    void ListBox7Click();

    // A control of the window by its name (nullptr when there is none).
    vcl::TControl* FindMapControl(std::string_view name) const;

    // The bitmap of the last redraw (kept between redraws; its size is the client size).
    vcl::TBitmap& MapBitmap() { return *bitmap_; }

    // Controls of this part.
    vcl::TPanel* Panel113 = nullptr;  // "OBIEKTY NA MAPIE"
    vcl::TPanel* Panel316 = nullptr;  // "OGRANICZENIA"
    vcl::TEdit* Edit21 = nullptr;     // hidden: the star limit the settings keep
    vcl::TEdit* Edit40 = nullptr;     // on Panel113: the Messier caption
    vcl::TEdit* Edit20 = nullptr;     // variable types
    vcl::TListBox* ListBox6 = nullptr;
    vcl::TListBox* ListBox7 = nullptr;
    vcl::TPanel* Panel116 = nullptr;  // the view centre's coordinates
    vcl::TPanel* Panel119 = nullptr;  // the same while the view looks below the horizon
    vcl::TPanel* Panel245 = nullptr;  // "Dane Księżyca"
    vcl::TPanel* Panel121 = nullptr;  // the notice of the night-visibility mode
    vcl::TPanel* Panel213 = nullptr;  // the notice of a missing occultation prediction file

    // The object panel's title, captions and buttons in the language (English or Polish).
    void PaintObjectPanelCaptions(bool english);

protected:
    vcl::TForm& window_;
    // The asteroid (comet false) or comet that tracking follows, placed for the displayed
    // instant by the minor-body procedures; unknown until the window carries them.
    virtual skymap::TBodyPlace PlaceTrackedMinorBody(bool /*comet*/) { return {}; }
    // A film frame could not be written: the recording stops (the film panel's "STOP"); the
    // redraw then shows the map and reports the error once.
    virtual void EndFilmRecording();

private:
    void CreateObjectPanel();
    void CreateLimitsPanel();
    void CreateCentrePanels();
    void CreateMoonPanel();
    void CreateOccultationNotice();
    void CreateSecondRow(vcl::TPanel* bar);  // of the command bar

    // The steps of the redraw around the layers.
    void ShowModePanels();
    void RouteKeyboard();
    void PlaceTrackingIndicator();
    void ShowRedrawCaptions();
    void ChooseSkyColours();
    void PrepareBitmap();
    // The layers, for a sky context (the displayed sky's, made once for the redraw) and the
    // positions of the bodies its places take.
    void DrawLayers(const sky::TSkyContext& sky, const sky::TPositionSource& positions);
    // While recording: the captions, then the next frame file; an error leaves the number
    // as it was. A request of the captions alone paints them and writes nothing.
    void SaveFilmFrame();
    void PaintFilmCaptions();
    skymap::TLayerErrors layerErrors_;  // each failing layer reported once

    vcl::TCanvas& MapCanvas() { return bitmap_->Canvas(); }
    // Information lines of one object: listed in Memo26 (InfoMode 1) or, near the pick
    // point, in Memo3 (InfoMode 2).
    void ListObject(int x, int y, const std::string& caption1, const std::string& text1,
                    const std::string& caption2, const std::string& text2, bool listInMemo3);
    // Whether a point lies within the pick size of this redraw's pick point.
    bool NearPick(int x, int y) const;

    // Layers, in drawing order, each in the file of its feature.
    void CentreTrackedBody();         // view_aim.cpp
    void ShowCentreReadout(skymap::TLayerPaint& paint);            // centre_readout.cpp
    void DrawConstellationBoundaries(skymap::TLayerPaint& paint);  // constellations.cpp
    void DrawEcliptic(skymap::TLayerPaint& paint);                 // ecliptic_meteors.cpp
    void DrawPlanetsAndMoon(skymap::TLayerPaint& paint);
    // The Moon's disc and phase painted again over the layers drawn after it: the disc hides
    // the stars, lines and objects behind it.
    void DrawMoonDiscOver(skymap::TLayerPaint& paint);          // planets.cpp        // planets.cpp, moon.cpp
    void DrawSunAlone(skymap::TLayerPaint& paint);              // planets.cpp
    void DrawMeteorShowers(skymap::TLayerPaint& paint);         // ecliptic_meteors.cpp
    void DrawDistanceLine(skymap::TLayerPaint& paint);          // overlays.cpp
    void DrawPictureMarkers(skymap::TLayerPaint& paint);        // overlays.cpp
    void DrawEquatorialGrid(skymap::TLayerPaint& paint);        // grids.cpp
    void DrawHorizonAndCompass(skymap::TLayerPaint& paint);     // grids.cpp
    void DrawHorizonGrid(skymap::TLayerPaint& paint);           // grids.cpp
    void DrawConstellationLines(skymap::TLayerPaint& paint);    // constellations.cpp
    void DrawSatelliteEvents(skymap::TLayerPaint& paint);       // satellites.cpp
    void FixCentreOnSatelliteEvents(skymap::TLayerPaint& paint);  // satellites.cpp
    void DrawBigAsterisms(skymap::TLayerPaint& paint);          // constellations.cpp
    void DrawBrightStars(skymap::TLayerPaint& paint);           // stars.cpp
    void DrawZoneStars(skymap::TLayerPaint& paint);             // stars.cpp
    void DrawEphemerisTracks(skymap::TLayerPaint& paint);       // minor_bodies.cpp
    void FillCometList(skymap::TLayerPaint& paint);             // minor_bodies.cpp: ListBox18, every redraw
    void DrawNightVisibilityTrack(skymap::TLayerPaint& paint);  // minor_bodies.cpp
    void DrawCentreCross(skymap::TLayerPaint& paint);           // overlays.cpp
    // Under the centre, on the horizon in the direction of a GoTo target below it: an arrow
    // pointing down and the target's altitude.
    void DrawBelowHorizonMark(skymap::TLayerPaint& paint);       // overlays.cpp
    void DrawFovCircles(skymap::TLayerPaint& paint);             // overlays.cpp
    void DrawCameraFrame(skymap::TLayerPaint& paint);            // overlays.cpp
    void DrawConstellationNames(skymap::TLayerPaint& paint);     // constellations.cpp
    void DrawBuildingsAndHorizon(skymap::TLayerPaint& paint);    // grids.cpp
    void DrawUserObjects(skymap::TLayerPaint& paint);            // user_objects.cpp
    void DrawDateCaptionsAndFooter(skymap::TLayerPaint& paint);  // captions.cpp
    void ShowCentreInformation(skymap::TLayerPaint& paint);      // centre_readout.cpp
    void DrawAltitudeGauge(skymap::TLayerPaint& paint);          // centre_readout.cpp
    void DrawClosingTexts(skymap::TLayerPaint& paint);           // centre_readout.cpp
    // Where the footer line is written in the canvas's present font: 35 pixels above the
    // client area's bottom, higher when the command bar at the bottom would cover part of it.
    int FooterTop();                  // captions.cpp

    // The star layer: one catalogue star of the bright pass (with the draws of the table's
    // layers drawn with each bright star), one of a zone pass.
    void DrawBrightStar(const skymap::TLayerPaint& layer, std::string_view line, const TStarRecord& star, TMapPoint p,
                        const std::vector<void (*)(skymap::TLayerPaint&)>& withEachStar);
    void DrawZoneStars(const sky::TSkyFrame& frame, const TLineBlock& lines, const std::vector<TStarRecord>& stars,
                       int32_t count, bool faintSet);

    std::unique_ptr<TWindowControls> windowControls_;
    std::unique_ptr<vcl::TBitmap> bitmap_;
    int pickX_ = 0, pickY_ = 0;  // the information pick point of this redraw
    // The Moon's disc as this redraw painted it (R 0: not drawn).
    struct TDrawnMoonDisc {
        int X = 0, Y = 0, R = 0;
        int32_t DiscColour = 0, PhaseColour = 0;
        std::vector<vcl::TPoint> Phase;
    } moonDisc_;
    // The comets of this redraw, placed once for the comet list and the comet layer, and the
    // list's lines as last shown.
    std::vector<std::string> cometListLines_;
    std::vector<double> cometListKey_;  // what cometListLines_ was made from
    bool cometListShown_ = false;
};
