// The VSOP87A coordinate routines against the published values at chosen instants, the
// split routines of Mars, Saturn and Uranus against their parts, and the tables' shape.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "series/vsop.h"

namespace {

using TRoutine = void (*)(long double&, long double);

// Turns a Julian Date into the T the routines take: thousands of Julian years of 365250 days,
// counted from 2451545.0. So 2415020.0 gives -36525 / 365250 = -0.1, 2341970.0 gives -0.3 and
// 2451545.0 gives 0, where the terms with a power of T vanish. The division stays in long double,
// because a rounding error in T is multiplied by the large frequencies in the terms' arguments.
long double Millennia(long double jd) { return (jd - 2451545.0L) / 365250.0L; }

// Adapts a routine that writes through a reference to one that returns its value, so that the
// tests can use results in expressions such as the sum of two parts.
long double Call(TRoutine routine, long double T) {
    // Starting from NaN exposes a routine that adds to its argument before setting it: NaN plus
    // anything stays NaN, and both EXPECT_NEAR and EXPECT_EQ fail on NaN. A start of zero would
    // let such a routine pass.
    long double R = std::numeric_limits<long double>::quiet_NaN();
    routine(R, T);
    return R;
}

// One check: Routine is run at the instant JD and must come within Tolerance of Value. Rows are
// independent, so the same routine may appear at several instants and in any order.
struct TExpected {
    // Used only in the failure message, so it must be kept in step with Routine by hand; nothing
    // compares the two.
    const char* Name;
    TRoutine Routine;
    // Kept as a Julian Date, and converted by Millennia only when the row is run.
    long double JD;
    long double Value;
    // Held per row because the reference figures do not all have the same number of decimals.
    long double Tolerance;
};

// One whole unit of the tenth decimal, not half: a rounded figure is off by at most 0.5e-10, but a
// truncated one by almost 1e-10. For example, 6.40640685739 cut to 6.4064068573 is already 0.9e-10
// away, so a tighter limit could reject a correct sum.
constexpr long double kTenDecimals = 1e-10L;
// Still well above what the comparison itself loses: near 29 AU neighbouring doubles are about
// 3.6e-15 apart, so casting both sides to double cannot use up this tolerance.
constexpr long double kTwelveDecimals = 1e-12L;

// The published check values of each routine (AU). Values given to ten decimals are
// held to 1e-10 AU, those given to twelve to 1e-12 AU.
const std::vector<TExpected>& ExpectedValues() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The rows can also be checked against one another: at 2415020.0 the parts of Mars's X,
    // 0.4269625969 and 0.0014706505, add up to the 0.4284332474 of the whole. At 2451545.0 T is 0,
    // so SaturnX and SaturnXPower0 have the same value.
    static const std::vector<TExpected> table = {
        // Earth
        {"EarthX", VsopEarthX, 2451545.0L, -0.1771354586L, kTenDecimals},
        {"EarthY", VsopEarthY, 2451545.0L, 0.9672416237L, kTenDecimals},
        {"EarthZ", VsopEarthZ, 2451545.0L, -0.0000039000L, kTenDecimals},
        {"EarthX", VsopEarthX, 2415020.0L, -0.1883079649L, kTenDecimals},
        {"EarthY", VsopEarthY, 2415020.0L, 0.9650688844L, kTenDecimals},
        {"EarthZ", VsopEarthZ, 2415020.0L, 0.0002150325L, kTenDecimals},
        {"EarthX", VsopEarthX, 2378495.0L, -0.1993918002L, kTenDecimals},
        {"EarthY", VsopEarthY, 2378495.0L, 0.9627974368L, kTenDecimals},
        {"EarthZ", VsopEarthZ, 2378495.0L, 0.0004307602L, kTenDecimals},
        {"EarthX", VsopEarthX, 2341970.0L, -0.2104654652L, kTenDecimals},
        {"EarthY", VsopEarthY, 2341970.0L, 0.9603579954L, kTenDecimals},
        {"EarthZ", VsopEarthZ, 2341970.0L, 0.0006472929L, kTenDecimals},
        {"EarthX", VsopEarthX, 2488070.0L, -0.1660307956L, kTenDecimals},
        {"EarthY", VsopEarthY, 2488070.0L, 0.9692334740L, kTenDecimals},
        {"EarthZ", VsopEarthZ, 2488070.0L, -0.0002171732L, kTenDecimals},
        {"EarthX", VsopEarthX, 2460000.5L, -0.9026749524L, kTenDecimals},
        {"EarthY", VsopEarthY, 2460000.5L, 0.4058469400L, kTenDecimals},
        {"EarthZ", VsopEarthZ, 2460000.5L, -0.0000161603L, kTenDecimals},
        // Venus
        {"VenusX", VsopVenusX, 2451545.0L, -0.7183022797L, kTenDecimals},
        {"VenusY", VsopVenusY, 2451545.0L, -0.0326546017L, kTenDecimals},
        {"VenusZ", VsopVenusZ, 2451545.0L, 0.0410142975L, kTenDecimals},
        {"VenusX", VsopVenusX, 2415020.0L, 0.6971428331L, kTenDecimals},
        {"VenusY", VsopVenusY, 2415020.0L, -0.2033631151L, kTenDecimals},
        {"VenusZ", VsopVenusZ, 2415020.0L, -0.0430201136L, kTenDecimals},
        {"VenusX", VsopVenusX, 2378495.0L, -0.5983535208L, kTenDecimals},
        {"VenusY", VsopVenusY, 2378495.0L, 0.3958502156L, kTenDecimals},
        {"VenusZ", VsopVenusZ, 2378495.0L, 0.0398238141L, kTenDecimals},
        {"VenusX", VsopVenusX, 2341970.0L, 0.4531193265L, kTenDecimals},
        {"VenusY", VsopVenusY, 2341970.0L, -0.5692420969L, kTenDecimals},
        {"VenusZ", VsopVenusZ, 2341970.0L, -0.0335643217L, kTenDecimals},
        {"VenusX", VsopVenusX, 2488070.0L, 0.6842480280L, kTenDecimals},
        {"VenusY", VsopVenusY, 2488070.0L, 0.2373631046L, kTenDecimals},
        {"VenusZ", VsopVenusZ, 2488070.0L, -0.0361294323L, kTenDecimals},
        {"VenusX", VsopVenusX, 2460000.5L, 0.4827664481L, kTenDecimals},
        {"VenusY", VsopVenusY, 2460000.5L, 0.5374496050L, kTenDecimals},
        {"VenusZ", VsopVenusZ, 2460000.5L, -0.0204780587L, kTenDecimals},
        // Mercury
        {"MercuryX", VsopMercuryX, 2451545.0L, -0.1300934115L, kTenDecimals},
        {"MercuryY", VsopMercuryY, 2451545.0L, -0.4472876716L, kTenDecimals},
        {"MercuryX", VsopMercuryX, 2415020.0L, -0.3897246931L, kTenDecimals},
        {"MercuryY", VsopMercuryY, 2415020.0L, -0.1502242199L, kTenDecimals},
        {"MercuryX", VsopMercuryX, 2488070.0L, 0.2475114467L, kTenDecimals},
        {"MercuryY", VsopMercuryY, 2488070.0L, -0.3478857931L, kTenDecimals},
        {"MercuryX", VsopMercuryX, 2341970.0L, 0.3256720360L, kTenDecimals},
        {"MercuryY", VsopMercuryY, 2341970.0L, 0.0880865802L, kTenDecimals},
        {"MercuryZ", VsopMercuryZ, 2451545.0L, -0.0245983802L, kTenDecimals},
        {"MercuryZ", VsopMercuryZ, 2415020.0L, 0.0236199373L, kTenDecimals},
        {"MercuryZ", VsopMercuryZ, 2378495.0L, 0.0378103630L, kTenDecimals},
        {"MercuryZ", VsopMercuryZ, 2341970.0L, -0.0229819912L, kTenDecimals},
        {"MercuryZ", VsopMercuryZ, 2488070.0L, -0.0511186447L, kTenDecimals},
        // Mars, with the parts of X and Y
        {"MarsX", VsopMarsX, 2451545.0L, 1.3907159264L, kTenDecimals},
        {"MarsY", VsopMarsY, 2451545.0L, -0.0134157043L, kTenDecimals},
        {"MarsZ", VsopMarsZ, 2451545.0L, -0.0344677967L, kTenDecimals},
        {"MarsX", VsopMarsX, 2415020.0L, 0.4284332474L, kTenDecimals},
        {"MarsY", VsopMarsY, 2415020.0L, -1.3552354250L, kTenDecimals},
        {"MarsZ", VsopMarsZ, 2415020.0L, -0.0389650205L, kTenDecimals},
        {"MarsX", VsopMarsX, 2378495.0L, -1.1119219621L, kTenDecimals},
        {"MarsY", VsopMarsY, 2378495.0L, -1.0963263014L, kTenDecimals},
        {"MarsZ", VsopMarsZ, 2378495.0L, 0.0049208507L, kTenDecimals},
        {"MarsX", VsopMarsX, 2341970.0L, -1.6387489524L, kTenDecimals},
        {"MarsY", VsopMarsY, 2341970.0L, 0.2507105242L, kTenDecimals},
        {"MarsZ", VsopMarsZ, 2341970.0L, 0.0465605913L, kTenDecimals},
        {"MarsX", VsopMarsX, 2488070.0L, 0.6035100109L, kTenDecimals},
        {"MarsY", VsopMarsY, 2488070.0L, 1.3841620295L, kTenDecimals},
        {"MarsZ", VsopMarsZ, 2488070.0L, 0.0143450272L, kTenDecimals},
        {"MarsXPower0", VsopMarsXPower0, 2415020.0L, 0.4269625969L, kTenDecimals},
        {"MarsXPowers1to5", VsopMarsXPowers1to5, 2415020.0L, 0.0014706505L, kTenDecimals},
        {"MarsYPower0", VsopMarsYPower0, 2415020.0L, -1.3564726323L, kTenDecimals},
        {"MarsYPowers1to5", VsopMarsYPowers1to5, 2415020.0L, 0.0012372073L, kTenDecimals},
        {"MarsXPower0", VsopMarsXPower0, 2341970.0L, -1.6409647702L, kTenDecimals},
        {"MarsXPowers1to5", VsopMarsXPowers1to5, 2341970.0L, 0.0022158178L, kTenDecimals},
        {"MarsYPower0", VsopMarsYPower0, 2341970.0L, 0.2450464392L, kTenDecimals},
        {"MarsYPowers1to5", VsopMarsYPowers1to5, 2341970.0L, 0.0056640850L, kTenDecimals},
        {"MarsXPower0", VsopMarsXPower0, 2488070.0L, 0.6040707007L, kTenDecimals},
        {"MarsXPowers1to5", VsopMarsXPowers1to5, 2488070.0L, -0.0005606898L, kTenDecimals},
        {"MarsYPower0", VsopMarsYPower0, 2488070.0L, 1.3851267550L, kTenDecimals},
        {"MarsYPowers1to5", VsopMarsYPowers1to5, 2488070.0L, -0.0009647255L, kTenDecimals},
        // Jupiter
        {"JupiterX", VsopJupiterX, 2451545.0L, 4.001174026760L, kTwelveDecimals},
        {"JupiterY", VsopJupiterY, 2451545.0L, 2.938581007663L, kTwelveDecimals},
        {"JupiterZ", VsopJupiterZ, 2451545.0L, -0.101783750106L, kTwelveDecimals},
        {"JupiterX", VsopJupiterX, 2488070.0L, -5.373174159080L, kTwelveDecimals},
        {"JupiterY", VsopJupiterY, 2488070.0L, -0.912041522697L, kTwelveDecimals},
        {"JupiterZ", VsopJupiterZ, 2488070.0L, 0.123888420835L, kTwelveDecimals},
        {"JupiterX", VsopJupiterX, 2415020.0L, -3.019122435020L, kTwelveDecimals},
        {"JupiterY", VsopJupiterY, 2415020.0L, -4.458256370505L, kTwelveDecimals},
        {"JupiterZ", VsopJupiterZ, 2415020.0L, 0.085864190003L, kTwelveDecimals},
        {"JupiterX", VsopJupiterX, 2341972.5L, 1.299793963727L, kTwelveDecimals},
        {"JupiterY", VsopJupiterY, 2341972.5L, -5.022412476721L, kTwelveDecimals},
        {"JupiterZ", VsopJupiterZ, 2341972.5L, -0.009553821656L, kTwelveDecimals},
        // Neptune
        {"NeptuneX", VsopNeptuneX, 2451545.0L, 16.812111657644L, kTwelveDecimals},
        {"NeptuneY", VsopNeptuneY, 2451545.0L, -24.991663090785L, kTwelveDecimals},
        {"NeptuneZ", VsopNeptuneZ, 2451545.0L, 0.127219017107L, kTwelveDecimals},
        {"NeptuneX", VsopNeptuneX, 2488070.0L, -29.059760938887L, kTwelveDecimals},
        {"NeptuneY", VsopNeptuneY, 2488070.0L, 8.233344798575L, kTwelveDecimals},
        {"NeptuneZ", VsopNeptuneZ, 2488070.0L, 0.500236342103L, kTwelveDecimals},
        {"NeptuneX", VsopNeptuneX, 2415020.0L, 1.516455746689L, kTwelveDecimals},
        {"NeptuneY", VsopNeptuneY, 2415020.0L, 29.825453890078L, kTwelveDecimals},
        {"NeptuneZ", VsopNeptuneZ, 2415020.0L, -0.649140021603L, kTwelveDecimals},
        {"NeptuneX", VsopNeptuneX, 2341972.5L, 29.501036909495L, kTwelveDecimals},
        {"NeptuneY", VsopNeptuneY, 2341972.5L, 4.606577866858L, kTwelveDecimals},
        {"NeptuneZ", VsopNeptuneZ, 2341972.5L, -0.774182744708L, kTwelveDecimals},
        // Saturn (figures truncated after the tenth decimal), with the parts of X and Y
        {"SaturnX", VsopSaturnX, 2451545.0L, 6.4064068573L, kTenDecimals},
        {"SaturnXPower0", VsopSaturnXPower0, 2451545.0L, 6.4064068573L, kTenDecimals},
        {"SaturnX", VsopSaturnX, 2415020.0L, -0.3695973749L, kTenDecimals},
        {"SaturnXPower0", VsopSaturnXPower0, 2415020.0L, -0.3621501781L, kTenDecimals},
        {"SaturnXPowers1to5", VsopSaturnXPowers1to5, 2415020.0L, -0.0074471968L, kTenDecimals},
        {"SaturnX", VsopSaturnX, 2469807.5L, 4.7662397510L, kTenDecimals},
        {"SaturnXPower0", VsopSaturnXPower0, 2469807.5L, 4.7629163562L, kTenDecimals},
        {"SaturnXPowers1to5", VsopSaturnXPowers1to5, 2469807.5L, 0.0033233948L, kTenDecimals},
        {"SaturnX", VsopSaturnX, 2341972.5L, 8.9981023127L, kTenDecimals},
        {"SaturnXPower0", VsopSaturnXPower0, 2341972.5L, 9.0221691227L, kTenDecimals},
        {"SaturnXPowers1to5", VsopSaturnXPowers1to5, 2341972.5L, -0.0240668100L, kTenDecimals},
        {"SaturnX", VsopSaturnX, 2506331.5L, 1.1391864965L, kTenDecimals},
        {"SaturnXPower0", VsopSaturnXPower0, 2506331.5L, 1.1184852551L, kTenDecimals},
        {"SaturnXPowers1to5", VsopSaturnXPowers1to5, 2506331.5L, 0.0207012414L, kTenDecimals},
        {"SaturnY", VsopSaturnY, 2451545.0L, 6.5699929449L, kTenDecimals},
        {"SaturnYPower0", VsopSaturnYPower0, 2451545.0L, 6.5699929449L, kTenDecimals},
        {"SaturnY", VsopSaturnY, 2415020.0L, -10.0582398187L, kTenDecimals},
        {"SaturnYPower0", VsopSaturnYPower0, 2415020.0L, -10.0550002808L, kTenDecimals},
        {"SaturnYPowers1to5", VsopSaturnYPowers1to5, 2415020.0L, -0.0032395379L, kTenDecimals},
        {"SaturnY", VsopSaturnY, 2469807.5L, -8.7737132940L, kTenDecimals},
        {"SaturnYPower0", VsopSaturnYPower0, 2469807.5L, -8.7759242292L, kTenDecimals},
        {"SaturnYPowers1to5", VsopSaturnYPowers1to5, 2469807.5L, 0.0022109352L, kTenDecimals},
        {"SaturnY", VsopSaturnY, 2341972.5L, -3.7755047373L, kTenDecimals},
        {"SaturnYPower0", VsopSaturnYPower0, 2341972.5L, -3.7439936356L, kTenDecimals},
        {"SaturnYPowers1to5", VsopSaturnYPowers1to5, 2341972.5L, -0.0315111017L, kTenDecimals},
        {"SaturnY", VsopSaturnY, 2506331.5L, 8.9442358160L, kTenDecimals},
        {"SaturnYPower0", VsopSaturnYPower0, 2506331.5L, 8.9399400360L, kTenDecimals},
        {"SaturnYPowers1to5", VsopSaturnYPowers1to5, 2506331.5L, 0.0042957800L, kTenDecimals},
        {"SaturnZ", VsopSaturnZ, 2451545.0L, -0.3690768029L, kTenDecimals},
        {"SaturnZ", VsopSaturnZ, 2415020.0L, 0.1916854382L, kTenDecimals},
        {"SaturnZ", VsopSaturnZ, 2469807.5L, -0.0378796248L, kTenDecimals},
        {"SaturnZ", VsopSaturnZ, 2341972.5L, -0.2870514097L, kTenDecimals},
        {"SaturnZ", VsopSaturnZ, 2506331.5L, -0.1992792098L, kTenDecimals},
        // Uranus
        {"UranusX", VsopUranusX, 2451545.0L, 14.4318934159L, kTenDecimals},
        {"UranusY", VsopUranusY, 2451545.0L, -13.7343162527L, kTenDecimals},
        {"UranusZ", VsopUranusZ, 2451545.0L, -0.2381421963L, kTenDecimals},
        {"UranusX", VsopUranusX, 2415020.0L, -6.4810833337L, kTenDecimals},
        {"UranusY", VsopUranusY, 2415020.0L, -17.8526893406L, kTenDecimals},
        {"UranusZ", VsopUranusZ, 2415020.0L, 0.0177935238L, kTenDecimals},
        {"UranusX", VsopUranusX, 2378495.0L, -18.2708335178L, kTenDecimals},
        {"UranusY", VsopUranusY, 2378495.0L, 0.9877655715L, kTenDecimals},
        {"UranusZ", VsopUranusZ, 2378495.0L, 0.2420344280L, kTenDecimals},
    };
    return table;
}

