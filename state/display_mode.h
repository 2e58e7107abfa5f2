// The display mode of every window: night (red on black) or day.
#pragma once
#include <cstdint>

extern int32_t DisplayMode;  // 1 night, 2 day; anything but 2 counts as night

// The mode after `mode` in the display's cycle: night, day, night again.
inline int32_t NextDisplayMode(int32_t mode) { return mode + 1 > 2 ? 1 : mode + 1; }
