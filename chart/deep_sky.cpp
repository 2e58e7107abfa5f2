// Layer 4: deep-sky objects, star-like objects and galaxy clusters:
// still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawDeepSky() {}

}  // namespace chart
