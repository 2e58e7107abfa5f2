// The other parts of the main window as this part reaches them.
#include "appearance/model/appearance_part.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "skymap/model/commands.h"
#include "timectl/model/time_control.h"

// The main window derives from every part, so each part is reached from this one.
TSkyMapCommands* TCelvoInteractionCommands::SkyMap() { return dynamic_cast<TSkyMapCommands*>(this); }
TCelvoTimeControl* TCelvoInteractionCommands::TimeControl() { return dynamic_cast<TCelvoTimeControl*>(this); }
TCelvoAppearance* TCelvoInteractionCommands::Appearance() { return dynamic_cast<TCelvoAppearance*>(this); }
