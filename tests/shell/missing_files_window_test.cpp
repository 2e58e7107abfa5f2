// The main window started with each start-up file missing in turn: whatever the start-up
// could not read, the exit "KONIEC" damages no other file. Every other file ends either as
// it was or exactly as a run with the complete folder leaves it (the exit's own files,
// written from values that were all read). A layer whose file is missing says so once.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/celvo.h"
#include "shell/folder_claim.h"
#include "state/control_lines.h"
#include "state/display_switches.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/folder_lock.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/questions.h"
#include "vcl/gui/strings.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace fs = std::filesystem;

namespace {

using TFiles = std::map<std::string, std::string>;  // name in the folder -> bytes

TFiles Snapshot(const fs::path& root) {
    TFiles files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).generic_string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class MissingFiles : public ::testing::Test {
protected:
    void SetUp() override {
        clock.time = {2024, 3, 2, 21, 30, 0, 0};
        vcl::SetClock(&clock);
    }
    void TearDown() override { vcl::SetClock(nullptr); }

    void FreshFolder() {
        fixture::WriteCompleteFolder(folder);
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt",
                                 "asterisms_big_eng.txt", "sac_ciemne_mgl.txt", "konstelacje_polski.txt",
                                 "horizon.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt"})
            fs::copy_file(data / name, folder.path() / name, fs::copy_options::overwrite_existing);
    }
    // The interface language the settings file names (its line 69; empty: none named).
    void SetSettingsLanguage(const char* language) {
        std::vector<std::string> lines = vcl::LoadTextLines(folder.path() / "vm.cfg");
        ASSERT_GE(lines.size(), 69u);
        lines[68] = language;
        vcl::SaveTextLines(folder.path() / "vm.cfg", lines);
    }
    // Starts the twelve windows, shows the main window (the start-up), lets the second redraw
    // come, then runs `use` and the exit command. Returns the errors shown.
    std::vector<std::string> Run(const std::function<void()>& use = {}) {
        fixture::ResetModel();
        vcl::RecordingErrorBox errors;
        std::vector<std::string> messages;
        {
            static int argc = 1;
            static char name[] = "velmora";
            static char* argv[] = {name, nullptr};
            vcl::TApplication app(argc, argv);
            app.SetErrorBox(&errors);
            shell::CreateWindows(app);
            Celvo->Show();
            Celvo->Timer[5]->Fire();
            if (use) use();
            try {
                Celvo->Label2->Click();  // "KONIEC"
            } catch (const vcl::EInOutError& e) {
                messages.push_back(e.what());
            }
            // The window closes: whatever was not saved was never read, and is said so.
            EXPECT_FALSE(Celvo->Visible());
        }
        fixture::ResetModel();
        for (const auto& e : errors.entries) messages.push_back(e.message);
        return messages;
    }

    vcl::FakeClock clock;
    TempProgramFolder folder;
};

TEST_F(MissingFiles, TheExitDamagesNoOtherFile) {
    FreshFolder();
    const TFiles original = Snapshot(folder.path());
    ASSERT_TRUE(Run().empty());
    const TFiles complete = Snapshot(folder.path());  // what a good run leaves
    FreshFolder();
    ASSERT_NE(complete.at("vm.cfg"), original.at("vm.cfg"));

    int refused = 0;
    std::set<std::string> families;
    for (const auto& [missing, bytes] : original) {
        // One file of each numbered family ("hor_01.txt" .. "hor_99.txt", the star zones):
        // they are read by one loader each.
        std::string family = missing;
        for (char& c : family)
            if (c >= '0' && c <= '9') c = '#';
        if (!families.insert(family).second) continue;
        SCOPED_TRACE(missing);
        fs::remove(folder.path() / missing);
        const auto messages = Run();
        // A file the run needed and could not read is named (a file of the other language
        // is not read at all).
        std::string all;
        for (const auto& m : messages) all += m + "\n";
        if (!all.empty()) { EXPECT_NE(all.find(fs::path(missing).filename().string()), std::string::npos) << all; }
        if (all.find("Not saved") != std::string::npos) ++refused;
        const TFiles after = Snapshot(folder.path());
        for (const auto& [name, before] : original) {
            if (name == missing) continue;
            auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name << " was removed";
            std::string saved = it->second;
            // Without its home azimuth file the start takes the shipped one, whose azimuth the
            // settings repeat on their line 71.
            if (missing == "prefazy.txt" && name == "vm.cfg") {
                std::vector<std::string> lines = vcl::SplitLines(saved);
                ASSERT_GT(lines.size(), 70u);
                EXPECT_EQ(lines[70], "0");
                lines[70] = vcl::SplitLines(complete.at(name))[70];
                saved.clear();
                for (const std::string& line : lines) saved += line + "\r\n";
            }
            EXPECT_TRUE(saved == before || saved == complete.at(name))
                << name << " was damaged with " << missing << " missing";
        }
        // The folder as it was for the next run: what this run changed, put back.
        for (const auto& [name, bytes] : original) {
            auto it = after.find(name);
            if (it == after.end() || it->second != bytes) folder.Put(name, bytes);
        }
        for (const auto& [name, bytes] : after)
            if (!original.count(name)) fs::remove(folder.path() / name);
    }
    EXPECT_GT(refused, 0);  // some runs had files they could not save
}

