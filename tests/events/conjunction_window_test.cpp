// The conjunction panels on the main window started on the shipped program folder: "Oblicz"
// for one month with the Moon and Jupiter fills the list and the file, a double click centres
// the Moon, and ">" moves the instant to the next moonrise over a landmark on the eastern
// horizon.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <functional>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/user_dates.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "shell/celvo.h"
#include "state/display_mode.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/tracking.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace {

class ConjunctionWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
};

TEST_F(ConjunctionWindow, AMonthWithJupiterFillsTheListAndADoubleClickCentresTheMoon) {
    Celvo->Image116Click();
    ASSERT_TRUE(Find("Panel257")->Visible());
    controls::SetValue("SpinEdit1", 2025);
    controls::SetValue("SpinEdit2", 3);
    controls::SetChecked("RadioButton2", true);
    controls::SetChecked("CheckBox5", true);
    // While the search runs the window goes on handling its events and shows the progress.
    bool progressShown = false;
    std::string progressText;
    QTimer::singleShot(0, [&] {
        progressShown = Find("LunarSearchProgress")->Visible();
        progressText = controls::GetText("LunarSearchProgress");
    });
    ClickOn("Button63");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(progressText.substr(0, 13), "Obliczanie...");
    EXPECT_FALSE(Find("LunarSearchProgress")->Visible());
    const auto lines = controls::GetLines("ListBox16");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[1].find("Jowisz"), std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 8), "2025 03 ");
    EXPECT_EQ(vcl::ReadAllLines("./conjunctions.txt"), lines);

    auto* list = static_cast<vcl::TListBox*>(Find("ListBox16"));
    list->SetItemIndex(1);
    list->OnDblClick();
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_FALSE(Find("Panel257")->Visible());
    EXPECT_EQ(TrackTarget, 0);
    // The map centre is on the Moon of the event's instant.
    Celvo->Button84Click();
    EXPECT_NEAR(ViewAltitude, MoonAltitude, 0.2);
    EXPECT_NEAR(std::remainder(static_cast<double>(ViewAzimuth) - 90 - MoonAzimuth, 360.0), 0, 0.3);
}

TEST_F(ConjunctionWindow, ClosingTheWindowOrThePanelDuringASearchCancelsIt) {
    // A whole year with every target: the search is still running when the window's close
    // box, the panel's "Zamknij" or the application's end arrives. Each cancels it: nothing
    // is listed or saved and the label goes; after a close the next search runs.
    auto searchClosedBy = [&](const char* what, const std::function<void()>& close) {
        if (!Celvo->Visible()) Celvo->Show();
        if (!Find("Panel257")->Visible()) Celvo->Image116Click();
        ASSERT_TRUE(Find("Panel257")->Visible());
        controls::SetValue("SpinEdit1", 2025);
        controls::SetChecked("RadioButton2", false);
        controls::SetChecked("RadioButton1", true);
        Celvo->Button65Click();
        const auto listed = controls::GetLines("ListBox16");
        const auto saved = vcl::ReadAllLines("./conjunctions.txt");
        bool searching = false;
        QTimer::singleShot(0, [&] {  // at the search's first look at its events
            searching = Find("LunarSearchProgress")->Visible();
            close();
        });
        ClickOn("Button63");
        ASSERT_TRUE(errors.entries.empty()) << what << ": " << FirstError();
        EXPECT_TRUE(searching) << what;
        EXPECT_FALSE(Find("LunarSearchProgress")->Visible()) << what;
        EXPECT_EQ(controls::GetLines("ListBox16"), listed) << what;
        EXPECT_EQ(vcl::ReadAllLines("./conjunctions.txt"), saved) << what;
    };
    searchClosedBy("the close box", [] { Celvo->Widget()->close(); });
    searchClosedBy("the panel's Zamknij", [this] { ClickOn("Label402"); });

    Celvo->Show();
    Celvo->Image116Click();
    controls::SetChecked("RadioButton1", false);
    controls::SetChecked("RadioButton2", true);
    controls::SetValue("SpinEdit2", 3);
    Celvo->Button66Click();
    controls::SetChecked("CheckBox5", true);
    ClickOn("Button63");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_GE(controls::GetLines("ListBox16").size(), 2u);
    // The application's end comes last: no event loop runs after it until the next start.
    searchClosedBy("the application's end", [] { QCoreApplication::exit(0); });
}

