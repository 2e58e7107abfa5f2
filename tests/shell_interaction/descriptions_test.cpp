// The Polish and English descriptions of the listed objects in the information panel, on
// small description files in a temporary program folder (Windows-1250 on disk).
#include "objects/model/notes.h"
#include "tests/shell_interaction/interaction_window.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"

namespace {

// The Polish descriptions of the objects part set the edit command's caption.
class TDescriptionsWindow : public TInteractionWindow {
public:
    std::string panel40;
    TDescriptionsWindow() {
        own["Button25Click"] = [this] {
            calls.push_back("Button25Click");
            controls::SetLines("Memo3", {"listed"});  // the descriptions in place of the list
            controls::SetText("Panel40", panel40);
        };
    }
};

class Descriptions : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInteractionGlobals();
        objects::ForgetNoteFiles();
        InfoMode = 2;
        for (int t = 1; t <= 12; ++t) w.timerOn[t] = true;
        controls::SetLines("Memo3", {"listed"});
        // "Mgławica" with the Windows-1250 letter.
        folder.Put("messier_notes.txt",
                   "007\r\n  M 7\r\n  #####\r\n042\r\n  M 42 - Mg\xB3" "awica Oriona\r\n  #####\r\n"
                   "104\r\n  M 104\r\n  Sombrero\r\n  #####\r\n070\r\n  M 70\r\n  #####\r\n");
        folder.Put("palomar_opis.txt", "Palomar 03\r\n  Pal 3\r\n  *****\r\nPalomar 13\r\n  Pal 13\r\n  *****\r\n");
        folder.Put("sg_ngc_notes.txt",
                   "NGC 1234A\r\n  part A\r\n  *****\r\nNGC 1234B\r\n  part B\r\n  *****\r\n"
                   "NGC 1234 \r\n  whole\r\n  *****\r\nNGC 0224 \r\n  Andromeda\r\n  *****\r\n");
        folder.Put("sg_ic_notes.txt", "IC 0434 \r\n  Horsehead\r\n  *****\r\n");
    }
    void List(const std::string& lines) { folder.Put("roboczy.txt", lines); }
    std::vector<std::string> Memo() const { return controls::GetLines("Memo3"); }

    TempProgramFolder folder;
    TDescriptionsWindow w;
};

// The Palomar clusters' descriptions come with the Polish descriptions themselves (the
// command they follow), so the notes added after them are the Messier objects' only.
TEST_F(Descriptions, PolishAddsMessierNotesForEveryListedLine) {
    List(" Messier   42  mgławica\r\n Messier   7   gromada\r\n Palomar  3  gromada kulista\r\n"
         " Messier   104 galaktyka\r\n NGC 1234A  galaktyka\r\n Messier   42  mgławica\r\n");
    w.panel40 = "EDYCJA: NGC 1234A";
    w.Image261Click();

    const std::string rule(71, '-');
    const std::vector<std::string> expected = {"listed",
                                               "  M 42 - Mgławica Oriona", rule,
                                               "  M 7", rule,
                                               "  M 104", "  Sombrero", rule,
                                               "  M 42 - Mgławica Oriona", rule};
    EXPECT_EQ(Memo(), expected);
    EXPECT_EQ(w.Calls("Button25Click"), 1);
    EXPECT_TRUE(controls::IsVisible("Panel40"));
    EXPECT_TRUE(controls::IsVisible("Panel126"));
    EXPECT_FALSE(controls::IsVisible("Panel129"));
    EXPECT_EQ(controls::GetText("Panel130"), "Zamknij");
    // The map's timers stop; the stopwatch, the big clock and the information table run on.
    for (int t = 1; t <= 12; ++t) EXPECT_EQ(w.timerOn[t], t <= 3 || t == 12) << t;
    EXPECT_EQ(w.redraws, 0);
}

TEST_F(Descriptions, PolishLeavesTheEditCommandHiddenWithoutACaption) {
    List(" Messier   7   gromada\r\n");
    controls::SetText("Panel40", "EDYCJA: old");
    w.Image261Click();
    EXPECT_EQ(controls::GetText("Panel40"), "");
    EXPECT_FALSE(controls::IsVisible("Panel40"));
}

