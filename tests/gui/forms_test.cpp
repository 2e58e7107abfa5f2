// Forms and the application: activation, modal windows, the error box, timers, keys, wheel.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/gui/events.h"
#include "vcl/gui/testing.h"
#include "vcl/gui/vcl.h"
#include "vcl/runtime/errors.h"

using namespace vcl;

namespace {

class ErrorsTest : public ::testing::Test {
protected:
    void SetUp() override { vcl::test::Errors().entries.clear(); }
    void TearDown() override { vcl::test::Errors().entries.clear(); }
};

using Forms = ErrorsTest;

TEST_F(Forms, ActivateRunsAgainWhenAModalWindowCloses) {
    std::vector<std::string> log;
    auto main = std::make_unique<TForm>();
    auto dialog = std::make_unique<TForm>();
    main->OnActivate = [&] { log.push_back("main activate"); };
    dialog->OnActivate = [&] {
        log.push_back("dialog activate");
        QTimer::singleShot(0, [&] { dialog->SetModalResult(mrOk); });
    };
    main->Show();
    EXPECT_TRUE(main->Active());
    auto* opener = new TButton(main.get());
    TModalResult result = mrNone;
    opener->OnClick = [&] {
        main->SetFormStyle(fsNormal);
        result = dialog->ShowModal();
        log.push_back("after modal");
    };
    opener->Click();
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(log, (std::vector<std::string>{"main activate", "dialog activate", "main activate", "after modal"}));
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(main->Active());

    // Closing the modal window from its own activation: Close gives mrCancel.
    dialog->OnActivate = [&] { dialog->Close(); };
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(log.back(), "main activate");
    main->Hide();
}

TEST_F(Forms, ErrorsEscapingAHandlerAreShownAndTheProgramRunsOn) {
    auto form = std::make_unique<TForm>();
    int activations = 0;
    form->OnActivate = [&] { ++activations; };
    form->Show();
    ASSERT_EQ(activations, 1);
    auto* panel = new TPanel(form.get());
    panel->OnClick = [] { throw EInOutError("File not found: ./horizon.txt"); };
    auto* label = new TLabel(form.get());
    label->SetCaption("Hasło");
    int labelClicks = 0;
    label->OnClick = [&] { ++labelClicks; };

    guitest::Click(panel->Widget(), {2, 2});
    ASSERT_EQ(vcl::test::Errors().entries.size(), 1u);
    EXPECT_EQ(vcl::test::Errors().entries[0].kind, "EInOutError");
    EXPECT_EQ(vcl::test::Errors().entries[0].message, "File not found: ./horizon.txt");
    EXPECT_EQ(activations, 2);  // the window is active again after the box
    guitest::Click(label->Widget(), {1, 1});
    EXPECT_EQ(labelClicks, 1);  // the next event is handled

    struct Case { std::function<void()> raise; const char* kind; };
    const Case cases[] = {
        {[] { throw EConvertError("'1x' is not a valid number"); }, "EConvertError"},
        {[] { throw EListError("List index out of bounds (5)"); }, "EListError"},
        {[] { (void)std::string("abc").substr(9); }, "Exception"},
    };
    for (const auto& c : cases) {
        panel->OnClick = c.raise;
        guitest::Click(panel->Widget(), {2, 2});
        EXPECT_EQ(vcl::test::Errors().entries.back().kind, c.kind);
    }
    EXPECT_EQ(vcl::test::Errors().entries.size(), 4u);
    form->Hide();
}

TEST_F(Forms, AFailingActivationHandlerDoesNotRunAgainFromItsErrorBox) {
    auto form = std::make_unique<TForm>();
    int activations = 0;
    form->OnActivate = [&] {
        ++activations;
        throw EInOutError("File not found: ./hor_57.txt");
    };
    form->Show();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(vcl::test::Errors().entries.size(), 1u);
    EXPECT_TRUE(form->Active());
    form->Hide();
}

TEST_F(Forms, TimersRunOnlyWhenDrivenOrBetweenHandlers) {
    auto form = std::make_unique<TForm>();
    auto* timer = new TTimer(form.get());
    timer->SetInterval(500);
    int ticks = 0;
    timer->OnTimer = [&] { ++ticks; };
    EXPECT_TRUE(timer->Fire());
    EXPECT_EQ(ticks, 1);
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->Fire());
    timer->SetEnabled(true);
    timer->SetInterval(0);
    EXPECT_FALSE(timer->Fire());
    EXPECT_EQ(ticks, 1);

