// The camera panel's commands on the controls by name: opening, choosing a chip and a focal
// length, turning, the list editor and storing the choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "appearance/model/camera_frame.h"
#include "core/window_globals.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/startup_files.h"
#include "tests/appearance/fake_window.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"

namespace {

// Laid out in the fixed columns of ccd.txt. The third line's width begins with x, which makes it
// the unreadable choice.
const std::vector<std::string> kChips = {"22.30 14.90 APS-C 22,3 x 14,9         ",
                                         "36.00 24.00 Full frame 36 x 24        ",
                                         "x2.30 14.90 Broken line               "};
// The tests pick these by index: 0 is within range, 1 is the length already in force, 2 lies above
// the upper bound and 3 is no number.
const std::vector<std::string> kFocal = {"200", "1000", "8000", "abc"};

// The commands work on globals, on the control store and on files in the program folder, so SetUp
// brings these into agreement, with CcdFrame and SpinEdit4 both at 1000. CheckBox29 is checked
// because a newly chosen focal length causes no redraw while the frame is hidden.
class CameraPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        UiLanguage = "polski";
        vcl::WriteAllLines("./ccd.txt", kChips);
        vcl::WriteAllLines("./focus.txt", kFocal);
        CcdFrame = TCcdFrame{};
        CcdFrame.FocalLength = 1000;
        controls::SetValue("SpinEdit4", 1000);
        controls::SetLines("ListBox33", kChips);
        controls::SetChecked("CheckBox29", true);
    }
    // CcdFrame and the memo's tag outlive the fixture, so they are put back for the tests that
    // follow.
    void TearDown() override {
        CcdFrame = TCcdFrame{};
        MemoFileTag.clear();
    }
    std::string Text(const char* c) { return controls::GetText(c); }
    // Plays a click on a list line. The selection is set first because the handler depends on it;
    // -1 means that nothing is selected.
    void Pick(int line, void (TCelvoAppearance::*click)()) {
        window.selected = line;
        (window.*click)();
    }
    TempProgramFolder folder;
    FakeAppearanceWindow window;
};

// The panel is opened once in each language without a reset in between, so the captions must be
// worded anew at each opening.
TEST_F(CameraPanel, OpensWithTheFocalLengthsAndTheCaptionsOfTheLanguage) {
    controls::SetVisible("Panel318", true);
    for (const auto& [language, angle, focal] :
         {std::tuple{"polski", "Kąt obrotu = 0°", "Ogniskowa = 1000 mm"},
          std::tuple{"english", "Angle = 0°", "Focal length = 1000 mm"}}) {
        UiLanguage = language;
        window.Image266Click();
        EXPECT_EQ(controls::GetLines("ComboBox2"), kFocal);
        EXPECT_EQ(Text("Label546"), angle);
        EXPECT_EQ(Text("Label550"), focal);
        EXPECT_TRUE(controls::IsVisible("Panel355"));
        EXPECT_FALSE(controls::IsVisible("Panel318"));
    }
}

TEST_F(CameraPanel, AChipTakenWholeAndABadLineChangesNothing) {
    window.Panel356Click();
    EXPECT_TRUE(ControlStore().Enabled["ListBox33"]);
    EXPECT_TRUE(ControlStore().Enabled["SpinEdit4"]);
    Pick(0, &TCelvoAppearance::ListBox33Click);
    // Offset 12 is column 13, where the name begins; its 25 columns are kept with their padding
    // blanks.
    EXPECT_EQ(CcdFrame.ChipName, kChips[0].substr(12, 25));
    EXPECT_EQ(Text("Label549"), CcdFrame.ChipName);
    EXPECT_EQ(Text("Label547"), "22,3 mm   76,6`   1,3 °");
    EXPECT_EQ(Text("Label548"), "14,9 mm   51,2`   ");
    EXPECT_EQ(window.redraws, 1);
    EXPECT_FALSE(ControlStore().Enabled["ListBox33"]);  // locked again
    EXPECT_FALSE(ControlStore().Enabled["ComboBox2"]);

    // The refusal must come before any field is written, so the state is compared with this copy,
    // and the redraw count has to stay at 1.
    const TCcdFrame before = CcdFrame;
    window.selected = 2;  // its width columns are not a number
    EXPECT_THROW(window.ListBox33Click(), vcl::EConvertError);
    EXPECT_EQ(CcdFrame.ChipName, before.ChipName);
    EXPECT_EQ(CcdFrame.ChipWidth, before.ChipWidth);
    EXPECT_EQ(Text("Label549"), before.ChipName);
    Pick(-1, &TCelvoAppearance::ListBox33Click);  // no selection
    EXPECT_EQ(CcdFrame.ChipWidth, before.ChipWidth);
    EXPECT_EQ(window.redraws, 1);
}

