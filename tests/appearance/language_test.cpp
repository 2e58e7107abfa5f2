// The language commands without a window: the toggle, the apply step with its caption rows,
// hint files and lists, the constellation-name language, and the next-tip draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "appearance/model/language.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/colours.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/text_catalogues.h"
#include "tests/appearance/fake_window.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/textfile.h"

namespace {

using FakeWindow = FakeAppearanceWindow;

// Fixture for the language commands, with a small Polish and English version of each text file in
// a temporary program folder. Each file's content differs from the others', so what a control
// shows tells which file was read. Button49Click applies UiLanguage as it stands; Label221Click
// changes the language first, applies it and then saves the settings.
class Language : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        // Three Polish hints against one English hint: the difference in length is what the test
        // of the shorter English file relies on.
        folder.Put("hinty_pol.txt", "pol 1\r\npol 2\r\npol 3\r\n");
        folder.Put("hinty_eng.txt", "eng 1\r\n");
        // The line in each file carries the language and the file's own name, so a text loaded
        // from the wrong file is seen at once.
        for (const char* f : {"help.txt", "pomoc_vm_pol.txt", "key_pol.txt", "star_info.txt"})
            folder.Put(f, std::string("PL ") + f + "\r\n");
        for (const char* f : {"help_eng.txt", "pomoc_vm_eng.txt", "key_eng.txt", "star_info_eng.txt"})
            folder.Put(f, std::string("EN ") + f + "\r\n");
        //                        columns 24 .. 49 (the galaxy clusters), 24 .. 50 (the asterisms)
        folder.Put("gromady_galaktyk.txt", "12345678901234567890123Gromada w Pannie\r\n");
        // The 23 digits are padding. The name starts at column 24, and a reader that cut one
        // column off would leave a "3" in front or lose the first letter.
        folder.Put("gromady_galaktyk_eng.txt", "12345678901234567890123Virgo Cluster\r\n");
        folder.Put("asteryzmy_pol.txt", "12345678901234567890123Wieszak\r\n");
        folder.Put("asteryzmy_eng.txt", "12345678901234567890123Coathanger\r\n");
        // Three shapes of dictionary line: a term with its description, a term with no "#", and a
        // description with no term. The list shows the part before "#", which for the last one is
        // empty.
        folder.Put("astro_slownik.txt", "Zenit#punkt nad glowa\r\nNadir bez opisu\r\n#tylko opis\r\n");
        folder.Put("jezyk.txt", "deutsch\r\n");
        vcl::ReadAllLines("./jezyk.txt");  // read at start-up, as a run does before any save
        UiLanguage = "polski";
        ConstellationLanguage = "deutsch";
        // An empty table lets a test tell "no hints were read" from hints left by an earlier one.
        HintTable.clear();
        DsoTypeFilter = {};
    }
    // The language, the body names, the constellation file, the hints and the tip draw are kept
    // outside the fixture, so they are put back here and do not pass into the next test.
    void TearDown() override {
        UiLanguage = "polski";
        appearance::SetBodyNames(false);
        ConstellationNamesFile = "./konstelacje.txt";
        HintTable.clear();
        // The draw that the tip tests install holds a pointer to their fixture. It has to be
        // removed before that object is gone.
        appearance::SetTipRandom(nullptr);
    }
    std::string Text(const char* control) { return controls::GetText(control); }
    TempProgramFolder folder;
    FakeWindow window;
};

