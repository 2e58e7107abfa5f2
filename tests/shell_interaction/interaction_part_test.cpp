// The interaction part on a window: mouse presses, the wheel and keys sent as the window
// system sends them, the timers ticking, the menus opening and the hint line following the
// pointer, with the sky map's real redraw.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <QFontMetrics>

#include "appearance/model/appearance_part.h"
#include "state/colours.h"
#include "state/control_box.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "shell/interaction/interaction_part.h"
#include "shell/interaction/model/interaction_globals.h"
#include "core/commands.h"
#include "state/controls.h"
#include "state/text_catalogues.h"
#include "shell/model/window_layout.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/view.h"
#include "skymap/skymap_part.h"
#include "tests/gui/events.h"
#include "tests/runtime/temp_folder.h"
#include "skymap/model/registered_commands.h"
#include "appearance/model/registered_commands.h"
#include "shell/interaction/model/registered_commands.h"
#include "timectl/model/registered_commands.h"
#include "tests/skymap/harness.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "timectl/timectl_part.h"
#include "vcl/gui/testing.h"
#include "vcl/runtime/textfile.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

// The main window as far as these handlers go: the form, the shared procedures, the
// colour commands, the sky map, the time control and the interaction part, with its twelve
// timers.
class TWindow : public vcl::TForm,
                public TCelvoAstro,
                public TCelvoAppearance,
                public TCelvoSkyMap,
                public TCelvoTime,
                public TCelvoInteraction {
public:
    vcl::TTimer* Timer[13] = {};
    int redraws = 0;

    TWindow()
        : TCelvoSkyMap(static_cast<vcl::TForm&>(*this)), TCelvoTime(static_cast<vcl::TForm&>(*this)),
          TCelvoInteraction(static_cast<vcl::TForm&>(*this), *this) {
        SetAstro(this);
        // The appearance part's display-mode, theme and colour-editor commands; the other
        // parts' commands this window does not carry.
        cmd::TCommandRegistry& commands = cmd::CommandRegistry();
        commands.Clear();
        commands.Register("Label4Click", [this] { TCelvoAppearance::Label4Click(); });
        commands.Register("Button4Click", [this] { TCelvoAppearance::Button4Click(); });
        commands.Register("Label279Click", [this] { TCelvoAppearance::Label279Click(); });
        commands.Register("Label179Click", [this] { TCelvoAppearance::Label179Click(); });
        commands.Register("Button1Click", [this] { Button1Click(); });  // the redraw, counted
        RegisterInteractionCommands(*this, commands);  // the MENU panel's background among them
        RegisterSkyMapViewCommands(*this, commands);  // which the navigation panel runs
        RegisterSkyMapDisplayCommands(*this, commands);
        RegisterTimeKeyCommands(*this, commands);
        RegisterPrintColourCommands(*this, commands);
        // The command table's other commands do nothing here; the keys and menus are described
        // from the table as the main window describes them.
        for (const TCelvoInteractionCommands::TCommandRow& row : TCelvoInteractionCommands::CommandRows())
            if (!commands.Has(row.Name)) commands.Register(row.Name, [] {});
        DescribeKeysAndMenus(commands);
        SetBorderStyle(vcl::bsNone);
        SetBounds(0, 0, 1000, 700);
        for (int i = 1; i <= 12; ++i) Timer[i] = new vcl::TTimer(this);
        BindWindow(Timer);
        // The bars where the main window's start-up and resize layout put them.
        const layout::TClientArea area{ClientWidth(), ClientHeight(), Width(), Height()};
        layout::PlaceStartupGroup(::Controls(), area, 6);
        layout::LayOutOnResize(::Controls(), area);
    }
    ~TWindow() override {
        for (int i = 1; i <= 12; ++i) Timer[i]->SetEnabled(false);
        SetAstro(nullptr);
        cmd::CommandRegistry().Clear();
    }

    void Button1Click() {
        ++redraws;
        TCelvoSkyMap::Button1Click();
    }
    void RequestRedraw() override { Button1Click(); }
    void SetTimerEnabled(int timer, bool enabled) override { Timer[timer]->SetEnabled(enabled); }
    void ReportMissingPictures(const std::string&) override {}
    void ReportMissingListFiles(const std::string&) override {}
    // The shared procedures' captions and visibility reach the window's controls.
    void SetControlText(std::string_view c, const std::string& t) override {
        if (FindMapControl(c)) controls::SetText(std::string(c), t);
        else TCelvoAstro::SetControlText(c, t);
    }
    std::string ControlText(std::string_view c) const override {
        if (FindMapControl(c)) return controls::GetText(std::string(c));
        return TCelvoAstro::ControlText(c);
    }
    void SetControlVisible(std::string_view c, bool v) override {
        if (FindMapControl(c)) controls::SetVisible(std::string(c), v);
        else TCelvoAstro::SetControlVisible(c, v);
    }
    bool ControlVisible(std::string_view c) const override {
        if (FindMapControl(c)) return controls::IsVisible(std::string(c));
        return TCelvoAstro::ControlVisible(c);
    }

    vcl::TControl* Control(const char* name) const { return FindMapControl(name); }
};

