// The GoTo panels on a real window: the icon panel opening one sub-panel at a time, a
// Messier number typed and its picture clicked, and a constellation chosen from its list in
// both languages.
#include <gtest/gtest.h>

#include <algorithm>

#include "appearance/model/language.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "objects/objects_part.h"
#include "skymap/window_controls.h"
#include "state/deep_sky.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "state/text_catalogues.h"
#include "tests/gui/events.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "state/user_list.h"
#include "vcl/runtime/textfile.h"

#include <QListWidget>
#include "vcl/gui/testing.h"
#include "state/control_store.h"
#include "tests/runtime/recorded_commands.h"

namespace {

// A real form that is at once the astronomy object and the objects part under test. TForm has to
// stay the first base: bases are built in the order they are declared, and TCelvoObjects receives
// a reference to the form in its constructor.
class TObjectsTestWindow : public vcl::TForm, public TCelvoAstro, public TCelvoObjects {
public:
    int redraws = 0;
    TObjectsTestWindow() : TCelvoObjects(static_cast<vcl::TForm&>(*this)), controls_(*this) {
        SetAstro(this);
        SetControls(&controls_);
        SetBounds(0, 0, 1280, 800);
    }
    // The pointers registered in the constructor are withdrawn here, while controls_ still exists,
    // because members are destroyed after this body has run. Otherwise the next test could reach a
    // destroyed window.
    ~TObjectsTestWindow() override {
        SetControls(nullptr);
        SetAstro(nullptr);
    }
    void Redrawn() { ++redraws; }

private:
    TWindowControls controls_;
    // The lambda captures this, so the command must not outlive the window; as a member it cannot.
    // The counter lets a test tell one redraw from none or from several.
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

// The point is relative to the control's own top left corner, which is what a click sent to that
// control's widget needs.
QPoint Middle(vcl::TControl* c) { return QPoint(c->Width() / 2, c->Height() / 2); }

// Looks through the direct children of parent, not deeper. A missing name is recorded as a failure
// and gives null, so the caller has to check before using the result.
vcl::TControl* Child(vcl::TWinControl* parent, const std::string& name) {
    for (vcl::TControl* c : parent->Controls())
        if (c->Name == name) return c;
    ADD_FAILURE() << name;
    return nullptr;
}

// FAIL() returns from this helper and not from the calling test, so the test goes on after a
// missing control and its later checks may fail as well.
void ClickOn(vcl::TWinControl* parent, const std::string& name) {
    for (vcl::TControl* c : parent->Controls())
        if (c->Name == name) return guitest::Click(c->Widget(), Middle(c));
    FAIL() << name;
}

// The temporary folder is a member and so exists before SetUp makes the window; TearDown destroys
// the window first, while the folder is still there.
class ObjectsPart : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeControlGlobals();
        // The language is a global that some tests below leave at "english", so it is set again
        // for each test, before the window is made, and the body names are brought in line with
        // it.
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
    // The panels are not closed between clicks, so each pass also proves that the panel opened by
    // the previous icon has gone, except where two icons in a row share Panel332.
    for (const auto& icon : icons) {
        ClickOn(window->Panel317, icon.icon);
        for (vcl::TPanel* p : panels) EXPECT_EQ(p->Visible(), p == icon.shows) << icon.icon << " " << p->Name;
    }
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
    ClickOn(window->Panel317, "Image217");
    EXPECT_FALSE(window->Panel317->Visible());
}

TEST_F(ObjectsPart, AMessierNumberTypedAndItsPictureClickedCentresTheObject) {
    // The table is indexed by the Messier number itself, with right ascension in hours and
    // declination in degrees.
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
    // The abbreviations are a global table counted from 1; emptying it first keeps entries of
    // other tests out of the two set here.
    for (int i = 1; i <= ConstellationCount; ++i) ConstellationAbbrevs[i].clear();
    ConstellationAbbrevs[1] = "And";
    ConstellationAbbrevs[2] = "Ant";
    // The file holds ó as the single byte F3 and ends its line with CRLF, while the memo is
    // expected to show UTF-8 text without the line end, so this covers both conversions.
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
    // Hidden by hand, so that the last check cannot be answered by the state the Polish choice
    // left behind.
    window->Memo17->Hide();
    UiLanguage = "english";
    window->ListBox2->UserSelected(1);
    EXPECT_EQ(window->Edit4->Text(), "Ant");
    EXPECT_FALSE(window->Memo17->Visible());
}

TEST_F(ObjectsPart, AGalaxyClusterPickedFromItsListIsCentred) {
    // The record has fixed columns: the coordinates fill the first 23 characters, the name the
    // next 26, and the description starts at column 60. The padding to 60 is therefore part of the
    // format, and the list shows just the name field with its trailing blanks.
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
    // The field "12 268" means 12 h 26.8 min, the last digit being tenths of a minute. 8 tenths of
    // a minute are 8/600 h, so the result is 12.44667 h; "+12 43" gives 12.71667 degrees.
    EXPECT_NEAR(CentreRA, 12 + 26 / 60.0 + 8 / 600.0, 1e-9);
    EXPECT_NEAR(CentreDec, 12 + 43 / 60.0, 1e-9);
    EXPECT_FALSE(window->Panel376->Visible());
    EXPECT_FALSE(window->Panel317->Visible());
}

// The search panel run through its title, and through the title of another part's panel
// that binds to it once made.
TEST_F(ObjectsPart, TheTextSearchForM31FillsThePanelFromItsTitleAndFromAnotherPanelsTitle) {
    // These sources are present but empty, so that a hit can come only from the two files filled
    // in below.
    for (const char* f : {"konstelacje.txt", "cat_mis_65.txt", "mess_2000_new.txt", "astro_slownik.txt",
                          "ngc_opisy_pol.txt", "ic_opisy_pol.txt", "asteryzmy_pol.txt", "gromady_galaktyk.txt",
                          "caldwell.txt"})
        folder.Put(f, "");
    // Each constellation gets an abbreviation that matches a file made on the next line, C1 with
    // gw_C1.txt and so on.
    for (int i = 1; i <= ConstellationCount; ++i) ConstellationAbbrevs[i] = "C" + std::to_string(i);
    for (int i = 1; i <= ConstellationCount; ++i) folder.Put("gwiazdozbiory/gw_C" + std::to_string(i) + ".txt", "");
    // The asteroid names are another global that the search could match, so leftovers are cleared.
    for (int k = 1; k <= AsteroidNameCount; ++k) AsteroidNames[k].clear();
    folder.Put("messier_notes.txt", "M 30 - gromada kulista\r\nM 31 - Galaktyka Andromedy\r\n");
    folder.Put("PRIVATE/zesz2.txt", "Obejrzec M 31 przez lornetke\r\n");
    window->Panel3->Show();
    window->Panel340->Show();
    window->Edit86->SetText("M 31");
    ClickOn(window->Panel340, "Label514");
    const std::vector<std::string> lines = window->Memo14->Lines.Raw();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], " ODNAJDYWANIE SZUKANEJ FRAZY W TEKSTACH OPISÓW ");
    EXPECT_EQ(lines[2], " Messier: M 31 - Galaktyka Andromedy");
    // The notebook hit comes back in lower case, with its file zesz2 shown as zesz_02, and must
    // appear exactly once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "zesz_02  obejrzec m 31 przez lornetke"), 1);
    // The Messier file also has a line for M 30; its absence shows that the search picks single
    // lines and not the whole file.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("M 30") != l.npos; }),
              0);
    EXPECT_TRUE(window->Panel340->Visible());
    EXPECT_FALSE(window->Panel3->Visible());
    EXPECT_EQ(TextSearchActive, 1);
    EXPECT_TRUE(vcl::test::Errors().entries.empty());

    // The diary's title, made by its own part after this one, runs the same search.
    auto* diary = new vcl::TPanel(window.get());
    diary->SetBounds(0, 0, 200, 40);
    auto* title = new vcl::TLabel(diary);
    title->Name = "Label641";
    title->SetCaption("TERMINARZ");
    diary->Show();
    // The label must already exist under its name when the titles are bound, so this call comes
    // after the diary panel is complete.
    window->BindSearchTitles();
    // Emptied so that the lines read below can come only from the second search.
    window->Memo14->Clear();
    window->Edit86->SetText("Andromedy");
    guitest::Click(title->Widget(), Middle(title));
    const std::vector<std::string> again = window->Memo14->Lines.Raw();
    ASSERT_GE(again.size(), 3u);
    EXPECT_EQ(again[2], " Messier: M 31 - Galaktyka Andromedy");
}

