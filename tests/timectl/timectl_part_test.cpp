// The time control's panels on a real window: typing a date and pressing "USTAW", the
// field buttons, the animation timer, the navigation picture, rolling the panel, hints.
#include <QImage>
#include <QWidget>
#include <cmath>

#include "tests/gui/events.h"
#include "time_window.h"
#include "state/startup_files.h"
#include "state/view_settings.h"

namespace {
// Half the control's size, in the control's own coordinates, which is what Click expects beside
// its widget. The point therefore stays right when a panel or icon moves.
QPoint Middle(vcl::TControl* c) { return QPoint(c->Width() / 2, c->Height() / 2); }
}  // namespace

// Covers the whole path from the typed text through Panel77 to the shared LocalDateTime, the
// captions and the closing of the form.
TEST_F(TimePartTest, TypingADateAndPressingUstawShowsThatInstant) {
    window->ShowTypedDateForm();
    EXPECT_TRUE(window->Panel64->Visible());
    EXPECT_EQ(window->Edit27->Text(), "2011");
    // Same order as the edits below: year, month, day, hour, minute, second. 29 February exists
    // because 2024 is a leap year, and the unpadded "0" must come out as "00" in Label40.
    const char* typed[6] = {"2024", "2", "29", "21", "30", "0"};
    vcl::TEdit* edits[6] = {window->Edit27, window->Edit28, window->Edit29,
                            window->Edit30, window->Edit31, window->Edit32};
    for (int i = 0; i < 6; ++i) edits[i]->SetText(typed[i]);
    guitest::Click(window->Panel77->Widget(), Middle(window->Panel77));
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
    EXPECT_FALSE(window->Panel64->Visible());
    EXPECT_EQ(LocalDateTime.Year, 2024);
    EXPECT_EQ(LocalDateTime.Hour, 21);
    // Exactly one redraw for the whole entry, so neither opening the form nor filling the six
    // edits may redraw by itself.
    EXPECT_EQ(window->redraws, 1);
    EXPECT_EQ(window->Label40->Caption(), "21:30:00");
    EXPECT_EQ(window->Label218->Caption(), "2024");
}

TEST_F(TimePartTest, WhatTheUserTypesNeverStopsTheProgram) {
    window->ShowTypedDateForm();
    // Letters: the error label, nothing else.
    window->Edit29->SetText("3x");
    guitest::Click(window->Panel77->Widget(), Middle(window->Panel77));
    EXPECT_TRUE(window->Label161->Visible());
    EXPECT_EQ(window->Label161->Caption(), "BŁĄD");
    // Noon UT on 21 November 2011, the instant held before the click. Exact equality is meant: a
    // refused entry must leave the value untouched, not recompute it.
    EXPECT_EQ(CurrentJD, 2455887.0);
    EXPECT_TRUE(vcl::test::Errors().entries.empty());
    // Correcting the field takes the label away.
    window->Edit29->SetText("3");
    // No second press of Panel77 comes before this check, so the change of text alone has to clear
    // the label.
    EXPECT_FALSE(window->Label161->Visible());
    // An empty field and a huge number: the conversion error in the error box, the window
    // runs on and the instant stays.
    window->Edit30->SetText("");
    guitest::Click(window->Panel77->Widget(), Middle(window->Panel77));
    window->Edit30->SetText("99999999999999999999");
    guitest::Click(window->Panel77->Widget(), Middle(window->Panel77));
    // One entry for the empty hour and one for the number too large to convert. The assertion
    // stops the test here because the next line indexes the list.
    ASSERT_EQ(vcl::test::Errors().entries.size(), 2u);
    EXPECT_EQ(vcl::test::Errors().entries[0].kind, "EConvertError");
    EXPECT_EQ(CurrentJD, 2455887.0);
    EXPECT_TRUE(window->Panel64->Visible());
    // A year of 70000 in a 16-bit word.
    window->Edit30->SetText("12");
    window->Edit27->SetText("70000");
    guitest::Click(window->Panel77->Widget(), Middle(window->Panel77));
    // 70000 - 65536 = 4464: the year wraps in the 16-bit word and is accepted without an error
    // entry, so the count further down rises only from 2 to 3.
    EXPECT_EQ(LocalDateTime.Year, 4464);
    EXPECT_TRUE(std::isfinite(CurrentJD));
    // The field buttons on a text that is no number: the error box, the edit as it was.
    window->Edit28->SetText("maj");
    guitest::Click(window->FieldButtons[3]->Widget(), Middle(window->FieldButtons[3]));  // Panel68
    EXPECT_EQ(window->Edit28->Text(), "maj");
    EXPECT_EQ(vcl::test::Errors().entries.size(), 3u);
}

