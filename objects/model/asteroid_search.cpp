// The asteroid search panel Panel324: the number field, the name search, the GoTo that tracks
// the chosen asteroid, and the notice Panel250 shown when the orbit file is missing.
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "objects/model/minor_body_search.h"
#include "objects/model/objects_commands.h"
#include "core/commands.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "core/orbit_files.h"

namespace {

// Where an asteroid orbit file in the layout the program reads can be had.
constexpr const char* AsteroidOrbitPage = "https://minorplanetcenter.net/iau/MPCORB.html";

}  // namespace

// The number field set from code runs its check once, in the window and without it.
void TCelvoObjectCommands::SetAsteroidField(const std::string& text) {
    if (controls::GetText("Edit53") == text) return;
    controls::SetText("Edit53", text);
    if (!EditsRunChangeHandlers()) Edit53Change();
}

void TCelvoObjectCommands::ShowAsteroidRecord(int32_t record) {
    MinorBodyIndex = record;
    Button61Click();
    controls::SetText("Label387", MinorBodyElements[static_cast<size_t>(record)].Name);
    controls::SetText("Label394", vcl::NumberInLanguage(objects::AsteroidMagnitudeText(AsteroidPosition.Magnitude),
                                                        UiLanguage == "english"));
    controls::SetVisible("Image192", true);
}

void TCelvoObjectCommands::Edit53Change() {
    if (quietEdit53_) return;
    listedAsteroid_ = 0;
    const std::string text = controls::GetText("Edit53");
    const objects::TAsteroidFieldCheck check = objects::CheckAsteroidField(text);
    if (check.Kind == objects::TAsteroidFieldCheck::Found) return ShowAsteroidRecord(check.Record);
    // An unknown number is an error like any other: the field keeps what was typed (put back
    // to "1" under the user's typing, the next digit would make another asteroid's number).
    controls::SetText("Label387", UiLanguage == "english" ? "Error" : "Błąd");
    controls::SetVisible("Image192", false);
}

void TCelvoObjectCommands::Edit56Change() {
    const std::string text = controls::GetText("Edit56");
    if (text.empty()) return;
    std::vector<std::string> lines;
    for (int32_t record : objects::AsteroidNameMatches(AsteroidNames, AsteroidNameCount, text))
        lines.push_back(AsteroidNames[record]);
    controls::SetLines("ListBox15", lines);
}

void TCelvoObjectCommands::Edit56Click() { controls::SetVisible("ListBox15", true); }

void TCelvoObjectCommands::ListBox15Click() {
    if (ListBoxItemIndex("ListBox15") < 0) return;
    const std::string line = SelectedItem("ListBox15");
    const std::string number = objects::ListedAsteroidNumber(line);
    if (!number.empty()) return SetAsteroidField(number);
    // A name without a number (a provisional designation) is chosen by its record.
    for (int32_t k = 1; k <= AsteroidNameCount && k <= AsteroidCount; ++k) {
        if (AsteroidNames[k] != line) continue;
        quietEdit53_ = true;
        controls::SetText("Edit53", "");
        quietEdit53_ = false;
        listedAsteroid_ = k;
        ShowAsteroidRecord(k);
        return;
    }
}

void TCelvoObjectCommands::Panel249Click() {
    // The choice first: a name chosen without a number, or the number of a loaded asteroid.
    int32_t record = listedAsteroid_;
    if (record == 0) {
        const objects::TAsteroidFieldCheck check = objects::CheckAsteroidField(controls::GetText("Edit53"));
        if (check.Kind == objects::TAsteroidFieldCheck::Found) record = check.Record;
    }
    ShowAsteroids = 1;
    controls::SetVisible("Panel3", false);
    if (record > 0) {
        objects::RaiseAsteroidLimit(controls::GetText("Label394"), LimitMagnitudes.Asteroids);
        controls::SetText("Label443", vcl::FloatToStr(LimitMagnitudes.Asteroids));
        TrackTarget = 1;
        controls::SetText("Panel120", "1");
        TrackTargetName = "asteroida";
        TargetTitle = (UiLanguage == "english" ? "asteroid " : "asteroida ") + controls::GetText("Label387");
        SelectedAsteroid = record;
        MinorBodyIndex = record;
        if (Button61Click()) GoToObject(AsteroidPosition.RA, AsteroidPosition.Dec);
    } else {
        // The view and the tracking stay; the field shows asteroid 1.
        SetAsteroidField("1");
    }
    controls::SetVisible("Panel324", false);
    controls::SetVisible("Panel317", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Image226Click() {
    controls::SetVisible("Panel324", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel250Click() { controls::SetVisible("Panel250", false); }

void TCelvoObjectCommands::Label393Click() {
    RunCommand("DropStayOnTop");
    std::string reason;
    if (!vcl::Opener().Open("open", AsteroidOrbitPage, &reason)) throw vcl::EInOutError(reason);
    RunCommand("CloseMainWindow");
}