TEST_F(Descriptions, EnglishReplacesTheListByTheNgcThenTheIcNotes) {
    UiLanguage = "polski";  // the close caption is English whatever the language
    List(" IC   434  mgławica\r\n NGC 1234A  galaktyka\r\n NGC 1234   galaktyka\r\n Messier   42  mgławica\r\n"
         " NGC  224   galaktyka\r\n");
    w.Image262Click();
    const std::vector<std::string> memo = Memo();
    ASSERT_GE(memo.size(), 3u);
    EXPECT_NE(memo[0].find("NGC and IC"), std::string::npos);
    EXPECT_EQ(memo[1], " " + std::string(116, '-'));
    EXPECT_EQ(memo[2], "      ");
    // A suffix letter finds only its own block, a blank only the block keyed with a blank.
    const std::vector<std::string> notes(memo.begin() + 3, memo.end());
    const std::vector<std::string> expected = {"NGC 1234A", "  part A",    "  *****", "NGC 1234 ", "  whole",
                                               "  *****",   "NGC 0224 ",   "  Andromeda", "  *****", "IC 0434 ",
                                               "  Horsehead", "  *****"};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(controls::GetText("Panel130"), "Zamknij");  // the Polish display's word, whatever the notes' language
    EXPECT_TRUE(controls::IsVisible("Panel126"));
    EXPECT_EQ(w.Calls("Button25Click"), 0);
    for (int t = 4; t <= 11; ++t) EXPECT_FALSE(w.timerOn[t]) << t;
}

TEST_F(Descriptions, EnglishNotesAreOfTheObjectsListedNow) {
    // A copy left by an earlier listing, the memo listing other objects now.
    List(" NGC  224   galaktyka\r\n");
    controls::SetLines("Memo3", {" Gwiazda:  10.5  -20.1", " NGC 1234A  galaktyka", " IC   434  mgławica"});
    const std::vector<std::string> expected = {"NGC 1234A", "  part A", "  *****", "IC 0434 ", "  Horsehead", "  *****"};
    w.Image262Click();
    std::vector<std::string> memo = Memo();
    ASSERT_GE(memo.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(memo.begin() + 3, memo.end()), expected);
    // Pressed again over its own notes, the command keeps the copy of the list.
    w.Image262Click();
    memo = Memo();
    ASSERT_GE(memo.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(memo.begin() + 3, memo.end()), expected);
    // With no copy at all, a fresh listing is enough.
    std::filesystem::remove(folder.path() / "roboczy.txt");
    controls::SetLines("Memo3", {" IC   434  mgławica"});
    w.Image262Click();
    memo = Memo();
    ASSERT_GE(memo.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(memo.begin() + 3, memo.end()),
              (std::vector<std::string>{"IC 0434 ", "  Horsehead", "  *****"}));
}

TEST_F(Descriptions, OutsideTheListingModeNothingIsAdded) {
    InfoMode = 1;
    List(" Messier   42  mgławica\r\n Palomar  3  gromada\r\n NGC 1234A  galaktyka\r\n IC   434  mgławica\r\n");
    w.Image261Click();
    w.Image262Click();
    EXPECT_EQ(Memo(), std::vector<std::string>{"listed"});
    EXPECT_EQ(w.Calls("Button25Click"), 1);
    EXPECT_TRUE(controls::IsVisible("Panel126"));
}

// Right after start-up no list has been written: both commands show the information panel
// with nothing listed, and no error.
TEST_F(Descriptions, BeforeAnyListNothingIsListedAndNothingIsWrong) {
    std::filesystem::remove(folder.path() / "roboczy.txt");
    controls::SetLines("Memo3", {});
    EXPECT_NO_THROW(w.Image262Click());
    EXPECT_TRUE(controls::IsVisible("Panel126"));
    EXPECT_EQ(Memo().size(), 3u);  // the title, its rule and a blank line
    EXPECT_NO_THROW(w.Image261Click());
    EXPECT_TRUE(controls::IsVisible("Panel126"));
}

TEST_F(Descriptions, AMissingFileEndsTheCommandWithTheErrorNamingIt) {
    const struct {
        const char* missing;
        const char* listed;
        bool polish;
    } cases[] = {
        {"messier_notes.txt", " Messier   42  mgławica\r\n", true},
        // The Palomar file is read by the Polish descriptions themselves (the objects' notes
        // tests name it when it is missing).
        {"sg_ic_notes.txt", " NGC 0224   galaktyka\r\n IC   434  mgławica\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        if (c.listed) List(c.listed);
        std::filesystem::remove(folder.path() / c.missing);
        objects::ForgetNoteFiles();
        try {
            if (c.polish) w.Image261Click();
            else w.Image262Click();
            ADD_FAILURE() << "no error";
        } catch (const vcl::EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.missing), std::string::npos) << e.what();
        }
        SetUp();
    }
}

}  // namespace
