// Time steps, the step panel, the animation and its steps, the "now" request, the view kept
// while the time moves, and the zoom icons.
#include <cmath>

#include "time_window.h"
#include "timectl/model/time_rules.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Greenwich mean sidereal time in hours (IAU 1982 in the linear form of the Astronomical
// Almanac) for a Julian day.
double Gmst(double jd) {
    const double h = std::fmod(18.697374558 + 24.06570982441908 * (jd - 2451545.0), 24.0);
    return h < 0 ? h + 24 : h;
}

// Right ascension (hours) and declination (degrees) of the point at altitude h and azimuth
// az (degrees from the south, west positive) for the observer, at local sidereal time lst.
void HorizonToEquator(double h, double az, double latitude, double lst, double& ra, double& dec) {
    const double k = kPi / 180;
    const double sinDec = std::sin(latitude * k) * std::sin(h * k) - std::cos(latitude * k) * std::cos(h * k) * std::cos(az * k);
    dec = std::asin(sinDec) / k;
    const double hourAngle = std::atan2(std::sin(az * k) * std::cos(h * k),
                                        std::cos(az * k) * std::cos(h * k) * std::sin(latitude * k) +
                                            std::sin(h * k) * std::cos(latitude * k)) / k / 15;
    ra = std::fmod(lst - hourAngle + 48, 24);
}

// Difference of two right ascensions across the 0/24 h seam.
double RaDifference(double a, double b) {
    double d = std::fmod(a - b + 36, 24) - 12;
    return d;
}

}  // namespace

TEST_F(TimeControlTest, StepTableHoldsTwentyStepsWithTheirCaptions) {
    const struct { const char* caption; double days; } table[20] = {
        {"5 sec", 5 / 86400.0}, {"15 sec", 15 / 86400.0}, {"30 sec", 30 / 86400.0}, {"1 min", 1 / 1440.0},
        {"2 min", 2 / 1440.0},  {"5 min", 5 / 1440.0},    {"15 min", 15 / 1440.0},  {"30 min", 30 / 1440.0},
        {"1 h", 1 / 24.0},      {"2 h", 2 / 24.0},        {"6 h", 0.25},            {"12 h", 0.5},
        {"1 d", 1},             {"2 d", 2},               {"7 d", 7},               {"14 d", 14},
        {"30 d", 30},           {"1 y", 365},             {"10 y", 3652},           {"50 y", 18263}};
    EXPECT_EQ(TimeStepIndex, 7);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(TimeStepCaptions[k], table[k - 1].caption) << k;
        EXPECT_DOUBLE_EQ(TimeStepTable[k], table[k - 1].days) << k;
    }
}

TEST_F(TimeControlTest, StepIconsStayWithinTheTable) {
    TimeStepIndex = 1;
    window.Image302Click();
    EXPECT_EQ(TimeStepIndex, 1);
    EXPECT_EQ(Text("Label466"), "5 sec");
    window.Image310Click();
    EXPECT_EQ(TimeStepIndex, 2);
    EXPECT_EQ(Text("Label466"), "15 sec");
    TimeStepIndex = 20;
    window.Image310Click();
    EXPECT_EQ(TimeStepIndex, 20);
    EXPECT_EQ(Text("Label466"), "50 y");
    window.Image302Click();
    EXPECT_EQ(Text("Label466"), "10 y");
    EXPECT_EQ(window.redraws, 0);
}

