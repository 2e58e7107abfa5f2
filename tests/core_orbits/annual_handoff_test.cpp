#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/runtime/recorded_commands.h"
#include "core/annual_handoff.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

// The main window as the hand-off sees it: it records the order of the window steps and
// the typed date that reaches the apply step.
class THandOffWindow : public TCelvoAstro {
public:
    std::vector<std::string> steps;
    std::vector<std::vector<std::string>> appliedEdits;
    bool dayMode = false;
    bool stayOnTop = true;

    THandOffWindow() {
        // The window's and the menu's commands that the hand-off runs by name.
        commands_.Add("DropStayOnTop", [this] {
            stayOnTop = false;
            steps.push_back("normal window");
        });
    }
    bool DayMode() const override { return dayMode; }
    void Redrawn() {
        steps.push_back("redraw");
        AlwaysNow = 0;
    }
    void ApplyTypedDate() override {
        std::vector<std::string> edits;
        for (const char* e : {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"})
            edits.push_back(ControlText(e));
        appliedEdits.push_back(edits);
        steps.push_back("apply");
        TCelvoAstro::ApplyTypedDate();
    }

private:
    TRecordedCommands commands_{steps, {{"Button72Click", "menu closed"}}};
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

// A scripted annual visibility window: what it sees on opening, and what it does.
class TScriptedAnnular : public TAnnualVisibilityWindow {
public:
    explicit TScriptedAnnular(THandOffWindow& main) : main_(main) {}
    std::function<void()> userAction;  // what the user does in the window
    int shown = 0;
    int flagOnOpening = -1;
    uint32_t coverColour = 0xFFFFFFFF;
    bool coverShown = false;

    void ShowModal() override {
        ++shown;
        main_.steps.push_back("annular");
        flagOnOpening = HandBackFlag;
        coverColour = main_.ControlColour("Panel54");
        coverShown = main_.ControlVisible("Panel54");
        // The window turns the view while the user works in it (the displayed instant it
        // leaves alone).
        ViewAltitude = -12;
        ViewAzimuth = 300;
        if (userAction) userAction();
    }

private:
    THandOffWindow& main_;
};

class AnnualHandOffTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZoneHours = 1;
        SummerTime = 0;
        SummerTimePeriodCount = 0;
        AlwaysNow = 0;
        FilmRecording = 0;
        DeltaT = 69;
        ObserverLatitude = 52;
        ObserverLongitude = 21;
        ViewAltitude = 30;
        ViewAzimuth = 135;
        HandBackFlag = 1;  // left over from an earlier opening
        HandBackJD = 0;
        CurrentJD = static_cast<double>(CalendarJulianDay(2024, 6, 15, 20, 10, 30.25L));
        SetAstro(&window);
        SetAnnualVisibilityWindow(&annular);
    }
    void TearDown() override {
        SetAnnualVisibilityWindow(nullptr);
        SetAstro(nullptr);
        TimeZoneHours = 1;
        SummerTime = 0;
    }
    // The view centre turned back into altitude and azimuth at the displayed instant.
    void ExpectViewCentreLooksAt(long double altitude, long double azimuth) {
        ObjectRA = CentreRA;
        ObjectDec = CentreDec;
        Astro()->Button8Click();
        EXPECT_NEAR(static_cast<double>(ObjectAltitude), static_cast<double>(altitude), 1e-6);
        EXPECT_NEAR(static_cast<double>(ObjectAzimuth), static_cast<double>(azimuth - 90), 1e-6);
    }

    THandOffWindow window;
    TScriptedAnnular annular{window};
};

TEST_F(AnnualHandOffTest, ClosedWithoutAnswerKeepsTheInstantAndRestoresTheView) {
    const double before = CurrentJD;
    annular.userAction = [] {
        SummerTime = 1;   // the window may change the summer-time flag too
        HandBackFlag = 0;  // "ZAMKNIJ"
    };
    Astro()->Button59Click();
    EXPECT_EQ(annular.shown, 1);
    EXPECT_EQ(annular.flagOnOpening, 0);
    EXPECT_NEAR(CurrentJD, before, kSecond);  // through the local date and time: whole seconds
    EXPECT_EQ(ViewAltitude, 30);
    EXPECT_EQ(ViewAzimuth, 135);
    EXPECT_EQ(SummerTime, 0);  // derived again from the periods for the instant
    EXPECT_EQ(window.steps.front(), "menu closed");
    EXPECT_EQ(window.steps.back(), "redraw");
    ExpectViewCentreLooksAt(30, 135);
    EXPECT_EQ(SavedViewAltitude, 30);
    EXPECT_EQ(SavedViewAzimuth, 135);
}

TEST_F(AnnualHandOffTest, ClosedByTheFrameCountsAsNoAnswer) {
    const double before = CurrentJD;
    Astro()->Button59Click();  // the window sets nothing: the flag stays 0
    EXPECT_NEAR(CurrentJD, before, kSecond);
}

TEST_F(AnnualHandOffTest, HandedBackInstantBecomesTheDisplayedOneInTheSameDirection) {
    const long double picked = CalendarJulianDay(2024, 9, 3, 1, 2, 3.5L);
    annular.userAction = [picked] {
        SummerTime = 1;
        HandBackJD = picked;
        HandBackFlag = 1;
    };
    Astro()->Button59Click();
    EXPECT_NEAR(CurrentJD, static_cast<double>(picked), kSecond);
    EXPECT_EQ(SummerTime, 0);
    EXPECT_EQ(ViewAltitude, 30);
    EXPECT_EQ(ViewAzimuth, 135);
    ExpectViewCentreLooksAt(30, 135);
    EXPECT_EQ(window.steps.back(), "redraw");
}

TEST_F(AnnualHandOffTest, LocalHourCarriesIntoADayOutsideTheMonth) {
    struct Case {
        int32_t zone;
        int y, mo, d, h, mi;  // handed back, UT
        std::vector<std::string> edits;  // the local date and time shown
    };
    const Case cases[] = {
        {-5, 2024, 3, 1, 2, 0, {"2024", "2", "29", "21", "0", "0"}},
        {1, 2024, 1, 31, 23, 30, {"2024", "2", "1", "0", "30", "0"}},
    };
    for (const auto& c : cases) {
        TimeZoneHours = c.zone;
        const long double picked = CalendarJulianDay(c.y, c.mo, c.d, c.h, c.mi, 0.5L);
        annular.userAction = [picked] {
            HandBackJD = picked;
            HandBackFlag = 1;
        };
        Astro()->Button59Click();
        std::vector<std::string> edits;
        for (const char* e : {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"})
            edits.push_back(window.ControlText(e));
        EXPECT_EQ(edits, c.edits) << c.zone;
        EXPECT_NEAR(CurrentJD, static_cast<double>(CalendarJulianDay(c.y, c.mo, c.d, c.h, c.mi, 0)), kSecond)
            << c.zone;
    }
}

TEST_F(AnnualHandOffTest, CoverPanelIsColouredByTheDisplayModeWhileTheWindowIsOpen) {
    struct Case { bool day; uint32_t colour; };
    for (const Case c : {Case{true, 0x00885522u}, Case{false, 0x00000000u}}) {
        window.dayMode = c.day;
        Astro()->Button59Click();
        EXPECT_EQ(annular.coverColour, c.colour);
        EXPECT_TRUE(annular.coverShown);
        EXPECT_EQ(window.ControlColour("Panel54"), 0u);
        EXPECT_FALSE(window.ControlVisible("Panel54"));
    }
}

TEST_F(AnnualHandOffTest, StayOnTopWindowIsNormalBeforeTheWindowOpensAndAfter) {
    Astro()->Button59Click();
    EXPECT_FALSE(window.stayOnTop);
    const std::vector<std::string> opening(window.steps.begin(), window.steps.begin() + 3);
    EXPECT_EQ(opening, (std::vector<std::string>{"menu closed", "normal window", "annular"}));
}

TEST_F(AnnualHandOffTest, WithoutAWindowTheInstantStays) {
    SetAnnualVisibilityWindow(nullptr);
    const double before = CurrentJD;
    Astro()->Button59Click();
    EXPECT_NEAR(CurrentJD, before, kSecond);
}

}  // namespace
