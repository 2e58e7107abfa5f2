// The object information panel Panel126: the header procedure run by Timer12, the hand-over
// of the listed lines to the user-list panel, closing, the height icons and the close
// handlers of the small read-out panels of the map.
#include <algorithm>

#include "core/celvo_astro.h"
#include "core/window_globals.h"

#include "objects/model/information.h"
#include "objects/model/objects_commands.h"
#include "core/commands.h"
#include "state/control_box.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace {
constexpr int InformationTimer = 12;
}

void TCelvoObjectCommands::Button140Click() {
    TControls& c = Controls();
    if (InfoMode == 1) {
        // The continuous mode shows the drawn object nearest to the pointer.
        int32_t x = 0, y = 0;
        PointerOnMap(x, y);
        TextBuffer = objects::NearestListedLine(c.GetLines("Memo26"), x, y);
    }
    c.SetLines("Memo3", objects::InformationTable(TextBuffer, UiLanguage));
}

void TCelvoObjectCommands::Panel129Click() {
    TControls& c = Controls();
    InfoMode = 0;
    SetTimerEnabled(InformationTimer, false);
    c.SetLines("ListBox12", {});
    vcl::WriteAnyLines("./roboczy.txt", c.GetLines("Memo3"));
    c.SetLines("ListBox12", vcl::ReadAllLines("./roboczy.txt"));
    c.SetVisible("Panel127", true);
    c.SetVisible("Panel126", false);
}

void TCelvoObjectCommands::Panel130Click() {
    TControls& c = Controls();
    c.SetVisible("Panel126", false);
    c.SetVisible("Panel40", false);
    RunCommand("RestoreWindowCursor");
    SetTimerEnabled(InformationTimer, false);
    InfoMode = 0;
    CrossMode = 0;
    RedrawSkyMap();
}

void TCelvoObjectCommands::Memo3DblClick() {
    controls::SetVisible("Panel126", false);
    controls::SetVisible("Panel40", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::PlaceInformationPanel(bool taller) {
    TControls& c = Controls();
    const int32_t height = objects::SteppedPanelHeight(c.GetValue("SpinEdit19"), taller);
    c.SetValue("SpinEdit19", height);
    // Clear of the object-layer panel while it shows (at the bottom right, left of the
    // "Graphs" tile), made lower as well as taller.
    int width = InformationClientWidth() - 4;
    if (c.IsVisible("Panel113")) width = std::min(width, c.GetBounds("Panel113").Left - 4);
    // It stands on the command bar, whose commands stay in reach while the panel is open.
    const int bar = c.IsVisible("Panel1") ? c.GetBounds("Panel1").Height : 0;
    c.SetBounds("Panel126", {2, InformationClientHeight() - bar - height - 2, width, height});
    // The object lines reach down to 4 pixels above the panel's bottom, below the legend.
    TControlBox memo = c.GetBounds("Memo3");
    memo.Height = height - 4 - memo.Top;
    c.SetBounds("Memo3", memo);
    // Its title row (the close button, the height icons) and texts follow the new size, as
    // the window's layout places them.
    RunCommand("LayOutInformationPanel");
}

void TCelvoObjectCommands::Image356Click() { PlaceInformationPanel(true); }

void TCelvoObjectCommands::Image74Click() {
    PlaceInformationPanel(false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel375DblClick() { controls::SetVisible("Panel375", false); }

void TCelvoObjectCommands::Label622Click() { RunCommand("Image172Click"); }  // the centre's daily visibility

void TCelvoObjectCommands::Panel116Click() {
    TControls& c = Controls();
    c.SetLeft("Panel116", -c.GetBounds("Panel116").Width);
    c.SetLeft("Panel277", 2);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel11Click() {
    DistanceMeasuring.On = 0;
    controls::SetVisible("Label108", false);
    controls::SetVisible("Panel11", false);
    RedrawSkyMap();
}
