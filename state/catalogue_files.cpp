#include "state/catalogue_files.h"

#include <map>
#include <memory>

#include "state/file_lines.h"
#include "state/columns.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace catalogue {

namespace {

using shell::Col;
using shell::Cols;
using shell::IntField;
using shell::NumField;

long double ColumnSexagesimal(std::string_view line, size_t a, size_t b, size_t c) {
    return IntField(Cols(line, a, a + 1)) + IntField(Cols(line, b, b + 1)) / 60.0L +
           IntField(Cols(line, c, c + 1)) / 3600.0L;
}

long double WithSign(long double v, char sign) { return sign == '-' ? -v : v; }

}  // namespace

const std::vector<std::string>& CachedLines(const std::string& name) {
    // One cache of the program's files serves the searches and the map; the last lines given
    // out for each name stay alive here until that file is read again.
    static std::map<std::string, std::shared_ptr<const state::TFileLines>> given;
    auto lines = state::CachedFileLines(name);
    auto& slot = given[name];
    slot = std::move(lines);
    return slot->Lines;
}

long double FoldHours(long double h) { return h > 24.0L ? h - 24.0L : h; }

int SaoNumber(std::string_view line) { return IntField(Cols(line, 1, 6)); }

TRaDec SaoPosition(std::string_view line) {
    TRaDec p;
    p.RaHours = FoldHours(ColumnSexagesimal(line, 38, 40, 42) + IntField(Cols(line, 45, 47)) / 3600000.0L);
    // Columns 57-58 are hundredths of an arc second.
    p.DecDegrees = WithSign(ColumnSexagesimal(line, 50, 52, 54) + IntField(Cols(line, 57, 58)) / 360000.0L, Col(line, 21));
    return p;
}

std::string SaoMagnitudeText(std::string_view line) {
    return std::string(Col(line, 8) == '0' ? Cols(line, 9, 11) : Cols(line, 8, 11));
}

std::string VariableStarKey(std::string_view name, std::string_view constellation) {
    const std::string padded = std::string(name) + " " + std::string(constellation) + "       ";
    return std::string(Cols(padded, 1, 9));
}

std::string_view VariableLineKey(std::string_view line) { return Cols(line, 1, 9); }

TRaDec VariablePosition(std::string_view line) {
    return {FoldHours(ColumnSexagesimal(line, 12, 14, 16)), WithSign(ColumnSexagesimal(line, 22, 24, 26), Col(line, 21))};
}

TRaDec PulsarPosition(std::string_view line) {
    return {FoldHours(ColumnSexagesimal(line, 1, 4, 7)), WithSign(ColumnSexagesimal(line, 16, 19, 22), Col(line, 15))};
}

std::string_view PulsarName(std::string_view line) { return Cols(line, 44, line.size()); }

TRaDec BrightStarPosition(std::string_view line) { return {NumField(Cols(line, 1, 12)), NumField(Cols(line, 14, 25))}; }
std::string_view BrightStarBayer(std::string_view line) { return Cols(line, 89, 91); }
std::string_view BrightStarConstellation(std::string_view line) { return Cols(line, 95, 97); }

std::string UpperAZ(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

size_t CharCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool FieldStartsWith(std::string_view line, size_t column, std::string_view fragment, bool foldAZ) {
    const size_t n = CharCount(fragment);
    if (n == 0) return true;
    const std::string_view field = Cols(line, column, column + n - 1);
    if (!foldAZ) return field == fragment;
    if (field.size() != fragment.size()) return false;
    for (size_t i = 0; i < field.size(); ++i) {
        char a = field[i], b = fragment[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
        if (a != b) return false;
    }
    return true;
}

}  // namespace catalogue
