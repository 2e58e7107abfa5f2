// The main window's commands by name. Each part registers the handlers it owns under the
// names of the controls that run them ("Label190Click", "Image156Click"), and the window its
// services under their own names ("DropStayOnTop", "PlaceBigClock"); the menus, the keys,
// the mouse, the shared procedures and the other parts run a command by that name and need
// not know which part carries it. A name asked for that no part registered is reported
// (standard error and Unregistered()) instead of doing nothing quietly; the window's tests
// check at start-up that every name the code asks for is registered. It lies in core/ so
// that the shared procedures reach it too.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cmd {

// What the user sees of a registered command: its caption in either language and the keys
// that run it (virtual-key codes; none for a command reached only by the mouse).
struct TCommandInfo {
    std::string Polish;
    std::string English;
    std::vector<uint16_t> Keys;
};

class TCommandRegistry {
public:
    using THandler = std::function<void()>;

    // Registers the handler under its name. A name registered twice is two parts claiming
    // one command: std::logic_error, and the first registration stays.
    void Register(const std::string& name, THandler handler);
    bool Has(std::string_view name) const;
    // Runs the named command; false (and the name noted) when no part registered it.
    bool Run(std::string_view name);
    // Every registered name, sorted.
    std::vector<std::string> Names() const;
    // The names run so far that had no handler, in the order asked.
    const std::vector<std::string>& Unregistered() const { return unregistered_; }
    // Gives a registered command its caption and keys. A name no part registered, a command
    // described twice or a key that already runs another command is a fault of the table of
    // bindings: std::logic_error, and nothing of this description is kept.
    void Describe(const std::string& name, TCommandInfo info);
    // The caption and keys of a command (nullptr when it has none).
    const TCommandInfo* Info(std::string_view name) const;
    // The command a key runs ("" when the key runs none).
    std::string CommandForKey(uint16_t key) const;
    // Every key bound to a command, with the command, by key.
    const std::map<uint16_t, std::string>& KeyBindings() const { return keys_; }
    // Drops every handler, description and the noted names (the window that registered them is gone).
    void Clear();

private:
    std::map<std::string, THandler, std::less<>> handlers_;
    std::map<std::string, TCommandInfo, std::less<>> infos_;
    std::map<uint16_t, std::string> keys_;
    std::vector<std::string> unregistered_;
};

// The registry of the main window (one per program, like the control store).
TCommandRegistry& CommandRegistry();

}  // namespace cmd

// Runs a command of the main window by name (see cmd::TCommandRegistry::Run).
inline bool RunCommand(std::string_view name) { return cmd::CommandRegistry().Run(name); }
// The sky map drawn again for the displayed sky: the sky map part's command "Button1Click".
// The parts ask for it here, not through the shared procedures; without a part that
// registered it the request is reported like any other unregistered command.
inline void RedrawSkyMap() { RunCommand("Button1Click"); }
