// Every control name the program's code uses is carried by a control of the real windows.
// The names come from the code itself: the theme's assignment table as the program expands
// it, and every quoted control name in the sources of the parts (hint, caption and handler
// tables, the Esc and key-routing lists, the commands that show, hide or fill a control by
// name). A command that shows a control nobody made does nothing for the user, so such a
// name fails here; the few names the windows never carry by design are listed below with
// their reasons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "appearance/model/theme_table.h"
#include "shell/celvo.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/redraw_state.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "core/window_globals.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/textfile.h"
#include "vcl/gui/forms.h"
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
        "Edit23", "Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit73", "Edit74", "Image102",
        "Image103", "Image110",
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
        "Label700", "Label716", "Label717", "Label718", "Label719", "Label720", "Label721",
        "Label722", "Label727", "Label728", "Label731", "Label735", "Label742", "Label746", "Label747", "Label748",
        "Label75", "Label80", "Label92", "Label93", "Label96", "Panel334", "Panel336", "Panel37", "Panel407",
        "Panel83", "Panel95", "Panel139", "Panel321", "Panel398",
         }},
        {"commands of the bottom bar Panel1 that its width at 1280 pixels cannot hold beside the captions it "
         "shows; each runs its handler from a control that is made: the object-layer icons Image11 (names), "
         "Image13 (Flamsteed), Image16 (IC), Image17 (Caldwell), Image92 (planets), Image31 (distance), Image36 "
         "(horizon profile), Image35 (user list), Image34 (user objects), Image51 (constellation lines), the "
         "FUNKCJE entries Image235 (object layers), Image170 (Saturn) and Image159 (thanks), and the top bar's "
         "\"Clear\" (Panel442); \"#ciemne\" (Label102) does nothing at all",
         {"Label51", "Label52", "Label48", "Label64", "Label142", "Label163", "Label186", "Label190", "Label191",
          "Label192", "Label66", "Label134", "Label185", "Label67", "Label102"}},
        {"pictures whose command a made control runs in the same panel family: the left column's FUNKCJE "
         "(Image138) for Image203, the limits panel's \"ZAPISZ USTAWIENIA\" (Panel393) for Image228, the "
         "settings panel's colour editing (Image171) for Image349, the key J and FUNKCJE's Saturn entry "
         "(Image170) for the Jupiter and Saturn icons Image39 and Image40, the time panel's anchors "
         "\"Sł.\" and \"Księżyc\" (Label570, Label571) for the anchor pictures Image272 and Image273",
         {"Image203", "Image228", "Image349", "Image39", "Image40", "Image272", "Image273"}},
        {"decorations with no content or use of their own: the ornament strip Image67 and the strips "
         "Panel108, Panel256 and Panel326 that the display mode shows and hides but no part gives a size, "
         "caption or content",
         {"Image67", "Panel108", "Panel256", "Panel326"}},
        {"named only by layout rules: the pictures and captions of a navigation-panel design the window does "
         "not use (its read-outs are Label453 and Label458-461), the frame Panel128, the box Panel417 and the "
         "memo Memo7 that only a click on itself hides; and ComboBox1, which the layout parks at left -200, off "
         "the window",
         {"Image125", "Image276", "Image372", "Image373", "Image374", "Image385", "Image386", "Image391", "Image392",
          "Image407", "Image408", "Label732", "Label733", "Label734", "Panel128", "Panel417", "Memo7", "ComboBox1"}},
        {"hint rows with no control behind them: the sticky rows of rise, transit and set (the jumps are "
         "Label650-652 on Panel426), two \"Zamknij ten panel\" rows that no part gives a panel, and the caption "
         "\"Nazwa do zakryć i AV\" of a settings field that no part makes",
         {"Label653", "Label655", "Label656", "Label659", "Label660", "Label661", "Image216", "Image251",
          "Label188"}},
        {"values the program writes and reads through the control store but never shows: the constellation "
         "layer's last point (Label139, Label140), the date line the chart generator copies onto its page (Label591; "
         "the footer shows it on the map), the scale (Label384; the navigation panel's Label453 shows it), the "
         "redraw's list of drawn objects that the information click searches (Memo26) and the star notes "
         "loaded with the language (Memo19)",
         {"Label139", "Label140", "Label591", "Label384", "Memo26",
          "Memo19"}},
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
         "(Panel441, the office), \"A\" (Panel440, the news), \"HELP\" (Panel451) for Image136, "
         "\"Night/Day\" (Panel444) for Image88, \"Clear\" (Panel442) for Image49, "
         "\"Reverse\" (Panel452) for Image260, and \">Real Sky\"/\">Unreal Sky\" (Panel450/Panel449) flip the "
         "sky mode that Label324 and its picture Image99 would offer",
         {"Image241", "Image242", "Image318", "Image85", "Image59", "Image337", "Label324", "Image99", "Image136",
          "Image88", "Image49", "Image260"}},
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
            vcl::TForm* form = window == "Celvo" ? Celvo : vcl::Application->FormNamed(window);
            return form && vcl::FindControl(*form, name.substr(dot + 1)) != nullptr;
        }
        for (const char* window : {"Celvo", "Efemerydy", "PrzegZak", "Saturn", "Widok", "Roczna", "Annular", "Mapa",
                                   "EDYT", "DSO", "Kartot", "Notatnik"})
            if (vcl::TForm* form = vcl::Application->FormNamed(window); form && vcl::FindControl(*form, name)) return true;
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

