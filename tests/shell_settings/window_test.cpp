// The settings panel in the main window, worked from its controls on a copy of the shipped
// program folder: F2 opens it, typed fields are saved by "ZAPISZ i ZAMKNIJ" into the globals
// and files with the big clock resized and the map redrawn; the start-up settings panel
// maximises the window at once; the geometry switch maximises and comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "appearance/site_controls.h"
#include "core/time_globals.h"
#include "shell/celvo.h"
#include "skymap/window_controls.h"
#include "shell/interaction/model/interaction_commands.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"

namespace {

class SettingsWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    vcl::TControl* Control(const char* name) const {
        return dynamic_cast<TWindowControls&>(Controls()).Find(name);
    }
};

TEST_F(SettingsWindow, FieldsTypedAndSavedReachTheGlobalsTheFilesAndTheMap) {
    guitest::Key(Celvo->Widget(), Qt::Key_F2);
    ASSERT_TRUE(Celvo->Panel10->Visible());
    Celvo->Edit2->SetText("45");
    Celvo->Edit26->SetText("40");
    Celvo->Sites()->Edit6->SetText("49.5");
    Celvo->SpinEdit19->SetValue(400);
    Celvo->CheckBox80->SetChecked(true);
    const int redraws = Celvo->RedrawCount;
    Celvo->Panel2->Click();
    ASSERT_TRUE(errors.entries.empty()) << errors.entries[0].message;
    EXPECT_FALSE(Celvo->Panel10->Visible());
    EXPECT_GT(Celvo->RedrawCount, redraws);
    EXPECT_EQ(FovCircleArcmin[1], 45);
    EXPECT_EQ(ClockFontSize, 40);
    EXPECT_EQ(Celvo->Panel7->Width(), 240);
    EXPECT_EQ(Celvo->Panel7->Height(), 80);
    EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), 49.5);
    EXPECT_EQ(Celvo->Sites()->Edit6->Text(), "49,5");
    EXPECT_EQ(EdgeContactEnabled, 1);
    EXPECT_EQ(folder.Get("pole_minuty.txt").substr(0, 4), "45\r\n");
    EXPECT_NE(folder.Get("PRIVATE/horuser.txt").find("\r\n400\r\n"), std::string::npos);

    // A bad field: the error box names it, the panel stays open, nothing is written.
    guitest::Key(Celvo->Widget(), Qt::Key_F2);
    ASSERT_TRUE(Celvo->Panel10->Visible());
    const std::string circles = folder.Get("pole_minuty.txt");
    Celvo->Edit2->SetText("90");
    Celvo->Edit26->SetText("duży");
    guitest::Click(Celvo->Panel2->Widget(), QPoint(10, 10));
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].message.find("Wielkość zegara"), std::string::npos);
    EXPECT_TRUE(Celvo->Panel10->Visible());
    EXPECT_EQ(folder.Get("pole_minuty.txt"), circles);
    EXPECT_EQ(FovCircleArcmin[1], 45);
}

TEST_F(SettingsWindow, StartPanelMaximisesTheWindowAtOnce) {
    Celvo->SetWindowState(vcl::wsNormal);
    Celvo->Label20->Click();
    Control("Label695")->Click();  // "USTAWIENIA STARTOWE"
    EXPECT_FALSE(Celvo->Panel10->Visible());
    ASSERT_TRUE(Celvo->Panel438->Visible());
    Control("Label528")->Click();  // "Maksymalizacja okna"
    EXPECT_TRUE(Celvo->StartChoice[4]->Checked());
    Celvo->Button133->Click();
    Celvo->Panel400->Click();
    ASSERT_TRUE(errors.entries.empty()) << errors.entries[0].message;
    EXPECT_EQ(Celvo->WindowState(), vcl::wsMaximized);
    EXPECT_EQ(folder.Get("startmax.txt").substr(9, 3), "1\r\n");  // line 4
    Control("Image389")->Click();
    EXPECT_FALSE(Celvo->Panel438->Visible());
}

TEST_F(SettingsWindow, GeometrySwitchTwiceComesBackToTheSavedGeometry) {
    Celvo->SetWindowState(vcl::wsNormal);
    int screenWidth = 0, screenHeight = 0;  // a place on the screen comes back as it was
    vcl::ScreenWorkArea(screenWidth, screenHeight);
    Celvo->SetBounds(30, 20, screenWidth - 100, screenHeight - 60);
    const TWindowGeometry before{Celvo->Width(), Celvo->Height(), Celvo->Top(), Celvo->Left()};
    Control("Panel455")->Click();  // "H" of the top bar
    ASSERT_TRUE(errors.entries.empty()) << errors.entries[0].message;
    EXPECT_EQ(Celvo->WindowState(), vcl::wsMaximized);
    const std::string saved = folder.Get("celvo2.txt");
    EXPECT_EQ(saved, std::to_string(before.Width) + "\r\n" + std::to_string(before.Height) + "\r\n" +
                         std::to_string(before.Top) + "\r\n" + std::to_string(before.Left) + "\r\n");
    Control("Panel455")->Click();
    EXPECT_EQ(Celvo->WindowState(), vcl::wsNormal);
    EXPECT_EQ(Celvo->Width(), before.Width);
    EXPECT_EQ(Celvo->Height(), before.Height);
    EXPECT_EQ(Celvo->Left(), before.Left);
    EXPECT_EQ(Celvo->Top(), before.Top);
}

