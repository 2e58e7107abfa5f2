// The notebook window's handlers on the plain control store, in a temporary program folder:
// titles kept whole, the selection by number and by radio button always naming one
// notebook, edits saved before a switch and at the close box, missing and unreadable
// notebooks, text outside Windows-1250, the print copy and a failing write.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/window_globals.h"
#include "office/model/notebooks.h"
#include "state/control_store.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

using office::NotebookTitles;

class TNotebookWindow : public office::TNotebookCommands {
public:
    std::string caption;
    int closes = 0;

protected:
    void PlaceWindow() override {}  // no main window to cover
    void SetWindowCaption(const std::string& c) override { caption = c; }
    void CloseWindow() override { ++closes; }
};

std::string Radio(int k) { return "Notatnik.RadioButton" + std::to_string(k); }

class Notebooks : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        UiLanguage = "polski";
        vcl::SetOpener(&opener);
        std::string titles;
        for (int k = 1; k <= office::NotebookCount; ++k) {
            titles += "Zeszyt " + std::to_string(k) + "\r\n";
            folder.Put("PRIVATE/zesz" + std::to_string(k) + ".txt", "notatki " + std::to_string(k) + "\r\n");
        }
        folder.Put("PRIVATE/zeszyty.txt", titles);
    }
    void TearDown() override {
        vcl::SetOpener(nullptr);
        vcl::SetWriteFaultForTests(0);
    }
    static TControlStore& C() { return ControlStore(); }
    static std::vector<std::string> Memo() { return C().GetLines("Notatnik.Memo1"); }
    // The radio buttons that are checked.
    static std::vector<int> Checked() {
        std::vector<int> on;
        for (int k = 1; k <= office::NotebookCount; ++k)
            if (C().IsChecked(Radio(k))) on.push_back(k);
        return on;
    }
    // The one notebook every part of the selection names.
    void ExpectShown(int k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(window.Shown(), k);
        EXPECT_EQ(Checked(), std::vector<int>{k});
        EXPECT_EQ(C().GetValue("Notatnik.SpinEdit1"), k);
        EXPECT_EQ(C().GetText("Notatnik.Edit1"), NotebookTitles[k]);
        EXPECT_EQ(window.caption, "Notes - zeszyt nr " + std::to_string(k) + " - " + NotebookTitles[k]);
        EXPECT_EQ(C().GetText("Notatnik.Label1"), window.caption);
    }

    TempProgramFolder folder;
    vcl::RecordingOpener opener;
    TNotebookWindow window;
};

TEST_F(Notebooks, LongTitlesShowShortenedCaptionsAndEverySaveWritesThemWhole) {
    std::string titles;
    for (int k = 1; k <= office::NotebookCount; ++k) {
        // 40 characters, Polish letters among them (two bytes each).
        const std::string t = "Żółć " + std::string(33, static_cast<char>('a' + k % 26)) + "ąę";
        titles += t + "\r\n";
    }
    titles += "a 21st line is not a title\r\n";
    folder.Put("PRIVATE/zeszyty.txt", vcl::Utf8ToCp1250(titles));
    window.FormActivate();
    const std::string whole3 = NotebookTitles[3];
    EXPECT_EQ(C().GetText(Radio(3)), office::FirstCharacters(whole3, 28));
    EXPECT_EQ(C().GetText(Radio(3)), "Żółć " + std::string(23, 'd'));
    ExpectShown(1);

    window.SelectNotebook(3);
    EXPECT_EQ(C().GetText("Notatnik.Edit1"), whole3);  // the field holds the whole title
    window.Button4Click();
    const auto saved = vcl::ReadAllLines("./PRIVATE/zeszyty.txt");
    ASSERT_EQ(saved.size(), 20u);
    for (int k = 1; k <= office::NotebookCount; ++k) EXPECT_EQ(saved[static_cast<size_t>(k - 1)].size(), 46u) << k;  // 40 characters
    EXPECT_EQ(saved[2], whole3);
}