TEST_F(TimeControlTest, AnimationTickDrawsThreeTimesOrOnceWhileRecordingFilm) {
    for (int film : {0, 1}) {
        for (int index : {1, 7, 13, 20}) {
            FilmRecording = film;
            TimeStepIndex = index;
            CurrentJD = TestJD(2011, 11, 21, 12, 0, 0);
            window.redraws = 0;
            window.Timer10Timer();
            EXPECT_EQ(window.redraws, film ? 1 : 3) << film << " " << index;
            EXPECT_NEAR(CurrentJD - TestJD(2011, 11, 21, 12, 0, 0), TimeStepTable[index], 1e-8)
                << film << " " << index;
        }
    }
    // "50 y": 18263 days per tick, two ticks.
    FilmRecording = 0;
    TimeStepIndex = 20;
    CurrentJD = TestJD(2000, 1, 1, 12, 0, 0);
    window.Timer10Timer();
    window.Timer10Timer();
    EXPECT_NEAR(CurrentJD, TestJD(2000, 1, 1, 12, 0, 0) + 2 * 18263, 1e-8);
    EXPECT_EQ(LocalDateTime.Year, 2100);
}

TEST_F(TimeControlTest, StepsLandOnTheWholeSecondWithoutDrift) {
    // The clock keeps whole seconds; a day held in a double lies a little off them, which
    // must not cost a second per step.
    TimeStepIndex = 1;  // 5 sec
    CurrentJD = TestJD(2011, 11, 21, 12, 0, 0);
    for (int tick = 0; tick < 120; ++tick) window.Timer10Timer();
    EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 12, 10, 0), 1e-8);
    EXPECT_EQ(LocalDateTime.Minute, 10);
    EXPECT_EQ(LocalDateTime.Second, 0);
    for (int step = 0; step < 24; ++step) window.Label568Click();
    EXPECT_EQ(LocalDateTime.Day, 22);
    EXPECT_EQ(LocalDateTime.Hour, 13);
    EXPECT_EQ(LocalDateTime.Minute, 10);
    EXPECT_EQ(LocalDateTime.Second, 0);
    window.Button19Click();
    EXPECT_EQ(WorkDateTime.Second, 0);
    EXPECT_EQ(WorkDateTime.Minute, 10);
}

TEST_F(TimeControlTest, AnimationSwitchRunsTheTimerAndNamesItsNextAction) {
    const struct { const char* language; const char* running; const char* stopped; } cases[] = {
        {"polski", "Wyłącz animację", "Włącz animację"},
        {"english", "Turn off animation", "Turn on animation"},
    };
    for (const auto& c : cases) {
        UiLanguage = c.language;
        window.Label353Click();
        EXPECT_EQ(AnimationOn, 1);
        EXPECT_TRUE(window.timers[timectl::AnimationTimer]);
        EXPECT_EQ(Text("Label490"), c.running);
        window.Label490Click();
        EXPECT_EQ(AnimationOn, 0);
        EXPECT_FALSE(window.timers[timectl::AnimationTimer]);
        EXPECT_EQ(Text("Label490"), c.stopped);
    }
    UiLanguage = "deutsch";
    window.Label353Click();
    EXPECT_EQ(Text("Label490"), "Turn on animation");  // left as it was
    EXPECT_EQ(window.redraws, 0);
}

TEST_F(TimeControlTest, FixedStepsMoveTheInstantThroughTheClock) {
    const struct { void (TCelvoTimeControl::*handler)(); double days; } steps[] = {
        {&TCelvoTimeControl::Label563Click, -1},         {&TCelvoTimeControl::Label564Click, -1 / 24.0},
        {&TCelvoTimeControl::Label565Click, -5 / 1440.0}, {&TCelvoTimeControl::Label567Click, 5 / 1440.0},
        {&TCelvoTimeControl::Label568Click, 1 / 24.0},   {&TCelvoTimeControl::Label569Click, 1},
        {&TCelvoTimeControl::Label572Click, -7},         {&TCelvoTimeControl::Label573Click, 7},
        {&TCelvoTimeControl::Image287Click, -1},         {&TCelvoTimeControl::Image288Click, -1 / 24.0},
        {&TCelvoTimeControl::Image289Click, -5 / 1440.0}, {&TCelvoTimeControl::Image290Click, 5 / 1440.0},
        {&TCelvoTimeControl::Image291Click, 1 / 24.0},   {&TCelvoTimeControl::Image292Click, 1},
    };
    for (const auto& s : steps) {
        const double start = TestJD(2011, 11, 21, 12, 0, 0);
        CurrentJD = start;
        window.redraws = 0;
        window.SetControlVisible("Panel426", true);
        (window.*s.handler)();
        EXPECT_NEAR(CurrentJD - start, s.days, 1e-8);
        EXPECT_EQ(window.redraws, 2);
    }
    EXPECT_FALSE(window.ControlVisible("Panel426"));  // the navigation icons hide it first
    // One animation step back and forward.
    TimeStepIndex = 9;
    CurrentJD = TestJD(2011, 11, 21, 12, 0, 0);
    window.Image316Click();
    EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 13, 0, 0), 1e-8);
    window.Image315Click();
    window.Image315Click();
    EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 11, 0, 0), 1e-8);
}

