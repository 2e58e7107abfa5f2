// The global data model of the main window that its start-up, its settings file and its
// exit command fill and save: the start-up control state, the display switches and limits,
// the view settings, the small start-up files and the memory lists. Plain data, readable
// without a window. (The instant and the observer are in core/time_globals.h, the view
// centre and the language in core/window_globals.h, colours, sites and theme colours in state/colours.h, state/sites.h, state/theme.h.)
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/orbit_files.h"

// --- start-up control state ------------------------------------------------------------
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
extern int32_t SelectedBody;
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
// The tracking state: while TrackTarget is 1 every redraw re-centres on the body named by
// TrackTargetName; TargetTitle is the display name of the last GoTo target (a press on the
// map clears it); SelectedBody is the body last chosen (0 Sun, 1 Mercury .. 9 Pluto, 10 Moon).
extern int32_t TrackTarget;
extern std::string TrackTargetName;
extern std::string TargetTitle;
// The map centre and the centre cross's field that the chart generator's openers keep while
// the generator is open (each chart sets them to its own); the generator centres on it.
struct TSavedCentre {
    long double RA = 0;   // hours
    long double Dec = 0;  // degrees
    long double CrossFieldHours = 0;
};
extern TSavedCentre SavedCentre;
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

// A satellite event picked from the user date list: the marker and its label.
struct TSatelliteEvent {
    int32_t Show = 0;
    int32_t CentreOnce = 0;
    double Altitude = 0;
    double Azimuth = 0;  // degrees from the north
    std::string Label;
    // Written when the view is turned onto the event: the view azimuth it got and the
    // displayed instant of that redraw; the marker shows within a minute of that instant.
    long double CentredViewAzimuth = 0;
    long double CentredJD = 0;
    // The event's place (hours, degrees J2000), worked out by that redraw from its altitude
    // and azimuth; the printed chart marks it there.
    long double CentredRA = 0;
    long double CentredDec = 0;
    // True when `jd` lies less than a minute from CentredJD, compared to the millisecond so
    // that exactly one minute away is one minute whatever the rounding of the two days.
    bool WithinAMinute(long double jd) const;
};
extern TSatelliteEvent IridiumFlare;
extern TSatelliteEvent IssPass;

// --- the settings file "./vm.cfg": view, display switches, limits and texts -------------
extern long double CrossFieldHours;
extern long double MapScale;          // pixels per 90 degrees of zenith distance, whole
extern int32_t UpsideDownMap;
extern int32_t BaseViewAltitude;
extern int32_t BaseViewScale;
// The visible map rectangle of the on-map tests (pixels).
struct TMapClipRect {
    int32_t Top = 0, Left = 0, Width = 0, Height = 0;
};
extern TMapClipRect MapClipRect;

extern int32_t BayerMode;
extern int32_t ShowNgc;
extern int32_t FovCrossHair;
extern int32_t HorizonMode;
extern int32_t ConstellationNameMode;
extern std::string SpareSettingText;
extern long double StarSizeMax;
extern long double StarSizeMin;
extern int32_t ShowMessier;
extern int32_t ShowIc;
extern int32_t ShowStarsTo12;
extern int32_t StarNameMode;
extern int32_t ShowFlamsteed;
extern int32_t ShowAsterisms;
extern int32_t ShowVariableStars;
extern int32_t ShowDoubleStars;
extern int32_t ShowCaldwell;
extern int32_t InfoBoxSize;
extern double DoubleStarSeparationMin;
extern double DoubleStarSeparationMax;
extern int32_t ConstellationAbbrevToggle;
extern int32_t CylindricalProjection;

struct TDsoTypeFilter {
    int32_t Galaxies = 0, GlobularClusters = 0, OpenClusters = 0, BrightNebulae = 0,
            DarkNebulae = 0, SupernovaRemnants = 0, PlanetaryNebulae = 0, Other = 0;
};
extern TDsoTypeFilter DsoTypeFilter;