// The light curve of a Mira star picked from its list: the shapes and labels in their pixels.
TEST_F(ObjectsPart, AMiraPickedFromItsListShowsItsLightCurve) {
    // Maximum 5,0, minimum 13,0, period 300 days falling for 0,4 of it; a maximum on 1 March
    // 2024 and today 75 days later, on the falling branch.
    std::string line = "R   Cnc";
    // The star's name field is 22 characters wide; the magnitudes, period, falling fraction and
    // date of maximum follow it at fixed places.
    line.resize(22, ' ');
    line += " 5,0 13,0 300,00 0,40     max   01.03.2024";
    const double max = static_cast<double>(CalendarJulianDay(2024, 3, 1, 0, 0, 0));
    // The Julian date and the date key describe the same day and are separate globals, so both are
    // set: 1 March plus 75 days is 15 May 2024.
    NowJD = max + 75;
    NowDateKey = "20240515";
    window->ListBox28->Items.Clear();
    window->ListBox28->Items.Add(line);
    window->ListBox28->Show();
    window->ListBox28->UserSelected(0);
    vcl::TPanel* panel = window->Panel341;
    ASSERT_TRUE(panel->Visible());
    // The pixels fit a plot starting at 40, 40 with 560 px for the 300 days and 400 px for the 8
    // magnitudes. Day 75 is 140 px along, hence Shape77 at 180, and 5 mag below maximum is 250 px
    // down, hence Shape78 at 290. The curve's marks are 56 px apart on the falling branch and 84
    // px on the rising one, the ratio of 0,4 to 0,6.
    const struct {
        const char* shape;
        int left, top;
    } shapes[] = {{"Shape77", 180, 40},  {"Shape78", 40, 290},  {"Shape81", 256, 432}, {"Shape82", 91, 135},
                  {"Shape83", 147, 235}, {"Shape84", 203, 335}, {"Shape85", 343, 335}, {"Shape86", 427, 235},
                  {"Shape87", 511, 135}, {"Shape88", 174, 282}};
    for (const auto& s : shapes) {
        vcl::TControl* c = Child(panel, s.shape);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Left(), s.left) << s.shape;
        EXPECT_EQ(c->Top(), s.top) << s.shape;
    }
    auto label = [&](const char* name) { return dynamic_cast<vcl::TLabel*>(Child(panel, name)); };
    EXPECT_EQ(label("Label517")->Caption(), "R   Cnc     P=300,00d     max   01.03.2024");
    EXPECT_EQ(label("Label521")->Caption(), " 5,0 mag");
    EXPECT_EQ(label("Label522")->Caption(), "13,0 mag");
    // The fall lasts 0,4 of 300 days, that is 120 days, and is taken as linear: 5,0 + 8,0 * 75 /
    // 120 = 10,0.
    EXPECT_EQ(label("Label523")->Caption(), "10,0 mag");
    EXPECT_EQ(label("Label523")->Top(), 296);
    EXPECT_EQ(label("Label518")->Caption(), "15-05-2024");
    EXPECT_EQ(label("Label518")->Left(), 186);
    EXPECT_EQ(label("Label524")->Caption(), "75 d");
    EXPECT_EQ(label("Label525")->Caption(), "225 d");
    EXPECT_EQ(label("Label519")->Caption(), "01-03-2024");
    // The next maximum, 300 days after 1 March 2024; the minimum below is 120 days after it, on 29
    // June.
    EXPECT_EQ(label("Label520")->Caption(), "26-12-2024");
    EXPECT_EQ(label("Label526")->Caption(), "29-06-2024");
    EXPECT_EQ(label("Label526")->Left(), 236);
    // Today's magnitude stands clear of the day counts, also shortly after a maximum, when
    // those stand at the left end of the brightness line.
    for (const int days : {75, 22, 5, 150, 295}) {
        SCOPED_TRACE(days);
        // The date key stays at 15 May here; that does not matter because the loop checks
        // positions and not the date captions.
        NowJD = max + days;
        window->ListBox28->UserSelected(0);
        const vcl::TControl* magnitude = label("Label523");
        const vcl::TControl* line = Child(panel, "Shape78");
        EXPECT_GE(magnitude->Left(), line->Left());
        EXPECT_LE(magnitude->Left() + magnitude->Width(), line->Left() + line->Width());
        for (const char* count : {"Label524", "Label525"}) {
            const vcl::TControl* c = label(count);
            // Two rectangles are apart when one ends before the other begins, across or down;
            // edges that just touch count as apart.
            const bool apart = c->Left() + c->Width() <= magnitude->Left() ||
                               magnitude->Left() + magnitude->Width() <= c->Left() ||
                               c->Top() + c->Height() <= magnitude->Top() ||
                               magnitude->Top() + magnitude->Height() <= c->Top();
            EXPECT_TRUE(apart) << count;
        }
    }
    // The close picture hides the curve and the list.
    ClickOn(panel, "Image247");
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(window->ListBox28->Visible());
    // Six selections and one closing click have been made by now, so picking a star does not
    // redraw the map and closing the panel does so once.
    EXPECT_EQ(window->redraws, 1);
}

