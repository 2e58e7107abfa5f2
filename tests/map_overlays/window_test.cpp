// The overlays and the satellite marker on a real window's map, the map turned and not, the
// distance line's skipped redraw, and the footer across the turn of a year.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <set>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_text.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/overlays.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view_aim.h"
#include "skymap/model/view.h"
#include "tests/runtime/temp_folder.h"
#include "tests/skymap/harness.h"

namespace {

class OverlaysOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        ObserverLatitude = 52.2297L;
        ObserverLongitude = 21.0122L;
        CurrentJD = 2460542.60416667;  // 2024-08-20 02:30 UT
        DeltaT = 69;
        TimeZoneHours = 0;
        SummerTime = 0;
        AlwaysNow = 0;
        DisplayMode = 1;
        ThemeTextColour = 0x000099;
        ThemeBackColour = 0;
        ThemeDimColour = 0x000066;
        ThemeAccentColour = 0x000088;
        AlwaysNightSky = NightVisObjMode = 0;
        InfoMode = 0;
        TrackTarget = 0;
        UiLanguage = "polski";
        UpsideDownMap = 0;
        for (int i = 1; i <= ColourTableSize; ++i) ColourTable[i] = 0x010101 * (i % 200);
        ColourTable[57] = 0x00EE00;
        SetBrightStars({});
        ClearZones();
        skymap::ClearAllLayers();
        ShowPlanets = 0;
        IssPass = {};
        IridiumFlare = {};
        DistanceMeasuring = {};
        window.Edit21->SetText("6");
        MapClipRect = {0, 0, 800, 600};
        ViewAltitude = 35;
        ViewAzimuth = 110;
        MapScale = 1000;
        Astro()->ViewCentreFromAltAz();
    }
    vcl::TColor Pixel(TMapPoint p) { return window.MapBitmap().Canvas().Pixel(p.X, p.Y); }
    // Whether a pixel of the colour lies within a pixel of p.
    bool Near(TMapPoint p, vcl::TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Pixel({p.X + dx, p.Y + dy}) == colour) return true;
        return false;
    }
    TempProgramFolder folder;
    MapWindow window{800, 600};
};

TEST_F(OverlaysOnTheMap, CameraFrameAndSatelliteDiscTurnWithTheMap) {
    auto* checkBox29 = new vcl::TCheckBox(&window);
    checkBox29->Name = "CheckBox29";
    checkBox29->SetChecked(true);
    CcdFrame.FrameWidth = 600;  // ten degrees of right ascension wide at 60 degrees: a trapezoid
    CcdFrame.FrameHeight = 400;
    CcdFrame.Angle = 0;
    IssPass = {1, 0, 40, 200, "ISS"};  // in the south-west, five degrees above the view centre
    for (int turned : {0, 1}) {
        UpsideDownMap = turned;
        // Low in the north the frame's centre stands at declination 68: its top edge is much
        // shorter than its bottom edge, so a frame left unturned would miss these corners.
        ViewAltitude = 30;
        ViewAzimuth = 270.001L;
        Astro()->ViewCentreFromAltAz();
        IssPass.CentredJD = CurrentJD;
        window.Button1Click();
        const skymap::TProjection north = skymap::TProjection::Current();
        for (const skymap::TSkyPoint& s : skymap::CameraFramePoints(CentreRA, CentreDec, 600, 400, 0)) {
            const TMapPoint p =
                skymap::PlaceOnMap(DisplayedSkyFrame(), north, sky::UnitFromRaDec(s.RaHours, s.DecDegrees)).P;
            EXPECT_TRUE(Near(p, ThemeDimColour)) << "turned " << turned << " at " << p.X << "," << p.Y;
        }

        ViewAltitude = 35;
        ViewAzimuth = 110;
        Astro()->ViewCentreFromAltAz();
        window.Button1Click();
        const TMapPoint straight = skymap::TProjection::Current().ToMapUnturned(40, 20);
        const TMapPoint disc = turned ? skymap::TurnedPoint(straight) : straight;
        EXPECT_EQ(Pixel(disc), 0x00EE00u) << "turned " << turned;
        EXPECT_EQ(Pixel({disc.X + 11, disc.Y}), 0x00EE00u);
        if (turned) { EXPECT_NE(Pixel(straight), 0x00EE00u); }
    }
    UpsideDownMap = 0;
}

