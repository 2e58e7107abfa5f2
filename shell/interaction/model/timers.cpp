// The ticks of the main window's timers. Timer8 drives the periodic redraw: a handler
// switches it on for one redraw 500 ms later and every redraw switches it off again (unless
// the resize asked to keep it). A press on the map holds that redraw back until the redraw
// it causes itself. The stopwatch's two timers (count and display) never redraw the map.
#include "core/commands.h"
#include "core/celvo_astro.h"
#include "shell/interaction/model/interaction_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"

namespace interaction {

const TTimerDesign TimerDesign[13] = {
    {0, false},
    {1000, true},   // Timer1: stopwatch count
    {1000, true},   // Timer2: stopwatch display
    {1000, false},  // Timer3: big clock
    {5000, false},  // Timer4: tip panel
    {400, false},   // Timer5: the one redraw after start-up or a resize
    {5, false},     // Timer6: no handler
    {5, false},     // Timer7: no handler
    {500, false},   // Timer8: periodic redraw
    {7000, true},   // Timer9: tip panel after start-up
    {1000, false},  // Timer10: animation step
    {800, false},   // Timer11: switched on by every redraw, changes nothing
    {400, false},   // Timer12: object information table
};

}  // namespace interaction

void TCelvoInteractionCommands::Timer8Timer() {
    if (SuspendPeriodicRedraw == 0) RedrawSkyMap();
}

void TCelvoInteractionCommands::Timer9Timer() {
    controls::SetVisible("Panel23", false);
    SetTimerEnabled(interaction::TipStartTimer, false);
}

void TCelvoInteractionCommands::Timer12Timer() { RunCommand("Button140Click"); }
