// The main window's layout without Qt, on the plain store: the start-up groups and the
// layout on resize as (client size -> box) tables, the rules with their own arithmetic, the
// panels that start outside the client area, and what the resize asks of the timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/celvo_astro.h"
#include "state/control_store.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "state/display_mode.h"
#include "shell/model/window_layout.h"

namespace {

class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        SetControls(nullptr);
        SetAstro(&astro);
        MapClipRect = {};
        KeepTimer8 = 0;
        BigClockTop = 34;
    }
    void TearDown() override {
        SetAstro(nullptr);
        ControlStore().Clear();
    }
    static void Box(const char* name, TControlBox box) { ControlStore().SetBounds(name, box); }
    static TControlBox Box(const char* name) { return ControlStore().GetBounds(name); }
    static void Sized(const char* name, int width, int height) { Box(name, {0, 0, width, height}); }
    static layout::TClientArea Area(int w, int h) { return {w, h, w + 16, h + 39}; }
    TCelvoAstro astro;
};

// --- start-up ----------------------------------------------------------------------------

TEST_F(Layout, StartupCentringByTheTwoRules) {
    struct TCase {
        int cw, ch;
        TControlBox panel85, image278, panel103;
    };
    // Panel85 by Centre B, 680 x 408 set by its group; Image278 500 x 500 by Centre A;
    // Panel103 (460 x 200) by Centre B, left 2 on a client narrower than itself.
    const TCase cases[] = {
        {1280, 600, {300, 116, 680, 408}, {390, 50, 500, 500}, {410, 220, 460, 200}},
        {1280, 800, {300, 216, 680, 408}, {390, 150, 500, 500}, {410, 320, 460, 200}},
        {1920, 1080, {620, 356, 680, 408}, {710, 290, 500, 500}, {730, 460, 460, 200}},
        // narrower than the panels: they start at the left edge (Panel103 at 2), not beyond it
        {401, 301, {0, -34, 680, 408}, {0, -100, 500, 500}, {2, 70, 460, 200}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cw) + " x " + std::to_string(c.ch));
        Sized("Panel103", 460, 200);
        for (int group : {3, 8, 9}) layout::PlaceStartupGroup(Controls(), Area(c.cw, c.ch), group);
        EXPECT_EQ(Box("Panel85"), c.panel85);
        const TControlBox image = Box("Image278");
        EXPECT_EQ(image, c.image278);
        EXPECT_EQ(Box("Panel103"), c.panel103);
        // Label574 follows the picture.
        EXPECT_EQ(Box("Label574").Left, image.Left + 10);
        EXPECT_EQ(Box("Label574").Top, image.Top + 10);
    }
}

TEST_F(Layout, SlidingPanelsStartOutsideTheClientArea) {
    Sized("Panel118", 300, 120);
    Sized("Panel116", 260, 40);
    Sized("Panel275", 90, 270);
    const layout::TClientArea area = Area(1280, 800);
    for (int group = 1; group <= 13; ++group) layout::PlaceStartupGroup(Controls(), area, group);
    EXPECT_EQ(Box("Panel118"), (TControlBox{-340, 34, 300, 170}));  // height 170 from group 9
    EXPECT_EQ(Box("Panel116").Left, -260);
    EXPECT_EQ(Box("Panel116").Height, 90);
    EXPECT_FALSE(controls::IsVisible("Panel116"));
    EXPECT_EQ(Box("Panel275"), (TControlBox{1280, 800 - 270, 90, 270}));
    // With the command bar shown the icon bar stands on it from the start, as the resize
    // places it, not over the bar's right end.
    Sized("Panel1", 1280, 44);
    controls::SetVisible("Panel1", true);
    layout::PlaceStartupGroup(Controls(), area, 6);
    EXPECT_EQ(Box("Panel275"), (TControlBox{1280, 800 - 44 - 270, 90, 270}));
}

// A start-up after the window has taken its size (a maximised start): the icon bar stays on
// the command bar, where the resize put it and its "Graphs" tile beside it, not over the
// bar's right end.
TEST_F(Layout, TheIconBarStandsOnTheCommandBarAfterTheStartUp) {
    Sized("Panel275", 90, 270);
    Sized("Panel276", 56, 20);
    Sized("Panel1", 1280, 44);
    controls::SetVisible("Panel1", true);
    const layout::TClientArea area = Area(1280, 800);
    layout::LayOutOnResize(Controls(), area);
    for (int group = 1; group <= 13; ++group) layout::PlaceStartupGroup(Controls(), area, group);
    EXPECT_EQ(Box("Panel275"), (TControlBox{1280, 800 - 44 - 270, 90, 270}));
    EXPECT_EQ(Box("Panel276").Top, 800 - 44 - 270 + 125);
}

