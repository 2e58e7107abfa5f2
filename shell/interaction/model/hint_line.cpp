// The hover hint line of the top bar: two labels in one place, the status text Label252 that
// the redraw writes and the hint Label349. The pointer over a control with a hint hides the
// status and shows the hint; leaving the control shows the status again. A hint is an entry
// of the hint file of the language last loaded (HintTable) or the control's own Polish and
// English text, chosen by UiLanguage. The icons of the map's layers and the arrows of their
// limits take their hints from the table of map layers.
#include <algorithm>
#include <optional>

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/map_layers.h"
#include "state/text_catalogues.h"

namespace {

// Holds pointers only and owns no text, so copying a row is cheap and Find can return one by
// value. The strings of the table below are literals and live as long as the program; a row built
// from a map layer borrows the pointers of that layer.
struct THint {
    // Names are compared by content, case included, so "image10" does not match "Image10". The
    // name must be non-null, because both the search and HintedControls read it without a check.
    const char* control;
    // This pointer alone decides where the text comes from. When it is set, `entry` is not read,
    // which is why the rows with their own text can carry 0 there.
    const char* polish;   // nullptr: entry `entry` of the hint file
    // Must be set whenever `polish` is set: HintText tests only the Polish pointer and then
    // assigns this one to a std::string, which must not be given a null pointer.
    const char* english;
    // Zero-based index into HintTable, so entry 4 is the fifth string there. In a map layer's row,
    // 0 together with a null Polish text means that the icon has no hint.
    int entry;
};

// Searched from the top, and the first row with the name wins, so a second row for one control
// would have no effect in Find. Several controls may share an entry: Image35 and Panel297 both
// show entry 26. A row gives either both texts or two null pointers with an entry number. The row
// of Panel451 is joined from string literals at compile time, so VELMORA_VERSION and VELMORA_DATE
// have to be string literal macros.
const THint Hints[] = {
    {"Image10", nullptr, nullptr, 4},
    {"Image12", nullptr, nullptr, 6},
    {"Image13", nullptr, nullptr, 7},
    {"Image22", nullptr, nullptr, 14},
    {"Image28", nullptr, nullptr, 20},
    {"Image29", nullptr, nullptr, 21},
    {"Image37", nullptr, nullptr, 22},
    {"Image51", nullptr, nullptr, 23},
    {"Image101", nullptr, nullptr, 24},
    {"Image31", nullptr, nullptr, 25},
    {"Image35", nullptr, nullptr, 26},
    {"Panel297", nullptr, nullptr, 26},
    {"Image34", nullptr, nullptr, 27},
    {"Image93", nullptr, nullptr, 28},
    {"Panel294", nullptr, nullptr, 28},
    {"Image41", nullptr, nullptr, 29},
    {"Image42", nullptr, nullptr, 30},
    {"Image43", nullptr, nullptr, 31},
    {"Image44", nullptr, nullptr, 32},
    {"Image45", nullptr, nullptr, 33},
    {"Image46", nullptr, nullptr, 34},
    {"Image47", nullptr, nullptr, 35},
    {"Image48", nullptr, nullptr, 36},
    {"Image32", nullptr, nullptr, 37},
    {"Image58", nullptr, nullptr, 38},
    {"Image33", nullptr, nullptr, 40},
    {"Image82", nullptr, nullptr, 41},
    {"Image54", nullptr, nullptr, 42},
    {"Image81", nullptr, nullptr, 43},
    {"Image83", nullptr, nullptr, 44},
    {"Image70", nullptr, nullptr, 47},
    {"Panel293", nullptr, nullptr, 47},
    {"Image36", nullptr, nullptr, 48},
    {"Image100", nullptr, nullptr, 49},
    {"Panel292", nullptr, nullptr, 49},
    {"Image53", nullptr, nullptr, 50},
    {"Image49", nullptr, nullptr, 51},
    {"Panel442", nullptr, nullptr, 51},
    {"Image60", nullptr, nullptr, 52},
    {"Panel445", nullptr, nullptr, 53},
    {"Image61", nullptr, nullptr, 54},
    {"Panel446", nullptr, nullptr, 54},
    {"Image89", nullptr, nullptr, 55},
    {"Panel447", nullptr, nullptr, 55},
    {"Image50", nullptr, nullptr, 58},
    {"Image3", nullptr, nullptr, 59},
    {"Panel279", nullptr, nullptr, 59},
    {"Image7", nullptr, nullptr, 60},
    {"Panel277", nullptr, nullptr, 60},
    {"Image94", nullptr, nullptr, 61},
    {"Panel287", nullptr, nullptr, 61},
    {"Image92", nullptr, nullptr, 62},
    {"Image21", nullptr, nullptr, 63},
    {"Panel280", nullptr, nullptr, 63},
    {"Image52", nullptr, nullptr, 64},
    {"Panel301", nullptr, nullptr, 64},
    {"Image39", nullptr, nullptr, 65},
    {"Panel295", nullptr, nullptr, 65},
    {"Image40", nullptr, nullptr, 66},
    {"Panel296", nullptr, nullptr, 66},
    {"Image57", nullptr, nullptr, 67},
    {"Image99", nullptr, nullptr, 68},
    {"Panel449", nullptr, nullptr, 68},
    {"Panel450", nullptr, nullptr, 68},
    {"Image88", nullptr, nullptr, 72},
    {"Panel444", nullptr, nullptr, 72},
    {"Image95", nullptr, nullptr, 73},
    {"Image20", nullptr, nullptr, 74},
    {"Panel278", nullptr, nullptr, 74},
    {"Image85", nullptr, nullptr, 75},
    {"Panel455", nullptr, nullptr, 75},
    {"Image84", nullptr, nullptr, 76},
    {"Panel453", nullptr, nullptr, 76},
    {"Image30", nullptr, nullptr, 77},
    {"Panel291", nullptr, nullptr, 77},
    {"Image104", nullptr, nullptr, 78},
    {"Image38", nullptr, nullptr, 79},
    {"Panel281", nullptr, nullptr, 79},
    {"Image105", nullptr, nullptr, 80},
    {"Image106", nullptr, nullptr, 81},
    {"Panel303", nullptr, nullptr, 81},
    {"Image107", nullptr, nullptr, 82},
    {"Panel285", nullptr, nullptr, 82},
    {"Image108", nullptr, nullptr, 83},
    {"Panel286", nullptr, nullptr, 83},
    {"Memo8", nullptr, nullptr, 84},
    {"Edit35", nullptr, nullptr, 85},
    {"Edit54", nullptr, nullptr, 85},
    {"Label188", nullptr, nullptr, 85},
    {"Label388", nullptr, nullptr, 85},
    {"Image114", nullptr, nullptr, 86},
    {"Panel304", nullptr, nullptr, 86},
    {"Image116", nullptr, nullptr, 88},
    {"Panel290", nullptr, nullptr, 88},
    {"Image117", nullptr, nullptr, 89},
    {"Panel288", nullptr, nullptr, 89},
    {"Image118", nullptr, nullptr, 90},
    {"Panel289", nullptr, nullptr, 90},
    {"Panel300", nullptr, nullptr, 91},
    {"Panel299", nullptr, nullptr, 92},
    {"Panel284", nullptr, nullptr, 93},
    {"Panel298", nullptr, nullptr, 94},
    {"Button130", "Edytuj plik z prywatnymi datami do obchodzenia", "Edit private dates", 0},
    {"Button117", "Zapisz działania klawisza [Home] ", "Save [Home] key actions", 0},
    {"Button135", "Zapisz działania klawisza [Home] ", "Save [Home] key actions", 0},
    {"Edit55", "Ilość planetoid przeglądana przez program VM", "Number of asteroids computing by program VM", 0},
    {"Image59", "BIURO", "Memorandum book", 0},
    {"Image66", "Zapisz ustawienia \"f1\" mapy", "Save \"f1\" map settings", 0},
    {"Image86", "Zamienia język angielski i polski", "To change Polish and English", 0},
    {"Image87", "Zapisz ustawienia \"f2\" mapy", "Save \"f2\" map settings", 0},
    {"Image90", "Zapisz ustawienia \"f3\" mapy", "Save \"f3\" map settings", 0},
    {"Image113", "Pokaż miejsce obserwacji na mapie Heavens-Above", "Show the observing site on the Heavens-Above map", 0},
    {"Image135", "Ustalanie granicznych jasności dla poszczególnych rodzajów obiektów", "Limit of magnitudo for main types of objects", 0},
    {"Image136", "Plik pomocy - niezbędne informacje o programie", "Basic information about the program", 0},
    {"Image137", "Ustawianie wybranego obiektu w centrum ekranu", "Select object and set it on the middle of the monitor", 0},
    {"Image317", "Ustawianie wybranego obiektu w centrum ekranu", "Select object and set it on the middle of the monitor", 0},
    {"Image333", "Ustawianie wybranego obiektu w centrum ekranu", "Select object and set it on the middle of the monitor", 0},
    {"Image138", "Panel funkcji programu", "Basic functions of the program", 0},
    {"Image203", "Panel funkcji programu", "Basic functions of the program", 0},
    {"Image139", "Ustaw planetoidę na środku ekranu", "Set the asteroid on the middle of the screen", 0},
    {"Image140", "Ustaw kometę na środku ekranu", "Set the comet on the middle of the screen", 0},
    {"Image141", "Poczytaj opis konstelacji i ustaw ją na środku ekranu", "Set the constellation on the middle of the screen", 0},
    {"Image142", "Ustaw gwiazdę wg oznaczenia Bayera na środku ekranu", "Set the star by Bayer designation on the middle of the screen", 0},
    {"Image143", "Ustaw gwiazdę wg nazwy na środku ekranu", "Set the star by common name on the middle of the screen", 0},
    {"Image144", "Ustaw obiekt z katalogu Messiera na środku ekranu", "Set the Messier object on the middle of the screen", 0},
    {"Image145", "Ustaw obiekt z katalogu NGC na środku ekranu", "Set the NGC object on the middle of the screen", 0},
    {"Image146", "Ustaw obiekt z katalogu IC na środku ekranu", "Set the IC object on the middle of the screen", 0},
    {"Image147", "Ustaw obiekt z katalogu Caldwella na środku ekranu", "Set the Caldwell object on the middle of the screen", 0},
    {"Image148", "Ustaw pulsara na środku ekranu", "Set the pulsar on the middle of the screen", 0},
    {"Image149", "Ustaw słabą gromadę kulistą z katalogu Palomar na środku ekranu", "Set the faint globular cluster - Palomar object on the middle of the screen", 0},
    {"Image150", "Ustaw gwiazdę zmienną na środku ekranu", "Set the variable star on the middle of the screen", 0},
    {"Image154", "Kalkulator jasności gwiazd zmiennych", "Variable star calculator", 0},
    {"Image155", "Edycja pliku z kometami", "Editing of orbital elements of the comets", 0},
    {"Image156", "Efemerydy ciał Układu Słonecznego", "Ephemeris of the Solar System bodies", 0},
    {"Image157", "Zapisz mapę i edytuj ten plik mapa.BMP ", "Save BMP and edit this BMP map file", 0},
    {"Image158", "Przeloty Starlink na stronie Heavens-Above", "Starlink on Heavens-Above", 0},
    {"Image159", "Podziękowanie dla osób, które pomogły w programie", "Thanks to the people who helped me in preparing VM", 0},
    {"Image160", "Koniunkcje Księżyca z planetami i gwiazdami", "Lunar conjunctions with the planets and stars", 0},
    {"Image161", "Koniunkcje Księżyca i Słońca z obiektami ziemskimi", "Lunar and solar conjunctions with terestial objects", 0},
    {"Image162", "Koniunkcje pomiędzy planetami", "Planetary conjunctions", 0},
    {"Image163", "Przeglądanie plików z zakryciami policzonymi programem OCCULT", "Lunar occultations predicted by OCCULT", 0},
    {"Image164", "Położenie księżyców Jowisza ", "Positions of Jupiter's moons", 0},
    {"Image165", "Fazy Księżyca", "Phases of the Moon", 0},
    {"Panel261", "Policz następną koniunkcję w minutach łuku", "Find next conjunction in arcmin", 0},
    {"Panel262", "Cofnij czas o dobę", "Set time back 24 hours", 0},
    {"Image166", "Zaćmienia Słońca w XX i XXI wieku ", "Solar eclipses in XX and XXI century", 0},
    {"Image167", "Zaćmienia Księżyca w XX i XXI wieku ", "Lunar eclipses in XX and XXI century", 0},
    {"Image168", "Ustawienia w programie", "Settings of location and others", 0},
    {"Image169", "Roczna widoczność obiektu", "Annual visibility of an object", 0},
    {"Image170", "Położenie księżyców Saturna ", "Positions of Saturn's moons", 0},
    {"Image171", "Edycja kolorów w programie", "Colours editing", 0},
    {"Image349", "Edycja kolorów w programie", "Colours editing", 0},
    {"Image172", "Wykres Dobowy widoczności obiektu w centrum ekranu", "Daily Visibility of object in the center of the screen", 0},
    {"Image173", "Nocna Widoczność Obiektu - CZEKAJ - liczy się 5 sekund", "Wait 5 seconds for Night Visibility of Object", 0},
    {"Image177", "Lista obiektów wybranych przez użytkownika", "List of the user objects", 0},
    {"Image204", "Ustawianie daty i czasu", "Date and time setting", 0},
    {"Panel143", "Ustaw datę i czas", "Set time and date", 0},
    {"Image232", "Kolory do druku", "Printer colours", 0},
    {"Image244", "Wyszukiwarka tekstów", "Find text", 0},
    {"Image234", "Minima Algola.", "Minima of Algol", 0},
    {"ListBox26", "Minima Algola", "Minima of Algol", 0},
    {"ListBox27", "Minima beta Lyrae - Sheliak", "Minima of beta Lyrae - Sheliak", 0},
    {"ListBox28", "Lista miryd - gwiazd zmiennych długookresowych.", "Mira group long period variable stars", 0},
    {"ListBox30", "Lista cefeid", "Cefeids variable stars", 0},
    {"ListBox32", "Lista cefeid", "Cefeids variable stars", 0},
    {"ListBox31", "Lista gwiazd zmiennych zaćmieniowych", "Eclipsing variable stars", 0},
    {"Image235", "Pokaż ustawienia obiektów na mapie", "Display objects settings", 0},
    {"Image238", "Minima beta Lyrae - Sheliak", "Minima of beta Lyrae - Sheliak", 0},
    {"Image239", "Minima i maksima MIRYD", "Mira variables", 0},
    {"Image241", "Zwiń program na pasek zadań", "Minimalize", 0},
    {"Image242", "Lista podstawowych funkcji programu", "MENU - list of basic functions", 0},
    {"Image246", "Ustaw tę zmienną na środku ekranu", "Set this variable on the middle of the screen", 0},
    {"Image247", "Zamknij sprawdzanie miryd", "Close Mira group variable stars", 0},
    {"Image248", "Zestaw przycisków zespołu Velmora", "Button set by the Velmora team", 0},
    {"Image250", "Zestaw przycisków zespołu Velmora", "Button set by the Velmora team", 0},
    {"Image252", "Gwiazdy zmienne", "Variable stars", 0},
    {"Image253", "Wybrane cefeidy", "Cepheids", 0},
    {"Image254", "Gwiazdy zmienne zaćmieniowe", "Eclipsing variable stars", 0},
    {"Image258", "Zestaw przycisków zespołu Velmora", "Button set by the Velmora team", 0},
    {"Image249", "Zestaw przycisków zespołu Velmora", "Button set by the Velmora team", 0},
    {"Image260", "Obraz do góry nogami", "Upside-Down view", 0},
    {"Shape89", "Obraz do góry nogami", "Upside-Down view", 0},
    {"Image261", "Informacje w języku polskim", "Polish descriptions", 0},
    {"Image262", "Informacje w języku angielskim", "English descriptions", 0},
    {"Image263", "Zamknij ten panel", "Close this panel", 0},
    {"Image405", "Zamknij ten panel", "Close this panel", 0},
    {"Image393", "Zamknij ten panel", "Close this panel", 0},
    {"Image219", "Zamknij ten panel", "Close this panel", 0},
    {"Image331", "Zamknij ten panel", "Close this panel", 0},
    // the pictures of the settings and pass panels that open the list of entered sites
    {"Image91", "Wprowadzone współrzędne miast", "Cities coordinations", 0},
    {"Image332", "Wprowadzone współrzędne miast", "Cities coordinations", 0},
    {"Image406", "Wprowadzone współrzędne miast", "Cities coordinations", 0},
    {"Image267", "Zamknij ten panel", "Close this panel", 0},
    {"Image217", "Zamknij ten panel", "Close this panel", 0},
    {"Memo17", "DWUKLIKNIJ w tekst, aby zapisać poprawki i zamknąć", "Double click to save changes and exit", 0},
    {"Image218", "Zamknij ten panel", "Close this panel", 0},
    {"Image226", "Zamknij ten panel", "Close this panel", 0},
    {"Image192", "Wprowadź numer planetoidy, albo poniżej fragment nazwy",
     "Type a number of asteroid or part of its name - below", 0},
    {"Label706", "Skopiuj wiersz z listy i wklej go do listy komet w VM ",
     "Copy row with comet data and paste it to VM list of comet data", 0},
    {"Image228", "Zamknij ten panel", "Close this panel", 0},
    {"Image240", "Zamknij ten panel", "Close this panel", 0},
    {"Image256", "Zamknij ten panel", "Close this panel", 0},
    {"Image265", "Zamknij ten panel", "Close this panel", 0},
    {"Image257", "Zamknij ten panel", "Close this panel", 0},
    {"Image220", "Zamknij ten panel", "Close this panel", 0},
    {"Image225", "Zamknij ten panel", "Close this panel", 0},
    {"Image221", "Zamknij ten panel", "Close this panel", 0},
    {"Image224", "Zamknij ten panel", "Close this panel", 0},
    {"Image223", "Zamknij ten panel", "Close this panel", 0},
    {"Image222", "Zamknij ten panel", "Close this panel", 0},
    {"Image227", "Zamknij ten panel", "Close this panel", 0},
    {"Image216", "Zamknij ten panel", "Close this panel", 0},
    {"Image215", "Zamknij ten panel", "Close this panel", 0},
    {"Image251", "Zamknij ten panel", "Close this panel", 0},
    {"Image255", "Zamknij ten panel", "Close this panel", 0},
    {"Image323", "Zamknij ten panel", "Close this panel", 0},
    {"Image325", "Zamknij ten panel", "Close this panel", 0},
    {"Image329", "Zamknij ten panel", "Close this panel", 0},
    {"Image340", "Zamknij ten panel", "Close this panel", 0},
    {"Image397", "Zamknij ten panel", "Close this panel", 0},
    {"Image245", "Zamknij ten panel", "Close this panel", 0},
    {"Image343", "Zamknij ten panel", "Close this panel", 0},
    {"Image363", "Zamknij ten panel", "Close this panel", 0},
    {"Image389", "Zamknij ten panel", "Close this panel", 0},
    {"Image214", "Zamknij ten panel", "Close this panel", 0},
    {"Image339", "Zamknij ten panel", "Close this panel", 0},
    {"Image264", "Włącz/wyłącz meteory", "Meteor shower on/off", 0},
    {"Image266", "Wielkość obszaru nieba dostępnego dla matryc CCD", "Field view of CCD cameras", 0},
    {"Image268", "Szybkie zmniejszanie powiększenia", "Fast zoom out of the map", 0},
    {"Image229", "Szybkie zmniejszanie powiększenia", "Fast zoom out of the map", 0},
    {"Image269", "Zmniejszanie mapy", "Zoom out of the map", 0},
    {"Image230", "Zmniejszanie mapy", "Zoom out of the map", 0},
    {"Image270", "Powiększanie mapy", "Zoom in of the map", 0},
    {"Image231", "Powiększanie mapy", "Zoom in of the map", 0},
    {"Image271", "Szybkie powiększanie mapy", "Fast zoom in of the map", 0},
    {"Image233", "Szybkie powiększanie mapy", "Fast zoom in of the map", 0},
    {"Image272", "Zakotwicz Słońce na środku ekranu", "Set the Sun on the middle of the screen", 0},
    {"Image273", "Zakotwicz Księżyc na środku ekranu", "Set the Moon on the middle of the screen", 0},
    {"Image284", "Ustaw obiekt z katalogu Collindera na środku ekranu", "Set the Collinder object on the middle of the screen", 0},
    {"Image285", "Ustaw obiekt z katalogu Melotta na środku ekranu", "Set the Melotte`a object on the middle of the screen", 0},
    {"Image318", "Przejdź do edycji map", "Go to the map edition", 0},
    {"Image321", "Ustaw gromadę galaktyk na środku ekranu", "Set the galaxy cluster on the middle of the screen", 0},
    {"Image326", "Ustaw asteryzm na środku ekranu", "Set the asterism on the middle of the screen", 0},
    {"Image327", "Astronomiczny słowniczek", "Astronomical dictionary", 0},
    {"Image330", "  Włącz wyświetlanie flar Iridium  ", "  Turn on Iridium flares  ", 0},
    {"Image337", "Pokaż \"Aktualności\"", "Astro-News for today", 0},
    {"Image350", "Ustaw to miejsce obserwacji", "Set this localization", 0},
    {"Image351", "Ustaw to miejsce obserwacji", "Set this localization", 0},
    {"Image352", "Ustaw to miejsce obserwacji", "Set this localization", 0},
    {"Image342", "Ustaw to miejsce obserwacji", "Set this localization", 0},
    {"Image345", "Ustaw to miejsce obserwacji", "Set this localization", 0},
    {"Image347", "Ustaw to miejsce obserwacji", "Set this localization", 0},
    {"Image353", "Zachowaj tę lokalizację w pamięci", "Save this localization", 0},
    {"Image354", "Zachowaj tę lokalizację w pamięci", "Save this localization", 0},
    {"Image355", "Zachowaj tę lokalizację w pamięci", "Save this localization", 0},
    {"Image344", "Zachowaj tę lokalizację w pamięci", "Save this localization", 0},
    {"Image346", "Zachowaj tę lokalizację w pamięci", "Save this localization", 0},
    {"Image348", "Zachowaj tę lokalizację w pamięci", "Save this localization", 0},
    {"Image401", "Ustaw gwiazdę z katalogu SAO na środku ekranu", "Set the SAO star on the middle of the screen", 0},
    {"Image403", "Przelot ISS na Heavens-Above", "ISS passes from Heavens-Above", 0},
    {"Label515", "Język nazw konstelacji", "Language of the constellation names", 0},
    {"Label516", "Język nazw konstelacji", "Language of the constellation names", 0},
    {"Label543", "Ustaw wielkość okien w pliku \"hd.txt\"", "Set windows size in \"hd.txt\" file", 0},
    {"Label556", "Wyłącz kotwicę", "Turn OFF the anchor", 0},
    {"Label511", "Wyłącz kotwicę", "Turn OFF the anchor", 0},
    {"Label557", "Następny wschód, górowanie lub zachód Słońca", "Next Sunrise, Transit or Sunset", 0},
    {"Label558", "Następny wschód, górowanie lub zachód Słońca", "Next Sunrise, Transit or Sunset", 0},
    {"Label559", "Następny wschód, górowanie lub zachód Słońca", "Next Sunrise, Transit or Sunset", 0},
    {"Label560", "Następny wschód, górowanie lub zachód Księżyca", "Next Moonrise, Transit or Moonset", 0},
    {"Label561", "Następny wschód, górowanie lub zachód Księżyca", "Next Moonrise, Transit or Moonset", 0},
    {"Label562", "Następny wschód, górowanie lub zachód Księżyca", "Next Moonrise, Transit or Moonset", 0},
    {"Label566", "Teraz - włącz czas aktualny", "Now - set actual time", 0},
    {"Label570", "Zakotwicz Słońce na środku ekranu", "Set the Sun of the middle of the screen", 0},
    {"Label571", "Zakotwicz Księżyc na środku ekranu", "Set the Moon of the middle of the screen", 0},
    {"Label587", "Ustaw opcje działania klawisza [Home]", "Set actions of key [Home] on the keyboard", 0},
    {"Label648", "Ustaw opcje działania klawisza [W]", "Set actions of key [W] on the keyboard", 0},
    {"Label650", "Ustaw następny wschód obiektu", "Set the next rise of the central object", 0},
    {"Label653", "Ustaw następny wschód obiektu", "Set the next rise of the central object", 0},
    {"Label656", "Ustaw następny wschód obiektu", "Set the next rise of the central object", 0},
    {"Label651", "Ustaw następne górowanie obiektu", "Set the next transit of the central object", 0},
    {"Label654", "Ustaw następne górowanie obiektu", "Set the next transit of the central object", 0},
    {"Label652", "Ustaw następny zachód obiektu", "Set the next set of the central object", 0},
    {"Label655", "Ustaw następny zachód obiektu", "Set the next set of the central object", 0},
    {"Label657", "Ustaw następny zachód obiektu", "Set the next set of the central object", 0},
    {"Label658", "Ustaw następny zachód obiektu", "Set the next set of the central object", 0},
    {"Label659", "Ustaw następny zachód obiektu", "Set the next set of the central object", 0},
    {"Label660", "Ustaw następny zachód obiektu", "Set the next set of the central object", 0},
    {"Label661", "Ustaw następny zachód obiektu", "Set the next set of the central object", 0},
    {"Panel7", "Wyłącz duży zegar cyfrowy", "Turn off big digital clock", 0},
    {"Panel140", "Zgaś górną belkę. Aby włączyć kliknij w ekran u góry", "Turn OFF this panel. To turn on click the upper side of screen", 0},
    {"Panel215", "Wczytaj kolory do druku", "Load printer colours", 0},
    {"Panel217", "Wczytaj kolory mapy", "Load map colours", 0},
    {"Panel218", "Zapisz kolory do druku", "Save printer colours", 0},
    {"Panel219", "Zapisz kolory mapy", "Save map colours", 0},
    {"Panel353", "Wczytaj kolory #2", "Load colours #2", 0},
    {"Panel354", "Zapisz kolory #2", "Save colours #2", 0},
    {"Panel357", "Wyłącz Panel Czasu", "Turn off this Time Control Panel", 0},
    {"Panel358", "Podnieś Panel Czasu wyżej/niżej", "Move Time Panel Up", 0},
    {"Panel374", "Ustaw opcje działania klawisza [Home]", "Set actions of key [Home] on the keyboard", 0},
    {"Panel424", "Ustaw opcje działania klawisza [Home]", "Set actions of key [Home] on the keyboard", 0},
    {"Panel411", "Zapisz ustawienia \"f-1\" mapy", "Save \"f-1\" map settings", 0},
    {"Panel439", "Lista podstawowych funkcji programu", "MENU - list of basic functions", 0},
    {"Panel440", "Pokaż \"Aktualności\"", "Astro-News for today", 0},
    {"Panel441", "BIURO", "Memorandum book", 0},
    {"Image334", "Kartoteka - adresy, telefony ...", "Cardfile - addresses, telephones ...", 0},
    {"Image335", "Otwórz 20 notesów tekstowych", "Turn ON 20 notepads", 0},
    {"Image274", "Przejdź do wybranej strony internetowej", "Go to web pages", 0},
    {"Image275", "Zapisz zmiany i zamknij ten panel", "Save changes and close this panel", 0},
    {"Button120", "Wprowadź zestaw linków nr 1", "Set links no 1", 0},
    {"Button121", "Wprowadź zestaw linków nr 2", "Set links no 2", 0},
    {"Button122", "Wprowadź zestaw linków nr 3", "Set links no 3", 0},
    {"Button123", "Wprowadź zestaw linków nr 4", "Set links no 4", 0},
    {"Button124", "Wprowadź zestaw linków nr 5", "Set links no 5", 0},
    {"Button125", "Wprowadź zestaw linków nr 6", "Set links no 6", 0},
    {"Button126", "Wprowadź zestaw linków nr 7", "Set links no 7", 0},
    {"Button127", "Wprowadź zestaw linków nr 8", "Set links no 8", 0},
    {"Button128", "Wprowadź zestaw linków nr 9", "Set links no 9", 0},
    {"Button129", "Wprowadź zestaw linków nr 10", "Set links no 10", 0},
    {"Panel443", "Ustawianie wybranego obiektu w centrum ekranu", "Select object and set it on the middle of the monitor", 0},
    {"Panel448", "Przejdź do edycji map", "Go to the map edition", 0},
    {"Panel451", "wersja " VELMORA_VERSION "   z dnia " VELMORA_DATE, "version " VELMORA_VERSION "   of " VELMORA_DATE, 0},
    {"Panel452", "Obraz do góry nogami", "Upside-Down view", 0},
    {"Panel454", "Zwiń program na pasek zadań", "Minimalize", 0},
    {"Panel456", "Zapisz ustawienia \"f-2\" mapy", "Save \"f-2\" map settings", 0},
    {"Panel457", "Zapisz ustawienia \"f-3\" mapy", "Save \"f-3\" map settings", 0},
    {"Image356", "Podnieś Panel Informacji", "Move up INFO", 0},
    {"Image74", "Obniż Panel Informacji", "Turn down INFO", 0},
    {"Panel361", "Zdjęcie obiektu (jeśli jest w katalogu", "Object picture (if exists in folder)", 0},
    {"Panel362", "Informacje o obiekcie Messiera", "Messier objects information only in Polish", 0},
    {"Panel363", "Notatki o obiektach NGC i IC z katalogu OpenNGC", "NGC and IC notes from the OpenNGC catalogue", 0},
    {"Label622", "Kliknij na linię zieloną \"OBIEKTU\" kiedy jest nad horyzontem",
     "Click on green line when it is over the horizon", 0},
    {"Shape95", "Gwiazdy do 12.8 mag - żółty=dostępne -> klawisz [1]", "12.8 mag stars  YELLOW=enabled -> key [1]", 0},
    // controls whose hint does a little more (ShowHint)
    {"Panel212", "Edytuj plik z danymi miejsca obserwacji i linią zabudowań", "Edit locate coordinates and buildings line", 0},
    {"Panel319", "Włącz Panel Sterowania czasem i Pozycją", "Turn on time control panel", 0},
    {"Panel364", "Pokaż zdjęcie tego fragmentu", "Display photo", 0},
    {"Image409", "Pokaż zdjęcie tego fragmentu", "Display photo", 0},
};

// The hint-file entries of every limit arrow: lower the limit, raise it.
constexpr int LimitDecreaseEntry = 45;
// Both numbers are positions in HintTable and hold for the arrows of every layer, so a hint file
// that moves these two texts needs the constants changed with it. Entry 46 exists only if the
// table has at least 47 strings; with fewer, HintText gives an empty hint.
constexpr int LimitIncreaseEntry = 46;

// The control's hint: its own entry, or that of a map layer's icon or limit arrow.
std::optional<THint> Find(std::string_view control) {
    // The table above is asked first, so a row there overrides whatever the map layers say about
    // the same control. The search is linear and runs on every lookup, and since `control` is a
    // string_view the == compares characters, not addresses.
    for (const THint& h : Hints)
        if (control == h.control) return h;
    // A layer whose icon has neither a positive entry nor a Polish text does not count as a hint,
    // and the search goes on to the arrows. If a layer has both, the row carries both and HintText
    // prefers the text. HintedControls repeats this condition, so the two must be changed
    // together.
    if (const TMapLayer* row = MapLayerOfIcon(control))
        if (row->HintEntry > 0 || row->HintPolish) return THint{row->Icon, row->HintPolish, row->HintEnglish, row->HintEntry};
    // Unlike the icon, an arrow needs no hint data in its layer: being found as a limit arrow is
    // enough, because its text depends on the direction alone.
    if (const TMapLayer* row = MapLayerOfLimitArrow(control)) {
        // The pointer is tested before the comparison because a layer may lack this arrow, and
        // comparing a string_view with a null char pointer is undefined. A control found here that
        // is not the lowering arrow is taken as the raising one.
        const bool decrease = row->LimitDecrease && control == row->LimitDecrease;
        // Both texts are null, which sends HintText to the hint file. For a layer whose
        // LimitDecrease is the given control the result carries entry 45; for its LimitIncrease it
        // carries entry 46.
        return THint{decrease ? row->LimitDecrease : row->LimitIncrease, nullptr, nullptr,
                     decrease ? LimitDecreaseEntry : LimitIncreaseEntry};
    }
    // An empty result means that this part has no hint for the control. HasHint and HintText both
    // turn it into false.
    return std::nullopt;
}

// Hints that stay on the line after the pointer leaves their control.
const char* const Sticky[] = {"Label566", "Label570", "Label571", "Label650", "Label651", "Label652", "Label653",
                              "Label654", "Label655", "Label656", "Label657", "Label658", "Label659", "Label660",
                              "Label661", "Button117", "Button135"};

}  // namespace

