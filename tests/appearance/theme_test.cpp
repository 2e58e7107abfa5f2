// The display modes without a window: the theme table as data, its application in both
// modes, the list files of the theme step, and the request to change the mode with its two
// answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "state/colours.h"
#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "appearance/model/theme_table.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "shell/model/startup_file_readers.h"
#include "tests/runtime/recorded_commands.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"

namespace {

using appearance::TThemeProperty;

// The window as the mode commands see it: records the geometry hooks, the timer, the
// redraws and the messages in the order they came.
class ModeWindow : public TCelvoAstro, public TCelvoAppearance {
public:
    ModeWindow() { SetAstro(this); }
    ~ModeWindow() override { SetAstro(nullptr); }
    void Redrawn() { calls.push_back("redraw"); }
    void SetControlWidth(const char* control, int width) override {
        calls.push_back(std::string("width ") + control + " " + std::to_string(width));
    }
    void SetMemoScrollBar(const char* memo, bool vertical) override {
        calls.push_back(std::string("scroll ") + memo + (vertical ? " on" : " off"));
    }
    void SetTimerEnabled(int timer, bool enabled) override {
        if (timer == 8 && enabled) calls.push_back("timer8");
    }
    void ReportMissingListFiles(const std::string& message) override { reports.push_back(message); }
    void ReportMissingPictures(const std::string&) override {}
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    std::vector<std::string> calls, reports;

private:
    // The window's services that the part runs by name.
    TRecordedCommands commands_{calls, {{"RealignIconBar", "realign"}, {"TakeIconPictures", "icon pictures"}}};
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

const char* const kListFiles[7][2] = {
    {"greckie.txt", "Alp\r\nBet\r\nMu \r\n"}, {"skroty1.txt", "And\r\nAnt\r\n"},  {"skroty2.txt", "Cir\r\n"},
    {"skroty3.txt", "Lac\r\n"},               {"skroty4.txt", "Sco\r\nUMa\r\n"}, {"gw_zmienne_typy1.txt", "ACV\r\nEA\r\n"},
    {"gw_zmienne_typy2.txt", "M\r\nSRB\r\n"},
};

class Theme : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        for (const auto& f : kListFiles) folder.Put(f[0], f[1]);
        for (int k = 1; k <= ColourTableSize; ++k) ColourTable[k] = 0;
        ColourTable[58] = 0x000011;
        ColourTable[59] = 0x00AA00;
        ColourTable[105] = 0xDDEEFF;
        ColourTable[180] = 0x123456;
        DisplayMode = 1;
    }
    void TearDown() override { DisplayMode = 1; }
    static uint32_t Font(const std::string& c) { return ControlStore().FontColour.at(c); }
    static uint32_t Colour(const std::string& c) { return ControlStore().Colour.at(c); }
    TempProgramFolder folder;
    ModeWindow window;
};

TEST(ThemeTable, ExpandsRangesAndRejectsMalformedItems) {
    EXPECT_EQ(appearance::ExpandControlNames("Label5-8, Edit3, Saturn.Panel138"),
              (std::vector<std::string>{"Label5", "Label6", "Label7", "Label8", "Edit3", "Saturn.Panel138"}));
    // A single control may have letters after its number ("Label316Title"), and a panel's
    // unnamed captions are "Panel10/captions".
    EXPECT_EQ(appearance::ExpandControlNames("Label316Title, Label316Row0-2, Panel10/captions"),
              (std::vector<std::string>{"Label316Title", "Label316Row0", "Label316Row1", "Label316Row2",
                                        "Panel10/captions"}));
    for (const char* bad : {"Label", "Label9-5", "Label5-", "Label5-x", "17"})
        EXPECT_THROW(appearance::ExpandControlNames(bad), std::invalid_argument) << bad;
}

