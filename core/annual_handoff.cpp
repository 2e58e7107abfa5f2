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
const char* const kHandoffDateEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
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
    if (HandBackFlag == 1) {
        MoveDisplayedInstant(static_cast<double>(HandBackJD));
        Button19Click();
        // The local time in the summer time of the instant handed back, which the apply
        // step takes for it in turn.
        SummerTime = SummerTimeAt(CurrentJD);
        // Local time by the hour alone: the day may become 0 or one past the month's end,
        // which the apply step's Julian day, linear in the day, turns into the right date.
        WorkDateTime.Hour = WorkDateTime.Hour + TimeZoneHours + SummerTime;
        if (WorkDateTime.Hour >= 24) {
            WorkDateTime.Hour = WorkDateTime.Hour - 24;
            WorkDateTime.Day = WorkDateTime.Day + 1;
        }
        if (WorkDateTime.Hour < 0) {
            WorkDateTime.Hour = WorkDateTime.Hour + 24;
            WorkDateTime.Day = WorkDateTime.Day - 1;
        }
        const double fields[6] = {WorkDateTime.Year, WorkDateTime.Month,  WorkDateTime.Day,
                                  WorkDateTime.Hour, WorkDateTime.Minute, WorkDateTime.Second};
        uint16_t* local[6] = {&LocalDateTime.Year, &LocalDateTime.Month,  &LocalDateTime.Day,
                              &LocalDateTime.Hour, &LocalDateTime.Minute, &LocalDateTime.Second};
        for (int k = 0; k < 6; ++k) {
            *local[k] = static_cast<uint16_t>(fields[k]);
            SetControlText(kHandoffDateEdits[k], vcl::IntToStr(static_cast<int64_t>(fields[k])));
        }
        ApplyTypedDate();
        ViewCentreFromAltAz();
    }
    SetControlVisible("Panel54", false);
    SetControlColour("Panel54", CoverColourNight);
    Button73Click();
    Redraw();
}

// Without a window the colour hook keeps the colour, so that tests can look at it.
void TCelvoAstro::SetControlColour(std::string_view control, uint32_t colour) {
    standInColours_[std::string(control)] = colour;
}

uint32_t TCelvoAstro::ControlColour(std::string_view control) const {
    auto it = standInColours_.find(control);
    return it == standInColours_.end() ? 0u : it->second;
}
