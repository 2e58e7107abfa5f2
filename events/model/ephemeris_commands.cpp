// The handlers of the ephemeris panel Panel308: opening, computation, save step and the
// small controls. The positions and texts come from events/model/ephemeris.h.
#include <algorithm>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "events/model/conjunctions.h"
#include "events/model/ephemeris.h"
#include "core/commands.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "core/orbit_files.h"

namespace {

const char* const SlotRadios[] = {"", "RadioButton23", "RadioButton24", "RadioButton25", "RadioButton26",
                                  "RadioButton27"};
const char* const SlotNameEdits[] = {"", "Edit97", "Edit98", "Edit99", "Edit100", "Edit101"};
const char* const EphemerisConfig = "./efem.cfg";
const char* const TrackFile = "./efemerydy_5.txt";

std::string EphemerisTwo(double v) {
    const int n = static_cast<int>(v);
    return (n < 10 ? "0" : "") + vcl::IntToStr(n);
}

// "YYYY MM DD  hh:mm" (or with "-" between the date's pieces) of a Julian day in UT.
std::string UtStartText(double jd, const char* dateSeparator) {
    const TWorkDateTime d = DateTimeOfJulianDay(jd);
    return vcl::IntToStr(static_cast<int>(d.Year)) + dateSeparator + EphemerisTwo(d.Month) + dateSeparator + EphemerisTwo(d.Day) +
           "  " + EphemerisTwo(d.Hour) + ":" + EphemerisTwo(d.Minute);
}

void ShowEphemerisError(bool shown) {
    controls::SetText("Label698", UiLanguage == "english" ? "Error" : "Błąd");
    controls::SetVisible("Label698", shown);
}

// The kind radio checked on the panel.
events::TEphemerisKind CheckedKind(std::string& radio) {
    if (controls::IsChecked("RadioButton12")) {
        radio = "RadioButton12";
        return events::TEphemerisKind::Asteroid;
    }
    if (controls::IsChecked("RadioButton19")) {
        radio = "RadioButton19";
        return events::TEphemerisKind::Comet;
    }
    radio = "RadioButton11";
    return events::TEphemerisKind::Planet;
}

}  // namespace

void TCelvoEventCommands::RadioButton23Click() { EphemerisSlot = 1; }
void TCelvoEventCommands::RadioButton24Click() { EphemerisSlot = 2; }
void TCelvoEventCommands::RadioButton25Click() { EphemerisSlot = 3; }
void TCelvoEventCommands::RadioButton26Click() { EphemerisSlot = 4; }
void TCelvoEventCommands::RadioButton27Click() { EphemerisSlot = 5; }

void TCelvoEventCommands::TakeCheckedSlot() {
    for (int s = 1; s <= EphemerisTrackSlots; ++s)
        if (controls::IsChecked(SlotRadios[s])) EphemerisSlot = s;
}

namespace {

// The name of the selected asteroid or comet, from the record a computation reads; `shown`
// (the name last computed) where none is selected.
std::string SelectedAsteroidName(const std::string& shown) {
    if (SelectedAsteroid >= 1 && SelectedAsteroid <= AsteroidCount &&
        SelectedAsteroid < static_cast<int32_t>(MinorBodyElements.size()))
        return MinorBodyElements[static_cast<size_t>(SelectedAsteroid)].Name;
    return shown;
}
std::string SelectedCometName(const std::string& shown) {
    const std::vector<TCometElements>& comets = CometElements();
    if (SelectedComet >= 1 && SelectedComet < static_cast<int32_t>(comets.size()))
        return comets[static_cast<size_t>(SelectedComet)].Name;
    return shown;
}

}  // namespace

