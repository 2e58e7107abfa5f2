// The main window as a user meets it: the displayed instant on the navigation and clock
// panels after every redraw, typing into the typed-date form, and the commands of the top
// bar, the keyboard, the navigation panel and the object panel through their real controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/user_dates.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "skymap/model/captions.h"
#include "skymap/model/display_flags.h"
#include "tests/gui/events.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/gui/testing.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/view_settings.h"

namespace {

std::string Caption(std::string_view name) { return controls::GetText(std::string(name)); }

class WindowAsUsed : public StartedWindows {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt",
                                 "asterisms_big_eng.txt", "sac_ciemne_mgl.txt", "konstelacje_polski.txt",
                                 "horizon.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        // 18:30 UT: 21:30 at the settings' site (zone +2, its summer-time switch on).
        StartMainWindowAt({2024, 3, 2, 18, 30, 0, 0});
    }
    static bool Shown(vcl::TControl* c) {
        for (; c; c = c->Parent())
            if (!c->Visible()) return false;
        return true;
    }
    // A key as the window system delivers it: to the window's focused control, else to the
    // window itself.
    void Key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = Celvo->Widget()->focusWidget();
        guitest::Key(focus ? focus : Celvo->Widget(), qtKey, mods, text);
    }

    TempProgramFolder folder;
};

TEST_F(WindowAsUsed, NavigationPanelShowsTheInstantAfterEveryRedraw) {
    // The start-up's redraws: the clock's instant in the site's local time.
    EXPECT_EQ(Celvo->Label40->Caption(), "21:30:00");
    EXPECT_EQ(Celvo->Label217->Caption(), "02 Mar");
    EXPECT_EQ(Celvo->Label218->Caption(), "2024");
    EXPECT_EQ(Celvo->Label494->Caption(), "21:30:00");
    EXPECT_EQ(Celvo->Label495->Caption(), "02 Mar 2024");
    EXPECT_FALSE(Celvo->Label458->Caption().empty());
    EXPECT_FALSE(Celvo->Label459->Caption().empty());
    EXPECT_FALSE(Celvo->Label460->Caption().empty());
    EXPECT_FALSE(Celvo->Label461->Caption().empty());
    EXPECT_EQ(Celvo->Label458->Caption(), vcl::NumberInLanguage(vcl::FixedStr(ViewAltitude, 7, 1), false));

    Celvo->Panel274->Show();
    ClickOn("Image291");  // +1 h
    EXPECT_EQ(Celvo->Label40->Caption(), "22:30:00");
    EXPECT_EQ(Caption("Label205"), "22");

    // "USTAW" on a typed date past midnight of a new year.
    Celvo->ShowTypedDateForm();
    const char* const typed[6] = {"2025", "12", "31", "23", "59", "30"};
    const char* const edits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    for (int i = 0; i < 6; ++i) controls::SetText(edits[i], typed[i]);
    ClickOn("Panel77");
    EXPECT_EQ(Celvo->Label40->Caption(), "23:59:30");
    EXPECT_EQ(Celvo->Label217->Caption(), "31 Gru");
    EXPECT_EQ(Celvo->Label218->Caption(), "2025");
    EXPECT_EQ(DisplayedDateText, "2025 12 31");
}

TEST_F(WindowAsUsed, MapScaleIsShownWithTheIcLayerOff) {
    ShowIc = 0;
    MapScale = 9000;
    Celvo->Button1Click();
    EXPECT_EQ(Celvo->Label453->Caption(), "    100");
}

