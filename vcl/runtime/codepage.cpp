#include "vcl/runtime/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vcl {
namespace {

// Unicode code points of Windows-1250 bytes 0x80..0xFF. The five bytes the code page leaves
// undefined (0 here) stand for the control characters of the same number (0x81 is U+0081),
// so that any file, even one in another encoding, reads and writes back byte for byte.
constexpr std::array<uint16_t, 128> kHigh = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The UTF-8 sequence of each byte 0x80..0xFF (two or three bytes: every code point of the
// table lies between 0x80 and 0xFFFF).
struct TUtf8 {
    char Bytes[3];
    uint8_t Length;
};

constexpr std::array<TUtf8, 128> MakeUtf8Table() {
    std::array<TUtf8, 128> table{};
    for (size_t k = 0; k < 128; ++k) {
        const uint32_t cp = kHigh[k] ? kHigh[k] : static_cast<uint32_t>(0x80 + k);
        TUtf8& u = table[k];
        if (cp < 0x800) {
            u.Bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
            u.Bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
            u.Length = 2;
        } else {
            u.Bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
            u.Bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            u.Bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
            u.Length = 3;
        }
    }
    return table;
}
constexpr std::array<TUtf8, 128> kUtf8Of = MakeUtf8Table();

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when it is not valid UTF-8.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; }
    else return 0;
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    return len;
}

// The Windows-1250 byte of a code point at or above 0x80, -1 when there is none.
int ByteOf(uint32_t cp) {
    for (size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == cp || (kHigh[k] == 0 && cp == 0x80 + k)) return static_cast<int>(0x80 + k);
    return -1;
}

}  // namespace

size_t Cp1250Utf8Length(std::string_view bytes) {
    size_t length = bytes.size();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) length += kUtf8Of[b - 0x80].Length - 1u;
    }
    return length;
}

void Cp1250ToUtf8(std::string_view bytes, char* out) {
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    while (in != end) {
        // A run of ASCII goes over as it stands.
        const char* run = in;
        while (run != end && static_cast<unsigned char>(*run) < 0x80) ++run;
        std::memcpy(out, in, static_cast<size_t>(run - in));
        out += run - in;
        if (run == end) break;
        const TUtf8& u = kUtf8Of[static_cast<unsigned char>(*run) - 0x80];
        out[0] = u.Bytes[0];
        out[1] = u.Bytes[1];
        if (u.Length == 3) out[2] = u.Bytes[2];
        out += u.Length;
        in = run + 1;
    }
}

std::string Cp1250ToUtf8(std::string_view bytes) {
    // The text's exact length first: the catalogues keep it as it comes out of here.
    std::string out(Cp1250Utf8Length(bytes), '\0');
    Cp1250ToUtf8(bytes, out.data());
    return out;
}

bool IsUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) { ++i; continue; }
        size_t more = 0;
        uint32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) { more = 1; cp = c & 0x1Fu; }
        else if (c >= 0xE0 && c <= 0xEF) { more = 2; cp = c & 0x0Fu; }
        else if (c >= 0xF0 && c <= 0xF4) { more = 3; cp = c & 0x07u; }
        else return false;
        for (size_t k = 1; k <= more; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0u) != 0x80u) return false;
            cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

bool IsAscii(std::string_view bytes) {
    const size_t words = bytes.size() / 8;
    uint64_t high = 0;
    for (size_t k = 0; k < words; ++k) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + 8 * k, 8);
        high |= word;
    }
    for (size_t k = 8 * words; k < bytes.size(); ++k) high |= static_cast<unsigned char>(bytes[k]);
    return (high & 0x8080808080808080ull) == 0;
}

std::string Utf8ToCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += utf8[i++];
            continue;
        }
        uint32_t cp = 0;
        const size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) {  // not UTF-8: already a Windows-1250 byte
            out += utf8[i++];
            continue;
        }
        i += len;
        const int byte = ByteOf(cp);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool Cp1250CanStore(std::string_view utf8, std::string* first) {
    for (size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        uint32_t cp = 0;
        const size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) {  // a raw byte is stored as it stands
            ++i;
            continue;
        }
        if (ByteOf(cp) < 0) {
            if (first) *first = std::string(utf8.substr(i, len));
            return false;
        }
        i += len;
    }
    return true;
}

}  // namespace vcl
