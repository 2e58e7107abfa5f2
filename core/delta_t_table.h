// Yearly values of delta T (terrestrial minus universal time, seconds) at 1 January of each
// year: measured values up to DeltaTLastMeasuredYear, a published extrapolation after it.
#pragma once

namespace sky {

constexpr int DeltaTTableFirstYear = 1620;
constexpr int DeltaTTableLastYear = 2028;
constexpr int DeltaTLastMeasuredYear = 2023;
extern const double DeltaTTable[DeltaTTableLastYear - DeltaTTableFirstYear + 1];

}  // namespace sky
