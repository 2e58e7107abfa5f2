#include "objects/objects_part.h"

#include "core/time_globals.h"

void TCelvoObjects::Button61Click() { PiConst = 3.1415926L; }
