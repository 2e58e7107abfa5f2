// Layer 10: asteroids: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawAsteroids() {}

}  // namespace chart
