#include "vcl/runtime/collation.h"

#include <cstdint>

namespace vcl {
namespace {

// Next code point of a UTF-8 text; invalid bytes stand for themselves.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return b;
    }
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// The lower-case partner of a capital of the scripts the program's texts are written in
// (Latin with its first extension, Greek, Cyrillic); other characters stand for themselves.
char32_t Folded(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0x80) return c;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 0x20;
    if (c >= 0x0100 && c <= 0x017F) {
        if (c == 0x0178) return 0x00FF;
        if (c == 0x017F) return 's';
        const bool evenCapitals = (c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
        const bool oddCapitals = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
        if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return c + 1;
        return c;
    }
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return c + 0x25;
    if (c == 0x038C) return 0x03CC;
    if (c == 0x038E || c == 0x038F) return c + 0x3F;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    return c;
}

// Sort weight of a character: case folded, the Polish letters right after their base.
uint32_t Weight(char32_t cp) {
    cp = Folded(cp);
    switch (cp) {
        case 0x0105: return 'a' * 4 + 1;  // ą
        case 0x0107: return 'c' * 4 + 1;  // ć
        case 0x0119: return 'e' * 4 + 1;  // ę
        case 0x0142: return 'l' * 4 + 1;  // ł
        case 0x0144: return 'n' * 4 + 1;  // ń
        case 0x00F3: return 'o' * 4 + 1;  // ó
        case 0x015B: return 's' * 4 + 1;  // ś
        case 0x017A: return 'z' * 4 + 1;  // ź
        case 0x017C: return 'z' * 4 + 2;  // ż
        default: return static_cast<uint32_t>(cp) * 4;
    }
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const uint32_t wa = Weight(NextCodePoint(a, i));
        const uint32_t wb = Weight(NextCodePoint(b, j));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace vcl
