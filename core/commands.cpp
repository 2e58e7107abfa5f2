#include "core/commands.h"

#include <cstdio>
#include <stdexcept>

namespace cmd {

void TCommandRegistry::Register(const std::string& name, THandler handler) {
    if (name.empty() || !handler) throw std::logic_error("a command needs a name and a handler");
    if (!handlers_.emplace(name, std::move(handler)).second)
        throw std::logic_error("the command " + name + " is registered twice");
}

bool TCommandRegistry::Has(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

bool TCommandRegistry::Run(std::string_view name) {
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) {
        unregistered_.emplace_back(name);
        std::fprintf(stderr, "velmora: no part handles the command %.*s\n", static_cast<int>(name.size()),
                     name.data());
        return false;
    }
    // A copy: the handler may replace the registry's contents (a window closing).
    const THandler handler = found->second;
    handler();
    return true;
}

std::vector<std::string> TCommandRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(handlers_.size());
    for (const auto& entry : handlers_) names.push_back(entry.first);
    return names;
}

void TCommandRegistry::Clear() {
    handlers_.clear();
    unregistered_.clear();
}

TCommandRegistry& CommandRegistry() {
    static TCommandRegistry registry;
    return registry;
}

}  // namespace cmd
