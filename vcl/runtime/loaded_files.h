// Which files of the program folder the program has read whole in this run. A save writes a
// file only from values it has: a settings file rewritten from values never loaded (a file
// missing or damaged at start-up) would put defaults and zeros over the user's own.
#pragma once
#include <initializer_list>
#include <string_view>

namespace vcl {

// The file's contents are known: read whole, or written whole from what the program holds.
void MarkLoaded(std::string_view name);
bool IsLoaded(std::string_view name);
void ForgetLoaded();  // a new run (tests)

// Refuses (EInOutError) to write `target` unless every file its values come from was
// loaded; the message names the target and the first file that was not.
void RequireLoaded(std::string_view target, std::initializer_list<std::string_view> sources);

}  // namespace vcl
