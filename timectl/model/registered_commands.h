// The commands this part owns, by name, for the main window's command registry: the date
// bar, the date picker, the digit date setter, the user dates, the news of the day, the
// diary's "Terminarz" tile and the time panel's header.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TCelvoTimeControl;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterTimeCommands(TCelvoTimeControl& part, cmd::TCommandRegistry& registry);
