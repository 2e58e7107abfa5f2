// Commands of the running main window that a user meets first: each shows what it promises
// and closes again. The help texts (F1, "POMOC" on the command bar and the left tile, "HELP"
// on the top bar) in the language in force, the eclipse lists after the start-up, the notice
// of a missing occultation file, and the command bar's captions, each clickable where drawn.
#include <gtest/gtest.h>

#include <QRect>

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/window_globals.h"
#include "core/commands.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "planners/planner_windows.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"

namespace {

bool Shown(const char* name) { return controls::IsVisible(name); }

// Every command name the program's code runs by name (RunCommand("...")), with the files that
// ask for it; and the places that run a command whose name is not written out there (a name
// read from a table or a variable), which the names above would miss.
struct TAskedCommands {
    std::map<std::string, std::set<std::string>> names;
    std::vector<std::string> unnamed;
};

TAskedCommands CommandsAskedFor() {
    namespace fs = std::filesystem;
    const fs::path root = VELMORA_SOURCE_DIR;
    const std::regex call(R"re(RunCommand\("([^"]*)"\))re");
    const std::regex anyCall(R"re(\bRunCommand\s*\(|CommandRegistry\(\)\s*\.\s*Run\s*\()re");
    TAskedCommands asked;
    for (const char* folder : {"appearance", "chart", "core", "events", "objects", "office", "planners", "series",
                               "shell", "skymap", "state", "timectl", "vcl"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            const std::string file = fs::relative(entry.path(), root).string();
            for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m)
                asked.names[(*m)[1].str()].insert(file);
            if (file == "core/commands.h") continue;  // the definition of RunCommand
            for (std::sregex_iterator m(source.begin(), source.end(), anyCall), end; m != end; ++m) {
                const size_t at = static_cast<size_t>(m->position());
                const std::string rest = source.substr(at, source.find(')', at) + 1 - at);
                // The keys and menus run the commands the rows of the command table name: the key
                // table the one the registry binds to the key, the menus their entries' rows'.
                const bool rows =
                    (file == "shell/interaction/model/keyboard.cpp" && rest == "RunCommand(command)") ||
                    (file == "shell/interaction/menus.cpp" && rest == "RunCommand(row.Name)");
                if (!std::regex_match(rest, std::regex(R"re(RunCommand\("[^"]*"\))re")) && !rows)
                    asked.unnamed.push_back(file + ": " + rest);
            }
        }
    }
    for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
        if (!row.Own) asked.names[row.Name].insert("shell/interaction/model/command_table.cpp");
    return asked;
}

}  // namespace

class Commands : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        // No prediction file for any site: the occultation commands must say so.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "OCCULT"))
            if (entry.path().filename() != "czytaj.txt") std::filesystem::remove_all(entry.path());
        StartMainWindow();
        Celvo->SetBounds(0, 0, 1920, 1080);
        Celvo->SetBounds(0, 0, 1280, 800);  // from a larger window to a smaller one
    }
    // A key pressed while the map has the keyboard (no field has the focus).
    void MapKey(int key) {
        Celvo->Widget()->setFocus();
        guitest::Key(Celvo->Widget(), key);
    }
    std::string FirstLine(const char* memo) {
        const std::vector<std::string> lines = controls::GetLines(memo);
        return lines.empty() ? "" : lines[0];
    }
};

// The menus, keys, mouse and the other parts run the parts' commands by name: after the
// start-up every name the code asks for has its handler, and none was asked for in vain.
TEST_F(Commands, EveryCommandRunByNameHasAPartThatHandlesIt) {
    const TAskedCommands asked = CommandsAskedFor();
    ASSERT_GE(asked.names.size(), 50u);  // the key table, the menus, the top bar, the mouse, the map's labels
    // Every command is asked for by its name written out, so the list above is complete.
    for (const std::string& call : asked.unnamed) ADD_FAILURE() << call << " runs a command not named there";
    const cmd::TCommandRegistry& registry = cmd::CommandRegistry();
    for (const auto& [name, files] : asked.names) {
        std::string where;
        for (const std::string& file : files) where += " " + file;
        EXPECT_TRUE(registry.Has(name)) << name << " is run by" << where << " but no part registers it";
    }
    EXPECT_TRUE(registry.Unregistered().empty()) << registry.Unregistered().front();
    // The keys that reach other parts' panels run through the registry too.
    for (int key : {Qt::Key_F5, Qt::Key_F5, Qt::Key_F6, Qt::Key_F6}) MapKey(key);
    EXPECT_TRUE(registry.Unregistered().empty());
}