TEST_F(OverlaysOnTheMap, DistanceLineSkippedOnceThenDrawn) {
    DistanceMeasuring.On = 1;
    DistanceMeasuring.Skip = 1;
    DistancePoint = {100, 100};
    const TMapPoint onLine{(400 + 100) / 2, (300 + 100) / 2};
    window.Button1Click();
    EXPECT_FALSE(Near(onLine, 0x0033CC));
    EXPECT_EQ(DistanceMeasuring.Skip, 0);
    window.Button1Click();
    EXPECT_TRUE(Near(onLine, 0x0033CC));
}

TEST_F(OverlaysOnTheMap, FieldOfViewCircleRadius) {
    ShowFovCircles = 1;
    FovCircleArcmin[1] = 60;
    FovCircleArcmin[2] = -120;
    FovCircleArcmin[3] = 0;
    MapScale = 900;  // 10 pixels per degree
    window.Button1Click();
    EXPECT_TRUE(Near({400 + 5, 300}, ThemeDimColour));
    EXPECT_TRUE(Near({400, 300 - 10}, ThemeDimColour));
    EXPECT_NE(Pixel({400 + 7, 300}), ThemeDimColour);
}

TEST_F(OverlaysOnTheMap, FooterShowsTheNewDateAtOnce) {
    TimeZoneHours = 1;
    CurrentJD = static_cast<double>(CalendarJulianDay(2024, 12, 31, 22, 30, 0));
    window.Button1Click();
    EXPECT_EQ(controls::GetText("Label591"), "31 Gru 2024   23:30:00  czas zimowy");
    CurrentJD += 1.0 / 24;
    window.Button1Click();
    EXPECT_EQ(controls::GetText("Label591"), "01 Sty 2025   00:30:00  czas zimowy");
    EXPECT_EQ(controls::GetText("Label168"), controls::GetText("Label591"));
    EXPECT_EQ(window.Caption(), controls::GetText("Label252"));
    TimeZoneHours = 0;
}

}  // namespace

namespace {

TEST_F(OverlaysOnTheMap, MoonShapeOpensTheMoonPanelAndAClickClosesIt) {
    window.Button1Click();
    vcl::TControl* shape = window.FindMapControl("Shape60");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Parent(), window.Panel113);
    shape->OnMouseDown(vcl::mbLeft, 0, 3, 3);
    EXPECT_TRUE(window.Panel245->Visible());
    EXPECT_EQ(controls::GetText("Label356"), "2024 08  20");
    EXPECT_EQ(controls::GetText("Label360"), "02  30 00");
    window.Panel245->OnClick();
    EXPECT_FALSE(window.Panel245->Visible());
}

// Every row of the Moon data panel shows its text whole: the accent of "Średnica", which rises
// above the monospaced face's ascent, below the label's top, and each value within the one
// column all values keep, however long it is.
TEST_F(OverlaysOnTheMap, MoonPanelShowsEveryRowWholeInItsColumn) {
    window.Button1Click();
    window.FindMapControl("Shape60")->OnMouseDown(vcl::mbLeft, 0, 3, 3);
    ASSERT_TRUE(window.Panel245->Visible());
    std::set<std::pair<int, int>> valueColumns;
    int rows = 0;
    for (vcl::TControl* c : window.Panel245->Controls()) {
        auto* label = dynamic_cast<vcl::TLabel*>(c);
        if (!label || label->Name == "Label245Title") continue;
        ++rows;
        const std::string text = label->Caption();
        const QFontMetrics fm(label->Font.ToQFont());
        const QString shown = QString::fromStdString(text);
        const int rise = std::max(0, -fm.boundingRect(shown).top() - fm.ascent());
        EXPECT_GE(label->Height(), fm.height() + rise) << text;
        EXPECT_GE(label->Width(), fm.horizontalAdvance(shown)) << text;
        if (!label->Name.empty()) valueColumns.insert({label->Left(), label->Width()});
    }
    EXPECT_EQ(rows, 24);
    EXPECT_EQ(valueColumns.size(), 1u);
}

}  // namespace
