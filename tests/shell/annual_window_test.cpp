// The annual visibility window opened from the main window: what its activation draws and
// shows, the object choice, the table computations with the cache check and the help text,
// the annual and the monthly Moon diagrams (the saved picture, the presses on them), and the
// answers that hand an instant back or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QPixmap>

#include "core/annual_handoff.h"
#include "core/calendar.h"
#include "planners/model/annual_diagram.h"
#include "planners/model/monthly_moon.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/annual_visibility.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "state/display_mode.h"
#include "state/main_window_state.h"
#include "state/sites.h"
#include "state/theme.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/questions.h"
#include "vcl/runtime/night_palette.h"
#include "vcl/runtime/textfile.h"

namespace {

class AnnualWindowUse : public StartedWindows {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        // The redraw's own files, from the shipped program folder.
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt",
                                 "asterisms_big_eng.txt", "sac_ciemne_mgl.txt", "konstelacje_polski.txt",
                                 "horizon.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt", "fazy_VM_pol.txt",
                                 "fazy_VM_eng.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy(data / "faza", folder.path() / "faza", std::filesystem::copy_options::recursive);
        StartMainWindowAt({2024, 3, 2, 21, 30, 0, 0});  // the clock's month: March
        Annular->TableDays = 1;
    }
    // Opens the window from the main window; `script` runs inside it and must close it. It
    // finds the window as the user does once the diagram asked for at the opening is drawn.
    void Open(std::function<void()> script) {
        vcl::TTimer scripted(Annular);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            if (Annular->Computing()) return;
            scripted.SetEnabled(false);
            script();
            if (Annular->Visible() && Annular->ModalResult() == vcl::mrNone) Annular->Panel1->Click();
        };
        scripted.SetEnabled(true);
        Celvo->Button59Click();
    }
    // A year's table: `fill` gives each cell's altitude and azimuth.
    static planners::TVisibilityTable Table(const std::function<std::pair<double, double>(int, int)>& fill) {
        planners::TVisibilityTable t;
        t.Days = planners::VisibilityDays;
        for (int S = 0; S < planners::VisibilityDays; ++S)
            for (int U = 0; U < planners::VisibilitySteps; ++U) {
                const auto [h, z] = fill(S, U);
                t.Altitude.push_back(h);
                t.Azimuth.push_back(z);
            }
        return t;
    }
    static bool Inside(int v, int lo, int hi) { return v >= lo && v <= hi; }
    // A pixel as the screen shows the control, 0x00BBGGRR.
    static uint32_t Shown(vcl::TControl* c, int x, int y) {
        const QRgb p = c->Widget()->grab().toImage().pixel(x, y);
        return static_cast<uint32_t>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
    }
    // Night first, then day (the night/day tile and its "TAK").
    static void ByNightThenByDay(const std::function<void(bool day)>& run) {
        for (const bool day : {false, true}) {
            SCOPED_TRACE(day ? "day" : "night");
            if (day) {
                Celvo->Panel444Click();
                Celvo->Label178Click();
                ASSERT_EQ(DisplayMode, 2);
            }
            run(day);
        }
    }
    // The Sun: night, with days 100 to 110 in twilight; Saturn below the horizon but for two
    // blocks of night, one in the east and one on the meridian.
    void WriteCaches(const std::string& body) {
        planners::WriteVisibilityCache(planners::SunCacheFileName(SiteFileKey, 2024), Table([](int S, int) {
                                           return std::pair{Inside(S, 100, 110) ? -10.0 : -30.0, 0.0};
                                       }),
                                       planners::CurrentCacheSite());
        planners::WriteVisibilityCache(body, Table([](int S, int U) {
                                           if (Inside(U, 120, 170) && Inside(S, 200, 215)) return std::pair{10.0, 90.0};
                                           // the meridian on the side of the pole (north or south)
                                           if (Inside(U, 120, 170) && Inside(S, 250, 265))
                                               return std::pair{10.0, ObserverLatitude > 0 ? 0.5 : 179.5};
                                           return std::pair{-5.0, 0.0};
                                       }),
                                       planners::CurrentCacheSite());
    }
    static vcl::TColor CellPixel(const vcl::TBitmap& b, int S, int U) {
        return const_cast<vcl::TBitmap&>(b).Canvas().Pixel(planners::AnnualCellX(960, S), planners::AnnualCellY(576, U));
    }
    TempProgramFolder folder;
};

TEST_F(AnnualWindowUse, ActivationDrawsOnlyWhenTheClocksMonthIsNew) {
    Annular->SpinEdit2->SetValue(3);
    Annular->DrawCount = 0;
    // The name field shows the map centre's title whether the opening draws or not.
    const auto centreTitle = [this] { return Annular->Label1->Caption() + "   " + Annular->Label2->Caption(); };
    Open([] {});
    EXPECT_EQ(Annular->DrawCount, 0);
    EXPECT_EQ(Annular->SpinEdit2->Value(), 3);
    EXPECT_EQ(Annular->Edit1->Text(), centreTitle());

    Annular->SpinEdit2->SetValue(5);
    Annular->DrawCount = 0;
    Open([] {});
    EXPECT_EQ(Annular->DrawCount, 1);
    EXPECT_EQ(Annular->Edit1->Text(), centreTitle());
    EXPECT_EQ(Annular->SpinEdit1->Value(), 3);
    EXPECT_EQ(ClockMonth, 3);
    EXPECT_EQ(errors.entries.size(), 0u) << FirstError();
}