TEST_F(TimeControlTest, ViewCentreFollowsTheSkyAsAnIndependentFormulaGivesIt) {
    const struct { long double altitude, viewAzimuth; } views[] = {
        {30, 90.001}, {45, 10}, {60, 200}, {5, -60}, {80, 270.0001}, {-10, 135}};
    void (TCelvoTimeControl::*moves[])() = {
        &TCelvoTimeControl::Label568Click, &TCelvoTimeControl::Label569Click, &TCelvoTimeControl::Label572Click,
        &TCelvoTimeControl::Label565Click, &TCelvoTimeControl::Timer10Timer, &TCelvoTimeControl::Panel102Click};
    for (const auto& v : views) {
        ViewAltitude = v.altitude;
        ViewAzimuth = v.viewAzimuth;
        CurrentJD = TestJD(2023, 2, 24, 18, 0, 0);
        for (auto move : moves) {
            (window.*move)();
            // The place of date under the view from the mean sidereal time at UT: the
            // catalogue's place differs by the precession since 2000 (0.13 degrees), the
            // nutation and the refraction (up to 0.16 degrees at 5 degrees up).
            const double lst = Gmst(CurrentJD) + ObserverLongitude / 15;
            double ra, dec;
            HorizonToEquator(static_cast<double>(v.altitude), static_cast<double>(v.viewAzimuth) - 90, 52, lst, ra,
                             dec);
            EXPECT_NEAR(static_cast<double>(CentreDec), dec, 0.3) << v.altitude << " " << v.viewAzimuth;
            EXPECT_NEAR(RaDifference(static_cast<double>(CentreRA), ra) * 15 * std::cos(dec * M_PI / 180), 0, 0.3)
                << v.altitude << " " << v.viewAzimuth;
            // Placed again, the centre's catalogue place lies under the view exactly.
            ObjectRA = CentreRA;
            ObjectDec = CentreDec;
            Astro()->Button8Click();
            EXPECT_NEAR(static_cast<double>(ObjectAltitude), static_cast<double>(v.altitude), 1e-6);
            EXPECT_NEAR(std::remainder(static_cast<double>(ObjectAzimuth - v.viewAzimuth + 90), 360.0), 0, 1e-6);
            EXPECT_GE(CentreRA, 0);
            EXPECT_LE(CentreRA, 24);
            EXPECT_EQ(ViewAltitude, v.altitude);
            EXPECT_EQ(ViewAzimuth, v.viewAzimuth);
        }
    }
}

