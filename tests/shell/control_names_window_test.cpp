// Every control name the program's code uses is carried by a control of the real windows.
// The names come from the code itself: the theme's assignment table as the program expands
// it, and every quoted control name in the sources of the parts (hint, caption and handler
// tables, the Esc and key-routing lists, the commands that show, hide or fill a control by
// name). A command that shows a control nobody made does nothing for the user, so such a
// name fails here; the few names the windows never carry by design are listed below with
// their reasons.
#include <algorithm>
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
#include "core/celvo_astro.h"
#include "core/transforms.h"
#include "shell/celvo.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "skymap/model/view_aim.h"
#include "core/view_centre.h"
#include "state/map_layers.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/satellite_events.h"
#include "state/display_switches.h"
#include "core/time_globals.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "core/window_globals.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/textfile.h"
#include "vcl/gui/forms.h"
#include "tests/shell/shipped_window.h"
#include "vcl/runtime/numtext.h"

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
        {"the thanks panel's command, which no part gives a caption or a place of its own: the tile "
         "\"Thanks\" (Panel301), the icon Image52 and MENU's Image159 run it",
         {"Label185"}},
        {"pictures whose command a made control runs in the same panel family: the settings panel's colour "
         "editing (Image171) for Image349, the time panel's anchors \"Sł.\" and \"Księżyc\" (Label570, "
         "Label571) for the anchor pictures Image272 and Image273",
         {"Image349", "Image272", "Image273"}},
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
         "the footer shows it on the map), the scale (Label384; the navigation panel's Label453 shows it) and the "
         "redraw's list of drawn objects that the information click searches (Memo26)",
         {"Label139", "Label140", "Label591", "Label384", "Memo26"}},
        {"a lamp lit always whatever the user does: the lamp table colours it, but a lamp that never changes "
         "tells the user nothing",
         {"Shape46"}},
        {"work lists the program fills and reads but never shows: the office link captions kept beside their "
         "addresses, the diary's lines while a day's notes are replaced and its list while it is read and saved back; "
         "the control store holds their lines, so each use works without a control",
         {"Label491", "Label492", "Label493", "Label497", "Label498", "Label499", "Label500", "Label501", "Label502",
          "Label503", "ListBox38", "Memo18"}},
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
        int32_t Was = skymap::LampOff;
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
        // The top bar's deep-star lamp: yellow at a scale that allows the deep stars, lit with them.
        {"Shape95", [] { MapScale = 15000; }, skymap::LampDeepStarsAvailable},
        {"Shape95", [] { ShowStarsTo12 = 1; }, skymap::LampOn, skymap::LampDeepStarsAvailable},
    };
    // The day lamp beside "kol-4" on the command bar follows the mode with the tile's.
    Celvo->Button1Click();
    EXPECT_EQ(colour("Shape53"), skymap::LampOff);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lamp);
        Celvo->Button1Click();
        EXPECT_EQ(colour(c.Lamp), c.Was);
        c.Switch();
        Celvo->Button1Click();
        EXPECT_EQ(colour(c.Lamp), c.On);
    }
    EXPECT_EQ(UpsideDownMap, 1);
    EXPECT_EQ(colour("Shape53"), skymap::LampOn);
    for (const auto& [lamp, bar] : {std::pair{"Shape53", "Panel1"}, std::pair{"Shape95", "Panel140"}}) {
        const vcl::TControl* c = Find(lamp);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Parent(), Find(bar)) << lamp;
    }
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

    // A GoTo target that never rises here: the view looks at the horizon over it, and the
    // notice gives the target's declination, also once the centre has been worked out again
    // from the view (as the language switch and other commands do).
    ASSERT_GT(ObserverLatitude, 20);
    skymap::AimViewAtPosition(3.0L, -80.0L);
    ASSERT_EQ(skymap::BelowHorizonTarget.Active, 1);
    for (bool again : {false, true}) {
        if (again) sky::RecomputeViewCentre(sky::FinePoleGuard);
        Celvo->Button1Click();
        ASSERT_TRUE(Find("Panel119")->Visible()) << again;
        EXPECT_NE(controls::GetText("Label18").find("-80 00 00"), std::string::npos)
            << again << ": " << controls::GetText("Label18");
        EXPECT_NE(controls::GetText("Label19").find(" 3 00 00"), std::string::npos)
            << again << ": " << controls::GetText("Label19");
    }
    // The notice's declination is the map centre's, as the formatter writes it.
    const auto expectCentresDeclination = [] {
        AngleToFormat = CentreDec;
        Astro()->Button6Click();
        EXPECT_NE(controls::GetText("Label18").find(vcl::DecimalsInLanguage(AngleText, UiLanguage == "english")),
                  std::string::npos)
            << controls::GetText("Label18");
    };
    // Then the view is turned below the horizon elsewhere (a set jump points it at the centre's
    // object under the horizon): the notice gives that centre, under the view's altitude, and
    // not the place of the target that was followed before.
    ViewAltitude = -5;
    ViewAzimuth = 120;
    sky::RecomputeViewCentre(sky::FinePoleGuard);
    Celvo->Button1Click();
    ASSERT_TRUE(Find("Panel119")->Visible());
    expectCentresDeclination();
    EXPECT_EQ(controls::GetText("Label18").find("-80 00 00"), std::string::npos) << controls::GetText("Label18");
    EXPECT_NE(controls::GetText("Label213").find("-5,0"), std::string::npos) << controls::GetText("Label213");
    // A satellite pass picked under the horizon: the first redraw turns the view onto it and
    // its notice gives the pass's place, not that of the centre before.
    IssPass = {1, 1, -5, 200, "ISS"};
    Celvo->Button1Click();
    ASSERT_TRUE(Find("Panel119")->Visible());
    expectCentresDeclination();
    IssPass = {};
    skymap::BelowHorizonTarget.Active = 0;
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