TEST_F(Notebooks, TheSpinEditAndTheRadioButtonsSelectTheSameNotebook) {
    window.FormActivate();
    EXPECT_EQ(Memo(), std::vector<std::string>{"notatki 1"});
    C().SetValue("Notatnik.SpinEdit1", 12);
    window.SpinEdit1Change();
    EXPECT_EQ(Memo(), std::vector<std::string>{"notatki 12"});
    ExpectShown(12);
    window.SelectNotebook(20);  // its radio button
    EXPECT_EQ(Memo(), std::vector<std::string>{"notatki 20"});
    ExpectShown(20);
    C().SetValue("Notatnik.SpinEdit1", 21);  // out of range: nothing
    window.SpinEdit1Change();
    EXPECT_EQ(window.Shown(), 20);
}

// By day the memo takes the theme's panel colour and a text colour readable on it; by night it
// is black, apart from the window's dark ground, whatever the panel colour.
TEST_F(Notebooks, TheTextStaysReadableOnTheMemoColour) {
    const int32_t saved = ThemePanelColour, savedMode = DisplayMode;
    const struct {
        int32_t mode;
        uint32_t panel, memo, text;
    } cases[] = {
        {2, 0x000014u, 0x000014u, 0xFFFFFFu},
        {2, 0xF0F0F0u, 0xF0F0F0u, 0x000000u},
        {1, 0x000014u, 0x000000u, 0xFFFFFFu},
        {1, 0xF0F0F0u, 0x000000u, 0xFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " panel " << std::hex << c.panel);
        DisplayMode = c.mode;
        ThemePanelColour = static_cast<int32_t>(c.panel);
        window.FormActivate();
        EXPECT_EQ(C().Colour["Notatnik.Memo1"], c.memo);
        EXPECT_EQ(C().FontColour["Notatnik.Memo1"], c.text);
    }
    ThemePanelColour = saved;
    DisplayMode = savedMode;
}

TEST_F(Notebooks, PrintingWaitsForTheLockAndTheCopyStaysInPrivate) {
    window.FormActivate();
    EXPECT_TRUE(C().IsChecked("Notatnik.CheckBox1"));
    EXPECT_FALSE(C().Enabled["Notatnik.Button3"]);
    window.Button3Click();
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "PRIVATE/Notes.txt"));

    C().SetChecked("Notatnik.CheckBox1", false);
    window.CheckBox1Click();
    EXPECT_TRUE(C().Enabled["Notatnik.Button3"]);
    C().SetLines("Notatnik.Memo1", {"do druku"});
    window.Button3Click();
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "print");
    EXPECT_EQ(folder.Get("PRIVATE/Notes.txt"), "do druku\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Notes.txt"));
}

TEST_F(Notebooks, CloseSavesEvenAnUnchangedNotebookAndTheTitles) {
    folder.Put("PRIVATE/zesz1.txt", "a\nb");
    folder.Put("PRIVATE/zeszyty.txt", "Pierwszy\n");
    window.FormActivate();
    EXPECT_FALSE(window.Modified());
    window.Button1Click();  // "Zamknij"
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(folder.Get("PRIVATE/zesz1.txt"), "a\r\nb\r\n");
    std::string titles = "Pierwszy\r\n";
    for (int k = 2; k <= office::NotebookCount; ++k) titles += "\r\n";
    EXPECT_EQ(folder.Get("PRIVATE/zeszyty.txt"), titles);
    EXPECT_EQ(office::NotebookPath, "./PRIVATE/zesz1.txt");
}

TEST_F(Notebooks, AnEditedNotebookIsSavedBeforeAnotherIsChosenAndAtTheCloseBox) {
    folder.Put("PRIVATE/zesz5.txt", vcl::Utf8ToCp1250("piąty\n"));  // saved again only when edited
    window.FormActivate();
    window.SelectNotebook(4);
    C().SetLines("Notatnik.Memo1", {"nowy tekst czwartego"});
    C().SetText("Notatnik.Edit1", "Czwarty");
    window.SelectNotebook(5);
    EXPECT_EQ(folder.Get("PRIVATE/zesz4.txt"), "nowy tekst czwartego\r\n");
    EXPECT_EQ(NotebookTitles[4], "Czwarty");
    EXPECT_EQ(C().GetText(Radio(4)), "Czwarty");
    EXPECT_EQ(Memo(), std::vector<std::string>{"piąty"});
    ExpectShown(5);

    window.SelectNotebook(6);  // notebook 5 unchanged: its file stays as it was
    EXPECT_EQ(folder.Get("PRIVATE/zesz5.txt"), vcl::Utf8ToCp1250("piąty\n"));

    C().SetLines("Notatnik.Memo1", {"szósty poprawiony"});
    EXPECT_TRUE(window.CloseQuery());
    EXPECT_EQ(folder.Get("PRIVATE/zesz6.txt"), vcl::Utf8ToCp1250("szósty poprawiony\r\n"));
}

