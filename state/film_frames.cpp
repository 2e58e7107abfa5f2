#include "state/film_frames.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/system_errors.h"

int32_t SaveMapBmp = 0;
int32_t EndOfRedrawReset = 0;
int32_t FilmPreviewRequest = 0;

namespace film {

std::string FilmFrameName(const std::string& folder, const std::string& name, int32_t n) {
    const char* p = n < 10 ? "00" : n < 100 ? "0" : "";
    return "./" + folder + name + "_" + p + vcl::IntToStr(n) + ".bmp";
}

int32_t NextFilmFrame(const std::string& lastFrame) {
    int32_t n = 0;
    if (!vcl::TryStrToInt(lastFrame, n) || n < 0 || n == INT32_MAX)
        throw vcl::EConvertError("'" + lastFrame + "' is not a frame number");
    return n + 1;
}

void MakeFilmFolder(const std::string& name) {
    const std::filesystem::path folder = vcl::ResolveName(name).parent_path();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    vcl::RefuseWhenReadOnly(name);
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw vcl::EInOutError("Cannot create the folder of the film frames: " + name +
                               (error ? " (" + vcl::SystemErrorText(error.value()) + ")" : std::string()));
}

}  // namespace film
