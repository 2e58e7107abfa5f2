/*
 * Places labels greedily: the requests are visited in priority order, the candidate corners of
 * each are tested in turn, and the first box that fits is kept for good, so later labels must
 * avoid it. The star discs are first sorted into a grid of cells so that a box is tested against
 * nearby discs, while the boxes already taken are searched one by one. The results stand at the
 * indices of their requests, whatever the order of placing.
 */
#include "chart/model/label_placement.h"

#include <algorithm>
#include <limits>
#include <set>
#include <numeric>

namespace chart {

namespace {

TLabelBox BoxAt(TChartPoint at, const TLabelRequest& l) { return {at.X, at.Y, at.X + l.Width, at.Y + l.Height}; }

// The star discs in square cells of the chart, each disc in every cell its square touches,
// so that a box is checked against the discs near it only.
class TDiscGrid {
public:
    static constexpr int32_t Cell = 64;
    TDiscGrid(const std::vector<TStarDisc>& stars, const TPageRect& page) : page_(page) {
        // Rounded up so that a partial cell at the edge counts: a width of 1700 gives 27 columns.
        // At least one column and one row are kept, or the clamps in ForCells would have an upper
        // bound below 0.
        columns_ = std::max(1, (page.Width + Cell - 1) / Cell);
        rows_ = std::max(1, (page.Height + Cell - 1) / Cell);
        cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
        for (const TStarDisc& s : stars) {
            if (s.R <= 0) continue;
            // The right and bottom edges are exclusive, hence the + 1: a centre at 10 with radius
            // 3 gives 7 to 14, the pixels 7 to 13.
            const TLabelBox square{s.P.X - s.R, s.P.Y - s.R, s.P.X + s.R + 1, s.P.Y + s.R + 1};
            ForCells(square, [&](std::vector<TStarDisc>& cell) { cell.push_back(s); });
        }
    }
    // Whether the box covers a disc of a star no fainter than `faintest`.
    bool Covers(const TLabelBox& box, long double faintest) {
        // ForCells cannot be stopped early, so this flag skips the search in the remaining cells
        // after a hit. A disc entered in several cells may be tested more than once, which does
        // not change the answer.
        bool covered = false;
        ForCells(box, [&](std::vector<TStarDisc>& cell) {
            if (!covered)
                covered = std::any_of(cell.begin(), cell.end(), [&](const TStarDisc& s) {
                    return s.M <= faintest && BoxCoversDisc(box, s.P, s.R);
                });
        });
        return covered;
    }

private:
    template <class F>
    void ForCells(const TLabelBox& box, F f) {
        const auto column = [&](int32_t x) { return std::clamp((x - page_.Left) / Cell, 0, columns_ - 1); };
        const auto row = [&](int32_t y) { return std::clamp((y - page_.Top) / Cell, 0, rows_ - 1); };
        // A box wholly off the page must leave here, because the clamps would otherwise move it
        // into the cells along the edge.
        if (box.Right <= page_.Left || box.Bottom <= page_.Top || box.Left >= page_.Left + page_.Width ||
            box.Top >= page_.Top + page_.Height)
            return;
        for (int32_t r = row(box.Top); r <= row(box.Bottom - 1); ++r)
            for (int32_t c = column(box.Left); c <= column(box.Right - 1); ++c)
                f(cells_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)]);
    }
    TPageRect page_;
    int32_t columns_ = 1, rows_ = 1;
    std::vector<std::vector<TStarDisc>> cells_;
};

}  // namespace

bool BoxesMeet(const TLabelBox& a, const TLabelBox& b) {
    // The comparisons are strict because the far edges are exclusive: boxes that merely share an
    // edge do not meet.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool BoxCoversDisc(const TLabelBox& box, TChartPoint c, int32_t r) {
    // An empty box has no pixel to measure from, and clamp needs its lower bound not above its
    // upper one.
    if (box.Right <= box.Left || box.Bottom <= box.Top) return false;
    // The box's pixel nearest the centre; the disc's pixels are those within r + 1/2 of it.
    const int64_t dx = std::clamp(c.X, box.Left, box.Right - 1) - c.X;
    const int64_t dy = std::clamp(c.Y, box.Top, box.Bottom - 1) - c.Y;
    // Distance and radius are doubled to keep the half pixel in whole numbers. For r = 2 the limit
    // is 25: an offset of (2, 1) gives 20 and is covered, (2, 2) gives 32 and is not. The squares
    // are taken in 64 bits against overflow.
    const int64_t reach = 2 * static_cast<int64_t>(r) + 1;
    return 4 * (dx * dx + dy * dy) <= reach * reach;
}

