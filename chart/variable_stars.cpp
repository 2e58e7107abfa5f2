// Layer 19: variable stars: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawVariableStars() {}

}  // namespace chart
