// The command table: every command the user reaches by a key or from the MENU, FUNKCJE and
// ZMIENNE panels, with its caption and key, and for a key its line in the key help. A new
// key-bound command is one row here: the registry's captions and keys (which the key table
// and the menus run by) come from these rows, and so do the key helps data/key_pol.txt and
// data/key_eng.txt, which tools/key_help writes from them (run it after changing a row's key
// or help text).
#include "core/commands.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/edited_memos.h"
#include "state/startup_files.h"
#include "core/celvo_astro.h"
#include "core/view_centre.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace {

using TMenu = interaction::TMenu;
using P = TCelvoInteractionCommands;

// Reads the live visibility of Panel126 at each call and keeps no copy. A handler that calls it
// twice can therefore get two answers if a command run in between opened or closed the panel, so
// the order of tests in the handlers below matters.
bool InformationShown() { return controls::IsVisible("Panel126"); }

}  // namespace

// Hands out one shared table by const reference, so callers read the rows in place and cannot
// change them. The handlers are lambdas written inside a member function, which lets them call
// members of P that are not public. They capture nothing: the object to act on comes in as the
// parameter, and the other state they use is global.
const std::vector<TCelvoInteractionCommands::TCommandRow>& TCelvoInteractionCommands::CommandRows() {
    // Built once, on the first call. A row holds the name, the handler or nullptr, the Polish and
    // English captions, the key or 0, the menu, and for a row with a key the Polish and English
    // help lines. Letters and digits share the key field with the VK_ codes, as Windows gives them
    // their upper-case ASCII value. Keep letters upper case: 'p' is 0x70, the code of F1. Each
    // non-zero key stands on one row only, and a new row must keep that so.
    static const std::vector<TCommandRow> rows = {
        // MENU, in the order of its entries
        {"Image138Click", [](P& p) { p.Image138Click(); }, "Funkcje programu", "Functions", 0, TMenu::Main},
        {"Image168Click", [](P& p) { p.Image168Click(); }, "Ustawienia", "Settings", 0, TMenu::Main},
        {"Image204Click", nullptr, "Data i czas", "Date and time", 0, TMenu::Main},
        {"Image135Click", [](P& p) { p.Image135Click(); }, "Graniczne jasności", "Magnitude limits", 'L', TMenu::Main,
         "panel OGRANICZENIA: jasności graniczne", "limits panel: limiting magnitudes"},
        {"Image235Click", [](P& p) { p.Image235Click(); }, "Obiekty na mapie", "Objects on the map", 0, TMenu::Main},
        {"Image232Click", nullptr, "Kolory do druku", "Printer colours", 0, TMenu::Main},
        {"Image261Click", [](P& p) { p.Image261Click(); }, "Opisy po polsku", "Polish descriptions", 0, TMenu::Main},
        {"Image262Click", [](P& p) { p.Image262Click(); }, "Opisy po angielsku", "English descriptions", 0,
         TMenu::Main},
        {"Image159Click", [](P& p) { p.Image159Click(); }, "Podziękowania", "Thanks", 0, TMenu::Main},
        {"Image157Click", nullptr, "Zapisz mapę (BMP)", "Save the map (BMP)", 0, TMenu::Main},

        // FUNKCJE, in the order of its entries (two columns, down the first one first)
        {"Image155Click", nullptr, "Elementy komet", "Comet elements", 0, TMenu::Functions},
        {"Image156Click", nullptr, "Efemerydy", "Ephemeris", 'E', TMenu::Functions,
         "efemerydy", "ephemerides"},
        {"Image177Click", [](P& p) { p.Image177Click(); }, "Obiekty użytkownika", "User objects", 0, TMenu::Functions},
        {"Image95Click", [](P& p) { p.Image95Click(); }, "Notatki", "Notes", 0, TMenu::Functions},
        {"Image169Click", [](P& p) { p.Image169Click(); }, "Widoczność roczna", "Annual visibility",
         vcl::VK_F3, TMenu::Functions,
         "roczna widoczność obiektu", "annual visibility of an object"},
        {"Image172Click", [](P& p) { p.Image172Click(); }, "Wykres dobowy", "Daily graph", '3', TMenu::Functions,
         "następny wschód, górowanie i zachód obiektu ze środka mapy",
         "next rise, transit and set of the object in the middle"},
        {"Image173Click", [](P& p) { p.Image173Click(); }, "Widoczność nocna", "Night visibility", 0,
         TMenu::Functions},
        {"Image170Click", [](P& p) { p.Image170Click(); }, "Księżyce Saturna", "Saturn's moons", 0, TMenu::Functions},
        {"Image164Click", [](P& p) { p.Image164Click(); }, "Księżyce Jowisza", "Jupiter's moons", 0, TMenu::Functions},
        {"Image163Click", [](P& p) { p.Image163Click(); }, "Zakrycia (OCCULT)", "Occultations (OCCULT)", 0,
         TMenu::Functions},
        {"Image162Click", [](P& p) { p.Image162Click(); }, "Koniunkcje planet", "Planetary conjunctions", 0,
         TMenu::Functions},
        {"Image161Click", [](P& p) { p.Image161Click(); }, "Koniunkcje z obiektem", "Landmark conjunctions", 0,
         TMenu::Functions},
        {"Image160Click", [](P& p) { p.Image160Click(); }, "Koniunkcje Księżyca", "Lunar conjunctions", 0,
         TMenu::Functions},
        {"Image165Click", nullptr, "Fazy Księżyca", "Moon phases", 0, TMenu::Functions},
        {"Image166Click", nullptr, "Zaćmienia Słońca", "Solar eclipses", 0, TMenu::Functions},
        {"Image167Click", nullptr, "Zaćmienia Księżyca", "Lunar eclipses", 0, TMenu::Functions},
        {"Image252Click", [](P& p) { p.Image252Click(); }, "Gwiazdy zmienne", "Variable stars", 0, TMenu::Functions},
        {"Image154Click", [](P& p) { p.Image154Click(); }, "Kalkulator zmiennych", "Variable calculator", 0,
         TMenu::Functions},
        {"Image158Click", [](P& p) { p.Image158Click(); }, "Przeloty Starlink", "Starlink passes", 0,
         TMenu::Functions},
        {"Image403Click", [](P& p) { p.Image403Click(); }, "Przeloty ISS", "ISS passes", 0, TMenu::Functions},
        {"Image266Click", nullptr, "Pole widzenia CCD", "CCD field of view", 'R', TMenu::Functions,
         "ramka kamery", "camera frame"},

        // ZMIENNE, the variable-star choice that "Gwiazdy zmienne" opens
        {"Image234Click", nullptr, "Minima Algola", "Algol minima", 0, TMenu::Variables},
        {"Image254Click", [](P& p) { p.Image254Click(); }, "Zaćmieniowe", "Eclipsing", 0, TMenu::Variables},
        {"Image238Click", [](P& p) { p.Image238Click(); }, "Minima beta Lyrae", "beta Lyrae minima", 0,
         TMenu::Variables},
        {"Image253Click", [](P& p) { p.Image253Click(); }, "Cefeidy", "Cepheids", 0, TMenu::Variables},
        {"Image239Click", [](P& p) { p.Image239Click(); }, "Mirydy", "Mira variables", 0, TMenu::Variables},

        // The keys without a menu entry. A key whose command depends on what is open decides
        // it in its handler.
        {"ShowProgramHelp",
         [](P& p) {
             // Only opens the help and gives up the key preview; nothing in this handler restores
             // the preview. Whatever closes the help has to turn it on again before the form can
             // see keys ahead of its controls.
             controls::SetVisible("Panel375", true);
             p.SetKeyPreview(false);  // the keys go to the help's controls
         },
         "Pomoc programu", "Program help", vcl::VK_F1, TMenu::None,
         "pomoc programu", "program help"},
        {"Label20Click", nullptr, "Ustawienia: otwórz lub zamknij", "Settings: open or close", vcl::VK_F2, TMenu::None,
         "Ustawienia: otwórz lub zamknij", "Settings: open or close"},
        {"Label221Click", nullptr, "Zmiana języka: polski / angielski", "Language: Polish / English",
         vcl::VK_F4, TMenu::None,
         "zmiana języka: polski / angielski", "language: Polish / English"},
        {"Label190Click", nullptr, "Lista obiektów użytkownika", "List of the user objects", vcl::VK_F5, TMenu::None,
         "lista obiektów użytkownika", "list of the user objects"},
        {"Label165Click", nullptr, "Daty użytkownika", "User dates", vcl::VK_F6, TMenu::None,
         "daty użytkownika", "user dates"},
        {"Button62Click", nullptr, "Lista klawiszy: pokaż lub schowaj", "List of keys: show or hide",
         vcl::VK_F7, TMenu::None,
         "ta lista klawiszy: pokaż lub schowaj", "this list of keys: show or hide"},
        {"ShowArmedFilmPanel",
         [](P&) {
             // The key works only while F9KeyArmed is exactly 1; with another value the press does
             // nothing. It can show the panel but never hides it, so a second press changes
             // nothing.
             if (F9KeyArmed == 1) controls::SetVisible("Panel428", true);
         },
         "Panel klatek filmu (gdy jest udostępniony)", "Film frame panel (when it is enabled)", vcl::VK_F9, TMenu::None,
         "panel klatek filmu (gdy jest udostępniony)", "film frame panel (when it is enabled)"},
        {"TurnViewLeft",
         [](P&) {
             // The turning itself belongs to the command run by name; the key adds only the hiding
             // of Panel426. The name is a plain string which the compiler doesn't check, so
             // renaming a command means searching for its name in these handlers too.
             RunCommand("Label169Click");
             // Hidden after the command, so the panel ends up closed even if the command touched
             // it. The other three arrow keys keep the same order.
             controls::SetVisible("Panel426", false);
         },
         "Obróć widok w lewo", "Turn the view left", vcl::VK_LEFT, TMenu::None,
         "obróć widok w lewo", "turn the view left"},
        {"TurnViewRight",
         [](P&) {
             // Mirror of the left arrow: only the command name differs. A change to what an arrow
             // key does besides moving the view has to be made in all four handlers.
             RunCommand("Label170Click");
             controls::SetVisible("Panel426", false);
         },
         "Obróć widok w prawo", "Turn the view right", vcl::VK_RIGHT, TMenu::None,
         "obróć widok w prawo", "turn the view right"},
        {"RaiseView",
         [](P&) {
             // Up and down go through button commands, while left and right go through label
             // commands, but all four use RunCommand and need no access to the object, hence the
             // unnamed parameter.
             RunCommand("Button35Click");
             controls::SetVisible("Panel426", false);
         },
         "Podnieś widok", "Raise the view", vcl::VK_UP, TMenu::None,
         "podnieś widok", "raise the view"},
        {"LowerView",
         [](P&) {
             // Counterpart of the up arrow. No redraw is asked for here or in the other arrow
             // handlers, so drawing the moved view is left to the command.
             RunCommand("Button36Click");
             controls::SetVisible("Panel426", false);
         },
         "Opuść widok", "Lower the view", vcl::VK_DOWN, TMenu::None,
         "opuść widok", "lower the view"},
        {"ZoomInByKey",
         [](P&) {
             // ZoomIn is given the current scale and the wheel's factor, so a key press and the
             // wheel share one step size. It answers with the new scale and with whether the map
             // needs drawing again.
             const interaction::TZoomStep step = interaction::ZoomIn(MapScale, WheelZoomFactor);
             // Stored before the redraw, so that the map is drawn at the new scale. The assignment
             // is made even when no redraw is due.
             MapScale = step.Scale;
             if (step.Redraw) RedrawSkyMap();
         },
         "Zwiększ powiększenie", "Zoom in", vcl::VK_PRIOR, TMenu::None,
         "zwiększ powiększenie", "zoom in"},
        {"ZoomOutByKey",
         [](P&) {
             // Unlike zooming in, this call passes a limit of its own for the key,
             // PageDownLowerBound, as the third argument. A different smallest scale for Page Down
             // is set through that constant, not here.
             const interaction::TZoomStep step =
                 interaction::ZoomOut(MapScale, WheelZoomFactor, interaction::PageDownLowerBound);
             MapScale = step.Scale;
             // Below a scale of 2000 the upside-down map is switched off: 1999 clears the flag,
             // exactly 2000 leaves it. The test uses the scale just stored and comes before the
             // redraw, so the picture already has the new orientation. Zooming back in with Page
             // Up does not set the flag again.
             if (MapScale < 2000) UpsideDownMap = 0;
             if (step.Redraw) RedrawSkyMap();
         },
         "Zmniejsz powiększenie", "Zoom out", vcl::VK_NEXT, TMenu::None,
         "zmniejsz powiększenie", "zoom out"},
        {"HomePreset", [](P& p) { p.HomePreset(); }, "Zestaw warstw klawisza Home i widok bazowy",
         "The Home layers and the base view", vcl::VK_HOME, TMenu::None,
         "zestaw warstw klawisza Home, zabudowania i widok bazowy",
         "the layers of the Home key, the buildings and the base view"},
        {"WholeSky",
         [](P&) {
             controls::SetVisible("Panel426", false);
             // Tracking is dropped before the view is moved, because a view that follows a target
             // would not stay on the zenith.
             TrackTarget = 0;
             // Stops 0.0002 degree short of 90, which is 0.72 arc second. At exactly 90 degrees
             // the azimuth has no meaning and the cosine of the altitude is zero, so formulas that
             // divide by it would break down. Keep the value below 90.
             ViewAltitude = 89.9998L;
             // Set outright instead of stepping through ZoomOut, so one press gives this scale
             // from any zoom, and WheelZoomFactor and PageDownLowerBound play no part.
             MapScale = 250;
             // Has to follow the new altitude and precede the redraw: done earlier it would work
             // from the old view, done later the map would be drawn around the old centre.
             sky::RecomputeViewCentre(sky::StepPoleGuard);  // the zenith is the centre now
             RedrawSkyMap();
         },
         "Całe niebo", "The whole sky", vcl::VK_END, TMenu::None,
         "całe niebo: widok w zenit, najmniejsze powiększenie", "the whole sky: view to the zenith, smallest zoom"},
        {"WPreset", [](P& p) { p.WPreset(); }, "Zestaw warstw klawisza W", "The W layers", 'W', TMenu::None,
         "zestaw warstw klawisza W, widok bez zmian", "the layers of the W key, the view unchanged"},
        {"ClearMap",
         [](P& p) {
             // The redraw is asked for separately, after the clearing, so the layers disappear
             // from the picture with this same key press.
             p.ClearDisplay(false);
             RedrawSkyMap();
         },
         "Zdejmij z mapy wszystkie warstwy", "Take every layer off the map", vcl::VK_SPACE, TMenu::None,
         "zdejmij z mapy wszystkie warstwy obiektów", "take every object layer off the map"},
        {"Button131Click", [](P& p) { p.Button131Click(); }, "Górna belka: schowaj lub pokaż",
         "Top bar: hide or show", vcl::VK_DELETE, TMenu::None,
         "górna belka: schowaj lub pokaż", "top bar: hide or show"},
        {"CloseOpenPanels", [](P& p) { p.CloseOpenPanels(); }, "Zamknij otwarte panele", "Close the open panels",
         vcl::VK_ESCAPE, TMenu::None,
         "zamknij otwarte panele", "close the open panels"},
        {"AcceptShownNotice",
         [](P&) {
             // The two tests are independent, not an either-or: if both panels are visible, one
             // press of Enter answers the warning and then closes the picture. With neither
             // visible the key does nothing.
             if (controls::IsVisible("Panel89")) RunCommand("Label178Click");  // the mode warning's "yes"
             // Tested after the warning's command has run, so it sees the state which that command
             // left. The redraw sits inside the branch and is spent only when this panel really
             // was closed.
             if (controls::IsVisible("Panel23")) {
                 controls::SetVisible("Panel23", false);
                 RedrawSkyMap();
             }
         },
         "Zamknij obraz startowy; przyjmij ostrzeżenie", "Close the start picture; accept the warning",
         vcl::VK_RETURN, TMenu::None,
         "zamknij obraz startowy; przyjmij tryb dzienny po ostrzeżeniu",
         "close the start picture; accept day mode after the warning"},
        {"AsterismsOrPalomarNotes",
         [](P&) {
             // With the information closed, the key acts on the map layer. The next line asks
             // again instead of using an else, so it judges the panel as it stands after this
             // command.
             if (!InformationShown()) RunCommand("Label14Click");
             // With the information open, the key shows notes, but not during a text search: while
             // TextSearchActive is not 0, pressing A with the information open does nothing.
             if (InformationShown() && TextSearchActive == 0) RunCommand("Button24Click");
         },
         "Małe asteryzmy", "Small asterisms", 'A', TMenu::None,
         "małe asteryzmy (przy otwartej informacji: opisy gromad Palomar)",
         "small asterisms (with the information open: notes on Palomar clusters)"},
        {"Label11Click", nullptr, "Litery Bayera",
         "Bayer letters", 'B', TMenu::None,
         "litery Bayera: wyłącz / jaśniejsze gwiazdy / więcej gwiazd",
         "Bayer letters: off / brighter stars / more stars"},
        {"Image101Click", nullptr,
         "Granice gwiazdozbiorów", "Constellation boundaries", 'C', TMenu::None,
         "granice gwiazdozbiorów", "constellation boundaries"},
        {"Label61Click", nullptr, "Gwiazdy podwójne",
         "Double stars", 'D', TMenu::None,
         "gwiazdy podwójne: wyłącz / symbole / symbole z nazwami", "double stars: off / symbols / symbols with names"},
        {"FunctionsByKey",
         [](P&) {
             // An addition, not an alternative: with the information open both this command and
             // the next one run, in this order. With it closed only the next one does.
             if (InformationShown()) RunCommand("Button97Click");  // the objects' photographs
             RunCommand("Label101Click");
             // Comes last so that Panel317 ends up hidden whatever the two commands before it did.
             controls::SetVisible("Panel317", false);
         },
         "Panel FUNKCJE", "FUNCTIONS panel", 'F', TMenu::None,
         "panel FUNKCJE (przy otwartej informacji także zdjęcia obiektów)",
         "FUNCTIONS panel (with the information open: also photos of the objects)"},
        {"GoToByKey",
         [](P& p) {
             // Set before the call, so that the mark is already in place while Image137Click runs.
             // Moved after it, the panel would open with the trigger left by an earlier use.
             GoToPanelTrigger = "key";
             p.Image137Click();
         },
         "Panel GoTo", "GoTo panel", 'G', TMenu::None,
         "panel GoTo: szukanie obiektów", "GoTo panel: finding objects"},
        {"Label30Click", nullptr, "Siatka azymutu i wysokości",
         "Azimuth and altitude grid", 'H', TMenu::None,
         "siatka azymutu i wysokości: wyłącz / siatka / siatka z opisem",
         "azimuth and altitude grid: off / grid / grid with labels"},
        {"Label48Click", nullptr, "Obiekty IC", "IC objects", 'I', TMenu::None,
         "obiekty IC", "IC objects"},
        {"Label115Click", nullptr, "Księżyce Jowisza", "Moons of Jupiter", 'J', TMenu::None,
         "księżyce Jowisza", "moons of Jupiter"},
        {"Label12Click", nullptr,
         "Nazwy gwiazdozbiorów", "Constellation names", 'K', TMenu::None,
         "nazwy gwiazdozbiorów: wyłącz lub zmień rodzaj", "constellation names: off or another kind"},
        {"MessierOrMessierNotes",
         [](P&) {
             // With the information closed the key switches the Messier layer, whose command is
             // run by name. With it open the next two lines decide by InfoMode.
             if (!InformationShown()) RunCommand("Label47Click");
             // With the information open and InfoMode 1, the key still works on the map layer,
             // unlike A, which leaves its layer alone whenever the information is open.
             if (InfoMode == 1) RunCommand("Label47Click");
             // InfoMode 2 turns the key over to the Messier notes, unless a text search is active.
             // For example, with the information open, InfoMode 2 and TextSearchActive 1, none of
             // the three conditions holds and the press has no effect.
             if (InfoMode == 2 && TextSearchActive == 0) RunCommand("Button21Click");
         },
         "Obiekty Messiera", "Messier objects", 'M', TMenu::None,
         "obiekty Messiera (przy informacji o kilku obiektach: opisy Messiera)",
         "Messier objects (with several objects listed: Messier notes)"},
        {"Label13Click", nullptr, "Obiekty NGC", "NGC objects",
         'N', TMenu::None,
         "obiekty NGC", "NGC objects"},
        {"OccultationsByKey",
         [](P& p) {
             // This swap is why the key has a row of its own: the FUNKCJE entry calls
             // Image163Click directly and carries key 0, so choosing it there runs the command
             // without touching these two panels first.
             if (InformationShown()) {  // the favourites list takes the place of the information
                 controls::SetVisible("Panel127", true);
                 controls::SetVisible("Panel126", false);
             }
             // Runs in both cases, and after the swap, so by now Panel126 is hidden and
             // InformationShown() gives false. Code in Image163Click cannot use that test to learn
             // whether the information was open when the key was pressed.
             p.Image163Click();
         },
         "Zakrycia gwiazd przez Księżyc", "Lunar occultations of stars", 'O', TMenu::None,
         "zakrycia gwiazd przez Księżyc (przy otwartej informacji: dodaj do listy)",
         "lunar occultations of stars (with the information open: add to the list)"},
        {"Label142Click", nullptr, "Planety", "Planets", 'P', TMenu::None,
         "planety", "planets"},
        {"BaseViewAnchorOff",
         [](P& p) {
             // The limit is capped before the base view is set, so a redraw made by the next
             // command already uses the capped limit. This handler asks for no redraw itself.
             p.CapNgcLimit();
             RunCommand("Image304Click");  // tracking off, the base view
             controls::SetVisible("Panel426", false);
         },
         "Widok bazowy, kotwica wyłączona", "Base view, anchor off", 'Q', TMenu::None,
         "widok bazowy, kotwica wyłączona", "base view, anchor off"},
        {"ObjectsOrNgcNotes",
         [](P& p) {
             // Same method as the MENU entry for the objects on the map, which has key 0. The key
             // goes through this row instead, because with the information open it must not open
             // that panel.
             if (!InformationShown()) p.Image235Click();
             // With the information open, only InfoMode 2 without an active text search leads to
             // the notes. With InfoMode 1 the key S does nothing there, whereas M still runs its
             // layer command.
             if (InfoMode == 2 && TextSearchActive == 0) RunCommand("Button20Click");
         },
         "Panel OBIEKTY NA MAPIE", "OBJECTS ON THE MAP panel", 'S', TMenu::None,
         "panel OBIEKTY NA MAPIE (przy informacji o kilku obiektach: opisy NGC i IC)",
         "OBJECTS ON THE MAP panel (with several objects listed: NGC and IC notes)"},
        {"Label10Click", nullptr, "Siatka współrzędnych",
         "Coordinate grid", 'T', TMenu::None,
         "siatka współrzędnych: wyłącz / siatka / siatka z opisem", "coordinate grid: off / grid / grid with labels"},
        {"Label186Click", nullptr,
         "Zabudowania i widok w ich stronę", "Buildings and the view towards them", 'U', TMenu::None,
         "zabudowania na horyzoncie i widok w ich stronę", "buildings on the horizon and the view towards them"},
        {"Label60Click", nullptr, "Gwiazdy zmienne",
         "Variable stars", 'V', TMenu::None,
         "gwiazdy zmienne: wyłącz / symbole / symbole z nazwami", "variable stars: off / symbols / symbols with names"},
        {"Label9Click", nullptr, "Krzyż na środku mapy",
         "Cross in the middle of the map", 'X', TMenu::None,
         "krzyż na środku mapy", "cross in the middle of the map"},
        {"Label191Click", nullptr,
         "Obiekty użytkownika na mapie", "User objects on the map", 'Y', TMenu::None,
         "obiekty użytkownika na mapie", "user objects on the map"},
        {"Label51Click", nullptr, "Nazwy gwiazd", "Star names",
         'Z', TMenu::None,
         "nazwy gwiazd: wyłącz lub zmień rodzaj", "star names: off or another kind"},
        {"Image316Click", nullptr,
         "Krok animacji naprzód", "One animation step forward", '0', TMenu::None,
         "czas o jeden krok animacji naprzód", "time one animation step forward"},
        {"Image60Click", nullptr, "Najsłabsze gwiazdy katalogu",
         "Faintest stars of the catalogue", '1', TMenu::None,
         "najsłabsze gwiazdy katalogu (przy dużym powiększeniu)", "faintest stars of the catalogue (at large zoom)"},
        {"DigitDateByDay",
         [](P&) {
             // Mode 2 is the day mode; in another mode the digit is ignored. The test guards only
             // the key: the MENU row Image204Click, which has no key, is run here by its name.
             if (DisplayMode == 2) RunCommand("Image204Click");
         },
         "Ustawianie daty cyframi", "Setting the date by digits", '2', TMenu::None,
         "ustawianie daty cyframi (w trybie dziennym)", "setting the date by digits (in day mode)"},
        // The printer colours are a day function, as their MENU entry shown by day only.
        {"PrinterColoursByDay",
         [](P&) {
             // Same pattern as the digit 2: the MENU row Image232Click stays without a key, and
             // this row adds the mode test in front of it. Giving F8 to the MENU row directly
             // would lose the test.
             if (DisplayMode == 2) RunCommand("Image232Click");
         },
         "Kolory do druku", "Printer colours", vcl::VK_F8, TMenu::None,
         "kolory do druku: włącz lub wyłącz (w trybie dziennym)", "printer colours: on or off (in day mode)"},
        {"Label180Click", nullptr, "Tryb dzienny", "Day mode", '4', TMenu::None,
         "tryb dzienny (w nocy najpierw ostrzeżenie)", "day mode (at night a warning first)"},
        {"OfficeByDay",
         [](P&) {
             // Third of the keys bound to the day mode. Outside mode 2 the press is dropped
             // without a message, which is why the help line names the condition.
             if (DisplayMode == 2) RunCommand("Image59Click");
         },
         "BIURO", "Office", '5', TMenu::None,
         "BIURO (w trybie dziennym)", "office (in day mode)"},
        {"TimeAndViewPanel",
         [](P&) {
             // Runs on every press, whatever the mode; only the extra panel on the next line
             // depends on a condition.
             RunCommand("Panel282Click");
             // Panel428 is the same panel that F9 shows, but here NightVisObjMode decides and
             // F9KeyArmed is not asked. Set after the command, so the panel ends up visible even
             // if the command hid it.
             if (NightVisObjMode == 1) controls::SetVisible("Panel428", true);
         },
         "Panel nawigacji: czas i widok", "Navigation panel: time and view", '6', TMenu::None,
         "panel nawigacji: czas i widok", "navigation panel: time and view"},
        {"ClockTime",
         [](P&) {  // the date picker takes the clock time and applies it
             // The order counts: the first command fills the picker from the clock, the second
             // applies what the picker holds. Reversed, the time set earlier in the picker would
             // be applied and the clock's time would only wait there.
             RunCommand("Panel337Click");
             RunCommand("Panel335Click");
         },
         "Czas z zegara komputera", "Time from the computer clock", '7', TMenu::None,
         "czas z zegara komputera", "time from the computer clock"},
        {"NotesByKey",
         [](P&) {
             // The visible state of Memo1 is the switch, not a flag of its own, so the key stays
             // in step when the notes were opened or closed in another way.
             if (controls::IsVisible("Memo1")) {
                 CloseSideMemo();
                 // Asked for only on closing. The opening branch has no redraw and leaves any
                 // drawing to Label42Click.
                 RedrawSkyMap();
             } else {
                 RunCommand("Label42Click");
             }
         },
         "Notatki: pokaż lub schowaj", "Notes: show or hide", '8', TMenu::None,
         "notatki: pokaż lub schowaj", "notes: show or hide"},
        {"Image315Click", nullptr,
         "Krok animacji wstecz", "One animation step back", '9', TMenu::None,
         "czas o jeden krok animacji wstecz", "time one animation step back"},
        {"Label15Click", nullptr,
         "Opisy siatki i obiektów", "Labels of the grid and the objects", vcl::VK_LWIN, TMenu::None,
         "opisy siatki i obiektów", "labels of the grid and the objects"},
        {"FovCircles",
         [](P&) {
             // With the information open the key does nothing, and unlike A or M it has no second
             // meaning there. The left Windows key, one row up, has no such test in its row.
             if (!InformationShown()) RunCommand("Label16Click");
         },
         "Okręgi pola widzenia", "Field-of-view circles", vcl::VK_RWIN, TMenu::None,
         "okręgi pola widzenia", "field-of-view circles"},
    };
    // The reference stays good until the program ends, and as the table is const and never grows,
    // pointers to single rows or to their texts stay valid too.
    return rows;
}
