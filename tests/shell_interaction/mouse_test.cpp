// The mouse on the map without a window: re-centring through the inverse of the projection,
// the distance tool, the object pick, the wheel and the hot edges.
#include <algorithm>
#include <cmath>

#include "core/horizontal.h"
#include "tests/shell_interaction/interaction_window.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

class Mouse : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInteractionGlobals();
        std::string lines;
        for (int i = 0; i < 200; ++i) lines += "0\r\n";
        folder_.Put("colours.txt", lines);
    }
    // Where an apparent altitude and azimuth lie on the map of the current view.
    TMapPoint Place(long double altitude, long double azimuth) {
        skymap::SetViewGeometry(w.width, w.height);
        skymap::ProjectAltAz(altitude, azimuth);
        return ProjectedPoint;
    }
    TempProgramFolder folder_;
    TInteractionWindow w;
};

TEST_F(Mouse, ALeftPressBringsTheClickedPointToTheMiddleOfTheMap) {
    struct Case {
        long double viewAltitude, viewAzimuth, scale;
        long double altitude, azimuth;  // the point clicked
        int upsideDown;
    };
    const Case cases[] = {
        {30, 90, 1000, 38, -12, 0},      // south, a little up and to the east
        {30, 90, 1000, 22, 15, 0},       // south, down and to the west
        {80, 90, 1000, 85, 150, 0},      // near the zenith: a point beyond it
        {45, 270, 3000, 47.5L, 176, 0},  // north
        {10, 0.5L, 600, 25, -80, 0},     // east, low
        {60, 200, 20000, 60.2L, 110.3L, 0},
        {30, 90, 1000, 38, -12, 1},      // the map upside down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.altitude));
        ViewAltitude = c.viewAltitude;
        ViewAzimuth = c.viewAzimuth;
        MapScale = c.scale;
        UpsideDownMap = c.upsideDown;
        TMapPoint p = Place(c.altitude, c.azimuth);
        skymap::TurnIfUpsideDown(p);
        ASSERT_TRUE(p.X >= 0 && p.X < w.width && p.Y >= 0 && p.Y < w.height) << p.X << " " << p.Y;
        w.redraws = 0;

        w.FormMouseDown(vcl::mbLeft, 0, p.X, p.Y);

        TMapPoint q = Place(c.altitude, c.azimuth);
        skymap::TurnIfUpsideDown(q);
        EXPECT_LE(std::abs(q.X - MapCentreX), 1);
        EXPECT_LE(std::abs(q.Y - MapCentreY), 1);
        // The new centre's right ascension and declination are the place of the view centre
        // for the observer at CurrentJD.
        ObjectRA = CentreRA;
        ObjectDec = CentreDec;
        Astro()->Button8Click();
        EXPECT_NEAR(static_cast<double>(ObjectAltitude), static_cast<double>(ViewAltitude), 1e-6);
        EXPECT_NEAR(std::remainder(static_cast<double>(ObjectAzimuth - (ViewAzimuth - 90)), 360.0), 0.0, 1e-6);
        EXPECT_EQ(w.redraws, 1);
        EXPECT_FALSE(w.timerOn[8]);
        EXPECT_FALSE(w.timerOn[5]);
        EXPECT_EQ(SuspendPeriodicRedraw, 1);
        EXPECT_EQ(LastClickX, p.X);
    }
}

// A click on a star re-centres the map on the star within a pixel: the star is placed and
// the click read back through the one projection, on the map as it is and turned.
TEST_F(Mouse, AClickOnAStarCentresTheMapOnIt) {
    CurrentJD = 2460325.3333333;
    ObserverLatitude = 52.23L;
    ObserverLongitude = 21.01L;
    const sky::TVec3 vega = sky::UnitFromRaDec(18.615649, 38.783689);
    for (int turned : {0, 1})
        for (long double scale : {1000.0L, 5000.0L, 20000.0L}) {
            SCOPED_TRACE(static_cast<double>(scale) + turned);
            const sky::THorizontal h = DisplayedSkyFrame().Horizontal(vega, true);
            const long double offset = 150.0L * 90.0L / scale;  // 150 pixels
            skymap::AimViewAt(h.Altitude - offset, h.Azimuth + offset);
            MapScale = scale;
            UpsideDownMap = turned;
            skymap::SetViewGeometry(w.width, w.height);
            const TMapPoint p = skymap::PlaceOnMap(DisplayedSkyFrame(), skymap::TProjection::Current(), vega).P;
            ASSERT_TRUE(p.X >= 0 && p.X < w.width && p.Y >= 0 && p.Y < w.height) << p.X << " " << p.Y;
            ASSERT_GT(std::abs(p.X - MapCentreX) + std::abs(p.Y - MapCentreY), 100);

            w.FormMouseDown(vcl::mbLeft, 0, p.X, p.Y);

            skymap::SetViewGeometry(w.width, w.height);
            const TMapPoint q = skymap::PlaceOnMap(DisplayedSkyFrame(), skymap::TProjection::Current(), vega).P;
            EXPECT_LE(std::abs(q.X - MapCentreX), 1);
            EXPECT_LE(std::abs(q.Y - MapCentreY), 1);
            // The centre's catalogue place is the star's, to the pixel's size.
            const double pixel = 90.0 / static_cast<double>(scale) * sky::DegreesToRadians;
            EXPECT_LT(std::acos(std::min(1.0, sky::Dot(sky::UnitFromRaDec(CentreRA, CentreDec), vega))), 1.5 * pixel);
        }
}

