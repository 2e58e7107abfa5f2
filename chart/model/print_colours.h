// The print colours of the charts (colour table entries 120 to 174) as the generator's colour
// panel shows them: one swatch and one store label per entry, in five groups. The panel works
// through the main window's editor mechanism (colours::TColourEditor) on its own controls.
#pragma once
#include <string>
#include <vector>

#include "state/colour_editor.h"

namespace chart {

// The group headings of the panel, in order, and the rows of each.
struct TPrintColourGroup {
    const char* Heading;
    std::vector<colours::TColourStoreRow> Rows;
};
const std::vector<TPrintColourGroup>& PrintColourGroups();
// Every row; the row of a store label or of a swatch (nullptr when none).
const std::vector<colours::TColourStoreRow>& PrintColourRows();
const colours::TColourStoreRow* PrintRowOfLabel(const std::string& label);
const colours::TColourStoreRow* PrintRowOfSwatch(const std::string& swatch);
// The six fill swatches are shapes, selected by a mouse press.
bool IsFillSwatch(const std::string& swatch);

}  // namespace chart
