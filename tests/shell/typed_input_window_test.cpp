// What the user types into the running main window is kept and means what it says: the notes
// memo saved however it is closed, the settings in the settings file as soon as they are
// saved, a typed sign taken as the side of the world, a failed save that renames nothing, the
// star-name search answering Enter and a double-click, the catalogue numbers in reach beside
// the GoTo panel and answering Enter, the calendar's days of the next month,
// the tips panel's two instructions.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextCursor>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/model/settings_file.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/sites.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/textfile.h"

namespace {

class TypedInput : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        // 15 December 2026, 15:03 at the shipped site (winter time).
        StartMainWindowAt({2026, 12, 15, 14, 3, 11, 0});
    }
    // Text typed into an edit as the keyboard puts it there.
    void TypeInto(std::string_view edit, const std::string& text) {
        auto* line = qobject_cast<QLineEdit*>(Find(edit)->Widget());
        ASSERT_NE(line, nullptr) << edit;
        line->setFocus();
        line->selectAll();
        line->insert(QString::fromStdString(text));
    }
    void MapKey(int key, const QString& text = {}) {
        Celvo->Widget()->setFocus();
        guitest::Key(Celvo->Widget(), key, Qt::NoModifier, text);
    }
    std::vector<std::string> Lines(const char* file) { return vcl::ReadAllLines(std::string("./") + file); }
    static QWidget* Viewport(vcl::TControl* c) {
        return c->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
    }
};

// A start on a saved site keeps its names whichever side of Greenwich and of the equator it
// lies: the start-up fills the coordinate fields and their E/W and N/S switches, and a field
// read against a switch not yet set must not rename the site "własna pozycja" (the next save
// would write that name over the site's).
class SavedSiteStart : public ShippedFolderWindow {
protected:
    void SetUp() override { CopyShippedFolder(); }
};

TEST_F(SavedSiteStart, TheSiteKeepsItsNamesOnEitherSideOfGreenwichAndTheEquator) {
    const struct {
        const char* Number;
        const char* Latitude;
        const char* Longitude;
        const char* Zone;
        const char* Key;
        const char* Name;
        const char* Description;
    } sites[] = {
        {"1", "52,2297", "21,0122", "1", "WARSZAWA", "Warszawa", "Warszawa - centrum"},
        {"49", "31,9583", "-111,5967", "-7", "KITTPEAK", "Kitt Peak", "Obserwatorium Kitt Peak (Arizona)"},
        {"57", "-31,2733", "149,0617", "10", "SIDINGSPRING", "Siding Spring", "Obserwatorium Siding Spring (Australia)"},
        {"54", "-24,6272", "-70,4042", "-4", "PARANAL", "Cerro Paranal", "Obserwatorium Paranal (Chile)"},
    };
    for (const auto& site : sites) {
        SCOPED_TRACE(site.Name);
        CopyShippedFolder();
        std::vector<std::string> cfg = vcl::ReadAllLines("./vm.cfg");
        ASSERT_GE(cfg.size(), 72u);
        auto line = [&cfg](int n) -> std::string& { return cfg[static_cast<size_t>(n - 1)]; };
        line(8) = site.Latitude;
        line(9) = site.Longitude;
        line(10) = site.Zone;
        line(54) = site.Key;
        line(55) = site.Name;
        line(60) = site.Latitude[0] == '-' ? "S" : "N";
        line(61) = site.Longitude[0] == '-' ? "W" : "E";
        line(70) = site.Number;
        line(72) = site.Description;
        vcl::WriteAllLines("./vm.cfg", cfg);
        StartMainWindowAt({2026, 12, 15, 14, 3, 11, 0});
        EXPECT_EQ(controls::GetText("Edit34"), site.Name);
        EXPECT_EQ(controls::GetText("Edit35"), site.Key);
        EXPECT_EQ(controls::GetText("Label226"), site.Description);
        EXPECT_EQ(controls::GetText("Panel90"), site.Latitude[0] == '-' ? "S" : "N");
        EXPECT_EQ(controls::GetText("Panel91"), site.Longitude[0] == '-' ? "W" : "E");
        // The settings' save writes the names back as they were.
        RunCommand("Label20Click");
        ClickOn("Panel2");
        const std::vector<std::string> saved = vcl::ReadAllLines("./vm.cfg");
        ASSERT_GE(saved.size(), 72u);
        EXPECT_EQ(saved[53], site.Key);
        EXPECT_EQ(saved[54], site.Name);
        EXPECT_EQ(saved[71], site.Description);
        EXPECT_EQ(saved[7], site.Latitude);
        EXPECT_EQ(saved[8], site.Longitude);
        TearDown();
    }
}

