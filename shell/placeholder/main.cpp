// Program entry: the program works in the folder that holds it.
#include <QApplication>
#include <QMainWindow>
#include <filesystem>
#include <system_error>

#include "vcl/runtime/paths.h"

int main(int argc, char** argv) {
    const auto folder = vcl::ExecutableFolder();
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    vcl::SetProgramFolder(folder);

    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Velmora");
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
