// The sky-map steps of the minor bodies without the canvas: the ephemeris track's marks,
// labels and lines, the asteroid and comet layers' limits, the comet list, and the shipped
// orbit files.
#include <gtest/gtest.h>

#include "tests/minor_bodies/ceres.h"

#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/display_switches.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "shell/model/startup_loader.h"
#include "state/text_catalogues.h"
#include "skymap/model/minor_bodies.h"
#include "skymap/model/redraw_state.h"
#include "tests/runtime/temp_folder.h"
#include "tests/sky_layers/sky_fixture.h"
#include "vcl/runtime/paths.h"
#include "core/orbit_files.h"

namespace {

// Gives the track, asteroid and comet tests a fixed instant and view on top of the general sky
// fixture, and empties the global orbit tables afterwards. Records in those tables count from 1,
// so an empty table still has one blank entry at index 0.
class MinorBodyLayers : public SkyLayerTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that the instant and view chosen below are the ones that
        // stay.
        SkyLayerTest::SetUp();
        CurrentJD = 2460229.5;
        AsteroidLimit = 4000;
        Look(30, 90.001L, 3000);
    }
    void TearDown() override {
        // Count and table are reset together; a count left above the table's size would send index
        // loops past its end.
        MinorBodyElements.assign(1, TMinorBodyElements{});
        AsteroidCount = 0;
        CometLines = {""};
        CometCount = 0;
    }
};

// --- the ephemeris track -----------------------------------------------------------------

TEphemerisTrack ThreeSteps(int32_t labelEvery) {
    TEphemerisTrack t;
    t.Steps = 3;
    t.LabelEvery = labelEvery;
    // Three steps of twenty points need a closing point as well: 3 x 20 + 1 = 61.
    t.PointCount = 61;
    // Right ascension is the point's index divided by ten, which lets the placer below recover the
    // index. The value 9999 stands for no magnitude.
    for (int i = 1; i <= 61; ++i) t.Points[static_cast<size_t>(i)] = {2460000.5 + i, 1.0 * i / 10, 10, 9999};
    return t;
}

// Points along a row, all 20 degrees up; `onHorizon` at altitude 0.
skymap::TTrackPlacer Row(int onHorizon = 0) {
    return [onHorizon](double ra, double) {
        // Rounding is needed because i / 10 is rarely exact in binary, and truncation could give
        // the index before.
        const int i = static_cast<int>(std::lround(ra * 10));
        return skymap::TPlacedPoint{{100 + 5 * i, 300}, i == onHorizon ? 0.0L : 20.0L, 0};
    };
}

// Marks fall every 20 points from the first, and LabelEvery counts marks, not points: with 2, the
// marks 1, 21, 41 and 61 leave labels at 1 and 41.
TEST_F(MinorBodyLayers, ATrackOfThreeStepsMarksEveryStepAndLabelsEveryOtherMark) {
    skymap::TTrackOptions o;
    o.Marks = o.Labels = o.Line = true;
    o.Format = 22;
    skymap::TTrackDrawing d = skymap::ComputeTrack(ThreeSteps(2), o, Row());
    EXPECT_EQ(d.MarkedPoints, (std::vector<int32_t>{1, 21, 41, 61}));
    EXPECT_EQ(d.LabelledPoints, (std::vector<int32_t>{1, 41}));
    EXPECT_EQ(d.Lines.size(), 61u);  // the first from the first point to itself
    ASSERT_EQ(d.Labels.size(), 2u);
    // Point 1 is placed at x = 100 + 5 x 1 = 105, y = 300, so the label starts 8 pixels right of
    // it and 6 above.
    EXPECT_EQ(d.Labels[0].At, (TMapPoint{113, 294}));
    EXPECT_EQ(d.Labels[0].Text, "  26 II");  // 2023-02-26
    EXPECT_EQ(d.Labels[1].Text, "  7 IV");   // 2023-04-07

    // A slot read back from the file holds 20 x Steps points: the 61st is not drawn.
    TEphemerisTrack stored = ThreeSteps(2);
    stored.PointCount = 60;
    EXPECT_EQ(skymap::ComputeTrack(stored, o, Row()).MarkedPoints, (std::vector<int32_t>{1, 21, 41}));
}

TEST_F(MinorBodyLayers, ATrackPointOnTheHorizonHasNoMarkLabelOrLine) {
    skymap::TTrackOptions o;
    o.Marks = o.Labels = o.Line = true;
    o.Format = 20;
    // Point 21 is chosen because it would carry both a mark and a label. Its loss does not shift
    // the others, since marks go by the point's index and not by how many were drawn.
    const skymap::TTrackDrawing d = skymap::ComputeTrack(ThreeSteps(1), o, Row(21));
    EXPECT_EQ(d.MarkedPoints, (std::vector<int32_t>{1, 41, 61}));
    EXPECT_EQ(d.LabelledPoints, (std::vector<int32_t>{1, 41, 61}));
    EXPECT_EQ(d.Lines.size(), 59u);  // none to or from point 21
    // Point 21 would sit at x = 100 + 5 x 21 = 205, so no line may have an end there.
    for (const auto& [a, b] : d.Lines) EXPECT_TRUE(a.X != 205 && b.X != 205);
}

