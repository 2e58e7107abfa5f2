// Layer 12: the stored ephemeris tracks: still to come, the layer draws nothing yet.
#include "chart/chart_renderer.h"

namespace chart {

void TChartRenderer::DrawEphemerisTracks() {}

}  // namespace chart
