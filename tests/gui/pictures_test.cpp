// Pictures: loading by extension, 24-bit BMP saving, errors.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "tests/runtime/temp_folder.h"
#include "vcl/gui/graphics.h"
#include "vcl/runtime/errors.h"

using namespace vcl;

namespace {
// Checks bitmaps and pictures by sending them through real files: a test makes its own temporary
// folder, saves or puts files there, then reads back sizes, header bytes and single pixels. Known
// pictures come from the source tree as raw bytes and are put into the folder under names the test
// chooses, so content and extension can be made to disagree. The folder object has to be made
// first, since relative names such as "./chart.bmp" lead into it.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/gui/fixtures/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(Pictures, ChartSizedBitmapSavesAsA24BitBmpAndLoadsBackEqual) {
    TempProgramFolder folder;
    TBitmap bmp(2000, 2000);
    auto& c = bmp.Canvas();
    c.Pen.SetColor(clRed);
    c.MoveTo(0, 0);
    c.LineTo(1999, 1999);
    c.Brush.SetColor(RGB(12, 34, 56));
    c.Ellipse(100, 100, 400, 300);
    c.SetPixel(1999, 0, RGB(1, 2, 3));
    bmp.SaveToFile("./chart.bmp");
    const std::string bytes = folder.Get("chart.bmp");
    // 54 bytes of headers plus 2000 rows of 2000 * 3 = 6000 bytes; 6000 divides by 4, so no row is
    // padded.
    ASSERT_EQ(bytes.size(), 12000054u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits per pixel
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 54);  // pixel data offset

    TBitmap back;
    back.LoadFromFile("./CHART.BMP");  // found whatever the case of its name
    ASSERT_EQ(back.Width(), 2000);
    ASSERT_EQ(back.Height(), 2000);
    // QImage equality also looks at the format, so both sides are brought to one format and only
    // the pixels decide.
    EXPECT_EQ(back.Image().convertToFormat(QImage::Format_RGB32), bmp.Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(back.Canvas().Pixel(1999, 0), RGB(1, 2, 3));
}

TEST(Pictures, OddWidthRowsArePadded) {
    TempProgramFolder folder;
    TBitmap bmp(3, 2);
    bmp.Canvas().SetPixel(2, 1, clBlue);
    bmp.SaveToFile("odd.bmp");
    // Three pixels take 9 bytes, and BMP rows end on a multiple of 4, hence 12 bytes for each of
    // the two rows.
    EXPECT_EQ(folder.Get("odd.bmp").size(), 54u + 12u * 2u);
    TBitmap back;
    back.LoadFromFile("odd.bmp");
    EXPECT_EQ(back.Canvas().Pixel(2, 1), clBlue);
    // Never painted: a new bitmap starts white.
    EXPECT_EQ(back.Canvas().Pixel(0, 0), clWhite);
}

TEST(Pictures, JpegAndPngFixturesLoad) {
    TempProgramFolder folder;
    folder.Put("FOTO/m31.jpg", Fixture("red_blue.jpg"));
    folder.Put("vm_buttons/b.png", Fixture("four_by_three.png"));
    TPicture pic;
    pic.LoadFromFile("./FOTO/m31.jpg");
    ASSERT_EQ(pic.Width(), 16);
    ASSERT_EQ(pic.Height(), 8);
    const TColor left = pic.Bitmap().Canvas().Pixel(2, 4), right = pic.Bitmap().Canvas().Pixel(13, 4);
    // JPEG is lossy, so the colours are only held to within 12.
    EXPECT_NEAR(GetRValue(left), 200, 12);
    EXPECT_NEAR(GetBValue(left), 40, 12);
    EXPECT_NEAR(GetBValue(right), 220, 12);
    EXPECT_NEAR(GetRValue(right), 20, 12);

    // The same picture object is loaded again, this time through a backslash path, and must take
    // the new size.
    pic.LoadFromFile("vm_buttons\\b.png");
    ASSERT_EQ(pic.Width(), 4);
    ASSERT_EQ(pic.Height(), 3);
    EXPECT_EQ(pic.Bitmap().Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(pic.Bitmap().Canvas().Pixel(1, 0), clLime);
    EXPECT_EQ(pic.Bitmap().Canvas().Pixel(2, 0), clBlue);
    EXPECT_EQ(pic.Bitmap().Canvas().Pixel(3, 2), RGB(10, 20, 30));
}

TEST(Pictures, BadFilesRaiseTheFileErrorAndLeaveThePicture) {
    TempProgramFolder folder;
    folder.Put("broken.jpg", "not a picture at all");
    folder.Put("photo.gif", Fixture("four_by_three.png"));
    folder.Put("png_named.jpg", Fixture("four_by_three.png"));
    TBitmap bmp(5, 5);
    bmp.Canvas().SetPixel(0, 0, clRed);
    // In turn: no file, unreadable content, good PNG data under an extension that is not accepted,
    // a path out of the folder, and PNG data named as JPEG, which shows that the extension picks
    // the decoder.
    for (const char* name : {"missing.png", "broken.jpg", "photo.gif", "../outside.bmp", "png_named.jpg"}) {
        EXPECT_THROW(bmp.LoadFromFile(name), EInOutError) << name;
        EXPECT_EQ(bmp.Width(), 5) << name;
        EXPECT_EQ(bmp.Canvas().Pixel(0, 0), clRed) << name;
    }
}

TEST(Pictures, SavingIntoAMissingFolderFailsAndWritesNothing) {
    TempProgramFolder folder;
    folder.Put("mapa.bmp", "old");
    TBitmap bmp(4, 4);
    EXPECT_THROW(bmp.SaveToFile("./film/frame_001.bmp"), EInOutError);
    // Saving must not create the folder on the way to failing.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "film"));
    EXPECT_THROW(bmp.SaveToFile("../mapa.bmp"), EInOutError);
    bmp.SaveToFile("./mapa.bmp");  // replaces the old file
    // Rows of 4 * 3 = 12 bytes need no padding, so four rows give 48.
    EXPECT_EQ(folder.Get("mapa.bmp").size(), 54u + 48u);
}