void TCelvoEventCommands::OpenEphemerisPanel() {
    // The names of the selected comet and asteroid for the kind radios.
    MinorBodyIndex = SelectedComet;
    controls::SetText("Label436", "No. " + vcl::IntToStr(SelectedComet));
    MinorBodyNameText = SelectedCometName(MinorBodyNameText);
    MinorBodyIndex = SelectedAsteroid;
    CurrentAsteroidName = SelectedAsteroidName(CurrentAsteroidName);
    // (the radios take the names here: a redraw between writes the two globals anew)
    const std::string asteroid = CurrentAsteroidName, comet = MinorBodyNameText;

    const events::TEphemerisSettings s = events::ReadEphemerisSettings(EphemerisConfig);
    controls::SetText("Edit79", s.Start);
    controls::SetText("Edit80", s.Steps);
    controls::SetText("Edit81", s.StepDays);
    controls::SetText("Edit82", s.LabelEvery);
    controls::SetChecked("CheckBox24", s.Marks);
    controls::SetChecked("CheckBox25", s.Labels);
    controls::SetChecked("CheckBox26", s.Line);
    if (s.Format >= 1 && s.Format <= 3) controls::SetChecked("RadioButton" + vcl::IntToStr(19 + s.Format), true);

    controls::SetText("RadioButton12", asteroid);
    controls::SetText("RadioButton19", comet);
    const int entry = SelectedBody == 0 ? 10 : SelectedBody == 10 ? 11 : SelectedBody;
    controls::SetText("RadioButton11", entry >= 1 && entry <= 11 ? BodyNames[entry] : std::string());
    ShowEphemerisError(false);
}

void TCelvoEventCommands::Panel298Click() {
    OpenEphemerisPanel();
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    RedrawSkyMap();
    controls::SetVisible("Panel308", true);
}

void TCelvoEventCommands::Image156Click() {
    OpenEphemerisPanel();
    // The start field is read as UT: the displayed instant goes in as its UT date and time.
    controls::SetText("Edit79", UtStartText(static_cast<double>(CurrentJD), " "));
    controls::SetVisible("Panel308", true);
}

void TCelvoEventCommands::Panel313Click() {
    TakeCheckedSlot();
    const int slot = std::clamp<int>(EphemerisSlot, 1, EphemerisTrackSlots);
    std::string radio;
    const events::TEphemerisKind kind = CheckedKind(radio);
    // The slot is named after the record its points are computed from.
    const std::string name = kind == events::TEphemerisKind::Asteroid ? SelectedAsteroidName(controls::GetText(radio))
                             : kind == events::TEphemerisKind::Comet  ? SelectedCometName(controls::GetText(radio))
                                                                      : controls::GetText(radio);
    const std::string previousName = controls::GetText(SlotNameEdits[slot]);
    controls::SetText(SlotNameEdits[slot], name);
    ShowEphemerisError(false);

    // Every number first: a field that does not convert ends here with the slot unchanged.
    const int32_t steps = vcl::StrToInt(controls::GetText("Edit80"));
    const int32_t stepDays = vcl::StrToInt(controls::GetText("Edit81"));
    const int32_t labelEvery = vcl::StrToInt(controls::GetText("Edit82"));
    if (!events::StepCountAllowed(steps)) {
        ShowEphemerisError(true);
        return;
    }
    events::TEphemerisRequest request;
    request.Kind = kind;
    request.Body = SelectedBody;
    request.Index = kind == events::TEphemerisKind::Asteroid ? SelectedAsteroid : SelectedComet;
    request.Site = DisplayedSite();
    const double jd0 = events::StartJulianDay(controls::GetText("Edit79"));
    const bool earth = kind == events::TEphemerisKind::Planet && SelectedBody == 3;
    // An asteroid or comet that cannot be placed has no table.
    if (kind != events::TEphemerisKind::Planet && !events::EphemerisRequestUsable(request, jd0)) {
        ShowEphemerisError(true);
        return;
    }

    // The points first, behind the panel's progress: a computation stopped before its end (the
    // panel or the window closed) leaves the slot, the table and the file as they were.
    const int32_t pointCount = std::max(20 * steps + 1, 0);
    const double stepLength = static_cast<double>(vcl::StrToFloat(vcl::PointsToCommas(controls::GetText("Edit81"))));
    std::vector<TEphemerisPoint> points;
    if (!earth) {
        events::TSearchProgress progress{0.0};
        if (!RunSearch("EphemerisProgress", progress, [&](const std::atomic<bool>& cancel) {
                points = events::ComputeEphemerisPoints(request, jd0, stepLength, pointCount, 0, &progress, &cancel);
            })) {
            controls::SetText(SlotNameEdits[slot], previousName);
            return;
        }
    }

    TEphemerisTrack& track = EphemerisTrack[slot];
    track.Steps = steps;
    track.StepDays = stepDays;
    track.LabelEvery = labelEvery;
    track.Name = name;
    controls::SetLines("Memo12", {});
    EphemerisSavedJD = CurrentJD;
    EphemerisComputed = true;
    ShowEphemeris = 1;
    EphemerisAvailable = 1;
    controls::SetText("Mapa.Edit2", name);
    controls::SetChecked("Mapa.CheckBox15", true);

    EphemerisPointCount = 20 * steps + 1;
    if (!earth) {
        std::vector<std::string> table;
        table.reserve(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            track.Points[i + 1] = points[i];
            table.push_back(events::EphemerisTableLine(kind, points[i], request.Index));
        }
        track.PointCount = static_cast<int32_t>(points.size());
        // Shown with the decimal sign of the language; the file keeps the table's points.
        std::vector<std::string> shown = table;
        for (std::string& line : shown) line = vcl::NumberInLanguage(line, UiLanguage == "english");
        controls::SetLines("Memo12", shown);
        vcl::WriteAllLines("./ephemeris.txt", table);
    } else {
        track.PointCount = 0;
    }

    // The table leaves the displayed instant alone; the clock procedure shows it again with
    // the new track.
    Astro()->Button73Click();
    Panel314Click();
}

