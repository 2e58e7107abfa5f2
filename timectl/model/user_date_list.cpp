/*
 * Works on the fixed-column text lines of the diary and the user date list: it filters them by
 * date, builds and checks new ones, and cuts satellite-pass lines into fields. A view passes its
 * lines and a row index to ShownLine, and the result identifies the line for a later delete or
 * replace, which reads the file again and rewrites it whole. Dates take the first ten columns, the
 * time ends at column 20 and free text starts at column 23; builders and readers both depend on
 * that layout.
 */
#include "timectl/model/user_date_list.h"

#include <algorithm>
#include <cctype>

#include "core/calendar.h"
#include "state/columns.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace timectl {

using shell::Cols;

// The fixed-width month and day make keys of four-digit years sort as text in date order, which
// LinesFromKey relies on.
std::string DateKey(int32_t year, int32_t month, int32_t day) {
    return std::to_string(year) + " " + TwoDigits(month) + " " + TwoDigits(day);
}

std::vector<std::string> DiaryDayLines(std::span<const std::string> diary, std::string_view key) {
    std::vector<std::string> out;
    for (const std::string& line : diary)
        if (Cols(line, 1, 10) == key) out.emplace_back(Cols(line, 13, std::string::npos));
    return out;
}

std::string ClockUtHint(std::string_view timeText, std::string_view dateText, int32_t zoneHours,
                        int32_t summerTime) {
    const int32_t hour = shell::IntField(Cols(timeText, 1, 2));
    const std::string_view minute = Cols(timeText, 4, 5), second = Cols(timeText, 7, 8);
    // These two calls only check that the fields are numbers; the result reuses the original text,
    // because a zone of whole hours leaves minutes and seconds unchanged.
    shell::IntField(minute);
    shell::IntField(second);
    int32_t day = shell::IntField(Cols(dateText, 1, 2));
    int32_t month = MonthOfAbbreviation(Cols(dateText, 4, 6));
    if (month == 0) throw vcl::EConvertError("'" + std::string(Cols(dateText, 4, 6)) + "' is not a month");
    int32_t year = shell::IntField(Cols(dateText, 8, 11));
    // Zones east of Greenwich are positive. 00:30:00 on 01 Mar 2012 in zone 1 without summer time
    // gives -1, which becomes 23 on 29 February.
    int32_t ut = hour - zoneHours - summerTime;
    // A zone of more than a day either way is no zone; the loop keeps any value in range.
    while (ut < 0) {
        ut += 24;
        StepDayBack(year, month, day);
    }
    while (ut >= 24) {
        ut -= 24;
        StepDayForward(year, month, day);
    }
    return TwoDigits(ut) + ":" + std::string(minute) + ":" + std::string(second) + " UT   " + TwoDigits(day) + ":" +
           TwoDigits(month) + ":" + std::to_string(year);
}

// A line that is a shorter prefix of the key sorts before it, so empty lines drop out. A line
// starting with a letter sorts after the digits and stays.
std::vector<std::string> LinesFromKey(std::span<const std::string> lines, std::string_view key) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // By character codes, as unsigned bytes.
        const std::string_view head = std::string_view(line).substr(0, 10);
        if (!std::lexicographical_compare(head.begin(), head.end(), key.begin(), key.end(),
                                          [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); }))
            out.push_back(line);
    }
    return out;
}

// An index of -1, as a list without a selection gives, returns nothing. For the lines A, B, A,
// index 2 gives the text A with occurrence 1. The text is copied, so the result outlives the list.
std::optional<TShownLine> ShownLine(std::span<const std::string> shown, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(shown.size())) return std::nullopt;
    TShownLine line{shown[static_cast<size_t>(index)], 0};
    for (int32_t k = 0; k < index; ++k)
        if (shown[static_cast<size_t>(k)] == line.Text) ++line.Occurrence;
    return line;
}

