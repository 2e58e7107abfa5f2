#include "shell/interaction/model/interaction_globals.h"
#include "state/main_window_state.h"

int32_t LastClickX = 0;
int32_t LastClickY = 0;
int32_t MouseX = 0;
int32_t MouseY = 0;
int32_t& DistanceLineHidden = DistanceMeasuring.Skip;
