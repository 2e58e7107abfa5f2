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

// Gives every command of the command table its caption and key in the registry, once every
// part has registered its commands. A row naming a command nobody registered, or a key that
// two rows bind, is std::logic_error.
void DescribeKeysAndMenus(cmd::TCommandRegistry& registry);
