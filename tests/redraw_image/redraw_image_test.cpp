// The full redraw of the sky map on the shipped catalogues, every layer on, compared with
// pictures stored in fixtures/ at scales 250 (the whole sky), 1000 (the start view) and
// 20000: work on the speed of the redraw must not move anything drawn. A drawn pixel may
// move by one pixel (a rounding at a boundary); a pixel whose colour no pixel of the other
// picture has within one pixel is a fault.
//
// Texts are drawn as boxes of fixed size (vcl::SetBoxedText), so the pictures do not depend
// on the fonts of the machine. fixtures/README.md says how the pictures are made again.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/redraw/redraw_scene.h"
#include "core/horizontal.h"
#include "vcl/gui/graphics.h"

namespace {

struct TUnmatched {
    int Count = 0;
    int X = -1, Y = -1;  // the first one
};

// The pixels of `a` whose colour no pixel of `b` has at the same place or next to it.
TUnmatched Unmatched(const QImage& a, const QImage& b) {
    TUnmatched u;
    const int w = a.width(), h = a.height();
    for (int y = 0; y < h; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = rowA[x];
            bool found = false;
            for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1) && !found; ++yy) {
                const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(yy));
                for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1) && !found; ++xx)
                    found = rowB[xx] == c;
            }
            if (!found && u.Count++ == 0) u.X = x, u.Y = y;
        }
    }
    return u;
}

