// The observing site's half of the settings panel, which the appearance part's site commands
// carry: the settings panel's save reads the site's fields with its own and stores them
// after, and its closing without a save shows the displayed site again. The settings part is
// handed just this of the appearance part.
#pragma once
#include <cstdint>

#include "state/site_files.h"
#include "state/sites.h"

// The site's fields of the settings panel, converted and checked.
struct TSiteSettings {
    TObservingSite Site;
    TSiteSlots Slots;
    int32_t WheelZoomPercent = 0;  // SpinEdit6
};

class TSiteSettingsFields {
public:
    // Reading makes the typed coordinates convertible (the fields show it), converts and
    // checks every field and changes nothing else; a field that is not a number or a
    // coordinate out of range raises the conversion error. Storing writes "./prefazy.txt" and
    // "./PRIVATE/horuser.txt", applies the site in one step and captions the satellite-pass
    // panels with the site's description.
    virtual TSiteSettings ReadSiteSettings() = 0;
    virtual void StoreSiteSettings(const TSiteSettings& settings) = 0;
    // The panel closed without saving: the chosen site forgotten, the site number, names and
    // fields refilled from the displayed site.
    virtual void ShowObserverEdits() = 0;
    // The site name field and the site's description for the place the coordinate fields now
    // hold (the settings shown again from the stored values run it).
    virtual void NameTypedPlace() = 0;

protected:
    ~TSiteSettingsFields() = default;
};
