// The other parts of the main window as this part reaches them, and the least that the
// one-object information captions do until the part that owns them lands.
#include "appearance/model/appearance_part.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/control_store.h"
#include "state/globals.h"
#include "skymap/model/commands.h"
#include "timectl/model/time_control.h"

// The main window derives from every part, so each part is reached from this one.
TSkyMapCommands* TCelvoInteractionCommands::SkyMap() { return dynamic_cast<TSkyMapCommands*>(this); }
TCelvoTimeControl* TCelvoInteractionCommands::TimeControl() { return dynamic_cast<TCelvoTimeControl*>(this); }
TCelvoAppearance* TCelvoInteractionCommands::Appearance() { return dynamic_cast<TCelvoAppearance*>(this); }

void TCelvoInteractionCommands::Label65Click() {
    TControls& c = Controls();
    const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
    if (polish || english) {
        c.SetText("Panel129", polish ? "Dodaj obiekt do listy" : "Add to list objects");
        for (const char* p : {"Panel130", "Panel131", "Panel132"}) c.SetText(p, polish ? "Zamknij" : "Close");
    }
    c.SetVisible("Panel129", true);
    for (int timer = 1; timer <= 11; ++timer) SetTimerEnabled(timer, false);
    c.SetVisible("Panel126", true);
}
