/*
 * Keeps one table with a row for each switchable map layer and answers look-ups in it. A row ties
 * together the layer's switch and limit variables, its drawing stage, its controls, its lines in
 * the settings and favourites files and the columns of its information lines in the user's object
 * list. The table is built at the first request and then shared, and the look-ups walk it from the
 * top and return the first match or null. Rows point at the global variables and hold no copies,
 * so switching a layer, testing its lamp and loading settings all work on the same values.
 */
#include "state/map_layers.h"

#include "state/deep_sky.h"
#include "state/display_switches.h"
#include "state/minor_bodies.h"

namespace {

using S = TLayerStage;
using userlist::SkyAt;
using userlist::TLabelPart;

// A Palomar cluster's information line: " Palomar", the catalogue's columns 1-3, "  magn = ",
// the magnitude (as wide as its text), four blanks and the catalogue's line from column 4.
// The columns read first are where the fields stand after a magnitude four characters wide
// ("13,5"; lines kept in that shape read as they did); otherwise the fields are read where the
// catalogue's columns land after the magnitude the line holds.
userlist::TPosition PalomarInfoPosition(std::string_view l) {
    // The fixed columns are tried first, and only a field that does not convert leads to the
    // measured columns. Any other exception passes straight through.
    try {
        return SkyAt(l, {{31, 32}, {35, 36}, {39, 42}, 3600}, 46, {{47, 48}, {52, 53}, {56, 57}, 3600});
    } catch (const vcl::EConvertError&) {
        // Without this label in columns 14-20 the line has no magnitude to measure from, so the
        // same conversion error goes on to the caller.
        if (shell::Cols(l, 14, 20) != "magn = ") throw;
        // The magnitude starts at column 21: 8 characters of " Palomar", 3 of the catalogue and 9
        // of "  magn = " come before it. The count ends at the first blank or at the end of the
        // line, and the length test comes first so that no column past the end is read.
        size_t width = 0;
        while (21 + width <= l.size() && shell::Col(l, 21 + width) != ' ') ++width;
        // With "13,5" the width is 4 and s is 25, so the hours stand in columns 31-32, just as in
        // the fixed reading above. With "13" the width is 2, s is 23 and every field moves two
        // columns left, the hours to 29-30.
        const size_t s = 21 + width;  // the catalogue's column c is the line's column s + c
        return SkyAt(l, {{s + 6, s + 7}, {s + 10, s + 11}, {s + 14, s + 17}, 3600}, s + 21,
                     {{s + 22, s + 23}, {s + 27, s + 28}, {s + 31, s + 32}, 3600});
    }
}

// Builds the rows in drawing order. The small helpers below each fill one group of fields, and r
// is the row most recently added, so every call after a drawn belongs to that layer until the next
// drawn.
std::vector<TMapLayer> Rows() {
    TLimitMagnitudes& m = LimitMagnitudes;
    std::vector<TMapLayer> rows;
    // A layer drawn by the redraw from the table, in drawing order.
    auto drawn = [&rows](std::string name, int32_t& flag, S stage, std::vector<std::string> commands, const char* lamp) {
        TMapLayer row;
        row.Name = std::move(name);
        // The address of the global switch is stored, so a value loaded or changed elsewhere is
        // seen through the row at once.
        row.Switch = &flag;
        row.Stage = stage;
        row.Commands = std::move(commands);
        row.Lamp = lamp;
        rows.push_back(std::move(row));
        // The pointer leads into the vector and would dangle if the vector had to grow; the
        // reserve below prevents that.
        return &rows.back();
    };
    auto limit = [](TMapLayer* row, double& value, int panelRow, const char* title, const char* label,
                    const char* decrease, const char* increase) {
        // Only layers with a magnitude limit get this call. Their panel rows run from 0 to 11,
        // each used once, in the order of the members of TLimitMagnitudes, so a new limit needs a
        // panel row of its own.
        row->Limit = &value;
        row->LimitRow = panelRow;
        row->LimitTitle = title;
        row->LimitLabel = label;
        row->LimitDecrease = decrease;
        row->LimitIncrease = increase;
    };
    auto saved = [](TMapLayer* row, int settingsSwitch, int settingsLimit, int favouritesSwitch, int favouritesLimit) {
        // A 0 means that the file has no such line for the layer. The look-ups by line number turn
        // 0 away before searching, so these zeros are never matched.
        row->SettingsSwitchLine = settingsSwitch;
        row->SettingsLimitLine = settingsLimit;
        row->FavouritesSwitchLine = favouritesSwitch;
        row->FavouritesLimitLine = favouritesLimit;
    };
    // The icon on the object panel with its hint (an entry of the hint file, or own texts).
    auto icon = [](TMapLayer* row, const char* image, const char* caption, int slot, int hintEntry,
                   const char* hintPolish = nullptr, const char* hintEnglish = nullptr) {
        // A layer with hint texts of its own passes 0 as its hint entry, as Collinder, Melotte,
        // Herschel and the galaxy clusters do.
        row->Icon = image;
        row->IconCaption = caption;
        row->IconSlot = slot;
        row->HintEntry = hintEntry;
        row->HintPolish = hintPolish;
        row->HintEnglish = hintEnglish;
    };
    // Its information lines in the user's object list: the words that tell them (the map's
    // user-object layer tests the same), where their object stands, the double click's title
    // (none: the title is left) and the label beside the object's diamond.
    auto listed = [](TMapLayer* row, std::vector<userlist::TWord> words, userlist::TPosition (*position)(std::string_view),
                     userlist::TColumns title, std::vector<TLabelPart> label) {
        // The words are copied here and moved in the next statement; the other way round, the copy
        // would be taken from an emptied vector. The position is a plain function pointer, so a
        // lambda passed for it can capture nothing.
        row->UserList.Words = words;
        row->UserList.LayerWords = std::move(words);
        row->UserList.Position = position;
        row->UserList.Title = title;
        row->UserList.Label = std::move(label);
    };
    // There are 18 rows, so room for 32 means that no push_back moves them while pointers from
    // drawn are in use. Raise it if the table ever outgrows it.
    rows.reserve(32);

    TMapLayer* r = drawn("Pulsar", ShowPulsars, S::AfterStars, {"Label97", "Image25"}, "Shape21");
    icon(r, "Image25", "Pulsary", 22, 18);
    r->ClearLine = 32;
    r->InfoHeaders = {
        {"polski", "Pulsar",
         "        alfa           delta         oznaczenie                 okres pulsowania"},
        {"english", "Pulsar",
         "        alpha          delta         designation                period"},
    };
    saved(r, 45, 0, 42, 0);
    listed(r, {{2, "Pulsar"}},
           [](std::string_view l) { return SkyAt(l, {{9, 10}, {12, 13}, {15, 19}, 3600}, 23, {{24, 25}, {27, 28}, {30, 34}, 3600}); },
           {}, {{{1, 15}}});
    r = drawn("Carbon", ShowCarbonStars, S::AfterStars, {"Image73", "Label238"}, "Shape49");
    icon(r, "Image73", "Gwiazdy węglowe", 23, 16);
    r->ClearLine = 24;
    r->InfoHeaders = {
        {"polski", "Carbon",
         " Czerwona gw. nazwa        alfa         delta     zmienność   widmo   "},
        {"english", "Carbon",
         " Red Star     name         alpha         delta    variability spectrum   "},
    };
    limit(r, m.CarbonStars, 10, "Carbon", "Label487", "Image189", "Image190");
    saved(r, 102, 92, 0, 79);
    listed(r, {{2, "Carbon"}},
           [](std::string_view l) { return SkyAt(l, {{28, 29}, {31, 32}, {34, 37}, 3600}, 40, {{41, 42}, {44, 45}, {47, 48}, 3600}); },
           {}, {{{2, 30}}});
    r->UserList.LayerWords.clear();  // the map's user-object layer does not draw carbon stars
    r = drawn("NGC", ShowNgc, S::AfterStars, {"Label13", "Image15"}, "Shape13");
    icon(r, "Image15", "NGC", 15, 9);
    r->ClearLine = 1;
    r->InfoHeaders = {
        {"polski", "NGC",
         " NGC  nr   TYP    alfa     delta   mag      rozm 1   rozm 2   kąt Nazwa"},
        {"english", "NGC",
         " NGC  no.  TYPE   alpha    delta   mag      diam 1   diam 2 angle Name"},
    };
    limit(r, m.Ngc, 0, "NGC", "Label483", "Image185", "Image186");
    saved(r, 5, 82, 6, 77);
    // There is no seconds field here: the minutes of right ascension take four columns, 22-25,
    // which leaves room for a decimal part.
    listed(r, {{2, "NGC"}}, [](std::string_view l) { return SkyAt(l, {{19, 20}, {22, 25}}, 27, {{28, 29}, {31, 32}}); },
           {2, 10}, {{{1, 16}}});
    r = drawn("Palomar", ShowPalomar, S::AfterStars, {"Image19"}, "Shape20");
    icon(r, "Image19", "Palomar", 17, 17);
    r->ClearLine = 16;
    r->InfoHeaders = {
        {"polski", "Palomar",
         " Gromada kulista            alfa            delta         konstelacja        roz min.k. mag "},
        {"polski", "Palomar",
         "                                                    konst alfa     delta   jas         roz min.k."},
        {"english", "Palomar",
         " Globular cluster           alpha            delta        constellation       diam `    mag "},
        {"english", "Palomar",
         "                                                    const alpha     delta   jas        roz min.k."},
    };
    limit(r, m.Palomar, 7, "Palomar", "Label477", "Image179", "Image180");
    saved(r, 46, 89, 43, 74);
    listed(r, {{2, "Palomar"}},
           PalomarInfoPosition, {}, {{{2, 12}}});
    r->UserList.SwitchValue = 0;  // centring on a cluster leaves the layer as it is
    r = drawn("Collinder", ShowCollinder, S::AfterStars, {"Image280"}, "Shape93");
    icon(r, "Image280", "Collinder", 18, 0, "Katalog Collindera otwartych gromad gwiazd",
         "Collinder Catalogue of Open Star Clusters");
    r->ClearLine = 17;
    r->InfoHeaders = {
        {"polski", "Collind",
         "                                       konst               alfa           delta    roz min.k.   komentarz"},
        {"english", "Collind",
         "                                       const               alfa           delta    diam`  description"},
    };
    saved(r, 47, 0, 44, 0);
    // No coordinates are read from the line itself. The number in columns 12-14, after "Collinder"
    // in columns 2-10 and a blank, leads to the entry in CollinderTable, so the result depends on
    // what that table holds.
    listed(r, {{2, "Collinder"}},
           [](std::string_view l) { return userlist::CatalogueEntryAt(l, {12, 14}, CollinderTable, CollinderCapacity); },
           {2, 15}, {{{2, 14}}});
    r = drawn("Melotte", ShowMelotte, S::AfterStars, {"Image281"}, "Shape91");
    icon(r, "Image281", "Melotte", 19, 0, "Katalog Melotte gromad gwiazd", "Melotte Catalogue of Star Clusters");
    r->ClearLine = 18;
    r->InfoHeaders = {
        {"polski", "Melotte",
         "                                                 typ             konstelacja      alfa       delta        roz min.k.   komentarz"},
        {"english", "Melotte",
         "                                                 type            constellation    alpha      delta       diam`  description"},
    };
    saved(r, 48, 0, 45, 0);
    // Works as for Collinder, but the shorter word puts the number in columns 10-12, and the label
    // ends with it.
    listed(r, {{2, "Melotte"}},
           [](std::string_view l) { return userlist::CatalogueEntryAt(l, {10, 12}, MelotteTable, MelotteCapacity); },
           {2, 15}, {{{2, 12}}});
    r = drawn("Herschel", ShowHerschel, S::AfterStars, {"Image286"}, "Shape94");
    icon(r, "Image286", "Herschel 400", 20, 0, "Katalog Herschel 400", "Herschel 400 Catalogue");
    r->ClearLine = 19;
    r->InfoHeaders = {
        {"polski", "Herschel",
         "                               typ    komentarz"},
        {"english", "Herschel",
         "                               type   description"},
    };
    saved(r, 49, 0, 46, 0);
    // Columns 28-31 hold the NGC number of the Herschel object.
    listed(r, {{2, "Herschel"}}, [](std::string_view l) { return userlist::CatalogueEntryAt(l, {28, 31}, NgcTable, NgcCapacity); },
           {2, 15}, {{{2, 19}}});
    r = drawn("Dark nebulae", ShowDarkNebulae, S::AfterStars, {"Image18"}, "Shape19");
    icon(r, "Image18", "Ciemne mgławice", 21, 19);
    r->ClearLine = 15;
    limit(r, m.DarkNebulae, 9, "Ciemne mgł.", "Label481", "Image183", "Image184");
    saved(r, 50, 91, 47, 76);
    // Two words are listed because a line may have been written in Polish or in English. The label
    // is put together from three separate pieces of the line.
    listed(r, {{2, "SAC ciem"}, {2, "SAC Dark"}},
           [](std::string_view l) { return SkyAt(l, {{59, 60}, {62, 65}}, 68, {{69, 70}, {72, 73}}); }, {},
           {{{2, 17}}, {{22, 26}}, {{34, 41}}});
    r = drawn("IC", ShowIc, S::AfterStars, {"Label48", "Image16"}, "Shape14");
    icon(r, "Image16", "IC", 16, 10);
    r->ClearLine = 12;
    r->InfoHeaders = {
        {"polski", "IC",
         " IC  nr    TYP    alfa     delta   mag      rozm 1   rozm 2   kąt Nazwa"},
        {"english", "IC",
         " IC  no.   TYPE   alpha    delta   mag       diam 1   diam 2 angle Name"},
    };
    limit(r, m.Ic, 8, "IC", "Label479", "Image181", "Image182");
    saved(r, 17, 90, 14, 75);
    // The blank after "IC" belongs to the word: it keeps out lines whose first word merely begins
    // with these letters.
    listed(r, {{2, "IC "}}, [](std::string_view l) { return SkyAt(l, {{19, 20}, {22, 25}}, 27, {{28, 29}, {31, 32}}); },
           {2, 10}, {{{1, 15}}});

    r = drawn("Asterisms", ShowAsterisms, S::AfterScaleReadout, {"Label14", "Image72"}, "Shape18");
    icon(r, "Image72", "Asteryzmy", 8, 15);
    r->ClearLine = 21;
    saved(r, 26, 0, 23, 0);
    // The third field is the single digit straight after the minutes, a tenth of a minute. That is
    // 1/600 of an hour, hence 600 where layers with seconds have 3600.
    listed(r, {{2, "Asteryzm"}, {2, "Asterism"}},
           [](std::string_view l) { return SkyAt(l, {{21, 22}, {24, 25}, {26, 26}, 600}, 27, {{28, 29}, {31, 32}}); }, {},
           {{{2, 9}}, {{34, 57}}});
    r = drawn("Galaxy clusters", ShowGalaxyClusters, S::AfterScaleReadout, {"Image320"}, "Shape96");
    icon(r, "Image320", "Gromady galaktyk", 12, 0, "Gromady galaktyk", "Galaxy clusters");
    r->ClearLine = 23;
    r->InfoHeaders = {
        {"polski", "Gromada gal",
         "                     typ    alfa    delta nazwa                     rozm`      komentarz"},
        {"english", "Galaxy clu",
         "                     type   alpha  delta  name                       diam  "},
    };
    saved(r, 100, 0, 0, 0);
    // Right ascensions past 24 h are written as they are.
    listed(r, {{2, "Gromada"}, {2, "Galaxy clu"}},
           [](std::string_view l) {
               // Read step by step because the hours may need correcting first. For example 24, 06
               // and 5 give 24 + 6/60 + 5/600 = 24.108 hours, which the next line turns into
               // 0.108.
               long double ra = userlist::SexagesimalAt(l, {{29, 30}, {32, 33}, {34, 34}, 600});
               if (ra > 24) ra -= 24;
               // The sign has its own column, 35, and is applied to the finished angle. A
               // declination of -00 30 therefore stays negative, which a degrees number of 0 could
               // not express.
               return userlist::SkyPosition(ra, userlist::SignedBy(l, 35, userlist::SexagesimalAt(l, {{36, 37}, {39, 40}})));
           },
           {2, 15}, {{{2, 18}}, {{43, 66}}});
    // Narrower than the list's own words: the map's layer asks for "Gromada gal", where the list
    // is content with "Gromada".
    r->UserList.LayerWords = {{2, "Gromada gal"}, {2, "Galaxy clu"}};
    r = drawn("Messier", ShowMessier, S::AfterScaleReadout, {"Label47", "Image14"}, "Shape12");
    icon(r, "Image14", "Messier", 13, 8);
    r->ClearLine = 13;
    r->InfoHeaders = {
        {"polski", "Messier",
         " Messier  nr    NGC nr    TYP    alfa     delta   mag      rozm 1   rozm 2   kąt Nazwa"},
        {"english", "Messier",
         " Messier  no.   NGC no.   TYPE   alpha    delta   mag      diam 1   diam 2 angle Name"},
    };
    limit(r, m.Messier, 5, "Messiery", "Label216", "Image55", "Image56");
    saved(r, 16, 87, 13, 69);
    listed(r, {{2, "Messier"}}, [](std::string_view l) { return SkyAt(l, {{34, 35}, {37, 40}}, 42, {{43, 44}, {46, 47}}); },
           {2, 14}, {{{1, 15}}});
    r = drawn("Caldwell", ShowCaldwell, S::AfterScaleReadout, {"Label64", "Image17"}, "Shape15");
    icon(r, "Image17", "Caldwell", 14, 11);
    r->ClearLine = 6;
    // One header with a null language stands here in place of the usual Polish and English pair.
    r->InfoHeaders = {
        {nullptr, "Caldwell",
         "               nr             TYP    alfa     delta   mag       rozm 1   rozm 2  kąt Nazwa"},
    };
    limit(r, m.Caldwell, 6, "Caldwell", "Label485", "Image187", "Image188");
    saved(r, 29, 88, 26, 78);
    listed(r, {{2, "Caldwell"}}, [](std::string_view l) { return SkyAt(l, {{38, 39}, {41, 44}}, 46, {{47, 48}, {50, 51}}); },
           {2, 15}, {{{1, 18}}});
    r = drawn("Variable stars", ShowVariableStars, S::AfterScaleReadout, {"Label60", "Image24"}, "Shape17");
    icon(r, "Image24", "Zmienne", 10, 13);
    r->ClearLine = 4;
    r->InfoHeaders = {
        {"polski", "Zmienna",
         "          nazwa      alfa      delta   typ         jasn. max     jans. min     okres w dobach "},
        {"english", "Variable",
         "          name       alpha     delta   type        bright. max   bright. min   in days "},
    };
    // Three states make the switch run 0, 1, 2 and back to 0, so the upper lamp bound has to be 2
    // as well or the lamp would go out in the last state.
    r->States = 3;
    r->LampHigh = 2;
    limit(r, m.VariableStars, 3, "Zmienne", "Label445", "Image131", "Image132");
    r->LimitSwitchValue = 2;
    saved(r, 27, 85, 24, 72);
    // Hours, minutes and seconds follow one another without gaps, in columns 22-23, 24-25 and
    // 26-29, and the declination is packed in the same way after its sign in column 31.
    listed(r, {{2, "Zmienna"}, {2, "Variable"}},
           [](std::string_view l) { return SkyAt(l, {{22, 23}, {24, 25}, {26, 29}, 3600}, 31, {{32, 33}, {34, 35}, {36, 37}, 3600}); },
           {}, {{{2, 9}}, {{11, 17}}, {{40, 44}}});
    r->UserList.LayerWords = {{2, "Zmienna"}, {2, "Variabl"}};
    r->UserList.SwitchValue = 2;
    r = drawn("Double stars", ShowDoubleStars, S::AfterScaleReadout, {"Label61", "Image23"}, "Shape16");
    icon(r, "Image23", "Podwójne", 11, 12);
    r->ClearLine = 5;
    r->InfoHeaders = {
        {"polski", "Podwójna",
         "                           alfa      delta numer   skład. separacja stara/nowa jasnosc dwóch składników        widmo  "},
        {"english", "Double",
         "                           alpha     delta  no.            separation old/new  brightness 1/2            spectrum  "},
    };
    r->States = 3;
    r->LampHigh = 2;
    limit(r, m.DoubleStars, 4, "Podwójne", "Label450", "Image133", "Image134");
    saved(r, 28, 86, 25, 73);
    listed(r, {{2, "Podwójna"}, {2, "Double"}},
           [](std::string_view l) { return SkyAt(l, {{28, 29}, {31, 34}}, 37, {{38, 39}, {41, 42}}); }, {},
           {{{2, 9}}, {{44, 51}}, {{61, 71}}});

    // The asteroids are drawn after the ephemeris tracks while their file is loaded, the comets
    // after the comet list.
    r = drawn("Asteroids", ShowAsteroids, S::AfterEphemerisTracks, {"Image115"}, "Shape71");
    // The flag is read each time the function is called, not when the table is built, so the table
    // may be made before the asteroid file is loaded.
    r->Ready = [] { return AsteroidFileLoaded != 0; };
    icon(r, "Image115", "Planetoidy", 25, 87);
    r->ClearLine = 27;
    limit(r, m.Asteroids, 1, "Asteriody", "Label443", "Image127", "Image128");
    saved(r, 79, 83, 67, 70);
    listed(r, {{2, "Asteroid"}}, userlist::AsteroidAt, {2, 19}, {{{14, 33}}});
    // The list word of this layer, "omet", is tested from column 3 and so skips the first letter;
    // one entry covers both "Kometa" and "Comet".
    r = drawn("Comets", ShowComets, S::AfterCometList, {"Image62"}, "Shape72");
    icon(r, "Image62", "Komety", 26, 95);
    r->ClearLine = 29;
    limit(r, m.Comets, 2, "Komety", "Label444", "Image129", "Image130");
    saved(r, 81, 84, 68, 71);
    // Columns 124-127: the comet's line in the comet list.
    listed(r, {{3, "omet"}}, [](std::string_view l) { return userlist::CometAt(l, {124, 127}); }, {2, 13}, {{{2, 30}}});
    // The star names are written with each bright star, between its catalogue labels and its
    // disc (StarNameMode, the limit).
    r = drawn("Star names", StarNameMode, S::WithEachBrightStar, {"Label51", "Image11"}, "Shape37");
    icon(r, "Image11", "Nazwy gwiazd", 1, 5);
    r->ClearLine = 2;
    r->States = 3;
    r->LampHigh = LampAnyOn;
    limit(r, m.StarNames, 11, "Nazwy gwiazd", "Label509", "Image236", "Image237");
    // Magnitudes fall as stars get brighter and the brightest are negative, Sirius being about
    // -1.5, so the lowest limit lies below zero.
    r->LimitLowest = -2;
    r->LimitHighest = 7;
    // The limit for star names has a line in the settings file, 93, but none in the favourites.
    saved(r, 19, 93, 16, 0);
    return rows;
}

}  // namespace

