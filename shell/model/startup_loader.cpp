#include "shell/model/startup_loader.h"
#include "shell/model/window_layout.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "state/sites.h"
#include "state/colour_editor.h"
#include "state/colour_files.h"
#include "state/colours.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/commands.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "office/model/link_sets.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/deep_sky.h"
#include "shell/model/settings_file.h"
#include "shell/model/shipped_defaults.h"
#include "shell/model/startup_file_readers.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/textfile.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/satellite_events.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "state/now_request.h"
#include "core/orbit_files.h"
#include "skymap/model/status_texts.h"

bool StartupLoaderRan = false;
std::string StartupStoppedAt;

namespace shell {

namespace {

using controls::C;

// The placements the loader makes inside one of its steps.
void PlaceAtStep(TStartupWindow& w, int step) {
    layout::PlaceAtStartupStep(C(), {w.ClientWidth(), w.ClientHeight()}, step);
}

void Hide(std::initializer_list<const char*> names) {
    for (const char* n : names) controls::SetVisible(n, false);
}

// A picture the loader shows: it must exist, like every other file the loader reads.
void ShowPicture(const char* image, const char* file) {
    if (const std::string why = vcl::NotAFileReason(file); !why.empty()) throw vcl::EInOutError(why);
    controls::SetPicture(image, file);
}

bool Polish() { return UiLanguage == "polski"; }
bool English() { return UiLanguage == "english"; }

// Shows a Polish or English caption; with neither language word the caption stays.
void Caption(const char* control, const char* polish, const char* english) {
    if (Polish()) controls::SetText(control, polish);
    else if (English()) controls::SetText(control, english);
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

// Puts the shipped bytes in the place of `file`, whatever is there now (nothing, a damaged file,
// a directory) moved aside under a new name first ("./vm.cfg.damaged-20240302-213000"), which
// `kept` then gives. False, with the folder as it was, when that cannot be done (a read-only
// folder, a failed move or write).
bool PutShippedFile(const char* file, std::string_view shipped, std::string& kept) {
    namespace fs = std::filesystem;
    if (vcl::FolderReadOnly()) return false;
    fs::path path;
    try {
        // The entry itself: a link that leads out of the folder is moved aside like a file.
        path = vcl::ResolveEntry(file);
    } catch (const vcl::EInOutError&) {
        return false;
    }
    std::error_code ec;
    fs::path aside;
    if (fs::exists(fs::symlink_status(path, ec))) {
        const vcl::TSystemTime t = vcl::Clock().Now();
        char stamp[96];
        std::snprintf(stamp, sizeof stamp, ".damaged-%04u%02u%02u-%02u%02u%02u", unsigned(t.Year), unsigned(t.Month),
                      unsigned(t.Day), unsigned(t.Hour), unsigned(t.Minute), unsigned(t.Second));
        for (int n = 1; n < 100 && aside.empty(); ++n) {
            fs::path candidate = path;
            candidate += stamp + (n > 1 ? "-" + std::to_string(n) : std::string());
            if (!fs::exists(fs::symlink_status(candidate, ec))) aside = candidate;
        }
        if (aside.empty()) return false;
        fs::rename(path, aside, ec);
        if (ec) return false;
        kept = std::string(file) + aside.filename().string().substr(path.filename().string().size());
    }
    try {
        vcl::WriteFileSafely(path, shipped);
    } catch (const vcl::EInOutError&) {
        if (!aside.empty()) fs::rename(aside, path, ec);
        kept.clear();
        return false;
    }
    return true;
}

// What the start-up could not read. A step whose files only feed a panel, a list, a help
// text or a layer is optional: its error is noted, its part stays empty and the start-up
// goes on. A step whose files the map cannot do without is required: its error stops the
// start-up. A file the program itself writes with defaults (the settings, the colours, the
// home azimuth) is restorable: missing or damaged, the shipped one takes its place and the
// start-up goes on. Either way the user gets one message naming every file, at the end or at
// the stop.
class TStartupNotes {
public:
    template <typename F>
    void Optional(const char* files, F&& step) {
        std::string error;
        if (vcl::CatchFileErrors(step, error) != vcl::TFileErrorKind::None) Note(files, error);
    }
    template <typename F>
    void Required(const char* files, F&& step) {
        std::string error;
        if (vcl::CatchFileErrors(step, error) == vcl::TFileErrorKind::None) return;
        Stop(files, error);
    }
    // The damaged file is kept beside the new one; only when the shipped file cannot be put
    // in its place (or does not read either) does the start-up stop, or, for a file the map
    // can do without (`required` false), go on without it as after an optional step.
    template <typename F>
    void Restorable(const char* file, std::string_view shipped, F&& step, bool required = true) {
        std::string error;
        if (vcl::CatchFileErrors(step, error) == vcl::TFileErrorKind::None) return;
        const auto fail = [this, file, required](const std::string& why) {
            if (required) Stop(file, why);
            Note(file, why);
        };
        // Only the file's own fault gives it way: a step that failed on another file (a
        // picture it shows) fails as it would without a shipped file, the file kept as it is.
        if (error.find(file) == std::string::npos && vcl::NotAFileReason(file).empty()) return fail(error);
        std::string kept;
        if (!PutShippedFile(file, shipped, kept)) return fail(error);
        std::string again;
        if (vcl::CatchFileErrors(step, again) != vcl::TFileErrorKind::None) return fail(again);
        std::string note = "Started with the shipped defaults: " + std::string(file) + " (" + error + ")";
        if (!kept.empty()) note += "\nThe damaged file is kept as " + kept;
        restored_.push_back(note);
    }
    // An error no step caught (a handler the start-up runs failed on a file of its own): the
    // start-up stops there as at a required step, the error naming the file.
    [[noreturn]] void StopAfter(const std::string& error) { Stop("", error); }
    // At the end of a start-up that went through: one message for every file noted.
    void ReportAtEnd() const {
        if (notes_.empty() && restored_.empty()) return;
        std::string text = Restored();
        if (!notes_.empty())
            text += std::string(text.empty() ? "" : "\n\n") +
                    "These files could not be read; their panels, lists or layers stay empty:" + List();
        throw vcl::EInOutError(text);
    }

private:
    [[noreturn]] void Stop(const char* files, const std::string& error) {
        StartupStoppedAt = *files ? files : error;
        std::string text = (*files ? "The start-up stopped at " + Named(files, error, true) : "The start-up stopped: " + error) +
                           "\nNothing is saved in this run: the settings were not all read.";
        if (!notes_.empty()) text += "\n\nAlso not read:" + List();
        if (!restored_.empty()) text += "\n\n" + Restored();
        throw vcl::EInOutError(text);
    }
    // The error, naming the step's file it is about once, with its folder; a step described
    // in words is named in front of an error that names no file, and always where the
    // start-up stopped (the step is where it stopped).
    static std::string Named(const char* files, const std::string& error, bool stoppedHere = false) {
        if (error.find(files) != std::string::npos) return error;
        std::string named = error;
        bool found = false;
        const std::string list = files;
        for (size_t at = 0; at < list.size();) {
            const size_t comma = list.find(", ", at);
            const std::string file = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            at = comma == std::string::npos ? list.size() : comma + 2;
            if (file.find(' ') != std::string::npos) continue;  // a description, not a file
            if (named.find(file) != std::string::npos) {
                found = true;
                continue;
            }
            const size_t slash = file.find_last_of("/\\");
            const std::string bare = slash == std::string::npos ? file : file.substr(slash + 1);
            const size_t where = named.find(bare);
            if (bare.empty() || where == std::string::npos) continue;
            named.replace(where, bare.size(), file);
            found = true;
        }
        // In the list of what was not read, an error that names the file it is about
        // ("(./collinder_size.txt, line 1)") says it all.
        if (found || (!stoppedHere && error.find("./") != std::string::npos)) return named;
        return list + ": " + error;
    }
    // One note per file: two steps that read the same file and fail name it once (their
    // errors may name it differently), and the same error is noted once. So is a bad line
    // that two steps read (the map's layer and the start-up's loader of its catalogue),
    // whatever each made of it: a note whose every "(file, line n)" was named already is
    // left out.
    void Note(const char* files, const std::string& error) {
        const std::string note = Named(files, error);
        const bool oneFile = std::string(files).find(' ') == std::string::npos;
        const auto seen = [this](const std::string& key) {
            return std::find(noted_.begin(), noted_.end(), key) != noted_.end();
        };
        const std::vector<std::string> places = LinePlaces(note);
        const bool placesSeen = !places.empty() && std::all_of(places.begin(), places.end(), seen);
        if (seen(note) || (oneFile && seen(files)) || placesSeen) return;
        noted_.push_back(note);
        if (oneFile) noted_.push_back(files);
        noted_.insert(noted_.end(), places.begin(), places.end());
        notes_.push_back(note);
    }
    // The lines of files an error names, as "(./file.txt, line 3)".
    static std::vector<std::string> LinePlaces(const std::string& error) {
        std::vector<std::string> places;
        for (size_t at = error.find(", line "); at != std::string::npos; at = error.find(", line ", at + 1)) {
            const size_t open = error.rfind(" (", at), close = error.find(')', at);
            if (open == std::string::npos || close == std::string::npos) continue;
            const std::string place = error.substr(open + 1, close - open);
            if (place.find('\n') == std::string::npos) places.push_back(place);
        }
        return places;
    }
    std::string List() const {
        std::string text;
        for (const auto& n : notes_) text += "\n" + n;
        return text;
    }
    std::string Restored() const {
        std::string text;
        for (const auto& r : restored_) text += (text.empty() ? "" : "\n") + r;
        return text;
    }
    std::vector<std::string> notes_, noted_, restored_;
};

}  // namespace

void LoadLanguageTexts() {
    LoadEphemerisHelp();
    JupiterPanelCaptions();
    LoadLanguageLists();
    LoadHelpTexts();
}

void LoadAsteroidRecords(const std::string& path) {
    MinorBodyElements.assign(1, TMinorBodyElements{});
    AsteroidNumberIndex.Build(nullptr, 0);
    AsteroidCount = 0;
    std::vector<TMinorBodyElements> records(1);
    vcl::TextFile f;
    f.Assign(path);
    f.Reset();
    for (int k = 0; k < AsteroidHeaderLines && !f.Eof(); ++k) f.ReadLn();
    TMinorBodyElements r;
    while (!f.Eof()) {
        const std::string line = f.ReadLn();
        // A line that does not convert is dropped; only the table's capacity ends the reading.
        if (!orbits::ParseAsteroidLine(line, r)) continue;
        if (static_cast<int32_t>(records.size()) > AsteroidCapacity) break;
        records.push_back(std::move(r));
    }
    f.Close();
    // A read error above leaves the table empty: nothing half read is used.
    MinorBodyElements = std::move(records);
    AsteroidCount = static_cast<int32_t>(MinorBodyElements.size()) - 1;
    AsteroidNumberIndex.Build(MinorBodyElements.data() + 1, static_cast<size_t>(AsteroidCount));
}

void FormCreate(TStartupWindow& window) {
    // Temporary files a killed write of an earlier run left behind.
    vcl::RemoveStaleTemporaries();
    AsteroidFilePath = "./MPCORBcr.dat";
    controls::SetText("Edit54", AsteroidFilePath);
    controls::SetVisible("Panel250", false);
    if (vcl::FileExists(AsteroidFilePath)) {
        AsteroidFileLoaded = 1;
        controls::SetText("Label390", "Max = 0");
        LoadAsteroidRecords(AsteroidFilePath);
    } else {
        AsteroidFileLoaded = 0;
        ShowAsteroids = 0;
        AsteroidCount = 0;
        window.ShowAsteroidNotice();
    }
    // The number field takes asteroid numbers, and an orbit file may hold only some of them:
    // the bound it shows is the highest number in the file, not the count of its records.
    int32_t highest = 0;
    for (int32_t k = 1; k <= AsteroidCount; ++k) highest = std::max(highest, MinorBodyElements[k].Number);
    controls::SetText("Label390", "Max = " + vcl::IntToStr(highest));
}

bool FormActivate(TStartupWindow& window) {
    if (StartupLoaderRan) return false;
    StartupLoaderRan = true;
    try {
        RunStartupLoader(window);
        // The loading's read buffers and its worker threads' pools are freed: their pages
        // go back to the system rather than stay with the program for its whole run.
        vcl::ReleaseFreeMemory();
    } catch (...) {
        // Whatever stopped the start-up, the cover over the window goes: the window stays usable.
        controls::SetVisible("Panel54", false);
        throw;
    }
    return true;
}

void ResetStartup() {
    StartupLoaderRan = false;
    StartupStoppedAt.clear();
    vcl::ForgetLoaded();
}

namespace {

void RunStartupSteps(TStartupWindow& w, TStartupNotes& n);

}  // namespace

void RunStartupLoader(TStartupWindow& w) {
    TStartupNotes n;
    std::string error;
    try {
        RunStartupSteps(w, n);
    } catch (const std::exception& e) {
        if (!StartupStoppedAt.empty()) throw;  // a stop of a step, with its message
        error = e.what();
        if (error.empty()) error = "Unknown error";
    }
    if (!error.empty()) n.StopAfter(error);
    n.ReportAtEnd();
}

namespace {

void RunStartupSteps(TStartupWindow& w, TStartupNotes& n) {
    // 1
    BigClockTop = 34;
    EphemerisAvailable = 0;
    // 2
    GoToPanelTrigger = "mouse";
    w.LayoutGroup(1);
    n.Optional("mini_foto.jpg", [] { ShowPicture("Image409", "mini_foto.jpg"); });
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
    PlaceAtStep(w, 4);
    // 5, 6
    WriteFilmCaptionDefaults();
    w.LayoutGroup(2);
    n.Optional("./napisy.txt", ReadFilmCaptions);
    // 7
    IridiumFlare.CentreOnce = 0;
    PlaceAtStep(w, 7);
    w.PlaceSecondaryWindows();
    n.Optional("./PRIVATE/memo.txt", LoadDiary);
    controls::SetLines("Memo27", {});
    CurrentCardFile = 1;
    QuietEclipseList = 0;
    w.LayoutGroup(3);
    // 8 .. 15
    n.Optional("./aktu.txt", NormaliseNews);
    n.Optional("the ephemeris help", LoadEphemerisHelp);
    n.Optional("./efemerydy_5.txt", LoadEphemerisTracks);
    n.Optional("./PRIVATE/horuser.txt", LoadSiteSlots);
    n.Optional("the constellation abbreviations", LoadConstellationAbbrevs);
    n.Optional("./home_key.txt, ./w_key.txt", LoadKeyPresets);
    n.Optional("the satellite pass files", LoadSatellitePassFiles);
    UpsideDownMap = 0;
    TipsShownCount = 0;
    CrossMode = 0;
    CcdFrame.Angle = 0;
    n.Optional("./konstelacje_languages.txt, ./ccd.txt", LoadChooserLists);
    // 16 .. 21
    n.Optional("the sky photo frames", LoadSkyPhotoFrames);
    n.Optional("the cluster sizes", LoadClusterSizes);
    n.Optional("./net_link.txt", LoadNetLinks);
    n.Optional("the summer time periods", LoadSummerTimePeriods);
    n.Optional("./links1.txt", [] { office::LoadLinkSet(1); });
    TimePanelLift = 0;
    n.Optional("./ccd_cfg.txt", LoadCcdConfig);
    // 22
    n.Optional("the meteor showers", LoadMeteorShowers);
    SuspendPeriodicRedraw = 0;
    KeepTimer8 = 0;
    TipShownPol.assign(static_cast<size_t>(TipCountPol) + 1, 0);
    TipShownEng.assign(static_cast<size_t>(TipCountEng) + 1, 0);
    // 23
    PlaceAtStep(w, 23);
    n.Optional("./corvax.txt", LoadMenuOffset);
    n.Optional("./tips.txt", LoadTipsFlag);
    n.Restorable("./prefazy.txt", ShippedHomeAzimuth(), LoadWheelAndHomeAzimuth, false);
    n.Optional("the tips", LoadTips);
    TipShownPol.assign(static_cast<size_t>(TipCountPol) + 1, 0);
    TipShownEng.assign(static_cast<size_t>(TipCountEng) + 1, 0);
    n.Optional("./hd.txt", LoadHdSizes);
    n.Optional("./celvo2.txt", LoadSavedWindowGeometry);
    n.Optional("./startmax.txt", LoadStartChoices);
    ApplyStartModeChoices();
    w.ApplyStartWindowChoices();
    // 24
    RunCommand("Button79Click");
    controls::SetColour("Panel54", 0);
    controls::SetColour("Panel23", 0);
    controls::SetVisible("Panel54", true);
    n.Optional("the variable star lists", LoadVariableStarLists);
    w.LayoutGroup(4);
    // 25 .. 28
    n.Optional("./jezyk.txt", LoadConstellationLanguage);
    n.Optional("the Mira list", LoadMiraLines);
    n.Required("the bright star catalogue", LoadBrightStars);
    w.LayoutGroup(5);
    BuildTimeStepTable();
    PlaceAtStep(w, 28);
    n.Optional("the horizon editor help", LoadHorizonEditHelp);
    n.Optional("./links.txt", LoadOfficeLinks);
    // 29
    StarMagnitudeLimit = 8.0L;
    controls::SetText("Label216", "11");
    ShowEphemeris = 0;
    n.Optional("the comet list", LoadComets);
    SelectedComet = 1;
    SelectedBody = 1;
    n.Optional("./unreal_sky.jpg", [] { ShowPicture("Image99", "./unreal_sky.jpg"); });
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
    RunCommand("Button72Click");
    ShowStarsTo12Lamp = 1;
    n.Optional("./iglica.txt, ./conjunctions.txt", LoadLandmarkAndConjunctions);
    UserConjunctionStarName = "ksi Sgr";
    UserConjunctionStarRA = 18.962161037L;
    UserConjunctionStarDec = -21.10662433L;
    Hide({"Panel251", "Panel252", "Panel253", "Panel254", "Panel255", "Panel258"});
    {
        // The eclipse list is filled quietly; a table that cannot be read is reported when
        // the user opens the list.
        std::string unread;
        vcl::CatchFileErrors([] { RunCommand("Panel242Click"); }, unread);
    }
    w.LayoutGroup(7);
    EditedColourSlot = 1;
    Hide({"Memo7", "Label349"});
    w.SetTimerEnabled(10, false);
    Hide({"Label240", "Panel248", "Panel251"});
    AnimationOn = 0;
    Hide({"Memo10"});
    // 31, 32
    n.Optional("the eclipse tables", LoadEclipseTables);
    PrinterColoursActive = 0;
    n.Optional("the site files", LoadSiteTitles);
    DisplayedHorizon.reset();  // the map takes "./horizon.txt" as this start finds it
    w.LayoutGroup(8);
    // 33
    NightVisObjMode = 0;
    TrackTarget = 0;
    controls::SetText("Panel120", "0");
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
    NowRequestOff();
    PulsarMinScale = 350;
    Hide({"Panel105"});
    controls::SetText("Label183", "1 min");
    ShowUserObjects = 0;
    controls::SetText("ComboBox1", "k");
    PlaceAtStep(w, 33);
    // 34 .. 36
    n.Optional("the constellation boundaries", LoadConstellationBoundaries);
    n.Optional("./user_list.txt", LoadUserList);
    DistanceMeasuring = TDistanceMeasuring{};
    DistancePoint = TPointXY{-90, -90};
    AlwaysNow = 1;
    w.LayoutGroup(10);
    // 37
    Hide({"Panel85", "Panel92"});
    n.Optional("./planetary_conjunction.txt, ./lista_dat.txt", LoadDateLists);
    Hide({"Panel38", "Panel41", "Panel64"});
    // 38 .. 42
    SatelliteZoom = 1.0;
    JupiterUpsideDown = 1;
    JupiterLabelsOn = 1;
    TextSearchActive = 0;
    n.Optional("the Great Red Spot transits", LoadGrsTransits);
    n.Optional("the hints", [] { LoadHintTable("polski"); });
    JupiterPanelCaptions();
    controls::SetVisible("Panel14", false);
    PlaceAtStep(w, 40);
    w.SetTimerEnabled(1, false);
    w.SetTimerEnabled(3, false);
    w.SetTimerEnabled(2, false);
    n.Optional("the language lists", LoadLanguageLists);
    w.FitEphemerisWindow();
    w.LayoutGroup(11);
    // 43, 44
    n.Required("the star zone files", LoadStarZones);
    ShowDescriptions = 0;
    Hide({"Panel7", "Panel3", "Label43", "Label44", "Edit10", "Edit11"});
    StarLabelSwitch = 0;
    const int32_t galaxies = DsoTypeFilter.Galaxies;
    DsoTypeFilter = TDsoTypeFilter{};
    DsoTypeFilter.Galaxies = galaxies;
    // 45 .. 48
    n.Optional("the help texts", LoadHelpTexts);
    n.Required("the display mode's pictures", [] { RunCommand("Label4Click"); });
    controls::SetVisible("Panel10", false);
    PlaceAtStep(w, 47);
    n.Restorable(SettingsFile, ShippedSettings(), ReadSettingsValues);
    n.Optional("the star information", LoadStarInfoMemo);
    // The language is known only now: the texts chosen by it before this point are shown
    // again for it (on the first activation they found no language and stayed empty).
    n.Optional("the texts of the language", LoadLanguageTexts);
    // 49, 50
    ColourSet = 1;
    n.Restorable(FirstColourFile, ShippedColours(), LoadStartUpColours);
    for (const char* p : {"Mapa.Panel1", "Mapa.Panel3", "Mapa.Panel7"})
        controls::SetColour(p, static_cast<uint32_t>(ColourTable[114]));
    n.Required("the display mode's pictures", [] { RunCommand("Button4Click"); });
    RunCommand("Button79Click");
    n.Optional("the button pictures", [] { RunCommand("Button80Click"); });
    // 51 .. 53
    SpareOverlayFlag = 1;
    n.Optional("the help texts", LoadHelpTextsWithFallback);
    w.LayoutGroup(12);
    Caption("Label324", "Włącz zawsze tryb nocny <--", "Turn on night mode <--");
    LiveMode = 0;
    w.SetTimerEnabled(4, false);
    if (Polish() || English()) controls::SetText("Panel214", YesNo(LiveMode == 1));
    // 54
    n.Optional("the texts of the language", [] { RunCommand("Button49Click"); });
    controls::SetColour("Shape10", SpareOverlayFlag == 1 ? 0x008855 : 0x000045);
    controls::SetText("Edit26", vcl::IntToStr(ClockFontSize));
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
        for (const auto& i : indicators) controls::SetText(i.panel, YesNo(i.flag == 1));
    }
    Caption("Label353", "Włącz animację", "Turn on animation");
    // 56: the two restored toggles; the second one draws the first frame, at the clock time.
    // A layer that cannot draw reports its file from the redraw; the start-up goes on.
    CylindricalProjection = 1 - CylindricalProjection;
    n.Optional("the map", [] { RunCommand("Label87Click"); });
    ShowStarsTo12 = 1 - ShowStarsTo12;
    n.Optional("the map", [] { RunCommand("Label3Click"); });
    // 57
    n.Optional("./pamiec.txt", LoadStopwatchMemory);
    RunCommand("Button2Click");
    n.Optional("./pole_minuty.txt", LoadFovCircles);
    EclipticObliquity = 23.433333333333333L * PiConst / 180;
    MapClipRect.Width = w.ClientWidth();
    MapClipRect.Height = w.ClientHeight();
    // 58
    controls::SetVisible("Panel3", false);
    controls::SetText("Edit2", vcl::IntToStr(FovCircleArcmin[1]));
    controls::SetText("Edit1", vcl::IntToStr(FovCircleArcmin[2]));
    controls::SetText("Edit83", vcl::IntToStr(FovCircleArcmin[3]));
    // The sides first: each coordinate field written names the place by what the fields and
    // switches hold together, and a field read against a switch not yet set would name a
    // site west or south "własna pozycja" (the settings' next save writing that name over it).
    controls::SetText("Panel91", ObserverLongitude >= 0 ? "E" : "W");
    controls::SetText("Panel90", ObserverLatitude >= 0 ? "N" : "S");
    controls::SetText("Edit9", vcl::IntToStr(TimeZoneHours));
    controls::SetText("Edit8", vcl::IntToStr(SummerTime));
    controls::SetText("Edit7", FloatText(ObserverLongitude < 0 ? -ObserverLongitude : ObserverLongitude));
    controls::SetText("Edit6", FloatText(ObserverLatitude < 0 ? -ObserverLatitude : ObserverLatitude));
    controls::SetText("Edit10", FloatText(StarSizeMax));
    controls::SetText("Edit11", FloatText(StarSizeMin));
    // 59 .. 61
    w.SetCaption(skymap::WindowCaption(UiLanguage));  // the title in the language just read
    for (const TDeepSkyCatalogue& c : DeepSkyCatalogues) n.Optional(c.File, c.Load);
    n.Optional("the asterism captions", LoadAsterismCaptions);
    controls::SetVisible("Panel54", false);
    // 62
    // The names of the first records: nothing is computed for them, and no record past the
    // file's count is read.
    for (int k = 1; k <= AsteroidNameCount; ++k)
        AsteroidNames[k] = AsteroidFileLoaded == 1 && k <= AsteroidCount ? MinorBodyElements[static_cast<size_t>(k)].Name
                                                                         : std::string();
    // 63 .. 66
    n.Optional("the texts of the language", [] { RunCommand("Button49Click"); });
    controls::SetText("Annular.Edit3", vcl::IntToStr(SelectedComet));
    n.Optional("./lista_dat.txt", [] { RunCommand("Button70Click"); });
    controls::SetColour("Celvo", 0);
    w.LayoutGroup(13);
    n.Optional("the tips", [] { RunCommand("Button81Click"); });
    controls::SetVisible("Panel351", TipsAtStart == 1);
    ColourOfficeTiles();
    // 67 .. 70
    Astro()->ViewCentreFromAltAz();
    Caption("Label642", "LINKI - zestaw nr 1", "HYPERLINKS no. 1");
    n.Optional("./PRIVATE/memo.txt", ShowTodaysAlarm);
    w.SetTimerEnabled(5, true);
    w.SetTimerEnabled(8, true);
}

}  // namespace

}  // namespace shell
