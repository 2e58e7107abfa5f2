// Painting the pieces the Qt-free layers compute (segments, labels) on the map's canvas,
// shared by the grid, constellation and deep-sky layers.
#pragma once
#include <string>
#include <vector>

#include "skymap/model/catalogue_stars.h"
#include "skymap/model/grids.h"
#include "vcl/gui/graphics.h"

namespace skymap {

// Each segment with its own pen width, in the pen colour in force.
void PaintSegments(vcl::TCanvas& canvas, const std::vector<TSegment>& segments);
// Each label at its top-left corner, over a clear brush.
void PaintLabels(vcl::TCanvas& canvas, const std::vector<TLabel>& labels);
// Pen (solid) and font in one colour.
void UseColour(vcl::TCanvas& canvas, int32_t colour, int penWidth);
// Marks of the star-like catalogue layers: each outline as one polyline, the strokes in
// their widths, the labels in `labelSize` over a clear brush.
void PaintMarkItems(vcl::TCanvas& canvas, const std::vector<TMarkItem>& items, int labelSize);
// The map font `which` (1 constellation names, 2 star names, 3 objects, 4 horizon) at a size.
void UseMapFont(vcl::TCanvas& canvas, int which, int size);

}  // namespace skymap