class Part : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeControlGlobals();
        UpsideDownMap = 0;
        DisplayMode = 1;
        ThemeTextColour = 0x000099;
        ThemeBackColour = 0;
        AlwaysNightSky = 0;
        NightVisObjMode = 0;
        KeepTimer8 = 0;
        SuspendPeriodicRedraw = 0;
        InfoMode = 0;
        CrossMode = 0;
        WheelNotchDivider = 1;
        WheelUpCount = WheelDownCount = 0;
        GoToPanelTrigger = "mouse";
        DistanceMeasuring = {};
        for (int i = 1; i <= ColourTableSize; ++i) ColourTable[i] = 0x010101 * (i % 200);
        SetBrightStars({});
        ClearZones();
        skymap::ClearAllLayers();
        w = std::make_unique<TWindow>();
        w->Show();
        w->Button1Click();
        w->redraws = 0;
    }
    void TearDown() override { w.reset(); }
    QWidget* Surface() const { return w->Widget(); }
    TMapPoint Place(long double altitude, long double azimuth) {
        skymap::SetViewGeometry(w->ClientWidth(), w->ClientHeight());
        skymap::ProjectAltAz(altitude, azimuth);
        return ProjectedPoint;
    }
    static QWidget* Of(vcl::TControl* c) { return c->Widget(); }
    TempProgramFolder folder;
    std::unique_ptr<TWindow> w;
};

TEST_F(Part, TheWindowsTimersTakeTheirDesignAndTicks) {
    for (int t = 1; t <= 12; ++t) {
        EXPECT_EQ(w->Timer[t]->Interval(), interaction::TimerDesign[t].Interval) << t;
        EXPECT_GT(w->Timer[t]->Interval(), 0) << t;
        // Timer6, Timer7 and Timer11 have no tick of their own.
        EXPECT_EQ(static_cast<bool>(w->Timer[t]->OnTimer), t != 6 && t != 7 && t != 11) << t;
    }
    // A tick of the periodic redraw's timer redraws the map.
    w->Timer[8]->SetEnabled(true);
    ASSERT_TRUE(w->Timer[8]->Fire());
    EXPECT_EQ(w->redraws, 1);
}

TEST_F(Part, AClickOnTheMapBringsThatPointToTheMiddle) {
    const TMapPoint p = Place(36, -15);
    guitest::Click(Surface(), QPoint(p.X, p.Y));
    EXPECT_EQ(w->redraws, 1);
    const TMapPoint q = Place(36, -15);
    EXPECT_LE(std::abs(q.X - MapCentreX), 1);
    EXPECT_LE(std::abs(q.Y - MapCentreY), 1);
    EXPECT_EQ(LastClickX, p.X);
    // The press held the periodic redraw back until its own redraw, which ended it.
    EXPECT_FALSE(w->Timer[8]->Enabled());
    EXPECT_EQ(SuspendPeriodicRedraw, 0);
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
}

TEST_F(Part, TheWheelZoomsWithinItsBounds) {
    MapScale = 1000;
    guitest::Wheel(Surface(), {500, 400}, 120);
    EXPECT_EQ(MapScale, 1100);
    guitest::Wheel(Surface(), {500, 400}, -240);
    EXPECT_EQ(MapScale, 909);
    EXPECT_EQ(w->redraws, 3);
    for (int i = 0; i < 40; ++i) guitest::Wheel(Surface(), {500, 400}, -120);
    EXPECT_EQ(MapScale, 250);
    MapScale = 1900000;
    guitest::Wheel(Surface(), {500, 400}, 120);
    EXPECT_EQ(MapScale, 2000000);
}

