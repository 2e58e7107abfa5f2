// The fuzzer of the picture reader: the pictures of the program folder (JPEG, PNG and the BMP
// the program writes itself) changed and loaded as an image control loads them. Built with the
// Qt parts; the same arguments as velmora_fuzz.
#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <filesystem>

#include "tests/fuzz/fuzz_driver.h"
#include "vcl/gui/graphics.h"

namespace {

void Load(const char* file) {
    vcl::TPicture picture;
    picture.LoadFromFile(file);
    (void)picture.Bitmap().BmpBytes();
}

// The program writes its BMP pictures itself: the seed is one of them.
std::string SeedBmp() {
    vcl::TBitmap bitmap;
    bitmap.SetSize(23, 17);
    bitmap.Canvas().FillRect(vcl::TRect{0, 0, 23, 17});
    return bitmap.BmpBytes();
}

}  // namespace

fuzz::TProgram fuzz::Program() {
    std::vector<fuzz::TTarget> targets = {
        {"picture_jpeg", {"goto_pol.jpg", "mini_foto.jpg", "unreal_sky.jpg", "faza/ks_elo_p_00.jpg"}, [] {
             for (const char* f : {"./goto_pol.jpg", "./mini_foto.jpg", "./unreal_sky.jpg", "faza\\ks_elo_p_00.jpg"})
                 Load(f);
         }},
        {"picture_png", {"szlaczek_1000_75.png", "vm_buttons/cyfry/teraz.png"}, [] {
             for (const char* f : {"./szlaczek_1000_75.png", "./vm_buttons/cyfry/teraz.png"}) Load(f);
         }},
        {"picture_bmp", {"BMP/seed.bmp"}, [] { Load("./BMP/seed.bmp"); }, 0, 0, {{"BMP/seed.bmp", SeedBmp()}}},
    };
    return {std::move(targets), [](const std::filesystem::path&) {
                if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
                static int qtArgc = 1;
                static char name[] = "velmora_fuzz_pictures";
                static char* qtArgv[] = {name, nullptr};
                static QGuiApplication qt(qtArgc, qtArgv);
                // The image readers' complaints about the damaged files are expected.
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            }};
}