// The table is built once, at the first call, and every later call returns the same rows. Pointers
// handed out by the look-ups stay good only while nobody adds, removes or reorders rows through
// this reference.
std::vector<TMapLayer>& MapLayers() {
    static std::vector<TMapLayer> rows = Rows();
    return rows;
}

// The name must match exactly, capitals and blanks included: "Dark nebulae" is found, "dark
// nebulae" gives null. Callers have to test for null.
TMapLayer* FindMapLayer(std::string_view name) {
    for (TMapLayer& row : MapLayers())
        if (row.Name == name) return &row;
    return nullptr;
}

// The row's icon is tested before the comparison because comparing a string_view with a null
// pointer is undefined.
const TMapLayer* MapLayerOfIcon(std::string_view control) {
    for (const TMapLayer& row : MapLayers())
        if (row.Icon && control == row.Icon) return &row;
    return nullptr;
}

// Both arrows lead to the same row, for example Image185 and Image186 to NGC. To learn the
// direction the caller must compare the name with the row's LimitDecrease or LimitIncrease.
const TMapLayer* MapLayerOfLimitArrow(std::string_view control) {
    for (const TMapLayer& row : MapLayers())
        if ((row.LimitDecrease && control == row.LimitDecrease) || (row.LimitIncrease && control == row.LimitIncrease))
            return &row;
    return nullptr;
}

