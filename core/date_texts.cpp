#include "core/date_texts.h"

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"

TDatePickerChoice DatePickerChoice;
int32_t StopwatchMemory = 0;
int32_t StopwatchMinutes = 0;
int32_t StopwatchSeconds = 0;

std::string TwoDigitField(long value) {
    return value < 0 ? "0" + vcl::IntToStr(value) : TwoDigits(value);
}

// Local civil date and time of CurrentJD (zone and summer-time flag as they stand) in
// LineBuffer; WorkDateTime is left holding the local fields.
void TCelvoAstro::Button64Click() {
    Button19Click();
    WorkDateTimeToLocal();
    LineBuffer = vcl::IntToStr(static_cast<long>(WorkDateTime.Year)) + " " +
                 TwoDigitField(static_cast<long>(WorkDateTime.Month)) + " " +
                 TwoDigitField(static_cast<long>(WorkDateTime.Day)) + "  " +
                 TwoDigitField(static_cast<long>(WorkDateTime.Hour)) + ":" +
                 TwoDigitField(static_cast<long>(WorkDateTime.Minute)) + ":" +
                 TwoDigitField(static_cast<long>(WorkDateTime.Second));
}

// The date picker's preview, the chosen values as they are (nothing rolled over).
void TCelvoAstro::Button74Click() {
    const TDatePickerChoice& c = DatePickerChoice;
    SetControlText("Label505", vcl::IntToStr(c.Year) + "-" + TwoDigitField(c.Month) + "-" +
                                   TwoDigitField(c.Day) + "  " + TwoDigitField(c.Hour) + ":" +
                                   TwoDigitField(c.Minute) + ":" + TwoDigitField(c.Second));
}

// The big clock: the computer's local time of day, milliseconds dropped.
void TCelvoAstro::Button13Click() {
    const vcl::TSystemTime now = vcl::Clock().Now();
    SetControlText("Panel7", TwoDigitField(now.Hour) + ":" + TwoDigitField(now.Minute) + ":" +
                                 TwoDigitField(now.Second));
}

TStopwatchReading StopwatchReading(int32_t count) {
    TStopwatchReading r;
    if (count > 0) {
        r.Minutes = count / 60;
        r.Seconds = count - 60 * r.Minutes;
    }
    r.Text = TwoDigitField(r.Minutes) + ":" + TwoDigitField(r.Seconds);
    return r;
}

// The stopwatch memory as minutes and seconds.
void TCelvoAstro::Button2Click() {
    const TStopwatchReading r = StopwatchReading(StopwatchMemory);
    StopwatchMinutes = r.Minutes;
    StopwatchSeconds = r.Seconds;
    SetControlText("Label133", r.Text);
}