TEST_F(AnnualWindowUse, ActivationTakesTheYearAndSiteAndOffersTheMissingTables) {
    Open([this] {
        EXPECT_EQ(AnnualYear, 2024);
        EXPECT_EQ(BaseJD, planners::AnnualBaseJD(2024, TimeZoneHours));
        EXPECT_EQ(Annular->Label4->Caption(), "2024");
        EXPECT_EQ(Annular->Label6->Caption(), SiteFileKey);
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_TRUE(Annular->Panel4->Visible());   // no Sun table yet
        EXPECT_FALSE(Annular->Panel5->Visible());  // the map centre needs none
        EXPECT_FALSE(Annular->Panel6->Visible());
        EXPECT_TRUE(Annular->Panel14->Visible());
        EXPECT_EQ(Annular->Memo1->Lines.Lines(), std::vector<std::string>{"Roczna widocznosc obiektu"});
        EXPECT_EQ(Annular->Label1->Caption().substr(0, 9), "alpha  = ");
        EXPECT_EQ(FirstError(), "");
    });
}

TEST_F(AnnualWindowUse, ObjectChoicesNameTheObjectAndSetThePanels) {
    Open([this] {
        Annular->PlanetImage[4]->Click();  // Saturn
        EXPECT_EQ(VisibilityObjectKind, 6);
        EXPECT_EQ(Annular->Edit1->Text(), BodyNames[6]);
        EXPECT_FALSE(Annular->Label1->Visible());
        EXPECT_TRUE(Annular->Panel5->Visible());

        // The Moon without its table: the name stays, the body panel computes the Moon.
        Annular->Image160->Click();
        EXPECT_EQ(VisibilityObjectKind, 12);
        EXPECT_EQ(Annular->Edit1->Text(), BodyNames[6]);
        EXPECT_TRUE(Annular->Panel5->Visible());
        Annular->Panel5->Click();
        EXPECT_EQ(FirstError(), "");
        EXPECT_TRUE(std::filesystem::exists(folder.path() / ("AV/moon_" + SiteFileKey + "_2024.txt")));
        EXPECT_FALSE(Annular->Panel14->Visible());
        EXPECT_FALSE(Annular->Panel5->Visible());
        Annular->Image160->Click();
        EXPECT_EQ(Annular->Edit1->Text(), "Księżyc");

        // A comet by its number; a number outside the comet file keeps the comet chosen.
        Annular->Edit3->SetText("1");
        Annular->Image62->Click();
        EXPECT_EQ(VisibilityObjectKind, 11);
        EXPECT_EQ(Annular->Edit1->Text(), "C/1995 O1 (Hale-Bopp) ");
        Annular->Edit3->SetText("7");
        guitest::Click(Annular->Image62->Widget(), QPoint(5, 5));  // the error box says why
        ASSERT_EQ(errors.entries.size(), 1u);
        EXPECT_NE(errors.entries[0].message.find("7"), std::string::npos);
        EXPECT_EQ(SelectedComet, 1);
        EXPECT_EQ(Annular->Edit1->Text(), "C/1995 O1 (Hale-Bopp) ");
    });
}

TEST_F(AnnualWindowUse, TheSunTableOffersTheDiagramAndTheHelpTextSurvivesADoubleClick) {
    const std::string help = folder.Get("avo_pol.txt");
    Open([this, &help] {
        // A table that cannot be written: the error, and the panel, the cursor and the help
        // text as before.
        vcl::SetWriteFaultForTests(EACCES);
        EXPECT_THROW(Annular->Button2Click(), vcl::EInOutError);
        vcl::SetWriteFaultForTests(0);
        EXPECT_TRUE(Annular->Panel4->Visible());
        EXPECT_EQ(Annular->Panel2->Cursor(), vcl::crDefault);
        EXPECT_EQ(Annular->Memo1->Lines.Lines(), std::vector<std::string>{"Roczna widocznosc obiektu"});

        Annular->Panel4->Click();
        EXPECT_EQ(FirstError(), "");
        EXPECT_FALSE(Annular->Panel4->Visible());
        EXPECT_TRUE(Annular->Panel6->Visible());
        EXPECT_EQ(Annular->Panel2->Cursor(), vcl::crDefault);
        Annular->Memo1DblClick();
        EXPECT_EQ(folder.Get("avo_pol.txt"), help);

        // A site key that is no plain file name: the notice in the memo, no panel, nothing
        // written, and a double click does not save the notice as the help text.
        SiteFileKey = "../dom";
        Annular->Button5Click();
        EXPECT_FALSE(Annular->Panel4->Visible());
        EXPECT_FALSE(Annular->Panel6->Visible());
        EXPECT_FALSE(Annular->Panel14->Visible());
        EXPECT_NE(Annular->Memo1->Text().find("../dom"), std::string::npos);
        Annular->Memo1DblClick();
        EXPECT_EQ(folder.Get("avo_pol.txt"), help);
        EXPECT_THROW(Annular->Button2Click(), vcl::EInOutError);
        EXPECT_EQ(Annular->Panel2->Cursor(), vcl::crDefault);
        EXPECT_FALSE(Annular->Panel4->Visible());
    });
}

