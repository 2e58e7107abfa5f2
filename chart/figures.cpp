// Layer 15: the constellation figures: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawFigures() {}

}  // namespace chart
