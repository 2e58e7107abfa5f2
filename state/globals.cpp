#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/satellite_events.h"
#include "state/view_settings.h"
#include "state/display_switches.h"
#include "state/startup_files.h"
#include "state/ephemeris_tracks.h"
#include "state/minor_bodies.h"
#include "state/night_visibility_track.h"
#include "state/star_labels.h"

#include <cmath>

#include "core/window_globals.h"
#include "state/anchors.h"
#include "vcl/runtime/numtext.h"
#include "core/orbit_files.h"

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
int32_t SelectedBody = 1;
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
int32_t TrackTarget = 0;
std::string TrackTargetName;
std::string TargetTitle;
TSavedCentre SavedCentre;
int32_t WheelUpCount = 0;
int32_t WheelDownCount = 0;
int32_t ThanksPanelOn = 0;
int32_t ShowBuildings = 0;
int32_t PulsarMinScale = 350;
int32_t ShowDescriptions = 0;
int32_t StarLabelSwitch = 0;
std::string StarLabelArray[StarLabelCapacity + 1];
int32_t StarLabelCount = 0;
int32_t LiveMode = 0;
int32_t ShowStarsTo12Lamp = 0;
double SatelliteZoom = 1.0;
int32_t JupiterUpsideDown = 1;
int32_t JupiterLabelsOn = 1;
int32_t TextSearchActive = 0;
std::string TextBuffer;
TDistanceMeasuring DistanceMeasuring;
TPointXY DistancePoint{-90, -90};
bool TSatelliteEvent::WithinAMinute(long double jd) const {
    return vcl::Round(std::fabs(jd - CentredJD) * 86400000.0L) < 60000;
}

TSatelliteEvent IridiumFlare;
TSatelliteEvent IssPass;

long double CrossFieldHours = 0;
long double MapScale = 1000;
int32_t UpsideDownMap = 0;
int32_t BaseViewAltitude = 30;
int32_t BaseViewScale = 1000;
TMapClipRect MapClipRect;

int32_t BayerMode = 0;
int32_t ShowNgc = 0;
int32_t FovCrossHair = 0;
int32_t HorizonMode = 0;
int32_t ConstellationNameMode = 0;
std::string SpareSettingText;
std::string SideMemoFile;
std::string DisplayedDateText;
long double StarSizeMax = 8;
long double StarSizeMin = 1;
int32_t ShowMessier = 0;
int32_t ShowIc = 0;
int32_t ShowStarsTo12 = 0;
int32_t StarNameMode = 0;
int32_t ShowFlamsteed = 0;
int32_t ShowAsterisms = 0;
int32_t ShowVariableStars = 0;
int32_t ShowDoubleStars = 0;
int32_t ShowCaldwell = 0;
int32_t InfoBoxSize = 15;
double DoubleStarSeparationMin = 1.4;
double DoubleStarSeparationMax = 6.5;
int32_t ConstellationAbbrevToggle = 0;
int32_t CylindricalProjection = 0;
TDsoTypeFilter DsoTypeFilter;
long double StarMagnitudeLimit = 11.5L;
int32_t CrossMode = 0;
int32_t ShowPulsars = 0;
int32_t ShowPalomar = 0;
int32_t ShowCollinder = 0;
int32_t ShowMelotte = 0;
int32_t ShowHerschel = 0;
int32_t ShowDarkNebulae = 0;
int32_t KeepTargetCentred = 0;
int32_t ClockFontSize = 40;
int32_t ShowPlanets = 1;
std::string MapFontNames[5];
int32_t SpareOverlayFlag = 0;
int32_t ShowLayer73 = 0;
int32_t EquatorialGridFlag = 0;
int32_t ShowEcliptic = 0;
int32_t ShowConstellationBoundaries = 0;
int32_t ShowDeepStarLabels = 0;
int32_t ShowImageMarkers = 0;
int32_t ShowAsteroids = 0;
int32_t AsteroidLimit = 5000;
int32_t ShowComets = 0;
TLimitMagnitudes LimitMagnitudes;
int32_t ShowConstellationLines = 0;
double DoubleStarMaxDeltaMag = 3.5;
int32_t WheelNotchDivider = 3;
int32_t ShowGalaxyClusters = 0;
int32_t ShowBigAsterisms = 0;
int32_t ShowCarbonStars = 0;
int32_t ShowUserObjects = 0;
int32_t GridMode = 0;
int32_t AlwaysNightSky = 0;
int32_t EdgeContactEnabled = 0;

int32_t FovCircleArcmin[4] = {0, 0, 0, 0};
int32_t TipsAtStart = 0;
double WheelZoomFactor = 1.1;
TMenuOffset MenuPanelOffset;
std::string ConstellationLanguage;
std::string MemoFileTag;
TCcdFrame CcdFrame;
TWindowGeometry SavedWindowGeometry;
int32_t HdValues[4] = {0, 0, 0, 0};
int32_t StartMaxFlags[10] = {};

double TimeStepTable[TimeStepCount + 1];
std::string TimeStepCaptions[TimeStepCount + 1];
int32_t TimeStepIndex = 7;

std::string LinkUrls[LinkCount + 1];
std::string PanelLinkUrls[OfficeLinkCount];
TEphemerisTrack EphemerisTrack[EphemerisTrackSlots + 1];
std::vector<int32_t> TipShownPol;
std::vector<int32_t> TipShownEng;
std::string AsteroidFilePath = "./MPCORBcr.dat";
int32_t AsteroidFileLoaded = 0;
int32_t AsteroidCount = 0;
int32_t MinorBodyIndex = 0;
std::string AsteroidNames[AsteroidNameCount + 11];

std::vector<TMinorBodyElements> MinorBodyElements(1);
orbits::TAsteroidNumberIndex AsteroidNumberIndex;
int32_t AsteroidRecordOfNumber(int32_t number) { return AsteroidNumberIndex.RecordOf(number); }
TMinorBodyPosition AsteroidPosition;
TMinorBodyPosition CometPosition;
std::string CurrentAsteroidName;
std::string MinorBodyNameText;
int32_t CometParseErrors = 0;
int32_t CometPositioned = 0;
TSphericalVector SunGeoVector;
TSphericalVector EarthHelioVector;
TNightVisibilitySample NightVisibilityTrack[NightVisibilityCapacity + 1];
int32_t NightVisibilityCount = 0;

std::string OccultationPredictionFile(const std::string& siteKey, bool to2045) {
    if (siteKey.empty() || siteKey.find_first_of("/\\") != std::string::npos ||
        siteKey.find("..") != std::string::npos)
        return {};
    return "./OCCULT/" + siteKey + (to2045 ? "_45.txt" : ".txt");
}

void AnchorOnBody(int bodyNameEntry) {
    TrackTargetName = BodyNames[bodyNameEntry];
    TrackTarget = 1;
}
