// The GoTo panels on a real window: the icon panel opening one sub-panel at a time, a
// Messier number typed and its picture clicked, and a constellation chosen from its list in
// both languages.
#include <gtest/gtest.h>

#include "appearance/model/language.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "objects/objects_part.h"
#include "shell/celvo_controls.h"
#include "state/deep_sky.h"
#include "state/globals.h"
#include "state/text_catalogues.h"
#include "tests/gui/events.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "state/user_list.h"
#include "vcl/runtime/textfile.h"

#include <QListWidget>
#include "vcl/gui/testing.h"

namespace {

class TObjectsTestWindow : public vcl::TForm, public TCelvoAstro, public TCelvoObjects {
public:
    int redraws = 0;
    TObjectsTestWindow() : TCelvoObjects(static_cast<vcl::TForm&>(*this)), controls_(*this) {
        SetAstro(this);
        SetControls(&controls_);
        SetBounds(0, 0, 1280, 800);
    }
    ~TObjectsTestWindow() override {
        SetControls(nullptr);
        SetAstro(nullptr);
    }
    void Redraw() override { ++redraws; }

private:
    TCelvoControls controls_;
};

QPoint Middle(vcl::TControl* c) { return QPoint(c->Width() / 2, c->Height() / 2); }

void ClickOn(vcl::TWinControl* parent, const std::string& name) {
    for (vcl::TControl* c : parent->Controls())
        if (c->Name == name) return guitest::Click(c->Widget(), Middle(c));
    FAIL() << name;
}

class ObjectsPart : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        appearance::SetBodyNames(UiLanguage == "english");
        window = std::make_unique<TObjectsTestWindow>();
        window->Show();
    }
    void TearDown() override { window.reset(); }
    TempProgramFolder folder;
    std::unique_ptr<TObjectsTestWindow> window;
};

TEST_F(ObjectsPart, TheIconPanelOpensEachSubPanelAndHidesTheOthers) {
    window->Panel317->Show();
    const struct {
        const char* icon;
        vcl::TPanel* shows;
    } icons[] = {{"Image139", window->Panel324}, {"Image140", window->Panel325}, {"Image141", window->Panel327},
                 {"Image142", window->Panel329}, {"Image143", window->Panel330}, {"Image148", window->Panel331},
                 {"Image144", window->Panel332}, {"Image145", window->Panel332}, {"Image401", window->Panel332}};
    vcl::TPanel* const panels[] = {window->Panel324, window->Panel325, window->Panel327, window->Panel329,
                                   window->Panel330, window->Panel331, window->Panel332};
    for (const auto& icon : icons) {
        ClickOn(window->Panel317, icon.icon);
        for (vcl::TPanel* p : panels) EXPECT_EQ(p->Visible(), p == icon.shows) << icon.icon << " " << p->Name;
    }
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
    ClickOn(window->Panel317, "Image217");
    EXPECT_FALSE(window->Panel317->Visible());
}

TEST_F(ObjectsPart, AMessierNumberTypedAndItsPictureClickedCentresTheObject) {
    MessierPositions[31] = {0.7123, 41.269};
    window->Panel317->Show();
    ClickOn(window->Panel317, "Image144");
    window->Edit3->SetText("31");
    ClickOn(window->Panel332, "Image195");
    EXPECT_EQ(CentreRA, 0.7123);
    EXPECT_EQ(CentreDec, 41.269);
    EXPECT_EQ(TargetTitle, "Messier M31");
    EXPECT_EQ(window->redraws, 1);
    EXPECT_FALSE(window->Panel332->Visible());
    EXPECT_FALSE(window->Panel317->Visible());
    // A letter in the number: the edit back to "1", the view kept, no error box.
    window->Edit3->SetText("3l");
    ClickOn(window->Panel332, "Image195");
    EXPECT_EQ(window->Edit3->Text(), "1");
    EXPECT_EQ(CentreRA, 0.7123);
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
}

TEST_F(ObjectsPart, AConstellationChosenInPolishShowsItsDescriptionInEnglishNot) {
    for (int i = 1; i <= ConstellationCount; ++i) ConstellationAbbrevs[i].clear();
    ConstellationAbbrevs[1] = "And";
    ConstellationAbbrevs[2] = "Ant";
    folder.Put("gwiazdozbiory/gw_And.txt", "Andromeda - gwiazdozbi\xF3r\r\n");
    window->ListBox2->Items.Clear();
    window->ListBox2->Items.Add("And");
    window->ListBox2->Items.Add("Ant");
    window->Panel327->Show();
    window->ListBox2->UserSelected(0);
    EXPECT_EQ(window->Edit84->Text(), "And");
    EXPECT_EQ(window->Edit4->Text(), "And");
    EXPECT_EQ(window->Edit85->Text(), "And");
    EXPECT_TRUE(window->Memo17->Visible());
    EXPECT_EQ(window->Memo17->Text(), "Andromeda - gwiazdozbiór");
    window->Memo17->Hide();
    UiLanguage = "english";
    window->ListBox2->UserSelected(1);
    EXPECT_EQ(window->Edit4->Text(), "Ant");
    EXPECT_FALSE(window->Memo17->Visible());
}