// Panels the start-up widens stand centred at their new width, whichever comes last: the
// layout of the window's size or the start-up step.
TEST_F(Layout, PanelsTheStartUpWidensStandCentred) {
    Sized("Panel3", 420, 300);
    for (const auto& [cw, ch] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(cw));
        const layout::TClientArea area = Area(cw, ch);
        for (const bool resizeFirst : {true, false}) {
            Sized("Panel3", 420, 300);
            if (resizeFirst) layout::LayOutOnResize(Controls(), area);
            for (int group = 1; group <= 13; ++group) layout::PlaceStartupGroup(Controls(), area, group);
            if (!resizeFirst) layout::LayOutOnResize(Controls(), area);
            EXPECT_EQ(Box("Panel3").Width, 850);
            EXPECT_EQ(Box("Panel3").Left, (cw - 850) / 2) << (resizeFirst ? "resized first" : "resized last");
        }
    }
}

TEST_F(Layout, TheRowUnderTheTopBarAndTheFunctionColumnChainFromTheirNeighbours) {
    Sized("Panel274", 332, 249);
    Sized("Panel273", 60, 20);
    Sized("Panel118", 300, 170);
    Sized("Panel116", 260, 90);
    for (const char* tile : {"Panel277", "Panel281", "Panel300", "Panel292", "Panel293", "Panel294", "Panel295",
                             "Panel296", "Panel297", "Panel298", "Panel299", "Panel301", "Panel303", "Panel304"})
        Sized(tile, 92, 20);
    const layout::TClientArea area = Area(1280, 800);
    for (int group : {5, 6, 12}) layout::PlaceStartupGroup(Controls(), area, group);
    EXPECT_EQ(Box("Panel273"), (TControlBox{334, 34, 60, 20}));  // right of the navigation panel
    EXPECT_EQ(Box("Panel119").Left, 396);
    // The F-menu column: Coords centred on the coordinates panel, Colours above, Other below.
    EXPECT_EQ(Box("Panel116").Top, 204);
    EXPECT_EQ(Box("Panel277").Top, 204 + 35);
    EXPECT_EQ(Box("Panel281").Top, 239 - 22);
    EXPECT_EQ(Box("Panel300").Top, 239 + 22);
    int top = 261;
    for (const char* tile : {"Panel292", "Panel293", "Panel294", "Panel295", "Panel296"}) {
        top += 22;
        EXPECT_EQ(Box(tile), (TControlBox{96, top, 92, 20})) << tile;
    }
    EXPECT_EQ(Box("Panel297"), (TControlBox{2, 34 + 40 + 4, 92, 20}));
    EXPECT_EQ(Box("Panel304").Top, 78 + 5 * 22);
}

TEST_F(Layout, StartupGroupsShowHideAndColour) {
    const layout::TClientArea area = Area(1280, 800);
    controls::SetVisible("Panel392", true);
    // The navigation panel's centre, hidden as it is made: unrolled, with its captions "a",
    // "d" and "J 2000.0".
    for (const char* label : {"Label582", "Label460", "Label581", "Label461", "Label620"})
        controls::SetVisible(label, false);
    for (int group = 1; group <= 13; ++group) layout::PlaceStartupGroup(Controls(), area, group);
    for (const char* label : {"Label582", "Label460", "Label581", "Label461", "Label620"})
        EXPECT_TRUE(controls::IsVisible(label)) << label;
    EXPECT_FALSE(controls::IsVisible("Panel392"));
    EXPECT_FALSE(controls::IsVisible("Memo31"));
    EXPECT_EQ(Box("Memo31"), (TControlBox{9, 41, 830, 376}));
    const struct {
        const char* panel;
        uint32_t colour;
    } colours[] = {{"Panel221", 0xCCCCCC}, {"Panel226", 0x222222}, {"Panel231", 0xFF0000}, {"Panel235", 0x008888},
                   {"Panel374", 0x99AAAA}, {"Panel424", 0x99AA99}, {"Panel428", 0xEFCFAF}, {"Panel406", 0xC0C0C0},
                   {"Shape23", 0x003399},  {"Shape70", 0x003399},  {"Shape47", 0x000040}, {"Panel23", 0}};
    for (const auto& c : colours) EXPECT_EQ(ControlStore().Colour[c.panel], c.colour) << c.panel;
    EXPECT_EQ(ControlStore().Colour.count("Shape35"), 0u);  // not a marker shape
    EXPECT_EQ(Box("Panel23"), (TControlBox{0, 32, 1280, 800}));
    EXPECT_EQ(Box("Panel406"), (TControlBox{0, 0, 2200, 2500}));
}

TEST_F(Layout, PlacementsInsideTheLoadersSteps) {
    const layout::TClientArea area = Area(1600, 1000);
    for (int step : {4, 7, 28, 33, 40}) layout::PlaceAtStartupStep(Controls(), area, step);
    EXPECT_EQ(Box("ListBox29"), (TControlBox{623, 140, 0, 0}));
    layout::PlaceAtStartupStep(Controls(), area, 23);
    EXPECT_EQ(Box("ListBox29"), (TControlBox{623, 136, 0, 0}));
    EXPECT_EQ(Box("Memo27"), (TControlBox{8, 38, 428, 130}));  // below the window's top bar
    EXPECT_EQ(Box("Mapa"), (TControlBox{0, 0, 1600, 1000}));
    EXPECT_EQ(Box("Memo13"), (TControlBox{11, 85, 554, 360}));
    EXPECT_EQ(Box("ComboBox1").Left, -200);
    EXPECT_EQ(Box("Panel14").Height, 357);
}

