// Keys on the real main window, delivered as the window system delivers them, each judged by
// what the user then sees: a display switch lit and its layer drawn on the map, a panel shown,
// the displayed instant moved by the time keys, the captions in the other language. No event
// loop runs: every key's redraw is its own.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "skymap/model/display_flags.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/display_switches.h"
#include "state/view_settings.h"
#include "tests/gui/events.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/gui/stdctrls.h"

namespace keys_window_test {

class KeysOnTheWindow : public StartedWindows {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        // From the shipped program folder: the files of the layers the redraw draws, the
        // ephemeris panel's settings and the texts of both languages.
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt",
                                 "asterisms_big_eng.txt", "sac_ciemne_mgl.txt", "konstelacje_polski.txt",
                                 "horizon.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt", "efem.cfg", "help.txt",
                                 "help_eng.txt", "pomoc_vm_pol.txt", "pomoc_vm_eng.txt", "key_pol.txt", "key_eng.txt",
                                 "star_info.txt", "star_info_eng.txt", "hinty_pol.txt", "hinty_eng.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        // 18:30 UT: 21:30 at the settings' site.
        StartMainWindowAt({2024, 3, 2, 18, 30, 0, 0});
        Celvo->SetFocus();
    }
    // A key with its text, to the focused control of the window (else the window).
    void Press(int qtKey, const QString& text = {}) {
        QWidget* focus = Celvo->Widget()->focusWidget();
        guitest::Key(focus ? focus : Celvo->Widget(), qtKey, Qt::NoModifier, text);
    }
    // Shown on the screen: the control and every parent visible.
    static bool OnScreen(const vcl::TControl* c) {
        for (; c; c = c->Parent())
            if (!c->Visible()) return false;
        return true;
    }
    // The lamp of a display switch on the object-layer panel, as painted.
    vcl::TColor Lamp(std::string_view shape) {
        auto* lamp = dynamic_cast<vcl::TShape*>(Find(shape));
        return lamp ? lamp->Brush.Color() : vcl::TColor(-1);
    }
    // The pixels of the map as the last redraw left them.
    std::vector<vcl::TColor> MapPixels() {
        vcl::TBitmap& map = Celvo->MapBitmap();
        std::vector<vcl::TColor> pixels;
        pixels.reserve(static_cast<size_t>(map.Width()) * static_cast<size_t>(map.Height()));
        for (int y = 0; y < map.Height(); ++y)
            for (int x = 0; x < map.Width(); ++x) pixels.push_back(map.Canvas().Pixel(x, y));
        return pixels;
    }
    static size_t Differing(const std::vector<vcl::TColor>& a, const std::vector<vcl::TColor>& b) {
        if (a.size() != b.size()) return std::max(a.size(), b.size());
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    TempProgramFolder folder;
};

TEST_F(KeysOnTheWindow, PSwitchesThePlanetsOffAndOnOnTheObjectPanelAndOnTheMap) {
    Press(Qt::Key_End, {});  // the whole sky
    ASSERT_EQ(ShowPlanets, 1);  // the fixture's settings show them
    EXPECT_EQ(Lamp("Shape8"), skymap::LampOn);
    const std::vector<vcl::TColor> with = MapPixels();
    ASSERT_FALSE(with.empty());

    const int redraws = Celvo->RedrawCount;
    Press(Qt::Key_P, "p");
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    EXPECT_EQ(Lamp("Shape8"), skymap::LampOff);
    EXPECT_GT(Differing(with, MapPixels()), 100u);  // the planets' discs and names gone

    Press(Qt::Key_P, "p");
    EXPECT_EQ(Lamp("Shape8"), skymap::LampOn);
    EXPECT_EQ(Differing(with, MapPixels()), 0u);  // drawn again as before
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// H steps the horizon through its three modes: each one drawn differently, the switch's lamp
// dark only while the horizon is off, and the third press back at the start.
TEST_F(KeysOnTheWindow, HStepsTheHorizonThroughItsModes) {
    Press(Qt::Key_End, {});
    ASSERT_EQ(HorizonMode, 1);
    const std::vector<vcl::TColor> start = MapPixels();
    std::vector<vcl::TColor> last = start;
    for (const int mode : {2, 0, 1}) {
        SCOPED_TRACE(mode);
        Press(Qt::Key_H, "h");
        EXPECT_EQ(HorizonMode, mode);
        EXPECT_EQ(Lamp("Shape42"), mode == 0 ? skymap::LampOff : skymap::LampOn);
        const std::vector<vcl::TColor> now = MapPixels();
        EXPECT_GT(Differing(last, now), 1000u);
        last = now;
    }
    EXPECT_EQ(Differing(start, last), 0u);
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(KeysOnTheWindow, PanelKeysShowTheirPanelsAndEscClosesThem) {
    const struct {
        int key;
        const char* text;
        const char* panel;
    } rows[] = {
        {Qt::Key_S, "s", "Panel113"},   // the object layers
        {Qt::Key_L, "l", "Panel316"},   // the limits
        {Qt::Key_E, "e", "Panel308"},   // the ephemeris
        {Qt::Key_F2, "", "Panel10"},    // the settings
    };
    for (const auto& row : rows) {
        vcl::TControl* panel = Find(row.panel);
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(OnScreen(panel)) << row.panel;
        Press(row.key, row.text);
        EXPECT_TRUE(OnScreen(panel)) << row.panel;
        if (std::string_view(row.panel) == "Panel308") {  // the ephemeris from the instant, UT
            EXPECT_EQ(controls::GetText("Edit79"), "2024 03 02  18:30");
        }
        Press(Qt::Key_Escape, {});
        EXPECT_FALSE(OnScreen(panel)) << row.panel;
    }
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// While a panel the user types into is open, a key with nothing focused in it goes nowhere:
// no letter, digit or function key of the map's table runs. Esc still closes the panels that
// close on it, and once they are closed the keys are the map's again.
TEST_F(KeysOnTheWindow, KeysStayWithAnOpenTypingPanel) {
    const struct {
        const char* name;
        bool closesOnEsc;
    } panels[] = {
        {"Panel308", true},  {"Panel332", true}, {"Panel327", true}, {"Panel329", true},  {"Panel330", true},
        {"Panel324", true},  {"Panel325", true}, {"Panel331", true}, {"Panel378", true},  {"Panel307", true},
        {"Panel10", true},   {"Panel412", false}, {"Panel386", true}, {"Panel85", true},  {"Panel394", false},
        {"Panel316", true},  {"Memo1", true},    {"Panel260", true}, {"Panel266", true},  {"Panel210", true},
        {"Memo4", true},     {"Memo26", true},   {"Panel12", true},  {"Panel38", false},  {"Panel375", true},
    };
    const struct {
        int key;
        const char* text;
    } keys[] = {
        {Qt::Key_E, "e"},  // the ephemeris panel
        {Qt::Key_P, "p"},  // the planets off, with a redraw
        {Qt::Key_0, "0"},  // one time step forward
        {Qt::Key_F2, ""},  // the settings
        {Qt::Key_F4, ""},  // the other language
        {Qt::Key_F6, ""},  // the user's dates
        {Qt::Key_F7, ""},  // the key help
    };
    // What the window shows: every control's own visibility.
    auto shown = [this] {
        std::vector<std::pair<std::string, bool>> all;
        std::vector<const vcl::TWinControl*> open{Celvo};
        while (!open.empty()) {
            const vcl::TWinControl* parent = open.back();
            open.pop_back();
            for (const vcl::TControl* c : parent->Controls()) {
                all.emplace_back(c->Name, c->Visible());
                if (const auto* w = dynamic_cast<const vcl::TWinControl*>(c)) open.push_back(w);
            }
        }
        return all;
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.name);
        controls::SetVisible(panel.name, true);
        Celvo->SetFocus();  // nothing in the panel focused: the key comes to the window
        const auto before = shown();
        const int redraws = Celvo->RedrawCount;
        const double instant = CurrentJD;
        const int32_t planets = ShowPlanets;
        for (const auto& key : keys) {
            SCOPED_TRACE(key.key);
            Press(key.key, key.text);
            EXPECT_EQ(Celvo->RedrawCount, redraws);
            EXPECT_EQ(CurrentJD, instant);
            EXPECT_EQ(ShowPlanets, planets);
            EXPECT_EQ(UiLanguage, "polski");
            EXPECT_TRUE(shown() == before);
        }
        Press(Qt::Key_Escape, {});
        EXPECT_EQ(controls::IsVisible(panel.name), !panel.closesOnEsc);
        controls::SetVisible(panel.name, false);
    }
    // Enter still answers a tip shown over an open panel.
    controls::SetVisible("Panel10", true);
    controls::SetVisible("Panel23", true);
    Celvo->SetFocus();
    Press(Qt::Key_Return, {});
    EXPECT_FALSE(controls::IsVisible("Panel23"));
    EXPECT_TRUE(controls::IsVisible("Panel10"));
    controls::SetVisible("Panel10", false);
    // A check box of the settings clicked last: the letters stay away from the map, and Esc
    // still closes the settings.
    Press(Qt::Key_F2, {});
    ASSERT_TRUE(OnScreen(Find("CheckBox80")));
    Find("CheckBox80")->SetFocus();
    Press(Qt::Key_E, "e");
    EXPECT_FALSE(controls::IsVisible("Panel308"));
    Press(Qt::Key_Escape, {});
    EXPECT_FALSE(controls::IsVisible("Panel10"));
    // Nothing open any more: the map answers again.
    Celvo->SetFocus();
    Press(Qt::Key_P, "p");
    EXPECT_NE(ShowPlanets, 1);
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// The tips shown at start close on Esc also while their read-only text holds the focus (the
// user clicked into it), and the tips and the settings, which share the window's middle, are
// stacked in the order they were opened: the last one in front.
TEST_F(KeysOnTheWindow, TheTipsCloseOnEscAndTheLastOpenedOfTipsAndSettingsIsInFront) {
    controls::SetVisible("Panel351", true);
    vcl::TControl* text = Find("Memo15");
    ASSERT_TRUE(OnScreen(text));
    text->SetFocus();
    Press(Qt::Key_Escape, {});
    EXPECT_FALSE(controls::IsVisible("Panel351"));

    auto inFront = [this](std::string_view a, std::string_view b) {
        QWidget* wa = Find(a)->Widget();
        QWidget* wb = Find(b)->Widget();
        EXPECT_EQ(wa->parentWidget(), wb->parentWidget());
        const QObjectList& siblings = wa->parentWidget()->children();
        return siblings.indexOf(wa) > siblings.indexOf(wb);
    };
    for (const auto& [first, last] : {std::pair{"Panel351", "Panel10"}, std::pair{"Panel10", "Panel351"},
                                      std::pair{"Panel351", "Panel10"}}) {
        SCOPED_TRACE(std::string(first) + " then " + last);
        controls::SetVisible(first, true);
        controls::SetVisible(last, true);
        EXPECT_TRUE(inFront(last, first));
        controls::SetVisible(first, false);
        controls::SetVisible(last, false);
    }
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// The tips are shown at start: what a key opens over them comes in front of them (the key
// help, the day mode's warning that asks before the screen turns white), and Esc closes it
// (the warning answered "no").
TEST_F(KeysOnTheWindow, WhatAKeyOpensOverTheTipsComesInFrontOfThem) {
    ASSERT_NE(DisplayMode, 2);
    for (const auto& [key, text, opened] : {std::tuple{int{Qt::Key_F7}, "", "Memo10"}, std::tuple{int{Qt::Key_4}, "4", "Panel89"}}) {
        SCOPED_TRACE(opened);
        controls::SetVisible("Panel351", true);
        Celvo->SetFocus();
        Press(key, text);
        ASSERT_TRUE(controls::IsVisible(opened));
        QWidget* panel = Find(opened)->Widget();
        QWidget* tips = Find("Panel351")->Widget();
        ASSERT_EQ(panel->parentWidget(), tips->parentWidget());
        const QObjectList& siblings = panel->parentWidget()->children();
        EXPECT_GT(siblings.indexOf(panel), siblings.indexOf(tips));
        Press(Qt::Key_Escape, {});
        EXPECT_FALSE(controls::IsVisible(opened));
    }
    EXPECT_NE(DisplayMode, 2);
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// The clock panel shows the displayed instant in the site's local time; the fixture's
// animation step is 15 minutes.
TEST_F(KeysOnTheWindow, ZeroAndNineMoveTheShownInstantByTheStep) {
    ASSERT_EQ(Celvo->Label40->Caption(), "21:30:00");
    const double start = CurrentJD;
    Press(Qt::Key_0, "0");
    EXPECT_EQ(Celvo->Label40->Caption(), "21:45:00");
    EXPECT_NEAR(CurrentJD - start, 15.0 / 1440, 1e-9);
    Press(Qt::Key_9, "9");
    Press(Qt::Key_9, "9");
    EXPECT_EQ(Celvo->Label40->Caption(), "21:15:00");
    EXPECT_NEAR(CurrentJD - start, -15.0 / 1440, 1e-9);
    Press(Qt::Key_0, "0");
    EXPECT_EQ(Celvo->Label40->Caption(), "21:30:00");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(KeysOnTheWindow, F4TurnsTheCaptionsToEnglishAndBack) {
    ASSERT_EQ(UiLanguage, "polski");
    ASSERT_EQ(controls::GetText("Panel2"), "ZAPISZ i ZAMKNIJ");
    Press(Qt::Key_F4, {});
    EXPECT_EQ(controls::GetText("Panel2"), "SAVE & CLOSE");
    EXPECT_EQ(controls::GetText("Label221"), "english");
    Press(Qt::Key_F7, {});  // the key help, in the language in force
    EXPECT_TRUE(OnScreen(Find("Memo10")));
    EXPECT_EQ(controls::GetLines("Memo10").at(0), "KEYS OF VELMORA");
    Press(Qt::Key_F4, {});
    EXPECT_EQ(controls::GetText("Panel2"), "ZAPISZ i ZAMKNIJ");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace keys_window_test
