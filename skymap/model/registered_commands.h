// The commands this part owns, by name, for the main window's command registry: the redraw
// of the map, the command labels of the map's bar, the night visibility of the centre and the
// switches of the map's layers.
#pragma once
namespace cmd {
class TCommandRegistry;
}
class TSkyMapCommands;

// Registers each command of the part under its name; the handler runs the part's function
// of that name (the main window's own version where it has one).
void RegisterSkyMapCommands(TSkyMapCommands& part, cmd::TCommandRegistry& registry);
// Of those, the view commands alone (the turns, the base view, the compass points, up and
// down), which the time control's navigation panel runs too.
void RegisterSkyMapViewCommands(TSkyMapCommands& part, cmd::TCommandRegistry& registry);
// Of those, the switches of the map's layers and labels the keys run (the Messier objects,
// the grids, the star names, ...) and the bar's "Clear".
void RegisterSkyMapDisplayCommands(TSkyMapCommands& part, cmd::TCommandRegistry& registry);
