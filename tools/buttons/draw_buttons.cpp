// Draws every picture the program shows (the list and sizes of appearance/model/
// button_pictures.h) with QPainter and writes them under a program folder, JPEG or PNG by
// extension. Each file's look comes from the table below: a symbol (symbols.cpp) and a
// short text, or one of the special pictures (navigation, date wheels, headings, strip).
//   velmora_draw_buttons DATA           writes every picture into DATA
//   velmora_draw_buttons --check DATA   compares the decoded pixels of DATA's pictures with
//                                       a fresh drawing; exit 1 and the names on a difference
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "appearance/model/button_pictures.h"
#include "symbols.h"

using namespace buttons;

namespace {

struct TLook {
    const char* symbol;  // nullptr or "" for text alone
    const char* text;    // nullptr for none
};

// What each button picture shows. The file names come from the loader's table; the
// meaning from the command of the control that shows the file (its hover hint).
const std::map<std::string, TLook> kLooks = {
    // favourite views 1..3 (load, and the save pictures beside them)
    {"im_71.jpg", {"star", "1"}}, {"im_61.jpg", {"star", "2"}}, {"im_89.jpg", {"star", "3"}},
    {"im_86.jpg", {nullptr, "PL/EN"}},             // language switch
    {"im_91.jpg", {"sitelist", nullptr}},          // observing-site list
    {"im_53.jpg", {nullptr, "Aa"}},                // map fonts
    {"im_113.jpg", {"globe", "www"}},              // site on a web map
    {"im_168.jpg", {"gear", nullptr}},             // settings
    {"im_203.jpg", {"apps", nullptr}},             // functions panel
    {"im_88.jpg", {"nightday", nullptr}},          // night/day
    {"im_137.jpg", {"goto", nullptr}},             // GoTo: object to the centre
    {"im_204.jpg", {"calendar", nullptr}},         // date and time
    {"im_171.jpg", {"palette", nullptr}},          // colours
    {"im_135.jpg", {"magnitudes", nullptr}},       // magnitude limits
    {"im_235.jpg", {"layers", nullptr}},           // objects on the map
    {"im_244.jpg", {"search", nullptr}},           // text search
    {"im_55.jpg", {"down", nullptr}},              // limit down
    {"im_56.jpg", {"up", nullptr}},                // limit up
    {"im_214.jpg", {"close", nullptr}},            // close a panel
    {"im_58.jpg", {"crossmark", nullptr}},         // centre cross on
    {"im_136.jpg", {nullptr, "?"}},                // help
    {"im_242.jpg", {nullptr, "MENU"}},             // MENU
    {"im_241.jpg", {"minimise", nullptr}},         // minimise
    {"im_85.jpg", {"window", nullptr}},            // window size
    {"im_84.jpg", {"power", nullptr}},             // exit
    {"im_49.jpg", {"clear", nullptr}},             // clear the map
    {"im_229.jpg", {"zoomout2", nullptr}},         // fast zoom out
    {"im_230.jpg", {"zoomout", nullptr}},          // zoom out, smaller step
    {"im_231.jpg", {"zoomin", nullptr}},           // zoom in, larger step
    {"im_233.jpg", {"zoomin2", nullptr}},          // fast zoom in
    // sky layers (with their captions), also the GoTo pictures of the same objects
    {"im_10.jpg", {"constellation", "Gwiazdozbiory"}},
    {"im_12.jpg", {nullptr, "α  Bayer"}},
    {"im_11.jpg", {"star", "Nazwy gwiazd"}},
    {"im_13.jpg", {nullptr, "61  Flamsteed"}},
    {"im_104.jpg", {"magnitudes", "Jasności gwiazd"}},
    {"im_22.jpg", {"asterism", "Asteryzmy duże"}},
    {"im_72.jpg", {"asterism", "Asteryzmy"}},
    {"im_23.jpg", {"double", "Podwójne"}},
    {"im_24.jpg", {"variable", "Zmienne"}},
    {"im_73.jpg", {"carbon", "Gwiazdy węglowe"}},
    {"im_25.jpg", {"pulsar", "Pulsary"}},
    {"im_36.jpg", {"horizon", "Horyzont"}},
    {"im_51.jpg", {"figure", "Linie konst."}},
    {"im_101.jpg", {"boundary", "Granice konst."}},
    {"im_34.jpg", {"user", "Obiekty użytkownika"}},
    {"im_37.jpg", {"ecliptic", "Ekliptyka"}},
    {"im_33.jpg", {"fov", "Pola widzenia"}},
    {"im_32.jpg", {"crossmark", "Krzyż"}},
    {"im_31.jpg", {"distance", "Odległość"}},
    {"im_105.jpg", {"photo", "Zdjęcia nieba"}},
    {"im_60.jpg", {"faint", "12 mag"}},
    {"im_14.jpg", {nullptr, "M  Messier"}},
    {"im_15.jpg", {nullptr, "NGC"}},
    {"im_16.jpg", {nullptr, "IC"}},
    {"im_19.jpg", {"globular", "Palomar"}},
    {"im_17.jpg", {nullptr, "C  Caldwell"}},
    {"im_18.jpg", {"darknebula", "Ciemne mgławice"}},
    {"im_92.jpg", {"planets", "Planety"}},
    {"im_115.jpg", {"asteroid", "Planetoidy"}},
    {"im_62.jpg", {"comet", "Komety"}},
    {"im_83.jpg", {"tracking", "Śledzenie"}},
    {"im_174.jpg", {"ephemeris", nullptr}},        // ephemeris track on/off
    {"im_81.jpg", {"sunalt", "Wysokość Słońca"}},
    {"im_29.jpg", {"grid_eq", "Siatka"}},          // shown by Image28
    {"im_28.jpg", {"grid_hor", "Siatka horyzontalna"}},  // shown by Image29
    {"im_250.jpg", {"meteors", "Roje meteorów"}},
    {"im_272.jpg", {"galaxies", "Gromady galaktyk"}},
    {"im_274.jpg", {"flare", "Flara satelity"}},
    {"im_261.jpg", {nullptr, "Cr  Collinder"}},
    {"im_262.jpg", {nullptr, "Mel  Melotte"}},
    {"im_263.jpg", {nullptr, "H400  Herschel"}},
    // the functions and MENU entries (the window writes the caption beside the symbol)
    {"im_169.jpg", {"graph_year", nullptr}},
    {"im_172.jpg", {"graph_day", nullptr}},
    {"im_173.jpg", {"graph_night", nullptr}},
    {"im_156.jpg", {"ephemeris", nullptr}},
    {"im_154.jpg", {"varcalc", nullptr}},
    {"im_160.jpg", {"lunarconj", nullptr}},
    {"im_161.jpg", {"landmark", nullptr}},
    {"im_162.jpg", {"planetconj", nullptr}},
    {"im_164.jpg", {"jupmoons", nullptr}},
    {"im_170.jpg", {"satmoons", nullptr}},
    {"im_234.jpg", {"algol", nullptr}},
    {"im_165.jpg", {"phases", nullptr}},
    {"im_166.jpg", {"soleclipse", nullptr}},
    {"im_167.jpg", {"luneclipse", nullptr}},
    {"im_95.jpg", {"notes", nullptr}},
    {"im_155.jpg", {"cometedit", nullptr}},
    {"im_238.jpg", {"eclipsing", nullptr}},
    {"im_159.jpg", {"thanks", nullptr}},
    {"im_157.jpg", {"save", nullptr}},
    {"im_163.jpg", {"occultation", nullptr}},
    {"im_177.jpg", {"userlist", nullptr}},
    {"im_239.jpg", {"mira", nullptr}},
    {"im_252.jpg", {"variable", nullptr}},
    {"im_253.jpg", {"cepheid", nullptr}},
    {"im_254.jpg", {"eclipsing", nullptr}},
    {"im_275.jpg", {"starlink", nullptr}},
    {"im_282.png", {"iss", nullptr}},
    {"im_256.jpg", {nullptr, "PL"}},
    {"im_257.jpg", {nullptr, "EN"}},
    {"im_258.jpg", {"ccd", nullptr}},
    // the planets of the GoTo panel and the annual-visibility window
    {"im_41.jpg", {nullptr, "☿"}}, {"im_42.jpg", {nullptr, "♀"}}, {"im_43.jpg", {nullptr, "♂"}},
    {"im_44.jpg", {nullptr, "♃"}}, {"im_45.jpg", {nullptr, "♄"}}, {"im_46.jpg", {nullptr, "♅"}},
    {"im_47.jpg", {nullptr, "♆"}}, {"im_48.jpg", {nullptr, "♇"}},
    {"im_82.jpg", {"moon", nullptr}},              // the Moon: GoTo, anchor
    {"im_54.jpg", {"sun", nullptr}},               // the Sun: GoTo, anchor
    {"im_200.jpg", {"variable", nullptr}},         // this variable star to the centre
    {"im_247.jpg", {"close", nullptr}},            // close the Mira check
    {"im_259.jpg", {"globe", nullptr}},            // web pages
    {"im_278.jpg", {"news", nullptr}},             // news of the day
    {"im_271.jpg", {"chart", nullptr}},            // chart generator
    {"im_280.jpg", {"diary", nullptr}},            // diary
    {"im_279.jpg", {"office", nullptr}},           // office
    {"im_277.jpg", {"calendar", nullptr}},         // office: dates
    {"im_273.jpg", {"dictionary", "Słownik"}},     // astronomical dictionary, a row of the GoTo panel
    {"im_276.jpg", {"cardfile", nullptr}},         // card files
    {"upside-down.jpg", {"upsidedown", nullptr}},  // map turned by 180 degrees
    {"im_260.jpg", {"roll", nullptr}},             // roll the panel up or down
    // the navigation panel's time and view commands
    {"sunR.jpg", {"sunrise", nullptr}}, {"sunT.jpg", {"suntransit", nullptr}}, {"sunSet.jpg", {"sunset", nullptr}},
    {"moonR.jpg", {"moonrise", nullptr}}, {"moonTransit.jpg", {"moontransit", nullptr}},
    {"moonSet.jpg", {"moonset", nullptr}},
    {"im_265.jpg", {nullptr, "-1d"}}, {"im_266.jpg", {nullptr, "-1h"}}, {"im_269.jpg", {nullptr, "-5m"}},
    {"im_268.jpg", {nullptr, "+5m"}}, {"im_267.jpg", {nullptr, "+1h"}}, {"im_264.jpg", {nullptr, "+1d"}},
    {"im_270.jpg", {"clock", nullptr}},            // now
    {"minus_t.jpg", {"stepback", nullptr}}, {"plus_t.jpg", {"stepfwd", nullptr}},
    {"0h.jpg", {nullptr, "0h"}}, {"0UT.jpg", {nullptr, "0UT"}},
    {"N.jpg", {nullptr, "N"}}, {"S.jpg", {nullptr, "S"}}, {"W.jpg", {nullptr, "W"}}, {"E.jpg", {nullptr, "E"}},
    {"plus.jpg", {nullptr, "+"}}, {"minus.jpg", {nullptr, "−"}},
    {"baza.jpg", {"base", nullptr}},
    {"w_lewo.jpg", {"left", nullptr}}, {"w_prawo.jpg", {"right", nullptr}},
    {"w_gore.jpg", {"up", nullptr}}, {"w_dol.jpg", {"down", nullptr}},
    // the command bar's icons: the date fields from the clock, the map drawn again, Jupiter's
    // and Saturn's moons
    {"im_8.jpg", {"calendar", nullptr}}, {"im_9.jpg", {"refresh", nullptr}},
    {"im_39.jpg", {"jupmoons", nullptr}}, {"im_40.jpg", {"satmoons", nullptr}},
    // the sky-mode switch
    {"im_99.jpg", {"nightsky", nullptr}}, {"im_99a.jpg", {"realsky", nullptr}},
};

QString FileName(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

// The symbols drawn across the whole of a wide button.
const std::set<std::string> wide = {"sunrise", "suntransit", "sunset", "moonrise", "moontransit", "moonset",
                                    "upsidedown", "stepback", "stepfwd"};

// A plain button: dark ground, a thin dim frame, the symbol and the text.
void DrawButton(QPainter& p, int w, int h, const TLook& look) {
    p.fillRect(0, 0, w, h, Ground);
    p.setPen(QPen(Frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    p.setPen(QPen(Ink, std::max(1.0, h / 14.0)));
    const bool symbol = look.symbol && *look.symbol;
    const QString text = look.text ? QString::fromUtf8(look.text) : QString();
    const double side = std::min(w, h) - 4;
    if (w >= 120 && !text.isEmpty() && symbol) {
        // A layer bar: the symbol at the left, the caption beside it.
        DrawSymbol(p, look.symbol, QRectF(3, 2, side, side));
        p.setPen(TextInk);
        DrawText(p, text, QRectF(side + 8, 0, w - side - 10, h), h * 0.72, true);
        return;
    }
    if (w >= 120 && !symbol && h >= 20 && text.size() <= 3) {
        // A menu entry with a short word for its symbol.
        p.setPen(TextInk);
        DrawText(p, text, QRectF(2, 1, side + 4, side), h * 0.6, true);
        return;
    }
    if (w >= 120 && symbol) {
        // A menu entry: the symbol in the leftmost square; the window writes the caption.
        DrawSymbol(p, look.symbol, QRectF(3, 2, side, side));
        return;
    }
    if (symbol && !text.isEmpty()) {
        DrawSymbol(p, look.symbol, QRectF(2, 2, side, side));
        p.setPen(TextInk);
        DrawText(p, text, QRectF(side + 2, 0, w - side - 4, h), h * 0.6, true);
        return;
    }
    if (symbol && wide.count(look.symbol)) {
        // Symbols of several parts side by side take the whole width.
        DrawSymbol(p, look.symbol, QRectF(2, 2, w - 4, h - 4));
        return;
    }
    if (symbol) {
        DrawSymbol(p, look.symbol, QRectF((w - side) / 2.0, 2, side, side));
        return;
    }
    p.setPen(TextInk);
    const bool glyph = text.size() == 1 && text[0].unicode() > 0x2000;
    DrawText(p, text, QRectF(1, 0, w - 2, h), h * (glyph ? 0.9 : 0.66), !glyph,
             glyph ? "DejaVu Sans" : "Liberation Sans");
}

// The navigation picture: zoom out and in above y 45, then north, up, south / left, base,
// right / west, down, east in cells 30 pixels wide and high.
void DrawNavigation(QPainter& p, int w, int h, bool day) {
    const QColor ground = day ? QColor(216, 216, 216) : Ground;
    const QColor ink = day ? QColor(40, 40, 40) : Ink;
    const QColor line = day ? QColor(150, 150, 150) : Frame;
    p.fillRect(0, 0, w, h, ground);
    p.setPen(QPen(line, 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.drawLine(QPointF(45, 0), QPointF(45, 45));
    p.drawLine(QPointF(0, 45.5), QPointF(w, 45.5));
    for (int y : {76, 106}) p.drawLine(QPointF(0, y + 0.5), QPointF(w, y + 0.5));
    for (int x : {30, 60}) p.drawLine(QPointF(x + 0.5, 46), QPointF(x + 0.5, h));
    p.setPen(QPen(ink, 2));
    DrawSymbol(p, "zoomout", QRectF(5, 5, 35, 35));
    DrawSymbol(p, "zoomin", QRectF(49, 5, 35, 35));
    const char* cells[3][3] = {{"N", "up", "S"}, {"left", "base", "right"}, {"W", "down", "E"}};
    const int tops[3] = {46, 77, 107};
    const int lefts[3] = {0, 31, 61};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QRectF box(lefts[c] + 3, tops[r] + 3, 23, 23);
            if (!DrawSymbol(p, cells[r][c], box)) DrawText(p, cells[r][c], box, 18);
        }
}

// A wheel of the date counter: a dark cylinder with the digit in the middle.
void DrawDigit(QPainter& p, int w, int h, int digit) {
    QLinearGradient shade(0, 0, 0, h);
    shade.setColorAt(0, QColor(0, 0, 0));
    shade.setColorAt(0.5, QColor(34, 10, 10));
    shade.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(0, 0, w, h, shade);
    p.setPen(QPen(Frame, 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.drawLine(QPointF(1, 8.5), QPointF(w - 1, 8.5));
    p.drawLine(QPointF(1, h - 8.5), QPointF(w - 1, h - 8.5));
    p.setPen(TextInk);
    DrawText(p, QString::number(digit), QRectF(0, 8, w, h - 16), 36, true, "DejaVu Sans Mono");
}

// A heading with a word and a symbol at its left.
void DrawHeading(QPainter& p, int w, int h, const char* symbol, const QString& words) {
    p.fillRect(0, 0, w, h, Ground);
    p.setPen(QPen(Frame, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
    p.setPen(QPen(Ink, 1.5));
    const double side = h - 6;
    if (symbol) DrawSymbol(p, symbol, QRectF(4, 3, side, side));
    p.setPen(TextInk);
    DrawText(p, words, QRectF(symbol ? side + 8 : 2, 0, w - (symbol ? side + 12 : 4), h), h * 0.55);
}

// The decorative strip shown by day: a band of constellation figures between two rules.
void DrawStrip(QPainter& p, int w, int h) {
    p.fillRect(0, 0, w, h, QColor(20, 8, 8));
    p.setPen(QPen(Frame, 2));
    p.drawLine(QPointF(0, 6), QPointF(w, 6));
    p.drawLine(QPointF(0, h - 6), QPointF(w, h - 6));
    const char* motifs[] = {"constellation", "star", "asterism", "moon", "figure", "sun", "planets", "comet"};
    p.setPen(QPen(DimInk, 1.5));
    for (int k = 0; k * 62 + 8 < w; ++k) DrawSymbol(p, motifs[k % 8], QRectF(8 + k * 62, 14, 46, 46));
}

QImage Draw(const appearance::TPictureFile& f, std::string& error) {
    QImage image(f.width, f.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QString name = FileName(f.file);
    if (name.startsWith("navi_")) DrawNavigation(p, f.width, f.height, name == "navi_day.png");
    else if (name.startsWith("cyf_")) DrawDigit(p, f.width, f.height, name.mid(4, 1).toInt());
    else if (name == "teraz.png") DrawHeading(p, f.width, f.height, nullptr, "TERAZ");
    else if (name == "now.png") DrawHeading(p, f.width, f.height, nullptr, "NOW");
    else if (name == "ustaw.png") DrawHeading(p, f.width, f.height, nullptr, "USTAW");
    else if (name == "set.png") DrawHeading(p, f.width, f.height, nullptr, "SET");
    else if (name == "goto_pol.jpg") DrawHeading(p, f.width, f.height, "goto", "PANEL GoTo");
    else if (name == "goto_eng.jpg") DrawHeading(p, f.width, f.height, "goto", "GoTo PANEL");
    else if (name == "szlaczek_1000_75.png") DrawStrip(p, f.width, f.height);
    else if (name == "mini_foto.jpg") {
        DrawHeading(p, f.width, f.height, nullptr, "");
        DrawSymbol(p, "galaxyphoto", QRectF(6, 6, f.width - 12, f.height - 12));
    }
    else if (name == "unreal_sky.jpg") DrawButton(p, f.width, f.height, {"nightsky", nullptr});
    else {
        const auto look = kLooks.find(name.toStdString());
        if (look == kLooks.end()) {
            error = "no drawing for " + f.file;
            return {};
        }
        TLook shown = look->second;
        // The English picture of a captioned one: the same symbol, the caption in English.
        if (QString::fromStdString(f.file).contains("/eng/"))
            for (const appearance::TCaptionedPicture& c : appearance::CaptionedPictures())
                if (name == c.file) shown.text = c.english;
        DrawButton(p, f.width, f.height, shown);
    }
    return image;
}

// The bytes of the file as written: JPEG at quality 92 or PNG, without any text chunks.
QByteArray Encode(const QImage& image, const QString& name) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool png = name.endsWith(".png");
    QImageWriter writer(&buffer, png ? "png" : "jpeg");
    if (!png) writer.setQuality(92);
    writer.write(image);
    return bytes;
}

QImage Decode(const QByteArray& bytes, const QString& name) {
    QImage image = QImage::fromData(bytes, name.endsWith(".png") ? "PNG" : "JPEG");
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool check = args.contains("--check");
    QString folder;
    for (int i = 1; i < args.size(); ++i)
        if (args[i] != "--check") folder = args[i];
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: velmora_draw_buttons [--check] PROGRAM_FOLDER\n");
        return 2;
    }
    int differences = 0, written = 0;
    for (const appearance::TPictureFile& f : appearance::ProjectPictures()) {
        std::string error;
        const QImage image = Draw(f, error);
        if (image.isNull()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        const QString path = QDir(folder).filePath(QString::fromStdString(f.file).remove(0, 2));
        const QByteArray bytes = Encode(image, path);
        if (check) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::printf("missing: %s\n", qPrintable(path));
                ++differences;
                continue;
            }
            if (Decode(file.readAll(), path) != Decode(bytes, path)) {
                std::printf("differs: %s\n", qPrintable(path));
                ++differences;
            }
            continue;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 2;
        }
        ++written;
    }
    if (check) {
        std::printf("%zu pictures checked, %d differ\n", appearance::ProjectPictures().size(), differences);
        return differences ? 1 : 0;
    }
    std::printf("%d pictures written\n", written);
    return 0;
}
