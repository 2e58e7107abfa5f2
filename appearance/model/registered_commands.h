// The commands this part owns, by name, for the main window's command registry: the colour,
// mode, language, camera and favourite-view commands.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TCelvoAppearance;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterAppearanceCommands(TCelvoAppearance& part, cmd::TCommandRegistry& registry);
// Of those, the print-colour switch, the way back to the screen colours and what a press on
// the map does to the print colours, which the keys, the chart generator's launcher and the
// mouse run.
void RegisterPrintColourCommands(TCelvoAppearance& part, cmd::TCommandRegistry& registry);
