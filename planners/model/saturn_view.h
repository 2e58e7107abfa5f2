// The picture of the Saturn's moons window as plain values: where the ring, the disc, the
// eight moons and their names, and the "N" and "S" markers go, the stacking of each moon
// before or behind the disc, and the date line; and the window's handlers without Qt
// (TSaturnCommands), which the window class derives from.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "planners/model/saturn_moon_table.h"

namespace saturnview {

struct TBox {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TBox&) const = default;
};

// Size factors of the moons' discs (Mimas .. Iapetus) and the texts of their names.
extern const double MoonSizeFactor[8];
extern const char* const MoonLabel[8];
extern const char* const MoonLabelEnglish[8];

// The zoom factor is held within these bounds: at the smallest the picture shrinks to
// nothing, at the largest the disc is about as wide as a large screen. Each shape is drawn
// whole in an image of its own size, so a larger bound would let a few turns of the wheel
// ask for images of many gigabytes.
constexpr double MinZoom = 0.01;
constexpr double MaxZoom = 8.0;
constexpr double ZoomStep = 1.05;
double ZoomIn(double z);
double ZoomOut(double z);

struct TViewInput {
    int32_t CentreX = 0, CentreY = 0;  // the picture's centre in the window
    double Zoom = 1.5;
    bool Inverted = false;           // turned by 180 degrees
    bool MoonsKnown = true;          // the table holds the instant
    double Moons[8][3] = {};         // X, Y, Z in Saturn radii
    double RingTilt = 0;             // degrees, signed
    int32_t WindowWidth = 0, WindowHeight = 0;
    TBox North, South;               // the markers as they stand (their sizes are kept)
};

struct TPicture {
    int32_t BaseSize = 0;                 // S = round(30 z)
    std::array<TBox, 8> Moon{};           // each square centred on its moon's point
    std::array<bool, 8> Behind{};         // Z >= 0: behind the disc
    std::array<int32_t, 8> LabelLeft{}, LabelTop{};
    bool MoonsShown = true;
    TBox Ring, Disc;
    bool MarkersPlaced = false;           // the markers moved (moons hidden)
    TBox North, South;
};

TPicture Picture(const TViewInput& in);

// Markers across the window's middle: the upper one ("N" in the normal view, "S" turned)
// ends `above` pixels above half the window's height, the lower begins `below` under it.
void PlaceMarkers(TBox& north, TBox& south, bool inverted, int32_t windowWidth, int32_t windowHeight,
                  int32_t above, int32_t below);

// "2024 03 05     7:04:09 UT" for a UT date and time.
std::string DateLine(double jdUT);

// The captions of the window in a language.
struct TTexts {
    std::string Title, Note124, Note125, TurnCaption, NowCaption;
    bool TimeNotesShown = true;
    const char* const* MoonNames = MoonLabel;  // the eight moons' labels in the language
    std::string WindowTitle = " Księżyce Saturna";
};
TTexts Texts(const std::string& language);
// The caption of the turn panel when the view is (now) turned or not.
std::string TurnCaption(const std::string& language, bool inverted);

}  // namespace saturnview

// The window's handlers, without Qt. They work through the globals (CurrentJD, the moon
// table, SatelliteZoom, the ring tilt) and the shared procedures (Astro()); the window class
// fills in the hooks that reach its controls.
class TSaturnCommands {
public:
    virtual ~TSaturnCommands() = default;

    void FormActivate();    // the activation: texts, layout, colours, resets, table, redraw
    void Button2Click();    // the redraw
    void Button6Click() { FivePointInterpolation(); }  // InterpolationPoints, InterpolationFactor -> InterpolationResult
    void Panel3Click();     // turn the picture
    void Panel50Click();    // "+"
    void Panel51Click();    // "-"
    // The wheel: each notch zooms at once, the picture follows in one redraw for all the
    // notches of a burst, at the zoom they end with (one redraw queued per notch would keep
    // each step's shape images until the queue is done).
    void FormMouseWheelUp();
    void FormMouseWheelDown();
    void RedrawAfterWheel();  // the queued redraw, when its turn comes
    void Panel52Click();    // - 1 min
    void Panel46Click();    // - 10 min
    void Panel45Click();    // - 1 h
    void Panel49Click();    // + 1 h
    void Panel48Click();    // + 10 min
    void Panel53Click();    // + 1 min
    void Panel47Click();    // now, then the activation again

    int32_t InvertedView = 0;
    int32_t SaturnViewCentreX = 0, SaturnViewCentreY = 0;
    int32_t SaturnBaseSize = 0;
    saturnview::TPicture PictureShown;  // the last redraw's picture
    std::string DateLineShown;

protected:
    // The window's parts of the activation: its place and size from the main window, the
    // texts, the colours and the layout of its controls; then its outer size.
    virtual void ActivateWindow(const saturnview::TTexts&) = 0;
    virtual int32_t WindowWidth() const { return 0; }
    virtual int32_t WindowHeight() const { return 0; }
    virtual saturnview::TBox NorthMarker() const { return {}; }
    virtual saturnview::TBox SouthMarker() const { return {}; }
    virtual void PlaceMarkers(const saturnview::TBox& north, const saturnview::TBox& south) = 0;
    virtual void SetTurnCaption(const std::string& caption) = 0;
    // Shows the picture: moves, resizes and restacks the shapes and labels.
    virtual void ShowPicture(const saturnview::TPicture& picture, const std::string& dateLine) = 0;
    // Has RedrawAfterWheel run once the events waiting now are handled; without an event
    // queue, at once.
    virtual void QueueWheelRedraw() { RedrawAfterWheel(); }

private:
    void Step(double days);
    void WheelRedraw();
    bool wheelRedrawQueued_ = false;
};