namespace interaction {

// Answers from the tables alone, without looking at UiLanguage or at how many strings HintTable
// holds. True therefore means that the control is listed, not that HintText will give a non-empty
// text for it.
bool HasHint(std::string_view control) { return Find(control).has_value(); }

// Returns true when `text` was written, even if it was written as an empty string. On false, for
// an unlisted control or an own text in a language other than the two known ones, `text` keeps
// what the caller had in it. The text is worked out afresh on each call, so a change of language,
// hint file or panel state shows at the next call.
bool HintText(std::string_view control, std::string& text) {
    const std::optional<THint> h = Find(control);
    if (!h) return false;
    // This branch has to come before the pointers are used below, since these rows have no text to
    // assign. It also returns before UiLanguage is read: such a hint is in the language of the
    // loaded file, whatever UiLanguage says.
    if (!h->polish) {
        const size_t i = static_cast<size_t>(h->entry);
        // An entry past the end gives an empty hint instead of reading outside the table. With 45
        // strings loaded, the valid indexes are 0 to 44, so entry 44 gives the last string and
        // entry 45 gives an empty one; before a file is loaded, an empty table makes every entry
        // empty. A negative entry would become a huge number in the cast to size_t and fail the
        // same test.
        text = i < HintTable.size() ? HintTable[i] : std::string();
        return true;
    }
    // Local copies of the pointers, so the case below can swap the texts without touching the row
    // that was found.
    const char* polish = h->polish;
    const char* english = h->english;
    // The hint of Panel319 follows the state of Panel274. With UiLanguage "english" and Panel274
    // hidden the result is "Turn on time control panel" from the table; with Panel274 visible it
    // is "Close this panel". Both pointers are replaced together so that the choice of language
    // below stays the same for this control as for the others.
    if (control == "Panel319" && controls::IsVisible("Panel274")) {
        polish = "Zamknij ten panel ";
        english = "Close this panel";
    }
    // The comparison is exact, so only "polski" and "english" in lower case select a text. Any
    // other value returns false without a fallback language, while hints from the hint file still
    // work, as they have returned earlier.
    if (UiLanguage == "polski") text = polish;
    else if (UiLanguage == "english") text = english;
    else return false;
    return true;
}

// Lists the names for which Find has a hint, from the same two sources and under the same
// conditions. A new kind of hint in Find needs its counterpart here, or callers of this list will
// not learn of the control. The order is that of the tables: first the rows of Hints, then for
// each layer its icon, its lowering arrow and its raising arrow.
std::vector<std::string> HintedControls() {
    std::vector<std::string> names;
    // Each name is copied into a std::string, so the list stays valid on its own. Nothing removes
    // repeats: a name present both here and in a layer, or in two layers, appears twice, and a
    // caller that needs each name once has to see to that itself.
    for (const THint& h : Hints) names.emplace_back(h.control);
    for (const TMapLayer& row : MapLayers()) {
        // The icon is tested for null first, because a layer may have none and a std::string
        // cannot be built from a null pointer. Find needs no such test, as it reaches a layer
        // through the name of its icon. A layer with an icon, HintEntry 0 and no Polish text adds
        // nothing here, just as Find gives nothing for it.
        if (row.Icon && (row.HintEntry > 0 || row.HintPolish)) names.emplace_back(row.Icon);
        // The arrows are listed whether or not the layer's icon has a hint, in step with Find. A
        // layer with only one arrow adds one name, and a layer without a limit adds none.
        for (const char* arrow : {row.LimitDecrease, row.LimitIncrease})
            if (arrow) names.emplace_back(arrow);
    }
    return names;
}

// Only answers the question; RestoreStatus does not consult the list and clears the line for any
// control. Code that handles the pointer leaving a control must therefore ask here first and skip
// RestoreStatus on true. The comparison is by content, and a name not in the list, the empty one
// included, gives false.
bool KeepsHintOnLeave(std::string_view control) {
    return std::find(std::begin(Sticky), std::end(Sticky), control) != std::end(Sticky);
}

}  // namespace interaction

