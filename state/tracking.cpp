#include "state/tracking.h"

int32_t SelectedBody = 1;
int32_t TrackTarget = 0;
std::string TrackTargetName;
std::string TargetTitle;
TSavedCentre SavedCentre;