TEST_F(AnnualWindowUse, TheShippedHelpTextChangesOnlyWhenTheUserSaysSo) {
    const std::string help = folder.Get("avo_pol.txt");
    Open([this, &help] {
        std::vector<std::string> asked;
        int answer = 0;
        vcl::SetQuestionAnswerer([&](const std::string& text, const std::vector<std::string>& answers) {
            asked.push_back(text);
            EXPECT_EQ(answers, (std::vector<std::string>{"Nie", "Tak"}));
            return answer;
        });
        // Unchanged: nothing to ask, nothing written.
        Annular->Memo1DblClick();
        EXPECT_TRUE(asked.empty());
        // Typed over: asked; "Nie" (the default) keeps the shipped text, "Tak" saves.
        Annular->Memo1->Lines.Assign(std::vector<std::string>{"przypadkiem wpisane"});
        Annular->Memo1DblClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find("avo_pol.txt"), std::string::npos);
        EXPECT_EQ(folder.Get("avo_pol.txt"), help);
        answer = 1;
        Annular->Memo1DblClick();
        EXPECT_EQ(folder.Get("avo_pol.txt"), "przypadkiem wpisane\r\n");
        vcl::SetQuestionAnswerer([](const std::string&, const std::vector<std::string>&) { return 0; });
    });
}

TEST_F(AnnualWindowUse, ReturnAndCloseHandNothingBack) {
    DisplayMode = 2;
    Open([] {
        Annular->Panel26->Click();  // the monthly diagram (day display only; here it draws anyway)
        EXPECT_FALSE(Annular->Panel2->Visible());
        HandBackFlag = 1;
        Annular->Panel3->Click();  // "Powrót"
        EXPECT_EQ(HandBackFlag, 0);
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_TRUE(Annular->Visible());
    });
    EXPECT_EQ(HandBackFlag, 0);
}

TEST_F(AnnualWindowUse, TheMonthlyMoonDiagramIsOfferedOnlyInTheDayDisplay) {
    for (int mode : {1, 2}) {
        DisplayMode = mode;
        Open([mode] {
            EXPECT_EQ(Annular->Panel26->Visible(), mode == 2);
            EXPECT_EQ(Annular->Panel2->Color(), mode == 2 ? 0x885522 : NightPanelColour);
        });
    }
}

TEST_F(AnnualWindowUse, TheMonthSpinsWrapMovesTheYearAndTheGrid) {
    Open([] {
        Annular->SpinEdit2->SetValue(13);
        EXPECT_EQ(Annular->SpinEdit2->Value(), 1);
        EXPECT_EQ(Annular->SpinEdit1->Value(), 1);
        EXPECT_EQ(AnnualYear, 2025);
        EXPECT_EQ(BaseJD, planners::AnnualBaseJD(2025, TimeZoneHours));
        Annular->Panel3->Click();
        EXPECT_EQ(AnnualYear, 2025);
        EXPECT_EQ(SunCacheName, "sun_" + SiteFileKey + "_2025.txt");
        EXPECT_EQ(Annular->Label4->Caption(), "2025");
    });
}

