// The chart the layer tests draw on: cylindrical, centred at 6 h and +0, 2 h wide (1000
// pixels an hour, 66.7 a degree, 0.01 pixel an arc second), the middle at (1000, 1000), and a
// page inside it.
#pragma once
#include "chart/model/projection.h"

namespace chart_test {

inline chart::TChartParams Chart() {
    chart::TMapSettings s;
    s.SetValue("SpinEdit32", 6);
    s.SetValue("SpinEdit34", 0);
    s.SetValue("SpinEdit33", 2);
    s.SetChecked("RadioButton10", true);
    return chart::ChartParameters(s);
}
inline constexpr chart::TPageRect Page{100, 1800, 1700, 150};

}  // namespace chart_test
