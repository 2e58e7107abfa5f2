// Controls: the event semantics windows rely on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <functional>
#include <QScrollBar>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QMimeData>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QListWidget>
#include <QTableView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/events.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/gui/testing.h"
#include "vcl/gui/vcl.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/night_palette.h"

using namespace vcl;

namespace {

struct Window {
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    std::vector<std::string> log;
    Window() { form->SetBounds(0, 0, 400, 300); }
};

}  // namespace

TEST(CheckBox, CheckedSetInCodeRunsTheClickHandlerOnce) {
    Window w;
    auto* box = new TCheckBox(w.form.get());
    int clicks = 0;
    box->OnClick = [&] { ++clicks; };
    box->SetChecked(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->Checked());
    box->SetChecked(true);  // no change, no click
    EXPECT_EQ(clicks, 1);
    box->SetChecked(false);
    EXPECT_EQ(clicks, 2);
    static_cast<QCheckBox*>(box->Widget())->click();  // the user's click
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(box->Checked());
}

TEST(RadioButton, CheckingOneUnchecksItsSiblingsAndClicksOnlyItself) {
    Window w;
    auto* panel = new TPanel(w.form.get());
    auto* a = new TRadioButton(panel);
    auto* b = new TRadioButton(panel);
    auto* other = new TRadioButton(w.form.get());  // another parent, another group
    std::vector<std::string> log;
    a->OnClick = [&] { log.push_back("a"); };
    b->OnClick = [&] { log.push_back("b"); };
    other->OnClick = [&] { log.push_back("other"); };
    other->SetChecked(true);
    a->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(other->Checked());
    b->SetChecked(true);
    a->SetChecked(false);  // unchecking runs nothing
    EXPECT_EQ(log, (std::vector<std::string>{"other", "a", "b"}));
    static_cast<QAbstractButton*>(b->Widget())->click();  // clicking the checked one: nothing
    EXPECT_TRUE(b->Checked());
    static_cast<QAbstractButton*>(a->Widget())->click();
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
    EXPECT_EQ(log.back(), "a");
    EXPECT_EQ(log.size(), 4u);
}

TEST(Edit, ChangeRunsOnlyWhenTheTextReallyChanges) {
    Window w;
    auto* edit = new TEdit(w.form.get());
    std::vector<std::string> seen;
    edit->OnChange = [&] { seen.push_back(edit->Text()); };
    edit->SetText("12,5");
    edit->SetText("12,5");
    edit->SetText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"12,5", ""}));
    edit->SetFocus();
    guitest::Key(edit->Widget(), Qt::Key_7, Qt::NoModifier, "7");  // the user types
    EXPECT_EQ(seen.back(), "7");
    EXPECT_EQ(seen.size(), 3u);
    edit->SetText("Łódź");
    EXPECT_EQ(edit->Text(), "Łódź");
}

TEST(Edit, ATextSetInCodeShowsItsBeginningUnlessTheFieldIsTypedIn) {
    Window w;
    auto* edit = new TEdit(w.form.get());
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    edit->SetText("C/1995 O1 (Hale-Bopp)                                   ");
    EXPECT_EQ(line->cursorPosition(), 0);
    w.form->Widget()->show();
    QApplication::setActiveWindow(w.form->Widget());
    line->setFocus();
    ASSERT_TRUE(line->hasFocus());
    edit->SetText("12,5");
    EXPECT_EQ(line->cursorPosition(), 4);
}

TEST(SpinEdit, ValuesStayWithinTheLimits) {
    Window w;
    auto* spin = new TSpinEdit(w.form.get());
    spin->SetMinValue(10);
    spin->SetMaxValue(6000);
    int changes = 0;
    spin->OnChange = [&] { ++changes; };
    struct Case { int set; int got; };
    for (const Case c : {Case{5, 10}, Case{6001, 6000}, Case{300, 300}, Case{-7, 10}}) {
        spin->SetValue(c.set);
        EXPECT_EQ(spin->Value(), c.got) << c.set;
        EXPECT_EQ(spin->Text(), std::to_string(c.got));
    }
    EXPECT_EQ(changes, 4);
    spin->SetValue(10);  // same text: no change
    EXPECT_EQ(changes, 4);
    for (const char* text : {"abc", "", "1,5"}) {
        spin->SetText(text);
        EXPECT_EQ(spin->Value(), 10) << text;  // not a whole number: the minimum
    }
    spin->SetText("99999");
    EXPECT_EQ(spin->Value(), 6000);  // typed beyond the maximum still reads within it
    spin->FocusLeft();
    EXPECT_EQ(spin->Text(), "6000");
    spin->SetValue(20);
    spin->SetIncrement(5);
    static_cast<QAbstractSpinBox*>(spin->Widget())->stepBy(2);  // the arrows
    EXPECT_EQ(spin->Value(), 30);

    auto* free = new TSpinEdit(w.form.get());
    free->SetMinValue(0);
    free->SetMaxValue(0);  // equal limits: no limits
    free->SetValue(123456);
    EXPECT_EQ(free->Value(), 123456);
}

