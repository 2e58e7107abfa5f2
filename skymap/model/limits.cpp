#include "skymap/model/limits.h"

#include <string_view>

#include "core/window_globals.h"
#include "state/control_store.h"
#include "skymap/model/display_flags.h"
#include "vcl/runtime/numtext.h"
#include "state/display_switches.h"

namespace skymap {

namespace {

const TLimitRow Rows[LimitRowCount] = {
    {"Label483", "Image185", "Image186", &TLimitMagnitudes::Ngc, &ShowNgc, 1, 4, 20},
    {"Label443", "Image127", "Image128", &TLimitMagnitudes::Asteroids, &ShowAsteroids, 1, 4, 20},
    {"Label444", "Image129", "Image130", &TLimitMagnitudes::Comets, &ShowComets, 1, 4, 20},
    {"Label445", "Image131", "Image132", &TLimitMagnitudes::VariableStars, &ShowVariableStars, 2, 4, 20},
    {"Label450", "Image133", "Image134", &TLimitMagnitudes::DoubleStars, &ShowDoubleStars, 1, 4, 20},
    {"Label216", "Image55", "Image56", &TLimitMagnitudes::Messier, &ShowMessier, 1, 4, 20},
    {"Label485", "Image187", "Image188", &TLimitMagnitudes::Caldwell, &ShowCaldwell, 1, 4, 20},
    {"Label477", "Image179", "Image180", &TLimitMagnitudes::Palomar, &ShowPalomar, 1, 4, 20},
    {"Label479", "Image181", "Image182", &TLimitMagnitudes::Ic, &ShowIc, 1, 4, 20},
    {"Label481", "Image183", "Image184", &TLimitMagnitudes::DarkNebulae, &ShowDarkNebulae, 1, 4, 20},
    {"Label487", "Image189", "Image190", &TLimitMagnitudes::CarbonStars, &ShowCarbonStars, 1, 4, 20},
    {"Label509", "Image236", "Image237", &TLimitMagnitudes::StarNames, &StarNameMode, 1, -2, 7},
};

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

const TLimitRow& LimitRow(int row) { return Rows[row]; }

int LimitRowOfImage(const std::string& image, bool& increase) {
    for (int row = 0; row < LimitRowCount; ++row) {
        if (image == Rows[row].DecreaseImage) {
            increase = false;
            return row;
        }
        if (image == Rows[row].IncreaseImage) {
            increase = true;
            return row;
        }
    }
    return -1;
}

void StepLimit(int row, bool increase) {
    const TLimitRow& r = Rows[row];
    *r.Flag = r.FlagValue;
    int32_t n = vcl::StrToInt(Controls().GetText(r.Label));
    if (increase) {
        n = n + 1;
        if (n > r.Highest) n = r.Highest;
    } else {
        n = n - 1;
        if (n < r.Lowest) n = r.Lowest;
    }
    LimitMagnitudes.*r.Limit = n;
    Controls().SetText(r.Label, vcl::IntToStr(n));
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
    if (UiLanguage == "polski") Controls().SetText(panel, *flag == 1 ? "TAK" : "NIE");
    if (UiLanguage == "english") Controls().SetText(panel, *flag == 1 ? "YES" : "NO");
    return true;
}

void TakeDoubleStarFilter() {
    Controls().SetVisible("Panel316", false);
    Controls().SetVisible("Panel339", false);
    DoubleStarSeparationMin = static_cast<double>(vcl::StrToFloat(Controls().GetText("Edit18")));
    DoubleStarSeparationMax = static_cast<double>(vcl::StrToFloat(Controls().GetText("Edit19")));
    DoubleStarMaxDeltaMag = static_cast<double>(vcl::StrToFloat(Controls().GetText("Edit92")));
}

void ShowTheseVariables() {
    const std::string text = Controls().GetText("Edit20");
    VariableTypeFilter = text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
    ShowVariableStars = 2;
}

}  // namespace skymap
