// The star-name layer without the canvas: the proper name written beside a bright star of the
// catalogue, whether it is written at the map's scale, and where.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "skymap/model/stars.h"

namespace skymap {

// Proper name (columns 99-116): below scale 12000 the Pleiades are not named one by one;
// Taygeta carries the cluster's name in the interface language instead.
std::string StarNameText(std::string_view name, long double scale, const std::string& language);
TLabelSpot StarNameSpot(double m, long double scale, int32_t starNameMode, double starNamesLimit);

// The caption of a star of magnitude m from its catalogue line: its spot, and the text when
// the spot is drawn (an empty text writes nothing).
struct TStarNameCaption {
    TLabelSpot Spot;
    std::string Text;
};
TStarNameCaption StarNameCaption(std::string_view line, double m, long double scale, int32_t starNameMode,
                                 double starNamesLimit, const std::string& language);

}  // namespace skymap
