// The requests the film and picture commands leave for the map's next redraw, and the film
// recording's frames, shared by the film panel that starts and stops a recording and the
// redraw that writes each frame: the frame names, the frame counter's step and the folder
// the frames go to.
#pragma once
#include <cstdint>
#include <string>

// Requests consumed by the next redraw.
extern int32_t SaveMapBmp;          // 1: the finished map goes to "./mapa.bmp"
extern int32_t EndOfRedrawReset;    // 1: the film recording ends after this frame
extern int32_t FilmPreviewRequest;  // 1: the film captions painted on the map, no frame written
// The file the map is saved to on request, and opened from.
constexpr const char* MapPictureFile = "./mapa.bmp";

namespace film {

// The name of film frame n: "./" + folder + name + "_" + n with leading zeros to three
// digits + ".bmp".
std::string FilmFrameName(const std::string& folder, const std::string& name, int32_t n);
// The number of the frame after `lastFrame` (the number field's text). A text that is not a
// whole number from 0 up to one below the largest raises the conversion error.
int32_t NextFilmFrame(const std::string& lastFrame);
// Makes the folder of the frame file `name` (with its parents) when it is missing. A name
// that would leave the program folder, or a folder that cannot be made, raises the
// input/output error.
void MakeFilmFolder(const std::string& name);

}  // namespace film