TEST_F(AnnualWindowUse, TheAnnualDiagramIsDrawnFromItsCachesSavedAndPickedFrom) {
    DisplayMode = 2;
    WriteCaches(planners::BodyCacheFileName(6, SiteFileKey, 2024));
    long double picked = 0;
    Open([this, &picked] {
        Annular->PlanetImage[4]->Click();  // Saturn
        ASSERT_TRUE(Annular->Panel6->Visible());
        Annular->Panel6->Click();
        ASSERT_EQ(FirstError(), "");
        EXPECT_FALSE(Annular->Panel2->Visible());
        EXPECT_EQ(Annular->Swatch[6]->Color(), 0x50EF);
        EXPECT_TRUE(Annular->Swatch[0]->Visible());
        EXPECT_FALSE(Annular->ListBox1->Visible());
        EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 960);

        vcl::TBitmap saved;
        saved.LoadFromFile("./mapa_av.bmp");
        ASSERT_EQ(saved.Width(), 960);
        ASSERT_EQ(saved.Height(), 576);
        const int U = 150;  // between the hour lines of 12 and 13 hours after noon
        EXPECT_EQ(CellPixel(saved, 50, U), vcl::clNavy);    // night
        EXPECT_EQ(CellPixel(saved, 105, U), vcl::clBlue);   // twilight
        EXPECT_EQ(CellPixel(saved, 207, U), 0xAAEE);        // Saturn up at night
        EXPECT_EQ(CellPixel(saved, 257, U), 0x50EF);        // and culminating
        EXPECT_EQ(CellPixel(saved, 207, 100), vcl::clNavy);  // below the horizon: the Sun's dot
        EXPECT_EQ(CellPixel(saved, 207, U), Annular->DiagramImage->Picture.Bitmap().Canvas().Pixel(
                                                planners::AnnualCellX(960, 207), planners::AnnualCellY(576, U)));
        // The month boundary of the leap year's end of February (day index 60).
        EXPECT_EQ(saved.Canvas().Pixel(planners::AnnualCellX(960, 60), 400), 0x888888);

        // A press on the diagram hands its instant back.
        const int x = planners::AnnualCellX(960, 207), y = planners::AnnualCellY(576, U);
        picked = *planners::AnnualPick(960, 576, BaseJD, x, y);
        guitest::Click(Annular->DiagramImage->Widget(), QPoint(x, y));
        EXPECT_NE(Annular->ModalResult(), vcl::mrNone);
    });
    EXPECT_EQ(HandBackFlag, 1);
    EXPECT_NEAR(CurrentJD, static_cast<double>(picked), 1.0 / 1440);

    // A press above the band closes the window without a pick: the instant is the old one.
    const double shown = CurrentJD;
    Open([] {
        Annular->PlanetImage[4]->Click();
        Annular->Panel6->Click();
        Annular->FormMouseDown(300, 20);
        EXPECT_NE(Annular->ModalResult(), vcl::mrNone);
    });
    EXPECT_EQ(HandBackFlag, 0);
    EXPECT_EQ(CurrentJD, shown);

    // The monthly switch left on (a hand-back from the monthly diagram closes the window with
    // it on): a press on the annual diagram drawn is still the annual one.
    Open([&picked] {
        Annular->CheckBox1->SetChecked(true);
        Annular->PlanetImage[4]->Click();
        Annular->Panel6->Click();
        const int x = planners::AnnualCellX(960, 257), y = planners::AnnualCellY(576, 150);
        picked = *planners::AnnualPick(960, 576, BaseJD, x, y);
        guitest::Click(Annular->DiagramImage->Widget(), QPoint(x, y));
        EXPECT_NE(Annular->ModalResult(), vcl::mrNone);
    });
    EXPECT_EQ(HandBackFlag, 1);
    EXPECT_NEAR(CurrentJD, static_cast<double>(picked), 1.0 / 1440);
}

// Each legend swatch shows, as the screen shows it, the colour of the dots it names: by night
// seven reds of the night palette, no two alike, and by day the day colours.
TEST_F(AnnualWindowUse, EachLegendSwatchShowsTheColourOfItsDotsByNightAndByDay) {
    // The Sun: night, twilight, day and at the horizon in blocks of days; Saturn up in the
    // night, up in the twilight and culminating in the night.
    const auto sun = [](int S) {
        if (Inside(S, 60, 119)) return -10.0;
        if (Inside(S, 120, 179)) return 20.0;
        if (Inside(S, 180, 239)) return 0.0;
        return -30.0;
    };
    const double meridian = ObserverLatitude > 0 ? 0.5 : 179.5;
    planners::WriteVisibilityCache(planners::SunCacheFileName(SiteFileKey, 2024),
                                   Table([&](int S, int) { return std::pair{sun(S), 0.0}; }), planners::CurrentCacheSite());
    planners::WriteVisibilityCache(planners::BodyCacheFileName(6, SiteFileKey, 2024), Table([&](int S, int) {
                                       if (Inside(S, 20, 39) || Inside(S, 80, 99)) return std::pair{10.0, 90.0};
                                       if (Inside(S, 300, 319)) return std::pair{10.0, meridian};
                                       return std::pair{-5.0, 0.0};
                                   }),
                                   planners::CurrentCacheSite());
    // A day of each swatch's cells, in the legend's order: the Sun at the horizon, up, in
    // twilight, in the night; Saturn up in twilight, up in the night, culminating.
    const int days[7] = {210, 150, 70, 50, 90, 30, 310};
    const int U = 150;
    ASSERT_TRUE(vcl::DisplayPalette().Night);
    ByNightThenByDay([&](bool day) {
        Open([&] {
            Annular->PlanetImage[4]->Click();  // Saturn
            Annular->Panel6->Click();
            ASSERT_EQ(FirstError(), "");
            std::set<uint32_t> colours;
            for (int k = 0; k < 7; ++k) {
                SCOPED_TRACE(k);
                vcl::TPanel* swatch = Annular->Swatch[k];
                ASSERT_TRUE(swatch->Visible());
                const uint32_t key = Shown(swatch, swatch->Width() / 2, swatch->Height() / 2);
                const uint32_t dots = Shown(Annular->DiagramImage, planners::AnnualCellX(960, days[k]),
                                            planners::AnnualCellY(576, U));
                EXPECT_EQ(key, dots) << std::hex << key << " " << dots;
                if (!day) {
                    EXPECT_TRUE(vcl::InNightPalette(dots)) << std::hex << dots;
                }
                colours.insert(dots);
            }
            EXPECT_EQ(colours.size(), 7u);
        });
    });
}

