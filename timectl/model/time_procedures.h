// The shared procedures the time control runs, and only those: the clock and the displayed
// instant, the typed date and its Julian day, the date texts, the user dates and the
// stopwatch's memory. They belong to the main window's shared procedures (core/celvo_astro.h),
// which carry them out; the time control asks for them here, so this list is all it may ask
// of them. Each keeps the name it has there.
#pragma once

namespace timectl::procedures {

// The displayed instant moves to jdUT (UT) by the clock's step: the local time to the whole
// second in the summer time of the new instant, the view kept on its direction, redrawn.
void ShowInstant(double jdUT);
// The same with the summer time as it stands and the fraction of a second kept (the named
// steps ">" and "<").
void ShowInstantInSummerTimeAsItStands(double jdUT);
// The typed date's apply step, the shared one (not a window's override of it).
void ApplyTypedDate();

void Button10Click();  // "now": LocalDateTime from the computer clock, the clock texts
void Button11Click();  // LocalDateTime -> CurrentJD, DeltaT, weekday
void Button53Click();  // the date of LocalDateTime normalised and shown, AlwaysNow := 0
void ConvertLocalDateTime();  // LocalDateTime -> CurrentJD in the summer time of that time
void ViewCentreFromAltAz();   // the view centre from its altitude and azimuth at CurrentJD
void Button64Click();  // local date and time of CurrentJD into LineBuffer
void Button74Click();  // the date picker's preview Label505 from DatePickerChoice
void Button2Click();   // the stopwatch memory Label133
void Button70Click();  // the countdown to the next user date
void Label617Click();  // "T A K" of Panel391: redraw, then the date bar joins the user dates
void Label618Click();  // "N I E" of Panel391: redraw only
void AddDisplayedInstantToUserDates();

}  // namespace timectl::procedures
