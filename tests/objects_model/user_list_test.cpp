// The user's object list: typed objects and their place in the sorted list, reading the lines
// back, centring on a line of every kind, the kind buttons, the web pages, the star label
// record of the chart generator, deleting, and the star handed to the conjunction finder.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/horizontal.h"
#include "core/orbit_files.h"
#include "objects/model/user_objects.h"
#include "objects_window.h"
#include "tests/minor_bodies/ceres.h"
#include "tests/objects_model/listed_objects.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/deep_sky.h"
#include "state/text_catalogues.h"
#include "state/user_list.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"

namespace {

// The kind of a typed object's line.
userlist::TKind TypedObjectKind(const std::string& line) {
    // The expectation is not fatal: a line of another kind marks the test failed and goes on, and
    // value_or then hands back a default kind where there is none, instead of reading an empty
    // optional.
    const std::optional<userlist::TKind> kind = userlist::GoToKind(line);
    EXPECT_TRUE(kind && kind->Name == "Typed objects") << line;
    return kind.value_or(userlist::TKind{});
}

// A line of blanks with texts put at their (1-based) columns.
std::string Line(std::initializer_list<std::pair<size_t, std::string>> fields, size_t length = 130) {
    // Each text overwrites blanks in place, so the length stays as given while the texts fit: {34,
    // "16 41,7 +36 28"} fills indices 33 to 46. Columns count bytes, not letters, and a later
    // field overwrites an earlier one it overlaps.
    std::string line(length, ' ');
    for (const auto& [col, text] : fields) line.replace(col - 1, text.size(), text);
    return line;
}



// The fixture gives the tests the listed objects, the display mode in which the full set of kind
// buttons can show, and a blank Melotte 249. What it changes in the shared tables has to be put
// back in TearDown, because those tables outlive the test.
class UserList : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        userlist::ForgetSavedUserList();
        DisplayMode = 2;
        listed_.emplace();
        // The copy is taken after the listed objects are in place, and TearDown puts it back
        // before they go, so the two changes are undone in the reverse order.
        melotte249_ = MelotteTable[249];
        // An entry with nothing in it stands for a number inside the table that has no object; the
        // test of lines without a place centres on "Melotte 249" and needs it blank.
        MelotteTable[249] = {};
    }
    void TearDown() override {
        MelotteTable[249] = melotte249_;
        listed_.reset();
        // The web page test registers an opener that lives in its own body. It is gone by the time
        // this runs, so the pointer must be cleared before a later test can reach it.
        vcl::SetOpener(nullptr);
    }
    // The list holding these lines, the given one selected.
    void Select(const std::vector<std::string>& lines, int row) {
        // The lines and the selection are held apart, the row in the window's map under the list
        // box's name, so both are set here. Row -1 means that no line is selected.
        controls::SetLines("ListBox11", lines);
        w.selected["ListBox11"] = row;
    }
    // Fills the right ascension in hours, the declination in degrees and the name, as typed.
    // Nothing is checked or added until the test calls Panel268Click, which reads these fields.
    void TypeDecimal(const std::string& ra, const std::string& dec, const std::string& name) {
        controls::SetText("Edit66", ra);
        controls::SetText("Edit67", dec);
        controls::SetText("Edit59", name);
    }
    // The path is relative to the working directory, where the test folder keeps its files, so
    // this reads what a click has just saved.
    std::vector<std::string> SavedList() { return vcl::ReadAllLines("./user_list.txt"); }

private:
    std::optional<TListedObjects> listed_;
    TClusterEntry melotte249_;
};

// --- typed objects ----------------------------------------------------------------------

TEST_F(UserList, ATypedObjectLandsAtItsSortedPlaceAndIsSaved) {
    // The order is that of the text after the leading blank: "Messier", "NGC", "Obiekt", "Star",
    // "Zmienna". The new line therefore belongs at index 2, between the NGC line and the star.
    const std::vector<std::string> before = {" Messier: M13   NGC 6205", " NGC 6543  PLNNB", " Star   :  5,919529",
                                             " Zmienna: R And"};
    controls::SetLines("ListBox11", before);
    controls::SetVisible("Panel266", true);
    // One number is typed with a point and the other with a comma; both are accepted, and both
    // come out with a comma.
    TypeDecimal("18.5", "33,25", "Moja mgławica");
    w.Panel268Click();
    // The right ascension has nine decimals and ends in column 22, the declination has eight and
    // ends in column 35, and the name starts in column 38. Reading a line back depends on these
    // columns.
    const std::string added = " Obiekt:  18,500000000  33,25000000  Moja mgławica";
    const std::vector<std::string> expected = {before[0], before[1], added, before[2], before[3]};
    EXPECT_EQ(controls::GetLines("ListBox11"), expected);
    EXPECT_EQ(SavedList(), expected);
    // The click also rewrites the typed fields in the line's format. The declination is padded to
    // twelve characters, which leaves room for a minus before two digits of degrees.
    EXPECT_EQ(controls::GetText("Edit66"), "18,500000000");
    EXPECT_EQ(controls::GetText("Edit67"), " 33,25000000");
    EXPECT_FALSE(controls::IsVisible("Panel266"));
    EXPECT_TRUE(controls::IsVisible("Panel106"));
    EXPECT_EQ(w.redraws, 1);

    // In English the line begins " Object:  ".
    UiLanguage = "english";
    TypeDecimal("1", "2", "x");
    w.Panel268Click();
    // Index 3, because " Obi" sorts before " Obj", so the Polish line added above stays ahead. The
    // numbers keep their commas in English too, as the stored list uses them in both languages.
    EXPECT_EQ(controls::GetLines("ListBox11").at(3), " Object:   1,000000000   2,00000000  x");
}

