#include "timectl/model/time_procedures.h"

#include "core/celvo_astro.h"

namespace timectl::procedures {

void ShowInstant(double jdUT) { Astro()->ShowInstant(jdUT); }

void ShowInstantInSummerTimeAsItStands(double jdUT) {
    TCelvoAstro::TInstantShown step;
    step.WholeSecond = false;
    step.SummerTimeOfTheInstant = false;
    Astro()->ShowInstant(jdUT, step);
}

// Called by its own name, so that a window that routes the hook to the time control's
// handler does not come back.
void ApplyTypedDate() { Astro()->TCelvoAstro::ApplyTypedDate(); }

void Button10Click() { Astro()->Button10Click(); }
void Button11Click() { Astro()->Button11Click(); }
void Button53Click() { Astro()->Button53Click(); }
void ConvertLocalDateTime() { Astro()->ConvertLocalDateTime(); }
void ViewCentreFromAltAz() { Astro()->ViewCentreFromAltAz(); }
void Button64Click() { Astro()->Button64Click(); }
void Button74Click() { Astro()->Button74Click(); }
void Button2Click() { Astro()->Button2Click(); }
void Button70Click() { Astro()->Button70Click(); }
void Label617Click() { Astro()->Label617Click(); }
void Label618Click() { Astro()->Label618Click(); }
void AddDisplayedInstantToUserDates() { Astro()->AddDisplayedInstantToUserDates(); }

}  // namespace timectl::procedures
