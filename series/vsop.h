// The planetary theory VSOP87, version A: heliocentric rectangular coordinates X, Y, Z
// of the eight planets in AU, referred to the dynamical ecliptic and equinox J2000.
//
// Every coordinate routine takes (R, T): T, Julian millennia of 365250 days from
// JD 2451545.0, by value; R receives the coordinate and is written once, at the end,
// without being read. The routines keep no state and touch nothing else, so they are
// re-entrant. All arithmetic is in 80-bit extended precision.
//
// The X and Y of Mars, Saturn and Uranus are each the sum of two partial routines, the
// power-0 block and the blocks of the higher powers, each summed on its own and then
// added once.
#pragma once

// One term: it contributes T^k * A * cos(B + C * T), k the power of its block.
// A in AU, B in radians, C in radians per Julian millennium.
struct TVsopTerm {
    long double A;
    long double B;
    long double C;
};

// The terms of one power of T, in the published order.
struct TVsopBlock {
    int Power;
    const TVsopTerm* Terms;
    int Count;
};

// One coordinate of one planet: its blocks in rising power (up to six).
struct TVsopSeries {
    int BlockCount;
    TVsopBlock Blocks[6];
};

// The evaluation rule shared by every routine. The powers P0 = 1, P1 = T, P2 = T*T,
// P3 = P2*T, P4 = P3*T, P5 = P4*T are formed once; then one running sum S from +0 takes
// every term of the blocks first .. first + count - 1, block after block and in the
// published order within a block: x := C*T; x := x + B; c := cos x; f := Pk*A;
// S := c*f + S. Every term is evaluated, whatever its size; the result is S.
long double VsopSum(const TVsopSeries& series, int firstBlock, int blockCount, long double T);
// All blocks of the series.
long double VsopSum(const TVsopSeries& series, long double T);

// The tables (generated from the published data files, one file per planet).
extern const TVsopSeries VsopMercuryXSeries, VsopMercuryYSeries, VsopMercuryZSeries;
extern const TVsopSeries VsopVenusXSeries, VsopVenusYSeries, VsopVenusZSeries;
extern const TVsopSeries VsopEarthXSeries, VsopEarthYSeries, VsopEarthZSeries;
extern const TVsopSeries VsopMarsXSeries, VsopMarsYSeries, VsopMarsZSeries;
extern const TVsopSeries VsopJupiterXSeries, VsopJupiterYSeries, VsopJupiterZSeries;
extern const TVsopSeries VsopSaturnXSeries, VsopSaturnYSeries, VsopSaturnZSeries;
extern const TVsopSeries VsopUranusXSeries, VsopUranusYSeries, VsopUranusZSeries;
extern const TVsopSeries VsopNeptuneXSeries, VsopNeptuneYSeries, VsopNeptuneZSeries;

// --- coordinate routines ---
void VsopMercuryX(long double& R, long double T);
void VsopMercuryY(long double& R, long double T);
void VsopMercuryZ(long double& R, long double T);

void VsopVenusX(long double& R, long double T);
void VsopVenusY(long double& R, long double T);
void VsopVenusZ(long double& R, long double T);

void VsopEarthX(long double& R, long double T);
void VsopEarthY(long double& R, long double T);
void VsopEarthZ(long double& R, long double T);

void VsopMarsXPower0(long double& R, long double T);
void VsopMarsXPowers1to5(long double& R, long double T);
void VsopMarsX(long double& R, long double T);  // XPower0 + XPowers1to5
void VsopMarsYPower0(long double& R, long double T);
void VsopMarsYPowers1to5(long double& R, long double T);
void VsopMarsY(long double& R, long double T);  // YPower0 + YPowers1to5
void VsopMarsZ(long double& R, long double T);

void VsopJupiterX(long double& R, long double T);
void VsopJupiterY(long double& R, long double T);
void VsopJupiterZ(long double& R, long double T);

void VsopSaturnXPower0(long double& R, long double T);
void VsopSaturnXPowers1to5(long double& R, long double T);
void VsopSaturnX(long double& R, long double T);  // XPower0 + XPowers1to5
void VsopSaturnYPower0(long double& R, long double T);
void VsopSaturnYPowers1to5(long double& R, long double T);
void VsopSaturnY(long double& R, long double T);  // YPower0 + YPowers1to5
void VsopSaturnZ(long double& R, long double T);

void VsopUranusXPower0(long double& R, long double T);
void VsopUranusXPowers1to4(long double& R, long double T);
void VsopUranusX(long double& R, long double T);  // XPower0 + XPowers1to4
void VsopUranusYPower0(long double& R, long double T);
void VsopUranusYPowers1to4(long double& R, long double T);
void VsopUranusY(long double& R, long double T);  // YPower0 + YPowers1to4
void VsopUranusZ(long double& R, long double T);

void VsopNeptuneX(long double& R, long double T);
void VsopNeptuneY(long double& R, long double T);
void VsopNeptuneZ(long double& R, long double T);