    // A running timer ticks from the event loop, never inside a handler: the handler waits
    // until several intervals are certainly over (however slow the machine, the wait only
    // gets longer), and the loop runs until three ticks came after the click.
    timer->SetInterval(1);
    int during = -1;
    int afterClick = -1;
    QEventLoop loop;
    auto* button = new TButton(form.get());
    button->OnClick = [&] {
        const int before = ticks;
        QDeadlineTimer over(20);
        while (!over.hasExpired()) {
        }
        during = ticks - before;
        afterClick = ticks;
    };
    timer->OnTimer = [&] {
        ++ticks;
        if (afterClick >= 0 && ticks >= afterClick + 3) loop.quit();
    };
    QTimer::singleShot(0, [&] { static_cast<QPushButton*>(button->Widget())->click(); });
    loop.exec();
    EXPECT_EQ(during, 0);
    EXPECT_GE(ticks, afterClick + 3);
    timer->SetEnabled(false);

    timer->OnTimer = [] { throw EConvertError("'' is not a valid integer value"); };
    timer->SetEnabled(true);
    timer->SetInterval(400);
    EXPECT_TRUE(timer->Fire());
    EXPECT_EQ(vcl::test::Errors().entries.size(), 1u);
}

TEST_F(Forms, KeyPreviewLetsTheFormSeeKeysFirst) {
    auto form = std::make_unique<TForm>();
    auto* box = new TCheckBox(form.get());
    std::vector<uint16_t> keys;
    uint16_t swallow = 0;
    form->OnKeyDown = [&](uint16_t& key, TShiftState) {
        keys.push_back(key);
        if (key == swallow) key = 0;
    };
    form->Show();
    box->SetFocus();
    QWidget* target = box->Widget();

    guitest::Key(target, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_TRUE(keys.empty());  // preview off: the check box has it
    guitest::Key(target, Qt::Key_Escape);  // ... but Esc leaves the box for the form
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_ESCAPE}));
    EXPECT_NE(form->Widget()->focusWidget(), target);
    keys.clear();
    box->SetFocus();

    form->SetKeyPreview(true);
    guitest::Key(target, Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(keys, (std::vector<uint16_t>{'B'}));
    guitest::Key(target, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(box->Checked());  // seen by the form and by the box
    swallow = VK_SPACE;
    guitest::Key(target, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(box->Checked());  // the handler set the key to 0: the box never saw it

    form->SetKeyPreview(false);
    keys.clear();
    form->SetFocus();
    guitest::Key(form->Widget(), Qt::Key_F1);  // keys that reach the form itself
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F1}));
    form->Hide();
}

// The two Windows keys reach the form as two keys, as the window system tells them apart.
TEST_F(Forms, TheRightWindowsKeyIsNotTheLeftOne) {
    auto form = std::make_unique<TForm>();
    std::vector<uint16_t> keys;
    form->OnKeyDown = [&](uint16_t& key, TShiftState) { keys.push_back(key); };
    form->SetKeyPreview(true);
    form->Show();
    form->SetFocus();
    for (const uint32_t keysym : {0xFFECu, 0xFFEBu}) {  // X11's Super_R, then Super_L
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Meta, Qt::NoModifier, 0, keysym, 0);
        QApplication::sendEvent(form->Widget(), &press);
    }
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_RWIN, VK_LWIN}));
    form->Hide();
}