// The choice rests on UiLanguage and not on the label: Polish turns to English, and any other
// word, "deutsch" included, turns to Polish. The label is then brought into line with the result.
TEST_F(Language, TheToggleFlipsTheLanguageInForceAndEndsWithTheSettingsSave) {
    const struct {
        const char* label;  // Label221 before
        const char* language;  // UiLanguage before
        const char* after;
        const char* keyHelp;
    } cases[] = {
        {"polski", "polski", "english", "EN key_eng.txt"},
        {"english", "english", "polski", "PL key_pol.txt"},
        {"deutsch", "deutsch", "polski", "PL key_pol.txt"},
        // A favourite view set English without the label: the toggle still leaves English.
        {"polski", "english", "polski", "PL key_pol.txt"},
    };
    controls::SetText("Panel40", "EDYCJA: NGC 7293");  // the description editor's button
    // Here a caption word and a number share one text, so the toggle has to exchange the word and
    // the decimal sign and keep the digits. The text is set once, before the loop: the first row
    // turns "odl=    4.5" into "dist=    4.5", the second into "odl=    4,5", and the last two
    // find it Polish already and leave it.
    controls::SetText("Label407", "odl=    4.5");       // the landmark search's last result
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " / " + c.language);
        controls::SetText("Label221", c.label);
        UiLanguage = c.language;
        // The window is shared by all the rows, so each one compares with its own starting count.
        const int saves = window.saves;
        window.Label221Click();
        EXPECT_EQ(UiLanguage, c.after);
        EXPECT_EQ(Text("Label221"), c.after);
        EXPECT_EQ(controls::GetLines("Memo10"), std::vector<std::string>{c.keyHelp});
        EXPECT_EQ(controls::GetLines("Memo19").size(), 1u);
        EXPECT_EQ(Text("Panel2"), std::string(c.after) == "english" ? "SAVE & CLOSE" : "ZAPISZ i ZAMKNIJ");
        // Only the word before the object changes. "EDIT:" is padded with spaces to the eight
        // characters of "EDYCJA: ", which keeps the name in the same column.
        EXPECT_EQ(Text("Panel40"), std::string(c.after) == "english" ? "EDIT:   NGC 7293" : "EDYCJA: NGC 7293");
        EXPECT_EQ(Text("Label407"), std::string(c.after) == "english" ? "dist=    4.5" : "odl=    4,5");
        EXPECT_EQ(window.saves, saves + 1);
        EXPECT_EQ(window.redraws, 0);  // the save redraws
    }
    // The colour editor, open, names its set again in the language now in force.
    controls::SetVisible("Panel117", true);
    // The title depends on two values: the printer flag, and otherwise the number of the colour
    // set. Each row is switched to English and back.
    const struct {
        int printer, set;
        const char* polish;
        const char* english;
    } titles[] = {{0, 1, "Kolory mapy", "Map colours"},
                  {0, 2, "Kolory użytkownika 2", "User 2 colours"},
                  {1, 1, "Kolory do druku", "Printer colours"}};
    for (const auto& t : titles) {
        SCOPED_TRACE(t.english);
        PrinterColoursActive = t.printer;
        ColourSet = t.set;
        // The language, its label and the title are all put to Polish by hand, so the first press
        // below must give English and the second Polish.
        UiLanguage = "polski";
        controls::SetText("Label221", "polski");
        controls::SetText("Label268", t.polish);
        window.Label221Click();
        EXPECT_EQ(Text("Label268"), t.english);
        window.Label221Click();
        EXPECT_EQ(Text("Label268"), t.polish);
    }
    // The colour choice is global and TearDown does not restore it, so the test does that itself.
    PrinterColoursActive = 0;
    ColourSet = 1;
    controls::SetVisible("Panel117", false);
    // A settings field the save refuses stops the save before its redraw: the map is redrawn
    // all the same, so that what the redraw writes (the top bar's status among it) speaks the
    // new language, and the refusal is still reported.
    window.refusedField = "Wielkość bazy";
    controls::SetText("Label221", "polski");
    UiLanguage = "polski";
    // The fake save refuses the named field. The error arrives only after the language has
    // changed, which is why UiLanguage is already English although the call throws. No redraw had
    // been counted until now, so the 1 below belongs to this press alone.
    EXPECT_THROW(window.Label221Click(), vcl::EConvertError);
    EXPECT_EQ(UiLanguage, "english");
    EXPECT_EQ(window.redraws, 1);
    window.refusedField.clear();
}

