// A layer that cannot draw (its file missing, a value in it it cannot use) draws nothing and
// says so once, not at every redraw and animation tick: it is tried again at each redraw and
// speaks again only when its error changes, or after it has drawn again (the file mended).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vcl/runtime/errors.h"

namespace skymap {

// Called after each layer with its name and the thread's processor milliseconds it took, when set (the redraw
// benchmark's breakdown by layer); unset, nothing is timed.
using TLayerTimer = void (*)(const std::string& layer, double milliseconds);
void SetLayerTimer(TLayerTimer timer);

class TLayerErrors {
public:
    // Runs one layer. An error of a file or a value (vcl::EInOutError, EConvertError,
    // EListError) is kept, not passed on; returns false when the layer failed.
    bool Run(const std::string& layer, const std::function<void()>& draw);
    // Raises the errors not reported yet as one error of the first one's kind, one line
    // each; does nothing when there are none. Each error is raised once.
    void ThrowNew();

private:
    std::map<std::string, std::string> last_;  // layer -> its error as last reported
    std::vector<std::string> new_;
    vcl::TFileErrorKind firstKind_ = vcl::TFileErrorKind::InOut;
};

}  // namespace skymap
