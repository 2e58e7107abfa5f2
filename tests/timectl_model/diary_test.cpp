// The diary day editor, the whole-diary editor, the news of the day and the anniversary
// editor without a window, on a temporary program folder: the day's notes replaced in the
// file, the lines listed for a date, and nothing the user typed lost (the question before
// leaving an editor, text the file cannot hold, a fresh folder, a whole save after a day
// save).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/model/startup_file_readers.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/edited_memos.h"
#include "tests/runtime/temp_folder.h"
#include "time_window.h"
#include "timectl/model/diary.h"
#include "timectl/model/user_date_list.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"
#include "state/startup_files.h"

namespace {

using Lines = std::vector<std::string>;

TEST(DiaryDaySave, ReplacesOnlyThatDaysNotes) {
    const Lines diary = {"2012 03 05  dentist", "free text line", "2012 3 05  one-digit month", "2012 03 06  other day",
                         "2012 03 05  second", "", "2012 03 07  later"};
    struct Case {
        const char* name;
        Lines editor;
        Lines expected;
    };
    const Case cases[] = {
        {"an empty editor removes the day's notes",
         {},
         {"free text line", "2012 3 05  one-digit month", "2012 03 06  other day", "", "2012 03 07  later"}},
        {"the day's notes move to the end in the editor's order, empty lines dropped",
         {"second", "", "dentist", "new"},
         {"free text line", "2012 3 05  one-digit month", "2012 03 06  other day", "", "2012 03 07  later",
          "2012 03 05  second", "2012 03 05  dentist", "2012 03 05  new"}},
    };
    for (const Case& c : cases) EXPECT_EQ(timectl::ReplaceDayNotes(diary, "2012 03 05", c.editor), c.expected) << c.name;
}

TEST(NewsOfDay, FourFilesInTheirOrder) {
    timectl::TNewsSources s;
    s.News = {"2011 11 21 Kometa w peryhelium", "2010 11 21 a year too early", "2011 11 22 a day too late", "2011 11 2"};
    s.NameDays = {"11 20 Anatola", "11 21 Janusza, Konrada", "11-21 Marii", "11 2"};
    s.UserDates = {"2011 11 21  20:00:00 ISS", "2012 11 21  20:00:00 next year"};
    s.Anniversaries = {"1990 11 21 ślub",        "==== 11 21 rocznica bez roku", "2020 11 21 later year",
                       "19x0 11 21 mistyped",    "1990 11 22 next day",          "1990 11 2"};
    EXPECT_EQ(timectl::NewsOfDay(s, "2011 11 21", false),
              (Lines{"2011 11 21 Kometa w peryhelium", "Imieniny: Janusza, Konrada", "Imieniny: Marii",
                     "2011 11 21  20:00:00 ISS", " 21 rocznica: ślub", " rocznica bez roku", " -9 rocznica: later year",
                     "19x0 11 21 mistyped"}));
    // In English the name days keep their (Polish) names under an English label.
    EXPECT_EQ(timectl::NewsOfDay(s, "2011 11 21", true),
              (Lines{"2011 11 21 Kometa w peryhelium", "Name days: Janusza, Konrada", "Name days: Marii",
                     "2011 11 21  20:00:00 ISS", "1990 11 21 ślub", " rocznica bez roku", "2020 11 21 later year",
                     "19x0 11 21 mistyped"}));
    // Name days every year; with no news the list starts with them.
    s.News.clear();
    const Lines later = timectl::NewsOfDay(s, "2030 11 21", false);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.front(), "Imieniny: Janusza, Konrada");
    EXPECT_EQ(later[2], " 40 rocznica: ślub");
}

TEST(UnstorableCharacters, NamesTheFirstFewOnce) {
    EXPECT_EQ(timectl::UnstorableCharacters(Lines{"zażółć gęślą jaźń", "ZAŻÓŁĆ"}), "");
    EXPECT_EQ(timectl::UnstorableCharacters(Lines{"α Lyr", "β and α again", "🔭 γ δ"}), "α β 🔭");
    EXPECT_EQ(timectl::UnstorableCharacters(Lines{"α β"}, 1), "α");
}