TEST_F(ConjunctionWindow, TheProgressIsReadableByDayAndByNight) {
    // The label's own ground against its text, by the contrast of their luminances.
    auto luminance = [](uint32_t bgr) {
        auto channel = [](uint32_t c) {
            const double v = static_cast<double>(c & 0xFF) / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(bgr) + 0.7152 * channel(bgr >> 8) + 0.0722 * channel(bgr >> 16);
    };
    Celvo->Image116Click();
    controls::SetValue("SpinEdit1", 2025);
    controls::SetValue("SpinEdit2", 3);
    controls::SetChecked("RadioButton2", true);
    Celvo->Button66Click();
    controls::SetChecked("CheckBox5", true);
    for (int mode : {1, 2}) {
        DisplayMode = mode;
        auto* label = static_cast<vcl::TLabel*>(Find("LunarSearchProgress"));
        double contrast = 0;
        bool opaque = false;
        QTimer::singleShot(0, [&] {
            const double a = luminance(label->Font.Color()), b = luminance(label->Color());
            contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            opaque = !label->Transparent();
        });
        ClickOn("Button63");
        ASSERT_TRUE(errors.entries.empty()) << FirstError();
        EXPECT_TRUE(opaque) << mode;
        EXPECT_GE(contrast, 4.5) << mode;
    }
}

TEST_F(ConjunctionWindow, TheNextMoonriseOverALandmarkOnTheEasternHorizon) {
    // The next moonrise by the navigation's jump gives the instant and the azimuth.
    const double start = CurrentJD;
    Celvo->Label562Click();
    const double rise = CurrentJD;
    ASSERT_GT(rise, start);
    Celvo->Button84Click();
    ASSERT_LT(MoonAzimuth, 0);  // east of the south
    // The Moon rises when its upper limb meets the horizon: its centre then stands a little
    // below it, where the landmark is put.
    const std::string azimuth = vcl::FixedStr(MoonAzimuth, 0, 2);
    const std::string altitude = vcl::FixedStr(MoonAltitude, 0, 2);
    EXPECT_LT(MoonAltitude, 0);
    SetDisplayedInstantUT(start);

    Celvo->Image117Click();
    ASSERT_TRUE(Find("Panel260")->Visible());
    controls::SetText("Edit57", vcl::PointsToCommas(altitude));
    controls::SetText("Edit58", vcl::PointsToCommas(azimuth));
    ClickOn("Panel264");  // the Moon
    ClickOn("Panel261");  // ">"
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_NEAR(CurrentJD, rise, 2.0 / 1440);
    const std::string result = controls::GetText("Label407");
    ASSERT_EQ(result.substr(0, 4), "odl=");
    EXPECT_LT(vcl::StrToFloat(result.substr(4)), 5.0);  // arc minutes
    // Closing keeps the landmark.
    Celvo->Image117Click();
    EXPECT_FALSE(Find("Panel260")->Visible());
    EXPECT_EQ(vcl::ReadAllLines("./iglica.txt")[0], vcl::PointsToCommas(altitude));
}

// A planetary conjunction found in the other half of the year: the instant it leaves is shown
// in the summer time of its own date, and every time label follows it (the clock, the date
// bar, the footer, the Julian day). Jupiter and Saturn from July 2020 land on 21 December
// (winter time); Mercury and Venus from January 2021 on a date in summer time.
TEST_F(ConjunctionWindow, ASearchAcrossEitherChangeOfSummerTimeShowsTheEventsOwnTime) {
    ASSERT_GT(SummerTimePeriodCount, 0);
    struct TCase {
        const char* First;
        const char* Second;
        double Start;  // UT
        int Summer;    // expected at the event
    } cases[] = {{"RadioButton8", "RadioButton16", 2459040.5, 0},   // 2020-07-10, summer time
                 {"RadioButton5", "RadioButton13", 2459300.5, 1}};  // 2021-03-27, winter time
    for (const TCase& c : cases) {
        SetDisplayedInstantUT(c.Start);
        ASSERT_EQ(SummerTime, 1 - c.Summer);
        Celvo->Image118Click();
        ASSERT_TRUE(Find("Panel270")->Visible());
        controls::SetChecked(c.First, true);
        controls::SetChecked(c.Second, true);
        Celvo->RadioButton5Click();
        ClickOn("Button67");
        ASSERT_TRUE(errors.entries.empty()) << FirstError();
        const std::vector<std::string> lines = controls::GetLines("ListBox17");
        ASSERT_FALSE(lines.empty());
        const double jd = CurrentJD;
        EXPECT_EQ(SummerTime, c.Summer) << jd;
        // The civil time of the event: its UT with the zone and its own summer time.
        const TWorkDateTime civil = DateTimeOfJulianDay(jd + (TimeZoneHours + c.Summer) / 24.0);
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", static_cast<int>(civil.Hour), static_cast<int>(civil.Minute),
                      static_cast<int>(civil.Second));
        EXPECT_EQ(controls::GetText("Label40"), time);
        EXPECT_EQ(controls::GetText("Label202"), std::to_string(static_cast<int>(civil.Year)));
        EXPECT_EQ(vcl::StrToInt(controls::GetText("Label204")), static_cast<int>(civil.Day));
        EXPECT_EQ(vcl::StrToInt(controls::GetText("Label205")), static_cast<int>(civil.Hour));
        EXPECT_EQ(controls::GetText("Label27"), "JD " + vcl::NumberInLanguage(vcl::FixedStr(jd, 0, 5), false));
        const std::string footer = controls::GetText("Label591");
        EXPECT_NE(footer.find(time), std::string::npos) << footer;
        EXPECT_NE(footer.find(c.Summer ? "czas letni" : "czas zimowy"), std::string::npos) << footer;
        // The line's standard time is an hour behind the civil time in summer.
        const TWorkDateTime standard = DateTimeOfJulianDay(jd + TimeZoneHours / 24.0);
        char head[24];
        std::snprintf(head, sizeof head, "%04d %02d %02d  %02d:%02d", static_cast<int>(standard.Year),
                      static_cast<int>(standard.Month), static_cast<int>(standard.Day), static_cast<int>(standard.Hour),
                      static_cast<int>(standard.Minute));
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; }))
            << head;
    }
}

