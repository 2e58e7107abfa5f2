// The commands this part owns, by name, for the main window's command registry: the
// settings panel, the sky switches, the window geometry and the office panel.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TCelvoSettingsCommands;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterSettingsCommands(TCelvoSettingsCommands& part, cmd::TCommandRegistry& registry);
