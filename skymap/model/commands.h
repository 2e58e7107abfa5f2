// The commands of the sky map on the main window: navigation, display switches, the limits
// panel and clear-all, with the names of the controls that carry them. They change the
// globals and redraw; the redraw and the window's client size are the window's
// (TCelvoSkyMap implements them), so the commands run without a window in tests.
#pragma once
#include <string>

#include "core/commands.h"

class TSkyMapCommands {
public:
    virtual ~TSkyMapCommands() = default;

    // --- what the commands need of the window ---
    virtual void RequestRedraw() = 0;   // the redraw TCelvo.Button1Click
    virtual int MapClientWidth() = 0;   // the window's client area
    virtual int MapClientHeight() = 0;
    virtual void SetTimerEnabled(int timer, bool enabled) = 0;  // Timer8 = 8, ...
    // The panel's exit icon runs the exit with saving (the command Label2Click, the main
    // window's).
    // The user object list panel (the objects part's command Label190Click), which Image35 opens.
    void Image35Click() { RunCommand("Label190Click"); }
    // Near the end of every redraw the objects' part tests for a sky picture of the map
    // centre (its command Button99Click). The window's commands "SwitchStayOnTop" (between
    // staying on top and the normal style) and "ShowOccultationWindow" (the occultation
    // window TEfemerydy, modally) are run by name.
    // The prediction file the occultation window is to read for the site's file name `path`
    // and the displayed year, made first when the program can make it (a site or a year
    // without a file): the file, or the one that could not be had (then missing); empty
    // with `cancelled` set when the user stopped the making (or one was already under way).
    // Without the window's part, the name itself.
    virtual std::string PrepareOccultationFile(const std::string& path, bool& cancelled) {
        cancelled = false;
        return path;
    }
    // "info-3" (the command Label136Click, the events part's scan of the map centre) and
    // "stopeR" (Label1Click, the time part's stopwatch panel) are other parts' commands that
    // the command bar runs by name.

    // --- navigation ---
    void Label169Click();  // "<<<": turn left by the view step
    void Label170Click();  // ">>>": turn right
    void Button35Click();  // up
    void Button36Click();  // down
    void Label171Click();  // "BAZA": base altitude and scale
    void Label32Click();   // "S"
    void Label33Click();   // "N"
    void Label34Click();   // "W"
    void Label35Click();   // "E"
    void Button41Click();  // south-east
    void Button42Click();  // north-east
    void Button43Click();  // north-west
    void Button44Click();  // south-west

    // --- display switches: flips ---
    void Label13Click();   // "Ngc"
    void Label14Click();   // "Asteryzmy"
    void Label15Click();   // "opis[": grid descriptions
    void Label16Click();   // "$pole": field-of-view circles
    void Label31Click();   // "Ekliptyka"
    void Label47Click();   // "Mess"
    void Label48Click();   // "Ic"
    void Label52Click();   // "Flam"
    void Label64Click();   // "Caldwell"
    void Label97Click();   // "psrX"
    void Label142Click();  // "Planety"
    void Label191Click();  // "User objects"
    void Label192Click();  // "linie konst."
    void Label237Click();  // "Asteryzmy duze"
    void Label238Click();  // "Carbon stars"
    void Image13Click();   // Flamsteed numbers
    void Image14Click();   // Messier
    void Image15Click();   // NGC
    void Image16Click();   // IC
    void Image17Click();   // Caldwell
    void Image18Click();   // dark nebulae
    void Image19Click();   // Palomar
    void Image22Click();   // large asterisms
    void Image25Click();   // pulsars
    void Image62Click();   // comets
    void Image72Click();   // small asterisms
    void Image73Click();   // carbon stars
    void Image81Click();   // Sun and Moon altitude gauge
    void Image101Click();  // constellation boundaries
    void Image104Click();  // labels of the zone stars
    void Image105Click();  // sky-picture markers
    void Image115Click();  // asteroids
    void Image264Click();  // meteor showers
    void Image280Click();  // Collinder
    void Image281Click();  // Melotte
    void Image286Click();  // Herschel 400
    void Image320Click();  // galaxy clusters
    void Image330Click();  // satellite flare marker

    // --- display switches: cycles 0, 1, 2 ---
    void Label10Click();   // "siaTka": grid, with the equatorial check box
    void Label11Click();   // "Bayer"
    void Label12Click();   // "Konst"
    void Label30Click();   // "Horyz"
    void Label51Click();   // "naZwa"
    void Label60Click();   // "zmienV"
    void Label61Click();   // "poDw"
    void Image10Click();   // constellation names
    void Image11Click();   // star names
    void Image12Click();   // Bayer letters
    void Image23Click();   // double stars
    void Image24Click();   // variable stars