// Samples a row or more from each panel and goes through the apply step in English and then in
// Polish. A panel left out of the step, or a row with its two texts exchanged, fails under its
// control's name.
TEST_F(Language, OneRowOfEachPanelInBothLanguages) {
    const struct {
        const char* control;
        const char* polish;
        const char* english;
    } rows[] = {
        {"Label39", "Strefa czasowa (Polska = 1)", "Time zone (England = 0)"},       // settings
        {"Label316Title", "OGRANICZENIA", "LIMITS"},                                // display limits
        {"Label224", "    ZAWSZE NA ŚRODKU", "ALWAYS ON THE CENTER"},                // search
        {"Label162", "Nazwa gwiazdy", "Name of star"},                              // search sub-panels
        {"Label211", "Obiekt jest pod horyzontem", "Object is below the horizon"},  // below the horizon
        {"Panel121", "Kliknij TU, aby powrócić do mapy", "Press HERE to return to the map"},
        {"Button117", "Zatwierdź i zapisz", "Confirm and save"},                    // Home preset
        {"Label666", "EFEMERYDY", "EPHEMERIS"},                                     // ephemeris
        {"Label306", "+2<Słońce", "+2<Sun"},                                        // colour editor
        {"Label177", "Czy włączyć tryb dzienny?", "Turn on day mode?"},             // day-mode warning
        {"Label189", "LISTA OBIEKTÓW UŻYTKOWNIKA", "USER OBJECTS"},                 // user objects
        {"Panel246", "Zamknij", "Close"},                                           // close panels
        {"Saturn.Panel138", "Zamknij", "Close"},                                    // the Saturn window
        {"Label196", "Opisy obiektów", "Object decriptions"},                       // fonts
        {"Label348", "Tryb na żywo", "Time live"},                                  // time bar
        {"Label345", "- 8-literowy (wielkie litery) skrót nazwy miejsca obserwacji",
         "- 8-letters short name (UPPERCASE) of above name"},                       // occultation notice
        {"CheckBox29", "Włącz wyświetlanie matrycy", "Turn on image sensor"},       // camera
        {"Label334", "Jasność =", "Brightness ="},                                  // variable stars
        {"Label616", "Czy na pewno chcesz dodać tę datę do listy dat użytkownika?",
         "Do you really want to add this date to user dates list?"},                // user dates
        {"Label398", "w czasie zimowym", "winter time"},                            // lunar conjunctions
        {"Label406", "Koniunkcje z obiektami ziemskimi", "Conjunction with buildings, trees, etc."},
        {"Panel272", "Tylko w Trybie Dziennym", "Daily Mode only"},                 // planetary conj.
        {"Label327", "Wybór miejsca obserwacji", "Select localization"},            // site choice
        {"Label672", "FAZY KSIĘŻYCA", "MOON PHASES"},                               // Moon phases
        {"Label434", "Data peryhelium  YYYY MM DD.ddddd", "Date of pericenter  YYYY MM DD.ddddd"},
        {"CheckBox56", "Tylko Kartoteki, Linki i Notesy", "Only CardFile, Links and Notepad"},
        {"Label690", "PANEL NAWIGACJI", "  NAVIGATION"},                            // navigation
        {"Label442", "BŁĄD DATY - POPRAW", "       ERROR"},                          // date setter
        {"Label691", "PANEL GoTo", "    GoTo"},                                     // panel titles
        {"Label745", "Wstawiaj tylko cyfry.    Separatorem dziesiętnym jest przecinek lub kropka.",
         "Digits only.    The decimal separator is a full stop or a comma."},      // telescope: English shows points
        {"Label504", "Edytuj linki", "Links editing"},                              // links
        {"Label599", "Przeloty satelitów Starlink", "Starlink satellite passes"},   // the import panel's own title
        {"Label529", "Wybierz rodzaj przycisków", "Select type of buttons"},        // button styles
        {"Label541", "Możesz wyłączyć te porady w Ustawieniach", "You can turn these tips off in [Settings]"},
        {"Label559", "Z", "S"},                                                     // rise and set
        {"Label713", "Wys", "h="},                                                  // map centre
        {"Panel292", "Roczna widocz.", "Ann. Vis. of Ob. "},                         // functions menu
        {"Panel295", "Sat. Jowisza", "Jupiter's satel."},
        {"Edit40", "11,5", "11.5"},                                                  // objects on the map
        {"Label216", "11,5", "11.5"},                                                // its limit label
        {"Edit18", "1,4", "1.4"},                                                    // double-star separations
        {"Edit19", "6,5", "6.5"},
    };
    // Hints: the key hints of the bars and those the panels' own controls carry.
    const struct {
        // Hints are kept in a map of their own in the store, apart from the captions, and so have
        // a table of their own.
        const char* control;
        const char* polish;
        const char* english;
    } hints[] = {
        {"Image10", " Klawisz -K- ", " Key -K- "},
        {"Image305", " Klawisz -dół- ", " Key -Down- "},
        {"Image242", " Mysz -środkowy przycisk- ", " Mouse -middle button-  "},
        {"Label546", "  Kliknij w ten napis  ", "  Click on this text  "},                         // camera
        {"Memo30", "  Dwukliknij w tekst, aby zapisać zmiany  ", "  Double-click the text to save the changes  "},
        {"Memo31", "  Dwukliknij w tekst, aby zapisać  ", "  Double-click the text to save it  "},  // anniversaries
    };
    controls::SetText("Edit40", "11,5");  // as the settings file gives it
    // These four are values and not captions: the apply step keeps the number and changes only its
    // decimal sign. They must hold a number beforehand, because the step has nothing else to
    // convert.
    controls::SetText("Label216", "11,5");
    controls::SetText("Edit18", "1,4");
    controls::SetText("Edit19", "6,5");
    // English comes first so that the Polish commas set above really have to change; the Polish
    // round then turns the points back into commas.
    for (const char* language : {"english", "polski"}) {
        UiLanguage = language;
        window.Button49Click();
        const bool english = UiLanguage == "english";
        for (const auto& r : rows) EXPECT_EQ(Text(r.control), english ? r.english : r.polish) << r.control;
        for (const auto& h : hints)
            EXPECT_EQ(ControlStore().Hint[h.control], english ? h.english : h.polish) << h.control;
        // Image102 and Image103 change places with the language, while Image327 and CheckBox40 are
        // shown in Polish only.
        EXPECT_EQ(controls::IsVisible("Image102"), !english);
        EXPECT_EQ(controls::IsVisible("Image103"), english);
        EXPECT_EQ(controls::IsVisible("Image327"), !english);
        EXPECT_EQ(controls::IsVisible("CheckBox40"), !english);
        EXPECT_EQ(Text("Edit93"), english ? "Leo Triplet               " : "Triplet Lwa               ");
        // The padding keeps the width of the name column in the lists: columns 24 to 49 are 26
        // characters, and columns 24 to 50, for the asterism in Edit94, are 27.
        EXPECT_EQ(Text("Edit93").size(), 26u);
        EXPECT_EQ(Text("Edit94"), english ? "Coathanger                 " : "Wieszak                    ");
        EXPECT_EQ(Text("Edit94").size(), 27u);
        // The apply step does not draw the map itself; its callers do that.
        EXPECT_EQ(window.redraws, 0);
    }
}

