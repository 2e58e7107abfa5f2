/*
 * Merges edited notes into a diary of dated lines, gathers what several lists hold for one day,
 * and reads and writes the user's text files. Entries are matched by fixed columns, with the date
 * at the start of the line, so a change of layout must be made in every column number here. Saving
 * first asks UnstorableCharacters whether the text fits code page 1250 and writes only after the
 * other checks have passed.
 */
#include "timectl/model/diary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace timectl {

namespace {

// Characters `from`..`to` (1-based) of a line, or nothing when the line is shorter.
std::optional<std::string_view> Columns(std::string_view line, size_t from, size_t to) {
    // An empty optional compares unequal to any text, so callers can compare directly and a short
    // line simply does not match.
    if (line.size() < to) return std::nullopt;
    return line.substr(from - 1, to - from + 1);
}

bool FourDigits(std::string_view s) {
    return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view From(std::string_view line, size_t column) {
    return line.size() >= column ? line.substr(column - 1) : std::string_view{};
}

// One UTF-8 character from position i on.
size_t CharacterLength(std::string_view text, size_t i) {
    // The lead byte tells the length; a stray continuation byte counts as one. The minimum keeps a
    // character cut off at the end of the text inside it, and the result is at least 1, so a scan
    // moves on.
    const auto c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return std::min(n, text.size() - i);
}

}  // namespace

// Lines of other days keep their order and the new notes go to the end. The key must be the ten
// characters of a date, as a shorter or longer one would not match the day's old lines. With key
// "2011-11-21", the note "Rain" becomes "2011-11-21  Rain"; an editor with no text removes the
// day.
std::vector<std::string> ReplaceDayNotes(std::span<const std::string> diary, std::string_view key,
                                         std::span<const std::string> editor) {
    std::vector<std::string> out;
    for (const std::string& line : diary)
        if (std::string_view(line).substr(0, 10) != key) out.push_back(line);
    for (const std::string& line : editor)
        if (!line.empty()) out.push_back(std::string(key) + "  " + line);
    return out;
}

std::vector<std::string> NewsOfDay(const TNewsSources& s, std::string_view date, bool english) {
    std::vector<std::string> out;
    const auto dateMonthDay = Columns(date, 6, 10);
    if (date.size() < 10 || !dateMonthDay) return out;
    const std::string_view key = date.substr(0, 10);
    const std::string_view month = date.substr(5, 2), day = date.substr(8, 2);

    for (const std::string& line : s.News)
        if (Columns(line, 1, 10) == key) out.push_back(line);
    for (const std::string& line : s.NameDays)
        if (Columns(line, 1, 2) == month && Columns(line, 4, 5) == day)
            // The names are Polish in both languages; only the label follows the language.
            out.push_back((english ? "Name days: " : "Imieniny: ") + std::string(From(line, 7)));
    for (const std::string& line : s.UserDates)
        if (Columns(line, 1, 10) == key) out.push_back(line);
    for (const std::string& line : s.Anniversaries) {
        // A match proves that the line has at least ten characters, so the year can be cut out
        // below without a length check.
        if (Columns(line, 6, 10) != dateMonthDay) continue;
        const std::string_view year = std::string_view(line).substr(0, 4);
        if (year == "====") {
            out.push_back(" " + std::string(From(line, 12)));
        } else if (!english && FourDigits(year) && FourDigits(date.substr(0, 4))) {
            // Both years have passed FourDigits, so stoi can neither throw nor overflow. An entry
            // of 1911 seen in 2011 gives " 100 rocznica: " and the text from column 12.
            const int years = std::stoi(std::string(date.substr(0, 4))) - std::stoi(std::string(year));
            out.push_back(" " + std::to_string(years) + " rocznica: " + std::string(From(line, 12)));
        } else {
            out.push_back(line);  // English, or a year mistyped: the line as it stands
        }
    }
    return out;
}

std::string UnstorableCharacters(std::span<const std::string> lines, size_t count) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        // The whole line is tested first, and only a line that fails is searched character by
        // character.
        if (vcl::Cp1250CanStore(line)) continue;
        for (size_t i = 0; i < line.size() && found.size() < count;) {
            const size_t n = CharacterLength(line, i);
            const std::string ch = line.substr(i, n);
            if (!vcl::Cp1250CanStore(ch) && std::find(found.begin(), found.end(), ch) == found.end())
                found.push_back(ch);
            i += n;
        }
        if (found.size() >= count) break;
    }
    std::string text;
    for (const std::string& ch : found) text += (text.empty() ? "" : " ") + ch;
    return text;
}

std::vector<std::string> ReadUserFile(const char* name) {
    // A missing file counts as an empty list and raises no error.
    if (!vcl::FileExists(name)) return {};
    return vcl::ReadAllLines(name);
}

void SaveUserFile(const char* name, const std::vector<std::string>& lines, bool english) {
    // Tested before the disk is touched, so a refusal leaves the earlier file as it was.
    const std::string bad = UnstorableCharacters(lines);
    if (!bad.empty())
        throw vcl::EConvertError(english ? "Not saved: the file cannot hold the characters \"" + bad +
                                               "\". Remove or replace them and save again."
                                         : "Nie zapisano: plik nie przyjmie znaków \"" + bad +
                                               "\". Usuń je lub zastąp i zapisz ponownie.");
    const std::filesystem::path path = vcl::ResolveName(name);
    vcl::RefuseWhenReadOnly(name);
    std::error_code error;
    // With the error code, a failure comes back as a value and is raised below as EInOutError; a
    // folder that already exists is no error.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw vcl::EInOutError("Cannot create folder " + path.parent_path().string() + ": " + error.message());
    vcl::WriteAllLines(name, lines);
}

}  // namespace timectl
