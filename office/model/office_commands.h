// The handlers of the office panel Panel394 ("BIURO - pomoc podręczna") and of the links
// panel Panel359, without Qt. They keep the names of the controls that run them and work
// through the globals and the controls by name (Controls()). The office part of the main
// window (office/office_part.h) derives from this class, creates the controls and fills in
// the hooks: the two office windows. The main window fills in the hooks that reach its
// other parts (the text search, the time control's header, the diary panel, the timers).
//
// The office panel also owns the close handlers that other parts bind to their panels: the
// object photograph Panel360, the sky picture Panel365 and the background click of the
// tips, camera, date confirmation and diary panels.
#pragma once
#include <string>

#include "core/commands.h"

class TCelvoOfficeCommands {
public:
    virtual ~TCelvoOfficeCommands() = default;

    // --- the office panel's tiles: tile, background picture, caption, icon ---------------
    void Panel395Click() { RunCommand("ShowCardFileWindow"); }  // "Kartoteki": the card files, modally
    void Image377Click() { Panel395Click(); }
    void Label624Click() { Panel395Click(); }
    void Image334Click() { Panel395Click(); }
    void Panel396Click() { RunCommand("ShowNotebookWindow"); }  // "Notatnik": the notebooks, modally
    void Image376Click() { Panel396Click(); }
    void Label625Click() { Panel396Click(); }
    void Image335Click() { Panel396Click(); }
    void Panel397Click();  // "Wyszukiwarka": the text-search panel shown, no search runs
    void Image378Click() { Panel397Click(); }
    void Label626Click() { Panel397Click(); }
    void Image244Click() { Panel397Click(); }
    void Panel401Click();  // "Linki": the links panel shown or hidden, no redraw
    void Image375Click() { Panel401Click(); }
    void Label630Click() { Panel401Click(); }
    void Image274Click() { Panel401Click(); }
    // "Terminarz" (Panel399, Label628, Image341): the whole-diary panel Panel412, the diary's
    // commands, run by name.

    void Image397Click();  // close icon: the panel and its backdrop hidden, no redraw
    void Panel394Click();  // a click on the panel's background: hidden, redraw

    // --- the picture panels and the message panels of other parts -------------------------
    void Panel360Click();  // the object photograph: hidden, redraw
    void Image278Click() { Panel360Click(); }
    void Label574Click() { Panel360Click(); }
    void Image279Click();  // the sky picture itself: hidden, redraw
    void Panel365Click();  // the sky picture's background: hidden, redraw
    void Panel321Click();  // tips, camera, date confirmation, diary panels: redraw, stay open

    // --- the links panel ------------------------------------------------------------------
    void LinkSetClick(int set);  // Button120Click .. Button129Click: sets 1 .. 10
    void LinkClick(int link);    // Button85Click .. Button96Click, Button114Click .. Button103Click
    void Button115Click();       // "Edycja linków": the current set's file in the editor
    void Button116Click();       // "Odśwież": the current set read again
    void Image275Click();        // "./net_link.txt" written back, panel hidden, redraw
    void Panel359Click();        // a click on the panel's background: hidden, redraw
    void Label504Click();        // the link editing label (never shown): periodic redraw on
    // What every activation of the main window after the first (a modal window closed) does
    // for the office: card file 1 and link set 1 again.
    void OfficeReactivated();

    // The links panel's header strip Image398 runs the time control panel's header command
    // Image383Click by name. The title Label642 runs the text search (bound by the objects part).

protected:
    virtual void SetTimerEnabled(int timer, bool enabled) { (void)timer; (void)enabled; }

private:
    // Hands the target to the opener. A refusal goes onto the top bar's hint line, in place
    // of the status text and in the interface language; a success takes an earlier refusal
    // off it.
    void OpenTarget(const std::string& target);
};
