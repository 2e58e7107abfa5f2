#include "state/anchors.h"

#include "core/window_globals.h"
#include "state/tracking.h"

void AnchorOnBody(int bodyNameEntry) {
    TrackTargetName = BodyNames[bodyNameEntry];
    TrackTarget = 1;
}
