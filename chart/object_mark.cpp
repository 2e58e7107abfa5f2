// Layer 14: the object cross and the object label: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawObjectMark() {}

}  // namespace chart
