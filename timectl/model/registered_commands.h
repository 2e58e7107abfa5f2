// The commands this part owns, by name, for the main window's command registry: the date
// bar, the date picker, the digit date setter, the user dates, the news of the day, the
// diary's "Terminarz" tile, the time panel's header, the animation steps and the base view.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TCelvoTimeControl;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterTimeCommands(TCelvoTimeControl& part, cmd::TCommandRegistry& registry);
// Of those, the ones the keys and Esc run: one animation step back and forward, the base view
// with the tracking off, the navigation panel and the close of the news panel.
void RegisterTimeKeyCommands(TCelvoTimeControl& part, cmd::TCommandRegistry& registry);
