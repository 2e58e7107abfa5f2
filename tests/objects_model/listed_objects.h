// The catalogue entries and minor bodies the user-list tests' lines name: put in place for a
// test and the tables given back as they were after it.
#pragma once
#include <string>

#include "core/orbit_files.h"
#include "state/deep_sky.h"
#include "state/minor_bodies.h"
#include "tests/minor_bodies/ceres.h"

inline const std::string Encke =
    "   2P         2023 10 21.9963  0.337456  0.847971  187.0986  334.2307   11.4366  20220824  11.5  6.0  2P/Encke";

class TListedObjects {
public:
    TListedObjects() : collinder_(CollinderTable[7]), melotte_(MelotteTable[20]), ngc_(NgcTable[869]) {
        CollinderTable[7] = {5.5, 20.25, 4};
        MelotteTable[20] = {3.4, 49.9, 150};
        NgcTable[869] = {2.33, 57.13, 4, 100};
        MinorBodyElements.assign(1, TMinorBodyElements{});
        MinorBodyElements.push_back(Ceres());
        AsteroidCount = 1;
        CometLines = {"", Encke};
        CometCount = 1;
    }
    ~TListedObjects() {
        CollinderTable[7] = collinder_;
        MelotteTable[20] = melotte_;
        NgcTable[869] = ngc_;
        MinorBodyElements.assign(1, TMinorBodyElements{});
        AsteroidCount = 0;
        CometLines = {""};
        CometCount = 0;
    }
    TListedObjects(const TListedObjects&) = delete;
    TListedObjects& operator=(const TListedObjects&) = delete;

private:
    TClusterEntry collinder_, melotte_;
    TNgcEntry ngc_;
};
