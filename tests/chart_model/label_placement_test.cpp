// The placement of a printed chart's labels: the layer's place while it is free, the other
// sides of the object in their order when it is not, the brighter object and the
// constellation name first, a label left out when no place is free; stars with a disc kept
// clear, the page's frame respected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "chart/model/label_placement.h"

namespace {

using chart::PlaceLabels;
using chart::TChartPoint;
using chart::TLabelBox;
using chart::TLabelRequest;
using chart::TStarDisc;

const chart::TPageRect Page{100, 1000, 1000, 100};  // x and y from 100 to 1100

// A label 40 x 12 right of an object at p with a disc of radius 4.
TLabelRequest Label(TChartPoint p, long double magnitude) {
    TLabelRequest l;
    l.At = {p.X + 6, p.Y - 6};
    l.Width = 40;
    l.Height = 12;
    l.Object = p;
    l.Clearance = 4;
    l.Priority = magnitude;
    return l;
}

TEST(LabelPlacement, TheLayersPlaceWhileItIsFree) {
    const auto places = PlaceLabels({Label({500, 500}, 3), Label({700, 500}, 1)}, {}, Page);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_TRUE(places[0].Shown);
    EXPECT_EQ(places[0].At, (TChartPoint{506, 494}));
    EXPECT_EQ(places[0].Box, (TLabelBox{506, 494, 546, 506}));
    EXPECT_EQ(places[1].At, (TChartPoint{706, 494}));
}

// Two objects whose labels would stand on each other: the fainter one's label goes to the
// next free side, whichever comes first in the list.
TEST(LabelPlacement, TheFainterLabelGivesWay) {
    for (const bool brightFirst : {true, false}) {
        const TLabelRequest bright = Label({500, 500}, 1.5L), faint = Label({510, 500}, 4.2L);
        const auto places = PlaceLabels(brightFirst ? std::vector{bright, faint} : std::vector{faint, bright}, {}, Page);
        const chart::TLabelPlace& b = places[brightFirst ? 0 : 1];
        const chart::TLabelPlace& f = places[brightFirst ? 1 : 0];
        EXPECT_EQ(b.At, (TChartPoint{506, 494})) << brightFirst;
        ASSERT_TRUE(f.Shown);
        EXPECT_FALSE(chart::BoxesMeet(b.Box, f.Box));
        // Its own right side is taken, so it stands at its left: 510 - (4 + 3) - 40.
        EXPECT_EQ(f.At, (TChartPoint{463, 494})) << brightFirst;
    }
}

TEST(LabelPlacement, ConstellationNameBeforeEveryStar) {
    // The name over the brightest star's place: the name stays, the star's label goes left.
    TLabelRequest name;
    name.At = {505, 480};
    name.Width = 120;
    name.Height = 24;
    name.Object = {565, 492};
    name.Priority = chart::ConstellationNamePriority;
    const auto places = PlaceLabels({Label({500, 500}, -1.4L), name}, {}, Page);
    EXPECT_EQ(places[1].At, (TChartPoint{505, 480}));
    EXPECT_EQ(places[0].At, (TChartPoint{453, 494}));
}

// Labels round one object, the brightest first: the layer's place (right), then left, above
// and below; the diagonals meet those, so the six faintest are left out.
TEST(LabelPlacement, LeftOutWhenEverySideIsTaken) {
    std::vector<TLabelRequest> labels;
    for (int k = 9; k >= 0; --k) labels.push_back(Label({500, 500}, k));
    const auto places = PlaceLabels(labels, {}, Page);
    const std::vector<TChartPoint> expected = {{506, 494}, {453, 494}, {480, 481}, {480, 507}};
    for (size_t k = 0; k < 10; ++k) {
        const chart::TLabelPlace& p = places[9 - k];  // magnitude k
        EXPECT_EQ(p.Shown, k < 4) << k;
        if (k < 4) { EXPECT_EQ(p.At, expected[k]) << k; }
    }
}

TEST(LabelPlacement, StarDiscsKeptClearOnePixelStarsNot) {
    // A star with a disc under the layer's place: the label moves to the left.
    auto places = PlaceLabels({Label({500, 500}, 2)}, {{{520, 500}, 3}}, Page);
    EXPECT_EQ(places[0].At, (TChartPoint{453, 494}));
    // The same star too faint for a disc leaves it where it was.
    places = PlaceLabels({Label({500, 500}, 2)}, {{{520, 500}, 0}}, Page);
    EXPECT_EQ(places[0].At, (TChartPoint{506, 494}));
    // The labelled star's own disc is a star like any other: a label the layer puts over it
    // moves off it.
    TLabelRequest own = Label({500, 500}, 2);
    own.At = {490, 494};
    places = PlaceLabels({own}, {{{500, 500}, 4}}, Page);
    EXPECT_EQ(places[0].At, (TChartPoint{507, 494}));
}

TEST(LabelPlacement, InsideThePageOnly) {
    // At the right edge the label goes to the left of its object; in the corner with every
    // side outside it is left out.
    auto places = PlaceLabels({Label({1080, 500}, 2)}, {}, Page);
    EXPECT_EQ(places[0].At, (TChartPoint{1033, 494}));
    TLabelRequest huge = Label({600, 600}, 2);
    huge.Width = 1200;
    places = PlaceLabels({huge}, {}, Page);
    EXPECT_FALSE(places[0].Shown);
}

TEST(LabelPlacement, BoxAndDiscMeetingTable) {
    const TLabelBox box{100, 100, 140, 112};  // x 100..139, y 100..111
    const struct {
        TChartPoint C;
        int32_t R;
        bool Covers;
    } cases[] = {
        {{120, 106}, 0, true},   // inside
        {{144, 106}, 5, true},   // 5 pixels right of the last column
        {{145, 106}, 5, false},  // 6
        {{143, 114}, 5, true},   // 4 and 3 apart: 5
        {{143, 115}, 5, false},  // 4 and 4: 5.66, beyond 5 and a half
        {{120, 96}, 4, true},
        {{120, 95}, 4, false},
    };
    for (const auto& c : cases) {
        const int64_t dx = std::clamp(c.C.X, box.Left, box.Right - 1) - c.C.X;
        const int64_t dy = std::clamp(c.C.Y, box.Top, box.Bottom - 1) - c.C.Y;
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        EXPECT_EQ(chart::BoxCoversDisc(box, c.C, c.R), c.Covers);
    }
    EXPECT_TRUE(chart::BoxesMeet({0, 0, 10, 10}, {9, 9, 20, 20}));
    EXPECT_FALSE(chart::BoxesMeet({0, 0, 10, 10}, {10, 0, 20, 10}));  // touching edges only
}

}  // namespace