// However the notes memo is closed (Esc, its FUNKCJE picture, a click on the map, a
// double-click on it, the key 8 that opened it), what was typed is in the notes file. While
// the user types into the memo, 8 is a digit of the text; once the keys are the map's again,
// 8 closes the memo.
TEST_F(TypedInput, TheNotesAreKeptOnEveryWayOfClosingThem) {
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"Esc", [this] { MapKey(Qt::Key_Escape); }},
        {"FUNKCJE picture", [] { Celvo->Image95Click(); }},
        {"map click", [] { guitest::Click(Celvo->Widget(), QPoint(30, MapCentreY)); }},
        {"double-click", [this] { guitest::DoubleClick(Viewport(Find("Memo1")), QPoint(20, 20)); }},
    };
    int n = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        RunCommand("Label42Click");
        ASSERT_TRUE(controls::IsVisible("Memo1"));
        auto* memo = qobject_cast<QPlainTextEdit*>(Find("Memo1")->Widget());
        ASSERT_NE(memo, nullptr);
        const std::string typed = "Obserwacja " + std::to_string(++n) + ": M 42 w lornetce, źle widać";
        memo->setPlainText(QString::fromStdString(typed));
        w.close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(controls::IsVisible("Memo1"));
        EXPECT_EQ(Lines("notes.txt"), std::vector<std::string>{typed});
    }
    RunCommand("Label42Click");
    ASSERT_TRUE(controls::IsVisible("Memo1"));
    auto* memo = qobject_cast<QPlainTextEdit*>(Find("Memo1")->Widget());
    ASSERT_NE(memo, nullptr);
    memo->setPlainText("M 4");
    memo->moveCursor(QTextCursor::End);
    memo->setFocus();
    guitest::Key(memo, Qt::Key_8, Qt::NoModifier, "8");
    EXPECT_TRUE(controls::IsVisible("Memo1"));
    EXPECT_EQ(memo->toPlainText().toStdString(), "M 48");
    MapKey(Qt::Key_8, "8");
    QCoreApplication::processEvents();
    EXPECT_FALSE(controls::IsVisible("Memo1"));
    EXPECT_EQ(Lines("notes.txt"), std::vector<std::string>{"M 48"});
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// "ZAPISZ i ZAMKNIJ" puts the site into the settings file at once (a kill or a logout later
// keeps it); a minus typed before the latitude is south, the switch turned to "S".
TEST_F(TypedInput, TheSaveWritesTheSettingsFileAndATypedSignIsTheSide) {
    RunCommand("Label20Click");
    ASSERT_TRUE(controls::IsVisible("Panel10"));
    TypeInto("Edit6", "-33.87");
    TypeInto("Edit7", "151.21");
    TypeInto("Edit9", "10");
    ClickOn("Panel2");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_DOUBLE_EQ(static_cast<double>(ObserverLatitude), -33.87);
    EXPECT_EQ(controls::GetText("Panel90"), "S");
    EXPECT_EQ(controls::GetText("Edit6"), "33,87");
    const std::vector<std::string> cfg = Lines("vm.cfg");
    ASSERT_EQ(cfg.size(), static_cast<size_t>(shell::SettingsLineCount));
    EXPECT_EQ(cfg[7], "-33,87");
    EXPECT_EQ(cfg[8], "151,21");
}

// A planet icon of the GoTo panel centres the planet and keeps it there: the panel's "ALWAYS
// IN THE CENTRE" switch shows 1, and a click on it then turns the tracking off and shows 0.
TEST_F(TypedInput, TheCentreSwitchShowsTheTrackingInForce) {
    controls::SetVisible("Panel317", true);
    ASSERT_EQ(TrackTarget, 0);
    ASSERT_EQ(controls::GetText("Panel120"), "0");
    ClickOn("Image44");  // Jupiter
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(controls::GetText("Panel120"), "1");
    controls::SetVisible("Panel317", true);
    ClickOn("Panel120");
    EXPECT_EQ(TrackTarget, 0);
    EXPECT_EQ(controls::GetText("Panel120"), "0");
}

