// The ephemeris panel and the rise and set jumps on the main window started on the shipped
// program folder: "Oblicz" for Jupiter fills the table and draws its track on the map, the
// navigation panel's sunrise icon moves the instant to the sunrise, and the Sun and the Moon
// are anchored alike by the time panel's labels and the navigation panel's icons.
#include <gtest/gtest.h>

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "shell/celvo.h"
#include "skymap/model/view_aim.h"
#include "state/colours.h"
#include "state/display_mode.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "state/theme.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/textfile.h"
#include "vcl/runtime/numtext.h"

namespace {

class EphemerisWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    // Pixels of the track's colour on the map.
    int TrackPixels() {
        const vcl::TColor colour = DisplayMode == 2 ? ColourTable[50] : ThemeTextColour;
        vcl::TCanvas& canvas = Celvo->MapBitmap().Canvas();
        int n = 0;
        for (int y = 100; y < 700; ++y)
            for (int x = 300; x < 1000; ++x)
                if (canvas.Pixel(x, y) == colour) ++n;
        return n;
    }
};

TEST_F(EphemerisWindow, JupiterTableFillsTheMemoAndDrawsTheTrack) {
    SetDisplayedInstantUT(2460372.2083333);  // 2024-03-02 17:00 UT, Jupiter high in the south-west
    SelectedBody = 5;
    Celvo->Panel298Click();
    ASSERT_TRUE(Find("Panel308")->Visible());
    EXPECT_EQ(controls::GetText("RadioButton11"), "Jowisz");
    controls::SetText("Edit79", "2024 03 02  17:00");
    controls::SetText("Edit80", "3");
    controls::SetText("Edit81", "10");
    ClickOn("Panel313");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(controls::GetLines("Memo12").size(), 61u);
    EXPECT_EQ(ShowEphemeris, 1);
    EXPECT_EQ(controls::GetText("Edit97"), "Jowisz");
    EXPECT_NEAR(static_cast<double>(CurrentJD), 2460372.2083333, 1.0 / 86400);

    // The view on the track's first point, with and without the slot's switch.
    ClickOn("Image257");
    const TEphemerisPoint& first = EphemerisTrack[1].Points[1];
    ObjectRA = first.RaHours;
    ObjectDec = first.DecDegrees;
    Celvo->Button8Click();
    ASSERT_GT(ObjectAltitude, 10);
    ViewAltitude = ObjectAltitude;
    ViewAzimuth = ObjectAzimuth + 90;
    MapScale = 1500;
    Celvo->ViewCentreFromAltAz();
    controls::SetChecked("CheckBox51", false);
    Celvo->Button1Click();
    const int without = TrackPixels();
    controls::SetChecked("CheckBox51", true);
    Celvo->Button1Click();
    EXPECT_GT(TrackPixels(), without + 50);
    // The eye turns every track off.
    Celvo->Image174Click();
    EXPECT_EQ(ShowEphemeris, 0);
    EXPECT_EQ(TrackPixels(), without);
}

