#include "planners/model/saturn_view.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/galilean.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/saturn_moon_table.h"
#include "state/main_window_state.h"
#include "vcl/runtime/numtext.h"

namespace saturnview {

const double MoonSizeFactor[8] = {0.06, 0.06, 0.09, 0.09, 0.1, 0.15, 0.06, 0.06};
const char* const MoonLabel[8] = {"Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Tytan", "Hyperion", "Japetus"};
const char* const MoonLabelEnglish[8] = {"Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus"};

double ZoomIn(double z) { return std::clamp(z * ZoomStep, MinZoom, MaxZoom); }
double ZoomOut(double z) { return std::clamp(z / ZoomStep, MinZoom, MaxZoom); }

namespace {
int32_t R(long double x) { return static_cast<int32_t>(vcl::Round(x)); }
}  // namespace

void PlaceMarkers(TBox& north, TBox& south, bool inverted, int32_t windowWidth, int32_t windowHeight,
                  int32_t above, int32_t below) {
    north.Left = R((windowWidth - north.Width) / 2.0L);
    south.Left = R((windowWidth - south.Width) / 2.0L);
    TBox& upper = inverted ? south : north;
    TBox& lower = inverted ? north : south;
    upper.Top = R(windowHeight / 2.0L) - upper.Height - above;
    lower.Top = R(windowHeight / 2.0L) + below;
}

TPicture Picture(const TViewInput& in) {
    TPicture p;
    const long double z = std::clamp(in.Zoom, MinZoom, MaxZoom);
    const int32_t S = R(30 * z);
    p.BaseSize = S;
    p.MoonsShown = in.MoonsKnown;
    const int32_t turn = in.Inverted ? -1 : 1;
    for (int j = 0; j < 8; ++j) {
        const long double X = in.Moons[j][0], Y = in.Moons[j][1], Z = in.Moons[j][2];
        p.Behind[j] = Z >= 0;
        const int32_t dy = turn * R(S * Y * z / 2);
        const int32_t dx = turn * -R(S * X * z / 2);
        const int32_t d = R(S * MoonSizeFactor[j] * z);
        p.Moon[j] = {in.CentreX - dx - R(d / 2.0L), in.CentreY - dy - R(d / 2.0L), d, d};
        // The name keeps its place over the moon's square, which stands centred on the point:
        // taken from the point itself it ran into a larger moon's dot.
        p.LabelLeft[j] = p.Moon[j].Left - 20 + d;
        p.LabelTop[j] = p.Moon[j].Top - 16;
    }
    // The ring's long axis is 2.1 disc diameters; its height follows the tilt, drawn the same
    // for the ring's north and south faces.
    const int32_t W = R(S * z * 2.1L);
    const int32_t H = std::abs(R(std::sin(in.RingTilt * 3.14159265358979323846L / 180) * S * z * 2.1L));
    p.Ring = {in.CentreX - R(W / 2.0L), in.CentreY - R(H / 2.0L), W, H};
    const int32_t disc = R(S * z);
    p.Disc = {in.CentreX - R(S * z / 2), in.CentreY - R(S * z / 2), disc, disc};
    p.North = in.North;
    p.South = in.South;
    if (!in.MoonsKnown) {
        p.MarkersPlaced = true;
        PlaceMarkers(p.North, p.South, in.Inverted, in.WindowWidth, in.WindowHeight, 150, 160);
    }
    return p;
}

std::string DateLine(double jdUT) {
    const TWorkDateTime d = DateTimeOfJulianDay(jdUT);
    return vcl::IntToStr(static_cast<int64_t>(d.Year)) + " " + TwoDigits(static_cast<long>(d.Month)) + " " +
           TwoDigits(static_cast<long>(d.Day)) + "     " + vcl::IntToStr(static_cast<int64_t>(d.Hour)) + ":" +
           TwoDigits(static_cast<long>(d.Minute)) + ":" + TwoDigits(static_cast<long>(d.Second)) + " UT";
}

std::string TurnCaption(const std::string& language, bool inverted) {
    if (language == "english") return inverted ? "set NORMAL VIEW" : "set UPSIDE-DOWN VIEW";
    return inverted ? "ustaw OBRAZ PROSTY" : "ustaw OBRAZ ODWRÓCONY";
}

TTexts Texts(const std::string& language) {
    TTexts t;
    if (language == "english") {
        t.Title = "SATURN SATELLITES";
        t.TimeNotesShown = false;
        t.Note124 = "Normal view + move from left to right = transits";
        t.MoonNames = MoonLabelEnglish;
        t.WindowTitle = " Saturn's moons";
        t.Note125 = "Normal view + move from right to left = eclipse and passes behind Saturn";
        t.NowCaption = "NOW";
    } else {
        t.Title = "KSIĘŻYCE SATURNA";
        t.Note124 = "Obraz prosty - ruch z lewej na prawo = tranzyty";
        t.Note125 = "Obraz prosty - ruch z prawej na lewo = zaćmienia i przejścia za Saturnem";
        t.NowCaption = "TERAZ";
    }
    t.TurnCaption = TurnCaption(language, false);
    return t;
}

}  // namespace saturnview

