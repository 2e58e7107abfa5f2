// The sky map's view commands as the time controls' tests see them: registered by name for
// the life of the window, each run recorded by its name. `Base` is the time control's class
// the test window builds on.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/runtime/recorded_commands.h"

template <class Base>
class TRecordingView : public Base {
public:
    template <class... Args>
    explicit TRecordingView(Args&&... args) : Base(std::forward<Args>(args)...) {
        // Counted, then placed by the part's own window code where the base has it.
        commands_.Add("LiftTimePanel", [this] {
            ++timePanelLifts;
            if constexpr (requires(Base& b) { b.LiftTimePanel(); }) Base::LiftTimePanel();
        });
        commands_.Add("PlaceTypedDateForm", [this] {
            ++typedDateFormPlacements;
            if constexpr (requires(Base& b) { b.PlaceTypedDateForm(); }) Base::PlaceTypedDateForm();
        });
        commands_.Add("PlaceBigClock", [this] { ++bigClockPlacements; });
        commands_.Add("PlaceFilmPanel", [this] { ++filmPanelPlacements; });
        commands_.Add("PlaceUserDateList", [this] {
            if constexpr (requires(Base& b) { b.PlaceUserDateList(); }) Base::PlaceUserDateList();
        });
    }
    std::vector<std::string> viewCommands;
    // The window's commands the time controls run by name, counted.
    int timePanelLifts = 0;
    int bigClockPlacements = 0;
    int typedDateFormPlacements = 0;
    int filmPanelPlacements = 0;

private:
    TRecordedCommands commands_{viewCommands,
                                {{"Label169Click", "Label169Click"},
                                 {"Label170Click", "Label170Click"},
                                 {"Label171Click", "Label171Click"},
                                 {"Label32Click", "Label32Click"},
                                 {"Label33Click", "Label33Click"},
                                 {"Label34Click", "Label34Click"},
                                 {"Label35Click", "Label35Click"},
                                 {"Button35Click", "Button35Click"},
                                 {"Button36Click", "Button36Click"},
                                 {"Button41Click", "Button41Click"},
                                 {"Button42Click", "Button42Click"},
                                 {"Button43Click", "Button43Click"},
                                 {"Button44Click", "Button44Click"}}};
};
