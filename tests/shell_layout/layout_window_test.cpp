// The main window's layout through the real resize: the window resized, maximised and
// restored on an off-screen display the size of a 1920 x 1080 monitor, with the panels of
// each part where the layout puts them for the new client size, and the map drawing and
// picking over the whole client area.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "core/commands.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/planets.h"
#include "skymap/model/view.h"
#include "tests/gui/events.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/platform.h"

namespace {

namespace fs = std::filesystem;

class LayoutWindow : public StartedWindows {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt", "asterisms_big_eng.txt",
                                 "sac_ciemne_mgl.txt", "konstelacje_polski.txt", "horizon.txt", "asteryzmy_pol.txt",
                                 "asteryzmy_eng.txt"})
            fs::copy_file(data / name, folder.path() / name, fs::copy_options::overwrite_existing);
        // One screen of 1920 x 1080 for the off-screen display, so that maximising has room.
        const fs::path screens = folder.path() / "screens.json";
        std::ofstream(screens) << R"({"screens": [{"name": "monitor", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        const char* previous = std::getenv("QT_QPA_PLATFORM");
        previousPlatform = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);

        // 18:30 UT: 21:30 at the settings' site, Cape Town (zone +2, its summer-time switch
        // on), where Jupiter and Uranus stand some 17-20 degrees up in the west-north-west.
        StartMainWindowAt({2024, 3, 2, 18, 30, 0, 0});
    }
    void TearDown() override {
        StartedWindows::TearDown();
        if (previousPlatform) ::setenv("QT_QPA_PLATFORM", previousPlatform->c_str(), 1);
        else ::unsetenv("QT_QPA_PLATFORM");
    }

    // Lets the window system deliver the new size.
    static void Settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // The window's resize event comes with the change itself (no event loop runs, so the
    // redraw the layout asks for stays pending).
    static void ResizeClient(int width, int height) {
        Celvo->SetBounds(0, 0, width + Celvo->Width() - Celvo->ClientWidth(),
                         height + Celvo->Height() - Celvo->ClientHeight());
    }
    static TControlBox Box(const char* name) { return controls::GetBounds(name); }

    // Where the layout puts a handful of panels of every part for the client size now.
    static void ExpectLaidOutForTheClientArea() {
        const int cw = Celvo->ClientWidth(), ch = Celvo->ClientHeight(), ow = Celvo->Width();
        SCOPED_TRACE(std::to_string(cw) + " x " + std::to_string(ch));
        auto centred = [&](const char* name) {
            const TControlBox b = Box(name);
            return TControlBox{std::max(0, static_cast<int>(std::lrint((cw - b.Width) / 2.0))),
                               static_cast<int>(std::lrint((ch - b.Height - 34) / 2.0)) + 34, b.Width, b.Height};
        };
        // the shell: command bar at the bottom, cover over the client area, settings panel centred
        EXPECT_EQ(Box("Panel1"), (TControlBox{0, ch - Box("Panel1").Height, cw, Box("Panel1").Height}));
        EXPECT_EQ(Box("Panel54"), (TControlBox{0, 0, cw, ch}));
        EXPECT_EQ(Box("Panel10"), centred("Panel10"));
        // the interaction part: the top bar and its chain, MENU and FUNKCJE at the right, the
        // icon bar at the bottom on the command bar, its tile at the window's edge, the
        // information panel above the command bar
        EXPECT_EQ(Box("Panel140").Width, cw + 1);
        EXPECT_EQ(Box("Panel453").Right(), cw + 1 - 2);
        EXPECT_EQ(Box("Panel339").Left, cw - Box("Panel339").Width);
        EXPECT_EQ(Box("Panel318").Left, cw - Box("Panel318").Width);
        EXPECT_EQ(Box("Panel275").Bottom(), Box("Panel1").Top);
        EXPECT_EQ(Box("Panel276").Right(), std::min(ow, cw));
        EXPECT_EQ(Box("Panel126").Bottom(), Box("Panel1").Top - 2);
        EXPECT_EQ(Box("Panel103"), centred("Panel103"));
        // the sky map part's object-layer panel at the bottom right: above the command bar
        // and left of the "Graphs" tile, 2 pixels from each (the tile's edge is where the icon
        // bar keeps it: the outer width, less the frame's margin of 7 on a framed window)
        const bool tile = controls::IsVisible("Panel276");
        const int tileLeft = ow - (cw == ow ? 0 : 7) - Box("Panel276").Width;
        EXPECT_EQ(Box("Panel113").Right(), tile ? std::min(cw, tileLeft - 2) : cw);
        if (tile) { EXPECT_LT(Box("Panel113").Right(), Box("Panel276").Left); }  // never over the tile
        EXPECT_EQ(Box("Panel113").Bottom(), controls::IsVisible("Panel1") ? Box("Panel1").Top - 2 : ch - 2);
        // the time control's clock panel under the top bar
        EXPECT_EQ(Box("Panel282").Left, 0);
        EXPECT_EQ(Box("Panel282").Top, 34);
        // the appearance part's colour editor centred
        EXPECT_EQ(Box("Panel117"), centred("Panel117"));
        // the map follows the client area
        EXPECT_EQ(MapClipRect.Width, cw);
        EXPECT_EQ(MapClipRect.Height, ch);
    }

    TempProgramFolder folder;
    std::optional<std::string> previousPlatform;
};

