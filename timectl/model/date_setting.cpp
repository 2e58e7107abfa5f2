// The date bar, the digit date setter and the list-box date picker: the handlers of
// TCelvoTimeControl that set the displayed instant field by field or digit by digit.
#include <string>

#include "core/calendar.h"
#include "core/clock.h"
#include "core/date_texts.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "timectl/model/date_rules.h"
#include "timectl/model/time_control.h"
#include "vcl/runtime/numtext.h"
#include "core/commands.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "timectl/model/time_procedures.h"

timectl::TDateDigits DateDigits{};

namespace {

const char* const kBarLabels[6] = {"Label202", "Label203", "Label204", "Label205", "Label206", "Label207"};
const char* const kSettingTypedDateEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};

void SetLocalDateTime(const timectl::TBarInstant& t) {
    // Words as the date check reads them: a day stepped below 1 wraps and is read back as
    // the negative number it stands for.
    LocalDateTime.Year = static_cast<uint16_t>(t.Year);
    LocalDateTime.Month = static_cast<uint16_t>(t.Month);
    LocalDateTime.Day = static_cast<uint16_t>(t.Day);
    LocalDateTime.Hour = static_cast<uint16_t>(t.Hour);
    LocalDateTime.Minute = static_cast<uint16_t>(t.Minute);
    LocalDateTime.Second = static_cast<uint16_t>(t.Second);
}

void SetYesNoByLanguage(const char* control, bool yes) {
    if (UiLanguage == "polski") controls::SetText(control, yes ? "TAK" : "NIE");
    else if (UiLanguage == "english") controls::SetText(control, yes ? "YES" : "NO");
}

}  // namespace

// --- the date bar ---------------------------------------------------------------------------