// Runs the rows one by one through Call. The check is an EXPECT, so a failing row does not stop
// the rest, and one run lists all the coordinates and instants that disagree.
TEST(VsopSeries, RoutinesGiveThePublishedValues) {
    for (const TExpected& e : ExpectedValues()) {
        const long double R = Call(e.Routine, Millennia(e.JD));
        // EXPECT_NEAR works in double, so the long double values are narrowed here, after the sum
        // has been formed in full precision.
        EXPECT_NEAR(static_cast<double>(R), static_cast<double>(e.Value), static_cast<double>(e.Tolerance))
            << e.Name << " at JD " << static_cast<double>(e.JD);
    }
}

// Saturn's blocks of power 1 to 5 alone, each term with its power of T (AU, truncated
// after the tenth decimal): a block that is missing, misplaced or given the wrong power
// shows here.
TEST(VsopSeries, SaturnBlocksAloneGiveThePublishedSums) {
    // One block of one coordinate at one instant, with the sum its terms give once multiplied by
    // their power of T.
    struct TBlockSum {
        const TVsopSeries* Series;
        const char* Name;
        // Serves both as the index of the block to sum and as the exponent of T; the two agree
        // because block k holds the terms of power k, which the table shape test checks.
        int Power;
        long double JD;
        long double Value;
    };
    // The instants lie far from T = 0, at about -0.29999 and 0.15, because high powers fade
    // quickly: 0.15 to the fifth is only about 0.000076. Even so, the smallest sum listed, 1.0e-9,
    // is ten times the tolerance, so losing that block would fail. A wrong power shows as well:
    // X's block 1 with T squared would give about +0.0072 instead of -0.0240638610.
    const TBlockSum sums[] = {
        {&VsopSaturnXSeries, "X", 1, 2341972.5L, -0.0240638610L},
        {&VsopSaturnXSeries, "X", 2, 2341972.5L, -0.0000217852L},
        {&VsopSaturnXSeries, "X", 3, 2341972.5L, 0.0000187798L},
        {&VsopSaturnXSeries, "X", 4, 2341972.5L, 0.0000000679L},
        {&VsopSaturnXSeries, "X", 5, 2341972.5L, -0.0000000114L},
        {&VsopSaturnXSeries, "X", 1, 2506331.5L, 0.0207421235L},
        {&VsopSaturnXSeries, "X", 2, 2506331.5L, -0.0000351142L},
        {&VsopSaturnXSeries, "X", 3, 2506331.5L, -0.0000057337L},
        {&VsopSaturnXSeries, "X", 4, 2506331.5L, -0.0000000351L},
        {&VsopSaturnXSeries, "X", 5, 2506331.5L, 0.0000000010L},
        {&VsopSaturnYSeries, "Y", 1, 2341972.5L, -0.0328163125L},
        {&VsopSaturnYSeries, "Y", 2, 2341972.5L, 0.0012657924L},
        {&VsopSaturnYSeries, "Y", 3, 2341972.5L, 0.0000396810L},
        {&VsopSaturnYSeries, "Y", 4, 2341972.5L, -0.0000002419L},
        {&VsopSaturnYSeries, "Y", 5, 2341972.5L, -0.0000000207L},
        {&VsopSaturnZSeries, "Z", 0, 2341972.5L, -0.2936387312L},
        {&VsopSaturnZSeries, "Z", 1, 2341972.5L, 0.0065476456L},
        {&VsopSaturnZSeries, "Z", 2, 2341972.5L, 0.0000432292L},
        {&VsopSaturnZSeries, "Z", 3, 2341972.5L, -0.0000035449L},
        {&VsopSaturnZSeries, "Z", 4, 2341972.5L, -0.0000000100L},
        {&VsopSaturnZSeries, "Z", 5, 2341972.5L, 0.0000000016L},
    };
    for (const TBlockSum& s : sums) {
        // The second argument is the first block and the third is how many blocks to add, not the
        // last block. (Power, 1) therefore takes a single block, while (1, 5) further down takes
        // blocks 1 to 5. For Z those five add up to 0.0065873215, and with block 0's -0.2936387312
        // they make the -0.2870514097 expected of VsopSaturnZ at the same instant.
        const long double R = VsopSum(*s.Series, s.Power, 1, Millennia(s.JD));
        // Each block is held to its own figure, since truncation errors pile up when figures are
        // added: X's five sums at 2341972.5 add up to -0.0240668099, while the table of whole
        // parts has -0.0240668100.
        EXPECT_NEAR(static_cast<double>(R), static_cast<double>(s.Value), 1e-10)
            << "Saturn " << s.Name << " block " << s.Power << " at JD " << static_cast<double>(s.JD);
    }
    // Z's terms of powers 1 to 5 together, as one running sum.
    EXPECT_NEAR(static_cast<double>(VsopSum(VsopSaturnZSeries, 1, 5, Millennia(2341972.5L))), 0.0065873215,
                1e-10);
}

