// The object information table: the headers of each kind, the continuous mode's object under
// the pointer, the panel's height icons and the hand-over of the lines to the user list.
#include "objects/model/information.h"
#include "objects_window.h"
#include "vcl/runtime/textfile.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

// Stands in for the window's surroundings: the client area is a fixed 1600 by 900, the pointer is
// wherever the test puts it, and timer switches are recorded instead of run. The expected panel
// bounds below are worked out from these two sizes.
class TInformationWindow : public TObjectsWindow {
public:
    int32_t pointerX = 0, pointerY = 0;
    std::map<int, bool> timers;

protected:
    int InformationClientWidth() override { return 1600; }
    int InformationClientHeight() override { return 900; }
    void PointerOnMap(int32_t& x, int32_t& y) override {
        x = pointerX;
        y = pointerY;
    }
    // Keeps the last state asked for under each timer's number, so a test can read it back after a
    // click.
    void SetTimerEnabled(int timer, bool enabled) override { timers[timer] = enabled; }
};

// The clicks go to info, not to the w of the base fixture, and each window counts its own redraws.
// Control values are reached by name through the controls functions, so they belong to neither
// window object.
class Information : public ObjectsTest {
protected:
    TInformationWindow info;
};

// The line expected under each header, compared whole, so its length matters as much as its
// character.
const std::string Rule127(127, '-');

// A plain TEST without the fixture: the table is built from the line and the language passed in,
// and no window takes part.
TEST(InformationTable, EachKindGetsTheHeadersOfItsLanguage) {
    const std::string palomar = " Palomar 5  15 16 05.3    -00 06 41   Ser  8,0   11,75";
    const std::string polishStar = " Gwiazda:  5,919529   7,407064  500";
    const std::string englishStar = " Star   :  5,919529   7,407064  500";
    const struct {
        const char* what;
        std::string line;
        const char* language;
        std::vector<std::string> headersFirstWords;  // what each header line begins with
    } cases[] = {
        {"Palomar in Polish: two headers", palomar, "polski", {" Gromada kulista", "    "}},
        {"Palomar in English: two headers", palomar, "english", {" Globular cluster", "    "}},
        {"a Polish star line in English: none", polishStar, "english", {}},
        {"a Polish star line in Polish", polishStar, "polski", {" Gwiazda:  alfa"}},
        {"an English star line in English", englishStar, "english", {" Star:     alpha"}},
        {"an asteroid: none", " Asteroida:  (433) Eros", "polski", {}},
        {"a comet: none", " Kometa:  C/2023 A3", "polski", {}},
        {"Caldwell in English too", " Caldwell nr:   1", "english", {"               nr"}},
        {"NGC", " NGC 1976  CL+NB", "polski", {" NGC  nr"}},
        {"a meteor shower in Polish", " Rój meteorów: Perseidy", "polski", {"               nazwa roju"}},
    };
    // Each header brings its rule, and the object's line comes last: two headers give 2 * 2 + 1 =
    // 5 lines, no header gives 1. Headers therefore sit at even indexes and rules at odd ones.
    for (const auto& c : cases) {
        const std::vector<std::string> memo = objects::InformationTable(c.line, c.language);
        // Must stop the test on a mismatch, because the loop below indexes the lines by the
        // expected count.
        ASSERT_EQ(memo.size(), 2 * c.headersFirstWords.size() + 1) << c.what;
        for (size_t i = 0; i < c.headersFirstWords.size(); ++i) {
            // rfind with position 0 can match at the start only, so this is a prefix test; the
            // rest of the header is left open.
            EXPECT_EQ(memo[2 * i].rfind(c.headersFirstWords[i], 0), 0u) << c.what << ": " << memo[2 * i];
            EXPECT_EQ(memo[2 * i + 1], Rule127) << c.what;
        }
        EXPECT_EQ(memo.back(), c.line) << c.what;
    }
}

TEST(InformationTable, TrailingBlanksGoLeadingStayAndAnEmptyLineStaysEmpty) {
    EXPECT_EQ(objects::InformationTable(" Asteroida:  (1) Ceres   ", "polski"),
              (std::vector<std::string>{" Asteroida:  (1) Ceres"}));
    const std::vector<std::string> ngc = objects::InformationTable(" NGC 0224  GALXY      ", "english");
    ASSERT_EQ(ngc.size(), 3u);
    EXPECT_EQ(ngc[2], " NGC 0224  GALXY");
    EXPECT_EQ(objects::InformationTable("", "polski"), (std::vector<std::string>{""}));
    // A line of blanks is trimmed to nothing and then counts as empty: one empty line, with no
    // header or rule.
    EXPECT_EQ(objects::InformationTable("     ", "polski"), (std::vector<std::string>{""}));
}