// The pass is the table: every control a row names gets that row's property and values (once,
// the assignments of a row in its order), and nothing else is assigned. That the named
// controls exist in the running windows is checked with the windows (ControlNames).
TEST(ThemeTable, ThePassAssignsExactlyWhatTheRowsName) {
    const auto& pass = appearance::ThemeAssignments();
    std::set<std::pair<std::string, TThemeProperty>> assigned;
    for (const auto& a : pass) EXPECT_TRUE(assigned.insert({a.Control, a.Property}).second) << a.Control << " twice";
    auto same = [](const appearance::TThemeValue& x, const appearance::TThemeValue& y) {
        return x.Kind == y.Kind && x.Value == y.Value && x.Offset == y.Offset &&
               std::string(x.Control ? x.Control : "") == std::string(y.Control ? y.Control : "");
    };
    size_t named = 0;
    for (const appearance::TThemeRow& row : appearance::ThemeRows())
        for (const std::string& control : appearance::ExpandControlNames(row.Controls)) {
            ++named;
            const auto it = std::find_if(pass.begin(), pass.end(), [&](const appearance::TThemeAssignment& a) {
                return a.Control == control && a.Property == row.Property;
            });
            ASSERT_NE(it, pass.end()) << control << " named by a row, never assigned";
            EXPECT_TRUE(same(it->Night, row.Night) && same(it->Day, row.Day)) << control << ": another row's values";
        }
    // Each assignment comes from one row: as many as the rows name.
    EXPECT_EQ(pass.size(), named);
    // The pass: texts, then the seven lists, then panels, then the day pictures.
    for (size_t i = 1; i < pass.size(); ++i) EXPECT_LE(pass[i - 1].Stage, pass[i].Stage);
}

TEST_F(Theme, EveryShapeOfAssignmentInBothModes) {
    struct Case {
        const char* what;
        const char* control;
        TThemeProperty property;
        uint32_t night, day;
    };
    const Case cases[] = {
        {"shared pair, inside a range", "Label10", TThemeProperty::FontColour, 0x0000FF, 0x000000},
        {"entry 180 by day", "Label21", TThemeProperty::FontColour, 0x0000FF, 0x123456},
        {"theme background", "Edit27", TThemeProperty::Colour, 0x000000, 0xDDEEFF},
        {"panel fills", "Panel10", TThemeProperty::Colour, 0x000011, 0x00AA00},
        {"tab button", "Panel281", TThemeProperty::Colour, 0x000028, 0x44FF44},
        {"tab caption", "Panel139", TThemeProperty::FontColour, 0x0000FF, 0x000000},
        {"entry plus a constant", "Panel109", TThemeProperty::Colour, 0x101021, 0x10BA10},
        {"entry minus a constant", "Panel207", TThemeProperty::Colour, 0x000001, 0x00A9D2},
        {"warning panel", "Panel89", TThemeProperty::Colour, 0x000011, 0x000011},
        {"warning labels", "Label178", TThemeProperty::FontColour, 0x0000FF, 0x000000},
        {"clamped at 0x14", "Panel338", TThemeProperty::Colour, 0x000014, 0x777777},
        {"shade of Panel438", "Panel402", TThemeProperty::Colour, 0x000123, 0x787878},
        {"shape brush", "Shape5", TThemeProperty::Brush, 0x000099, 0x000000},
        {"Saturn window", "Saturn.Panel138", TThemeProperty::Colour, 0x000014, 0x2222CC},
    };
    for (int mode : {1, 2}) {
        DisplayMode = mode;
        window.Button4Click();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " by " + (mode == 2 ? "day" : "night"));
            const uint32_t expected = mode == 2 ? c.day : c.night;
            EXPECT_EQ(c.property == TThemeProperty::FontColour ? Font(c.control) : Colour(c.control), expected);
        }
        EXPECT_EQ(controls::IsVisible("Image67"), mode == 2);  // a day picture
        EXPECT_EQ(controls::IsVisible("Label688"), mode == 2);
        EXPECT_EQ(ControlStore().Picture["Image395"],
                  mode == 2 ? "./vm_buttons/group_01/navi_day.png" : "./vm_buttons/group_01/navi_noc.png");
    }
}

TEST_F(Theme, EntryArithmeticCarriesAndPanel338IsClamped) {
    struct Case {
        int32_t entry58;
        uint32_t panel109, panel338;
    };
    // 0xF8 + 0x10 overflows red: the red byte is 0x08 and green gets 0x10 + 1.
    const Case cases[] = {{0x0000F8, 0x101108, 0x0000F8}, {0x000000, 0x101010, 0x000014},
                          {0x000030, 0x101040, 0x000030}, {-1, 0x10100F, 0x000014}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry58);
        ColourTable[58] = c.entry58;
        window.Button4Click();
        EXPECT_EQ(Colour("Panel109"), c.panel109);
        EXPECT_EQ(Colour("Panel338"), c.panel338);
    }
}