TEST_F(MissingFiles, ALayerWithoutItsFileSaysSoOnce) {
    FreshFolder();
    fs::remove(folder.path() / "konst_linie2.txt");
    std::vector<std::string> messages;
    const auto shown = Run([&messages] {
        ShowConstellationLines = 1;
        for (int tick = 0; tick < 10; ++tick) {  // ten redraws, as the animation makes them
            try {
                Celvo->Button1Click();
            } catch (const vcl::EInOutError& e) {
                messages.push_back(e.what());
            }
        }
    });
    messages.insert(messages.end(), shown.begin(), shown.end());
    int aboutLines = 0;
    for (const auto& m : messages) aboutLines += m.find("konst_linie2.txt") != std::string::npos;
    EXPECT_EQ(aboutLines, 1);
}


// Each file's inode: a file written again (through a temporary renamed over it) gets a new one.
std::map<std::string, ino_t> Inodes(const fs::path& root) {
    std::map<std::string, ino_t> inodes;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        struct stat st {};
        if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0)
            inodes[fs::relative(e.path(), root).generic_string()] = st.st_ino;
    }
    return inodes;
}

TEST_F(MissingFiles, AStartUpThatStoppedNeverWritesOverTheUserList) {
    // With either star catalogue missing the start-up stops before the list is read: neither
    // the redraw with the user objects on (key Y) nor "Zapisz i wyjdź" may empty it.
    const std::string list = " Messier 31\r\n Messier 42\r\n";
    for (const char* missing : {"cat_mis_65.txt", "cat_mis_65_eng.txt"}) {
        SCOPED_TRACE(missing);
        FreshFolder();
        folder.Put("user_list.txt", list);
        fs::remove(folder.path() / missing);
        std::vector<std::string> refused;
        const auto messages = Run([&refused] {
            ShowUserObjects = 1;
            Celvo->Button1Click();
            Celvo->Button1Click();
            try {
                Celvo->Panel109Click();
            } catch (const vcl::EInOutError& e) {
                refused.push_back(e.what());
            }
        });
        EXPECT_EQ(folder.Get("user_list.txt"), list);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_NE(refused[0].find("Not saved: ./user_list.txt"), std::string::npos) << refused[0];
    }
    // A start-up that went through reads the list: the same save writes it.
    FreshFolder();
    folder.Put("user_list.txt", list);
    Run([] {
        controls::SetLines("ListBox11", {" Messier 1"});
        Celvo->Panel109Click();
    });
    EXPECT_EQ(folder.Get("user_list.txt"), " Messier 1\r\n");
}

