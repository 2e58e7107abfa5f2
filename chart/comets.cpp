// Layer 11: comets: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawComets() {}

}  // namespace chart
