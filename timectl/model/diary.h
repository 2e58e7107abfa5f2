// The diary "./PRIVATE/memo.txt", the anniversaries "./PRIVATE/rocznice.txt" and the news of
// the day as plain values: the day editor's replacement of one day's notes, the lines the
// news panel lists for a date, and the reading and saving of the user's own files.
//
// A diary line is "YYYY MM DD  note" (the first ten columns are the day key); an
// anniversary line is "YYYY MM DD text" with "====" in place of the year for a date kept
// without one.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace timectl {

inline constexpr const char* DiaryFileName = "./PRIVATE/memo.txt";
inline constexpr const char* AnniversaryFile = "./PRIVATE/rocznice.txt";
inline constexpr const char* NewsFile = "./aktu.txt";
inline constexpr const char* NameDayFile = "./imieniny.txt";
inline constexpr const char* UserDatesFile = "./lista_dat.txt";

// The diary with the notes of one day replaced: every line whose first ten characters are
// not `key`, in order, then each non-empty line of the editor as key + "  " + line.
std::vector<std::string> ReplaceDayNotes(std::span<const std::string> diary, std::string_view key,
                                         std::span<const std::string> editor);

// The lines the news panel lists for a displayed date "YYYY MM DD", in this order: the news
// lines of that date (whole), "Imieniny: " ("Name days: " in English) + the names of that
// month and day, the user dates of that date (whole), then the anniversaries of that month
// and day: " " + the text for a "====" line; for a line with a year " " + the years since +
// " rocznica: " + the text in Polish, the line as it stands in English; a line whose year is
// neither a number nor "====" as it stands. Lines too short for the columns compared do not
// match.
struct TNewsSources {
    std::vector<std::string> News, NameDays, UserDates, Anniversaries;
};
std::vector<std::string> NewsOfDay(const TNewsSources& sources, std::string_view date, bool english);

// The first few distinct characters (at most `count`, in order of appearance, one blank
// apart) that the program's files (Windows-1250) cannot hold; empty when there are none.
std::string UnstorableCharacters(std::span<const std::string> lines, size_t count = 3);

// The lines of a user file; a file not there yet reads as empty.
std::vector<std::string> ReadUserFile(const char* name);
// Replaces a user file by `lines`, safely, creating its folder when missing. Text the file
// cannot hold is refused (vcl::EConvertError, a message in the language in use naming the
// characters) before anything is written.
void SaveUserFile(const char* name, const std::vector<std::string>& lines, bool english);

}  // namespace timectl