// The user types over the whole field: what is not part of a whole number is not taken, so a
// slip of the keys never turns into the minimum unseen.
TEST(SpinEdit, TypingTakesOnlyAWholeNumber) {
    Window w;
    const struct { int min, max, start; const char* typed; const char* text; int value; } cases[] = {
        {100, 200, 150, "abc", "150", 150},
        {-80, 80, 52, "abc", "52", 52},
        {10, 6000, 300, "12a3", "123", 123},
        {10, 6000, 300, "-5", "5", 10},     // no minus where no value below zero is taken
        {-80, 80, 52, "-4x5", "-45", -45},  // a minus leads where the minimum is negative
        {0, 0, 7, "-12", "-12", -12},       // equal limits: no limits
    };
    for (const auto& c : cases) {
        auto* spin = new TSpinEdit(w.form.get());
        spin->SetMinValue(c.min);
        spin->SetMaxValue(c.max);
        spin->SetValue(c.start);
        auto* line = static_cast<QAbstractSpinBox*>(spin->Widget())->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        for (const char* k = c.typed; *k; ++k)
            guitest::Key(line, QChar(*k).isDigit() ? Qt::Key_0 + (*k - '0') : (*k == '-' ? Qt::Key_Minus : Qt::Key_A),
                         Qt::NoModifier, QString(QChar(*k)));
        EXPECT_EQ(spin->Text(), c.text) << c.typed;
        EXPECT_EQ(spin->Value(), c.value) << c.typed;
    }
}

TEST(ListBox, SortedListsKeepCaseInsensitiveOrder) {
    Window w;
    auto* list = new TListBox(w.form.get());
    list->SetSorted(true);
    for (const char* s : {" Star   : Vega", " NGC 7000", "  title", " Obiekt:  moje", "żuraw", "zebra", "Ąbc", "abd"})
        list->Items.Add(s);
    EXPECT_EQ(list->Items.Lines(), (std::vector<std::string>{"  title", " NGC 7000", " Obiekt:  moje",
                                                             " Star   : Vega", "abd", "Ąbc", "zebra", "żuraw"}));
    EXPECT_EQ(list->Items.IndexOf(" ngc 7000"), 1);
    EXPECT_EQ(list->Items.IndexOf("nothing"), -1);
    EXPECT_THROW((void)list->Items[8], EListError);
    EXPECT_THROW(list->Items.Delete(-1), EListError);
}

TEST(ListBox, ItemIndexFollowsItsLineAndCodeRunsNoClick) {
    Window w;
    auto* list = new TListBox(w.form.get());
    int clicks = 0;
    list->OnClick = [&] { ++clicks; };
    for (const char* s : {"a", "b", "c"}) list->Items.Add(s);
    list->SetItemIndex(1);
    list->Items.Insert(0, "z");
    EXPECT_EQ(list->ItemIndex(), 2);
    list->Items.Delete(0);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->Items.Delete(1);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(7);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);

    vcl::test::ProcessEvents();  // the widget shows the items
    auto* widget = static_cast<QListWidget*>(list->Widget());
    ASSERT_EQ(widget->count(), 2);
    list->SetItemIndex(0);
    list->SetFocus();
    guitest::Key(widget, Qt::Key_Down);  // the user moves the selection
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    list->Items.Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
}

// A list filled anew shows from its first line, whatever the user had scrolled to.
TEST(ListBox, LinesReplacedWholeShowFromTheFirst) {
    Window w;
    w.form->Show();
    auto* list = new TListBox(w.form.get());
    list->SetBounds(0, 0, 200, 80);
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.push_back("line " + std::to_string(i));
    list->Items.Assign(lines);
    vcl::test::ProcessEvents();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    QScrollBar* bar = widget->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 10);
    const struct {
        const char* how;
        std::function<void()> replace;
    } replacements[] = {
        {"assigned", [&] { list->Items.Assign(lines); }},
        {"cleared and filled", [&] {
             list->Items.Clear();
             for (const std::string& l : lines) list->Items.Add(l);
         }},
    };
    for (const auto& r : replacements) {
        bar->setValue(10);  // the user scrolls down
        r.replace();
        vcl::test::ProcessEvents();
        EXPECT_EQ(bar->value(), 0) << r.how;
    }
    w.form->Hide();
}

TEST(ListBox, LoadsAndSavesWholeFiles) {
    TempProgramFolder folder;
    folder.Put("user_list.txt", "\xEF\xBB\xBF" "b\r\nA \xC5\x82\r\n");  // UTF-8 with a byte-order mark
    Window w;
    auto* list = new TListBox(w.form.get());
    list->SetSorted(true);
    list->Items.LoadFromFile("./user_list.txt");
    EXPECT_EQ(list->Items.Lines(), (std::vector<std::string>{"A ł", "b"}));
    list->Items.Add("a");
    list->Items.SaveToFile("./user_list.txt");
    EXPECT_EQ(folder.Get("user_list.txt"), "a\r\nA \xB3\r\nb\r\n");  // Windows-1250, CR LF
    EXPECT_THROW(list->Items.LoadFromFile("./missing.txt"), EInOutError);
    EXPECT_EQ(list->Items.Count(), 3);
}

TEST(Memo, LinesTextAndFiles) {
    TempProgramFolder folder;
    // UTF-16 little-endian with its byte-order mark: "Zażółć\r\nx"
    folder.Put("help.txt", std::string("\xFF\xFE" "Z\0a\0\x7C\x01\xF3\0\x42\x01\x07\x01\r\0\n\0x\0", 20));
    Window w;
    auto* memo = new TMemo(w.form.get());
    int changes = 0;
    memo->OnChange = [&] { ++changes; };
    memo->Lines.LoadFromFile("help.txt");
    EXPECT_EQ(memo->Lines.Lines(), (std::vector<std::string>{"Zażółć", "x"}));
    EXPECT_EQ(memo->Text(), "Zażółć\r\nx");
    memo->Lines.Add("y");
    EXPECT_EQ(changes, 2);
    memo->Lines.SaveToFile("out.txt");
    EXPECT_EQ(folder.Get("out.txt"), "Za\xBF\xF3\xB3\xE6\r\nx\r\ny\r\n");

    vcl::test::ProcessEvents();
    auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
    EXPECT_EQ(edit->toPlainText().toStdString(), "Zażółć\nx\ny");
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText("\nnew line");  // the user types
    EXPECT_EQ(memo->Lines.Count(), 4);
    EXPECT_EQ(memo->Lines[3], "new line");
    EXPECT_EQ(changes, 3);
    memo->Clear();
    EXPECT_EQ(memo->Lines.Count(), 0);
}

