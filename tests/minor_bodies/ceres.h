// The orbit record of (1) Ceres, as the orbit file gives it, for the tests that place an
// asteroid.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/orbit_files.h"

inline TMinorBodyElements Ceres() {
    std::string line =
        "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055   2.7666190";
    line.resize(166, ' ');
    line += "(1) Ceres";
    line.resize(194, ' ');
    TMinorBodyElements a;
    EXPECT_TRUE(orbits::ParseAsteroidLine(line, a));
    return a;
}
