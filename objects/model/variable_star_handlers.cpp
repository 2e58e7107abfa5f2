// The variable-star lists (Algol and Sheliak minima, Miras with their light curve, Cepheids
// and eclipsing stars with their next extrema) and the brightness calculator Panel210.
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "objects/model/objects_commands.h"
#include "objects/model/variable_stars.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/now_request.h"
#include "vcl/runtime/numtext.h"
#include "core/commands.h"

std::string VariableStarDesignation;
std::string VariableStarConstellation;
long double ComparisonMagnitudeA = 0;
long double ComparisonMagnitudeB = 0;

namespace {

void RedrawVariables() { RedrawSkyMap(); }

std::string VariableTwo(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The displayed instant from a date and time in universal time: the clock procedure turns it
// into the local time of the instant, with the summer time in force then.
void SetUniversalTime(const objects::TUtMoment& m) {
    NowRequestOff();
    Astro()->ShowInstant(static_cast<double>(CalendarJulianDay(m.Year, m.Month, m.Day, m.Hour, m.Minute, m.Second)));
}

// The UT date of a Julian day, "dd-mm-yyyy".
std::string DayText(double jd) {
    WorkDateTime = DateTimeOfJulianDay(jd);
    return VariableTwo(static_cast<int>(WorkDateTime.Day)) + "-" + VariableTwo(static_cast<int>(WorkDateTime.Month)) + "-" +
           std::to_string(static_cast<int>(WorkDateTime.Year));
}

}  // namespace

void TCelvoObjectCommands::SetMinimum(const char* listBox, const char* star) {
    const std::string line = SelectedItem(listBox);
    // The list's heading and its closing note are no minima: nothing to set.
    const std::optional<objects::TUtMoment> parsed = objects::ParsedMinimum(line);
    if (!parsed) return;
    const objects::TUtMoment m = *parsed;
    controls::SetVisible(listBox, false);
    SetUniversalTime(m);
    controls::SetVisible("Panel85", false);
    controls::SetText("Edit33", star);
    Panel82Click();
}

void TCelvoObjectCommands::ListBox26DblClick() { SetMinimum("ListBox26", "Algol"); }
void TCelvoObjectCommands::ListBox27DblClick() { SetMinimum("ListBox27", "Sheliak"); }

void TCelvoObjectCommands::ListBox28Click() {
    const std::string line = SelectedItem("ListBox28");
    if (line.empty()) return;
    const std::optional<objects::TMiraCurve> m = objects::MiraCurve(line, NowJD);
    if (!m) return;  // a damaged period or an epoch of no known kind: no curve to show
    // The numbers (the list's period and magnitudes, today's magnitude) with the decimal sign
    // of the language.
    const bool english = UiLanguage == "english";
    controls::SetText("Label517", vcl::DecimalsInLanguage(m->Heading, english));
    controls::SetText("Label521", vcl::DecimalsInLanguage(m->MaxMagnitude, english));
    controls::SetText("Label522", vcl::DecimalsInLanguage(m->MinMagnitude, english));
    controls::SetLeft("Shape77", m->Shape77Left);
    controls::SetPosition("Shape81", m->Shape81Left, 432);
    controls::SetPosition("Shape82", m->Shape82Left, 135);
    controls::SetPosition("Shape83", m->Shape83Left, 235);
    controls::SetPosition("Shape84", m->Shape84Left, 335);
    controls::SetPosition("Shape85", m->Shape85Left, 335);
    controls::SetPosition("Shape86", m->Shape86Left, 235);
    controls::SetPosition("Shape87", m->Shape87Left, 135);
    controls::SetTop("Shape78", m->Shape78Top);
    controls::SetPosition("Shape88", m->Shape77Left - 6, m->Shape78Top - 8);
    controls::SetText("Label523", vcl::NumberInLanguage(m->Magnitude, english));
    const TControlBox brightnessLine = controls::GetBounds("Shape78");
    controls::SetPosition("Label523", brightnessLine.Left, m->Shape78Top + 6);
    const std::string key = NowDateKey.size() >= 8 ? NowDateKey : std::string(8, '0');
    controls::SetText("Label518", key.substr(6, 2) + "-" + key.substr(4, 2) + "-" + key.substr(0, 4));
    controls::SetPosition("Label518", m->Shape77Left + 6, m->Shape78Top - 18);
    controls::SetText("Label524", vcl::IntToStr(m->DaysSince) + " d");
    controls::SetPosition("Label524", m->Shape77Left - 35, m->Shape78Top + 8);
    controls::SetText("Label525", vcl::IntToStr(m->DaysTo) + " d");
    controls::SetPosition("Label525", m->Shape77Left + 9, m->Shape78Top + 8);
    // Today's magnitude stands at the left end of its line, unless the day counts beside
    // today's line stand there (shortly after a maximum): then at the right end.
    const TControlBox magnitude = controls::GetBounds("Label523");
    const TControlBox since = controls::GetBounds("Label524"), to = controls::GetBounds("Label525");
    if (magnitude.Left < to.Right() && since.Left < magnitude.Right())
        controls::SetLeft("Label523", brightnessLine.Right() - magnitude.Width);
    controls::SetText("Label519", DayText(m->LastMax));
    controls::SetText("Label520", DayText(m->NextMax));
    controls::SetText("Label526", DayText(m->Minimum));
    controls::SetLeft("Label526", m->Shape81Left - 20);
    controls::SetVisible("Panel341", true);
}

void TCelvoObjectCommands::ListBox28DblClick() {
    const std::string line = SelectedItem("ListBox28");
    if (line.empty()) return;
    controls::SetVisible("ListBox28", false);
    controls::SetVisible("Panel341", false);
    NowRequestOff();
    const std::optional<objects::TMiraTarget> t = objects::MiraTarget(line);
    if (!t) {  // no designation the star searches know: nothing to centre
        RedrawVariables();
        return;
    }
    if (t->Bayer) {
        controls::SetText("Edit13", t->Designation);
        controls::SetText("Edit4", t->Constellation);
        Panel9Click();
    } else {
        controls::SetText("Edit16", t->Designation);
        controls::SetText("Edit85", t->Constellation);
        Panel22Click();
    }
}

void TCelvoObjectCommands::NextExtrema(const char* listBox, bool eclipsing) {
    const std::string line = SelectedItem(listBox);
    if (line.empty()) return;
    const objects::TPeriodicStar s = objects::PeriodicStar(line, eclipsing);
    const std::optional<double> first = objects::FirstExtremum(s.Epoch, s.Period, NowJD);
    if (!first) return;  // a damaged period: the list stays as it was
    VariableStarDesignation = s.Designation;
    VariableStarConstellation = s.Constellation;
    controls::SetVisible("ListBox32", true);
    controls::SetLines("ListBox32", objects::ExtremumLines(*first, s.Period));
}

void TCelvoObjectCommands::ListBox30Click() { NextExtrema("ListBox30", false); }
void TCelvoObjectCommands::ListBox31Click() { NextExtrema("ListBox31", true); }

void TCelvoObjectCommands::ListBox32Click() {
    const std::string line = SelectedItem("ListBox32");
    if (line.empty()) return;
    SetUniversalTime(objects::ExtremumMoment(line));
    for (const char* c : {"Panel85", "Panel333", "ListBox30", "ListBox32", "ListBox31"}) controls::SetVisible(c, false);
    const size_t n = VariableStarDesignation.size();
    if (n == 3) {
        controls::SetText("Edit13", VariableStarDesignation);
        controls::SetText("Edit4", VariableStarConstellation);
        Panel9Click();
    } else if (n == 1 || n == 2 || n == 4) {
        controls::SetText("Edit16", VariableStarDesignation);
        controls::SetText("Edit85", VariableStarConstellation);
        Panel22Click();
    }
    RedrawVariables();
}

void TCelvoObjectCommands::ListBox30DblClick() {
    controls::SetVisible("ListBox30", false);
    controls::SetVisible("ListBox32", false);
    RedrawVariables();
}

void TCelvoObjectCommands::ListBox31DblClick() {
    controls::SetVisible("ListBox31", false);
    controls::SetVisible("ListBox32", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Image247Click() {
    controls::SetVisible("Panel341", false);
    controls::SetVisible("ListBox28", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Panel341Click() {
    controls::SetVisible("Panel341", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Image234Click() {
    controls::SetVisible("Panel318", false);
    controls::SetVisible("Panel350", false);
    objects::ShowMinimaList("ListBox26");
}

void TCelvoObjectCommands::Image255Click() {
    controls::SetVisible("Panel350", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Button57Click() { Button58Click(); }

void TCelvoObjectCommands::Button58Click() {
    // An empty entry shows "0" in its edit but is read as what it was: no number.
    const std::string a = controls::GetText("Edit51"), b = controls::GetText("Edit52");
    for (const char* edit : {"Edit51", "Edit52"})
        if (controls::GetText(edit).empty()) controls::SetText(edit, "0");
    if (const auto v = objects::CalculatorMagnitude(a)) ComparisonMagnitudeA = *v;
    if (const auto v = objects::CalculatorMagnitude(b)) ComparisonMagnitudeB = *v;
    controls::SetText("Label334", objects::CalculatorResult(a, b, controls::GetValue("SpinEdit12"), controls::GetValue("SpinEdit13"),
                                                      UiLanguage == "english"));
}

void TCelvoObjectCommands::SpinEdit12Change() {
    controls::SetText("Label334", UiLanguage == "english" ? "Brightness =" : "Jasność =");
}

void TCelvoObjectCommands::Image240Click() {
    controls::SetVisible("Panel210", false);
    RedrawVariables();
}
