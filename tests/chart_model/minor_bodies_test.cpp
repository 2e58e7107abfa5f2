// The chart's asteroids, comets and ephemeris tracks as plain values: the strict magnitude
// limits, the labels beside the mark, the loop over the loaded records only, a comet the
// procedure does not place, the track's marks and labels with their counters, the three date
// formats, the 20-second shift and a LabelEvery of 0.
#include <gtest/gtest.h>

#include "chart/model/minor_body_layers.h"
#include "core/calendar.h"
#include "core/time_globals.h"
#include "tests/chart_model/test_chart.h"
#include "state/display_switches.h"
#include "state/ephemeris_tracks.h"
#include "state/minor_bodies.h"
#include "core/orbit_files.h"

namespace {

using chart::TChartPoint;

using chart_test::Chart;
using chart_test::Page;

TEST(ChartMinorBodies, StrictlyBrighterThanTheLimitInsideThePageWithLabelsBesideTheCross) {
    const std::vector<chart::TMinorBodySighting> bodies = {
        {6.0, 0.0, 9.8, "(4) Vesta"}, {6.0, 1.0, 10.0, "at the limit"}, {9.0, 0.0, 5.0, "off the page"}};
    const chart::TMinorBodyStep step = [&](int32_t i) { return std::optional(bodies[static_cast<size_t>(i - 1)]); };
    const auto marks = chart::MinorBodyLayer(Chart(), Page, 3, 10, true, "", step);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].P, (TChartPoint{1000, 1000}));
    EXPECT_EQ(marks[0].Name->At, (TChartPoint{1008, 988}));
    EXPECT_EQ(marks[0].Name->Text, "(4) Vesta");
    EXPECT_EQ(marks[0].Magnitude->At, (TChartPoint{1008, 1002}));
    EXPECT_EQ(marks[0].Magnitude->Text, "   9,80 mag");
    // Without labels only the mark; comets carry two blanks before their name.
    EXPECT_FALSE(chart::MinorBodyLayer(Chart(), Page, 1, 10, false, "", step)[0].Name);
    EXPECT_EQ(chart::MinorBodyLayer(Chart(), Page, 1, 10, true, "  ", step)[0].Name->Text, "  (4) Vesta");
}

TEST(ChartMinorBodies, AsteroidLoopStopsAtTheLoadedRecords) {
    const auto keep = MinorBodyElements;
    const int32_t keepCount = AsteroidCount, keepLimit = AsteroidLimit;
    MinorBodyElements.assign(4, TMinorBodyElements{});
    AsteroidCount = 3;
    AsteroidLimit = 500;
    EXPECT_EQ(chart::ChartAsteroidCount(), 3);
    AsteroidLimit = 2;
    EXPECT_EQ(chart::ChartAsteroidCount(), 2);
    MinorBodyElements.assign(1, TMinorBodyElements{});  // no orbit file
    AsteroidCount = 0;
    AsteroidLimit = 500;
    EXPECT_EQ(chart::ChartAsteroidCount(), 0);
    MinorBodyElements = keep;
    AsteroidCount = keepCount;
    AsteroidLimit = keepLimit;
}

TEST(ChartMinorBodies, CometTheProcedureDoesNotPlaceIsNotDrawnUnderAnotherName) {
    // Comet 2's line does not convert: its procedure leaves comet 1's outputs and says so.
    std::vector<int32_t> asked;
    const chart::TMinorBodyProcedures procedures{nullptr, [&] {
                                                     asked.push_back(MinorBodyIndex);
                                                     if (MinorBodyIndex != 1) return false;
                                                     CometPosition = {6.0, 0.0, 8.0};
                                                     MinorBodyNameText = "C/2023 A3";
                                                     return true;
                                                 }};
    const auto marks = chart::MinorBodyLayer(Chart(), Page, 2, 12, true, "  ", chart::CometStep(procedures));
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Name->Text, "  C/2023 A3");
    // Without the main window's procedures nothing is drawn.
    EXPECT_TRUE(chart::MinorBodyLayer(Chart(), Page, 2, 12, true, "  ", chart::CometStep({})).empty());
}

