// The five stored ephemeris tracks of "./efemerydy_5.txt".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The five stored ephemeris tracks of "./efemerydy_5.txt".
struct TEphemerisPoint {
    double JD = 0;
    double RaHours = 0;
    double DecDegrees = 0;
    double Value = 0;  // magnitude, 9999 for bodies without one
};

constexpr int EphemerisTrackSlots = 5;
constexpr int EphemerisPointCapacity = 10000;

struct TEphemerisTrack {
    std::string Name;
    int32_t Steps = 0;
    int32_t StepDays = 0;
    int32_t LabelEvery = 0;
    int32_t PointCount = 0;  // points the slot holds (1..PointCount of Points)
    std::vector<TEphemerisPoint> Points = std::vector<TEphemerisPoint>(EphemerisPointCapacity + 2);
};

// The slots 1..5 (0 unused), made on first use: 2 MB of points that nothing before the first
// window needs.
struct TEphemerisTrackSlots {
    TEphemerisTrack& operator[](std::size_t slot) const;
};
inline constexpr TEphemerisTrackSlots EphemerisTrack{};