namespace {

// Clipboard data whose owner goes away as soon as anyone looks at its list of formats:
// the clipboard is taken by someone else, which deletes this object. Only its plain text
// is safe to ask for, in one call.
bool formatsAsked = false;
class LeavingOwnerData : public QMimeData {
public:
    QStringList formats() const override {
        formatsAsked = true;
        const QStringList list = {QStringLiteral("text/plain"), QStringLiteral("text/html")};
        QGuiApplication::clipboard()->setText(QStringLiteral("someone else's"));  // deletes this
        return list;
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        if (type.startsWith(QStringLiteral("text/plain"))) return QStringLiteral("pasted\nlines");
        return {};
    }
};

}  // namespace

// Ctrl+V, Shift+Insert and the context menu's paste take the clipboard's plain text once,
// never walking its formats, so a clipboard whose owner goes away meanwhile crashes nothing.
TEST(Memo, PastesTheClipboardsPlainTextWhileItsOwnerGoesAway) {
    Window w;
    auto* memo = new TMemo(w.form.get());
    auto* locked = new TMemo(w.form.get());
    locked->SetReadOnly(true);
    w.form->Show();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } pastes[] = {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& paste : pastes) {
        memo->Clear();
        vcl::test::ProcessEvents();
        formatsAsked = false;
        QGuiApplication::clipboard()->setMimeData(new LeavingOwnerData);
        memo->SetFocus();
        guitest::Key(memo->Widget(), paste.key, paste.mods);
        EXPECT_FALSE(formatsAsked);
        EXPECT_EQ(memo->Lines.Lines(), (std::vector<std::string>{"pasted", "lines"}));
    }
    QGuiApplication::clipboard()->setMimeData(new LeavingOwnerData);
    locked->SetFocus();
    guitest::Key(locked->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(locked->Lines.Count(), 0);  // a read-only memo takes nothing
    QGuiApplication::clipboard()->clear();
}

TEST(Mouse, PanelsLabelsImagesAndShapesActAsButtons) {
    Window w;
    auto* panel = new TPanel(w.form.get());
    auto* label = new TLabel(w.form.get());
    auto* image = new TImage(w.form.get());
    auto* shape = new TShape(w.form.get());
    label->SetCaption("kliknij");
    for (TControl* c : std::initializer_list<TControl*>{panel, label, image, shape}) {
        std::vector<std::string> log;
        c->OnMouseDown = [&](TMouseButton b, TShiftState s, int x, int y) {
            log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y) +
                          ((s & ssDouble) ? " double" : ""));
        };
        c->OnMouseUp = [&](TMouseButton, TShiftState, int, int) { log.push_back("up"); };
        c->OnClick = [&] { log.push_back("click"); };
        c->OnDblClick = [&] { log.push_back("dblclick"); };
        c->OnMouseEnter = [&] { log.push_back("enter"); };
        c->OnMouseLeave = [&] { log.push_back("leave"); };
        c->OnMouseMove = [&](TShiftState, int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); };
        QWidget* q = c->Widget();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(q, &enter);
        guitest::Mouse(q, QEvent::MouseMove, {3, 4});
        guitest::Click(q, {3, 4}, Qt::RightButton);
        guitest::DoubleClick(q, {2, 1});
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(q, &leave);
        EXPECT_EQ(log, (std::vector<std::string>{"enter", "move 3,4", "down 1 3,4", "up", "down 0 2,1", "click", "up",
                                                 "dblclick", "down 0 2,1 double", "up", "leave"}));
    }
}

TEST(Mouse, QuickClicksOnAControlWithoutDoubleClickHandlerAllCount) {
    Window w;
    auto* panel = new TPanel(w.form.get());
    panel->SetBounds(10, 10, 50, 20);
    std::vector<std::string> log;
    panel->OnClick = [&] { log.push_back("click"); };
    panel->OnMouseDown = [&](TMouseButton, TShiftState s, int, int) {
        log.push_back((s & ssDouble) ? "down double" : "down");
    };
    // Four presses in quick succession: the window system reports the second and fourth
    // as the second press of a double click.
    guitest::DoubleClick(panel->Widget(), {5, 5});
    guitest::DoubleClick(panel->Widget(), {5, 5});
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 4);
    EXPECT_EQ(log[3], "click");  // after the second press, as for the first
    // Released outside: still no click.
    log.clear();
    guitest::Mouse(panel->Widget(), QEvent::MouseButtonDblClick, {5, 5});
    guitest::Mouse(panel->Widget(), QEvent::MouseButtonRelease, {80, 5});
    EXPECT_TRUE(std::find(log.begin(), log.end(), "click") == log.end());
}

