// The monthly calendar, the user date list, the countdown and the clock's hint on the main
// window started on the shipped program folder (the computer clock at 2024-03-02 21:30 UT).
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTableView>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/platform.h"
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
    // What a mouse click at the middle of the control would reach on the window as laid out:
    // the control itself (or a part of it), not a panel over it nor nothing for a control
    // outside its parent's area.
    bool Reachable(std::string_view name) {
        vcl::TControl* c = Find(name);
        if (!c || !c->Widget()) return false;
        QWidget* top = Celvo->Widget();
        const QPoint centre = c->Widget()->mapTo(top, QPoint(c->Width() / 2, c->Height() / 2));
        QWidget* hit = top->childAt(centre);
        return hit && (hit == c->Widget() || c->Widget()->isAncestorOf(hit));
    }
    QCalendarWidget* Calendar() { return qobject_cast<QCalendarWidget*>(Find("MonthCalendar1")->Widget()); }
    static std::string Text(const char* name) { return controls::GetText(name); }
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
    EXPECT_EQ(controls::GetLines("Memo23"), (std::vector<std::string>{"Teleskop do serwisu"}));
    EXPECT_EQ(Text("Label621"), "Terminarz :    2024 06 21");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// Just after local midnight the displayed day is a day later than the day in UT: a day chosen
// in the calendar is the local day shown, across the turn of a month and of a year too.
class CalendarAfterMidnight : public CalendarDatesWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindowAt({2026, 12, 30, 23, 30, 0, 0});  // 00:30 on 31 December in Warsaw
    }
};