// Puts the hint of `control` on the line and remembers the name for ShowHintAgain. It can be
// called again for the same control on every move: each call looks the text up anew and leaves the
// labels in the same state. The line stays in this state until RestoreStatus is called.
void TCelvoInteractionCommands::ShowHintOf(std::string_view control) {
    TControls& c = Controls();
    // This runs before the labels are touched, and on every call for Panel212, including one that
    // comes from ShowHintAgain. Only exceptions derived from std::exception are held back here;
    // the hint is then shown as usual.
    if (control == "Panel212") {
        // The countdown to the next user date comes along; a list of user dates that cannot be
        // read leaves the countdown as it was rather than raising an error at every move.
        try {
            Astro()->Button70Click();
        } catch (const std::exception&) {
        }
    }
    // The status goes first because both labels occupy the same place and would otherwise be drawn
    // over each other. Only its visibility changes, so its text is still there when RestoreStatus
    // shows it again.
    c.SetVisible("Label252", false);
    std::string text;
    // The text is set while the label may still be hidden and the label is shown afterwards, so a
    // first hover does not bring up the hint of the control visited before. The label's text is
    // replaced only when HintText reports that it wrote one; an empty hint from the file counts as
    // written and empties the label.
    if (interaction::HintText(control, text)) c.SetText("Label349", text);
    c.SetVisible("Label349", true);
    // The name is stored as a string of its own, since `control` is only a view of the caller's
    // characters and may not outlive the call. ShowHintAgain depends on this copy to know whose
    // hint is on the line.
    hinted_ = control;
}