TEST_F(MinorBodyLayers, TrackLabelsInTheThreeForms) {
    TEphemerisTrack t = ThreeSteps(1);
    // Only point 1 is replaced, and its right ascension stays 0.1 so that the placer still puts it
    // in the first place of the row.
    t.Points[1] = {2461104.5 + 2.0 / 24 + 15.0 / 1440, 0.1, 10, -1.234};  // 2026-03-05 02:15 UT
    skymap::TTrackOptions o;
    o.Labels = true;
    o.Magnitude = true;
    const struct {
        int32_t format;
        const char* text;
    } cases[] = {{20, "  2026-03-05 02:15 UT  -1,23 mag"}, {21, "  5 III 02:15 UT   -1,23 mag"}, {22, "  5 III  -1,23 mag"}};
    // Format 20 writes the full numeric date with the time, 21 a Roman month with the time, and 22
    // the Roman month alone; the magnitude follows in each.
    for (const auto& c : cases) {
        o.Format = c.format;
        EXPECT_EQ(skymap::ComputeTrack(t, o, Row()).Labels.at(0).Text, c.text) << c.format;
    }
    UiLanguage = "english";  // the English map writes the point
    o.Format = 22;
    EXPECT_EQ(skymap::ComputeTrack(t, o, Row()).Labels.at(0).Text, "  5 III  -1.23 mag");
    UiLanguage = "polski";
    // With the magnitude missing the label keeps its trailing spaces, so the expected text ends in
    // blanks on purpose.
    t.Points[1].Value = 9999;  // no magnitude
    o.Format = 21;
    EXPECT_EQ(skymap::ComputeTrack(t, o, Row()).Labels.at(0).Text, "  5 III 02:15 UT   ");
}

// --- asteroids ---------------------------------------------------------------------------


TEST_F(MinorBodyLayers, AnAsteroidIsDrawnOnlyWhenFainterThanNothingButTheLimit) {
    MinorBodyElements.assign(1, TMinorBodyElements{});
    MinorBodyElements.push_back(Ceres());
    AsteroidCount = 1;
    // An instant with Ceres high, and the view on it.
    sky::TMinorBodyPlace p;
    sky::THorizontal h;
    // The search stops at the first hour that lifts Ceres above 25 degrees, leaving CurrentJD, p
    // and h all belonging to that hour. The assertion after the loop catches a day on which none
    // does.
    for (int hour = 0; hour < 24; ++hour) {
        CurrentJD = 2460229.5 + hour / 24.0;
        p = sky::AsteroidPlace(MinorBodyElements[1], DisplayedObserver());
        h = DisplayedSkyFrame().Horizontal(p.Astrometric, true);
        if (h.Altitude > 25) break;
    }
    ASSERT_GT(h.Altitude, 25);
    // The view's azimuth is counted 90 degrees on from the one the sky frame returns; without the
    // addition Ceres would not land at the map's centre, (500, 400), as checked below.
    Look(h.Altitude, h.Azimuth + 90, 3000);
    InfoMode = 1;

    // The limit is exclusive: a body exactly as faint as the limit is left out, and 0.01 magnitude
    // more lets it in.
    LimitMagnitudes.Asteroids = p.Magnitude;  // equal: not drawn
    EXPECT_TRUE(skymap::ComputeAsteroidLayer(Centre()).empty());
    LimitMagnitudes.Asteroids = p.Magnitude + 0.01;
    const std::vector<skymap::TMinorBodyItem> items = skymap::ComputeAsteroidLayer(Centre());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_LE(std::abs(items[0].P.X - 500) + std::abs(items[0].P.Y - 400), 2);
    EXPECT_EQ(items[0].Name, "  (1) Ceres" + std::string(18, ' '));
    ASSERT_EQ(InfoLines26.size(), 1u);
    EXPECT_NE(InfoLines26[0].find(" Asteroida:  (1) Ceres"), std::string::npos) << InfoLines26[0];
    EXPECT_NE(InfoLines26[0].find(" mag     alfa ="), std::string::npos);
    EXPECT_EQ(MinorBodyLoopParam, 100);

    // Below PulsarMinScale: nothing drawn or listed.
    InfoLines26.clear();
    Look(h.Altitude, h.Azimuth + 90, 349);
    EXPECT_TRUE(skymap::ComputeAsteroidLayer(Centre()).empty());
    EXPECT_TRUE(InfoLines26.empty());
    // The layer stops at the table's end whatever AsteroidLimit says.
    AsteroidLimit = 5000;
    Look(h.Altitude, h.Azimuth + 90, 3000);
    EXPECT_EQ(skymap::ComputeAsteroidLayer(Centre()).size(), 1u);

    // Places are kept for the instant, but not past a change of the elements: another
    // orbit at the same instant is placed anew.
    const skymap::TMinorBodyItem before = skymap::ComputeAsteroidLayer(Centre()).at(0);
    // The instant and site stay the same here, so places remembered by instant alone would return
    // the old position. The asteroid must either leave the view or move by more than 20 pixels.
    MinorBodyElements[1].MeanAnomaly += 0.5;
    const std::vector<skymap::TMinorBodyItem> moved = skymap::ComputeAsteroidLayer(Centre());
    EXPECT_TRUE(moved.empty() || std::abs(moved[0].P.X - before.P.X) + std::abs(moved[0].P.Y - before.P.Y) > 20);
    MinorBodyElements[1] = Ceres();
    ASSERT_EQ(skymap::ComputeAsteroidLayer(Centre()).size(), 1u);
    EXPECT_EQ(skymap::ComputeAsteroidLayer(Centre())[0].P.X, before.P.X);
}

