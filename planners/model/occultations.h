// Lunar occultations read from the yearly prediction file of a site ("./OCCULT/"): the
// filter that turns it into the program's own event list "./occmodyf.txt", the list from a
// given day, the observation form "./formularz.txt", and the arithmetic of the review of one
// event on the Moon's disc and of its "set this time" command. Plain values only: the
// occultation windows paint and show what these give.
//
// A list line (OccultationLine) keeps fixed columns, counted from 1:
//   1-4 year, 6-7 month, 9-10 day, 13-14 hour, 16-17 minute, 19-20 second (UT),
//   23-24 phenomenon code, 25-34 star, 35-66 the prediction's columns 34-65 (magnitude in
//   36-39, illuminated percent in 47-49 and the phase sign in 50, "E" in 52 during a lunar
//   eclipse, Sun altitude 56-58, Moon azimuth 63-65), 67-70 the cusp angle (sign, two
//   digits, "N" or "S"), 71-78 position and vertex angle (the vertex angle in 76-78).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time_records.h"

namespace occult {

inline constexpr const char* FilteredListFile = "./occmodyf.txt";
inline constexpr const char* FromTodayFile = "./test.txt";
inline constexpr const char* FormFile = "./formularz.txt";
inline constexpr const char* OwnAzimuthsFile = "./azymuty_occ.txt";

// The 42 bright stars whose identifiers the list shows by name (both fields 10 characters,
// right-aligned). Rows 9 and 37 differ only by the letter O and the digit 0.
struct TBrightStar {
    const char* Identifier;
    const char* Name;
};
inline constexpr int BrightStarCount = 42;
extern const TBrightStar BrightStarNames[BrightStarCount];
// The name of a star field equal to an identifier, else the field itself.
std::string RenamedStar(std::string_view field);

// The filter's settings, read and checked once before any file is touched.
struct TFilterSettings {
    long double Limit = 6.5;   // events as bright as this or fainter are dropped
    int32_t AzimuthFrom = 20;  // Moon azimuth window, whole degrees, both bounds included
    int32_t AzimuthTo = 350;
    bool SunTest = false;      // drop events with a Sun altitude given
};
// Texts of the magnitude limit and the two azimuth fields; vcl::EConvertError names the
// field that is not a number.
TFilterSettings ReadFilterSettings(std::string_view limit, std::string_view from, std::string_view to,
                                   bool sunTest);

// One line of the prediction file after its four header lines: the list line, or nothing
// for a line that is not a dated event or does not pass the settings. A magnitude or an
// azimuth column that is not a digit raises vcl::EConvertError.
std::optional<std::string> FilterLine(std::string_view line, const TFilterSettings& settings);
// The whole prediction file (header included) to the list lines, in file order.
std::vector<std::string> FilterPredictions(const std::vector<std::string>& source, const TFilterSettings& settings);
// Reads the prediction file and rewrites "./occmodyf.txt" whole; any error leaves the
// previous list as it was.
void WriteFilteredList(const std::string& sourcePath, const TFilterSettings& settings);

// The magnitude of a list line (columns 36-39): sign or tens, units, point, tenths.
long double LineMagnitude(std::string_view listLine);

// --- the occultation window's list modes ---

// The day's key, compared with the first 11 characters of the list lines: "2025 05 07 ".
std::string DayKey(int year, int month, int day);
// The lines whose first 11 characters compare greater than or equal to the key.
std::vector<std::string> EventsFrom(const std::vector<std::string>& lines, std::string_view key);
// The magnitude limit as typed, cleaned for the list from a given day: points become
// commas and blanks are dropped.
std::string CleanLimitText(std::string_view text);
// A double click opens the review only in the list from a given day and on an event line
// (a list line's date in columns 1-10, so a digit in column 9).
bool OpensReview(bool fromGivenDay, std::string_view line);

// --- the observation form ---

// Julian day of a calendar date and time (Gregorian from 15 October 1582).
long double FormJulianDay(int year, int month, int day, int hour, int minute, int second);
// The chosen night: impossible days moved to the 1st of the next month (30 and 31
// February, 29 February outside leap years, 31 April, June, September and November).
// Nothing for a month outside 1-12 or a day outside 1-31.
struct TFormDay {
    int Year = 0, Month = 0, Day = 0;
};
std::optional<TFormDay> FormDay(int year, int month, int day);
// The UT instant (Julian day, as the displayed instant holds it) of a list line's date and
// time columns; vcl::EConvertError when they are not numbers.
double LineJulianDay(std::string_view listLine);
// The form: the template headed with the site key, then every list line whose instant lies
// from noon UT of the chosen day (dayJD, that noon) up to the next noon, single rules
// between them, and the closing double rule. The template is in English while English is in
// force (same widths, so the events line up under the heading), in Polish otherwise.
std::vector<std::string> ObservationForm(const std::string& siteKey, const std::vector<std::string>& lines,
                                         double dayJD, const std::string& language);

// --- the review of one event ---

// Illuminated fraction in percent: 100 for "E" in column 50, else columns 48-49 (column
// 48 may be blank), 100 when column 47 is "1". vcl::EConvertError for a blank column 49.
int IlluminatedPercent(std::string_view line);
// Inset of the terminator ellipse from each side of the 175-pixel disc: Round(K * 175 / 50).
int TerminatorInset(int percent);

struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};
inline constexpr int DiscRadius = 175;

// The review's picture for a diagram centred on (cx, cy).
struct TReviewPicture {
    int Percent = 0;             // K
    std::string Date, Time, Magnitude, Cusp;  // Label4, Label5, Label6, Label8
    bool Eclipse = false;        // "E" in column 52
    std::string AxisCaption;     // beside the arrow head of the axis
    // An ordinary event:
    bool DiscDrawn = false;      // false when the cusp angle is missing
    bool MarkerShown = false;
    TPoint Marker;               // centre of the star's circle (radius 6)
    bool UnlitLeft = false;      // waxing: the unlit half on the left
    TRect Terminator;            // the ellipse's box
    bool TerminatorLit = false;  // white from K = 50 on, grey below
    // During a lunar eclipse:
    std::string EclipseCaption;  // Label2
    TPoint EclipseStar;          // top left of the 14-pixel star shape
};
// vcl::EConvertError for a blank illuminated fraction, a cusp angle that is not two
// digits, or a vertex angle that is not a number.
TReviewPicture ReviewPicture(std::string_view line, int cx, int cy, const std::string& language);

// "Set this time": the local date and time of an event from its date ("YYYY MM DD") and
// UT time ("hh mm ss") texts, the hour moved by the zone and summer time in 16-bit words
// (a wrapped hour borrows a day, an hour of 24 to 47 carries one); the date is left for
// the main window's date check to normalise (day 0, day 32).
TLocalDateTime EventLocalTime(std::string_view date, std::string_view time, int32_t zoneHours, int32_t summerTime);

}  // namespace occult