// A save refused for a bad number, then "Zamknij": the fields and the site's names are the
// settings in force again, not "własna pozycja".
TEST_F(TypedInput, ClosingAfterAFailedSaveLeavesTheSiteItsName) {
    const std::string site = controls::GetText("Edit34"), footer = controls::GetText("Label226");
    RunCommand("Label20Click");
    TypeInto("Edit7", "21,0,1");
    ASSERT_NE(controls::GetText("Edit34"), site);  // the typed place named for what it is
    ClickOn("Panel2");
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_TRUE(controls::IsVisible("Panel10"));
    ClickOn("Panel137");
    EXPECT_FALSE(controls::IsVisible("Panel10"));
    EXPECT_EQ(controls::GetText("Edit34"), site);
    EXPECT_EQ(controls::GetText("Label226"), footer);
    EXPECT_EQ(controls::GetText("Edit7"), "21,0122");
}

// Esc closes the settings panel as its "Zamknij" does: what was typed and not saved is dropped,
// and the panel opened again shows the settings in force (a later save wrote the forgotten
// typing).
TEST_F(TypedInput, EscDropsWhatTheSettingsPanelHeldUnsaved) {
    const std::string site = controls::GetText("Edit34"), fov = controls::GetText("Edit2"),
                      longitude = controls::GetText("Edit7");
    RunCommand("Label20Click");
    ASSERT_TRUE(controls::IsVisible("Panel10"));
    TypeInto("Edit2", "77");
    TypeInto("Edit7", "10");
    ASSERT_NE(controls::GetText("Edit34"), site);  // the typed place named for what it is
    MapKey(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(controls::IsVisible("Panel10"));
    RunCommand("Label20Click");
    ASSERT_TRUE(controls::IsVisible("Panel10"));
    EXPECT_EQ(controls::GetText("Edit2"), fov);
    EXPECT_EQ(controls::GetText("Edit7"), longitude);
    EXPECT_EQ(controls::GetText("Edit34"), site);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A typed place is named in the language in force, and named again when the language is
// switched: no "własna pozycja" in the English display, no "own position" in the Polish one;
// a name the user typed is kept in either.
TEST_F(TypedInput, ATypedPlaceIsNamedInTheLanguageInForce) {
    RunCommand("Label20Click");
    TypeInto("Edit6", "-33.9");
    TypeInto("Edit7", "151.2");
    TypeInto("Edit9", "10");
    ClickOn("Panel2");
    ASSERT_TRUE(errors.entries.empty()) << FirstError();
    ASSERT_EQ(controls::GetText("Edit34"), "własna pozycja");
    const struct {
        const char* Language;
        const char* Name;
    } switches[] = {{"english", "own position"}, {"polski", "własna pozycja"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.Language);
        RunCommand("Label221Click");
        ASSERT_EQ(UiLanguage, s.Language);
        EXPECT_EQ(controls::GetText("Edit34"), s.Name);
        EXPECT_EQ(SiteTitle, s.Name);
        EXPECT_EQ(controls::GetText("Label226"), s.Name);
    }
    RunCommand("Label20Click");
    TypeInto("Edit34", "Ogród");
    ClickOn("Panel2");
    RunCommand("Label221Click");
    EXPECT_EQ(controls::GetText("Edit34"), "Ogród");
    EXPECT_EQ(SiteTitle, "Ogród");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// GoTo's catalogue numbers open beside the GoTo panel, which stays open: each number field is
// in reach where it shows, and Enter in it goes to the object as the picture beside it does.
TEST_F(TypedInput, TheCatalogueNumbersBesideGoToAreInReachAndEnterGoesThere) {
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Celvo->SetClientWidth(width);
        Celvo->SetClientHeight(height);
        QCoreApplication::processEvents();
        RunCommand("GoToByKey");
        Celvo->Image144Click();  // "Messier"
        ASSERT_TRUE(controls::IsVisible("Panel317"));
        ASSERT_TRUE(controls::IsVisible("Panel332"));
        for (const char* field : {"Edit3", "Edit5", "Edit12", "Edit15", "Edit22", "Edit87", "Edit88", "Edit16", "Edit111"}) {
            QWidget* w = Find(field)->Widget();
            const QPoint middle = w->mapTo(Celvo->Widget(), w->rect().center());
            QWidget* seen = Celvo->Widget()->childAt(middle);
            EXPECT_TRUE(seen == w || w->isAncestorOf(seen)) << field;
        }
        TypeInto("Edit3", "31");
        CentreRA = 0;
        guitest::Key(Find("Edit3")->Widget(), Qt::Key_Return);
        EXPECT_NEAR(CentreRA, 0.72, 0.02);  // M 31 at 0 h 43 m of date
        EXPECT_EQ(TargetTitle, "Messier M31");
        EXPECT_FALSE(controls::IsVisible("Panel332"));
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The star-name search goes to the star on Enter in its field and on a double-click on a name
// of its list, as its GoTo picture does.
TEST_F(TypedInput, EnterAndADoubleClickGoToTheNamedStar) {
    Celvo->Image143Click();
    ASSERT_TRUE(controls::IsVisible("Panel330"));
    TypeInto("Edit33", "Wega");
    QCoreApplication::processEvents();
    CentreRA = 0;
    guitest::Key(Find("Edit33")->Widget(), Qt::Key_Return);
    EXPECT_NEAR(CentreRA, 18.6156, 1e-3);
    EXPECT_EQ(TargetTitle, "Wega");

    Celvo->Image143Click();
    TypeInto("Edit33", "Den");
    QCoreApplication::processEvents();
    auto* list = qobject_cast<QListWidget*>(Find("ListBox9")->Widget());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(controls::IsVisible("ListBox9"));
    ASSERT_GE(list->count(), 1);
    const std::string name = list->item(0)->text().trimmed().toStdString();
    CentreRA = 0;
    guitest::DoubleClick(list->viewport(), list->visualItemRect(list->item(0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(TargetTitle, name);
    EXPECT_NE(CentreRA, 0);
    EXPECT_FALSE(controls::IsVisible("Panel330"));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A click on a greyed day of the next month (or the last one) chooses that day with its page
// turned, also across the new year; a double-click on it sets that day.
TEST_F(TypedInput, AGreyedDayOfTheNextMonthIsTheDayChosen) {
    const struct {
        int Row, Column;  // the cell of December 2026 (row 0 the weekday names, column 0 the week numbers)
        QDate Day;
        bool Twice;
    } days[] = {{5, 6, QDate(2027, 1, 2), false}, {6, 1, QDate(2027, 1, 4), false},
                {1, 1, QDate(2026, 11, 30), false}, {5, 6, QDate(2027, 1, 2), true}};
    for (const auto& d : days) {
        SCOPED_TRACE(d.Day.toString(Qt::ISODate).toStdString() + (d.Twice ? " twice" : " once"));
        ClickOn("Panel390");  // the top bar's calendar switch
        ASSERT_TRUE(controls::IsVisible("Panel388"));
        auto* calendar = qobject_cast<QCalendarWidget*>(Find("MonthCalendar1")->Widget());
        ASSERT_NE(calendar, nullptr);
        auto* view = calendar->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(calendar->monthShown(), 12);
        const QPoint cell = view->visualRect(view->model()->index(d.Row, d.Column)).center();
        if (d.Twice) {
            guitest::DoubleClick(view->viewport(), cell);
            QCoreApplication::processEvents();
            Celvo->Button64Click();
            EXPECT_EQ(LineBuffer, d.Day.toString("yyyy MM dd").toStdString() + "  15:03:11");
            EXPECT_FALSE(controls::IsVisible("Panel388"));
        } else {
            guitest::Click(view->viewport(), cell);
            QCoreApplication::processEvents();
            EXPECT_EQ(calendar->selectedDate(), d.Day);
            EXPECT_EQ(calendar->monthShown(), d.Day.month());
            Celvo->Button64Click();
            EXPECT_EQ(LineBuffer, "2026 12 15  15:03:11");  // one click sets nothing
            ClickOn("Panel390");
        }
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The tips panel's two instructions open the program's own help in the language in force, one
// at its beginning and one further on; nothing goes to the desktop's opener.
TEST_F(TypedInput, TheTwoInstructionsShowTheProgramHelpAtTwoPlaces) {
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    for (const char* language : {"polski", "english"}) {
        SCOPED_TRACE(language);
        if (UiLanguage != language) RunCommand("Label221Click");
        auto* memo = dynamic_cast<vcl::TMemo*>(Find("Memo29"));
        ASSERT_NE(memo, nullptr);
        int tops[2] = {-1, -1};
        const char* openers[2] = {"Label749", "Label750"};
        for (int k = 0; k < 2; ++k) {
            controls::SetVisible("Panel375", false);
            controls::SetVisible("Panel351", true);
            ClickOn(openers[k]);
            QCoreApplication::processEvents();
            EXPECT_TRUE(controls::IsVisible("Panel375"));
            tops[k] = memo->TopLine();
        }
        const std::vector<std::string> help = controls::GetLines("Memo29");
        ASSERT_FALSE(help.empty());
        EXPECT_EQ(help[0], UiLanguage == "english" ? "VELMORA - PROGRAM HELP" : "VELMORA - POMOC PROGRAMU");
        EXPECT_EQ(tops[0], 0);
        EXPECT_GT(tops[1], 3);
    }
    vcl::SetOpener(nullptr);
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
