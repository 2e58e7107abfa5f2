/*
 * Ties command names to the appearance part's methods, so other code can run them through the
 * registry without calling the part directly. Each handler holds a plain pointer to the part,
 * which must outlive every use of the handlers.
 */
#include "appearance/model/registered_commands.h"

#include "appearance/model/appearance_part.h"
#include "core/commands.h"

void RegisterAppearanceCommands(TCelvoAppearance& part, cmd::TCommandRegistry& registry) {
    // The lambdas copy this pointer, so they don't depend on a local of this function after it
    // returns.
    TCelvoAppearance* const p = &part;
    registry.Register("Label4Click", [p] { p->Label4Click(); });
    registry.Register("Button4Click", [p] { p->Button4Click(); });
    registry.Register("Label221Click", [p] { p->Label221Click(); });
    registry.Register("Button62Click", [p] { p->Button62Click(); });
    registry.Register("Label180Click", [p] { p->Label180Click(); });
    registry.Register("Label178Click", [p] { p->Label178Click(); });
    registry.Register("Image266Click", [p] { p->Image266Click(); });
    registry.Register("Label279Click", [p] { p->Label279Click(); });
    registry.Register("Image157Click", [p] { p->Image157Click(); });
    registry.Register("Image71Click", [p] { p->Image71Click(); });
    registry.Register("Image61Click", [p] { p->Image61Click(); });
    registry.Register("Image89Click", [p] { p->Image89Click(); });
    registry.Register("Image91Click", [p] { p->Image91Click(); });
    registry.Register("Label179Click", [p] { p->Label179Click(); });
    registry.Register("Button49Click", [p] { p->Button49Click(); });
    registry.Register("Button79Click", [p] { p->Button79Click(); });
    registry.Register("Button80Click", [p] { p->Button80Click(); });
    registry.Register("Button81Click", [p] { p->Button81Click(); });
    // The print-colour commands are registered here as well, so a registry filled by this function
    // needs no separate call for them.
    RegisterPrintColourCommands(part, registry);
}

// Separate so that a registry can be given these three commands without the rest of the part's
// commands.
void RegisterPrintColourCommands(TCelvoAppearance& part, cmd::TCommandRegistry& registry) {
    TCelvoAppearance* const p = &part;
    registry.Register("Image232Click", [p] { p->Image232Click(); });
    registry.Register("Button75Click", [p] { p->Button75Click(); });
    registry.Register("MapPressLeavesPrintColours", [p] { p->MapPressLeavesPrintColours(); });
}
