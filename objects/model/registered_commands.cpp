#include "objects/model/registered_commands.h"

#include "objects/model/objects_commands.h"
#include "core/commands.h"

void RegisterObjectCommands(TCelvoObjectCommands& part, cmd::TCommandRegistry& registry) {
    TCelvoObjectCommands* const p = &part;
    registry.Register("Label190Click", [p] { p->Label190Click(); });
    registry.Register("Image155Click", [p] { p->Image155Click(); });
    registry.Register("Image234Click", [p] { p->Image234Click(); });
    registry.Register("Image255Click", [p] { p->Image255Click(); });
    registry.Register("Panel350Click", [p] { p->Panel350Click(); });
    registry.Register("Panel299Click", [p] { p->Panel299Click(); });
    registry.Register("Panel130Click", [p] { p->Panel130Click(); });
    registry.Register("Button20Click", [p] { p->Button20Click(); });
    registry.Register("Button21Click", [p] { p->Button21Click(); });
    registry.Register("Button24Click", [p] { p->Button24Click(); });
    registry.Register("Button25Click", [p] { p->Button25Click(); });
    registry.Register("Button97Click", [p] { p->Button97Click(); });
    registry.Register("Button98Click", [p] { p->Button98Click(); });
    registry.Register("Button140Click", [p] { p->Button140Click(); });
    registry.Register("Panel63Click", [p] { p->Panel63Click(); });
    registry.Register("Label223Click", [p] { p->Label223Click(); });
    registry.Register("Image82Click", [p] { p->Image82Click(); });
    registry.Register("Button99Click", [p] { p->Button99Click(); });
}