// A coordinate whose series is also offered as two separate routines: the terms without T, and
// those with a power of T.
struct TSplit {
    const char* Name;
    TRoutine Sum;
    TRoutine Power0;
    // Covers powers 1 to 5 for Mars and Saturn but 1 to 4 for Uranus, whose X and Y series have
    // five blocks, 0 to 4.
    TRoutine Higher;
};

// The three routines of a row must belong to the same coordinate, or the exact comparison below
// fails. A coordinate that gains a split gets both checks by adding a row here.
const TSplit kSplits[] = {
    {"MarsX", VsopMarsX, VsopMarsXPower0, VsopMarsXPowers1to5},
    {"MarsY", VsopMarsY, VsopMarsYPower0, VsopMarsYPowers1to5},
    {"SaturnX", VsopSaturnX, VsopSaturnXPower0, VsopSaturnXPowers1to5},
    {"SaturnY", VsopSaturnY, VsopSaturnYPower0, VsopSaturnYPowers1to5},
    {"UranusX", VsopUranusX, VsopUranusXPower0, VsopUranusXPowers1to4},
    {"UranusY", VsopUranusY, VsopUranusYPower0, VsopUranusYPowers1to4},
};

// A split coordinate is its two parts added once, to the last bit; at T = 0 the higher
// powers add only zeros to a sum that starts at +0, so their part is exactly +0.
TEST(VsopSeries, SplitCoordinatesAreTheSumOfTheirParts) {
    for (const TSplit& s : kSplits) {
        // From about the year 1700 (T = -0.3) to 2150 (T = 0.15), on both sides of zero and at
        // zero itself.
        for (long double T : {-0.3L, -0.1L, 0.0L, 0.05L, 0.15L}) {
            const long double sum = Call(s.Sum, T);
            // Both parts are complete long double sums before this single addition. Adding the
            // same terms in one running sum would round at different points and could differ in
            // the last bits.
            const long double parts = Call(s.Power0, T) + Call(s.Higher, T);
            // Deliberately exact, with no tolerance: it holds only while the whole routine adds
            // its two parts in the same way and precision as the line above.
            EXPECT_EQ(sum, parts) << s.Name << " at T " << static_cast<double>(T);
        }
        // At T = 0 a negative term times a power of T gives -0 and a positive one +0. Adding
        // either to +0 gives +0 in the default rounding, so the order and signs of the terms do
        // not matter.
        const long double higher = Call(s.Higher, 0.0L);
        EXPECT_EQ(higher, 0.0L) << s.Name;
        // Needed besides the comparison above, because -0 and +0 compare equal and only the sign
        // bit tells them apart.
        EXPECT_FALSE(std::signbit(higher)) << s.Name;
    }
}

