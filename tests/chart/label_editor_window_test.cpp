// The two label editors as windows, opened modally over the main window: the lists filled at
// activation, a star and an object chosen by the user's picks, the preview's labels and
// symbols where the offsets put them, and "Zapisz i Wyjdź" writing what was moved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "chart/chart_windows.h"
#include "chart/model/chart_globals.h"
#include "shell/celvo.h"
#include "state/star_labels.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"

namespace {

// Columns count from 1, as in the data files' layouts, so `column` must be at least 1: 0 would
// wrap around in the unsigned subtraction. A short line is first filled with blanks up to the end
// of the field, because replace() would otherwise throw on a start past the end.
void Put(std::string& line, size_t column, std::string_view text) {
    if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
    line.replace(column - 1, text.size(), text);
}

class LabelEditorWindows : public StartedWindows {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        // The shipped files go in after WriteCompleteFolder, so they win over a file of the same
        // name; without overwrite_existing copy_file would throw on one.
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt", "asterisms_big_eng.txt",
                                 "sac_ciemne_mgl.txt", "konstelacje_polski.txt", "horizon.txt", "asteryzmy_pol.txt",
                                 "asteryzmy_eng.txt", "greckie.txt", "edyt.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        // 120 blanks put the three offset pairs, appended below, at columns 121, 131 and 141. In
        // each pair the vertical offset stands before the horizontal one.
        std::string regulus(120, ' ');
        Put(regulus, 85, " 32 Alp   Leo Regulus");
        std::string denebola(120, ' ');
        Put(denebola, 85, " 94 Bet   Leo Denebola");
        vcl::WriteAllLines("./opisy_gwiazd_tot.txt", {regulus + "+06+08    -10+00    +00+00",
                                                      denebola + "+00+00    +00+00    +00+00"});
        // 106 columns end the line exactly with its offset pair at 101 to 106: 4 down, 6 to the
        // left.
        std::string m31(106, ' ');
        Put(m31, 1, "NGC  224  GALXY");
        Put(m31, 18, " 0 42,7 +41 16  3,4");
        Put(m31, 44, "178,0 m  63,0 m    35 Mess 031");
        Put(m31, 101, "+04-06");
        vcl::WriteAllLines("./NGC_Messier_IC_tot.txt", {m31});
    }
    // Shows `form` modally; `script` runs inside it.
    void Open(vcl::TForm* form, const std::function<void()>& script) {
        // ShowModal does not return until the form closes, so the script has to run from a timer
        // inside the modal loop. Timer and script are held by reference, which is sound because
        // Open itself waits in ShowModal for as long as they are needed. A script that leaves the
        // form open gets it closed here; one that has closed it through a button is left alone.
        vcl::TTimer scripted(form);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            // Switched off first, so that a script lasting longer than the interval is not started
            // a second time.
            scripted.SetEnabled(false);
            shown = form->Visible();
            script();
            if (form->Visible()) form->Close();
        };
        scripted.SetEnabled(true);
        form->ShowModal();
    }
    static void Pick(vcl::TListBox* list, const std::string& entry) {
        const int row = list->Items.IndexOf(entry);
        // A failed ASSERT leaves only Pick; the calling script goes on with nothing picked.
        ASSERT_GE(row, 0) << entry;
        list->UserSelected(row);
    }
    template <class T>
    static T* Get(vcl::TForm* form, const char* name) {
        // The class asked for must be the control's real one: dynamic_cast gives null otherwise,
        // and the callers use the result unchecked.
        return dynamic_cast<T*>(vcl::FindControl(*form, name));
    }
    TempProgramFolder folder;
    bool shown = false;
};