TEST_F(LayoutWindow, EveryResizeLaysThePanelsOutForTheNewSize) {
    for (auto [w, h] : {std::pair{1024, 700}, {1600, 1000}, {1920, 1080}, {1280, 800}}) {
        Celvo->Timer[5]->SetEnabled(false);
        KeepTimer8 = 0;
        ResizeClient(w, h);
        ASSERT_EQ(Celvo->ClientWidth(), w);
        ASSERT_EQ(Celvo->ClientHeight(), h);
        ExpectLaidOutForTheClientArea();
        EXPECT_TRUE(Celvo->Timer[5]->Enabled());  // one redraw asked for
        EXPECT_EQ(KeepTimer8, 1);
    }
    // With the information panel open the map is not redrawn.
    Celvo->Panel126->Show();
    Celvo->Timer[5]->SetEnabled(false);
    ResizeClient(1500, 900);
    EXPECT_FALSE(Celvo->Timer[5]->Enabled());
    EXPECT_EQ(Box("Panel126").Bottom(), Box("Panel1").Top - 2);
}

// The second "kol-4" at the command bar's right end stands only where nothing of its row
// lies under it, at every width: a command starting inside its span (the Julian day's
// read-out at about 1200 pixels) hides it as one starting left of it does.
TEST_F(LayoutWindow, TheSecondKol4NeverStandsOverACommandOfItsRow) {
    Celvo->SetControlText("Label27", "JD 2461391.79419");
    for (int width = 1150; width <= 1320; width += 5) {
        ResizeClient(width, 760);
        Celvo->OnResize();
        const TControlBox kol = Box("Label181");
        if (!controls::IsVisible("Label181")) continue;
        for (const vcl::TControl* c : Celvo->Panel1->Controls()) {
            if (c->Name == "Label181" || !c->Visible()) continue;
            const bool sameRow = c->Top() < kol.Top + kol.Height && kol.Top < c->Top() + c->Height();
            const bool overlaps = c->Left() < kol.Left + kol.Width && kol.Left < c->Left() + c->Width();
            EXPECT_FALSE(sameRow && overlaps) << width << ": \"kol-4\" at " << kol.Left << " over " << c->Name
                                              << " at " << c->Left() << ".." << c->Left() + c->Width();
        }
    }
}

// The Jupiter-moons view open through a resize: its disc stands at the middle of the view's
// new size at once (not at the old one until the next step).
TEST_F(LayoutWindow, TheJupiterPictureFollowsAResize) {
    ResizeClient(1280, 800);
    RunCommand("Label115Click");
    ASSERT_TRUE(controls::IsVisible("Panel41"));
    for (auto [w, h] : {std::pair{1000, 650}, {1600, 1000}, {1280, 800}}) {
        ResizeClient(w, h);
        const TControlBox view = Box("Panel41"), disc = Box("Shape3");
        EXPECT_NEAR(disc.Left + disc.Width / 2.0, view.Width / 2.0, 1.0) << w << " x " << h;
        EXPECT_NEAR(disc.Top + disc.Height / 2.0, view.Height / 2.0, 1.0) << w << " x " << h;
    }
}