TEST_F(ObjectsPart, TheCalculatorComputesFromItsFieldsAndAStepCountChangeClearsIt) {
    window->Panel210->Show();
    // One number has a plus sign and a comma, the other a point, so both ways of typing are
    // covered. With one step on each side the result lies midway between 2,5 and 3,5.
    window->Edit51->SetText("+2,5");
    window->Edit52->SetText("3.5");
    window->SpinEdit12->SetValue(1);
    window->SpinEdit13->SetValue(1);
    ClickOn(window->Panel210, "Panel211");
    EXPECT_EQ(window->Label334->Caption(), "Jasność =   3,00 mag  =  3,0 mag");
    window->SpinEdit13->SetValue(2);
    // A result worked out for the old step count must not stay on show beside the new one.
    EXPECT_EQ(window->Label334->Caption(), "Jasność =");
    window->Edit52->SetText("x");
    ClickOn(window->Panel210, "Panel211");
    EXPECT_EQ(window->Label334->Caption(), "Jasność = Błąd");
    ClickOn(window->Panel210, "Image240");
    EXPECT_FALSE(window->Panel210->Visible());
}

// A double click on a row of a list box, as the mouse gives it.
void DoubleClickRow(vcl::TListBox* list, int row) {
    list->Flush();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    guitest::DoubleClick(widget->viewport(), widget->visualItemRect(widget->item(row)).center());
}

