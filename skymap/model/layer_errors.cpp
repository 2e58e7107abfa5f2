#include "skymap/model/layer_errors.h"

#include "vcl/runtime/errors.h"

namespace skymap {

bool TLayerErrors::Run(const std::string& layer, const std::function<void()>& draw) {
    std::string error;
    const vcl::TFileErrorKind kind = vcl::CatchFileErrors(draw, error);
    if (kind == vcl::TFileErrorKind::None) {
        last_.erase(layer);  // drawn: a later error is news again
        return true;
    }
    auto it = last_.find(layer);
    if (it == last_.end() || it->second != error) {
        last_[layer] = error;
        if (new_.empty()) firstKind_ = kind;
        new_.push_back(error);
    }
    return false;
}

void TLayerErrors::ThrowNew() {
    if (new_.empty()) return;
    std::string text;
    for (const auto& e : new_) text += (text.empty() ? "" : "\n") + e;
    new_.clear();
    vcl::RaiseFileError(firstKind_, text);
}

}  // namespace skymap
