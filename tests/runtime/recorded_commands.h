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

// The map's redraw, the command "Button1Click", in a test's window that has no sky map: the
// handler runs for each redraw the shared procedures and the parts ask for. Of two such
// windows alive at once the one made last has the redraw until it goes, as it has the
// shared procedures (SetAstro). A window declares it after its TRecordedCommands (which
// empties the registry when it is made). The registry is emptied when the first one goes.
class TRedrawCommand {
public:
    explicit TRedrawCommand(std::function<void()> redraw) : redraw_(std::move(redraw)), previous_(InForce()) {
        InForce() = this;
        cmd::TCommandRegistry& registry = cmd::CommandRegistry();
        if (!registry.Has("Button1Click"))
            registry.Register("Button1Click", [] {
                if (InForce()) InForce()->redraw_();
            });
    }
    ~TRedrawCommand() {
        InForce() = previous_;
        if (!previous_) cmd::CommandRegistry().Clear();
    }
    TRedrawCommand(const TRedrawCommand&) = delete;
    TRedrawCommand& operator=(const TRedrawCommand&) = delete;

private:
    static TRedrawCommand*& InForce() {
        static TRedrawCommand* inForce = nullptr;
        return inForce;
    }
    std::function<void()> redraw_;
    TRedrawCommand* previous_;
};
