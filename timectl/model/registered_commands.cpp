#include "timectl/model/registered_commands.h"

#include "timectl/model/time_control.h"
#include "core/commands.h"

void RegisterTimeCommands(TCelvoTimeControl& part, cmd::TCommandRegistry& registry) {
    TCelvoTimeControl* const p = &part;
    registry.Register("Label165Click", [p] { p->Label165Click(); });
    registry.Register("Image204Click", [p] { p->Image204Click(); });
    registry.Register("DateSetterButtonsInLanguage", [p] { p->DateSetterButtonsInLanguage(); });
    registry.Register("Label160Click", [p] { p->Label160Click(); });
    registry.Register("Panel143Click", [p] { p->Panel143Click(); });
    registry.Register("Panel337Click", [p] { p->Panel337Click(); });
    registry.Register("Panel335Click", [p] { p->Panel335Click(); });
    registry.Register("Image337Click", [p] { p->Image337Click(); });
    registry.Register("Image383Click", [p] { p->Image383Click(); });
    registry.Register("Label628Click", [p] { p->Label628Click(); });
    registry.Register("Panel399Click", [p] { p->Panel399Click(); });
    registry.Register("Image341Click", [p] { p->Image341Click(); });
    registry.Register("Label1Click", [p] { p->Label1Click(); });
    registry.Register("Panel144Click", [p] { p->Panel144Click(); });
    RegisterTimeKeyCommands(part, registry);
}

void RegisterTimeKeyCommands(TCelvoTimeControl& part, cmd::TCommandRegistry& registry) {
    TCelvoTimeControl* const p = &part;
    registry.Register("Image315Click", [p] { p->Image315Click(); });
    registry.Register("Image316Click", [p] { p->Image316Click(); });
    registry.Register("Image304Click", [p] { p->Image304Click(); });
    registry.Register("Panel282Click", [p] { p->Panel282Click(); });
    registry.Register("Image339Click", [p] { p->Image339Click(); });
}
