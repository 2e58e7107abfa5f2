// The event finders' handlers on the plain control store, with the shared procedures of the
// core and the redraws counted.
#pragma once
#include "core/celvo_astro.h"
#include "events/model/event_commands.h"
#include "tests/runtime/recorded_commands.h"

class TPlainEventsWindow : public TCelvoAstro, public TCelvoEventCommands {
public:
    int redraws = 0;
    TPlainEventsWindow() { SetAstro(this); }
    ~TPlainEventsWindow() override { SetAstro(nullptr); }
    void Redrawn() { ++redraws; }

private:
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};
