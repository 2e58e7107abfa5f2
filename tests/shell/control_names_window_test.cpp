// Every control name the program's code uses is carried by a control of the real windows.
// The names come from the code itself: the theme's assignment table as the program expands
// it, and every quoted control name in the sources of the parts (hint, caption and handler
// tables, the Esc and key-routing lists, the commands that show, hide or fill a control by
// name). A command that shows a control nobody made does nothing for the user, so such a
// name fails here; the few names the windows never carry by design are listed below with
// their reasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "appearance/model/theme_table.h"
#include "shell/celvo.h"
#include "skymap/model/display_flags.h"
#include "state/control_store.h"
#include "state/globals.h"
#include "core/window_globals.h"
#include "vcl/gui/stdctrls.h"
#include "shell/celvo_controls.h"
#include "tests/shell/shipped_window.h"

namespace {

namespace fs = std::filesystem;

// The folders whose code names controls (the Qt-free models and their windows).
const char* const kCodeFolders[] = {"state",      "core",  "skymap",   "timectl", "objects", "events",
                                    "appearance", "chart", "planners", "office",  "shell"};

// A whole quoted literal that is a control name, with an optional window in front.
const std::regex kControlName(
    R"re("((?:[A-Z][A-Za-z]+\.)?(?:Panel|Label|Edit|Memo|Image|ListBox|CheckBox|RadioButton|SpinEdit|ComboBox|Shape|GroupBox|MonthCalendar)[0-9]+)")re");

// The source with its comments blanked out (strings and characters kept), so that a name
// quoted in a comment does not count as a use.
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    enum { Code, Line, Block, String, Char } state = Code;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/') state = Line;
            else if (c == '/' && next == '*') state = Block;
            else {
                if (c == '"') state = String;
                if (c == '\'') state = Char;
                out += c;
            }
            break;
        case Line:
            if (c == '\n') {
                state = Code;
                out += c;
            }
            break;
        case Block:
            if (c == '*' && next == '/') {
                state = Code;
                ++i;
            }
            break;
        case String:
        case Char:
            out += c;
            if (c == '\\') {
                out += next;
                ++i;
            } else if ((state == String && c == '"') || (state == Char && c == '\'')) {
                state = Code;
            }
            break;
        }
    }
    return out;
}

// Every control name quoted in the code, with the first file that quotes it.
std::map<std::string, std::string> NamesInCode() {
    std::map<std::string, std::string> names;
    const fs::path root(VELMORA_SOURCE_DIR);
    for (const char* folder : kCodeFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string code = WithoutComments(text.str());
            for (std::sregex_iterator m(code.begin(), code.end(), kControlName), end; m != end; ++m)
                names.emplace((*m)[1].str(), fs::relative(entry.path(), root).string());
        }
    }
    return names;
}

// Names the code uses that no window carries, each list with its reason.
struct TAbsentNames {
    const char* Reason;
    std::set<std::string> Names;
};