// Every key the window answers and every entry of the MENU, FUNKCJE and ZMIENNE panels runs a
// registered command that carries its caption; the entries stand in the order of the command
// table, and a key runs one command.
TEST_F(Commands, EveryKeyAndMenuEntryRunsARegisteredCommandWithItsCaption) {
    const cmd::TCommandRegistry& registry = cmd::CommandRegistry();
    std::vector<uint16_t> tableKeys;
    for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
        if (row.Key != 0) tableKeys.push_back(row.Key);
    for (uint16_t key : tableKeys) {
        const std::string name = registry.CommandForKey(key);
        EXPECT_TRUE(registry.Has(name)) << "key " << key << " runs \"" << name << "\"";
    }
    EXPECT_EQ(registry.KeyBindings().size(), tableKeys.size());

    const std::pair<const char*, interaction::TMenu> panels[] = {{"Panel339", interaction::TMenu::Main},
                                                                {"Panel318", interaction::TMenu::Functions},
                                                                {"Panel350", interaction::TMenu::Variables}};
    for (const auto& [panelName, menu] : panels) {
        SCOPED_TRACE(panelName);
        auto* panel = dynamic_cast<vcl::TWinControl*>(Find(panelName));
        ASSERT_NE(panel, nullptr);
        std::vector<vcl::TControl*> entries;
        for (vcl::TControl* c : panel->Controls())
            if (dynamic_cast<vcl::TImage*>(c) && c->Width() > 100) entries.push_back(c);  // not the close sign
        std::sort(entries.begin(), entries.end(), [](vcl::TControl* a, vcl::TControl* b) {
            return std::pair(a->Left(), a->Top()) < std::pair(b->Left(), b->Top());
        });
        std::vector<std::string> shown, listed;
        for (vcl::TControl* entry : entries) {
            const std::string command = entry->Name + "Click";
            shown.push_back(command);
            EXPECT_TRUE(registry.Has(command)) << command;
            const cmd::TCommandInfo* info = registry.Info(command);
            ASSERT_NE(info, nullptr) << command << " has no caption";
            EXPECT_FALSE(info->Polish.empty() || info->English.empty()) << command;
        }
        for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
            if (row.Menu == menu) listed.push_back(row.Name);
        EXPECT_EQ(shown, listed);
    }
}

TEST_F(Commands, HelpShowsInTheLanguageInForceAndClosesAgain) {
    for (const char* language : {"polski", "english"}) {
        if (UiLanguage != language) Celvo->Label221Click();  // F4
        ASSERT_EQ(UiLanguage, language);
        const bool polish = UiLanguage == "polski";
        SCOPED_TRACE(language);

        // F1: the program help, with its title picture; Esc closes it.
        MapKey(Qt::Key_F1);
        ASSERT_TRUE(Shown("Panel375"));
        EXPECT_TRUE(Find("Memo29")->Widget()->isVisibleTo(Celvo->Widget()));
        EXPECT_EQ(FirstLine("Memo29"), polish ? "VELMORA - POMOC PROGRAMU" : "VELMORA - PROGRAM HELP");
        EXPECT_GT(Find("Panel375")->Height(), 300);
        EXPECT_GE(Find("Panel375")->Top(), 0);  // its title inside the window
        EXPECT_LE(Find("Panel375")->Top() + Find("Panel375")->Height(), Celvo->ClientHeight());
        MapKey(Qt::Key_Escape);
        EXPECT_FALSE(Shown("Panel375"));

        // The help text: from the command bar, the left tile and the top bar; the same
        // command, Esc or a double click closes it.
        const std::string title = polish ? "VELMORA - POMOC" : "VELMORA - HELP";
        for (const char* opener : {"Label73", "Panel279", "Panel451"}) {
            SCOPED_TRACE(opener);
            ClickOn(opener);
            ASSERT_TRUE(Shown("Memo4"));
            EXPECT_EQ(FirstLine("Memo4"), title);
            EXPECT_GT(Find("Memo4")->Width(), 400);
            ClickOn(opener);
            EXPECT_FALSE(Shown("Memo4"));
        }
        ClickOn("Label73");
        MapKey(Qt::Key_Escape);
        EXPECT_FALSE(Shown("Memo4"));
        ClickOn("Label73");
        vcl::TControl* memo = Find("Memo4");
        guitest::DoubleClick(static_cast<QWidget*>(memo->Widget()->findChild<QWidget*>("qt_scrollarea_viewport")),
                             QPoint(20, 20));
        EXPECT_FALSE(Shown("Memo4"));
    }
}

