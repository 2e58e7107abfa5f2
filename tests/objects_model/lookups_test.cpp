// The Bayer, proper-name and pulsar look-ups with their lists, the constellation lists with
// the description memo and its save, and the constellation-centre GoTo.
#include "objects_window.h"
#include "core/moon_sun_altitude.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/tracking.h"

namespace {

// A bright-star line: position in columns 1-12 and 14-25, Bayer letter 89-91, constellation
// 95-97, name from 99.
std::string StarLine(const char* ra, const char* dec, const char* bayer, const char* constellation,
                     const std::string& name) {
    char head[32];
    std::snprintf(head, sizeof head, "%12s %12s", ra, dec);
    std::string line = head;
    line.resize(88, ' ');
    line += std::string(bayer) + "   " + constellation + " " + name;
    return line;
}

std::string StarFile() {
    return StarLine("0,139794", "29,090432", "Alp", "And", "Alpheratz") + "\r\n" +
           StarLine("18,615649", "38,783692", "Alp", "Lyr", "Vega") + "\r\n" +
           StarLine("1,162194", "35,620558", "Bet", "And", "Mirach") + "\r\n" +
           StarLine("2,064984", "42,329725", "Gam", "And", "almach") + "\r\n" +
           StarLine("5,919529", "7,407064", "Alp", "Ori", "") + "\r\n";
}

// A pulsar line: position in columns 1-23, name from 44.
std::string PulsarLine(const char* pos, const std::string& name) {
    std::string line = pos;
    line.resize(43, ' ');
    return line + name;
}

}  // namespace

class LookUps : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        folder.Put("cat_mis_65.txt", StarFile());
        folder.Put("cat_mis_65_eng.txt", StarFile());
        folder.Put("pulsary.txt", PulsarLine("05 34 31      +22 00 52", "J0534+2200  B0531+21   0,033") + "\r\n" +
                                      PulsarLine("08 35 20      -45 10 34", "J0835-4510  B0833-45   0,089") + "\r\n" +
                                      PulsarLine("19 09 47      -37 44 14", "J1909-3744") + "\r\n");
        for (int i = 1; i <= ConstellationCount; ++i) ConstellationAbbrevs[i].clear();
        ConstellationAbbrevs[1] = "And";
        ConstellationAbbrevs[2] = "Ori";
    }
};

TEST_F(LookUps, TheBayerSearchMatchesLetterAndConstellationWithCase) {
    controls::SetText("Edit13", "Alp");
    controls::SetText("Edit4", "And");
    w.Panel9Click();
    EXPECT_NEAR(CentreRA, 0.139794, 1e-12);
    EXPECT_NEAR(CentreDec, 29.090432, 1e-12);
    EXPECT_EQ(TargetTitle, "Alp And");
    EXPECT_EQ(BayerMode, 1);
    EXPECT_EQ(w.redraws, 1);
    const TView before = View();
    for (const char* letter : {"alp", "Al", "Alpha"}) {
        controls::SetText("Edit13", letter);
        w.Panel9Click();
        ExpectView(before);
    }
    EXPECT_EQ(w.redraws, 4);
}

TEST_F(LookUps, TheNameSearchFoldsLettersAndEndsOnTheLastMatch) {
    for (const char* fragment : {"veg", "VEGA", "Vega"}) {
        CentreRA = 0;
        controls::SetText("Edit33", fragment);
        w.Panel82Click();
        EXPECT_NEAR(CentreRA, 18.615649, 1e-12) << fragment;
    }
    EXPECT_EQ(StarNameMode, 1);
    // "Al" begins Alpheratz and almach: the later line wins.
    controls::SetText("Edit33", "Al");
    w.Panel82Click();
    EXPECT_NEAR(CentreRA, 2.064984, 1e-12);
    // Nothing begins so: the view stays.
    const TView before = View();
    controls::SetText("Edit33", "Zz");
    w.Panel82Click();
    ExpectView(before);
}