TEST_F(Mouse, APressOnTheZenithOrAboveItTurnsTheView) {
    ViewAltitude = 80;
    ViewAzimuth = 90;
    MapScale = 1000;
    skymap::SetViewGeometry(w.width, w.height);
    const TMapPoint zenith = ZenithPoint;
    w.FormMouseDown(vcl::mbLeft, 0, zenith.X, zenith.Y);
    EXPECT_EQ(ViewAltitude, 89.9998L);
    EXPECT_NEAR(static_cast<double>(ViewAzimuth), 180.0, 1e-12);  // a quarter turn

    ViewAltitude = 80;
    ViewAzimuth = 90;
    skymap::SetViewGeometry(w.width, w.height);
    const int dx = 30, dy = -40;  // above the zenith point, to the right
    w.FormMouseDown(vcl::mbLeft, 0, ZenithPoint.X + dx, ZenithPoint.Y + dy);
    const double a = 180.0 - std::asin(dx / 50.0) * 180.0 / M_PI;
    EXPECT_NEAR(static_cast<double>(ViewAzimuth), 90.0 + a, 1e-9);
    EXPECT_NEAR(static_cast<double>(ViewAltitude), (1000.0 - 50.0) * 90.0 / 1000.0, 1e-9);
}

TEST_F(Mouse, TheDistanceToolMeasuresAndLeavesTheMapWhereItWas) {
    DistanceMeasuring.On = 1;
    ViewAltitude = 30;
    ViewAzimuth = 90;
    MapScale = 1000;
    Astro()->ViewCentreFromAltAz();
    const long double ra = CentreRA, dec = CentreDec;
    const TMapPoint p = Place(40, 0);  // ten degrees up: the distance is ten degrees
    w.FormMouseDown(vcl::mbLeft, 0, p.X, p.Y);
    EXPECT_EQ(ViewAltitude, 30);
    EXPECT_EQ(ViewAzimuth, 90);
    EXPECT_EQ(CentreRA, ra);
    EXPECT_EQ(CentreDec, dec);
    EXPECT_EQ(DistancePoint.X, p.X);
    EXPECT_EQ(DistancePoint.Y, p.Y);
    const std::string caption = controls::GetText("Label108");
    EXPECT_EQ(caption.rfind("ODLEGŁOŚĆ = ", 0), 0u) << caption;
    const double degrees = vcl::StrToFloat(caption.substr(std::string("ODLEGŁOŚĆ = ").size(),
                                                          caption.size() - std::string("ODLEGŁOŚĆ = ").size() - 2));
    EXPECT_NEAR(degrees, 10.0, 0.1);
    EXPECT_EQ(w.redraws, 1);
}

TEST_F(Mouse, TheDistanceCaptionTakesItsUnitFromTheSize) {
    const long double pi = PiConst;
    struct Case {
        long double d;
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {pi / 180 * 12.3456L, "polski", "ODLEGŁOŚĆ = 12,35º"},
        {pi / 180, "english", "ANGULAR DISTANCE = 1º"},
        {pi / 10800 * 42.125L, "english", "ANGULAR DISTANCE = 42.12`"},  // arc minutes, a decimal point
        {pi / 180 * 33.514L, "english", "ANGULAR DISTANCE = 33.51º"},
        {pi / 648000 * 7.5L, "polski", "ODLEGŁOŚĆ = 7,5\""},             // arc seconds
        {1, "deutsch", "as before"},
    };
    for (const Case& c : cases) EXPECT_EQ(interaction::DistanceCaption(c.d, c.language, "as before"), c.text);
}

