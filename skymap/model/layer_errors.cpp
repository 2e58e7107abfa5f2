#include "skymap/model/layer_errors.h"

#include "vcl/runtime/errors.h"

namespace skymap {

bool TLayerErrors::Run(const std::string& layer, const std::function<void()>& draw) {
    std::string error;
    try {
        draw();
        last_.erase(layer);  // drawn: a later error is news again
        return true;
    } catch (const vcl::EInOutError& e) {
        error = e.what();
    } catch (const vcl::EConvertError& e) {
        error = e.what();
    } catch (const vcl::EListError& e) {
        error = e.what();
    }
    auto it = last_.find(layer);
    if (it == last_.end() || it->second != error) {
        last_[layer] = error;
        new_.push_back(error);
    }
    return false;
}

std::string TLayerErrors::TakeNew() {
    std::string text;
    for (const auto& e : new_) text += (text.empty() ? "" : "\n") + e;
    new_.clear();
    return text;
}

}  // namespace skymap