// What is typed into an edit, a spin edit, a memo or the field of a combo box stays there,
// whatever the key preview
// ("Sydney" typed into a field runs no command of the form); a function key, which types
// nothing, reaches the form and leaves the field its text and the focus; Esc leaves the
// field, reaches the form, and the next key goes to the form instead of the field.
TEST_F(Forms, FieldsKeepTheirKeysFromTheForm) {
    auto form = std::make_unique<TForm>();
    auto* edit = new TEdit(form.get());
    auto* spin = new TSpinEdit(form.get());
    auto* memo = new TMemo(form.get());
    auto* readOnly = new TMemo(form.get());
    readOnly->SetReadOnly(true);
    auto* combo = new TComboBox(form.get());
    combo->SetBounds(10, 200, 120, 22);
    std::vector<uint16_t> keys;
    form->OnKeyDown = [&](uint16_t& key, TShiftState) { keys.push_back(key); };
    form->Show();
    for (bool preview : {true, false}) {
        for (TControl* field : std::initializer_list<TControl*>{edit, spin, memo, combo}) {
            form->SetKeyPreview(preview);
            keys.clear();
            field->SetFocus();
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : field->Widget();
            ASSERT_TRUE(target == field->Widget() || field->Widget()->isAncestorOf(target));
            const std::pair<int, const char*> typed[] = {
                {Qt::Key_S, "s"}, {Qt::Key_E, "e"}, {Qt::Key_D, "d"}, {Qt::Key_F2, ""}, {Qt::Key_1, "1"}};
            for (const auto& [key, text] : typed) guitest::Key(target, key, Qt::NoModifier, QString(text));
            EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F2})) << "preview " << preview << " field " << field->Name;
            EXPECT_EQ(form->Widget()->focusWidget(), target) << field->Name;
            EXPECT_TRUE(form->FieldHoldsKeys()) << field->Name;

            guitest::Key(target, Qt::Key_Escape);
            EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F2, VK_ESCAPE})) << field->Name;
            QWidget* focus = form->Widget()->focusWidget();
            EXPECT_FALSE(focus && (focus == field->Widget() || field->Widget()->isAncestorOf(focus))) << field->Name;
            EXPECT_FALSE(form->FieldHoldsKeys()) << field->Name;
            guitest::Key(focus ? focus : form->Widget(), Qt::Key_G, Qt::NoModifier, "g");
            EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F2, VK_ESCAPE, 'G'})) << field->Name;
        }
    }
    // A read-only memo with the focus (a text shown to be read) is no field: every key is the
    // form's.
    form->SetKeyPreview(true);
    readOnly->SetFocus();
    keys.clear();
    EXPECT_FALSE(form->FieldHoldsKeys());
    for (int key : {Qt::Key_S, Qt::Key_Delete, Qt::Key_Return})
        guitest::Key(QApplication::focusWidget() ? QApplication::focusWidget() : readOnly->Widget(), key);
    EXPECT_EQ(keys, (std::vector<uint16_t>{'S', VK_DELETE, VK_RETURN}));

    // A click on a disabled field: the keys typed next go nowhere until Esc or another click
    // (the function keys, which type nothing, reach the form).
    auto* greyed = new TEdit(form.get());
    greyed->SetBounds(200, 10, 100, 22);
    greyed->SetEnabled(false);
    form->SetKeyPreview(true);
    form->SetFocus();
    keys.clear();
    guitest::Click(greyed->Widget(), QPoint(5, 5));
    EXPECT_TRUE(form->FieldHoldsKeys());
    for (int key : {Qt::Key_S, Qt::Key_Y, Qt::Key_F4}) guitest::Key(form->Widget(), key);
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F4}));
    guitest::Key(form->Widget(), Qt::Key_Escape);
    guitest::Key(form->Widget(), Qt::Key_G);
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F4, VK_ESCAPE, 'G'}));
    guitest::Click(greyed->Widget(), QPoint(5, 5));
    guitest::Click(form->Widget(), QPoint(390, 290));  // a click elsewhere gives the keys back
    EXPECT_FALSE(form->FieldHoldsKeys());
    guitest::Key(form->Widget(), Qt::Key_D);
    EXPECT_EQ(keys, (std::vector<uint16_t>{VK_F4, VK_ESCAPE, 'G', 'D'}));
    EXPECT_EQ(greyed->Text(), "");

    EXPECT_EQ(edit->Text(), "sed1sed1");  // the letters stayed in the field, "g" did not
    EXPECT_EQ(memo->Text(), "sed1sed1");
    EXPECT_EQ(readOnly->Text(), "");
    EXPECT_EQ(combo->Text(), "sed1sed1");
    form->Hide();
}