// The present moment's disc shows at the clock's hour also where that hour, just after noon,
// falls under a month label's plate at the foot of the diagram, by night and by day.
TEST_F(AnnualWindowUse, ThePresentMomentsDiscShowsOverTheMonthLabels) {
    WriteCaches(planners::BodyCacheFileName(6, SiteFileKey, 2024));
    // Ten minutes after local noon under the March and the December labels, and an evening.
    const struct {
        const char* What;
        int Month, Day, MinutesAfterNoon;
        bool UnderALabel;
    } moments[] = {
        {"15 March, 12:10", 3, 15, 10, true},
        {"17 December, 12:05", 12, 17, 5, true},
        {"2 March, 21:30", 3, 2, 570, false},
    };
    const int labelTop = 576 - 63 - planners::DiagramScalePixels, labelBottom = 576 - 63;
    ByNightThenByDay([&](bool day) {
        for (const auto& m : moments) {
            SCOPED_TRACE(m.What);
            Open([&] {
                // The clock's instant in universal time: local standard time less the zone.
                const int minutes = 12 * 60 + m.MinutesAfterNoon - static_cast<int>(TimeZoneHours * 60);
                SetAnnualClock({2024, static_cast<uint16_t>(m.Month), static_cast<uint16_t>(m.Day),
                                static_cast<uint16_t>(minutes / 60), static_cast<uint16_t>(minutes % 60), 0, 0});
                Annular->PlanetImage[4]->Click();  // Saturn
                Annular->Panel6->Click();
                ASSERT_EQ(FirstError(), "");
                const planners::TNowMarker now = planners::AnnualNowMarker(960, 576, ClockYear, AnnualYear, ClockJD, BaseJD);
                ASSERT_TRUE(now.Shown);
                const int labelX = planners::MonthLabelXs(960)[static_cast<size_t>(m.Month - 1)];
                if (m.UnderALabel) {
                    ASSERT_TRUE(now.X > labelX && now.X < labelX + 20) << now.X << " " << labelX;
                    ASSERT_TRUE(now.Y - 5 < labelBottom && now.Y + 5 > labelTop) << now.Y;
                }
                // The disc in the colour its line shows above it, clear of every label.
                const uint32_t marker = Shown(Annular->DiagramImage, now.X, now.Y - 40);
                const uint32_t beside = Shown(Annular->DiagramImage, now.X - 30, now.Y - 40);
                EXPECT_NE(marker, beside);
                // By night the line, or the edge along it, stands well apart from the band it
                // crosses (by day it keeps its own colour).
                double apart = 0;
                for (int dx = -4; dx <= 4; ++dx)
                    apart = std::max(apart, vcl::ColourContrast(Shown(Annular->DiagramImage, now.X + dx, now.Y - 40), beside));
                if (!day) EXPECT_GE(apart, 2.5) << std::hex << marker << " over " << beside;
                for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{-2, -2}, std::pair{2, -2}, std::pair{-2, 2}})
                    EXPECT_EQ(Shown(Annular->DiagramImage, now.X + dx, now.Y + dy), marker)
                        << std::hex << marker << " at " << std::dec << now.X + dx << "," << now.Y + dy;
            });
        }
    });
}

// The diagram the clock's new month asks for at the opening follows the window: its notice with
// the progress bar and the way to stop it stands on the control panel (the window and the
// panel already shown, nothing drawn yet), and once done the help text is back and the diagram
// is the very one the control panel's button, or a change of the month, draws.
TEST_F(AnnualWindowUse, TheOpeningDiagramFollowsTheWindowBehindItsNoticeAndIsTheOneAskedFor) {
    DisplayMode = 2;
    WriteCaches(planners::BodyCacheFileName(6, SiteFileKey, 2024));
    int computations = 0;
    bool windowFirst = false, nothingDrawn = false;
    std::vector<std::string> notice;
    Annular->OnComputationShown = [&] {
        if (++computations > 1) return;
        windowFirst = Annular->Visible() && Annular->Panel2->Visible();
        nothingDrawn = Annular->DiagramImage->Picture.Width() == 0 && !std::filesystem::exists(folder.path() / "mapa_av.bmp");
        notice = Annular->Memo1->Lines.Lines();
    };
    std::string opening, asked, monthChanged;
    Open([&] {
        ASSERT_EQ(FirstError(), "");
        EXPECT_EQ(computations, 1);
        EXPECT_EQ(Annular->DrawCount, 1);
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_EQ(Annular->Panel2->Cursor(), vcl::crDefault);
        EXPECT_EQ(Annular->Memo1->Lines.Lines(), std::vector<std::string>{"Roczna widocznosc obiektu"});
        EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 960);
        opening = folder.Get("mapa_av.bmp");
        Annular->Panel6->Click();
        ASSERT_EQ(FirstError(), "");
        asked = folder.Get("mapa_av.bmp");
        Annular->Panel3->Click();
        Annular->SpinEdit2->SetValue(4);
        monthChanged = folder.Get("mapa_av.bmp");
        EXPECT_EQ(computations, 3);
    });
    EXPECT_TRUE(windowFirst);
    EXPECT_TRUE(nothingDrawn);
    ASSERT_GE(notice.size(), 15u);
    EXPECT_NE(notice[5].find("OBLICZENIA TRWAJĄ"), std::string::npos);
    EXPECT_EQ(notice[12], planners::CentreNotice("polski", 0)[12]);  // the bar, at its start
    EXPECT_NE(notice[12].find("0%"), std::string::npos);
    EXPECT_EQ(notice[14], "        Kliknij tu dwukrotnie, aby przerwać.");
    ASSERT_FALSE(opening.empty());
    EXPECT_TRUE(opening == asked) << "the opening's diagram differs from the one asked for";
    EXPECT_TRUE(opening == monthChanged) << "the month's diagram differs from the opening's";
    // Drawn whole: the map centre's mark over the Sun's night and, on days 100 to 110, over
    // its twilight.
    vcl::TBitmap saved;
    saved.LoadFromFile("./mapa_av.bmp");
    std::set<vcl::TColor> night, twilight;
    for (int U = 0; U < planners::VisibilitySteps; U += 2) {
        night.insert(CellPixel(saved, 50, U));
        twilight.insert(CellPixel(saved, 105, U));
    }
    EXPECT_TRUE(night.count(0xAAEE));
    EXPECT_FALSE(night.count(0x55BBFF));
    EXPECT_TRUE(twilight.count(0x55BBFF));
    EXPECT_FALSE(twilight.count(0xAAEE));
}

