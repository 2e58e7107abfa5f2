// The office on the started program: the office panel's tiles and closing, the links panel,
// the hover hints in English, the close rules of the picture and message panels, and the
// notebook window as the user drives it (radio buttons, number, close box).
#include <gtest/gtest.h>

#include <functional>

#include "core/window_globals.h"
#include "office/office_windows.h"
#include "shell/celvo.h"
#include "state/control_store.h"
#include "state/globals.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/codepage.h"

namespace {

class OfficeWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
        vcl::SetOpener(&opener);  // after the application installed the desktop's
    }
    void TearDown() override {
        vcl::SetOpener(nullptr);
        ShippedFolderWindow::TearDown();
    }
    vcl::RecordingOpener opener;
    vcl::TControl* Find(const char* name) {
        vcl::TControl* c = Named(*Celvo, name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void Click(const char* name) {
        if (vcl::TControl* c = Find(name); c && c->OnClick) c->OnClick();
    }
    bool Shown(const char* name) { return Find(name) && Find(name)->Visible(); }
    // Shows the notebook window from its tile; `script` runs inside the modal loop and closes it.
    void InNotebookWindow(const char* control, std::function<void()> script) {
        vcl::TTimer scripted(Notatnik);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            scripted.SetEnabled(false);
            script();
        };
        scripted.SetEnabled(true);
        Click(control);
    }
};

TEST_F(OfficeWindow, TheTilesOpenTheirPanelsAndTheCloseIconLeavesTheMap) {
    Celvo->Image59Click();
    ASSERT_TRUE(Shown("Panel394"));
    const int redraws = Celvo->RedrawCount;
    for (const char* linki : {"Panel401", "Image375", "Label630", "Image274"}) {
        SCOPED_TRACE(linki);
        Click(linki);
        EXPECT_TRUE(Shown("Panel359"));
        Click(linki);
        EXPECT_FALSE(Shown("Panel359"));
    }
    Click("Image244");  // "Wyszukiwarka"
    Click("Label626");
    EXPECT_TRUE(Shown("Panel340"));
    EXPECT_EQ(Celvo->RedrawCount, redraws);
    EXPECT_EQ(Find("Label626")->Parent(), Find("Panel397"));
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label629"))->Caption(), "BIURO - pomoc podręczna");

    for (const char* terminarz : {"Panel399", "Label628", "Image341"}) {
        Find("Panel412")->Hide();
        Click(terminarz);
        EXPECT_TRUE(Shown("Panel412")) << terminarz;
    }
    EXPECT_EQ(Celvo->RedrawCount, redraws);

    Click("Image397");  // the close icon
    EXPECT_FALSE(Shown("Panel394"));
    EXPECT_FALSE(Shown("Panel406"));
    EXPECT_EQ(Celvo->RedrawCount, redraws);
    Celvo->Image59Click();
    Click("Panel394");  // the panel's background
    EXPECT_FALSE(Shown("Panel394"));
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, TheLinksPanelLoadsSetsAndGoesBackToSetOneAfterTheNotebooks) {
    Celvo->Image59Click();
    Click("Panel401");
    Click("Button126");  // set 7
    EXPECT_EQ(LinkSetNumber, 7);
    EXPECT_EQ(static_cast<vcl::TButton*>(Find("Button126"))->Font.Size(), 14);
    EXPECT_EQ(static_cast<vcl::TButton*>(Find("Button120"))->Font.Size(), 10);
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label642"))->Caption(), "LINKI - zestaw nr 7");
    EXPECT_FALSE(static_cast<vcl::TButton*>(Find("Button85"))->Caption().empty());
    Click("Button85");
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls.back().target, LinkUrls[1]);

    InNotebookWindow("Image335", [] {
        EXPECT_TRUE(Notatnik->Visible());
        Notatnik->Button1Click();
    });
    EXPECT_FALSE(Notatnik->Visible());
    EXPECT_TRUE(Shown("Panel394"));  // the office panel stays behind the window
    EXPECT_EQ(LinkSetNumber, 1);
    EXPECT_EQ(static_cast<vcl::TButton*>(Find("Button120"))->Font.Size(), 14);
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label642"))->Caption(), "LINKI - zestaw nr 1");
    Click("Panel359");
    EXPECT_FALSE(Shown("Panel359"));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, HoverHintsFollowTheLanguageAndTheCaptionsStayPolish) {
    UiLanguage = "english";
    Celvo->Image59Click();
    const struct {
        const char* control;
        const char* hint;
    } hints[] = {{"Image334", "Cardfile - addresses, telephones ..."},
                 {"Image335", "Turn ON 20 notepads"},
                 {"Image244", "Find text"},
                 {"Image274", "Go to web pages"},
                 {"Image397", "Close this panel"},
                 {"Image275", "Save changes and close this panel"},
                 {"Button127", "Set links no 8"}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.control);
        vcl::TControl* c = Find(h.control);
        ASSERT_TRUE(c && c->OnMouseMove);
        c->OnMouseMove(0, 1, 1);
        EXPECT_EQ(Controls().GetText("Label349"), h.hint);
        EXPECT_TRUE(Controls().IsVisible("Label349"));
        ASSERT_TRUE(c->OnMouseLeave);
        c->OnMouseLeave();
        EXPECT_FALSE(Controls().IsVisible("Label349"));
    }
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label625"))->Caption(), "Notatnik");
}