TEST(Mouse, ReleasingOutsideTheControlIsNoClick) {
    Window w;
    auto* panel = new TPanel(w.form.get());
    panel->SetBounds(10, 10, 50, 20);
    int clicks = 0;
    panel->OnClick = [&] { ++clicks; };
    guitest::Mouse(panel->Widget(), QEvent::MouseButtonPress, {5, 5});
    guitest::Mouse(panel->Widget(), QEvent::MouseButtonRelease, {80, 5});
    EXPECT_EQ(clicks, 0);
    panel->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(Label, SizeFollowsTheTextAndColoursFollowTheParent) {
    Window w;
    auto* panel = new TPanel(w.form.get());
    panel->SetColor(clNavy);
    panel->Font.SetName("Arial");
    panel->Font.SetHeight(13);
    auto* label = new TLabel(panel);
    label->SetCaption("Księżyce");
    const int oneLine = label->Height();
    EXPECT_GT(label->Width(), 20);
    label->SetCaption("Księżyce\r\nSaturna");
    EXPECT_EQ(label->Height(), 2 * oneLine);
    EXPECT_EQ(label->Color(), clNavy);
    EXPECT_EQ(label->Font.Height(), 13);
    panel->Font.SetHeight(21);  // follows until changed itself
    EXPECT_EQ(label->Font.Height(), 21);
    label->Font.SetColor(clYellow);
    panel->Font.SetHeight(8);
    EXPECT_EQ(label->Font.Height(), 21);
    EXPECT_FALSE(label->ParentFont());
    panel->SetColor(clMaroon);
    EXPECT_EQ(label->Color(), clMaroon);
    label->SetColor(clBlack);
    panel->SetColor(clTeal);
    EXPECT_EQ(label->Color(), clBlack);
    label->SetAutoSize(false);
    label->SetBounds(1, 2, 300, 40);
    EXPECT_EQ(label->Width(), 300);
}

// Accented capitals rise above the ascent of some fonts (Ś, Ź, Ż of the monospaced face that
// stands for Courier New): a label with room to spare shows their accents whole, as the same
// text painted on an open ground does, instead of cutting them at its top.
TEST(Label, AccentedCapitalsAreNotCutAtTheTop) {
    Window w;
    const QString text = QString::fromUtf8("ŚŹŻ Średnica");
    for (const char* face : {"Courier New", "Arial"}) {
        auto* label = new TLabel(w.form.get());
        label->Font.SetName(face);
        label->Font.SetSize(9);
        label->Font.SetColor(clWhite);
        label->SetColor(clBlack);
        label->SetTransparent(false);
        label->SetAutoSize(false);
        label->SetCaption(text.toStdString());
        label->SetBounds(0, 0, 200, 18);
        const QImage shown = label->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage open(400, 80, QImage::Format_RGB32);
        open.fill(Qt::black);
        {
            QPainter p(&open);
            p.setFont(label->Font.ToQFont());
            p.setPen(Qt::white);
            p.drawText(QPoint(0, 40), text);
        }
        auto ink = [](const QImage& image) {
            long sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
            return sum;
        };
        EXPECT_EQ(ink(shown), ink(open)) << face;
        delete label;
    }
}

TEST(ComboBox, UserChoiceRunsClickAndChangeCodeRunsNothing) {
    Window w;
    auto* combo = new TComboBox(w.form.get());
    std::vector<std::string> log;
    combo->OnClick = [&] { log.push_back("click " + combo->Text()); };
    combo->OnChange = [&] { log.push_back("change " + combo->Text()); };
    for (const char* s : {"400", "1000", "2000"}) combo->Items.Add(s);
    combo->SetText("1250");
    EXPECT_EQ(combo->Text(), "1250");
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "2000");
    EXPECT_TRUE(log.empty());
    auto* q = static_cast<QComboBox*>(combo->Widget());
    q->setCurrentIndex(0);
    emit q->activated(0);  // as the user's pick
    EXPECT_EQ(log, (std::vector<std::string>{"click 400", "change 400"}));
    EXPECT_EQ(combo->ItemIndex(), 0);
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->Text(), "");
}

// A combo box's list drops down below it with as many lines as its drop-down count at the
// most; a style that shows the list as a pop-up over the box shows every line the screen holds.
TEST(ComboBox, TheListDropsDownWithAtMostTheDropDownCount) {
    Window w;
    auto* combo = new TComboBox(w.form.get());
    combo->SetBounds(10, 10, 200, 24);
    for (int k = 1; k <= 90; ++k) combo->Items.Add("line " + std::to_string(k));
    w.form->Show();
    auto* q = static_cast<QComboBox*>(combo->Widget());
    QStyleOptionComboBox option;
    option.initFrom(q);
    EXPECT_EQ(q->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, q), 0);
    q->showPopup();  // the list's lines laid out once
    QApplication::processEvents();
    q->hidePopup();
    for (const int count : {8, 30}) {
        combo->SetDropDownCount(count);
        q->showPopup();
        QApplication::processEvents();
        const int row = q->view()->sizeHintForRow(0);
        ASSERT_GT(row, 0);
        const int shown = q->view()->window()->height() / row;  // the list's window
        EXPECT_LE(shown, count) << count;
        EXPECT_GE(shown, count - 1) << count;
        EXPECT_GE(q->view()->window()->geometry().top(), q->mapToGlobal(QPoint(0, 0)).y()) << count;
        q->hidePopup();
    }
    w.form->Hide();
}

TEST(MonthCalendar, DateIsSetAndRead) {
    Window w;
    auto* cal = new TMonthCalendar(w.form.get());
    int clicks = 0;
    cal->OnClick = [&] { ++clicks; };
    cal->SetDate(2024, 2, 29);
    EXPECT_EQ(cal->Year(), 2024);
    EXPECT_EQ(cal->Month(), 2);
    EXPECT_EQ(cal->Day(), 29);
    EXPECT_EQ(clicks, 0);
    EXPECT_THROW(cal->SetDate(2023, 2, 29), EConvertError);
    emit static_cast<QCalendarWidget*>(cal->Widget())->clicked(QDate(2024, 3, 1));
    EXPECT_EQ(clicks, 1);
}

// The calendar names its month and weekdays in the language in force, also when the
// language changes while it is shown; numbers stay as they are.
TEST(MonthCalendar, NamesTheMonthInTheLanguageInForce) {
    Window w;
    SetMessagesInPolish(true);
    auto* cal = new TMonthCalendar(w.form.get());
    cal->SetDate(2026, 12, 14);
    auto* month = static_cast<QCalendarWidget*>(cal->Widget())->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text().toLower().toStdString(), "grudzień");
    SetMessagesInPolish(false);
    EXPECT_EQ(month->text().toStdString(), "December");
    auto* later = new TMonthCalendar(w.form.get());
    later->SetDate(2027, 1, 5);
    auto* laterMonth = static_cast<QCalendarWidget*>(later->Widget())->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(laterMonth, nullptr);
    EXPECT_EQ(laterMonth->text().toStdString(), "January");
    SetMessagesInPolish(true);
    EXPECT_EQ(laterMonth->text().toLower().toStdString(), "styczeń");
}

