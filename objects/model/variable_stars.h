// The variable-star lists and the brightness calculator as plain functions: the minimum
// lines of Algol and Sheliak, the light curve of a Mira star, the next extrema of a Cepheid
// or an eclipsing star and the step-method magnitude.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace objects {

// A date and time in universal time.
struct TUtMoment {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// A minimum line whose month is recognised and whose day, year, hour and minute are numbers
// of a real date and time; none for any other line (the list's heading among them).
std::optional<TUtMoment> ParsedMinimum(std::string_view line);
// The minima list as it opens for the displayed instant `jd` (UT): a heading naming the star
// and saying the times are UT, then the minimum lines of `lines` from the start of the
// displayed date (0h UT) on, in file order. When the lines end before that date, a second
// line says on which date they end; lines that are no minimum are left out.
std::vector<std::string> MinimaListFrom(const std::vector<std::string>& lines, double jd, bool algol,
                                        bool english);
// A line of a minima list in the other language: the heading and the line naming the list's
// end are worded in `english` or Polish; a minimum line is the same in both and stays.
std::string MinimaLineInLanguage(const std::string& line, bool english);
// Opens ListBox26 (Algol) or ListBox27 (beta Lyrae) with the minima from the displayed
// date on (MinimaListFrom of the lines loaded at start-up, for CurrentJD and UiLanguage).
void ShowMinimaList(const char* listBox);
// An extremum line "2024-03-05  07:04:09".
TUtMoment ExtremumMoment(std::string_view line);
std::string ExtremumText(const TUtMoment& m);

// A Cepheid ("./cefeidy.txt") or eclipsing-star ("./var_ecl.txt") line.
struct TPeriodicStar {
    std::string Designation;    // trailing blanks removed
    std::string Constellation;
    double Epoch = 0;           // Julian day of a maximum or minimum
    double Period = 0;          // days
};
TPeriodicStar PeriodicStar(std::string_view line, bool eclipsing);

// The first extremum at or after `now`, counted in whole periods; none for a period that is
// not a positive finite number.
std::optional<double> FirstExtremum(double epoch, double period, double now);
// The 21 extrema from `first` on, one period apart, as extremum lines (universal time).
std::vector<std::string> ExtremumLines(double first, double period);

// The Mira light-curve panel for one line and the clock's now.
struct TMiraCurve {
    std::string Heading, MaxMagnitude, MinMagnitude;  // Label517, Label521, Label522
    double LastMax = 0, NextMax = 0, Minimum = 0;      // F, G and F + P c (Julian days)
    int Shape77Left = 0, Shape78Top = 0, Shape81Left = 0;
    int Shape82Left = 0, Shape83Left = 0, Shape84Left = 0, Shape85Left = 0, Shape86Left = 0, Shape87Left = 0;
    std::string Magnitude;                              // Label523: "6.3 mag"
    int DaysSince = 0, DaysTo = 0;                      // Label524, Label525
};
// None for a line whose period is not positive or whose epoch kind is neither "max" nor
// "min"; a field that is no number raises vcl::EConvertError.
std::optional<TMiraCurve> MiraCurve(std::string_view line, double now);

// The star a Mira line names for the GoTo: the Bayer letter and constellation for "Chi Cyg"
// and "Omi Cet", else the variable-star designation (column 1, or columns 1-2) and the
// constellation of columns 5-7; nothing for a line that fits neither rule.
struct TMiraTarget {
    bool Bayer = false;
    std::string Designation, Constellation;
};
std::optional<TMiraTarget> MiraTarget(std::string_view line);

// The calculator: a magnitude entry read as typed (blanks dropped, "." as ",", every "-"
// dropped and the value negated once); none for a letter, an empty or unreadable entry.
std::optional<long double> CalculatorMagnitude(std::string_view text);
// The result label for the entries a, b and the step counts m, n.
std::string CalculatorResult(std::string_view a, std::string_view b, int m, int n, bool english);
// The calculator's result label as shown, worded in `english` or Polish with the decimal sign
// of that language: the same result (or the same error, or none) in the other language.
std::string CalculatorResultInLanguage(std::string_view shown, bool english);

}  // namespace objects
