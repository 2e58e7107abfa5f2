// Every command that takes the map to another instant, on the main window started on the
// shipped program folder (Warszawa, zone +1): after the jump the clock, the date bar, the
// summer-time switch and the footer all show the new instant, in the summer time of its own
// date. Most jumps cross the start of summer time (31 March 2024, 01:00 UT), where a label
// left from the old instant, or the old summer time, would show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/annual_handoff.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/rise_set_scan.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "skymap/model/captions.h"
#include "skymap/model/status_texts.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/main_window_state.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/numtext.h"

namespace {

double UT(int year, int month, int day, int hour, int minute) {
    return static_cast<double>(CalendarJulianDay(year, month, day, hour, minute, 0));
}

class InstantJumps : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }

    // The texts the clock makes for the displayed instant read in the zone and `summer`,
    // against what the window shows.
    static void ExpectTheClockShows(int summer) {
        EXPECT_EQ(SummerTime, summer);
        EXPECT_EQ(controls::GetText("Edit8"), summer == 1 ? "1" : "0");
        const TWorkDateTime local = DateTimeOfJulianDay(CurrentJD + (TimeZoneHours + summer) / 24.0);
        const skymap::TInstantCaptions c = skymap::InstantCaptions(local, UiLanguage);
        EXPECT_EQ(controls::GetText("Label40"), c.Time);
        EXPECT_EQ(controls::GetText("Label494"), c.Time);
        const double fields[6] = {local.Year, local.Month, local.Day, local.Hour, local.Minute, local.Second};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(vcl::StrToInt(controls::GetText("Label" + std::to_string(202 + i))), static_cast<int>(fields[i]))
                << "date bar field " << i;
        EXPECT_EQ(controls::GetText("Label217"), c.DayAndMonth);
        EXPECT_EQ(controls::GetText("Label218"), c.Year);
        const std::string footer = skymap::FooterStatusLine(c.DayAndMonth, c.Year, c.Time, summer, UiLanguage);
        EXPECT_EQ(controls::GetText("Label591"), footer);
        EXPECT_NE(footer.find(summer == 1 ? "czas letni" : "czas zimowy"), std::string::npos) << footer;
    }

    static void SelectLineWith(const char* listBox, const std::string& text) {
        const std::vector<std::string> lines = controls::GetLines(listBox);
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) {
                auto* list = dynamic_cast<vcl::TListBox*>(Named(*Celvo, listBox));
                ASSERT_NE(list, nullptr);
                list->SetItemIndex(static_cast<int>(i));
                return;
            }
        FAIL() << text << " not in " << listBox;
    }

    // A modal window of the program run with `script` inside it.
    static void InModal(vcl::TForm* form, std::function<void()> script, std::function<void()> open) {
        MainWindowTimersHeld held;
        vcl::TTimer scripted(form);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            if (form == Annular && Annular->Computing()) return;
            scripted.SetEnabled(false);
            script();
        };
        scripted.SetEnabled(true);
        open();
    }

    // The annual diagram opened by its command and closed with a day handed back.
    static void HandBackFromAnnual(double jd) {
        Annular->TableDays = 1;
        InModal(
            Annular,
            [jd] {
                HandBackJD = jd;
                HandBackFlag = 1;
                Annular->SetModalResult(vcl::mrOk);
            },
            [] { Celvo->Button59Click(); });
    }
};