// A bound that came out too bright would only cost time, but one fainter than a real place would
// make the layer drop a visible asteroid. Smaller magnitudes are brighter, hence bound <=
// magnitude.
TEST_F(MinorBodyLayers, ThePassOverSkipsOnlyBodiesThatCanNeverReachTheLimit) {
    // For every shipped asteroid: the bound is never brighter than its place at 40 instants.
    vcl::SetProgramFolder(std::string(VELMORA_SOURCE_DIR) + "/data");
    shell::LoadAsteroidRecords("./MPCORBcr.dat");
    int bounded = 0;
    for (int k = 0; k < 40; ++k) {
        // Forty instants 400 days apart span almost 43 years, so the bodies are met at many points
        // of their orbits and at varied distances from the Earth.
        const double tt = 2451545.0 + 400.0 * k;
        const sky::TObserverState o = sky::GeocentreOf(tt, sky::EarthStateAt(tt).Position);
        // Every seventh record is taken, about a thousand of the shipped ones, to keep forty
        // passes affordable.
        for (int32_t i = 1; i <= AsteroidCount; i += 7) {
            const TMinorBodyElements& a = MinorBodyElements[static_cast<size_t>(i)];
            const double bound = sky::AsteroidBrightestMagnitude(a);
            // A bound of minus infinity passes the comparison trivially, so finite ones are
            // counted, once per body in the first pass, and the final check requires more than 800
            // of them.
            if (k == 0 && std::isfinite(bound)) ++bounded;
            const sky::TMinorBodyPlace p = sky::AsteroidPlace(a, o);
            ASSERT_TRUE(p.Positioned);
            ASSERT_LE(bound, p.Magnitude) << a.Name;
        }
    }
    EXPECT_GT(bounded, 800);
}

// --- comets -----------------------------------------------------------------------------

TEST_F(MinorBodyLayers, CometListLines) {
    // A line is a sign, a seven-wide magnitude, two spaces, the name cut or padded to 40
    // characters, and a three-digit number. The 16-character name here therefore gets 24 spaces,
    // and zero takes the plus sign.
    EXPECT_EQ(skymap::CometListLine(7, -0.5, "C/2099 A1 (Test)" + std::string(34, ' ')),
              "-   0.50  C/2099 A1 (Test)" + std::string(24, ' ') + "007");
    EXPECT_EQ(skymap::CometListLine(42, 12.345, std::string(50, 'n')), "+  12.35  " + std::string(40, 'n') + "042");
    EXPECT_EQ(skymap::CometListLine(123, 0, "x").substr(0, 11), "+   0.00  x");
}