// A distance shown when the language changes is worded again in the new one; a caption
// already in that language, or no distance at all, stays as it is.
TEST_F(Mouse, TheDistanceCaptionIsWordedAgainInTheNewLanguage) {
    const struct {
        const char* caption;
        const char* language;
        const char* text;
    } cases[] = {
        {"ODLEGŁOŚĆ = 12,35º", "english", "ANGULAR DISTANCE = 12.35º"},
        {"ANGULAR DISTANCE = 42.12`", "polski", "ODLEGŁOŚĆ = 42,12`"},
        {"ANGULAR DISTANCE = 7.5\"", "english", "ANGULAR DISTANCE = 7.5\""},
        {"ODLEGŁOŚĆ = 1º", "polski", "ODLEGŁOŚĆ = 1º"},
        {" ", "english", " "},
        {"ODLEGŁOŚĆ = 12,35º", "deutsch", "ODLEGŁOŚĆ = 12,35º"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(interaction::DistanceCaptionInLanguage(c.caption, c.language), c.text) << c.caption;
}

TEST_F(Mouse, ARightPressPicksTheObjectsAroundThePoint) {
    controls::SetValue("SpinEdit18", 8);
    for (int t = 1; t <= 3; ++t) w.timerOn[t] = true;  // a running stopwatch and the big clock
    w.FormMouseDown(vcl::mbRight, 0, 120, 45);
    EXPECT_EQ(InfoMode, 2);
    EXPECT_EQ(CrossMode, 0);
    // The first redraw lists the objects near the point; the pick is used up afterwards.
    ASSERT_EQ(w.picksAtRedraw.size(), 1u);
    EXPECT_EQ(w.picksAtRedraw[0].Radius, 8);
    EXPECT_EQ(w.picksAtRedraw[0].X, 120);
    EXPECT_EQ(w.picksAtRedraw[0].Y, 45);
    EXPECT_EQ(InfoClick.Radius, 0);
    EXPECT_EQ(InfoBoxSize, 15);
    EXPECT_TRUE(controls::IsVisible("Panel126"));
    EXPECT_TRUE(controls::IsVisible("Panel129"));
    EXPECT_EQ(controls::GetText("Panel434"), "INFORMACJE - kilka obiektów - kliknij prawym");
    for (int t = 4; t <= 11; ++t) EXPECT_FALSE(w.timerOn[t]) << t;
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(w.timerOn[t]) << t;  // they keep running
    EXPECT_EQ(w.Calls("Button98Click"), 1);

    // The panel's title in the language in force.
    UiLanguage = "english";
    w.FormMouseDown(vcl::mbRight, 0, 120, 45);
    EXPECT_EQ(controls::GetText("Panel434"), "INFORMATION - several objects - right click");
    UiLanguage = "polski";

    // In one-object mode a right press goes no further than holding the periodic redraw.
    InfoMode = 1;
    w.redraws = 0;
    w.calls.clear();
    w.FormMouseDown(vcl::mbRight, 0, 10, 10);
    EXPECT_EQ(w.redraws, 0);
    EXPECT_TRUE(w.calls.empty());
    EXPECT_EQ(SuspendPeriodicRedraw, 1);
    EXPECT_EQ(LastClickX, 10);
}

TEST_F(Mouse, TheMiddleButtonOpensTheMenuAndTheCheckBoxStopsEverything) {
    controls::SetVisible("Panel318", true);
    w.FormMouseDown(vcl::mbMiddle, 0, 500, 300);
    EXPECT_TRUE(controls::IsVisible("Panel339"));
    EXPECT_FALSE(controls::IsVisible("Panel318"));
    EXPECT_EQ(w.redraws, 1);

    controls::SetChecked("CheckBox81", true);
    const long double azimuth = ViewAzimuth;
    w.redraws = 0;
    w.FormMouseDown(vcl::mbLeft, 0, 700, 600);
    EXPECT_EQ(ViewAzimuth, azimuth);
    EXPECT_EQ(w.redraws, 0);
    EXPECT_EQ(LastClickX, 700);
    w.FormMouseUp(vcl::mbLeft, 0, 700, 600);  // the release redraws instead
    EXPECT_EQ(w.redraws, 1);
}

TEST_F(Mouse, APressOverPrintColoursOfANightSkyGoesBackToTheScreenColours) {
    PrinterColoursActive = 1;
    AlwaysNightSky = 1;
    w.FormMouseDown(vcl::mbLeft, 0, 500, 300);
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(ColourSet, 1);
}

TEST_F(Mouse, TheInformationBoxOpensDescriptionsInsteadOfMovingTheMap) {
    CrossMode = 1;
    InfoMode = 2;
    InfoBoxSize = 40;
    folder_.Put("messier_notes.txt", "031 Andromeda\r\n  Galaxy notes line\r\n  #####\r\n");
    controls::SetLines("Memo3", {" Messier   31  galaxy"});
    skymap::SetViewGeometry(w.width, w.height);
    const long double azimuth = ViewAzimuth;
    w.FormMouseDown(vcl::mbLeft, 0, MapCentreX + 10, MapCentreY - 10);  // upper half: Polish
    EXPECT_EQ(ViewAzimuth, azimuth);
    EXPECT_EQ(w.redraws, 0);
    EXPECT_TRUE(controls::IsVisible("Panel126"));
    EXPECT_EQ(controls::GetText("Panel130"), "Zamknij");
    const std::vector<std::string> memo = controls::GetLines("Memo3");
    ASSERT_EQ(memo.size(), 3u);
    EXPECT_EQ(memo[1], "  Galaxy notes line");
    EXPECT_EQ(memo[2], std::string(71, '-'));
    EXPECT_EQ(w.Calls("Button25Click"), 1);

    // Outside the box the map moves as usual.
    w.FormMouseDown(vcl::mbLeft, 0, MapCentreX + 100, MapCentreY);
    EXPECT_NE(ViewAzimuth, azimuth);
    EXPECT_EQ(w.redraws, 1);
}

TEST_F(Mouse, MissingNotesEndThePressWithTheFileError) {
    CrossMode = 1;
    InfoMode = 2;
    controls::SetLines("Memo3", {" NGC 0224  galaxy"});
    skymap::SetViewGeometry(w.width, w.height);
    EXPECT_THROW(w.FormMouseDown(vcl::mbLeft, 0, MapCentreX, MapCentreY + 5), vcl::EInOutError);  // English notes
}

TEST_F(Mouse, TheWheelZoomsOnEveryNthNotchWithinItsBounds) {
    WheelNotchDivider = 3;
    MapScale = 1000;
    w.FormMouseWheelUp(0, 0, 0);
    w.FormMouseWheelUp(0, 0, 0);
    w.FormMouseWheelDown(0, 0, 0);
    w.FormMouseWheelDown(0, 0, 0);
    EXPECT_EQ(MapScale, 1000);  // the two directions count apart
    w.FormMouseWheelUp(0, 0, 0);
    EXPECT_EQ(MapScale, 1100);
    EXPECT_EQ(WheelUpCount, 0);
    EXPECT_EQ(WheelDownCount, 2);
    EXPECT_EQ(DistanceLineHidden, 1);
    EXPECT_EQ(w.redraws, 1);

    struct Case {
        long double scale;
        bool zoomIn;
        long double expected;
        int redraws;
    };
    const Case cases[] = {
        {260, false, 250, 0},           // Round(236.4) is below 250
        {276, false, 251, 1},
        {1900000, true, 2000000, 0},    // 2,090,000 is above the bound
        {1800000, true, 1980000, 1},
        {250, false, 250, 0},
    };
    WheelNotchDivider = 1;
    for (const Case& c : cases) {
        MapScale = c.scale;
        w.redraws = 0;
        if (c.zoomIn) w.FormMouseWheelUp(0, 0, 0);
        else w.FormMouseWheelDown(0, 0, 0);
        EXPECT_EQ(MapScale, c.expected);
        EXPECT_EQ(w.redraws, c.redraws);
    }
}

TEST_F(Mouse, TheWheelLeavesTheMapAloneOverOtherViews) {
    MapScale = 1000;
    UpsideDownMap = 1;
    w.FormMouseWheelDown(0, 0, 0);
    EXPECT_EQ(UpsideDownMap, 0);  // below 2000 the map is upright again
    controls::SetVisible("Panel41", true);  // Jupiter's moons zoom instead
    w.FormMouseWheelUp(0, 0, 0);
    EXPECT_EQ(w.Calls("Panel50Click"), 1);
    EXPECT_EQ(MapScale, 909);
    controls::SetVisible("Panel41", false);
    controls::SetVisible("Memo26", true);
    w.FormMouseWheelUp(0, 0, 0);
    EXPECT_EQ(MapScale, 909);
    EXPECT_TRUE(controls::IsVisible("ComboBox1"));
    controls::SetVisible("Panel386", true);
    w.FormMouseWheelDown(0, 0, 0);
    EXPECT_EQ(WheelDownCount, 0);
    EXPECT_EQ(w.Calls("Panel51Click"), 0);
}

// While a panel of the rule or a text the user reads shows (the program help, the help of the
// command bar, the key list, the notes, the description, the ephemeris output, the eclipse and
// phase tables, the variable-star lists), the wheel neither zooms nor counts its notches; with
// none of them it zooms.
TEST_F(Mouse, TheWheelOverTextPanelsLeavesTheMapAlone) {
    WheelNotchDivider = 1;
    for (const char* panel : {"Panel375", "Panel325", "Panel377", "ListBox28", "Panel386", "Panel307", "Memo4",
                              "Memo10", "Memo1", "Memo17", "Panel308", "Panel240", "Panel302", "ListBox26",
                              "ListBox27", "ListBox30", "ListBox31"}) {
        SCOPED_TRACE(panel);
        MapScale = 1000;
        WheelUpCount = WheelDownCount = 0;
        controls::SetVisible(panel, true);
        WheelNotchDivider = 1;
        w.FormMouseWheelUp(0, 0, 0);  // a zoom at every notch: none
        EXPECT_EQ(MapScale, 1000);
        WheelNotchDivider = 2;
        w.FormMouseWheelDown(0, 0, 0);  // a notch counted towards the next zoom: none either
        EXPECT_EQ(WheelUpCount + WheelDownCount, 0);
        controls::SetVisible(panel, false);
        WheelNotchDivider = 1;
    }
    w.FormMouseWheelUp(0, 0, 0);
    EXPECT_NE(MapScale, 1000);
}

TEST_F(Mouse, TheEdgesOfTheWindowBringPanelsIn) {
    ControlStore().SetBounds("Panel274", {0, 34, 270, 300});
    ControlStore().SetBounds("Panel339", {780, 34, 220, 300});
    ControlStore().SetBounds("Panel318", {590, 34, 410, 400});
    ControlStore().SetBounds("Panel113", {800, 400, 200, 250});
    w.FormMouseMove(0, 1, 100);
    EXPECT_FALSE(controls::IsVisible("Panel274"));
    controls::SetChecked("CheckBox80", true);

    w.FormMouseMove(0, 1, 100);
    EXPECT_TRUE(controls::IsVisible("Panel274"));
    w.FormMouseMove(0, 998, 100);
    EXPECT_TRUE(controls::IsVisible("Panel339"));
    w.FormMouseMove(0, 998, 400);
    EXPECT_FALSE(controls::IsVisible("Panel339"));
    EXPECT_TRUE(controls::IsVisible("Panel318"));
    w.FormMouseMove(0, 998, 500);
    EXPECT_TRUE(controls::IsVisible("Panel113"));
    EXPECT_EQ(MouseX, 998);

    // The bottom edge: continuous information on one object, its panel in the language in force.
    const struct {
        const char *language, *title, *close, *add;
    } languages[] = {
        {"polski", "INFORMACJE ciagłe - jeden obiekt", "Zamknij", "Dodaj obiekt do listy"},
        {"english", "INFORMATION continuous - one object", "Close", "Add the object to the list"},
    };
    for (const auto& l : languages) {
        UiLanguage = l.language;
        InfoMode = 0;
        w.redraws = 0;
        w.FormMouseMove(0, 500, 698);
        EXPECT_EQ(InfoMode, 1);
        EXPECT_TRUE(controls::IsVisible("Panel126"));
        EXPECT_FALSE(controls::IsVisible("Panel129"));
        EXPECT_EQ(controls::GetText("Panel434"), l.title);
        EXPECT_EQ(controls::GetText("Panel130"), l.close);
        EXPECT_EQ(controls::GetText("Panel129"), l.add);
        EXPECT_TRUE(w.timerOn[12]);
        EXPECT_TRUE(w.crossCursor);
        EXPECT_FALSE(w.keyPreview);
        EXPECT_EQ(w.redraws, 1);
    }
    UiLanguage = "polski";

    InfoMode = 2;  // not while several objects are listed
    w.FormMouseMove(0, 500, 698);
    EXPECT_EQ(InfoMode, 2);
    NightVisObjMode = 1;
    MouseX = 0;
    w.FormMouseMove(0, 1, 100);
    EXPECT_EQ(MouseX, 0);
}

TEST_F(Mouse, TheShapeTurnsTheMapUpsideDown) {
    w.Shape89MouseDown();
    EXPECT_EQ(UpsideDownMap, 1);
    w.Shape89MouseDown();
    EXPECT_EQ(UpsideDownMap, 0);
    EXPECT_EQ(w.redraws, 2);
}

}  // namespace
