// Next rise, transit and set: the scan of the map centre (Button18Click) with its texts and
// the altitude chart, the Sun and Moon jumps by whole minutes and the jumps of the object at
// the map centre to the instants of the scan's texts.
#include <string>

#include "core/commands.h"
#include "core/annual_handoff.h"
#include "core/apparent_places.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/rise_set_scan.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "events/model/rise_set_texts.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/anchors.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/now_request.h"

namespace {

// The map centre as the user asked for it: a GoTo target below the horizon while the view
// looks at the horizon over it, else CentreRA/CentreDec.
TAskedCentre MapCentrePlace() {
    if (const std::optional<TAskedCentre> asked = BelowHorizonCentre()) return *asked;
    return {CentreRA, CentreDec};
}

// The body the map follows (its own track), else the fixed point at the map centre.
sky::TRiseSetTarget MapCentreTarget() {
    sky::TRiseSetTarget target;
    if (TrackTarget == 1) {
        const int entry = BodyEntryOfName(TrackTargetName);
        if (entry >= 1 && entry <= 9) target.Body = entry;
        else if (entry == 10) target.Body = sky::BodySunNumber;
        else if (entry == 11) target.Body = sky::BodyMoonNumber;
    }
    if (target.Body < 0) {
        const TAskedCentre centre = MapCentrePlace();
        target.Direction = sky::UnitFromRaDec(static_cast<double>(centre.RaHours), static_cast<double>(centre.DecDegrees));
    }
    return target;
}

// The events as the clock shows them: to the whole second.
sky::TRiseSetTimes NearestSeconds(sky::TRiseSetTimes t) {
    for (double* jd : {&t.Rise, &t.Set, &t.Transit})
        if (*jd != 0) *jd = sky::NearestSecond(*jd);
    return t;
}

}  // namespace

void TCelvoEventCommands::KeepSummerTimeCaption() {
    controls::SetText("Edit8", SummerTime == 1 ? "1" : "0");
    RedrawSkyMap();
}

void TCelvoEventCommands::Button18Click() {
    // The scan starts at the displayed instant and site, read once; the chart is handed the
    // same frame and draws its UT day. Neither moves the displayed instant: only a time the
    // user picks in the chart does.
    const sky::TSkyFrame shown = DisplayedSkyFrame();
    const sky::TRiseSetTimes found =
        NearestSeconds(sky::NextRiseSet(MapCentreTarget(), shown.Site(), shown.Instant().UT, 1.0));
    RiseSetScan.RiseJD = found.Rise;
    RiseSetScan.SetJD = found.Set;
    RiseSetScan.AzimuthCrossJD = found.Transit;

    const bool english = UiLanguage == "english";
    if (english || UiLanguage == "polski") {
        controls::SetText("Label68", events::RiseSetCaption(events::TRiseSetText::Rise, found.Rise, english));
        controls::SetText("Label69", events::RiseSetCaption(events::TRiseSetText::Set, found.Set, english));
        controls::SetText("Label70", events::RiseSetCaption(events::TRiseSetText::Transit, found.Transit, english));
    }

    RunCommand("DropStayOnTop");
    SavedViewAltitude = ViewAltitude;
    SavedViewAzimuth = ViewAzimuth;
    ChartTimePicked = 0;
    if (ChartOnRiseSet == 1 && AltitudeChartWindow() != nullptr) AltitudeChartWindow()->ShowModal(shown);
    // Closed without a pick, the view looks where it looked before (the chart draws with
    // the azimuth brought into its range).
    if (ChartTimePicked == 0) {
        ViewAltitude = SavedViewAltitude;
        ViewAzimuth = SavedViewAzimuth;
    }
    SummerTime = SummerTimeAt(static_cast<double>(CurrentJD));
    controls::SetText("Edit8", SummerTime == 1 ? "1" : "0");
    RedrawSkyMap();
}

void TCelvoEventCommands::Panel24Click() {
    controls::SetVisible("Panel24", false);
    RedrawSkyMap();
}

// The Sun (body 0) or the Moon (10): rise (0), transit (1) or set (2), searched up to
// 1702 minutes ahead; nothing found leaves the instant.
void TCelvoEventCommands::BodyJump(int body, int event) {
    const sky::TSkyFrame shown = DisplayedSkyFrame();
    const sky::TRiseSetTimes found =
        NearestSeconds(sky::NextRiseSet({body, {}}, shown.Site(), shown.Instant().UT, 1702.0 / 1440.0));
    const double jd = event == 0 ? found.Rise : event == 1 ? found.Transit : found.Set;
    AnchorOnBody(body == sky::BodySunNumber ? 10 : 11);
    controls::SetVisible("Panel54", false);
    controls::SetColour("Panel54", 0);
    // The clock writes the local time in the summer time of the instant found and applies
    // it; the view follows the anchored body.
    Astro()->ShowInstant(jd != 0 ? jd : shown.Instant().UT);
}

