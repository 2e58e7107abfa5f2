// Large pictures: map bitmaps and window surfaces in memory of their own, with the format,
// rows and pixels of ordinary images, through copies, resizing and destruction.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <vector>

#include "vcl/gui/pixel_memory.h"
#include "vcl/gui/testing.h"
#include "vcl/gui/vcl.h"

using namespace vcl;

namespace {

constexpr uintptr_t TwoMiB = uintptr_t(2) << 20;

// Whether any page of the range is mapped in this process.
bool Mapped(const void* start, size_t length) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t from = reinterpret_cast<uintptr_t>(start) & ~(page - 1);
    std::vector<unsigned char> resident((length + page - 1) / page + 1);
    return mincore(reinterpret_cast<void*>(from), length, resident.data()) == 0 || errno != ENOMEM;
}

// A picture with a pattern in every pixel, so that a lost or shifted row shows.
void Paint(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = 0xff000000u | uint32_t(x * 7 + y * 131);
    }
}

}  // namespace

TEST(LargeImages, KeepTheFormatAndRowsOfOrdinaryImages) {
    struct Case {
        int Width, Height;
        QImage::Format Format;
        bool Large;
    };
    const Case cases[] = {
        {1920, 1080, QImage::Format_RGB32, true},
        {1920, 1080, QImage::Format_ARGB32_Premultiplied, true},
        {1024, 512, QImage::Format_RGB32, true},   // 2 MiB exactly
        {1023, 512, QImage::Format_RGB32, false},  // just under
        {1001, 1000, QImage::Format_RGB888, true},  // rows padded to 32 bits
        {200, 100, QImage::Format_RGB32, false},
        {1, 1, QImage::Format_ARGB32_Premultiplied, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << " format " << c.Format);
        const QImage ordinary(c.Width, c.Height, c.Format);
        bool zeroed = true;
        QImage made = detail::NewImage(c.Width, c.Height, c.Format, &zeroed);
        ASSERT_FALSE(made.isNull());
        EXPECT_EQ(made.size(), ordinary.size());
        EXPECT_EQ(made.format(), ordinary.format());
        EXPECT_EQ(made.bytesPerLine(), ordinary.bytesPerLine());
        EXPECT_EQ(made.sizeInBytes(), ordinary.sizeInBytes());
        EXPECT_EQ(made.hasAlphaChannel(), ordinary.hasAlphaChannel());
        const bool own = c.Large && detail::HugePagesAvailable();
        EXPECT_EQ(zeroed, own);
        if (own) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(made.constBits()) % TwoMiB, 0u);
            const uchar* bits = made.constBits();
            bool allZero = true;
            for (qsizetype i = 0; i < made.sizeInBytes() && allZero; i += 4093) allZero = bits[i] == 0;
            EXPECT_TRUE(allZero && bits[made.sizeInBytes() - 1] == 0);
        }
        // Written in place, without a copy being made.
        const uchar* before = made.constBits();
        made.fill(0x12345678u);
        EXPECT_EQ(made.constBits(), before);
    }
    // Sizes no image can have give null images, as they do for ordinary ones.
    for (const auto& [w, h] : {std::pair{0, 1080}, std::pair{1920, 0}, std::pair{-5, 10}})
        EXPECT_TRUE(detail::NewImage(w, h, QImage::Format_RGB32).isNull()) << w << " x " << h;
}

TEST(LargeImages, CopiesShareUntilWrittenAndTheMemoryGoesWithTheLastOne) {
    QImage reference(1920, 1080, QImage::Format_RGB32);
    Paint(reference);
    const uchar* pixels = nullptr;
    qsizetype bytes = 0;
    {
        auto first = std::make_unique<QImage>(detail::NewImage(1920, 1080, QImage::Format_RGB32));
        Paint(*first);
        pixels = first->constBits();
        bytes = first->sizeInBytes();
        QImage shared = *first;
        EXPECT_EQ(shared.constBits(), pixels);
        first.reset();  // the copy outlives the image it was made from
        EXPECT_TRUE(Mapped(pixels, static_cast<size_t>(bytes)));
        EXPECT_EQ(shared, reference);

        QImage written = shared;
        written.setPixel(5, 5, 0xff00ff00u);  // a copy of its own
        EXPECT_NE(written.constBits(), pixels);
        EXPECT_EQ(shared, reference);
        EXPECT_EQ(written.pixel(5, 5), 0xff00ff00u);

        const QImage converted = shared.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(converted.convertToFormat(QImage::Format_RGB32), reference);
        const QImage part = shared.copy(100, 200, 300, 40);
        EXPECT_EQ(part, reference.copy(100, 200, 300, 40));
    }
    if (detail::HugePagesAvailable()) { EXPECT_FALSE(Mapped(pixels, static_cast<size_t>(bytes))); }
}