TEST_F(WindowAsUsed, TypingIntoTheOpenDateFormStaysInTheForm) {
    Celvo->Panel274->Show();
    Celvo->Button1Click();  // the redraw leaves the keys to the window's table ...
    ASSERT_TRUE(Celvo->KeyPreview());
    ClickOn("Label217");  // ... then the form opens on the displayed date
    vcl::TControl* form = Find("Panel64");
    ASSERT_TRUE(Shown(form));
    // The form lies over the tiles at the left edge.
    const QPoint middle = form->Widget()->mapTo(Celvo->Widget(), QPoint(form->Width() / 2, 12));
    QWidget* top = Celvo->Widget()->childAt(middle);
    EXPECT_TRUE(top == form->Widget() || form->Widget()->isAncestorOf(top));

    const double instant = CurrentJD;
    const int32_t asterisms = ShowAsterisms;
    const bool navigation = Celvo->Panel274->Visible();
    vcl::TControl* year = Find("Edit27");
    controls::SetText("Edit27", "");
    year->SetFocus();
    ASSERT_EQ(Celvo->Widget()->focusWidget(), year->Widget());
    for (const char* digit : {"2", "0", "2", "6"}) Key(Qt::Key_0 + (digit[0] - '0'), QString(digit));
    Key(Qt::Key_A, "a", Qt::ControlModifier);  // Ctrl+A: the asterisms switch of the map
    Key(Qt::Key_End);                          // End: the whole sky
    EXPECT_TRUE(Shown(form));
    EXPECT_EQ(CurrentJD, instant);
    EXPECT_EQ(ShowAsterisms, asterisms);
    EXPECT_EQ(Celvo->Panel274->Visible(), navigation);
    EXPECT_TRUE(Celvo->FieldHoldsKeys());
    EXPECT_EQ(Caption("Edit27"), "2026");
    // Closed again, the keys are the map's once more.
    ClickOn("Panel110");
    Celvo->SetFocus();
    Key(Qt::Key_6, "6");
    EXPECT_FALSE(Celvo->FieldHoldsKeys());
    EXPECT_NE(Celvo->Panel274->Visible(), navigation);
}

TEST_F(WindowAsUsed, ClearOfTheTopBarSwitchesTheLayersOff) {
    ShowNgc = ShowMessier = ShowAsterisms = 1;
    ClickOn("Panel442");
    EXPECT_EQ(ShowNgc, 0);
    EXPECT_EQ(ShowMessier, 0);
    EXPECT_EQ(ShowAsterisms, 0);
    EXPECT_TRUE(vcl::FileExists("./clear.txt"));
}

TEST_F(WindowAsUsed, KeySevenTakesTheClockTime) {
    CurrentJD = 2400000;
    clock.time = {2024, 3, 5, 19, 45, 10, 0};
    Celvo->SetFocus();
    Key(Qt::Key_7, "7");
    EXPECT_NEAR(CurrentJD, static_cast<double>(CalendarJulianDay(2024, 3, 5, 19, 45, 10)), 1e-8);
    EXPECT_EQ(Celvo->Label40->Caption(), "22:45:10");
}

TEST_F(WindowAsUsed, AddingTheDisplayedDateAsksFirst) {
    const std::string list = folder.Get("lista_dat.txt");
    Celvo->Panel274->Show();
    ClickOn("Label464");  // "Dodaj do listy"
    vcl::TControl* question = Find("Panel391");
    ASSERT_TRUE(Shown(question));
    EXPECT_EQ(Caption("Label616"), "Czy na pewno chcesz dodać tę datę do listy dat użytkownika?");
    ClickOn("Label618");  // "N I E"
    EXPECT_FALSE(Shown(question));
    EXPECT_EQ(folder.Get("lista_dat.txt"), list);

    ClickOn("Image291");  // an hour on: a date still to come
    ClickOn("Label464");
    const int redraws = Celvo->RedrawCount;
    ClickOn("Label617");  // "T A K"
    EXPECT_FALSE(Shown(question));
    EXPECT_GT(Celvo->RedrawCount, redraws);
    EXPECT_EQ(folder.Get("lista_dat.txt"), list + "2024 03 02  22:30:00\r\n");
    EXPECT_EQ(NextUserDateText, "2024 03 02  22:30:00");  // the countdown reads it back
    // The list opens on the whole file, the new date with it.
    ASSERT_TRUE(Shown(Find("Panel85")));
    const std::vector<std::string> shown = controls::GetLines("ListBox10");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "2024 03 02  22:30:00");
}

