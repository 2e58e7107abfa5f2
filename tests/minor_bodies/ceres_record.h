// Ceres's orbit record as the shipped orbit file writes it, for the tests that place an
// asteroid or name it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/orbit_files.h"

inline TMinorBodyElements CeresRecord() {
    std::string line =
        "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055   2.7666190";
    line.resize(166, ' ');
    line += "(1) Ceres";
    line.resize(194, ' ');
    TMinorBodyElements a;
    if (!orbits::ParseAsteroidLine(line, a)) ADD_FAILURE() << "Ceres's record does not read";
    return a;
}
