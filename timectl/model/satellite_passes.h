// The satellite-pass import: pass tables copied from the pages of a pass prediction site and
// pasted into the Starlink panel Panel379 or the ISS panel Panel458 become lines of the user
// date list "./lista_dat.txt" that the list's double-click reads (date and time in columns
// 1-20, altitude 23-24, azimuth 27-29, the site's description from column 54).
//
// Rows are UTF-8; every column below counts characters, so a degree sign or a Polish letter is
// one column as it is one character of the file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace timectl {

// The date the import places the rows of a yearless table near: the displayed date.
struct TPassDate {
    int32_t Year = 2000, Month = 1, Day = 1;
};

// Rows shorter than this many characters are passed over without a word (blank lines, the
// short texts a browser copies around a table).
constexpr size_t MinPassRowLength = 46;

// The year that puts month/day nearest `shown` (one of the year before, the same and the next).
int32_t PassYear(int32_t month, int32_t day, const TPassDate& shown);

// One row of a Starlink (flare) table, "Mon D, hh:mm:ss <tab> magnitude <tab> altitude°
// <tab> azimuth° (compass) <tab> satellite", as a user date line:
//   "2026 12 05  18:04:12  45° 123° -2.1 mag STARLINK-1   " (cut to 53) + site.
// None when the row's date and time do not come out as digits with a known month (a
// header line, a broken row).
std::optional<std::string> FlarePassLine(std::string_view row, const TPassDate& shown, std::string_view site);

// One row of an ISS table, "DD Mon <tab> magnitude <tab> start time <tab> altitude° <tab>
// compass <tab> time of the highest point <tab> altitude° <tab> compass <tab> end time <tab>
// altitude° <tab> compass" (the month may also come before the day, "gru 15"), as
//   "2026 12 15  18:07:30  45  338  -3.4 mag ISS  W  >E   " + site,
// the time and altitude of the highest point and the azimuth of its compass direction (north
// is 360). None for a row whose date and time do not come out right.
std::optional<std::string> IssPassLine(std::string_view row, const TPassDate& shown, std::string_view site);

// The azimuth text ("  023" .. "  360") of a three-character compass direction ("NNE",
// "E  "), empty for any other text.
std::string CompassAzimuth(std::string_view direction);

enum class TPassTable { Starlink, Iss };

// What an import did: the result memo's lines (the list as it was before each row, then the
// row's line; then the rows not taken), how many lines were appended, the rows skipped.
struct TPassImport {
    std::vector<std::string> Memo;
    int32_t Appended = 0;
    std::vector<std::string> Skipped;
};

// Imports the rows of a pasted table into the user date list "./lista_dat.txt": every row of
// MinPassRowLength characters or more becomes one line, appended unless the list already
// holds that line exactly. A missing list is created. Raises vcl::EInOutError when the list
// cannot be written.
TPassImport ImportPassRows(TPassTable table, const std::vector<std::string>& rows, const TPassDate& shown,
                           std::string_view site);

// True for the addresses the link buttons may open: http:// or https:// and a host.
bool IsWebLink(std::string_view text);

}  // namespace timectl