TEST_F(Theme, RowsAssignedOnlyByDayKeepTheirDayValueAtNight) {
    const struct {
        const char* control;
        bool font;
        uint32_t day;
    } rows[] = {{"Edit43", false, 0xDDEEFF}, {"Edit43", true, 0x000000},     {"Label515", false, 0x5588DD},
                {"ListBox12", false, 0xDDEEFF}, {"Panel107", false, 0x10BA10}, {"Panel119", true, 0x000000},
                {"Panel356", false, 0x10BA10}, {"Panel359", false, 0x000000}};
    window.Button4Click();  // night: none of them assigned
    for (const auto& r : rows) {
        const auto& store = r.font ? ControlStore().FontColour : ControlStore().Colour;
        EXPECT_EQ(store.count(r.control), 0u) << r.control;
    }
    window.Label4Click();  // day
    window.Label4Click();  // night again
    ASSERT_EQ(DisplayMode, 1);
    for (const auto& r : rows) EXPECT_EQ(r.font ? Font(r.control) : Colour(r.control), r.day) << r.control;
}

TEST_F(Theme, ListFilesFillTheSevenLists) {
    window.Button4Click();
    for (int k = 0; k < 7; ++k) {
        const std::string list = "ListBox" + std::to_string(k + 1);
        std::vector<std::string> expected;
        std::string text = kListFiles[k][1];
        for (size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
            expected.push_back(text.substr(0, at));
        EXPECT_EQ(controls::GetLines(list), expected) << list;
        EXPECT_EQ(Colour(list), 0x000000u) << list;
    }
    EXPECT_EQ(controls::GetLines("ListBox1")[2], "Mu ");  // as the bright-star lines write it
    EXPECT_TRUE(window.reports.empty());
}

TEST_F(Theme, AMissingListFileLeavesItsListEmptyAndTheStepRunsToItsEnd) {
    std::filesystem::remove(folder.path() / "greckie.txt");
    controls::SetLines("ListBox1", {"old"});
    window.Label4Click();  // day
    EXPECT_TRUE(controls::GetLines("ListBox1").empty());
    EXPECT_EQ(controls::GetLines("ListBox7"), (std::vector<std::string>{"M", "SRB"}));
    // Everything after the loads is done: panels, the day pictures, the navigation picture,
    // and the cycle's last step.
    EXPECT_EQ(Colour("Panel438"), 0x888888u);
    EXPECT_EQ(Colour("Saturn.Panel138"), 0x2222CCu);
    EXPECT_TRUE(controls::IsVisible("Image408"));
    EXPECT_EQ(ControlStore().Picture["Image395"], "./vm_buttons/group_01/navi_day.png");
    EXPECT_EQ(window.calls.back(), "realign");
    ASSERT_EQ(window.reports.size(), 1u);
    EXPECT_NE(window.reports[0].find("./greckie.txt"), std::string::npos);
    EXPECT_EQ(window.MissingListFiles(), std::vector<std::string>{"./greckie.txt"});
    // The same file still missing at the next runs is not reported again; once back and
    // then gone again it is.
    window.Button4Click();
    window.Label4Click();
    EXPECT_EQ(window.reports.size(), 1u);
    folder.Put("greckie.txt", "Alp\r\n");
    window.Button4Click();
    EXPECT_EQ(controls::GetLines("ListBox1"), std::vector<std::string>{"Alp"});
    std::filesystem::remove(folder.path() / "greckie.txt");
    window.Button4Click();
    EXPECT_EQ(window.reports.size(), 2u);
}

TEST_F(Theme, TheCycleInItsOrder) {
    window.Label4Click();  // day
    EXPECT_EQ(window.calls, (std::vector<std::string>{"width Panel275 333", "scroll Memo3 on", "scroll Memo4 on",
                                                      "width ListBox12 966", "realign"}));
    EXPECT_EQ(Colour("Shape3"), 0xAAAAAAu);
    EXPECT_EQ(Colour("Memo12"), 0xAAAAAAu);
    EXPECT_EQ(Font("Memo12"), 0x000000u);
    window.calls.clear();
    window.Label4Click();  // night
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"width Panel275 280", "scroll Memo3 off", "scroll Memo4 off", "realign"}));
    EXPECT_EQ(Colour("Shape3"), 0x000033u);
    EXPECT_EQ(Colour("Memo12"), 0x000000u);
    EXPECT_EQ(Font("Memo12"), 0x0000FFu);
}

TEST_F(Theme, TheColoursTabComesBackByDay) {
    // The "Colours" tab goes by night and comes back by day; the web-pages picture shown by
    // day stays.
    for (int step = 0; step < 4; ++step) {
        window.Label4Click();
        const bool day = DisplayMode == 2;
        SCOPED_TRACE(day ? "day" : "night");
        EXPECT_EQ(controls::IsVisible("Panel281"), day);
        EXPECT_EQ(controls::IsVisible("Image274"), step > 0 || day);
    }
}

