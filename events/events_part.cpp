#include "events/events_part.h"

#include "state/globals.h"

void TCelvoEvents::Panel242Click() { EclipseTenYearMode = 1 - EclipseTenYearMode; }