TEST_F(TimeControlTest, NamedStepMovesTheLocalTimeWithTheSummerTimeAsItStands) {
    // "max." names no step: the instant stays, the view is recomputed and drawn.
    window.SetControlText("Label183", "max.");
    AlwaysNow = 1;
    const double start = CurrentJD;
    CentreRA = -1;
    window.Panel93Click();
    EXPECT_EQ(CurrentJD, start);
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(Text("Panel78"), "NIE");
    EXPECT_EQ(window.redraws, 1);
    EXPECT_GE(CentreRA, 0);

    // "1 h" from 23:30 on 31 January, zone +1, winter: 00:30 on 1 February.
    window.Panel98Click();
    EXPECT_EQ(Text("Label183"), "1 h");
    CurrentJD = TestJD(2011, 1, 31, 22, 30, 0) + 0.25 / 86400;  // a quarter second past
    window.Panel93Click();
    EXPECT_EQ(LocalDateTime.Year, 2011);
    EXPECT_EQ(LocalDateTime.Month, 2);
    EXPECT_EQ(LocalDateTime.Day, 1);
    EXPECT_EQ(LocalDateTime.Hour, 0);
    EXPECT_EQ(LocalDateTime.Minute, 30);
    EXPECT_EQ(LocalDateTime.Millisecond, 777);
    EXPECT_DOUBLE_EQ(CurrentJD, TestJD(2011, 1, 31, 23, 30, 0) + 0.25 / 86400);  // fraction kept
    window.Panel94Click();
    EXPECT_EQ(LocalDateTime.Day, 31);
    EXPECT_EQ(LocalDateTime.Hour, 23);

    // "1 d" across the start of summer time keeps the winter offset; "+1d" decides it anew.
    AddSummerPeriod(TestJD(2011, 3, 27, 1, 0, 0), TestJD(2011, 10, 30, 1, 0, 0));
    window.Panel100Click();
    CurrentJD = TestJD(2011, 3, 26, 11, 0, 0);
    SummerTime = 0;
    window.Panel93Click();
    EXPECT_EQ(SummerTime, 0);
    EXPECT_EQ(LocalDateTime.Day, 27);
    EXPECT_EQ(LocalDateTime.Hour, 12);
    CurrentJD = TestJD(2011, 3, 26, 11, 0, 0);
    window.Label569Click();
    EXPECT_EQ(SummerTime, 1);
    EXPECT_EQ(LocalDateTime.Day, 27);
    EXPECT_EQ(LocalDateTime.Hour, 13);

    const struct { void (TCelvoTimeControl::*choice)(); const char* name; double days; } choices[] = {
        {&TCelvoTimeControl::Panel96Click, "1 min", 1 / 1440.0}, {&TCelvoTimeControl::Panel97Click, "15 min", 1 / 96.0},
        {&TCelvoTimeControl::Panel98Click, "1 h", 1 / 24.0},     {&TCelvoTimeControl::Panel99Click, "4 h", 1 / 6.0},
        {&TCelvoTimeControl::Panel100Click, "1 d", 1},           {&TCelvoTimeControl::Panel101Click, "7 d", 7}};
    for (const auto& c : choices) {
        (window.*c.choice)();
        EXPECT_EQ(Text("Label183"), c.name);
        const double before = CurrentJD;
        window.Panel93Click();
        EXPECT_NEAR(CurrentJD - before, c.days, 1e-8) << c.name;
    }
    EXPECT_DOUBLE_EQ(timectl::NamedStepDays("1 Mo").value(), 30);
    EXPECT_FALSE(timectl::NamedStepDays("1 mo").has_value());
}

TEST_F(TimeControlTest, NowRequestTakesTheClockAndDrawsEvenWhileRecordingFilm) {
    FilmRecording = 1;
    window.SetControlText("Edit27", "1999");
    window.SetControlVisible("Label455", true);
    window.Panel144Click();
    EXPECT_FALSE(window.ControlVisible("Label455"));
    EXPECT_EQ(window.redraws, 1);
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 12, 5, 9), 1e-8);
    EXPECT_EQ(NowJD, CurrentJD);
    EXPECT_EQ(Text("Edit27"), "1999");  // the edits are not touched

    for (auto now : {&TCelvoTimeControl::Label463Click, &TCelvoTimeControl::Image293Click,
                     &TCelvoTimeControl::Image97Click}) {
        CurrentJD = 2400000;
        window.redraws = 0;
        (window.*now)();
        EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 12, 5, 9), 1e-8);
        EXPECT_EQ(window.redraws, 1);
        EXPECT_EQ(AlwaysNow, 0);
    }
}

