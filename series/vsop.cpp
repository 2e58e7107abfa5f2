// The evaluation rule of the VSOP87A series and the coordinate routines of the eight
// planets. The term tables are in the generated files vsop87a_<planet>.cpp.
#include "series/vsop.h"

#include "series/extended_trig.h"

// Evaluates planetary coordinates by summing tables of periodic terms, with one shared loop doing
// the arithmetic for every planet. Each coordinate routine only picks its table and a way of
// summing: one running sum over all blocks, or, for X and Y of Mars, Saturn and Uranus, two
// separate sums added at the end. The grouping matters because floating-point addition rounds at
// each step, so regrouping can change the last bits of a result. The requested block range must
// lie within the table, as the loop does not check it.
long double VsopSum(const TVsopSeries& series, int firstBlock, int blockCount, long double T) {
    long double P[6];
    P[0] = 1.0L;
    P[1] = T;
    P[2] = T * T;
    P[3] = P[2] * T;
    P[4] = P[3] * T;
    P[5] = P[4] * T;
    long double S = 0.0L;
    for (int b = firstBlock; b < firstBlock + blockCount; ++b) {
        const TVsopBlock& block = series.Blocks[b];
        // The factor comes from the block's own Power, not its position b, so a table may leave
        // out a power; Power must stay within 0 to 5. For T = 0.05 (18262.5 days after the epoch),
        // a block of power 2 is scaled by 0.0025.
        const long double Pk = P[block.Power];
        const TVsopTerm* term = block.Terms;
        const TVsopTerm* const end = term + block.Count;
        for (; term != end; ++term) {
            // Product and sum are rounded in separate steps; fusing or reordering them could alter
            // the last bits of the angle.
            long double x = term->C * T;
            x = x + term->B;
            const long double c = ExtendedCos(x);
            const long double f = Pk * term->A;
            S = c * f + S;
        }
    }
    return S;
}

long double VsopSum(const TVsopSeries& series, long double T) {
    return VsopSum(series, 0, series.BlockCount, T);
}

namespace {

// The power-0 block of a series alone, and its remaining blocks in one running sum.
long double Power0(const TVsopSeries& series, long double T) { return VsopSum(series, 0, 1, T); }
// Relies on block 0 being the power-0 block. A series with that block alone gives a count of 0, so
// the loop never runs and the result is 0.
long double HigherPowers(const TVsopSeries& series, long double T) {
    return VsopSum(series, 1, series.BlockCount - 1, T);
}
// A split coordinate: the power-0 block plus the sum of the others.
long double SplitSum(const TVsopSeries& series, long double T) {
    const long double low = Power0(series, T);
    const long double high = HigherPowers(series, T);
    // At T = 0 every higher power is 0, so the result is the power-0 sum alone.
    return low + high;
}

}  // namespace

// T is a copy and R is assigned after the sum returns, so a caller may pass the same variable for
// both.
void VsopMercuryX(long double& R, long double T) { R = VsopSum(VsopMercuryXSeries, T); }
void VsopMercuryY(long double& R, long double T) { R = VsopSum(VsopMercuryYSeries, T); }
void VsopMercuryZ(long double& R, long double T) { R = VsopSum(VsopMercuryZSeries, T); }

void VsopVenusX(long double& R, long double T) { R = VsopSum(VsopVenusXSeries, T); }
void VsopVenusY(long double& R, long double T) { R = VsopSum(VsopVenusYSeries, T); }
void VsopVenusZ(long double& R, long double T) { R = VsopSum(VsopVenusZSeries, T); }

void VsopEarthX(long double& R, long double T) { R = VsopSum(VsopEarthXSeries, T); }
void VsopEarthY(long double& R, long double T) { R = VsopSum(VsopEarthYSeries, T); }
void VsopEarthZ(long double& R, long double T) { R = VsopSum(VsopEarthZSeries, T); }

void VsopMarsXPower0(long double& R, long double T) { R = Power0(VsopMarsXSeries, T); }
void VsopMarsXPowers1to5(long double& R, long double T) { R = HigherPowers(VsopMarsXSeries, T); }
// Performs the same two sums and single addition as a caller adding the two partial routines, so
// the split must stay the same in both.
void VsopMarsX(long double& R, long double T) { R = SplitSum(VsopMarsXSeries, T); }
void VsopMarsYPower0(long double& R, long double T) { R = Power0(VsopMarsYSeries, T); }
void VsopMarsYPowers1to5(long double& R, long double T) { R = HigherPowers(VsopMarsYSeries, T); }
void VsopMarsY(long double& R, long double T) { R = SplitSum(VsopMarsYSeries, T); }
void VsopMarsZ(long double& R, long double T) { R = VsopSum(VsopMarsZSeries, T); }

void VsopJupiterX(long double& R, long double T) { R = VsopSum(VsopJupiterXSeries, T); }
void VsopJupiterY(long double& R, long double T) { R = VsopSum(VsopJupiterYSeries, T); }
void VsopJupiterZ(long double& R, long double T) { R = VsopSum(VsopJupiterZSeries, T); }

void VsopSaturnXPower0(long double& R, long double T) { R = Power0(VsopSaturnXSeries, T); }
void VsopSaturnXPowers1to5(long double& R, long double T) { R = HigherPowers(VsopSaturnXSeries, T); }
void VsopSaturnX(long double& R, long double T) { R = SplitSum(VsopSaturnXSeries, T); }
void VsopSaturnYPower0(long double& R, long double T) { R = Power0(VsopSaturnYSeries, T); }
void VsopSaturnYPowers1to5(long double& R, long double T) { R = HigherPowers(VsopSaturnYSeries, T); }
void VsopSaturnY(long double& R, long double T) { R = SplitSum(VsopSaturnYSeries, T); }
void VsopSaturnZ(long double& R, long double T) { R = VsopSum(VsopSaturnZSeries, T); }

// The 1to4 in the names below is not enforced here: HigherPowers takes every block after the
// first, however many the table holds.
void VsopUranusXPower0(long double& R, long double T) { R = Power0(VsopUranusXSeries, T); }
void VsopUranusXPowers1to4(long double& R, long double T) { R = HigherPowers(VsopUranusXSeries, T); }
void VsopUranusX(long double& R, long double T) { R = SplitSum(VsopUranusXSeries, T); }
void VsopUranusYPower0(long double& R, long double T) { R = Power0(VsopUranusYSeries, T); }
void VsopUranusYPowers1to4(long double& R, long double T) { R = HigherPowers(VsopUranusYSeries, T); }
void VsopUranusY(long double& R, long double T) { R = SplitSum(VsopUranusYSeries, T); }
void VsopUranusZ(long double& R, long double T) { R = VsopSum(VsopUranusZSeries, T); }

void VsopNeptuneX(long double& R, long double T) { R = VsopSum(VsopNeptuneXSeries, T); }
void VsopNeptuneY(long double& R, long double T) { R = VsopSum(VsopNeptuneYSeries, T); }
void VsopNeptuneZ(long double& R, long double T) { R = VsopSum(VsopNeptuneZSeries, T); }
