// The typed-date form: the apply step "USTAW", the edits' change handlers and the form's
// field buttons.
#include <cmath>

#include "time_window.h"
#include "timectl/model/time_rules.h"
#include "vcl/runtime/errors.h"

TEST_F(TimeControlTest, TypedDateBecomesTheDisplayedInstant) {
    window.SetControlVisible("Panel64", true);
    window.SetControlVisible("Label161", true);
    Type("2024", "2", "29", "12", "0", "0");
    window.Panel77Click();
    EXPECT_EQ(LocalDateTime.Year, 2024);
    EXPECT_EQ(LocalDateTime.Month, 2);
    EXPECT_EQ(LocalDateTime.Day, 29);
    EXPECT_EQ(LocalDateTime.Hour, 12);
    EXPECT_EQ(LocalDateTime.Minute, 0);
    EXPECT_EQ(LocalDateTime.Second, 0);
    EXPECT_EQ(LocalDateTime.Millisecond, 777);
    // Zone +1, winter: 11:00 UT.
    EXPECT_NEAR(CurrentJD, TestJD(2024, 2, 29, 11, 0, 0), 1e-8);
    EXPECT_EQ(window.redraws, 1);
    EXPECT_FALSE(window.ControlVisible("Panel64"));
    EXPECT_FALSE(window.ControlVisible("Label161"));  // typing hid it
    const char* typed[6] = {"2024", "2", "29", "12", "0", "0"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(kDateBar[i]), typed[i]) << kDateBar[i];
}

TEST_F(TimeControlTest, TypedDateWithAnythingButDigitsIsAnsweredWithTheErrorLabel) {
    const char* const years[] = {"2024a", " 2024", "-5", "20 24", "2024,5", "+2024", "\xC5\x81", "２０２４"};
    for (const char* year : years) {
        const double before = CurrentJD;
        const TLocalDateTime local = LocalDateTime;
        window.redraws = 0;
        window.SetControlVisible("Panel64", true);
        Type(year, "2", "29", "12", "0", "0");
        window.Panel77Click();
        EXPECT_TRUE(window.ControlVisible("Label161")) << year;
        EXPECT_TRUE(window.ControlVisible("Panel64")) << year;
        EXPECT_EQ(CurrentJD, before) << year;
        EXPECT_EQ(LocalDateTime.Year, local.Year) << year;
        EXPECT_EQ(window.redraws, 0) << year;
        EXPECT_EQ(Text("Label202"), year);  // the date bar shows the text as typed
        // The next change of an edit takes the label away again.
        window.SetControlText("Edit28", "3");
        EXPECT_FALSE(window.ControlVisible("Label161")) << year;
    }
}

TEST_F(TimeControlTest, TypedDateThatIsNoNumberRaisesTheConversionErrorAndChangesNothing) {
    const struct { const char* name; const char* year; const char* hour; } cases[] = {
        {"empty hour", "2024", ""},
        {"empty year", "", "12"},
        {"year beyond 32 bits", "2147483648", "12"},
        {"hour of thirty digits", "2024", "123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        const TLocalDateTime local = LocalDateTime;
        const double before = CurrentJD;
        window.redraws = 0;
        window.SetControlVisible("Panel64", true);
        window.SetControlText("Label202", "old");
        Type(c.year, "2", "29", c.hour, "0", "0");
        EXPECT_THROW(window.Panel77Click(), vcl::EConvertError) << c.name;
        // Nothing of the typed date is taken: the words, the instant and the date bar stay.
        EXPECT_EQ(LocalDateTime.Year, local.Year) << c.name;
        EXPECT_EQ(LocalDateTime.Month, local.Month) << c.name;
        EXPECT_EQ(LocalDateTime.Day, local.Day) << c.name;
        EXPECT_EQ(CurrentJD, before) << c.name;
        EXPECT_EQ(window.redraws, 0) << c.name;
        EXPECT_TRUE(window.ControlVisible("Panel64")) << c.name;
        EXPECT_EQ(Text("Label202"), "old") << c.name;
    }
}

TEST_F(TimeControlTest, TypedNumbersKeepTheLowSixteenBitsOfAWord) {
    const struct { const char* year; const char* month; const char* day; uint16_t y, mo, d; } cases[] = {
        {"70000", "2", "29", 4464, 2, 29},
        {"67560", "65538", "65565", 2024, 2, 29},  // 65536 + 2024, 65536 + 2, 65536 + 29
        {"2147483647", "12", "31", 65535, 12, 31},
    };
    for (const auto& c : cases) {
        Type(c.year, c.month, c.day, "12", "0", "0");
        window.Panel77Click();
        EXPECT_EQ(LocalDateTime.Year, c.y) << c.year;
        EXPECT_EQ(LocalDateTime.Month, c.mo) << c.year;
        EXPECT_EQ(LocalDateTime.Day, c.d) << c.year;
        EXPECT_TRUE(std::isfinite(CurrentJD)) << c.year;
        EXPECT_FALSE(window.ControlVisible("Label161")) << c.year;
    }
    // Month 13 and day 40 run on linearly: 40 January of the next year is 9 February,
    // which the form then shows.
    Type("2023", "13", "40", "12", "0", "0");
    window.Panel77Click();
    EXPECT_NEAR(CurrentJD, TestJD(2024, 2, 9, 11, 0, 0), 1e-8);
    EXPECT_EQ(Text("Edit27"), "2024");
    EXPECT_EQ(Text("Edit28"), "2");
    EXPECT_EQ(Text("Edit29"), "9");
    EXPECT_EQ(LocalDateTime.Month, 2);
}

TEST_F(TimeControlTest, SameTextsWhileNowIsRequestedGiveTheClockAndKeepTheEdits) {
    Type("2024", "2", "29", "12", "0", "0");
    AlwaysNow = 1;
    Type("2024", "2", "29", "12", "0", "0");  // unchanged texts run no change handler
    EXPECT_EQ(AlwaysNow, 1);
    window.Panel77Click();
    EXPECT_EQ(window.redraws, 1);
    EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 12, 5, 9), 1e-8);
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(Text("Edit27"), "2024");
    EXPECT_EQ(Text("Edit30"), "12");
}