TEST(LargeImages, BitmapResizedKeepsItsPictureAndWhitensTheRest) {
    // Through the small and the large sizes, growing and shrinking: the picture drawn first
    // stays in the top left corner, every new pixel is white.
    TBitmap bmp(300, 200);
    bmp.Canvas().Brush.SetColor(clNavy);
    bmp.Canvas().Rectangle(10, 10, 250, 150);
    const QImage drawn = bmp.Image().copy();
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{2000, 1200}, std::pair{800, 1000}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        bmp.SetSize(w, h);
        const QImage& img = bmp.Image();
        ASSERT_EQ(img.size(), QSize(w, h));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_EQ(img.bytesPerLine(), QImage(w, h, QImage::Format_RGB32).bytesPerLine());
        EXPECT_EQ(img.copy(0, 0, 300, 200), drawn);
        QImage white(w, h, QImage::Format_RGB32);
        white.fill(Qt::white);
        QImage expected = white;
        for (int y = 0; y < 200; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(drawn.constScanLine(y)), 300,
                        reinterpret_cast<uint32_t*>(expected.scanLine(y)));
        EXPECT_EQ(img, expected);
    }
    // A picture taken from the bitmap stays whole when the bitmap goes.
    auto big = std::make_unique<TBitmap>(1920, 1080);
    big->Canvas().SetPixel(1919, 1079, clRed);
    const QImage kept = big->Image();
    big.reset();
    EXPECT_EQ(kept.pixel(1919, 1079), qRgb(255, 0, 0));
    EXPECT_EQ(kept.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(LargeImages, SizedAndFilledInOneGivesWhatSizingAndAFullRectangleGive) {
    struct Case {
        int FromWidth, FromHeight, Width, Height;
        TColor Colour;
    };
    const Case cases[] = {
        {0, 0, 1920, 1080, RGB(0, 0, 40)},
        {1920, 1080, 1920, 1080, RGB(200, 220, 255)},  // the same size: filled again
        {1920, 1080, 1280, 1024, clBlack},
        {20, 10, 7, 3, clBtnFace},                        // a system colour, a small bitmap
        {1920, 1080, 0, 500, clWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
        TBitmap once(c.FromWidth, c.FromHeight), twice(c.FromWidth, c.FromHeight);
        once.Canvas().Pen.SetColor(clRed);
        once.Canvas().LineTo(15, 9);
        twice.Canvas().Pen.SetColor(clRed);
        twice.Canvas().LineTo(15, 9);

        once.SetSizeFilled(c.Width, c.Height, c.Colour);
        twice.SetSize(c.Width, c.Height);
        twice.Canvas().Brush.SetColor(c.Colour);
        twice.Canvas().Pen.SetStyle(psClear);
        twice.Canvas().Rectangle(0, 0, c.Width + 1, c.Height + 1);

        EXPECT_EQ(once.Width(), twice.Width());
        EXPECT_EQ(once.Height(), twice.Height());
        EXPECT_EQ(once.Image().format(), twice.Image().format());
        EXPECT_EQ(once.Image(), twice.Image());
        // The canvas draws on the new picture.
        once.Canvas().SetPixel(2, 1, clLime);
        EXPECT_EQ(once.Canvas().Pixel(2, 1), c.Width > 2 && c.Height > 1 ? clLime : -1);
    }
}

TEST(LargeImages, WindowSurfaceStartsTransparentAndKeepsItsDrawingWhenResized) {
    auto form = std::make_unique<TForm>();
    form->SetColor(clMaroon);
    form->SetClientWidth(1200);
    form->SetClientHeight(800);
    TBitmap map(300, 200);
    map.Canvas().Brush.SetColor(clNavy);
    map.Canvas().Rectangle(0, 0, 300, 200);
    form->Canvas().Draw(0, 0, map);
    auto check = [&](int w, int h) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        form->Canvas().Release();
        const QImage* surface = form->Canvas().Image();
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->size(), QSize(w, h));
        EXPECT_EQ(surface->format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(surface->bytesPerLine(), qsizetype(w) * 4);
        EXPECT_EQ(surface->pixel(298, 198), qRgb(0, 0, 0x80));  // inside the outline
        for (const auto& [x, y] : {std::pair{300, 0}, std::pair{0, 200}, std::pair{w - 1, h - 1}})
            EXPECT_EQ(surface->pixel(x, y), 0u) << x << "," << y;  // not drawn: transparent
        EXPECT_EQ(form->Canvas().Pixel(w - 1, h - 1), clMaroon);  // the form's colour shows there
    };
    check(1200, 800);
    form->SetClientWidth(1600);
    form->SetClientHeight(1000);
    check(1600, 1000);
    form->SetClientWidth(900);
    check(900, 1000);
}