// The declination is set flush right in columns 24 to 35, so its minus moves with the number of
// digits: "-15,50000000" fills all twelve and starts in column 24, "-5,50000000" starts in column
// 25. Reading must find the sign in either place.
TEST_F(UserList, SouthernDeclinationsReadBackWhereverTheirMinusFalls) {
    const struct {
        const char* dec;
        size_t minusColumn;
        long double value;
    } cases[] = {{"-5,5", 25, -5.5L}, {"-15,5", 24, -15.5L}, {"-0.5", 25, -0.5L}, {"-89,99", 24, -89.99L}};
    for (const auto& c : cases) {
        // The list is emptied for each case so that at(0) is the line just added and not one from
        // the case before.
        controls::SetLines("ListBox11", {});
        TypeDecimal("6", c.dec, "S");
        w.Panel268Click();
        const std::string line = controls::GetLines("ListBox11").at(0);
        EXPECT_EQ(line[c.minusColumn - 1], '-') << c.dec << ": " << line;
        // Just one minus, so the sign is not written a second time in a column of its own.
        EXPECT_EQ(std::count(line.begin(), line.end(), '-'), 1) << line;
        const userlist::TPosition p = userlist::PositionOf(TypedObjectKind(line), line);
        EXPECT_NEAR(static_cast<double>(p.DecDegrees), static_cast<double>(c.value), 1e-9) << c.dec;
        EXPECT_NEAR(static_cast<double>(p.RaHours), 6, 1e-9);
    }
}

// One click on Panel267 converts both sexagesimal triples and adds the line, with no separate
// click on Panel268.
TEST_F(UserList, TheSexagesimalFieldsGiveTheDecimalOnesAndTheLine) {
    controls::SetText("Edit60", "18");
    controls::SetText("Edit61", "36");
    controls::SetText("Edit62", "56.3");
    // The sign has to come from the text, as the number -0 equals 0 and would lose it. With 30
    // minutes the declination is -0.5, not +0.5.
    controls::SetText("Edit63", "-0");
    controls::SetText("Edit64", "30");
    controls::SetText("Edit65", "0,00");
    controls::SetText("Edit59", "Test");
    w.Panel267Click();
    EXPECT_EQ(controls::GetText("Edit62"), "56,3");
    const std::string line = controls::GetLines("ListBox11").at(0);
    const userlist::TPosition p = userlist::PositionOf(TypedObjectKind(line), line);
    // The line keeps nine decimals of an hour, so rounding can move the value by at most 5e-10,
    // which is inside the tolerance of 1e-9.
    EXPECT_NEAR(static_cast<double>(p.RaHours), 18 + 36 / 60.0 + 56.3 / 3600, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.DecDegrees), -0.5, 1e-9);
}

TEST_F(UserList, ATypedFieldThatIsNotANumberOrOutOfRangeAddsNothing) {
    // The file is given a known content first, so the comparison at the end shows that none of the
    // refused entries rewrote it.
    folder.Put("user_list.txt", " NGC 1\r\n");
    controls::SetLines("ListBox11", {" NGC 1"});
    // Text, an empty field, an hour past 24 and a declination below -90 end in the same conversion
    // error, so a caller has one exception to handle for bad typing.
    for (const auto& [ra, dec] : {std::pair{"x", "1"}, std::pair{"1", ""}, std::pair{"25", "1"}, std::pair{"1", "-91"}}) {
        TypeDecimal(ra, dec, "n");
        EXPECT_THROW(w.Panel268Click(), vcl::EConvertError) << ra << " " << dec;
    }
    // Checked once after all four attempts: an entry added by any of them would still be in the
    // list or the file here.
    EXPECT_EQ(controls::GetLines("ListBox11"), (std::vector<std::string>{" NGC 1"}));
    EXPECT_EQ(folder.Get("user_list.txt"), " NGC 1\r\n");
}

// --- the star label record ----------------------------------------------------------------

