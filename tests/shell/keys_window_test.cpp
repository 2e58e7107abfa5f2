// Keys on the real main window, delivered as the window system delivers them, each judged by
// what the user then sees: a display switch lit and its layer drawn on the map, a panel shown,
// the displayed instant moved by the time keys, the captions in the other language. No event
// loop runs: every key's redraw is its own.
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "skymap/model/display_flags.h"
#include "state/control_lines.h"
#include "state/control_text.h"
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
    }
    EXPECT_EQ(controls::GetText("Edit79"), "2024 03 02  18:30");  // the ephemeris from the instant, UT
    Press(Qt::Key_Escape, {});
    for (const auto& row : rows) EXPECT_FALSE(OnScreen(Find(row.panel))) << row.panel;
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