extern long double StarMagnitudeLimit;
extern int32_t CrossMode;
extern int32_t ShowPulsars;
extern int32_t ShowPalomar;
extern int32_t ShowCollinder;
extern int32_t ShowMelotte;
extern int32_t ShowHerschel;
extern int32_t ShowDarkNebulae;
extern int32_t KeepTargetCentred;
extern int32_t ClockFontSize;
extern int32_t ShowPlanets;
extern std::string MapFontNames[5];   // 1 constellation names, 2 star names, 3 objects, 4 horizon
extern int32_t SpareOverlayFlag;
extern int32_t ShowLayer73;
extern int32_t EquatorialGridFlag;
extern int32_t ShowEcliptic;
extern int32_t ShowConstellationBoundaries;
extern int32_t ShowDeepStarLabels;
extern int32_t ShowImageMarkers;
extern int32_t ShowAsteroids;
extern int32_t AsteroidLimit;
extern int32_t ShowComets;

struct TLimitMagnitudes {
    double Ngc = 10, Asteroids = 10, Comets = 10, VariableStars = 10, DoubleStars = 10, Messier = 10,
           Caldwell = 10, Palomar = 10, Ic = 10, DarkNebulae = 10, CarbonStars = 10, StarNames = 10;
};
extern TLimitMagnitudes LimitMagnitudes;

extern int32_t ShowConstellationLines;
extern double DoubleStarMaxDeltaMag;
extern int32_t WheelNotchDivider;
extern int32_t ShowGalaxyClusters;
extern int32_t ShowBigAsterisms;
extern int32_t ShowCarbonStars;
extern int32_t ShowUserObjects;
extern int32_t GridMode;
extern int32_t AlwaysNightSky;
extern int32_t EdgeContactEnabled;

// The file the side memo Memo1 shows and its double click saves back ("" for none).
extern std::string SideMemoFile;

// Year, month and day of the displayed instant, one blank apart ("2024 03 05"), as the last
// redraw wrote them (the news of the day reads it).
extern std::string DisplayedDateText;

// The occultation prediction file of a site: "./OCCULT/" + key + ".txt", or + "_45.txt" for
// the predictions to 2045. Empty when the key could lead out of that folder: an empty key,
// or one holding "/", "\\" or "..". Blanks and Polish letters are kept.
std::string OccultationPredictionFile(const std::string& siteKey, bool to2045);

// --- small start-up files ---------------------------------------------------------------
extern int32_t FovCircleArcmin[4];      // 1..3, "./pole_minuty.txt"
extern int32_t TipsAtStart;             // "./tips.txt"
extern double WheelZoomFactor;          // "./prefazy.txt" line 2 / 100
struct TMenuOffset {
    int32_t X = 0, Y = 0;
};
extern TMenuOffset MenuPanelOffset;     // "./corvax.txt"
extern std::string ConstellationLanguage;  // last line of "./jezyk.txt"

// The camera frame of "./ccd_cfg.txt".
struct TCcdFrame {
    double FocalLength = 0;  // mm
    std::string ChipName;
    double ChipWidth = 0;    // mm
    double ChipHeight = 0;   // mm
    double FrameWidth = 0;   // arc minutes
    double FrameHeight = 0;  // arc minutes
    int32_t Angle = 0;       // 0 or 90 degrees
};
extern TCcdFrame CcdFrame;

// Which list an editor memo of the main window holds (the news panel's Memo31: "rocznice"
// or "aktu"; the camera panel's Memo30: "ccd" or "focus"); empty before.
extern std::string MemoFileTag;

// The window geometry of "./celvo2.txt" and the nine start-up choices of "./startmax.txt".
struct TWindowGeometry {
    int32_t Width = 0, Height = 0, Top = 0, Left = 0;
};
extern TWindowGeometry SavedWindowGeometry;  // as last read from "./celvo2.txt"
extern int32_t HdValues[4];                  // "./hd.txt"
extern int32_t StartMaxFlags[10];            // 1..9, each 0 or 1

// The animation steps (days) with their captions.
constexpr int TimeStepCount = 20;
extern double TimeStepTable[TimeStepCount + 1];
extern std::string TimeStepCaptions[TimeStepCount + 1];
extern int32_t TimeStepIndex;

// Link set 1 of "./links1.txt" and the office links of "./links.txt".
constexpr int LinkCount = 24;
constexpr int OfficeLinkCount = 10;
extern std::string LinkUrls[LinkCount + 1];          // 1..24
extern std::string PanelLinkUrls[OfficeLinkCount];  // 0..9