TEST_F(MissingFiles, AStartWritesNothingThatDidNotChange) {
    // The diary and the news with bare line feeds, as another editor leaves them: read, shown,
    // and left as they are.
    FreshFolder();
    const std::string diary = "2024-03-01  Obserwacja M42\n2024-03-02  ALARM teleskop\n";
    const std::string news = "2024-03-01 Nowa kometa\nkrotko\n";
    folder.Put("PRIVATE/memo.txt", diary);
    folder.Put("aktu.txt", news);
    ASSERT_TRUE(Run().empty());
    EXPECT_EQ(folder.Get("PRIVATE/memo.txt"), diary);
    EXPECT_EQ(folder.Get("aktu.txt"), news);
    // A second start and exit on what the first left: every file whose bytes stay the same is
    // not written at all (a rewrite would give it a new inode).
    const TFiles first = Snapshot(folder.path());
    const auto inodes = Inodes(folder.path());
    ASSERT_TRUE(Run().empty());
    const TFiles second = Snapshot(folder.path());
    const auto after = Inodes(folder.path());
    for (const auto& [name, bytes] : first) {
        if (!second.count(name) || second.at(name) != bytes) continue;
        EXPECT_EQ(after.at(name), inodes.at(name)) << name << " was written again unchanged";
    }
}

TEST_F(MissingFiles, ACutStarCatalogueIsNamedWithItsLine) {
    FreshFolder();
    // The first line whole, the second cut within its right ascension.
    const std::string whole = folder.Get("cat_mis_65.txt");
    folder.Put("cat_mis_65.txt", whole.substr(0, whole.find("\r\n") + 2) + "  2,5");
    std::string all;
    for (const auto& m : Run()) all += m + "\n";
    EXPECT_NE(all.find("./cat_mis_65.txt, line 2"), std::string::npos) << all;
}