TEST_F(EphemerisWindow, ATableShowsItsProgressAndAStopKeepsTheTableBefore) {
    // A short table of the Moon first: the window goes on with its events and the progress
    // shows while it is computed.
    SelectedBody = 10;
    Celvo->Panel298Click();
    ASSERT_TRUE(Find("Panel308")->Visible());
    controls::SetText("Edit79", "2024 03 02  17:00");
    controls::SetText("Edit80", "2");
    controls::SetText("Edit81", "1");
    bool progressShown = false;
    std::string progressText;
    QTimer::singleShot(0, [&] {
        progressShown = Find("EphemerisProgress")->Visible();
        progressText = controls::GetText("EphemerisProgress");
    });
    ClickOn("Panel313");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(progressText.substr(0, 13), "Obliczanie...");
    EXPECT_FALSE(Find("EphemerisProgress")->Visible());
    const std::vector<std::string> table = controls::GetLines("Memo12");
    ASSERT_EQ(table.size(), 41u);
    // The file keeps the table's points; the memo shows them with the Polish comma.
    const std::vector<std::string> filed = vcl::ReadAllLines("./ephemeris.txt");
    ASSERT_EQ(filed.size(), table.size());
    for (size_t i = 0; i < filed.size(); ++i) {
        EXPECT_EQ(vcl::NumberInLanguage(filed[i], false), table[i]);
        EXPECT_EQ(filed[i].find(','), std::string::npos) << filed[i];
    }
    const TEphemerisTrack before = EphemerisTrack[1];
    const std::string name = controls::GetText("Edit97");

    // The largest table of Jupiter, stopped at the computation's first look at the window's
    // events by the panel's close box or by the window's: the slot, its name, the table and the
    // file stay as they were, and the next table is computed.
    const struct {
        const char* How;
        std::function<void()> Stop;
    } stops[] = {{"the panel's close box", [this] { ClickOn("Image257"); }},
                 {"the window's close box", [] { Celvo->Widget()->close(); }}};
    for (const auto& stop : stops) {
        if (!Celvo->Visible()) Celvo->Show();
        SelectedBody = 5;
        Celvo->Panel298Click();
        controls::SetText("Edit79", "2024 03 02  17:00");
        controls::SetText("Edit80", "499");
        controls::SetText("Edit81", "30");
        bool running = false;
        QTimer::singleShot(0, [&] {
            running = Find("EphemerisProgress")->Visible();
            stop.Stop();
        });
        ClickOn("Panel313");
        ASSERT_TRUE(errors.entries.empty()) << stop.How << ": " << FirstError();
        EXPECT_TRUE(running) << stop.How;
        EXPECT_FALSE(Find("EphemerisProgress")->Visible()) << stop.How;
        EXPECT_EQ(controls::GetLines("Memo12"), table) << stop.How;
        EXPECT_EQ(vcl::ReadAllLines("./ephemeris.txt"), filed) << stop.How;
        EXPECT_EQ(controls::GetText("Edit97"), name) << stop.How;
        EXPECT_EQ(EphemerisTrack[1].PointCount, before.PointCount) << stop.How;
        EXPECT_EQ(EphemerisTrack[1].Steps, before.Steps) << stop.How;
        EXPECT_EQ(EphemerisTrack[1].Points[1].RaHours, before.Points[1].RaHours) << stop.How;
    }
    Celvo->Show();
    SelectedBody = 5;
    Celvo->Panel298Click();
    controls::SetText("Edit79", "2024 03 02  17:00");
    controls::SetText("Edit80", "3");
    controls::SetText("Edit81", "10");
    ClickOn("Panel313");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(controls::GetLines("Memo12").size(), 61u);
    EXPECT_EQ(controls::GetText("Edit97"), "Jowisz");
}

TEST_F(EphemerisWindow, NavigationSunriseIconMovesTheInstant) {
    ClickOn("Panel282");  // the navigation panel
    ASSERT_TRUE(Find("Panel274")->Visible());
    const double before = static_cast<double>(CurrentJD);
    ClickOn("Image294");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    const double after = static_cast<double>(CurrentJD);
    EXPECT_GT(after, before);
    EXPECT_LT(after, before + 1702.0 / 1440);
    EXPECT_EQ(TrackTarget, 1);
    Celvo->Button83Click();
    // Sunrise is the upper limb's: the centre stands about a semidiameter below the horizon.
    const double atRise = static_cast<double>(SunAltitude);
    EXPECT_NEAR(atRise, -16.0 / 60, 0.1);
    CurrentJD = after - 1.0 / 1440;
    Celvo->Button83Click();
    EXPECT_LT(SunAltitude, atRise);
}

// The time panel's anchors "Słońce" and "Księżyc" and the navigation panel's transit icons
// anchor the same way: tracking on for the body's name, and the redraw puts the body at the
// map centre.
TEST_F(EphemerisWindow, TheSunAndTheMoonAnchoredByTheLabelsAndByTheIcons) {
    const struct {
        const char* label;
        const char* icon;
        int entry;
    } routes[] = {{"Label570", "Image295", 10}, {"Label571", "Image298", 11}};
    ClickOn("Panel282");  // the navigation panel
    for (const auto& r : routes) {
        for (const char* control : {r.label, r.icon}) {
            Celvo->Label511Click();  // anchor off
            ASSERT_EQ(TrackTarget, 0);
            ViewAltitude = 30;
            ViewAzimuth = 10;
            ClickOn(control);
            ASSERT_TRUE(errors.entries.empty()) << FirstError();
            EXPECT_EQ(TrackTarget, 1) << control;
            EXPECT_EQ(TrackTargetName, BodyNames[r.entry]) << control;
            const skymap::TBodyPlace body = skymap::PlaceNamedBody(r.entry);
            ASSERT_TRUE(body.Known);
            EXPECT_NEAR(static_cast<double>(CentreRA), static_cast<double>(body.RaHours), 1e-6) << control;
            EXPECT_NEAR(static_cast<double>(CentreDec), static_cast<double>(body.DecDegrees), 1e-6) << control;
        }
    }
    for (const auto& [label, caption] : {std::pair{"Label570", "Słońce"}, std::pair{"Label571", "Księżyc"}}) {
        auto* l = dynamic_cast<vcl::TLabel*>(Find(label));
        ASSERT_NE(l, nullptr) << label;
        EXPECT_EQ(l->Caption(), caption);
    }
}

}  // namespace