// Lines handed over (moved, not copied) reach what copied lines reach: a memo of the main
// window, a memo of another window and the store of a name no window carries; the news
// lines the start-up keeps are the news file's lines.
TEST_F(ControlNames, LinesHandedOverReachTheControlOrTheStore) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    const std::vector<std::string> news = vcl::ReadAllLines("./aktu.txt");
    ASSERT_GT(news.size(), 100u);
    EXPECT_EQ(controls::GetLines("Memo18"), news);
    for (const char* name : {"Memo1", "Mapa.Memo1", "Memo18"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = {"pierwsza", "druga \xC5\x82\xC4\x85ka", ""};
        std::vector<std::string> handed = lines;
        controls::SetLines(name, std::move(handed));
        EXPECT_EQ(controls::GetLines(name), lines);
    }
    EXPECT_TRUE(vcl::FindControl(*Celvo, "Memo1"));
    EXPECT_EQ(ControlStore().Lines["Memo18"].size(), 3u);
    EXPECT_EQ(ControlStore().Lines.count("Memo1"), 0u);  // the memo took them, not the store
}

// The lamps made in the bars show their switches once the map is redrawn: "Night/Day" lit in
// day mode, the night-visibility icon's lamp in that mode, and a press on the "Reverse" lamp
// turns the map upside down as its tile does.
// The last controls the code names are made where they belong and do what they are for: the
// top bar's GoTo picture opens the GoTo panel under the pointer (with the window's edges in
// touch) and on a click; the map-click switch of the settings stops a press from moving the
// map; the night and day pictures of the "Night/Day" tile follow the mode; the Moon's raw
// numbers show on the fonts panel.
TEST_F(ControlNames, TheLastControlsShowWhereTheyBelongAndAct) {
    CopyShippedFolder();
    StartMainWindow();
    auto* goTo = Find("Image137");
    ASSERT_NE(goTo, nullptr);
    EXPECT_EQ(goTo->Parent(), Find("Panel140"));
    goTo->SetVisible(true);
    controls::SetChecked("CheckBox80", true);
    controls::SetVisible("Panel317", false);
    ASSERT_TRUE(goTo->OnMouseMove);
    goTo->OnMouseMove({}, goTo->Width() / 2, goTo->Height() / 2);
    EXPECT_TRUE(controls::IsVisible("Panel317"));
    controls::SetVisible("Panel317", false);
    goTo->OnClick();
    EXPECT_TRUE(controls::IsVisible("Panel317"));

    auto* noClicks = dynamic_cast<vcl::TCheckBox*>(Find("CheckBox81"));
    ASSERT_NE(noClicks, nullptr);
    EXPECT_EQ(noClicks->Parent(), Find("Panel10"));
    Celvo->Button1Click();
    const double ra = CentreRA, dec = CentreDec;
    noClicks->SetChecked(true);
    Celvo->FormMouseDown(vcl::mbLeft, {}, 100, MapCentreY + 100);
    EXPECT_EQ(CentreRA, ra);
    EXPECT_EQ(CentreDec, dec);
    noClicks->SetChecked(false);
    Celvo->FormMouseDown(vcl::mbLeft, {}, 100, MapCentreY + 100);
    EXPECT_NE(CentreRA, ra);

    for (const bool day : {false, true}) {
        if (day) {
            Celvo->Panel444Click();
            Celvo->Label178Click();
        }
        Celvo->Button1Click();
        EXPECT_EQ(Find("Image63")->Visible(), !day);
        EXPECT_EQ(Find("Image65")->Visible(), day);
        EXPECT_EQ(Find("Image63")->Parent(), Find("Panel444"));
    }

    for (const char* label : {"Label241", "Label242", "Label249", "Label250"})
        EXPECT_EQ(Find(label)->Parent(), Find("Panel112")) << label;
    Celvo->Button51Click();  // the Moon computed
    EXPECT_EQ(dynamic_cast<vcl::TLabel*>(Find("Label241"))->Caption().rfind("Dec  : ", 0), 0u);
    EXPECT_EQ(dynamic_cast<vcl::TLabel*>(Find("Label250"))->Caption().rfind("delktopo :  ", 0), 0u);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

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

// The information cross's lamp on the navigation panel shows its picture while a click at the
// map centre opens the descriptions (the cross kept by the settings), and only then.
TEST_F(ControlNames, TheInformationCrossLampShowsOnlyWithTheDescriptionsCross) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    auto* lamp = dynamic_cast<vcl::TImage*>(Find("Image58"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Parent(), Find("Panel274"));
    EXPECT_FALSE(lamp->Picture.Empty());
    for (int mode : {1, 2, 0, 1}) {
        SCOPED_TRACE(mode);
        CrossMode = mode;
        Celvo->Button1Click();
        EXPECT_EQ(lamp->Visible(), mode == 1);
    }
    CrossMode = 0;
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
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
    controls::SetText("Label68", "");
    vcl::TControl* daily = Find("Label622");
    ASSERT_TRUE(daily && daily->OnClick);
    daily->OnClick();
    EXPECT_NE(controls::GetText("Label68"), "");
}

// The diary's alarm and the start-up tips come up together and both stay readable: the
// alarm stands above the tips, neither over the other, at every size the layout gives.
TEST_F(ControlNames, TheAlarmStandsClearOfTheStartUpTips) {
    CopyShippedFolder();
    std::ofstream(folder.path() / "PRIVATE" / "memo.txt") << "2024-03-02  ALARM Mars close to the Moon\n";
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    vcl::TControl* alarm = Find("Panel416");
    vcl::TControl* tips = Find("Panel351");
    ASSERT_TRUE(alarm && tips);
    EXPECT_TRUE(alarm->Visible());
    tips->Show();
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Celvo->SetBounds(0, 0, width, height);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QRect a(alarm->Left(), alarm->Top(), alarm->Width(), alarm->Height());
        const QRect t(tips->Left(), tips->Top(), tips->Width(), tips->Height());
        EXPECT_FALSE(a.intersects(t)) << "alarm " << a.x() << "," << a.y() << " tips " << t.x() << "," << t.y();
        EXPECT_LE(a.bottom(), t.top());
        EXPECT_GE(a.top(), 28);  // below the top bar
    }
}

