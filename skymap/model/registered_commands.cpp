/*
 * Binds command names to member functions of TSkyMapCommands, so that a caller needs only the name
 * to run one. RegisterSkyMapCommands enters the full set: its own names first, then those of the
 * view and display functions, and last a general handler for the map layer controls that still
 * have none. The other two functions can also be called alone for a registry that wants just their
 * group.
 */
#include "skymap/model/registered_commands.h"

#include "skymap/model/commands.h"
#include "core/commands.h"
#include "state/map_layers.h"

void RegisterSkyMapCommands(TSkyMapCommands& part, cmd::TCommandRegistry& registry) {
    // The handlers copy this pointer, not the object, so the part has to outlive every handler
    // that may still be run.
    TSkyMapCommands* const p = &part;
    // The redraw of the map, which every part asks for.
    registry.Register("Button1Click", [p] { p->RequestRedraw(); });
    registry.Register("Label3Click", [p] { p->Label3Click(); });
    registry.Register("Label23Click", [p] { p->Label23Click(); });
    registry.Register("Label42Click", [p] { p->Label42Click(); });
    registry.Register("Label65Click", [p] { p->Label65Click(); });
    registry.Register("Label73Click", [p] { p->Label73Click(); });
    registry.Register("Label101Click", [p] { p->Label101Click(); });
    registry.Register("Label126Click", [p] { p->Label126Click(); });
    registry.Register("Image70Click", [p] { p->Image70Click(); });
    registry.Register("Image83Click", [p] { p->Image83Click(); });
    registry.Register("MoonPanelInLanguage", [p] { p->MoonPanelInLanguage(); });
    registry.Register("PlaceBelowHorizonNotice", [p] { p->PlaceBelowHorizonNotice(); });
    // Both groups have to be entered before the loop below, which asks Has about each name. If
    // they came after it, a control with a function of its own that a row also lists would already
    // have been given to LayerCommand.
    RegisterSkyMapViewCommands(part, registry);
    // The loop that follows adds "Click" to a control's name: a row's Label9 is looked up as
    // Label9Click, is found and is passed over. A control without an entry gets LayerCommand, and
    // its handler holds a copy of the name, so it does not depend on the row's string staying in
    // place.
    RegisterSkyMapDisplayCommands(part, registry);
    // Every control a map layer's row lists switches the layer by its command's name as well
    // (a key's row or another part runs it so), unless it has a handler of its own above.
    for (const TMapLayer& row : MapLayers())
        for (const std::string& control : row.Commands)
            if (!registry.Has(control + "Click"))
                registry.Register(control + "Click", [p, control] { p->LayerCommand(control); });
}

// Called alone, this enters just the names below; the loop over the map layers does not run, so no
// LayerCommand handler is added.
void RegisterSkyMapViewCommands(TSkyMapCommands& part, cmd::TCommandRegistry& registry) {
    TSkyMapCommands* const p = &part;
    registry.Register("Label169Click", [p] { p->Label169Click(); });
    registry.Register("Label170Click", [p] { p->Label170Click(); });
    registry.Register("Label171Click", [p] { p->Label171Click(); });
    registry.Register("Label32Click", [p] { p->Label32Click(); });
    registry.Register("Label33Click", [p] { p->Label33Click(); });
    registry.Register("Label34Click", [p] { p->Label34Click(); });
    registry.Register("Label35Click", [p] { p->Label35Click(); });
    registry.Register("Button35Click", [p] { p->Button35Click(); });
    registry.Register("Button36Click", [p] { p->Button36Click(); });
    registry.Register("Button41Click", [p] { p->Button41Click(); });
    registry.Register("Button42Click", [p] { p->Button42Click(); });
    registry.Register("Button43Click", [p] { p->Button43Click(); });
    registry.Register("Button44Click", [p] { p->Button44Click(); });
}

// A name entered here is kept from the layer loop, which runs later. Taking one out hands its
// control to LayerCommand if a row lists it; otherwise this code no longer registers the name.
void RegisterSkyMapDisplayCommands(TSkyMapCommands& part, cmd::TCommandRegistry& registry) {
    TSkyMapCommands* const p = &part;
    registry.Register("Label9Click", [p] { p->Label9Click(); });
    registry.Register("Label10Click", [p] { p->Label10Click(); });
    registry.Register("Label11Click", [p] { p->Label11Click(); });
    registry.Register("Label12Click", [p] { p->Label12Click(); });
    registry.Register("Label13Click", [p] { p->Label13Click(); });
    registry.Register("Label14Click", [p] { p->Label14Click(); });
    registry.Register("Label15Click", [p] { p->Label15Click(); });
    registry.Register("Label16Click", [p] { p->Label16Click(); });
    registry.Register("Label30Click", [p] { p->Label30Click(); });
    registry.Register("Label47Click", [p] { p->Label47Click(); });
    registry.Register("Label48Click", [p] { p->Label48Click(); });
    registry.Register("Label51Click", [p] { p->Label51Click(); });
    registry.Register("Label60Click", [p] { p->Label60Click(); });
    registry.Register("Label61Click", [p] { p->Label61Click(); });
    registry.Register("Label67Click", [p] { p->Label67Click(); });
    registry.Register("Label142Click", [p] { p->Label142Click(); });
    registry.Register("Label186Click", [p] { p->Label186Click(); });
    registry.Register("Label191Click", [p] { p->Label191Click(); });
    registry.Register("Image60Click", [p] { p->Image60Click(); });
    registry.Register("Image101Click", [p] { p->Image101Click(); });
}