TEST_F(UserList, TheStarLabelRecordCarriesRoundedMinutesIntoTheDegrees) {
    // The right ascension is given to a tenth of a minute, so 36 min 56.3 s is 36.94 minutes and
    // becomes "36,9". The declination is given to whole minutes, and 47' 1.3" becomes "47".
    const std::string vega = objects::StarLabelRecord(18 + 36 / 60.0L + 56.3L / 3600, 38 + 47 / 60.0L + 1.3L / 3600,
                                                      "0,03", "Wega");
    EXPECT_EQ(vega, "          OBGWI  18 36,9 +38 47   0,0" + std::string(45, ' ') + "Wega" + std::string(14, ' ') +
                        "-03+00");
    // The fixed part up to the magnitude takes 37 columns, then come 45 blanks, 18 columns of name
    // and the 6 characters at the end: 37 + 45 + 18 + 6 = 106.
    EXPECT_EQ(vega.size(), 106u);
    const struct {
        // The sign is written apart from the degrees, so -0.5 keeps its minus as "-00 30". When
        // the minutes round to 60 the degree grows away from zero: -0° 59' 45" is 59.75 minutes
        // and gives "-01 00", not "-00 60".
        long double dec;
        const char* field;  // columns 26-31
    } cases[] = {
        {-0.5L, "-00 30"},                            // -0° 30'
        {12 + 59 / 60.0L + 45 / 3600.0L, "+13 00"},   // 59' 45" is the next degree
        {-(0 + 59 / 60.0L + 45 / 3600.0L), "-01 00"},
        {12 + 10 / 60.0L + 30 / 3600.0L, "+12 10"},   // 30" exactly stays
        {12 + 10 / 60.0L + 31 / 3600.0L, "+12 11"},
        {-45.0L, "-45 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(objects::StarLabelRecord(1, c.dec, "5", "x").substr(25, 6), c.field) << static_cast<double>(c.dec);
    // The name: its first 18 characters (a Polish letter is one).
    const std::string polish = objects::StarLabelRecord(1, 1, "5", "Gwiazda Łabędzia numer 1");
    // The offset is counted from the end in bytes. The expected name is 18 letters but 20 bytes,
    // since "Ł" and "ę" take two each in UTF-8; a cut after 18 bytes would lose two letters or
    // split one.
    EXPECT_EQ(polish.substr(polish.size() - 6 - std::string("Gwiazda Łabędzia n").size()), "Gwiazda Łabędzia n-03+00");
    EXPECT_THROW(objects::StarLabelRecord(1, 1, "jasna", "x"), vcl::EConvertError);
}

TEST_F(UserList, TheStarLabelRecordIsAppendedAndAMissingLabelFileWritesNothing) {
    // With this box ticked, adding a typed object also appends a star label record, whose
    // magnitude comes from Edit113. One click then touches two files, and they must change
    // together or not at all.
    controls::SetChecked("CheckBox82", true);
    controls::SetText("Edit113", "3,5");
    TypeDecimal("2", "-0,5", "Moja");
    // No label file: the error names it, and neither file is written.
    try {
        // Caught by hand instead of with EXPECT_THROW, because the text of the message is checked
        // too.
        w.Panel268Click();
        ADD_FAILURE() << "no error";
    } catch (const vcl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("NGC_Messier_IC_tot.txt"), std::string::npos) << e.what();
    }
    // The missing label file has to be noticed before the list is saved or shown; otherwise the
    // object would be in the list without its label, and a second try would add it twice.
    EXPECT_FALSE(vcl::FileExists("./user_list.txt"));
    EXPECT_TRUE(controls::GetLines("ListBox11").empty());

    folder.Put("NGC_Messier_IC_tot.txt", "  LINE ONE\r\n");
    // The typed fields still hold the values of the failed attempt, so the same click now succeeds
    // without typing again.
    w.Panel268Click();
    const std::vector<std::string> labels = vcl::ReadAllLines("./NGC_Messier_IC_tot.txt");
    ASSERT_EQ(labels.size(), 2u);
    // 2 hours gives "02 00,0" and -0,5 degrees gives "-00 30", the minus kept although the degrees
    // are zero.
    EXPECT_EQ(labels[1].substr(0, 37), "          OBGWI  02 00,0 -00 30   3,5");
    // One line, not two: the failed attempt left nothing behind.
    EXPECT_EQ(SavedList().size(), 1u);

    // The magnitude has four columns with one decimal: what fits is written as it always was,
    // anything else is refused before either file changes.
    const struct {
        // The width is judged after rounding: "99,96" becomes 100,0, which needs five characters,
        // and is refused, while "99.9" fits. "-10" fails in the same way, because with its decimal
        // it is "-10,0".
        const char* typed;
        const char* field;  // columns 34-37, or nullptr when refused
    } magnitudes[] = {{"4,37", " 4,4"}, {"-1,5", "-1,5"}, {"0", " 0,0"},    {"99.9", "99,9"}, {"-9,9", "-9,9"},
                      {"-12,5", nullptr}, {"100", nullptr}, {"-10", nullptr}, {"99,96", nullptr}};
    for (const char* language : {"polski", "english"}) {
        UiLanguage = language;
        for (const auto& c : magnitudes) {
            // Both files are read again for each case because every accepted magnitude adds a line
            // to each; a refused one is compared with the state just before its click.
            const std::string list = folder.Get("user_list.txt"), label = folder.Get("NGC_Messier_IC_tot.txt");
            controls::SetText("Edit113", c.typed);
            if (c.field) {
                w.Panel268Click();
                // The new record is the last line of the label file, and index 33 is column 34.
                EXPECT_EQ(vcl::ReadAllLines("./NGC_Messier_IC_tot.txt").back().substr(33, 4), c.field) << c.typed;
                continue;
            }
            try {
                w.Panel268Click();
                ADD_FAILURE() << c.typed << " accepted";
            } catch (const vcl::EConvertError& e) {
                // The message names the field in the language of the window, so the user can tell
                // which of the typed values was refused.
                EXPECT_NE(std::string(e.what()).find(std::string(language) == "english" ? "Magnitude" : "Jasność"),
                          std::string::npos)
                    << e.what();
            }
            EXPECT_EQ(folder.Get("user_list.txt"), list) << c.typed;
            EXPECT_EQ(folder.Get("NGC_Messier_IC_tot.txt"), label) << c.typed;
        }
    }
}

// --- centring on a line -------------------------------------------------------------------

TEST_F(UserList, ADoubleClickCentresTheFirstMatchingKindAndSwitchesOnItsLayer) {
    // What a double click on the line must give: the layer switch and the value it gets, the
    // centre in hours and degrees, and the title. A null switch means that no layer is turned on,
    // and the title "before" means that the kind leaves the old title alone.
    struct TCase {
        const char* what;
        std::string line;
        int32_t* flag;
        int32_t value;
        double ra, dec;  // -99: the minor body's own place
        const char* title;
    };
    // Titles are cut from the line at a width that depends on the kind, so trailing blanks and
    // broken words belong to the result: 9 characters for "NGC 6543 ", 14 for "Gromada galakt". In
    // "24 005-30 15" the minutes are in tenths: 24 h 00.5 min wraps past midnight to 5/600 h,
    // about 0.0083.
    const TCase cases[] = {
        {"Messier", Line({{2, "Messier: M13"}, {34, "16 41,7 +36 28"}}), &ShowMessier, 1, 16 + 41.7 / 60, 36 + 28 / 60.0,
         "Messier: M13 "},
        {"Collinder", Line({{2, "Collinder 007"}}), &ShowCollinder, 1, 5.5, 20.25, "Collinder 007 "},
        {"Melotte", Line({{2, "Melotte 020"}}), &ShowMelotte, 1, 3.4, 49.9, "Melotte 020   "},
        {"Herschel (its NGC number)", Line({{2, "Herschel H VI 33"}, {24, "NGC  869"}}), &ShowHerschel, 1, 2.33, 57.13,
         "Herschel H VI "},
        {"galaxy cluster past 24 h", Line({{2, "Gromada galaktyk:"}, {29, "24 005-30 15"}}), &ShowGalaxyClusters, 1,
         5 / 600.0, -(30 + 15 / 60.0), "Gromada galakt"},
        {"comet", Line({{2, "Kometa:  2P/Encke"}, {124, "   1"}}), &ShowComets, 1, -99, 0, "Kometa:  2P/"},
        {"comet as its layer writes it",
         " Kometa:  2P/Encke 11.50 mag     alfa =  22 10 05,12    delta=   5 12 30,00   nr     1", &ShowComets, 1, -99,
         0, "Kometa:  2P/"},
        {"comet in English, blanks after its number",
         " Comet:   2P/Encke 11.50 mag     alpha=  22 10 05,12    delta=   5 12 30,00   nr     1  ", &ShowComets, 1,
         -99, 0, "Comet:   2P/"},
        {"asteroid", Line({{2, "Asteroida:  (1) Ceres"}}), &ShowAsteroids, 1, -99, 0, "Asteroida:  (1) Ce"},
        {"star", Line({{2, "Gwiazda:"}, {11, "18,615649000  38,78369200"}}), nullptr, 0, 18.615649, 38.783692, "before"},
        // Lines taken from the information list shown in English, with decimal points.
        {"star as listed in English", Line({{2, "Star   :"}, {11, "18.615649000  38.78369200"}}), nullptr, 0, 18.615649,
         38.783692, "before"},
        {"NGC as listed in English", Line({{2, "NGC 6543  PLNNB  17 58.6 +66 38"}}), &ShowNgc, 1, 17 + 58.6 / 60,
         66 + 38 / 60.0, "NGC 6543 "},
        {"typed object", " Object:   1,000000000 -15,50000000  Mine", nullptr, 0, 1, -15.5, "Mine"},
        {"Palomar", Line({{2, "Palomar  5"}, {31, "15  16  05,3   -00   06  41"}}), nullptr, 0,
         15 + 16 / 60.0 + 5.3 / 3600, -(6 / 60.0 + 41 / 3600.0), "before"},
        // As the Palomar layer writes it: the catalogue's line follows a magnitude of any width.
        {"Palomar as its layer writes it",
         " Palomar  2  magn = 13      04h 46m 05,9s  +31   22' 51\" Aur                            13,04 2,2 2,2",
         nullptr, 0, 4 + 46 / 60.0 + 5.9 / 3600, 31 + 22 / 60.0 + 51 / 3600.0, "before"},
        {"Palomar, a magnitude three characters wide", " Palomar 14  magn = 9,8      16h 11m 00,6s  +14   57' 28\" Her",
         nullptr, 0, 16 + 11 / 60.0 + 0.6 / 3600, 14 + 57 / 60.0 + 28 / 3600.0, "before"},
        {"Palomar, a magnitude four characters wide", " Palomar  5  magn = 11,8      15h 16m 05,3s  -00   06' 41\" Ser",
         nullptr, 0, 15 + 16 / 60.0 + 5.3 / 3600, -(6 / 60.0 + 41 / 3600.0), "before"},
        {"double star", Line({{2, "Double:"}, {28, "00 00,0  +38 52"}}), &ShowDoubleStars, 1, 0, 38 + 52 / 60.0, "before"},
        {"variable star (layer 2)", Line({{2, "Zmienna: Z Peg"}, {22, "000007   +255311"}}), &ShowVariableStars, 2,
         7 / 3600.0, 25 + 53 / 60.0 + 11 / 3600.0, "before"},
        {"asterism", Line({{2, "Asterism:"}, {21, "00 225-23 39"}}), &ShowAsterisms, 1, 22 / 60.0 + 5 / 600.0,
         -(23 + 39 / 60.0), "before"},
        {"dark nebula", Line({{2, "SAC Dark Nebula"}, {59, "03 33,3  +31 08"}}), &ShowDarkNebulae, 1, 3 + 33.3 / 60,
         31 + 8 / 60.0, "before"},
        {"NGC", Line({{2, "NGC 6543  PLNNB  17 58,6 +66 38"}}), &ShowNgc, 1, 17 + 58.6 / 60, 66 + 38 / 60.0, "NGC 6543 "},
        {"IC", Line({{2, "IC   434  BRTNB  05 40,9 -02 28"}}), &ShowIc, 1, 5 + 40.9 / 60, -(2 + 28 / 60.0), "IC   434 "},
        {"Caldwell", Line({{2, "Caldwell nr:"}, {38, "00 44,0 +85 20"}}), &ShowCaldwell, 1, 44 / 60.0, 85 + 20 / 60.0,
         "Caldwell nr:  "},
        {"pulsar", Line({{2, "Pulsar 00 14 18      +47 46 33"}}), &ShowPulsars, 1, 14 / 60.0 + 18 / 3600.0,
         47 + 46 / 60.0 + 33 / 3600.0, "before"},
        {"carbon star", Line({{2, "Carbon Star: WZ Cas"}, {28, "00 01 15,9  +60 21 19"}}), &ShowCarbonStars, 1,
         1 / 60.0 + 15.9 / 3600, 60 + 21 / 60.0 + 19 / 3600.0, "before"},
    };
    // Every switch that a case expects must be in this list. The loop clears these and later
    // checks them all, so a kind that turns on a second layer fails, but a switch left out here
    // would go unnoticed.
    int32_t* const flags[] = {&ShowMessier,   &ShowCollinder,     &ShowMelotte,   &ShowHerschel,   &ShowGalaxyClusters,
                              &ShowComets,    &ShowAsteroids,     &ShowDoubleStars, &ShowVariableStars, &ShowAsterisms,
                              &ShowDarkNebulae, &ShowNgc,         &ShowIc,        &ShowCaldwell,   &ShowPulsars,
                              &ShowCarbonStars};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t* f : flags) *f = 0;
        // These start at the opposite of what the click must leave: typed objects hidden, tracking
        // on and the clock following the present. A handler that did not touch them would fail.
        ShowUserObjects = 0;
        TrackTarget = 1;
        AlwaysNow = 1;
        TargetTitle = "before";
        controls::SetVisible("Panel106", true);
        Select({c.line}, 0);
        // The counter runs on through all the cases, so each one checks for an increase of one and
        // not for a total.
        const int redraws = w.redraws;
        ASSERT_NO_THROW(w.ListBox11DblClick());
        EXPECT_EQ(w.redraws, redraws + 1) << c.what;
        EXPECT_FALSE(controls::IsVisible("Panel106")) << c.what;
        EXPECT_EQ(ShowUserObjects, 1);
        EXPECT_EQ(TrackTarget, 0);
        EXPECT_EQ(AlwaysNow, 0);
        EXPECT_EQ(TargetTitle, c.title) << c.what;
        for (int32_t* f : flags) EXPECT_EQ(*f, f == c.flag ? c.value : 0) << c.what;
        // A minor body's place is not in its line, so it is taken from the position the program
        // holds, and only after the click, which has to work it out for this body. The switch
        // tells whether that is the comet's or the asteroid's.
        const double ra = c.ra != -99 ? c.ra : c.flag == &ShowComets ? CometPosition.RA : AsteroidPosition.RA;
        const double dec = c.ra != -99 ? c.dec : c.flag == &ShowComets ? CometPosition.Dec : AsteroidPosition.Dec;
        EXPECT_NEAR(static_cast<double>(CentreRA), ra, 1e-9) << c.what;
        EXPECT_NEAR(static_cast<double>(CentreDec), dec, 1e-9) << c.what;
        // The view looks at the object (at the horizon in its direction when it is below).
        ObjectRA = ra;
        ObjectDec = dec;
        w.Button8Click();
        // Below the horizon the view stays at altitude 0: an object at -20 degrees expects 0, one
        // at 35 expects 35.
        EXPECT_NEAR(static_cast<double>(ViewAltitude), static_cast<double>(std::max(ObjectAltitude, 0.0L)), 1e-9)
            << c.what;
    }
    // The comet rows compare the centre with CometPosition itself, so they would also pass if both
    // had stayed at zero. This shows that a position was really computed.
    EXPECT_GT(CometPosition.RA, 0);
}

