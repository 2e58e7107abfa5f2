#include "skymap/model/limits.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/window_globals.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "skymap/model/display_flags.h"
#include "vcl/runtime/numtext.h"
#include "state/display_switches.h"

namespace skymap {

namespace {

const struct {
    const char* Panel;
    int32_t TDsoTypeFilter::*Flag;
} DsoPanels[] = {
    {"Panel25", &TDsoTypeFilter::Galaxies},        {"Panel26", &TDsoTypeFilter::GlobularClusters},
    {"Panel27", &TDsoTypeFilter::OpenClusters},    {"Panel28", &TDsoTypeFilter::BrightNebulae},
    {"Panel29", &TDsoTypeFilter::SupernovaRemnants}, {"Panel30", &TDsoTypeFilter::DarkNebulae},
    {"Panel31", &TDsoTypeFilter::PlanetaryNebulae}, {"Panel32", &TDsoTypeFilter::Other},
};

}  // namespace

std::vector<TMapLayer*> LimitRows() {
    std::vector<TMapLayer*> rows;
    for (TMapLayer& layer : MapLayers())
        if (layer.Limit && layer.LimitRow >= 0) rows.push_back(&layer);
    std::stable_sort(rows.begin(), rows.end(), [](const TMapLayer* a, const TMapLayer* b) { return a->LimitRow < b->LimitRow; });
    return rows;
}

int LimitRowOfImage(const std::string& image, bool& increase) {
    const std::vector<TMapLayer*> rows = LimitRows();
    for (size_t row = 0; row < rows.size(); ++row) {
        if (image == rows[row]->LimitDecrease) {
            increase = false;
            return static_cast<int>(row);
        }
        if (image == rows[row]->LimitIncrease) {
            increase = true;
            return static_cast<int>(row);
        }
    }
    return -1;
}

void StepLimit(int row, bool increase) {
    const TMapLayer& r = *LimitRows().at(static_cast<size_t>(row));
    *r.Switch = r.LimitSwitchValue;
    // The label may carry decimals (the Messier label shows what is typed into "Messier do
    // mag."): an arrow then steps to the next whole number on its side. Text that is no
    // number at all still ends in the conversion error.
    const std::string caption = controls::GetText(r.LimitLabel);
    int32_t n = 0;
    if (!vcl::TryStrToInt(caption, n)) {
        const long double x = std::clamp(vcl::StrToFloat(caption), -1000.0L, 1000.0L);
        n = static_cast<int32_t>(increase ? std::floor(x) : std::ceil(x));
    }
    if (increase) {
        n = n + 1;
        if (n > r.LimitHighest) n = r.LimitHighest;
    } else {
        n = n - 1;
        if (n < r.LimitLowest) n = r.LimitLowest;
    }
    *r.Limit = n;
    controls::SetText(r.LimitLabel, vcl::IntToStr(n));
}

int32_t* DsoTypeFlag(const std::string& panel) {
    for (const auto& p : DsoPanels)
        if (panel == p.Panel) return &(DsoTypeFilter.*p.Flag);
    return nullptr;
}

bool FlipDsoType(const std::string& panel) {
    int32_t* flag = DsoTypeFlag(panel);
    if (!flag) return false;
    Flip(*flag);
    if (UiLanguage == "polski") controls::SetText(panel, *flag == 1 ? "TAK" : "NIE");
    if (UiLanguage == "english") controls::SetText(panel, *flag == 1 ? "YES" : "NO");
    return true;
}

void TakeDoubleStarFilter() {
    controls::SetVisible("Panel316", false);
    controls::SetVisible("Panel339", false);
    DoubleStarSeparationMin = static_cast<double>(vcl::StrToFloat(controls::GetText("Edit18")));
    DoubleStarSeparationMax = static_cast<double>(vcl::StrToFloat(controls::GetText("Edit19")));
    DoubleStarMaxDeltaMag = static_cast<double>(vcl::StrToFloat(controls::GetText("Edit92")));
}

void ShowTheseVariables() {
    const std::string text = controls::GetText("Edit20");
    VariableTypeFilter = text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
    ShowVariableStars = 2;
}

}  // namespace skymap