TEST_F(LookUps, TheNameListHoldsEveryNameBeginningWithTheFragment) {
    controls::SetLines("Memo3", {"earlier information"});
    controls::SetText("Edit33", "A");
    w.Edit33Change();
    const std::vector<std::string> expected = {"Alpheratz         ", "almach            "};
    EXPECT_EQ(controls::GetLines("ListBox9"), expected);
    EXPECT_EQ(controls::GetLines("Memo3"), expected);
    EXPECT_EQ(vcl::ReadAllLines("./rob2.txt"), expected);
    EXPECT_TRUE(controls::IsVisible("ListBox9"));
    // A chosen row goes into the field without its blanks; the list stays for the second
    // press of a double-click.
    w.selected["ListBox9"] = 1;
    w.ListBox9Click();
    EXPECT_EQ(controls::GetText("Edit33"), "almach");
    EXPECT_TRUE(controls::IsVisible("ListBox9"));
    // No row chosen: the field stays.
    w.selected["ListBox9"] = -1;
    w.ListBox9Click();
    EXPECT_EQ(controls::GetText("Edit33"), "almach");
    // A double-click on a row goes to that star, as the GoTo picture does, and the list hides.
    w.selected["ListBox9"] = 0;
    w.ListBox9DblClick();
    EXPECT_EQ(controls::GetText("Edit33"), "Alpheratz");
    EXPECT_EQ(TargetTitle, "Alpheratz");
    EXPECT_NEAR(CentreRA, 0.139794, 1e-6);
    EXPECT_FALSE(controls::IsVisible("ListBox9"));
    EXPECT_FALSE(controls::IsVisible("Panel330"));
}

TEST_F(LookUps, ThePulsarLookUpIsCaseSensitiveAndANonMatchLeavesTheView) {
    controls::SetText("Edit24", "J0");
    w.Edit24Change();
    const std::vector<std::string> expected = {"J0534+2200  ", "J0835-4510  "};
    EXPECT_EQ(controls::GetLines("ListBox8"), expected);
    controls::SetText("Edit24", "j0");
    w.Edit24Change();
    EXPECT_TRUE(controls::GetLines("ListBox8").empty());

    controls::SetText("Edit24", "J0534");
    w.Panel36Click();
    EXPECT_NEAR(CentreRA, 5 + 34 / 60.0L + 31 / 3600.0L, 1e-12);
    EXPECT_NEAR(CentreDec, 22 + 52 / 3600.0L, 1e-12);
    EXPECT_EQ(ShowPulsars, 1);
    // The last match of "J" is the short line at the end, in the south.
    controls::SetText("Edit24", "J");
    w.Panel36Click();
    EXPECT_NEAR(CentreDec, -(37 + 44 / 60.0L + 14 / 3600.0L), 1e-12);
    // A row chosen from the list goes into the field as it is, blanks included.
    controls::SetText("Edit24", "J0");
    w.Edit24Change();
    w.selected["ListBox8"] = 1;
    w.ListBox8Click();
    EXPECT_EQ(controls::GetText("Edit24"), "J0835-4510  ");
    w.Panel36Click();
    EXPECT_NEAR(CentreDec, -(45 + 10 / 60.0L + 34 / 3600.0L), 1e-12);
    // No match: the view stays (whatever the earlier work left in DrawnObjectRA/Dec).
    const TView before = View();
    DrawnObjectRA = 3;
    DrawnObjectDec = 3;
    controls::SetText("Edit24", "j");
    w.Panel36Click();
    ExpectView(before);
    EXPECT_EQ(w.redraws, 4);
}

