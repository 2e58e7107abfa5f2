#include "shell/interaction/model/registered_commands.h"

#include "shell/interaction/model/interaction_commands.h"
#include "core/commands.h"

void RegisterInteractionCommands(TCelvoInteractionCommands& part, cmd::TCommandRegistry& registry) {
    TCelvoInteractionCommands* const p = &part;
    registry.Register("Image137Click", [p] { p->Image137Click(); });
    registry.Register("Image172Click", [p] { p->Image172Click(); });
    registry.Register("Button72Click", [p] { p->Button72Click(); });
    registry.Register("Panel339Click", [p] { p->Panel339Click(); });
}
