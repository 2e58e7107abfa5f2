/*
 * Evaluates a planet's three coordinates as sums of cosine terms grouped by powers of T. The terms
 * are converted to doubles once, into a table that later calls only read. VsopPlanetDouble picks
 * the planet's row and has Sum weight each block's cosine sum by its power of T.
 */
#include "series/vsop_double.h"

#include <cmath>
#include <vector>

#include "series/vsop.h"

namespace {

// One coordinate's terms as doubles, block by block.
struct TDoubleSeries {
    // The arrays run parallel: entry i of each belongs to one term, and BlockSum takes the common
    // length from A alone.
    struct TBlock {
        int Power = 0;
        std::vector<double> A, B, C;
    };
    std::vector<TBlock> Blocks;
};

TDoubleSeries Packed(const TVsopSeries& series) {
    TDoubleSeries out;
    for (int b = 0; b < series.BlockCount; ++b) {
        const TVsopBlock& block = series.Blocks[b];
        TDoubleSeries::TBlock d;
        d.Power = block.Power;
        for (int i = 0; i < block.Count; ++i) {
            d.A.push_back(static_cast<double>(block.Terms[i].A));
            d.B.push_back(static_cast<double>(block.Terms[i].B));
            d.C.push_back(static_cast<double>(block.Terms[i].C));
        }
        out.Blocks.push_back(std::move(d));
    }
    return out;
}

double BlockSum(const TDoubleSeries::TBlock& block, double T) {
    const double* a = block.A.data();
    const double* b = block.B.data();
    const double* c = block.C.data();
    const size_t count = block.A.size();
    double s = 0;
    for (size_t i = 0; i < count; ++i) s += a[i] * QuickCos(c[i] * T + b[i]);
    return s;
}

double Sum(const TDoubleSeries& series, double T) {
    double total = 0;
    // At T = 0 std::pow(0, 0) gives 1, so a block of power 0 still counts in full while higher
    // powers vanish.
    for (const TDoubleSeries::TBlock& block : series.Blocks) total += std::pow(T, block.Power) * BlockSum(block, T);
    return total;
}

struct TPlanet {
    TDoubleSeries X, Y, Z;
};

const std::vector<TPlanet>& Planets() {
    static const std::vector<TPlanet> planets = [] {
        // The row order must follow the planet numbers: planet 3 reads row 2, Earth.
        const TVsopSeries* series[8][3] = {
            {&VsopMercuryXSeries, &VsopMercuryYSeries, &VsopMercuryZSeries},
            {&VsopVenusXSeries, &VsopVenusYSeries, &VsopVenusZSeries},
            {&VsopEarthXSeries, &VsopEarthYSeries, &VsopEarthZSeries},
            {&VsopMarsXSeries, &VsopMarsYSeries, &VsopMarsZSeries},
            {&VsopJupiterXSeries, &VsopJupiterYSeries, &VsopJupiterZSeries},
            {&VsopSaturnXSeries, &VsopSaturnYSeries, &VsopSaturnZSeries},
            {&VsopUranusXSeries, &VsopUranusYSeries, &VsopUranusZSeries},
            {&VsopNeptuneXSeries, &VsopNeptuneYSeries, &VsopNeptuneZSeries}};
        std::vector<TPlanet> p;
        for (const auto& s : series) p.push_back({Packed(*s[0]), Packed(*s[1]), Packed(*s[2])});
        return p;
    }();
    return planets;
}

}  // namespace

bool VsopPlanetDouble(int planet, double T, double& X, double& Y, double& Z) {
    // Checked before Planets() is touched, so a number out of range neither indexes the table nor
    // causes it to be built.
    if (planet < 1 || planet > 8) {
        X = Y = Z = 0;
        return false;
    }
    const TPlanet& p = Planets()[static_cast<size_t>(planet - 1)];
    X = Sum(p.X, T);
    Y = Sum(p.Y, T);
    Z = Sum(p.Z, T);
    return true;
}