// A start-up that stops before it has read the settings speaks the language the settings
// file names (Polish where it names none), whichever language the messages had before.
TEST_F(MissingFiles, AStopBeforeTheSettingsSpeaksTheirLanguage) {
    const struct {
        const char* language;  // line 69 of vm.cfg
        const char* said;
        const char* tile;  // the caption of the user objects' tile
    } rows[] = {
        {"english", "The start-up stopped at the bright star catalogue: File not found: ./cat_mis_65_eng.txt",
         "USER objects"},
        {"polski", "Uruchamianie zatrzymało się na katalog jasnych gwiazd: Nie znaleziono pliku: ./cat_mis_65_eng.txt",
         "Obiekty użytk."},
        {"", "Uruchamianie zatrzymało się na katalog jasnych gwiazd: Nie znaleziono pliku: ./cat_mis_65_eng.txt",
         "Obiekty użytk."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        FreshFolder();
        SetSettingsLanguage(row.language);
        fs::remove(folder.path() / "cat_mis_65_eng.txt");
        vcl::SetMessagesInPolish(std::string(row.language) == "english");
        std::string tile;
        std::string shown;
        for (const auto& m : Run([&] { tile = controls::GetText("Panel297"); })) shown += vcl::ShownMessage(m) + "\n";
        EXPECT_NE(shown.find(row.said), std::string::npos) << shown;
        EXPECT_EQ(tile, row.tile);
    }
    vcl::SetMessagesInPolish(true);
}

// A damaged file of a step the start-up describes in words ("the cluster sizes"): an error
// that names its file and line is shown as it is, without the description in front; an error
// that names no file has the step's description in front. A bad line of a catalogue that the
// map's layer and the start-up's loader both read is named once, with its file and line,
// whatever each made of it. Either way the Polish message holds no English words.
TEST_F(MissingFiles, ADamagedFileOfADescribedStepIsNamedOnceAndShownInPolish) {
    const struct {
        const char *file, *content;  // content nullptr: the complete folder's file with `text` written
        int line, column;            // over it at this line and column
        const char *text, *note, *bad;  // `bad`: the value, told once
    } cases[] = {
        {"collinder_size.txt", "  1 abc\r\n", 0, 0, nullptr, "'abc' is not a valid number (./collinder_size.txt, line 1)", "'abc'"},
        {"czasyjd.txt", "x\r\n", 0, 0, nullptr, "the summer time periods: 'x' is not a valid number", "'x'"},
        {"mess_2000_new.txt", nullptr, 2, 40, " 6.5",
         "' 6.5' is not a valid floating point value (./mess_2000_new.txt, line 2)", "' 6.5'"},
        // The loader reads the hours as a whole number, the map as a number: the map's word is shown.
        {"mess_2000_new.txt", nullptr, 2, 24, "2h", "'2h' is not a valid floating point value (./mess_2000_new.txt, line 2)",
         "'2h'"},
        {"palomar.txt", nullptr, 1, 14, "0.00", "'0.00' is not a valid floating point value (./palomar.txt, line 1)",
         "'0.00'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.text ? std::string(" ") + c.text : ""));
        FreshFolder();
        if (c.content) {
            folder.Put(c.file, c.content);
        } else {
            std::vector<std::string> lines = vcl::SplitText(folder.Get(c.file));
            ASSERT_GE(lines.size(), static_cast<size_t>(c.line));
            std::string& line = lines[static_cast<size_t>(c.line - 1)];
            line.replace(static_cast<size_t>(c.column - 1), std::string(c.text).size(), c.text);
            std::string text;
            for (const auto& l : lines) text += l + "\r\n";
            folder.Put(c.file, text);
        }
        const std::vector<std::string> messages = Run();
        std::string all;
        for (const auto& m : messages) all += m + "\n";
        EXPECT_NE(all.find("\n" + std::string(c.note) + "\n"), std::string::npos) << all;
        const size_t first = all.find(c.bad);
        EXPECT_EQ(all.find(c.bad, first + 1), std::string::npos) << all;
        vcl::SetMessagesInPolish(true);
        for (const auto& m : messages) {
            const std::string polish = vcl::ShownMessage(m);
            for (const char* english : {"the ", " is not ", "could not", "line "})
                EXPECT_EQ(polish.find(english), std::string::npos) << polish;
        }
    }
}

TEST_F(MissingFiles, AUserFileFarBeyondWhatTheListsHoldIsRefusedAndTheProgramGoesOn) {
    FreshFolder();
    std::string big;
    while (big.size() <= 11u * 1024 * 1024) big += "2024 03 05  07:04:09 a date of a long list\r\n";
    folder.Put("lista_dat.txt", big);
    folder.Put("PRIVATE/memo.txt", big);
    const auto messages = Run([] {
        // The start-up went on: the map draws.
        Celvo->Button1Click();
    });
    std::string all;
    for (const auto& m : messages) all += m + "\n";
    EXPECT_NE(all.find("./lista_dat.txt"), std::string::npos) << all;
    EXPECT_NE(all.find("./PRIVATE/memo.txt"), std::string::npos) << all;
    EXPECT_EQ(all.find("The start-up stopped"), std::string::npos) << all;
    // Each named once in a message, with its folder, though two steps of the start-up read the diary.
    for (const auto& m : messages)
        for (const char* name : {"lista_dat.txt", "memo.txt"}) {
            size_t times = 0;
            for (size_t at = m.find(name); at != std::string::npos; at = m.find(name, at + 1)) ++times;
            EXPECT_LE(times, 1u) << name << "\n" << m;
        }
    EXPECT_EQ(folder.Get("lista_dat.txt"), big);
    EXPECT_EQ(folder.Get("PRIVATE/memo.txt"), big);
}

// What the real error box showed: its text, its buttons, and whether its text stands out from
// its background (in its palette and in its picture).
struct TBoxSeen {
    std::string text;
    std::vector<std::string> buttons;
    double contrast = 0;
    bool textPainted = false;
};

double Luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

TBoxSeen Look(QMessageBox* box) {
    TBoxSeen seen;
    seen.text = box->text().toStdString();
    for (QAbstractButton* b : box->buttons()) seen.buttons.push_back(b->text().toStdString());
    QLabel* label = nullptr;
    for (QLabel* l : box->findChildren<QLabel*>())
        if (l->text() == box->text()) label = l;
    if (!label) return seen;
    const QColor text = label->palette().color(QPalette::WindowText);
    const QColor back = box->palette().color(QPalette::Window);
    const double a = Luminance(text), b = Luminance(back);
    seen.contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    // The box as it is painted: the label's area holds pixels of the text's colour.
    const QImage picture = box->grab().toImage();
    const QRect area(label->mapTo(box, QPoint(0, 0)), label->size());
    for (int y = area.top(); y <= area.bottom() && !seen.textPainted; ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue()) < 60) {
                seen.textPainted = true;
                break;
            }
        }
    return seen;
}

