// The mouse on the map: a press re-centres the map on the clicked point, measures the angular
// distance to it or picks objects for the information panel; the wheel zooms; the pointer
// at the window's edges brings hidden panels in.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/commands.h"
#include "state/edited_memos.h"
#include "state/colours.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "objects/model/notes.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/columns.h"
#include "state/control_box.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/controls.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "timectl/model/time_rules.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

// The objects the information list names: none until a list has been written, as a click on
// the map reads them (Button98Click).
std::vector<std::string> ListedObjects() {
    return vcl::FileExists("./roboczy.txt") ? vcl::ReadAllLines("./roboczy.txt") : std::vector<std::string>{};
}

}  // namespace

namespace interaction {

void CentreViewOn(int x, int y) {
    // The sky under the click, read back through the map's own projection (the turn of an
    // upside-down map undone), becomes the view's direction.
    const sky::THorizontal h = skymap::TProjection::Current().ToSky(x, y);
    ViewAltitude = h.Altitude;
    if (ViewAltitude >= 90.0L) ViewAltitude = 89.9998L;
    if (ViewAltitude < 0.0L) ViewAltitude = 0.0L;

    long double v = skymap::BringIntoViewRange(h.Azimuth + 90.0L);
    if (v == 0.0L) v = 0.001L;
    if (v == 90.0L) v = 90.001L;
    ViewAzimuth = v;

    // The equatorial place of the new centre, kept off the celestial pole.
    skymap::RecomputeViewCentre(skymap::StepPoleGuard);
}

namespace {
const char* const kPolishDistance = "ODLEGŁOŚĆ = ";
const char* const kEnglishDistance = "ANGULAR DISTANCE = ";
}  // namespace

std::string DistanceCaption(long double distance, const std::string& language, const std::string& current) {
    std::string prefix;
    if (language == "polski") prefix = kPolishDistance;
    else if (language == "english") prefix = kEnglishDistance;
    else return current;
    const long double degrees = distance * 180.0L / PiConst;
    // The hundredths of the unit counted, written with the decimal sign of the language (a
    // point in English).
    auto hundredths = [&](long double count) {
        return vcl::DecimalsInLanguage(vcl::FloatToStr(static_cast<long double>(vcl::Round(count)) / 100.0L),
                                       language == "english");
    };
    if (distance >= PiConst / 180.0L) return prefix + hundredths(degrees * 100.0L) + "º";
    if (distance >= PiConst / 10800.0L) return prefix + hundredths(degrees * 6000.0L) + "`";
    return prefix + hundredths(degrees * 360000.0L) + "\"";
}

std::string DistanceCaptionInLanguage(const std::string& caption, const std::string& language) {
    const bool english = language == "english";
    if (!english && language != "polski") return caption;
    const std::string from = english ? kPolishDistance : kEnglishDistance;
    if (caption.rfind(from, 0) != 0) return caption;
    const std::string value = caption.substr(from.size());
    return (english ? kEnglishDistance : kPolishDistance) +
           (english ? vcl::DecimalsInLanguage(value, true) : vcl::PointsToCommas(value));
}

TZoomStep ZoomIn(long double scale, long double factor) {
    bool clamped = false;
    const long double v = timectl::ZoomedScale(scale, factor, true, &clamped);
    return {v, !clamped};
}

TZoomStep ZoomOut(long double scale, long double factor, long double lowerBound) {
    bool clamped = false;
    const long double v = timectl::ZoomedScale(scale, factor, false, &clamped);
    if (clamped || v < lowerBound) return {lowerBound, false};
    return {v, true};
}

}  // namespace interaction

