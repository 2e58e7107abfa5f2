// The card files and their window on the plain control store, in a temporary program folder:
// reading and writing a card file, choosing another, damaged and short files refused without
// a trace, saves that fail, text outside Windows-1250, the close box, and the window's rules
// for items, the field count and the title.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "core/window_globals.h"
#include "office/model/card_window.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "tests/office_model/card_fixture.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"

namespace {

using office::CardData;
using office::CardItemCount;
using office::CardTitles;

// A card file without items shows its empty slot 1; what is typed there becomes the first
// item at once, kept by every save ("Zamknij", the close box, another card file chosen) and by
// "Dodaj", which adds the next.
TEST_F(CardFiles, AFileWithoutItemsShowsSlotOneAndWhatIsTypedThereBecomesItsFirstItem) {
    Activate();
    EXPECT_EQ(window.Shown(), 1);
    EXPECT_EQ(CardItemCount, 0);
    EXPECT_EQ(C().GetValue("Kartot.SpinEdit11"), 1);
    EXPECT_EQ(C().GetText("Kartot.Label24"), "Ilość elementów : 0");
    // Nothing typed: the card file stays without items.
    window.Button1Click();
    // An empty card file is 21 lines: the title, the field count, nine widths, nine descriptions
    // and the item count. So index 11 is the first description, index 20 the count, and item k
    // starts at index 21 + 9 * (k - 1).
    EXPECT_EQ(LinesOf(1).size(), 21u);
    EXPECT_EQ(LinesOf(1)[20], "0");

    const struct {
        const char* way;
        std::function<void()> save;
    } ways[] = {
        {"Zamknij", [this] { window.Button1Click(); }},
        {"close box", [this] { EXPECT_TRUE(window.CloseQuery()); }},
        {"another card file", [this] {
             // Choosing card file 2 is what saves card file 1 here; the click after it only closes
             // the window, with card file 2 shown.
             Choose(2);
             window.Button1Click();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Each way starts again from an empty card file 1, because the pass before has saved
        // Kowalski into it and the last way leaves card file 2 current.
        Put(1, CardFile("Tytuł 1", 4, {}, {}));
        CurrentCardFile = 1;
        window.FormActivate();
        ASSERT_EQ(CardItemCount, 0);
        Type("Edit1", "Kowalski");
        Type("Edit2", "Kraków");
        // Two fields were typed, yet the count is 1: the first text makes the slot an item, and
        // the second goes into that same item.
        EXPECT_EQ(CardItemCount, 1);
        EXPECT_EQ(C().GetText("Kartot.Label24"), "Ilość elementów : 1");
        w.save();
        const auto lines = LinesOf(1);
        // One item adds nine lines to the 21 of the header, including the fields left empty. The
        // assertion ends the test before the indexing below could run past a shorter file.
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines[20], "1");
        EXPECT_EQ(lines[21], "Kowalski");
        EXPECT_EQ(lines[22], "Kraków");
    }

    Put(1, CardFile("Tytuł 1", 4, {}, {}));
    CurrentCardFile = 1;
    window.FormActivate();
    Type("Edit1", "Kowalski");
    window.Button3Click();  // "Dodaj": the typed item stays, an empty one follows
    EXPECT_EQ(CardItemCount, 2);
    EXPECT_EQ(C().GetText("Kartot.Edit1"), "");
    EXPECT_EQ(C().GetText("Kartot.Label24"), "Ilość elementów : 2");
    window.Button1Click();
    // Both items are counted and saved: the typed one and the still empty one that "Dodaj" put
    // after it.
    EXPECT_EQ(LinesOf(1)[20], "2");
    EXPECT_EQ(LinesOf(1)[21], "Kowalski");
}

TEST_F(CardFiles, LoadAndSaveGiveTheFileBackButForNumbersBoundsAndLinesAfterTheItems) {
    // Field count 12 and widths 2, 40 and "007"; nine lines per item whatever the field count;
    // two stray lines after the last item.
    std::vector<std::string> lines = {"Lista", "12", "007", "2", "40", "10", "10", "10", "10", "10", "10"};
    for (int f = 1; f <= 9; ++f) lines.push_back("opis " + std::to_string(f));
    lines.push_back("2");
    // The ninth value of the second item is empty, so the file proper ends in an empty line. It
    // belongs to the item and has to come back, unlike the stray lines added further down.
    for (int k = 1; k <= 2; ++k)
        for (int f = 1; f <= 9; ++f) lines.push_back(k == 2 && f == 9 ? "" : "w" + std::to_string(k) + std::to_string(f));
    // Copied before the stray lines are added, so the expected file ends with the last item's
    // ninth value.
    std::vector<std::string> expected = lines;
    // The field count is cut to 9. Widths are held within 5 to 35, so 2 becomes 5 and 40 becomes
    // 35, while "007" is in range and only loses its zeros when written back as a number.
    expected[1] = "9";
    expected[2] = "7";
    expected[3] = "5";
    expected[4] = "35";
    lines.push_back("stray");
    lines.push_back("");
    Put(1, lines);
    Activate();
    EXPECT_EQ(window.Layout().FieldCount, 9);
    EXPECT_EQ(C().GetValue("Kartot.SpinEdit2"), 5);
    // The third width was read as 40 and cut to 35; the edit box is 15 pixels wide per unit, which
    // gives 525.
    EXPECT_EQ(C().GetBounds("Kartot.Edit3").Width, 15 * 35);
    window.Button6Click();
    EXPECT_EQ(LinesOf(1), expected);

    // Field count 3: still nine widths, descriptions and values per item, all kept.
    lines = CardFile("Trzy", 3, {"a", "b", "c"}, {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}});
    Put(2, lines);
    Choose(2);
    // The ninth value is loaded into its edit box even though only three fields are in use; that
    // is how a save can write it back.
    EXPECT_EQ(C().GetText("Kartot.Edit9"), "9");
    EXPECT_EQ(window.Layout().FieldCount, 3);
    window.Button6Click();
    EXPECT_EQ(LinesOf(2), lines);
}

TEST_F(CardFiles, ChoosingAnotherCardFileSavesTheOneShownFirst) {
    Put(1, CardFile("Adresy", 4, {"Nazwisko"}, {{"Nowak"}}));
    Put(2, CardFile("Telefony", 4, {"Nazwisko"}, {{"Zieliński"}}));
    Activate();
    Type("Edit2", "ul. Polna 1");
    Choose(2);
    // Index 22 is the second value of the first item. No save button was pressed, so the text can
    // only have got there through the choice of card file 2.
    EXPECT_EQ(LinesOf(1)[22], "ul. Polna 1");
    EXPECT_EQ(window.Shown(), 2);
    EXPECT_EQ(CurrentCardFile, 2);
    EXPECT_EQ(Checked(), std::vector<int>{2});
    EXPECT_EQ(C().GetText("Kartot.Edit1"), "Zieliński");
    EXPECT_EQ(C().GetText("Kartot.Label20"), "Telefony");
    EXPECT_EQ(CardTitles[2], "Telefony");
}

TEST_F(CardFiles, ADamagedOrShortCardFileIsRefusedAndNeverWrittenOver) {
    const struct {
        const char* what;
        std::vector<std::string> lines;
        const char* message;  // part of the error, which names the file
    } cases[] = {
        {"width not a number", [] { auto l = CardFile("Zła", 4, {}, {{"x"}}); l[5] = "szerokość"; return l; }(), "line 6"},
        {"count not a number", [] { auto l = CardFile("Zła", 4, {}, {{"x"}}); l[20] = "dwa"; return l; }(), "line 21"},
        {"short file", [] { auto l = CardFile("Krótka", 4, {}, {{"a"}, {"b"}}); l.resize(30); return l; }(), "39"},
        {"header cut", {"Tytuł", "4", "10"}, "21"},
        {"too many items", [] { auto l = CardFile("Duża", 4, {}, {}); l[20] = "1201"; return l; }(), "line 21"},
        {"negative count", [] { auto l = CardFile("Ujemna", 4, {}, {}); l[20] = "-1"; return l; }(), "line 21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, since the case before ended by saving "nowe" into card file
        // 2.
        Put(2, CardFile("Dwa", 4, {"Pole"}, {{"stare"}}));
        Put(3, c.lines);
        const std::string before3 = folder.Get("PRIVATE/kartoteka3.txt");
        CurrentCardFile = 2;
        Activate();
        Type("Edit1", "nowe");
        // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked
        // too: it must name the file and the place or the length that is wrong.
        try {
            Choose(3);
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("./PRIVATE/kartoteka3.txt"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The refused choice is undone everywhere: the card file shown, the current number, the
        // radio button and the texts all stay with card file 2.
        EXPECT_EQ(window.Shown(), 2);
        EXPECT_EQ(CurrentCardFile, 2);
        EXPECT_EQ(Checked(), std::vector<int>{2});
        EXPECT_EQ(C().GetText("Kartot.Edit1"), "nowe");
        EXPECT_EQ(C().GetText("Kartot.Label20"), "Dwa");
        // The close must save to card file 2. If the current number had stayed at 3, this save
        // would put the cards of file 2 over the damaged file.
        window.Button1Click();  // "Zamknij"
        EXPECT_EQ(LinesOf(2)[21], "nowe");
        EXPECT_EQ(LinesOf(2)[0], "Dwa");
        EXPECT_EQ(folder.Get("PRIVATE/kartoteka3.txt"), before3);
    }
}

// A card file that fails to load as the window opens leaves no card of an earlier showing in
// sight: the count 0, no title or descriptions, the field rows covered; nothing is saved.
TEST_F(CardFiles, AFailedLoadOnOpeningShowsNoCardOfAnEarlierShowing) {
    Put(1, CardFile("Adresy", 4, {"Nazwisko", "Ulica", "Miasto", "Telefon"}, {{"Nowak"}, {"Kowalska"}}));
    Activate();
    ASSERT_EQ(C().GetText("Kartot.Label24"), "Ilość elementów : 2");
    // With four fields in use the panel starts below the fourth row. Its top is kept to compare
    // with its place after the failed load.
    const int rowsCoveredFrom = C().GetBounds("Kartot.Panel1").Top;
    // Closing saves card file 1, so the damaged file can only be put in place after this.
    window.Button1Click();
    auto damaged = CardFile("Adresy", 4, {}, {{"Nowak"}});
    damaged[5] = "szerokość";
    Put(1, damaged);
    const std::string before = folder.Get("PRIVATE/kartoteka1.txt");
    EXPECT_ANY_THROW(Activate());
    EXPECT_EQ(window.Shown(), 0);
    EXPECT_EQ(C().GetText("Kartot.Label24"), "Ilość elementów : 0");
    EXPECT_EQ(C().GetText("Kartot.Label20"), "KARTOTEKA");
    EXPECT_EQ(C().GetText("Kartot.Edit10"), "");
    // Labels 1 to 4 show the descriptions and edit boxes 11 to 14 hold them for editing; both
    // still had the texts of the first showing.
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(C().GetText("Kartot.Label" + std::to_string(f)), "") << f;
        EXPECT_EQ(C().GetText("Kartot.Edit" + std::to_string(10 + f)), "") << f;
    }
    EXPECT_TRUE(C().IsVisible("Kartot.Panel1"));
    // A smaller top means the panel reaches further up and now hides rows that were in sight
    // before.
    EXPECT_LT(C().GetBounds("Kartot.Panel1").Top, rowsCoveredFrom);
    // With no card file shown, closing has nothing to save. A save here would replace the damaged
    // file with an empty card.
    window.Button1Click();
    EXPECT_EQ(folder.Get("PRIVATE/kartoteka1.txt"), before);
}

TEST_F(CardFiles, AFailedSaveLeavesTheOldFileAndTheWindowOpen) {
    Put(1, CardFile("Adresy", 4, {}, {{"Nowak"}}));
    Activate();
    const std::string before = folder.Get("PRIVATE/kartoteka1.txt");
    Type("Edit1", "Kowalska");
    // The fault stays set until it is cleared below, so each of the three ways to save meets a
    // full disk.
    vcl::SetWriteFaultForTests(ENOSPC);
    EXPECT_THROW(window.Button1Click(), vcl::EInOutError);
    EXPECT_THROW(window.CloseQuery(), vcl::EInOutError);
    // The choice saves card file 1 before it loads the other, so the failed save also stops the
    // change.
    EXPECT_THROW(Choose(2), vcl::EInOutError);
    EXPECT_EQ(window.closes, 0);
    EXPECT_EQ(window.Shown(), 1);
    EXPECT_EQ(Checked(), std::vector<int>{1});
    EXPECT_EQ(folder.Get("PRIVATE/kartoteka1.txt"), before);
    // The error box gives the window back to itself: the edit is still there.
    window.FormActivate();
    // Activating again after a failed save must not read the file, which still says Nowak and
    // would wipe out the edit.
    EXPECT_EQ(C().GetText("Kartot.Edit1"), "Kowalska");
    vcl::SetWriteFaultForTests(0);
    window.Button1Click();
    EXPECT_EQ(LinesOf(1)[21], "Kowalska");
}

TEST_F(CardFiles, TheCloseBoxSavesTitlesAndTheCardFile) {
    Put(1, CardFile("Adresy", 4, {}, {{"Nowak"}}));
    Activate();
    Type("Edit1", "Nowakowska");
    Type("Edit10", "Adresy domowe");
    // True lets the window close, and by then both files are written. The title is kept twice: as
    // the first line of the card file and in the list of titles.
    EXPECT_TRUE(window.CloseQuery());
    EXPECT_EQ(LinesOf(1)[0], "Adresy domowe");
    EXPECT_EQ(LinesOf(1)[21], "Nowakowska");
    EXPECT_EQ(vcl::ReadAllLines("./PRIVATE/tytuly.txt")[0], "Adresy domowe");
    // The next showing reads it all again.
    CurrentCardFile = 1;
    window.FormActivate();
    // After a successful close, activation does load from disk, in contrast to the activation that
    // follows a failed save.
    EXPECT_EQ(C().GetText("Kartot.Edit1"), "Nowakowska");
    EXPECT_EQ(C().GetText("Kartot.RadioButton1"), "Adresy domowe");
}

TEST_F(CardFiles, TextOutsideWindows1250SurvivesSaveAndReload) {
    Put(1, CardFile("Adresy", 4, {}, {{"Nowak"}}));
    Activate();
    Type("Edit1", "Чайковский");
    Type("Edit12", "Город");  // description of field 2
    window.Button1Click();
    // Windows-1250 has no Cyrillic letters, so the file is written as UTF-8 with a byte order mark
    // in front.
    EXPECT_EQ(folder.Get("PRIVATE/kartoteka1.txt").substr(0, 3), "\xEF\xBB\xBF");
    window.FormActivate();
    EXPECT_EQ(C().GetText("Kartot.Edit1"), "Чайковский");
    EXPECT_EQ(C().GetText("Kartot.Label2"), "Город");
}

// --- the window's rules ---------------------------------------------------------------------------

TEST_F(CardFiles, TheItemNumberStaysWithinTheItems) {
    // Fifteen items let a step of ten run past either end: 5 - 10 stops at 1, 15 + 10 stays at 15,
    // while 5 + 10 lands exactly on the last item.
    std::vector<office::TCardItem> items(15);
    for (int k = 0; k < 15; ++k) items[static_cast<size_t>(k)][0] = "e" + std::to_string(k + 1);
    Put(1, CardFile("Lista", 3, {}, Values(items)));
    Activate();
    const struct {
        int from;
        void (office::TCardFileCommands::*command)();
        int to;
    } steps[] = {{5, &office::TCardFileCommands::Button37Click, 1},  // "-10"
                 {5, &office::TCardFileCommands::Button36Click, 15}, {15, &office::TCardFileCommands::Button36Click, 15},
                 {1, &office::TCardFileCommands::Button37Click, 1},  {9, &office::TCardFileCommands::Button26Click, 15},
                 {9, &office::TCardFileCommands::Button27Click, 1}};
    for (const auto& s : steps) {
        Show(s.from);
        (window.*s.command)();
        EXPECT_EQ(window.ItemShown(), s.to) << s.from;
        EXPECT_EQ(C().GetValue("Kartot.SpinEdit11"), s.to);
        EXPECT_EQ(C().GetText("Kartot.Edit1"), "e" + std::to_string(s.to));
    }
    Show(40);  // typed past the last item
    EXPECT_EQ(window.ItemShown(), 15);
}

TEST_F(CardFiles, DeletingAnItemNeedsTheLockClearedAndTicksItAgain) {
    Put(1, CardFile("Jeden", 3, {}, {{"jedyny"}}));
    Put(2, CardFile("Pięć", 3, {}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
    Activate();
    // The handler is called directly, past the disabled button, so it has to check the lock
    // itself.
    window.Button2Click();  // locked
    EXPECT_EQ(CardItemCount, 1);
    EXPECT_FALSE(C().Enabled["Kartot.Button2"]);
    Unlock();
    // The lock is ticked again even though nothing was removed, so every attempt needs its own
    // unlocking.
    window.Button2Click();  // the only item stays
    EXPECT_EQ(CardItemCount, 1);
    EXPECT_TRUE(C().IsChecked("Kartot.CheckBox2"));
    EXPECT_FALSE(C().Enabled["Kartot.Button2"]);

    Choose(3);  // no items: the empty slot shown is not an item to remove
    Unlock();
    window.Button2Click();
    // Taking one from an empty card file would make the count -1, which a later load refuses.
    EXPECT_EQ(CardItemCount, 0);
    EXPECT_EQ(LinesOf(3)[20], "0");

    Choose(2);
    Show(3);
    Unlock();
    window.Button2Click();
    EXPECT_EQ(CardItemCount, 4);
    EXPECT_EQ(window.ItemShown(), 1);
    EXPECT_TRUE(C().IsChecked("Kartot.CheckBox2"));
    // Read straight after the click, with no save in between: deleting writes the card file
    // itself.
    const auto lines = LinesOf(2);
    ASSERT_EQ(lines.size(), 21u + 36u);
    EXPECT_EQ(lines[20], "4");
    // The first values stand at indexes 21, 30, 39 and 48. Item 3 is gone and the items after it
    // have moved up without a gap.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(lines[21 + 9 * static_cast<size_t>(k)], std::string(1, "1245"[k]));
}

TEST_F(CardFiles, FewerFieldsHideTheRestButKeepTheirValues) {
    Put(1, CardFile("Sześć", 6, {"a", "b", "c", "d", "e", "f"}, {{"1", "2", "3", "4", "5", "6"}}));
    Activate();
    C().SetChecked("Kartot.CheckBox1", true);  // "Opisy szerokości pól"
    // Ticking the box lifts the cover from the widths and descriptions; the handler is called by
    // hand after the box is set.
    window.CheckBox1Click();
    EXPECT_FALSE(C().IsVisible("Kartot.Panel2"));
    C().SetValue("Kartot.SpinEdit10", 4);
    window.SpinEdit10Change();
    using namespace office::cardlayout;
    EXPECT_TRUE(C().IsVisible("Kartot.Panel1"));
    // With four fields the cover starts at row 5, the first one no longer in use, and reaches down
    // to the end of the rows. The descriptions are covered from the same field on.
    EXPECT_EQ(C().GetBounds("Kartot.Panel1").Top, RowTop(5));
    EXPECT_EQ(C().GetBounds("Kartot.Panel1").Bottom(), RowsBottom);
    EXPECT_EQ(C().GetBounds("Kartot.Panel3").Top, DescriptionRowTop(5));
    EXPECT_EQ(C().GetValue("Kartot.SpinEdit13"), 1);
    window.Button6Click();
    const auto lines = LinesOf(1);
    EXPECT_EQ(lines[1], "4");
    // The hidden fifth description is at 11 + 4 = 15, and the hidden fifth and sixth values are at
    // 25 and 26. Lowering the field count changes only what is shown.
    EXPECT_EQ(lines[15], "e");
    EXPECT_EQ(lines[25], "5");
    EXPECT_EQ(lines[26], "6");
    C().SetChecked("Kartot.CheckBox1", false);
    window.CheckBox1Click();
    EXPECT_TRUE(C().IsVisible("Kartot.Panel2"));
    // Unticking covers all the descriptions again, not just those past the fourth.
    EXPECT_EQ(C().GetBounds("Kartot.Panel3").Top, DescriptionTop);
}

TEST_F(CardFiles, CloningCopiesTheItemShownAndAddingStopsAtTheCapacity) {
    std::vector<office::TCardItem> items(7);
    // The ninth value lies outside the three fields shown, so the comparison below also proves
    // that a clone takes the hidden values along.
    for (int k = 0; k < 7; ++k) items[static_cast<size_t>(k)] = {"n" + std::to_string(k + 1), "t", "", "", "", "", "", "", "ukryte"};
    Put(1, CardFile("Siedem", 3, {}, Values(items)));
    Activate();
    Show(2);
    window.Button38Click();  // "Klonuj"
    EXPECT_EQ(CardItemCount, 8);
    EXPECT_EQ(window.ItemShown(), 8);
    // Items in the store are counted from 1 and those of the vector from 0: the clone is item 8,
    // and its source, item 2, is items[1].
    EXPECT_EQ(CardData[1][8], items[1]);
    EXPECT_EQ(C().GetText("Kartot.Edit1"), "n2");

    // A card file filled exactly to the capacity still loads; only adding one more is refused.
    Put(2, CardFile("Pełna", 3, {}, Values(std::vector<office::TCardItem>(office::CardItemCapacity))));
    Choose(2);
    EXPECT_EQ(CardItemCount, office::CardItemCapacity);
    EXPECT_THROW(window.Button3Click(), vcl::EListError);
    EXPECT_THROW(window.Button38Click(), vcl::EListError);
    // The refusal comes before the count is raised, so the full list is left as it was.
    EXPECT_EQ(CardItemCount, office::CardItemCapacity);
}

TEST_F(CardFiles, ATitleChangeRenamesTheRadioButtonAndTheHeading) {
    Activate();
    Type("Edit10", "Komety");
    EXPECT_EQ(C().GetText("Kartot.RadioButton1"), "Komety");
    // A title being typed appears behind the word KARTOTEKA, whereas a card file just loaded shows
    // its title alone.
    EXPECT_EQ(C().GetText("Kartot.Label20"), "KARTOTEKA - Komety");
    EXPECT_EQ(CardTitles[1], "Komety");
    window.Button1Click();
    // The list of titles has one line for each of the eight card files, and renaming one leaves
    // the other seven as they were.
    EXPECT_EQ(vcl::ReadAllLines("./PRIVATE/tytuly.txt"),
              (std::vector<std::string>{"Komety", "Tytuł 2", "Tytuł 3", "Tytuł 4", "Tytuł 5", "Tytuł 6", "Tytuł 7",
                                        "Tytuł 8"}));
    EXPECT_EQ(LinesOf(1)[0], "Komety");
}

TEST_F(CardFiles, TheActivationCoversTheLayoutAndTicksTheLocks) {
    // Set before the activation, which is when the captions, the hints and the window title are
    // put into the chosen language.
    UiLanguage = "english";
    Activate();
    EXPECT_TRUE(C().IsChecked("Kartot.CheckBox2"));
    EXPECT_TRUE(C().IsChecked("Kartot.CheckBox14"));
    EXPECT_FALSE(C().IsChecked("Kartot.CheckBox1"));
    EXPECT_TRUE(C().IsVisible("Kartot.Panel2"));
    EXPECT_TRUE(C().IsVisible("Kartot.Panel3"));
    // The last of these boxes is hidden but was ticked above: its lock holds without being in
    // sight.
    for (const char* hidden : {"Kartot.Memo2", "Kartot.Button19", "Kartot.Button29", "Kartot.Button20", "Kartot.CheckBox14"})
        EXPECT_FALSE(C().IsVisible(hidden)) << hidden;
    EXPECT_EQ(C().GetText("Kartot.Button2"), "Delete this item");
    EXPECT_EQ(C().GetText("Kartot.Label24"), "Number of items : 0");
    EXPECT_EQ(C().Hint["Kartot.Button36"], "  move by 10 items  ");
    EXPECT_EQ(window.caption, "CARDFILES");
    for (int f = 4; f <= 12; ++f) EXPECT_TRUE(C().IsChecked("Kartot.CheckBox" + std::to_string(f)));
}

}  // namespace
