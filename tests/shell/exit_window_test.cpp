// The exit "KONIEC" and the window's close box on the shipped program folder: a file the exit
// cannot write is named, with the system's reason, in the language in force, in a box over the
// window, which stays open; an exit that may save nothing says why and ends; the notes memo
// still open is saved however the program ends; a damaged home azimuth file no longer costs the
// settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/window_globals.h"
#include "shell/model/settings_file.h"
#include "shell/model/shipped_defaults.h"
#include "shell/model/startup_loader.h"
#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "state/view_settings.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/questions.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/textfile.h"

namespace exit_window_test {

namespace fs = std::filesystem;

class ExitWindow : public ShippedFolderWindow {
protected:
    void SetUp() override { CopyShippedFolder(); }
    void TearDown() override {
        vcl::SetWriteFaultForTests(0);
        vcl::SetFolderReadOnly(false);
        vcl::SetQuestionAnswerer([](const std::string&, const std::vector<std::string>&) { return 0; });
        ShippedFolderWindow::TearDown();
    }
    // The settings file's language line.
    void SetLanguage(const std::string& language) {
        std::vector<std::string> lines = vcl::LoadTextLines(folder.path() / "vm.cfg");
        ASSERT_GE(lines.size(), 69u);
        lines[68] = language;
        vcl::SaveTextLines(folder.path() / "vm.cfg", lines);
    }
    void MakeReadOnly(const char* file) {
        fs::permissions(folder.path() / file,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    void MakeWritable(const char* file) {
        fs::permissions(folder.path() / file, fs::perms::owner_write, fs::perm_options::add);
    }
    void ClickExit() { guitest::Click(Celvo->Label2->Widget(), QPoint(4, 4)); }
    void OpenNotes(const std::string& text) {
        RunCommand("Label42Click");  // key 8
        ASSERT_TRUE(controls::IsVisible("Memo1"));
        auto* memo = qobject_cast<QPlainTextEdit*>(Find("Memo1")->Widget());
        ASSERT_NE(memo, nullptr);
        memo->setPlainText(QString::fromStdString(text));
    }
    std::vector<std::string> Lines(const char* file) { return vcl::ReadAllLines(std::string("./") + file); }

    // What a user sees of the exit, the program run through its message loop with the real
    // error box: each box's text and whether the main window still showed under it, and
    // whether the window was still open once the box was answered.
    struct TSeen {
        std::vector<std::string> boxes;
        std::vector<bool> windowUnderBox;
        bool openAfterBox = false;
    };
    // Once the start-up is done, `prepare` runs and KONIEC is clicked; each box is answered
    // with OK. When the window is still open after the first box, `release` runs and KONIEC is
    // clicked again (a second box then closes the window).
    TSeen RunExit(const std::function<void()>& prepare, const std::function<void()>& release) {
        CreateWindowsAt({2024, 3, 2, 21, 30, 0, 0});
        app->SetErrorBox(nullptr);
        TSeen seen;
        int phase = 0;
        QTimer step;
        step.setInterval(0);
        QObject::connect(&step, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (!box->isVisible()) return;
                seen.boxes.push_back(box->text().toStdString());
                seen.windowUnderBox.push_back(Celvo->Visible());
                box->buttons().front()->click();
                return;
            }
            if (phase == 0) {
                if (!StartupLoaderRan) return;
                phase = 1;
                prepare();
                ClickExit();
            } else if (phase == 1 && !seen.boxes.empty()) {
                phase = 2;
                seen.openAfterBox = Celvo->Visible();
                if (!seen.openAfterBox) return step.stop();
                release();
                ClickExit();
            } else if (phase == 2 && seen.boxes.size() > 1) {
                step.stop();
                Celvo->Close();
            }
        });
        step.start();
        app->Run();
        return seen;
    }
};

// KONIEC with a file it cannot write: the box names the file and the reason in the language
// in force over the window, which stays open; the file freed, KONIEC saves it and ends.
TEST_F(ExitWindow, AFileTheExitCannotWriteIsNamedOverTheWindowWhichStaysOpen) {
    const struct {
        const char* why;
        const char* language;
        std::function<void()> block, free;
        const char* said;
        const char* stays;
    } rows[] = {
        {"vm.cfg read-only", "polski", [this] { MakeReadOnly("vm.cfg"); }, [this] { MakeWritable("vm.cfg"); },
         "Nie można zapisać pliku: ./vm.cfg (plik jest chroniony przed zapisem)\n",
         "Program pozostaje otwarty: wybierz KONIEC ponownie"},
        {"a full disk", "english", [] { vcl::SetWriteFaultForTests(ENOSPC); }, [] { vcl::SetWriteFaultForTests(0); },
         "Cannot write file: ./vm.cfg (no space left on the disk)\n", "The program stays open: choose EXIT again"},
        {"no permission", "polski", [] { vcl::SetWriteFaultForTests(EACCES); }, [] { vcl::SetWriteFaultForTests(0); },
         "Nie można zapisać pliku: ./vm.cfg (brak uprawnień)\n", "Program pozostaje otwarty"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        CopyShippedFolder();
        SetLanguage(row.language);
        const std::string before = folder.Get("vm.cfg");
        const TSeen seen = RunExit(
            [&] {
                MapScale = 2500;
                row.block();
            },
            [&] {
                EXPECT_EQ(folder.Get("vm.cfg"), before);
                row.free();
            });
        ASSERT_EQ(seen.boxes.size(), 1u);
        EXPECT_EQ(seen.boxes[0].find(row.said), 0u) << seen.boxes[0];
        EXPECT_NE(seen.boxes[0].find(row.stays), std::string::npos) << seen.boxes[0];
        EXPECT_TRUE(seen.windowUnderBox[0]);
        EXPECT_TRUE(seen.openAfterBox);
        EXPECT_FALSE(Celvo->Visible());  // the second KONIEC saved and ended
        EXPECT_EQ(Lines("vm.cfg")[56], "2500");
        app.reset();
        fixture::ResetModel();
    }
}

// KONIEC in a folder another copy of the program holds: nothing may be saved; the box says so
// over the window, then the program ends.
TEST_F(ExitWindow, AnExitThatMaySaveNothingSaysWhyThenEnds) {
    const std::string before = folder.Get("vm.cfg");
    const TSeen seen = RunExit([] { vcl::SetFolderReadOnly(true); }, [] {});
    vcl::SetFolderReadOnly(false);
    ASSERT_EQ(seen.boxes.size(), 1u);
    EXPECT_EQ(seen.boxes[0],
              "Nie zapisano: ./vm.cfg, ./celvo2.txt, ./colours.txt (na tym folderze działa inna kopia programu; ta "
              "tylko czyta jego pliki)");
    EXPECT_TRUE(seen.windowUnderBox[0]);
    EXPECT_FALSE(seen.openAfterBox);
    EXPECT_EQ(folder.Get("vm.cfg"), before);
}

// The notes memo (key 8) still open when the program ends: KONIEC and the close box save it. A
// memo the close box cannot save is named, and the user chooses: "Nie" keeps the program and
// the text, "Tak" ends without it.
TEST_F(ExitWindow, TheNotesMemoOpenAtTheEndIsSaved) {
    StartMainWindow();
    OpenNotes("Obserwacja: M 42 w lornetce");
    ClickExit();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_FALSE(Celvo->Visible());
    EXPECT_EQ(Lines("notes.txt"), std::vector<std::string>{"Obserwacja: M 42 w lornetce"});
    app.reset();

    CopyShippedFolder();
    StartMainWindow();
    OpenNotes("Obserwacja: M 31, źle widać");
    Celvo->Widget()->close();  // the window's close box
    EXPECT_FALSE(Celvo->Visible());
    EXPECT_EQ(Lines("notes.txt"), std::vector<std::string>{"Obserwacja: M 31, źle widać"});
    app.reset();

    CopyShippedFolder();
    const std::string settings = folder.Get("vm.cfg"), notes = folder.Get("notes.txt");
    StartMainWindow();
    OpenNotes("Obserwacja: M 13");
    MakeReadOnly("notes.txt");
    std::vector<std::string> asked;
    int answer = 0;  // "Nie"
    vcl::SetQuestionAnswerer([&](const std::string& text, const std::vector<std::string>& answers) {
        asked.push_back(text);
        EXPECT_EQ(answers, (std::vector<std::string>{"Nie", "Tak"}));
        return answer;
    });
    Celvo->Widget()->close();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Nie można zapisać pliku: notes.txt (plik jest chroniony przed zapisem)\n\n"
                        "Zakończyć program bez zapisania tego tekstu?");
    EXPECT_TRUE(Celvo->Visible());
    EXPECT_TRUE(controls::IsVisible("Memo1"));
    EXPECT_EQ(controls::GetLines("Memo1"), std::vector<std::string>{"Obserwacja: M 13"});
    // KONIEC saves the settings and names the notes; the window stays.
    ClickExit();
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].message.find("Cannot write file: notes.txt (the file is write-protected)"), 0u)
        << errors.entries[0].message;
    EXPECT_TRUE(Celvo->Visible());
    EXPECT_NE(folder.Get("vm.cfg"), settings);
    answer = 1;  // "Tak"
    Celvo->Widget()->close();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(Celvo->Visible());
    EXPECT_EQ(folder.Get("notes.txt"), notes);
}