TEST_F(TimeControlTest, NowRequestWhileRecordingFilmTakesTheClockIntoTheEdits) {
    Type("2024", "2", "29", "12", "0", "0");
    AlwaysNow = 1;
    FilmRecording = 1;
    window.SetControlVisible("Panel64", true);
    window.Panel77Click();
    EXPECT_EQ(window.redraws, 0);
    EXPECT_NEAR(CurrentJD, TestJD(2011, 11, 21, 12, 5, 9), 1e-8);
    const char* clockTexts[6] = {"2011", "11", "21", "13", "5", "9"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Text(kEdits[i]), clockTexts[i]);
        EXPECT_EQ(Text(kDateBar[i]), clockTexts[i]);
    }
    EXPECT_EQ(AlwaysNow, 0);  // the edits changed: their handlers cancelled the request
    EXPECT_EQ(Text("Panel78"), "NIE");
    EXPECT_FALSE(window.ControlVisible("Panel64"));
}

TEST_F(TimeControlTest, ChangingAnEditCancelsTheNowRequest) {
    window.Panel78Click();
    EXPECT_EQ(AlwaysNow, 1);
    EXPECT_EQ(Text("Panel78"), "TAK");
    window.SetControlVisible("Label161", true);
    window.SetControlText("Edit31", "45");
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(Text("Panel78"), "NIE");
    EXPECT_FALSE(window.ControlVisible("Label161"));
    window.Panel78Click();
    window.Panel78Click();
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(Text("Panel78"), "NIE");
}