TEST_F(WindowAsUsed, ExitIconsSaveTheSettingsAndClose) {
    for (const char* icon : {"Image84", "Image50"}) {
        SCOPED_TRACE(icon);
        Celvo->Show();
        MapScale = 2500;
        std::filesystem::remove(folder.path() / "vm.cfg");
        if (std::string(icon) == "Image50") Celvo->Panel113->Show();
        ClickOn(icon);
        EXPECT_EQ(vcl::ReadAllLines("./vm.cfg")[56], "2500");
        EXPECT_FALSE(Celvo->Visible());
    }
}

TEST_F(WindowAsUsed, TheStopwatchRunsThroughItsControls) {
    vcl::RecordingSound sound;
    vcl::SetSound(&sound);
    auto tick = [&](int seconds) {
        clock.time.Second = static_cast<uint16_t>(clock.time.Second + seconds);
        ASSERT_TRUE(Celvo->Timer[2]->Fire());  // the display, then the count
        ASSERT_TRUE(Celvo->Timer[1]->Fire());
    };
    vcl::TControl* panel = Find("Panel14");
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(Caption("Label133"), "02:05");  // the stored value of "./pamiec.txt"
    ClickOn("Label1");  // "stopeR"
    ASSERT_TRUE(Shown(panel));
    const int redraws = Celvo->RedrawCount;

    const std::string shown = Celvo->Label40->Caption();
    ASSERT_NE(shown, "18:30:00");  // the displayed instant, not the computer's clock
    ClickOn("Label128");  // START
    EXPECT_TRUE(Celvo->Timer[1]->Enabled() && Celvo->Timer[2]->Enabled());
    EXPECT_EQ(Celvo->Label40->Caption(), shown);  // the clock keeps the displayed instant
    tick(1);
    tick(1);
    EXPECT_EQ(Caption("Label127"), "00:01");
    // The information panel (a right press on the map) and the description commands leave
    // it counting.
    guitest::Mouse(Celvo->Widget(), QEvent::MouseButtonPress, {700, 500}, Qt::RightButton);
    guitest::Mouse(Celvo->Widget(), QEvent::MouseButtonRelease, {700, 500}, Qt::RightButton);
    ClickOn("Image261");
    ClickOn("Image262");
    EXPECT_TRUE(Celvo->Timer[1]->Enabled() && Celvo->Timer[2]->Enabled());
    // Three seconds with the window busy: one late tick brings them all.
    clock.time.Second = static_cast<uint16_t>(clock.time.Second + 3);
    ASSERT_TRUE(Celvo->Timer[1]->Fire());
    EXPECT_EQ(StopwatchCount, 5);
    const int mapRedraws = Celvo->RedrawCount;

    ClickOn("Label131");  // REWERS
    tick(1);
    EXPECT_EQ(Caption("Label127"), "00:05");
    ClickOn("Label132");  // STOP
    EXPECT_FALSE(Celvo->Timer[1]->Enabled() || Celvo->Timer[2]->Enabled());
    EXPECT_EQ(Celvo->RedrawCount, mapRedraws);  // neither timer redraws the map
    const std::vector<std::string> log = vcl::ReadAllLines("./stoper.txt");
    const std::vector<std::string> expected = {
        " START  :  2024 03 02   18:30:00",
        " REWERS :  2024 03 02   18:30:05   czas :  00:01",
        " STOP   :  2024 03 02   18:30:06   czas :  00:05",
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();

    ClickOn("Label41");  // HISTORIA
    EXPECT_TRUE(Shown(Find("Memo1")));
    EXPECT_EQ(controls::GetLines("Memo1"), expected);

    // A click on the panel makes it tall, another short again; each redraws.
    ClickOn("Panel14");
    EXPECT_EQ(panel->Height(), 564);
    ClickOn("Panel14");
    EXPECT_EQ(panel->Height(), 357);
    EXPECT_GT(Celvo->RedrawCount, redraws);
    ClickOn("Label129");  // ZAMKNIJ
    EXPECT_FALSE(Shown(panel));
    vcl::SetSound(nullptr);
}

TEST_F(WindowAsUsed, PlanetMarkersGoWithTheRedrawThatSetThem) {
    controls::SetVisible("Label232", true);  // a marker left from an earlier redraw
    NightVisObjMode = 1;
    Celvo->Button1Click();
    EXPECT_FALSE(controls::IsVisible("Label232"));
}

}  // namespace
