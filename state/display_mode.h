// The display mode of every window: night (red on black) or day.
#pragma once
#include <cstdint>

extern int32_t DisplayMode;  // 1 night, 2 day; anything but 2 counts as night
