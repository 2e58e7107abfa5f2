#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/user_dates.h"
#include "core/window_globals.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "tests/runtime/recorded_commands.h"

namespace {

// The window as the question panel sees it: a redraw that writes nothing the list uses.
class TDateBarWindow : public TCelvoAstro {
public:
    int redraws = 0;
    void Redrawn() { ++redraws; }

private:
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

class UserDatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        NowJD = 2460371.0;  // 1 March 2024, 12:00 UT
        TimeZoneHours = 1;
        SummerTime = 0;
        SetAstro(&window);
        window.SetControlText("Panel273", "previous");
        window.SetControlText("Label688", "previous");
    }
    void TearDown() override {
        SetAstro(nullptr);
        SummerTime = 0;
    }
    void List(const std::string& bytes) { folder.Put("lista_dat.txt", bytes); }
    std::string Countdown() const { return window.ControlText("Panel273"); }

    TempProgramFolder folder;
    TDateBarWindow window;
};

TEST_F(UserDatesTest, CountdownToTheNextDateAfterNow) {
    struct Case { std::string list; int32_t summer; std::string countdown, next; };
    const Case cases[] = {
        {"2024 03 05  07:04:09 meteors\r\n", 0, "3,75", "2024 03 05  07:04:09 meteors"},
        // Past dates are skipped; the smallest difference wins whatever the order.
        {"2024 02 29  13:00:00 a\r\n2025 03 01  13:00:00 b\r\n2024 03 02  13:00:00 c\r\n", 0, "1,00",
         "2024 03 02  13:00:00 c"},
        // Equal dates: the first line wins.
        {"2024 03 02  13:00:00 first\r\n2024 03 02  13:00:00 second\r\n", 0, "1,00",
         "2024 03 02  13:00:00 first"},
        {"2024 02 29  13:00:00 a\r\n", 0, "XXXX", "-------"},
        {"", 0, "XXXX", "-------"},
        // Summer time makes every difference an hour smaller.
        {"2024 03 05  07:04:09 meteors\r\n", 1, "3,71", "2024 03 05  07:04:09 meteors"},
        // Exactly now counts; 99999 days or more ahead is named but not counted.
        {"2024 03 01  13:00:00 now\r\n", 0, "0,00", "2024 03 01  13:00:00 now"},
        {"2310 01 01  00:00:00 far\r\n", 0, "XXXX", "2310 01 01  00:00:00 far"},
        {"2024 04 10  13:00:00\r\n", 0, "40,00", "2024 04 10  13:00:00"},
    };
    for (const auto& c : cases) {
        List(c.list);
        SummerTime = c.summer;
        Astro()->Button70Click();
        EXPECT_EQ(Countdown(), c.countdown) << c.list;
        EXPECT_EQ(window.ControlText("Label688"), c.countdown) << c.list;
        EXPECT_EQ(NextUserDateText, c.next) << c.list;
    }
    // The countdown counts from NowJD, not from the displayed instant.
    List("2024 03 05  07:04:09 meteors\r\n");
    SummerTime = 0;
    CurrentJD = 2470000.0;
    Astro()->Button70Click();
    EXPECT_EQ(Countdown(), "3,75");
    EXPECT_EQ(CurrentJD, 2470000.0);
    UiLanguage = "english";  // English writes the point
    Astro()->Button70Click();
    EXPECT_EQ(Countdown(), "3.75");
    UiLanguage = "polski";
}

TEST_F(UserDatesTest, BlankAndDamagedLinesArePassedOver) {
    List("\r\n"
         "2024 03 05  07:04:09 meteors\r\n"
         "   \r\n"
         "2024 03 0\r\n"                     // ends before the day is whole... and the rest
         "abcd 03 02  13:00:00 letters\r\n"
         "2024 03 02  13:00\r\n"               // ends before the seconds
         "2024 03 04  13:00:00 good\r\n"
         "\r\n");
    EXPECT_NO_THROW(Astro()->Button70Click());
    EXPECT_EQ(Countdown(), "3,00");
    EXPECT_EQ(NextUserDateText, "2024 03 04  13:00:00 good");
    // WorkDateTime holds the fields of the last date line read.
    EXPECT_EQ(WorkDateTime.Year, 2024);
    EXPECT_EQ(WorkDateTime.Day, 4);
}

TEST_F(UserDatesTest, MissingListIsAnInputOutputErrorAndKeepsTheCaptions) {
    EXPECT_THROW(Astro()->Button70Click(), vcl::EInOutError);
    EXPECT_EQ(NextUserDateText, "-------");
    EXPECT_EQ(Countdown(), "previous");
    EXPECT_EQ(window.ControlText("Label688"), "previous");
}

TEST_F(UserDatesTest, AnsweringYesAddsExactlyOneLineForTheDisplayedInstant) {
    List("2024 02 29  13:00:00 a\r\n");
    CurrentJD = static_cast<double>(CalendarJulianDay(2024, 3, 5, 6, 4, 9.5L));  // UT
    window.SetControlVisible("Panel391", true);
    Astro()->Label617Click();
    EXPECT_FALSE(window.ControlVisible("Panel391"));
    EXPECT_EQ(window.redraws, 1);
    EXPECT_EQ(folder.Get("lista_dat.txt"), "2024 02 29  13:00:00 a\r\n2024 03 05  07:04:09\r\n");
    EXPECT_EQ(Countdown(), "3,75");  // the countdown is refreshed
    EXPECT_EQ(NextUserDateText, "2024 03 05  07:04:09");
}

TEST_F(UserDatesTest, AnsweringNoChangesNoFile) {
    List("2024 02 29  13:00:00 a\r\n");
    window.SetControlVisible("Panel391", true);
    Astro()->Label618Click();
    EXPECT_FALSE(window.ControlVisible("Panel391"));
    EXPECT_EQ(window.redraws, 1);
    EXPECT_EQ(folder.Get("lista_dat.txt"), "2024 02 29  13:00:00 a\r\n");
}

TEST_F(UserDatesTest, AppendingCreatesAMissingListAndNeverJoinsTwoLines) {
    AppendUserDateLine(UserDateLine("2024", "03", "05", "07", "04", "09"));
    EXPECT_EQ(folder.Get("lista_dat.txt"), "2024 03 05  07:04:09\r\n");
    // A list whose last line has no line end (edited by hand) gets one first.
    List("2024 02 29  13:00:00 a");
    AppendUserDateLine("2024 03 05  07:04:09");
    EXPECT_EQ(folder.Get("lista_dat.txt"), "2024 02 29  13:00:00 a\r\n2024 03 05  07:04:09\r\n");
    // Polish text is kept in the list's code page.
    List("");
    AppendUserDateLine("2024 03 05  07:04:09 zaćmienie");
    EXPECT_EQ(folder.Get("lista_dat.txt"), "2024 03 05  07:04:09 za\xE6mienie\r\n");
}

}  // namespace
