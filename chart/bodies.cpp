// Layer 13: the Sun, the Moon and the planets: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawBodies() {}

}  // namespace chart
