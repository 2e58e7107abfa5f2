// The occultation window opened from the main window on the shipped program folder with a
// prediction file for its site: the magnitude limit kept with the settings, the list from
// today, and an event's instant set from its review.
#include <gtest/gtest.h>

#include <fstream>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "planners/planner_windows.h"
#include "state/tracking.h"
#include "state/sites.h"
#include "tests/shell/shipped_window.h"
#include "vcl/runtime/textfile.h"

namespace {

class OccultationFromTheMap : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/planners_model/fixtures/occult_sample.txt",
                         std::ios::binary);
        folder.Put("OCCULT/WARSZAWA.txt", std::string(std::istreambuf_iterator<char>(in), {}));
        StartMainWindow();
    }
};

TEST_F(OccultationFromTheMap, TheListFromTodayAndAnEventSetOnTheMap) {
    ASSERT_EQ(SiteFileKey, "WARSZAWA");
    EXPECT_EQ(Efemerydy->Edit2->Text(), "6,5");  // line 53 of the settings file
    bool shown = false, reviewed = false;
    vcl::TTimer script(Efemerydy);
    script.SetInterval(10);
    script.OnTimer = [&] {
        script.SetEnabled(false);
        shown = Efemerydy->Visible();
        EXPECT_FALSE(Efemerydy->Panel54->Visible());
        EXPECT_EQ(Efemerydy->ListBox1->Count(), 24);
        Efemerydy->Edit2->SetText("5.5");
        Efemerydy->RadioButton3Click();  // every event of 2025 lies after today (2 March 2024)
        EXPECT_EQ(Efemerydy->Edit2->Text(), "5,5");
        ASSERT_EQ(Efemerydy->ListBox1->Count(), 7);  // 5,5 mag, azimuths 20..350, Sun low
        Efemerydy->ListBox1->SetItemIndex(0);
        Efemerydy->ListBox1Click();
        vcl::TTimer set(PrzegZak);
        set.SetInterval(10);
        set.OnTimer = [&] {
            set.SetEnabled(false);
            reviewed = PrzegZak->Visible();
            EXPECT_EQ(PrzegZak->Label4->Caption(), "2025 01 05");
            PrzegZak->Panel3Click();  // "Ustaw ten czas": both windows close
        };
        set.SetEnabled(true);
        Efemerydy->ListBox1DblClick();
    };
    script.SetEnabled(true);
    // The map shows a summer evening: the January event is still set in winter time.
    Astro()->ShowInstant(static_cast<double>(CalendarJulianDay(2024, 7, 1, 20, 0, 0)));
    ASSERT_EQ(SummerTime, 1);
    Celvo->Label126Click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(reviewed);
    EXPECT_FALSE(Efemerydy->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    // 03:04:09 UT in Warsaw's winter time.
    EXPECT_EQ(LocalDateTime.Year, 2025);
    EXPECT_EQ(LocalDateTime.Month, 1);
    EXPECT_EQ(LocalDateTime.Day, 5);
    EXPECT_EQ(LocalDateTime.Hour, 4);
    EXPECT_EQ(LocalDateTime.Minute, 4);
    EXPECT_EQ(SummerTime, 0);
    EXPECT_NEAR(static_cast<double>(CurrentJD), static_cast<double>(CalendarJulianDay(2025, 1, 5, 3, 4, 9)), 1e-6);
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(TrackTarget, 1);  // the map follows the Moon

    Celvo->Label2Click();  // "KONIEC" keeps the limit
    EXPECT_EQ(vcl::ReadAllLines("./vm.cfg")[52], "5,5");
}

}  // namespace