TEST_F(UserList, LinesWithoutAPlaceAreNotCentredAndABadNumberIsReported) {
    // An altitude and azimuth that are easy to recognise, recorded in the snapshot, so that any
    // movement of the view shows up in ExpectView.
    ViewAltitude = 12;
    ViewAzimuth = 34;
    const TView before = View();
    // All but the last begin with the word of a known kind, so recognising the kind is not enough:
    // the number must also be readable and lead to a filled entry.
    const std::string outside[] = {
        Line({{2, "Asteroida:  (1 Ceres"}}),        // no ")": not the asteroid of the line before
        Line({{2, "Asteroida:  (2) Pallas"}}),      // beyond the asteroid table
        Line({{2, "Collinder 999"}}),               // beyond the Collinder table
        Line({{2, "Melotte 249"}}),                 // an entry no line of the file filled
        Line({{2, "Kometa:  C/1"}, {124, "   9"}}), // beyond the comet list
        " Kometa:  C/1 17.00 mag     alfa =   1 00 00,00    delta=   5 00 00,00   nr     9",
        " Nothing known",
    };
    // A line without a place must leave no trace: the view stays, the list panel stays open for
    // another choice, and nothing is redrawn.
    for (const std::string& line : outside) {
        controls::SetVisible("Panel106", true);
        Select({line}, 0);
        w.ListBox11DblClick();
        ExpectView(before);
        EXPECT_TRUE(controls::IsVisible("Panel106")) << line;
        EXPECT_EQ(w.redraws, 0) << line;
    }
    // A field of a known kind that is not a number: the conversion error, the view kept.
    Select({" Object:   x,000000000   1,00000000  Bad"}, 0);
    // The place is converted before the view is changed, so the exception leaves the old view
    // whole and not half moved.
    EXPECT_THROW(w.ListBox11DblClick(), vcl::EConvertError);
    ExpectView(before);
    // Nothing selected: nothing at all.
    ShowUserObjects = 0;
    // The line itself has a known kind; only the missing selection stops it. A double click that
    // got past that check would set ShowUserObjects to 1.
    Select({" NGC 6543"}, -1);
    w.ListBox11DblClick();
    EXPECT_EQ(ShowUserObjects, 0);
}

