// The ephemeris panel on the plain control store, in a temporary program folder: the
// tables and the track file for the step counts the panel meets, the start field, the
// number texts of the files, the slots, the settings file, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/apparent_places.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/ephemeris.h"
#include "events/model/event_commands.h"
#include "shell/model/startup_file_readers.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "tests/runtime/temp_folder.h"
#include "tests/events_model/plain_events_window.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"
#include "core/orbit_files.h"
#include "tests/minor_bodies/ceres.h"
#include "vcl/runtime/numtext.h"

namespace {

class EphemerisPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        for (int s = 1; s <= EphemerisTrackSlots; ++s) EphemerisTrack[s] = TEphemerisTrack{};
        EphemerisSlot = 1;
        ShowEphemeris = 0;
        SelectedBody = 4;  // Mars
        SelectedAsteroid = 1;
        SelectedComet = 1;
        BodyNames[4] = "Mars";
        MinorBodyElements.assign(1, TMinorBodyElements{});
        AsteroidCount = 0;
        folder.Put("efem.cfg", "2026 01 01  00:00\r\n10\r\n1\r\n1\r\n1\r\n1\r\n1\r\n3\r\n");
        w.Panel298Click();
        controls::SetText("Edit79", "2024 03 01  00:00");
    }
    void Compute(const std::string& steps, const std::string& step = "1") {
        controls::SetText("Edit80", steps);
        controls::SetText("Edit81", step);
        w.Panel313Click();
    }
    std::vector<std::string> File(const char* name) { return vcl::ReadAllLines(name); }
    // The lines of slot s in the track file.
    std::vector<std::string> SlotLines(int s) {
        const std::vector<std::string> all = File("./efemerydy_5.txt");
        size_t at = 0;
        for (int k = 1; k < s; ++k) at += 4 + 4 * static_cast<size_t>(std::max(0, 20 * std::stoi(all[at + 1])));
        const size_t n = 4 + 4 * static_cast<size_t>(std::max(0, 20 * std::stoi(all[at + 1])));
        return {all.begin() + static_cast<long>(at), all.begin() + static_cast<long>(at + n)};
    }
    TempProgramFolder folder;
    TPlainEventsWindow w;
};

TEST_F(EphemerisPanel, OpeningFillsTheFieldsAndNamesTheBody) {
    EXPECT_TRUE(controls::IsVisible("Panel308"));
    EXPECT_EQ(controls::GetText("Edit80"), "10");
    EXPECT_TRUE(controls::IsChecked("RadioButton22"));
    EXPECT_EQ(controls::GetText("RadioButton11"), "Mars");
    // Without the settings file the panel does not open.
    controls::SetVisible("Panel308", false);
    std::filesystem::remove(folder.path() / "efem.cfg");
    EXPECT_THROW(w.Panel298Click(), vcl::EInOutError);
    EXPECT_FALSE(controls::IsVisible("Panel308"));
}

TEST_F(EphemerisPanel, StepCountsGiveTheirPointsLinesAndStoredPoints) {
    const struct {
        const char* Steps;
        const char* Step;
        size_t Lines;        // table lines and points computed
        size_t StoredPoints; // points of the slot in the track file
        double Spacing;      // days between points
    } cases[] = {{"0", "1", 1, 0, 0}, {"-5", "1", 0, 0, 0}, {"10", "1", 201, 200, 0.05}, {"2", "-1", 41, 40, -0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Steps + std::string(" / ") + c.Step);
        Compute(c.Steps, c.Step);
        const auto memo = controls::GetLines("Memo12");
        EXPECT_EQ(memo.size(), c.Lines);
        // The file keeps the table's points; the memo shows them with the Polish comma.
        std::vector<std::string> filed = File("./ephemeris.txt");
        for (std::string& line : filed) line = vcl::NumberInLanguage(line, false);
        EXPECT_EQ(filed, memo);
        EXPECT_EQ(EphemerisTrack[1].PointCount, static_cast<int32_t>(c.Lines));
        EXPECT_EQ(SlotLines(1).size(), 4 + 4 * c.StoredPoints);
        if (c.Lines > 1) {
            const TEphemerisTrack& t = EphemerisTrack[1];
            EXPECT_NEAR(t.Points[2].JD - t.Points[1].JD, c.Spacing, 1e-9);
            EXPECT_NEAR(t.Points[c.Lines].JD - t.Points[1].JD, c.Spacing * (c.Lines - 1), 1e-6);
            EXPECT_EQ(t.Points[1].Value, 9999.0);
        }
        if (c.Lines >= 1) { EXPECT_EQ(EphemerisTrack[1].Points[1].JD, CalendarJulianDay(2024, 3, 1, 0, 0, 0)); }
    }
    EXPECT_EQ(ShowEphemeris, 1);
    EXPECT_EQ(controls::GetText("Mapa.Edit2"), "Mars");
    EXPECT_TRUE(controls::IsChecked("Mapa.CheckBox15"));
}

