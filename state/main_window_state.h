// The main window's run-time control state: the switches its commands and timers share, the
// selections of its panels, the distance tool and the shared information line.
#pragma once
#include <cstdint>
#include <string>

// FUNKCJE's 18 extra function tiles, in order: shown beside the column of tiles by its
// "Inne" tile (the menus), placed beside that column (the layout), kept clear of by the
// tracking line (the map).
extern const char* const ExtraFunctionTiles[18];

extern int32_t SuspendPeriodicRedraw;  // holds back the periodic redraw
extern int32_t KeepTimer8;             // keeps the periodic redraw timer through one redraw
extern int32_t BigClockTop;
extern int32_t EphemerisAvailable;
extern std::string GoToPanelTrigger;
extern int32_t LinkSetNumber;
extern int32_t ChartOnRiseSet;
extern int32_t F9KeyArmed;
extern int32_t EphemerisTrackCount;
extern int32_t EphemerisSlot;
extern int32_t InfoMode;               // 0 off, 1 one object, 2 several objects
extern int32_t CurrentCardFile;
extern int32_t QuietEclipseList;
extern int32_t EclipseTenYearMode;
extern int32_t EclipseKind;
extern int32_t TipsShownCount;
extern int32_t TimePanelLift;
extern int32_t ShowEphemeris;
extern int32_t SelectedComet;
extern int32_t SelectedAsteroid;
extern int32_t MinorBodyLoopParam;
extern int32_t MoonFollowToggle;
extern int32_t ConjunctionPlanetA;
extern int32_t ConjunctionPlanetB;
extern std::string UserConjunctionStarName;
extern long double UserConjunctionStarRA;   // hours
extern long double UserConjunctionStarDec;  // degrees
extern int32_t AnimationOn;
extern int32_t NightVisObjMode;
extern int32_t WheelUpCount;
extern int32_t WheelDownCount;
extern int32_t ThanksPanelOn;
extern int32_t ShowBuildings;
extern int32_t PulsarMinScale;
extern int32_t ShowDescriptions;
extern int32_t StarLabelSwitch;
extern int32_t LiveMode;
extern int32_t ShowStarsTo12Lamp;  // the flag that lights Shape46 (set to 1 at start)
extern double SatelliteZoom;
extern int32_t JupiterUpsideDown;
extern int32_t JupiterLabelsOn;
extern int32_t TextSearchActive;
// 1 while the top bar has room for the map centre's read-outs beside a hint line of 500
// pixels (the layout decides at every size); where it has not, they stay hidden.
extern int32_t CentreReadOutsFit;

// The shared work string: the current information line of the continuous object information.
extern std::string TextBuffer;

struct TDistanceMeasuring {
    int32_t On = 0;    // the angular distance tool is on
    int32_t Skip = 0;  // the next map click only starts the measurement
};

extern TDistanceMeasuring DistanceMeasuring;

struct TPointXY {
    double X = 0, Y = 0;
};

extern TPointXY DistancePoint;

// The timers that the commands of the object information panel ("info-1", the Polish and
// English descriptions) stop: all but the stopwatch (Timer1, Timer2), the big clock (Timer3)
// and the information table (Timer12), which touch neither the map nor the information list.
inline constexpr int InformationPanelStopsTimers[] = {4, 5, 6, 7, 8, 9, 10, 11};