// Walks through all the caption groups to keep the rule of the table: the Polish text is present
// in every row, and a null English text means that the control is left alone. An empty English
// text is refused, as it would wipe the caption. A new row without its English text fails here
// until it is added to the set on purpose.
TEST_F(Language, OnlyThreeRowsArePolishOnlyAndEnglishLeavesThem) {
    std::set<std::string> polishOnly;
    for (const appearance::TCaptionGroup& g : appearance::CaptionGroups())
        for (const appearance::TCaptionRow& r : g.Rows) {
            ASSERT_NE(r.Polish, nullptr) << r.Control;
            if (!r.English) polishOnly.insert(r.Control);
            else EXPECT_STRNE(r.English, "") << r.Control;
        }
    EXPECT_EQ(polishOnly, (std::set<std::string>{"Label583", "Label429", "Label430"}));
    // The Polish round gives the three controls their text. Without it the English round would
    // leave them empty, and nothing would show that it spared them.
    window.Button49Click();
    UiLanguage = "english";
    window.Button49Click();
    EXPECT_EQ(Text("Label583"), "Aby zmienić obiekt -->");
    EXPECT_EQ(Text("Label429"), "ZAMKNIJ");
    EXPECT_EQ(Text("Label430"), "ZAMKNIJ");
}

// A word other than "polski" and "english" is not an error. The captions and hints are skipped,
// since they need one of the two, but the cluster and asterism lists are still filled, from the
// Polish files.
TEST_F(Language, AnotherWordSetsNoCaptionAndReadsThePolishLists) {
    UiLanguage = "deutsch";
    window.Button49Click();
    // The store was cleared in SetUp, so an empty text means that the caption was not set.
    EXPECT_EQ(Text("Panel2"), "");
    EXPECT_TRUE(HintTable.empty());
    EXPECT_EQ(controls::GetLines("ListBox34"), std::vector<std::string>{"Gromada w Pannie"});
    EXPECT_EQ(controls::GetLines("ListBox35"), std::vector<std::string>{"Wieszak"});
}