TEST(Keys, VirtualKeyCodes) {
    // (native: the window system's code of the key, where it decides)
    struct Case { int qt; bool keypad; uint16_t vk; uint32_t native = 0; };
    const Case cases[] = {
        {Qt::Key_A, false, 65}, {Qt::Key_M, false, 77},  {Qt::Key_0, false, 48},     {Qt::Key_9, false, 57},
        {Qt::Key_0, true, 96},  {Qt::Key_F1, false, 112}, {Qt::Key_F9, false, 120},  {Qt::Key_Escape, false, 27},
        {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13}, {Qt::Key_Space, false, 32},
        {Qt::Key_PageUp, false, 33}, {Qt::Key_PageDown, false, 34}, {Qt::Key_End, false, 35},
        {Qt::Key_Home, false, 36}, {Qt::Key_Left, false, 37}, {Qt::Key_Up, false, 38}, {Qt::Key_Right, false, 39},
        {Qt::Key_Down, false, 40}, {Qt::Key_Delete, false, 46}, {Qt::Key_Super_L, false, 91},
        {Qt::Key_Super_R, false, 92}, {Qt::Key_Exclam, false, '1'}, {Qt::Key_ParenRight, false, '0'},
        {Qt::Key_BracketLeft, false, 219}, {Qt::Key_Backslash, false, 220}, {0x17B, false, 'Z'},
        {Qt::Key_unknown, false, 0},
        // X11 hands both Windows keys over as Key_Meta; its keysym (Super_L 0xFFEB, Super_R
        // 0xFFEC, Meta_R 0xFFE8) or the Windows code (91, 92) tells them apart.
        {Qt::Key_Meta, false, 91, 0xFFEB}, {Qt::Key_Meta, false, 92, 0xFFEC}, {Qt::Key_Meta, false, 92, 0xFFE8},
        {Qt::Key_Meta, false, 91, 91},     {Qt::Key_Meta, false, 92, 92},     {Qt::Key_Super_L, false, 92, 0xFFEC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.qt, c.keypad, c.native), c.vk) << std::hex << c.qt << " " << c.native;
}

// The wheel over the form's own area gives one event per notch, also over a shape drawn on
// the form; over a panel or a control it is that control's: a list scrolls, and at its end
// nothing happens at all.
TEST_F(Forms, TheWheelOverTheFormItselfGivesOneEventPerNotch) {
    auto form = std::make_unique<TForm>();
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 0, 100, 100);
    auto* onPanel = new TLabel(panel);
    onPanel->SetBounds(10, 60, 60, 20);
    auto* shape = new TShape(form.get());
    shape->SetBounds(300, 150, 40, 40);
    auto* list = new TListBox(form.get());
    list->SetBounds(150, 0, 100, 100);
    for (int k = 0; k < 40; ++k) list->Items.Add("line " + std::to_string(k));
    int up = 0, down = 0;
    form->OnMouseWheelUp = [&](TShiftState, int, int) { ++up; };
    form->OnMouseWheelDown = [&](TShiftState, int, int) { ++down; };
    form->Show();
    list->Flush();
    QApplication::processEvents();  // the list lays its lines out
    auto* area = static_cast<QAbstractScrollArea*>(list->Widget());
    guitest::Wheel(form->Widget(), {300, 200}, 120);
    guitest::Wheel(form->Widget(), {300, 200}, -240);
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 2);
    guitest::Wheel(form->Widget(), {300, 200}, 60);  // two half notches make one
    EXPECT_EQ(up, 1);
    guitest::Wheel(form->Widget(), {300, 200}, 60);
    EXPECT_EQ(up, 2);
    guitest::Wheel(shape->Widget(), {10, 10}, 120);
    EXPECT_EQ(up, 3);
    guitest::Wheel(panel->Widget(), {10, 10}, -240);
    guitest::Wheel(onPanel->Widget(), {5, 5}, -240);
    EXPECT_EQ(down, 2);
    // The list scrolls down to its end; the notches past it are lost, not the form's.
    for (int k = 0; k < 30; ++k) guitest::Wheel(area->viewport(), {10, 10}, -120);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
    for (int k = 0; k < 30; ++k) guitest::Wheel(area->viewport(), {10, 10}, 120);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    guitest::Wheel(area->viewport(), {10, 10}, 120);
    EXPECT_EQ(up, 3);
    EXPECT_EQ(down, 2);
    form->Hide();
}