// The time controls' window with the diary's files in a temporary program folder.
class DiaryTest : public ::testing::Test {
public:  // the table of ways out reaches the window through the fixture
    void SetUp() override {
        ResetTimeControlGlobals();
        ControlStore().Clear();
        ForgetSavedMemos();
        MemoFileTag.clear();
        DiaryDayKey.clear();
        UiLanguage = "polski";
        SetAstro(&window);
        for (const char* shipped : {"aktu.txt", "imieniny.txt", "lista_dat.txt"}) folder.Put(shipped, "");
    }
    void TearDown() override {
        SetAstro(nullptr);
        ControlStore().Clear();
        ForgetSavedMemos();
    }
    Lines Memo(const char* memo) { return controls::GetLines(memo); }
    bool Shown(const char* control) { return window.ControlVisible(control); }
    // The files as UTF-8 (Windows-1250 on disk).
    std::string Diary() { return vcl::Cp1250ToUtf8(folder.Get("PRIVATE/memo.txt")); }
    std::string Anniversaries() { return vcl::Cp1250ToUtf8(folder.Get("PRIVATE/rocznice.txt")); }
    // The day editor open on 5 March 2012 with a typed note.
    void TypeDayNote() {
        window.Image338Click(2012, 3, 5);
        controls::SetLines("Memo23", {"dentist", "new note"});
    }
    // The news panel open with its anniversary editor holding a typed line.
    void TypeAnniversary() {
        DisplayedDateText = "2011 11 21";
        window.Image337Click();
        window.Button130Click();
        controls::SetLines("Memo31", {"1990 11 21 ślub", "==== 05 03 nowa"});
    }

    TempProgramFolder folder;
    TTimeWindow window;
};

TEST_F(DiaryTest, DaySaveWritesThePrivateFileOnlyAndStaysOpen) {
    // A fresh folder: no "./PRIVATE" yet.
    TypeDayNote();
    EXPECT_TRUE(Memo("Memo23").size() == 2 && Shown("Panel392"));
    window.Button132Click();
    EXPECT_EQ(Diary(), "2012 03 05  dentist\r\n2012 03 05  new note\r\n");
    EXPECT_FALSE(vcl::FileExists("./rob.txt"));
    EXPECT_TRUE(Shown("Panel392"));
    EXPECT_FALSE(MemoEdited("Memo23"));

    folder.Put("PRIVATE/memo.txt", "2012 03 05  old\r\nkeep me\r\n2012 03 04  other\r\n");
    window.Image338Click(2012, 3, 5);
    EXPECT_EQ(Memo("Memo23"), Lines{"old"});
    controls::SetLines("Memo23", {});
    window.Button132Click();
    EXPECT_EQ(Diary(), "keep me\r\n2012 03 04  other\r\n");
}

TEST_F(DiaryTest, WholeSaveAfterADaySaveKeepsTheDaysNotes) {
    folder.Put("PRIVATE/memo.txt", "2012 03 04  other\r\n");
    shell::LoadDiary();  // the start-up fills the whole-diary editor
    EXPECT_EQ(Memo("Memo24"), Lines{"2012 03 04  other"});

    // Without changes of its own the whole-diary editor shows the file after the day save.
    TypeDayNote();
    window.Button132Click();
    EXPECT_EQ(Memo("Memo24"), (Lines{"2012 03 04  other", "2012 03 05  dentist", "2012 03 05  new note"}));
    window.Button134Click();
    EXPECT_EQ(Diary(), "2012 03 04  other\r\n2012 03 05  dentist\r\n2012 03 05  new note\r\n");

    // With unsaved changes of its own both survive.
    controls::SetLines("Memo24", {"2012 03 04  other, edited", "2012 03 05  dentist", "2012 03 05  new note"});
    window.Image338Click(2012, 3, 5);
    controls::SetLines("Memo23", {"dentist at 9"});
    window.Button132Click();
    EXPECT_EQ(Memo("Memo24"), (Lines{"2012 03 04  other, edited", "2012 03 05  dentist at 9"}));
    EXPECT_TRUE(MemoEdited("Memo24"));
    // The office opener does not load the file over them.
    shell::ShowDiary();
    EXPECT_EQ(Memo("Memo24"), (Lines{"2012 03 04  other, edited", "2012 03 05  dentist at 9"}));
    window.Memo24DblClick();
    EXPECT_EQ(Diary(), "2012 03 04  other, edited\r\n2012 03 05  dentist at 9\r\n");
    EXPECT_FALSE(Shown("Panel412"));
    // Once saved, the office opener loads the file again.
    folder.Put("PRIVATE/memo.txt", "changed outside\r\n");
    shell::ShowDiary();
    EXPECT_EQ(Memo("Memo24"), Lines{"changed outside"});
}