TEST_F(Language, ListsAndTheDictionaryFollowTheLanguage) {
    UiLanguage = "english";
    // Checked beforehand to show that English clears it. The box is hidden in English, where the
    // user could not switch it off.
    controls::SetChecked("CheckBox40", true);
    window.Button49Click();
    EXPECT_EQ(controls::GetLines("ListBox34"), std::vector<std::string>{"Virgo Cluster"});
    EXPECT_EQ(controls::GetLines("ListBox35"), std::vector<std::string>{"Coathanger"});
    // A line without "#" is taken whole.
    EXPECT_EQ(controls::GetLines("ListBox36"), (std::vector<std::string>{"Zenit", "Nadir bez opisu", ""}));
    EXPECT_FALSE(controls::IsChecked("CheckBox40"));
    EXPECT_EQ(controls::GetLines("Memo4"), std::vector<std::string>{"EN help_eng.txt"});
    EXPECT_EQ(controls::GetLines("Memo29"), std::vector<std::string>{"EN pomoc_vm_eng.txt"});
}

// The table is written over entry by entry and not emptied first. With one English line, entry 1
// becomes "eng 1" while 2 and 3 keep the Polish text, so that each hint number still has something
// to show.
TEST_F(Language, AShorterEnglishHintFileLeavesTheHigherEntriesPolish) {
    window.Button49Click();
    UiLanguage = "english";
    window.Button49Click();
    // Entry 0 is an empty filler: hint n stands at index n, as the lines of the file are counted
    // from 1.
    EXPECT_EQ(HintTable, (TLineTable{"", "eng 1", "pol 2", "pol 3"}));
    UiLanguage = "polski";
    window.Button49Click();
    EXPECT_EQ(HintTable, (TLineTable{"", "pol 1", "pol 2", "pol 3"}));
}

// The hint file is read before the first caption is set. A failure there therefore leaves the
// captions as they were and not half in one language.
TEST_F(Language, AMissingPolishHintFileLeavesEveryCaption) {
    std::filesystem::remove(folder.path() / "hinty_pol.txt");
    EXPECT_ANY_THROW(window.Button49Click());
    EXPECT_EQ(Text("Panel2"), "");
}

TEST_F(Language, TheDeepSkySwitchWordsFollowTheSwitches) {
    // Two of the eight switches are on, one near each end of the row, so a word taken from the
    // neighbouring switch would be noticed.
    DsoTypeFilter.Galaxies = 1;
    DsoTypeFilter.DarkNebulae = 1;
    const char* panels[] = {"Panel25", "Panel26", "Panel27", "Panel28", "Panel29", "Panel30", "Panel31", "Panel32"};
    for (const char* language : {"polski", "english"}) {
        UiLanguage = language;
        window.Button49Click();
        const bool english = UiLanguage == "english";
        for (const char* p : panels) {
            // Panel25 shows the galaxies and Panel30 the dark nebulae. The words come from the
            // switches and not from a fixed caption, so a change of language must not turn a YES
            // into a NO.
            const bool on = std::string(p) == "Panel25" || std::string(p) == "Panel30";
            EXPECT_EQ(Text(p), on ? (english ? "YES" : "TAK") : (english ? "NO" : "NIE")) << p;
        }
    }
}

