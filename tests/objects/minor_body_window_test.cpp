// The asteroid and comet searches on the started program with the shipped orbit and comet
// files: a name typed into the asteroid panel, a line picked from the comet list, each GoTo
// centring its body, and the tracking keeping it at the centre while the time runs.
#include <gtest/gtest.h>

#include <cmath>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "state/control_text.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "state/text_catalogues.h"
#include "tests/shell/shipped_window.h"

namespace {

class MinorBodyWindow : public ShippedFolderWindow {
protected:
    // The selected asteroid or comet computed afresh for the displayed instant (the map's
    // layers leave the position globals holding other bodies).
    static TMinorBodyPosition Selected(bool comet) {
        const skymap::TBodyPlace p = Celvo->PlaceSelectedMinorBody(comet);
        EXPECT_TRUE(p.Known);
        return {static_cast<double>(p.RaHours), static_cast<double>(p.DecDegrees), 0};
    }
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    // The row of a list box whose line holds `text` (-1: none).
    static int RowHolding(vcl::TListBox* list, const std::string& text) {
        for (int k = 0; k < list->Count(); ++k)
            if (list->Items[k].find(text) != std::string::npos) return k;
        return -1;
    }
};

TEST_F(MinorBodyWindow, VestaIsFoundByPartOfItsNameAndStaysCentredWhileTheTimeRuns) {
    Celvo->Image139Click();
    ASSERT_TRUE(Celvo->Panel324->Visible());
    Celvo->Edit56Click();
    Celvo->Edit56->SetText("vest");  // as typed: the change handler lists the names
    ASSERT_TRUE(Celvo->ListBox15->Visible());
    const int row = RowHolding(Celvo->ListBox15, "(4) Vesta");
    ASSERT_GE(row, 0);
    Celvo->ListBox15->UserSelected(row);
    EXPECT_EQ(Celvo->Edit53->Text(), "4");
    EXPECT_EQ(Celvo->Label387->Caption().rfind("(4) Vesta", 0), 0u);
    Celvo->Image192Click();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_FALSE(Celvo->Panel324->Visible());
    EXPECT_EQ(TrackTargetName, "asteroida");
    EXPECT_EQ(SelectedAsteroid, AsteroidRecordOfNumber(4));
    const double ra = Selected(false).RA, dec = Selected(false).Dec;
    EXPECT_NEAR(static_cast<double>(CentreRA), ra, 1e-9);
    EXPECT_NEAR(static_cast<double>(CentreDec), dec, 1e-9);

    // Ten days later the redraw's tracking has moved the centre with Vesta.
    CurrentJD += 10;
    Celvo->Button1Click();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_GT(std::fabs(CentreRA - ra) + std::fabs(CentreDec - dec), 0.01);
    EXPECT_NEAR(static_cast<double>(CentreRA), Selected(false).RA, 1e-9);
    EXPECT_NEAR(static_cast<double>(CentreDec), Selected(false).Dec, 1e-9);
}

TEST_F(MinorBodyWindow, TheShippedCometListFillsAndItsGoToCentresTheChosenComet) {
    Celvo->Image140Click();
    ASSERT_TRUE(Celvo->Panel325->Visible());
    // Every comet of the shipped file that can be placed, numbered in three digits.
    EXPECT_GT(Celvo->ListBox18->Count(), 900);
    EXPECT_LE(Celvo->ListBox18->Count(), CometCount);
    const int row = RowHolding(Celvo->ListBox18, "2P/Encke");
    ASSERT_GE(row, 0);
    Celvo->ListBox18->UserSelected(row);
    const std::string line = Celvo->Edit68->Text();
    ASSERT_EQ(line.size(), 53u);
    const int encke = std::stoi(line.substr(50));
    EXPECT_NE(CometLines[static_cast<size_t>(encke)].find("2P/Encke"), std::string::npos);
    EXPECT_EQ(controls::GetText("Label422"), line.substr(50));

    Celvo->Image194Click();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(SelectedComet, encke);
    EXPECT_EQ(TrackTargetName, "kometa");
    EXPECT_FALSE(Celvo->Panel325->Visible());
    EXPECT_EQ(controls::GetText("Annular.Edit3"), line.substr(50));
    EXPECT_NEAR(static_cast<double>(CentreRA), Selected(true).RA, 1e-9);
    EXPECT_NEAR(static_cast<double>(CentreDec), Selected(true).Dec, 1e-9);
    // The periodic redraw follows, and keeps the comet at the centre.
    ASSERT_TRUE(Celvo->Timer[8]->Enabled());
    CurrentJD += 2;
    ASSERT_TRUE(Celvo->Timer[8]->Fire());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_NEAR(static_cast<double>(CentreRA), Selected(true).RA, 1e-9);

    // The list stays as it is while the instant does, and follows it when it changes.
    const std::string before = Celvo->ListBox18->Items[RowHolding(Celvo->ListBox18, "2P/Encke")];
    Celvo->Button1Click();
    EXPECT_EQ(Celvo->ListBox18->Items[RowHolding(Celvo->ListBox18, "2P/Encke")], before);
    CurrentJD += 60;
    Celvo->Button1Click();
    EXPECT_NE(Celvo->ListBox18->Items[RowHolding(Celvo->ListBox18, "2P/Encke")], before);
}

}  // namespace