// Qt's own dialogs speak the language in force: the font dialog's title and the standard
// buttons, with Qt's Polish translation the setup installs.
TEST(QtWords, FollowTheLanguageInForce) {
    Window w;
    const auto title = [] { return QCoreApplication::translate("QFontDialog", "Select Font").toStdString(); };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); };
    SetMessagesInPolish(true);
    EXPECT_EQ(title(), "Wybierz czcionkę");
    EXPECT_EQ(cancel(), "Anuluj");
    SetMessagesInPolish(false);
    EXPECT_EQ(title(), "Select Font");
    EXPECT_EQ(cancel(), "Cancel");
    SetMessagesInPolish(true);
    EXPECT_EQ(title(), "Wybierz czcionkę");
}

// Every text of the calendar reads on what it stands on (4.5:1), by day (black on white, in a
// panel whose light captions it must not take) and by night (red on a dark ground): the
// weekday names, the week numbers, the days of the month and the weekend.
TEST(MonthCalendar, EveryDayAndHeaderReadsOnItsGround) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double x = luminance(a), y = luminance(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    };
    const struct {
        const char* Mode;
        TColor Text, Ground;
    } modes[] = {{"day", clBlack, clWhite}, {"night", 0x0000FF, 0x000014}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.Mode);
        Window w;
        auto* panel = new TPanel(w.form.get());
        panel->SetColor(0x3A2410);
        panel->Font.SetColor(0xE8E8E8);
        auto* cal = new TMonthCalendar(panel);
        cal->SetBounds(0, 22, 267, 160);
        cal->Font.SetColor(m.Text);
        cal->SetColor(m.Ground);
        cal->SetDate(2026, 12, 14);
        auto* view = cal->Widget()->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        int checked = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex i = model->index(r, c);
                const bool header = r == 0 || c == 0;
                const int day = i.data().toInt();
                // Days of the neighbouring months are dimmed on purpose.
                if (!header && ((r == 1 && day > 7) || (r >= 5 && day < 15))) continue;
                const QColor fg = i.data(Qt::ForegroundRole).value<QColor>();
                const QColor bg = i.data(Qt::BackgroundRole).value<QColor>();
                EXPECT_GE(contrast(fg, bg), 4.5) << r << "," << c << " " << i.data().toString().toStdString() << " "
                                                 << fg.name().toStdString() << " on " << bg.name().toStdString();
                ++checked;
            }
        EXPECT_GT(checked, 35);
        // The month bar and the chosen day: the text's colour under the ground's.
        const QPalette p = cal->Widget()->palette();
        EXPECT_GE(contrast(p.color(QPalette::Highlight), p.color(QPalette::HighlightedText)), 4.5);
    }
}

// A double click on a day of the shown month sets that day at once: the first double click
// counts, and the month stays.
TEST(MonthCalendar, FirstDoubleClickOnADaySetsIt) {
    Window w;
    auto* cal = new TMonthCalendar(w.form.get());
    cal->SetBounds(0, 22, 267, 160);
    std::vector<std::string> log;
    cal->OnDblClick = [&] { log.push_back(std::to_string(cal->Month()) + "-" + std::to_string(cal->Day())); };
    cal->SetDate(2026, 12, 14);
    w.form->Show();
    vcl::test::ProcessEvents();
    auto* view = cal->Widget()->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // The cell of 17 December: find it among the cells.
    QModelIndex cell;
    for (int r = 0; r < view->model()->rowCount() && !cell.isValid(); ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QModelIndex i = view->model()->index(r, c);
            if (r > 0 && c > 0 && i.data().toInt() == 17 && r < 5) {
                cell = i;
                break;
            }
        }
    ASSERT_TRUE(cell.isValid());
    const QRect rect = view->visualRect(cell);
    ASSERT_FALSE(rect.isEmpty());
    guitest::DoubleClick(view->viewport(), rect.center());
    EXPECT_EQ(log, (std::vector<std::string>{"12-17"}));
    EXPECT_EQ(cal->Month(), 12);
}

// A disabled control looks disabled also when its colours were set: its text is drawn
// between its ground and its own text colour.
TEST(Button, ADisabledButtonWithItsOwnColoursLooksDisabled) {
    Window w;
    auto* button = new TButton(w.form.get());
    button->SetCaption("Zapisz");
    button->Font.SetColor(clBlack);
    button->SetColor(0xAAAAAA);
    button->SetEnabled(false);
    const QPalette p = button->Widget()->palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 0));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(0x71, 0x71, 0x71));
    button->Font.SetColor(clWhite);  // later colours keep it so
    EXPECT_EQ(button->Widget()->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0xC6, 0xC6, 0xC6));
}

// How strongly a control's text shows on the screen: the largest step in one channel between
// a pixel of the control drawn with its text and the same pixel drawn without it (what the
// text covers: its ground, a button's face, a field's inside), and that pixel's colour.
struct TShownText {
    int Strength = 0;
    QRgb Ink = 0;
};
TShownText ShownText(TControl& c, const std::function<void(const std::string&)>& setText, const std::string& text) {
    // As the window shows it: what lies under a control that paints no ground of its own too.
    QWidget* window = c.Widget()->window();
    const QRect r(c.Widget()->mapTo(window, QPoint(0, 0)), c.Widget()->size());
    const auto grab = [&] { return window->grab(r).toImage().convertToFormat(QImage::Format_RGB32); };
    setText("");
    vcl::test::ProcessEvents();
    const QImage bare = grab();
    setText(text);
    vcl::test::ProcessEvents();
    const QImage written = grab();
    TShownText shown;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x) {
            const QRgb a = written.pixel(x, y), b = bare.pixel(x, y);
            const int step = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
            if (step > shown.Strength) shown = {step, a};
        }
    return shown;
}