// The kinds by their names: the layers of the table of map layers, and the list's own.
TEST(UserListKinds, EachCaptionInEitherLanguageIsItsKind) {
    // The two readings of a line are tested side by side because they use separate word lists.
    // They can differ in length, so a shortened or unusual caption may be known to one and not to
    // the other.
    const struct {
        const char* line;
        const char* goTo;  // nullptr: none
        // The names are in the order LayerKinds returns them, and an empty list means that the map
        // draws the line as nothing.
        std::vector<std::string> layer;
    } cases[] = {
        {" Gwiazda: 1", "Stars", {"Stars"}},
        {" Star   : 1", "Stars", {"Stars"}},
        {" Obiekt:  1", "Typed objects", {"Typed objects"}},
        {" Object:  1", "Typed objects", {"Typed objects"}},
        {" Podwójna: 1", "Double stars", {"Double stars"}},
        {" Double:   1", "Double stars", {"Double stars"}},
        {" Zmienna: 1", "Variable stars", {"Variable stars"}},
        {" Variable:1", "Variable stars", {"Variable stars"}},
        {" Variabl", nullptr, {"Variable stars"}},  // the layer's word is shorter
        {" Asteryzm: 1", "Asterisms", {"Asterisms"}},
        {" Asterism: 1", "Asterisms", {"Asterisms"}},
        {" Gromada galaktyk: 1", "Galaxy clusters", {"Galaxy clusters"}},
        {" Galaxy cluster: 1", "Galaxy clusters", {"Galaxy clusters"}},
        {" Gromada kulista", "Galaxy clusters", {}},  // the layer's word is longer
        {" Kometa:  1", "Comets", {"Comets"}},
        {" Comet:   1", "Comets", {"Comets"}},
        {" Asteroida:  (1)", "Asteroids", {"Asteroids"}},
        {" Asteroid:   (1)", "Asteroids", {"Asteroids"}},
        {" SAC ciemna mgławica B 1", "Dark nebulae", {"Dark nebulae"}},
        {" SAC Dark Nebula     B 1", "Dark nebulae", {"Dark nebulae"}},
        {" IC     1", "IC", {"IC"}},
        {" ICE", nullptr, {}},
        {" Carbon Star: WZ Cas", "Carbon", {}},  // the map's layer knows no carbon stars
        {" Rój meteorów: Perseidy", nullptr, {}},
    };
    for (const auto& c : cases) {
        const std::optional<userlist::TKind> goTo = userlist::GoToKind(c.line);
        if (c.goTo) {
            EXPECT_TRUE(goTo && goTo->Name == c.goTo) << c.line;
        } else {
            // The message reads goTo->Name, which is sound here because it is built only when the
            // expectation fails, that is, when a kind was found.
            EXPECT_FALSE(goTo) << c.line << ": " << goTo->Name;
        }
        std::vector<std::string> layer;
        for (const userlist::TKind& k : userlist::LayerKinds(c.line)) layer.emplace_back(k.Name);
        EXPECT_EQ(layer, c.layer) << c.line;
    }
}

