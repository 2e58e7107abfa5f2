#include "skymap/model/layer_errors.h"

#include "vcl/runtime/errors.h"

namespace skymap {

bool TLayerErrors::Run(const std::string& layer, const std::function<void()>& draw) {
    std::string error;
    TKind kind = TKind::InOut;
    try {
        draw();
        last_.erase(layer);  // drawn: a later error is news again
        return true;
    } catch (const vcl::EInOutError& e) {
        error = e.what();
    } catch (const vcl::EConvertError& e) {
        error = e.what();
        kind = TKind::Convert;
    } catch (const vcl::EListError& e) {
        error = e.what();
        kind = TKind::List;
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
    if (firstKind_ == TKind::Convert) throw vcl::EConvertError(text);
    if (firstKind_ == TKind::List) throw vcl::EListError(text);
    throw vcl::EInOutError(text);
}

}  // namespace skymap
