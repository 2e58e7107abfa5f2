/*
 * Answers clicks on the office and links panels by showing, hiding and recolouring controls by
 * name, and closes most panels with a redraw of the sky map. A link click takes its address from
 * the shared LinkUrls, and OpenTarget hands it to the opener and reports a refusal on the window.
 * The handlers keep no state of their own: the current set and card file are globals.
 */
#include "office/model/office_commands.h"

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "office/model/link_sets.h"
#include "state/colours.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"

namespace {

constexpr int kPeriodicRedrawTimer = 8;

void HideAndRedraw(const char* panel) {
    controls::SetVisible(panel, false);
    RedrawSkyMap();
}

}  // namespace

void TCelvoOfficeCommands::Panel397Click() {
    controls::SetColour("Panel340", static_cast<uint32_t>(ColourTable[108]));
    controls::SetVisible("Panel340", true);
}

// A second click hides the panel again without writing "./net_link.txt"; that happens only in
// Image275Click.
void TCelvoOfficeCommands::Panel401Click() {
    TControls& c = Controls();
    c.SetColour("Panel359", static_cast<uint32_t>(ColourTable[110]));
    c.SetVisible("Panel359", !c.IsVisible("Panel359"));
}

// Panel406 has to go together with Panel394: it measures 2200 by 2500 and would go on covering the
// window.
void TCelvoOfficeCommands::Image397Click() {
    controls::SetVisible("Panel394", false);
    controls::SetVisible("Panel406", false);
}

void TCelvoOfficeCommands::Panel394Click() {
    Image397Click();
    RedrawSkyMap();
}

void TCelvoOfficeCommands::Panel360Click() { HideAndRedraw("Panel360"); }

void TCelvoOfficeCommands::Image279Click() { HideAndRedraw("Panel365"); }

// Closed by its background as by the picture: the redraw shows the picture's button again.
void TCelvoOfficeCommands::Panel365Click() { HideAndRedraw("Panel365"); }

void TCelvoOfficeCommands::Panel321Click() { RedrawSkyMap(); }

void TCelvoOfficeCommands::LinkSetClick(int set) { office::LoadLinkSet(set); }

// Label252 and Label349 take turns: after each call exactly one of them has been made visible and
// the other hidden.
void TCelvoOfficeCommands::OpenTarget(const std::string& target) {
    std::string reason;
    if (vcl::Opener().Open("open", target, &reason)) {
        // A refusal shown by an earlier click no longer holds.
        controls::SetVisible("Label349", false);
        controls::SetVisible("Label252", true);
        return;
    }
    // The opener's reason is English; the hint line speaks the interface language.
    controls::SetVisible("Label252", false);
    if (UiLanguage == "english") controls::SetText("Label349", "Cannot open: " + reason);
    else controls::SetText("Label349", "Nie można otworzyć: " + target);
    controls::SetVisible("Label349", true);
}

// Links count from 1, and the range is checked before LinkUrls is indexed.
void TCelvoOfficeCommands::LinkClick(int link) {
    if (link < 1 || link > LinkCount) return;
    // An empty slot of the set (a set holds up to 48 links) has no page to open.
    if (LinkUrls[link].empty()) return;
    OpenTarget(LinkUrls[link]);
}

void TCelvoOfficeCommands::Button115Click() { OpenTarget(office::LinkSetFileName(LinkSetNumber)); }

void TCelvoOfficeCommands::Button116Click() { office::LoadLinkSet(LinkSetNumber); }

void TCelvoOfficeCommands::Image275Click() {
    TControls& c = Controls();
    // Written before the panel is hidden, so an exception from the write leaves the panel open
    // with its fields.
    vcl::WriteAllLines("./net_link.txt", {c.GetText("Edit89"), c.GetText("Edit90"), c.GetText("Edit91")});
    HideAndRedraw("Panel359");
}

void TCelvoOfficeCommands::Panel359Click() { HideAndRedraw("Panel359"); }

void TCelvoOfficeCommands::Label504Click() { SetTimerEnabled(kPeriodicRedrawTimer, true); }

// A set chosen earlier does not survive: after set 4, closing a modal window brings back set 1.
void TCelvoOfficeCommands::OfficeReactivated() {
    CurrentCardFile = 1;
    office::LoadLinkSet(1);
}
