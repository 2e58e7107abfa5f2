// The date bar and the digit date setter on the main window started on the shipped program
// folder: the tab, the click spots, midnight and 0h UT, the digit pictures clicked on their
// upper and lower halves, and the set button; the clock panels shown again behind the open bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QWidget>
#include <functional>

#include "core/calendar.h"
#include "core/commands.h"
#include "core/time_globals.h"
#include "shell/celvo.h"
#include "state/control_text.h"
#include "state/main_window_state.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/runtime/numtext.h"

namespace {


class DateSettingWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    void ClickAt(std::string_view name, int x, int y) {
        vcl::TControl* c = Find(name);
        ASSERT_NE(c, nullptr);
        guitest::Click(c->Widget(), QPoint(x, y));
    }
    static std::string Text(const char* name) { return controls::GetText(name); }
    static std::string Bar() {
        std::string s;
        for (int i = 0; i < 6; ++i) s += (i ? " " : "") + Text(("Label" + std::to_string(202 + i)).c_str());
        return s;
    }
};

TEST_F(DateSettingWindow, TheBarSlidesOutAndItsSpotsStepTheInstant) {
    vcl::TControl* bar = Find("Panel118");
    ASSERT_LT(bar->Left(), -50);
    EXPECT_EQ(bar->Height(), 170);
    ClickOn("Panel143");
    EXPECT_EQ(bar->Left(), 0);
    EXPECT_EQ(Text("Panel143"), "Data <");
    const std::string start = Bar();
    const long day = vcl::StrToInt(Text("Label204"));
    ASSERT_LT(day, 28);  // the clock's day, 2 or 3 March
    // Day up by one, the second up by one.
    ClickOn("Shape31");
    EXPECT_EQ(Text("Label204"), TwoDigits(day + 1));
    const long second = vcl::StrToInt(Text("Label207"));
    ClickOn("Shape34");
    EXPECT_EQ(Text("Label207"), TwoDigits((second + 1) % 60));
    // Month up by ten from March: January of the next year, the day kept.
    ClickOn("Shape61");
    EXPECT_EQ(Text("Label203"), "01");
    EXPECT_EQ(Text("Label202"), "2025");
    EXPECT_EQ(Text("Label204"), TwoDigits(day + 1));
    // Midnight of the shown day.
    ClickOn("Panel141");
    EXPECT_EQ(Bar().substr(11), "00 00 00");
    EXPECT_EQ(Bar().substr(0, 10), "2025 01 " + TwoDigits(day + 1));
    EXPECT_EQ(AlwaysNow, 0);
    // 0h UT of the shown day.
    ClickOn("Panel142");
    EXPECT_NEAR(CurrentJD, static_cast<double>(CalendarJulianDay(2025, 1, day + 1, 0, 0, 0)), 1e-8);
    EXPECT_NE(Bar(), start);
    // A click on the bar's own ground hides it.
    ClickAt("Panel118", 310, 160);
    EXPECT_EQ(bar->Left(), -bar->Width());
    EXPECT_EQ(Text("Panel143"), " Data >");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The clock panels at the top left, hidden by a mode or with the top bar and shown again,
// come back behind the date bar slid out over them: the bar stays whole in sight.
TEST_F(DateSettingWindow, TheClockPanelsShownAgainStayBehindTheOpenBar) {
    const struct {
        const char* What;
        std::function<void()> HideAndShow;
    } ways[] = {
        {"\"Night Vis. of Ob.\" on, then off by its notice",
         [] {
             RunCommand("Image70Click");
             Celvo->Button1Click();
             ASSERT_EQ(NightVisObjMode, 1);
             Celvo->Panel121Click();
         }},
        {"\"Night Vis. of Ob.\" on and off by its tile",
         [] {
             RunCommand("Image70Click");
             Celvo->Button1Click();
             RunCommand("Image70Click");
         }},
        {"the top bar hidden and shown (Delete twice)",
         [] {
             RunCommand("Button131Click");
             RunCommand("Button131Click");
         }},
        {"the top bar hidden, then a click at the window's top",
         [] {
             RunCommand("Button131Click");
             guitest::Click(Celvo->Widget(), QPoint(Celvo->ClientWidth() / 2, 10));
         }},
    };
    vcl::TControl* bar = Find("Panel118");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.What);
        ClickOn("Panel143");
        ASSERT_EQ(bar->Left(), 0);
        way.HideAndShow();
        Celvo->Button1Click();
        QApplication::processEvents();
        ASSERT_EQ(NightVisObjMode, 0);
        int covered = 0;
        for (const char* clock : {"Panel282", "Panel273"}) {
            SCOPED_TRACE(clock);
            const vcl::TControl* c = Find(clock);
            ASSERT_TRUE(c->Visible());
            const QRect common = QRect(bar->Left(), bar->Top(), bar->Width(), bar->Height())
                                     .intersected(QRect(c->Left(), c->Top(), c->Width(), c->Height()));
            if (common.isEmpty()) continue;  // beside the bar at this width
            ++covered;
            QWidget* seen = Celvo->Widget()->childAt(common.center());
            EXPECT_TRUE(seen == bar->Widget() || bar->Widget()->isAncestorOf(seen));
        }
        EXPECT_GT(covered, 0);
        ClickOn("Panel143");
        ASSERT_LT(bar->Left(), -50);
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(DateSettingWindow, DigitsTurnByTheirHalvesAndTheSetButtonAppliesThem) {
    Celvo->Image204Click();
    vcl::TControl* setter = Find("Panel436");
    ASSERT_TRUE(setter->Visible());
    auto* units = dynamic_cast<vcl::TImage*>(Find("Image76"));
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->Picture.Width(), 30);
    EXPECT_EQ(units->Picture.Height(), 60);
    const std::string year = Text("Label218");
    ASSERT_EQ(year, "2024");
    EXPECT_EQ(DateDigits[3], 4);
    ClickAt("Image76", 15, 10);  // upper half: 2025
    EXPECT_EQ(DateDigits[3], 5);
    ClickAt("Image76", 15, 29);
    ClickAt("Image76", 15, 30);  // lower half: back to 2025
    EXPECT_EQ(DateDigits[3], 5);
    ClickAt("Image79", 15, 5);   // month tens up: 13, clamped to 12
    EXPECT_EQ(DateDigits[4], 1);
    EXPECT_EQ(DateDigits[5], 2);
    ClickAt("Image175", 15, 50);  // day tens down from 0: 3x, clamped to 31
    EXPECT_EQ(DateDigits[6] * 10 + DateDigits[7], 31);
    ClickOn("Image366");  // midnight
    for (int i = 8; i < 14; ++i) EXPECT_EQ(DateDigits[static_cast<size_t>(i)], 0);
    ClickAt("Image358", 15, 5);  // one o'clock
    ClickOn("Image365");  // set
    EXPECT_FALSE(setter->Visible());
    EXPECT_FALSE(Find("Label442")->Visible());
    EXPECT_EQ(Text("Label218"), "2025");
    EXPECT_EQ(Text("Label217"), "31 Gru");
    EXPECT_EQ(Text("Label40"), "01:00:00");
    EXPECT_EQ(Text("Edit79"), "2025 12 31  01:00");
    // The now button takes the clock's date and time (21:30 UT) into the digits.
    Celvo->Image204Click();
    ClickOn("Image364");
    EXPECT_EQ(DateDigits[0] * 1000 + DateDigits[1] * 100 + DateDigits[2] * 10 + DateDigits[3], 2024);
    EXPECT_EQ(DateDigits[11], 0);  // minute units of hh:30
    ClickOn("Image363");  // close
    EXPECT_FALSE(setter->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
