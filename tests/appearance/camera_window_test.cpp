// The camera panel in the main window on a copy of the shipped program folder: opened from
// the functions panel, a chip and a focal length chosen through the unlocked lists, the frame
// turned and shown, Esc keeping the choice unstored, the closing picture storing it, and the
// focal-length list edited in place.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

#include "appearance/camera_controls.h"
#include "shell/celvo.h"
#include "state/control_visibility.h"
#include "state/startup_files.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/runtime/textfile.h"
#include "vcl/gui/stdctrls.h"

namespace {

class CameraWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
        camera = Celvo->Camera();
        storedChoice = vcl::ReadAllLines("./ccd_cfg.txt");
    }
    void Open() {
        controls::SetVisible("Panel318", true);
        ClickOn("Image266");
    }
    int Line(vcl::TComboBox* box, const std::string& text) {
        for (int i = 0; i < box->Items.Count(); ++i)
            if (box->Items.Strings(i) == text) return i;
        ADD_FAILURE() << text;
        return 0;
    }
    TCameraControls* camera = nullptr;
    std::vector<std::string> storedChoice;
};

// A number typed into the focal-length box chooses nothing (only a pick from its list does):
// when the typing ends, by Enter or by leaving the box, the box shows the focal length in
// force again, as its caption and the frame do.
TEST_F(CameraWindow, ATypedFocalLengthGivesWayToTheOneInForce) {
    Open();
    ClickOn("Panel356");
    auto* box = static_cast<QComboBox*>(camera->ComboBox2->Widget());
    ASSERT_NE(box->lineEdit(), nullptr);
    for (const char* typed : {"1234", "abc", ""}) {
        SCOPED_TRACE(typed);
        box->lineEdit()->selectAll();
        box->lineEdit()->insert(QString::fromUtf8(typed));
        emit box->lineEdit()->editingFinished();  // Enter, or the focus gone
        EXPECT_EQ(camera->ComboBox2->Text(), "1000");
        EXPECT_EQ(CcdFrame.FocalLength, 1000);
        EXPECT_EQ(camera->Label550->Caption(), "Ogniskowa = 1000 mm");
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(CameraWindow, AChoiceLastsTheRunAfterEscAndIsStoredByTheClosingPicture) {
    Open();
    EXPECT_TRUE(camera->Panel355->Visible());
    EXPECT_FALSE(Find("Panel318")->Visible());
    EXPECT_EQ(camera->ComboBox2->Items.Count(), 25);
    EXPECT_EQ(camera->Label550->Caption(), "Ogniskowa = 1000 mm");
    EXPECT_EQ(camera->Label547->Caption(), "22,3 mm   76,6`   1,3 °");  // the shipped choice
    EXPECT_EQ(camera->Label548->Caption(), "14,9 mm   51,2`   ");

    // Locked until "Odblokuj"; each choice locks them again.
    EXPECT_FALSE(camera->ListBox33->Enabled());
    EXPECT_FALSE(camera->ComboBox2->Enabled());
    ClickOn("Panel356");
    EXPECT_TRUE(camera->ListBox33->Enabled());
    camera->ListBox33->UserSelected(3);  // 36 x 24 mm
    EXPECT_FALSE(camera->ListBox33->Enabled());
    EXPECT_EQ(CcdFrame.ChipWidth, 36);
    EXPECT_EQ(camera->Label549->Caption(), CcdFrame.ChipName);
    ClickOn("Panel356");
    camera->ComboBox2->UserPicked(Line(camera->ComboBox2, "2000"));
    EXPECT_FALSE(camera->ComboBox2->Enabled());
    EXPECT_EQ(CcdFrame.FocalLength, 2000);
    EXPECT_EQ(camera->SpinEdit4->Value(), 2000);
    EXPECT_EQ(camera->Label550->Caption(), "Ogniskowa = 2000 mm");
    EXPECT_EQ(camera->Label547->Caption(), "36 mm   61,9`   1 °");

    // Shown and turned, each with a redraw.
    const int redraws = Celvo->RedrawCount;
    ClickOn("CheckBox29");
    EXPECT_TRUE(camera->CheckBox29->Checked());
    ClickOn("Label546");
    EXPECT_EQ(CcdFrame.Angle, 90);
    EXPECT_EQ(camera->Label546->Caption(), "Kąt obrotu = 90°");
    EXPECT_GE(Celvo->RedrawCount, redraws + 2);

    // Esc closes without storing; the choice stays for the run.
    guitest::Key(Celvo->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(camera->Panel355->Visible());
    EXPECT_EQ(vcl::ReadAllLines("./ccd_cfg.txt"), storedChoice);
    EXPECT_EQ(CcdFrame.FocalLength, 2000);

    Open();
    ClickOn("Image267");
    EXPECT_FALSE(camera->Panel355->Visible());
    const auto stored = vcl::ReadAllLines("./ccd_cfg.txt");
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0], "2000");
    EXPECT_EQ(stored[1], CcdFrame.ChipName);
    EXPECT_EQ(stored[2], "36");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(CameraWindow, TheFocalLengthListEditedInPlace) {
    const auto chips = vcl::ReadAllLines("./ccd.txt");
    Open();
    ClickOn("Label554");
    ASSERT_TRUE(camera->Memo30->Visible());
    EXPECT_EQ(camera->Memo30->Lines.Lines(), vcl::ReadAllLines("./focus.txt"));
    camera->Memo30->Lines.Assign({"300", "4500"});
    // The memo takes the mouse on its viewport, as a user's double click reaches it.
    auto* area = qobject_cast<QAbstractScrollArea*>(camera->Memo30->Widget());
    ASSERT_NE(area, nullptr);
    guitest::DoubleClick(area->viewport(), {20, 20});
    EXPECT_FALSE(camera->Memo30->Visible());
    EXPECT_EQ(vcl::ReadAllLines("./focus.txt"), (std::vector<std::string>{"300", "4500"}));
    EXPECT_EQ(camera->ComboBox2->Items.Count(), 2);
    EXPECT_EQ(vcl::ReadAllLines("./ccd.txt"), chips);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A focal-length line that is no number is refused with the conversion box, and the box of
// focal lengths shows the one in force again rather than the refused line.
TEST_F(CameraWindow, ARefusedFocalLengthLeavesTheOneInForceShown) {
    folder.Put("focus.txt", "800\r\nabc\r\n");
    Open();
    ClickOn("Panel356");
    // As a user's pick does: the box takes the line, then reports it.
    auto* box = qobject_cast<QComboBox*>(camera->ComboBox2->Widget());
    ASSERT_NE(box, nullptr);
    const int refused = Line(camera->ComboBox2, "abc");
    box->setCurrentIndex(refused);
    emit box->activated(refused);
    ASSERT_FALSE(errors.entries.empty());
    EXPECT_EQ(CcdFrame.FocalLength, 1000);
    EXPECT_EQ(camera->ComboBox2->Text(), "1000");
    EXPECT_EQ(camera->Label550->Caption(), "Ogniskowa = 1000 mm");
}

// F4 with the panel open words its value captions again, both ways.
TEST_F(CameraWindow, F4RewordsTheOpenPanelsValueCaptions) {
    Open();
    ClickOn("Label546");
    const struct {
        const char *angle, *focal, *width;
    } words[] = {
        {"Angle = 90°", "Focal length = 1000 mm", "22.3 mm   76.6`   1.3 °"},
        {"Kąt obrotu = 90°", "Ogniskowa = 1000 mm", "22,3 mm   76,6`   1,3 °"},
    };
    for (const auto& w : words) {
        guitest::Key(Celvo->Widget(), Qt::Key_F4);
        EXPECT_EQ(camera->Label546->Caption(), w.angle);
        EXPECT_EQ(camera->Label550->Caption(), w.focal);
        EXPECT_EQ(camera->Label547->Caption(), w.width);
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
