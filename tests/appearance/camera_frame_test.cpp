/*
 * Checks the arithmetic behind the camera frame without any window. A chip size in millimetres and
 * a focal length give the width and height of the field in arcminutes, which the captions then put
 * into words. The tests build a TCcdFrame through one helper and pass it to the functions that
 * change, store or read it. Focal lengths out of range must be clamped, and lines that cannot be
 * read must be refused whole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "appearance/model/camera_frame.h"
#include "vcl/runtime/errors.h"
#include "state/startup_files.h"

namespace {

using appearance::TChip;

// The frame sizes are derived values, so ComputeFrame has to run after the chip and the focal
// length are set.
TCcdFrame Frame(double focal, double width, double height) {
    TCcdFrame f;
    f.FocalLength = focal;
    f.ChipName = "chip";
    f.ChipWidth = width;
    f.ChipHeight = height;
    appearance::ComputeFrame(f);
    return f;
}

TEST(CameraFrame, ChipAtFocalLengthGivesFrameAndCaptions) {
    const TCcdFrame f = Frame(1000, 22.3, 14.9);
    // The size is chip / (focal length * 0.000291), where 0.000291 is about one arcminute in
    // radians: 22.3 / 0.291 = 76.632 and 14.9 / 0.291 = 51.203.
    EXPECT_NEAR(f.FrameWidth, 76.632, 0.001);
    EXPECT_NEAR(f.FrameHeight, 51.203, 0.001);
    // 76.632 arcminutes are 1.277 degrees, shown as 1,3. The height stays below 60 and so gets no
    // degree part, though the spaces after it remain.
    EXPECT_EQ(appearance::CcdFrameLine(f.ChipWidth, f.FrameWidth), "22,3 mm   76,6`   1,3 °");
    EXPECT_EQ(appearance::CcdFrameLine(f.ChipHeight, f.FrameHeight), "14,9 mm   51,2`   ");
    // Exactly a degree shows no degrees; hundredths of the chip are kept.
    EXPECT_EQ(appearance::CcdFrameLine(4.54, 60), "4,54 mm   60`   ");
    EXPECT_EQ(appearance::AngleCaption(90, "english"), "Angle = 90°");
    EXPECT_EQ(appearance::AngleCaption(0, "polski"), "Kąt obrotu = 0°");
    EXPECT_EQ(appearance::FocalLengthCaption(1000, "english"), "Focal length = 1000 mm");
    EXPECT_EQ(appearance::FocalLengthCaption(2032, "polski"), "Ogniskowa = 2032 mm");
    EXPECT_EQ(appearance::FocalLengthCaption(1000.5, "english"), "Focal length = 1000.5 mm");
    EXPECT_EQ(appearance::FocalLengthCaption(1000.5, "polski"), "Ogniskowa = 1000,5 mm");
}

// The columns are fixed: five for the width, a blank, five for the height, a blank, then the name.
// So "22.3x" fails as a width and "22.30 14.9" fails for being one column short, while a line that
// ends right after the height is accepted with an empty name.
TEST(CameraFrame, ChipLinesAreReadWholeOrNotAtAll) {
    struct Case {
        std::string line;
        bool ok;
        double width, height;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"22.30 14.90 APS-C 22,3 x 14,9", true, 22.3, 14.9, "APS-C 22,3 x 14,9"},
        {" 4.54  3.42 1/3 cala", true, 4.54, 3.42, "1/3 cala"},
        {"36.00 24.00 Pełna klatka 36 x 24 mm, z nazwą dłuższą niż kolumny", true, 36, 24,
         "Pełna klatka 36 x 24 mm"},
        {"22.30 14.90", true, 22.3, 14.9, ""},
        {"22,3 x 14,9 mm  Canon", false, 0, 0, ""},  // the old layout
        {"22.3x 14.90 chip", false, 0, 0, ""},
        {"2a.30 14.90 chip", false, 0, 0, ""},
        {"22.30 14.9", false, 0, 0, ""},
        {"", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto chip = appearance::ParseChipLine(c.line);
        ASSERT_EQ(chip.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_DOUBLE_EQ(chip->Width, c.width);
        EXPECT_DOUBLE_EQ(chip->Height, c.height);
        // The name is the 25 columns from column 13 as they stand.
        EXPECT_EQ(chip->Name.substr(0, c.name.size()), c.name);
        EXPECT_LE(chip->Name.size(), 25u);
    }
}

TEST(CameraFrame, FocalLengthIsClampedAndTheSameOneRecomputesNothing) {
    TCcdFrame f = Frame(1000, 22.3, 14.9);
    EXPECT_FALSE(appearance::SetFocalLength(f, 1000));
    f.FrameWidth = -1;  // would be overwritten by a recomputation
    EXPECT_FALSE(appearance::SetFocalLength(f, 1000.3L));
    EXPECT_EQ(f.FrameWidth, -1);

    struct Case {
        long double typed;
        double focal;
    };
    for (const Case c : {Case{0, 10}, Case{-5, 10}, Case{9, 10}, Case{500, 500}, Case{6001, 6000}, Case{1e9L, 6000}}) {
        SCOPED_TRACE(static_cast<double>(c.typed));
        TCcdFrame g = Frame(1000, 22.3, 14.9);
        appearance::SetFocalLength(g, c.typed);
        EXPECT_EQ(g.FocalLength, c.focal);
        // A typed -5 becomes 10, so the width expected is 22.3 / 0.00291, about 7663 arcminutes.
        EXPECT_NEAR(g.FrameWidth, 22.3 / (c.focal * 0.000291), 1e-9);
    }

    appearance::SetChip(f, TChip{"maly", 4.54, 3.42});
    EXPECT_EQ(f.ChipName, "maly");
    EXPECT_NEAR(f.FrameHeight, 3.42 / 0.291, 1e-9);
}

TEST(CameraFrame, TurningTwiceRestoresTheAngle) {
    TCcdFrame f = Frame(1000, 22.3, 14.9);
    appearance::TurnFrame(f);
    EXPECT_EQ(f.Angle, 90);
    appearance::TurnFrame(f);
    EXPECT_EQ(f.Angle, 0);
}

TEST(CameraFrame, StoredChoiceRoundTripsAndABadFocalLengthIsClamped) {
    TCcdFrame stored = Frame(1234, 23.5, 15.6);
    stored.ChipName = "Nikon D5300";
    const auto lines = appearance::CcdConfigLines(stored);
    EXPECT_EQ(lines, (std::vector<std::string>{"1234", "Nikon D5300", "23,5", "15,6"}));

    TCcdFrame read;
    appearance::ReadCcdConfig(lines, "./ccd_cfg.txt", read);
    EXPECT_EQ(read.FocalLength, 1234);
    EXPECT_EQ(read.ChipName, "Nikon D5300");
    EXPECT_EQ(read.ChipWidth, 23.5);
    // The frame is not among the four stored lines, so reading has to compute it again.
    EXPECT_NEAR(read.FrameWidth, stored.FrameWidth, 1e-12);

    // A focal length of 0 (or any outside the spin edit's range) is brought to its bound, so
    // the frame stays finite.
    for (const auto& [text, focal] : std::vector<std::pair<std::string, double>>{{"0", 10}, {"-3", 10}, {"99999", 6000}}) {
        SCOPED_TRACE(text);
        TCcdFrame f;
        appearance::ReadCcdConfig({text, "x", "22,3", "14,9"}, "./ccd_cfg.txt", f);
        EXPECT_EQ(f.FocalLength, focal);
        EXPECT_TRUE(std::isfinite(f.FrameWidth));
    }

    // A line that is not a number changes nothing.
    TCcdFrame kept = read;
    // The bad number is third, after a valid focal length and name, so the unchanged fields show
    // that nothing is assigned until the lines have been parsed in full.
    EXPECT_THROW(appearance::ReadCcdConfig({"800", "inny", "abc", "14,9"}, "./ccd_cfg.txt", kept), vcl::EConvertError);
    EXPECT_EQ(kept.ChipName, "Nikon D5300");
    EXPECT_EQ(kept.FocalLength, 1234);
    EXPECT_THROW(appearance::ReadCcdConfig({"800", "inny"}, "./ccd_cfg.txt", kept), vcl::EConvertError);
    EXPECT_EQ(kept.FocalLength, 1234);
}

}  // namespace