std::optional<std::string> TypedDateListLine(std::span<const std::string, 6> texts) {
    int32_t v[6] = {};
    for (size_t k = 0; k < 6; ++k) {
        // The length limit also keeps the conversion below within 9999, and the digit test rules
        // out signs, so no negative value gets through.
        const std::string& t = texts[k];
        // Four digits are room for any year of the list; more would only be leading zeros.
        if (t.empty() || t.size() > 4) return std::nullopt;
        for (char c : t)
            if (c < '0' || c > '9') return std::nullopt;
        v[k] = static_cast<int32_t>(vcl::StrToInt(t));
    }
    const auto [year, month, day, hour, minute, second] = v;
    // The month is tested before DaysInMonth is called with it. 29 February passes for 2024 and
    // fails for 2023.
    if (year < 1700 || year > 2150 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    auto two = [](int32_t x) { return std::string(x < 10 ? "0" : "") + vcl::IntToStr(x); };
    return vcl::IntToStr(year) + " " + two(month) + " " + two(day) + "  " + two(hour) + ":" + two(minute) + ":" +
           two(second);
}

// The two blanks put the text at column 23, exactly where UserDateLineText starts reading, so text
// survives repeated edits unshifted.
std::string EditedUserDateLine(std::string_view line, std::string_view text) {
    return std::string(Cols(line, 1, 20)) + "  " + std::string(text);
}

std::string UserDateLineText(std::string_view line) { return std::string(Cols(line, 23, std::string::npos)); }

namespace {

// Finds the line in the file as it is now and changes it; nothing is written when it is gone.
bool ChangeLine(const char* file, const TShownLine& target, const std::optional<std::string>& replacement) {
    // Reading afresh keeps lines that were added to the file since the view was filled.
    std::vector<std::string> lines = vcl::ReadAllLines(file);
    int32_t seen = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        // The counter advances only on lines with equal text, because the second test is skipped
        // for the others. For occurrence 1 the first match is passed over and the second is
        // changed.
        if (lines[k] != target.Text || seen++ != target.Occurrence) continue;
        // No replacement means delete; an empty replacement string is still a value and leaves a
        // blank line.
        if (replacement) lines[k] = *replacement;
        else lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
        vcl::WriteAllLines(file, lines);
        return true;
    }
    return false;
}

// Only ASCII letters are raised, so other bytes stay as they are; `word` must already be in upper
// case.
bool ContainsUpper(std::string_view line, std::string_view word) {
    std::string upper(line);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return upper.find(word) != std::string::npos;
}

int32_t IntOf(std::string_view field) { return vcl::StrToInt(field); }

double NumberOf(std::string_view field) { return static_cast<double>(vcl::StrToFloat(field)); }

}  // namespace

bool DeleteUserDateLine(const char* file, const TShownLine& line) { return ChangeLine(file, line, std::nullopt); }

bool ReplaceUserDateLine(const char* file, const TShownLine& line, std::string_view newLine) {
    return ChangeLine(file, line, std::string(newLine));
}

TLineKind LineKindOf(std::string_view line) {
    // Flares are tested first, so a line that holds both marks counts as a flare.
    if (ContainsUpper(line, "IRIDIUM") || ContainsUpper(line, "STARLINK")) return TLineKind::Flare;
    // The two blanks keep words such as "Mission" from matching.
    if (ContainsUpper(line, "ISS  ")) return TLineKind::Iss;
    return TLineKind::Plain;
}

// Everything is gathered in a local value, so a bad field raises before the caller receives any
// part of the line.
TPassLine ReadPassLine(std::string_view line, TLineKind kind) {
    TPassLine pass;
    pass.Kind = kind;
    pass.Altitude = NumberOf(Cols(line, 23, 24));
    pass.Azimuth = NumberOf(Cols(line, 27, 29));
    // The text is 20 columns wide for a flare and 22 otherwise; the site starts at column 54 in
    // both cases.
    pass.Text = std::string(Cols(line, 32, kind == TLineKind::Flare ? 51 : 53));
    pass.Year = IntOf(Cols(line, 1, 4));
    pass.Month = IntOf(Cols(line, 6, 7));
    pass.Day = IntOf(Cols(line, 9, 10));
    pass.Hour = IntOf(Cols(line, 13, 14));
    pass.Minute = IntOf(Cols(line, 16, 17));
    pass.Second = IntOf(Cols(line, 19, 20));
    pass.Site = std::string(Cols(line, 54, std::string::npos));
    return pass;
}

// The order of the table decides, not the position in the line: one that names both Mars and the
// Moon gives the Moon.
std::optional<std::string> TrackedBodyOf(std::string_view line, std::span<const std::string> bodyNames) {
    static constexpr int kOrder[] = {11, 10, 1, 2, 4, 5, 6, 7, 8, 9};
    for (int body : kOrder) {
        if (static_cast<size_t>(body) >= bodyNames.size()) continue;
        const std::string& name = bodyNames[static_cast<size_t>(body)];
        // An empty name would be found in every line, so it is skipped.
        if (!name.empty() && line.find(name) != std::string_view::npos) return name;
    }
    return std::nullopt;
}

// The loop runs to the end so that the last match wins: "A", "", "A" searched for "A" gives 3. An
// empty `site` gives 0, since empty descriptions are passed over.
int32_t SiteNumberOf(std::span<const std::string> descriptions, std::string_view site) {
    int32_t found = 0;
    for (size_t k = 0; k < descriptions.size(); ++k)
        if (!descriptions[k].empty() && descriptions[k] == site) found = static_cast<int32_t>(k + 1);
    return found;
}

}  // namespace timectl