TEST_F(ObjectsPart, AGalaxyClusterPickedFromItsListIsCentred) {
    std::string line = "  GALCL  12 268+12 43  ";
    line += "Gromada w Pannie";
    line.resize(60, ' ');
    folder.Put("gromady_galaktyk.txt", line + "gromada galaktyk; Vir\r\n");
    window->ListBox34->Items.Clear();
    window->ListBox34->Items.Add(line.substr(23, 26));
    window->Panel317->Show();
    window->Panel376->Show();
    window->ListBox34->UserSelected(0);
    EXPECT_EQ(window->Edit93->Text(), "Gromada w Pannie          ");
    ClickOn(window->Panel376, "Image322");
    EXPECT_NEAR(CentreRA, 12 + 26 / 60.0 + 8 / 600.0, 1e-9);
    EXPECT_NEAR(CentreDec, 12 + 43 / 60.0, 1e-9);
    EXPECT_FALSE(window->Panel376->Visible());
    EXPECT_FALSE(window->Panel317->Visible());
}

// A double click on a row of a list box, as the mouse gives it.
void DoubleClickRow(vcl::TListBox* list, int row) {
    list->Flush();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    guitest::DoubleClick(widget->viewport(), widget->visualItemRect(widget->item(row)).center());
}

TEST_F(ObjectsPart, AnInformationLineDoubleClickedJoinsTheUserListAtItsPlace) {
    userlist::ForgetSavedUserList();
    vcl::test::Errors().entries.clear();
    folder.Put("user_list.txt", " Messier: M31\r\n Zmienna: R And\r\n");
    window->ListBox11->Items.Assign(std::vector<std::string>{" Zmienna: R And", " Messier: M31"});
    window->ListBox12->Items.Assign(std::vector<std::string>{" Gwiazda:  18,615649000  38,78369200", " NGC 6543  PLNNB"});
    window->Panel127->Show();
    DoubleClickRow(window->ListBox12, 1);
    const std::vector<std::string> expected = {" Messier: M31", " NGC 6543  PLNNB", " Zmienna: R And"};
    EXPECT_EQ(window->ListBox11->Items.Lines(), expected);
    EXPECT_EQ(vcl::ReadAllLines("./user_list.txt"), expected);
    EXPECT_FALSE(window->Panel127->Visible());
    EXPECT_EQ(window->redraws, 1);
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
}

TEST_F(ObjectsPart, ATypedObjectIsAddedFromTheEntryPanel) {
    userlist::ForgetSavedUserList();
    vcl::test::Errors().entries.clear();
    window->ListBox11->Items.Assign(std::vector<std::string>{" NGC 6543  PLNNB", " Star   :  5,919529"});
    window->Panel106->Show();
    ClickOn(window->Panel106, "Panel265");
    EXPECT_FALSE(window->Panel106->Visible());
    ASSERT_TRUE(window->Panel266->Visible());
    const auto edit = [&](const char* name) {
        for (vcl::TControl* c : window->Panel266->Controls())
            if (c->Name == name) return static_cast<vcl::TEdit*>(c);
        ADD_FAILURE() << name;
        return static_cast<vcl::TEdit*>(nullptr);
    };
    edit("Edit59")->SetText("Moja gwiazda");
    edit("Edit66")->SetText("7.25");
    edit("Edit67")->SetText("-5,5");
    ClickOn(window->Panel266, "Panel268");
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
    const std::vector<std::string> expected = {" NGC 6543  PLNNB", " Obiekt:   7,250000000  -5,50000000  Moja gwiazda",
                                               " Star   :  5,919529"};
    EXPECT_EQ(window->ListBox11->Items.Lines(), expected);
    EXPECT_EQ(vcl::ReadAllLines("./user_list.txt"), expected);
    EXPECT_EQ(edit("Edit66")->Text(), " 7,250000000");
    EXPECT_FALSE(window->Panel266->Visible());
    EXPECT_TRUE(window->Panel106->Visible());

    // With the chart label switch on and no label file: the error box names the file and the
    // list stays as it was.
    for (vcl::TControl* c : window->Panel266->Controls())
        if (c->Name == "CheckBox82") static_cast<vcl::TCheckBox*>(c)->SetChecked(true);
    window->Panel266->Show();
    ClickOn(window->Panel266, "Panel268");
    ASSERT_EQ(vcl::test::Errors().entries.size(), 1u);
    EXPECT_NE(vcl::test::Errors().entries[0].message.find("NGC_Messier_IC_tot.txt"), std::string::npos);
    EXPECT_EQ(window->ListBox11->Items.Lines(), expected);
}

}  // namespace