// A move over one of the form's controls reaches the form's handler of such moves once, at
// the place in the form's client area, besides the control's own handler; a move over the
// form itself does not.
TEST_F(Forms, MovesOverTheControlsReachTheFormInItsCoordinates) {
    auto form = std::make_unique<TForm>();
    form->SetClientWidth(400);
    form->SetClientHeight(300);
    auto* bar = new TPanel(form.get());
    bar->SetBounds(0, 270, 400, 30);
    auto* label = new TLabel(bar);
    label->SetAutoSize(false);
    label->SetCaption("kol-4");
    label->SetBounds(100, 5, 60, 20);
    std::vector<std::string> log;
    form->OnControlMouseMove = [&](TShiftState, int x, int y) {
        log.push_back("form " + std::to_string(x) + "," + std::to_string(y));
    };
    label->OnMouseMove = [&](TShiftState, int x, int y) {
        log.push_back("label " + std::to_string(x) + "," + std::to_string(y));
    };
    form->Show();
    guitest::Mouse(bar->Widget(), QEvent::MouseMove, {20, 29});
    guitest::Mouse(label->Widget(), QEvent::MouseMove, {3, 4});
    guitest::Mouse(form->Widget(), QEvent::MouseMove, {200, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"form 20,299", "form 103,279", "label 3,4"}));
    form->Hide();
}

TEST_F(Forms, MouseOnTheFormItselfAndGeometry) {
    auto form = std::make_unique<TForm>();
    form->SetClientWidth(500);
    form->SetClientHeight(300);
    EXPECT_EQ(form->ClientWidth(), 500);
    EXPECT_EQ(form->ClientHeight(), 300);
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 0, 50, 50);
    std::vector<std::string> log;
    form->OnMouseDown = [&](TMouseButton b, TShiftState, int x, int y) {
        log.push_back(std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    form->Show();
    guitest::Click(form->Widget(), {200, 100}, Qt::MiddleButton);
    guitest::Click(panel->Widget(), {10, 10});  // a control takes its own presses
    EXPECT_EQ(log, (std::vector<std::string>{"2 200,100"}));
    // The window made anew by the switch keeps its place and size: other windows are placed
    // from them.
    form->SetBounds(120, 80, 500, 300);
    vcl::test::ProcessEvents();
    const int bounds[] = {form->Left(), form->Top(), form->Width(), form->Height()};
    EXPECT_EQ(bounds[0], 120);
    EXPECT_EQ(bounds[1], 80);
    form->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_TRUE(form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    form->SetFormStyle(fsNormal);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_FALSE(form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    vcl::test::ProcessEvents();
    EXPECT_EQ((std::vector<int>{form->Left(), form->Top(), form->Width(), form->Height()}),
              (std::vector<int>(std::begin(bounds), std::end(bounds))));
    form->Hide();
}

// Outer bounds given as the window leaves the maximised state are the bounds the window has
// in the normal state, read at once and once the window system has answered: a save,
// maximise and restore, round after round, neither grows the window nor moves it.
TEST_F(Forms, BoundsGivenOnARestoreComeBackExactlyRoundAfterRound) {
    auto form = std::make_unique<TForm>();
    form->Show();
    form->SetBounds(60, 40, 700, 500);
    vcl::test::ProcessEvents();
    const auto bounds = [&] { return std::vector<int>{form->Left(), form->Top(), form->Width(), form->Height()}; };
    const std::vector<int> saved = bounds();
    EXPECT_EQ(saved, (std::vector<int>{60, 40, 700, 500}));
    EXPECT_LT(form->ClientWidth(), 700) << "a window without a frame shows nothing of the frame's part";
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        form->SetWindowState(wsMaximized);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->WindowState(), wsMaximized);
        form->SetWindowState(wsNormal);
        form->SetBounds(saved[0], saved[1], saved[2], saved[3]);
        EXPECT_EQ(form->Width(), saved[2]);
        EXPECT_EQ(form->Height(), saved[3]);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->WindowState(), wsNormal);
        EXPECT_EQ(bounds(), saved);
    }
    form->Hide();
}

