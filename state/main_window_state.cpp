/*
 * Gives the shared control variables of the main window their single definitions and start values.
 * There is no logic here: code elsewhere reaches the variables through the header's extern
 * declarations.
 */
#include "state/main_window_state.h"

int32_t SuspendPeriodicRedraw = 0;
int32_t KeepTimer8 = 0;
int32_t BigClockTop = 34;
int32_t EphemerisAvailable = 0;
std::string GoToPanelTrigger;
int32_t LinkSetNumber = 1;
int32_t ChartOnRiseSet = 1;
int32_t F9KeyArmed = 0;
int32_t EphemerisTrackCount = 5;
int32_t EphemerisSlot = 1;
int32_t InfoMode = 0;
int32_t CurrentCardFile = 1;
int32_t QuietEclipseList = 0;
int32_t EclipseTenYearMode = 0;
int32_t EclipseKind = 1;
int32_t TipsShownCount = 0;
int32_t TimePanelLift = 0;
int32_t ShowEphemeris = 0;
int32_t SelectedComet = 1;
int32_t SelectedAsteroid = 1;
int32_t MinorBodyLoopParam = 0;
int32_t MoonFollowToggle = 0;
int32_t ConjunctionPlanetA = 1;
int32_t ConjunctionPlanetB = 2;
std::string UserConjunctionStarName;
long double UserConjunctionStarRA = 0;
long double UserConjunctionStarDec = 0;
int32_t AnimationOn = 0;
int32_t NightVisObjMode = 0;
int32_t WheelUpCount = 0;
int32_t WheelDownCount = 0;
int32_t ThanksPanelOn = 0;
int32_t ShowBuildings = 0;
int32_t PulsarMinScale = 350;
int32_t ShowDescriptions = 0;
int32_t StarLabelSwitch = 0;
int32_t LiveMode = 0;
int32_t ShowStarsTo12Lamp = 0;
double SatelliteZoom = 1.0;
int32_t JupiterUpsideDown = 1;
int32_t JupiterLabelsOn = 1;
int32_t TextSearchActive = 0;
int32_t CentreReadOutsFit = 1;
std::string TextBuffer;
TDistanceMeasuring DistanceMeasuring;
// Starts at -90, -90 and not at the 0, 0 that the type's own initialisers would give.
TPointXY DistancePoint{-90, -90};

// A const array at namespace scope is local to its source file unless declared extern first, so
// the header's declaration is what lets other files link to it. With fewer than 18 names the last
// entries would be null.
const char* const ExtraFunctionTiles[18] = {"Panel284", "Panel285", "Panel286", "Panel287", "Panel288", "Panel289",
                                            "Panel290", "Panel291", "Panel292", "Panel293", "Panel294", "Panel295",
                                            "Panel296", "Panel298", "Panel299", "Panel301", "Panel303", "Panel304"};
