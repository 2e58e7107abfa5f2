#include "shell/model/startup_loader.h"

#include "appearance/model/colour_editor.h"
#include "appearance/model/colours.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/model/control_store.h"
#include "shell/model/deep_sky.h"
#include "shell/model/settings_file.h"
#include "shell/model/startup_files.h"
#include "shell/model/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"

std::string AsteroidFilePath = "./MPCORBcr.dat";
int32_t AsteroidFileLoaded = 0;
int32_t AsteroidCount = 0;
int32_t MinorBodyIndex = 0;
std::string AsteroidNames[AsteroidNameCount + 11];
bool StartupLoaderRan = false;

namespace shell {

const char* const ProgramTitle = "Velmora - planetarium for the years 1700-2150";

namespace {

TControls& C() { return Controls(); }

void Hide(std::initializer_list<const char*> names) {
    for (const char* n : names) C().SetVisible(n, false);
}

// A picture the loader shows: it must exist, like every other file the loader reads.
void ShowPicture(const char* image, const char* file) {
    if (!vcl::FileExists(file)) throw vcl::EInOutError(std::string("File not found: ") + file);
    C().SetPicture(image, file);
}

bool Polish() { return UiLanguage == "polski"; }
bool English() { return UiLanguage == "english"; }

// Shows a Polish or English caption; with neither language word the caption stays.
void Caption(const char* control, const char* polish, const char* english) {
    if (Polish()) C().SetText(control, polish);
    else if (English()) C().SetText(control, english);
}

const char* YesNo(bool on) {
    if (English()) return on ? "YES" : "NO";
    return on ? "TAK" : "NIE";
}

// Step 39: the captions of the Jupiter-moons panel.
void JupiterPanelCaptions() {
    if (JupiterUpsideDown == 1) Caption("Panel42", "ustaw OBRAZ ODWRÓCONY", "set UPSIDE-DOWN VIEW");
    else Caption("Panel42", "ustaw OBRAZ PROSTY", "set NORMAL VIEW");
    Caption("Panel44", "OPISY", "DESCRIPTION");
    Caption("Panel47", "TERAZ", "NOW");
}

std::string FloatText(long double x) { return vcl::FloatToStr(x); }

}  // namespace

void LoadLanguageTexts() {
    LoadEphemerisHelp();
    JupiterPanelCaptions();
    LoadLanguageLists();
    LoadHelpTexts();
}

void FormCreate(TStartupWindow& window) {
    AsteroidFilePath = "./MPCORBcr.dat";
    C().SetText("Edit54", AsteroidFilePath);
    C().SetVisible("Panel250", false);
    if (vcl::FileExists(AsteroidFilePath)) {
        AsteroidFileLoaded = 1;
        // The orbit records themselves are read by the asteroid file loader; until it is
        // in place a present file counts as one without records.
        AsteroidCount = 0;
    } else {
        AsteroidFileLoaded = 0;
        ShowAsteroids = 0;
        AsteroidCount = 0;
        window.ShowAsteroidNotice();
    }
    C().SetText("Label390", "Max = " + vcl::IntToStr(AsteroidCount));
}

bool FormActivate(TStartupWindow& window) {
    if (StartupLoaderRan) return false;
    StartupLoaderRan = true;
    RunStartupLoader(window);
    return true;
}

void ResetStartup() { StartupLoaderRan = false; }

void RunStartupLoader(TStartupWindow& w) {
    // 1
    BigClockTop = 34;
    EphemerisAvailable = 0;
    // 2
    GoToPanelTrigger = "mouse";
    w.LayoutGroup(1);
    ShowPicture("Image409", "mini_foto.jpg");
    // 3
    EmptyIssFile();
    // 4
    LinkSetNumber = 1;
    ChartOnRiseSet = 1;
    FilmRecording = 0;
    F9KeyArmed = 0;
    EphemerisTrackCount = 5;
    EphemerisSlot = 1;
    InfoMode = 0;
    // 5, 6
    WriteFilmCaptionDefaults();
    w.LayoutGroup(2);
    ReadFilmCaptions();
    // 7
    IridiumFlare.CentreOnce = 0;
    w.PlaceSecondaryWindows();
    LoadDiary();
    C().SetLines("Memo27", {});
    CurrentCardFile = 1;
    QuietEclipseList = 0;
    w.LayoutGroup(3);
    // 8 .. 15
    NormaliseNews();
    LoadEphemerisHelp();
    LoadEphemerisTracks();
    LoadSiteSlots();
    LoadConstellationAbbrevs();
    LoadKeyPresets();
    LoadSatellitePassFiles();
    UpsideDownMap = 0;
    TipsShownCount = 0;
    CrossMode = 0;
    CcdFrame.Angle = 0;
    LoadChooserLists();
    // 16 .. 21
    LoadSkyPhotoFrames();
    LoadClusterSizes();
    LoadNetLinks();
    LoadSummerTimePeriods();
    LoadLinkSet1();
    TimePanelLift = 0;
    LoadCcdConfig();
    // 22
    LoadMeteorShowers();
    SuspendPeriodicRedraw = 0;
    KeepTimer8 = 0;
    TipShownPol.assign(static_cast<size_t>(TipCountPol) + 1, 0);
    TipShownEng.assign(static_cast<size_t>(TipCountEng) + 1, 0);
    // 23
    LoadMenuOffset();
    LoadTipsFlag();
    LoadWheelAndHomeAzimuth();
    LoadTips();
    TipShownPol.assign(static_cast<size_t>(TipCountPol) + 1, 0);
    TipShownEng.assign(static_cast<size_t>(TipCountEng) + 1, 0);
    LoadWindowSizes();
    LoadStartChoices();
    ApplyStartModeChoices();
    w.ApplyStartWindowChoices();
    // 24
    w.Button79Click();
    C().SetColour("Panel54", 0);
    C().SetColour("Panel23", 0);
    C().SetVisible("Panel54", true);
    LoadVariableStarLists();
    w.LayoutGroup(4);
    // 25 .. 28
    LoadConstellationLanguage();
    LoadMiraLines();
    LoadBrightStars();
    w.LayoutGroup(5);
    BuildTimeStepTable();
    LoadHorizonEditHelp();
    LoadOfficeLinks();
    // 29
    StarMagnitudeLimit = 8.0L;
    C().SetText("Label216", "11");
    ShowEphemeris = 0;
    LoadComets();
    SelectedComet = 1;
    SelectedBody = 1;
    ShowPicture("Image99", "./unreal_sky.jpg");
    EclipseTenYearMode = 0;
    QuietEclipseList = 1;
    EclipseKind = 1;
    MinorBodyLoopParam = 0;
    MoonFollowToggle = 0;
    SelectedAsteroid = 1;
    ConjunctionPlanetA = 1;
    ConjunctionPlanetB = 2;
    // 30
    w.LayoutGroup(6);
    w.Button72Click();
    ShowStarsTo12Lamp = 1;
    LoadLandmarkAndConjunctions();
    UserConjunctionStarName = "ksi Sgr";
    UserConjunctionStarRA = 18.962161037L;
    UserConjunctionStarDec = -21.10662433L;
    Hide({"Panel251", "Panel252", "Panel253", "Panel254", "Panel255", "Panel258"});
    w.Panel242Click();
    w.LayoutGroup(7);
    EditedColourSlot = 1;
    Hide({"Memo7", "Label349"});
    w.SetTimerEnabled(10, false);
    Hide({"Label240", "Panel248", "Panel251"});
    AnimationOn = 0;
    for (const appearance::TPaletteSwatch& s : appearance::Palette)
        if (!s.FromForm) C().SetColour(s.Panel, s.Colour);
    Hide({"Memo10"});
    // 31, 32
    LoadEclipseTables();
    PrinterColoursActive = 0;
    LoadSiteTitles();
    w.LayoutGroup(8);
    // 33
    NightVisObjMode = 0;
    TrackTarget = 0;
    C().SetText("Panel120", "0");
    WheelUpCount = 0;
    WheelDownCount = 0;
    ThanksPanelOn = 0;
    Hide({"Panel121", "Label228", "Label230", "Label231", "Label232", "Label233", "Label234", "Label235",
          "Label236"});
    w.LayoutGroup(9);
    w.SetTimerEnabled(1, false);
    w.SetTimerEnabled(2, false);
    w.SetTimerEnabled(3, false);
    ShowBuildings = 0;
    Hide({"Panel89", "Panel106", "Panel112"});
    AlwaysNow = 0;
    C().SetText("Panel78", "NIE");
    PulsarMinScale = 350;
    Hide({"Panel105"});
    C().SetText("Label183", "1 min");
    ShowUserObjects = 0;
    C().SetText("ComboBox1", "k");
    // 34 .. 36
    LoadConstellationBoundaries();
    LoadUserList();
    DistanceMeasuring = TDistanceMeasuring{};
    DistancePoint = TPointXY{-90, -90};
    AlwaysNow = 1;
    w.LayoutGroup(10);
    // 37
    Hide({"Panel85", "Panel92"});
    LoadDateLists();
    Hide({"Panel38", "Panel41", "Panel64"});
    // 38 .. 42
    SatelliteZoom = 1.0;
    JupiterUpsideDown = 1;
    JupiterLabelsOn = 1;
    TextSearchActive = 0;
    LoadGrsTransits();
    LoadHintTable("polski");
    JupiterPanelCaptions();
    C().SetVisible("Panel14", false);
    w.SetTimerEnabled(1, false);
    w.SetTimerEnabled(3, false);
    w.SetTimerEnabled(2, false);
    LoadLanguageLists();
    w.FitEphemerisWindow();
    w.LayoutGroup(11);
    // 43, 44
    LoadStarZones();
    ShowDescriptions = 0;
    Hide({"Panel7", "Panel3", "Label43", "Label44", "Edit10", "Edit11"});
    StarLabelSwitch = 0;
    const int32_t galaxies = DsoTypeFilter.Galaxies;
    DsoTypeFilter = TDsoTypeFilter{};
    DsoTypeFilter.Galaxies = galaxies;
    // 45 .. 48
    LoadHelpTexts();
    PiConst = 3.14159265358979L;
    w.Label4Click();
    C().SetVisible("Panel10", false);
    ReadSettingsFile();
    // The language is known only now: the texts chosen by it before this point are shown
    // again for it (on the first activation they found no language and stayed empty).
    LoadLanguageTexts();
    // 49, 50
    ColourSet = 1;
    LoadStartUpColours();
    for (const char* p : {"Mapa.Panel1", "Mapa.Panel3", "Mapa.Panel7"})
        C().SetColour(p, static_cast<uint32_t>(ColourTable[114]));
    w.Button4Click();
    w.Button79Click();
    w.Button80Click();
    // 51 .. 53
    SpareOverlayFlag = 1;
    LoadHelpTextsWithFallback();
    w.LayoutGroup(12);
    Caption("Label324", "Włącz zawsze tryb nocny <--", "Turn on night mode <--");
    LiveMode = 0;
    w.SetTimerEnabled(4, false);
    if (Polish() || English()) C().SetText("Panel214", YesNo(LiveMode == 1));
    // 54
    w.Button49Click();
    C().SetColour("Shape10", SpareOverlayFlag == 1 ? 0x008855 : 0x000045);
    C().SetText("Edit26", vcl::IntToStr(ClockFontSize));
    w.SizeBigClock(ClockFontSize);
    // 55
    if (Polish() || English()) {
        const struct {
            const char* panel;
            int32_t flag;
        } indicators[] = {{"Panel25", DsoTypeFilter.Galaxies},         {"Panel26", DsoTypeFilter.GlobularClusters},
                          {"Panel27", DsoTypeFilter.OpenClusters},     {"Panel28", DsoTypeFilter.BrightNebulae},
                          {"Panel29", DsoTypeFilter.SupernovaRemnants}, {"Panel30", DsoTypeFilter.DarkNebulae},
                          {"Panel31", DsoTypeFilter.PlanetaryNebulae}, {"Panel32", DsoTypeFilter.Other},
                          {"Panel35", KeepTargetCentred}};
        for (const auto& i : indicators) C().SetText(i.panel, YesNo(i.flag == 1));
    }
    Caption("Label353", "Włącz animację", "Turn on animation");
    // 56: the two restored toggles; the second one draws the first frame, at the clock time.
    CylindricalProjection = 1 - CylindricalProjection;
    w.Label87Click();
    ShowStarsTo12 = 1 - ShowStarsTo12;
    w.Label3Click();
    ObserverLongitudeCopy = ObserverLongitude;
    // 57
    LoadStopwatchMemory();
    w.Button2Click();
    LoadFovCircles();
    EclipticObliquity = 23.433333333333333L * PiConst / 180;
    MapClipRect.Width = w.ClientWidth();
    MapClipRect.Height = w.ClientHeight();
    // 58
    C().SetVisible("Panel3", false);
    C().SetText("Edit2", vcl::IntToStr(FovCircleArcmin[1]));
    C().SetText("Edit1", vcl::IntToStr(FovCircleArcmin[2]));
    C().SetText("Edit83", vcl::IntToStr(FovCircleArcmin[3]));
    C().SetText("Edit9", vcl::IntToStr(TimeZoneHours));
    C().SetText("Edit8", vcl::IntToStr(SummerTime));
    C().SetText("Edit7", FloatText(ObserverLongitude < 0 ? -ObserverLongitude : ObserverLongitude));
    C().SetText("Edit6", FloatText(ObserverLatitude < 0 ? -ObserverLatitude : ObserverLatitude));
    C().SetText("Panel91", ObserverLongitude >= 0 ? "E" : "W");
    C().SetText("Panel90", ObserverLatitude >= 0 ? "N" : "S");
    C().SetText("Edit10", FloatText(StarSizeMax));
    C().SetText("Edit11", FloatText(StarSizeMin));
    // 59 .. 61
    w.SetCaption(ProgramTitle);
    LoadDeepSkyCatalogues();
    LoadAsterismCaptions();
    C().SetVisible("Panel54", false);
    // 62
    if (AsteroidFileLoaded == 1) {
        for (int k = 1; k <= AsteroidNameCount; ++k) {
            MinorBodyIndex = k;
            w.Button61Click();
            AsteroidNames[k] = std::string(27, ' ');  // the name of a record not loaded is blank
        }
    }
    // 63 .. 66
    w.Button49Click();
    C().SetText("Annular.Edit3", vcl::IntToStr(SelectedComet));
    w.Button70Click();
    C().SetColour("Celvo", 0);
    w.LayoutGroup(13);
    w.Button81Click();
    C().SetVisible("Panel351", TipsAtStart == 1);
    for (const appearance::TColourTile& t : appearance::OfficeMenuTiles)
        C().SetColour(t.Control, static_cast<uint32_t>(ColourTable[t.Entry]));
    // 67 .. 70
    Astro()->ViewCentreFromAltAz();
    Caption("Label642", "LINKI - zestaw nr 1", "HYPERLINKS no. 1");
    ShowTodaysAlarm();
    w.SetTimerEnabled(5, true);
    w.SetTimerEnabled(8, true);
}

}  // namespace shell