TEST_F(LookUps, TheDescriptionIsSavedWhereItWasLoadedFrom) {
    folder.Put("gwiazdozbiory/gw_And.txt", "Andromeda\r\nline two\r\n");
    folder.Put("gwiazdozbiory/gw_Ori.txt", "Orion\r\n");
    controls::SetLines("ListBox2", {"And", "Ori", "Xyz", "../x"});
    w.selected["ListBox2"] = 0;
    w.ListBox2Click();
    EXPECT_EQ(controls::GetText("Edit84"), "And");
    EXPECT_EQ(controls::GetText("Edit4"), "And");
    EXPECT_TRUE(controls::IsVisible("Memo17"));
    EXPECT_EQ(controls::GetLines("Memo17"), (std::vector<std::string>{"Andromeda", "line two"}));
    // Typing another abbreviation between loading and saving does not move the save.
    controls::SetText("Edit84", "Ori");
    w.Edit84Change();
    EXPECT_EQ(controls::GetText("Edit4"), "Ori");
    EXPECT_EQ(controls::GetText("Edit85"), "Ori");
    controls::SetLines("Memo17", {"Andromeda, corrected"});
    w.Memo17DblClick();
    EXPECT_FALSE(controls::IsVisible("Memo17"));
    EXPECT_EQ(folder.Get("gwiazdozbiory/gw_And.txt"), "Andromeda, corrected\r\n");
    EXPECT_EQ(folder.Get("gwiazdozbiory/gw_Ori.txt"), "Orion\r\n");

    // Texts that are not one of the 88 read and write nothing.
    folder.Put("gwiazdozbiory/gw_Xyz.txt", "not a constellation\r\n");
    for (int row : {2, 3}) {
        w.selected["ListBox2"] = row;
        w.ListBox2Click();
        EXPECT_TRUE(controls::GetLines("Memo17").empty());
        controls::SetLines("Memo17", {"typed"});
        w.Memo17DblClick();
    }
    EXPECT_EQ(folder.Get("gwiazdozbiory/gw_Xyz.txt"), "not a constellation\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "gwiazdozbiory/gw_../x.txt"));

    // A failed load saves nothing back.
    std::filesystem::remove(folder.path() / "gwiazdozbiory/gw_Ori.txt");
    w.selected["ListBox2"] = 1;
    EXPECT_THROW(w.ListBox2Click(), vcl::EInOutError);
    EXPECT_TRUE(controls::IsVisible("Memo17"));
    controls::SetLines("Memo17", {"typed"});
    w.Memo17DblClick();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "gwiazdozbiory/gw_Ori.txt"));

    // In English the fields are filled and the description is not shown.
    UiLanguage = "english";
    controls::SetVisible("Memo17", false);
    w.selected["ListBox2"] = 0;
    w.ListBox2Click();
    EXPECT_EQ(controls::GetText("Edit4"), "And");
    EXPECT_FALSE(controls::IsVisible("Memo17"));
}

TEST_F(LookUps, TheConstellationCentreComesFromItsCentreFile) {
    folder.Put("gw_Ori_ob.txt", "Orion\r\nOrion\r\nOri\r\nN\r\n6,68\r\n5,624\r\n1,71\r\n");
    folder.Put("gw_Ant_ob.txt", "Pompa\r\nAntlia\r\nAnt\r\nS\r\n32,1\r\n10,2\r\n1,71\r\n");
    ConstellationAbbrevs[3] = "Ant";
    TrackTarget = 1;
    controls::SetVisible("Memo17", true);
    controls::SetText("Edit84", "Ori");
    w.Panel5Click();
    EXPECT_NEAR(CentreRA, 5.624, 1e-12);
    EXPECT_NEAR(CentreDec, 6.68, 1e-12);
    EXPECT_EQ(TrackTarget, 0);
    EXPECT_FALSE(controls::IsVisible("Memo17"));
    EXPECT_EQ(w.redraws, 1);
    controls::SetText("Edit84", "Ant");
    w.Panel5Click();
    EXPECT_NEAR(CentreDec, -32.1, 1e-12);
    // Not one of the 88, or no file: the view stays, and the tracking it ended is drawn
    // ended (its line on the map goes), one redraw each.
    const TView before = View();
    folder.Put("gw_Xyz_ob.txt", "X\r\nX\r\nXyz\r\nN\r\n1\r\n1\r\n1\r\n");
    int redraws = w.redraws;
    for (const char* text : {"Xyz", "../gw_Ori", "And"}) {
        TrackTarget = 1;
        controls::SetText("Edit84", text);
        w.Panel5Click();
        ExpectView(before);
        EXPECT_EQ(TrackTarget, 0) << text;
        EXPECT_EQ(w.redraws, ++redraws) << text;
    }
}
