// Layer 16: the stars: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawStars() {}

}  // namespace chart
