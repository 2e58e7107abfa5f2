/*
 * Keeps handlers, descriptions and key bindings in maps joined by the command name, so a name must
 * pass through Register before Describe accepts it. Run looks the handler up at each call, and a
 * missing name is noted and reported rather than thrown. One registry, built on first use, serves
 * the whole program.
 */
#include "core/commands.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace cmd {

void TCommandRegistry::Register(const std::string& name, THandler handler) {
    if (name.empty() || !handler) throw std::logic_error("a command needs a name and a handler");
    // emplace never overwrites, so the earlier handler survives the throw.
    if (!handlers_.emplace(name, std::move(handler)).second)
        throw std::logic_error("the command " + name + " is registered twice");
}

bool TCommandRegistry::Has(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

bool TCommandRegistry::Run(std::string_view name) {
    const auto found = handlers_.find(name);
    if (found == handlers_.end()) {
        unregistered_.emplace_back(name);
        // A string_view need not end in a null, so its length bounds the print.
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

void TCommandRegistry::Describe(const std::string& name, TCommandInfo info) {
    if (!Has(name)) throw std::logic_error("the command " + name + " is described but no part registers it");
    if (infos_.count(name)) throw std::logic_error("the command " + name + " is described twice");
    // Every key is checked before either map changes, so a throw here leaves both untouched.
    for (size_t i = 0; i < info.Keys.size(); ++i) {
        const uint16_t key = info.Keys[i];
        const auto taken = keys_.find(key);
        if (taken != keys_.end())
            throw std::logic_error("the key " + std::to_string(key) + " of " + name + " already runs " + taken->second);
        // With keys 65, 66, 65 the third matches the first; keys_ cannot show this, being filled
        // only afterwards.
        for (size_t j = 0; j < i; ++j)
            if (info.Keys[j] == key) throw std::logic_error("the key " + std::to_string(key) + " is given twice to " + name);
    }
    for (const uint16_t key : info.Keys) keys_.emplace(key, name);
    // Moved last because the loop above still reads info.Keys.
    infos_.emplace(name, std::move(info));
}

const TCommandInfo* TCommandRegistry::Info(std::string_view name) const {
    const auto found = infos_.find(name);
    // The pointer stays good until Clear, since map entries do not move.
    return found == infos_.end() ? nullptr : &found->second;
}

std::string TCommandRegistry::CommandForKey(uint16_t key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? std::string() : found->second;
}

void TCommandRegistry::Clear() {
    handlers_.clear();
    infos_.clear();
    keys_.clear();
    unregistered_.clear();
}

TCommandRegistry& CommandRegistry() {
    static TCommandRegistry registry;
    return registry;
}

}  // namespace cmd