// Every word of every kind tells its own kind alone: a line holding it is no other kind's,
// for the double click and for the map's layer.
TEST(UserListKinds, NoWordOfAKindIsAnotherKinds) {
    // The loop runs over the list's own table of kinds, so a kind added there is checked without a
    // change here. It guards against a new word that begins like an existing one, which would make
    // the result depend on the order of the table.
    for (const userlist::TKind& kind : userlist::ListedKinds()) {
        for (const auto* words : {&kind.Reading->Words, &kind.Reading->LayerWords})
            for (const userlist::TWord& w : *words) {
                // The shortest line that can hold the word: a word for column 2 gets one blank
                // before it. Columns start at 1; a column of 0 would ask for an enormous run of
                // blanks.
                const std::string line = std::string(w.Column - 1, ' ') + w.Text;
                SCOPED_TRACE(std::string(kind.Name) + ": \"" + line + "\"");
                // The address of the list tells which of the two is being read. A word only the
                // layer uses need not mean anything to a double click, as " Variabl" shows, so the
                // first check is left out for it.
                if (words == &kind.Reading->Words) {
                    const std::optional<userlist::TKind> goTo = userlist::GoToKind(line);
                    ASSERT_TRUE(goTo);
                    EXPECT_EQ(goTo->Name, kind.Name);
                }
                // No kind at all is accepted here, since some double click words, such as that of
                // the carbon stars, mean nothing to the map's layer. Only a foreign kind is an
                // error.
                for (const userlist::TKind& other : userlist::LayerKinds(line)) EXPECT_EQ(other.Name, kind.Name);
            }
    }
}