namespace {

// Stars of magnitude `m` with discs of radius 3 on every place round an object at (500, 500).
std::vector<TStarDisc> Ring(long double m) {
    std::vector<TStarDisc> stars;
    for (int y = 470; y <= 530; y += 6)
        for (int x = 430; x <= 570; x += 6)
            if (std::abs(x - 500) > 12 || std::abs(y - 500) > 12) stars.push_back({{x, y}, 3, m});
    return stars;
}

}  // namespace

// Where every place covers a star, the discs of stars fainter than the label's own magnitude
// give way to it (the layer's place first, marked as over stars); brighter or equal stars do
// not, and a label that yields to no star is left out.
TEST(LabelPlacement, FaintStarsYieldToABrighterLabel) {
    const struct {
        long double Stars;
        long double Yield;
        bool Shown;
    } cases[] = {{9, 1.25L, true}, {1.25L, 1.25L, false}, {0.5L, 1.25L, false},
                 {9, std::numeric_limits<long double>::infinity(), false}};
    for (const auto& c : cases) {
        TLabelRequest l = Label({500, 500}, 1.25L);
        l.Yield = c.Yield;
        const auto places = PlaceLabels({l}, Ring(c.Stars), Page);
        EXPECT_EQ(places[0].Shown, c.Shown) << c.Stars << " " << c.Yield;
        if (c.Shown) {
            EXPECT_TRUE(places[0].OverStars);
            EXPECT_EQ(places[0].At, l.At);
        }
    }
    // With a free place the label takes it and covers nothing.
    TLabelRequest l = Label({500, 500}, 1.25L);
    l.Yield = 1.25L;
    const auto places = PlaceLabels({l}, {{{520, 500}, 3, 9}}, Page);
    EXPECT_EQ(places[0].At, (TChartPoint{453, 494}));
    EXPECT_FALSE(places[0].OverStars);
}

// Labels with one key name one thing: the brightest one's label is shown, wherever the
// labels stand and in whatever order they come; other keys and labels without one are shown.
TEST(LabelPlacement, OneLabelForEachKey) {
    TLabelRequest faint = Label({500, 500}, 4.2L), bright = Label({504, 500}, 1.6L), other = Label({800, 800}, 3),
                  plain = Label({300, 300}, 5), plain2 = Label({300, 700}, 5);
    faint.Key = bright.Key = "bayer Cru:g";
    other.Key = "bayer Cen:g";
    const auto places = PlaceLabels({faint, bright, other, plain, plain2}, {}, Page);
    EXPECT_FALSE(places[0].Shown);
    EXPECT_TRUE(places[1].Shown);
    EXPECT_TRUE(places[2].Shown);
    EXPECT_TRUE(places[3].Shown);
    EXPECT_TRUE(places[4].Shown);
}
