// The variable-star lists (Algol and Sheliak minima, Miras with their light curve, Cepheids
// and eclipsing stars with their next extrema) and the brightness calculator Panel210.
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "objects/model/objects_commands.h"
#include "objects/model/variable_stars.h"
#include "state/controls.h"
#include "vcl/runtime/numtext.h"

std::string VariableStarDesignation;
std::string VariableStarConstellation;
long double ComparisonMagnitudeA = 0;
long double ComparisonMagnitudeB = 0;

namespace {

using controls::C;

void RedrawVariables() { Astro()->Redraw(); }

std::string VariableTwo(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The displayed instant from a date and time in universal time: the clock procedure turns it
// into the local time of the instant, with the summer time in force then.
void SetUniversalTime(const objects::TUtMoment& m) {
    AlwaysNow = 0;
    C().SetText("Panel78", "NIE");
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
    C().SetVisible(listBox, false);
    SetUniversalTime(m);
    C().SetVisible("Panel85", false);
    C().SetText("Edit33", star);
    Panel82Click();
}

void TCelvoObjectCommands::ListBox26DblClick() { SetMinimum("ListBox26", "Algol"); }
void TCelvoObjectCommands::ListBox27DblClick() { SetMinimum("ListBox27", "Sheliak"); }

void TCelvoObjectCommands::ListBox28Click() {
    const std::string line = SelectedItem("ListBox28");
    if (line.empty()) return;
    const std::optional<objects::TMiraCurve> m = objects::MiraCurve(line, NowJD);
    if (!m) return;  // a damaged period or an epoch of no known kind: no curve to show
    C().SetText("Label517", m->Heading);
    C().SetText("Label521", m->MaxMagnitude);
    C().SetText("Label522", m->MinMagnitude);
    C().SetLeft("Shape77", m->Shape77Left);
    C().SetPosition("Shape81", m->Shape81Left, 432);
    C().SetPosition("Shape82", m->Shape82Left, 135);
    C().SetPosition("Shape83", m->Shape83Left, 235);
    C().SetPosition("Shape84", m->Shape84Left, 335);
    C().SetPosition("Shape85", m->Shape85Left, 335);
    C().SetPosition("Shape86", m->Shape86Left, 235);
    C().SetPosition("Shape87", m->Shape87Left, 135);
    C().SetTop("Shape78", m->Shape78Top);
    C().SetPosition("Shape88", m->Shape77Left - 6, m->Shape78Top - 8);
    C().SetText("Label523", m->Magnitude);
    C().SetTop("Label523", m->Shape78Top + 6);
    const std::string key = NowDateKey.size() >= 8 ? NowDateKey : std::string(8, '0');
    C().SetText("Label518", key.substr(6, 2) + "-" + key.substr(4, 2) + "-" + key.substr(0, 4));
    C().SetPosition("Label518", m->Shape77Left + 6, m->Shape78Top - 18);
    C().SetText("Label524", vcl::IntToStr(m->DaysSince) + " d");
    C().SetPosition("Label524", m->Shape77Left - 35, m->Shape78Top + 8);
    C().SetText("Label525", vcl::IntToStr(m->DaysTo) + " d");
    C().SetPosition("Label525", m->Shape77Left + 9, m->Shape78Top + 8);
    C().SetText("Label519", DayText(m->LastMax));
    C().SetText("Label520", DayText(m->NextMax));
    C().SetText("Label526", DayText(m->Minimum));
    C().SetLeft("Label526", m->Shape81Left - 20);
    C().SetVisible("Panel341", true);
}

void TCelvoObjectCommands::ListBox28DblClick() {
    const std::string line = SelectedItem("ListBox28");
    if (line.empty()) return;
    C().SetVisible("ListBox28", false);
    C().SetVisible("Panel341", false);
    AlwaysNow = 0;
    C().SetText("Panel78", "NIE");
    const std::optional<objects::TMiraTarget> t = objects::MiraTarget(line);
    if (!t) {  // no designation the star searches know: nothing to centre
        RedrawVariables();
        return;
    }
    if (t->Bayer) {
        C().SetText("Edit13", t->Designation);
        C().SetText("Edit4", t->Constellation);
        Panel9Click();
    } else {
        C().SetText("Edit16", t->Designation);
        C().SetText("Edit85", t->Constellation);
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
    C().SetVisible("ListBox32", true);
    C().SetLines("ListBox32", objects::ExtremumLines(*first, s.Period));
}

void TCelvoObjectCommands::ListBox30Click() { NextExtrema("ListBox30", false); }
void TCelvoObjectCommands::ListBox31Click() { NextExtrema("ListBox31", true); }

void TCelvoObjectCommands::ListBox32Click() {
    const std::string line = SelectedItem("ListBox32");
    if (line.empty()) return;
    SetUniversalTime(objects::ExtremumMoment(line));
    for (const char* c : {"Panel85", "Panel333", "ListBox30", "ListBox32", "ListBox31"}) C().SetVisible(c, false);
    const size_t n = VariableStarDesignation.size();
    if (n == 3) {
        C().SetText("Edit13", VariableStarDesignation);
        C().SetText("Edit4", VariableStarConstellation);
        Panel9Click();
    } else if (n == 1 || n == 2 || n == 4) {
        C().SetText("Edit16", VariableStarDesignation);
        C().SetText("Edit85", VariableStarConstellation);
        Panel22Click();
    }
    RedrawVariables();
}

void TCelvoObjectCommands::ListBox30DblClick() {
    C().SetVisible("ListBox30", false);
    C().SetVisible("ListBox32", false);
    RedrawVariables();
}

void TCelvoObjectCommands::ListBox31DblClick() {
    C().SetVisible("ListBox31", false);
    C().SetVisible("ListBox32", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Image247Click() {
    C().SetVisible("Panel341", false);
    C().SetVisible("ListBox28", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Panel341Click() {
    C().SetVisible("Panel341", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Image234Click() {
    C().SetVisible("Panel318", false);
    C().SetVisible("Panel350", false);
    objects::ShowMinimaList("ListBox26");
}

void TCelvoObjectCommands::Image255Click() {
    C().SetVisible("Panel350", false);
    RedrawVariables();
}

void TCelvoObjectCommands::Button57Click() { Button58Click(); }

void TCelvoObjectCommands::Button58Click() {
    // An empty entry shows "0" in its edit but is read as what it was: no number.
    const std::string a = C().GetText("Edit51"), b = C().GetText("Edit52");
    for (const char* edit : {"Edit51", "Edit52"})
        if (C().GetText(edit).empty()) C().SetText(edit, "0");
    if (const auto v = objects::CalculatorMagnitude(a)) ComparisonMagnitudeA = *v;
    if (const auto v = objects::CalculatorMagnitude(b)) ComparisonMagnitudeB = *v;
    C().SetText("Label334", objects::CalculatorResult(a, b, C().GetValue("SpinEdit12"), C().GetValue("SpinEdit13"),
                                                      UiLanguage == "english"));
}

void TCelvoObjectCommands::SpinEdit12Change() {
    C().SetText("Label334", UiLanguage == "english" ? "Brightness =" : "Jasność =");
}

void TCelvoObjectCommands::Image240Click() {
    C().SetVisible("Panel210", false);
    RedrawVariables();
}
