#include "state/columns.h"

#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace shell {

namespace {

// Byte offset of character `n` (0-based) of a UTF-8 line, or the line's size when it has
// fewer characters. Columns count characters, as in the 8-bit files on disk.
size_t CharOffset(std::string_view line, size_t n) {
    size_t i = 0;
    while (n > 0 && i < line.size()) {
        ++i;
        while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) ++i;
        --n;
    }
    return i;
}

bool Ascii(std::string_view line, size_t upTo) {
    const size_t n = upTo < line.size() ? upTo : line.size();
    for (size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(line[i]) >= 0x80) return false;
    return true;
}

// The field without the blanks around it.
std::string TrimmedField(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

std::string_view Cols(std::string_view line, size_t a, size_t b) {
    if (a < 1 || b < a) return {};
    if (Ascii(line, b)) {
        if (a > line.size()) return {};
        const size_t end = b < line.size() ? b : line.size();
        return line.substr(a - 1, end - a + 1);
    }
    const size_t from = CharOffset(line, a - 1);
    const size_t to = CharOffset(line.substr(from), b - a + 1) + from;
    return line.substr(from, to - from);
}

char Col(std::string_view line, size_t a) {
    const auto c = Cols(line, a, a);
    return c.empty() ? '\0' : c.front();
}

bool IsBlank(std::string_view field) {
    for (char c : field)
        if (c != ' ') return false;
    return true;
}

std::string ConstellationNameText(std::string_view field) {
    std::string s(field);
    s += "   ";
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ')) out += s[i];
    if (!out.empty()) out.pop_back();
    return out;
}

int32_t IntField(std::string_view field) {
    if (field.empty() || field.back() == ' ' || field.back() == '\t')
        throw vcl::EConvertError("'" + std::string(field) + "' is not a valid integer value");
    return vcl::StrToInt(field);
}

bool TryNumField(std::string_view field, long double& value) {
    if (field.find('.') != std::string_view::npos) return false;
    return vcl::TryStrToFloat(field, value);
}

long double NumField(std::string_view field) {
    long double v = 0;
    if (!TryNumField(field, v))
        throw vcl::EConvertError("'" + std::string(field) + "' is not a valid floating point value");
    return v;
}

void TooLong(std::string_view file, long capacity) {
    throw vcl::EInOutError("File too long for its table (" + std::to_string(capacity) +
                           " entries): " + std::string(file));
}

int LineNumber(std::string_view line, size_t a, size_t b) {
    const std::string field = TrimmedField(Cols(line, a, b));
    int32_t v = 0;
    if (field.empty() || !vcl::TryStrToInt(field, v))
        throw vcl::EConvertError("'" + std::string(Cols(line, a, b)) + "' is not a valid integer value");
    return v;
}

bool LineInMonth(std::string_view line, int year, int month) {
    return LineNumber(line, 1, 4) == year && LineNumber(line, 6, 7) == month;
}

bool LineOnDay(std::string_view line, int year, int month, int day) {
    return LineInMonth(line, year, month) && LineNumber(line, 9, 10) == day;
}

}  // namespace shell