TEST_F(Part, KeysTurnZoomAndResetTheView) {
    w->SetFocus();
    ASSERT_TRUE(w->KeyPreview());
    guitest::Key(Surface(), Qt::Key_Right);
    EXPECT_GT(ViewAzimuth, 90.001L);
    guitest::Key(Surface(), Qt::Key_Left);
    guitest::Key(Surface(), Qt::Key_Left);
    EXPECT_LT(ViewAzimuth, 90);
    guitest::Key(Surface(), Qt::Key_PageUp);
    EXPECT_EQ(MapScale, 1100);
    guitest::Key(Surface(), Qt::Key_End);
    EXPECT_EQ(ViewAltitude, 89.9998L);
    EXPECT_EQ(MapScale, 250);
    guitest::Key(Surface(), Qt::Key_Space);
    EXPECT_EQ(w->redraws, 6);
}

TEST_F(Part, ThePeriodicRedrawStopsAndStarts) {
    // The intervals and the start states of the design.
    EXPECT_EQ(w->Timer[8]->Interval(), 500);
    EXPECT_EQ(w->Timer[11]->Interval(), 800);
    EXPECT_EQ(w->Timer[9]->Interval(), 7000);

    // A handler asks for one redraw half a second later: it comes, and switches itself off.
    w->Timer[8]->SetEnabled(true);
    EXPECT_TRUE(w->Timer[8]->Fire());
    EXPECT_EQ(w->redraws, 1);
    EXPECT_FALSE(w->Timer[8]->Enabled());

    // A press on the map before it comes takes it back.
    w->Timer[8]->SetEnabled(true);
    guitest::Mouse(Surface(), QEvent::MouseButtonPress, {500, 400}, Qt::RightButton);
    EXPECT_FALSE(w->Timer[8]->Enabled());
    SuspendPeriodicRedraw = 1;  // as the press left it, before its redraw cleared it
    w->redraws = 0;
    w->Timer8Timer();
    EXPECT_EQ(w->redraws, 0);

    // After a resize the next redraw keeps the timer; the one after it switches it off.
    KeepTimer8 = 1;
    w->Button1Click();
    EXPECT_TRUE(w->Timer[8]->Enabled());
    EXPECT_TRUE(w->Timer[8]->Fire());
    EXPECT_FALSE(w->Timer[8]->Enabled());

    // Timer11 has no tick: running or not, it changes nothing (the stopwatch least of all).
    StopwatchCount = 7;
    StopwatchDirection = 1;
    w->Timer[11]->SetEnabled(true);
    w->redraws = 0;
    EXPECT_FALSE(w->Timer[11]->Fire());
    EXPECT_EQ(StopwatchCount, 7);
    EXPECT_EQ(w->redraws, 0);
    EXPECT_FALSE(w->Timer[6]->Fire());  // no tick at all
}

TEST_F(Part, TheMenusOpenFromTheTopBar) {
    guitest::Click(Of(w->Control("Panel439")), {5, 5});  // "MENU"
    EXPECT_TRUE(w->Panel339->Visible());
    guitest::Click(Of(w->Control("Image138")), {5, 5});  // its "Funkcje programu"
    EXPECT_TRUE(w->Panel318->Visible());
    EXPECT_FALSE(w->Panel339->Visible());
    guitest::Click(Of(w->Control("Image219")), {5, 5});  // closes it
    EXPECT_FALSE(w->Panel318->Visible());

    guitest::Click(Of(w->Control("Panel300")), {5, 5});  // "Other"
    EXPECT_TRUE(w->Control("Panel284")->Visible());
    const int left = w->Panel275->Left();
    guitest::Click(Of(w->Panel276), {5, 5});  // "Graphs": the icon bar comes in
    EXPECT_EQ(w->Panel275->Left(), w->Width() - w->Panel275->Width());
    EXPECT_NE(w->Panel275->Left(), left);
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
}