TEST_F(TimeControlTest, ZoomIconsKeepTheScaleWithinItsBounds) {
    const struct {
        const char* name;
        void (TCelvoTimeControl::*handler)();
        long double factor, before, after;
        int redraws;
        int starsTo12, upsideDown;
    } cases[] = {
        {"/3 from 600", &TCelvoTimeControl::Image229Click, 1.1, 600, 250, 1, 0, 1},
        {"/3 from 90000", &TCelvoTimeControl::Image229Click, 1.1, 90000, 30000, 1, 1, 1},
        {"*3 from 900000", &TCelvoTimeControl::Image233Click, 1.1, 900000, 2000000, 1, 1, 1},
        {"/f from 300", &TCelvoTimeControl::Image230Click, 1.5, 300, 250, 1, 0, 1},
        {"*f from 1001", &TCelvoTimeControl::Image231Click, 1.5, 1001, 1502, 1, 1, 1},  // 1501.5: to even
        {"*f from 1003", &TCelvoTimeControl::Image306Click, 1.5, 1003, 1504, 1, 1, 1},  // 1504.5: to even
        {"*f to the top", &TCelvoTimeControl::Image306Click, 1.5, 1500000, 2000000, 1, 1, 1},
        {"/f under 2000", &TCelvoTimeControl::Image307Click, 1.5, 2700, 1800, 1, 0, 0},
        {"/f under 12000", &TCelvoTimeControl::Image307Click, 1.5, 15000, 10000, 1, 0, 1},
        {"/f to the bottom", &TCelvoTimeControl::Image307Click, 1.5, 300, 250, 1, 0, 0},
        {"second *f at the top", &TCelvoTimeControl::Image26Click, 1.5, 1500000, 2000000, 0, 1, 1},
        {"second *f", &TCelvoTimeControl::Image26Click, 1.5, 1000, 1500, 1, 1, 1},
        {"second /f at the bottom", &TCelvoTimeControl::Image27Click, 1.5, 300, 250, 0, 0, 1},
        {"second /f", &TCelvoTimeControl::Image27Click, 1.5, 30000, 20000, 1, 1, 1},
    };
    for (const auto& c : cases) {
        WheelZoomFactor = static_cast<double>(c.factor);
        MapScale = c.before;
        ShowStarsTo12 = 1;
        UpsideDownMap = 1;
        window.redraws = 0;
        (window.*c.handler)();
        EXPECT_EQ(MapScale, c.after) << c.name;
        EXPECT_EQ(window.redraws, c.redraws) << c.name;
        EXPECT_EQ(ShowStarsTo12, c.starsTo12) << c.name;
        EXPECT_EQ(UpsideDownMap, c.upsideDown) << c.name;
    }
}

TEST_F(TimeControlTest, TimePanelLiftsToTheBottomAndRedraws) {
    window.Panel358Click();
    EXPECT_EQ(window.timePanelLifts, 1);
    EXPECT_EQ(window.redraws, 1);
    window.SetControlVisible("Panel92", true);
    window.Panel104Click();
    EXPECT_FALSE(window.ControlVisible("Panel92"));
    EXPECT_EQ(window.redraws, 1);
    window.SetControlVisible("Panel92", true);
    window.Panel92Click();
    EXPECT_FALSE(window.ControlVisible("Panel92"));
    EXPECT_EQ(window.redraws, 2);
}

TEST_F(TimeControlTest, AnchorOffCommandsStopTrackingAndRedraw) {
    window.Label511Click();
    EXPECT_EQ(TrackTarget, 0);
    EXPECT_EQ(window.redraws, 1);
    TrackTarget = 1;
    window.SetControlVisible("Panel319", true);
    window.Image383Click();
    EXPECT_EQ(TrackTarget, 0);
    EXPECT_FALSE(window.ControlVisible("Panel319"));
    EXPECT_EQ(window.redraws, 2);
}
