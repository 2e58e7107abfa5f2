// Objects, catalogues and search of the main window without Qt: the centring step that every
// command placing an object at the centre of the map ends in, the catalogue-number check,
// the catalogue GoTo family, the variable-star and SAO searches, Barnard's star, the
// equinox points, the bodies, the GoTo icon panel Panel317 and the star, pulsar and
// constellation look-ups. Handlers keep the names of the controls that run them.
//
// Everything goes through the globals of the data model, the controls by name (Controls()),
// the sky map's redraw (RedrawSkyMap) and the shared procedures (Astro(): "WysAzy", the
// Moon). The part class of the
// main window (objects/objects_part.h) derives from this class and creates the controls;
// it overrides ListBoxItemIndex so that the list handlers see the window's selection.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skymap/model/view_aim.h"

// --- the catalogue-number check (Button16Click) -------------------------------------------
extern std::string ScratchPad;       // in: the text to check
extern int32_t CatalogNumberMax;     // in: the highest number accepted
extern int32_t CatalogNumberValid;   // out: 1 valid, 0 not

// The centring step: the object at ra (hours), dec (degrees) becomes the map centre, the
// view turned to its altitude and azimuth for CurrentJD at the site ("WysAzy", refraction
// included). The altitude is not clamped: an object below the horizon gives a negative view
// altitude. It does not redraw: callers hide their panels and then redraw. The map's
// tracking aims through the same routine (skymap::AimViewAtPosition).
void GoToObject(long double ra, long double dec);

// The star chosen last in ListBox30 or ListBox31 and the calculator's comparison magnitudes.
extern std::string VariableStarDesignation;
extern std::string VariableStarConstellation;
extern long double ComparisonMagnitudeA;
extern long double ComparisonMagnitudeB;

namespace objects {

// The body of a SelectedBody number (0 Sun, 1 Mercury, 2 Venus, 4 Mars .. 9 Pluto, 10 Moon)
// for CurrentJD: the planets and the Sun through the series as the planet layer places them
// (their slot of PlanetRA/PlanetDec rewritten), the Moon topocentric. Shared by the body
// GoTo and the tracking of a body (skymap::PlaceNamedBody).
using TBodyPlace = skymap::TBodyPlace;
TBodyPlace PlaceSelectedBody(int32_t selectedBody);

// The body-name entry (1..11 of BodyNames) of a SelectedBody number; 0 for none.
int32_t BodyNameEntry(int32_t selectedBody);

// The description file of a constellation and its centre file, or empty when the
// abbreviation is not one of the 88 of ConstellationAbbrevs.
std::string DescriptionFile(std::string_view abbreviation);
std::string CentreFile(std::string_view abbreviation);

}  // namespace objects

class TCelvoObjectCommands {
public:
    virtual ~TCelvoObjectCommands() = default;

    // --- asteroid and comet positions (minor_bodies.cpp) -----------------------------------
    // The asteroid of record MinorBodyIndex (1..AsteroidCount) seen from the site at the
    // displayed instant: AsteroidPosition (J2000 right ascension in hours, declination in
    // degrees, H-G magnitude) and CurrentAsteroidName. A record outside the table changes
    // nothing. PiConst is left alone.
    // Returns false (AsteroidPosition as it was) for a record outside the table or an orbit
    // that cannot be solved at the instant.
    bool Button61Click();
    // The comet of line MinorBodyIndex of CometLines: MinorBodyNameText and CometParseErrors
    // always; EarthXYZ and SunGeoVector for the displayed instant; BodyXYZ and CometPosition
    // only when it is positioned. Returns CometPositioned: false when the line does not
    // convert, its eccentricity is 0 or less or its near-parabolic orbit does not settle,
    // and then CometPosition still holds another comet's values.
    bool Button71Click();
    // The asteroid (comet false: SelectedAsteroid) or comet (SelectedComet) that tracking
    // follows, through the position steps above (MinorBodyIndex set to it); Known false
    // when it has no place.
    skymap::TBodyPlace PlaceSelectedMinorBody(bool comet);