QImage Plain(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

std::string FixturePath(int scale) {
    return std::string(VELMORA_SOURCE_DIR) + "/tests/redraw_image/fixtures/redraw_" + std::to_string(scale) + ".png";
}

TEST(PictureComparison, AcceptsAOnePixelMoveAndCatchesTwo) {
    QImage base(40, 30, QImage::Format_RGB32);
    base.fill(Qt::black);
    auto withLine = [&](int x) {
        QImage image = base;
        for (int y = 5; y < 25; ++y) image.setPixel(x, y, qRgb(0, 200, 0));
        return image;
    };
    const QImage reference = withLine(20);
    EXPECT_EQ(Unmatched(withLine(20), reference).Count, 0);
    EXPECT_EQ(Unmatched(withLine(21), reference).Count, 0);
    EXPECT_EQ(Unmatched(reference, withLine(19)).Count, 0);
    const TUnmatched moved = Unmatched(withLine(22), reference);
    EXPECT_EQ(moved.Count, 20);
    EXPECT_EQ(moved.X, 22);
    // A line gone from the picture is caught the other way round.
    EXPECT_EQ(Unmatched(reference, base).Count, 20);
    // So is a change of colour in place.
    QImage recoloured = reference;
    recoloured.setPixel(20, 10, qRgb(0, 201, 0));
    EXPECT_EQ(Unmatched(recoloured, reference).Count, 1);
}

class RedrawPicture : public ::testing::TestWithParam<int> {};

TEST_P(RedrawPicture, DrawsWhatTheStoredPictureShows) {
    const int scale = GetParam();
    vcl::SetBoxedText(true);
    std::string error;
    redraw_scene::TSceneWindow* window = redraw_scene::Window(error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_NE(window, nullptr);
    // The picture of a second redraw: what a first redraw after the start sets up
    // (the lists some layers read on first use) is in place.
    redraw_scene::SetScene(scale, 0, 1);
    EXPECT_NO_THROW(window->Button1Click());
    redraw_scene::SetScene(scale, 0, 1);
    EXPECT_NO_THROW(window->Button1Click());
    const QImage drawn = Plain(window->MapBitmap().Image());
    vcl::SetBoxedText(false);

    if (std::getenv("VELMORA_WRITE_REDRAW_PICTURES")) {
        ASSERT_TRUE(drawn.save(QString::fromStdString(FixturePath(scale))));
        GTEST_SKIP() << "wrote " << FixturePath(scale);
    }
    const QImage stored = Plain(QImage(QString::fromStdString(FixturePath(scale))));
    ASSERT_FALSE(stored.isNull()) << "no stored picture " << FixturePath(scale);
    ASSERT_EQ(drawn.size(), stored.size());
    const TUnmatched added = Unmatched(drawn, stored), lost = Unmatched(stored, drawn);
    if (added.Count > 0 || lost.Count > 0) {
        const std::string kept = (std::filesystem::temp_directory_path() /
                                  ("velmora_redraw_" + std::to_string(scale) + ".png")).string();
        drawn.save(QString::fromStdString(kept));
        ADD_FAILURE() << "scale " << scale << ": " << added.Count << " drawn pixels not in the stored picture (first at "
                      << added.X << ", " << added.Y << "), " << lost.Count << " stored pixels not drawn (first at "
                      << lost.X << ", " << lost.Y << "); the picture drawn is in " << kept;
    }
}

// The scene seeds the meteor streaks, the one random element of the map (at scale 250 a
// radiant is in view).
INSTANTIATE_TEST_SUITE_P(Scales, RedrawPicture, ::testing::Values(250, 1000, 20000));

// The layers draw the sky they are handed: the map drawn for the scene's instant and site
// while another instant and site are displayed reads nothing of the displayed sky, and is the
// picture the redraw of the scene draws.
TEST(MapForASkyContext, ReadsNothingOfTheDisplayedSky) {
    vcl::SetBoxedText(true);
    std::string error;
    redraw_scene::TSceneWindow* window = redraw_scene::Window(error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_NE(window, nullptr);
    for (const int scale : {250, 1000, 20000}) {
        redraw_scene::SetScene(scale, 0, 1);
        EXPECT_NO_THROW(window->Button1Click());
        redraw_scene::SetScene(scale, 0, 1);
        EXPECT_NO_THROW(window->Button1Click());
        const QImage shown = Plain(window->MapBitmap().Image());
        const sky::TSkyContext scene = DisplayedSkyContext();

        // Nine hours later, from Sydney.
        CurrentJD += 0.375L;
        ObserverLatitude = -33.87L;
        ObserverLongitude = 151.21L;
        skymap::SeedMeteorStreaks(1);
        const uint64_t reads = DisplayedSkyReads();
        EXPECT_NO_THROW(window->DrawMapFor(scene));
        EXPECT_EQ(DisplayedSkyReads(), reads) << "scale " << scale;
        const QImage drawn = Plain(window->MapBitmap().Image());
        const TUnmatched added = Unmatched(drawn, shown), lost = Unmatched(shown, drawn);
        EXPECT_EQ(added.Count, 0) << "scale " << scale << ", first at " << added.X << ", " << added.Y;
        EXPECT_EQ(lost.Count, 0) << "scale " << scale << ", first at " << lost.X << ", " << lost.Y;
        if (added.Count > 0 || lost.Count > 0) {
            const auto folder = std::filesystem::temp_directory_path();
            const std::string name = "velmora_context_" + std::to_string(scale);
            drawn.save(QString::fromStdString((folder / (name + "_drawn.png")).string()));
            shown.save(QString::fromStdString((folder / (name + "_shown.png")).string()));
            ADD_FAILURE() << "the pictures are in " << (folder / name).string() << "_{drawn,shown}.png";
        }
    }
    vcl::SetBoxedText(false);
    redraw_scene::SetScene(1000, 0, 1);
}

// With the machine's own fonts: the canvas writes the thousands of labels of a full redraw
// itself from their kept glyphs, and the picture must be the painter's to the last pixel
// (every edge of every letter, labels over labels, labels cut by the picture's edges, and
// the few texts the painter still draws among them), by night and by day.
class RedrawTexts : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(RedrawTexts, WrittenAsThePainterDrawsThem) {
    const auto [scale, mode] = GetParam();
    std::string error;
    redraw_scene::TSceneWindow* window = redraw_scene::Window(error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_NE(window, nullptr);
    auto picture = [&](bool throughPainter) {
        vcl::SetTextsThroughPainter(throughPainter);
        redraw_scene::SetScene(scale, 0, 1);
        DisplayMode = mode;
        EXPECT_NO_THROW(window->Button1Click());
        vcl::SetTextsThroughPainter(false);
        return Plain(window->MapBitmap().Image());
    };
    picture(false);  // the first redraw sets up what later ones read
    const QImage written = picture(false), painted = picture(true);
    ASSERT_EQ(written.size(), painted.size());
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            if (written.pixel(x, y) != painted.pixel(x, y) && differ++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differ, 0) << "scale " << scale << ", first at " << firstX << ", " << firstY;
    redraw_scene::SetScene(scale, 0, 1);  // back to the night scene of the other tests
}

INSTANTIATE_TEST_SUITE_P(ScalesAndModes, RedrawTexts,
                         ::testing::Combine(::testing::Values(250, 1000, 20000), ::testing::Values(1, 2)));

}  // namespace
