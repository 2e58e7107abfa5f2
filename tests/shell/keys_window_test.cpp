// Keys on the real main window, delivered as the window system delivers them, each judged by
// what the user then sees: a display switch lit and its layer drawn on the map, a panel shown
// in front of those already open, the displayed instant moved by the time keys, the captions
// in the other language; and the pointer at the window's bottom edge. No event loop runs:
// every key's redraw is its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "state/control_checks.h"
#include "state/main_window_state.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "skymap/model/display_flags.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/display_switches.h"
#include "state/view_settings.h"
#include "tests/gui/events.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/textfile.h"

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
    // What the window shows: every control's own visibility.
    std::vector<std::pair<std::string, bool>> Shown() const {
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

// Over each panel that holds fields, opened as the user opens it, the keys are the map's while
// none of its fields has the cursor: the panel's own key closes it, F4 switches the language,
// Right turns the view, and by day 4 turns the screen to night. A click into a field gives it
// the keys that type: "s", "4", "6" and "." go into the field and run nothing, while F4 still
// switches the language and the field keeps its text. Esc, or a click on the panel's ground
// or on the map, gives the keys back to the map. A list pressed with the mouse (the comets')
// keeps the keys it takes, as its press asks.
TEST_F(KeysOnTheWindow, KeysAreTheMapsOverAPanelUntilOneOfItsFieldsHoldsThem) {
    vcl::WriteAllLines("./lista_dat.txt", {"2024 03 20  21:00:00  Spotkanie w obserwatorium"});
    const struct {
        const char* What;
        std::function<void()> Open;
        const char* Panel;
        int OwnKey;           // the key that closes the panel again (0: none)
        bool ByDay;           // opened by day only
        std::function<void()> ShowField;  // what shows the field first (none: shown with the panel)
        const char* Field;    // a field the user types into (nullptr: none shows)
        const char* Typed;    // what the field holds after "s", "4", "6", "." typed over its text
    } panels[] = {
        {"the objects on the map (S)", [this] { Press(Qt::Key_S, "s"); }, "Panel113", Qt::Key_S, false, {}, "Edit40", "s46."},
        {"the office (5)", [this] { Press(Qt::Key_5, "5"); }, "Panel394", 0, true, {}, nullptr, nullptr},
        {"the link sets (the office's Linki)",
         [this] {
             Press(Qt::Key_5, "5");
             ClickOn("Panel401");
         },
         "Panel359", 0, true, {}, nullptr, nullptr},
        {"the lunar conjunctions (their icon)", [this] { ClickOn("Image116"); }, "Panel257", 0, false, {}, "SpinEdit1", "46"},
        {"the typed date (the date of the navigation panel)",
         [this] {
             ClickOn("Panel282");
             ClickOn("Label217");
         },
         "Panel64", 0, false, {}, "Edit27", "s46."},
        {"the user's dates (F6), a line edited", [this] { Press(Qt::Key_F6); }, "Panel85", Qt::Key_F6, false,
         [this] {
             dynamic_cast<vcl::TListBox*>(Find("ListBox10"))->SetItemIndex(0);
             ClickOn("Panel134");
         },
         "Edit43", "s46."},
        {"the variable-star calculator (FUNKCJE)",
         [this] {
             Press(Qt::Key_F, "f");
             ClickOn("Image154");
         },
         "Panel210", 0, false, {}, "Edit51", "s46."},
        {"the settings (F2)", [this] { Press(Qt::Key_F2); }, "Panel10", Qt::Key_F2, false, {}, "Edit34", "s46."},
        {"GoTo's catalogue numbers (G, Messier)",
         [this] {
             Press(Qt::Key_G, "g");
             ClickOn("Image144");
         },
         "Panel332", 0, false, {}, "Edit3", "s46."},
    };
    auto toDay = [this](bool day) {
        if ((DisplayMode == 2) == day) return;
        Celvo->Panel444Click();  // night/day, answered "yes" on the way to day
        if (day) Celvo->Label178Click();
        ASSERT_EQ(DisplayMode == 2, day);
    };
    auto closeAll = [&] {
        for (const auto& p : panels) controls::SetVisible(p.Panel, false);
        for (const char* other : {"Panel317", "Panel318", "Panel274", "Panel89"}) controls::SetVisible(other, false);
        Celvo->SetFocus();
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.What);
        closeAll();
        toDay(p.ByDay);
        p.Open();
        vcl::TControl* panel = Find(p.Panel);
        ASSERT_TRUE(OnScreen(panel));
        ASSERT_FALSE(Celvo->FieldHoldsKeys());

        // No field has the cursor: the keys are the map's.
        const long double azimuth = ViewAzimuth;
        Press(Qt::Key_Right);
        EXPECT_NE(ViewAzimuth, azimuth);
        EXPECT_TRUE(OnScreen(panel));
        const std::string language = UiLanguage;
        Press(Qt::Key_F4);
        EXPECT_NE(UiLanguage, language);
        if (!OnScreen(panel)) p.Open();  // the settings are saved and closed by the switch
        if (p.OwnKey) {
            Press(p.OwnKey);
            EXPECT_FALSE(OnScreen(panel));
            p.Open();
        }
        if (p.ByDay) {
            Press(Qt::Key_4, "4");
            EXPECT_EQ(DisplayMode, 1);
            toDay(true);
            if (!OnScreen(panel)) p.Open();
        }
        ASSERT_TRUE(OnScreen(panel));
        if (!p.Field) continue;

        // A click into a field: what types goes into it and runs nothing.
        if (p.ShowField) p.ShowField();
        vcl::TControl* field = Find(p.Field);
        ASSERT_TRUE(OnScreen(field));
        guitest::UserClick(field->Widget(), QPoint(field->Width() / 2, field->Height() / 2));
        ASSERT_TRUE(Celvo->FieldHoldsKeys());
        guitest::Key(Celvo->Widget()->focusWidget(), Qt::Key_A, Qt::ControlModifier, "a");  // all of it chosen
        const auto before = Shown();
        const double instant = CurrentJD;
        const int32_t mode = DisplayMode;
        for (const auto& [key, text] : {std::pair{int{Qt::Key_S}, "s"}, std::pair{int{Qt::Key_4}, "4"},
                                        std::pair{int{Qt::Key_6}, "6"}, std::pair{int{Qt::Key_Period}, "."}})
            Press(key, text);
        EXPECT_EQ(controls::GetText(p.Field), p.Typed);
        EXPECT_TRUE(Shown() == before);
        EXPECT_EQ(CurrentJD, instant);
        EXPECT_EQ(DisplayMode, mode);
        // F4 types nothing: the language switches, the field keeps its text.
        const std::string typingIn = UiLanguage;
        Press(Qt::Key_F4);
        EXPECT_NE(UiLanguage, typingIn);
        EXPECT_EQ(controls::GetText(p.Field), p.Typed);
        // Esc leaves the field: the map's keys again.
        if (OnScreen(field)) {
            EXPECT_TRUE(Celvo->FieldHoldsKeys());
            Press(Qt::Key_Escape);
            EXPECT_FALSE(Celvo->FieldHoldsKeys());
            const long double turned = ViewAzimuth;
            Press(Qt::Key_Left);
            EXPECT_NE(ViewAzimuth, turned);
        }
    }
    closeAll();
    toDay(false);

    // A click on the panel's ground (which closes it), or on the map, takes the keys from the
    // field.
    vcl::TControl* objects = Find("Panel113");
    QWidget* map = Celvo->Widget();
    for (const auto& [what, clickAway] : {std::pair<const char*, std::function<void()>>{"the panel's ground", [&] {
                                               guitest::UserClick(objects->Widget(), QPoint(objects->Width() - 3, objects->Height() - 3));
                                           }},
                                           std::pair<const char*, std::function<void()>>{"the map", [&] {
                                               guitest::UserClick(map, QPoint(map->width() / 2, map->height() / 2 + 200));
                                           }}}) {
        SCOPED_TRACE(what);
        Press(Qt::Key_S, "s");
        ASSERT_TRUE(OnScreen(objects));
        vcl::TControl* field = Find("Edit40");
        guitest::UserClick(field->Widget(), QPoint(field->Width() / 2, field->Height() / 2));
        ASSERT_TRUE(Celvo->FieldHoldsKeys());
        clickAway();
        EXPECT_FALSE(Celvo->FieldHoldsKeys());
        const long double azimuth = ViewAzimuth;
        Press(Qt::Key_Right);
        EXPECT_NE(ViewAzimuth, azimuth);
        if (OnScreen(objects)) Press(Qt::Key_S, "s");
        EXPECT_FALSE(OnScreen(objects));
    }

    // The comet list pressed with the mouse keeps the keys it takes (the arrows move its
    // choice) until Esc gives them back to the map.
    Press(Qt::Key_G, "g");
    ClickOn("Image140");
    vcl::TControl* comets = Find("ListBox18");
    ASSERT_TRUE(OnScreen(comets));
    guitest::UserClick(comets->Widget(), QPoint(20, 20));
    EXPECT_FALSE(Celvo->KeyPreview());
    const long double azimuth = ViewAzimuth;
    Press(Qt::Key_Right);
    EXPECT_EQ(ViewAzimuth, azimuth);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(OnScreen(comets));
    Press(Qt::Key_Right);
    EXPECT_NE(ViewAzimuth, azimuth);
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// A panel or memo the user typed into, closed by a click or double-click rather than Esc,
// gives the keys back to the map at once, also while the start-up tips stay open (their text
// is the next control the focus could pass to): the next key, sent where the window system
// sends it (the focused control), runs its command.
TEST_F(KeysOnTheWindow, KeysReachTheMapAtOnceAfterATypingPanelIsClosedByTheMouse) {
    vcl::WriteAllLines("./notes.txt", {"M 42 w lornetce"});
    vcl::WriteAllLines("./stoper.txt", {"start 21:30:00"});
    auto doubleClick = [this](const char* memo) {
        guitest::DoubleClick(Find(memo)->Widget()->findChild<QWidget*>("qt_scrollarea_viewport"), QPoint(20, 20));
    };
    const struct {
        const char* What;
        std::function<void()> Open;
        const char* Field;  // where the user typed
        std::function<void()> Close;
        const char* Panel;
    } ways[] = {
        {"the notes, double-clicked", [] { RunCommand("Label42Click"); }, "Memo1", [&] { doubleClick("Memo1"); },
         "Memo1"},
        {"the stopwatch's history, double-clicked", [this] { Find("Label41")->OnClick(); }, "Memo1",
         [&] { doubleClick("Memo1"); }, "Memo1"},
        {"the notes, closed by their FUNKCJE picture", [] { RunCommand("Label42Click"); }, "Memo1",
         [] { RunCommand("Image95Click"); }, "Memo1"},
        {"the ephemeris, closed by its box", [] { RunCommand("Image156Click"); }, "Edit79",
         [this] { Find("Image257")->OnClick(); }, "Panel308"},
        {"the typed date, closed by its box", [] { Celvo->Label217Click(); }, "Edit27",
         [this] { Find("Panel110")->OnClick(); }, "Panel64"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.What);
        way.Open();
        ASSERT_TRUE(OnScreen(Find(way.Panel)));
        Find(way.Field)->SetFocus();
        way.Close();
        QApplication::processEvents();
        ASSERT_FALSE(controls::IsVisible(way.Panel));
        const int32_t planets = ShowPlanets;
        const int redraws = Celvo->RedrawCount;
        Press(Qt::Key_P, "p");
        EXPECT_NE(ShowPlanets, planets);
        EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
        Press(Qt::Key_P, "p");
        EXPECT_EQ(ShowPlanets, planets);
    }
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

// Every panel a command opens comes in front of the panels already shown, whichever of them
// was open before: for each pair where the first stays shown when the second opens, the second
// lies in front of it, and where the two share a place the middle of their common part shows
// the second. Esc then closes the second (where Esc closes it at all: the date setter and the
// office have their own closing boxes only). The panels open by the commands their keys,
// icons and menu entries run.
TEST_F(KeysOnTheWindow, EveryPanelOpenedComesInFrontOfThoseAlreadyShown) {
    // Jupiter's moons read the displayed year's phenomena from the shipped file, the news the
    // shipped news and name days.
    for (const char* name : {"galsat_2024.txt", "aktu.txt", "imieniny.txt"})
        std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / name, folder.path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    const struct {
        const char* What;
        std::function<void()> Open;
        const char* Panel;
        bool ClosesOnEsc;
    } openers[] = {
        {"the start-up tips", [] { controls::SetVisible("Panel351", true); }, "Panel351", true},
        {"F1, the program help", [] { RunCommand("ShowProgramHelp"); }, "Panel375", true},
        {"F2, the settings", [] { RunCommand("Label20Click"); }, "Panel10", true},
        {"F5, the user objects", [] { RunCommand("Label190Click"); }, "Panel106", true},
        {"F7, the key help", [] { RunCommand("Button62Click"); }, "Memo10", true},
        {"E, the ephemeris", [] { RunCommand("Image156Click"); }, "Panel308", true},
        {"G, the GoTo panel", [] { RunCommand("GoToByKey"); }, "Panel317", true},
        {"GoTo's catalogue numbers", [] { Celvo->Image145Click(); }, "Panel332", true},
        {"GoTo's star names", [] { Celvo->Image143Click(); }, "Panel330", true},
        {"J, Jupiter's moons", [] { RunCommand("Label115Click"); }, "Panel41", true},
        {"MENU's date setter (2 by day)", [] { RunCommand("Image204Click"); }, "Panel436", false},
        {"the office (5 by day)", [] { RunCommand("Image59Click"); }, "Panel394", false},
        {"A, the news", [] { RunCommand("Image337Click"); }, "Panel386", true},
        {"MENU", [] { controls::SetVisible("Panel339", true); }, "Panel339", true},
    };
    auto closeAll = [&] {
        for (const auto& o : openers) controls::SetVisible(o.Panel, false);
    };
    const QRect client(0, 0, Celvo->ClientWidth(), Celvo->ClientHeight());
    auto box = [this](const char* name) {
        const vcl::TControl* c = Find(name);
        return QRect(c->Left(), c->Top(), c->Width(), c->Height());
    };
    int overlapping = 0;
    for (const auto& first : openers)
        for (const auto& next : openers) {
            if (&first == &next) continue;
            SCOPED_TRACE(std::string(next.What) + " over " + first.What);
            closeAll();
            first.Open();
            ASSERT_TRUE(controls::IsVisible(first.Panel));
            next.Open();
            ASSERT_TRUE(controls::IsVisible(next.Panel));
            if (!controls::IsVisible(first.Panel)) continue;  // the second closes the first
            QWidget* older = Find(first.Panel)->Widget();
            QWidget* newer = Find(next.Panel)->Widget();
            ASSERT_EQ(older->parentWidget(), newer->parentWidget());
            const QObjectList& siblings = newer->parentWidget()->children();
            EXPECT_GT(siblings.indexOf(newer), siblings.indexOf(older));
            const QRect common = box(first.Panel).intersected(box(next.Panel)).intersected(client);
            if (!common.isEmpty()) {
                ++overlapping;
                QWidget* seen = Celvo->Widget()->childAt(common.center());
                EXPECT_TRUE(seen == newer || newer->isAncestorOf(seen));
            }
            Celvo->SetFocus();
            Press(Qt::Key_Escape, {});
            if (next.ClosesOnEsc) { EXPECT_FALSE(controls::IsVisible(next.Panel)); }
        }
    closeAll();
    EXPECT_GT(overlapping, 50);  // the pairs that share a place are tried
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// The notice of the missing asteroid file, shown at the start (the fixture's folder has no
// orbit file), lies behind the office opened after it: the office's tiles are in sight.
TEST_F(KeysOnTheWindow, TheOfficeOpensInFrontOfTheAsteroidNotice) {
    ASSERT_TRUE(controls::IsVisible("Panel250"));
    RunCommand("Image59Click");
    ASSERT_TRUE(controls::IsVisible("Panel394"));
    const vcl::TControl* office = Find("Panel394");
    const vcl::TControl* notice = Find("Panel250");
    const QRect common = QRect(office->Left(), office->Top(), office->Width(), office->Height())
                             .intersected(QRect(notice->Left(), notice->Top(), notice->Width(), notice->Height()));
    ASSERT_FALSE(common.isEmpty());
    QWidget* seen = Celvo->Widget()->childAt(common.center());
    EXPECT_TRUE(seen == office->Widget() || office->Widget()->isAncestorOf(seen));
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// The "Colours" tile of the left column comes back when the day mode is switched on, behind
// the telescope calculator open over the column: the calculator keeps showing where the two meet.
TEST_F(KeysOnTheWindow, TheCalculatorOpenOverTheTilesStaysInFrontOfTheColoursTileByDay) {
    vcl::WriteAllLines("./teleskop.txt", {"150", "1200", "25", "52", "10", "52", "6", "60"});
    Celvo->SetBounds(0, 0, 1280, 800);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_NE(DisplayMode, 2);
    ASSERT_FALSE(controls::IsVisible("Panel281"));
    Find("Label743")->OnClick();  // "T E L E S K O P" on the settings panel
    ASSERT_TRUE(controls::IsVisible("Panel463"));
    Celvo->Panel444Click();  // night/day, answered "yes"
    Celvo->Label178Click();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_EQ(DisplayMode, 2);
    ASSERT_TRUE(controls::IsVisible("Panel281"));
    const vcl::TControl* calculator = Find("Panel463");
    const vcl::TControl* tile = Find("Panel281");
    const QRect common = QRect(calculator->Left(), calculator->Top(), calculator->Width(), calculator->Height())
                             .intersected(QRect(tile->Left(), tile->Top(), tile->Width(), tile->Height()));
    ASSERT_FALSE(common.isEmpty());
    QWidget* seen = Celvo->Widget()->childAt(common.center());
    EXPECT_TRUE(seen == calculator->Widget() || calculator->Widget()->isAncestorOf(seen)) << "the tile covers the calculator";
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// Jupiter's moons take the window under its two bars: the title stands below the top bar, in
// sight, the bars stay in front, and the "Graphs" tile at the right edge lies behind the panel.
TEST_F(KeysOnTheWindow, JupitersMoonsShowTheirTitleUnderTheTopBarAndCoverTheGraphsTile) {
    std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "galsat_2024.txt",
                               folder.path() / "galsat_2024.txt", std::filesystem::copy_options::overwrite_existing);
    Press(Qt::Key_J, "j");
    ASSERT_TRUE(OnScreen(Find("Panel41")));
    // What the window shows at the middle of a control: that control or one inside it.
    auto inSight = [this](const char* name, const char* owner) {
        QWidget* w = Find(name)->Widget();
        QWidget* seen = Celvo->Widget()->childAt(w->mapTo(Celvo->Widget(), w->rect().center()));
        QWidget* expected = Find(owner)->Widget();
        return seen == expected || expected->isAncestorOf(seen);
    };
    EXPECT_TRUE(inSight("Label114", "Label114"));
    EXPECT_TRUE(inSight("Panel140", "Panel140"));
    EXPECT_TRUE(inSight("Panel1", "Panel1"));
    EXPECT_TRUE(inSight("Panel276", "Panel41"));
    for (const char* row : {"Panel42", "Panel52", "Panel50", "Panel138"}) EXPECT_TRUE(inSight(row, row)) << row;
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// With the window-edge contact on, the pointer on the window's last rows opens the continuous
// information of one object, though the command bar along the bottom takes the moves there:
// anywhere along the edge, at each size of the window. Higher on the bar, or with the
// contact off, a move opens nothing.
TEST_F(KeysOnTheWindow, TheBottomEdgeOverTheCommandBarOpensTheContinuousInformation) {
    // A move to a point of the window's client area, to what lies there, as the window
    // system delivers it.
    auto moveTo = [this](int x, int y) {
        QWidget* under = Celvo->Widget()->childAt(x, y);
        QWidget* to = under ? under : Celvo->Widget();
        guitest::Mouse(to, QEvent::MouseMove, to->mapFrom(Celvo->Widget(), QPoint(x, y)));
    };
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Celvo->SetClientWidth(width);
        Celvo->SetClientHeight(height);
        const vcl::TControl* bar = Find("Panel1");
        ASSERT_EQ(bar->Top() + bar->Height(), height);
        ASSERT_EQ(bar->Width(), width);
        controls::SetChecked("CheckBox80", false);
        moveTo(width / 2, height - 1);
        EXPECT_FALSE(controls::IsVisible("Panel126"));
        controls::SetChecked("CheckBox80", true);
        moveTo(width / 2, height - 6);
        EXPECT_FALSE(controls::IsVisible("Panel126"));
        for (int x = 10; x < width - 3; x += 97) {
            SCOPED_TRACE(x);
            moveTo(x, height - 1 - x % 2);
            EXPECT_TRUE(controls::IsVisible("Panel126"));
            EXPECT_EQ(InfoMode, 1);
            RunCommand("Panel130Click");
            ASSERT_FALSE(controls::IsVisible("Panel126"));
        }
    }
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

// The date setter left open over F4 shows its two word buttons in the new language at once.
TEST_F(KeysOnTheWindow, TheOpenDateSetterTurnsItsButtonsWithF4) {
    Celvo->Panel444Click();  // night/day, answered "yes"
    Celvo->Label178Click();
    ASSERT_EQ(DisplayMode, 2);
    Press(Qt::Key_2, "2");  // the date setter, by day
    ASSERT_TRUE(OnScreen(Find("Panel436")));
    const auto picture = [this](const char* name) {
        return dynamic_cast<vcl::TImage*>(Find(name))->Picture.Bitmap().Image().copy();
    };
    const QImage now = picture("Image364"), set = picture("Image365");
    Press(Qt::Key_F4, {});
    ASSERT_EQ(UiLanguage, "english");
    EXPECT_NE(picture("Image364"), now);
    EXPECT_NE(picture("Image365"), set);
    Press(Qt::Key_F4, {});
    EXPECT_EQ(picture("Image364"), now);
    EXPECT_EQ(picture("Image365"), set);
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

// F4 shows the decimal numbers of the limits panel and of the objects panel's "Messier do
// mag." with the sign of the language and changes none of them: the Messier limit's label
// keeps its own value (as the limit drawn does), whatever the edit beside the objects holds.
TEST_F(KeysOnTheWindow, F4ChangesOnlyTheDecimalSignOfTheLimitsShown) {
    const struct {
        const char* how;
        int arrows;             // clicks on the Messier limit's increase arrow
        const char* label;      // the label's text set afterwards (nullptr: as the arrows left it)
        const char* polish;     // the label in Polish
        const char* english;    // the label in English
        int32_t limit;          // the Messier limit drawn
    } cases[] = {
        {"as started", 0, nullptr, "10", "10", 10},
        {"raised by the user", 2, nullptr, "12", "12", 12},
        {"with decimals from the settings", 0, "12,5", "12,5", "12.5", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_EQ(UiLanguage, "polski");
        controls::SetText("Edit40", "11,5");  // the star limit, as the settings give it
        controls::SetText("Label216", "10");
        LimitMagnitudes.Messier = 10;
        for (int i = 0; i < c.arrows; ++i) Find("Image56")->OnClick();
        if (c.label) controls::SetText("Label216", c.label);
        ASSERT_EQ(controls::GetText("Label216"), c.polish);
        ASSERT_EQ(LimitMagnitudes.Messier, c.limit);
        controls::SetText("Edit18", "1,4");
        controls::SetText("Edit19", "6,5");
        for (const bool english : {true, false, true, false}) {
            Press(Qt::Key_F4, {});
            ASSERT_EQ(UiLanguage, english ? "english" : "polski");
            EXPECT_EQ(controls::GetText("Label216"), english ? c.english : c.polish);
            EXPECT_EQ(controls::GetText("Edit40"), english ? "11.5" : "11,5");
            EXPECT_EQ(controls::GetText("Edit18"), english ? "1.4" : "1,4");
            EXPECT_EQ(controls::GetText("Edit19"), english ? "6.5" : "6,5");
            EXPECT_EQ(LimitMagnitudes.Messier, c.limit);
        }
    }
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

// Every number shown carries the decimal sign of the language, a comma in Polish and a point
// in English, and keeps its value through the language switch and back: the limits panel's
// fields, the objects panel's Messier magnitude, the navigation panel's read-outs, an open Mira
// light curve and the variable-star calculator with what was typed into it. (The calculator
// open takes the keys, so the switch is the settings panel's, which F4 runs.)
TEST_F(KeysOnTheWindow, EveryNumberShownTakesTheDecimalSignOfTheLanguageThroughTheSwitchAndBack) {
    ASSERT_EQ(UiLanguage, "polski");
    for (const auto& [edit, text] : {std::pair{"Edit18", "1,4"}, {"Edit19", "6,5"}, {"Edit92", "3,5"}, {"Edit40", "11,5"}})
        controls::SetText(edit, text);  // as the settings file gives them
    // R And's line of the shipped list, on a day of its falling branch.
    auto* mira = dynamic_cast<vcl::TListBox*>(Find("ListBox28"));
    ASSERT_NE(mira, nullptr);
    mira->Items.Clear();
    mira->Items.Add("R   And                5,8 15,2 409,20 0,62     max   17.04.2023");
    NowJD = 2460372.0;
    NowDateKey = "20240302";
    mira->Show();
    mira->UserSelected(0);
    // The calculator, typed into with the decimal comma, one step each way.
    controls::SetVisible("Panel210", true);
    controls::SetText("Edit51", "4,2");
    controls::SetText("Edit52", "5,6");
    controls::SetValue("SpinEdit12", 1);
    controls::SetValue("SpinEdit13", 1);
    ClickOn("Panel211");
    RedrawSkyMap();
    const struct {
        const char* control;
        const char* polish;
        const char* english;
    } rows[] = {
        {"Label316Doubles", "Gwiazdy podwójne (przecinek jako separator dziesiętny)", "Double stars (decimal point)"},
        {"Edit18", "1,4", "1.4"},                  // limits panel: double stars "min."
        {"Edit19", "6,5", "6.5"},                  // "max."
        {"Edit92", "3,5", "3.5"},                  // "max dmag"
        {"Edit40", "11,5", "11.5"},                // objects panel: "Messier do mag."
        {"Label458", "   35,1", "   35.1"},        // navigation panel: altitude of the centre
        {"Label459", "    0,0", "    0.0"},        // its azimuth
        {"Label711", "   35,1", "   35.1"},        // the top bar's copies
        {"Label709", "    0,0", "    0.0"},
        {"Label462", "JD= 2460372,27083", "JD= 2460372.27083"},
        {"Label27", "JD 2460372,27083", "JD 2460372.27083"},  // the command bar's read-out
        {"Label517", "R   And     P=409,20d     max   17.04.2023", "R   And     P=409.20d     max   17.04.2023"},
        {"Label521", " 5,8 mag", " 5.8 mag"},     // Mira curve: maximum
        {"Label522", "15,2 mag", "15.2 mag"},     // minimum
        {"Label523", "11,2 mag", "11.2 mag"},     // today's
        {"Edit51", "4,2", "4.2"},                  // calculator: what was typed
        {"Edit52", "5,6", "5.6"},
        {"Label334", "Jasność =   4,90 mag  =  4,9 mag", "Brightness =  4.90 mag  =  4.9 mag"},
        {"Panel273", "2130,10", "2130.10"},       // days to the next user date
        {"Edit7", "18,4232", "18.4232"},          // settings: the site's longitude
        {"Edit6", "33,925", "33.925"},            // and latitude
        {"Efemerydy.Edit2", "6,5", "6.5"},        // the occultation window's magnitude limit
    };
    for (const bool english : {false, true, false}) {
        SCOPED_TRACE(english ? "English" : "Polish again");
        if (english != (UiLanguage == "english")) Celvo->Label221Click();
        ASSERT_EQ(UiLanguage, english ? "english" : "polski");
        for (const auto& r : rows) EXPECT_EQ(controls::GetText(r.control), english ? r.english : r.polish) << r.control;
        // The switch saves the settings: the file keeps its decimal commas in either language.
        const std::vector<std::string> settings = vcl::ReadAllLines("./vm.cfg");
        ASSERT_GE(settings.size(), 96u);
        for (const auto& [line, text] : {std::pair{31, "1,4"}, {32, "6,5"}, {42, "11,5"}, {53, "6,5"}, {96, "3,5"}})
            EXPECT_EQ(settings[static_cast<size_t>(line - 1)], text) << "line " << line;
    }
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace keys_window_test