TEST_F(DiaryTest, OfficeEntriesShowTheWholeDiaryAndLoadNothing) {
    controls::SetLines("Memo24", {"typed"});
    folder.Put("PRIVATE/memo.txt", "file\r\n");
    vcl::ReadAllLines("./PRIVATE/memo.txt");  // read at start-up, as a run does before any save
    for (auto entry : {&TCelvoDiary::Label628Click, &TCelvoDiary::Panel399Click, &TCelvoDiary::Image341Click}) {
        window.SetControlVisible("Panel412", false);
        (window.*entry)();
        EXPECT_TRUE(Shown("Panel412"));
        EXPECT_EQ(Memo("Memo24"), Lines{"typed"});
    }
    window.Image343Click();  // saves and closes
    EXPECT_EQ(Diary(), "typed\r\n");
    EXPECT_FALSE(Shown("Panel412"));
}

TEST_F(DiaryTest, TheQuestionBeforeLeavingAnEditor) {
    struct Way {
        const char* name;
        std::function<void(DiaryTest&)> edit;
        std::function<void(DiaryTest&)> leave;
        std::function<bool(DiaryTest&)> left;  // the editor was left
        std::string saved;                      // the file after "TAK"
        std::function<std::string(DiaryTest&)> file;
    };
    const std::string day = "2012 03 05  dentist\r\n2012 03 05  new note\r\n";
    const std::string dates = "1990 11 21 ślub\r\n==== 05 03 nowa\r\n";
    const Way ways[] = {
        {"closing the day editor", &DiaryTest::TypeDayNote, [](DiaryTest& t) { t.window.Image340Click(); },
         [](DiaryTest& t) { return !t.Shown("Panel392"); }, day, &DiaryTest::Diary},
        {"opening another day", &DiaryTest::TypeDayNote, [](DiaryTest& t) { t.window.Image338Click(2012, 3, 6); },
         [](DiaryTest&) { return DiaryDayKey == "2012 03 06"; }, day, &DiaryTest::Diary},
        {"the news panel's close picture", &DiaryTest::TypeAnniversary, [](DiaryTest& t) { t.window.Image339Click(); },
         [](DiaryTest& t) { return !t.Shown("Panel386"); }, dates, &DiaryTest::Anniversaries},
        {"a click on the news panel", &DiaryTest::TypeAnniversary, [](DiaryTest& t) { t.window.Panel386Click(); },
         [](DiaryTest& t) { return !t.Shown("Panel386"); }, dates, &DiaryTest::Anniversaries},
        {"loading the anniversaries again", &DiaryTest::TypeAnniversary,
         [](DiaryTest& t) { t.window.Button130Click(); },
         [](DiaryTest&) { return !MemoEdited("Memo31"); },
         dates, &DiaryTest::Anniversaries},
    };
    enum Answer { Yes, No, Cancel };
    for (const Way& w : ways)
        for (Answer a : {Yes, No, Cancel}) {
            SCOPED_TRACE(std::string(w.name) + " / answer " + std::to_string(a));
            TearDown();
            SetUp();
            std::filesystem::remove_all(folder.path() / "PRIVATE");
            w.edit(*this);
            w.leave(*this);
            ASSERT_TRUE(Shown("PanelSaveQuestion"));
            EXPECT_EQ(window.ControlText("LabelSaveQuestion"), "Zapisać zmiany?");
            EXPECT_FALSE(w.left(*this));
            const Lines typed = Memo(w.saved == day ? "Memo23" : "Memo31");
            if (a == Yes) window.SaveQuestionYes();
            if (a == No) window.SaveQuestionNo();
            if (a == Cancel) window.SaveQuestionCancel();
            EXPECT_FALSE(Shown("PanelSaveQuestion"));
            EXPECT_EQ(w.file(*this), a == Yes ? w.saved : "");
            EXPECT_EQ(w.left(*this), a != Cancel);
            if (a == Cancel) { EXPECT_EQ(Memo(w.saved == day ? "Memo23" : "Memo31"), typed); }
        }
}

