#include "vcl/runtime/loaded_files.h"

#include <set>
#include <string>

#include "vcl/runtime/errors.h"

namespace vcl {
namespace {

std::set<std::string>& Loaded() {
    static std::set<std::string> loaded;
    return loaded;
}

// One spelling per file: "./PRIVATE\\Horuser.txt" and "private/horuser.txt" are one file.
std::string Key(std::string_view name) {
    std::string k;
    for (char c : name) k += c == '\\' ? '/' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    while (k.rfind("./", 0) == 0) k.erase(0, 2);
    return k;
}

}  // namespace

void MarkLoaded(std::string_view name) { Loaded().insert(Key(name)); }
bool IsLoaded(std::string_view name) { return Loaded().count(Key(name)) > 0; }
void ForgetLoaded() { Loaded().clear(); }

void RequireLoaded(std::string_view target, std::initializer_list<std::string_view> sources) {
    for (std::string_view source : sources)
        if (!IsLoaded(source))
            throw EInOutError("Not saved: " + std::string(target) + " (" + std::string(source) +
                              " was not read at start-up, so its values are not known; the file is kept as it was)");
}

}  // namespace vcl
