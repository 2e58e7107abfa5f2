// The body names of the interface language, shared by the GoTo commands, the tracking, the
// conjunction finders and the user date list: 1 to 9 Mercury to Pluto (3 the Earth), 10 the
// Sun, 11 the Moon. Set where the interface language is applied.
#pragma once
#include <string>

extern std::string BodyNames[12];

namespace appearance {
// BodyNames for "polski" or "english"; another word leaves them as they are.
void SetBodyNames(const std::string& language);
}  // namespace appearance