// Another day clicked in the calendar while the day editor holds changes: whatever the
// answer, the calendar's chosen day is the day the editor holds (back to it on "Anuluj").
TEST_F(DiaryTest, TheCalendarFollowsTheDayEditorThroughTheQuestion) {
    enum Answer { Yes, No, Cancel };
    const struct {
        Answer answer;
        const char* day;  // the editor's day and the calendar's afterwards
    } cases[] = {{Yes, "2012 03 06"}, {No, "2012 03 06"}, {Cancel, "2012 03 05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day + std::string(" / answer ") + std::to_string(c.answer));
        TearDown();
        SetUp();
        std::filesystem::remove_all(folder.path() / "PRIVATE");
        window.SetMonthCalendarDate(2012, 3, 5);  // the calendar's click chooses the day first
        TypeDayNote();
        window.SetMonthCalendarDate(2012, 3, 6);
        window.Image338Click(2012, 3, 6);
        ASSERT_TRUE(Shown("PanelSaveQuestion"));
        if (c.answer == Yes) window.SaveQuestionYes();
        if (c.answer == No) window.SaveQuestionNo();
        if (c.answer == Cancel) window.SaveQuestionCancel();
        EXPECT_EQ(DiaryDayKey, c.day);
        EXPECT_EQ(window.ControlText("Label621"), std::string("Terminarz :    ") + c.day);
        const uint16_t* chosen = window.MonthCalendarDate();
        EXPECT_EQ(timectl::DateKey(chosen[0], chosen[1], chosen[2]), c.day);
    }
    // "Anuluj" when closing the day editor leaves the calendar alone.
    window.SetMonthCalendarDate(2012, 3, 20);
    window.Image340Click();
    window.SaveQuestionCancel();
    EXPECT_EQ(window.MonthCalendarDate()[2], 20);
}

TEST_F(DiaryTest, NoQuestionWithoutChanges) {
    window.Image338Click(2012, 3, 5);
    window.Image340Click();
    EXPECT_FALSE(Shown("PanelSaveQuestion"));
    EXPECT_FALSE(Shown("Panel392"));
    DisplayedDateText = "2011 11 21";
    window.Image337Click();
    window.Button130Click();
    window.Image339Click();
    EXPECT_FALSE(Shown("PanelSaveQuestion"));
    EXPECT_FALSE(Shown("Panel386"));
}

TEST_F(DiaryTest, TextTheFileCannotHoldIsRefused) {
    folder.Put("PRIVATE/memo.txt", "2012 03 05  old\r\n");
    folder.Put("PRIVATE/rocznice.txt", vcl::Utf8ToCp1250("1990 11 21 ślub\r\n"));
    window.Image338Click(2012, 3, 5);
    controls::SetLines("Memo23", {"α Lyr at 22h"});
    try {
        window.Button132Click();
        ADD_FAILURE() << "saved";
    } catch (const vcl::EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("\"α\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(Diary(), "2012 03 05  old\r\n");
    EXPECT_EQ(Memo("Memo23"), Lines{"α Lyr at 22h"});
    // Through the question: the editor stays where it was.
    window.Image340Click();
    EXPECT_THROW(window.SaveQuestionYes(), vcl::EConvertError);
    EXPECT_TRUE(Shown("Panel392"));
    EXPECT_EQ(Diary(), "2012 03 05  old\r\n");

    controls::SetLines("Memo24", {"β"});
    EXPECT_THROW(window.Button134Click(), vcl::EConvertError);
    EXPECT_EQ(Diary(), "2012 03 05  old\r\n");

    TypeAnniversary();
    controls::SetLines("Memo31", {"==== 01 01 🔭"});
    EXPECT_THROW(window.Memo31DblClick(), vcl::EConvertError);
    EXPECT_EQ(Anniversaries(), "1990 11 21 ślub\r\n");
    EXPECT_EQ(MemoFileTag, "rocznice");
    EXPECT_TRUE(Shown("Memo31"));
}

TEST_F(DiaryTest, AnniversaryEditor) {
    // A double click before "Edytuj ROCZNICE" writes nothing and leaves the panel open.
    DisplayedDateText = "2011 11 21";
    window.Image337Click();
    controls::SetLines("Memo31", {"stray"});
    window.Memo31DblClick();
    EXPECT_FALSE(vcl::FileExists("./PRIVATE/rocznice.txt"));
    EXPECT_TRUE(Shown("Panel386"));

    // Missing file and folder: an empty editor, the save creates both.
    window.Button130Click();
    EXPECT_EQ(MemoFileTag, "rocznice");
    EXPECT_TRUE(Memo("Memo31").empty());
    EXPECT_TRUE(Shown("Memo31"));
    controls::SetLines("Memo31", {"1990 11 21 ślub"});
    window.Memo31DblClick();
    EXPECT_EQ(Anniversaries(), "1990 11 21 ślub\r\n");
    EXPECT_EQ(MemoFileTag, "aktu");
    EXPECT_FALSE(Shown("Panel386"));
    EXPECT_FALSE(Shown("Memo31"));
    // A second double click writes nothing.
    folder.Put("PRIVATE/rocznice.txt", "changed outside\r\n");
    window.Memo31DblClick();
    EXPECT_EQ(Anniversaries(), "changed outside\r\n");
}

// However the news panel was left, it opens again on the day's list: the anniversary editor
// hidden and no longer armed, so a double click there cannot write the file over changes
// made to it since. Only unsaved changes (left behind by a way out that does not ask) keep
// the editor in front.
TEST_F(DiaryTest, TheNewsPanelOpensOnTheListAfterTheEditor) {
    const std::string dates = vcl::Utf8ToCp1250("1990 11 21 ślub\r\n");
    const std::string changed = vcl::Utf8ToCp1250("1990 11 21 ślub\n==== 11 21 dopisane obok");  // no CRLF, no end
    struct Way {
        const char* name;
        bool edit;                                 // a line typed into the editor first
        std::function<void(DiaryTest&)> leave;     // the panel hidden by it
        bool editorKept;                           // the typed lines still in front on reopening
    };
    const Way ways[] = {
        {"the close picture", false, [](DiaryTest& t) { t.window.Image339Click(); }, false},
        {"a click on the panel", false, [](DiaryTest& t) { t.window.Panel386Click(); }, false},
        {"the close picture, changes dropped",
         true,
         [](DiaryTest& t) {
             t.window.Image339Click();
             t.window.SaveQuestionNo();
         },
         false},
        {"a click on the panel, changes saved",
         true,
         [](DiaryTest& t) {
             t.window.Panel386Click();
             t.window.SaveQuestionYes();
         },
         false},
        {"the countdown, without changes", false, [](DiaryTest& t) { t.window.Panel273Click(); }, false},
        {"the countdown, with changes", true, [](DiaryTest& t) { t.window.Panel273Click(); }, true},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        TearDown();
        SetUp();
        folder.Put("PRIVATE/rocznice.txt", dates);
        DisplayedDateText = "2011 11 21";
        window.Image337Click();
        window.Button130Click();
        ASSERT_TRUE(Shown("Memo31"));
        if (w.edit) controls::SetLines("Memo31", {"1990 11 21 ślub", "==== 11 21 wpisane"});
        w.leave(*this);
        ASSERT_FALSE(Shown("Panel386"));
        ASSERT_FALSE(Shown("PanelSaveQuestion"));
        folder.Put("PRIVATE/rocznice.txt", changed);  // edited elsewhere meanwhile

        window.Image337Click();
        EXPECT_TRUE(Shown("Panel386"));
        EXPECT_EQ(Memo("ListBox37"), (Lines{" 21 rocznica: ślub", " dopisane obok"}));
        EXPECT_EQ(Shown("Memo31"), w.editorKept);
        EXPECT_EQ(MemoFileTag == "rocznice", w.editorKept);
        if (w.editorKept) {
            EXPECT_EQ(Memo("Memo31"), (Lines{"1990 11 21 ślub", "==== 11 21 wpisane"}));
            continue;
        }
        window.Memo31DblClick();
        EXPECT_EQ(folder.Get("PRIVATE/rocznice.txt"), changed);
        EXPECT_TRUE(Shown("Panel386"));
        // The editor opened again holds the file as it is now.
        window.Button130Click();
        EXPECT_TRUE(Shown("Memo31"));
        EXPECT_EQ(Memo("Memo31"), (Lines{"1990 11 21 ślub", "==== 11 21 dopisane obok"}));
    }
}

TEST_F(DiaryTest, NewsPanel) {
    folder.Put("aktu.txt", "2011 11 21 Kometa\r\n2011 11 22 jutro\r\n");
    std::filesystem::remove(folder.path() / "imieniny.txt");
    folder.Put("Imieniny.txt", "11 21 Janusza, Konrada\r\n");  // found under the other spelling
    folder.Put("lista_dat.txt", "2011 11 21  20:00:00  ISS\r\n");
    folder.Put("PRIVATE/rocznice.txt", vcl::Utf8ToCp1250("1990 11 21 ślub\r\n19x0 11 21 mistyped\r\n"));
    DisplayedDateText = "2011 11 21";
    window.SetControlVisible("Panel392", true);
    window.Image337Click();
    EXPECT_EQ(window.ControlText("Label611"), "AKTUALNOŚCI na dzień:        2011 11 21");
    EXPECT_EQ(window.ControlText("Button130"), "Edytuj ROCZNICE");
    EXPECT_EQ(Memo("ListBox37"), (Lines{"2011 11 21 Kometa", "Imieniny: Janusza, Konrada", "2011 11 21  20:00:00  ISS",
                                       " 21 rocznica: ślub", "19x0 11 21 mistyped"}));
    EXPECT_TRUE(Shown("Panel386"));
    EXPECT_FALSE(Shown("Panel392"));
    EXPECT_EQ(vcl::ReadAllLines(".\\PRIVATE\\rocznice.txt"), vcl::ReadAllLines(timectl::AnniversaryFile));

    UiLanguage = "english";
    window.Image337Click();
    EXPECT_EQ(window.ControlText("Label611"), " AstroNews for a day:        2011 11 21");
    EXPECT_EQ(window.ControlText("Button130"), "Edit private dates");
    EXPECT_EQ(Memo("ListBox37").at(3), "1990 11 21 ślub");

    // No anniversaries file (nor "./PRIVATE"): none listed.
    std::filesystem::remove_all(folder.path() / "PRIVATE");
    window.Image337Click();
    EXPECT_EQ(Memo("ListBox37").size(), 3u);
    // A missing shipped file stops the panel with the error.
    window.SetControlVisible("Panel386", false);
    std::filesystem::remove(folder.path() / "aktu.txt");
    EXPECT_THROW(window.Image337Click(), vcl::EInOutError);
    EXPECT_FALSE(Shown("Panel386"));
}

}  // namespace
