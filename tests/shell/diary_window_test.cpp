// The news of the day and the anniversary editor on the main window started on the shipped
// program folder (the computer clock at 2024-03-02 21:30 UT), driven through the controls.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QWidget>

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

}  // namespace