// The navigation panel's animation switch names what a press on it does: a language switch
// while the animation runs offers to stop it, in the new language.
TEST_F(Language, TheAnimationSwitchFollowsTheAnimation) {
    // Both states in both languages. The caption names the action that a press would take, so it
    // is the opposite of the present state: with the animation running it offers to turn it off.
    const struct {
        const char* language;  // after the step
        int running;
        const char* caption;
    } cases[] = {{"polski", 0, "Włącz animację"},
                 {"polski", 1, "Wyłącz animację"},
                 {"english", 0, "Turn on animation"},
                 {"english", 1, "Turn off animation"}};
    for (const auto& c : cases) {
        AnimationOn = c.running;
        UiLanguage = c.language;
        window.Button49Click();
        EXPECT_EQ(Text("Label490"), c.caption) << c.language << ", running " << c.running;
    }
    // This flag is not among the values TearDown restores.
    AnimationOn = 0;
}

TEST_F(Language, BodyNamesAndTheirControlsNeverShowTheEarth) {
    for (const char* language : {"polski", "english"}) {
        UiLanguage = language;
        window.Button49Click();
        const bool english = UiLanguage == "english";
        EXPECT_EQ(BodyNames[1], english ? "Mercury" : "Merkury");
        EXPECT_EQ(BodyNames[11], english ? "Moon" : "Księżyc");
        EXPECT_EQ(DistanceText, english ? "distance = " : "odległość = ");
        // The labels are compared with BodyNames itself. They must take their text from the table
        // at the right index, 1 for Mercury and 11 for the Moon, and so cannot drift away from the
        // names used elsewhere.
        EXPECT_EQ(Text("Label143"), BodyNames[1]);
        EXPECT_EQ(Text("Label145"), BodyNames[4]);
        EXPECT_EQ(Text("Label223"), BodyNames[11]);
        EXPECT_EQ(Text("CheckBox4"), BodyNames[4]);
        EXPECT_EQ(Text("CheckBox20"), BodyNames[10]);
        EXPECT_EQ(Text("RadioButton5"), english ? "Mercury" : "Merkury");
        // Both values of the second argument are walked, so the rows of either set are covered.
        // None may carry the Earth's name, nor the spelling "Mercure".
        for (bool after : {false, true})
            for (const appearance::TCaptionSet& r : appearance::LanguageCaptions(english, after))
                EXPECT_TRUE(r.Text != "Ziemia" && r.Text != "Earth" && r.Text != "Mercure") << r.Control;
    }
}

TEST_F(Language, TheConstellationLanguageOfTheList) {
    // The order matters below: selected is an index into this list, 0 for "english" and 1 for
    // "polski".
    controls::SetLines("ListBox29", {"english", "polski", "deutsch"});
    controls::SetText("Label515", "deutsch");
    // In Polish the choice shows at the next redraw; the next apply step takes the Polish file.
    window.Label515Click();
    EXPECT_TRUE(controls::IsVisible("ListBox29"));
    window.selected = 0;
    // One click does four things: it hides the list, builds the file name from the word, keeps the
    // word in ConstellationLanguage and writes it to jezyk.txt. It does not redraw.
    window.ListBox29Click();
    EXPECT_FALSE(controls::IsVisible("ListBox29"));
    EXPECT_EQ(ConstellationNamesFile, "./konstelacje_english.txt");
    EXPECT_EQ(ConstellationLanguage, "english");
    EXPECT_EQ(folder.Get("jezyk.txt"), "english\r\n");
    EXPECT_EQ(window.redraws, 0);
    // With a Polish interface the apply step goes back to the plain konstelacje.txt. The chosen
    // word stays in the label and in jezyk.txt, ready for when the interface is English.
    window.Button49Click();
    EXPECT_EQ(ConstellationNamesFile, "./konstelacje.txt");
    EXPECT_EQ(Text("Label515"), "english");
    EXPECT_EQ(folder.Get("jezyk.txt"), "english\r\n");
    // In English the word makes the file, "polski" included.
    window.selected = 1;
    window.ListBox29Click();
    UiLanguage = "english";
    window.Button49Click();
    EXPECT_EQ(ConstellationNamesFile, "./konstelacje_polski.txt");
    // A click that selects nothing hides the list and writes the word unchanged.
    folder.Put("jezyk.txt", "");
    // -1 is the VCL's index for no selection. The file was emptied just before, so "polski" in it
    // shows that the word was written again and not merely left there.
    window.selected = -1;
    controls::SetVisible("ListBox29", true);
    window.ListBox29Click();
    EXPECT_FALSE(controls::IsVisible("ListBox29"));
    EXPECT_EQ(folder.Get("jezyk.txt"), "polski\r\n");
    EXPECT_EQ(ConstellationLanguage, "polski");
}