void TCelvoEventCommands::Label557Click() { BodyJump(sky::BodySunNumber, 0); }
void TCelvoEventCommands::Label558Click() { BodyJump(sky::BodySunNumber, 1); }
void TCelvoEventCommands::Label559Click() { BodyJump(sky::BodySunNumber, 2); }
void TCelvoEventCommands::Label562Click() { BodyJump(sky::BodyMoonNumber, 0); }
void TCelvoEventCommands::Label561Click() { BodyJump(sky::BodyMoonNumber, 1); }
void TCelvoEventCommands::Label560Click() { BodyJump(sky::BodyMoonNumber, 2); }

void TCelvoEventCommands::Panel425Click() {
    ChartOnRiseSet = 0;
    Button18Click();
    FillObjectJumpLabels();
    controls::SetVisible("Panel426", true);
    RunCommand("PlaceBelowHorizonNotice");  // a notice of the centre under the horizon, shown, moves below
    ChartOnRiseSet = 1;
}

namespace {
const char* const ObjectJumpLabels[3] = {"Label650", "Label651", "Label652"};  // rise, transit, set
}  // namespace

// The captions of the scan just run, with the instants they were written from.
void TCelvoEventCommands::FillObjectJumpLabels() {
    const char* const scanned[3] = {"Label68", "Label70", "Label69"};
    const long double found[3] = {RiseSetScan.RiseJD, RiseSetScan.AzimuthCrossJD, RiseSetScan.SetJD};
    for (int i = 0; i < 3; ++i) {
        controls::SetText(ObjectJumpLabels[i], controls::GetText(scanned[i]));
        ObjectJumpEvents[i] = {controls::GetText(ObjectJumpLabels[i]), static_cast<double>(found[i])};
    }
}

void TCelvoEventCommands::ObjectJump(int event) {
    // The jump labels hold the scan of the centre as the panel was opened; the panel closes
    // at the next press on the map. Run from elsewhere (the film panel's "next transit")
    // with the panel closed, their texts may be empty or belong to another centre: scan the
    // centre now.
    if (!controls::IsVisible("Panel426")) {
        const int32_t chart = ChartOnRiseSet;
        ChartOnRiseSet = 0;
        Button18Click();
        ChartOnRiseSet = chart;
        FillObjectJumpLabels();
    }
    const std::string caption = controls::GetText(ObjectJumpLabels[event]);
    const TAskedCentre centre = MapCentrePlace();
    const long double ra = centre.RaHours, dec = centre.DecDegrees;
    SummerTime = SummerTimeAt(static_cast<double>(CurrentJD));
    NowRequestOff();
    // The caption's date and time are the event's own civil time: the apply step reads them
    // in the summer time of that date, so the instant lands on the event. In the hour that
    // repeats when summer time ends the same time comes twice and the apply step takes the
    // reading of the flag in force: the flag of the instant the caption was written from
    // picks the right one.
    const TJumpEvent& kept = ObjectJumpEvents[event];
    if (kept.JD != 0 && kept.Caption == caption) SummerTime = SummerTimeAt(kept.JD);
    const events::TCaptionDate d = events::CaptionDate(caption);
    const char* edits[] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    for (int i = 0; i < 6; ++i) controls::SetText(edits[i], d.Field[i]);
    Astro()->ApplyTypedDate();
    SummerTime = SummerTimeAt(static_cast<double>(CurrentJD));
    AlwaysNow = 0;
    KeepSummerTimeCaption();
    controls::SetVisible("Panel85", false);
    controls::SetVisible("Panel426", false);
    TrackTarget = 0;
    CentreRA = ra;
    CentreDec = dec;
    // The centre's altitude and azimuth at the instant now shown; the object's globals keep
    // the place and the result as the altitude-azimuth step leaves them.
    const TObjectAltAz h = ObjectAltAz(DisplayedSkyFrame(), ra, dec);
    ObjectRA = ra;
    ObjectDec = dec;
    ObjectAltitude = h.Altitude;
    ObjectAzimuth = h.Azimuth;
    ViewAltitude = ObjectAltitude;
    ViewAzimuth = ObjectAzimuth + 90.0L;
    RedrawSkyMap();
}

void TCelvoEventCommands::Label650Click() { ObjectJump(0); }
void TCelvoEventCommands::Label651Click() { ObjectJump(1); }
void TCelvoEventCommands::Label652Click() { ObjectJump(2); }

void TCelvoEventCommands::Panel426Click() {
    controls::SetVisible("Panel426", false);
    RedrawSkyMap();
}
