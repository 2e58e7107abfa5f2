// The lines of the star label file as the star label editor last read them.
#pragma once
#include <cstdint>
#include <string>

// The lines of the star label file as the star label editor last read them (1-based), and
// their count, 0 until the editor has read the file in this run. A longer file is refused.
constexpr int StarLabelCapacity = 4000;

extern std::string StarLabelArray[StarLabelCapacity + 1];
extern int32_t StarLabelCount;
