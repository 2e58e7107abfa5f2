// Hand-off with the annual visibility window: TCelvoAstro::Button59Click opens it modally
// and afterwards sets the instant it handed back, if any, with the view direction from
// before (core/annual_handoff.cpp).
//
// The window itself (TAnnular, instance Annular) belongs to the observing planners. It
// implements TAnnualVisibilityWindow and registers itself with SetAnnualVisibilityWindow
// when it is created. Its answer:
//   "Mapa dla wybranej daty": HandBackJD := the instant of the monthly cell last pressed,
//   HandBackFlag := 1, close;
//   a click on the diagram or on a line of its rise and set list: HandBackJD := that
//   instant (Julian day, UT), HandBackFlag := 1, close;
//   "ZAMKNIJ": HandBackFlag := 0, close; closing by the frame leaves the flag at 0.
// While open it may change WorkDateTime, ViewAltitude, ViewAzimuth and SummerTime; the
// displayed instant it leaves alone (its tables and diagrams are computed for their own
// instants).
#pragma once
#include <cstdint>

extern int32_t HandBackFlag;    // 1 when the window handed an instant back
extern long double HandBackJD;  // that instant, Julian day UT

// The view direction at the opening (also used by the scan of the map centre to turn the
// view back after its chart).
extern long double SavedViewAltitude;
extern long double SavedViewAzimuth;

// Colours of the cover panel Panel54 (0x00BBGGRR) while the window is open.
constexpr uint32_t CoverColourDay = 0x00885522;  // red 0x22, green 0x55, blue 0x88
constexpr uint32_t CoverColourNight = 0x00000000;

class TAnnualVisibilityWindow {
public:
    virtual ~TAnnualVisibilityWindow() = default;
    // Shows the window modally; returns when it has closed, with HandBackFlag and
    // HandBackJD set as above.
    virtual void ShowModal() = 0;
};

// The annual visibility window in force (not owned); nullptr when none exists, in which
// case the hand-off acts as if the window had been closed at once.
void SetAnnualVisibilityWindow(TAnnualVisibilityWindow* window);
TAnnualVisibilityWindow* AnnualVisibilityWindow();