// The start-up sets the lists to fill quietly at every activation; the commands the user
// gives still show them.
TEST_F(Commands, EclipseListsOpenFromEveryCommandAfterStartUp) {
    for (const char* opener : {"Panel285", "Panel286", "Image107", "Image108", "Image166", "Image167"}) {
        SCOPED_TRACE(opener);
        ClickOn(opener);
        ASSERT_TRUE(Shown("Panel240"));
        EXPECT_FALSE(controls::GetLines("ListBox14").empty());
        ClickOn("Panel241");  // "Zamknij"
        EXPECT_FALSE(Shown("Panel240"));
    }
}

// Without a prediction file the program makes the year's file for the site (here 2024, the
// displayed year) when the occultations are asked for; when it cannot (the star catalogue
// gone), the notice names the file it looked for and closes on a click.
TEST_F(Commands, OccultationsWithoutAFileThatCannotBeMadeNameTheFileLookedFor) {
    std::filesystem::remove(folder.path() / "cat_mis_65.txt");
    for (const char* opener : {"Panel287", "Label126"}) {
        SCOPED_TRACE(opener);
        ClickOn(opener);
        ASSERT_TRUE(Shown("Panel213"));
        EXPECT_EQ(controls::GetText("Label347"), "./OCCULT/" + SiteFileKey + "_2024.txt");
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "OCCULT" / (SiteFileKey + "_2024.txt")));
        EXPECT_NE(controls::GetText("Label338"), "");
        EXPECT_EQ(controls::GetText("Label338").find('%'), std::string::npos);  // the progress text is gone
        EXPECT_NE(controls::GetText("Label346").find("czytaj.txt"), std::string::npos);
        for (const char* line : {"Label338", "Label347", "Label340", "Label346"}) {
            vcl::TControl* label = Find(line);
            EXPECT_TRUE(label->Visible()) << line;
            EXPECT_LE(label->Left() + label->Width(), Find("Panel213")->Width()) << line << " runs off the notice";
        }
        ClickOn("Label346");  // a click anywhere on it closes it
        EXPECT_FALSE(Shown("Panel213"));
    }
}

