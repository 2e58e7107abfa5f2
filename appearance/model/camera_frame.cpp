#include "appearance/model/camera_frame.h"

#include <algorithm>
#include <cmath>

#include "vcl/runtime/numtext.h"
#include "state/startup_files.h"

namespace appearance {

namespace {

std::string RoundedText(long double x, int decimals) {
    const long double scale = decimals == 2 ? 100 : 10;
    return vcl::FloatToStr(static_cast<long double>(vcl::Round(x * scale)) / scale);
}

// Two columns holding a whole number: digits, a leading blank allowed.
std::optional<int> TwoColumnNumber(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    if (text[0] == ' ') text.remove_prefix(1);
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool English(std::string_view language) { return language == "english"; }

}  // namespace

double ClampFocalLength(double mm) {
    if (std::isnan(mm)) return MinFocalLength;
    return std::clamp(mm, static_cast<double>(MinFocalLength), static_cast<double>(MaxFocalLength));
}

double FrameArcmin(double sizeMm, double focalMm) { return sizeMm / (focalMm * ArcminRadians); }

std::string CcdFrameLine(double chipMm, double frameArcmin) {
    std::string s = RoundedText(chipMm, 2) + " mm   " + RoundedText(frameArcmin, 1) + "`   ";
    if (frameArcmin > 60) s += RoundedText(frameArcmin / 60, 1) + " °";
    return s;
}

std::optional<TChip> ParseChipLine(std::string_view line) {
    if (line.size() < 11) return std::nullopt;
    const auto w = TwoColumnNumber(line.substr(0, 2)), wh = TwoColumnNumber(line.substr(3, 2));
    const auto h = TwoColumnNumber(line.substr(6, 2)), hh = TwoColumnNumber(line.substr(9, 2));
    if (!w || !wh || !h || !hh) return std::nullopt;
    TChip chip;
    chip.Name = std::string(line.size() > 12 ? line.substr(12, 25) : std::string_view{});
    chip.Width = *w + *wh / 100.0;
    chip.Height = *h + *hh / 100.0;
    return chip;
}

void ComputeFrame(TCcdFrame& frame) {
    frame.FrameWidth = FrameArcmin(frame.ChipWidth, frame.FocalLength);
    frame.FrameHeight = FrameArcmin(frame.ChipHeight, frame.FocalLength);
}

void SetChip(TCcdFrame& frame, const TChip& chip) {
    frame.ChipName = chip.Name;
    frame.ChipWidth = chip.Width;
    frame.ChipHeight = chip.Height;
    ComputeFrame(frame);
}

bool SetFocalLength(TCcdFrame& frame, long double mm) {
    const double focal = static_cast<double>(vcl::Round(ClampFocalLength(static_cast<double>(mm))));
    if (focal == frame.FocalLength) return false;
    frame.FocalLength = focal;
    ComputeFrame(frame);
    return true;
}

void TurnFrame(TCcdFrame& frame) { frame.Angle = frame.Angle == 0 ? 90 : 0; }

std::string AngleCaption(int angle, std::string_view language) {
    return (English(language) ? "Angle = " : "Kąt obrotu = ") + vcl::IntToStr(angle) + "°";
}

std::string FocalLengthCaption(double focal, std::string_view language) {
    return (English(language) ? "Focal length = " : "Ogniskowa = ") +
           vcl::DecimalsInLanguage(vcl::FloatToStr(focal), English(language)) + " mm";
}

std::vector<std::string> CcdConfigLines(const TCcdFrame& frame) {
    return {vcl::FloatToStr(frame.FocalLength), frame.ChipName, vcl::FloatToStr(frame.ChipWidth),
            vcl::FloatToStr(frame.ChipHeight)};
}

void ReadCcdConfig(const std::vector<std::string>& lines, std::string_view file, TCcdFrame& frame) {
    auto line = [&](size_t i) { return i < lines.size() ? std::string_view(lines[i]) : std::string_view{}; };
    // A stored focal length outside the spin edit's range (0 above all: the frame divides by
    // it) is brought to the nearest bound, as the spin edit would.
    const long double focal = vcl::FileFloat(line(0), file, 1, -1e9L, 1e9L);
    const long double width = vcl::FileFloat(line(2), file, 3, 0, 1e6L);
    const long double height = vcl::FileFloat(line(3), file, 4, 0, 1e6L);
    frame.FocalLength = ClampFocalLength(static_cast<double>(focal));
    frame.ChipName = std::string(line(1));
    frame.ChipWidth = static_cast<double>(width);
    frame.ChipHeight = static_cast<double>(height);
    ComputeFrame(frame);
}

}  // namespace appearance