TEST_F(EphemerisPanel, TooManyStepsAreRefusedBeforeAnythingChanges) {
    Compute("3");
    const std::string trackFile = folder.Get("efemerydy_5.txt");
    Compute("500");
    EXPECT_TRUE(controls::IsVisible("Label698"));
    EXPECT_EQ(controls::GetText("Label698"), "Błąd");
    EXPECT_EQ(EphemerisTrack[1].Steps, 3);
    EXPECT_EQ(folder.Get("efemerydy_5.txt"), trackFile);
    // 499 steps fill the slot's 9,981 points (the benchmark computes that table).
    EXPECT_TRUE(events::StepCountAllowed(499));
    EXPECT_FALSE(events::StepCountAllowed(500));
    EXPECT_EQ(20 * events::MaxEphemerisSteps + 1, 9981);
}

TEST_F(EphemerisPanel, TwoComputationsIntoOneSlotLeaveTheOthers) {
    controls::SetChecked("RadioButton24", true);
    w.RadioButton24Click();
    Compute("1");
    const std::vector<std::string> slot2 = SlotLines(2);
    const TEphemerisPoint second = EphemerisTrack[2].Points[5];
    controls::SetChecked("RadioButton24", false);
    controls::SetChecked("RadioButton23", true);
    w.RadioButton23Click();
    Compute("2");
    SelectedBody = 10;  // the Moon into the same slot
    w.Panel298Click();
    controls::SetText("Edit79", "2024 03 01  00:00");
    Compute("3");
    EXPECT_EQ(EphemerisTrack[1].Steps, 3);
    EXPECT_EQ(controls::GetText("Edit97"), controls::GetText("RadioButton11"));
    EXPECT_EQ(SlotLines(2), slot2);
    EXPECT_EQ(EphemerisTrack[2].Points[5].JD, second.JD);
    EXPECT_EQ(EphemerisTrack[2].Points[5].RaHours, second.RaHours);
    EXPECT_EQ(SlotLines(1).size(), 4u + 4 * 60);

    // The start-up loader reads every slot back with the points the file keeps.
    for (int s = 1; s <= EphemerisTrackSlots; ++s) EphemerisTrack[s] = TEphemerisTrack{};
    shell::LoadEphemerisTracks();
    EXPECT_EQ(EphemerisTrack[1].PointCount, 60);
    EXPECT_EQ(EphemerisTrack[2].PointCount, 20);
    EXPECT_NEAR(EphemerisTrack[2].Points[5].RaHours, second.RaHours, 1e-12);
}

TEST_F(EphemerisPanel, TheLoaderRefusesASlotOfMoreThan499Steps) {
    std::string file = "Mars\r\n500\r\n1\r\n1\r\n";
    for (int i = 0; i < 10000; ++i) file += "2460000,000000\r\n1\r\n2\r\n9999\r\n";
    for (int s = 2; s <= 5; ++s) file += "1\r\n0\r\n1\r\n1\r\n";
    folder.Put("efemerydy_5.txt", file);
    try {
        shell::LoadEphemerisTracks();
        FAIL() << "500 steps accepted";
    } catch (const vcl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("efemerydy_5.txt"), std::string::npos) << e.what();
    }
}

TEST_F(EphemerisPanel, TheFilesNumberTexts) {
    EXPECT_EQ(events::TrackJulianDayText(2460000.25), "2460000,250000");
    EXPECT_EQ(events::TrackNumberText(9999.0), "9999");
    EXPECT_EQ(events::TrackNumberText(-5.5), "-5,5");
    EXPECT_EQ(events::TrackNumberText(5e-6), "5E-6");
    const TEphemerisPoint p{2460000.25, 1.5, -5.5, 8.12};
    EXPECT_EQ(events::EphemerisTableLine(events::TEphemerisKind::Planet, p, 0),
              " 2460000.250000   1.500000   -5.500000");
    EXPECT_EQ(events::EphemerisTableLine(events::TEphemerisKind::Asteroid, p, 0),
              " 2460000.250000   1.500000   -5.500000     8.12");
    EXPECT_EQ(events::EphemerisTableLine(events::TEphemerisKind::Comet, p, 17),
              " 2460000.250000   1.500000   -5.500000  17    8.12");
}

