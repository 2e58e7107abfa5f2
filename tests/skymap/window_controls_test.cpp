// The controls of the program's windows by name: a plain name is the main window's, a name
// with a window's instance name in front that window's, a window's name alone the window,
// anything else the plain store; the same with the index of a layout pass in force.
#include <gtest/gtest.h>

#include "skymap/window_controls.h"
#include "state/control_store.h"
#include "vcl/gui/stdctrls.h"

namespace {

class WindowControls : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        main.Name = "ControlsMain";
        mainPanel = vcl::MakeControl<vcl::TPanel>(&main, "Panel1", 0, 0, 50, 20);
        mainEdit = vcl::MakeControl<vcl::TEdit>(mainPanel, "Edit1", 2, 2, 40, 16);
        // Another window of the application; it stays the application's for the program's life.
        static vcl::TForm* other = nullptr;
        if (!other) {
            vcl::Application->CreateForm(other);
            other->Name = "ControlsOther";
            other->SetBounds(30, 40, 300, 200);
            vcl::MakeControl<vcl::TPanel>(other, "Panel1", 5, 6, 70, 30);  // the same name as the main window's
            vcl::MakeControl<vcl::TMemo>(other, "Memo1", 5, 50, 100, 60);
        }
        otherWindow = other;
        otherPanel = vcl::FindControl(*other, "Panel1");
        otherMemo = vcl::FindControl(*other, "Memo1");
    }
    void TearDown() override { ControlStore().Clear(); }

    vcl::TForm main;
    vcl::TPanel* mainPanel = nullptr;
    vcl::TEdit* mainEdit = nullptr;
    vcl::TForm* otherWindow = nullptr;
    vcl::TControl* otherPanel = nullptr;
    vcl::TControl* otherMemo = nullptr;
};

TEST_F(WindowControls, EachNameReachesTheControlOfItsWindowWithOrWithoutTheIndex) {
    TWindowControls controls(main);
    const struct {
        const char* name;
        vcl::TControl* found;
    } cases[] = {
        {"Panel1", mainPanel},                // a plain name: the main window's, not the other's
        {"Edit1", mainEdit},                  // inside a panel
        {"ControlsMain.Edit1", mainEdit},     // the main window by its own name
        {"ControlsOther.Panel1", otherPanel}, // another window's control of the same name
        {"ControlsOther.Memo1", otherMemo},
        {"Memo1", nullptr},                   // the other window's control needs its window's name
        {"ControlsOther.Edit1", nullptr},     // not in that window
        {"Nowhere.Panel1", nullptr},          // no window of that name
        {"ControlsOther", nullptr},           // a window is not a control
        {"ControlsOther.", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(controls.Find(c.name), c.found) << c.name;
    TWindowControls::TIndexScope index(controls);
    {
        TWindowControls::TIndexScope inner(controls);  // a nested pass keeps the outer index
    }
    for (const auto& c : cases) EXPECT_EQ(controls.Find(c.name), c.found) << "indexed: " << c.name;
}

TEST_F(WindowControls, WindowNamesReachTheWindowsAndUnknownNamesTheStore) {
    TWindowControls controls(main);
    controls.SetText("ControlsOther.Memo1", "other");
    controls.SetText("Edit1", "main");
    EXPECT_EQ(dynamic_cast<vcl::TMemo*>(otherMemo)->Text(), "other");
    EXPECT_EQ(mainEdit->Text(), "main");
    EXPECT_EQ(controls.GetText("ControlsOther.Memo1"), "other");

    // The window's own name: its place and colour.
    controls.SetBounds("ControlsOther", {31, 41, 301, 201});
    const TControlBox box = controls.GetBounds("ControlsOther");
    EXPECT_EQ(box.Left, otherWindow->Left());
    EXPECT_EQ(box.Width, otherWindow->Width());
    EXPECT_EQ(controls.GetBounds("ControlsMain").Width, main.Width());
    controls.SetColour("ControlsOther", 0x123456);
    EXPECT_EQ(otherWindow->Color(), static_cast<vcl::TColor>(0x123456));
    EXPECT_EQ(controls.GetColour("ControlsOther"), 0x123456u);

    // What no window carries is kept under the whole name, nothing of it reaches a control.
    controls.SetChecked("Nowhere.Panel1", true);
    controls.SetChecked("ControlsOther.Panel1", true);  // a panel takes no check mark
    EXPECT_TRUE(ControlStore().Checked.count("Nowhere.Panel1"));
    EXPECT_TRUE(ControlStore().Checked.count("ControlsOther.Panel1"));
    EXPECT_FALSE(ControlStore().Checked.count("Panel1"));
    EXPECT_TRUE(controls.IsChecked("Nowhere.Panel1"));
    controls.SetValue("Memo1", 7);
    EXPECT_EQ(ControlStore().Value.at("Memo1"), 7);
}

}  // namespace