    // --- the asteroid search Panel324 and the notice Panel250 (asteroid_search.cpp) --------
    // The number field: digits only, the number of a loaded asteroid; an unknown number sets
    // the field to "1" and is an error; an error shows "Błąd"/"Error" in Label387 and hides
    // the GoTo arrow, a record its name and magnitude.
    void Edit53Change();
    void Edit56Change();   // the names holding the text of Edit56 into ListBox15
    void Edit56Click();    // shows ListBox15
    void ListBox15Click(); // the chosen name: its number into Edit53, or its record directly
    // The GoTo: a valid choice raises the asteroid limit to its magnitude, tracks it
    // ("asteroida") and centres it; anything else sets Edit53 to "1" and changes no tracking.
    void Panel249Click();
    void Image192Click() { Panel249Click(); }
    void Image226Click();  // close
    void Panel324Click() { Image226Click(); }
    void Panel250Click();  // hides the notice of the missing orbit file
    void Label393Click();  // opens where an orbit file can be had and ends the run unsaved

    // --- the comet search Panel325 and the comet entry Panel307 (comet_search.cpp) -------
    void Edit68Click();       // shows ListBox18
    void ListBox18Click();    // the chosen line into Edit68, its number into Label422
    // Keys go to the list while the pointer is pressed on it or moves over it.
    void ListBox18MouseDown() { SetWindowKeyPreview(false); }
    void ListBox18MouseMove() { SetWindowKeyPreview(false); }
    void ListBox18MouseLeave() { SetWindowKeyPreview(true); }
    // The GoTo of the comet in Edit68 (its number in columns 51-53): tracking "kometa",
    // the number handed to the annual-visibility window, the map redrawn by Timer8. A number
    // outside the comet file, or a comet without a place, selects nothing.
    void Panel283Click();
    void Image194Click() { Panel283Click(); }
    void Image220Click();     // close, redraw
    void Panel325Click();     // close, Timer8
    // The entry panel "KOMETY - edycja elementów orbit".
    void Panel299Click();     // F-menu "Add Comet": the selected comet in the fields
    void Image155Click();     // FUNKCJE "Elementy komet": the same without closing the menu
    void Panel309Click();     // "Dodaj tę kometę": the fields as a new last line
    void Panel311Click();     // "Popraw tę kometę": the fields over the selected comet's line
    void Panel310Click();     // "Edytuj plik z kometami": the file into Memo11
    void Memo11DblClick();    // saves Memo11 as the comet file
    void Label706Click();     // the page of current comet elements
    void Image333Click();     // from the entry to the comet search
    void Label437Click();     // close
    void Panel307Click() { Label437Click(); }

    // --- the catalogue-number check -------------------------------------------------------
    // ScratchPad against CatalogNumberMax into CatalogNumberValid: digits only, 1..maximum.
    // An empty text raises vcl::EConvertError, as does a number beyond 32 bits.
    void Button16Click();

    // --- the catalogue GoTo family of Panel332 (also their pictures) -----------------------
    void Panel4Click();    // Messier, Edit3     (Image195)
    void Panel6Click();    // IC, Edit5          (Image196)
    void Panel8Click();    // NGC, Edit12        (Image197)
    void Panel13Click();   // Caldwell, Edit15   (Image198)
    void Panel33Click();   // Palomar, Edit22    (Image199)
    void Panel366Click();  // Collinder, Edit87  (Image282)
    void Panel367Click();  // Melotte, Edit88    (Image283)
    void Image195Click() { Panel4Click(); }
    void Image196Click() { Panel6Click(); }
    void Image197Click() { Panel8Click(); }
    void Image198Click() { Panel13Click(); }
    void Image199Click() { Panel33Click(); }
    void Image282Click() { Panel366Click(); }
    void Image283Click() { Panel367Click(); }

    void Label72Click();   // Barnard's star
    void Label84Click();   // the vernal equinox ("Punkt Barana")
    void Label85Click();   // the autumnal equinox ("Punkt Wagi")
    void Panel22Click();   // variable star by name (Edit16) and constellation (Edit85)
    void Image200Click() { Panel22Click(); }
    void Image400Click();  // star by SAO number (Edit111)
    void Image402Click();  // SAO fill-in of the user-object entry panel (Edit112)

    // --- the bodies -------------------------------------------------------------------------
    void Panel55Click();   // Mercury (also Label143, Image41): tracking on
    void Panel56Click();   // Venus
    void Panel57Click();   // Mars
    void Panel58Click();   // Jupiter
    void Panel59Click();   // Saturn
    void Panel60Click();   // Uranus
    void Panel61Click();   // Neptune
    void Panel62Click();   // Pluto
    void Panel63Click();   // the Sun
    void Label223Click();  // the Moon
    // The body icons of Panel317: tracking on, then the body.
    void Image41Click() { Panel55Click(); }
    void Image42Click() { TrackBody(&TCelvoObjectCommands::Panel56Click); }
    void Image43Click() { TrackBody(&TCelvoObjectCommands::Panel57Click); }
    void Image44Click() { TrackBody(&TCelvoObjectCommands::Panel58Click); }
    void Image45Click() { TrackBody(&TCelvoObjectCommands::Panel59Click); }
    void Image46Click() { TrackBody(&TCelvoObjectCommands::Panel60Click); }
    void Image47Click() { TrackBody(&TCelvoObjectCommands::Panel61Click); }
    void Image48Click() { TrackBody(&TCelvoObjectCommands::Panel62Click); }
    void Image54Click() { TrackBody(&TCelvoObjectCommands::Panel63Click); }
    void Image272Click() { Image54Click(); }
    void Image82Click() { TrackBody(&TCelvoObjectCommands::Label223Click); }
    void Image273Click() { Image82Click(); }

