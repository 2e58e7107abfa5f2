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
// Of those, the print-colour switch and the way back to the screen colours, which the keys,
// the chart generator's launcher and a press on the map run.
void RegisterPrintColourCommands(TCelvoAppearance& part, cmd::TCommandRegistry& registry);
