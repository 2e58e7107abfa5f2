// The command labels of the bar Panel1 that open panels of the map window, stop its timers,
// zoom the centre cross, fill the date fields and open the occultation window; and the Moon
// data panel.
#include <algorithm>

#include "core/commands.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/moon_report.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/edited_memos.h"
#include "state/sites.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/now_request.h"
#include "skymap/model/commands.h"
#include "skymap/model/planets.h"
#include "skymap/model/status_texts.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

// Shows a hidden control and hides a shown one; true when it is shown now.
bool Flip(const char* control) {
    const bool show = !controls::IsVisible(control);
    controls::SetVisible(control, show);
    return show;
}

// The smallest and largest field of the centre cross, in hours.
constexpr long double CrossFieldMin = 0.015L;
constexpr long double CrossFieldMax = 8.0L;

}  // namespace

void TSkyMapCommands::Label23Click() {
    const std::string picture = UiLanguage == "english" ? "./goto_eng.jpg" : "./goto_pol.jpg";
    if (UiLanguage == "polski" || UiLanguage == "english") {
        if (!vcl::FileExists(picture)) throw vcl::EInOutError("File not found: " + picture);
        controls::SetPicture("Image77", picture);
    }
    if (controls::IsVisible("Panel3")) {
        controls::SetVisible("Panel3", false);
        RequestRedraw();
        return;
    }
    controls::SetVisible("Panel3", true);
    controls::SetVisible("Panel10", false);
    NowRequestOff();
}

void TSkyMapCommands::StopTimersForInformation() {
    for (int timer : InformationPanelStopsTimers) SetTimerEnabled(timer, false);
}

void TSkyMapCommands::Label65Click() {
    const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
    if (polish || english) {
        controls::SetText("Panel129", polish ? "Dodaj obiekt do listy" : "Add the object to the list");
        for (const char* p : {"Panel130", "Panel131", "Panel132"}) controls::SetText(p, polish ? "Zamknij" : "Close");
    }
    controls::SetVisible("Panel129", true);
    StopTimersForInformation();
    // Placed as the window's layout places it (clear of the object-layer panel when that shows).
    RunCommand("LayOutInformationPanel");
    controls::SetVisible("Panel126", true);
}

void TSkyMapCommands::Label42Click() {
    // The file is read before the memo changes: a notes file that cannot be read leaves the
    // memo hidden and bound to nothing, so no later save can write an empty memo over it.
    const std::vector<std::string> notes = vcl::LoadTextLines(vcl::ResolveName("./notes.txt"));
    if (controls::IsVisible("Memo1")) CloseSideMemo();  // the stopwatch log shown is kept first
    const TControlBox box = controls::GetBounds("Memo1");
    controls::SetPosition("Memo1", static_cast<int>(vcl::Round((MapClientWidth() - box.Width) / 2.0L)),
                    static_cast<int>(vcl::Round((MapClientHeight() - box.Height) / 2.0L)));
    SideMemoFile = "./notes.txt";
    controls::SetLines("Memo1", notes);
    controls::SetVisible("Memo1", true);
}

void TSkyMapCommands::Label101Click() {
    if (!Flip("Panel318")) return;
    controls::SetVisible("Panel339", false);
    RequestRedraw();
}

void TSkyMapCommands::Label45Click() { RunCommand("SwitchStayOnTop"); }

void TSkyMapCommands::Label73Click() { Flip("Memo4"); }

void TSkyMapCommands::Label27Click() {
    for (const char* c : {"Label43", "Label44", "Edit10", "Edit11"}) controls::SetVisible(c, true);
}

void TSkyMapCommands::Label184Click() { RequestRedraw(); }

void TSkyMapCommands::Label6Click() {
    CrossFieldHours = std::min(CrossFieldHours * static_cast<long double>(WheelZoomFactor), CrossFieldMax);
    RequestRedraw();
}

void TSkyMapCommands::Label7Click() {
    if (CrossFieldHours < CrossFieldMin) CrossFieldHours = CrossFieldMin;
    if (CrossFieldHours <= CrossFieldMin) return;
    CrossFieldHours = CrossFieldHours / static_cast<long double>(WheelZoomFactor);
    RequestRedraw();
}

void TSkyMapCommands::Label126Click() {
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    RunCommand("DropStayOnTop");
    std::string path = OccultationPredictionFile(SiteFileKey, controls::IsChecked("CheckBox84"));
    bool cancelled = false;
    if (!path.empty()) path = PrepareOccultationFile(path, cancelled);
    if (cancelled) {
        // Stopped by the user (the notice is gone already), or a making still under way.
    } else if (!path.empty() && vcl::FileExists(path)) {
        RunCommand("ShowOccultationWindow");
    } else {
        // A site key that could lead out of the folder opens nothing: the notice names it,
        // as it names a file that could not be made.
        controls::SetText("Label347", path.empty() ? "./OCCULT/" + SiteFileKey : path);
        controls::SetVisible("Panel213", true);
    }
    RequestRedraw();
}

void TSkyMapCommands::Shape60MouseDown() {
    TCelvoAstro& astro = *Astro();
    controls::SetVisible("Panel245", true);
    // The Moon of the displayed instant: with the planet layer off no redraw has computed it.
    astro.Button51Click();
    astro.Button19Click();
    const auto whole = [](double v) { return static_cast<int>(v); };
    const skymap::TMoonPanelTexts t = skymap::MoonPanelTexts(
        CurrentJD, whole(WorkDateTime.Year), whole(WorkDateTime.Month), whole(WorkDateTime.Day),
        whole(WorkDateTime.Hour), whole(WorkDateTime.Minute), whole(WorkDateTime.Second),
        MoonHorizontalParallax, CurrentMoon.MoonApparentDiameter);
    controls::SetText("Label374", t.JulianDay);
    controls::SetText("Label356", t.Date);
    controls::SetText("Label360", t.Time);
    // The parallax is kept in radians; it is shown in degrees, minutes and seconds like the
    // other angles.
    const struct {
        const char* Label;
        long double Value;
    } angles[7] = {{"Label364", MoonGeoPosition.RA},
                   {"Label366", MoonGeoPosition.Dec},
                   {"Label377", MoonPosition2000.RA},
                   {"Label378", MoonPosition2000.Dec},
                   {"Label381", MoonTopoPosition.RA},
                   {"Label382", MoonTopoPosition.Dec},
                   {"Label368", MoonGeoPosition.Parallax * 180.0L / PiConst}};
    for (const auto& a : angles) {
        AngleToFormat = a.Value;
        astro.Button6Click();
        controls::SetText(a.Label, AngleText);
    }
    PlanetDiameterArcsec = vcl::Round(CurrentMoon.MoonApparentDiameter * 100) / 100.0;
    controls::SetText("Label370", t.Distance);
    controls::SetText("Label372", t.Diameter);
    MoonPanelInLanguage();
}

void TSkyMapCommands::MoonPanelInLanguage() {
    // The values keep the instant they were filled for; only their decimal sign follows the
    // language (a point in English, a comma in Polish). None of them holds any other point.
    const bool english = UiLanguage == "english";
    for (const char* label : {"Label374", "Label356", "Label360", "Label364", "Label366", "Label377", "Label378",
                              "Label381", "Label382", "Label368", "Label370", "Label372"}) {
        const std::string text = controls::GetText(label);
        controls::SetText(label, english ? vcl::DecimalsInLanguage(text, true) : vcl::PointsToCommas(text));
    }
}

void TSkyMapCommands::Panel245Click() {
    controls::SetVisible("Panel245", false);
    RequestRedraw();
}