void TCelvoEventCommands::Panel314Click() {
    TrackLabelInterval = vcl::StrToInt(controls::GetText("Edit82"));
    events::TEphemerisSettings s;
    s.Start = controls::GetText("Edit79");
    s.Steps = controls::GetText("Edit80");
    s.StepDays = controls::GetText("Edit81");
    s.Marks = controls::IsChecked("CheckBox24");
    s.Labels = controls::IsChecked("CheckBox25");
    s.Line = controls::IsChecked("CheckBox26");
    s.Format = controls::IsChecked("RadioButton20") ? 1 : controls::IsChecked("RadioButton21") ? 2 : controls::IsChecked("RadioButton22") ? 3 : 0;
    vcl::WriteAllLines(EphemerisConfig, events::EphemerisSettingsLines(s));
    vcl::WriteAllLines(TrackFile, events::TrackFileLines(&EphemerisTrack[0]));
    // Before any computation there is no saved instant: the displayed one stays.
    if (EphemerisComputed) {
        Astro()->ShowInstant(static_cast<double>(EphemerisSavedJD));
    } else {
        RedrawSkyMap();
    }
}

void TCelvoEventCommands::Image174Click() {
    ShowEphemeris = 1 - ShowEphemeris;
    RedrawSkyMap();
}

void TCelvoEventCommands::Image257Click() {
    controls::SetVisible("Panel308", false);
    RedrawSkyMap();
}

void TCelvoEventCommands::Image317Click() {
    controls::SetVisible("Panel308", false);
    GoToPanelTrigger = "mouse";
    RunCommand("Image137Click");  // the GoTo panel
}

void TCelvoEventCommands::Label687Click() {
    const std::string start = controls::GetText("Edit79");
    controls::SetText("Edit79", start.substr(0, std::min<size_t>(10, start.size())) + "  00:00");
}

void TCelvoEventCommands::Panel322Click() {
    // The clock's instant of the last "now" request, in UT as the field is read.
    controls::SetText("Edit79", UtStartText(NowJD, "-"));
}

void TCelvoEventCommands::Label696Click() { controls::SetLines("Memo12", {}); }

void TCelvoEventCommands::Label603Click() { shell::LoadEphemerisHelp(); }