// The first `fields` fields of the bar (3: the date; 6: date and time) as numbers.
timectl::TBarInstant TCelvoTimeControl::ShownBarInstant(int fields) const {
    int32_t v[6] = {2000, 1, 1, 0, 0, 0};
    for (int i = 0; i < fields; ++i) v[i] = vcl::StrToInt(controls::GetText(kBarLabels[i]));
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// The stepped fields go through the date check, which rolls the date over and shows it in
// the bar and the typed-date edits, and become the instant in their own summer time.
void TCelvoTimeControl::StepDateBar(std::string_view spot) {
    const timectl::TDateBarSpot* s = timectl::FindDateBarSpot(spot);
    if (!s) return;
    const timectl::TBarInstant stepped = timectl::StepBarField(ShownBarInstant(6), s->Field, s->Step);
    // The check holds the year before it rolls the date over, so both are tested.
    if (!timectl::WithinProgramYears(stepped) || !timectl::WithinProgramYears(timectl::CheckedBarInstant(stepped)))
        return;
    SetLocalDateTime(stepped);
    timectl::procedures::Button53Click();
    timectl::procedures::ConvertLocalDateTime();
    AlwaysNow = 0;
    timectl::procedures::ViewCentreFromAltAz();  // the view kept: the centre moves on the sky
    RedrawSkyMap();
}

// Midnight in the summer time of the chosen day, so that the bar shows 00:00:00 also when the
// day lies on the other side of a change of summer time.
void TCelvoTimeControl::Panel141Click() {
    const timectl::TBarInstant shown = ShownBarInstant(3);
    SetLocalDateTime({shown.Year, shown.Month, shown.Day, 0, 0, 0});
    timectl::procedures::ConvertLocalDateTime();
    AlwaysNow = 0;
    timectl::procedures::ViewCentreFromAltAz();
    RedrawSkyMap();
}

// 0h UT: the local time of it with the zone and summer time in force, converted back with
// the same, lands on 0h UT whatever they are; then the summer time of that instant.
void TCelvoTimeControl::Panel142Click() {
    const timectl::TBarInstant shown = ShownBarInstant(3);
    SetLocalDateTime(timectl::ZeroHourUtLocal(shown.Year, shown.Month, shown.Day, TimeZoneHours + SummerTime));
    timectl::procedures::Button11Click();
    SummerTime = SummerTimeAt(CurrentJD);
    controls::SetText("Edit8", SummerTime == 1 ? "1" : "0");
    AlwaysNow = 0;
    timectl::procedures::ViewCentreFromAltAz();
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel143Click() {
    Label160Click();
    TControls& c = Controls();
    const TControlBox bar = c.GetBounds("Panel118");
    c.SetLeft("Panel118", bar.Left < -50 ? 0 : -bar.Width);
    BringControlToFront("Panel118");
    c.SetLeft("Panel143", 2);
    RedrawSkyMap();
}

void TCelvoTimeControl::Panel118Click() {
    controls::SetLeft("Panel118", -controls::GetBounds("Panel118").Width);
    RedrawSkyMap();
}

void TCelvoTimeControl::Label160Click() {
    controls::SetVisible("Panel64", false);
    if (AlwaysNow == 1) timectl::procedures::Button10Click();
    const uint16_t fields[6] = {LocalDateTime.Year, LocalDateTime.Month,  LocalDateTime.Day,
                                LocalDateTime.Hour, LocalDateTime.Minute, LocalDateTime.Second};
    for (int i = 0; i < 6; ++i) {
        controls::SetText(kSettingTypedDateEdits[i], vcl::IntToStr(fields[i]));
        controls::SetText(kBarLabels[i], TwoDigits(fields[i]));
    }
    controls::SetVisible("Label161", false);
    RedrawSkyMap();
}

void TCelvoTimeControl::Label348Click() {
    LiveMode = 1 - LiveMode;
    SetTimerEnabled(timectl::TipsTimer, false);
    SetYesNoByLanguage("Panel214", LiveMode == 1);
}


// --- the digit date setter --------------------------------------------------------------------

void TCelvoTimeControl::ShowDigit(int position) {
    const int32_t value = DateDigits[static_cast<size_t>(position)];
    if (timectl::DigitShown(position, value))
        controls::SetPicture(timectl::DateDigitImages[position], timectl::DigitPictureFile(value));
}

void TCelvoTimeControl::Button141Click() {
    for (int i = 0; i < timectl::DateDigitCount; ++i) ShowDigit(i);
}

// A change of the year shows every digit anew, other changes only the digits changed.
void TCelvoTimeControl::ShowChangedDigits(const timectl::TDateDigits& before) {
    if (before[0] != DateDigits[0] || before[1] != DateDigits[1] || before[2] != DateDigits[2] ||
        before[3] != DateDigits[3]) {
        Button141Click();
        return;
    }
    for (int i = 4; i < timectl::DateDigitCount; ++i)
        if (before[static_cast<size_t>(i)] != DateDigits[static_cast<size_t>(i)]) ShowDigit(i);
}

void TCelvoTimeControl::Button142Click() {
    const timectl::TDateDigits before = DateDigits;
    DateDigits = timectl::ClampedDigits(DateDigits);
    ShowChangedDigits(before);
}

// The turned digit keeps its new value when its picture cannot be shown (the file error
// ends the click before the clamp).
void TCelvoTimeControl::DigitMouseDown(std::string_view image, int y) {
    const int position = timectl::DateDigitPosition(image);
    if (position < 0) return;
    controls::SetVisible("Label442", false);
    timectl::TurnDigit(DateDigits, position, y < 30);
    controls::SetPicture(timectl::DateDigitImages[position],
                          timectl::DigitPictureFile(DateDigits[static_cast<size_t>(position)]));
    Button142Click();
}

// The setter's two word buttons in the language: at opening, and when the language changes
// while it is open.
void TCelvoTimeControl::DateSetterButtonsInLanguage() {
    if (UiLanguage == "polski") {
        controls::SetPicture("Image364", "./vm_buttons/cyfry/teraz.png");
        controls::SetPicture("Image365", "./vm_buttons/cyfry/ustaw.png");
    } else if (UiLanguage == "english") {
        controls::SetPicture("Image364", "./vm_buttons/cyfry/now.png");
        controls::SetPicture("Image365", "./vm_buttons/cyfry/set.png");
    }
}

void TCelvoTimeControl::Image204Click() {
    SetTimerEnabled(timectl::PeriodicRedrawTimer, false);
    DateSetterButtonsInLanguage();
    const timectl::TPickerLists lists = timectl::DatePickerLists(LocalDateTime.Year, UiLanguage);
    controls::SetLines("ListBox20", lists.Years);
    controls::SetLines("ListBox21", lists.Months);
    controls::SetLines("ListBox23", lists.Days);
    controls::SetLines("ListBox22", lists.Hours);
    controls::SetLines("ListBox24", lists.Minutes);
    controls::SetLines("ListBox25", lists.Seconds);
    RedrawSkyMap();
    controls::SetVisible("Label442", false);
    DateDigits = timectl::DigitsFromCaptions(DateDigits, controls::GetText("Label218"), controls::GetText("Label217"),
                                             controls::GetText("Label40"));
    Button141Click();
    BringControlToFront("Panel436");
    controls::SetVisible("Panel436", true);
}

void TCelvoTimeControl::Image364Click() {
    timectl::procedures::Button10Click();
    timectl::procedures::ViewCentreFromAltAz();  // the view kept: the centre moves on the sky
    DateDigits = timectl::DigitsFromClock(NowDateKey, NowStamp);
    Button141Click();
}

void TCelvoTimeControl::Image366Click() {
    for (int i = 8; i < timectl::DateDigitCount; ++i) DateDigits[static_cast<size_t>(i)] = 0;
    Button141Click();
}

void TCelvoTimeControl::Image365Click() {
    controls::SetText("Label505", timectl::ComposedDate(DateDigits));
    Panel335Click();
}

void TCelvoTimeControl::Image363Click() {
    controls::SetVisible("Panel436", false);
    RedrawSkyMap();
}

// --- the list-box date picker -------------------------------------------------------------------

void TCelvoTimeControl::ListBox20Click(std::string_view item) {
    DatePickerChoice.Year = vcl::StrToInt(std::string(item));
    timectl::procedures::Button74Click();
}
void TCelvoTimeControl::ListBox21Click(std::string_view item) {
    DatePickerChoice.Month = MonthOfAbbreviation(item);
    timectl::procedures::Button74Click();
}
void TCelvoTimeControl::ListBox23Click(std::string_view item) {
    DatePickerChoice.Day = vcl::StrToInt(std::string(item));
    timectl::procedures::Button74Click();
}
void TCelvoTimeControl::ListBox22Click(std::string_view item) {
    DatePickerChoice.Hour = vcl::StrToInt(std::string(item));
    timectl::procedures::Button74Click();
}
void TCelvoTimeControl::ListBox24Click(std::string_view item) {
    DatePickerChoice.Minute = vcl::StrToInt(std::string(item));
    timectl::procedures::Button74Click();
}
void TCelvoTimeControl::ListBox25Click(std::string_view item) {
    DatePickerChoice.Second = vcl::StrToInt(std::string(item));
    timectl::procedures::Button74Click();
}

void TCelvoTimeControl::Panel333Click() {
    SuspendPeriodicRedraw = 1;
    SetTimerEnabled(timectl::PeriodicRedrawTimer, true);
}

void TCelvoTimeControl::Image227Click() {
    controls::SetVisible("Panel333", false);
    Panel333Click();
}