    // --- the icons of Panel317 that open a sub-panel -------------------------------------
    void Image139Click();  // asteroid: Panel324
    void Image140Click();  // comet: Panel325, redraw, ListBox18 shown, Timer8 and Timer11 off
    void Image141Click();  // constellation: Panel327
    void Image142Click();  // Bayer letter: Panel329
    void Image143Click();  // star name: Panel330
    void Image144Click();  // Messier: Panel332 (Panel376 .. Panel379 hidden)
    void Image284Click() { Image144Click(); }  // Collinder
    void Image285Click() { Image144Click(); }  // Melotte
    void Image145Click();  // NGC: Panel332
    void Image146Click() { Image145Click(); }  // IC
    void Image147Click() { Image145Click(); }  // Caldwell
    void Image150Click() { Image145Click(); }  // variable star
    void Image149Click() { Image144Click(); }  // Palomar
    void Image401Click() { Image144Click(); }  // SAO
    void Image148Click();  // pulsar: Panel331
    void Image321Click();  // galaxy clusters: Panel376
    void Image326Click();  // asterisms: Panel377
    void Image327Click();  // dictionary: Panel378
    void Image217Click();  // close Panel317, redraw

    // --- close handlers and the two switches ----------------------------------------------
    void Panel317Click();  // hides Panel317 and its sub-panels, redraw
    void Panel332Click();  // hides Panel332, redraw
    void Image222Click() { Panel332Click(); }
    void Panel3Click();    // hides the search panel, redraw
    void Panel136Click() { Panel3Click(); }  // "Close"
    void Panel120Click();  // tracking on or off ("1"/"0"), no redraw
    void Panel35Click();   // search of the observing notes "TAK"/"NIE", no redraw

    // --- star by Bayer letter (Panel329) ----------------------------------------------------
    void Panel9Click();    // also Image202
    void Image202Click() { Panel9Click(); }
    void ListBox1Click();  // the chosen letter into Edit13
    void Edit4Change();    // Edit4 into Edit84 and Edit85
    void Edit84Change();   // Edit84 into Edit4 and Edit85
    void Panel5Click();    // the centre of the constellation of Edit84
    void Image151Click() { Panel5Click(); }
    void Panel328Click() { Panel5Click(); }
    void Image221Click();  // close
    void Panel329Click() { Image221Click(); }

    // --- star by name (Panel330) -------------------------------------------------------------
    void Panel82Click();   // also Image201
    void Image201Click() { Panel82Click(); }
    void Edit33Change();   // the list of names beginning with Edit33
    void ListBox9Click();
    void ListBox9DblClick();  // the name chosen: GoTo, as Image201
    void Panel433Click();  // arms the F9 key
    void Image224Click();  // close
    void Panel330Click() { Image224Click(); }

    // --- pulsars (Panel331) ------------------------------------------------------------------
    void Panel36Click();   // also Image193
    void Image193Click() { Panel36Click(); }
    void Edit24Change();
    void ListBox8Click();
    void Image223Click();  // close
    void Panel331Click() { Image223Click(); }

    // --- constellations (Panel327) and the description Memo17 ----------------------------
    void ListBox2Click() { ChooseConstellation("ListBox2"); }
    void ListBox3Click() { ChooseConstellation("ListBox3"); }
    void ListBox4Click() { ChooseConstellation("ListBox4"); }
    void ListBox5Click() { ChooseConstellation("ListBox5"); }
    // Saves the description over the file it was loaded from, hides the memo.
    void Memo17DblClick();
    void Image225Click();  // close, with Memo17

    // The abbreviation whose description Memo17 holds (empty: none, nothing to save).
    const std::string& DescriptionShown() const { return descriptionAbbrev_; }