// Stopped by a double click on its notice, the opening's diagram leaves nothing drawn: the
// control panel with its help text, and the window goes on (the diagram asked for is drawn).
// Closed meanwhile, by "Zamknij" or the close box, the window closes at once with nothing
// drawn or handed back, and opens again as usual.
TEST_F(AnnualWindowUse, TheOpeningDiagramCanBeStoppedAndTheWindowClosedMeanwhile) {
    DisplayMode = 2;
    WriteCaches(planners::BodyCacheFileName(6, SiteFileKey, 2024));
    int computations = 0;
    Annular->OnComputationShown = [&] {
        if (++computations == 1) Annular->Memo1DblClick();
    };
    Open([&] {
        ASSERT_EQ(FirstError(), "");
        EXPECT_EQ(computations, 1);
        EXPECT_FALSE(Annular->Computing());
        EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 0);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapa_av.bmp"));
        EXPECT_FALSE(Annular->Swatch[0]->Visible());
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_TRUE(Annular->Panel6->Visible());
        EXPECT_EQ(Annular->Panel2->Cursor(), vcl::crDefault);
        EXPECT_EQ(Annular->Memo1->Lines.Lines(), std::vector<std::string>{"Roczna widocznosc obiektu"});
        Annular->Panel6->Click();
        ASSERT_EQ(FirstError(), "");
        EXPECT_EQ(computations, 2);
        EXPECT_FALSE(Annular->Panel2->Visible());
        EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 960);
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "mapa_av.bmp"));
    });
    EXPECT_EQ(HandBackFlag, 0);

    const struct {
        const char* What;
        std::function<void()> Close;
    } closers[] = {{"Zamknij", [] { Annular->Panel1->Click(); }},
                   {"the close box", [] { Annular->Widget()->close(); }}};
    uint16_t month = 3;
    for (const auto& closer : closers) {
        std::filesystem::remove(folder.path() / "mapa_av.bmp");
        clock.time.Month = ++month;  // a new month on the computer's clock: the opening draws
        computations = 0;
        bool scriptRan = false;
        Annular->OnComputationShown = [&] {
            if (++computations == 1) closer.Close();
        };
        const double shown = CurrentJD;
        HandBackFlag = 1;
        Open([&] { scriptRan = true; });
        EXPECT_EQ(FirstError(), "") << closer.What;
        EXPECT_EQ(computations, 1) << closer.What;
        EXPECT_FALSE(scriptRan) << closer.What;
        EXPECT_FALSE(Annular->Visible()) << closer.What;
        EXPECT_FALSE(Annular->Computing()) << closer.What;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapa_av.bmp")) << closer.What;
        EXPECT_EQ(HandBackFlag, 0) << closer.What;
        EXPECT_EQ(CurrentJD, shown) << closer.What;
        // Opened again, the window draws as before.
        Annular->OnComputationShown = nullptr;
        Open([&] {
            EXPECT_TRUE(Annular->Panel2->Visible()) << closer.What;
            Annular->Panel6->Click();
            EXPECT_EQ(FirstError(), "") << closer.What;
            EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 960) << closer.What;
        });
    }
}

// The diagram carries the title it was asked with: a name typed (or an object chosen) while the
// map centre's table is computed is not put over that table's diagram.
TEST_F(AnnualWindowUse, TheOpeningDiagramKeepsTheTitleItWasAskedWith) {
    DisplayMode = 2;
    WriteCaches(planners::BodyCacheFileName(6, SiteFileKey, 2024));
    std::string asked;
    Annular->OnComputationShown = [&] {
        if (!asked.empty()) return;
        asked = Annular->Edit1->Text();
        Annular->Edit1->SetText("Inny tytuł");
    };
    Open([&] {
        Annular->OnComputationShown = nullptr;
        ASSERT_FALSE(asked.empty());
        const std::string opening = folder.Get("mapa_av.bmp");
        Annular->Panel6->Click();
        const std::string retitled = folder.Get("mapa_av.bmp");
        Annular->Panel3->Click();
        Annular->Edit1->SetText(asked);
        Annular->Panel6->Click();
        EXPECT_EQ(FirstError(), "");
        EXPECT_TRUE(folder.Get("mapa_av.bmp") == opening);
        EXPECT_FALSE(retitled == opening);
    });
}