// Each press reads the file again for the language in force, even the second one, which hides the
// memo. That is why its text is Polish although it is no longer visible. Both presses redraw.
TEST_F(Language, KeyHelpReloadsShowsHidesAndRedraws) {
    UiLanguage = "english";
    window.Button62Click();
    EXPECT_TRUE(controls::IsVisible("Memo10"));
    EXPECT_EQ(controls::GetLines("Memo10"), std::vector<std::string>{"EN key_eng.txt"});
    UiLanguage = "polski";
    window.Button62Click();
    EXPECT_FALSE(controls::IsVisible("Memo10"));
    EXPECT_EQ(controls::GetLines("Memo10"), std::vector<std::string>{"PL key_pol.txt"});
    EXPECT_EQ(window.redraws, 2);
}

// Tips: a draw that walks 0, 1, 2 ... so that every draw is known.
class Tips : public Language {
protected:
    // The base set-up runs first, as it clears the store and writes the files; the tip tables are
    // then filled by hand. Four Polish tips against three English ones make the limits of the two
    // languages differ.
    void SetUp() override {
        Language::SetUp();
        // Index 0 is a filler so that tip k is at index k. The flag tables have the same shape and
        // are one longer than the number of tips.
        TipLinesPol = {"", "p1", "p2", "p3", "p4"};
        TipLinesEng = {"", "e1", "e2", "e3"};
        TipCountPol = 4;
        TipCountEng = 3;
        TipShownPol.assign(5, 0);
        TipShownEng.assign(4, 0);
        TipsShownCount = 0;
        // Gives out the next number whatever upper limit is asked for. A test sets next to decide
        // which tip is tried first, and a tip already flagged simply uses up one more number.
        appearance::SetTipRandom([this](int32_t) { return next++; });
    }
    std::vector<std::string> Memo() { return controls::GetLines("Memo15"); }
    int32_t next = 0;
};