    // --- switches with their own rules ---
    void Label9Click();    // "krzYż": centre cross on (2) or off
    void Label3Click();    // "12 mag": deep stars, caption "10 mag"/"13 mag"
    void Image60Click();   // deep stars, only above scale 12000
    void Image83Click();   // tracking of the chosen body, caption of Panel120
    void Label186Click();  // "Domki": face the site's direction, horizon profile
    void Label163Click();  // "odL": the distance tool
    void Image57Click();   // the spare overlay switch (its lamp only, no redraw)
    // "Night Vis Obj": the night visibility of the centre object on (the Sun scan and the
    // samples) or off (the saved instant back), then the buildings view.
    void Image70Click();
    void Panel121Click();  // the return notice: the mode off, the top panels shown again

    // --- icons that only call another command ---
    void Image9Click();    // redraw
    void Image28Click();   // "siaTka"
    void Image29Click();   // "Horyz"
    void Image31Click();   // "odL"
    void Image32Click();   // "krzYż"
    void Image33Click();   // "$pole", then the menu closes
    void Image34Click();   // "User objects"
    void Image36Click();   // "Domki"
    void Image37Click();   // "Ekliptyka"
    void Image51Click();   // "linie konst."
    void Image92Click();   // "Planety"

    // --- the object-layer panel "OBIEKTY NA MAPIE" ---
    void Label66Click();   // "Esc-menu": shows or hides the panel
    void Image215Click();  // closes the panel
    void Panel113Click();  // a click on the panel closes it; one delayed redraw
    void Panel114Click();  // "Move": the same

    // A click on a control that switches a map layer (its row in the table of map layers
    // lists the control): flips or cycles the layer's switch and redraws. False for a control
    // no layer lists.
    bool LayerCommand(const std::string& control);

    // --- limits panel ---
    // The arrows, by their image's name ("Image185" .. ). False for another name.
    bool LimitArrowClick(const std::string& image);
    // The deep-sky type switches Panel25 .. Panel32 (no redraw).
    bool DsoTypePanelClick(const std::string& panel);
    void Panel393Click();  // "ZAPISZ USTAWIENIA"
    void Image228Click();  // the same
    // A variable type picked from ListBox6 or ListBox7 (the window's list click passes the
    // clicked entry): into Edit20, then as "POKAŻ TE ZMIENNE".
    void VariableTypePicked(const std::string& entry);
    void Edit20Change();   // the variable-type edit emptied: every type again
    void Edit40Change();   // the Messier caption from Edit40
    void Label67Click();   // "0-usuń": snapshot to "./clear.txt", every layer off

    // --- the command-label bar Panel1 (command_labels.cpp) ---
    void Label23Click();   // "Goto": the search panel Panel3 with its title picture
    void Label65Click();   // "info-1": the one-object information panel; the map's timers stop
    void Label42Click();   // "notes]": "./notes.txt" in the side memo Memo1
    void Label101Click();  // "palOmar": the FUNKCJE panel Panel318 on or off
    void Label45Click();   // "WIERZCH": stay on top or not
    void Label73Click();   // "POMOC": the help memo Memo4 on or off
    void Label27Click();   // the star-size fields of the settings panel
    void Label184Click();  // "korekta czasu": redraw
    void Label6Click();    // " - ": the centre cross's field wider
    void Label7Click();    // " + ": narrower
    // "data5": the displayed instant into the date fields, the time control's command.
    void Image8Click() { RunCommand("Label160Click"); }
    void Label126Click();  // " Q-efe": the occultation window, or the notice of its missing file
    // The timers an information panel stops while it is open: the periodic and one-shot
    // redraws, the animation and the tips (Timer4 .. Timer11). The stopwatch (Timer1, Timer2)
    // and the big clock (Timer3) keep running; Timer12 feeds the panel. "info-1" and the
    // object description commands stop these.
    void StopTimersForInformation();

    // --- the Moon data panel Panel245 (command_labels.cpp) ---
    void Shape60MouseDown();  // opens it, filled with the Moon of the displayed instant
    void Panel245Click();     // closes it, redraw
    void MoonPanelInLanguage();  // its values' decimal sign in the language in force

    // The notice of a centre under the horizon (Panel119) stands in the clock's row, right of
    // the clock panel. GoTo's panels open at the top right, beside the GoTo panel, and on a
    // narrow window reach into that row, and the centred object's jumps (Panel426) open at
    // the notice's place: the notice then stands under the first of them below which it is
    // clear of them all and above the command bar. The redraw runs it when it shows the
    // notice, the GoTo part and the object's jumps when they open a panel.
    void PlaceBelowHorizonNotice();

private:
    void FlipAndRedraw(int& flag);
    void CycleAndRedraw(int& flag);

    // The view's altitude, scale and turn that the night visibility mode's view of the track
    // replaced: back on the map they return.
    struct TViewBeforeNightMode {
        bool Saved = false;
        long double Altitude = 0, Scale = 0;
        int UpsideDown = 0;
    };
    TViewBeforeNightMode viewBeforeNightMode_;
};