// Each listed line starts with the object's x and y on the map, four digits each. These 12
// characters, blanks included, are cut before the line is shown, which leaves the single leading
// blank that the headers are chosen by.
TEST_F(Information, TheContinuousModeShowsTheListedObjectNearestThePointer) {
    InfoMode = 1;
    UiLanguage = "english";
    controls::SetLines("Memo26", {"0100  0100   Messier: M42   NGC 1976", "0400  0300   Star   :  Betelgeuse",
                            "0120  0500   NGC 2024  BRTNB"});
    // At (390, 320) the star at (400, 300) is about 22 pixels away, the other two more than 300.
    info.pointerX = 390;
    info.pointerY = 320;
    info.Button140Click();
    EXPECT_EQ(controls::GetLines("Memo3"), (std::vector<std::string>{
                                         " Star:     alpha  JD=2000.0   delta    magnitudo     mi-al   mi-de spectr  HIP "
                                         "   HD      DM     SAO  Flam Bayer Const Name",
                                         Rule127, " Star   :  Betelgeuse"}));
    // Now the object at (120, 500) is about 22 pixels away and the star about 341, so the choice
    // is made afresh at each click.
    info.pointerX = 110;
    info.pointerY = 480;
    info.Button140Click();
    EXPECT_EQ(controls::GetLines("Memo3").back(), " NGC 2024  BRTNB");
    // Nothing drawn: an empty line.
    controls::SetLines("Memo26", {});
    info.Button140Click();
    EXPECT_EQ(controls::GetLines("Memo3"), (std::vector<std::string>{""}));
}

TEST_F(Information, TheHeightIconsStepBy15WithinTheirLimits) {
    controls::SetValue("SpinEdit19", 600);
    controls::SetVisible("Panel113", true);
    controls::SetBounds("Panel113", {1400, 300, 200, 600});
    controls::SetBounds("Memo3", {4, 78, 800, 100});  // below the star lines' legend
    info.Image356Click();  // taller at 600: stays, leaves the object-layer panel free
    EXPECT_EQ(controls::GetValue("SpinEdit19"), 600);
    // The panel stands 2 pixels above the bottom, top 900 - 600 - 2 = 298, and ends 2 pixels short
    // of the object-layer panel: from 2, a width of 1396 reaches 1398.
    EXPECT_EQ(controls::GetBounds("Panel126"), (TControlBox{2, 900 - 600 - 2, 1400 - 2 - 2, 600}));
    EXPECT_EQ(controls::GetBounds("Memo3").Height, 600 - 4 - 78);  // down to 4 pixels above the bottom
    EXPECT_EQ(w.redraws + info.redraws, 0);

    controls::SetValue("SpinEdit19", 110);
    info.Image74Click();  // lower: 100 at the least, still clear of the object-layer panel, redraw
    // 110 - 15 would be 95, so the limit of 100 takes over.
    EXPECT_EQ(controls::GetValue("SpinEdit19"), 100);
    info.Image74Click();
    EXPECT_EQ(controls::GetValue("SpinEdit19"), 100);
    EXPECT_EQ(controls::GetBounds("Panel126"), (TControlBox{2, 900 - 100 - 2, 1400 - 2 - 2, 100}));
    // Both clicks redraw, even the second one, which leaves the height at 100.
    EXPECT_EQ(info.redraws, 2);
    // Without it, the whole width; with it standing left of the window's edge (beside the
    // "Graphs" tile), clear of it all the same.
    controls::SetVisible("Panel113", false);
    info.Image356Click();
    // 1600 less a margin of 2 on either side.
    EXPECT_EQ(controls::GetBounds("Panel126").Width, 1596);
    controls::SetVisible("Panel113", true);
    controls::SetBounds("Panel113", {1300, 300, 200, 600});
    info.Image356Click();
    EXPECT_LE(controls::GetBounds("Panel126").Left + controls::GetBounds("Panel126").Width, 1300 - 2);
}

TEST_F(Information, TheListedLinesGoToTheUserListPanel) {
    InfoMode = 2;
    controls::SetVisible("Panel126", true);
    controls::SetLines("Memo3", {" Messier: M  42  NGC 1976", " NGC 1977  BRTNB"});
    info.Panel129Click();
    EXPECT_EQ(InfoMode, 0);
    EXPECT_FALSE(info.timers[12]);
    EXPECT_EQ(controls::GetLines("ListBox12"), controls::GetLines("Memo3"));
    // The lines are also written to a file in the working directory, so the test needs to be able
    // to write there.
    EXPECT_EQ(vcl::ReadAllLines("./roboczy.txt"), controls::GetLines("Memo3"));
    EXPECT_TRUE(controls::IsVisible("Panel127"));
    EXPECT_FALSE(controls::IsVisible("Panel126"));

    // Closing: information and cross off, the timer stopped, redraw.
    InfoMode = 2;
    CrossMode = 1;
    controls::SetVisible("Panel126", true);
    controls::SetVisible("Panel40", true);
    // Set first, because a number missing from the map reads as false; the check below then shows
    // that the click itself stopped the timer.
    info.timers[12] = true;
    info.Panel130Click();
    EXPECT_EQ(InfoMode, 0);
    EXPECT_EQ(CrossMode, 0);
    EXPECT_FALSE(info.timers[12]);
    EXPECT_FALSE(controls::IsVisible("Panel126"));
    EXPECT_FALSE(controls::IsVisible("Panel40"));
    // The count runs over both clicks, so the hand-over to the user list adds no redraw of its
    // own.
    EXPECT_EQ(info.redraws, 1);
}

}  // namespace