// A window minimised by its code comes back as it was when the window system restores it:
// maximised if it was maximised, else at its bounds; also when it stood on top of others and
// is made a normal window first, as the program's own minimise button does.
TEST_F(Forms, AMinimisedWindowComesBackInTheStateItLeft) {
    for (const TWindowState before : {wsMaximized, wsNormal})
        for (const bool onTop : {false, true}) {
            SCOPED_TRACE(testing::Message() << (before == wsMaximized ? "maximised" : "normal")
                                            << (onTop ? ", on top" : ""));
            auto form = std::make_unique<TForm>();
            if (onTop) form->SetFormStyle(fsStayOnTop);
            form->Show();
            form->SetBounds(60, 40, 700, 500);
            form->SetWindowState(before);
            vcl::test::ProcessEvents();
            ASSERT_EQ(form->WindowState(), before);
            if (onTop) form->SetFormStyle(fsNormal);
            form->SetWindowState(wsMinimized);
            vcl::test::ProcessEvents();
            EXPECT_EQ(form->WindowState(), wsMinimized);
            // The window system brings it back (a click on its entry in the task bar).
            QWidget* window = form->Widget()->window();
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            vcl::test::ProcessEvents();
            EXPECT_EQ(form->WindowState(), before);
            if (before == wsNormal) {
                EXPECT_EQ(form->Width(), 700);
                EXPECT_EQ(form->Height(), 500);
            }
            form->Hide();
        }
}

// A dialog window keeps the size its code gives it: a resize from outside (the window manager,
// a drag on its border) leaves it as it is, while every way the code sets the size still works.
// The code may maximise it: maximised it takes the screen, and back in the normal state it has
// the code's size again. A sizeable window still takes any size.
TEST_F(Forms, ADialogWindowKeepsTheSizeItsCodeGives) {
    struct Case {
        const char* how;
        std::function<void(TForm&)> set;
        int clientWidth, clientHeight;
    };
    const std::vector<Case> cases = {
        {"SetBounds", [](TForm& f) { f.SetBounds(30, 20, 520, 410); }, 0, 0},
        {"SetWidth", [](TForm& f) { f.SetWidth(470); }, 0, 0},
        {"SetHeight", [](TForm& f) { f.SetHeight(330); }, 0, 0},
        {"SetClientWidth", [](TForm& f) { f.SetClientWidth(455); }, 455, 0},
        {"SetClientHeight", [](TForm& f) { f.SetClientHeight(345); }, 0, 345},
    };
    for (const bool shown : {false, true}) {
        auto form = std::make_unique<TForm>();
        form->SetBorderStyle(bsDialog);
        form->SetBounds(40, 40, 600, 400);
        if (shown) form->Show();
        vcl::test::ProcessEvents();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.how) + (shown ? ", shown" : ", hidden"));
            const QSize before = form->Widget()->size();
            c.set(*form);
            vcl::test::ProcessEvents();
            const QSize set = form->Widget()->size();
            EXPECT_NE(set, before) << "the code's own size setting takes effect";
            if (c.clientWidth) {
                EXPECT_EQ(set.width(), c.clientWidth);
            }
            if (c.clientHeight) {
                EXPECT_EQ(set.height(), c.clientHeight);
            }
            // A resize from outside the code.
            form->Widget()->resize(set.width() / 2, set.height() + 200);
            vcl::test::ProcessEvents();
            EXPECT_EQ(form->Widget()->size(), set);
            EXPECT_EQ(form->Widget()->minimumSize(), set);
            EXPECT_EQ(form->Widget()->maximumSize(), set);
        }
        if (!shown) continue;
        // Maximised it takes the work area; restored it has the code's size again, held.
        const QSize normal = form->Widget()->size();
        form->SetWindowState(wsMaximized);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->WindowState(), wsMaximized);
        EXPECT_GT(form->ClientWidth(), normal.width());
        form->SetWindowState(wsNormal);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->Widget()->size(), normal);
        form->Widget()->resize(200, 150);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->Widget()->size(), normal);
        // Maximised by the code: the window system may report the normal state for a moment
        // before it maximises the window, and the window is not held then (a held window is
        // not maximised). Restored by the window system after that (the user's title-bar
        // button): the code's size again, held.
        form->SetWindowState(wsMaximized);
        vcl::test::ProcessEvents();
        form->Widget()->windowHandle()->showNormal();
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->Widget()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        form->Widget()->windowHandle()->showMaximized();
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->WindowState(), wsMaximized);
        form->Widget()->windowHandle()->showNormal();
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->WindowState(), wsNormal);
        EXPECT_EQ(form->Widget()->size(), normal);
        form->Widget()->resize(200, 150);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->Widget()->size(), normal);
        // Minimised and restored by the window system: held all the same.
        form->Widget()->windowHandle()->showMinimized();
        vcl::test::ProcessEvents();
        form->Widget()->windowHandle()->showNormal();
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->WindowState(), wsNormal);
        form->Widget()->resize(200, 150);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->Widget()->size(), normal);
        // Another border lets the window take any size again.
        form->SetBorderStyle(bsSizeable);
        vcl::test::ProcessEvents();
        form->Widget()->resize(200, 150);
        vcl::test::ProcessEvents();
        EXPECT_EQ(form->Widget()->size(), QSize(200, 150));
        form->Hide();
    }
    // A sizeable window takes a size from outside.
    auto sizeable = std::make_unique<TForm>();
    sizeable->SetBounds(40, 40, 600, 400);
    sizeable->Show();
    sizeable->Widget()->resize(250, 180);
    vcl::test::ProcessEvents();
    EXPECT_EQ(sizeable->Widget()->size(), QSize(250, 180));
    sizeable->Hide();
}

