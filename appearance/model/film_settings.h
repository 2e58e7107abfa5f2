// The film panel's stored settings "./napisy.txt": eighteen lines, the three screen captions
// (text, then the sizes, the x and the y of all three), the board and caption colours, the
// caption font, the frame file stem, the number of the last frame written and the frame
// folder; and their place in the panel's controls.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TControls;

namespace appearance {

constexpr const char* FilmSettingsFile = "./napisy.txt";
constexpr const char* FilmFreeTextFile = "./napisy_film.txt";
constexpr int FilmSettingsLineCount = 18;

struct TFilmCaption {
    std::string Text;
    int32_t Size = 0;  // points
    int32_t X = 0;     // pixels of the map
    int32_t Y = 0;
    bool operator==(const TFilmCaption&) const = default;
};

struct TFilmSettings {
    TFilmCaption Captions[3];
    uint32_t BoardColour = 0;    // 0x00BBGGRR
    uint32_t CaptionColour = 0;  // 0x00BBGGRR
    std::string Font;
    std::string Stem;       // file-name stem of the frames
    std::string LastFrame;  // number of the last frame written, as the field holds it
    std::string Folder;     // relative to the program folder, with its trailing separator
    bool operator==(const TFilmSettings&) const = default;
};

TFilmSettings FilmSettingsDefaults();
// The two lines of the free caption text a new program folder gets.
const std::vector<std::string>& FilmFreeTextDefaults();

// The file's lines in their order (numbers and colours as decimal integers).
std::vector<std::string> FilmSettingsLines(const TFilmSettings& settings);
// The settings of the file's lines. Every number line is checked before anything is
// returned: one that is not a whole number (a missing line of a short file included) raises
// the conversion error naming `file` and the line.
TFilmSettings ParseFilmSettings(const std::vector<std::string>& lines, const char* file = FilmSettingsFile);

// The film panel's controls: the three caption edits Edit107..Edit109 with their spin edits
// (sizes SpinEdit7..9, x SpinEdit10, 11, 14, y SpinEdit15..17), the colour button Panel429
// (its colour the board, its text colour the caption colour, which Label657 shows too) and
// the edits Edit110 (font), Edit104 (stem), Edit105 (last frame) and Edit106 (folder).
TFilmSettings FilmSettingsFromControls(TControls& c);
void ShowFilmSettings(TControls& c, const TFilmSettings& settings);

}  // namespace appearance
