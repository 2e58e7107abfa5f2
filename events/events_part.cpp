#include "events/events_part.h"

#include "shell/model/shell_globals.h"

void TCelvoEvents::Panel242Click() { EclipseTenYearMode = 1 - EclipseTenYearMode; }