// --- on resize ---------------------------------------------------------------------------

TEST_F(Layout, TheFourRulesAndTheBarsForEverySize) {
    Sized("Panel10", 850, 480);
    Sized("Panel127", 0, 0);
    Sized("Panel339", 220, 310);
    Sized("ListBox26", 300, 400);
    Sized("Panel379", 500, 300);
    Sized("Panel1", 500, 24);
    Sized("Panel275", 90, 270);
    Sized("Panel276", 56, 20);
    Sized("Panel113", 200, 250);
    Sized("Panel7", 300, 80);
    Sized("Panel140", 0, 28);
    controls::SetVisible("Panel140", true);
    struct TCase {
        int cw, ch;
        TControlBox panel10, panel339, listBox26, panel379;
    };
    const TCase cases[] = {
        {1024, 700, {87, 127, 850, 480}, {804, 34, 220, 310}, {362, 171, 300, 400}, {262, 200, 500, 300}},
        {1280, 800, {215, 177, 850, 480}, {1060, 34, 220, 310}, {490, 221, 300, 400}, {390, 250, 500, 300}},
        {1600, 1000, {375, 277, 850, 480}, {1380, 34, 220, 310}, {650, 321, 300, 400}, {550, 350, 500, 300}},
        {1920, 1080, {535, 317, 850, 480}, {1700, 34, 220, 310}, {810, 361, 300, 400}, {710, 390, 500, 300}},
        // narrower than the settings panel: it starts at the left edge, not beyond it; lower
        // than it with the clock row, it goes below that row
        {700, 560, {0, 68, 850, 480}, {480, 34, 220, 310}, {200, 101, 300, 400}, {100, 130, 500, 300}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cw) + " x " + std::to_string(c.ch));
        const layout::TClientArea area = Area(c.cw, c.ch);
        layout::LayOutOnResize(Controls(), area);
        EXPECT_EQ(Box("Panel10"), c.panel10);                                   // centred
        EXPECT_EQ(Box("Panel339"), c.panel339);                                 // right-aligned
        EXPECT_EQ(Box("ListBox26"), c.listBox26);                               // list centred
        EXPECT_EQ(Box("Panel379"), c.panel379);                                 // vertically centred
        EXPECT_EQ(Box("Panel438").Left, c.panel10.Left);                        // on the settings panel
        EXPECT_EQ(Box("Panel127"), (TControlBox{std::max(0, (c.cw - 1000) / 2), (c.ch - 250 - 34) / 2 + 34, 1000, 250}));
        EXPECT_EQ(Box("ListBox12"), (TControlBox{10, 30, 990, 210}));
        EXPECT_EQ(Box("Panel140").Width, c.cw + 1);
        EXPECT_EQ(Box("Panel1"), (TControlBox{0, c.ch - 24, c.cw, 24}));       // command bar at the bottom
        EXPECT_EQ(Box("Panel275"), (TControlBox{c.cw, c.ch - 270, 90, 270}));  // icon bar at the bottom, out of view
        // the "Graphs" tile and the big clock at the right edge, inside the client area
        EXPECT_EQ(Box("Panel276"), (TControlBox{std::min(area.OuterWidth, c.cw) - 56, c.ch - 270 + 125, 56, 20}));
        EXPECT_EQ(Box("Panel113"), (TControlBox{c.cw - 200, c.ch - 252, 200, 250}));
        EXPECT_EQ(Box("Panel7"), (TControlBox{std::min(area.OuterWidth, c.cw) - 300, 34, 300, 80}));
        EXPECT_EQ(Box("Panel282"), (TControlBox{0, 34, 0, 0}));
        EXPECT_EQ(Box("Panel54"), (TControlBox{0, 0, c.cw, c.ch}));            // the cover
        EXPECT_EQ(Box("Panel365"), (TControlBox{0, 0, c.cw + 100, c.ch + 100}));
        // the sky picture below the top bar, which stays in front of its backdrop
        EXPECT_EQ(Box("Image279"), (TControlBox{c.cw > 1100 ? (c.cw - 1100) / 2 : 0, 30, 1100, 800}));
    }
}