TEST_F(MissingFiles, TheErrorBoxShowsItsTextAndButtonInBothModes) {
    // Started through the message loop, as a user starts it, with PRIVATE/horuser.txt missing:
    // the start-up ends with the box, opened over the main window in its night or day colours.
    for (const bool night : {true, false}) {
        SCOPED_TRACE(night ? "night" : "day");
        FreshFolder();
        // The start-up's display mode: the third line chooses the night, the second the day.
        folder.Put("startmax.txt", night ? "0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                                         : "0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        fs::remove(folder.path() / "PRIVATE/horuser.txt");
        fixture::ResetModel();
        std::vector<TBoxSeen> seen;
        int mode = 0;
        {
            static int argc = 1;
            static char name[] = "velmora";
            static char* argv[] = {name, nullptr};
            vcl::TApplication app(argc, argv);
            app.SetErrorBox(nullptr);  // the real box
            shell::CreateWindows(app);
            QTimer look;
            look.setInterval(0);
            QObject::connect(&look, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    if (!box->isVisible()) return;
                    mode = DisplayMode;
                    seen.push_back(Look(box));
                    box->buttons().front()->click();
                } else if (!seen.empty()) {
                    look.stop();
                    Celvo->Close();
                }
            });
            look.start();
            app.Run();
        }
        fixture::ResetModel();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(mode, night ? 1 : 2);
        EXPECT_NE(seen[0].text.find("./PRIVATE/horuser.txt"), std::string::npos) << seen[0].text;
        EXPECT_EQ(seen[0].buttons, std::vector<std::string>{"OK"});
        EXPECT_GE(seen[0].contrast, 4.5);
        EXPECT_TRUE(seen[0].textPainted);
    }
}

