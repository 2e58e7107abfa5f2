// The monthly calendar, the user date list, the countdown and the clock's hint on the main
// window started on the shipped program folder (the computer clock at 2024-03-02 21:30 UT).
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QWidget>

#include "core/time_globals.h"
#include "shell/celvo.h"
#include "state/control_store.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/textfile.h"

namespace {

class CalendarDatesWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    void Hover(std::string_view name) {
        vcl::TControl* c = Find(name);
        ASSERT_NE(c, nullptr);
        guitest::Mouse(c->Widget(), QEvent::MouseMove, QPoint(c->Width() / 2, c->Height() / 2));
    }
    QCalendarWidget* Calendar() { return qobject_cast<QCalendarWidget*>(Find("MonthCalendar1")->Widget()); }
    static std::string Text(const char* name) { return Controls().GetText(name); }
    std::string Shown() {
        Celvo->Button64Click();
        return LineBuffer;
    }
    std::vector<std::string> ListFile() { return vcl::ReadAllLines("./lista_dat.txt"); }
};

TEST_F(CalendarDatesWindow, CalendarSetsTheDateAndShowsTheDiaryOfADay) {
    ClickOn("Panel282");  // the navigation panel
    ClickOn("Panel389");  // its calendar switch
    ASSERT_TRUE(Find("Panel388")->Visible());
    const std::string before = Shown();
    // A double-click on 20 June: the date moves, the time of day stays (summer time begins
    // between the two dates).
    Calendar()->setSelectedDate(QDate(2024, 6, 20));
    emit Calendar()->activated(QDate(2024, 6, 20));
    EXPECT_EQ(Shown(), "2024 06 20  " + before.substr(12));
    EXPECT_FALSE(Find("Panel388")->Visible());
    // The diary switch ticked, a click on a day of the diary.
    folder.Put("PRIVATE/memo.txt", "2024 06 21  Teleskop do serwisu\r\n2024 06 22  inny dzień\r\n");
    ClickOn("Panel390");
    dynamic_cast<vcl::TCheckBox*>(Find("CheckBox57"))->SetChecked(true);
    Calendar()->setSelectedDate(QDate(2024, 6, 21));
    emit Calendar()->clicked(QDate(2024, 6, 21));
    EXPECT_TRUE(Find("Panel392")->Visible());
    EXPECT_EQ(Controls().GetLines("Memo23"), (std::vector<std::string>{"Teleskop do serwisu"}));
    EXPECT_EQ(Text("Label621"), "Terminarz :    2024 06 21");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(CalendarDatesWindow, UserDateListAddsSetsFiltersAndDeletes) {
    const size_t shipped = ListFile().size();
    Celvo->Panel84Click();  // "dopisz do listy"
    ASSERT_TRUE(Find("Panel85")->Visible());
    auto* list = dynamic_cast<vcl::TListBox*>(Find("ListBox10"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), static_cast<int>(shipped + 1));
    const std::string added = list->Items[list->Count() - 1];
    EXPECT_EQ(added, Shown());
    // Double-click the first shipped date: the instant is that line's local time.
    const std::string first = list->Items[0];
    list->UserSelected(0);
    list->OnDblClick();
    EXPECT_EQ(Shown(), first.substr(0, 20));
    EXPECT_FALSE(Find("Panel85")->Visible());
    // Open the list again, filter from today (2 March 2024), delete the added line.
    ClickOn("Panel273");
    ASSERT_TRUE(Find("Panel85")->Visible());
    ClickOn("Panel247");
    ASSERT_EQ(list->Count(), static_cast<int>(shipped + 1));  // every date lies ahead
    list->UserSelected(list->Count() - 1);
    ClickOn("Panel86");
    EXPECT_EQ(ListFile().size(), shipped);
    EXPECT_EQ(list->Count(), static_cast<int>(shipped));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(CalendarDatesWindow, HoverOverTheCountdownAndTheClock) {
    Hover("Panel273");
    EXPECT_NE(Text("Label349").find(" dni   do   2026 08 12  18:30:00"), std::string::npos) << Text("Label349");
    Hover("Label494");
    EXPECT_NE(Text("Label349").find(" UT   "), std::string::npos) << Text("Label349");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