// The opening's diagram is drawn outside any control's handler: a picture that cannot be saved
// goes to the error box as a handler's error would (the program runs on), nothing is shown,
// and the window goes on.
TEST_F(AnnualWindowUse, AnOpeningDiagramThatCannotBeSavedSaysSoAndTheWindowGoesOn) {
    DisplayMode = 2;
    WriteCaches(planners::BodyCacheFileName(6, SiteFileKey, 2024));
    Annular->OnComputationShown = [] { vcl::SetWriteFaultForTests(EACCES); };
    Open([this] {
        vcl::SetWriteFaultForTests(0);
        Annular->OnComputationShown = nullptr;
        ASSERT_EQ(errors.entries.size(), 1u);
        EXPECT_NE(errors.entries[0].message.find("mapa_av.bmp"), std::string::npos) << FirstError();
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapa_av.bmp"));
        EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 0);
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_EQ(Annular->Panel2->Cursor(), vcl::crDefault);
        Annular->Panel6->Click();
        EXPECT_EQ(errors.entries.size(), 1u);
        EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 960);
    });
    vcl::SetWriteFaultForTests(0);
}

// The diagram of the object at the map centre: its table is computed on a worker thread
// while the notice stands on the control panel; once the diagram is drawn the panel is
// hidden again with its help text back, and the main window's instant is the one it showed.
TEST_F(AnnualWindowUse, TheMapCentreDiagramIsComputedBehindANoticeAndDrawn) {
    DisplayMode = 2;
    Annular->SpinEdit2->SetValue(3);  // the clock's month: the activation draws nothing
    WriteCaches(planners::BodyCacheFileName(6, SiteFileKey, 2024));
    const double shown = CurrentJD;
    Open([this] {
        ASSERT_EQ(VisibilityObjectKind, 0);
        ASSERT_TRUE(Annular->Panel6->Visible());
        const std::vector<std::string> help = Annular->Memo1->Lines.Lines();
        Annular->Panel6->Click();
        ASSERT_EQ(FirstError(), "");
        EXPECT_FALSE(Annular->Panel2->Visible());
        EXPECT_EQ(Annular->Panel2->Cursor(), vcl::crDefault);
        EXPECT_EQ(Annular->Memo1->Lines.Lines(), help);
        EXPECT_EQ(Annular->DiagramImage->Picture.Width(), 960);
        EXPECT_TRUE(Annular->Swatch[0]->Visible());
        // Return: the control panel with its help text.
        Annular->Panel3->Click();
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_EQ(Annular->Memo1->Lines.Lines(), help);
    });
    EXPECT_EQ(CurrentJD, shown);
}

