// Layer 17: the star names, Bayer letters and Flamsteed numbers, and the double-star marks of
// labelled stars: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawStarLabels() {}

}  // namespace chart
