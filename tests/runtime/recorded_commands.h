// Commands of other parts that a test's window stands in for: registered by name in the
// command registry for the life of the object, each run noted in a list the test reads
// (the label given with the name). The registry is emptied when the object goes.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/commands.h"

class TRecordedCommands {
public:
    TRecordedCommands(std::vector<std::string>& log,
                      std::initializer_list<std::pair<const char*, const char*>> commands) {
        cmd::TCommandRegistry& registry = cmd::CommandRegistry();
        registry.Clear();
        for (const auto& [name, label] : commands)
            registry.Register(name, [&log, label = std::string(label)] { log.push_back(label); });
    }
    // A command with a handler of the test's own.
    void Add(const std::string& name, std::function<void()> handler) {
        cmd::CommandRegistry().Register(name, std::move(handler));
    }
    ~TRecordedCommands() { cmd::CommandRegistry().Clear(); }
    TRecordedCommands(const TRecordedCommands&) = delete;
    TRecordedCommands& operator=(const TRecordedCommands&) = delete;
};