TEST_F(AnnualWindowUse, ADiagramWithoutItsTablesReturnsToTheControlPanelSayingWhy) {
    DisplayMode = 2;
    const std::string saturn = planners::BodyCacheFileName(6, SiteFileKey, 2024);
    WriteCaches(saturn);
    std::filesystem::remove(folder.path() / ("AV/" + planners::SunCacheFileName(SiteFileKey, 2024)));
    Open([this, &saturn] {
        Annular->PlanetImage[4]->Click();
        Annular->Button4Click();  // as if offered
        EXPECT_EQ(FirstError(), "");
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_TRUE(Annular->Panel4->Visible());
        EXPECT_NE(Annular->Memo1->Text().find("sun_" + SiteFileKey + "_2024"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapa_av.bmp"));

        // A Saturn table cut short: named, and offered for computing again.
        WriteCaches(saturn);
        std::vector<std::string> lines = vcl::ReadAllLines("./AV/" + saturn);
        lines.resize(5000);
        vcl::WriteAllLines("./AV/" + saturn, lines);
        Annular->Button5Click();
        Annular->Panel6->Click();
        EXPECT_TRUE(Annular->Panel2->Visible());
        EXPECT_TRUE(Annular->Panel5->Visible());
        EXPECT_FALSE(Annular->Panel6->Visible());
        EXPECT_NE(Annular->Memo1->Text().find(saturn), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "mapa_av.bmp"));
    });
}

TEST_F(AnnualWindowUse, UnderTheNightDisplayTheMoonGetsTheAnnualDiagram) {
    DisplayMode = 1;
    WriteCaches(planners::MoonCacheFileName(SiteFileKey, 2024));
    Open([this] {
        Annular->Image160->Click();
        Annular->CheckBox1->SetChecked(true);
        Annular->Button4Click();
        EXPECT_EQ(FirstError(), "");
        EXPECT_FALSE(Annular->ListBox1->Visible());
        EXPECT_TRUE(Annular->Swatch[0]->Visible());
        EXPECT_TRUE(Annular->DiagramPanel[0]->Visible());  // the monthly panels shown all the same
        vcl::TBitmap saved;
        saved.LoadFromFile("./mapa_av.bmp");
        // the night display's colours
        EXPECT_EQ(CellPixel(saved, 207, 150), static_cast<vcl::TColor>(planners::MarkColour(planners::ObjectInDarkness, false)));
        EXPECT_EQ(CellPixel(saved, 50, 150), static_cast<vcl::TColor>(planners::MarkColour(planners::SunDown, false)));
    });
}

TEST_F(AnnualWindowUse, TheMonthlyMoonDiagramItsCellsAndTheHandBack) {
    DisplayMode = 2;
    long double cellJD = 0;
    Open([this, &cellJD] {
        Annular->Panel26->Click();
        ASSERT_EQ(FirstError(), "");
        EXPECT_FALSE(Annular->Panel2->Visible());
        EXPECT_FALSE(Annular->Swatch[0]->Visible());
        EXPECT_EQ(Annular->DiagramPanel[3]->Caption(), "Marzec 2024");
        // The phase list: the header and the four phases of March 2024.
        const std::vector<std::string>& phases = Annular->ListBox1->Items.Lines();
        ASSERT_EQ(phases.size(), 5u);
        EXPECT_EQ(phases[0], "Fazy w UT --- latem+" + std::to_string(TimeZoneHours + 1) + "h --- zimą+" +
                                 std::to_string(TimeZoneHours) + "h ---");
        EXPECT_EQ(phases[1].substr(0, 8), "2024 03 ");
        // 1 March 12:00 is day: sky blue; 2 March 00:00 is night (with or without the Moon).
        vcl::TBitmap saved;
        saved.LoadFromFile("./mapa_av.bmp");
        EXPECT_EQ(saved.Canvas().Pixel(7, 7), 0xF0CAA6);
        const vcl::TColor midnight = saved.Canvas().Pixel(24 * 15 + 7, 7);
        EXPECT_TRUE(midnight == vcl::clNavy || midnight == 0xA4A0A0 || midnight == vcl::clWhite || midnight == 0xAA5555)
            << std::hex << midnight;
        // 3 March 2024 is a Sunday: the last two cells of row 2 and the first two of row 3.
        EXPECT_EQ(saved.Canvas().Pixel(47 * 15 - 8, 2 * 15 - 13), 0x8888);  // above the present-moment line
        EXPECT_EQ(saved.Canvas().Pixel(7, 3 * 15 - 8), 0x8888);
        EXPECT_EQ(saved.Canvas().Pixel(3 * 15 - 8, 3 * 15 - 8), 0xF0CAA6);

        // A press outside the grid does nothing.
        const std::string before = Annular->DiagramPanel[0]->Caption();
        Annular->FormMouseDown(800, 100);
        EXPECT_TRUE(Annular->Visible());
        EXPECT_EQ(Annular->DiagramPanel[0]->Caption(), before);
        // Column 24 of row 3: 00:00 of 4 March; the picture of the phase when asked for.
        Annular->RadioButton2->SetChecked(true);
        const double shown = CurrentJD;
        guitest::Click(Annular->DiagramImage->Widget(), QPoint(24 * 15 + 5, 44));
        ASSERT_EQ(FirstError(), "");
        EXPECT_EQ(Annular->DiagramPanel[0]->Caption().substr(0, 44), "miesiąc: 3      dzień: 4      godz. 0:00  ");
        EXPECT_NE(Annular->DiagramPanel[0]->Caption().find("PONIEDZIAŁEK"), std::string::npos);
        EXPECT_NE(Annular->DiagramPanel[1]->Caption().find("Elong. = "), std::string::npos);
        EXPECT_TRUE(Annular->Panel20->Visible());
        EXPECT_TRUE(Annular->Image2->Visible());
        EXPECT_EQ(Annular->Image2->Picture.Width(), 200);
        const int summer = SummerTime;
        const long double local = CalendarJulianDay(2024, 3, 4, 0, 0, 0);
        // The cell's sky is shown; the displayed instant stays while the window is open.
        EXPECT_EQ(CurrentJD, shown);

        // The summer-time panel redraws with every cell an hour moved. (The main window's
        // switch flips its settings field and takes the flag from it.)
        Celvo->SetControlText("Edit8", std::to_string(summer));
        const int draws = Annular->DrawCount;
        Annular->Panel24->Click();
        EXPECT_EQ(SummerTime, 1 - summer);
        EXPECT_EQ(Annular->DrawCount, draws + 1);
        EXPECT_EQ(Annular->DiagramPanel[9]->Caption(), summer == 0 ? "Ustawiłeś czas letni" : "Ustawiłeś czas zimowy");
        EXPECT_FALSE(Annular->Panel20->Visible());
        const double shownAgain = CurrentJD;
        Annular->FormMouseDown(24 * 15 + 5, 44);
        EXPECT_EQ(CurrentJD, shownAgain);
        cellJD = static_cast<double>(local - (TimeZoneHours + 1 - summer) / 24.0L);
        Annular->Panel20->Click();
        EXPECT_NE(Annular->ModalResult(), vcl::mrNone);
    });
    EXPECT_EQ(HandBackFlag, 1);
    EXPECT_NEAR(CurrentJD, static_cast<double>(cellJD), 1e-6);
}

}  // namespace