TEST_F(ObjectsPart, AnInformationLineDoubleClickedJoinsTheUserListAtItsPlace) {
    // The saved list's memory and the recorded errors are shared by the whole process, so traces
    // of earlier tests are cleared before anything is counted.
    userlist::ForgetSavedUserList();
    vcl::test::Errors().entries.clear();
    folder.Put("user_list.txt", " Messier: M31\r\n Zmienna: R And\r\n");
    // The box starts in the opposite order to the file, so the expected result shows that the
    // lines end up sorted and the new one is not simply appended.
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
    // The new line begins with " Obiekt:", which sorts between " NGC" and " Star", so its place in
    // the middle proves the ordering.
    window->ListBox11->Items.Assign(std::vector<std::string>{" NGC 6543  PLNNB", " Star   :  5,919529"});
    window->Panel106->Show();
    ClickOn(window->Panel106, "Panel265");
    EXPECT_FALSE(window->Panel106->Visible());
    ASSERT_TRUE(window->Panel266->Visible());
    // Finds a field of the entry panel by name. The cast to TEdit is unchecked, so the name must
    // belong to an edit. The null at the end is cast as well, because a lambda without a stated
    // return type needs the same type in each return.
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
    // The typed 7.25 is written back to the field in the stored form, with nine decimals and a
    // leading blank to keep the width.
    EXPECT_EQ(edit("Edit66")->Text(), " 7,250000000");
    EXPECT_FALSE(window->Panel266->Visible());
    EXPECT_TRUE(window->Panel106->Visible());

    // With the chart label switch on and no label file: the error box names the file and the
    // list stays as it was.
    for (vcl::TControl* c : window->Panel266->Controls())
        if (c->Name == "CheckBox82") static_cast<vcl::TCheckBox*>(c)->SetChecked(true);
    // The successful entry above hid this panel, so it has to be shown again before its button can
    // be clicked.
    window->Panel266->Show();
    ClickOn(window->Panel266, "Panel268");
    ASSERT_EQ(vcl::test::Errors().entries.size(), 1u);
    EXPECT_NE(vcl::test::Errors().entries[0].message.find("NGC_Messier_IC_tot.txt"), std::string::npos);
    EXPECT_EQ(window->ListBox11->Items.Lines(), expected);
}