// A disabled control shows at a glance that it is disabled, by day and by night: its text is
// clearly dimmer than the same control's enabled text (by night, where the enabled text is
// the palette's brightest red already, a disabled one as bright would look the same) and yet
// still readable, and by night still red on its dark ground.
TEST(Controls, ADisabledTextIsClearlyDimmerThanTheEnabledOneByDayAndByNight) {
    constexpr TColor kRed = 0x0000FF;
    const struct {
        const char* Mode;
        TDisplayPalette Palette;
        TColor Ink, Ground;
    } modes[] = {
        {"day", {}, clBlack, clBtnFace},
        {"day, light text on a dark ground", {}, 0xE8E8E8, 0x3A2410},
        {"night", {true, kRed, clBlack}, kRed, clBlack},
        {"night, on a panel's ground", {true, kRed, clBlack}, kRed, 0x000014},
        {"night, on a tile", {true, kRed, clBlack}, kRed, 0x000028},
    };
    using TSetText = std::function<void(const std::string&)>;
    const struct {
        const char* Kind;
        std::function<std::pair<TControl*, TSetText>(TWinControl*)> Make;
    } kinds[] = {
        {"button", [](TWinControl* p) -> std::pair<TControl*, TSetText> {
             auto* c = new TButton(p);
             return {c, [c](const std::string& s) { c->SetCaption(s); }};
         }},
        {"check box", [](TWinControl* p) -> std::pair<TControl*, TSetText> {
             auto* c = new TCheckBox(p);
             return {c, [c](const std::string& s) { c->SetCaption(s); }};
         }},
        {"radio button", [](TWinControl* p) -> std::pair<TControl*, TSetText> {
             auto* c = new TRadioButton(p);
             return {c, [c](const std::string& s) { c->SetCaption(s); }};
         }},
        {"edit", [](TWinControl* p) -> std::pair<TControl*, TSetText> {
             auto* c = new TEdit(p);
             return {c, [c](const std::string& s) { c->SetText(s); }};
         }},
        {"combo box", [](TWinControl* p) -> std::pair<TControl*, TSetText> {
             auto* c = new TComboBox(p);
             return {c, [c](const std::string& s) { c->SetText(s); }};
         }},
        {"label", [](TWinControl* p) -> std::pair<TControl*, TSetText> {
             auto* c = new TLabel(p);
             c->SetAutoSize(false);
             return {c, [c](const std::string& s) { c->SetCaption(s); }};
         }},
        {"panel", [](TWinControl* p) -> std::pair<TControl*, TSetText> {
             auto* c = new TPanel(p);
             return {c, [c](const std::string& s) { c->SetCaption(s); }};
         }},
    };
    for (const auto& m : modes)
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(m.Mode) + ", " + k.Kind);
            SetDisplayPalette(m.Palette);
            {
                // On a panel of the ground's colour, as the program's controls stand.
                Window w;
                auto* panel = new TPanel(w.form.get());
                panel->SetBounds(0, 0, 300, 60);
                panel->SetBevelOuter(bvNone);
                panel->SetColor(m.Ground);
                auto [c, setText] = k.Make(panel);
                c->SetBounds(10, 10, 200, 28);
                c->Font.SetColor(m.Ink);
                c->Font.SetSize(12);
                c->SetParentColor(true);
                w.form->Show();
                const TShownText enabled = ShownText(*c, setText, "Zapisz WM 1");
                c->SetEnabled(false);
                const TShownText disabled = ShownText(*c, setText, "Zapisz WM 1");
                const std::string inks = QColor(enabled.Ink).name().toStdString() + " enabled, " +
                                         QColor(disabled.Ink).name().toStdString() + " disabled";
                EXPECT_GT(enabled.Strength, 100) << inks;
                EXPECT_LE(disabled.Strength * 10, enabled.Strength * 7) << inks;
                EXPECT_GE(disabled.Strength * 4, enabled.Strength) << inks;
                if (m.Palette.Night) {
                    const uint32_t bgr = qRed(disabled.Ink) | qGreen(disabled.Ink) << 8 | qBlue(disabled.Ink) << 16;
                    EXPECT_TRUE(InNightPalette(bgr)) << inks;
                }
            }
            SetDisplayPalette({});
        }
}

