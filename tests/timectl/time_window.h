// A main window made of the form, the shared procedures and the time control's part, as
// the program's main window is: the control hooks reach the part's controls by name, the
// animation timer runs Timer10Timer, the redraw writes the navigation panel's read-outs and
// consumes the "now" request, and the sky map's view commands are recorded.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/timectl_model/hooked_controls.h"
#include "tests/timectl_model/recording_view.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/view_settings.h"
#include "shell/model/startup_file_readers.h"
#include "timectl/model/time_rules.h"
#include "timectl/timectl_part.h"
#include "vcl/gui/testing.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "tests/runtime/recorded_commands.h"

// The form comes first among the bases and so is fully built before TRecordingView receives a
// reference to it. Calls by control name go to the real controls where the part has them and
// otherwise fall back to TCelvoAstro.
class TTimeTestWindow : public vcl::TForm, public TCelvoAstro, public TRecordingView<TCelvoTime> {
public:
    int redraws = 0;
    // Has no handler here: tests can see whether it was switched on or off, but its ticks do
    // nothing.
    vcl::TTimer* Timer3 = nullptr;
    vcl::TTimer* Timer10 = nullptr;

    // Both timers start switched off and change only through SetTimerEnabled. The name table is
    // filled in the body, when the part's controls already exist; if two shared a name, the later
    // one would win.
    TTimeTestWindow() : TRecordingView<TCelvoTime>(static_cast<vcl::TForm&>(*this)) {
        SetAstro(this);
        SetBounds(0, 0, 900, 640);
        SetColor(vcl::clBlack);
        Timer3 = new vcl::TTimer(this);
        Timer3->SetEnabled(false);
        Timer10 = new vcl::TTimer(this);
        Timer10->SetEnabled(false);
        Timer10->OnTimer = [this] { Timer10Timer(); };
        for (vcl::TControl* c : TimeControls()) byName_[c->Name] = c;
    }
    // Withdraws the global pointer before the members and bases are destroyed, so that Astro()
    // does not keep pointing at a dead window.
    ~TTimeTestWindow() override { SetAstro(nullptr); }

    // The redraw as far as the time controls see it.
    void Redrawn() {
        ++redraws;
        if (AlwaysNow == 1) Button10Click();
        Button19Click();
        WorkDateTimeToLocalShown();
        SetControlText("Label466", timectl::SelectedTimeStepCaption());
        SetControlText("Label465", SummerTime == 1 ? "Czas letni" : "Czas zimowy");
        SetControlText("Label453", vcl::IntToStr(vcl::Round(MapScale)));
        SetControlText("Label460", vcl::FixedStr(CentreRA, 8, 4));
        SetControlText("Label461", vcl::FixedStr(CentreDec, 8, 3));
        // Cleared last, so a request raised by the calls above is dropped as well and cannot carry
        // over into the next redraw.
        AlwaysNow = 0;
    }

    // Labels and panels take the text as caption, edits as text. An unknown name, or a control of
    // another kind, goes to the base class. ControlText tests the same kinds in the same order, so
    // a text is read back from where it was written.
    void SetControlText(std::string_view control, const std::string& text) override {
        auto it = byName_.find(control);
        if (it != byName_.end()) {
            if (auto* l = dynamic_cast<vcl::TLabel*>(it->second)) return l->SetCaption(text);
            if (auto* p = dynamic_cast<vcl::TPanel*>(it->second)) return p->SetCaption(text);
            if (auto* e = dynamic_cast<vcl::TEdit*>(it->second)) return e->SetText(text);
        }
        TCelvoAstro::SetControlText(control, text);
    }
    std::string ControlText(std::string_view control) const override {
        auto it = byName_.find(control);
        if (it != byName_.end()) {
            if (auto* l = dynamic_cast<vcl::TLabel*>(it->second)) return l->Caption();
            if (auto* p = dynamic_cast<vcl::TPanel*>(it->second)) return p->Caption();
            if (auto* e = dynamic_cast<vcl::TEdit*>(it->second)) return e->Text();
        }
        return TCelvoAstro::ControlText(control);
    }
    // Needs no test of the control's kind, unlike the text hooks, because visibility belongs to
    // vcl::TControl itself.
    void SetControlVisible(std::string_view control, bool visible) override {
        auto it = byName_.find(control);
        if (it != byName_.end()) return it->second->SetVisible(visible);
        TCelvoAstro::SetControlVisible(control, visible);
    }
    bool ControlVisible(std::string_view control) const override {
        auto it = byName_.find(control);
        if (it != byName_.end()) return it->second->Visible();
        return TCelvoAstro::ControlVisible(control);
    }
    // Gives nullptr for a name the part does not have, so a test must check the result before
    // using it.
    vcl::TControl* Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

    // Only numbers 3 and 10 have a timer here; a request for another number is ignored without an
    // error.
    void SetTimerEnabled(int timer, bool enabled) override {
        if (timer == 3) Timer3->SetEnabled(enabled);
        if (timer == 10) Timer10->SetEnabled(enabled);
    }


private:
    // The clock and date read-outs of the navigation panel from the UT date of CurrentJD.
    void WorkDateTimeToLocalShown() {
        // Must run first, because it fills the WorkDateTime fields that the labels below are made
        // from.
        WorkDateTimeToLocal();
        // The cast cuts the fraction off instead of rounding, so 59.7 seconds shows as 59 and
        // never as 60.
        auto two = [](double v) { return TwoDigits(static_cast<long>(v)); };
        SetControlText("Label40", two(WorkDateTime.Hour) + ":" + two(WorkDateTime.Minute) + ":" +
                                      two(WorkDateTime.Second));
        SetControlText("Label217", two(WorkDateTime.Day) + "." + two(WorkDateTime.Month));
        SetControlText("Label218", vcl::IntToStr(static_cast<int64_t>(WorkDateTime.Year)));
    }
    // Declared before the two hooks below, so it is built before them and outlives them: a call by
    // name that arrives through controls_ finds the table in place. The transparent comparison
    // lets a string_view be looked up without building a string.
    std::map<std::string, vcl::TControl*, std::less<>> byName_;
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
    THookedControls controls_{*this};               // the controls by name reach the hooks above
};

class TimePartTest : public ::testing::Test {
protected:
    // The globals, the fake clock and the emptied error list must be ready before the window is
    // created, since its construction and first events may already use them. Errors found later
    // therefore belong to the test at hand.
    void SetUp() override {
        ResetTimeControlGlobals();
        ViewAzimuth = 90.001;
        clock.time = vcl::TSystemTime{2011, 11, 21, 12, 5, 9, 250};  // UT: 13:05:09 at zone +1
        vcl::SetClock(&clock);
        vcl::test::Errors().entries.clear();
        window = std::make_unique<TTimeTestWindow>();
        window->Show();
        vcl::test::ProcessEvents();
    }
    // The window goes first, while the fake clock is still installed; then the clock is withdrawn,
    // because it is a member of the fixture and ends with it.
    void TearDown() override {
        window.reset();
        vcl::SetClock(nullptr);
    }

    vcl::FakeClock clock;
    std::unique_ptr<TTimeTestWindow> window;
};