// A line added while English shows points is stored with the commas the file writes, and
// shows in English as it was added; Polish lines are stored as they are.
TEST(UserListLines, ALineAddedInEnglishIsStoredWithTheFilesCommas) {
    // A point becomes a comma only between two digits, and only when the digits before it do not
    // follow a letter. So "5.5" changes, while "M13.5" and "C7.6e" do not, nor do ".5" and "1.",
    // which have a digit on one side only.
    const struct {
        const char* shown;  // as English shows it
        const char* stored;
    } cases[] = {
        {" Star   :  18.615649000 -38.78369200  0.03 mag", " Star   :  18,615649000 -38,78369200  0,03 mag"},
        {" NGC 6543  PLNNB  17 58.6 +66 38", " NGC 6543  PLNNB  17 58,6 +66 38"},
        // a designation of digits after a letter, points that are no decimal sign
        {" Zmienna: R Lep  C7.6e  M13.5  5.5", " Zmienna: R Lep  C7.6e  M13.5  5,5"},
        {" Obiekt: .5 1. 2 www.x.pl", " Obiekt: .5 1. 2 www.x.pl"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(userlist::StoredLine(c.shown, true), c.stored) << c.shown;
        // The way back must give exactly the line that was added, or a list opened again in
        // English would look different from the one saved.
        EXPECT_EQ(userlist::ShownLine(c.stored, true), c.shown) << c.shown;
        EXPECT_EQ(userlist::StoredLine(c.shown, false), c.shown) << c.shown;
        EXPECT_EQ(userlist::ShownLine(c.stored, false), c.stored) << c.shown;
    }
}

// --- the list panel -----------------------------------------------------------------------

TEST_F(UserList, TheKindButtonsFollowTheLineAndTheDisplayMode) {
    const struct {
        std::string line;
        const char* byDay;  // the buttons shown by day; "Panel258" also by night
    } cases[] = {
        {" Zmienna: R And", "Panel251"}, {" Variable: R And", "Panel251"}, {" Messier: M13", "Panel252"},
        {" NGC 6543", "Panel253"},       {" IC   434", "Panel254"},        {" Asteroid:   (4) Vesta", "Panel255"},
        {" Gwiazda:  1", "Panel258"},    {" Star   :  1", "Panel258"},     {" Obiekt:  1", ""},
    };
    const char* buttons[] = {"Panel251", "Panel252", "Panel253", "Panel254", "Panel255", "Panel258"};
    for (int mode : {1, 2}) {
        DisplayMode = mode;
        for (const auto& c : cases) {
            // All kind buttons start visible and Panel107 starts hidden, so the click has to hide
            // the wrong ones and show the delete button itself; a handler that did nothing would
            // fail both ways.
            for (const char* b : buttons) controls::SetVisible(b, true);
            controls::SetVisible("Panel107", false);
            Select({c.line}, 0);
            w.ListBox11Click();
            EXPECT_TRUE(controls::IsVisible("Panel107"));
            for (const char* b : buttons) {
                // Mode 2 is day. A Messier line shows Panel252 there and no kind button in mode 1,
                // while a star's line shows Panel258 in both.
                const bool expected = std::string(b) == c.byDay && (mode == 2 || std::string(b) == "Panel258");
                EXPECT_EQ(controls::IsVisible(b), expected) << c.line << " " << b << " mode " << mode;
            }
        }
    }
    // No line selected: none, and no "Usuń".
    for (const char* b : buttons) controls::SetVisible(b, true);
    controls::SetVisible("Panel107", false);
    Select({" Messier: M13"}, -1);
    w.ListBox11Click();
    for (const char* b : buttons) EXPECT_FALSE(controls::IsVisible(b)) << b;
    EXPECT_FALSE(controls::IsVisible("Panel107"));
}

TEST_F(UserList, OpeningClosingDeletingAndSaving) {
    // The same label opens and closes the panel. The list's width follows the display mode on each
    // click, closing included: 789 in mode 1 and 772 in mode 2.
    DisplayMode = 1;
    w.Label190Click();
    EXPECT_TRUE(controls::IsVisible("Panel106"));
    EXPECT_EQ(controls::GetBounds("ListBox11").Width, 789);
    EXPECT_EQ(w.redraws, 0);
    DisplayMode = 2;
    w.Label190Click();
    EXPECT_FALSE(controls::IsVisible("Panel106"));
    EXPECT_EQ(controls::GetBounds("ListBox11").Width, 772);
    // Opening the panel did not redraw the map; closing it does, so the count is one after both
    // clicks.
    EXPECT_EQ(w.redraws, 1);

    Select({" A", " B", " C"}, 1);
    controls::SetVisible("Panel107", true);
    w.Panel107Click();
    EXPECT_EQ(controls::GetLines("ListBox11"), (std::vector<std::string>{" A", " C"}));
    // A deletion is saved at once, without waiting for the button that saves and closes.
    EXPECT_EQ(SavedList(), (std::vector<std::string>{" A", " C"}));
    EXPECT_FALSE(controls::IsVisible("Panel107"));

    // "Usuń wszystko" then "Zapisz i wyjdź": an empty file.
    w.Panel115Click();
    // Shown by hand so that the check below sees Panel109Click hide it, whatever state the earlier
    // steps left.
    controls::SetVisible("Panel106", true);
    w.Panel109Click();
    EXPECT_EQ(folder.Get("user_list.txt"), "");
    EXPECT_FALSE(controls::IsVisible("Panel106"));

    // The entry panel and the list panel give way to each other.
    controls::SetVisible("Panel106", true);
    w.Panel265Click();
    EXPECT_FALSE(controls::IsVisible("Panel106"));
    EXPECT_TRUE(controls::IsVisible("Panel266"));
    w.Panel269Click();
    EXPECT_TRUE(controls::IsVisible("Panel106"));
    EXPECT_FALSE(controls::IsVisible("Panel266"));
}

// Every change of the list shows it anew with no line selected: the buttons that act on a
// selected line must not stay from the line chosen before.
TEST_F(UserList, NoButtonOfASelectedLineOutlivesAChangeOfTheList) {
    const std::vector<std::string> lines = {" Gwiazda:  1", " Messier: M38", " Star   :  2"};
    const struct {
        const char* what;
        // The changes are stored as calls and run later in the loop, because each needs the full
        // list and a fresh selection set up just before it.
        std::function<void()> change;
    } cases[] = {
        {"delete", [&] { w.Panel107Click(); }},
        {"delete all", [&] { w.Panel115Click(); }},
        {"typed object added",
         [&] {
             TypeDecimal("5.5", "-10", "x");
             w.Panel268Click();
         }},
        {"information line added",
         [&] {
             controls::SetLines("ListBox12", {" NGC 6543  PLNNB"});
             w.selected["ListBox12"] = 0;
             w.ListBox12DblClick();
         }},
    };
    const char* selectionButtons[] = {"Panel107", "Panel251", "Panel252", "Panel253", "Panel254", "Panel255", "Panel258"};
    for (const auto& c : cases) {
        for (int row : {0, 1}) {  // a star's line, then a Messier line
            // The full list is put back for each run, since every change alters it and a row would
            // otherwise mean another line the next time.
            Select(lines, row);
            w.ListBox11Click();
            // The buttons must be up before the change. If the click had shown none, the checks
            // below would pass without testing anything.
            ASSERT_TRUE(controls::IsVisible("Panel107")) << c.what;
            c.change();
            w.selected["ListBox11"] = -1;  // the list box shows its lines anew, nothing chosen
            // No further click on the list happens in between, so the handler that changed the
            // list must have hidden these buttons itself.
            for (const char* b : selectionButtons) EXPECT_FALSE(controls::IsVisible(b)) << c.what << " row " << row << " " << b;
        }
    }
}

TEST_F(UserList, AnInformationLineIsAddedToTheSavedListAtItsPlace) {
    // The file holds the same two lines in another order than the list box. The saved result must
    // match the list box, which shows that the whole list is written anew and the line is not just
    // added to the file.
    folder.Put("user_list.txt", " Zmienna: R And\r\n Messier: M31\r\n");
    controls::SetLines("ListBox11", {" Messier: M31", " Zmienna: R And"});
    controls::SetLines("ListBox12", {" NGC 6543  PLNNB", " Gwiazda:  1"});
    controls::SetVisible("Panel127", true);
    w.selected["ListBox12"] = 0;
    w.ListBox12DblClick();
    // "NGC" falls between "Messier" and "Zmienna", so the line goes in the middle. The star's
    // line, which was not selected, stays out.
    const std::vector<std::string> expected = {" Messier: M31", " NGC 6543  PLNNB", " Zmienna: R And"};
    EXPECT_EQ(controls::GetLines("ListBox11"), expected);
    EXPECT_EQ(SavedList(), expected);
    EXPECT_FALSE(controls::IsVisible("Panel127"));
    EXPECT_EQ(w.redraws, 1);
    // Nothing chosen: the panel closes, the list stays.
    controls::SetVisible("Panel127", true);
    w.selected["ListBox12"] = -1;
    w.ListBox12DblClick();
    EXPECT_EQ(controls::GetLines("ListBox11"), expected);
    EXPECT_FALSE(controls::IsVisible("Panel127"));
}

// --- web pages and the conjunction star ---------------------------------------------------

TEST_F(UserList, WebPagesByLineAndLanguage) {
    const struct {
        std::string line;
        const char* language;
        // The address builders share one signature, line and language, so one table can drive them
        // both.
        std::string (*address)(std::string_view, std::string_view);
        const char* expected;
    } cases[] = {
        {" Messier: M13   NGC 6205", "polski", objects::MessierArticleAddress, "https://pl.wikipedia.org/wiki/Messier_13"},
        {" Messier: M1    NGC 1952", "english", objects::MessierArticleAddress, "https://en.wikipedia.org/wiki/Messier_1"},
        {" Messier: M104  NGC 4594", "english", objects::MessierArticleAddress, "https://en.wikipedia.org/wiki/Messier_104"},
        {" Asteroid:   (4) Vesta                      5,3", "polski", objects::AsteroidArticleAddress,
         "https://pl.wikipedia.org/wiki/4_Westa"},
        {" Asteroid:   (4) Vesta                      5,3", "english", objects::AsteroidArticleAddress,
         "https://en.wikipedia.org/wiki/4_Vesta"},
        {" Asteroid:   (6) Hébé                       9,1", "english", objects::AsteroidArticleAddress,
         "https://en.wikipedia.org/wiki/6_H%C3%A9b%C3%A9"},
        {" Asteroid:   (99) O'Neil & Co/x?y            9,1", "english", objects::AsteroidArticleAddress,
         "https://en.wikipedia.org/wiki/99_O%27Neil_%26_Co%2Fx%3Fy"},
    };
    // Blanks become underscores and other special characters are escaped byte by byte in UTF-8:
    // "é" gives %C3%A9, "&" gives %26, and a slash or question mark in a name gives %2F or %3F, as
    // either would otherwise change the meaning of the address. The Polish page can have a name of
    // its own, so Vesta becomes "Westa".
    for (const auto& c : cases) EXPECT_EQ(c.address(c.line, c.language), c.expected) << c.line;
    // The last argument chooses the catalogue, false for NGC and true for IC. The blanks that pad
    // the number in the line must not reach the address.
    EXPECT_EQ(objects::NgcIcArticleAddress(" NGC  224  GALXY", "english", false), "https://en.wikipedia.org/wiki/NGC_224");
    EXPECT_EQ(objects::NgcIcArticleAddress(" IC     1  2STAR", "polski", true), "https://pl.wikipedia.org/wiki/IC_1");
    // The constellation is found after the star's designation and not at a fixed column: "And"
    // starts in column 13 after "R", "Cyg" in column 14 after "SS". It is put in capitals for the
    // address.
    EXPECT_EQ(objects::VariableChartAddress(" Zmienna: R And     000007"), "https://www.aavso.org/constellation/AND/");
    EXPECT_EQ(objects::VariableChartAddress(" Zmienna: SS Cyg    000007"), "https://www.aavso.org/constellation/CYG/");

    // Through the panel: the window set to normal first, then the opener.
    vcl::RecordingOpener opener;
    // The recording opener takes the place of the real one, so the click notes its request and no
    // browser starts.
    vcl::SetOpener(&opener);
    UiLanguage = "polski";
    Select({" Asteroid:   (4) Vesta                      5,3"}, 0);
    w.Panel255Click();
    // Fatal, because the next lines read calls[0], which would not exist if nothing had been
    // opened.
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "open");
    EXPECT_EQ(opener.calls[0].target, "https://pl.wikipedia.org/wiki/4_Westa");
}

