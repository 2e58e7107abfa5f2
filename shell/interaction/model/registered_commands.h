// The commands this part owns that other parts run by name, for the main window's command
// registry: the GoTo panel, the daily visibility chart of the map centre and the closing of
// the function menu's extra tiles.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TCelvoInteractionCommands;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterInteractionCommands(TCelvoInteractionCommands& part, cmd::TCommandRegistry& registry);