// The fields and lists of every window show the marks of focus and selection of the mode the
// start-up set (they are made for it before the start-up runs): the night's dark red under the
// night text, the style's by day, and the style's after a start-up that stopped before it set
// a mode.
TEST_F(MissingFiles, TheFieldsAndListsShowTheMarksOfTheModeTheStartSet) {
    const struct {
        const char* choices;
        const char* missing;
        bool night;
    } cases[] = {{"0\r\n0\r\n1\r\n", nullptr, true},
                 {"0\r\n1\r\n0\r\n", nullptr, false},
                 {"0\r\n0\r\n1\r\n", "cat_mis_65.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choices) + (c.missing ? c.missing : ""));
        FreshFolder();
        folder.Put("startmax.txt", std::string(c.choices) + "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        if (c.missing) fs::remove(folder.path() / c.missing);
        int seen = 0;
        std::set<std::string> off;
        Run([&] {
            const QPalette standard = QApplication::style()->standardPalette();
            for (QWidget* w : QApplication::allWidgets()) {
                if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractItemView*>(w)) continue;
                // The calendar's days are marked in its own colours.
                bool inCalendar = false;
                for (QWidget* p = w->parentWidget(); p && !inCalendar; p = p->parentWidget())
                    inCalendar = p->inherits("QCalendarWidget");
                if (inCalendar) continue;
                ++seen;
                for (QPalette::ColorRole r : {QPalette::Highlight, QPalette::HighlightedText}) {
                    const QColor shown = w->palette().color(QPalette::Active, r);
                    const QColor expected = !c.night                    ? standard.color(QPalette::Active, r)
                                            : r == QPalette::Highlight ? QColor(102, 0, 0)
                                                                       : QColor(255, 0, 0);
                    if (shown != expected) off.insert(std::string(w->metaObject()->className()) + " " + shown.name().toStdString());
                }
            }
        });
        EXPECT_GT(seen, 50);
        EXPECT_TRUE(off.empty()) << off.size() << " marks off, e.g. " << *off.begin();
    }
}

TEST_F(MissingFiles, ASecondProgramOnTheFolderWritesNothing) {
    FreshFolder();
    // The first program: another process holding the folder until this one lets it go.
    int ready[2], hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        ::close(ready[0]);
        ::close(hold[1]);
        const char taken = vcl::TakeFolderLock(folder.path()).Held ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1) ::_exit(2);
        char c;
        while (::read(hold[0], &c, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');

    // This program is the second: it is told, and chooses to start read-only ("Tylko do
    // odczytu": the folder's settings are Polish).
    std::string asked;
    vcl::SetQuestionAnswerer([&asked](const std::string& text, const std::vector<std::string>& answers) {
        asked = text;
        for (size_t k = 0; k < answers.size(); ++k)
            if (answers[k].find("odczytu") != std::string::npos) return static_cast<int>(k);
        return -1;
    });
    const TFiles before = Snapshot(folder.path());
    EXPECT_EQ(shell::ClaimProgramFolder(folder.path()), shell::TFolderClaim::ReadOnly);
    EXPECT_NE(asked.find("już działa"), std::string::npos) << asked;
    EXPECT_NE(asked.find(std::to_string(first)), std::string::npos) << asked;
    // A whole run with saves of every kind: the diary, the user list, the exit's files.
    const auto messages = Run([] {
        controls::SetLines("ListBox11", {" Messier 1"});
        try {
            Celvo->Panel109Click();
        } catch (const vcl::EInOutError&) {
        }
    });
    vcl::SetFolderReadOnly(false);
    EXPECT_EQ(Snapshot(folder.path()), before);
    std::string all;
    for (const auto& m : messages) all += m + "\n";
    EXPECT_NE(all.find("another copy of the program"), std::string::npos) << all;

    // The first one ends: the folder is taken by the next program started on it.
    ::close(hold[1]);
    ::waitpid(first, nullptr, 0);
    EXPECT_EQ(shell::ClaimProgramFolder(folder.path()), shell::TFolderClaim::Own);
    vcl::ReleaseFolderLock();
    // Questions get their first answer again, as the test main sets it.
    vcl::SetQuestionAnswerer([](const std::string&, const std::vector<std::string>&) { return 0; });
}

// A folder whose top may not be written while its PRIVATE folder may: the lock cannot be made
// there, and the program never writes without it. It says why in the settings' language and
// starts read-only; the diary in PRIVATE is then refused and no file changes. (Run in a child
// process as the folder's owner: the user nobody where the test runs as root, who may write
// anywhere.)
TEST_F(MissingFiles, AFolderWhoseLockCannotBeMadeIsOnlyRead) {
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (::geteuid() == 0 && !nobody) GTEST_SKIP() << "as root, needs the user nobody";
    const struct {
        const char* language;
        const char* said;
        const char* answer;
        const char* refused;
    } rows[] = {
        {"polski", "Velmora nie może założyć blokady tego folderu (folderu nie wolno zapisywać)", "Tylko do odczytu",
         "Not saved: ./PRIVATE/memo.txt (the folder's lock cannot be taken"},
        {"english", "Velmora cannot make the lock of this folder (the folder may not be written)", "Start read-only",
         "Not saved: ./PRIVATE/memo.txt (the folder's lock cannot be taken"},
    };
    vcl::ReleaseFolderLock();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        FreshFolder();
        SetSettingsLanguage(row.language);
        folder.Put("PRIVATE/memo.txt", "2024 03 02 notatka\r\n");
        if (nobody) {
            for (const auto& e : fs::recursive_directory_iterator(folder.path()))
                ASSERT_EQ(::lchown(e.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            ASSERT_EQ(::chown(folder.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        ::chmod(folder.path().c_str(), 0555);
        const TFiles before = Snapshot(folder.path());

        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t second = ::fork();
        if (second == 0) {
            ::close(report[0]);
            if (nobody && (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)) ::_exit(2);
            std::string asked;
            vcl::SetQuestionAnswerer([&](const std::string& text, const std::vector<std::string>& answers) {
                asked = text;
                return static_cast<int>(std::find(answers.begin(), answers.end(), row.answer) - answers.begin());
            });
            const shell::TFolderClaim claim = shell::ClaimProgramFolder(folder.path());
            std::string refused;
            try {
                vcl::ReadAllLines("./PRIVATE/memo.txt");
                vcl::WriteAllLines("./PRIVATE/memo.txt", {"2024 03 02 inna notatka"});
            } catch (const vcl::EInOutError& e) {
                refused = e.what();
            }
            const std::string said = std::string(claim == shell::TFolderClaim::ReadOnly ? "R" : "-") + "\n" + asked +
                                     "\n" + refused;
            if (::write(report[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) ::_exit(2);
            ::_exit(0);
        }
        ::close(report[1]);
        std::string said;
        char buffer[512];
        for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
        ::close(report[0]);
        ::waitpid(second, nullptr, 0);
        ::chmod(folder.path().c_str(), 0700);

        EXPECT_EQ(said.substr(0, 2), "R\n") << said;
        EXPECT_NE(said.find(row.said), std::string::npos) << said;
        EXPECT_NE(said.find((folder.path() / vcl::FolderLockName).string()), std::string::npos) << said;
        EXPECT_NE(said.find(row.refused), std::string::npos) << said;
        const TFiles after = Snapshot(folder.path());
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : after)
            if (!before.count(name) || before.at(name) != bytes) changed.push_back(name);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_TRUE(changed.empty()) << changed.front();
    }
    vcl::SetQuestionAnswerer([](const std::string&, const std::vector<std::string>&) { return 0; });
}

// The second program's box tries the lock again while it is shown: when the first program
// ends under it, or what stood in the lock's place is taken away, the box goes and this
// program owns the folder. Something in the lock's place is named, never taken for a free lock.
TEST_F(MissingFiles, TheBoxGoesWhenTheFolderIsFreedUnderIt) {
    FreshFolder();
    const fs::path lock = folder.path() / vcl::FolderLockName;
    // The first program, killed while the box is shown.
    {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t first = ::fork();
        if (first == 0) {
            ::close(ready[0]);
            const char taken = vcl::TakeFolderLock(folder.path()).Held ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char taken = 0;
        ASSERT_EQ(::read(ready[0], &taken, 1), 1);
        ::close(ready[0]);
        ASSERT_EQ(taken, 'y');
        std::string asked;
        vcl::SetQuestionAnswerer([&](const std::string& text, const std::vector<std::string>& answers) {
            asked = text;
            ::kill(first, SIGKILL);
            ::waitpid(first, nullptr, 0);
            return static_cast<int>(answers.size()) - 1;  // "Zakończ", given once the holder is gone
        });
        EXPECT_EQ(shell::ClaimProgramFolder(folder.path()), shell::TFolderClaim::Own);
        EXPECT_NE(asked.find("już działa"), std::string::npos) << asked;
        vcl::ReleaseFolderLock();
    }
    // Things in the lock's place: named in the box; the program ends or runs read-only as
    // chosen, and owns the folder once the thing is taken away while the box is shown.
    folder.Put("target.txt", "x");
    const struct {
        const char* said;
        std::function<void()> make;
    } rows[] = {
        {"katalog", [&] { fs::create_directory(lock); }},
        {"dowiązanie symboliczne", [&] { fs::create_symlink(folder.path() / "target.txt", lock); }},
        {"plik specjalny", [&] { ::mkfifo(lock.c_str(), 0600); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.said);
        for (const char* answer : {"Zakończ", "Tylko do odczytu", "remove"}) {
            std::error_code ec;
            fs::remove_all(lock, ec);
            row.make();
            std::string asked;
            std::vector<std::string> offered;
            vcl::SetQuestionAnswerer([&](const std::string& text, const std::vector<std::string>& answers) {
                asked = text;
                offered = answers;
                if (std::string(answer) == "remove") {
                    std::error_code e;
                    fs::remove_all(lock, e);
                    return 1;
                }
                return static_cast<int>(std::find(answers.begin(), answers.end(), answer) - answers.begin());
            });
            const shell::TFolderClaim claim = shell::ClaimProgramFolder(folder.path());
            vcl::SetFolderReadOnly(false);
            EXPECT_NE(asked.find(row.said), std::string::npos) << asked;
            EXPECT_NE(asked.find(lock.string()), std::string::npos) << asked;
            EXPECT_EQ(offered, (std::vector<std::string>{"Tylko do odczytu", "Zakończ"}));
            EXPECT_EQ(claim, std::string(answer) == "Zakończ"            ? shell::TFolderClaim::Quit
                             : std::string(answer) == "Tylko do odczytu" ? shell::TFolderClaim::ReadOnly
                                                                         : shell::TFolderClaim::Own)
                << answer;
            vcl::ReleaseFolderLock();
        }
    }
    EXPECT_EQ(folder.Get("target.txt"), "x");
    vcl::SetQuestionAnswerer([](const std::string&, const std::vector<std::string>&) { return 0; });
}

// The box of a second program speaks the language of the folder's settings alone (Polish
// where the settings do not say): its text, its answers, and the repeated question when the
// first program does not answer the call to come forward.
TEST_F(MissingFiles, TheSecondProgramsBoxSpeaksTheSettingsLanguage) {
    const struct {
        const char* language;  // line 69 of vm.cfg; nullptr: no vm.cfg
        const char* said;
        const char* notSaid;
        const char* silent;
        std::vector<std::string> answers;
    } rows[] = {
        {"polski", "już działa", "already running", "nie odpowiada", {"Pokaż działający", "Tylko do odczytu", "Zakończ"}},
        {"english", "already running", "już działa", "does not answer", {"Bring it forward", "Start read-only", "Quit"}},
        {nullptr, "już działa", "already running", "nie odpowiada", {"Pokaż działający", "Tylko do odczytu", "Zakończ"}},
    };
    static int argc = 1;
    static char name[] = "velmora";
    static char* argv[] = {name, nullptr};
    vcl::TApplication app(argc, argv);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language ? row.language : "no settings file");
        fixture::WriteCompleteFolder(folder);
        const fs::path settings = folder.path() / "vm.cfg";
        if (row.language) {
            SetSettingsLanguage(row.language);
        } else {
            fs::remove(settings);
        }
        // The first program holds the folder (and answers no call) until this one lets it go.
        int ready[2], hold[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(hold), 0);
        const pid_t first = ::fork();
        if (first == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            const char taken = vcl::TakeFolderLock(folder.path()).Held ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1) ::_exit(2);
            char c;
            while (::read(hold[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        char taken = 0;
        ASSERT_EQ(::read(ready[0], &taken, 1), 1);
        ::close(ready[0]);
        ASSERT_EQ(taken, 'y');

        // Asked to bring the first one forward, then, as it does not answer, to quit.
        std::vector<std::pair<std::string, std::vector<std::string>>> asked;
        vcl::SetQuestionAnswerer([&asked](const std::string& text, const std::vector<std::string>& answers) {
            asked.emplace_back(text, answers);
            return asked.size() == 1 ? 0 : static_cast<int>(answers.size()) - 1;
        });
        EXPECT_EQ(shell::ClaimProgramFolder(folder.path()), shell::TFolderClaim::Quit);
        vcl::SetQuestionAnswerer([](const std::string&, const std::vector<std::string>&) { return 0; });
        ::close(hold[1]);
        ::waitpid(first, nullptr, 0);

        ASSERT_EQ(asked.size(), 2u);
        for (const auto& [text, answers] : asked) {
            EXPECT_NE(text.find(row.said), std::string::npos) << text;
            EXPECT_EQ(text.find(row.notSaid), std::string::npos) << text;
            EXPECT_NE(text.find(std::to_string(first)), std::string::npos) << text;
        }
        EXPECT_EQ(asked[0].second, row.answers);
        EXPECT_EQ(asked[0].first.find(row.silent), std::string::npos) << asked[0].first;
        EXPECT_EQ(asked[1].second, std::vector<std::string>(row.answers.begin() + 1, row.answers.end()));
        EXPECT_NE(asked[1].first.find(row.silent), std::string::npos) << asked[1].first;
    }
}

}  // namespace