// The map centre's coordinates on the top bar follow the redraw and show with the bar where
// it has room for them (at 1920 pixels); the hint line keeps the room left of them.
TEST_F(ControlNames, TheCentreReadOutsOfTheTopBarShowTheRedrawsValues) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    Celvo->SetBounds(0, 0, 1920, 1080);
    Celvo->FormResize();
    vcl::TControl* bar = Find("Panel140");
    ASSERT_TRUE(bar && bar->Visible());
    Celvo->Button1Click();
    for (const char* panel : {"Panel461", "Panel462"}) {
        vcl::TControl* p = Find(panel);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Parent(), bar) << panel;
        EXPECT_TRUE(p->Visible()) << panel;
        EXPECT_GE(p->Left(), Find("Label349")->Left() + Find("Label349")->Width()) << panel;
        EXPECT_LE(p->Left() + p->Width(), Find("Panel452")->Left()) << panel;
    }
    // The same values as the navigation panel's read-outs.
    for (const auto& [readOut, navigation] : {std::pair{"Label709", "Label459"}, std::pair{"Label711", "Label458"},
                                              std::pair{"Label714", "Label460"}, std::pair{"Label715", "Label461"}}) {
        const auto* shown = dynamic_cast<const vcl::TLabel*>(Find(readOut));
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->Caption().empty()) << readOut;
        EXPECT_EQ(shown->Caption(), controls::GetText(navigation)) << readOut;
    }
    const auto* az = dynamic_cast<const vcl::TLabel*>(Find("Label712"));
    ASSERT_NE(az, nullptr);
    EXPECT_EQ(az->Caption(), UiLanguage == "english" ? "az=" : "Az");
}