namespace {

// While it lives, a window shown modally is recorded by its name and closed as soon as it is up.
struct TModalWindowsSeen {
    vcl::TTimer timer{Celvo};
    std::vector<std::string> names;
    TModalWindowsSeen() {
        timer.SetInterval(1);
        timer.OnTimer = [this] {
            if (!vcl::Application || vcl::Application->modalStack.empty()) return;
            names.push_back(vcl::Application->modalStack.back()->Name);
            vcl::Application->modalStack.back()->SetModalResult(vcl::mrCancel);
        };
        timer.SetEnabled(true);
    }
    ~TModalWindowsSeen() { timer.SetEnabled(false); }
};

int32_t LampColour(vcl::TControl* lamp) {
    const auto* shape = dynamic_cast<const vcl::TShape*>(lamp);
    return shape ? static_cast<int32_t>(shape->Brush.Color()) : -1;
}

}  // namespace

// The pictures of the top bar, the commands and icons of the command bar and the pictures of
// the MENU and limits panels, each clicked where it stands on a window of 1920 x 1080: each
// does what its command does (a switch flipped or stepped with its lamp after the redraw, a
// panel or window opened or closed), and "#ciemne" does nothing at all.
TEST_F(ControlNames, EveryCommandOfTheBarsDoesWhatItsCommandDoes) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    Celvo->SetWindowState(vcl::wsNormal);
    Celvo->SetBounds(0, 0, 1920, 1080);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    Celvo->OnResize();
    for (const char* notice : {"Panel23", "Panel250", "Panel351"}) controls::SetVisible(notice, false);
    int redraws = 0;
    std::unique_ptr<TModalWindowsSeen> modal;
    auto visible = [](const char* name) { return controls::IsVisible(name); };
    const struct {
        const char* Control;
        std::function<void()> Before;
        std::function<bool()> Done;
        const char* Lamp = nullptr;
        int32_t Lit = skymap::LampOn;
    } cases[] = {
        // the display switches of the command bar's second row: flipped, or stepped 0, 1, 2, 0
        {"Label48", [] { ShowIc = 0; }, [] { return ShowIc == 1; }, "Shape14"},
        {"Label51", [] { StarNameMode = 2; }, [] { return StarNameMode == 0; }, "Shape37", skymap::LampOff},
        {"Label51", [] { StarNameMode = 0; }, [] { return StarNameMode == 1; }, "Shape37"},
        {"Label52", [] { ShowFlamsteed = 0; }, [] { return ShowFlamsteed == 1; }, "Shape39"},
        {"Label64", [] { ShowCaldwell = 0; }, [] { return ShowCaldwell == 1; }, "Shape15"},
        {"Label142", [] { ShowPlanets = 1; }, [] { return ShowPlanets == 0; }, "Shape8", skymap::LampOff},
        {"Label191", [] { ShowUserObjects = 0; }, [] { return ShowUserObjects == 1; }, "Shape40"},
        {"Label192", [] { ShowConstellationLines = 0; }, [] { return ShowConstellationLines == 1; }, "Shape44"},
        {"Label237", [] { ShowBigAsterisms = 0; }, [] { return ShowBigAsterisms == 1; }, "Shape48"},
        {"Label238", [] { ShowCarbonStars = 0; }, [] { return ShowCarbonStars == 1; }, "Shape49"},
        {"Label186", [] { ShowBuildings = 0; }, [] { return ShowBuildings == 1; }, "Shape45"},
        {"Label163", [] { controls::SetVisible("Panel11", false); DistanceMeasuring.On = 0; CrossMode = 0; },
         [&] { return DistanceMeasuring.On == 1 && CrossMode == 2 && visible("Panel11"); }, "Shape22"},
        {"Label163", nullptr, [&] { return DistanceMeasuring.On == 0 && !visible("Panel11"); }, "Shape22",
         skymap::LampOff},
        {"Label66", [] { controls::SetVisible("Panel113", false); }, [&] { return visible("Panel113"); }},
        {"Label66", nullptr, [&] { return !visible("Panel113"); }},
        {"Label67", [] { ShowNgc = 1; }, [] { return ShowNgc == 0; }, "Shape13", skymap::LampOff},
        {"Label324", [] { AlwaysNightSky = 0; },
         [] { return AlwaysNightSky == 1 && controls::GetText("Label324") == "Włącz realizm nieba <--"; }},
        {"Label190", [] { controls::SetVisible("Panel106", false); }, [&] { return visible("Panel106"); }},
        {"Image8", [] { controls::SetText("Edit27", ""); },
         [] { return controls::GetText("Edit27") == vcl::IntToStr(static_cast<int>(LocalDateTime.Year)); }},
        {"Image9", [&] { redraws = Celvo->RedrawCount; }, [&] { return Celvo->RedrawCount == redraws + 1; }},
        {"Image39", [] { controls::SetVisible("Panel41", false); }, [&] { return visible("Panel41"); }},
        {"Image40", [&] { modal = std::make_unique<TModalWindowsSeen>(); },
         [&] { return modal->names == std::vector<std::string>{"Saturn"}; }},
        {"Label134", [&] { modal = std::make_unique<TModalWindowsSeen>(); },
         [&] { return modal->names == std::vector<std::string>{"Saturn"}; }},
        // "#ciemne": nothing at all, not even a redraw
        {"Label102", [&] { redraws = Celvo->RedrawCount; ShowIc = 1; },
         [&] { return Celvo->RedrawCount == redraws && ShowIc == 1; }},
        // the top bar's pictures
        {"Image49", [] { ShowNgc = 1; }, [] { return ShowNgc == 0; }, "Shape13", skymap::LampOff},
        {"Image99", [] { AlwaysNightSky = 1; }, [] { return AlwaysNightSky == 0; }},
        {"Image260", [] { UpsideDownMap = 0; }, [] { return UpsideDownMap == 1; }, "Shape89", skymap::LampUpsideDown},
        {"Image260", nullptr, [] { return UpsideDownMap == 0; }, "Shape89", skymap::LampOff},
        {"Image136", [] { controls::SetVisible("Memo4", false); }, [&] { return visible("Memo4"); }},
        {"Image136", nullptr, [&] { return !visible("Memo4"); }},
        {"Image242", [] { controls::SetVisible("Panel339", false); }, [&] { return visible("Panel339"); }},
        {"Image337", [] { controls::SetVisible("Panel386", false); }, [&] { return visible("Panel386"); }},
        {"Image59", [] { controls::SetVisible("Panel394", false); }, [&] { return visible("Panel394"); }},
        {"Image88", [] { controls::SetVisible("Panel89", false); },
         [&] { return DisplayMode == 1 && visible("Panel89"); }},
        // the MENU panel's functions picture and the limits panel's closing picture
        {"Image203", [] { controls::SetVisible("Panel339", true); controls::SetVisible("Panel318", false); },
         [&] { return visible("Panel318") && !visible("Panel339"); }},
        {"Image228", [] { controls::SetVisible("Panel316", true); controls::SetText("Edit18", "2,5"); },
         [&] { return !visible("Panel316") && DoubleStarSeparationMin == 2.5; }},
        // the window itself last: the chart generator shown and closed, the window minimised
        {"Image318", [&] { Celvo->Panel444Click(); Celvo->Label178Click(); modal = std::make_unique<TModalWindowsSeen>(); },
         [&] { return modal->names == std::vector<std::string>{"Mapa"}; }},
        {"Image241", nullptr, [] { return Celvo->WindowState() == vcl::wsMinimized; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Control);
        // Back to the window as a user sees it between clicks: the panels of earlier cases closed.
        for (const char* panel : {"Panel89", "Panel386", "Panel394", "Panel41", "Panel106", "Panel318", "Panel339",
                                  "Panel316", "Panel103"})
            controls::SetVisible(panel, false);
        if (c.Before) c.Before();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        vcl::TControl* control = Find(c.Control);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->Visible() && control->Parent()->Visible()) << "not on the screen";
        ClickOn(c.Control);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_TRUE(c.Done()) << "did not do what its command does";
        modal.reset();
        if (!c.Lamp) continue;
        Celvo->Button1Click();
        EXPECT_EQ(LampColour(Find(c.Lamp)), c.Lit) << c.Lamp;
    }
    Celvo->SetWindowState(vcl::wsNormal);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// "0-usuń" on the command bar writes the snapshot of the switches to "./clear.txt" (41 lines