const std::vector<TAbsentNames>& AbsentNames() {
    static const std::vector<TAbsentNames> lists = {
        {"named only by rows of the colour, caption or layout tables; nothing the user does shows them and no part "
         "of the program gives them a place or a use, so no window makes them and those rows do nothing",
         {
        "Edit23", "Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Image102", "Image103", "Image110",
        "Image111", "Image112", "Image122", "Image123", "Image124", "Image370", "Image371", "Image379", "Image380",
        "Image381", "Image382", "Image388", "Image78", "Label103", "Label104", "Label105", "Label106", "Label107",
        "Label111", "Label113", "Label169", "Label170", "Label171", "Label187", "Label210", "Label215", "Label219", "Label220",
        "Label224", "Label225", "Label257", "Label259", "Label260", "Label327", "Label328", "Label330", "Label331",
        "Label332", "Label333", "Label335", "Label336", "Label37", "Label38", "Label386", "Label389", "Label39",
        "Label410", "Label411", "Label412", "Label413", "Label414", "Label415", "Label416", "Label417", "Label418",
        "Label429", "Label430", "Label446", "Label447", "Label448", "Label449", "Label451", "Label452", "Label467",
        "Label478", "Label480", "Label482", "Label484", "Label486", "Label488", "Label489", "Label49", "Label496",
        "Label507", "Label508", "Label510", "Label539", "Label540", "Label545", "Label551", "Label552", "Label553",
        "Label575", "Label576", "Label592", "Label593", "Label623", "Label63", "Label638", "Label662",
        "Label663", "Label665", "Label667", "Label686", "Label691", "Label692", "Label693", "Label694", "Label699",
        "Label700", "Label712", "Label713", "Label716", "Label717", "Label718", "Label719", "Label720", "Label721",
        "Label722", "Label727", "Label728", "Label731", "Label735", "Label742", "Label746", "Label747", "Label748",
        "Label75", "Label80", "Label92", "Label93", "Label96", "Panel334", "Panel336", "Panel37", "Panel407",
        "Panel83", "Panel95",
         }},
        {"not made yet: a part of the program names each of these for a use (a caption, a hint, a layout rule, an "
         "indicator or a read-out) but no window makes it, so that use does nothing; left to be made",
         {
        "CheckBox81", "ComboBox1", "Edit73", "Edit74", "Image125", "Image136", "Image137", "Image203", "Image216",
        "Image228", "Image251", "Image260", "Image272", "Image273", "Image276", "Image349", "Image372", "Image373",
        "Image374", "Image385", "Image386", "Image39", "Image391", "Image392", "Image40", "Image407", "Image408",
        "Image49", "Image58", "Image63", "Image65", "Image67", "Image88", "Label102", "Label108", "Label134",
        "Label139", "Label140", "Label142", "Label163", "Label166", "Label168", "Label185", "Label186", "Label188",
        "Label190", "Label191", "Label192", "Label228", "Label230", "Label231", "Label232", "Label233", "Label234",
        "Label235", "Label236", "Label240", "Label241", "Label242", "Label248", "Label249", "Label250", "Label384",
        "Label46", "Label48", "Label51", "Label52", "Label591", "Label64", "Label653", "Label654", "Label655",
        "Label656", "Label659", "Label66", "Label660", "Label661", "Label67", "Label709", "Label711", "Label714",
        "Label715", "Label732", "Label733", "Label734", "Memo19", "Memo26", "Memo7", "Panel108", "Panel128",
        "Panel139", "Panel256", "Panel321", "Panel326", "Panel398", "Panel417", "Panel461", "Panel462",
         }},
        {"second lamps of a state that one lamp already shows (Shape11 beside \"12 mag\" for the deep stars, "
         "Shape52 on the \"Night/Day\" tile for day mode), and a lamp lit always whatever the user does: the "
         "lamp table colours them, but a second lamp or one that never changes tells the user nothing",
         {"Shape46", "Shape53", "Shape95"}},
        {"work lists the program fills and reads but never shows: the office link captions kept beside their "
         "addresses, the diary's lines while a day's notes are replaced and its list while it is read and saved back; "
         "the control store holds their lines, so each use works without a control",
         {"Label491", "Label492", "Label493", "Label497", "Label498", "Label499", "Label500", "Label501", "Label502",
          "Label503", "ListBox38", "Memo18"}},
        {"pictures of the top bar whose place the bar gives to captioned tiles that run the same handlers: "
         "\"__\" (Panel454) minimises, \"MENU\" (Panel439), \"Map\" (Panel448), \"H\" (Panel455), \"B\" "
         "(Panel441, the office), \"A\" (Panel440, the news), and \">Real Sky\"/\">Unreal Sky\" "
         "(Panel450/Panel449) flip the sky mode that Label324 and its picture Image99 would offer",
         {"Image241", "Image242", "Image318", "Image85", "Image59", "Image337", "Label324", "Image99"}},
    };
    return lists;
}

const TAbsentNames* ListedAbsent(const std::string& name) {
    for (const TAbsentNames& list : AbsentNames())
        if (list.Names.count(name)) return &list;
    return nullptr;
}

}  // namespace

class ControlNames : public ShippedFolderWindow {};

