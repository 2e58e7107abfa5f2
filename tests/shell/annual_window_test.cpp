// The annual visibility window opened from the main window: what its activation draws and
// shows, the object choice, the table computations with the cache check and the help text,
// and the answers that hand nothing back.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "core/annual_handoff.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/annual_visibility.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "state/colours.h"
#include "state/globals.h"
#include "state/sites.h"
#include "state/theme.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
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
                                 "horizon.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        StartMainWindowAt({2024, 3, 2, 21, 30, 0, 0});  // the clock's month: March
        Annular->TableDays = 1;
    }
    // Opens the window from the main window; `script` runs inside it and must close it.
    void Open(std::function<void()> script) {
        vcl::TTimer scripted(Annular);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            scripted.SetEnabled(false);
            script();
            if (Annular->Visible()) Annular->Panel1->Click();
        };
        scripted.SetEnabled(true);
        Celvo->Button59Click();
    }
    TempProgramFolder folder;
};

TEST_F(AnnualWindowUse, ActivationDrawsOnlyWhenTheClocksMonthIsNew) {
    Annular->SpinEdit2->SetValue(3);
    Annular->DrawCount = 0;
    Open([] {});
    EXPECT_EQ(Annular->DrawCount, 0);
    EXPECT_EQ(Annular->SpinEdit2->Value(), 3);

    Annular->SpinEdit2->SetValue(5);
    Annular->DrawCount = 0;
    Open([] {});
    EXPECT_EQ(Annular->DrawCount, 1);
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

TEST_F(AnnualWindowUse, ReturnAndCloseHandNothingBack) {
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

}  // namespace
