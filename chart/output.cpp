// Layer 21: the chart saved as a 24-bit BMP (beside the target first, then renamed over it)
// and handed to the opener.
#include "chart/chart_renderer.h"
#include "vcl/runtime/platform.h"

namespace chart {

void TChartRenderer::SaveAndOpen() {
    bitmap_.SaveToFile(file_);
    std::string reason;
    vcl::Opener().Open("open", file_, &reason);  // the opener reports its own failures
}

}  // namespace chart