// A height typed into "Wys. info" shows at the information panel's next opening, whichever
// way it opens, and at once while the panel is open.
TEST_F(LayoutWindow, AnInformationPanelHeightTypedInTheSettingsShowsAtOnceAndAtTheNextOpening) {
    ResizeClient(1600, 1000);
    controls::SetChecked("CheckBox80", true);  // the pointer at the bottom edge informs
    const struct {
        const char* way;
        int height;
        std::function<void()> open;
    } openings[] = {
        {"the information command", 430, [] { RunCommand("Label65Click"); }},
        {"a right click on the map", 150, [] { Celvo->FormMouseDown(vcl::mbRight, 0, 700, 400); }},
        {"the pointer at the bottom edge", 600,
         [] { Celvo->FormMouseMove(0, 500, Celvo->ClientHeight() - 1); }},
        {"MENU's Polish descriptions", 250, [] { RunCommand("Image261Click"); }},
    };
    for (const auto& o : openings) {
        SCOPED_TRACE(o.way);
        Celvo->Panel130Click();
        ASSERT_FALSE(controls::IsVisible("Panel126"));
        Celvo->SpinEdit19->SetText(std::to_string(o.height));
        o.open();
        ASSERT_TRUE(controls::IsVisible("Panel126"));
        EXPECT_EQ(Box("Panel126").Height, o.height);
        EXPECT_EQ(Box("Panel126").Bottom(), Box("Panel1").Top - 2);
        // Typed while the panel is open, it applies at once.
        Celvo->SpinEdit19->SetText("370");
        EXPECT_EQ(Box("Panel126").Height, 370);
        EXPECT_EQ(Box("Panel126").Bottom(), Box("Panel1").Top - 2);
    }
    Celvo->Panel130Click();
    EXPECT_TRUE(FirstError().empty()) << FirstError();
}

TEST_F(LayoutWindow, MaximisingAndRestoringFollowTheNewSize) {
    ResizeClient(1024, 700);
    Celvo->SetWindowState(vcl::wsMaximized);
    Settle();
    ASSERT_GT(Celvo->ClientWidth(), 1024);
    ExpectLaidOutForTheClientArea();
    EXPECT_EQ(Celvo->Panel1->Top() + Celvo->Panel1->Height(), Celvo->ClientHeight());
    Celvo->SetWindowState(vcl::wsNormal);
    Settle();
    ASSERT_EQ(Celvo->ClientWidth(), 1024);
    ExpectLaidOutForTheClientArea();
    EXPECT_EQ(Celvo->Panel1->Top() + Celvo->Panel1->Height(), 700);
}

// A planet on the map, by its information line: its place and its line.
struct TDrawnPlanet {
    int X = -1, Y = -1;
    std::string Name;
};

// The planets the last redraw drew with their places (information mode 1).
std::vector<TDrawnPlanet> DrawnPlanets() {
    std::vector<TDrawnPlanet> planets;
    for (const std::string& line : controls::GetLines("Memo26")) {
        for (int body : {1, 2, 4, 5, 6, 7, 8, 9}) {
            const std::string& name = skymap::BodyName(body);
            if (line.find(" " + name + ":") == std::string::npos) continue;
            planets.push_back({std::stoi(line.substr(0, 4)), std::stoi(line.substr(6, 4)), name});
        }
    }
    return planets;
}

// Turns the view until a planet is drawn right of x = 1280, then picks it with a right click.
void ExpectAPlanetBeyond1280DrawnAndPicked() {
    const int cw = Celvo->ClientWidth(), ch = Celvo->ClientHeight();
    ASSERT_GT(cw, 1400);
    ShowPlanets = 1;
    std::optional<TDrawnPlanet> found;
    for (int step = 0; step < 72 && !found; ++step) {
        MapScale = step < 36 ? 900 : 1500;
        ViewAltitude = 20;
        ViewAzimuth = -90 + 10 * (step % 36);
        InfoMode = 1;
        Celvo->Button1Click();
        for (const TDrawnPlanet& p : DrawnPlanets())
            if (p.X > 1300 && p.X < cw - 20 && p.Y > 60 && p.Y < ch - 60) found = p;
    }
    InfoMode = 0;
    Celvo->Button1Click();
    ASSERT_TRUE(found) << "no planet drawn right of x = 1280 at " << cw << " x " << ch << " (site " << ObserverLatitude
                       << ", " << ObserverLongitude << ", JD " << CurrentJD << ")";
    controls::SetValue("SpinEdit18", 10);
    guitest::Click(Celvo->Widget(), QPoint(found->X, found->Y), Qt::RightButton);
    bool picked = false;
    for (const std::string& line : controls::GetLines("Memo3")) picked |= line.find(found->Name) != std::string::npos;
    std::string memo;
    for (const std::string& line : controls::GetLines("Memo3")) memo += line + "\n";
    EXPECT_TRUE(picked) << found->Name << " at " << found->X << ", " << found->Y << "; " << InfoMode << "\n" << memo;
    InfoMode = 0;
}

TEST_F(LayoutWindow, APlanetBeyondTheFirstClientWidthIsDrawnAndPickedAfterAResize) {
    ResizeClient(1920, 1080);
    ExpectAPlanetBeyond1280DrawnAndPicked();
}

TEST_F(LayoutWindow, APlanetBeyondTheFirstClientWidthIsDrawnAndPickedAfterAMaximise) {
    Celvo->SetWindowState(vcl::wsMaximized);
    Settle();
    ExpectAPlanetBeyond1280DrawnAndPicked();
}

}  // namespace