TEST_F(CalendarAfterMidnight, TheChosenDayIsTheLocalDay) {
    ASSERT_EQ(Shown().substr(0, 10), "2026 12 31");
    for (const QDate day : {QDate(2027, 1, 2), QDate(2027, 1, 1), QDate(2026, 11, 30), QDate(2027, 3, 1)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        ClickOn("Panel282");  // the navigation panel
        ClickOn("Panel389");  // its calendar switch
        ASSERT_TRUE(Find("Panel388")->Visible());
        const std::string before = Shown();
        Calendar()->setSelectedDate(day);
        emit Calendar()->activated(day);
        EXPECT_EQ(Shown(), day.toString("yyyy MM dd").toStdString() + before.substr(10));
        if (Find("Panel274")->Visible()) ClickOn("Panel282");
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A double-click with the mouse sets the day under it: a day of the shown month, and the
// first double-click on a day of the next month (whose first click turns the page) too, not
// the day that the turned page brings under the pointer.
TEST_F(CalendarDatesWindow, TheFirstDoubleClickOnADaySetsThatDay) {
    const struct {
        int Row, Column;  // the cell of March 2024 (row 0 the weekday names, column 0 the week numbers)
        const char* Date;
    } days[] = {{3, 3, "2024 03 13"}, {6, 1, "2024 04 01"}};
    for (const auto& d : days) {
        SCOPED_TRACE(d.Date);
        ClickOn("Panel282");  // the navigation panel
        ClickOn("Panel389");  // its calendar switch
        ASSERT_TRUE(Find("Panel388")->Visible());
        auto* view = Calendar()->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        Calendar()->setCurrentPage(2024, 3);  // the page turned to March 2024
        const std::string before = Shown();
        const QPoint cell = view->visualRect(view->model()->index(d.Row, d.Column)).center();
        guitest::DoubleClick(view->viewport(), cell);
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(), d.Date + before.substr(10));
        EXPECT_FALSE(Find("Panel388")->Visible());
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A single click on a day of the next month turns the page to that month with the day
// chosen; the calendar stays open and the displayed instant stays (only a double-click sets
// it).
TEST_F(CalendarDatesWindow, ASingleClickOnADayOfTheNextMonthChoosesItAndKeepsTheCalendarOpen) {
    const struct {
        int Row, Column;  // the cell of March 2024 (row 0 the weekday names, column 0 the week numbers)
        QDate Day;
    } days[] = {{3, 3, QDate(2024, 3, 13)}, {6, 1, QDate(2024, 4, 1)}, {6, 7, QDate(2024, 4, 7)},
                {1, 1, QDate(2024, 2, 26)}};
    for (const auto& d : days) {
        SCOPED_TRACE(d.Day.toString(Qt::ISODate).toStdString());
        ClickOn("Panel390");  // the top bar's calendar switch
        ASSERT_TRUE(Find("Panel388")->Visible());
        auto* view = Calendar()->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        Calendar()->setCurrentPage(2024, 3);
        const std::string before = Shown();
        const QPoint cell = view->visualRect(view->model()->index(d.Row, d.Column)).center();
        guitest::Click(view->viewport(), cell);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Find("Panel388")->Visible());
        EXPECT_EQ(Calendar()->selectedDate(), d.Day);
        EXPECT_EQ(Calendar()->monthShown(), d.Day.month());
        EXPECT_EQ(Shown(), before);
        ClickOn("Panel390");
        ASSERT_FALSE(Find("Panel388")->Visible());
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The calendar opens on the month of the displayed date with that day chosen, from the top
// bar's square and from the navigation panel, and stands where the mouse reaches it (not
// under the navigation panel).
TEST_F(CalendarDatesWindow, TheCalendarOpensOnTheDisplayedDateWhereTheMouseReachesIt) {
    Celvo->SetBounds(0, 0, 1280, 800);
    QCoreApplication::processEvents();
    controls::SetVisible("Panel351", false);  // the tip of the day closed
    const struct {
        const char* Date;  // Edit27..Edit29
        QDate Day;
        bool FromNavigationPanel;
    } dates[] = {{"2031 11 05", QDate(2031, 11, 5), false}, {"1987 02 28", QDate(1987, 2, 28), true}};
    for (const auto& d : dates) {
        SCOPED_TRACE(d.Date);
        Celvo->SetControlText("Edit27", std::string(d.Date).substr(0, 4));
        Celvo->SetControlText("Edit28", std::string(d.Date).substr(5, 2));
        Celvo->SetControlText("Edit29", std::string(d.Date).substr(8, 2));
        Celvo->ApplyTypedDate();
        ASSERT_EQ(Shown().substr(0, 10), d.Date);
        Calendar()->setCurrentPage(2024, 3);  // browsed elsewhere before
        if (d.FromNavigationPanel) {
            ClickOn("Panel282");
            ASSERT_TRUE(Find("Panel274")->Visible());
            ClickOn("Panel389");
        } else {
            ClickOn("Panel390");
        }
        ASSERT_TRUE(Find("Panel388")->Visible());
        EXPECT_EQ(Calendar()->selectedDate(), d.Day);
        EXPECT_EQ(Calendar()->yearShown(), d.Day.year());
        EXPECT_EQ(Calendar()->monthShown(), d.Day.month());
        for (const char* name : {"MonthCalendar1", "CheckBox57", "Image393"}) EXPECT_TRUE(Reachable(name)) << name;
        Celvo->Image393Click();
        ASSERT_FALSE(Find("Panel388")->Visible());
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(CalendarDatesWindow, UserDateListAddsSetsFiltersAndDeletes) {
    const size_t shipped = ListFile().size();
    Celvo->Label256Click();  // the date bar's "Dodaj do listy dat"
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

// By night and by day, on the maximised window: the user date list's controls and the
// Jupiter panel's commands can be clicked (a night strip once covered the whole list, and
// the Jupiter commands once lay on a strip that the layout moved them out of).
TEST_F(CalendarDatesWindow, PanelsControlsAreReachableByTheMouseByNightAndDay) {
    Celvo->SetBounds(0, 0, 1920, 1080);
    QCoreApplication::processEvents();
    controls::SetVisible("Panel351", false);  // the tip of the day closed
    for (int mode : {1, 2}) {
        if (DisplayMode != mode) Celvo->Label4Click();
        ASSERT_EQ(DisplayMode, mode);
        Celvo->Label165Click();
        ASSERT_TRUE(Find("Panel85")->Visible());
        for (const char* name : {"ListBox10", "Panel86", "Panel134", "Panel247", "Label385", "Label615", "Panel133"})
            EXPECT_TRUE(Reachable(name)) << name << " mode " << mode;
        Celvo->Panel133Click();
        Celvo->Label115Click();
        ASSERT_TRUE(Find("Panel41")->Visible());
        for (const char* name : {"Panel42", "Panel44", "Panel45", "Panel46", "Panel47", "Panel48", "Panel49", "Panel50",
                                 "Panel51", "Panel52", "Panel53", "Panel138", "Memo6"})
            EXPECT_TRUE(Reachable(name)) << name << " mode " << mode;
        Celvo->Panel138Click();
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The calendar's days and weekday names read on its own ground by night and by day (its
// panel's light caption colour once made them pale grey on white by day).
TEST_F(CalendarDatesWindow, TheCalendarsDaysReadByNightAndByDay) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    ClickOn("Panel282");
    ClickOn("Panel389");
    ASSERT_TRUE(Find("Panel388")->Visible());
    for (int mode : {1, 2, 1}) {
        if (DisplayMode != mode) Celvo->Label4Click();
        ASSERT_EQ(DisplayMode, mode);
        QCoreApplication::processEvents();
        auto* view = Calendar()->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        double least = 21;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 1; c < model->columnCount(); ++c) {
                const QModelIndex i = model->index(r, c);
                const int day = i.data().toInt();
                if (r > 0 && ((r == 1 && day > 7) || (r >= 5 && day < 15))) continue;  // other months
                const double a = luminance(i.data(Qt::ForegroundRole).value<QColor>());
                const double b = luminance(i.data(Qt::BackgroundRole).value<QColor>());
                least = std::min(least, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
            }
        EXPECT_GE(least, 4.5) << "mode " << mode;
    }
}

TEST_F(CalendarDatesWindow, AClickOnTheBigClockTurnsItOffAndRedraws) {
    Celvo->Label40Click();
    ASSERT_TRUE(Find("Panel7")->Visible());
    ASSERT_TRUE(Celvo->Timer[3]->Enabled());
    const int redraws = Celvo->RedrawCount;
    ClickOn("Panel7");
    EXPECT_FALSE(Find("Panel7")->Visible());
    EXPECT_FALSE(Celvo->Timer[3]->Enabled());
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
}

TEST_F(CalendarDatesWindow, HoverOverTheCountdownAndTheClock) {
    Hover("Panel273");
    EXPECT_NE(Text("Label349").find(" dni   do   2026 08 12  18:30:00"), std::string::npos) << Text("Label349");
    Hover("Label494");
    EXPECT_NE(Text("Label349").find(" UT   "), std::string::npos) << Text("Label349");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace

namespace {

std::string PassFixture(const char* name) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/timectl_model/fixtures/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(CalendarDatesWindow, PastedPassTablesBecomeUserDates) {
    const size_t shipped = ListFile().size();
    auto* list = dynamic_cast<vcl::TListBox*>(Find("ListBox10"));
    ASSERT_NE(list, nullptr);
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    struct TRestore { ~TRestore() { vcl::SetOpener(nullptr); } } restore;
    // The launchers open the site's page and the paste panel.
    Celvo->Image158Click();
    ASSERT_TRUE(Find("Panel379")->Visible());
    dynamic_cast<vcl::TMemo*>(Find("Memo20"))->SetText(PassFixture("starlink_en.txt"));
    ClickOn("Button119");
    EXPECT_FALSE(Find("Panel379")->Visible());
    ASSERT_EQ(list->Count(), static_cast<int>(shipped + 4));
    const std::string site = Text("Label602");
    EXPECT_EQ(list->Items[static_cast<int>(shipped)], "2023 12 05  18:04:12  45° 123° -2.1 mag STARLINK-1   " + site);
    EXPECT_TRUE(dynamic_cast<vcl::TMemo*>(Find("Memo20"))->Text().empty());
    // The row without a time is named in a message once the panel has gone.
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].message.find("Dec 7, --:--:--"), std::string::npos) << FirstError();
    errors.entries.clear();

    Celvo->Image403Click();
    ASSERT_TRUE(Find("Panel458")->Visible());
    dynamic_cast<vcl::TMemo*>(Find("Memo32"))->SetText(PassFixture("iss_en.txt"));
    ClickOn("Button144");
    ASSERT_EQ(list->Count(), static_cast<int>(shipped + 7));
    EXPECT_EQ(list->Items[static_cast<int>(shipped) + 6],
              "2024 01 03  05:04:10  08  360  +0.8 mag ISS  SW >NE  " + Text("Label705"));
    EXPECT_EQ(ListFile().size(), shipped + 7);
    EXPECT_EQ(opener.calls.size(), 2u);
    // The row with a month it cannot read ("Dex") is named too.
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].message.find("16 Dex"), std::string::npos) << FirstError();
}

// The pointer over the pictures of the pass panels and of the settings panel shows their hint
// on the hint line in the language in force.
TEST_F(CalendarDatesWindow, ThePassAndSettingsPicturesHintInBothLanguages) {
    const struct {
        const char* control;
        const char* polish;
        const char* english;
    } hints[] = {
        {"Image91", "Wprowadzone współrzędne miast", "Cities coordinations"},
        {"Image332", "Wprowadzone współrzędne miast", "Cities coordinations"},
        {"Image406", "Wprowadzone współrzędne miast", "Cities coordinations"},
        {"Image331", "Zamknij ten panel", "Close this panel"},
        {"Image405", "Zamknij ten panel", "Close this panel"},
    };
    for (const char* panel : {"Panel10", "Panel379", "Panel458"}) Find(panel)->Show();
    for (const char* language : {"polski", "english"}) {
        UiLanguage = language;
        for (const auto& h : hints) {
            SCOPED_TRACE(std::string(language) + " " + h.control);
            controls::SetText("Label349", "");
            Find("Label349")->Hide();
            Hover(h.control);
            EXPECT_TRUE(Find("Label349")->Visible());
            EXPECT_EQ(Text("Label349"), UiLanguage == "english" ? h.english : h.polish);
        }
    }
    UiLanguage = "polski";
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