TEST_F(InstantJumps, EveryFinderShowsTheNewInstantOnEveryTimeLabel) {
    ASSERT_EQ(TimeZoneHours, 1);
    ASSERT_GT(SummerTimePeriodCount, 0);
    const double evening = UT(2024, 3, 30, 20, 0);     // 21:00 winter time, the night before the change
    const double smallHours = UT(2024, 3, 31, 0, 30);  // 01:30 winter time, half an hour before it
    const double afterIt = UT(2024, 3, 31, 12, 0);     // 14:00 summer time
    const double july = UT(2024, 7, 1, 20, 30) + 0.4 / 86400;
    struct TJump {
        const char* What;
        double Start;
        std::function<void()> Jump;
        int Summer;      // of the instant reached
        int MaxRedraws;  // of the map, or -1 where the command also turns the view and redraws for it
    };
    const TJump jumps[] = {
        {"+1 d", evening, [] { Celvo->Label569Click(); }, 1, 2},
        {"-1 d back over the change", afterIt, [] { Celvo->Label563Click(); }, 0, 2},
        {"+1 h", smallHours, [] { Celvo->Label568Click(); }, 1, 2},
        {"sunrise", evening, [] { Celvo->Label557Click(); }, 1, 2},
        {"sunset", evening, [] { Celvo->Label559Click(); }, 1, 2},
        {"Jupiter's moons +1 h", smallHours, [] { Celvo->Label115Click(); Celvo->Button29Click(); }, 1, 2},
        {"Saturn's moons +1 h", smallHours,
         [] { InModal(Saturn, [] { Saturn->Panel49Click(); Saturn->Close(); }, [] { Saturn->ShowModal(); }); }, 1, -1},
        {"night visibility on", evening, [] { Celvo->Image70Click(); }, 1, 1},
        {"landmark panel: a day back", afterIt, [] { Celvo->Panel262Click(); }, 0, 2},
        {"next planetary conjunction (Mercury and Venus)", UT(2021, 3, 27, 0, 0),
         [this] {
             Celvo->Image118Click();
             controls::SetChecked("RadioButton5", true);
             controls::SetChecked("RadioButton13", true);
             Celvo->RadioButton5Click();
             ClickOn("Button67");
         },
         1, -1},
        {"lunar eclipse picked from the list", evening,
         [] {
             Celvo->Image108Click();
             SelectLineWith("ListBox14", "2024 09 18");
             Celvo->ListBox14DblClick();
         },
         1, -1},
        {"annual diagram's hand-back", evening,
         [&] { HandBackFromAnnual(july); },
         1, 2},
    };
    for (const TJump& j : jumps) {
        SCOPED_TRACE(j.What);
        SetDisplayedInstantUT(j.Start);
        ASSERT_EQ(SummerTime, 1 - j.Summer);
        const int redraws = Celvo->RedrawCount;
        j.Jump();
        ASSERT_TRUE(errors.entries.empty()) << FirstError();
        EXPECT_NE(CurrentJD, j.Start);
        ExpectTheClockShows(j.Summer);
        if (j.MaxRedraws >= 0) {
            EXPECT_GE(Celvo->RedrawCount, redraws + 1);
            EXPECT_LE(Celvo->RedrawCount, redraws + j.MaxRedraws);
        }
    }
}

// The instants found are the finders' own: the clock shows them and writes no other.
TEST_F(InstantJumps, TheInstantShownIsTheOneFoundOrHandedBack) {
    SetDisplayedInstantUT(UT(2024, 3, 30, 20, 0));
    const double july = UT(2024, 7, 1, 20, 30);
    HandBackFromAnnual(july);
    EXPECT_NEAR(CurrentJD, july, 0.5 / 86400);
    EXPECT_EQ(controls::GetText("Label40"), "22:30:00");  // summer time, UT + 2 h

    // Night visibility: the last sample of the coming night, and back to the instant it left,
    // to its fraction of a second, in that instant's winter time.
    const double evening = UT(2024, 3, 30, 20, 0) + 0.25 / 86400;
    SetDisplayedInstantUT(evening);
    const double shown = CurrentJD;
    Celvo->Image70Click();
    ASSERT_EQ(NightVisObjMode, 1);
    EXPECT_NEAR(CurrentJD, static_cast<double>(RiseSetScan.AzimuthCrossJD + 1.0L), 1e-9);
    Celvo->Image70Click();
    ASSERT_EQ(NightVisObjMode, 0);
    EXPECT_EQ(CurrentJD, shown);
    ExpectTheClockShows(0);

    // The Jupiter picture steps with the map: an hour on, to the fraction of a second.
    Celvo->Label115Click();
    const double before = CurrentJD;
    Celvo->Button29Click();
    EXPECT_NEAR(CurrentJD - before, 1.0 / 24, 1e-9);

    // Twelve hours on, an hour at a time, from a whole second: the clock keeps its second.
    SetDisplayedInstantUT(UT(2024, 3, 30, 20, 0) + 36.0 / 86400);
    Celvo->Label115Click();
    ASSERT_EQ(controls::GetText("Label40").substr(6), "36");
    for (int i = 0; i < 12; ++i) Celvo->Button29Click();
    EXPECT_EQ(controls::GetText("Label40").substr(6), "36") << controls::GetText("Label40");
}

}  // namespace
