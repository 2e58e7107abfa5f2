// The event finders' part of the main window: the eclipse lists, conjunctions, ephemerides.
// For now it holds the handler the start-up calls, with the least behaviour the start-up
// relies on; the eclipse lists themselves come with the event finders.
#pragma once

class TCelvoEvents {
public:
    virtual ~TCelvoEvents() = default;

    // The ten-year switch of the eclipse list: flips EclipseTenYearMode. The list of
    // EclipseKind that it shows (quietly while QuietEclipseList is 1) is not there yet.
    void Panel242Click();
};