// The GoTo panel at the right edge and each of its search panels beside it: none lies over
// the GoTo panel or reaches beyond the client area; the descriptions beside the search
// panels cover neither them nor the column of tiles, and end above the command bar.
TEST_F(Layout, TheGoToSearchPanelsStandBesideTheGoToPanel) {
    Sized("Panel317", 272, 400);
    Sized("Panel1", 1280, 24);
    controls::SetVisible("Panel1", true);
    Box("Panel143", {2, 244, 92, 18});  // a tile of the column at the left edge
    const struct {
        const char* Name;
        int Width, Height;
    } searches[] = {{"Panel324", 360, 330}, {"Panel325", 440, 360}, {"Panel327", 360, 330}, {"Panel329", 360, 250},
                    {"Panel330", 360, 250}, {"Panel331", 360, 250}, {"Panel332", 360, 392}, {"Panel376", 360, 330},
                    {"Panel377", 360, 330}, {"Panel378", 360, 330}};
    for (const auto& s : searches) Sized(s.Name, s.Width, s.Height);
    for (const auto& [cw, ch] : {std::pair{1280, 800}, std::pair{1264, 737}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(cw) + " x " + std::to_string(ch));
        layout::LayOutOnResize(Controls(), Area(cw, ch));
        const TControlBox goTo = Box("Panel317");
        EXPECT_EQ(goTo, (TControlBox{cw - 272, 34, 272, 400}));
        auto apart = [](const TControlBox& a, const TControlBox& b) {
            return a.Right() <= b.Left || b.Right() <= a.Left || a.Bottom() <= b.Top || b.Bottom() <= a.Top;
        };
        for (const auto& s : searches) {
            SCOPED_TRACE(s.Name);
            const TControlBox b = Box(s.Name);
            EXPECT_TRUE(apart(b, goTo));
            EXPECT_GE(b.Left, 0);
            EXPECT_EQ(b.Top, 34);
            EXPECT_EQ(b.Right(), goTo.Left - 4);
        }
        const TControlBox memo = Box("Memo17");
        EXPECT_TRUE(apart(memo, Box("Panel327")));
        EXPECT_TRUE(apart(memo, Box("Panel378")));
        EXPECT_TRUE(apart(memo, Box("Panel143")));
        EXPECT_GE(memo.Width, 300);
        EXPECT_LE(memo.Bottom(), ch - 24);
    }
}

TEST_F(Layout, TheIconBarKeepsItsSideWhenTheWindowGrows) {
    Sized("Panel275", 150, 270);
    Sized("Panel276", 56, 20);
    const layout::TClientArea small = Area(1264, 761), large = Area(1904, 1041), frameless = {1920, 1080, 1920, 1080};
    layout::LayOutOnResize(Controls(), small);  // out of view at start
    EXPECT_EQ(Box("Panel275").Left, 1264);
    layout::LayOutOnResize(Controls(), large);  // still out of view, beyond the new edge
    EXPECT_EQ(Box("Panel275"), (TControlBox{1904, 1041 - 270, 150, 270}));
    // Slid in (flush with the window's edge, the frame's margin kept), it stays at the edge.
    Box("Panel275", {large.OuterWidth - 150 - 7, 1041 - 270, 150, 270});
    layout::LayOutOnResize(Controls(), small);
    EXPECT_EQ(Box("Panel275"), (TControlBox{small.OuterWidth - 150 - 7, 761 - 270, 150, 270}));
    layout::LayOutOnResize(Controls(), frameless);
    EXPECT_EQ(Box("Panel275"), (TControlBox{1920 - 150, 1080 - 270, 150, 270}));
    EXPECT_EQ(Box("Panel276"), (TControlBox{1920 - 56, 1080 - 270 + 125, 56, 20}));
}

