// The camera frame: the field a camera chip covers behind a telescope of a given focal
// length, its two caption lines, the chip list's fixed columns and the stored choice (the
// sky map draws its outline: skymap/model/overlays.h).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/startup_files.h"

namespace appearance {

// The focal lengths the focal-length spin edit accepts (mm).
constexpr int MinFocalLength = 10;
constexpr int MaxFocalLength = 6000;
// One arc minute in radians, as the frame size is computed with it.
constexpr double ArcminRadians = 0.000291;

// A focal length brought into MinFocalLength .. MaxFocalLength (a value that is not a number
// gives the lower bound).
double ClampFocalLength(double mm);
// The sky size (arc minutes) of `sizeMm` of the chip at `focalMm`.
double FrameArcmin(double sizeMm, double focalMm);
// "22,3 mm   76,6`   1,3 °": the chip size to hundredths, the frame to tenths and, above
// 60 arc minutes, the frame in degrees to tenths.
std::string CcdFrameLine(double chipMm, double frameArcmin);

// One line of the chip list: columns 1-2 and 4-5 are the width's whole millimetres and
// hundredths, 7-8 and 10-11 the height's, 13-37 the name. A line whose number columns are
// not numbers gives nothing.
struct TChip {
    std::string Name;
    double Width = 0;   // mm
    double Height = 0;  // mm
};
std::optional<TChip> ParseChipLine(std::string_view line);

// Recomputes FrameWidth and FrameHeight from the chip and the focal length.
void ComputeFrame(TCcdFrame& frame);
// Takes a chip and recomputes the frame.
void SetChip(TCcdFrame& frame, const TChip& chip);
// Takes a focal length (clamped, whole millimetres as the spin edit holds it) and recomputes
// the frame. Returns false, changing nothing, when it is the focal length already set.
bool SetFocalLength(TCcdFrame& frame, long double mm);
// Turns the frame by 90 degrees (0 <-> 90).
void TurnFrame(TCcdFrame& frame);

// The captions of the panel by language ("english" or anything else for Polish).
std::string AngleCaption(int angle, std::string_view language);
std::string FocalLengthCaption(double focal, std::string_view language);

// "./ccd_cfg.txt": focal length, chip name, width and height, numbers with the decimal comma.
std::vector<std::string> CcdConfigLines(const TCcdFrame& frame);
// Reads those four lines into `frame` (the focal length clamped, the frame recomputed). A
// number that is not a number raises EConvertError naming the file and line, and leaves
// `frame` as it was.
void ReadCcdConfig(const std::vector<std::string>& lines, std::string_view file, TCcdFrame& frame);

}  // namespace appearance