TEST_F(Theme, TheRequestAndItsAnswers) {
    ASSERT_EQ(DisplayMode, 1);
    // By night the request blackens the window and asks; the mode stays night.
    ControlStore().Colour["Celvo"] = 0x123123;
    window.Label180Click();
    EXPECT_EQ(DisplayMode, 1);
    EXPECT_TRUE(controls::IsVisible("Panel89"));
    EXPECT_EQ(Colour("Celvo"), 0x000000u);
    // "NIE": the warning closes and the map is redrawn.
    window.Label179Click();
    EXPECT_EQ(DisplayMode, 1);
    EXPECT_FALSE(controls::IsVisible("Panel89"));
    EXPECT_EQ(window.Count("redraw"), 1);
    // Asked again, "TAK": day, the cover and the MENU panel gone, the calendar and office
    // buttons back, the periodic redraw on; the window is white until the next redraw.
    for (const char* c : {"Panel54", "Panel339"}) controls::SetVisible(c, true);
    window.Label180Click();
    window.Label178Click();
    EXPECT_EQ(DisplayMode, 2);
    EXPECT_FALSE(controls::IsVisible("Panel89"));
    for (const char* c : {"Panel54", "Panel339"}) EXPECT_FALSE(controls::IsVisible(c)) << c;
    for (const char* c : {"Panel389", "Panel390", "Panel441"}) EXPECT_TRUE(controls::IsVisible(c)) << c;
    EXPECT_EQ(window.calls.back(), "timer8");
    EXPECT_EQ(window.Count("redraw"), 1);
    EXPECT_EQ(Colour("Celvo"), 0xFFFFFFu);
    // A redraw leaves its sky colour; the theme step alone (the colour editor's refresh)
    // puts it on the window, while the controls get entry 105 again.
    ThemeBackColour = 0x402010;
    window.Button4Click();
    EXPECT_EQ(Colour("Celvo"), 0x402010u);
    EXPECT_EQ(Colour("Edit27"), 0xDDEEFFu);
    // By day the request switches to night at once, shows the note, hides the calendar and
    // office buttons, and redraws the map in the night colours.
    window.Label180Click();
    EXPECT_EQ(DisplayMode, 1);
    EXPECT_TRUE(controls::IsVisible("Memo25"));
    EXPECT_FALSE(controls::IsVisible("Panel89"));
    for (const char* c : {"Panel389", "Panel390", "Panel441"}) EXPECT_FALSE(controls::IsVisible(c)) << c;
    EXPECT_EQ(window.Count("redraw"), 2);
}

TEST_F(Theme, TheStartModeFollowsTheStartChoices) {
    // Lines 1 to 3 of "./startmax.txt": office, day, night; the loader sets the mode one
    // step behind and the cycle advances it. The mode the windows are made for beforehand
    // is the one the start-up comes to, also with no choice made (the mode in force is
    // cycled) and with no file (the choices read before are kept).
    const struct {
        const char* lines;
        int32_t mode;
    } cases[] = {{"1\r\n0\r\n0\r\n", 2}, {"0\r\n1\r\n0\r\n", 2}, {"0\r\n0\r\n1\r\n", 1},
                 {"0\r\n0\r\n0\r\n", 2},  {"0\r\n0\r\n0\r\n", 1},  {"0\r\n1\r\n1\r\n", 1},
                 {nullptr, 1},              {"1\r\n0\r\n0\r\n", 2}, {nullptr, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines ? c.lines : "no file");
        if (c.lines) folder.Put("startmax.txt", std::string(c.lines) + "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        else std::filesystem::remove(folder.path() / "startmax.txt");
        const bool night = shell::StartsByNight();
        try {
            shell::LoadStartChoices();
        } catch (const vcl::EInOutError&) {
            EXPECT_EQ(c.lines, nullptr);
        }
        shell::ApplyStartModeChoices();
        window.Label4Click();
        EXPECT_EQ(DisplayMode, c.mode);
        EXPECT_EQ(night, c.mode == 1);
        EXPECT_EQ(ThemeTextColour, c.mode == 2 ? 0x000000 : 0x0000FF);
    }
}

TEST(NightModeNote, ElevenLinesCentredByTheirBlanks) {
    const auto& lines = appearance::NightModeNoteLines;
    EXPECT_EQ(std::string(lines[0]), "  ");
    EXPECT_EQ(std::string(lines[1]).find_first_not_of(' '), 43u);
    EXPECT_EQ(std::string(lines[6]).find_first_not_of(' '), 26u);
    EXPECT_EQ(std::string(lines[10]), std::string(35, ' ') + "Kliknij w ten tekst, aby go zgasić.");
}

}  // namespace
