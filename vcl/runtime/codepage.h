// Windows-1250 on disk, UTF-8 in memory.
#pragma once
#include <string>
#include <string_view>

namespace vcl {

// Bytes 0x80..0xFF of Windows-1250 become their UTF-8 sequences; ASCII stays. Every byte
// has its own character, so decoding and encoding again gives the same bytes.
std::string Cp1250ToUtf8(std::string_view bytes);
// The same in two steps, for a caller that owns the output buffer: the length of the UTF-8
// text, then the text written to `out` (which has room for that length).
size_t Cp1250Utf8Length(std::string_view bytes);
void Cp1250ToUtf8(std::string_view bytes, char* out);
// True when no byte has its top bit set: the text reads the same in both encodings.
bool IsAscii(std::string_view bytes);
// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past
// U+10FFFF). Windows-1250 text with Polish letters is almost never that.
bool IsUtf8(std::string_view bytes);
// Characters with no Windows-1250 byte become '?'. Invalid UTF-8 bytes are taken as
// Windows-1250 already, so a file read as raw bytes survives a round trip.
std::string Utf8ToCp1250(std::string_view utf8);
// True when every character of the text has a Windows-1250 byte; otherwise `first` gets the
// first one that has none.
bool Cp1250CanStore(std::string_view utf8, std::string* first = nullptr);

}  // namespace vcl
