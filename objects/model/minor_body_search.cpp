#include "objects/model/minor_body_search.h"

#include <cmath>

#include "state/catalogue_files.h"
#include "state/columns.h"
#include "state/minor_bodies.h"
#include "vcl/runtime/numtext.h"

namespace objects {

namespace {

char FoldAZ(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string TrimmedName(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// Blanks after the text, or the text cut, to `width` characters.
std::string Fitted(std::string_view text, size_t width) {
    std::string s(shell::Cols(text, 1, width));
    const size_t n = catalogue::CharCount(s);
    if (n < width) s.append(width - n, ' ');
    return s;
}

}  // namespace

std::vector<int32_t> AsteroidNameMatches(const std::string* names, int count, std::string_view text) {
    std::vector<int32_t> records;
    if (text.empty()) return records;
    std::string key(text);
    for (char& c : key) c = FoldAZ(c);
    std::string name;
    for (int i = 1; i <= count; ++i) {
        const std::string& original = names[i];
        if (original.size() < key.size()) continue;
        name = original;
        for (char& c : name) c = FoldAZ(c);
        // Every start position: overlapping places count, each one listed.
        for (size_t p = name.find(key); p != std::string::npos; p = name.find(key, p + 1)) records.push_back(i);
    }
    return records;
}

std::string ListedAsteroidNumber(std::string_view line) {
    std::string digits;
    // Each test that holds writes its columns; the last one wins.
    for (size_t close = 7; close >= 3; --close)
        if (shell::Col(line, close) == ')') digits = std::string(shell::Cols(line, 2, close - 1));
    if (!digits.empty()) return AllDigits(digits) ? digits : std::string();
    // Six digits and more: the numbers beyond 99999 that the column tests cannot see.
    if (shell::Col(line, 1) != '(') return {};
    const std::string_view rest = line.substr(1);
    const size_t close = rest.find(')');
    if (close == std::string_view::npos || close < 6 || !AllDigits(rest.substr(0, close))) return {};
    return std::string(rest.substr(0, close));
}

TAsteroidFieldCheck CheckAsteroidField(std::string_view text) {
    if (!AllDigits(text)) return {};
    int32_t n = 0;
    if (text.size() > 9 || !vcl::TryStrToInt(text, n)) return {TAsteroidFieldCheck::UnknownNumber, 0};
    if (n == 0) return {};
    const int32_t record = AsteroidRecordOfNumber(n);
    if (record < 1 || record > AsteroidCount) return {TAsteroidFieldCheck::UnknownNumber, 0};
    return {TAsteroidFieldCheck::Found, record};
}

std::string AsteroidMagnitudeText(double magnitude) { return vcl::FixedStr(magnitude, 5, 2) + " mag"; }

bool RaiseAsteroidLimit(std::string_view magnitudeText, double& limit) {
    if (magnitudeText.empty()) return false;
    const std::string commas = vcl::PointsToCommas(magnitudeText);
    const long double v = vcl::StrToFloat(shell::Cols(commas, 1, 4));
    const double w = static_cast<double>(vcl::Round(v + 1));
    if (!(w > limit)) return false;
    limit = w;
    return true;
}

int32_t CometNumberOfListLine(std::string_view line, int32_t cometCount) {
    const std::string_view field = shell::Cols(line, 51, 53);
    int32_t n = 0;
    if (field.size() != 3 || !AllDigits(field) || !vcl::TryStrToInt(field, n)) return 0;
    return n >= 1 && n <= cometCount ? n : 0;
}

std::string CometTitleOfListLine(std::string_view line) {
    const size_t n = catalogue::CharCount(line);
    if (n < 13) return {};
    std::string title(shell::Cols(line, 10, n - 3));
    title.erase(title.find_last_not_of(' ') + 1);
    return title;
}

TCometEntry CometEntryOfLine(std::string_view line, const std::string& name) {
    auto cols = [&](size_t a, size_t b) { return std::string(shell::Cols(line, a, b)); };
    return {name, cols(31, 39), cols(42, 49), cols(72, 79), cols(92, 95), cols(52, 59), cols(62, 69), cols(15, 29)};
}

namespace {

// A typed number written with a point, right-aligned in `width`, when the file reads it back
// whole from the last `readWidth` characters of those columns.
bool FixedField(const std::string& typed, int width, int decimals, size_t readWidth, std::string& out) {
    long double v = 0;
    if (!vcl::TryStrToFloat(vcl::PointsToCommas(typed), v) || !std::isfinite(v)) return false;
    out = vcl::FixedStr(v, width, decimals);
    return out.size() == static_cast<size_t>(width) && TrimmedName(out).size() <= readWidth;
}

// "YYYY MM DD.ddddd" (DD may be " D") with the decimals padded with "0" (or cut) to 15 characters.
bool PerihelionDate(const std::string& typed, std::string& out) {
    std::string s = TrimmedName(typed);
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.size() < 11 || s[4] != ' ' || s[7] != ' ' || s[10] != '.') return false;
    const std::string_view v(s);
    // A day under 10 may have a blank for its tens, as the file itself writes it ("2025 08  1.5").
    const bool blankTens = s[8] == ' ';
    const std::string_view day = blankTens ? v.substr(9, 1) : v.substr(8, 2);
    if (!AllDigits(v.substr(0, 4)) || !AllDigits(v.substr(5, 2)) || !AllDigits(day)) return false;
    if (s.size() > 11 && !AllDigits(v.substr(11))) return false;
    const int month = (s[5] - '0') * 10 + (s[6] - '0');
    const int dayNumber = (blankTens ? 0 : (s[8] - '0') * 10) + (s[9] - '0');
    if (month < 1 || month > 12 || dayNumber < 1 || dayNumber > 31) return false;
    out = (s + "0000000000000").substr(0, 15);
    return true;
}

}  // namespace

TCometLine BuildCometLine(const TCometEntry& entry, std::string_view dateKey) {
    TCometLine result;
    std::string date, q, e, w, node, i, h;
    if (!PerihelionDate(entry.Date, date)) result.BadFields.push_back("Edit78");
    if (!FixedField(entry.Q, 10, 6, 9, q)) result.BadFields.push_back("Edit70");
    if (!FixedField(entry.E, 10, 6, 8, e)) result.BadFields.push_back("Edit71");
    if (!FixedField(entry.ArgPerihelion, 10, 4, 8, w)) result.BadFields.push_back("Edit76");
    if (!FixedField(entry.Node, 10, 4, 8, node)) result.BadFields.push_back("Edit77");
    if (!FixedField(entry.Inclination, 10, 4, 8, i)) result.BadFields.push_back("Edit72");
    if (!FixedField(entry.H, 6, 1, 4, h)) result.BadFields.push_back("Edit75");
    if (!result.BadFields.empty()) return result;
    std::string key(shell::Cols(dateKey, 1, 8));
    key.append(8 - key.size(), '0');
    const std::string line = std::string(14, ' ') + date + q + e + w + node + i + "  " + key + h +
                             vcl::FixedStr(4, 5, 1) + "  " + entry.Name;
    result.Line = Fitted(line, 170);
    return result;
}

std::vector<std::string> CometFileOfMemo(const std::vector<std::string>& memo) {
    std::vector<std::string> lines;
    for (const std::string& line : memo)
        if (!TrimmedName(line).empty()) lines.push_back(line);
    return lines;
}

}  // namespace objects