// Writes the visible hint anew, so that it follows something that changed while the pointer stood
// still. For example, with the hint of Image86 on the line in Polish and UiLanguage now "english",
// the line is cleared, the pointer move is repeated, and if that puts up no hint,
// ShowHintOf("Image86") writes "To change Polish and English".
void TCelvoInteractionCommands::ShowHintAgain() {
    // With no hint on the line the status is showing and there is nothing to renew. Going on would
    // repeat the pointer move and could put up a hint where there was none.
    if (!controls::IsVisible("Label349")) return;
    // Other parts write hints of their own controls on the line: the hint table does not know
    // them, but the control under the pointer writes its own again.
    const std::string control = hinted_;
    // The name had to be copied before this call, which empties hinted_. Hiding Label349 here is
    // also what makes the test below work: if the label is visible again after the repeated move,
    // somebody has written a hint in the meantime.
    RestoreStatus();
    RepeatPointerMove();
    // A hint written by the repeated move is kept. Otherwise the remembered control gets its hint
    // back, which matters for hints that stay after the pointer has left, such as that of
    // Label566: the control now under the pointer need not write anything. If no name was
    // remembered either, the line is left showing the status.
    if (!controls::IsVisible("Label349") && !control.empty()) ShowHintOf(control);
}

// Besides the hint, each move over Panel364 records the horizontal pointer position. The hint is
// renewed on every move as well, so it returns even if something else has restored the status
// while the pointer was still over the panel.
void TCelvoInteractionCommands::Panel364MouseMove(int x) {
    ShowHintOf("Panel364");
    // The position is kept as plain decimal text in the control itself: x = 120 becomes "120", and
    // a negative x keeps its minus sign. Code that needs the number has to read it back from this
    // text.
    controls::SetText("Panel273", std::to_string(x));
    // The label takes its text from Panel273 rather than from x, so this line must stay after the
    // one that writes the panel; in the other order it would show the position of the previous
    // move.
    controls::SetText("Label688", controls::GetText("Panel273"));
}

// Undoes ShowHintOf whatever control the hint belongs to, and may be called when no hint is
// showing, as it only sets fixed states. The text of Label349 is left in place but hidden, so the
// visibility of that label, not its text, tells whether a hint is on the line.
void TCelvoInteractionCommands::RestoreStatus() {
    controls::SetVisible("Label252", true);
    controls::SetVisible("Label349", false);
    // Forgetting the name keeps ShowHintAgain from bringing back the hint of a control that was
    // left long ago, should other code later show Label349 with a text of its own.
    hinted_.clear();
}