namespace interaction {

// The program help (F1) and the five panels of its own rule; then the texts a user reads and
// scrolls: the help of the command bar, the key list (F7), the notes, the constellation
// description, the ephemeris panel with its output, the eclipse and Moon phase tables and the
// other variable-star lists.
const char* const WheelStoppingPanels[17] = {"Panel375", "Panel325", "Panel377",  "ListBox28", "Panel386", "Panel307",
                                             "Memo4",    "Memo10",   "Memo1",     "Memo17",    "Panel308", "Panel240",
                                             "Panel302", "ListBox26", "ListBox27", "ListBox30", "ListBox31"};

}  // namespace interaction

namespace {

struct TViewMemory {
    long double altitude = ViewAltitude, azimuth = ViewAzimuth, dec = CentreDec, ra = CentreRA;
    void Restore() const {
        ViewAltitude = altitude;
        ViewAzimuth = azimuth;
        CentreDec = dec;
        CentreRA = ra;
    }
};

// The blocks of a notes file for one key, added to Memo3 while InfoMode is 2 (the one block
// lookup of the objects' notes).
void AddNoteBlocks(std::string_view file, const std::string& key, const objects::TBlockStyle& style) {
    const std::vector<std::string> blocks = objects::NoteBlocks(file, key, style);
    if (InfoMode != 2 || blocks.empty()) return;
    std::vector<std::string> lines = controls::GetLines("Memo3");
    lines.insert(lines.end(), blocks.begin(), blocks.end());
    controls::SetLines("Memo3", lines);
}

}  // namespace

void TCelvoInteractionCommands::FormMouseDown(vcl::TMouseButton button, vcl::TShiftState, int x, int y) {
    TControls& c = Controls();
    TargetTitle.clear();
    LastClickX = x;
    LastClickY = y;
    c.SetVisible("Panel426", false);
    if (c.IsChecked("CheckBox81")) return;  // "przewlekanie mapy/centrowanie"
    if (PrinterColoursActive == 1 && AlwaysNightSky == 1) {
        // The print colours of an always-night sky go back to the screen colours with their
        // flag, so that the flag and the colour table agree.
        RunCommand("MapPressLeavesPrintColours");
    }
    SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    SuspendPeriodicRedraw = 1;
    switch (button) {
        case vcl::mbRight:
            if (InfoMode == 1) return;
            RightPress();
            break;
        case vcl::mbLeft:
            LeftPress(x, y);
            break;
        case vcl::mbMiddle:
            MiddlePress();
            break;
    }
    RunCommand("Button98Click");
}

// The information panel opened where the window's layout places it: along the bottom, clear
// of the object-layer panel while that shows.
void TCelvoInteractionCommands::ShowInformationPanel() {
    TControls& c = Controls();
    if (!c.IsVisible("Panel126")) RunCommand("LayOutInformationPanel");
    c.SetVisible("Panel126", true);
}

void TCelvoInteractionCommands::RightPress() {
    TControls& c = Controls();
    if (InfoMode == 0) {
        InfoMode = 2;
        CrossMode = 0;
    }
    c.SetText("Panel434", UiLanguage == "english" ? "INFORMATION - several objects - right click"
                                                  : "INFORMACJE - kilka obiektów - kliknij prawym");
    for (const char* p : {"Panel129", "Panel362", "Panel363"}) c.SetVisible(p, true);
    ListObjectsAt(LastClickX, LastClickY);
}

// The objects around a point of the map listed in Memo3 by a redraw, and the list kept while
// the panel stays open.
void TCelvoInteractionCommands::ListObjectsAt(int32_t x, int32_t y) {
    TControls& c = Controls();
    const int32_t remembered = InfoBoxSize;
    InfoBoxSize = c.GetValue("SpinEdit18");
    InfoClick = {InfoBoxSize, x, y};
    struct Restore {
        int32_t size;
        ~Restore() {
            InfoBoxSize = size;
            InfoClick.Radius = 0;
            InfoClick.Shown = true;  // the panel keeps the click's list until the next click
        }
    } restore{remembered};
    RedrawSkyMap();
    RunCommand("Label65Click");
    // The list this click made is the one the photograph button tests after it.
    vcl::WriteAnyLines("./roboczy.txt", c.GetLines("Memo3"));
}