TEST_F(Forms, CanvasDrawingStaysUnderTheControls) {
    auto form = std::make_unique<TForm>();
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    form->SetColor(clBlack);
    auto* panel = new TPanel(form.get());
    panel->SetBounds(100, 0, 100, 100);
    panel->SetColor(clYellow);
    panel->SetBevelOuter(bvNone);
    TBitmap map(200, 100);
    map.Canvas().Brush.SetColor(clNavy);
    map.Canvas().Rectangle(0, 0, 200, 100);
    form->Canvas().Draw(0, 0, map);
    form->Show();
    vcl::test::ProcessEvents();
    const QImage shot = form->Widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(50, 50), qRgb(0, 0, 0x80));
    EXPECT_EQ(shot.pixel(150, 50), qRgb(255, 255, 0));
    EXPECT_EQ(form->Canvas().Pixel(150, 50), clNavy);
    form->Hide();
}

TEST_F(Forms, ApplicationRunsTheMainFormUntilItCloses) {
    // The forms of this test belong to the application from here on.
    TForm* first = nullptr;
    TForm* second = nullptr;
    std::vector<std::string> log;
    Application->CreateForm(first);
    first->OnActivate = [&] {
        log.push_back("activate");
        QTimer::singleShot(0, [&] { first->Close(); });
    };
    Application->CreateForm(second);
    ASSERT_EQ(Application->MainForm(), first);
    Application->Run();
    EXPECT_EQ(log, (std::vector<std::string>{"activate"}));
    EXPECT_FALSE(first->Visible());
}

// ---------------------------------------------------------------------------------
// The marks of focus and selection of the display mode (a chosen row, a focus frame, a link).

constexpr TColor kNightRed = 0x0000FF;
const QColor kNightInk(255, 0, 0), kNightDim(102, 0, 0);

bool NightMarks(const QPalette& p) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (p.color(g, QPalette::Highlight) != kNightDim || p.color(g, QPalette::HighlightedText) != kNightInk ||
            p.color(g, QPalette::Link) != kNightInk)
            return false;
    return true;
}

bool SameMarks(const QPalette& a, const QPalette& b) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : {QPalette::Highlight, QPalette::HighlightedText, QPalette::Link})
            if (a.color(g, r) != b.color(g, r)) return false;
    return true;
}

// A window of fields and lists (their own widgets and Qt's parts of them: viewports, scroll
// bars, a combo box's field) and a calendar, which gives its chosen day colours of its own.
struct MarkedWindow {
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    TMonthCalendar* calendar;
    MarkedWindow() {
        form->SetBounds(0, 0, 400, 300);
        new TEdit(form.get());
        auto* list = new TListBox(form.get());
        list->Items.Assign({"one", "two"});
        new TMemo(form.get());
        new TComboBox(form.get());
        calendar = new TMonthCalendar(form.get());
        calendar->Font.SetColor(kNightRed);
    }
    // Every widget but the calendar's.
    std::vector<QWidget*> Plain() const {
        std::vector<QWidget*> all{form->Widget()};
        for (QWidget* w : form->Widget()->findChildren<QWidget*>())
            if (w != calendar->Widget() && !calendar->Widget()->isAncestorOf(w)) all.push_back(w);
        return all;
    }
    std::vector<QWidget*> All() const {
        std::vector<QWidget*> all{form->Widget()};
        for (QWidget* w : form->Widget()->findChildren<QWidget*>()) all.push_back(w);
        return all;
    }
};

