// Windows-1250 on disk, UTF-8 in memory.
#pragma once
#include <string>
#include <string_view>

namespace vcl {

// Bytes 0x80..0xFF of Windows-1250 become their UTF-8 sequences; ASCII stays.
std::string Cp1250ToUtf8(std::string_view bytes);
// Characters with no Windows-1250 byte become '?'. Invalid UTF-8 bytes are taken as
// Windows-1250 already, so a file read as raw bytes survives a round trip.
std::string Utf8ToCp1250(std::string_view utf8);

}  // namespace vcl