// in their order, the values as they were, a three-valued switch as "2", the grid's check box
// as line 30), then switches them off, leaving the planets, the centre cross and the deep-sky
// type switches as they were.
TEST_F(ControlNames, ClearAllOnTheCommandBarWritesTheSnapshotFirst) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    ShowNgc = 1;
    StarNameMode = 2;
    ShowDoubleStars = 2;
    ShowPlanets = 1;
    CrossMode = 2;
    DsoTypeFilter.Galaxies = 1;
    controls::SetChecked("CheckBox1", true);
    std::filesystem::remove(folder.path() / "clear.txt");
    ClickOn("Label67");
    std::ifstream in(folder.path() / "clear.txt", std::ios::binary);
    ASSERT_TRUE(in) << "./clear.txt not written";
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> lines;
    std::string content = text.str(), line;
    ASSERT_GE(content.size(), 2u);
    EXPECT_EQ(content.substr(content.size() - 2), "\r\n");
    for (size_t start = 0, end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(content.substr(start, end - start));
    // The snapshot's 41 lines, and a line for each layer kept past them.
    int snapshotLines = 41;
    for (const TMapLayer& row : MapLayers()) snapshotLines = std::max(snapshotLines, row.ClearLine);
    ASSERT_EQ(lines.size(), static_cast<size_t>(snapshotLines));
    EXPECT_EQ(lines[0], "1");   // NGC
    EXPECT_EQ(lines[1], "2");   // star names
    EXPECT_EQ(lines[4], "2");   // double stars
    EXPECT_EQ(lines[29], "1");  // the grid's check box
    EXPECT_EQ(ShowNgc, 0);
    EXPECT_EQ(StarNameMode, 0);
    EXPECT_EQ(ShowDoubleStars, 0);
    EXPECT_FALSE(controls::IsChecked("CheckBox1"));
    EXPECT_EQ(ShowPlanets, 1);
    EXPECT_EQ(CrossMode, 2);
    EXPECT_EQ(DsoTypeFilter.Galaxies, 1);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The star lines' legend shows on the information panel above the object lines, in the
// language in force: "./star_info.txt" in Polish, "./star_info_eng.txt" after the switch to
// English, and Polish again after the switch back.
TEST_F(ControlNames, TheStarLegendShowsOnTheInformationPanelInTheLanguage) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    ASSERT_EQ(UiLanguage, "polski");
    RunCommand("Label65Click");  // "info-1"
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    vcl::TControl* legend = Find("Memo19");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->Parent(), Find("Panel126"));
    EXPECT_TRUE(legend->Visible() && Find("Panel126")->Visible());
    const QRect a(legend->Left(), legend->Top(), legend->Width(), legend->Height());
    const vcl::TControl* lines = Find("Memo3");
    EXPECT_FALSE(a.intersects(QRect(lines->Left(), lines->Top(), lines->Width(), lines->Height())));
    for (const auto& [language, file] : {std::pair{"english", "./star_info_eng.txt"}, std::pair{"polski", "./star_info.txt"}}) {
        SCOPED_TRACE(language);
        EXPECT_NE(controls::GetLines("Memo19"), vcl::ReadAllLines(file));
        Celvo->Label221Click();  // F4
        ASSERT_EQ(UiLanguage, language);
        EXPECT_EQ(controls::GetLines("Memo19"), vcl::ReadAllLines(file));
        EXPECT_FALSE(vcl::ReadAllLines(file).empty());
    }
}