    // --- the object information panel Panel126 (information_panel.cpp) ---------------------
    void Button140Click();  // Timer12: the current information line under its kind's header
    void Panel129Click();   // "Dodaj obiekt do listy": the memo's lines into Panel127
    void Panel130Click();   // "Zamknij" (and Esc): the information off, redraw
    void Memo3DblClick();   // hides Panel126 and Panel40, redraw
    void Panel126DblClick() { Memo3DblClick(); }
    void Panel127DblClick() { Memo3DblClick(); }
    void Image356Click();   // the panel 15 pixels taller
    void Image74Click();    // 15 pixels lower, redraw
    void Panel361Click() { Button97Click(); }  // "F-foto"
    void Panel362Click() { Button21Click(); }  // "M"
    void Panel363Click() { Button20Click(); }  // "S"
    void Panel375DblClick();  // hides the data-description help
    void Image357DblClick() { Panel375DblClick(); }
    void Memo29DblClick() { Panel375DblClick(); }
    void Label622Click();   // daily visibility of the centre (Panel119)
    void Panel116Click();   // the coordinate read-out slides out
    void Panel11Click();    // the distance tool off

    // --- the user's object list (user_list_handlers.cpp) ------------------------------------
    // Opens or closes the list panel Panel106 (also the F-menu entry, the map-objects and
    // FUNKCJE icons and F5).
    virtual void Label190Click();
    void ListBox11Click();     // the buttons of the selected line's kind
    void ListBox11DblClick();  // centres the map on the selected line's object
    void Panel107Click();      // "Usuń": the selected line deleted, the list saved
    void Panel115Click();      // "Usuń wszystko": the list emptied and saved
    void Panel109Click();      // "Zapisz i wyjdź": saved, closed, redraw
    void Panel106Click();      // closes the panel without saving, redraw
    void Panel132Click() { Panel106Click(); }
    void Panel251Click();      // the variable star's chart page
    void Panel252Click();      // the encyclopedia: Messier
    void Panel253Click();      // NGC
    void Panel254Click();      // IC
    void Panel255Click();      // the asteroid
    void Panel258Click();      // the star becomes the lunar conjunction finder's star
    void Panel265Click();      // "Dodaj": the entry panel Panel266
    void Panel266Click();      // closes the entry panel back onto the list
    void Panel269Click() { Panel266Click(); }
    void Panel267Click();      // adds the object of the sexagesimal fields
    void Panel268Click();      // adds the object of the decimal fields
    void ListBox12DblClick();  // adds the chosen information line
    void Panel131Click();      // closes Panel127, redraw

    // --- notes, descriptions and pictures of the listed objects (descriptions.cpp) ---------
    void Button20Click();   // NGC and IC observing notes
    void Button21Click();   // Messier notes
    void Button24Click();   // Palomar descriptions
    void Button25Click();   // Polish descriptions; the caption of Panel40
    void Panel40Click();    // opens the editor on the last NGC or IC object looked up
    void Button26Click();   // loads its record into Memo5
    void Panel39Click();    // saves the record (Button27Click), closes the editor, redraw
    void Button27Click();
    void Label112Click();   // leaves the editor without saving, redraw
    void Panel38Click();    // the same, Panel40 hidden too
    void Edit25Change();    // Label110 follows Edit25
    void Button97Click();   // photographs of the listed objects
    void Button98Click();   // "F-foto" shown when a listed object has a photograph
    void Button99Click();   // SkyPhotoAvailable for the map centre
    void Panel364Click();   // the sky pictures that hold the map centre
    void Image409Click() { Panel364Click(); }
    // (The photograph panel Panel360 and the sky-picture panel Panel365 close through the
    // office panel's handlers, which the main window binds.)

    // The description file the editor loaded its record from (empty: none loaded).
    const std::string& DescriptionEditFile() const { return editFile_; }
    // --- the reference lists (Panel376 galaxy clusters, Panel377 asterisms, Panel378 the
    // dictionary) ----------------------------------------------------------------------------
    void ListBox34Click();  // the chosen line into Edit93
    void ListBox35Click();  // into Edit94
    void ListBox36Click();  // the headword into Edit95
    // Centre the last line whose 20 name columns equal the first 20 characters of the edit.
    // A name found nowhere raises vcl::EConvertError: the view and the panels stay.
    void Image322Click();   // galaxy cluster (Edit93)
    void Image324Click();   // asterism (Edit94)
    void Image328Click();   // the dictionary entries beginning with Edit95 into Memo17
    void Image323Click();   // close Panel376
    void Image325Click();   // close Panel377
    void Image329Click();   // close Panel378 with Memo17
    void Panel378Click() { Image329Click(); }
    void Panel327Click();   // hides Panel327 and Memo17 (also clicks on Panel376, Panel377)

