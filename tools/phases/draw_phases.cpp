// Draws the Moon's phase for each elongation the monthly diagram names a picture after:
// 0, 5 .. 25 and 30, 40 .. 180 degrees east of the Sun ("p", lit on the right) and 5 .. 170
// west of it ("m", lit on the left). The lit part of the disc is the fraction
// (1 - cos E) / 2 of it: the limb on the lit side and, as terminator, the half-ellipse whose
// half-width at each row is cos E times the disc's.
//   velmora_draw_phases FOLDER     writes the 42 JPEG pictures into FOLDER
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Size = 200;        // the picture fits the 201 x 201 phase panel
constexpr double Radius = 86.0;  // the disc, centred

// How much of the pixel (x, y) the lit part covers, from 4 x 4 samples.
double LitCover(int x, int y, double cosE, bool litRight) {
    int lit = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double px = x + (i + 0.5) / 4.0 - Size / 2.0;
            const double py = y + (j + 0.5) / 4.0 - Size / 2.0;
            const double w2 = Radius * Radius - py * py;
            if (w2 <= 0 || px * px > w2) continue;
            const double w = std::sqrt(w2);
            const double u = litRight ? px : -px;
            if (u > w * cosE) ++lit;
        }
    return lit / 16.0;
}

// How much of the pixel the whole disc covers (the unlit part is shown faintly).
double DiscCover(int x, int y) {
    int in = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double px = x + (i + 0.5) / 4.0 - Size / 2.0;
            const double py = y + (j + 0.5) / 4.0 - Size / 2.0;
            if (px * px + py * py <= Radius * Radius) ++in;
        }
    return in / 16.0;
}

QImage Phase(double elongationDegrees, bool litRight) {
    const QColor sky(8, 10, 24), dark(38, 40, 52), light(236, 232, 214);
    const double cosE = std::cos(elongationDegrees * M_PI / 180.0);
    QImage image(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double disc = DiscCover(x, y), lit = LitCover(x, y, cosE, litRight);
            auto mix = [&](int s, int d, int l) {
                return static_cast<int>(std::lround(s * (1 - disc) + d * (disc - lit) + l * lit));
            };
            image.setPixel(x, y, qRgb(mix(sky.red(), dark.red(), light.red()), mix(sky.green(), dark.green(), light.green()),
                                      mix(sky.blue(), dark.blue(), light.blue())));
        }
    return image;
}

std::string Two(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_draw_phases FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    std::vector<int> steps;
    for (int n = 0; n <= 25; n += 5) steps.push_back(n);
    for (int n = 30; n <= 180; n += 10) steps.push_back(n);
    int written = 0;
    for (int n : steps)
        for (const char* side : {"p", "m"}) {
            const bool east = side[0] == 'p';
            if (!east && (n == 0 || n == 180)) continue;  // new and full Moon have one picture
            const std::string name = std::string("ks_elo_") + side + "_" + Two(n) + ".jpg";
            if (!Phase(n, east).save(folder + "/" + QString::fromStdString(name), "JPG", 90)) {
                std::fprintf(stderr, "cannot write %s\n", name.c_str());
                return 1;
            }
            ++written;
        }
    std::printf("%d pictures\n", written);
    return 0;
}