TEST_F(TimePartTest, FieldButtonsStepTheirEdit) {
    window->ShowTypedDateForm();
    window->Edit29->SetText("31");
    // The index is the panel's number less 65, so this is Panel70, the day's step up. From 31 it
    // wraps to 1, and the bar's day field follows, padded to "01".
    guitest::Click(window->FieldButtons[70 - 65]->Widget(), Middle(window->FieldButtons[70 - 65]));
    EXPECT_EQ(window->Edit29->Text(), "1");
    EXPECT_EQ(window->ControlText("Label204"), "01");
    // Panel69 steps the day down and wraps the other way, from 1 back to 31.
    guitest::Click(window->FieldButtons[69 - 65]->Widget(), Middle(window->FieldButtons[69 - 65]));
    EXPECT_EQ(window->Edit29->Text(), "31");
    guitest::Click(window->Panel80->Widget(), Middle(window->Panel80));
    EXPECT_EQ(window->Edit31->Text(), "0");
    // The buttons change the fields but do not apply them, so the sky is not redrawn.
    EXPECT_EQ(window->redraws, 0);
}

TEST_F(TimePartTest, AnimationRunsOnItsTimerUntilSwitchedOff) {
    window->Panel274->Show();
    guitest::Click(window->Label490->Widget(), Middle(window->Label490));
    EXPECT_TRUE(window->Timer10->Enabled());
    EXPECT_EQ(window->Label490->Caption(), "Wyłącz animację");
    TimeStepIndex = 9;  // 1 h
    const double start = CurrentJD;
    // Fire runs one tick by hand, so the test does not wait for the real interval.
    ASSERT_TRUE(window->Timer10->Fire());
    // The count includes the redraws made by switching the animation on as well as those of the
    // single tick.
    EXPECT_EQ(window->redraws, 3);
    // One hour is 1/24 of a day. The tolerance of 1e-8 day is just under a millisecond, well above
    // the rounding of a double of this size, about 5e-10 day.
    EXPECT_NEAR(CurrentJD - start, 1.0 / 24, 1e-8);
    EXPECT_EQ(window->Label40->Caption(), "14:00:00");
    guitest::Click(window->Label490->Widget(), Middle(window->Label490));
    EXPECT_FALSE(window->Timer10->Enabled());
    EXPECT_EQ(window->Label490->Caption(), "Włącz animację");
}

TEST_F(TimePartTest, StepIconsMoveTheInstantAndNameTheStep) {
    window->Panel274->Show();
    auto* plusHour = window->Find("Image291");
    guitest::Click(plusHour->Widget(), Middle(plusHour));
    EXPECT_EQ(window->Label40->Caption(), "14:00:00");
    auto* larger = window->Find("Image310");
    guitest::Click(larger->Widget(), Middle(larger));
    // The new step size must already apply to the next click: 14:00:00 less 30 minutes gives
    // 13:30:00.
    EXPECT_EQ(window->Label466->Caption(), "30 min");
    auto* back = window->Find("Image315");
    guitest::Click(back->Widget(), Middle(back));
    EXPECT_EQ(window->Label40->Caption(), "13:30:00");
    auto* now = window->Find("Image293");
    guitest::Click(now->Widget(), Middle(now));
    // Steps of an hour or half an hour from 13:00:00 cannot produce 05:09, so this time has to
    // come from the clock.
    EXPECT_EQ(window->Label40->Caption(), "13:05:09");
}

// The icons after the moonset jump: 0h UT and local 0h of the displayed date, ten minutes
// back and forward; each lies on the unrolled panel and is clicked as the user would.
TEST_F(TimePartTest, ZeroHourAndTenMinuteIconsSetTheirTime) {
    window->Panel274->Show();
    guitest::Click(window->Image277->Widget(), Middle(window->Image277));  // unrolled
    auto* plusDay = window->Find("Image292");
    guitest::Click(plusDay->Widget(), Middle(plusDay));  // 22 November, 13:00:00 (UT+1, winter)
    const double start = CurrentJD;
    const auto* moonset = window->Find("Image299");
    // Expected clocks counted from 13:00:00: ten minutes forward, ten minutes back, local
    // midnight, and 0h UT, which reads 01:00:00 at UT+1.
    const struct { const char* icon; const char* clock; } cases[] = {
        {"Image98", "13:10:00"}, {"Image96", "12:50:00"}, {"Image314", "00:00:00"}, {"Image313", "01:00:00"}};
    for (const auto& c : cases) {
        // Each case starts again from the same instant; otherwise the second icon would count from
        // 13:10:00 and give 13:00:00.
        window->ShowInstant(start);  // the date bar shows it too
        vcl::TControl* icon = window->Find(c.icon);
        ASSERT_NE(icon, nullptr) << c.icon;
        EXPECT_TRUE(icon->Visible()) << c.icon;
        // The icons must share the moonset icon's row, lie to its right and end within the panel's
        // width, so that a user can reach them.
        EXPECT_EQ(icon->Top(), moonset->Top()) << c.icon;
        EXPECT_GT(icon->Left(), moonset->Left()) << c.icon;
        EXPECT_LE(icon->Left() + icon->Width(), window->Panel274->Width()) << c.icon;
        guitest::Click(icon->Widget(), Middle(icon));
        EXPECT_EQ(window->Label40->Caption(), c.clock) << c.icon;
        // The day stepped to above must survive a change of time. A handler that took today's date
        // would show the 21st.
        EXPECT_EQ(window->Label217->Caption(), "22.11") << c.icon;
    }
}

