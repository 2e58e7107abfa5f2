// The button pictures: which picture file each image control shows, and the list of every
// picture file the program shows with its size in pixels. The loader of the main window
// walks the first table; the picture generator (tools/buttons/) draws the second, and the
// tests check the shipped files against it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/pictures.h"

namespace appearance {

// The folder of the button pictures, relative to the program folder.
inline constexpr const char* ButtonPictureFolder = "./vm_buttons/group_01/";

using ::TPictureRow;

// Every control the button loader fills, in the loader's order, without the sky-mode
// picture Image99 (SkyModePicture).
const std::vector<TPictureRow>& ButtonPictureRows();

// The picture of the sky-mode switch Image99: the always-night picture when alwaysNightSky
// is 1, the real-sky picture otherwise.
std::string SkyModePicture(int32_t alwaysNightSky);

// A picture file the program shows and the size it is drawn at.
struct TPictureFile {
    std::string file;  // as the program names it ("./vm_buttons/cyfry/cyf_0.png")
    int width;
    int height;
};

// Every picture file the program folder ships: the button pictures, the two sky-mode
// pictures, the navigation pictures, the date digits and buttons, the GoTo headings, the
// decorative strip, the photograph button and the unreal-sky picture.
const std::vector<TPictureFile>& ProjectPictures();

// The pictures with a caption in words drawn into them ("Nazwy gwiazd" on "im_11.jpg"): each
// has a second picture of the same size and name in the folder "eng/" beside it, captioned in
// English.
struct TCaptionedPicture {
    const char* file;  // in ButtonPictureFolder
    const char* polish;
    const char* english;
};
const std::vector<TCaptionedPicture>& CaptionedPictures();

// The file of the language: the English picture of a captioned picture in English, else the
// file itself.
std::string PictureInLanguage(const std::string& file, bool english);

// The rows whose pictures have captions in words, with the files of the language.
std::vector<TPictureRow> CaptionedRows(const std::vector<TPictureRow>& rows, bool english);

// The distinct files of the rows, each once, in the order of their first row.
std::vector<std::string> DistinctFiles(const std::vector<TPictureRow>& rows);

}  // namespace appearance