// Whatever the result variable held, it holds only the coordinate afterwards, and two
// calls with the same T give the same bits.
TEST(VsopSeries, ResultIgnoresItsPreviousContent) {
    // The three whole coordinates of each of the eight planets. The part routines are not in this
    // list, but the tests that reach them through Call start them from NaN too.
    const TRoutine all[] = {
        VsopMercuryX, VsopMercuryY, VsopMercuryZ, VsopVenusX,   VsopVenusY,   VsopVenusZ,
        VsopEarthX,   VsopEarthY,   VsopEarthZ,   VsopMarsX,    VsopMarsY,    VsopMarsZ,
        VsopJupiterX, VsopJupiterY, VsopJupiterZ, VsopSaturnX,  VsopSaturnY,  VsopSaturnZ,
        VsopUranusX,  VsopUranusY,  VsopUranusZ,  VsopNeptuneX, VsopNeptuneY, VsopNeptuneZ,
    };
    // Close to JD 2460000.5, as 8455.5 / 365250 = 0.02314990. It is not zero, so the terms with
    // powers of T contribute and their code is exercised as well.
    const long double T = 0.0231498973L;
    for (TRoutine routine : all) {
        // Two very different starting values: a routine that kept any of the old content would
        // give NaN from this one and a sum shifted by 123.456 from the other.
        long double fromNaN = std::numeric_limits<long double>::quiet_NaN();
        long double fromValue = 123.456L;
        routine(fromNaN, T);
        routine(fromValue, T);
        // Equality also rules out NaN as a common result, since NaN is not equal to itself.
        EXPECT_EQ(fromNaN, fromValue);
    }
}

