/*
 * Ties names in the command registry to lambdas that call straight into the settings part.
 */
#include "shell/settings/model/registered_commands.h"

#include "shell/settings/model/settings_commands.h"
#include "core/commands.h"

void RegisterSettingsCommands(TCelvoSettingsCommands& part, cmd::TCommandRegistry& registry) {
    // The lambdas copy this pointer, not the part, so the part must outlive them.
    TCelvoSettingsCommands* const p = &part;
    registry.Register("Label20Click", [p] { p->Label20Click(); });
    registry.Register("Panel137Click", [p] { p->Panel137Click(); });
    registry.Register("Image85Click", [p] { p->Image85Click(); });
    registry.Register("Label324Click", [p] { p->Label324Click(); });
    registry.Register("Panel449Click", [p] { p->Panel449Click(); });
    // Panel450Click forwards to Panel449Click, so either name flips the same flag.
    registry.Register("Panel450Click", [p] { p->Panel450Click(); });
    registry.Register("Image59Click", [p] { p->Image59Click(); });
    registry.Register("Panel2Click", [p] { p->Panel2Click(); });
}