TEST_F(LabelEditorWindows, StarPreviewFollowsTheOffsetsAndSaveAndExitKeepsThem) {
    StartMainWindowAt({2024, 3, 2, 21, 30, 0, 0});
    // Nothing is loaded before the editor opens; the 2 found inside the script are the two lines
    // written by SetUp.
    EXPECT_EQ(StarLabelCount, 0);
    Open(EDYT, [&] {
        EXPECT_EQ(EDYT->Caption(), "Velmora - edytor położenia opisów gwiazd na mapach");
        EXPECT_EQ(StarLabelCount, 2);
        EXPECT_TRUE(EDYT->Panel5->Visible());
        Pick(EDYT->ListBox1, "Leo");
        Pick(EDYT->ListBox2, "Alp");
        EXPECT_FALSE(EDYT->Panel5->Visible());
        EXPECT_TRUE(EDYT->Button1->Enabled());
        EXPECT_EQ(EDYT->Label17->Caption(), "Regulus");
        // In the Symbol font the Latin "a" is drawn as alpha, the Greek letter for "Alp".
        EXPECT_EQ(EDYT->Label20->Caption(), "a");
        EXPECT_EQ(EDYT->Label20->Font.Name(), "Symbol");
        EXPECT_EQ(EDYT->Label17->Left(), 165);  // name offsets -10, 0
        EXPECT_EQ(EDYT->Label17->Top(), 103);
        // SpinEdit1 is the vertical offset and SpinEdit2 the horizontal one. Both labels count
        // from the point 165, 113: the name stood at 113 - 10 = 103, the letter now goes to 165 +
        // 6 = 171 and 113 - 4 = 109.
        Get<vcl::TSpinEdit>(EDYT, "SpinEdit1")->SetValue(-4);
        Get<vcl::TSpinEdit>(EDYT, "SpinEdit2")->SetValue(6);
        Get<vcl::TSpinEdit>(EDYT, "SpinEdit8")->SetValue(14);
        EXPECT_EQ(EDYT->Label20->Left(), 171);
        EXPECT_EQ(EDYT->Label20->Top(), 109);
        EXPECT_EQ(EDYT->Label18->Left(), 171 + 10);  // 0,75 x 14 = 10,5 -> 10
        EXPECT_EQ(EDYT->Label18->Font.Size(), 14);
        Get<vcl::TSpinEdit>(EDYT, "SpinEdit10")->SetValue(7);
        EXPECT_EQ(EDYT->Shape1->Left(), 161);
        EXPECT_EQ(EDYT->Shape1->Width(), 7);
        // One click moves the letter a pixel to the right, from offset 6 to 7, and this 7 is what
        // the file must hold at the end.
        Get<vcl::TButton>(EDYT, "Button16")->Click();  // "P" of the Bayer panel
        EXPECT_EQ(EDYT->Label20->Left(), 172);
        EXPECT_FALSE(Get<vcl::TPanel>(EDYT, "Panel3")->Visible() && EDYT->Label19->Caption() == "   ");
        // Regulus (32 Leo) carries its Bayer letter on the charts, not its number: the
        // number's controls show only with the number.
        EXPECT_EQ(Get<vcl::TPanel>(EDYT, "Panel3")->Visible(), EDYT->Label19->Visible());
        EDYT->Button2->Click();
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_FALSE(EDYT->Visible());
    const auto lines = vcl::ReadAllLines("./opisy_gwiazd_tot.txt");
    // Index 120 is column 121, the letter's pair, which was +06+08 before the edit.
    EXPECT_EQ(lines[0].substr(120, 6), "-04+07");
    // The 14 and the 7 are the values set through SpinEdit8 and SpinEdit10; the script leaves the
    // two 12s untouched.
    EXPECT_EQ(vcl::ReadAllLines("./edyt.txt"), (std::vector<std::string>{"12", "14", "12", "7"}));
}

TEST_F(LabelEditorWindows, DeepSkyObjectChosenMovedAndSaved) {
    StartMainWindowAt({2024, 3, 2, 21, 30, 0, 0});
    // Set before the window opens, since the preview's scale below depends on it.
    LastChartRange = 3;  // the last chart drawn
    Open(DSO, [&] {
        EXPECT_EQ(DSO->Caption(), "Edycja położenia opisów obiektów mgławicowych");
        ASSERT_EQ(DSO->ListBox1->Items.Count(), 1);
        Pick(DSO->ListBox1, "031");
        EXPECT_EQ(Get<vcl::TLabel>(DSO, "Label1")->Caption(), "Messier 31");
        EXPECT_EQ(DSO->Label19->Caption(), "M31");
        EXPECT_FALSE(Get<vcl::TLabel>(DSO, "Label13")->Visible());
        // 178' at 1 / 150 pixels per second: r = 71.
        EXPECT_EQ(DSO->Shape1->Left(), 165 - 71);
        EXPECT_EQ(DSO->Shape1->Width(), 142);
        EXPECT_EQ(DSO->Label19->Left(), -6 + 153);
        EXPECT_EQ(DSO->Label19->Top(), 4 + 71 + 121);
        // Saving is possible only after a change: the click on "D" adds one to the vertical
        // offset, 4 to 5, and enables the button.
        EXPECT_FALSE(DSO->Button1->Enabled());
        Get<vcl::TButton>(DSO, "Button14")->Click();  // "D"
        EXPECT_TRUE(DSO->Button1->Enabled());
        EXPECT_EQ(DSO->Label19->Top(), 5 + 71 + 121);
        DSO->Button1->Click();
        EXPECT_TRUE(DSO->Panel5->Visible());
        Get<vcl::TLabel>(DSO, "Label14")->Click();
        EXPECT_TRUE(DSO->Memo2->Visible());
        EXPECT_EQ(DSO->Memo2->Lines.Count(), 1);
        DSO->Memo2->Lines.Add("broken line");
        try {
            // The handler is called directly, so its exception arrives here and the list of errors
            // checked at the end stays empty. The message counts lines from 1, and the memo stays
            // open with the text still in it.
            DSO->Memo2->OnDblClick();
            ADD_FAILURE() << "a broken line was written";
        } catch (const vcl::EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find("Wiersz 2"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(DSO->Memo2->Visible());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    const auto lines = vcl::ReadAllLines("./NGC_Messier_IC_tot.txt");
    // Still one line: the refused memo text did not reach the file, while the move saved before it
    // did.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(100, 6), "+05-06");
}

}  // namespace