// A click's list kept open is listed again in the language now in force: its lines are the
// redraw's, worded and with the decimal sign of the language.
void TCelvoInteractionCommands::InformationListInLanguage() {
    if (!skymap::InfoListStays(Controls().IsVisible("Panel126"))) return;
    Controls().SetText("Panel434", UiLanguage == "english" ? "INFORMATION - several objects - right click"
                                                           : "INFORMACJE - kilka obiektów - kliknij prawym");
    ListObjectsAt(InfoClick.X, InfoClick.Y);
}

void TCelvoInteractionCommands::LeftPress(int x, int y) {
    TControls& c = Controls();
    InfoClick.Shown = false;  // the view centres on the press: the list follows the centre
    SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    AlwaysNow = 0;
    c.SetVisible("ListBox26", false);
    c.SetVisible("ListBox27", false);
    TrackTarget = 0;
    c.SetText("Panel120", "0");
    if (y < 24) {
        for (const char* p : {"Panel140", "Panel282", "Panel273"}) c.SetVisible(p, true);
        for (const char* p : {"Panel461", "Panel462"}) c.SetVisible(p, CentreReadOutsFit == 1);
        c.SetVisible("Panel274", false);
    }
    skymap::SetViewGeometry(WindowClientWidth(), WindowClientHeight());
    const TViewMemory before;
    interaction::CentreViewOn(x, y);  // the projection undoes the turn of an upside-down map

    if (DistanceMeasuring.On != 0) {
        // The distance tool measures from the map centre to the click; the map stays.
        DistancePoint = {static_cast<double>(x), static_cast<double>(y)};
        const long double toRad = PiConst / 180.0L;
        long double d = 0;
        Astro()->Dis(d, CentreRA * 15.0L * toRad, CentreDec * toRad, before.ra * 15.0L * toRad, before.dec * toRad);
        c.SetText("Label108", interaction::DistanceCaption(d, UiLanguage, c.GetText("Label108")));
        c.SetVisible("Label108", true);  // closing the panel hid it
        before.Restore();
        RedrawSkyMap();
        SetTimerEnabled(interaction::RedrawOnceTimer, false);
        return;
    }

    if (c.IsVisible("Memo1")) CloseSideMemo();
    vcl::WriteAnyLines("./roboczy.txt", c.GetLines("Memo3"));
    RunCommand("Button98Click");
    if (CrossMode == 1 && std::abs(x - MapCentreX) <= InfoBoxSize && std::abs(y - MapCentreY) <= InfoBoxSize) {
        // A press inside the information box opens the descriptions of what it lists.
        before.Restore();
        OpenCrossDescriptions(x, y);
        return;
    }
    RedrawSkyMap();
    SetTimerEnabled(interaction::RedrawOnceTimer, false);
}

void TCelvoInteractionCommands::MiddlePress() {
    TControls& c = Controls();
    for (const char* p : {"Panel324", "Panel325", "Panel327", "Panel329", "Panel330", "Panel331", "Panel332",
                          "Panel317", "Panel318"})
        c.SetVisible(p, false);
    RedrawSkyMap();
    c.SetVisible("Panel339", true);
}

void TCelvoInteractionCommands::OpenCrossDescriptions(int, int y) {
    TControls& c = Controls();
    SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    ShowInformationPanel();
    c.SetVisible("Panel129", false);
    if (y < MapCentreY) PolishCrossDescriptions();
    else EnglishCrossNotes();
}

void TCelvoInteractionCommands::PolishCrossDescriptions() {
    TControls& c = Controls();
    SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    c.SetText("Panel130", UiLanguage == "english" ? "Close" : "Zamknij");  // the interface's word
    c.SetText("Panel40", "");
    RunCommand("Button25Click");
    RunCommand("Button98Click");
    if (!c.GetText("Panel40").empty()) c.SetVisible("Panel40", true);
    AddMessierNotes();
}

