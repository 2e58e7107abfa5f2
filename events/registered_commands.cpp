/*
 * Fills a command registry so that the part's click functions can be started by a text name as
 * well as by a control. One call makes all the entries, and nothing runs at that time: each entry
 * is a small lambda that calls one member function when the registry invokes it. The lambdas share
 * one plain pointer to the part and do not own it, so the part has to stay alive as long as the
 * registry may run them.
 */
#include "events/registered_commands.h"

#include "events/events_part.h"
#include "core/commands.h"

void RegisterEventCommands(TCelvoEvents& part, cmd::TCommandRegistry& registry) {
    // Each lambda copies this pointer; capturing `part` itself by value would copy the whole
    // object and run the commands on the copies.
    TCelvoEvents* const p = &part;
    registry.Register("Label115Click", [p] { p->Label115Click(); });
    registry.Register("Panel242Click", [p] { p->Panel242Click(); });
    registry.Register("Image156Click", [p] { p->Image156Click(); });
    registry.Register("Image165Click", [p] { p->Image165Click(); });
    registry.Register("Image166Click", [p] { p->Image166Click(); });
    registry.Register("Image167Click", [p] { p->Image167Click(); });
    registry.Register("Image107Click", [p] { p->Image107Click(); });
    registry.Register("Image108Click", [p] { p->Image108Click(); });
    registry.Register("Image116Click", [p] { p->Image116Click(); });
    registry.Register("Panel284Click", [p] { p->Panel284Click(); });
    registry.Register("Panel298Click", [p] { p->Panel298Click(); });
    registry.Register("Panel260Click", [p] { p->Panel260Click(); });
    registry.Register("Button18Click", [p] { p->Button18Click(); });
    registry.Register("Panel50Click", [p] { p->Panel50Click(); });
    registry.Register("Panel51Click", [p] { p->Panel51Click(); });
    registry.Register("Label557Click", [p] { p->Label557Click(); });
    registry.Register("Label558Click", [p] { p->Label558Click(); });
    registry.Register("Label559Click", [p] { p->Label559Click(); });
    registry.Register("Label560Click", [p] { p->Label560Click(); });
    registry.Register("Label561Click", [p] { p->Label561Click(); });
    registry.Register("Label562Click", [p] { p->Label562Click(); });
    registry.Register("Panel425Click", [p] { p->Panel425Click(); });
    registry.Register("Label136Click", [p] { p->Label136Click(); });
    registry.Register("Label651Click", [p] { p->Label651Click(); });
    registry.Register("Button28Click", [p] { p->Button28Click(); });
    registry.Register("licz_polozenieClick", [p] { p->licz_polozenieClick(); });
}
