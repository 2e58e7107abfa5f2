// The commands this part owns, by name, for the main window's command registry: the
// information panel, its notes and pictures, the user list, the comets and the variable
// stars.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TCelvoObjectCommands;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterObjectCommands(TCelvoObjectCommands& part, cmd::TCommandRegistry& registry);