// The window size of the start-up settings, set at once on the maximised window, is the
// window's outer size at the screen's top left; the geometry switch then saves that geometry
// and gives it back round after round, its file unchanged.
TEST_F(SettingsWindow, AWindowSizeSetAtOnceStaysThroughRoundsOfTheGeometrySwitch) {
    Celvo->SetWindowState(vcl::wsMaximized);
    QApplication::processEvents();
    Celvo->Label20->Click();
    Control("Label695")->Click();  // "USTAWIENIA STARTOWE"
    Control("Label543")->Click();  // "Wielkość okien"
    ASSERT_TRUE(Celvo->StartChoice[6]->Checked());
    int screenWidth = 0, screenHeight = 0;
    vcl::ScreenWorkArea(screenWidth, screenHeight);
    const int width = screenWidth * 3 / 4, height = screenHeight * 3 / 4;
    Celvo->Edit102->SetText(std::to_string(width));
    Celvo->Edit103->SetText(std::to_string(height));
    Celvo->Panel400->Click();  // "Ustaw teraz ramkę i okna"
    ASSERT_TRUE(errors.entries.empty()) << errors.entries[0].message;
    Control("Image389")->Click();
    const auto bounds = [] { return std::vector<int>{Celvo->Width(), Celvo->Height(), Celvo->Top(), Celvo->Left()}; };
    const std::vector<int> chosen{width, height, 0, 0};
    EXPECT_EQ(bounds(), chosen);
    QApplication::processEvents();
    EXPECT_EQ(Celvo->WindowState(), vcl::wsNormal);
    EXPECT_EQ(bounds(), chosen);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Control("Panel455")->Click();  // "H": saved, maximised
        QApplication::processEvents();
        EXPECT_EQ(Celvo->WindowState(), vcl::wsMaximized);
        EXPECT_EQ(folder.Get("celvo2.txt"), std::to_string(width) + "\r\n" + std::to_string(height) + "\r\n0\r\n0\r\n");
        Control("Panel455")->Click();  // restored
        EXPECT_EQ(bounds(), chosen);
        QApplication::processEvents();
        EXPECT_EQ(Celvo->WindowState(), vcl::wsNormal);
        EXPECT_EQ(bounds(), chosen);
    }
    ASSERT_TRUE(errors.entries.empty()) << errors.entries[0].message;
}

TEST_F(SettingsWindow, KeyPresetPanelsOpenSaveAndClose) {
    Celvo->Label20->Click();
    Control("Label648")->Click();  // "W"
    ASSERT_TRUE(Celvo->Panel424->Visible());
    for (const interaction::TKeyPresetRow& row : interaction::KeyPresetRows) {
        const std::string box = row.WCheckBox;
        static_cast<vcl::TCheckBox*>(Control(row.WCheckBox))->SetChecked(box == "CheckBox58" || box == "CheckBox68");
    }
    Celvo->Button135->Click();
    EXPECT_FALSE(Celvo->Panel424->Visible());
    const std::string w = folder.Get("w_key.txt");
    EXPECT_EQ(w.substr(0, 3), "1\r\n");
    EXPECT_EQ(std::count(w.begin(), w.end(), '1'), 2);
    Control("Panel422")->Click();  // "HOME"
    ASSERT_TRUE(Celvo->Panel374->Visible());
    guitest::Click(Celvo->Panel374->Widget(), QPoint(200, 5));  // its background
    EXPECT_FALSE(Celvo->Panel374->Visible());
}

}  // namespace

namespace {

TEST_F(SettingsWindow, BigClockShownPlacedAndClosedOnAClick) {
    Celvo->Label40Click();  // the big clock on
    ASSERT_TRUE(Celvo->Panel7->Visible());
    EXPECT_TRUE(Celvo->Timer[3]->Enabled());
    const int top = Celvo->Panel7->Top();
    Celvo->Panel372Click();  // moves it between its two places
    EXPECT_NE(Celvo->Panel7->Top(), top);
    EXPECT_EQ(Celvo->Panel7->Top(), BigClockTop);
    guitest::Click(Celvo->Panel7->Widget(), QPoint(5, 5));
    EXPECT_FALSE(Celvo->Panel7->Visible());
    EXPECT_FALSE(Celvo->Timer[3]->Enabled());
}

}  // namespace