TEST_F(TimePartTest, NavigationPictureAndCompassRunTheViewCommands) {
    window->Panel274->Show();
    guitest::Click(window->Image395->Widget(), QPoint(10, 60));
    guitest::Click(window->Image395->Widget(), QPoint(45, 20));  // a border: nothing
    guitest::Click(window->Image395->Widget(), QPoint(80, 120));
    // Comparing the whole list checks the order of the two commands and also that the click on the
    // border added none.
    EXPECT_EQ(window->viewCommands, (std::vector<std::string>{"Label33Click", "Label35Click"}));
    MapScale = 1000;
    guitest::Click(window->Image395->Widget(), QPoint(70, 20));
    EXPECT_EQ(MapScale, 1100);
    // Emptied so that the exact comparison below sees the compass press alone.
    window->viewCommands.clear();
    window->Image2MouseDown(53, 147);
    EXPECT_EQ(window->viewCommands, (std::vector<std::string>{"Button41Click"}));
}

TEST_F(TimePartTest, RollingThePanelShowsTheEquatorialCentre) {
    window->Panel274->Show();
    EXPECT_EQ(window->Panel274->Height(), 249);
    EXPECT_FALSE(window->Label460->Visible());
    // The same icon rolls the panel out and back. The panel grows from 249 to 386, and the icon
    // and the animation label are then expected at their places for the taller panel.
    guitest::Click(window->Image277->Widget(), Middle(window->Image277));
    EXPECT_EQ(window->Panel274->Height(), 386);
    EXPECT_TRUE(window->Label460->Visible());
    EXPECT_TRUE(window->Label461->Visible());
    EXPECT_EQ(window->Image277->Top(), 318);
    EXPECT_EQ(window->Label490->Top(), 347);
    guitest::Click(window->Image277->Widget(), Middle(window->Image277));
    EXPECT_EQ(window->Panel274->Height(), 249);
    EXPECT_FALSE(window->Label461->Visible());
    // Rolling changes the layout but not the instant or the view, so it must not cost a redraw of
    // the sky.
    EXPECT_EQ(window->redraws, 0);
}

TEST_F(TimePartTest, HoverShowsTheHintInTheTopBar) {
    window->Panel274->Show();
    auto* icon = window->Find("Image292");
    guitest::Mouse(icon->Widget(), QEvent::MouseMove, Middle(icon));
    EXPECT_EQ(window->ControlText("Label349"), "Ustaw czas o dobę w przód");
    EXPECT_TRUE(window->ControlVisible("Label349"));
    // The hint takes the place of Label252 in the top bar, and leaving the icon must bring that
    // label back.
    EXPECT_FALSE(window->ControlVisible("Label252"));
    icon->OnMouseLeave();
    EXPECT_TRUE(window->ControlVisible("Label252"));
}

TEST_F(TimePartTest, PanelsArePaintedForAPersonToLookAt) {
    window->Panel274->Show();
    window->ShowTypedDateForm();
    window->Redraw();
    guitest::Click(window->Image277->Widget(), Middle(window->Image277));
    // Lets pending events run first, so that the picture is taken after the panel has been
    // unrolled.
    vcl::test::ProcessEvents();
    const QImage shot = window->Widget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The navigation panel's ground colour shows at its place, not the window's black.
    const QColor ground = shot.pixelColor(window->Panel274->Left() + 4, window->Panel274->Top() + 200);
    EXPECT_NE(ground, QColor(Qt::black));
    // The picture is written to the path in VELMORA_SHOT; without that variable the test leaves no
    // file behind.
    if (const char* out = std::getenv("VELMORA_SHOT")) shot.save(out);
}