    // --- the text search (Panel340) --------------------------------------------------------
    // The phrase of Edit86 in the description, catalogue and private files into Memo14.
    // A missing program file raises vcl::EInOutError, the lines found so far kept.
    void Panel34Click();    // also Label514, Image243, Label642, Label641, Label611
    void CheckBox40Click(); // checked: CheckBox56 unchecked
    void CheckBox56Click(); // checked: CheckBox40 unchecked
    void Image245Click();   // hides Panel340, redraw
    void Panel340Click() { Image245Click(); }

    // --- the variable-star lists and the calculator ----------------------------------------
    void ListBox26DblClick();  // the Algol minimum: instant and GoTo
    void ListBox27DblClick();  // the Sheliak minimum
    void ListBox28Click();     // the Mira light curve Panel341
    void ListBox28DblClick();  // GoTo the Mira star (also Image246)
    void Image246Click() { ListBox28DblClick(); }
    void ListBox30Click();     // the next 21 maxima of a Cepheid into ListBox32
    void ListBox31Click();     // the next 21 minima of an eclipsing star
    void ListBox32Click();     // instant := the extremum; GoTo the star
    void ListBox30DblClick();  // hide ListBox30 and ListBox32
    void ListBox31DblClick();  // hide ListBox31 and ListBox32
    void Image247Click();      // hides Panel341 and ListBox28
    void Panel341Click();      // hides Panel341
    void Image234Click();      // the Algol list from Panel350
    void Image255Click();      // hides Panel350
    void Panel350Click() { Image255Click(); }
    void Button57Click();      // the calculator (also Panel211)
    void Button58Click();      // the step-method magnitude into Label334
    void SpinEdit12Change();   // clears the result
    void SpinEdit13Change() { SpinEdit12Change(); }
    void Image240Click();      // hides Panel210
    void Panel210Click() { Image240Click(); }

protected:
    // The selected row of a list box of the window (-1: none). The plain default has none.
    virtual int ListBoxItemIndex(std::string_view listBox) { (void)listBox; return -1; }
    // Timers of the main window that the comet icon switches off.
    virtual void SetTimerEnabled(int timer, bool enabled) { (void)timer; (void)enabled; }
    // What the information panel needs of the window: its client size and the pointer over
    // the map (the default cursor comes back through the window's command
    // "RestoreWindowCursor", the centre's daily visibility chart is the command Image172Click).
    virtual int InformationClientWidth() { return 0; }
    virtual int InformationClientHeight() { return 0; }
    virtual void PointerOnMap(int32_t& x, int32_t& y) { x = y = 0; }
    // Whether setting an edit's text runs its change handler (the window's edits do; the
    // plain control store does not, and the handlers then run it themselves).
    virtual bool EditsRunChangeHandlers() { return false; }
    // The main window's key preview (typed keys to the map's key table first).
    virtual void SetWindowKeyPreview(bool on) { (void)on; }

private:
    struct TCatalogueGoTo;
    void CatalogueGoTo(const TCatalogueGoTo& c);
    void TrackBody(void (TCelvoObjectCommands::*body)());
    void BodyGoTo(int32_t selectedBody);
    void ShowSearchPanel(const char* panel);
    void ChooseConstellation(const char* listBox);
    void CentreReferenceLine(const char* edit, const char* english, const char* polish, int32_t& shown);
    void SetMinimum(const char* listBox, const char* star);
    void NextExtrema(const char* listBox, bool eclipsing);
    std::string SelectedItem(const char* listBox);
    void PlaceInformationPanel(bool taller);
    void AddToMemo3(const std::vector<std::string>& lines);
    void SetAsteroidField(const std::string& text);
    void ShowAsteroidRecord(int32_t record);
    void ShowCometOfFile(int32_t comet);
    void OpenCometEntry();
    void ShowCometFile(const std::vector<std::string>& lines);
    bool CometLineFromFields(std::string& line);
    void RewriteCometFile(const std::vector<std::string>& lines);
    bool CometFileFull(size_t lines);
    // A name chosen from ListBox15 that has no number: its record, until the number field
    // changes (0: none).
    int32_t listedAsteroid_ = 0;
    bool quietEdit53_ = false;  // the number field emptied for such a name runs no check
    std::string descriptionAbbrev_;
    std::string editFile_;                // DescriptionEditFile
    std::string editFound_;               // DescriptionRecordFound
    std::vector<std::string> editRest_;   // the description file without the edited record
};