TEST_F(OfficeWindow, ThePictureAndMessagePanelsCloseByTheirRules) {
    int redraws = Celvo->RedrawCount;
    Find("Panel365")->Show();
    Click("Panel365");  // the sky picture's background
    EXPECT_FALSE(Shown("Panel365"));
    EXPECT_EQ(Celvo->RedrawCount, redraws);
    Find("Panel365")->Show();
    Click("Image279");  // the picture
    EXPECT_FALSE(Shown("Panel365"));
    EXPECT_EQ(Celvo->RedrawCount, ++redraws);
    for (const char* control : {"Panel360", "Image278", "Label574"}) {
        Find("Panel360")->Show();
        Click(control);
        EXPECT_FALSE(Shown("Panel360")) << control;
        EXPECT_EQ(Celvo->RedrawCount, ++redraws) << control;
    }
    for (const char* panel : {"Panel351", "Panel391", "Panel392"}) {
        Find(panel)->Show();
        Click(panel);
        EXPECT_TRUE(Shown(panel)) << panel;
        EXPECT_EQ(Celvo->RedrawCount, ++redraws) << panel;
    }
}

TEST_F(OfficeWindow, TheNotebookWindowKeepsOneNotebookSelectedAndSavesAtItsCloseBox) {
    folder.Put("PRIVATE/zesz5.txt", vcl::Utf8ToCp1250("piąty zeszyt\r\n"));
    InNotebookWindow("Panel396", [&] {
        ASSERT_TRUE(Notatnik->CheckBox1->Checked());
        EXPECT_FALSE(Notatnik->Button3->Enabled());
        EXPECT_EQ(Notatnik->Caption(), "Notes - zeszyt nr 1 - Zeszyt 1");
        EXPECT_EQ(Notatnik->RadioButtons[0]->Caption(), "Zeszyt 1");
        Notatnik->Memo1->SetText("pierwsza notatka");
        Notatnik->RadioButtons[4]->SetChecked(true);  // as a click on notebook 5
        EXPECT_EQ(Notatnik->Memo1->Lines.Lines(), std::vector<std::string>{"piąty zeszyt"});
        EXPECT_EQ(Notatnik->SpinEdit1->Value(), 5);
        EXPECT_EQ(Notatnik->Label1->Caption(), "Notes - zeszyt nr 5 - Zeszyt 5");
        Notatnik->SpinEdit1->SetValue(12);
        EXPECT_TRUE(Notatnik->RadioButtons[11]->Checked());
        EXPECT_FALSE(Notatnik->RadioButtons[4]->Checked());
        EXPECT_EQ(Notatnik->Edit1->Text(), "Zeszyt 12");
        Notatnik->Edit1->SetText("Obserwacje Marsa");
        Notatnik->CloseRequested();  // the close box
    });
    EXPECT_FALSE(Notatnik->Visible());
    EXPECT_EQ(folder.Get("PRIVATE/zesz1.txt"), "pierwsza notatka\r\n");
    EXPECT_EQ(office::NotebookTitles[12], "Obserwacje Marsa");
    EXPECT_NE(folder.Get("PRIVATE/zeszyty.txt").find("Obserwacje Marsa\r\n"), std::string::npos);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
