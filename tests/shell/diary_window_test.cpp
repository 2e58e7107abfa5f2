// The news of the day and the anniversary editor on the main window started on the shipped
// program folder (the computer clock at 2024-03-02 21:30 UT), driven through the controls.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

#include "shell/celvo.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/textfile.h"

namespace {

using Lines = std::vector<std::string>;

class DiaryWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    bool Visible(std::string_view name) { return Find(name)->Visible(); }
    // The displayed date moved by the calendar's double click.
    void ShowDate(QDate date) {
        ClickOn("Panel282");
        ClickOn("Panel389");
        auto* calendar = qobject_cast<QCalendarWidget*>(Find("MonthCalendar1")->Widget());
        calendar->setSelectedDate(date);
        emit calendar->activated(date);
    }
};

TEST_F(DiaryWindow, NewsOfADayAndAnAnniversaryEditedThroughTheControls) {
    vcl::AppendLines("./lista_dat.txt", {"2025 03 20  21:00:00  Spotkanie w obserwatorium"});
    folder.Put("PRIVATE/rocznice.txt", "2000 03 20 pierwszy teleskop\r\n");
    ShowDate(QDate(2025, 3, 20));
    ClickOn("Panel440");  // "A" on the top bar
    ASSERT_TRUE(Visible("Panel386"));
    EXPECT_EQ(controls::GetText("Label611"), "AKTUALNOŚCI na dzień:        2025 03 20");
    const Lines news = controls::GetLines("ListBox37");
    ASSERT_EQ(news.size(), 4u) << ::testing::PrintToString(news);
    EXPECT_EQ(news[0].rfind("2025 03 20 Równonoc wiosenna ", 0), 0u) << news[0];
    EXPECT_EQ(news[1].rfind("Imieniny: ", 0), 0u);
    EXPECT_EQ(news[2], "2025 03 20  21:00:00  Spotkanie w obserwatorium");
    EXPECT_EQ(news[3], " 25 rocznica: pierwszy teleskop");

    ClickOn("Button130");
    ASSERT_TRUE(Visible("Memo31"));
    auto* memo = qobject_cast<QPlainTextEdit*>(Find("Memo31")->Widget());
    ASSERT_NE(memo, nullptr);
    dynamic_cast<vcl::TMemo*>(Find("Memo31"))->Flush();  // the loaded lines into the widget, as between events
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText("\n==== 03 20 dzień wiosny");
    // Leaving with the close picture asks; "Anuluj" stays in the editor.
    ClickOn("Image339");
    ASSERT_TRUE(Visible("PanelSaveQuestion"));
    ClickOn("LabelSaveCancel");
    EXPECT_FALSE(Visible("PanelSaveQuestion"));
    EXPECT_TRUE(Visible("Panel386"));
    // Esc asks the same.
    uint16_t escape = vcl::VK_ESCAPE;
    Celvo->FormKeyDown(escape, {});
    ASSERT_TRUE(Visible("PanelSaveQuestion"));
    ClickOn("LabelSaveCancel");
    EXPECT_TRUE(Visible("Panel386"));
    // A double click in the memo saves it and closes the panel.
    guitest::DoubleClick(memo->viewport(), QPoint(20, 10));
    EXPECT_EQ(vcl::ReadAllLines("./PRIVATE/rocznice.txt"),
              (Lines{"2000 03 20 pierwszy teleskop", "==== 03 20 dzień wiosny"}));
    EXPECT_FALSE(Visible("Panel386"));
    ClickOn("Panel440");
    EXPECT_EQ(controls::GetLines("ListBox37").back(), " dzień wiosny");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// After the anniversary editor, however the panel was closed, "A" shows the day's list again
// and a double click where the editor stood writes nothing.
TEST_F(DiaryWindow, TheNewsPanelOpensAgainOnTheListAfterTheEditor) {
    const std::string dates = "2000 03 20 pierwszy teleskop\n";  // a line end the editor's save would change
    const struct {
        const char* name;
        bool edit;
        std::function<void()> close;
    } ways[] = {
        {"the close picture", false, [this] { ClickOn("Image339"); }},
        {"Esc", false,
         [this] {
             uint16_t escape = vcl::VK_ESCAPE;
             Celvo->FormKeyDown(escape, {});
         }},
        {"the close picture, changes dropped", true,
         [this] {
             ClickOn("Image339");
             ASSERT_TRUE(Visible("PanelSaveQuestion"));
             ClickOn("LabelSaveNo");
         }},
    };
    ShowDate(QDate(2025, 3, 20));
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        folder.Put("PRIVATE/rocznice.txt", dates);
        ClickOn("Panel440");  // "A" on the top bar
        ClickOn("Button130");
        ASSERT_TRUE(Visible("Memo31"));
        if (w.edit) {
            auto* memo = qobject_cast<QPlainTextEdit*>(Find("Memo31")->Widget());
            dynamic_cast<vcl::TMemo*>(Find("Memo31"))->Flush();
            memo->moveCursor(QTextCursor::End);
            memo->insertPlainText("==== 03 20 nie zapisane");
        }
        w.close();
        ASSERT_FALSE(Visible("Panel386"));

        ClickOn("Panel440");
        ASSERT_TRUE(Visible("Panel386"));
        EXPECT_FALSE(Visible("Memo31"));
        EXPECT_EQ(controls::GetLines("ListBox37").back(), " 25 rocznica: pierwszy teleskop");
        // A double click on whatever the panel shows in the list's place.
        vcl::TControl* list = Find("ListBox37");
        QWidget* top = Celvo->Widget();
        const QPoint centre = list->Widget()->mapTo(top, QPoint(list->Width() / 2, list->Height() / 2));
        QWidget* hit = top->childAt(centre);
        ASSERT_NE(hit, nullptr);
        guitest::DoubleClick(hit, hit->mapFrom(top, centre));
        EXPECT_EQ(folder.Get("PRIVATE/rocznice.txt"), dates);
        EXPECT_TRUE(Visible("Panel386"));
        ClickOn("Image339");
        EXPECT_FALSE(Visible("PanelSaveQuestion"));
        ASSERT_FALSE(Visible("Panel386"));
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(DiaryWindow, DayEditorSavesAndClosesThroughTheControls) {
    ClickOn("Panel282");
    ClickOn("Panel389");
    ClickOn("Panel390");
    dynamic_cast<vcl::TCheckBox*>(Find("CheckBox57"))->SetChecked(true);
    auto* calendar = qobject_cast<QCalendarWidget*>(Find("MonthCalendar1")->Widget());
    calendar->setSelectedDate(QDate(2024, 6, 21));
    emit calendar->clicked(QDate(2024, 6, 21));
    ASSERT_TRUE(Visible("Panel392"));
    auto* memo = qobject_cast<QPlainTextEdit*>(Find("Memo23")->Widget());
    ASSERT_NE(memo, nullptr);
    memo->insertPlainText("Teleskop do serwisu");
    ClickOn("Button132");
    EXPECT_EQ(vcl::ReadAllLines("./PRIVATE/memo.txt"), Lines{"2024 06 21  Teleskop do serwisu"});
    EXPECT_TRUE(Visible("Panel392"));
    ClickOn("Image340");
    EXPECT_FALSE(Visible("Panel392"));
    EXPECT_FALSE(Visible("PanelSaveQuestion"));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// Another day clicked while the day editor holds changes, and "Anuluj": the calendar goes
// back to the editor's day (and its month), so what it shows is what a save writes to.
TEST_F(DiaryWindow, CancellingAnotherDayKeepsTheCalendarOnTheEditorsDay) {
    ClickOn("Panel282");
    ClickOn("Panel389");
    ClickOn("Panel390");
    dynamic_cast<vcl::TCheckBox*>(Find("CheckBox57"))->SetChecked(true);
    auto* calendar = qobject_cast<QCalendarWidget*>(Find("MonthCalendar1")->Widget());
    calendar->setSelectedDate(QDate(2024, 6, 30));
    emit calendar->clicked(QDate(2024, 6, 30));
    ASSERT_TRUE(Visible("Panel392"));
    qobject_cast<QPlainTextEdit*>(Find("Memo23")->Widget())->insertPlainText("Teleskop do serwisu");
    for (const QDate other : {QDate(2024, 7, 1), QDate(2024, 6, 29)}) {
        SCOPED_TRACE(other.toString(Qt::ISODate).toStdString());
        calendar->setSelectedDate(other);
        emit calendar->clicked(other);
        ASSERT_TRUE(Visible("PanelSaveQuestion"));
        ClickOn("LabelSaveCancel");
        EXPECT_EQ(calendar->selectedDate(), QDate(2024, 6, 30));
        EXPECT_EQ(calendar->monthShown(), 6);
        EXPECT_EQ(controls::GetText("Label621"), "Terminarz :    2024 06 30");
    }
    ClickOn("Button132");
    EXPECT_EQ(vcl::ReadAllLines("./PRIVATE/memo.txt"), Lines{"2024 06 30  Teleskop do serwisu"});
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
