/*
 * Turns fixed-column table lines into what the Moon phase, eclipse and Jupiter panels show, and
 * works out the pixel layout of Jupiter's picture. Nothing is kept between calls: tables come in
 * as vectors of lines, and new vectors, strings or plain structs go out. A raw phenomena line
 * starts with the moon and has its date further on, so it must be converted to put the date first
 * before the day's list can be picked from it. Phenomena come either from a year's own file, read
 * and converted in one step, or from a made file, whose raw lines are checked, returned and
 * converted separately.
 */
#include "events/model/event_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/calendar.h"
#include "core/galilean_phenomena.h"
#include "state/columns.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace events {

using shell::Col;
using shell::Cols;
// The dates of table lines by column.
using shell::LineInMonth;
using shell::LineNumber;
using shell::LineOnDay;

namespace {

// Strips blanks only, not tabs; a text of nothing but blanks gives an empty string.
std::string Trimmed(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// A date field that is not a number makes the line a non-match instead of raising an error, so
// headings and rules among the lines are passed over. Trimming lets a day written " 1" match 1.
bool TryLineOnDay(std::string_view line, int year, int month, int day) {
    int32_t y = 0, m = 0, d = 0;
    return vcl::TryStrToInt(Trimmed(Cols(line, 1, 4)), y) && vcl::TryStrToInt(Trimmed(Cols(line, 6, 7)), m) &&
           vcl::TryStrToInt(Trimmed(Cols(line, 9, 10)), d) && y == year && m == month && d == day;
}

// Pads to two digits and keeps longer numbers whole; 16 bytes hold any 32-bit int with its sign.
std::string Two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

}  // namespace


TYearMonth MonthBefore(TYearMonth m) { return m.Month == 1 ? TYearMonth{m.Year - 1, 12} : TYearMonth{m.Year, m.Month - 1}; }
TYearMonth MonthAfter(TYearMonth m) { return m.Month == 12 ? TYearMonth{m.Year + 1, 1} : TYearMonth{m.Year, m.Month + 1}; }

std::vector<std::string> PhaseList(const std::vector<std::string>& table, TYearMonth month) {
    std::vector<std::string> out;
    // The whole table is scanned once for each month, so the result runs month by month even if
    // the table is not sorted.
    for (const TYearMonth pass : {MonthBefore(month), month, MonthAfter(month)})
        for (const std::string& line : table)
            if (LineInMonth(line, pass.Year, pass.Month)) out.push_back(line);
    return out;
}

std::vector<std::string> EclipseWindow(const std::vector<std::string>& table, int windowYear) {
    std::vector<std::string> out;
    for (const std::string& line : table) {
        const int y = LineNumber(line, 1, 4);
        if (windowYear - 5 < y && y < windowYear + 5) out.push_back(line);
    }
    return out;
}

int EclipseWindowYearWithin(const std::vector<std::string>& table, int windowYear) {
    // Zero stands for "no year found yet", which works because years of zero or less are skipped
    // below. Both ends are searched for, so the table need not be in date order.
    int first = 0, last = 0;
    for (const std::string& line : table) {
        const int y = LineNumber(line, 1, 4);
        if (y <= 0) continue;
        if (first == 0 || y < first) first = y;
        if (y > last) last = y;
    }
    // A table without a usable year leaves the requested year as it was.
    if (first == 0) return windowYear;
    // The window shows the years within four of its year.
    return std::clamp(windowYear, std::min(first + 4, last), std::max(last - 4, first));
}

namespace {
// Characters of a UTF-8 text (continuation bytes are none).
size_t Characters(std::string_view s) {
    // Counts the bytes that are not of the form 10xxxxxx, so "Półcieniowe" gives 11 although it
    // takes 13 bytes.
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

namespace {
// The decimal mark of the language: a comma between two digits in Polish, a point in English.
std::string WithDecimalMark(std::string line, bool english, size_t from) {
    // The mark to replace is the other language's. Starting at 1 or later and stopping before the
    // last byte gives each candidate a neighbour on both sides. One byte replaces one byte, so no
    // column moves.
    const char was = english ? ',' : '.';
    for (size_t i = std::max<size_t>(from, 1); i + 1 < line.size(); ++i)
        if (line[i] == was && std::isdigit(static_cast<unsigned char>(line[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(line[i + 1])))
            line[i] = english ? '.' : ',';
    return line;
}
}  // namespace

std::string EclipseLineInLanguage(std::string_view line, bool english) {
    static const struct {
        const char *Polish, *English;
    } kinds[] = {{"Półcieniowe", "Penumbral"}, {"Częściowe", "Partial"}, {"Całkowite", "Total"},
                 {"Obrączkowe", "Annular"},    {"Hybrydowe", "Hybrid"}};
    constexpr size_t kKindColumn = 22;  // "1901 05 18  05:33:49  " before the kind
    if (line.size() <= kKindColumn) return std::string(line);
    const std::string_view rest = line.substr(kKindColumn);
    // With no blank left, find gives npos and substr cuts the word at the end of the text. The
    // start must not lie past that end, or substr throws.
    auto wordAt = [&](size_t from) { return rest.substr(from, rest.find(' ', from) - from); };
    const std::string_view first = wordAt(0);
    // The first word is compared in both languages, so a line already reduced to one word can
    // still be turned into the other.
    for (const auto& k : kinds) {
        const bool polish = first == k.Polish;
        if (!polish && first != k.English) continue;
        // The kind's words: one, or the pair as the table has them.
        size_t end = first.size();
        // The second word is taken only when it is the same kind in the other language; otherwise
        // it belongs to the next column and must stay.
        const size_t next = rest.find_first_not_of(' ', end);
        if (next != std::string_view::npos && wordAt(next) == (polish ? k.English : k.Polish))
            end = next + wordAt(next).size();
        // ... and the blanks after them: the field the word of the language fills.
        end = std::min(rest.find_first_not_of(' ', end), rest.size());
        // The new word is padded to the width of the old field, counted in characters because
        // Polish letters can take two bytes. "Całkowite  Total  " is 18 characters wide, so
        // "Total" gets 13 blanks and "Całkowite" gets 9. A word as wide as the field or wider
        // still gets one blank.
        const std::string word = english ? k.English : k.Polish;
        const size_t field = Characters(rest.substr(0, end));
        const size_t blanks = field > Characters(word) ? field - Characters(word) : 1;
        return WithDecimalMark(std::string(line.substr(0, kKindColumn)) + word + std::string(blanks, ' ') +
                                   std::string(rest.substr(end)),
                               english, kKindColumn);
    }
    // An unknown kind returns the line untouched, decimal marks included.
    return std::string(line);
}

namespace {
TTableInstant LineInstant(std::string_view line, bool secondsAlways) {
    TTableInstant t;
    t.Year = LineNumber(line, 1, 4);
    t.Month = LineNumber(line, 6, 7);
    t.Day = LineNumber(line, 9, 10);
    t.Hour = LineNumber(line, 13, 14);
    t.Minute = LineNumber(line, 16, 17);
    // Column 18 is the separator between minutes and seconds, as in "05:33:49". When it is blank
    // or NUL and seconds are optional, columns 19-20 are not read at all.
    const char c18 = Col(line, 18);
    t.Second = secondsAlways || (c18 != ' ' && c18 != '\0') ? LineNumber(line, 19, 20) : 0;
    return t;
}
}  // namespace

TTableInstant PhaseLineInstant(std::string_view line) { return LineInstant(line, true); }
TTableInstant EclipseLineInstant(std::string_view line) { return LineInstant(line, false); }

double TableInstantJD(const TTableInstant& t) {
    return static_cast<double>(CalendarJulianDay(t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second));
}

// --- Jupiter's moons: texts -----------------------------------------------------------------

std::string ConvertPhenomenonLine(std::string_view line, bool english) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The year, month and day go out first, in columns 1-4, 6-7 and 9-10, because TryLineOnDay
    // looks for them there.
    std::string out = std::string(Cols(line, 25, 28)) + " ";
    const std::string_view month = Cols(line, 21, 23);
    for (int k = 0; k < 12; ++k)
        if (month == kMonths[k]) out += Two(k + 1) + " ";
    const char c18 = Col(line, 18);
    out += c18 != ' ' && c18 != '\0' ? std::string(Cols(line, 18, 19)) : "0" + std::string(Cols(line, 19, 19));
    out += "  ";
    // The hour's tens digit may be blank: " 2:00" becomes "02:00", so the columns after it stay
    // aligned.
    const char c30 = Col(line, 30);
    out += c30 != ' ' && c30 != '\0' ? std::string(Cols(line, 30, 34)) : "0" + std::string(Cols(line, 31, 34));
    out += " " + std::string(Cols(line, 1, 3)) + "  ";
    struct TWord {
        const char *Code, *Polish, *English;
    };
    // The words are padded to one width per language, 10 characters in Polish and 12 in English,
    // so the phase that follows lines up.
    static const TWord kWords[] = {
        {"Ecl", "Zaćmienie ", "Eclipse     "}, {"Occ", "Zakrycie  ", "Occultation "},
        {"Tra", "Tranzyt   ", "Transit     "}, {"Sha", "Cień      ", "Shadow      "},
    };
    static const TWord kPhases[] = {{"sta", "początek  ", "start"}, {"end", "koniec    ", "end  "}};
    for (const TWord& w : kWords)
        if (Cols(line, 6, 8) == w.Code) out += english ? w.English : w.Polish;
    for (const TWord& w : kPhases)
        if (Cols(line, 10, 12) == w.Code) out += english ? w.English : w.Polish;
    return out;
}

std::string PhenomenaFileName(int year) { return "./galsat_" + std::to_string(year) + ".txt"; }

std::vector<std::string> ReadPhenomena(const std::string& file, bool english) {
    const TLineTable lines = shell::ReadLineTable(file, PhenomenonCapacity);
    std::vector<std::string> out;
    out.reserve(lines.size());
    // Entry 0 of the table is left out, whereas ConvertPhenomena converts from the first element
    // of its vector.
    for (size_t k = 1; k < lines.size(); ++k) out.push_back(ConvertPhenomenonLine(lines[k], english));
    return out;
}

std::string MadePhenomenaFileName(int year) { return "./GALSAT/galsat_" + std::to_string(year) + ".txt"; }

std::vector<std::string> ReadMadePhenomena(int year) {
    const std::string name = MadePhenomenaFileName(year);
    try {
        if (!vcl::FileExists(name)) return {};
        const std::filesystem::path path = vcl::ResolveName(name);
        // A complete file has at most PhenomenonCapacity lines of 36 bytes.
        std::error_code ec;
        // The size is checked before reading, so an oversized file is never loaded; the limit is
        // 4000 x 36 = 144000 bytes.
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (ec || size > static_cast<std::uintmax_t>(PhenomenonCapacity) * 36) return {};
        std::ifstream f(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without end-of-file, and is turned
        // away here.
        if (!f.good() && !f.eof()) return {};
        if (!galilean::IsCompletePhenomenaYear(text, year)) return {};
        return vcl::SplitLines(text);
    } catch (const std::exception&) {
        return {};
    }
}

void WriteMadePhenomena(int year, const std::vector<std::string>& lines) {
    const std::string name = MadePhenomenaFileName(year);
    // The read-only check comes before the folder is created, so a refusal leaves nothing behind.
    vcl::RefuseWhenReadOnly(name);
    const std::filesystem::path path = vcl::ResolveName(name);
    std::error_code ec;
    // The error code only supplies the message; whether the folder exists afterwards decides if
    // writing goes on.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!std::filesystem::is_directory(path.parent_path()))
        throw vcl::EInOutError("Nie można utworzyć folderu ./GALSAT/" + (ec ? " (" + ec.message() + ")" : std::string()));
    vcl::WriteAllLines(name, lines);
}

// Expects raw lines, such as ReadMadePhenomena returns. Converted lines must not be passed again,
// since their columns differ.
std::vector<std::string> ConvertPhenomena(const std::vector<std::string>& lines, bool english) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) out.push_back(ConvertPhenomenonLine(line, english));
    return out;
}

std::string GrsCaption(const std::vector<std::string>& lines, int year, int month, int day, bool english) {
    std::string caption;
    for (const std::string& line : lines)
        if (TryLineOnDay(line, year, month, day))
            caption = (english ? "GRS transits - UT: " : "Tranzyty WCP w czasie UT: ") + line;
    return caption;
}

// Needs converted lines: a raw one has no date at its start and would be silently dropped. A day
// without phenomena still gives the two heading lines.
std::vector<std::string> DayPhenomena(const std::vector<std::string>& converted, int year, int month, int day,
                                      bool english) {
    std::vector<std::string> out = {english ? "  Jupiter satellites phenomena  - UT"
                                            : "  Zjawiska w układzie księżyców Jowisza  UT",
                                    "  -----------------------------------------"};
    for (const std::string& line : converted)
        if (TryLineOnDay(line, year, month, day)) out.push_back("  " + line);
    return out;
}

std::string UtCaption(int year, int month, int day, int hour, int minute, int second) {
    return std::to_string(year) + " " + Two(month) + " " + Two(day) + "    " + Two(hour) + ":" + Two(minute) + ":" +
           Two(second) + " UT";
}

// --- Jupiter's moons: the picture -------------------------------------------------------------

TJupiterPicture JupiterPicture(const TJupiterPictureInput& in) {
    auto round = [](long double x) { return static_cast<int>(vcl::Round(x)); };
    TJupiterPicture p;
    // With radius 20, zoom 5 and an area of 800 x 600, the disc is 200 pixels wide at left 300,
    // top 200, and the dots are 6 wide.
    const int disc = round(in.Zoom * 2 * in.DiscRadius);
    p.Disc = {round((in.Width - disc) / 2.0), round((in.Height - disc) / 2.0), disc, disc};
    p.DotSize = std::max(5, round(in.DiscRadius * 0.06 * in.Zoom));
    const int cx = round(in.Width / 2.0), cy = round(in.Height / 2.0);
    // One sign serves both axes, which makes the turned picture a rotation and not a mirror image.
    const double sign = in.NorthUp ? 1 : -1;
    const int half = round(p.DotSize / 2.0);
    for (int k = 0; k < 4; ++k) {
        p.OffsetX[k] = round(in.Zoom * in.DiscRadius * sign * in.MoonX[k]);
        p.OffsetY[k] = round(in.Zoom * sign * in.MoonY[k] * in.DiscRadius);
        // OffsetY grows upwards but pixel rows grow downwards, hence the minus. In the example
        // above, a moon at X = 2, Y = 0 with north up has offset 200 and its dot at left 597, top
        // 297.
        p.Dots[k] = {cx + p.OffsetX[k] - half, cy - p.OffsetY[k] - half, p.DotSize, p.DotSize};
        p.LabelLeft[k] = cx + p.OffsetX[k] - half - 3;
        p.LabelTop[k] = cy - p.OffsetY[k] - half - 20;
    }
    const int middle = round(in.Height / 2.0);
    p.NorthLeft = round((in.Width - in.NorthWidth) / 2.0);
    p.SouthLeft = round((in.Width - in.SouthWidth) / 2.0);
    // The upper label's height is subtracted so that its bottom edge, not its top, stands 150
    // pixels above the middle. At height 600 a label 20 high goes to 130 and the lower one to 460.
    // These distances do not follow the zoom.
    if (in.NorthUp) {
        p.NorthTop = middle - in.NorthHeight - 150;
        p.SouthTop = middle + 160;
    } else {
        p.SouthTop = middle - in.SouthHeight - 150;
        p.NorthTop = middle + 160;
    }
    return p;
}

}  // namespace events