namespace {

// The commands of the command bar's first row, in their order, and of its second row.
const char* const kFirstRowCommands[] = {"Label23",  "Label65", "Label42", "Label1",   "Label101",
                                         "Label45",  "Label73", "Label184", "Label6",  "Label7",
                                         "Label160", "Label165", "Label126", "Label136", "Label27"};
const char* const kSecondRowCommands[] = {"Label67",  "Label102", "Label66",  "Label51",  "Label52",  "Label48",
                                          "Label64",  "Label238", "Label192", "Label237", "Label142", "Label191",
                                          "Label190", "Label186", "Label163", "Image8",   "Image9",   "Image39",
                                          "Image40",  "Label134", "Label324"};

// What is wrong with the command bar as it stands: a visible control of it reaching beyond
// it, two visible controls of one row over each other.
std::vector<std::string> CommandBarFaults() {
    std::vector<std::string> faults;
    const vcl::TPanel& bar = *Celvo->Panel1;
    std::vector<const vcl::TControl*> shown;
    for (const vcl::TControl* c : bar.Controls())
        if (c->Visible()) shown.push_back(c);
    auto span = [](const vcl::TControl* c) {
        return c->Name + " at " + std::to_string(c->Left()) + ".." + std::to_string(c->Left() + c->Width());
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        const vcl::TControl* a = shown[i];
        if (a->Left() < 0 || a->Left() + a->Width() > bar.Width() || a->Top() < 0 || a->Top() + a->Height() > bar.Height())
            faults.push_back(span(a) + " reaches beyond the bar of " + std::to_string(bar.Width()));
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const vcl::TControl* b = shown[j];
            const bool sameRow = a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
            const bool over = a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width();
            if (sameRow && over) faults.push_back(span(a) + " over " + span(b));
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

}  // namespace

// The command bar's two rows at every width the window is given, in both languages: what has
// no room before the bar's right end gives way (the F keys and menus still reach it) and comes
// back when the window is widened; nothing stands past the bar's end or over another control
// of its row. At the common screen widths every command shows.
TEST_F(LayoutWindow, TheCommandBarKeepsItsRowsInsideItAtEveryWidth) {
    // The texts the language switch reads, where the folder has none.
    for (const char* f : {"help_eng.txt", "pomoc_vm_eng.txt", "key_eng.txt", "star_info_eng.txt", "hinty_eng.txt",
                          "help.txt", "pomoc_vm_pol.txt", "key_pol.txt", "star_info.txt", "hinty_pol.txt"})
        if (!fs::exists(folder.path() / f)) folder.Put(f, "text\r\n");
    // The first row's places on the widest window: they stay at every width.
    std::map<std::string, int> places;
    for (const char* name : kFirstRowCommands) places[name] = Box(name).Left;
    std::vector<int> widths;
    for (int w = 900; w <= 1920; w += 15) widths.push_back(w);
    for (int language = 0; language < 2; ++language) {
        SCOPED_TRACE(UiLanguage);
        // Narrowed, widened again, and every width in between both ways.
        for (int pass = 0; pass < 2; ++pass) {
            for (int width : widths) {
                ResizeClient(width, 760);
                ASSERT_EQ(Celvo->ClientWidth(), width);
                Celvo->SetControlText("Label27", "JD 2461391.79419");  // as each redraw writes it
                const std::vector<std::string> faults = CommandBarFaults();
                EXPECT_TRUE(faults.empty()) << width << ":" << Joined(faults);
                // A command of the first row gives way only when it, or one before it, would
                // reach past the bar's end.
                bool cut = false;
                for (const char* name : kFirstRowCommands) {
                    EXPECT_EQ(Box(name).Left, places[name]) << width << ": " << name;
                    cut = cut || Box(name).Right() > width;
                    EXPECT_EQ(controls::IsVisible(name), !cut) << width << ": " << name;
                }
            }
            std::reverse(widths.begin(), widths.end());
        }
        for (int width : {1280, 1366, 1920}) {
            ResizeClient(width, 760);
            for (const char* name : kFirstRowCommands) EXPECT_TRUE(controls::IsVisible(name)) << width << ": " << name;
            for (const char* name : kSecondRowCommands) EXPECT_TRUE(controls::IsVisible(name)) << width << ": " << name;
        }
        // The language changed on a narrow window: the captions' new widths keep to the bar too.
        ResizeClient(1000, 760);
        Celvo->Label221Click();
        EXPECT_TRUE(CommandBarFaults().empty()) << "after the language switch:" << Joined(CommandBarFaults());
    }
}