TEST_F(UserList, AStarBecomesTheConjunctionFindersStar) {
    std::string vega = Line({{2, "Gwiazda:"}, {11, "18,615649000  38,78369200"}}, 120);
    // Index 103 is column 104. The 13 characters hold the star's number in the first three, the
    // Greek letter's abbreviation from the fifth and the constellation in the last three.
    vega.replace(103, 13, "  3 Alp   Lyr");
    std::string noBayer = Line({{2, "Gwiazda:"}, {11, " 5,000000000 -15,50000000"}}, 120);
    noBayer.replace(103, 13, " 12       Ori");
    Select({vega, noBayer}, 0);
    controls::SetVisible("Panel106", true);
    w.Panel258Click();
    EXPECT_NEAR(static_cast<double>(UserConjunctionStarRA), 18.615649, 1e-12);
    EXPECT_NEAR(static_cast<double>(UserConjunctionStarDec), 38.783692, 1e-12);
    // With a Greek letter the name is made of it and the constellation, and the number 3 is
    // dropped. The second star has no letter, so its number is used, with the blank that pads it:
    // " 12 Ori".
    EXPECT_EQ(UserConjunctionStarName, "Alp Lyr");
    // The finder's check box takes the name as its caption, so the user sees which star it stands
    // for.
    EXPECT_EQ(controls::GetText("CheckBox19"), "Alp Lyr");
    EXPECT_FALSE(controls::IsVisible("Panel106"));
    EXPECT_TRUE(controls::IsVisible("Panel257"));
    EXPECT_EQ(w.redraws, 1);
    w.selected["ListBox11"] = 1;
    w.Panel258Click();
    EXPECT_EQ(UserConjunctionStarName, " 12 Ori");
    EXPECT_NEAR(static_cast<double>(UserConjunctionStarDec), -15.5, 1e-12);
}

}  // namespace