TEST_F(Notebooks, AMissingNotebookOpensEmptyAndAnUnreadableOneLeavesTheSelection) {
    std::filesystem::remove(folder.path() / "PRIVATE/zesz7.txt");
    window.FormActivate();
    window.SelectNotebook(7);
    EXPECT_TRUE(Memo().empty());
    ExpectShown(7);
    C().SetLines("Notatnik.Memo1", {"pierwszy wpis"});
    window.Button4Click();
    EXPECT_EQ(folder.Get("PRIVATE/zesz7.txt"), "pierwszy wpis\r\n");

    // A folder where notebook 8's file should be cannot be read.
    std::filesystem::remove(folder.path() / "PRIVATE/zesz8.txt");
    std::filesystem::create_directory(folder.path() / "PRIVATE/zesz8.txt");
    window.SelectNotebook(6);
    C().SetLines("Notatnik.Memo1", {"szósty"});
    window.Button4Click();
    C().SetValue("Notatnik.SpinEdit1", 8);
    EXPECT_THROW(window.SpinEdit1Change(), vcl::EInOutError);
    EXPECT_EQ(Memo(), std::vector<std::string>{"szósty"});
    ExpectShown(6);
    C().SetLines("Notatnik.Memo1", {"szósty, dalej"});
    window.Button4Click();  // writes notebook 6, never 8
    EXPECT_EQ(folder.Get("PRIVATE/zesz6.txt"), vcl::Utf8ToCp1250("szósty, dalej\r\n"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "PRIVATE/zesz8.txt"));
}

TEST_F(Notebooks, TextOutsideWindows1250IsSavedAsUtf8AndComesBackWhole) {
    window.FormActivate();
    window.SelectNotebook(2);
    const std::vector<std::string> text = {"Звёзды над Москвой", "Żółw i ☾"};
    C().SetLines("Notatnik.Memo1", text);
    C().SetText("Notatnik.Edit1", "Заметки");
    window.Button4Click();
    EXPECT_EQ(folder.Get("PRIVATE/zesz2.txt").substr(0, 3), "\xEF\xBB\xBF");
    window.SelectNotebook(1);
    C().SetLines("Notatnik.Memo1", {"Zażółć gęślą jaźń"});
    window.Button4Click();
    EXPECT_EQ(folder.Get("PRIVATE/zesz1.txt"), vcl::Utf8ToCp1250("Zażółć gęślą jaźń\r\n"));  // plain Windows-1250

    window.FormActivate();
    EXPECT_EQ(NotebookTitles[2], "Заметки");
    window.SelectNotebook(2);
    EXPECT_EQ(Memo(), text);
}

TEST_F(Notebooks, AFailedWriteLeavesTheOldFileWhole) {
    window.FormActivate();
    C().SetLines("Notatnik.Memo1", {"zmiana"});
    vcl::SetWriteFaultForTests(ENOSPC);
    EXPECT_THROW(window.Button4Click(), vcl::EInOutError);
    EXPECT_THROW(window.Button1Click(), vcl::EInOutError);
    EXPECT_EQ(window.closes, 0);  // the window stays open with the text in it
    EXPECT_EQ(folder.Get("PRIVATE/zesz1.txt"), "notatki 1\r\n");
    vcl::SetWriteFaultForTests(0);
    EXPECT_TRUE(window.Modified());
    window.Button1Click();
    EXPECT_EQ(folder.Get("PRIVATE/zesz1.txt"), "zmiana\r\n");
}

}  // namespace