void TCelvoInteractionCommands::EnglishCrossNotes() {
    RunCommand("Button98Click");
    SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    controls::SetText("Panel130", UiLanguage == "english" ? "Close" : "Zamknij");  // the interface's word
    AddEnglishNotes(std::string(71, '-'));
}

void TCelvoInteractionCommands::AddMessierNotes() {
    // Each listed line scans its file anew, so an object listed twice gets its notes twice.
    // A Palomar cluster's description is already among the Polish descriptions this follows,
    // so it is not given a second time.
    for (const std::string& line : ListedObjects())
        if (objects::IsMessierLine(line))
            AddNoteBlocks("./messier_notes.txt", objects::MessierKey(line), objects::MessierBlocks);
}

void TCelvoInteractionCommands::AddEnglishNotes(const std::string& rule) {
    if (InfoMode == 2)
        controls::SetLines("Memo3", {"Observing notes of the NGC and IC objects listed - OpenNGC catalogue data "
                                      "(CC-BY-SA-4.0)",
                                      rule, std::string(6, ' ')});
    const std::vector<std::string> list = ListedObjects();
    for (const std::string& line : list)
        if (objects::IsNgcLine(line)) AddNoteBlocks("./sg_ngc_notes.txt", objects::NgcKey(line), objects::StarBlocks);
    for (const std::string& line : list)
        if (objects::IsIcNotesLine(line)) AddNoteBlocks("./sg_ic_notes.txt", objects::IcKey(line), objects::StarBlocks);
}

void TCelvoInteractionCommands::OpenDescriptions() {
    TControls& c = Controls();
    for (int timer : InformationPanelStopsTimers) SetTimerEnabled(timer, false);
    ShowInformationPanel();
    c.SetVisible("Panel129", false);
    c.SetText("Panel130", UiLanguage == "english" ? "Close" : "Zamknij");  // the interface's word
}

void TCelvoInteractionCommands::Image261Click() {
    TControls& c = Controls();
    // The descriptions are those of the objects listed last: while the memo shows what an
    // earlier command put in place of the list, the list comes back from its copy first (the
    // command saves the memo over that copy before it reads it).
    if (!objects::ListsObjects(c.GetLines("Memo3")) && vcl::FileExists("./roboczy.txt"))
        c.SetLines("Memo3", vcl::ReadAllLines("./roboczy.txt"));
    OpenDescriptions();
    c.SetText("Panel40", "");
    c.SetVisible("Panel40", false);  // shown again below for a description the user may edit
    RunCommand("Button25Click");
    AddMessierNotes();
    if (!c.GetText("Panel40").empty()) c.SetVisible("Panel40", true);
}

void TCelvoInteractionCommands::Image262Click() {
    // The notes are those of the objects the memo lists now: while it shows a list (not the
    // descriptions or notes an earlier command put in its place) its copy is brought up to
    // date first, as the Polish command does.
    const std::vector<std::string> memo = controls::GetLines("Memo3");
    if (objects::ListsObjects(memo)) vcl::WriteAnyLines("./roboczy.txt", memo);
    OpenDescriptions();
    AddEnglishNotes(" " + std::string(116, '-'));
}

void TCelvoInteractionCommands::FormMouseUp(vcl::TMouseButton, vcl::TShiftState, int, int) {
    if (!controls::IsChecked("CheckBox81")) return;
    SetTimerEnabled(interaction::PeriodicRedrawTimer, false);
    RedrawSkyMap();
}