// The list as a file leaves it, without a title line: its first line is a result like the
// others, for the double click and for the user dates.
TEST_F(ConjunctionWindow, TheFirstLineOfAListWithoutItsTitleIsAResult) {
    Celvo->Image118Click();
    const std::string line =
        "2020 12 21  19:20:42  Jowisz   - Saturn        6`  h= -8.6  az=  75.3  hs= -30.1  elong=  30.0";
    controls::SetLines("ListBox17", {line});
    const size_t before = vcl::ReadAllLines(UserDateFile).size();
    auto* list = static_cast<vcl::TListBox*>(Find("ListBox17"));
    list->SetItemIndex(0);
    ClickOn("Label454");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    const std::vector<std::string> dates = vcl::ReadAllLines(UserDateFile);
    ASSERT_EQ(dates.size(), before + 1);
    EXPECT_EQ(dates.back().substr(0, 20), "2020 12 21  19:20:42");
    list->SetItemIndex(0);
    list->OnDblClick();
    EXPECT_EQ(TrackTargetName, BodyNames[5]);
    EXPECT_EQ(controls::GetText("Label40"), "19:20:42");
    // The title line "Czyść tabelę" writes is still no result.
    ClickOn("Button68");
    list->SetItemIndex(0);
    ClickOn("Label454");
    EXPECT_EQ(vcl::ReadAllLines(UserDateFile).size(), before + 1);
}

}  // namespace