const TMapLayer* MapLayerOfClearLine(int line) {
    if (line <= 0) return nullptr;
    for (const TMapLayer& row : MapLayers())
        if (row.ClearLine == line) return &row;
    return nullptr;
}

// A layer can answer to several controls: "Label13" and "Image15" both give NGC. The row comes
// back writable, so it can be passed on to SwitchMapLayer.
TMapLayer* MapLayerOfCommand(std::string_view command) {
    for (TMapLayer& row : MapLayers())
        for (const std::string& c : row.Commands)
            if (c == command) return &row;
    return nullptr;
}

// Finds the layer by its switch line or its limit line: 5 and 82 both give NGC, and the caller
// compares to see which it was.
const TMapLayer* MapLayerOfSettingsLine(int line) {
    if (line <= 0) return nullptr;
    for (const TMapLayer& row : MapLayers())
        if (row.SettingsSwitchLine == line || row.SettingsLimitLine == line) return &row;
    return nullptr;
}

const TMapLayer* MapLayerOfFavouritesLine(int line) {
    if (line <= 0) return nullptr;
    for (const TMapLayer& row : MapLayers())
        if (row.FavouritesSwitchLine == line || row.FavouritesLimitLine == line) return &row;
    return nullptr;
}

// Moves the layer's global switch to its next state and does nothing else: redrawing and updating
// the lamp are left to the caller.
void SwitchMapLayer(TMapLayer& layer) {
    int32_t& flag = *layer.Switch;
    // With three states 0 becomes 1, 1 becomes 2 and 2 becomes 0. The other layers swap 0 and 1 by
    // subtraction, which relies on the flag holding one of these two values.
    if (layer.States == 3) flag = flag == 2 ? 0 : flag + 1;
    else flag = 1 - flag;
}

// Reads the switch afresh at each call, and both bounds count as lit. A variable star switch at 2
// lights its lamp because that row raises LampHigh to 2.
bool MapLayerLampLit(const TMapLayer& layer) {
    const int32_t v = *layer.Switch;
    return v >= layer.LampLow && v <= layer.LampHigh;
}