TEST_F(CameraPanel, FocalLengthsAreClampedAndTheOneAlreadySetRecomputesNothing) {
    Pick(0, &TCelvoAppearance::ListBox33Click);
    // Opening the panel fills ComboBox2 from focus.txt; SetUp leaves that list empty, so the picks
    // below depend on it.
    window.Image266Click();
    const int redraws = window.redraws;
    Pick(1, &TCelvoAppearance::ComboBox2Click);  // 1000 mm, as set
    EXPECT_EQ(window.redraws, redraws);
    EXPECT_EQ(Text("Label550"), "Ogniskowa = 1000 mm");

    Pick(2, &TCelvoAppearance::ComboBox2Click);  // 8000 mm: the upper bound
    EXPECT_EQ(CcdFrame.FocalLength, 6000);
    EXPECT_EQ(controls::GetValue("SpinEdit4"), 6000);
    EXPECT_EQ(Text("ComboBox2"), "6000");
    EXPECT_EQ(Text("Label550"), "Ogniskowa = 6000 mm");
    // 22.3 / (6000 * 0.000291) = 12.77 arcminutes, less than a degree, so the degree part
    // disappears.
    EXPECT_EQ(Text("Label547"), "22,3 mm   12,8`   ");
    EXPECT_EQ(window.redraws, redraws + 1);

    controls::SetChecked("CheckBox29", false);  // the frame hidden: no redraw
    Pick(0, &TCelvoAppearance::ComboBox2Click);
    EXPECT_EQ(CcdFrame.FocalLength, 200);
    EXPECT_EQ(window.redraws, redraws + 1);

    window.selected = 3;
    EXPECT_THROW(window.ComboBox2Click(), vcl::EConvertError);
    EXPECT_EQ(CcdFrame.FocalLength, 200);
}

TEST_F(CameraPanel, TurningTwiceComesBackAndRedrawsEachTime) {
    window.Label546Click();
    EXPECT_EQ(CcdFrame.Angle, 90);
    EXPECT_EQ(Text("Label546"), "Kąt obrotu = 90°");
    window.Label546Click();
    EXPECT_EQ(CcdFrame.Angle, 0);
    EXPECT_EQ(window.redraws, 2);
    window.CheckBox29Click();
    EXPECT_EQ(window.redraws, 3);
}

// One memo edits two lists. MemoFileTag, set by the label that opened it, decides which file and
// which list a double click saves to, so each save is also checked for leaving the other list
// alone.
TEST_F(CameraPanel, TheEditorSavesOnlyItsOwnList) {
    window.Image266Click();
    window.Label555Click();
    EXPECT_EQ(MemoFileTag, "ccd");
    EXPECT_TRUE(controls::IsVisible("Memo30"));
    EXPECT_EQ(controls::GetLines("Memo30"), kChips);
    const std::vector<std::string> edited = {"13.20 8.80  One inch                  "};
    controls::SetLines("Memo30", edited);
    window.Memo30DblClick();
    EXPECT_FALSE(controls::IsVisible("Memo30"));
    EXPECT_EQ(vcl::ReadAllLines("./ccd.txt"), edited);
    EXPECT_EQ(controls::GetLines("ListBox33"), edited);
    EXPECT_EQ(vcl::ReadAllLines("./focus.txt"), kFocal);  // the focal lengths as they were
    EXPECT_EQ(controls::GetLines("ComboBox2"), kFocal);

    // Opening the memo through the other label turns the tag to the focal lengths.
    window.Label554Click();
    controls::SetLines("Memo30", {"500", "750"});
    window.Memo30DblClick();
    EXPECT_EQ(vcl::ReadAllLines("./focus.txt"), (std::vector<std::string>{"500", "750"}));
    EXPECT_EQ(controls::GetLines("ComboBox2"), (std::vector<std::string>{"500", "750"}));
    EXPECT_EQ(vcl::ReadAllLines("./ccd.txt"), edited);

    MemoFileTag = "rocznice";  // another editor's tag: the memo only hides
    controls::SetVisible("Memo30", true);
    window.Memo30DblClick();
    EXPECT_FALSE(controls::IsVisible("Memo30"));
    EXPECT_EQ(vcl::ReadAllLines("./focus.txt"), (std::vector<std::string>{"500", "750"}));
}

TEST_F(CameraPanel, AMissingListLeavesThePanelClosed) {
    std::filesystem::remove(folder.path() / "focus.txt");
    // The list has to be read before the panel is shown, so that the exception leaves no
    // half-filled panel open; the editor keeps the same order.
    EXPECT_THROW(window.Image266Click(), vcl::EInOutError);
    EXPECT_FALSE(controls::IsVisible("Panel355"));
    EXPECT_THROW(window.Label554Click(), vcl::EInOutError);
    EXPECT_FALSE(controls::IsVisible("Memo30"));
}

// A choice closed with the picture is stored; one closed without it (Esc) lasts for the run
// only, and the start-up reads back the stored one.
TEST_F(CameraPanel, OnlyTheClosingPictureStoresTheChoice) {
    window.Image266Click();
    Pick(1, &TCelvoAppearance::ListBox33Click);
    window.Image267Click();
    EXPECT_FALSE(controls::IsVisible("Panel355"));
    window.Image266Click();
    Pick(0, &TCelvoAppearance::ListBox33Click);
    Pick(0, &TCelvoAppearance::ComboBox2Click);
    controls::SetVisible("Panel355", false);  // Esc
    // Only the panel's visibility changes here, so the new chip stays in CcdFrame while the file
    // still holds the earlier one.
    EXPECT_EQ(CcdFrame.ChipWidth, 22.3);

    // Plays the next start: a fresh frame filled from the file gets the 36 mm chip and the 1000 mm
    // of the first closing, not the 22.3 mm and 200 mm picked later.
    TCcdFrame restarted;
    appearance::ReadCcdConfig(vcl::ReadAllLines("./ccd_cfg.txt"), "./ccd_cfg.txt", restarted);
    EXPECT_EQ(restarted.ChipName, kChips[1].substr(12, 25));
    EXPECT_EQ(restarted.ChipWidth, 36);
    EXPECT_EQ(restarted.FocalLength, 1000);
}

}  // namespace