TEST_F(EphemerisPanel, TheStartFieldIsReadByColumnsAsUT) {
    EXPECT_EQ(events::StartJulianDay("2012 01 22  18:00"), CalendarJulianDay(2012, 1, 22, 18, 0, 0));
    EXPECT_EQ(events::StartJulianDay("2012-01-22  18:00"), CalendarJulianDay(2012, 1, 22, 18, 0, 0));
    // One blank between date and time puts "8:" where the hour is read.
    EXPECT_THROW(events::StartJulianDay("2012 01 22 18:00"), vcl::EConvertError);
    controls::SetText("Edit79", "2012 01 22 18:00");
    EXPECT_THROW(w.Panel313Click(), vcl::EConvertError);

    controls::SetText("Edit79", "2012 01 22  18:00");
    w.Label687Click();
    EXPECT_EQ(controls::GetText("Edit79"), "2012 01 22  00:00");

    // "Teraz" and the menu icon write the UT of their instant, not the local time (zone +1,
    // summer time +1 here: 14:35 local is 12:35 UT).
    TimeZoneHours = 1;
    SummerTime = 1;
    NowJD = CalendarJulianDay(2024, 7, 1, 12, 35, 0);
    w.Panel322Click();
    EXPECT_EQ(controls::GetText("Edit79"), "2024-07-01  12:35");
    CurrentJD = CalendarJulianDay(2024, 7, 2, 23, 10, 0);
    w.Image156Click();
    EXPECT_EQ(controls::GetText("Edit79"), "2024 07 02  23:10");
}

TEST_F(EphemerisPanel, SettingsFileRoundTrip) {
    controls::SetText("Edit79", "2025 12 31  23:59");
    controls::SetText("Edit80", "25");
    controls::SetText("Edit81", "2");
    controls::SetText("Edit82", "5");
    controls::SetChecked("CheckBox24", false);
    controls::SetChecked("CheckBox26", true);
    controls::SetChecked("RadioButton21", true);
    controls::SetChecked("RadioButton22", false);
    w.Panel314Click();
    EXPECT_EQ(File("./efem.cfg"), (std::vector<std::string>{"2025 12 31  23:59", "25", "2", "1", "0", "1", "1", "2"}));
    controls::SetText("Edit80", "1");
    controls::SetChecked("CheckBox24", true);
    w.Panel298Click();
    EXPECT_EQ(controls::GetText("Edit79"), "2025 12 31  23:59");
    EXPECT_EQ(controls::GetText("Edit80"), "25");
    EXPECT_EQ(controls::GetText("Edit82"), "1");
    EXPECT_FALSE(controls::IsChecked("CheckBox24"));
    EXPECT_TRUE(controls::IsChecked("RadioButton21"));
}

TEST_F(EphemerisPanel, SavingBeforeAnyComputationKeepsTheInstant) {
    const long double shown = CurrentJD;
    w.Panel314Click();
    EXPECT_EQ(CurrentJD, shown);
    // After a computation both steps show the displayed instant again.
    Compute("1");
    EXPECT_NEAR(static_cast<double>(CurrentJD), static_cast<double>(shown), 1.0 / 86400);
}

// An asteroid's or comet's slot is named after the record its points come from, whatever
// the radio's caption holds (a redraw leaves the last body it computed in the names).
TEST_F(EphemerisPanel, AMinorBodysSlotIsNamedAfterTheRecordComputed) {
    const TMinorBodyElements a = Ceres();
    MinorBodyElements = {TMinorBodyElements{}, a};
    AsteroidCount = 1;
    SelectedAsteroid = 1;
    w.Panel298Click();
    controls::SetText("Edit79", "2024 03 01  00:00");
    EXPECT_EQ(controls::GetText("RadioButton12"), a.Name);
    controls::SetText("RadioButton12", "(1036) Ganymed");  // as a caption written from the last redraw
    controls::SetChecked("RadioButton12", true);
    Compute("1");
    EXPECT_FALSE(controls::IsVisible("Label698"));
    EXPECT_EQ(controls::GetText("Edit97"), a.Name);
    EXPECT_EQ(EphemerisTrack[1].Name.rfind("(1) Ceres", 0), 0u) << EphemerisTrack[1].Name;
}

TEST_F(EphemerisPanel, KindsThatCannotBePlacedAreRefused) {
    // The asteroid kind with no asteroid file, the comet kind with a comet line that does
    // not convert.
    CometLines = {"", "    CK23A030  2024 09 27.7359  0.391390  1.000XXX  308.4921   21.5596  139.1104                  6.0  4.0  C/2023 A3 (Tsuchinshan-ATLAS)"};
    CometCount = 1;
    for (const char* radio : {"RadioButton12", "RadioButton19"}) {
        SCOPED_TRACE(radio);
        controls::SetChecked(radio, true);
        controls::SetVisible("Label698", false);
        Compute("1");
        EXPECT_TRUE(controls::IsVisible("Label698"));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "ephemeris.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "efemerydy_5.txt"));
        controls::SetChecked(radio, false);
    }
}

