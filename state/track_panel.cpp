#include "state/track_panel.h"

#include <string>

#include "state/controls.h"
#include "state/ephemeris_tracks.h"

TTrackPanel TTrackPanel::FromControls() {
    TControls& c = Controls();
    TTrackPanel t;
    for (int k = 1; k <= EphemerisTrackSlots; ++k) t.InUse[k] = c.IsChecked("CheckBox" + std::to_string(50 + k));
    t.Marks = c.IsChecked("CheckBox24");
    t.Labels = c.IsChecked("CheckBox25");
    t.Line = c.IsChecked("CheckBox26");
    t.Magnitude = c.IsChecked("CheckBox27");
    t.Format = c.IsChecked("RadioButton20")   ? 20
               : c.IsChecked("RadioButton21") ? 21
               : c.IsChecked("RadioButton22") ? 22
                                              : 0;
    return t;
}
