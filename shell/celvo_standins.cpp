// The settings panel's opener and its save with the least behaviour its site fields rely on,
// until the shell's settings panel carries its other fields: the observer's coordinates,
// time zone and summer time are taken from the fields only by the save, and closing the
// panel without it shows the observer as it is again.
#include "shell/celvo.h"
#include "shell/model/control_store.h"

void TCelvo::Label20Click() {
    ::Controls().SetVisible("Label258", false);  // "Zapisane"
    if (!Panel10->Visible()) {
        Panel10->Show();
        ::Controls().SetVisible("Panel3", false);
        return;
    }
    Panel10->Hide();
    ShowObserverEdits();
}

void TCelvo::Panel2Click() {
    SaveSiteSettings();
    Panel10->Hide();
    Button1Click();
}
