#include "core/commands.h"
#include "core/annual_handoff.h"

#include "core/clock.h"

#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"

int32_t HandBackFlag = 0;
long double HandBackJD = 0;
long double SavedViewAltitude = 0;
long double SavedViewAzimuth = 0;

namespace {
TAnnualVisibilityWindow* gAnnular = nullptr;
}  // namespace

void SetAnnualVisibilityWindow(TAnnualVisibilityWindow* window) { gAnnular = window; }
TAnnualVisibilityWindow* AnnualVisibilityWindow() { return gAnnular; }

// Opens the annual visibility window and, when it closes, turns the view back to its former
// direction and shows the instant the window handed back, else the displayed one again.
void TCelvoAstro::Button59Click() {
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    SetControlColour("Panel54", DayMode() ? CoverColourDay : CoverColourNight);
    SetControlVisible("Panel54", true);
    RunCommand("DropStayOnTop");
    SavedViewAzimuth = ViewAzimuth;
    SavedViewAltitude = ViewAltitude;
    HandBackFlag = 0;
    if (gAnnular) gAnnular->ShowModal();

    ViewAltitude = SavedViewAltitude;
    ViewAzimuth = SavedViewAzimuth;
    SetControlVisible("Panel54", false);
    SetControlColour("Panel54", CoverColourNight);
    ShowInstant(HandBackFlag == 1 ? static_cast<double>(HandBackJD) : CurrentJD);
}

// Without a window the colour hook keeps the colour, so that tests can look at it.
void TCelvoAstro::SetControlColour(std::string_view control, uint32_t colour) {
    standInColours_[std::string(control)] = colour;
}

uint32_t TCelvoAstro::ControlColour(std::string_view control) const {
    auto it = standInColours_.find(control);
    return it == standInColours_.end() ? 0u : it->second;
}