// A damaged home azimuth file gives way to the shipped one at the start (the damaged one kept
// beside it, the user told): the settings are then saved at the exit as usual.
TEST_F(ExitWindow, WithADamagedHomeAzimuthFileTheSettingsAreSavedAtTheExit) {
    folder.Put("prefazy.txt", "nonsense\r\n");
    CreateWindowsAt({2024, 3, 2, 21, 30, 0, 0});
    Celvo->Show();
    ASSERT_EQ(errors.entries.size(), 1u);
    const std::string& told = errors.entries[0].message;
    EXPECT_EQ(told.find("Started with the shipped defaults: ./prefazy.txt"), 0u) << told;
    EXPECT_NE(told.find("The damaged file is kept as ./prefazy.txt.damaged-20240302-"), std::string::npos) << told;
    EXPECT_EQ(folder.Get("prefazy.txt"), std::string(shell::ShippedHomeAzimuth()));
    Celvo->Timer[5]->Fire();
    MapScale = 2500;
    ClickExit();
    EXPECT_EQ(errors.entries.size(), 1u) << errors.entries.back().message;
    EXPECT_FALSE(Celvo->Visible());
    EXPECT_EQ(Lines("vm.cfg")[56], "2500");
    bool kept = false;
    for (const auto& e : fs::directory_iterator(folder.path()))
        if (e.path().filename().string().starts_with("prefazy.txt.damaged-"))
            kept = folder.Get(e.path().filename().string()) == "nonsense\r\n";
    EXPECT_TRUE(kept);
}