// The widgets a palette was set on while it lives.
class PaletteChanges : public QObject {
public:
    PaletteChanges() { qApp->installEventFilter(this); }
    ~PaletteChanges() override { qApp->removeEventFilter(this); }
    std::set<QObject*> Changed;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::PaletteChange) Changed.insert(o);
        return false;
    }
};

TEST(DisplayMarks, WindowsMadeAfterThemAreBornMarkedAndAChangeOfModeRemarksEveryWidget) {
    PrepareDisplayMarks(true, kNightRed);
    {
        MarkedWindow w;
        const std::vector<QWidget*> plain = w.Plain();
        ASSERT_GT(plain.size(), 8u);
        for (QWidget* x : plain) EXPECT_TRUE(NightMarks(x->palette())) << x->metaObject()->className();
        // Setting that mode has no plain widget left to mark; the calendar's own colours for
        // its chosen day give way to the mode's marks, as everywhere else.
        {
            PaletteChanges changes;
            SetDisplayPalette({true, kNightRed, clBlack});
            for (QWidget* x : plain) EXPECT_EQ(changes.Changed.count(x), 0u) << x->metaObject()->className();
        }
        for (QWidget* x : w.All()) EXPECT_TRUE(NightMarks(x->palette())) << x->metaObject()->className();

        // By day every existing widget has the marks of a window made by day, and by night the
        // night marks again.
        SetDisplayPalette({false, clBlack, clWhite});
        {
            MarkedWindow later;
            EXPECT_FALSE(NightMarks(later.form->Widget()->palette()));
            for (QWidget* x : w.All())
                EXPECT_TRUE(SameMarks(x->palette(), later.form->Widget()->palette())) << x->metaObject()->className();
        }
        SetDisplayPalette({true, kNightRed, clBlack});
        for (QWidget* x : w.All()) EXPECT_TRUE(NightMarks(x->palette())) << x->metaObject()->className();
    }
    SetDisplayPalette({});
    MarkedWindow day;
    EXPECT_FALSE(NightMarks(day.form->Widget()->palette()));
}

// The window shown at the start is the first form's own, with its caption and size kept and
// its line over the controls made in it until hidden; later forms are windows of their own.
TEST_F(Forms, TheFirstFormTakesTheStartWindow) {
    TStartWindowLook look;
    look.Caption = "Velmora";
    look.Line = "Loading…";
    look.Width = 700;
    look.Height = 500;
    ShowStartWindow(look);
    ASSERT_TRUE(StartLineShown());
    auto main = std::make_unique<TForm>();
    auto other = std::make_unique<TForm>();
    EXPECT_TRUE(main->ShownAtStart());
    EXPECT_FALSE(other->ShownAtStart());
    EXPECT_TRUE(main->Widget()->isVisible());
    EXPECT_FALSE(other->Widget()->isVisible());
    EXPECT_EQ(main->Widget()->windowTitle().toStdString(), "Velmora");
    // The line stays above a control made later, and over the whole client area.
    auto* panel = new TPanel(main.get());
    panel->SetBounds(0, 0, 100, 100);
    QWidget* line = nullptr;
    for (QObject* child : main->Widget()->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible() && w != panel->Widget()) line = w;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(main->Widget()->childAt(50, 50), line);
    EXPECT_EQ(line->size(), main->Widget()->size());
    // ... and above one brought to the front, as a panel the start-up opens is.
    panel->BringToFront();
    EXPECT_EQ(main->Widget()->childAt(50, 50), line);
    HideStartLine();
    EXPECT_FALSE(StartLineShown());
    EXPECT_NE(main->Widget()->childAt(50, 50), line);
    // Shown once per run.
    auto third = std::make_unique<TForm>();
    EXPECT_FALSE(third->ShownAtStart());
    main->Hide();
}

}  // namespace
