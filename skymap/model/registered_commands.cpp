#include "skymap/model/registered_commands.h"

#include "skymap/model/commands.h"
#include "state/commands.h"

void RegisterSkyMapCommands(TSkyMapCommands& part, state::TCommandRegistry& registry) {
    TSkyMapCommands* const p = &part;
    registry.Register("Label23Click", [p] { p->Label23Click(); });
    registry.Register("Label42Click", [p] { p->Label42Click(); });
    registry.Register("Label65Click", [p] { p->Label65Click(); });
    registry.Register("Label73Click", [p] { p->Label73Click(); });
    registry.Register("Label101Click", [p] { p->Label101Click(); });
    registry.Register("Label126Click", [p] { p->Label126Click(); });
    registry.Register("Image70Click", [p] { p->Image70Click(); });
}
