#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "appearance/model/colours.h"
#include "appearance/model/sites.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/model/control_store.h"
#include "shell/model/shell_globals.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"

namespace {

// The window as the commands see it: counts redraws, keeps captions, chooses list lines.
class FakeWindow : public TCelvoAstro, public TCelvoAppearance {
public:
    FakeWindow() { SetAstro(this); }
    ~FakeWindow() override { SetAstro(nullptr); }
    void Redraw() override { ++redraws; }
    void DropStayOnTop() override { ++dropped; }
    int ListBox13ItemIndex() override { return selected; }
    int redraws = 0, dropped = 0, selected = -1;
};

std::string ColourLines(int base) {
    std::string s;
    for (int k = 1; k <= 200; ++k) s += std::to_string(base + k) + "\r\n";
    return s;
}

std::string SiteText(const std::string& description, const std::string& longitude,
                     const std::string& passLink) {
    return description + "\r\nName " + description + "\r\n" + longitude +
           "\r\n50.5\r\n1\r\n0\r\nKEY\r\n" + passLink + "\r\n\r\n+000 10\r\n";
}

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        folder.Put("colours.txt", ColourLines(1000));
        folder.Put("colours_to_print.txt", ColourLines(3000));
        for (int n = 1; n <= SiteFileCount; ++n)
            folder.Put(SiteFileName(n).substr(2), SiteText("Site " + std::to_string(n), "-19.5", n == 2 ? "https://p" : ""));
        folder.Put("hor_edit_pol.txt", "Pomoc\r\n");
        UiLanguage = "polski";
        PrinterColoursActive = 0;
        ColourSet = 1;
        AlwaysNightSky = 0;
        CurrentHorizonNumber = 1;
        SiteChoiceShowsRecords = false;
        SiteSlotHorizon = {};
    }
    TempProgramFolder folder;
    FakeWindow window;
};

TEST_F(Commands, PrintSwitchShowsPrintColoursOverANightSkyAndBack) {
    window.Image232Click();
    EXPECT_EQ(PrinterColoursActive, 1);
    EXPECT_EQ(ColourTable[1], 3001);
    EXPECT_EQ(Controls().GetText("Label268"), "Kolory do druku");
    EXPECT_EQ(AlwaysNightSky, 0);
    EXPECT_EQ(window.redraws, 1);
    window.Image232Click();
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(ColourTable[1], 1001);
    EXPECT_EQ(Controls().GetText("Label268"), "Kolory Mapy");
    EXPECT_EQ(window.redraws, 2);
    // A missing print file: the error ends the command, nothing else changes.
    std::filesystem::remove(folder.path() / "colours_to_print.txt");
    EXPECT_THROW(window.Image232Click(), vcl::EInOutError);
    EXPECT_EQ(PrinterColoursActive, 0);
    EXPECT_EQ(AlwaysNightSky, 0);
    EXPECT_EQ(ColourTable[1], 1001);
}

TEST_F(Commands, LoadAndSaveEndWithTheEditorShown) {
    UiLanguage = "english";
    window.Panel215Click();
    EXPECT_EQ(Controls().GetText("Label268"), "Printer colours");
    EXPECT_TRUE(Controls().IsVisible("Panel117"));
    EXPECT_EQ(window.redraws, 1);
    AlwaysNightSky = 1;
    EXPECT_TRUE(window.MapPressLeavesPrintColours());
    EXPECT_EQ(ColourTable[1], 1001);
    EXPECT_EQ(ActiveColourFile(), "./colours.txt");
}

TEST_F(Commands, SiteStepsFillTheSettingsPanel) {
    window.Panel124Click();  // NEXT
    TControls& c = Controls();
    EXPECT_EQ(c.GetText("Panel122"), "2");
    for (const char* label : {"Label226", "Label602", "Label705"}) EXPECT_EQ(c.GetText(label), "Site 2");
    EXPECT_EQ(c.GetText("Edit34"), "Name Site 2");
    EXPECT_EQ(c.GetText("Edit7"), "19,5");
    EXPECT_EQ(c.GetText("Panel91"), "W");
    EXPECT_EQ(c.GetText("Edit6"), "50,5");
    EXPECT_EQ(c.GetText("Panel90"), "N");
    EXPECT_TRUE(ControlStore().Enabled["Button118"]);
    EXPECT_FALSE(ControlStore().Enabled["Button143"]);
    EXPECT_EQ(window.redraws, 0);  // a site change does not redraw
    // A missing file: the number box shows the number stepped to, the rest stays.
    std::filesystem::remove(folder.path() / "hor_07.txt");
    CurrentHorizonNumber = 2;
    EXPECT_THROW(window.Label589Click(), vcl::EInOutError);  // +5
    EXPECT_EQ(c.GetText("Panel122"), "7");
    EXPECT_EQ(c.GetText("Label226"), "Site 2");
    // Slots: remember and set again.
    window.Image353Click();  // remember into slot 4 (number 7, caption of Label226)
    EXPECT_EQ(c.GetText("Panel420"), "Site 2");
    CurrentHorizonNumber = 3;
    EXPECT_THROW(window.Image342Click(), vcl::EListError);  // slot 1 holds no file number
    EXPECT_EQ(CurrentHorizonNumber, 3);
}

TEST_F(Commands, SiteChoiceAndEditor) {
    FillSiteChoiceFromSiteFiles();
    window.selected = -1;
    window.ListBox13DblClick();
    EXPECT_EQ(CurrentHorizonNumber, 1);
    Controls().SetVisible("Panel207", true);
    window.selected = 9;
    window.ListBox13DblClick();
    EXPECT_EQ(CurrentHorizonNumber, 10);
    EXPECT_FALSE(Controls().IsVisible("Panel207"));
    EXPECT_EQ(Controls().GetText("Label226"), "Site 10");

    window.Panel212Click();  // "Edycja" of file 10
    EXPECT_EQ(Controls().GetLines("Memo13"), std::vector<std::string>{"Pomoc"});
    EXPECT_TRUE(Controls().IsVisible("Memo8"));
    auto text = Controls().GetLines("Memo8");
    ASSERT_EQ(text.size(), 10u);
    text[0] = "Balkon";
    text.insert(text.begin() + 9, "");
    Controls().SetLines("Memo8", text);
    window.Memo8DblClick();
    EXPECT_EQ(Controls().GetLines("Memo8").size(), 10u);
    EXPECT_FALSE(Controls().IsVisible("Memo8"));
    EXPECT_EQ(Controls().GetText("Label226"), "Balkon");
    EXPECT_EQ(Controls().GetLines("ListBox13")[9], "Balkon");
}

TEST_F(Commands, LocationPageOpensTheAddress) {
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    Controls().SetText("Edit7", "21.0 E");
    Controls().SetText("Panel91", "E");
    Controls().SetText("Edit6", "52,25");
    Controls().SetText("Panel90", "N");
    window.Image113Click();
    vcl::SetOpener(nullptr);
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "open");
    EXPECT_EQ(opener.calls[0].target,
              std::string(PassSiteLocationPage) + "?lat=52.25&lng=21&loc=Unspecified&alt=0&tz=CET");
    EXPECT_EQ(Controls().GetText("Edit7"), "21,0");
    EXPECT_EQ(window.dropped, 1);
}

}  // namespace
