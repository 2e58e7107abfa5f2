// The command table: every command the user reaches by a key or from the MENU, FUNKCJE and
// ZMIENNE panels, with its caption and key. A new key-bound command is one row here; the key
// table, the menus, the registry's captions and keys and the tests that check the key help
// all read these rows.
#include "core/commands.h"
#include "appearance/model/appearance_part.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/edited_memos.h"
#include "state/startup_files.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/controls.h"
#include "skymap/model/commands.h"
#include "timectl/model/time_control.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace {

using TMenu = interaction::TMenu;
using P = TCelvoInteractionCommands;

void Sky(TSkyMapCommands* map, void (TSkyMapCommands::*command)()) {
    if (map) (map->*command)();
}

bool InformationShown() { return controls::IsVisible("Panel126"); }

}  // namespace

const std::vector<TCelvoInteractionCommands::TCommandRow>& TCelvoInteractionCommands::CommandRows() {
    static const std::vector<TCommandRow> rows = {
        // MENU, in the order of its entries
        {"Image138Click", [](P& p) { p.Image138Click(); }, "Funkcje programu", "Functions", 0, TMenu::Main},
        {"Image168Click", [](P& p) { p.Image168Click(); }, "Ustawienia", "Settings", 0, TMenu::Main},
        {"Image204Click", nullptr, "Data i czas", "Date and time", 0, TMenu::Main},
        {"Image135Click", [](P& p) { p.Image135Click(); }, "Graniczne jasności", "Magnitude limits", 'L', TMenu::Main},
        {"Image235Click", [](P& p) { p.Image235Click(); }, "Obiekty na mapie", "Objects on the map", 0, TMenu::Main},
        {"Image232Click",
         [](P& p) {
             if (TCelvoAppearance* a = p.Appearance()) a->Image232Click();
         },
         "Kolory do druku", "Printer colours", vcl::VK_F8, TMenu::Main},
        {"Image261Click", [](P& p) { p.Image261Click(); }, "Opisy po polsku", "Polish descriptions", 0, TMenu::Main},
        {"Image262Click", [](P& p) { p.Image262Click(); }, "Opisy po angielsku", "English descriptions", 0,
         TMenu::Main},
        {"Image159Click", [](P& p) { p.Image159Click(); }, "Podziękowania", "Thanks", 0, TMenu::Main},
        {"Image157Click", nullptr, "Zapisz mapę (BMP)", "Save the map (BMP)", 0, TMenu::Main},

        // FUNKCJE, in the order of its entries (two columns, down the first one first)
        {"Image155Click", nullptr, "Elementy komet", "Comet elements", 0, TMenu::Functions},
        {"Image156Click", nullptr, "Efemerydy", "Ephemeris", 'E', TMenu::Functions},
        {"Image177Click", [](P& p) { p.Image177Click(); }, "Obiekty użytkownika", "User objects", 0, TMenu::Functions},
        {"Image95Click", [](P& p) { p.Image95Click(); }, "Notatki", "Notes", 0, TMenu::Functions},
        {"Image169Click", [](P& p) { p.Image169Click(); }, "Widoczność roczna", "Annual visibility", vcl::VK_F3,
         TMenu::Functions},
        {"Image172Click", [](P& p) { p.Image172Click(); }, "Wykres dobowy", "Daily graph", '3', TMenu::Functions},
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
        {"Image266Click", nullptr, "Pole widzenia CCD", "CCD field of view", 'R', TMenu::Functions},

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
             controls::SetVisible("Panel375", true);
             p.SetKeyPreview(false);  // the keys go to the help's controls
         },
         "Pomoc programu", "Program help", vcl::VK_F1, TMenu::None},
        {"Label20Click", nullptr, "Ustawienia: otwórz lub zamknij", "Settings: open or close", vcl::VK_F2, TMenu::None},
        {"Label221Click", nullptr, "Zmiana języka: polski / angielski", "Language: Polish / English", vcl::VK_F4,
         TMenu::None},
        {"Label190Click", nullptr, "Lista obiektów użytkownika", "List of the user objects", vcl::VK_F5, TMenu::None},
        {"Label165Click", nullptr, "Daty użytkownika", "User dates", vcl::VK_F6, TMenu::None},
        {"Button62Click", nullptr, "Lista klawiszy: pokaż lub schowaj", "List of keys: show or hide", vcl::VK_F7,
         TMenu::None},
        {"ShowArmedFilmPanel",
         [](P&) {
             if (F9KeyArmed == 1) controls::SetVisible("Panel428", true);
         },
         "Panel klatek filmu (gdy jest udostępniony)", "Film frame panel (when it is enabled)", vcl::VK_F9,
         TMenu::None},
        {"TurnViewLeft",
         [](P& p) {
             Sky(p.SkyMap(), &TSkyMapCommands::Label169Click);
             controls::SetVisible("Panel426", false);
         },
         "Obróć widok w lewo", "Turn the view left", vcl::VK_LEFT, TMenu::None},
        {"TurnViewRight",
         [](P& p) {
             Sky(p.SkyMap(), &TSkyMapCommands::Label170Click);
             controls::SetVisible("Panel426", false);
         },
         "Obróć widok w prawo", "Turn the view right", vcl::VK_RIGHT, TMenu::None},
        {"RaiseView",
         [](P& p) {
             Sky(p.SkyMap(), &TSkyMapCommands::Button35Click);
             controls::SetVisible("Panel426", false);
         },
         "Podnieś widok", "Raise the view", vcl::VK_UP, TMenu::None},
        {"LowerView",
         [](P& p) {
             Sky(p.SkyMap(), &TSkyMapCommands::Button36Click);
             controls::SetVisible("Panel426", false);
         },
         "Opuść widok", "Lower the view", vcl::VK_DOWN, TMenu::None},
        {"ZoomInByKey",
         [](P&) {
             const interaction::TZoomStep step = interaction::ZoomIn(MapScale, WheelZoomFactor);
             MapScale = step.Scale;
             if (step.Redraw) RedrawSkyMap();
         },
         "Zwiększ powiększenie", "Zoom in", vcl::VK_PRIOR, TMenu::None},
        {"ZoomOutByKey",
         [](P&) {
             const interaction::TZoomStep step =
                 interaction::ZoomOut(MapScale, WheelZoomFactor, interaction::PageDownLowerBound);
             MapScale = step.Scale;
             if (MapScale < 2000) UpsideDownMap = 0;
             if (step.Redraw) RedrawSkyMap();
         },
         "Zmniejsz powiększenie", "Zoom out", vcl::VK_NEXT, TMenu::None},
        {"HomePreset", [](P& p) { p.HomePreset(); }, "Zestaw warstw klawisza Home i widok bazowy",
         "The Home layers and the base view", vcl::VK_HOME, TMenu::None},
        {"WholeSky",
         [](P&) {
             controls::SetVisible("Panel426", false);
             TrackTarget = 0;
             ViewAltitude = 89.9998L;
             MapScale = 250;
             RedrawSkyMap();
         },
         "Całe niebo", "The whole sky", vcl::VK_END, TMenu::None},
        {"WPreset", [](P& p) { p.WPreset(); }, "Zestaw warstw klawisza W", "The W layers", 'W', TMenu::None},
        {"ClearMap",
         [](P& p) {
             p.ClearDisplay(false);
             RedrawSkyMap();
         },
         "Zdejmij z mapy wszystkie warstwy", "Take every layer off the map", vcl::VK_SPACE, TMenu::None},
        {"Button131Click", [](P& p) { p.Button131Click(); }, "Górna belka: schowaj lub pokaż",
         "Top bar: hide or show", vcl::VK_DELETE, TMenu::None},
        {"CloseOpenPanels", [](P& p) { p.CloseOpenPanels(); }, "Zamknij otwarte panele", "Close the open panels",
         vcl::VK_ESCAPE, TMenu::None},
        {"AcceptShownNotice",
         [](P&) {
             if (controls::IsVisible("Panel89")) RunCommand("Label178Click");  // the mode warning's "yes"
             if (controls::IsVisible("Panel23")) {
                 controls::SetVisible("Panel23", false);
                 RedrawSkyMap();
             }
         },
         "Zamknij obraz startowy; przyjmij ostrzeżenie", "Close the start picture; accept the warning",
         vcl::VK_RETURN, TMenu::None},
        {"AsterismsOrPalomarNotes",
         [](P& p) {
             if (!InformationShown()) Sky(p.SkyMap(), &TSkyMapCommands::Label14Click);
             if (InformationShown() && TextSearchActive == 0) RunCommand("Button24Click");
         },
         "Małe asteryzmy", "Small asterisms", 'A', TMenu::None},
        {"BayerLetters", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label11Click); }, "Litery Bayera",
         "Bayer letters", 'B', TMenu::None},
        {"ConstellationBoundaries", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Image101Click); },
         "Granice gwiazdozbiorów", "Constellation boundaries", 'C', TMenu::None},
        {"DoubleStars", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label61Click); }, "Gwiazdy podwójne",
         "Double stars", 'D', TMenu::None},
        {"FunctionsByKey",
         [](P&) {
             if (InformationShown()) RunCommand("Button97Click");  // the objects' photographs
             RunCommand("Label101Click");
             controls::SetVisible("Panel317", false);
         },
         "Panel FUNKCJE", "FUNCTIONS panel", 'F', TMenu::None},
        {"GoToByKey",
         [](P& p) {
             GoToPanelTrigger = "key";
             p.Image137Click();
         },
         "Panel GoTo", "GoTo panel", 'G', TMenu::None},
        {"AltAzGrid", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label30Click); }, "Siatka azymutu i wysokości",
         "Azimuth and altitude grid", 'H', TMenu::None},
        {"IcObjects", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label48Click); }, "Obiekty IC", "IC objects", 'I',
         TMenu::None},
        {"Label115Click", nullptr, "Księżyce Jowisza", "Moons of Jupiter", 'J', TMenu::None},
        {"ConstellationNames", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label12Click); },
         "Nazwy gwiazdozbiorów", "Constellation names", 'K', TMenu::None},
        {"MessierOrMessierNotes",
         [](P& p) {
             if (!InformationShown()) Sky(p.SkyMap(), &TSkyMapCommands::Label47Click);
             if (InfoMode == 1) Sky(p.SkyMap(), &TSkyMapCommands::Label47Click);
             if (InfoMode == 2 && TextSearchActive == 0) RunCommand("Button21Click");
         },
         "Obiekty Messiera", "Messier objects", 'M', TMenu::None},
        {"NgcObjects", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label13Click); }, "Obiekty NGC", "NGC objects",
         'N', TMenu::None},
        {"OccultationsByKey",
         [](P& p) {
             if (InformationShown()) {  // the favourites list takes the place of the information
                 controls::SetVisible("Panel127", true);
                 controls::SetVisible("Panel126", false);
             }
             p.Image163Click();
         },
         "Zakrycia gwiazd przez Księżyc", "Lunar occultations of stars", 'O', TMenu::None},
        {"Planets", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label142Click); }, "Planety", "Planets", 'P',
         TMenu::None},
        {"BaseViewAnchorOff",
         [](P& p) {
             p.CapNgcLimit();
             if (TCelvoTimeControl* time = p.TimeControl()) time->Image304Click();  // tracking off, the base view
             controls::SetVisible("Panel426", false);
         },
         "Widok bazowy, kotwica wyłączona", "Base view, anchor off", 'Q', TMenu::None},
        {"ObjectsOrNgcNotes",
         [](P& p) {
             if (!InformationShown()) p.Image235Click();
             if (InfoMode == 2 && TextSearchActive == 0) RunCommand("Button20Click");
         },
         "Panel OBIEKTY NA MAPIE", "OBJECTS ON THE MAP panel", 'S', TMenu::None},
        {"CoordinateGrid", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label10Click); }, "Siatka współrzędnych",
         "Coordinate grid", 'T', TMenu::None},
        {"BuildingsView", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label186Click); },
         "Zabudowania i widok w ich stronę", "Buildings and the view towards them", 'U', TMenu::None},
        {"VariableStars", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label60Click); }, "Gwiazdy zmienne",
         "Variable stars", 'V', TMenu::None},
        {"CentreCross", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label9Click); }, "Krzyż na środku mapy",
         "Cross in the middle of the map", 'X', TMenu::None},
        {"UserObjectsOnMap", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label191Click); },
         "Obiekty użytkownika na mapie", "User objects on the map", 'Y', TMenu::None},
        {"StarNames", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label51Click); }, "Nazwy gwiazd", "Star names",
         'Z', TMenu::None},
        {"AnimationStepForward",
         [](P& p) {
             if (TCelvoTimeControl* time = p.TimeControl()) time->Image316Click();
         },
         "Krok animacji naprzód", "One animation step forward", '0', TMenu::None},
        {"DeepStars", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Image60Click); }, "Najsłabsze gwiazdy katalogu",
         "Faintest stars of the catalogue", '1', TMenu::None},
        {"DigitDateByDay",
         [](P&) {
             if (DisplayMode == 2) RunCommand("Image204Click");
         },
         "Ustawianie daty cyframi", "Setting the date by digits", '2', TMenu::None},
        {"Label180Click", nullptr, "Tryb dzienny", "Day mode", '4', TMenu::None},
        {"OfficeByDay",
         [](P&) {
             if (DisplayMode == 2) RunCommand("Image59Click");
         },
         "BIURO", "Office", '5', TMenu::None},
        {"TimeAndViewPanel",
         [](P& p) {
             if (TCelvoTimeControl* time = p.TimeControl()) time->Panel282Click();
             if (NightVisObjMode == 1) controls::SetVisible("Panel428", true);
         },
         "Panel nawigacji: czas i widok", "Navigation panel: time and view", '6', TMenu::None},
        {"ClockTime",
         [](P&) {  // the date picker takes the clock time and applies it
             RunCommand("Panel337Click");
             RunCommand("Panel335Click");
         },
         "Czas z zegara komputera", "Time from the computer clock", '7', TMenu::None},
        {"NotesByKey",
         [](P&) {
             if (controls::IsVisible("Memo1")) {
                 CloseSideMemo();
                 RedrawSkyMap();
             } else {
                 RunCommand("Label42Click");
             }
         },
         "Notatki: pokaż lub schowaj", "Notes: show or hide", '8', TMenu::None},
        {"AnimationStepBack",
         [](P& p) {
             if (TCelvoTimeControl* time = p.TimeControl()) time->Image315Click();
         },
         "Krok animacji wstecz", "One animation step back", '9', TMenu::None},
        {"GridAndObjectLabels", [](P& p) { Sky(p.SkyMap(), &TSkyMapCommands::Label15Click); },
         "Opisy siatki i obiektów", "Labels of the grid and the objects", vcl::VK_LWIN, TMenu::None},
        {"FovCircles",
         [](P& p) {
             if (!InformationShown()) Sky(p.SkyMap(), &TSkyMapCommands::Label16Click);
         },
         "Okręgi pola widzenia", "Field-of-view circles", vcl::VK_RWIN, TMenu::None},
    };
    return rows;
}

namespace interaction {

const std::vector<uint16_t> AnsweredKeys = [] {
    std::vector<uint16_t> keys;
    for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
        if (row.Key != 0) keys.push_back(row.Key);
    return keys;
}();

}  // namespace interaction

void TCelvoInteractionCommands::RunRow(const TCommandRow& row) {
    if (row.Own) row.Own(*this);
    else RunCommand(row.Name);
}