// A track of `steps` steps along the equator inside the page, one hour a point from the
// given instant, magnitude `value`.
TEphemerisTrack Track(int32_t steps, int32_t labelEvery, double jd = 2455659.378472, double value = 12.34) {
    TEphemerisTrack t;
    t.Steps = steps;
    t.LabelEvery = labelEvery;
    t.PointCount = 20 * steps + 1;
    for (int32_t i = 1; i <= t.PointCount; ++i) t.Points[static_cast<size_t>(i)] = {jd + (i - 1) / 24.0, 5.5 + i / 100.0, 0, value};
    return t;
}
chart::TTrackPanel Panel() {
    chart::TTrackPanel p;
    p.Marks = p.Labels = p.Line = p.Magnitude = true;
    p.Format = 20;
    return p;
}

TEST(ChartTracks, MarksOnEveryTwentiethPointAndLabelsOnEveryLabelEveryMark) {
    struct Case {
        int32_t labelEvery;
        std::vector<int32_t> labelled;
    };
    for (const Case& k : {Case{2, {1, 41}}, Case{1, {1, 21, 41, 61}}, Case{0, {1, 21, 41, 61}}, Case{3, {1, 61}}}) {
        const chart::TChartTrack t = chart::TrackLayer(Chart(), Page, Track(3, k.labelEvery), Panel(), {0, 0});
        EXPECT_EQ(t.MarkedPoints, (std::vector<int32_t>{1, 21, 41, 61})) << k.labelEvery;
        EXPECT_EQ(t.LabelledPoints, k.labelled) << k.labelEvery;
        EXPECT_EQ(t.Lines.size(), 60u);
    }
    // The labels stand right of the point, moved by the panel's shift; the first format 7
    // pixels up, the others 6.
    chart::TTrackPanel p = Panel();
    const chart::TChartTrack t = chart::TrackLayer(Chart(), Page, Track(1, 1), p, {10, -20});
    const TChartPoint first = chart::ProjectChartPoint(Chart(), 5.51, 0);
    EXPECT_EQ(t.Labels[0].At, (TChartPoint{first.X + 8 + 10, first.Y - 7 - 20}));
    p.Format = 22;
    EXPECT_EQ(chart::TrackLayer(Chart(), Page, Track(1, 1), p, {0, 0}).Labels[0].At.Y, first.Y - 6);
    // Switches off: no line, marks or labels.
    p = {};
    const chart::TChartTrack none = chart::TrackLayer(Chart(), Page, Track(1, 1), p, {0, 0});
    EXPECT_TRUE(none.Lines.empty() && none.Marks.empty() && none.Labels.empty());
}

TEST(ChartTracks, DateLabelsInTheThreeFormats) {
    // 7 April 2011 21:05 UT.
    const TEphemerisPoint point{2455659.378472, 0, 0, 12.34};
    EXPECT_EQ(chart::TrackLabelText(point, 20, true), "  2011-04-07 21:05 UT  12,34 mag");
    EXPECT_EQ(chart::TrackLabelText(point, 21, true), "  7 IV 21:05 UT   12,34 mag");
    EXPECT_EQ(chart::TrackLabelText(point, 22, true), "  7 IV  12,34 mag");
    EXPECT_EQ(chart::TrackLabelText(point, 20, false), "  2011-04-07 21:05 UT");
    EXPECT_EQ(chart::TrackLabelText(point, 21, false), "  7 IV 21:05 UT   ");
    // A planet (9999) never shows a magnitude.
    const TEphemerisPoint planet{2455659.378472, 0, 0, 9999};
    EXPECT_EQ(chart::TrackLabelText(planet, 20, true), "  2011-04-07 21:05 UT");
    EXPECT_EQ(chart::TrackLabelText(planet, 22, true), "  7 IV");
    // 23:59:45 UT is labelled with the next day's 00:00; the displayed instant is untouched.
    CurrentJD = 2460000.25L;
    const double late = static_cast<double>(CalendarJulianDay(2024, 12, 31, 23, 59, 45));
    EXPECT_EQ(chart::TrackLabelText({late, 0, 0, 9999}, 20, true), "  2025-01-01 00:00 UT");
    EXPECT_EQ(chart::TrackLabelText({late, 0, 0, 9999}, 21, true), "  1 I 00:00 UT   ");
    EXPECT_EQ(CurrentJD, 2460000.25L);
}

}  // namespace
