// The event finders' handlers on the plain control store, with the shared procedures of the
// core and the redraws counted.
#pragma once
#include "core/celvo_astro.h"
#include "events/model/event_commands.h"

class TPlainEventsWindow : public TCelvoAstro, public TCelvoEventCommands {
public:
    int redraws = 0;
    TPlainEventsWindow() { SetAstro(this); }
    ~TPlainEventsWindow() override { SetAstro(nullptr); }
    void Redraw() override { ++redraws; }
};
