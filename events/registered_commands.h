// The commands this part owns, by name, for the main window's command registry: the event
// lists and panels: Moon phases, eclipses, conjunctions, ephemeris, Jupiter's moons, rise
// and set.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TCelvoEvents;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterEventCommands(TCelvoEvents& part, cmd::TCommandRegistry& registry);