TEST_F(ControlNames, EveryNameTheCodeUsesIsAControlOfTheRunningWindows) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);

    std::map<std::string, std::string> names = NamesInCode();
    ASSERT_GT(names.size(), 1000u) << "the sources were not found under " << VELMORA_SOURCE_DIR;
    // A row of the theme may name the captions on a panel that carry no name of their own
    // ("Panel10/captions"): the panel is the control it names.
    for (const appearance::TThemeAssignment& a : appearance::ThemeAssignments()) {
        const std::string selector = "/captions";
        const bool captions = a.Control.size() > selector.size() &&
                              a.Control.compare(a.Control.size() - selector.size(), selector.size(), selector) == 0;
        if (captions)
            names.emplace(a.Control.substr(0, a.Control.size() - selector.size()),
                          "the theme's assignment table, the captions on it");
        else names.emplace(a.Control, "the theme's assignment table");
    }

    // A plain name is a control of any window (the other windows' own code names their
    // controls without the window); a name with a window in front must be that window's.
    auto carried = [](const std::string& name) {
        const auto dot = name.find('.');
        if (dot != std::string::npos) {
            const std::string window = name.substr(0, dot);
            vcl::TForm* form = window == "Celvo" ? Celvo : shell::FormNamed(window);
            return form && vcl::FindControl(*form, name.substr(dot + 1)) != nullptr;
        }
        for (const char* window : {"Celvo", "Efemerydy", "PrzegZak", "Saturn", "Widok", "Roczna", "Annular", "Mapa",
                                   "EDYT", "DSO", "Kartot", "Notatnik"})
            if (vcl::TForm* form = shell::FormNamed(window); form && vcl::FindControl(*form, name)) return true;
        return false;
    };

    std::string missing;
    int count = 0;
    for (const auto& [name, where] : names) {
        if (ListedAbsent(name) || carried(name)) continue;
        missing += "  " + name + " (" + where + ")\n";
        ++count;
    }
    EXPECT_EQ(count, 0) << "names used by the code that no control carries:\n" << missing;

    // The lists stay true: each name is really absent, and really used.
    for (const TAbsentNames& list : AbsentNames())
        for (const std::string& name : list.Names) {
            EXPECT_FALSE(carried(name)) << name << " is made now: take it off the list";
            EXPECT_TRUE(names.count(name)) << name << " is no longer used: take it off the list";
        }
}

// The lamps made in the bars show their switches once the map is redrawn: "Night/Day" lit in
// day mode, the night-visibility icon's lamp in that mode, and a press on the "Reverse" lamp
// turns the map upside down as its tile does.
TEST_F(ControlNames, TheLampsOfTheBarsFollowTheirSwitches) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    auto colour = [&](const char* name) -> int32_t {
        const auto* lamp = dynamic_cast<const vcl::TShape*>(Find(name));
        return lamp ? static_cast<int32_t>(lamp->Brush.Color()) : -1;
    };
    const struct {
        const char* Lamp;
        std::function<void()> Switch;
        int32_t On;
    } cases[] = {
        {"Shape52", [] { Celvo->Panel444Click(); Celvo->Label178Click(); }, skymap::LampOn},
        {"Shape50", [] { Celvo->Image70Click(); }, skymap::LampOn},
        {"Shape89",
         [&] {
             vcl::TControl* lamp = Find("Shape89");
             ASSERT_TRUE(lamp && lamp->OnMouseDown);
             lamp->OnMouseDown(vcl::mbLeft, {}, 2, 2);
         },
         skymap::LampUpsideDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lamp);
        Celvo->Button1Click();
        EXPECT_EQ(colour(c.Lamp), skymap::LampOff);
        c.Switch();
        Celvo->Button1Click();
        EXPECT_EQ(colour(c.Lamp), c.On);
    }
    EXPECT_EQ(UpsideDownMap, 1);
}

// The notices made in the main window show what their code writes and answer a click: the
// diary's alarm for today comes up at start with the words of its line and a click closes
// it; the centre under the horizon brings up its notice, whose last line finds the centred
// object's next rise, transit and set.
TEST_F(ControlNames, TheNoticesShowTheirTextsAndAnswerAClick) {
    CopyShippedFolder();
    std::ofstream(folder.path() / "PRIVATE" / "memo.txt") << "2024-03-01  ALARM yesterday\n"
                                                           << "2024-03-02  ALARM Mars close to the Moon\n";
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    auto* alarm = dynamic_cast<vcl::TPanel*>(Find("Panel416"));
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->Visible());
    EXPECT_EQ(alarm->Caption(), "ALARM Mars close to the Moon");
    ASSERT_TRUE(alarm->OnClick);
    alarm->OnClick();
    EXPECT_FALSE(alarm->Visible());

    ChartOnRiseSet = 0;  // the rise and set times only, no chart window over the test
    ViewAltitude = -20;
    Celvo->Button1Click();
    ASSERT_TRUE(Find("Panel119") && Find("Panel119")->Visible());
    auto* under = dynamic_cast<vcl::TLabel*>(Find("Label211"));
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->Visible());
    EXPECT_EQ(under->Caption(), UiLanguage == "english" ? "Object is below the horizon" : "Obiekt jest pod horyzontem");
    Controls().SetText("Label68", "");
    vcl::TControl* daily = Find("Label622");
    ASSERT_TRUE(daily && daily->OnClick);
    daily->OnClick();
    EXPECT_NE(Controls().GetText("Label68"), "");
}