// A check or radio button given a colour of its own fills its ground with it, as the panel
// it stands on does: by day the colour itself, by night the colour through the night palette;
// so whatever the mode was when the colour was set, and after the mode has changed since.
// (a bar's brown takes the night panel's ground, a deep brown a night ground of its own)
TEST(Controls, ACheckOrRadioButtonShowsItsOwnColourByDayAndByNight) {
    constexpr TColor kRed = 0x0000FF;
    const TDisplayPalette day{}, night{true, kRed, clBlack};
    const struct {
        const char* Path;
        TDisplayPalette SetIn, ShownIn;
    } paths[] = {
        {"set by day", day, day},
        {"set by night", night, night},
        {"set by night, shown by day", night, day},
        {"set by day, shown by night", day, night},
    };
    const struct {
        const char* Kind;
        std::function<TControl*(TWinControl*)> Make;
    } kinds[] = {
        {"check box", [](TWinControl* p) -> TControl* {
             auto* c = new TCheckBox(p);
             c->SetCaption("blokada");
             return c;
         }},
        {"radio button", [](TWinControl* p) -> TControl* {
             auto* c = new TRadioButton(p);
             c->SetCaption("blokada");
             return c;
         }},
    };
    const auto rgb = [](TColor c) {
        const TColor v = ColorToRGB(c);
        return QColor(v & 0xFF, v >> 8 & 0xFF, v >> 16 & 0xFF).name().toStdString();
    };
    for (const TColor colour : {static_cast<TColor>(0x1F4A73), static_cast<TColor>(0x0A1A22)})
        for (const auto& path : paths)
            for (const auto& k : kinds) {
                SCOPED_TRACE(rgb(colour) + ", " + path.Path + ", " + k.Kind);
                SetDisplayPalette(path.SetIn);
                {
                    // A bar of another colour under the control, so that a control that
                    // leaves its ground unfilled shows the bar's colour, not its own.
                    Window w;
                    auto* bar = new TPanel(w.form.get());
                    bar->SetBounds(0, 0, 300, 60);
                    bar->SetBevelOuter(bvNone);
                    bar->SetColor(clTeal);
                    TControl* c = k.Make(bar);
                    c->SetBounds(10, 10, 200, 24);
                    c->SetColor(colour);
                    w.form->Show();
                    SetDisplayPalette(path.ShownIn);
                    vcl::test::ProcessEvents();
                    const QImage shown = c->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
                    // Well right of the box and the caption.
                    const QRgb ground = shown.pixel(shown.width() - 6, shown.height() / 2);
                    EXPECT_EQ(QColor(ground).name().toStdString(), rgb(ShownGround(colour)));
                    if (path.ShownIn.Night)
                        EXPECT_TRUE(InNightPalette(qRed(ground) | qGreen(ground) << 8 | qBlue(ground) << 16));
                }
                SetDisplayPalette({});
            }
}

TEST(FontDialog, KeepsItsLastFont) {
    TFontDialog dialog(nullptr);
    dialog.Font.SetName("Tahoma");
    dialog.Font.SetStyle(fsBold);
    TFontStyles offered = 0;
    TFontDialog::SetRunner([&](TFont& f) {
        offered = f.Style();
        f.SetName("Liberation Serif");
        f.SetSize(12);
        return true;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(offered, fsBold);
    EXPECT_EQ(dialog.Font.Name(), "Liberation Serif");
    EXPECT_EQ(dialog.Font.Size(), 12);
    TFontDialog::SetRunner([](TFont&) { return false; });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font.Name(), "Liberation Serif");
}

TEST(Controls, HintsFollowTheFormAndControlsAreDeletedWithTheirParent) {
    Window w;
    auto* panel = new TPanel(w.form.get());
    auto* label = new TLabel(panel);
    label->SetHint("  Wybierz zeszyt  ");
    EXPECT_FALSE(label->ShowHint());
    w.form->SetShowHint(true);
    EXPECT_TRUE(label->ShowHint());
    label->SetShowHint(false);
    EXPECT_FALSE(label->ShowHint());
    EXPECT_EQ(panel->ControlCount(), 1);
    delete panel;  // takes the label with it
    EXPECT_EQ(w.form->ControlCount(), 0);
}

TEST(Controls, ShapesAndLabelsLieBelowPanelsAndRestackAmongThemselves) {
    Window w;
    w.form->SetClientWidth(100);
    w.form->SetClientHeight(60);
    auto* panel = new TPanel(w.form.get());
    panel->SetBounds(0, 0, 50, 50);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clBlue);
    auto make = [&](TColor c) {
        auto* s = new TShape(w.form.get());
        s->SetBounds(20, 10, 60, 40);
        s->Brush.SetColor(c);
        s->Pen.SetColor(c);
        return s;
    };
    TShape* ring = make(clRed);
    TShape* moon = make(clLime);  // created later: covers the ring
    w.form->Show();
    auto at = [&](int x, int y) {
        vcl::test::ProcessEvents();
        return w.form->Widget()->grab().toImage().pixel(x, y);
    };
    EXPECT_EQ(at(30, 20), qRgb(0, 0, 255));  // the panel covers both shapes
    EXPECT_EQ(at(60, 20), qRgb(0, 255, 0));
    moon->SendToBack();
    EXPECT_EQ(at(60, 20), qRgb(255, 0, 0));
    moon->BringToFront();
    EXPECT_EQ(at(60, 20), qRgb(0, 255, 0));
    EXPECT_EQ(at(30, 20), qRgb(0, 0, 255));  // and still not above the panel
    panel->SendToBack();
    EXPECT_EQ(at(30, 20), qRgb(0, 0, 255));
    ring->Hide();
    moon->Hide();
    EXPECT_FALSE(moon->Visible());
    EXPECT_EQ(at(60, 20), qRgb(0xF0, 0xF0, 0xF0));  // the form's colour
    w.form->Hide();
}