TEST_F(Layout, TheFunctionTilesFormTwoColumnsWithoutOverlaps) {
    // The tiles as the window makes them (92 x 16, "HELP" below " Date >"), the navigation
    // panel, and the design of the panels not built yet that the column is placed from.
    const char* const permanent[] = {"Panel143", "Panel277", "Panel278", "Panel279",
                                     "Panel280", "Panel281", "Panel297", "Panel300"};
    const char* const extras[] = {"Panel284", "Panel285", "Panel286", "Panel287", "Panel288", "Panel289",
                                  "Panel290", "Panel291", "Panel292", "Panel293", "Panel294", "Panel295",
                                  "Panel296", "Panel298", "Panel299", "Panel301", "Panel303", "Panel304"};
    for (const char* t : permanent) Box(t, {2, 0, 92, 16});
    for (const char* t : extras) Box(t, {96, 0, 92, 16});
    Box("Panel279", {2, 246, 92, 16});
    Sized("Panel274", 332, 249);
    for (auto [w, h] : {std::pair{1024, 700}, {1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(w);
        for (int group = 1; group <= 13; ++group) layout::PlaceStartupGroup(Controls(), Area(w, h), group);
        std::vector<TControlBox> boxes;
        for (const char* t : permanent) {
            const TControlBox b = Box(t);
            EXPECT_EQ(b.Left, 2) << t;
            EXPECT_GE(b.Top, 66) << t;  // below the clock panel under the top bar
            boxes.push_back(b);
        }
        for (const char* t : extras) {
            const TControlBox b = Box(t);
            EXPECT_EQ(b.Left, 96) << t;
            EXPECT_LE(b.Bottom(), h - 85) << t;  // above the object layers' "MENU"
            boxes.push_back(b);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const TControlBox& a = boxes[i];
                const TControlBox& b = boxes[j];
                const bool apart = a.Right() <= b.Left || b.Right() <= a.Left || a.Bottom() <= b.Top || b.Bottom() <= a.Top;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        ControlStore().Bounds.erase("Panel273");  // the next size starts from the design again
        ControlStore().Bounds.erase("Panel118");
        ControlStore().Bounds.erase("Panel116");
    }
}

TEST_F(Layout, PanelsWithTheirOwnMinimumLeft) {
    // Panel103 (thanks), Panel106, Panel12 keep a left of 2 where the centring gives less
    // than 0; Panel112 and every other centred panel keep 0.
    Sized("Panel103", 460, 200);
    Sized("Panel12", 900, 40);
    Sized("Panel112", 900, 300);
    Sized("Panel341", 900, 300);
    auto centred = [](int cw, int width, int minimum) {
        const int left = static_cast<int>(std::lrint((cw - width) / 2.0));
        return left < 0 ? minimum : left;
    };
    for (int cw : {300, 899, 901, 1280}) {
        SCOPED_TRACE(cw);
        layout::LayOutOnResize(Controls(), Area(cw, 700));
        EXPECT_EQ(Box("Panel103").Left, centred(cw, 460, 2));
        EXPECT_EQ(Box("Panel106").Left, centred(cw, 806, 2));
        EXPECT_EQ(Box("Panel12").Left, centred(cw, 900, 2));
        EXPECT_EQ(Box("Panel12").Top, 30);
        EXPECT_EQ(Box("Panel112").Left, centred(cw, 900, 0));
        EXPECT_EQ(Box("Panel341").Left, centred(cw, 900, 0));
    }
    // A left of -0.5 rounds to 0 and stays; -1 is below 0.
    EXPECT_EQ(centred(899, 900, 2), 0);
    EXPECT_EQ(centred(898, 900, 2), 2);
}

TEST_F(Layout, HalvesRoundToEven) {
    Sized("Panel341", 101, 101);
    // (1000 - 101) / 2 = 449.5 -> 450; (700 - 101 - 34) / 2 = 282.5 -> 282
    layout::LayOutOnResize(Controls(), Area(1000, 700));
    EXPECT_EQ(Box("Panel341"), (TControlBox{450, 282 + 34, 101, 101}));
    // (1002 - 101) / 2 = 450.5 -> 450
    layout::LayOutOnResize(Controls(), Area(1002, 702));
    EXPECT_EQ(Box("Panel341"), (TControlBox{450, 284 + 34, 101, 101}));
}

TEST_F(Layout, TheTopBarButtonsChainFromTheRightEdge) {
    // From the bar's width (client width + 1) leftwards, 2 pixels apart; "Real Sky" (450)
    // and "Unreal Sky" (449) share one place, the chain goes on from "Unreal Sky".
    const struct {
        const char* name;
        int width, left;
    } buttons[] = {{"Panel453", 24, 1255}, {"Panel455", 24, 1229}, {"Panel454", 24, 1203}, {"Panel451", 44, 1157},
                   {"Panel439", 48, 1107}, {"Panel442", 44, 1061}, {"Panel450", 76, 983},  {"Panel449", 86, 973},
                   {"Panel447", 30, 941},  {"Panel446", 30, 909},  {"Panel445", 30, 877},  {"Panel444", 72, 803},
                   {"Panel443", 42, 759},  {"Panel448", 38, 719},  {"Panel441", 24, 693},  {"Panel440", 24, 667},
                   {"Panel452", 60, 605}};
    for (const auto& b : buttons) Box(b.name, {0, 3, b.width, 22});
    layout::LayOutOnResize(Controls(), Area(1280, 800));
    for (const auto& b : buttons) EXPECT_EQ(Box(b.name), (TControlBox{b.left, 3, b.width, 22})) << b.name;
    EXPECT_EQ(Box("Label349").Width, 605 - 12);  // the hint line takes the room to their left

    // The map centre's read-outs stand left of "Reverse", 6 pixels apart, the hint line left
    // of them, where the line keeps 450 pixels for the longest hints: not at 1280 pixels,
    // where they hide and the line keeps its room; at 1920 they show (while the bar and the
    // panels shown with them do). The notices of the row under the bar keep their place.
    Box("Panel461", {0, 34, 76, 22});
    Box("Panel462", {0, 34, 104, 22});
    for (const char* shown : {"Panel140", "Panel282", "Panel461", "Panel462"}) controls::SetVisible(shown, true);
    layout::LayOutOnResize(Controls(), Area(1280, 800));
    EXPECT_FALSE(controls::IsVisible("Panel461"));
    EXPECT_FALSE(controls::IsVisible("Panel462"));
    EXPECT_EQ(Box("Label349").Width, 605 - 12);
    // At 1329 pixels the line keeps exactly its 450 beside them, at 1328 it would not.
    for (const auto& [width, shown] : {std::pair{1328, false}, std::pair{1329, true}}) {
        for (const auto& b : buttons) Box(b.name, {0, 3, b.width, 22});
        layout::LayOutOnResize(Controls(), Area(width, 800));
        EXPECT_EQ(controls::IsVisible("Panel461"), shown) << width;
        EXPECT_EQ(Box("Label349").Width, width + 1 - 676 - 12 - (shown ? 192 : 0)) << width;
    }
    for (const auto& b : buttons) Box(b.name, {0, 3, b.width, 22});
    layout::LayOutOnResize(Controls(), Area(1920, 1080));
    EXPECT_TRUE(controls::IsVisible("Panel461"));
    EXPECT_TRUE(controls::IsVisible("Panel462"));
    EXPECT_EQ(Box("Panel462"), (TControlBox{1245 - 6 - 104, 3, 104, 22}));
    EXPECT_EQ(Box("Panel461"), (TControlBox{1135 - 6 - 76, 3, 76, 22}));
    EXPECT_EQ(Box("Label349").Width, 1053 - 12);
}

// The favourite views' load pictures stand left of their tiles while the hint line keeps
// 450 pixels; on a bar too narrow for them all, those that fit show in their order (the first
// view's first) and the chain closes up.
TEST_F(Layout, TheFavouriteLoadPicturesJoinTheChainWhenTheBarHasRoom) {
    const struct {
        const char* name;
        int width;
    } buttons[] = {{"Panel453", 24}, {"Panel455", 24}, {"Panel454", 24}, {"Panel451", 44}, {"Panel439", 48},
                   {"Panel442", 44}, {"Panel450", 76}, {"Panel449", 86}, {"Panel447", 30}, {"Panel446", 30},
                   {"Panel445", 30}, {"Panel444", 72}, {"Panel443", 42}, {"Panel448", 38}, {"Panel441", 24},
                   {"Panel440", 24}, {"Panel452", 60}, {"Image89", 30},  {"Image61", 30},  {"Image71", 30}};
    for (const auto& b : buttons) Box(b.name, {0, 3, b.width, 22});
    layout::LayOutOnResize(Controls(), Area(1920, 1000));
    // 1921 - 2 - 24 ... as before down to "Unreal Sky" at 1613; then tile, picture, tile ...
    EXPECT_EQ(Box("Panel447").Left, 1581);
    EXPECT_EQ(Box("Image89").Left, 1549);
    EXPECT_EQ(Box("Panel446").Left, 1517);
    EXPECT_EQ(Box("Image61").Left, 1485);
    EXPECT_EQ(Box("Panel445").Left, 1453);
    EXPECT_EQ(Box("Image71").Left, 1421);
    EXPECT_EQ(Box("Panel444").Left, 1347);
    EXPECT_EQ(Box("Label349").Width, Box("Panel452").Left - 12);
    for (const char* picture : {"Image71", "Image61", "Image89"}) EXPECT_TRUE(ControlStore().IsVisible(picture));

    // 1101 - 676 = 425 for the hint line and the pictures: none has room.
    layout::LayOutOnResize(Controls(), Area(1100, 800));
    for (const char* picture : {"Image71", "Image61", "Image89"}) EXPECT_FALSE(ControlStore().IsVisible(picture));
    EXPECT_EQ(Box("Panel445").Left, 877 - 180);
    EXPECT_EQ(Box("Label349").Width, 425 - 12);
    // 505: room for one, the first view's.
    layout::LayOutOnResize(Controls(), Area(1180, 800));
    EXPECT_TRUE(ControlStore().IsVisible("Image71"));
    for (const char* picture : {"Image61", "Image89"}) EXPECT_FALSE(ControlStore().IsVisible(picture));
    EXPECT_EQ(Box("Image71").Left, Box("Panel445").Left - 2 - 30);
    EXPECT_EQ(Box("Label349").Width, 505 - 32 - 12);
}

// Where the bar has room for some pictures only, those whose tiles are hidden come first:
// "Reverse"'s (its tile shows only at scales above 3000) and by night the office's (its tile
// "B" shows by day only); then the read-outs, then the others. The chart generator's picture
// keeps its place but shows by day only.
TEST_F(Layout, ThePicturesOfHiddenTilesTakeTheTopBarsRoomFirst) {
    const struct {
        const char* name;
        int width;
    } buttons[] = {{"Panel453", 24}, {"Panel455", 24}, {"Panel454", 24}, {"Panel451", 44}, {"Panel439", 48},
                   {"Panel442", 44}, {"Panel450", 76}, {"Panel449", 86}, {"Panel447", 30}, {"Panel446", 30},
                   {"Panel445", 30}, {"Panel444", 72}, {"Panel443", 42}, {"Panel448", 38}, {"Panel441", 24},
                   {"Panel440", 24}, {"Panel452", 60}, {"Image71", 30},  {"Image59", 30},  {"Image260", 30},
                   {"Image318", 30}, {"Panel461", 76}, {"Panel462", 104}};
    for (const auto& b : buttons) Box(b.name, {0, 3, b.width, 22});
    for (const char* shown : {"Panel140", "Panel282"}) controls::SetVisible(shown, true);
    const int saved = DisplayMode;
    // 1211 - 676 - 12 - 450 = 73: two pictures.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        DisplayMode = mode;
        layout::LayOutOnResize(Controls(), Area(1210, 800));
        EXPECT_TRUE(ControlStore().IsVisible("Image260"));
        EXPECT_EQ(ControlStore().IsVisible("Image59"), mode == 1);
        EXPECT_EQ(ControlStore().IsVisible("Image71"), mode == 2);
        EXPECT_FALSE(ControlStore().IsVisible("Image318"));
        EXPECT_FALSE(ControlStore().IsVisible("Panel461"));
        EXPECT_EQ(Box("Image260").Left, Box("Panel452").Left - 2 - 30);
        // At 1920 there is room for every picture and the read-outs; the chart generator's shows by day.
        layout::LayOutOnResize(Controls(), Area(1920, 1080));
        for (const char* picture : {"Image71", "Image59", "Image260"}) EXPECT_TRUE(ControlStore().IsVisible(picture));
        EXPECT_EQ(ControlStore().IsVisible("Image318"), mode == 2);
        EXPECT_EQ(Box("Image318").Left, Box("Panel448").Left - 2 - 30);
        EXPECT_TRUE(ControlStore().IsVisible("Panel461"));
    }
    DisplayMode = saved;
}

// However low the panel is made (its least height is 100), the object lines keep room for
// the header, its rule and a line, below the legend or in its place.
TEST_F(Layout, ALowInformationPanelKeepsRoomForItsObjectLines) {
    for (const int height : {100, 115, 130, 145, 320, 600}) {
        SCOPED_TRACE(height);
        controls::SetValue("SpinEdit19", height);
        layout::LayOutOnResize(Controls(), Area(1600, 1000));
        const TControlBox legend = Box("Memo19"), lines = Box("Memo3");
        EXPECT_GE(lines.Height, 45);
        EXPECT_LE(lines.Top + lines.Height, height - 4);
        EXPECT_TRUE(legend.Height == 0 || legend.Height >= 16) << legend.Height;
        if (legend.Height > 0) EXPECT_LE(legend.Top + legend.Height, lines.Top);
        if (height >= 145) EXPECT_EQ(legend.Height, 50);
    }
}

TEST_F(Layout, TheInformationPanelLeavesRoomForTheObjectLayerPanel) {
    Sized("Panel113", 230, 250);
    Sized("Panel129", 160, 20);
    Sized("Panel130", 80, 20);
    Sized("Panel434", 380, 20);
    controls::SetValue("SpinEdit19", 320);
    for (bool layers : {false, true}) {
        SCOPED_TRACE(layers);
        controls::SetVisible("Panel113", layers);
        layout::LayOutOnResize(Controls(), Area(1600, 1000));
        const int free = 1600 - (layers ? 230 : 0);
        EXPECT_EQ(Box("Panel126"), (TControlBox{2, 1000 - 2 - 320, free - 4, 320}));
        // The star lines' legend under the title row, the object lines below it.
        EXPECT_EQ(Box("Memo19"), (TControlBox{0, 26, free - 12, 50}));
        EXPECT_EQ(Box("Memo3"), (TControlBox{4, 78, free - 12, 320 - 38 - 52}));
        EXPECT_EQ(Box("Panel129").Left, 20);
        EXPECT_EQ(Box("Panel130").Left, free - 25 - 80);
        EXPECT_EQ(Box("Panel434").Left, (free - 380) / 2);
    }
}

TEST_F(Layout, TheKeyboardHelpScrollsOnlyWhenTheClientAreaIsLow) {
    const struct {
        int ch, height;
        bool scroll;
    } cases[] = {{560, 410, true}, {599, 449, true}, {600, 450, false}, {800, 450, false}, {1080, 450, false}};
    for (const auto& c : cases) {
        layout::LayOutOnResize(Controls(), Area(1280, c.ch));
        EXPECT_EQ(Box("Memo4").Height, c.height) << c.ch;
        EXPECT_EQ(Box("Memo4").Width, 576);  // 560 for the text, the rest for the scroll bar
        EXPECT_EQ(Box("Memo4").Left, 352);
        EXPECT_EQ(ControlStore().VerticalScrollBar["Memo4"], c.scroll) << c.ch;
    }
}

TEST_F(Layout, TheThirdListFollowsWhicheverFirstListShows) {
    Sized("ListBox30", 300, 200);
    Sized("ListBox31", 300, 500);
    const struct {
        bool first, second;
        int top;
    } cases[] = {{false, false, 7}, {true, false, 271}, {false, true, 121}, {true, true, 121}};
    for (const auto& c : cases) {
        Box("ListBox32", {0, 7, 200, 300});
        controls::SetVisible("ListBox30", c.first);
        controls::SetVisible("ListBox31", c.second);
        layout::LayOutOnResize(Controls(), Area(1024, 700));
        EXPECT_EQ(Box("ListBox32"), (TControlBox{362 + 300 + 32, c.top, 200, 300})) << c.first << c.second;
    }
}

TEST_F(Layout, TheJupiterMoonsRows) {
    const struct {
        const char* name;
        int width, height;
    } sizes[] = {{"Panel42", 120, 30}, {"Panel43", 90, 30}, {"Panel44", 150, 30}, {"Panel45", 70, 24},
                 {"Panel46", 71, 24},  {"Panel47", 72, 24}, {"Panel48", 73, 24},  {"Panel49", 74, 24},
                 {"Panel50", 100, 20}, {"Panel51", 101, 20}, {"Panel52", 75, 24}, {"Panel53", 76, 24},
                 {"Memo6", 300, 200}};
    for (const auto& s : sizes) Sized(s.name, s.width, s.height);
    layout::LayOutOnResize(Controls(), Area(1600, 1000));
    EXPECT_EQ(Box("Panel41"), (TControlBox{0, 0, 1600, 1000}));
    EXPECT_EQ(Box("Panel42"), (TControlBox{10, 1000 - 34 - 30, 120, 30}));
    EXPECT_EQ(Box("Panel43"), (TControlBox{1600 - 10 - 90, 936, 90, 30}));
    EXPECT_EQ(Box("Panel44"), (TControlBox{160, 936, 150, 30}));
    const int row = 1000 - 34 - 30 - 24 - 10;  // 10 px above the lowest row
    const struct {
        const char* name;
        int left;
    } lower[] = {{"Panel52", 10},
                 {"Panel46", 76 + 20},
                 {"Panel45", 70 + 76 + 30},
                 {"Panel47", 70 + 71 + 76 + 40},
                 {"Panel49", 70 + 71 + 72 + 76 + 50},
                 {"Panel48", 70 + 71 + 72 + 73 + 76 + 60},
                 {"Panel53", 70 + 71 + 72 + 73 + 101 + 76 + 70}};
    for (const auto& l : lower) EXPECT_EQ(Box(l.name), (TControlBox{l.left, row, Box(l.name).Width, 24})) << l.name;
    EXPECT_EQ(Box("Panel50"), (TControlBox{10, row - 20 - 10, 100, 20}));
    EXPECT_EQ(Box("Panel51"), (TControlBox{120, row - 30, 101, 20}));
    EXPECT_EQ(Box("Memo6"), (TControlBox{1600 - 10 - 300, 44, 300, 200}));
    // A command bar taller than 34 pixels, in front of the panel: the rows and the close panel
    // of the row end just above it.
    Sized("Panel1", 1600, 44);
    Sized("Panel138", 100, 30);
    controls::SetVisible("Panel1", true);
    layout::LayOutOnResize(Controls(), Area(1600, 1000));
    const int bar = Box("Panel1").Top;
    ASSERT_EQ(bar, 1000 - 44);
    for (const char* name : {"Panel42", "Panel43", "Panel44", "Panel138"})
        EXPECT_EQ(Box(name).Bottom(), bar - 2) << name;
    EXPECT_EQ(Box("Panel52").Bottom(), bar - 2 - 30 - 10);
}

TEST_F(Layout, TheSaturnAndOccultationWindowsFollowTheMainWindow) {
    Sized("Saturn.Panel138", 100, 30);
    Sized("Panel138", 100, 30);
    Sized("Efemerydy.Panel2", 600, 400);
    Box("Efemerydy", {40, 50, 800, 600});
    const layout::TClientArea area = Area(1600, 1000);
    layout::LayOutOnResize(Controls(), area);
    EXPECT_EQ(Box("Panel138"), (TControlBox{1480, 936, 100, 30}));
    EXPECT_EQ(Box("Saturn.Panel138"), (TControlBox{1480, 950, 100, 30}));
    EXPECT_EQ(Box("Efemerydy"), (TControlBox{40, 50, area.OuterWidth, area.OuterHeight}));
    EXPECT_EQ(Box("Efemerydy.Panel2"), (TControlBox{500, 300, 600, 400}));
}

TEST_F(Layout, TheResizeAsksForOneRedrawUnlessTheInformationPanelIsOpen) {
    for (bool open : {false, true}) {
        controls::SetVisible("Panel126", open);
        KeepTimer8 = 0;
        EXPECT_EQ(layout::LayOutOnResize(Controls(), Area(1920, 1080)), !open);
        EXPECT_EQ(KeepTimer8, 1);
        EXPECT_EQ(MapClipRect.Width, 1920);
        EXPECT_EQ(MapClipRect.Height, 1080);
    }
}

}  // namespace