TEST_F(TimeControlTest, FieldButtonsStepOneEditAndShowItOnTheDateBar) {
    const struct { const char* button; const char* before; const char* edit; const char* label; } cases[] = {
        {"Panel65", "2149", "2150", "2150"}, {"Panel65", "2150", "2150", "2150"},
        {"Panel65", "2151", "2152", "2152"},  // only the one value past the bound is replaced
        {"Panel66", "1851", "1850", "1850"}, {"Panel66", "1850", "1850", "1850"},
        {"Panel68", "12", "1", " 1"},        {"Panel68", "9", "10", "10"},
        {"Panel67", "1", "12", "12"},        {"Panel67", "10", "9", " 9"},
        {"Panel70", "31", "1", "01"},        {"Panel70", "5", "6", "06"},
        {"Panel69", "1", "31", "31"},        {"Panel69", "5", "4", " 4"},
        {"Panel72", "23", "0", "00"},        {"Panel71", "0", "23", "23"},
        {"Panel74", "59", "0", "00"},        {"Panel73", "0", "59", "59"},
        {"Panel76", "59", "0", "00"},        {"Panel75", "0", "59", "59"},
        {"Panel76", "2147483647", "2147483648", "2147483648"},  // beyond 32 bits, no wrap
    };
    void (TCelvoTimeControl::*handlers[])() = {
        &TCelvoTimeControl::Panel65Click, &TCelvoTimeControl::Panel66Click, &TCelvoTimeControl::Panel67Click,
        &TCelvoTimeControl::Panel68Click, &TCelvoTimeControl::Panel69Click, &TCelvoTimeControl::Panel70Click,
        &TCelvoTimeControl::Panel71Click, &TCelvoTimeControl::Panel72Click, &TCelvoTimeControl::Panel73Click,
        &TCelvoTimeControl::Panel74Click, &TCelvoTimeControl::Panel75Click, &TCelvoTimeControl::Panel76Click};
    const double before = CurrentJD;
    for (const auto& c : cases) {
        const timectl::TTypedFieldButton* b = timectl::FindTypedFieldButton(c.button);
        ASSERT_NE(b, nullptr);
        window.SetControlText(b->Edit, c.before);
        AlwaysNow = 1;
        const int index = std::atoi(c.button + 5) - 65;
        (window.*handlers[index])();
        EXPECT_EQ(Text(b->Edit), c.edit) << c.button << " " << c.before;
        EXPECT_EQ(Text(b->Label), c.label) << c.button << " " << c.before;
        EXPECT_EQ(AlwaysNow, std::string(c.before) == c.edit ? 1 : 0) << c.button << " " << c.before;
    }
    // None of them applies the date.
    EXPECT_EQ(CurrentJD, before);
    EXPECT_EQ(window.redraws, 0);
}

TEST_F(TimeControlTest, FieldButtonOnTextThatIsNoNumberLeavesTheEdit) {
    for (const char* text : {"", "abc", "12x", "99999999999"}) {
        window.SetControlText("Edit29", text);
        window.SetControlText("Label204", "old");
        EXPECT_THROW(window.Panel70Click(), vcl::EConvertError) << text;
        EXPECT_EQ(Text("Edit29"), text);
        EXPECT_EQ(Text("Label204"), "old");
    }
}

TEST_F(TimeControlTest, ZeroButtonsAndTheFormsOwnCommands) {
    Type("2024", "2", "29", "12", "34", "56");
    window.Panel79Click();
    window.Panel80Click();
    window.Panel81Click();
    EXPECT_EQ(Text("Edit30"), "0");
    EXPECT_EQ(Text("Edit31"), "0");
    EXPECT_EQ(Text("Edit32"), "0");
    EXPECT_EQ(window.redraws, 0);

    window.SetControlVisible("Panel64", true);
    window.Panel110Click();
    EXPECT_FALSE(window.ControlVisible("Panel64"));
    EXPECT_EQ(window.redraws, 0);
    window.SetControlVisible("Panel64", true);
    window.Panel64Click();
    EXPECT_FALSE(window.ControlVisible("Panel64"));
    EXPECT_EQ(window.redraws, 1);
}

TEST_F(TimeControlTest, OpeningTheFormShowsTheDisplayedLocalTime) {
    LocalDateTime = TLocalDateTime{2024, 3, 5, 7, 4, 9, 0};
    window.SetControlVisible("Label161", true);
    window.SetControlText("Panel78", "TAK");  // the form's design caption
    window.ShowTypedDateForm();
    const char* shown[6] = {"2024", "3", "5", "7", "4", "9"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(kEdits[i]), shown[i]);
    EXPECT_TRUE(window.ControlVisible("Panel64"));
    EXPECT_FALSE(window.ControlVisible("Label161"));
    EXPECT_EQ(Text("Panel78"), "NIE");
    EXPECT_EQ(window.typedDateFormPlacements, 1);
    EXPECT_EQ(window.redraws, 0);
    // Applied unchanged, it gives the same local instant in whole seconds.
    window.Panel77Click();
    EXPECT_NEAR(CurrentJD, TestJD(2024, 3, 5, 6, 4, 9), 1e-8);
}

TEST_F(TimeControlTest, ClockProcedureReachesTheApplyStepOnceThroughTheWindow) {
    // The window routes the apply hook to Panel77Click; the clock's apply must not loop.
    CurrentJD = TestJD(2011, 12, 31, 23, 30, 0);
    window.Button73Click();
    EXPECT_EQ(LocalDateTime.Year, 2012);
    EXPECT_EQ(LocalDateTime.Day, 1);
    EXPECT_EQ(LocalDateTime.Hour, 0);
    EXPECT_EQ(Text("Label202"), "2012");
    EXPECT_EQ(window.redraws, 2);
}
