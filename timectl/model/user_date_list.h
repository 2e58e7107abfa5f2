// The monthly calendar's diary day, the clock's UT hint and the user date list
// "./lista_dat.txt" as plain values: the lines a view shows, the line kinds and the fields of
// a satellite-pass line, and the deletes and edits that work on the file as it is now.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace timectl {

// "2012 03 05": the date key of a user date line and of a diary line.
std::string DateKey(int32_t year, int32_t month, int32_t day);

// The diary day view: the entry text (from column 13) of every line whose first ten
// characters are `key`; a line of that date shorter than 13 characters gives an empty line.
std::vector<std::string> DiaryDayLines(std::span<const std::string> diary, std::string_view key);

// The UT hint of the clock panel from its two labels ("hh:mm:ss", "dd Mmm yyyy", the month in
// either language): "23:30:00 UT   29:02:2012". A field that holds no number or a month name
// of neither language raises vcl::EConvertError.
std::string ClockUtHint(std::string_view timeText, std::string_view dateText, int32_t zoneHours,
                        int32_t summerTime);

// The lines whose first ten characters sort at or after `key` by character codes, in order.
std::vector<std::string> LinesFromKey(std::span<const std::string> lines, std::string_view key);

// A line of the list as the view shows it: its text and which occurrence of that text it is
// (0 for the first). A filtered view keeps or drops all lines of one text together, so the
// occurrence counted in the view is the occurrence in the file.
struct TShownLine {
    std::string Text;
    int32_t Occurrence = 0;
};
std::optional<TShownLine> ShownLine(std::span<const std::string> shown, int32_t index);

// The line "dopisz do listy" of the typed-date form adds from its six texts (year, month, day,
// hour, minute, second): "2025 03 07  21:05:09", every field but the year in two digits. None
// when a text is not all digits (empty included) or the texts are no date and time of the
// years 1700 to 2150 (a month 13, 30 February, an hour 24): the form answers "BŁĄD" then.
std::optional<std::string> TypedDateListLine(std::span<const std::string, 6> texts);

// A line with its free text replaced: columns 1-20 + two blanks + `text`.
std::string EditedUserDateLine(std::string_view line, std::string_view text);
// The free text the editor starts from: the line from column 23 on.
std::string UserDateLineText(std::string_view line);

// Reads the file as it is now, removes (or replaces) the line named by `line` and writes the
// file back safely. False, with the file untouched, when the file no longer holds that
// line. A missing file raises vcl::EInOutError.
bool DeleteUserDateLine(const char* file, const TShownLine& line);
bool ReplaceUserDateLine(const char* file, const TShownLine& line, std::string_view newLine);

// What a double-clicked line is, by text anywhere in it: "IRIDIUM" or "STARLINK" (any case) a flare line,
// else "ISS  " (any case) an ISS pass line, else a plain line.
enum class TLineKind { Plain, Flare, Iss };
TLineKind LineKindOf(std::string_view line);

// The fields of a flare or ISS pass line, read and checked before anything is set.
struct TPassLine {
    TLineKind Kind = TLineKind::Flare;
    double Altitude = 0;  // columns 23-24
    double Azimuth = 0;   // columns 27-29
    std::string Text;     // columns 32-51 (flare) or 32-53 (ISS)
    std::string Site;     // column 54 to the end
    int32_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
// A field that is not a number raises vcl::EConvertError.
TPassLine ReadPassLine(std::string_view line, TLineKind kind);

// The body a plain line names (exact case), tried Moon, Sun, Mercury, Venus, Mars, Jupiter,
// Saturn, Uranus, Neptune, Pluto in the display names `bodyNames` (indices 1..11); none
// when the line names none.
std::optional<std::string> TrackedBodyOf(std::string_view line, std::span<const std::string> bodyNames);

// The site file whose description equals `site` (the last of several), among the
// descriptions of files 1..N in order (an empty description for a missing file); 0 for none.
int32_t SiteNumberOf(std::span<const std::string> descriptions, std::string_view site);

}  // namespace timectl