TEST_F(MinorBodyLayers, ACometThatIsNotPositionedIsLeftOutOfTheListAndTheLayer) {
    const std::string encke =
        "   2P         2023 10 21.9963  0.337456  0.847971  187.0986  334.2307   11.4366  20220824  11.5  6.0  2P/Encke";
    const std::string noOrbit =
        "    C         2023 10 21.9963  0.900000  0.000000    1.0000    1.0000    1.0000  20220824   5.0  4.0  C/Round";
    const std::string noPerihelion =
        "    C         1900 01 01.0000  0.000000  0.990000    1.0000    1.0000    1.0000  20220824   5.0  4.0  C/Zero";
    // Each entry after the blank one fails or passes for its own reason: unreadable text, a usable
    // ellipse, zero eccentricity, and zero perihelion distance.
    CometLines = {"", "broken", encke, noOrbit, noPerihelion};
    CometCount = 4;
    const std::vector<sky::TMinorBodyPlace> places = skymap::ComputeCometPlaces();
    // Bodies without a place keep their slot, so places[k] still belongs to CometLines[k]; the
    // list drops them later.
    ASSERT_EQ(places.size(), 5u);
    EXPECT_FALSE(places[1].Positioned);
    EXPECT_TRUE(places[2].Positioned);
    EXPECT_FALSE(places[3].Positioned);
    EXPECT_FALSE(places[4].Positioned);
    const std::vector<std::string> list = skymap::CometListLines(places);
    ASSERT_EQ(list.size(), 1u);
    // The number is the comet's index in the table, not its position in the list, where it is the
    // first and only line.
    EXPECT_EQ(list[0].substr(list[0].size() - 3), "002");
    EXPECT_EQ(list[0].substr(10, 8), "2P/Encke");

    // The layer: only Encke, wherever the view looks, once the view is on it.
    LimitMagnitudes.Comets = 99;
    const sky::THorizontal h = DisplayedSkyFrame().Horizontal(places[2].Astrometric, true);
    Look(h.Altitude, h.Azimuth + 90, 3000);
    const std::vector<skymap::TMinorBodyItem> items = skymap::ComputeCometLayer(places, Centre());
    // Whether Encke is up depends on the site and instant of the fixture, so both outcomes are
    // accepted, each with its own expectation.
    if (h.Altitude >= 0) {
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Number, 2);
    } else {
        EXPECT_TRUE(items.empty());
    }
}

// The places are kept between redraws of one instant; a new instant, site or comet file
// gives the new places, as computing them afresh does.
TEST_F(MinorBodyLayers, KeptCometPlacesFollowTheInstantTheSiteAndTheLines) {
    const std::string encke =
        "   2P         2023 10 21.9963  0.337456  0.847971  187.0986  334.2307   11.4366  20220824  11.5  6.0  2P/Encke";
    const std::string halley =
        "   1P         1986 02 05.4680  0.585978  0.967143  111.8657   58.8601  162.2422  20220824   5.5  8.0  1P/Halley";
    CometLines = {"", encke, halley};
    CometCount = 2;
    // Computes the places directly from the elements, bypassing whatever the layer keeps. One
    // coordinate from each comet is enough to notice when the two records change places.
    auto fresh = [] {
        const sky::TObserverState o = DisplayedObserver();
        return std::vector<double>{sky::CometPlace(CometElements()[1], o).RaHours,
                                   sky::CometPlace(CometElements()[2], o).DecDegrees};
    };
    auto kept = [] {
        const std::vector<sky::TMinorBodyPlace> p = skymap::ComputeCometPlaces();
        return std::vector<double>{p[1].RaHours, p[2].DecDegrees};
    };
    const std::vector<double> first = kept();
    EXPECT_EQ(first, fresh());
    // Repeating the call with nothing changed must give exactly the same doubles, not merely close
    // ones.
    EXPECT_EQ(kept(), first);
    CurrentJD += 3;
    EXPECT_EQ(kept(), fresh());
    EXPECT_NE(kept(), first);
    ObserverLatitude = -ObserverLatitude;
    EXPECT_EQ(kept(), fresh());
    // The two lines trade places while the count stays 2, so comparing only the number of comets
    // would miss the change.
    CometLines = {"", halley, encke};
    const std::vector<double> swapped = kept();
    EXPECT_EQ(swapped, fresh());
    EXPECT_EQ(skymap::CometListLines(skymap::ComputeCometPlaces()).size(), 2u);
}

// --- the shipped files -------------------------------------------------------------------

TEST_F(MinorBodyLayers, TheShippedOrbitFilesLoadWhole) {
    const std::string data = std::string(VELMORA_SOURCE_DIR) + "/data";
    // The folder is set before loading because the orbit file is named relative to it.
    vcl::SetProgramFolder(data);
    shell::LoadAsteroidRecords("./MPCORBcr.dat");
    EXPECT_EQ(AsteroidCount, 7098);  // the source's 7,099 less one without a mean anomaly
    EXPECT_EQ(MinorBodyElements[4].Name.substr(0, 9), "(4) Vesta");
    // Record index and asteroid number part ways further down the table, so the lookup has to
    // search by number instead of using it as an index.
    EXPECT_EQ(AsteroidRecordOfNumber(617103), 3808);
    shell::LoadComets();
    EXPECT_EQ(CometCount, 952);
    const std::vector<sky::TMinorBodyPlace> places = skymap::ComputeCometPlaces();
    int positioned = 0;
    for (size_t k = 1; k < places.size(); ++k) {
        // Each shipped line must parse without error, but not each must yield a place, so the
        // positioned comets are only held to a lower bound.
        EXPECT_EQ(CometElements()[k].Errors, 0) << CometLines[k];
        positioned += places[k].Positioned;
    }
    EXPECT_GT(positioned, 900);
}

}  // namespace