void TCelvoInteractionCommands::FormMouseMove(vcl::TShiftState, int x, int y) {
    TControls& c = Controls();
    if (!c.IsChecked("CheckBox80") || NightVisObjMode == 1) return;
    MouseX = x;
    MouseY = y;
    const int cw = WindowClientWidth(), ch = WindowClientHeight();
    const bool english = UiLanguage == "english";
    const bool polish = UiLanguage == "polski";

    if (y > ch - 3) {  // bottom edge: the continuous information of one object
        if (InfoMode == 2) return;
        ShowInformationPanel();
        for (const char* p : {"Panel129", "Panel362", "Panel363"}) c.SetVisible(p, false);
        if (polish) c.SetText("Panel129", "Dodaj obiekt do listy");
        if (english) c.SetText("Panel129", "Add the object to the list");
        if (polish) c.SetText("Panel130", "Zamknij");
        if (english) c.SetText("Panel130", "Close");
        InfoMode = 1;
        RedrawSkyMap();
        c.SetText("Panel434", english ? "INFORMATION continuous - one object" : "INFORMACJE ciagłe - jeden obiekt");
        SetMapCursor(true);
        SetKeyPreview(false);
        SetTimerEnabled(interaction::InformationTimer, true);
    }
    if (x < 3 && y < c.GetBounds("Panel274").Height + 26) c.SetVisible("Panel274", true);
    if (x > cw - 3 && y < c.GetBounds("Panel339").Height + 26) c.SetVisible("Panel339", true);
    const TControlBox goTo = c.GetBounds("Image137");
    if (x > goTo.Left && x < goTo.Left + goTo.Width && y < 29 && c.IsVisible("Panel140") && c.IsVisible("Image137")) {
        GoToPanelTrigger = "mouse";
        Image137Click();
    }
    if (x > cw - 3 && y > c.GetBounds("Panel339").Height + 26 && y < c.GetBounds("Panel318").Height + 26) {
        c.SetVisible("Panel339", false);
        c.SetVisible("Panel318", true);
        c.SetVisible("Panel317", false);
    }
    if (x > cw - 3 && y > ch - c.GetBounds("Panel113").Height) c.SetVisible("Panel113", true);
}

void TCelvoInteractionCommands::ControlMouseMove(vcl::TShiftState shift, int x, int y) {
    if (y > WindowClientHeight() - 3) FormMouseMove(shift, x, y);
}

void TCelvoInteractionCommands::FormMouseWheelUp(vcl::TShiftState, int, int) { Wheel(true); }
void TCelvoInteractionCommands::FormMouseWheelDown(vcl::TShiftState, int, int) { Wheel(false); }

void TCelvoInteractionCommands::Wheel(bool zoomIn) {
    TControls& c = Controls();
    for (const char* p : interaction::WheelStoppingPanels)
        if (c.IsVisible(p)) return;
    if (!zoomIn) c.SetVisible("Panel426", false);
    int32_t& count = zoomIn ? WheelUpCount : WheelDownCount;
    count = count + 1;
    if (count < WheelNotchDivider) return;
    count = 0;
    ShowStarsTo12 = 0;
    c.SetText("ComboBox1", "");
    c.SetVisible("ComboBox1", false);
    DistanceLineHidden = 1;
    if (c.IsVisible("Panel41")) {  // the Jupiter-moons view zooms instead
        if (zoomIn) RunCommand("Panel50Click");
        else RunCommand("Panel51Click");
        c.SetVisible("ComboBox1", true);
        return;
    }
    if (c.IsVisible("Memo26")) {
        c.SetVisible("ComboBox1", true);
        return;
    }
    interaction::TZoomStep step;
    if (zoomIn) {
        step = interaction::ZoomIn(MapScale, WheelZoomFactor);
    } else {
        step = interaction::ZoomOut(MapScale, WheelZoomFactor, interaction::WheelLowerBound);
        if (step.Scale < 2000) UpsideDownMap = 0;
    }
    MapScale = step.Scale;
    if (step.Redraw) RedrawSkyMap();
}

void TCelvoInteractionCommands::Shape89MouseDown() {
    UpsideDownMap = 1 - UpsideDownMap;
    RedrawSkyMap();
}
