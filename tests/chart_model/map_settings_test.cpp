// The generator's settings without a window: the text forms of its settings lines, the
// effects of its handlers (range carrying, star range, page rectangle, couplings, locks) and
// the centring on a body.
#include <gtest/gtest.h>

#include "chart/model/chart_globals.h"
#include "chart/model/map_settings.h"
#include "vcl/runtime/errors.h"

using chart::TMapSettings;

namespace {

// Joins both range spins into one string, so a single comparison catches a carry or borrow that
// changes hours and minutes together.
std::string Range(const TMapSettings& s) {
    return std::to_string(s.Value("SpinEdit33")) + " h " + std::to_string(s.Value("SpinEdit37")) + " min";
}

TEST(MapSettings, TextFormsOfFlagsChoicesAndSpins) {
    struct Case {
        const char* control;
        const char* line;
        const char* checked;  // the control that reads checked afterwards ("" for none)
        const char* unchecked;
    };
    // Of the flag texts tried here, "1" checks the box, while "2", "yes" and the empty line
    // uncheck it. For a choice the same rule picks a button of the pair: "N" on RadioButton3 is
    // not "1", so RadioButton4 becomes checked and RadioButton3 goes off.
    const Case cases[] = {
        {"CheckBox1", "2", "", "CheckBox1"},        {"CheckBox1", "yes", "", "CheckBox1"},
        {"CheckBox1", "", "", "CheckBox1"},         {"CheckBox4", "1", "CheckBox4", ""},
        {"RadioButton3", "0", "RadioButton4", "RadioButton3"},
        {"RadioButton3", "N", "RadioButton4", "RadioButton3"},
        {"RadioButton9", "2", "RadioButton10", "RadioButton9"},
        {"RadioButton1", "", "RadioButton2", "RadioButton1"},
        {"RadioButton5", "0", "RadioButton6", "RadioButton5"},
    };
    for (const Case& c : cases) {
        TMapSettings s;
        s.ApplyFieldText(c.control, c.line);
        // An empty name means the row has nothing to expect on that side, so the lookup is
        // skipped.
        if (*c.checked) { EXPECT_TRUE(s.Checked(c.checked)) << c.control << " '" << c.line << "'"; }
        if (*c.unchecked) { EXPECT_FALSE(s.Checked(c.unchecked)) << c.control << " '" << c.line << "'"; }
    }
    // Numbers out of range are pulled to the nearest bound instead of being refused: 30 becomes
    // 23, 500 becomes 120 and -40 becomes -16.
    TMapSettings s;
    s.ApplyFieldText("SpinEdit32", "30");  // a centre hour of 30
    s.ApplyFieldText("SpinEdit13", "500");  // a font size of 500
    s.ApplyFieldText("SpinEdit41", "-40");
    EXPECT_EQ(s.Value("SpinEdit32"), 23);
    EXPECT_EQ(s.Value("SpinEdit13"), 120);
    EXPECT_EQ(s.Value("SpinEdit41"), -16);
    // Text that is not a whole number is an error, unlike a number that is merely too large.
    EXPECT_THROW(s.ApplyFieldText("SpinEdit13", "12,5"), vcl::EConvertError);
    s.ApplyFieldText("Edit3", "");
    EXPECT_EQ(s.FieldText("Edit3"), "");
    EXPECT_EQ(s.FieldText("RadioButton4"), "1");  // a choice is written by its pair's first button
    // The text is written from the clamped value, so the -40 that was read does not come back.
    EXPECT_EQ(s.FieldText("SpinEdit41"), "-16");
}

TEST(MapSettings, DeepSkyLinesInFileOrder) {
    // Line 8 "Mess NGC IC" comes before line 9 "NGC, IC": checking the second checks the first.
    struct Case {
        bool before8, before9;
        const char *line8, *line9;
        bool messier, ngc;
    };
    // The first row shows why order matters: "0" unchecks CheckBox7, then "1" checks CheckBox5,
    // whose coupling checks CheckBox7 again, so both end up on. Applied the other way round,
    // unchecking CheckBox7 last would clear both.
    const Case cases[] = {
        {false, false, "0", "1", true, true},
        {false, false, "1", "0", true, false},
        {true, true, "0", "0", false, false},
        {true, true, "1", "0", true, false},
    };
    for (const Case& c : cases) {
        TMapSettings s;
        // Both boxes start equal in each row, so the coupling cannot alter the starting state
        // while it is being set up.
        s.SetChecked("CheckBox7", c.before8);
        s.SetChecked("CheckBox5", c.before9);
        s.ApplyLines({"CheckBox7", "CheckBox5"}, {c.line8, c.line9}, "./konf_kwadrat.txt");
        EXPECT_EQ(s.Checked("CheckBox7"), c.messier) << c.line8 << c.line9;
        EXPECT_EQ(s.Checked("CheckBox5"), c.ngc) << c.line8 << c.line9;
    }
}

TEST(MapSettings, CouplingsOfTheDeepSkyBoxes) {
    TMapSettings s;
    s.SetChecked("CheckBox5", true);  // "NGC, IC" checks "Mess NGC IC"
    EXPECT_TRUE(s.Checked("CheckBox7"));
    s.SetChecked("CheckBox7", false);  // unchecking "Mess NGC IC" unchecks "NGC, IC"
    EXPECT_FALSE(s.Checked("CheckBox5"));
    s.SetChecked("CheckBox7", true);  // checking "Mess NGC IC" leaves "NGC, IC" alone
    EXPECT_FALSE(s.Checked("CheckBox5"));
    // "Opisy tylko obiektów Caldwella" runs the handler of "NGC, IC", which looks at "NGC, IC".
    s.SetChecked("CheckBox7", false);
    s.SetChecked("CheckBox51", true);
    EXPECT_FALSE(s.Checked("CheckBox7"));
    s.SetChecked("CheckBox5", true);
    // CheckBox7 is already on through CheckBox5, so this step must leave both boxes checked.
    s.SetChecked("CheckBox51", false);
    EXPECT_TRUE(s.Checked("CheckBox7"));
    EXPECT_TRUE(s.Checked("CheckBox5"));
}

TEST(MapSettings, RangeStepsCarryBorrowAndNeverReachZero) {
    struct Case {
        int hours, minutes;  // before
        const char* spin;
        int value;           // the value the spin gets
        const char* after;
    };
    // Minutes of 60 carry an hour and negative minutes borrow one: 5 h with -10 gives 4 h 50 min.
    // With no hour to borrow, 0 h with -10 stops at 10 minutes. At 28 h a carry would pass the
    // top, so the minutes fall back to 50.
    const Case cases[] = {
        {0, 50, "SpinEdit37", 60, "1 h 0 min"},    // one step up
        {1, 0, "SpinEdit37", -10, "0 h 50 min"},   // one step down
        {0, 10, "SpinEdit37", 0, "0 h 10 min"},    // the smallest range stays
        {0, 20, "SpinEdit37", -10, "0 h 10 min"},
        {28, 50, "SpinEdit37", 60, "28 h 50 min"},  // the top: an up step leaves the range as it is
        {5, 0, "SpinEdit37", -10, "4 h 50 min"},
        {1, 0, "SpinEdit33", 0, "0 h 10 min"},     // hours set to 0 while the minutes are 0
        {1, 20, "SpinEdit33", 0, "0 h 20 min"},
    };
    for (const Case& c : cases) {
        TMapSettings s;
        // Each write is checked against the other spin's present value, and minutes of 0 turn into
        // 10 while the hours are 0. The minutes are therefore written again once the hours are in
        // place.
        s.SetValue("SpinEdit37", c.minutes);
        s.SetValue("SpinEdit33", c.hours);
        s.SetValue("SpinEdit37", c.minutes);
        // Stops the test if the rules have bent the starting range, since the step below would
        // then prove nothing.
        ASSERT_EQ(Range(s), std::to_string(c.hours) + " h " + std::to_string(c.minutes) + " min");
        s.SetValue(c.spin, c.value);
        EXPECT_EQ(Range(s), c.after) << c.hours << " h " << c.minutes << " min, " << c.spin << " := " << c.value;
    }
}

TEST(MapSettings, StoredRangesComeInThroughTheRules) {
    struct Case {
        const char *hours, *minutes, *after;
    };
    const Case cases[] = {{"0", "0", "0 h 10 min"}, {"2", "60", "3 h 0 min"}, {"2", "-10", "1 h 50 min"},
                          {"28", "60", "28 h 50 min"}, {"40", "30", "28 h 30 min"}};
    for (const Case& c : cases) {
        TMapSettings s;
        // Hours go in before minutes, so that "2" and "60" carry to 3 h 0 min. In the reverse
        // order the stored hours would overwrite the carry.
        s.ApplyLines({"SpinEdit33", "SpinEdit37"}, {c.hours, c.minutes}, "./konf_kwadrat.txt");
        EXPECT_EQ(Range(s), c.after) << c.hours << "/" << c.minutes;
    }
}

TEST(MapSettings, StarRangeCaptionAndLimit) {
    // The spin counts tenths of a magnitude. The caption uses a decimal comma and drops the
    // decimal for whole values: 65 gives "6,5", 70 gives "7".
    const std::pair<int, const char*> cases[] = {
        {65, "do 6,5 mag"}, {70, "do 7 mag"}, {100, "do 10 mag"}, {125, "do 12,5 mag"}};
    for (const auto& [value, caption] : cases) {
        TMapSettings s;
        s.SetValue("SpinEdit22", value);
        s.SpinEdit22Click();
        EXPECT_EQ(s.StarRangeLabel(), caption);
        // The handler also publishes the limit in the global, still in tenths.
        EXPECT_EQ(ChartStarLimit, value);
    }
    TMapSettings s;
    EXPECT_EQ(s.StarRangeLabel(), "do 6,0 mag");  // the form's caption until a handler runs
}

TEST(MapSettings, PageRectangleAndItsPreview) {
    struct Case {
        bool portrait;
        int narrowing, top;
        bool symmetric;
        chart::TPageRect page;
        chart::TPreviewBox preview;
    };
    // Portrait narrowing shrinks the width and moves the left edge by half of it: 100 gives 1800 -
    // 100 = 1700 and 100 + 50 = 150. Landscape narrowing shrinks the height instead: 1700 - 1000 =
    // 700. Symmetric pages get a top of (2000 - height) / 2, here 650. The preview is a twentieth
    // of the page, offset by 224 and 102, with halves rounded to even: 650 / 20 = 32.5 becomes 32,
    // so its top is 134.
    const Case cases[] = {
        {true, 100, 0, true, {150, 1700, 1700, 150}, {232, 110, 85, 85}},  // 7,5 -> 8
        {false, 100, 40, false, {100, 1800, 1600, 40}, {229, 104, 90, 80}},
        {true, 0, 800, false, {100, 1800, 1700, 800}, {229, 142, 90, 85}},
        {false, 1000, 0, true, {100, 1800, 700, 650}, {229, 134, 90, 35}},
        {true, 150, 0, false, {175, 1650, 1700, 0}, {233, 102, 82, 85}},  // 82,5 -> 82
    };
    for (const Case& c : cases) {
        const chart::TPageGeometry g = chart::PageGeometry(c.portrait, c.narrowing, c.top, c.symmetric);
        EXPECT_EQ(g.Page, c.page) << c.portrait << " " << c.narrowing << " " << c.top << " " << c.symmetric;
        EXPECT_EQ(g.Preview, c.preview) << c.portrait << " " << c.narrowing << " " << c.top << " " << c.symmetric;
    }
    // The controls recompute it when they change.
    TMapSettings s;
    // CheckBox25 is the symmetric flag. New settings are portrait with a narrowing of 100, so this
    // matches the first row of the table.
    s.SetChecked("CheckBox25", true);
    EXPECT_EQ(MapPageRect, (chart::TPageRect{150, 1700, 1700, 150}));
    s.SetChecked("CheckBox25", false);
    s.SetChecked("RadioButton2", true);
    s.SetValue("SpinEdit50", 40);
    EXPECT_EQ(MapPageRect, (chart::TPageRect{100, 1800, 1600, 40}));
    EXPECT_EQ(s.Page().Preview, (chart::TPreviewBox{229, 104, 90, 80}));
}

TEST(MapSettings, LocksAndTheDeclinationStep) {
    TMapSettings s;
    // New settings start locked. CheckBox27 guards the first three buttons and CheckBox30 guards
    // Button35, independently of each other.
    for (const char* b : {"Button61", "Button62", "Button63", "Button35"}) EXPECT_FALSE(s.Enabled(b)) << b;
    s.SetChecked("CheckBox27", false);
    for (const char* b : {"Button61", "Button62", "Button63"}) EXPECT_TRUE(s.Enabled(b)) << b;
    EXPECT_FALSE(s.Enabled("Button35"));
    s.SetChecked("CheckBox30", false);
    EXPECT_TRUE(s.Enabled("Button35"));
    s.SetChecked("CheckBox27", true);
    EXPECT_FALSE(s.Enabled("Button62"));

    EXPECT_EQ(s.Increment("SpinEdit52"), 10);
    s.SetChecked("CheckBox26", true);
    EXPECT_EQ(s.Increment("SpinEdit52"), 5);
    s.SetChecked("CheckBox26", false);
    EXPECT_EQ(s.Increment("SpinEdit52"), 10);
}

TEST(MapSettings, CentringOnABody) {
    struct Case {
        long double ra, dec;
        int h, m, d, dm;
        const char* hemisphere;
    };
    // Fractions are cut, not rounded: 59.9 minutes stay 59 and do not roll over to 6 h. The spins
    // hold magnitudes and the hemisphere button holds the sign, which is how -0.5 keeps its south
    // with 0 degrees and 30 minutes.
    const Case cases[] = {
        {5 + 59.9L / 60, 0, 5, 59, 0, 0, "RadioButton3"},   // truncated; declination 0 is north
        {12.5L, -0.5L, 12, 30, 0, 30, "RadioButton4"},
        {23.99L, 45.75L, 23, 59, 45, 45, "RadioButton3"},
        {0, -89.99L, 0, 0, 89, 59, "RadioButton4"},
    };
    for (const Case& c : cases) {
        TMapSettings s;
        // These boxes are set opposite to the expected result, so the checks below cannot pass on
        // initial values.
        s.SetChecked("CheckBox10", false);
        s.SetChecked("CheckBox15", true);
        s.SetChecked("CheckBox14", true);
        s.SetChecked("CheckBox22", true);
        s.SetValue("SpinEdit33", 7);
        chart::CentreOnBody(s, c.ra, c.dec, "SŁOŃCE");
        EXPECT_EQ(s.Value("SpinEdit32"), c.h);
        EXPECT_EQ(s.Value("SpinEdit35"), c.m);
        EXPECT_EQ(s.Value("SpinEdit34"), c.d);
        EXPECT_EQ(s.Value("SpinEdit36"), c.dm);
        EXPECT_TRUE(s.Checked(c.hemisphere)) << c.dec;
        EXPECT_TRUE(s.Checked("CheckBox10"));
        EXPECT_TRUE(s.Checked("RadioButton10"));  // "walcowe"
        EXPECT_TRUE(s.Checked("RadioButton2"));   // "poziome"
        EXPECT_FALSE(s.Checked("CheckBox15") || s.Checked("CheckBox14") || s.Checked("CheckBox22"));
        EXPECT_EQ(s.Text("Label21"), "SŁOŃCE");
        EXPECT_EQ(s.Text("Edit2"), "SŁOŃCE");
        EXPECT_EQ(s.Text("Edit1"), "SŁOŃCE");
        EXPECT_EQ(Range(s), "7 h 0 min");  // the range is left as it is
        // The height is 1700 less the initial narrowing of 100, now taken from the height because
        // the page has turned.
        EXPECT_EQ(MapPageRect, (chart::TPageRect{100, 1800, 1600, 0}));  // landscape now
    }
}

}  // namespace