// The sun of the "Night/Day" tile after a switch from night to day shows in its own colours
// (a yellow disc), not as it would have been drawn through the night palette.
TEST_F(ControlNames, TheDayPictureOfTheNightDayTileKeepsItsColours) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    ASSERT_NE(DisplayMode, 2);
    Celvo->Panel444Click();
    Celvo->Label178Click();
    Celvo->Button1Click();
    auto* sun = dynamic_cast<vcl::TImage*>(Find("Image65"));
    ASSERT_NE(sun, nullptr);
    EXPECT_TRUE(sun->Visible());
    const vcl::TColor middle = sun->Canvas().Pixel(7, 7);  // 0x00BBGGRR
    EXPECT_GE((middle >> 8) & 0xFF, 0xA0u) << std::hex << middle;   // green: yellow, not red
    EXPECT_GE(middle & 0xFF, 0xC0u) << std::hex << middle;
    const vcl::TColor sky = sun->Canvas().Pixel(0, 0);
    EXPECT_GE((sky >> 16) & 0xFF, 0xC0u) << std::hex << sky;  // blue: the day sky around it
}

// The fonts panel opened from the settings panel comes in front of it.
TEST_F(ControlNames, TheFontsPanelOpensInFrontOfTheSettings) {
    CopyShippedFolder();
    StartMainWindow();
    ASSERT_NE(Celvo, nullptr);
    Celvo->SetBounds(0, 0, 1920, 1080);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    controls::SetVisible("Panel112", false);
    controls::SetVisible("Panel10", true);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ClickOn("Image53");  // "Aa Fonty"
    vcl::TControl* fonts = Find("Panel112");
    vcl::TControl* settings = Find("Panel10");
    ASSERT_TRUE(fonts && settings);
    EXPECT_TRUE(fonts->Visible());
    const QRect f(fonts->Left(), fonts->Top(), fonts->Width(), fonts->Height());
    ASSERT_TRUE(f.intersects(QRect(settings->Left(), settings->Top(), settings->Width(), settings->Height())));
    const QList<QObject*>& order = fonts->Widget()->parentWidget()->children();
    EXPECT_GT(order.indexOf(fonts->Widget()), order.indexOf(settings->Widget())) << "the fonts panel opens behind the settings";
    // And with the settings opened again over it, the settings come in front.
    controls::SetVisible("Panel10", false);
    controls::SetVisible("Panel10", true);
    EXPECT_LT(order.indexOf(fonts->Widget()), order.indexOf(settings->Widget()));
}