// A damaged navigation picture of the night mode stops the start-up with a message that says so
// and names the picture, whole in the language in force; the exit of that run then says that
// nothing was saved and ends, the settings and the colours as they were.
TEST_F(ExitWindow, ADamagedPictureStopsTheStartUpAndNothingIsSaved) {
    folder.Put("vm_buttons/group_01/navi_noc.png", "not a picture");
    folder.Put("startmax.txt", "0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");  // night at the start
    const std::string settings = folder.Get("vm.cfg"), colours = folder.Get("colours.txt");
    const std::string geometry = folder.Get("celvo2.txt");
    CreateWindowsAt({2024, 3, 2, 21, 30, 0, 0});
    Celvo->Show();
    ASSERT_EQ(errors.entries.size(), 1u);
    const std::string& told = errors.entries[0].message;
    EXPECT_EQ(told, "The start-up stopped at the display mode's pictures: Cannot read picture "
                    "./vm_buttons/group_01/navi_noc.png: the file is damaged or is not a PNG picture\n"
                    "Nothing is saved in this run: the settings were not all read.");
    EXPECT_EQ(vcl::ShownMessage(told),
              "Uruchamianie zatrzymało się na obrazkach trybu wyświetlania: Nie można odczytać obrazka "
              "./vm_buttons/group_01/navi_noc.png: plik jest uszkodzony albo nie jest obrazkiem PNG\n"
              "W tym uruchomieniu nic nie zostanie zapisane: nie odczytano wszystkich ustawień.");
    MapScale = 2500;
    ClickExit();
    ASSERT_EQ(errors.entries.size(), 2u);
    EXPECT_EQ(vcl::ShownMessage(errors.entries[1].message),
              "Nie zapisano: ./vm.cfg, ./celvo2.txt, ./colours.txt (uruchamianie zatrzymało się, zanim odczytało "
              "wszystkie ustawienia; pliki pozostają bez zmian)");
    EXPECT_FALSE(Celvo->Visible());
    EXPECT_EQ(folder.Get("vm.cfg"), settings);
    EXPECT_EQ(folder.Get("colours.txt"), colours);
    EXPECT_EQ(folder.Get("celvo2.txt"), geometry);
}

}  // namespace exit_window_test