// The "*" beside each body of the GoTo panel shows while that body is above the horizon.
TEST_F(ControlNames, ThePlanetMarkersOfTheGoToPanelFollowTheBodiesAltitudes) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    Celvo->Button1Click();
    const struct {
        const char* Marker;
        const char* Picture;
    } markers[] = {{"Label228", "Image41"}, {"Label236", "Image42"}, {"Label230", "Image43"}, {"Label231", "Image44"},
                   {"Label232", "Image45"}, {"Label233", "Image46"}, {"Label234", "Image47"}, {"Label235", "Image48"},
                   {"Label240", "Image54"}, {"Label248", "Image82"}};
    int shown = 0;
    for (const auto& m : markers) {
        vcl::TControl* marker = Find(m.Marker);
        vcl::TControl* picture = Find(m.Picture);
        ASSERT_TRUE(marker && picture) << m.Marker;
        EXPECT_EQ(marker->Parent(), picture->Parent()) << m.Marker;
        EXPECT_EQ(marker->Left(), picture->Left() + picture->Width() + 1) << m.Marker;
        shown += marker->Visible() ? 1 : 0;
    }
    // 2024-03-02 21:30 UT in Warsaw: the Sun is down, some planets are up.
    EXPECT_LT(DrawnSunAltitude, 0);
    EXPECT_FALSE(Find("Label240")->Visible());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
}

// "odL" opens the distance panel: a press on the map writes the distance there, the offer
// to switch the tool off is in the language in force, and a click on it closes the panel;
// opened again, the next measurement shows again.
TEST_F(ControlNames, TheDistancePanelShowsTheMeasuredDistanceAndClosesTheTool) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    vcl::TControl* odl = Find("Image31");
    ASSERT_TRUE(odl && odl->OnClick);
    vcl::TControl* panel = Find("Panel11");
    ASSERT_NE(panel, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        odl->OnClick();
        EXPECT_TRUE(panel->Visible());
        EXPECT_EQ(DistanceMeasuring.On, 1);
        Celvo->Button1Click();  // the redraw the command asks for
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_TRUE(panel->Visible());
        EXPECT_EQ(DistanceMeasuring.On, 1);
        EXPECT_GE(panel->Top(), 34 + 40);  // clear of the top bar and the row under it
        EXPECT_LE(panel->Top() + panel->Height(), Celvo->ClientHeight());
        Celvo->FormMouseDown(vcl::mbLeft, {}, Celvo->ClientWidth() / 2 + 120, Celvo->ClientHeight() / 2);
        const auto* measured = dynamic_cast<const vcl::TLabel*>(Find("Label108"));
        ASSERT_NE(measured, nullptr);
        EXPECT_TRUE(measured->Visible());
        EXPECT_EQ(measured->Caption().rfind(UiLanguage == "english" ? "ANGULAR DISTANCE = " : "ODLEGŁOŚĆ = ", 0), 0u)
            << measured->Caption();
        const auto* off = dynamic_cast<const vcl::TLabel*>(Find("Label166"));
        ASSERT_TRUE(off && off->OnClick);
        EXPECT_EQ(off->Caption(), UiLanguage == "english" ? "Switch distance measuring off" : "Wyłącz liczenie odległości");
        EXPECT_FALSE(dynamic_cast<const vcl::TLabel*>(Find("Label168"))->Caption().empty());
        off->OnClick();
        EXPECT_FALSE(panel->Visible());
        EXPECT_EQ(DistanceMeasuring.On, 0);
    }
    // The same with the mouse on the object-layer panel's icon.
    controls::SetVisible("Panel113", true);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ClickOn("Image31");
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(DistanceMeasuring.On, 1);
}