using namespace saturnview;

void TSaturnCommands::FormActivate() {
    InvertedView = 0;
    ActivateWindow(Texts(UiLanguage));
    TBox north = NorthMarker(), south = SouthMarker();
    saturnview::PlaceMarkers(north, south, false, WindowWidth(), WindowHeight(), 200, 210);
    PlaceMarkers(north, south);
    SaturnViewCentreX = static_cast<int32_t>(vcl::Round(WindowWidth() / 2.0L));
    SaturnViewCentreY = static_cast<int32_t>(vcl::Round(WindowHeight() / 2.0L));
    SatelliteZoom = 1.5;
    LoadSaturnMoonTable(CurrentJD);
    Button2Click();
}

void TSaturnCommands::Button2Click() {
    // The picture of the displayed instant, read once.
    const double shown = CurrentJD;
    Astro()->Button19Click();
    DateLineShown = DateLine(shown);
    SaturnBaseSize = static_cast<int32_t>(vcl::Round(30.0L * std::clamp(SatelliteZoom, MinZoom, MaxZoom)));
    InterpolateSaturnMoons(shown);
    // An instant the loaded table does not hold: the table of the instant's own UT year.
    if (FoundFlag == 0) {
        LoadSaturnMoonTable(shown);
        InterpolateSaturnMoons(shown);
    }
    Astro()->Button34Click();

    TViewInput in;
    in.CentreX = SaturnViewCentreX;
    in.CentreY = SaturnViewCentreY;
    in.Zoom = SatelliteZoom;
    in.Inverted = InvertedView == 1;
    in.MoonsKnown = FoundFlag == 1;
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 3; ++k) in.Moons[j][k] = SaturnMoonPositions[j][k];
    in.RingTilt = static_cast<double>(SaturnRingTilt);
    in.WindowWidth = WindowWidth();
    in.WindowHeight = WindowHeight();
    in.North = NorthMarker();
    in.South = SouthMarker();
    const bool wereHidden = !PictureShown.MoonsShown;
    PictureShown = Picture(in);
    // Moons back in view after a hidden stretch: the markers return to their usual places.
    if (PictureShown.MoonsShown && wereHidden) {
        PictureShown.MarkersPlaced = true;
        saturnview::PlaceMarkers(PictureShown.North, PictureShown.South, in.Inverted, in.WindowWidth,
                                 in.WindowHeight, 200, 210);
    }
    ShowPicture(PictureShown, DateLineShown);
    if (PictureShown.MarkersPlaced) PlaceMarkers(PictureShown.North, PictureShown.South);
}

void TSaturnCommands::Panel3Click() {
    InvertedView = 1 - InvertedView;
    SetTurnCaption(TurnCaption(UiLanguage, InvertedView == 1));
    TBox north = NorthMarker(), south = SouthMarker();
    saturnview::PlaceMarkers(north, south, InvertedView == 1, WindowWidth(), WindowHeight(), 200, 210);
    PlaceMarkers(north, south);
    Button2Click();
}

void TSaturnCommands::Panel50Click() {
    SatelliteZoom = ZoomIn(SatelliteZoom);
    Button2Click();
}

void TSaturnCommands::Panel51Click() {
    SatelliteZoom = ZoomOut(SatelliteZoom);
    Button2Click();
}

void TSaturnCommands::FormMouseWheelUp() {
    SatelliteZoom = ZoomIn(SatelliteZoom);
    WheelRedraw();
}

void TSaturnCommands::FormMouseWheelDown() {
    SatelliteZoom = ZoomOut(SatelliteZoom);
    WheelRedraw();
}

void TSaturnCommands::WheelRedraw() {
    if (wheelRedrawQueued_) return;
    wheelRedrawQueued_ = true;
    QueueWheelRedraw();
}

void TSaturnCommands::RedrawAfterWheel() {
    if (!wheelRedrawQueued_) return;
    wheelRedrawQueued_ = false;
    Button2Click();
}

// The picture and the map step together: the instant to its fraction of a second, in the
// summer time of the new instant.
void TSaturnCommands::Step(double days) {
    TCelvoAstro::TInstantShown exact;
    exact.WholeSecond = false;
    Astro()->ShowInstant(SteppedJulianDay(CurrentJD, days), exact);
    Button2Click();
}

void TSaturnCommands::Panel52Click() { Step(-1.0 / 1440); }
void TSaturnCommands::Panel46Click() { Step(-1.0 / 144); }
void TSaturnCommands::Panel45Click() { Step(-1.0 / 24); }
void TSaturnCommands::Panel49Click() { Step(1.0 / 24); }
void TSaturnCommands::Panel48Click() { Step(1.0 / 144); }
void TSaturnCommands::Panel53Click() { Step(1.0 / 1440); }

// The clock's instant, the centre following the kept view to it as the steps' does.
void TSaturnCommands::Panel47Click() {
    Astro()->Button10Click();
    Astro()->ViewCentreFromAltAz();
    FormActivate();
}
