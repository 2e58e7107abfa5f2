// What the Jupiter's moons panel, the Moon phase list and the eclipse list show, as plain
// values: the lines of the tables chosen by date, the phenomena lines converted for the
// panel, the instant of a table line, and the picture of Jupiter and its four moons in
// pixels. No Qt; the panels (events/events_part.*) only show what these give.
//
// Every table begins its lines with the UT date at the 1-based columns year 1-4, month 6-7,
// day 9-10 and the time at hour 13-14, minute 16-17, second 19-20.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace events {

// --- dates of table lines --------------------------------------------------------------------

struct TYearMonth {
    int Year = 0, Month = 0;
    bool operator==(const TYearMonth&) const = default;
};
// The month before and after, over the year's ends.
TYearMonth MonthBefore(TYearMonth m);
TYearMonth MonthAfter(TYearMonth m);

// --- Moon phases ----------------------------------------------------------------------------

// The phase table's lines of the month before, the month and the month after, in that order
// and each in file order.
std::vector<std::string> PhaseList(const std::vector<std::string>& table, TYearMonth month);

// --- eclipses ---------------------------------------------------------------------------------

// The lines whose year Y lies within four years of the window year: W - 5 < Y < W + 5.
std::vector<std::string> EclipseWindow(const std::vector<std::string>& table, int windowYear);
// The window year brought within the table's years, so that the window is never empty: from
// four years after the first year of the table to four years before its last.
int EclipseWindowYearWithin(const std::vector<std::string>& table, int windowYear);

// An eclipse table line as the list shows it in a language: the tables name the kind of each
// eclipse in Polish and in English ("Całkowite  Total"); the list keeps the word of the
// language (`english` or Polish), the columns after it where they were. A line shown in one
// language turns into the other the same way; a line without a known kind is kept.
std::string EclipseLineInLanguage(std::string_view line, bool english);

// The UT date and time a line of the phase or eclipse table stands for.
struct TTableInstant {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
// Phase lines carry the seconds always; eclipse lines only when column 18 is not blank
// (else the seconds are 0). A field that is not a whole number raises vcl::EConvertError.
TTableInstant PhaseLineInstant(std::string_view line);
TTableInstant EclipseLineInstant(std::string_view line);
// The Julian day (UT) of such an instant; fields past their range carry over.
double TableInstantJD(const TTableInstant& t);

// --- Jupiter's moons: the day's texts -------------------------------------------------------

// A line of a yearly phenomena file (" II  Sha sta      1 Jan 2026  2:00") as the panel lists
// it: "2026 01 01  02:00  II  Cień      początek  " (English words with `english`).
std::string ConvertPhenomenonLine(std::string_view line, bool english);

// Most phenomena lines a year's file may hold; a longer file is refused.
constexpr long PhenomenonCapacity = 4000;
// The file of a UT year ("./galsat_2026.txt").
std::string PhenomenaFileName(int year);
// Reads and converts a phenomena file. Raises vcl::EInOutError naming the file when it is
// missing, unreadable or longer than PhenomenonCapacity lines.
std::vector<std::string> ReadPhenomena(const std::string& file, bool english);

// A UT year without its file ships none: the program makes it (core/galilean_phenomena.h)
// the first time the year is shown and keeps it in the program folder under this name
// ("./GALSAT/galsat_1995.txt"), apart from the shipped files, which it never writes.
std::string MadePhenomenaFileName(int year);
// The lines of a year's made file when it is there and complete; empty when it is missing,
// unreadable, or damaged or cut short (it is then made again).
std::vector<std::string> ReadMadePhenomena(int year);
// Writes a year's made file safely (beside it, then renamed over it). Raises
// vcl::EInOutError when the folder is read-only or the file cannot be written.
void WriteMadePhenomena(int year, const std::vector<std::string>& lines);
// Phenomena lines converted as ReadPhenomena converts them.
std::vector<std::string> ConvertPhenomena(const std::vector<std::string>& lines, bool english);

// The Great Red Spot caption of a UT day: the prefix and the last line of `lines` on that
// day, or empty when none is.
std::string GrsCaption(const std::vector<std::string>& lines, int year, int month, int day, bool english);

// The phenomena list of a UT day: the header, a rule, then "  " + each converted line of the
// day in order.
std::vector<std::string> DayPhenomena(const std::vector<std::string>& converted, int year, int month, int day,
                                      bool english);

// "2026 08 12    17:46:02 UT"
std::string UtCaption(int year, int month, int day, int hour, int minute, int second);

// --- Jupiter's moons: the picture ------------------------------------------------------------

struct TPixelBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TPixelBox&) const = default;
};

struct TJupiterPictureInput {
    std::array<double, 4> MoonX{}, MoonY{};  // Io .. Callisto, Jupiter radii (X east of the disc as seen)
    double DiscRadius = 0;                   // arc seconds
    double Zoom = 1;                         // pixels per arc second
    bool NorthUp = true;                     // false: the picture turned by 180 degrees
    int Width = 0, Height = 0;               // of the drawing area
    int NorthWidth = 0, NorthHeight = 0;     // of the "N" label
    int SouthWidth = 0, SouthHeight = 0;     // of the "S" label
};

struct TJupiterPicture {
    TPixelBox Disc;
    int DotSize = 0;
    std::array<int, 4> OffsetX{}, OffsetY{};  // pixels from the disc's centre, right and up
    std::array<TPixelBox, 4> Dots;
    std::array<int, 4> LabelLeft{}, LabelTop{};
    int NorthLeft = 0, NorthTop = 0, SouthLeft = 0, SouthTop = 0;
};

// Where the disc, the four dots with their name labels and the "N" and "S" labels stand.
// The disc is 2 x radius x zoom pixels, centred; each dot, GalileanDotSize pixels wide
// (radius x 0.06 x zoom, at least 5), is centred on its moon's offset. Turned by 180
// degrees, both offsets change sign and "S" stands above.
TJupiterPicture JupiterPicture(const TJupiterPictureInput& in);

}  // namespace events