TEST(EphemerisPoints, ThreadsGiveTheSameTable) {
    events::TEphemerisRequest r;
    r.Body = 5;  // Jupiter
    r.Site = {52.23, 21.01, 0};
    const auto one = events::ComputeEphemerisPoints(r, 2460400.5, 1, 61, 1);
    const auto many = events::ComputeEphemerisPoints(r, 2460400.5, 1, 61, 4);
    ASSERT_EQ(one.size(), many.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].JD, many[i].JD);
        EXPECT_EQ(one[i].RaHours, many[i].RaHours);
        EXPECT_EQ(one[i].DecDegrees, many[i].DecDegrees);
    }
    // The Earth has no table.
    r.Body = 3;
    EXPECT_FALSE(events::EphemerisRequestUsable(r, 2460400.5));
}

// The Moon's long tables take its series four instants at a time: every point is the one the
// series give it alone, to the bit, on one thread and on several (a span too long for a fit).
TEST(EphemerisPoints, TheMoonTakenInFoursIsEachPointAlone) {
    struct TQuickSeries : sky::TPositionSource {
        sky::TVec3 MoonKm(double jdTT) const override { return sky::QuickMoonGeocentricJ2000Km(jdTT); }
    } quick;
    events::TEphemerisRequest r;
    r.Body = sky::BodyMoonNumber;
    r.Site = {52.23, 21.01, 0};
    // 40 steps of 30 days, 801 points: blocks that do not end on a multiple of four.
    for (unsigned threads : {1u, 3u}) {
        const auto points = events::ComputeEphemerisPoints(r, 2460400.5, 30, 801, threads);
        ASSERT_EQ(points.size(), 801u);
        for (const TEphemerisPoint& p : points) {
            TEphemerisPoint alone;
            ASSERT_TRUE(events::EphemerisPointAt(r, p.JD, alone, quick));
            ASSERT_EQ(p.RaHours, alone.RaHours) << p.JD;
            ASSERT_EQ(p.DecDegrees, alone.DecDegrees) << p.JD;
        }
    }
}

// A table takes its places from fits of the series (the Earth's too for an asteroid): each
// point against the same point from the series themselves, for the Sun, a planet, Pluto, the
// Moon and an asteroid, in a span that crosses several segments.
TEST(EphemerisPoints, FittedTablesFollowTheSeries) {
    const std::vector<TMinorBodyElements> kept = MinorBodyElements;
    const int32_t keptCount = AsteroidCount;
    TMinorBodyElements asteroid;
    asteroid.H = 3.3f;
    asteroid.G = 0.12f;
    asteroid.EpochMJD = 60400;
    asteroid.MeanAnomaly = 188.7;
    asteroid.ArgPerihelion = 73.3;
    asteroid.Node = 80.3;
    asteroid.Inclination = 10.6;
    asteroid.Eccentricity = 0.079;
    asteroid.MeanMotion = 0.2141;
    asteroid.SemiMajorAxis = 2.767;
    MinorBodyElements = {TMinorBodyElements{}, asteroid};
    AsteroidCount = 1;
    constexpr double ArcsecPerRadian = 206264.80624709636;
    const struct {
        events::TEphemerisKind kind;
        int body;
        double limit;  // arc seconds
    } cases[] = {{events::TEphemerisKind::Planet, 0, 0.001},  {events::TEphemerisKind::Planet, 5, 0.001},
                 {events::TEphemerisKind::Planet, 9, 0.001},  {events::TEphemerisKind::Planet, 10, 0.01},
                 {events::TEphemerisKind::Asteroid, 1, 0.001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        events::TEphemerisRequest r;
        r.Kind = c.kind;
        r.Body = c.body;
        r.Index = c.body;
        r.Site = {52.23, 21.01, 0};
        // 100 steps of 2 days: 2001 points over 200 days.
        const auto points = events::ComputeEphemerisPoints(r, 2460400.5, 2, 2001, 3);
        ASSERT_EQ(points.size(), 2001u);
        double worst = 0;
        for (size_t i = 0; i < points.size(); i += 7) {
            TEphemerisPoint series;
            ASSERT_TRUE(events::EphemerisPointAt(r, points[i].JD, series));
            const sky::TVec3 a = sky::UnitFromRaDec(series.RaHours, series.DecDegrees);
            const sky::TVec3 b = sky::UnitFromRaDec(points[i].RaHours, points[i].DecDegrees);
            const sky::TVec3 d{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
            worst = std::max(worst, sky::Length(d) * ArcsecPerRadian);
            EXPECT_NEAR(points[i].Value, series.Value, 1e-6);  // the asteroid's magnitude, 9999 for the others
        }
        EXPECT_LT(worst, c.limit);
    }
    MinorBodyElements = kept;
    AsteroidCount = keptCount;
}

}  // namespace
