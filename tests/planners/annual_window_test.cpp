// The monthly Moon diagram's hour axis: each hour label stands at the left edge of its column
// of half-hour cells (15 pixels a cell from 12h, the axis panel a pixel left of the grid) and
// ends before the next one begins, whatever the font measures.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <iterator>
#include <string>
#include <vector>

#include <QRect>

#include "core/annual_handoff.h"
#include "core/calendar.h"
#include "core/time_globals.h"
#include "planners/model/annual_visibility.h"
#include "planners/planner_windows.h"
#include "vcl/runtime/errors.h"
#include "state/control_store.h"
#include "state/sites.h"
#include "tests/timectl_model/time_globals_reset.h"

namespace {

TEST(AnnualWindow, HourAxisLabelsStandAtTheirCells) {
    ControlStore().Clear();
    ResetTimeControlGlobals();
    TAnnular window;
    const struct {
        const char* Text;
        int GridX;  // the cell's left edge in the grid
    } hours[] = {{"12h", 0}, {"18h", 180}, {"0h", 360}, {"6h", 540}, {"11h", 690}};
    ASSERT_EQ(window.HourAxisLabel.size(), 5u);
    const vcl::TWinControl* axis = window.HourAxisLabel[0]->Parent();
    ASSERT_NE(axis, nullptr);
    for (size_t i = 0; i < 5; ++i) {
        const vcl::TLabel* l = window.HourAxisLabel[i];
        EXPECT_EQ(l->Caption(), hours[i].Text);
        EXPECT_EQ(l->Parent(), axis);
        EXPECT_EQ(axis->Left() + l->Left(), hours[i].GridX) << hours[i].Text;
        EXPECT_GT(l->Width(), 0);
        const int right = l->Left() + l->Width();
        if (i + 1 < 5) EXPECT_LT(right, window.HourAxisLabel[i + 1]->Left()) << hours[i].Text;
        else EXPECT_LE(right, axis->Width()) << hours[i].Text;
    }
    // The axis carries no text of its own that could drift from the cells.
    EXPECT_EQ(static_cast<const vcl::TPanel*>(axis)->Caption(), "");
}

// A press on a monthly cell shows that instant's sky without moving the displayed instant;
// "Mapa dla wybranej daty" then hands the pressed cell's instant back.
TEST(AnnualWindow, APressedMonthlyCellsInstantIsHandedBack) {
    ControlStore().Clear();
    ResetTimeControlGlobals();
    TimeZoneHours = 1;
    SummerTime = 0;
    CurrentJD = 2460000.25;
    TAnnular window;
    AnnualYear = 2024;
    window.SpinEdit1->SetValue(3);
    window.CheckBox1->SetChecked(true);
    // Row 2, column 26: 3 March 2024 at 0:30 local time, 2 March 23:30 UT. The phase picture
    // is not in the test's folder: the press has set the panels and the instant before.
    try {
        window.FormMouseDown(375, 20);
    } catch (const vcl::EInOutError&) {
    }
    EXPECT_EQ(CurrentJD, 2460000.25);
    HandBackFlag = 0;
    window.Panel20Click();
    EXPECT_EQ(HandBackFlag, 1);
    EXPECT_NEAR(static_cast<double>(HandBackJD), static_cast<double>(CalendarJulianDay(2024, 3, 2, 23, 30, 0)), 1e-9);
    EXPECT_EQ(CurrentJD, 2460000.25);
}

// The monthly diagram's panels, month switch, list and buttons lie side by side: none covers
// another (the phase list ran 5 pixels into the cell-detail strips) and all stay inside the
// window's 960 x 576 pixels (the hour axis starts a pixel left of the grid, by design).
TEST(AnnualWindow, TheMonthlyDiagramsControlsCoverNoneOfEachOther) {
    ControlStore().Clear();
    ResetTimeControlGlobals();
    TAnnular window;
    std::vector<const vcl::TControl*> shown(std::begin(window.DiagramPanel), std::end(window.DiagramPanel));
    for (const vcl::TControl* c : std::initializer_list<const vcl::TControl*>{
             window.ListBox1, window.RadioButton1, window.RadioButton2, window.SpinEdit2, window.Panel3})
        shown.push_back(c);
    auto rect = [](const vcl::TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
    for (size_t i = 0; i < shown.size(); ++i) {
        ASSERT_NE(shown[i], nullptr) << i;
        EXPECT_LE(shown[i]->Left() + shown[i]->Width(), 960) << shown[i]->Name;
        EXPECT_LE(shown[i]->Top() + shown[i]->Height(), 576) << shown[i]->Name;
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(rect(shown[i]).intersects(rect(shown[j]))) << shown[i]->Name << " and " << shown[j]->Name;
    }
}

// The asteroid number stands clear of the comet and asteroid pictures, inside the window.
TEST(AnnualWindow, TheAsteroidNumberStandsClearOfThePictures) {
    ControlStore().Clear();
    ResetTimeControlGlobals();
    TAnnular window;
    window.Label7->SetCaption("12345");
    auto rect = [](const vcl::TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
    for (const vcl::TControl* picture : {static_cast<const vcl::TControl*>(window.Image62),
                                         static_cast<const vcl::TControl*>(window.Image1)})
        EXPECT_FALSE(rect(window.Label7).intersects(rect(picture))) << picture->Name;
    EXPECT_LE(window.Label7->Left() + window.Label7->Width(), 960);
    // The number as typed, at the most the field takes (records run to six digits), is
    // written whole inside the window.
    window.Edit2->SetText("99999999");
    EXPECT_EQ(window.Label7->Caption(), window.Edit2->Text());
    EXPECT_EQ(window.Edit2->Text(), "999999");
    EXPECT_LE(window.Label7->Left() + window.Label7->Width(), 960) << window.Label7->Caption();
}

// A notice the control panel shows in place of the help (here: a site key that cannot name a
// table file) is broken into lines the memo shows whole, in either language.
TEST(AnnualWindow, ANoticeIsShownWholeInTheMemo) {
    for (const char* language : {"polski", "english"}) {
        SCOPED_TRACE(language);
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = language;
        SiteFileKey = "";
        TAnnular window;
        window.Button5Click();
        const std::vector<std::string> lines = window.Memo1->Lines.Lines();
        ASSERT_GT(lines.size(), 5u);
        const QFontMetrics metrics(window.Memo1->Widget()->font());
        std::string shown;
        for (const std::string& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), window.Memo1->Width() - 24) << line;
            shown += line;
        }
        EXPECT_NE(shown.find(UiLanguage == "english" ? "settings." : "ustawieniach."), std::string::npos) << shown;
    }
    UiLanguage = "polski";
}

// The month field of the monthly diagram steps into the next or the previous year from 13 and
// 0 (its arrows past December and January); a field emptied or holding letters while a month is
// typed over is no month, and leaves the diagram's month and year as they are.
TEST(AnnualWindow, AMonthTypedOverMovesTheDiagramOnlyWhenItIsANumber) {
    ControlStore().Clear();
    ResetTimeControlGlobals();
    TAnnular window;
    AnnualYear = 2027;
    window.SpinEdit1->SetValue(1);
    const auto type = [&](const char* text) {
        try {
            window.SpinEdit2->SetText(text);
        } catch (const vcl::EInOutError&) {
            // the diagram's files are not in the test's folder: the month and year are set before
        }
    };
    type("1");
    const struct {
        const char* text;
        int month, year;
    } cases[] = {
        {"", 1, 2027}, {"a", 1, 2027}, {"abc", 1, 2027}, {"-", 1, 2027},  // no month yet
        {"5", 5, 2027}, {"", 5, 2027}, {"12", 12, 2027},
        {"13", 1, 2028},  // past December
        {"0", 12, 2027},  // before January
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "'");
        type(c.text);
        EXPECT_EQ(window.SpinEdit1->Value(), c.month);
        EXPECT_EQ(AnnualYear, c.year);
    }
}

}  // namespace