// The occultation window is laid out and read once per showing: an error box over it (a
// month that is no number) gives it back with what the user typed, and the field's error
// caption stands inside the command panel in either language.
TEST_F(Commands, TheOccultationWindowKeepsWhatWasTypedAfterItsErrorBox) {
    int step = 0;
    std::string month;
    vcl::TTimer script(Efemerydy);
    script.SetInterval(10);
    script.OnTimer = [&] {
        if (!Efemerydy->Visible()) return;
        if (step++ == 0) {
            Efemerydy->Edit3->SetText("abc");
            Efemerydy->Button2Click();  // the conversion's box, then the window again
            return;
        }
        script.SetEnabled(false);
        month = Efemerydy->Edit3->Text();
        Efemerydy->Button1Click();
    };
    script.SetEnabled(true);
    ClickOn("Label126");
    EXPECT_EQ(month, "abc");
    ASSERT_EQ(errors.entries.size(), 1u);
    const auto rect = [](const vcl::TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
    for (const char* word : {"Błąd", "Error"}) {
        Efemerydy->Label17->SetCaption(word);
        EXPECT_LE(Efemerydy->Label17->Left() + Efemerydy->Label17->Width(), Efemerydy->Panel4->Width()) << word;
        EXPECT_GE(Efemerydy->Label17->Left(), 0) << word;
        EXPECT_GE(Efemerydy->Label17->Top(), 0) << word;
        // It reads as the error of the whole date: it spans both the month's and the day's
        // fields, not the day's alone.
        for (const vcl::TControl* field : {static_cast<const vcl::TControl*>(Efemerydy->Edit3),
                                           static_cast<const vcl::TControl*>(Efemerydy->Edit4)})
            EXPECT_TRUE(Efemerydy->Label17->Left() < field->Left() + field->Width() &&
                        field->Left() < Efemerydy->Label17->Left() + Efemerydy->Label17->Width())
                << word << " does not reach over " << field->Name;
        for (const vcl::TControl* other : {static_cast<const vcl::TControl*>(Efemerydy->Label2),
                                           static_cast<const vcl::TControl*>(Efemerydy->Label3),
                                           static_cast<const vcl::TControl*>(Efemerydy->Edit3),
                                           static_cast<const vcl::TControl*>(Efemerydy->Edit4)})
            EXPECT_FALSE(rect(Efemerydy->Label17).intersects(rect(other))) << word << " and " << other->Name;
    }
}

TEST_F(Commands, OccultationsOfASiteWithoutAFileOpenWithTheYearFileMadeForIt) {
    const std::filesystem::path made = folder.path() / "OCCULT" / (SiteFileKey + "_2024.txt");
    bool shown = false;
    std::string source;
    int lines = 0;
    vcl::TTimer script(Efemerydy);
    script.SetInterval(10);
    script.OnTimer = [&] {
        // The window opens once the file is made (the timer runs meanwhile too).
        if (!Efemerydy->Visible()) return;
        script.SetEnabled(false);
        shown = true;
        source = Efemerydy->SourcePath;
        lines = Efemerydy->ListBox1->Count();
        Efemerydy->Button1Click();
    };
    script.SetEnabled(true);
    ClickOn("Label126");
    EXPECT_TRUE(shown);
    EXPECT_EQ(source, "./OCCULT/" + SiteFileKey + "_2024.txt");
    EXPECT_GT(lines, 4 + 100);  // a year of events at the default site
    EXPECT_FALSE(Shown("Panel213"));
    ASSERT_TRUE(std::filesystem::exists(made));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();

    // A click on the notice while the file is made stops it: no window, and the notice goes.
    std::filesystem::remove(made);
    shown = false;
    script.SetEnabled(false);
    vcl::TTimer stop(Celvo);
    stop.SetInterval(10);
    stop.OnTimer = [&] {
        stop.SetEnabled(false);
        EXPECT_TRUE(Shown("Panel213"));
        EXPECT_NE(controls::GetText("Label338").find('%'), std::string::npos);
        EXPECT_EQ(controls::GetText("Label347"), "./OCCULT/" + SiteFileKey + "_2024.txt");
        ClickOn("Label346");
    };
    stop.SetEnabled(true);
    ClickOn("Label126");
    EXPECT_FALSE(Efemerydy->Visible());
    EXPECT_FALSE(Shown("Panel213"));
    EXPECT_NE(controls::GetText("Label346").find("czytaj.txt"), std::string::npos);
}

// Each caption of the command bar answers where it is drawn: at the middle of its text the
// bar hands the click to that caption's own label, and no two captions overlap.
TEST_F(Commands, CommandBarCaptionsAreClickableWhereTheyAreDrawn) {
    auto* bar = dynamic_cast<vcl::TWinControl*>(Find("Panel1"));
    ASSERT_NE(bar, nullptr);
    const char* const commands[] = {"Label23",  "Label65",  "Label42",  "Label1",   "Label101", "Label45",  "Label73",
                                    "Label184", "Label6",   "Label7",   "Label160", "Label165", "Label126", "Label136",
                                    // the second row
                                    "Label67",  "Label102", "Label66",  "Label51",  "Label52",  "Label48",  "Label64",
                                    "Label238", "Label192", "Label237", "Label142", "Label191", "Label190", "Label186",
                                    "Label163", "Label134", "Label324"};
    std::vector<QRect> drawn;
    for (const char* name : commands) {
        auto* label = dynamic_cast<vcl::TLabel*>(Find(name));
        ASSERT_NE(label, nullptr) << name;
        const QFontMetrics metrics(label->Font.ToQFont());  // the font the caption is painted in
        const int textWidth = metrics.horizontalAdvance(QString::fromStdString(label->Caption()));
        EXPECT_GE(label->Width(), textWidth) << name;
        const QRect r(label->Left(), label->Top(), textWidth, label->Height());
        for (const QRect& other : drawn) EXPECT_FALSE(r.intersects(other)) << name << " overlaps a caption before it";
        drawn.push_back(r);
        for (int x : {r.left() + 1, r.center().x(), r.right() - 1}) {
            QWidget* hit = label->Widget()->parentWidget()->childAt(QPoint(x, r.center().y()));
            EXPECT_EQ(hit, label->Widget()) << name << " at x " << x;
        }
    }
    // "stopeR" opens the stopwatch, "palOmar" FUNKCJE: each from the middle of its word.
    ClickOn("Label1");
    EXPECT_TRUE(Shown("Panel14"));
    EXPECT_FALSE(Shown("Panel318"));
}
