// Layer 18: double stars: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawDoubleStars() {}

}  // namespace chart