bool BoxInsidePage(const TLabelBox& box, const TPageRect& page) {
    return box.Left > page.Left && box.Top > page.Top && box.Right < page.Left + page.Width &&
           box.Bottom < page.Top + page.Height;
}

std::vector<TChartPoint> LabelCandidates(const TLabelRequest& l) {
    const int32_t x = l.Object.X, y = l.Object.Y, w = l.Width, h = l.Height;
    // Seven tenths stands for the cosine of 45 degrees, rounded up: a clearance of 10 gives d = 13
    // for the sides and q = 10 for the diagonals.
    const int32_t d = l.Clearance + LabelGap;
    // The diagonals touch the circle of the clearance with their nearest corner.
    const int32_t q = (l.Clearance * 7 + 9) / 10 + LabelGap;
    std::vector<TChartPoint> places = {l.At,
                                       {x + d, y - h / 2},      // right
                                       {x - d - w, y - h / 2},  // left
                                       {x - w / 2, y - d - h},  // above
                                       {x - w / 2, y + d},      // below
                                       {x + q, y - q - h},      // right above
                                       {x + q, y + q},          // right below
                                       {x - q - w, y - q - h},  // left above
                                       {x - q - w, y + q}};     // left below
    if (l.Region && h > 0) {
        // For a text 100 wide and 20 high the step is 10, with 40 steps to each side and 32 up and
        // down, which adds 5264 places to the nine above.
        const int32_t step = std::max(1, h / 2), across = std::max(1, 4 * w / step), up = 32;
        std::vector<std::pair<int64_t, TChartPoint>> shifts;
        for (int32_t j = -up; j <= up; ++j)
            for (int32_t i = -across; i <= across; ++i) {
                if (i == 0 && j == 0) continue;
                const int64_t dx = static_cast<int64_t>(i) * step, dy = static_cast<int64_t>(j) * step;
                shifts.push_back({dx * dx + dy * dy, {l.At.X + i * step, l.At.Y + j * step}});
            }
        // Squared distances are enough for the order. Ties keep the order of the loops, so upper
        // rows come first and, within a row, left before right.
        std::stable_sort(shifts.begin(), shifts.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& s : shifts) places.push_back(s.second);
    }
    return places;
}

std::vector<TLabelPlace> PlaceLabels(const std::vector<TLabelRequest>& labels, const std::vector<TStarDisc>& stars,
                                     const TPageRect& page) {
    std::vector<TLabelPlace> places(labels.size());
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Indices are sorted, not the requests, so that results can be stored at the original
    // positions; equal priorities keep the caller's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return labels[a].Priority < labels[b].Priority; });
    TDiscGrid discs(stars, page);
    std::vector<TLabelBox> taken;
    taken.reserve(labels.size());
    std::set<std::string> keys;
    constexpr long double EveryStar = std::numeric_limits<long double>::infinity();
    for (const size_t k : order) {
        const TLabelRequest& l = labels[k];
        if (l.Width <= 0 || l.Height <= 0) continue;
        // A key is recorded only once its label is shown, so a label that found no place does not
        // block the next one with the same key.
        if (!l.Key.empty() && keys.count(l.Key) != 0) continue;
        const std::vector<TChartPoint> candidates = LabelCandidates(l);
        const long double passes[] = {EveryStar, l.Yield};
        // The second pass runs only for a finite Yield. It drops the discs fainter than that value
        // but still respects the page and the boxes taken.
        for (size_t pass = 0; pass < (l.Yield < EveryStar ? 2u : 1u); ++pass) {
            const long double faintest = passes[pass];
            for (const TChartPoint at : candidates) {
                const TLabelBox box = BoxAt(at, l);
                if (!BoxInsidePage(box, page) || discs.Covers(box, faintest) ||
                    std::any_of(taken.begin(), taken.end(), [&](const TLabelBox& t) { return BoxesMeet(box, t); }))
                    continue;
                // A place accepted in the second pass was refused in the first by a disc alone, so
                // the last member can be set from the pass without another test.
                places[k] = {true, at, box, faintest != EveryStar};
                taken.push_back(box);
                break;
            }
            if (places[k].Shown) break;
        }
        if (places[k].Shown && !l.Key.empty()) keys.insert(l.Key);
    }
    return places;
}

}  // namespace chart
