// Numbers from the controls in force: the values of spin edits and edit texts read as numbers.
#pragma once
#include <cstdint>
#include <string>

namespace controls {
void SetValue(const std::string& name, int32_t value);
int32_t GetValue(const std::string& name);
}  // namespace controls

// The text of an edit of the installed controls as a number; a conversion error names the
// field by its caption in the language in force ("Szerokość geograficzna: ...", "Latitude: ...").
int32_t IntField(const char* polish, const char* english, const char* edit);
long double FloatField(const char* polish, const char* english, const char* edit);