// The numbers drawn are 0, 1, 2 and 3, and 0 stands for the last tip, so the calls show p4, p1, p2
// and p3. The fifth call finds the count at 4 and only clears the flags and the count. The memo
// keeps its tip, and the sixth call starts the new cycle.
TEST_F(Tips, NCallsShowNDifferentTipsThenOneCallStartsANewCycle) {
    std::set<std::string> seen;
    for (int call = 1; call <= 4; ++call) {
        window.Button81Click();
        const std::vector<std::string> m = Memo();
        ASSERT_EQ(m.size(), 3u);
        EXPECT_EQ(m[1], " ");
        // The tip's own text gives its number: "p4" leaves "4", which the third line must repeat
        // as "4/4".
        const std::string k = m[0].substr(1);
        EXPECT_EQ(m[2], " Porada numer: " + k + "/4");
        seen.insert(m[0]);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(TipsShownCount, 4);
    const std::vector<std::string> before = Memo();
    window.Button81Click();
    EXPECT_EQ(Memo(), before);
    EXPECT_EQ(TipsShownCount, 0);
    EXPECT_EQ(TipShownPol, (std::vector<int32_t>(5, 0)));
    window.Button81Click();
    EXPECT_EQ(TipsShownCount, 1);
}

TEST_F(Tips, AFlaggedTipIsDrawnAgainAndEnglishNumbersItsOwn) {
    UiLanguage = "english";
    next = 1;  // k = 1
    // The number after the slash is that of the English tips, 3, although the Polish table has 4.
    window.Button81Click();
    EXPECT_EQ(Memo(), (std::vector<std::string>{"e1", " ", " Tip no: 1/3"}));
    next = 1;  // 1 is flagged: the draw goes on to 2
    window.Button81Click();
    EXPECT_EQ(Memo()[2], " Tip no: 2/3");
    next = 3;  // 0 is taken as N
    window.Button81Click();
    EXPECT_EQ(Memo()[0], "e3");
}

// The two languages have flags of their own but share one count, so after a switch the count no
// longer tells how many tips of this language were shown. The draw repeats until it meets an
// unflagged tip; with all of them flagged it would go on for ever unless that state is recognised
// by itself.
TEST_F(Tips, TheDrawEndsWhenALanguageSwitchLeftEveryTipFlagged) {
    UiLanguage = "english";
    window.Button81Click();
    window.Button81Click();  // two English tips, count 2
    UiLanguage = "polski";
    window.Button81Click();
    window.Button81Click();  // two Polish tips, count 4
    UiLanguage = "english";
    // The count is 4 and already above the three English tips, yet the draws 0 and 1 flagged only
    // tips 3 and 1. Tip 2 is still due, so a count above the limit must not end the cycle on its
    // own.
    window.Button81Click();  // the third English tip, count 5
    ASSERT_EQ(TipsShownCount, 5);
    const std::vector<std::string> before = Memo();
    window.Button81Click();  // every English tip flagged, count above N: the cycle ends
    EXPECT_EQ(Memo(), before);
    EXPECT_EQ(TipsShownCount, 0);
    EXPECT_EQ(TipShownEng, (std::vector<int32_t>(4, 0)));
}

// F4 turns the tip on show into the other language at once, the same tip with its number;
// the draw's flags and count stay as they were. A memo without a tip is left alone.
TEST_F(Tips, ALanguageSwitchShowsTheSameTipInTheOtherLanguage) {
    next = 2;  // k = 2
    window.Button81Click();
    ASSERT_EQ(Memo(), (std::vector<std::string>{"p2", " ", " Porada numer: 2/4"}));
    controls::SetText("Label221", "polski");
    window.Label221Click();
    EXPECT_EQ(UiLanguage, "english");
    // The number is read from the memo's third line and the text is looked up in the other table.
    // The total changes with it, from 4 to 3.
    EXPECT_EQ(Memo(), (std::vector<std::string>{"e2", " ", " Tip no: 2/3"}));
    EXPECT_EQ(TipsShownCount, 1);
    // Only the Polish flag at index 2 is set. Showing e2 as a translation does not count as a
    // draw, so the English cycle can still bring it up.
    EXPECT_EQ(TipShownPol, (std::vector<int32_t>{0, 0, 1, 0, 0}));
    EXPECT_EQ(TipShownEng, (std::vector<int32_t>(4, 0)));
    window.Label221Click();
    EXPECT_EQ(Memo(), (std::vector<std::string>{"p2", " ", " Porada numer: 2/4"}));
    // Tip 4 has no English text: the Polish one stays.
    next = 4;
    window.Button81Click();
    ASSERT_EQ(Memo()[0], "p4");
    // English ends at tip 3, so there is nothing to put in place of number 4. The lookup has to
    // check the length of the table before it uses the number.
    window.Label221Click();
    EXPECT_EQ(Memo()[0], "p4");
    // Memos that hold no valid tip number: a single line, no digits before the slash, a letter
    // among the digits, and 0, which is the filler's index. Each must pass through the toggle
    // unchanged. The presses alternate between the languages, so both directions are tried.
    for (const std::vector<std::string>& memo : std::vector<std::vector<std::string>>{
             {"kept"}, {"x", " ", " Tip no: /3"}, {"x", " ", " Tip no: 9x/3"}, {"x", " ", " Porada numer: 0/4"}}) {
        controls::SetLines("Memo15", memo);
        window.Label221Click();
        EXPECT_EQ(Memo(), memo);
    }
    // The number may have more than one digit, and it ends at the slash: 31 of 36.
    EXPECT_EQ(appearance::TipNumberShown({"t", " ", " Porada numer: 31/36"}), 31);
}

// Only the filler is left in the table, while TipCountPol still says 4. The call must end without
// a tip and without counting one, and the memo keeps its text; a search for an unflagged tip would
// have none to find.
TEST_F(Tips, WithoutTipsEveryCallEndsAtOnce) {
    TipLinesPol = {""};
    controls::SetLines("Memo15", {"kept"});
    window.Button81Click();
    EXPECT_EQ(Memo(), std::vector<std::string>{"kept"});
    EXPECT_EQ(TipsShownCount, 0);
}

}  // namespace