// The generated tables hold every block of the published theory with its term count.
TEST(VsopSeries, TablesHoldEveryPublishedTerm) {
    // The expected layout of one coordinate's table: how many blocks it has and how many terms
    // each block holds.
    struct TShape {
        const char* Name;
        const TVsopSeries* Series;
        // Counts[k] is the number of terms multiplied by T to the power k, and the length of the
        // list is the number of blocks: six for most coordinates, five for X and Y of Uranus and
        // Neptune, four for their Z.
        std::vector<int> Counts;
    };
    // The counts are written out by hand rather than taken from the tables, so that a block cut
    // short or shifted shows up. Mercury's X, for example, must hold 1449 + 792 + 299 + 54 + 15 +
    // 10 = 2619 terms.
    const TShape shapes[] = {
        {"MercuryX", &VsopMercuryXSeries, {1449, 792, 299, 54, 15, 10}},
        {"MercuryY", &VsopMercuryYSeries, {1438, 782, 299, 59, 15, 10}},
        {"MercuryZ", &VsopMercuryZSeries, {598, 351, 143, 28, 10, 7}},
        {"VenusX", &VsopVenusXSeries, {548, 338, 99, 5, 4, 3}},
        {"VenusY", &VsopVenusYSeries, {565, 325, 99, 5, 4, 3}},
        {"VenusZ", &VsopVenusZSeries, {190, 108, 45, 10, 3, 3}},
        {"EarthX", &VsopEarthXSeries, {843, 491, 204, 18, 15, 6}},
        {"EarthY", &VsopEarthYSeries, {854, 496, 202, 17, 15, 6}},
        {"EarthZ", &VsopEarthZSeries, {178, 120, 53, 12, 6, 2}},
        {"MarsX", &VsopMarsXSeries, {1584, 956, 387, 135, 41, 21}},
        {"MarsY", &VsopMarsYSeries, {1612, 969, 384, 136, 44, 21}},
        {"MarsZ", &VsopMarsZSeries, {355, 232, 122, 51, 16, 7}},
        {"JupiterX", &VsopJupiterXSeries, {1055, 488, 255, 140, 58, 11}},
        {"JupiterY", &VsopJupiterYSeries, {1037, 499, 259, 136, 60, 11}},
        {"JupiterZ", &VsopJupiterZSeries, {216, 104, 65, 27, 10, 3}},
        {"SaturnX", &VsopSaturnXSeries, {1652, 892, 481, 215, 87, 31}},
        {"SaturnY", &VsopSaturnYSeries, {1658, 917, 465, 201, 88, 32}},
        {"SaturnZ", &VsopSaturnZSeries, {420, 217, 87, 44, 19, 6}},
        {"UranusX", &VsopUranusXSeries, {1464, 649, 249, 84, 12}},
        {"UranusY", &VsopUranusYSeries, {1447, 659, 255, 80, 12}},
        {"UranusZ", &VsopUranusZSeries, {235, 98, 33, 12}},
        {"NeptuneX", &VsopNeptuneXSeries, {772, 330, 102, 33, 7}},
        {"NeptuneY", &VsopNeptuneYSeries, {746, 325, 97, 34, 7}},
        {"NeptuneZ", &VsopNeptuneZSeries, {133, 37, 11, 2}},
    };
    int total = 0;
    for (const TShape& s : shapes) {
        // An ASSERT because the loop below uses BlockCount as its limit while indexing Counts:
        // with more blocks than counts, it would read past the end of the vector.
        ASSERT_EQ(s.Series->BlockCount, static_cast<int>(s.Counts.size())) << s.Name;
        for (int k = 0; k < s.Series->BlockCount; ++k) {
            // Block numbers and powers of T must coincide, since the Saturn block test picks a
            // block by its power.
            EXPECT_EQ(s.Series->Blocks[k].Power, k) << s.Name;
            EXPECT_EQ(s.Series->Blocks[k].Count, s.Counts[k]) << s.Name << " block " << k;
            // Adds the count the table itself states, not the expected one, so the total below is
            // an independent check on the tables.
            total += s.Series->Blocks[k].Count;
        }
    }
    // The sum over all 24 coordinates. It also guards the list above: a count changed in both the
    // table and the list would pass row by row but fail here, and so would a coordinate dropped
    // from the list.
    EXPECT_EQ(total, 39198);
    // The first term of the Earth's X, as published.
    EXPECT_EQ(VsopEarthXSeries.Blocks[0].Terms[0].A, 0.99982928844L);
    // The phase in radians of a term A cos(B + C T). The L suffix matters in these exact
    // comparisons: without it the literal would be rounded to double first and could differ from
    // the long double stored. At T = 0 this term alone gives about -0.18164 AU of the Earth's X of
    // -0.1771354586.
    EXPECT_EQ(VsopEarthXSeries.Blocks[0].Terms[0].B, 1.75348568475L);
    // The frequency in radians per thousand Julian years: divided by 2 pi it is about 999.98
    // turns, or one turn a year. This is why T must come in thousands of years and not in
    // centuries or days.
    EXPECT_EQ(VsopEarthXSeries.Blocks[0].Terms[0].C, 6283.07584999140L);
}

}  // namespace