// The five stored ephemeris tracks of "./efemerydy_5.txt".
struct TEphemerisPoint {
    double JD = 0;
    double RaHours = 0;
    double DecDegrees = 0;
    double Value = 0;  // magnitude, 9999 for bodies without one
};
constexpr int EphemerisTrackSlots = 5;
constexpr int EphemerisPointCapacity = 10000;
struct TEphemerisTrack {
    std::string Name;
    int32_t Steps = 0;
    int32_t StepDays = 0;
    int32_t LabelEvery = 0;
    int32_t PointCount = 0;  // points the slot holds (1..PointCount of Points)
    std::vector<TEphemerisPoint> Points = std::vector<TEphemerisPoint>(EphemerisPointCapacity + 2);
};
extern TEphemerisTrack EphemerisTrack[EphemerisTrackSlots + 1];  // 1..5

// --- asteroids and comets -------------------------------------------------------------
// The asteroid orbit records of "./MPCORBcr.dat": MinorBodyElements[1 .. AsteroidCount]
// (element 0 unused), sized to what the file holds.
extern std::vector<TMinorBodyElements> MinorBodyElements;
// The record that holds an asteroid's number (its number in the orbit file), 0 when no record
// does. Every place that takes an asteroid number from the user or from a text ("(4) Vesta")
// goes through it: only in a complete orbit file are record and number the same.
int32_t AsteroidRecordOfNumber(int32_t number);
extern orbits::TAsteroidNumberIndex AsteroidNumberIndex;  // built by the loader

// Results of the asteroid and comet position steps: right ascension (hours, J2000),
// declination (degrees), magnitude.
struct TMinorBodyPosition {
    double RA = 0;
    double Dec = 0;
    double Magnitude = 0;
};
extern TMinorBodyPosition AsteroidPosition;
extern TMinorBodyPosition CometPosition;
extern std::string CurrentAsteroidName;  // Name of the asteroid last computed
extern std::string MinorBodyNameText;    // name of the comet last computed, 50 characters
extern int32_t CometParseErrors;         // fields of the last comet line that did not convert
// 1 when the last comet step positioned its comet, 0 when it did not (a line that does not
// convert, an eccentricity of 0 or less, a near-parabolic orbit that does not settle):
// CometPosition then keeps the previous comet's values and no caller may use them.
extern int32_t CometPositioned;
// The Sun's geocentric ecliptic longitude and latitude (radians) and distance (AU) of the
// last comet step's instant, and the same vector the minor-body layers write before their
// loops.
struct TSphericalVector {
    double Longitude = 0;
    double Latitude = 0;
    double Distance = 0;
};
extern TSphericalVector SunGeoVector;
extern TSphericalVector EarthHelioVector;

// The samples of the night-visibility track of the centre object (records 1..count): local
// clock hour, azimuth (degrees from the south, west positive), altitude (degrees), Julian day.
struct TNightVisibilitySample {
    long double Hour = 0;
    long double Azimuth = 0;
    long double Altitude = 0;
    long double JD = 0;
};
constexpr int NightVisibilityCapacity = 72;
extern TNightVisibilitySample NightVisibilityTrack[NightVisibilityCapacity + 1];
extern int32_t NightVisibilityCount;

// The tips shown so far (1-based, as many as the tip files hold).
extern std::vector<int32_t> TipShownPol;
extern std::vector<int32_t> TipShownEng;

// The asteroid orbit file as the creation step finds it.
extern std::string AsteroidFilePath;     // "./MPCORBcr.dat"
extern int32_t AsteroidFileLoaded;       // 1 when the file was there at creation
extern int32_t AsteroidCount;            // records stored
extern int32_t MinorBodyIndex;           // the asteroid or comet a position procedure works on
constexpr int AsteroidNameCount = 20000;
constexpr int AsteroidHeaderLines = 39;   // lines before the first orbit
constexpr int AsteroidCapacity = 999999;  // records kept at most
extern std::string AsteroidNames[AsteroidNameCount + 11];  // 1..20,000

// The timers that the commands of the object information panel ("info-1", the Polish and
// English descriptions) stop: all but the stopwatch (Timer1, Timer2), the big clock (Timer3)
// and the information table (Timer12), which touch neither the map nor the information list.
inline constexpr int InformationPanelStopsTimers[] = {4, 5, 6, 7, 8, 9, 10, 11};

// The lines of the star label file as the star label editor last read them (1-based), and
// their count, 0 until the editor has read the file in this run. A longer file is refused.
constexpr int StarLabelCapacity = 4000;
extern std::string StarLabelArray[StarLabelCapacity + 1];
extern int32_t StarLabelCount;