// A control brought to the front comes over its siblings, except those kept in front: a bar
// comes back over a control that reaches under it (and a control stacked just above the bar
// with it), a cover over everything; a control clear of the bar stays in front of it.
TEST(Controls, BarsAndCoversStayInFrontOfAControlBroughtToTheFront) {
    Window w;
    auto panel = [&](int left, int top, int width, int height) {
        auto* p = new TPanel(w.form.get());
        p->SetBounds(left, top, width, height);
        return p;
    };
    TPanel* bar = panel(0, 0, 400, 30);
    TPanel* clock = panel(300, 0, 100, 60);  // stands on the bar, reaching below it
    TPanel* view = panel(0, 0, 400, 300);    // reaches under the bar
    TPanel* floating = panel(250, 40, 100, 100);  // below the bar, where the clock reaches
    TPanel* cover = panel(0, 0, 400, 300);
    cover->Hide();
    bar->SetStacking(TStacking::Bar);
    cover->SetStacking(TStacking::Cover);
    clock->StackJustAbove(*bar);
    auto order = [&] {
        std::vector<const TControl*> front;  // front first
        const QObjectList& widgets = w.form->Widget()->children();
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
            for (const TControl* c : {static_cast<TControl*>(bar), static_cast<TControl*>(clock), static_cast<TControl*>(view),
                                      static_cast<TControl*>(floating), static_cast<TControl*>(cover)})
                if (c->Widget() == *it) front.push_back(c);
        return front;
    };
    view->BringToFront();
    EXPECT_EQ(order(), (std::vector<const TControl*>{cover, clock, bar, view, floating}));
    floating->BringToFront();  // clear of the bar: in front of the clock too
    EXPECT_EQ(order(), (std::vector<const TControl*>{cover, floating, clock, bar, view}));
    cover->Show();
    cover->BringToFront();
    view->BringToFront();
    EXPECT_EQ(order(), (std::vector<const TControl*>{cover, clock, bar, view, floating}));
    clock->SetTop(40);  // off the bar: it no longer comes with it
    cover->Hide();
    floating->BringToFront();
    view->BringToFront();
    EXPECT_EQ(order(), (std::vector<const TControl*>{cover, bar, view, floating, clock}));
}

TEST(Controls, FindByNameFollowsControlsMadeDroppedAndRenamed) {
    Window w;
    auto* outer = new TPanel(w.form.get());
    outer->Name = "Outer";
    auto* label = new TLabel(outer);
    label->Name = "Label1";
    EXPECT_EQ(FindControl(*w.form, "Label1"), label);
    EXPECT_EQ(FindControl(*w.form, "Label1"), label);  // found again, the same
    EXPECT_EQ(FindControl(*outer, "Label1"), label);
    EXPECT_EQ(FindControl(*w.form, "Nothing"), nullptr);

    // Dropped and made again under the same name: the new one is found.
    delete label;
    EXPECT_EQ(FindControl(*w.form, "Label1"), nullptr);
    auto* again = new TLabel(outer);
    again->Name = "Label1";
    EXPECT_EQ(FindControl(*w.form, "Label1"), again);

    // Renamed: found under its new name only.
    again->Name = "Label2";
    EXPECT_EQ(FindControl(*w.form, "Label1"), nullptr);
    EXPECT_EQ(FindControl(*w.form, "Label2"), again);
    // Renamed to a name looked for in vain (under the form and its panel): found at once.
    EXPECT_EQ(FindControl(*w.form, "Renamed"), nullptr);
    EXPECT_EQ(FindControl(*outer, "Renamed"), nullptr);
    again->Name = "Renamed";
    EXPECT_EQ(FindControl(*w.form, "Renamed"), again);
    EXPECT_EQ(FindControl(*outer, "Renamed"), again);
    again->Name = "Label2";
    EXPECT_EQ(FindControl(*w.form, "Renamed"), nullptr);

    // A name looked for in vain is found once a control carrying it is made.
    EXPECT_EQ(FindControl(*w.form, "Late"), nullptr);
    auto* late = new TPanel(w.form.get());
    late->Name = "Late";
    EXPECT_EQ(FindControl(*w.form, "Late"), late);

    // The depth-first first one wins when two carry a name, as before.
    auto* first = new TLabel(outer);
    first->Name = "Twice";
    auto* second = new TLabel(w.form.get());
    second->Name = "Twice";
    EXPECT_EQ(FindControl(*w.form, "Twice"), first);
    delete first;
    EXPECT_EQ(FindControl(*w.form, "Twice"), second);
}

// Every look-up by name checked against a plain depth-first walk while a small tree of
// panels and labels is made, named, renamed and dropped in an irregular order: look-ups
// that found a control, found none, or were asked under a sub-panel all follow the changes.
namespace {

TControl* WalkFor(const TWinControl& parent, const std::string& name) {
    for (TControl* c : parent.Controls()) {
        if (c->Name == name) return c;
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TControl* found = WalkFor(*w, name)) return found;
    }
    return nullptr;
}

void Collect(TWinControl& parent, std::vector<TWinControl*>& parents, std::vector<TControl*>& all) {
    for (TControl* c : parent.Controls()) {
        all.push_back(c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            parents.push_back(w);
            Collect(*w, parents, all);
        }
    }
}

}  // namespace

TEST(Controls, FindByNameAgreesWithAWalkOfTheTreeThroughEveryChange) {
    Window w;
    const std::vector<std::string> names = {"A", "B", "C", "D", ""};
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    int checked = 0;
    for (int step = 0; step < 600; ++step) {
        std::vector<TWinControl*> parents{w.form.get()};
        std::vector<TControl*> all;
        Collect(*w.form, parents, all);
        const uint32_t op = next(10);
        if (op < 4 || all.empty()) {
            TWinControl* parent = parents[next(static_cast<uint32_t>(parents.size()))];
            TControl* made = next(3) == 0 ? static_cast<TControl*>(new TPanel(parent)) : new TLabel(parent);
            made->Name = names[next(static_cast<uint32_t>(names.size()))];
        } else if (op < 8) {
            all[next(static_cast<uint32_t>(all.size()))]->Name = names[next(static_cast<uint32_t>(names.size()))];
        } else if (all.size() > 6) {
            delete all[next(static_cast<uint32_t>(all.size()))];
        }
        parents = {w.form.get()};
        all.clear();
        Collect(*w.form, parents, all);
        for (TWinControl* p : parents)
            for (const std::string& name : names) {
                ASSERT_EQ(FindControl(*p, name), WalkFor(*p, name)) << "step " << step << ", name \"" << name << "\"";
                ++checked;
            }
    }
    EXPECT_GT(checked, 600);
}