// The lines a list box shows on the screen.
std::vector<std::string> ShownLines(vcl::TListBox* list) {
    list->Flush();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    std::vector<std::string> shown;
    for (int row = 0; row < widget->count(); ++row) shown.push_back(widget->item(row)->text().toStdString());
    return shown;
}

// English shows the user list's decimals with points while the file keeps its commas: read,
// shown in English and saved, the file is the same byte for byte; a line added in English
// (typed or handed over from the information list, whose English lines have points) is
// stored with commas, which the Polish list shows, and a double click centres it in either
// language.
TEST_F(ObjectsPart, TheUserListShowsTheDecimalSignOfTheLanguageAndTheFileKeepsItsCommas) {
    userlist::ForgetSavedUserList();
    vcl::test::Errors().entries.clear();
    const std::string file =
        " Gwiazda:   5,919529000   7,40694400  alf Ori  0,45 mag\r\n"
        " Messier: M13   NGC 6205  16 41,7 +36 28  5,8 mag\r\n"
        " Zmienna: R Lep  C7,6e  5,5 - 11,7 mag, 1, 2\r\n";
    folder.Put("user_list.txt", file);
    const std::vector<std::string> stored = vcl::ReadAllLines("./user_list.txt");
    window->ListBox11->Items.Assign(stored);

    UiLanguage = "english";
    // Setting the language global does not by itself redraw the rows, so the list is told to show
    // them again; Items must stay unchanged, as checked below.
    window->ListBox11->ShowItemsAgain();
    const std::vector<std::string> english = {
        " Gwiazda:   5.919529000   7.40694400  alf Ori  0.45 mag",
        " Messier: M13   NGC 6205  16 41.7 +36 28  5.8 mag",
        " Zmienna: R Lep  C7,6e  5.5 - 11.7 mag, 1, 2"};  // a designation and a list keep their commas
    EXPECT_EQ(ShownLines(window->ListBox11), english);
    EXPECT_EQ(window->ListBox11->Items.Lines(), stored);
    window->Panel106->Show();
    ClickOn(window->Panel106, "Panel109");  // "Save and EXIT"
    // The raw file is compared here, line ends included, which a comparison of the split lines
    // would not cover.
    EXPECT_EQ(folder.Get("user_list.txt"), file);

    // Typed in English: the fields show points, the file gets commas.
    window->Panel106->Show();
    ClickOn(window->Panel106, "Panel265");
    const auto edit = [&](const char* name) {
        for (vcl::TControl* c : window->Panel266->Controls())
            if (c->Name == name) return static_cast<vcl::TEdit*>(c);
        ADD_FAILURE() << name;
        return static_cast<vcl::TEdit*>(nullptr);
    };
    for (const char* name : {"Edit62", "Edit65", "Edit66", "Edit67", "Edit113"})
        EXPECT_EQ(edit(name)->Text().find(','), std::string::npos) << name << " " << edit(name)->Text();
    edit("Edit59")->SetText("Vega 0.03 mag");
    edit("Edit66")->SetText("18.615649");
    // The declination is typed with a comma although the language is English, and the right
    // ascension with a point; both must be accepted.
    edit("Edit67")->SetText("38,783692");
    ClickOn(window->Panel266, "Panel268");
    EXPECT_EQ(edit("Edit66")->Text(), "18.615649000");
    EXPECT_EQ(edit("Edit67")->Text(), " 38.78369200");

    // Handed over from the information list shown in English.
    window->ListBox12->Items.Assign(std::vector<std::string>{" NGC 6543  PLNNB  17 58.6 +66 38  8.1 mag"});
    window->Panel127->Show();
    DoubleClickRow(window->ListBox12, 0);

    // The word at the start of a typed line follows the language at the time of entry, so "
    // Object:" is stored here where the Polish test above got " Obiekt:". It still sorts between "
    // NGC" and " Zmienna".
    const std::vector<std::string> saved = {stored[0], stored[1], " NGC 6543  PLNNB  17 58,6 +66 38  8,1 mag",
                                            " Object:  18,615649000  38,78369200  Vega 0,03 mag", stored[2]};
    EXPECT_EQ(window->ListBox11->Items.Lines(), saved);
    EXPECT_EQ(vcl::ReadAllLines("./user_list.txt"), saved);
    EXPECT_EQ(ShownLines(window->ListBox11)[3], " Object:  18.615649000  38.78369200  Vega 0.03 mag");
    EXPECT_EQ(ShownLines(window->ListBox11)[2], " NGC 6543  PLNNB  17 58.6 +66 38  8.1 mag");

    // Polish shows the file's lines as they are.
    UiLanguage = "polski";
    window->ListBox11->ShowItemsAgain();
    EXPECT_EQ(ShownLines(window->ListBox11), saved);

    for (const char* language : {"polski", "english"}) {
        SCOPED_TRACE(language);
        UiLanguage = language;
        window->ListBox11->ShowItemsAgain();
        // Zeroed on each pass, so that the second language cannot pass on the centre left by the
        // first.
        CentreRA = 0;
        CentreDec = 0;
        window->Panel106->Show();
        // Row 3 is the typed Vega line, after the two original lines and the NGC object.
        DoubleClickRow(window->ListBox11, 3);
        EXPECT_NEAR(static_cast<double>(CentreRA), 18.615649, 1e-9);
        EXPECT_NEAR(static_cast<double>(CentreDec), 38.783692, 1e-9);
        EXPECT_EQ(TargetTitle, UiLanguage == "english" ? "Vega 0.03 mag" : "Vega 0,03 mag");
    }
    // Showing and centring in either language must leave the file as it was saved.
    EXPECT_EQ(vcl::ReadAllLines("./user_list.txt"), saved);
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
}

}  // namespace