TEST_F(Part, TheHintLineFollowsThePointer) {
    UiLanguage = "english";
    QWidget* menu = Of(w->Control("Panel439"));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(menu, &enter);
    guitest::Mouse(menu, QEvent::MouseMove, {3, 4});
    EXPECT_FALSE(w->Label252->Visible());
    EXPECT_TRUE(w->Label349->Visible());
    EXPECT_EQ(w->Label349->Caption(), "MENU - list of basic functions");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(menu, &leave);
    EXPECT_TRUE(w->Label252->Visible());
    EXPECT_FALSE(w->Label349->Visible());

    // A picture whose pointer move also does the window's work shows its hint as well.
    const struct {
        const char* control;
        const char* polish;
        const char* english;
    } pictures[] = {
        {"Image137", "Ustawianie wybranego obiektu w centrum ekranu", "Select object and set it on the middle of the monitor"},
    };
    for (const auto& p : pictures) {
        for (const char* language : {"polski", "english"}) {
            UiLanguage = language;
            vcl::TControl* picture = w->Control(p.control);
            ASSERT_NE(picture, nullptr) << p.control;
            QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(Of(picture), &in);
            guitest::Mouse(Of(picture), QEvent::MouseMove, {3, 4});
            EXPECT_TRUE(w->Label349->Visible()) << p.control << " " << language;
            EXPECT_EQ(w->Label349->Caption(), UiLanguage == "english" ? p.english : p.polish) << p.control;
            QEvent out(QEvent::Leave);
            QApplication::sendEvent(Of(picture), &out);
            EXPECT_FALSE(w->Label349->Visible()) << p.control;
        }
    }
    UiLanguage = "english";

    // The time control's own hints stay theirs.
    vcl::TControl* clock = w->Control("Image293");
    ASSERT_NE(clock, nullptr);
    guitest::Mouse(Of(clock), QEvent::MouseMove, {3, 4});
    EXPECT_EQ(w->Label349->Caption(), "Set actual time");
}

// The shipped hint files on the hint line: the pointer over a control shows line i of the
// file of the language loaded, and every hint a control shows fits the line.
TEST_F(Part, TheHintLineShowsTheShippedHintsInBothLanguages) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    for (const char* file : {"hinty_pol.txt", "hinty_eng.txt"}) {
        std::ifstream in(data / file, std::ios::binary);
        folder.Put(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    const QFontMetrics metrics(w->Label349->Widget()->font());
    w->SetBounds(0, 0, 1280, 800);
    layout::LayOutOnResize(::Controls(), {w->ClientWidth(), w->ClientHeight(), w->Width(), w->Height()});
    const int width = w->Label349->Width();
    EXPECT_GE(width, 450);  // the room the line keeps beside the bar's buttons and pictures
    for (const auto& [language, file] : {std::pair{"polski", "./hinty_pol.txt"}, {"english", "./hinty_eng.txt"}}) {
        SCOPED_TRACE(language);
        UiLanguage = language;
        shell::LoadHintTable(language);
        const std::vector<std::string> lines = vcl::ReadAllLines(file);
        for (const auto& [control, entry] : {std::pair{"Image10", 4}, {"Panel445", 53}, {"Image38", 79}}) {
            vcl::TControl* c = w->Control(control);
            ASSERT_NE(c, nullptr) << control;
            c->SetVisible(true);
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(Of(c), &enter);
            guitest::Mouse(Of(c), QEvent::MouseMove, {2, 2});
            EXPECT_TRUE(w->Label349->Visible()) << control;
            EXPECT_FALSE(w->Label252->Visible()) << control;
            EXPECT_EQ(w->Label349->Caption(), lines[entry - 1]) << control;
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(Of(c), &leave);
            EXPECT_TRUE(w->Label252->Visible()) << control;
        }
        // The GoTo panel's planet icons are not on the window yet: their hint through the
        // same handler the window binds.
        w->ShowHintOf("Image41");
        EXPECT_EQ(w->Label349->Caption(), lines[29 - 1]);
        w->RestoreStatus();
        // Each file hint fits the line of a window 1280 pixels wide.
        for (const std::string& hint : lines)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(hint)), width) << hint;
    }
    UiLanguage = "polski";
}

}  // namespace
