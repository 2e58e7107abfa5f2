/*
 * Drives the site controls through one full pass against files in a temporary folder: fill the
 * list, pick a site by double click, open the editor, change the text and save. The window fixture
 * joins the form, the astro interface and the appearance code, so the test acts through controls
 * and then checks globals, control text and the written file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "appearance/model/appearance_part.h"
#include "appearance/model/sites.h"
#include "appearance/site_controls.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/testing.h"

namespace {

// A main window carrying the site commands and their controls.
class SiteWindow : public vcl::TForm, public TCelvoAstro, public TCelvoAppearance {
public:
    SiteWindow() {
        SetAstro(this);
        SetBounds(0, 0, 1000, 700);
        settings = new vcl::TPanel(this);
        settings->SetBounds(0, 0, 900, 600);
        sites = std::make_unique<TSiteControls>(this, settings, *this);
    }
    ~SiteWindow() override {
        // The controls go first, while the form, the settings panel and the SetAstro registration
        // they were built with are still in place.
        sites.reset();
        SetAstro(nullptr);
    }
    int ListBox13ItemIndex() override { return sites->ListBox13->ItemIndex(); }
    void PlaceSiteEditor() override { sites->PlaceEditor(); }
    vcl::TPanel* settings = nullptr;
    std::unique_ptr<TSiteControls> sites;
};

TEST(SiteControls, ChooseEditAndSaveASite) {
    TempProgramFolder folder;
    // Each file has ten lines: the name at index 0, two blanks at 7 and 8, and a horizon point at
    // 9.
    for (int n = 1; n <= SiteFileCount; ++n)
        folder.Put(SiteFileName(n).substr(2), "Site " + std::to_string(n) +
                                                  "\r\nN\r\n21\r\n52\r\n1\r\n0\r\nK\r\n\r\n\r\n+000 05\r\n");
    folder.Put("hor_edit_pol.txt", "Pomoc\r\n");
    UiLanguage = "polski";
    SiteWindow w;
    FillSiteChoiceFromSiteFiles();
    Controls().SetLines("ListBox13", SiteChoiceItems);
    EXPECT_EQ(w.sites->ListBox13->Count(), 99);
    w.sites->Panel207->Show();
    w.sites->ListBox13->SetItemIndex(4);
    w.sites->ListBox13->OnDblClick();
    // List rows count from 0 and sites from 1, so row 4 selects site 5.
    EXPECT_EQ(CurrentHorizonNumber, 5);
    EXPECT_FALSE(w.sites->Panel207->Visible());
    EXPECT_EQ(Controls().GetText("Label226"), "Site 5");

    w.Panel212Click();  // "Edycja"
    EXPECT_TRUE(w.sites->Memo8->Visible());
    EXPECT_TRUE(w.sites->Label337->Visible());
    EXPECT_EQ(w.sites->Memo13->Lines.Lines(), std::vector<std::string>{"Pomoc"});
    auto lines = w.sites->Memo8->Lines.Lines();
    // Must be an ASSERT, since lines[0] is written next.
    ASSERT_EQ(lines.size(), 10u);
    lines[0] = "Ogród";
    lines.push_back("");
    lines.push_back("+090 10");
    w.sites->Memo8->Lines.Assign(lines);
    w.sites->Label337->Click();  // save
    EXPECT_FALSE(w.sites->Memo8->Visible());
    EXPECT_FALSE(w.sites->Memo13->Visible());
    EXPECT_EQ(w.sites->ListBox13->Items.Strings(4), "Ogród");
    // The nine lines before the first point and the blank added between the points are absent
    // here.
    EXPECT_EQ(folder.Get("horizon.txt"), "+000 05\r\n+090 10\r\n");
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
}

}  // namespace
