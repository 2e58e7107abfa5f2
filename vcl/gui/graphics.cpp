#include "vcl/gui/graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QThread>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "vcl/gui/detail.h"
#include "vcl/gui/kept_texts.h"
#include "vcl/gui/pixel_memory.h"
#include "vcl/gui/forms.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/night_palette.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace vcl {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// MulDiv as the original platform rounds it (halves away from zero).
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    const long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return static_cast<int>(q);
}

// Coordinates beyond this are clipped by the layer before Qt sees them.
constexpr int kSafe = 1 << 15;

bool Huge(int v) { return v > kSafe || v < -kSafe; }

// Liang-Barsky clipping of a segment to [xmin, xmax] x [ymin, ymax].
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                 double ymax) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0) {
                if (t > t1) return false;
                if (t > t0) t0 = t;
            } else {
                if (t < t0) return false;
                if (t < t1) t1 = t;
            }
        }
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    const double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
    x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
    return true;
}

// A line of a 2-pixel pen with round ends between whole-pixel points covers the pixels
// whose centres lie within one pixel of the segment: filled row by row here, it gives the
// pixels Qt's stroke gives (up to centres a few hundredths of a pixel from that distance)
// at a small part of the cost. A segment of no length draws nothing, as Qt's does not.
void FillRoundLine2(QImage& image, double ax, double ay, double bx, double by, QRgb rgb) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    if (l2 == 0) return;
    const double l = std::sqrt(l2);
    const int w = image.width(), h = image.height();
    const int yFirst = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - 1.5)));
    const int yLast = std::min(h - 1, static_cast<int>(std::ceil(std::max(ay, by) + 0.5)));
    uchar* bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    for (int y = yFirst; y <= yLast; ++y) {
        const double cy = y + 0.5;
        // The row's centres within reach: the two end disks and the band along the segment.
        double lo = INFINITY, hi = -INFINITY;
        for (const auto& [px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double e = cy - py, q = 1 - e * e;
            if (q < 0) continue;
            const double half = std::sqrt(q);
            lo = std::min(lo, px - half);
            hi = std::max(hi, px + half);
        }
        const double e = cy - ay;
        double bandLo = -INFINITY, bandHi = INFINITY;
        if (dy != 0) {
            const double x1 = ax + (e * dx - l) / dy, x2 = ax + (e * dx + l) / dy;
            bandLo = std::min(x1, x2), bandHi = std::max(x1, x2);
        } else if (std::fabs(e) > 1) {
            bandLo = 1, bandHi = 0;
        }
        if (dx != 0) {
            const double t1 = ax - e * dy / dx, t2 = ax + (l2 - e * dy) / dx;
            bandLo = std::max(bandLo, std::min(t1, t2));
            bandHi = std::min(bandHi, std::max(t1, t2));
        } else if (e * dy < 0 || e * dy > l2) {
            bandLo = 1, bandHi = 0;
        }
        if (bandLo <= bandHi) lo = std::min(lo, bandLo), hi = std::max(hi, bandHi);
        if (lo > hi) continue;
        const int xa = std::max(0, static_cast<int>(std::ceil(lo - 0.5)));
        const int xb = std::min(w - 1, static_cast<int>(std::floor(hi - 0.5)));
        auto* row = reinterpret_cast<QRgb*>(bits + y * bpl);
        for (int x = xa; x <= xb; ++x) row[x] = rgb;
    }
}

// Sutherland-Hodgman clipping of a polygon to a rectangle.
std::vector<QPointF> ClipPolygon(const std::vector<QPointF>& in, double xmin, double ymin, double xmax,
                                 double ymax) {
    std::vector<QPointF> poly = in, out;
    for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
        out.clear();
        auto inside = [&](const QPointF& p) {
            switch (edge) {
                case 0: return p.x() >= xmin;
                case 1: return p.x() <= xmax;
                case 2: return p.y() >= ymin;
                default: return p.y() <= ymax;
            }
        };
        auto cross = [&](const QPointF& a, const QPointF& b) {
            double t;
            switch (edge) {
                case 0: t = (xmin - a.x()) / (b.x() - a.x()); break;
                case 1: t = (xmax - a.x()) / (b.x() - a.x()); break;
                case 2: t = (ymin - a.y()) / (b.y() - a.y()); break;
                default: t = (ymax - a.y()) / (b.y() - a.y()); break;
            }
            return QPointF(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y()));
        };
        for (size_t i = 0; i < poly.size(); ++i) {
            const QPointF& cur = poly[i];
            const QPointF& prev = poly[(i + poly.size() - 1) % poly.size()];
            const bool ci = inside(cur), pi = inside(prev);
            if (ci) {
                if (!pi) out.push_back(cross(prev, cur));
                out.push_back(cur);
            } else if (pi) {
                out.push_back(cross(prev, cur));
            }
        }
        poly.swap(out);
    }
    return poly;
}

// Points of an ellipse (or of the arc from a0 to a0 + span, parametric radians).
std::vector<QPointF> EllipsePoints(double cx, double cy, double rx, double ry, double a0, double span) {
    const double perimeter = 2 * M_PI * std::max(rx, ry) * std::abs(span) / (2 * M_PI);
    const int n = static_cast<int>(std::clamp(perimeter / 2.0, 16.0, 8192.0));
    std::vector<QPointF> pts;
    pts.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + span * i / n;
        pts.emplace_back(cx + rx * std::cos(a), cy - ry * std::sin(a));
    }
    return pts;
}

Qt::BrushStyle QtBrushStyle(TBrushStyle s) {
    switch (s) {
        case bsClear: return Qt::NoBrush;
        case bsHorizontal: return Qt::HorPattern;
        case bsVertical: return Qt::VerPattern;
        case bsFDiagonal: return Qt::FDiagPattern;
        case bsBDiagonal: return Qt::BDiagPattern;
        case bsCross: return Qt::CrossPattern;
        case bsDiagCross: return Qt::DiagCrossPattern;
        default: return Qt::SolidPattern;
    }
}

Qt::PenStyle QtPenStyle(TPenStyle s) {
    switch (s) {
        case psDash: return Qt::DashLine;
        case psDot: return Qt::DotLine;
        case psDashDot: return Qt::DashDotLine;
        case psDashDotDot: return Qt::DashDotDotLine;
        case psClear: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------
std::string MappedFontFamily(std::string_view name) {
    const std::string n = Lower(name);
    if (n.empty() || n == "tahoma" || n == "arial" || n == "ms sans serif" || n == "microsoft sans serif" ||
        n == "ms shell dlg" || n == "ms shell dlg 2" || n == "segoe ui" || n == "helvetica" || n == "system" ||
        n == "arial narrow" || n == "default")
        return "Liberation Sans";
    if (n == "verdana" || n == "symbol") return "DejaVu Sans";
    if (n == "courier new" || n == "courier" || n == "lucida console" || n == "consolas" || n == "fixedsys" ||
        n == "terminal")
        return "Liberation Mono";
    if (n == "times new roman" || n == "times" || n == "georgia" || n == "ms serif") return "Liberation Serif";
    return std::string(name);
}

namespace {
bool boxedText = false;
bool textsThroughPainter = false;

// The boxed text's width: one cell a character (UTF-8 continuation bytes are no characters).
int BoxedWidth(const TFont& font, std::string_view text) {
    int characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters * ((font.Height() * 3 + 4) / 5);
}
}  // namespace

void SetBoxedText(bool on) { boxedText = on; }
void SetTextsThroughPainter(bool on) { textsThroughPainter = on; }

namespace {
std::vector<TDrawnText>* drawnTexts = nullptr;

double Linear(unsigned channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor colour) {
    const uint32_t bgr = static_cast<uint32_t>(ColorToRGB(colour));
    return 0.2126 * Linear(bgr & 0xFF) + 0.7152 * Linear((bgr >> 8) & 0xFF) + 0.0722 * Linear((bgr >> 16) & 0xFF);
}

// The colour `t` of the way from `from` to `to` (0 to 1), channel by channel.
TColor Mixed(TColor from, TColor to, double t) {
    const uint32_t a = static_cast<uint32_t>(from), b = static_cast<uint32_t>(to);
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return static_cast<TColor>(out);
}
}  // namespace

void RecordDrawnTexts(std::vector<TDrawnText>* into) { drawnTexts = into; }

double LuminanceContrast(TColor a, TColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor LegibleInk(TColor ink, TColor ground, double least) {
    ink = ColorToRGB(ink);
    ground = ColorToRGB(ground);
    if (LuminanceContrast(ink, ground) >= least) return ink;
    const double lg = RelativeLuminance(ground);
    // Towards whichever of black and white stands out more from the ground (on any ground one
    // of them reaches 4.5:1).
    const TColor end = (lg + 0.05) / 0.05 >= 1.05 / (lg + 0.05) ? static_cast<TColor>(0x000000)
                                                               : static_cast<TColor>(0xFFFFFF);
    // The least mix that reaches the contrast, to 1/64 of the way.
    int low = 0, high = 64;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (LuminanceContrast(Mixed(ink, end, mid / 64.0), ground) >= least) high = mid;
        else low = mid + 1;
    }
    return Mixed(ink, end, high / 64.0);
}

std::string SymbolToGreek(std::string_view text) {
    // The letters A..Z and a..z of the Symbol encoding.
    static const char* const upper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                          "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    static const char* const lower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                          "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            out += upper[c - 'A'];
        else if (c >= 'a' && c <= 'z')
            out += lower[c - 'a'];
        else
            out += c;
    }
    return out;
}

// ---------------------------------------------------------------------------------
TFont::TFont() = default;
TFont::TFont(const TFont& other)
    : TGraphicsObject(), name_(other.name_), pixelHeight_(other.pixelHeight_), color_(other.color_), style_(other.style_),
      symbol_(other.symbol_) {}
TFont& TFont::operator=(const TFont& other) {
    Assign(other);
    return *this;
}
TFont::~TFont() = default;

void TFont::SetName(std::string_view name) {
    if (name_ == name) return;
    name_ = std::string(name);
    symbol_ = Lower(name_) == "symbol";
    Changed();
}

int TFont::Size() const { return MulDiv(pixelHeight_, 72, 96); }
void TFont::SetSize(int points) { SetHeight(MulDiv(std::abs(points), 96, 72)); }

void TFont::SetHeight(int pixels) { Update(pixelHeight_, std::abs(pixels)); }

void TFont::SetColor(TColor color) { Update(color_, color); }
void TFont::SetStyle(TFontStyles style) { Update(style_, style); }

void TFont::Assign(const TFont& other) {
    if (*this == other) return;
    name_ = other.name_;
    symbol_ = other.symbol_;
    pixelHeight_ = other.pixelHeight_;
    color_ = other.color_;
    style_ = other.style_;
    Changed();
}

bool TFont::operator==(const TFont& o) const {
    return name_ == o.name_ && pixelHeight_ == o.pixelHeight_ && color_ == o.color_ && style_ == o.style_;
}

QFont TFont::ToQFont() const {
    QFont f(QString::fromStdString(MappedFontFamily(name_)));
    f.setPixelSize(std::max(1, pixelHeight_));
    f.setBold(style_ & fsBold);
    f.setItalic(style_ & fsItalic);
    f.setUnderline(style_ & fsUnderline);
    f.setStrikeOut(style_ & fsStrikeOut);
    return f;
}

// ---------------------------------------------------------------------------------
void TPen::SetColor(TColor color) { Update(color_, color); }
void TPen::SetWidth(int width) { Update(width_, width); }
void TPen::SetStyle(TPenStyle style) { Update(style_, style); }
void TPen::Assign(const TPen& o) {
    if (color_ == o.color_ && width_ == o.width_ && style_ == o.style_) return;
    color_ = o.color_, width_ = o.width_, style_ = o.style_;
    Changed();
}

void TBrush::SetColor(TColor color) {
    if (color_ == color && style_ != bsClear) return;
    color_ = color;
    if (style_ == bsClear) style_ = bsSolid;
    Changed();
}
void TBrush::SetStyle(TBrushStyle style) { Update(style_, style); }
void TBrush::Assign(const TBrush& o) {
    if (color_ == o.color_ && style_ == o.style_) return;
    color_ = o.color_, style_ = o.style_;
    Changed();
}

// ---------------------------------------------------------------------------------
TCanvas::TCanvas(detail::CanvasTarget* target) : target_(target) {}

TCanvas::~TCanvas() { Release(); }

QImage* TCanvas::Image() const { return target_->CanvasImage(); }

void TCanvas::Release() {
    if (painter_ && painter_->isActive()) painter_->end();
    active_ = nullptr;
}

bool TCanvas::Begin() {
    if (active_) return true;
    QImage* img = target_->CanvasImage();
    if (!img || img->isNull()) return false;
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(img)) return false;
    active_ = img;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    penVersion_ = brushVersion_ = fontVersion_ = 0;
    appliedFont_ = 0;
    textPen_ = false;
    target_->CanvasDrawn();
    return true;
}

namespace detail {
struct TKeptFont {
    QFont Font;
    std::unique_ptr<QFontMetrics> Metrics;
    int Ascent = 0, Height = 0;
    uint32_t Number = 0;  // from 1, one for every font made
};
}  // namespace detail

namespace {

// The coverage of one glyph as the painter writes it (0 to 255 a pixel, rows of Width bytes),
// and the place of its top-left pixel from the pixel the glyph's position falls in.
struct TGlyphCover {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<uint8_t> Cover;
};

// A glyph of a kept text: the size of its coverage and its top-left pixel from the text's
// cell corner; in a text's Written bytes each one is followed by its coverage.
struct TPlacedGlyph {
    int16_t X, Y;
    uint16_t Width, Height;
};

// A text shaped in one font: its glyphs placed on a line whose top is at 0, the line's
// ascent and its width. The map writes the same labels at every redraw, so the shaping
// (the costly part of writing a text) is kept; drawing the kept glyphs gives the pixels
// the line itself would draw.
//
// Most texts are also kept as the coverage of their glyphs, each where the painter puts it,
// and written by the canvas itself: the same pixels as the painter's (the same coverage, the
// same blend, glyph after glyph in the same order), without the painter's work for every
// glyph of every text. That holds for a text whose glyph positions lie on the painter's grid
// of 1/64 pixel, so that moving the text by whole pixels moves every glyph by them, and whose
// faces blend as checked when each face is first used (see DrawsAsThePainter).
struct TShapedText {
    QList<QGlyphRun> Runs;
    qreal Ascent = 0;
    int Width = 0;
    bool Direct = false;
    // The glyphs in the order the painter draws them, each placed and with its coverage, in
    // one block (a text is written from one place in memory, not from a place a glyph).
    std::vector<uint8_t> Written;
    // The least pixel a glyph position falls in, from the cell corner: the canvas writes the
    // text itself only where no glyph position is negative (the painter's grid is its own there).
    int BaseLeft = 0, BaseTop = 0;
    // The pixels the glyphs cover, from the cell corner: left, top, right and bottom (past the end).
    int InkLeft = 0, InkTop = 0, InkRight = 0, InkBottom = 0;
};

// A kept text: its font (number and Symbol mapping), its bytes and its shape.
struct TKeptText {
    uint64_t Font = 0;
    std::string Text;
    TShapedText Shaped;
    uint32_t Written = 0;  // the redraw (ForgetUnwrittenTexts) it was last written in
};

uint64_t TextHash(uint64_t fontKey, std::string_view text) {
    return std::hash<std::string_view>{}(text) ^ (fontKey * 0x9E3779B97F4A7C15ULL);
}

// The texts are found through a table of their hashes, open (a slot taken is passed to the
// next): a text written again is found in a slot and its entry, without making a string of
// its bytes and without following a chain of entries.
struct TTextSlot {
    uint64_t Hash = 0;
    TKeptText* Text = nullptr;
};

// A glyph's coverage is found by its face, its index and where in its pixel (in 64ths) it lies.
struct TGlyphKey {
    uint32_t Face, Glyph;
    int Fx, Fy;
    bool operator==(const TGlyphKey&) const = default;
};
struct TGlyphKeyHash {
    size_t operator()(const TGlyphKey& k) const {
        return std::hash<uint64_t>{}((uint64_t{k.Face} << 44) ^ (uint64_t{k.Glyph} << 12) ^
                                     static_cast<uint64_t>(k.Fx << 6 | k.Fy));
    }
};

// A face the texts of a font are drawn in (the font's own or a fallback for some letters) and
// whether the canvas writes its glyphs itself: not known before its first text is checked.
struct TFace {
    uint32_t Number = 0;
    enum { Unchecked, Written, Painted } Way = Unchecked;
};

// The fonts and shaped texts of this thread, kept while the application that made them
// runs: their glyphs belong to its fonts, so when it ends they are let go (a later
// application starts afresh). Fonts are found by what they are made of; a text by its
// font's number and its bytes.
struct TKept {
    std::map<std::tuple<std::string, int, TFontStyles>, std::shared_ptr<const detail::TKeptFont>> Fonts;
    std::vector<std::unique_ptr<TKeptText>> Texts;
    std::vector<TTextSlot> Slots;  // a power of two, at most half taken
    std::unordered_map<TGlyphKey, std::unique_ptr<const TGlyphCover>, TGlyphKeyHash> Covers;
    std::map<std::string, TFace> Faces;
    QImage Probe;  // where glyphs are drawn alone to read their coverage
    uint32_t Frame = 0;  // redraws counted by ForgetUnwrittenTexts
};

TKept& Kept() {
    thread_local TKept kept;
    thread_local uint32_t keptFor = 0;
    static std::atomic<uint32_t> applications{1};
    static QCoreApplication* registered = nullptr;
    if (QCoreApplication::instance() != registered && QThread::currentThread() == qApp->thread()) {
        registered = QCoreApplication::instance();
        qAddPostRoutine([] {
            Kept() = TKept{};
            ++applications;
            registered = nullptr;
        });
    }
    if (keptFor != applications) {
        kept = TKept{};
        keptFor = applications;
    }
    return kept;
}

std::shared_ptr<const detail::TKeptFont> KeptFont(const TFont& font) {
    TKept& kept = Kept();
    auto& entry = kept.Fonts[{font.Name(), font.Height(), font.Style()}];
    if (!entry) {
        static std::atomic<uint32_t> made{0};
        auto f = std::make_shared<detail::TKeptFont>();
        f->Font = font.ToQFont();
        const QFontMetrics metrics(f->Font);
        f->Metrics = std::make_unique<QFontMetrics>(metrics);
        f->Ascent = metrics.ascent();
        f->Height = metrics.height();
        f->Number = ++made;
        entry = std::move(f);
    }
    return entry;
}

// The painter's product of a colour channel and a coverage, both 0 to 255, for the four
// channels of a pixel at once: x * a / 255 rounded as the painter rounds it.
inline uint32_t ChannelsTimes(uint32_t x, uint32_t a) {
    uint64_t t = ((uint64_t{x} | (uint64_t{x} << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return static_cast<uint32_t>(t) | static_cast<uint32_t>(t >> 24);
}

// An opaque ink laid over a pixel with a coverage, as the painter blends a glyph: the ink by
// the coverage plus the pixel by what the coverage leaves. A coverage of 255 gives the ink, 0
// the pixel.
inline uint32_t Inked(uint32_t pixel, uint32_t ink, uint32_t cover) {
    return ChannelsTimes(ink, cover) + ChannelsTimes(pixel, 255 - cover);
}

#if defined(__SSE2__) && defined(__x86_64__)
#define VELMORA_WIDE_INK 1
// Eight pixels at a time where the processor has 256-bit integer arithmetic: the same
// products and sums as below, each channel in 16 bits. Returns the pixels done.
__attribute__((target("avx2"))) inline __m256i TimesWide(__m256i x, __m256i a) {
    __m256i t = _mm256_mullo_epi16(x, a);
    t = _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(t, 8);
}
__attribute__((target("avx2"))) int InkRowWide(uint32_t* pixels, const uint8_t* cover, int n, uint32_t ink) {
    const __m256i full = _mm256_set1_epi16(0xff);
    const __m256i ink16 = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(ink)));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, cover + i, 8);
        if (eight == 0) continue;
        __m128i a = _mm_cvtsi64_si128(static_cast<long long>(eight));
        a = _mm_unpacklo_epi8(a, a);
        const __m256i aLow = _mm256_cvtepu8_epi16(_mm_unpacklo_epi16(a, a));
        const __m256i aHigh = _mm256_cvtepu8_epi16(_mm_unpackhi_epi16(a, a));
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i dLow = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(d));
        const __m256i dHigh = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(d, 1));
        const __m256i low = _mm256_add_epi16(TimesWide(ink16, aLow), TimesWide(dLow, _mm256_sub_epi16(full, aLow)));
        const __m256i high = _mm256_add_epi16(TimesWide(ink16, aHigh), TimesWide(dHigh, _mm256_sub_epi16(full, aHigh)));
        // The pack works within halves: pixels 0-1, 4-5, 2-3, 6-7 put back in order.
        _mm256_storeu_si256(at, _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8));
    }
    return i;
}
#endif

// One row of a glyph's coverage blended into a row of pixels.
void InkRow(uint32_t* pixels, const uint8_t* cover, int n, uint32_t ink) {
    int i = 0;
#if defined(VELMORA_WIDE_INK)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && n >= 8) i = InkRowWide(pixels, cover, n, ink);
#endif
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits: the same products and sums.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(0xff);
    const __m128i ink16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink)), zero);
    auto times = [&](__m128i x, __m128i a) {
        __m128i t = _mm_mullo_epi16(x, a);
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
        return _mm_srli_epi16(t, 8);
    };
    for (; i + 4 <= n; i += 4) {
        uint32_t four;
        std::memcpy(&four, cover + i, 4);
        if (four == 0) continue;
        __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
        a = _mm_unpacklo_epi8(a, a);
        a = _mm_unpacklo_epi16(a, a);
        const __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
        __m128i* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = _mm_add_epi16(times(ink16, aLow), times(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow)));
        const __m128i high = _mm_add_epi16(times(ink16, aHigh), times(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHigh)));
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i)
        if (cover[i] != 0) pixels[i] = Inked(pixels[i], ink, cover[i]);
}

// A kept text's glyphs written at (x, y) (the cell corner) in an opaque ink into a 32-bit
// picture, each clipped to it.
void WriteGlyphs(QImage& image, const TShapedText& text, int x, int y, uint32_t ink) {
    const int w = image.width(), h = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // The rows the text covers are asked for at once: a label's pixels lie on a dozen rows
    // far apart in memory, each read before it is blended.
    const int inkLeft = std::max(0, x + text.InkLeft), inkRight = std::min(w, x + text.InkRight);
    if (inkLeft < inkRight)
        for (int row = std::max(0, y + text.InkTop), end = std::min(h, y + text.InkBottom); row < end; ++row) {
            const uchar* from = bits + row * stride + inkLeft * 4;
            const uchar* to = bits + row * stride + (inkRight - 1) * 4;
            for (const uchar* at = from; at <= to; at += 64) __builtin_prefetch(at, 1);
            __builtin_prefetch(to, 1);
        }
    const uint8_t* at = text.Written.data();
    const uint8_t* const end = at + text.Written.size();
    while (at < end) {
        TPlacedGlyph g;
        std::memcpy(&g, at, sizeof g);
        const uint8_t* cover = at + sizeof g;
        at = cover + static_cast<size_t>(g.Width) * g.Height;
        const int left = x + g.X, top = y + g.Y;
        const int x0 = std::max(0, left), x1 = std::min(w, left + g.Width);
        const int y0 = std::max(0, top), y1 = std::min(h, top + g.Height);
        if (x0 >= x1 || y0 >= y1) continue;
        for (int row = y0; row < y1; ++row)
            InkRow(reinterpret_cast<uint32_t*>(bits + row * stride) + x0,
                   cover + static_cast<size_t>(row - top) * g.Width + (x0 - left), x1 - x0, ink);
    }
}

// Where a glyph's position falls: its pixel and the 64ths within it (false off the 1/64 grid).
bool OnGrid(qreal position, int& pixel, int& sixtyFourths) {
    const qreal units = position * 64;
    if (!(std::abs(units) < (1 << 24)) || units != std::floor(units)) return false;
    const int u = static_cast<int>(units);
    pixel = u >= 0 ? u / 64 : -((63 - u) / 64);
    sixtyFourths = u - pixel * 64;
    return true;
}

// A glyph's coverage, read once: the glyph is drawn alone in white on black, where each
// pixel's grey is the coverage the painter blends with. Null when it cannot be read so
// (a glyph drawn in colour, or larger than the probe).
const TGlyphCover* GlyphCover(TKept& kept, QPainter& probe, uint32_t face, const QRawFont& raw, quint32 glyph, int fx,
                              int fy) {
    const TGlyphKey key{face, glyph, fx, fy};
    if (const auto found = kept.Covers.find(key); found != kept.Covers.end()) return found->second.get();
    const QRectF box = raw.boundingRect(glyph);
    constexpr int Margin = 4;
    const int left = static_cast<int>(std::floor(box.left())) - Margin;
    const int top = static_cast<int>(std::floor(box.top())) - Margin;
    const int width = static_cast<int>(std::ceil(box.right())) + Margin + 1 - left;
    const int height = static_cast<int>(std::ceil(box.bottom())) + Margin + 1 - top;
    QImage& image = kept.Probe;
    if (width > image.width() || height > image.height() || width <= 0 || height <= 0) return nullptr;
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    for (int row = 0; row < height; ++row) std::fill_n(reinterpret_cast<uint32_t*>(bits + row * stride), width, 0xff000000u);
    QGlyphRun alone;
    alone.setRawFont(raw);
    alone.setGlyphIndexes({glyph});
    alone.setPositions({QPointF(-left + fx / 64.0, -top + fy / 64.0)});
    probe.drawGlyphRun(QPointF(0, 0), alone);
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const uint32_t*>(bits + row * stride);
        for (int col = 0; col < width; ++col) {
            const uint32_t p = line[col] & 0xffffff;
            if (p == 0) continue;
            if (p != (p & 0xff) * 0x010101) return nullptr;  // not a grey: not one coverage for all channels
            x0 = std::min(x0, col), x1 = std::max(x1, col);
            y0 = std::min(y0, row), y1 = std::max(y1, row);
        }
    }
    auto cover = std::make_unique<TGlyphCover>();
    if (x1 >= 0) {
        if (x0 == 0 || y0 == 0 || x1 == width - 1 || y1 == height - 1) return nullptr;  // ink beyond the probed box
        cover->Left = x0 + left;
        cover->Top = y0 + top;
        cover->Width = x1 - x0 + 1;
        cover->Height = y1 - y0 + 1;
        cover->Cover.resize(static_cast<size_t>(cover->Width) * cover->Height);
        for (int row = 0; row < cover->Height; ++row) {
            const auto* line = reinterpret_cast<const uint32_t*>(bits + (row + y0) * stride) + x0;
            for (int col = 0; col < cover->Width; ++col) cover->Cover[static_cast<size_t>(row) * cover->Width + col] = line[col] & 0xff;
        }
    }
    return kept.Covers.emplace(key, std::move(cover)).first->second.get();
}

// Whether the canvas's own writing of a text gives what the painter draws: both write it on
// a ground of many colours, in two inks, and the pictures are compared pixel for pixel.
bool DrawsAsThePainter(const TShapedText& text, const detail::TKeptFont& font) {
    const int pad = font.Height + 8;
    const int w = text.Width + 2 * pad, h = font.Height + 2 * pad;
    for (const uint32_t ink : {0xff2a9fd6u, 0xffe0d040u}) {
        QImage painted(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                painted.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 13 + y * 71 + 60) & 255, (x * 5 + y * 29 + 140) & 255));
        QImage written = painted.copy();
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setPen(QColor(ink));
            const QPointF origin(pad, pad + font.Ascent - text.Ascent);
            for (const QGlyphRun& run : text.Runs) p.drawGlyphRun(origin, run);
        }
        WriteGlyphs(written, text, pad, pad, ink);
        if (painted != written) return false;
    }
    return true;
}

// A text's glyphs (as kept in TShapedText::Written) joined into one coverage over the box they
// cover, when no pixel is covered by two of them: each pixel is then blended once, with the
// coverage of its one glyph, as the painter blends it glyph after glyph, and a text is written
// in whole rows. Where glyphs meet on a pixel they stay apart, blended in turn.
std::vector<uint8_t> JoinedCoverage(const std::vector<uint8_t>& glyphs, int left, int top, int right, int bottom) {
    const int width = right - left, height = bottom - top;
    if (glyphs.empty() || width > UINT16_MAX || height > UINT16_MAX) return glyphs;
    std::vector<uint8_t> joined(sizeof(TPlacedGlyph) + static_cast<size_t>(width) * height, 0);
    const TPlacedGlyph whole{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<uint16_t>(width),
                             static_cast<uint16_t>(height)};
    std::memcpy(joined.data(), &whole, sizeof whole);
    uint8_t* const cover = joined.data() + sizeof whole;
    for (size_t at = 0; at < glyphs.size();) {
        TPlacedGlyph g;
        std::memcpy(&g, glyphs.data() + at, sizeof g);
        const uint8_t* from = glyphs.data() + at + sizeof g;
        at += sizeof g + static_cast<size_t>(g.Width) * g.Height;
        for (int row = 0; row < g.Height; ++row)
            for (int col = 0; col < g.Width; ++col) {
                const uint8_t c = from[row * g.Width + col];
                if (c == 0) continue;
                uint8_t& to = cover[static_cast<size_t>(g.Y - top + row) * width + (g.X - left + col)];
                if (to != 0) return glyphs;
                to = c;
            }
    }
    return joined;
}

// Keeps a shaped text's glyphs as coverage, when every glyph can be so written (see TShapedText).
void KeepCoverage(TKept& kept, const detail::TKeptFont& font, TShapedText& text) {
    if (text.Runs.isEmpty()) return;
    const int probeSide = 8 * font.Height + 64;
    if (kept.Probe.width() < probeSide || kept.Probe.height() < probeSide) {
        if (probeSide > 2048) return;
        kept.Probe = QImage(probeSide, probeSide, QImage::Format_RGB32);
    }
    QPainter probe(&kept.Probe);
    probe.setRenderHint(QPainter::Antialiasing, false);
    probe.setRenderHint(QPainter::TextAntialiasing, true);
    probe.setPen(QColor(255, 255, 255));
    const qreal lineTop = font.Ascent - text.Ascent;
    std::vector<TFace*> faces;
    std::vector<uint8_t> written;
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    int baseLeft = 0, baseTop = 0;
    bool first = true;
    for (const QGlyphRun& run : text.Runs) {
        if (run.underline() || run.overline() || run.strikeOut()) return;
        const QRawFont raw = run.rawFont();
        const std::string name = std::to_string(font.Number) + '/' + raw.familyName().toStdString() + '/' +
                                 raw.styleName().toStdString() + '/' + std::to_string(raw.pixelSize()) + '/' +
                                 std::to_string(raw.weight()) + '/' + std::to_string(static_cast<int>(raw.style()));
        TFace& face = kept.Faces[name];
        if (face.Number == 0) face.Number = static_cast<uint32_t>(kept.Faces.size());
        if (face.Way == TFace::Painted) return;
        faces.push_back(&face);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size() && g < positions.size(); ++g) {
            int px, fx, py, fy;
            if (!OnGrid(positions[g].x(), px, fx) || !OnGrid(positions[g].y() + lineTop, py, fy)) return;
            baseLeft = first ? px : std::min(baseLeft, px);
            baseTop = first ? py : std::min(baseTop, py);
            first = false;
            const TGlyphCover* cover = GlyphCover(kept, probe, face.Number, raw, indexes[g], fx, fy);
            if (!cover) return;
            if (cover->Width == 0) continue;
            const int gx = px + cover->Left, gy = py + cover->Top;
            if (gx < INT16_MIN || gx > INT16_MAX || gy < INT16_MIN || gy > INT16_MAX || cover->Width > UINT16_MAX ||
                cover->Height > UINT16_MAX)
                return;
            const bool none = written.empty();
            inkLeft = none ? gx : std::min(inkLeft, gx);
            inkTop = none ? gy : std::min(inkTop, gy);
            inkRight = none ? gx + cover->Width : std::max(inkRight, gx + cover->Width);
            inkBottom = none ? gy + cover->Height : std::max(inkBottom, gy + cover->Height);
            const TPlacedGlyph placed{static_cast<int16_t>(gx), static_cast<int16_t>(gy),
                                      static_cast<uint16_t>(cover->Width), static_cast<uint16_t>(cover->Height)};
            const auto* bytes = reinterpret_cast<const uint8_t*>(&placed);
            written.insert(written.end(), bytes, bytes + sizeof placed);
            written.insert(written.end(), cover->Cover.begin(), cover->Cover.end());
        }
    }
    probe.end();
    text.Written = JoinedCoverage(written, inkLeft, inkTop, inkRight, inkBottom);
    text.InkLeft = inkLeft, text.InkTop = inkTop, text.InkRight = inkRight, text.InkBottom = inkBottom;
    text.BaseLeft = baseLeft;
    text.BaseTop = baseTop;
    bool unchecked = false;
    for (const TFace* face : faces) unchecked = unchecked || face->Way == TFace::Unchecked;
    if (unchecked) {
        const bool same = DrawsAsThePainter(text, font);
        for (TFace* face : faces)
            if (face->Way == TFace::Unchecked) face->Way = same ? TFace::Written : TFace::Painted;
        if (!same) {
            text.Written = {};
            return;
        }
    }
    text.Direct = true;
}

const TShapedText& ShapedText(const detail::TKeptFont& font, bool symbol, std::string_view text) {
    TKept& kept = Kept();
    constexpr size_t MostKept = 20000, MostCovers = 60000;
    const uint64_t fontKey = uint64_t{font.Number} << 1 | (symbol ? 1 : 0);
    const uint64_t hash = TextHash(fontKey, text);
    if (!kept.Slots.empty()) {
        const size_t mask = kept.Slots.size() - 1;
        for (size_t i = hash & mask; kept.Slots[i].Text; i = (i + 1) & mask) {
            const TTextSlot& slot = kept.Slots[i];
            if (slot.Hash == hash && slot.Text->Font == fontKey && slot.Text->Text == text) {
                slot.Text->Written = kept.Frame;
                return slot.Text->Shaped;
            }
        }
    }
    // Texts hold their glyphs' coverage: both are let go together.
    if (kept.Texts.size() >= MostKept || kept.Covers.size() >= MostCovers) {
        kept.Texts.clear();
        kept.Slots.clear();
        if (kept.Covers.size() >= MostCovers) kept.Covers.clear();
    }
    if (kept.Slots.size() < 2 * (kept.Texts.size() + 1)) {
        std::vector<TTextSlot> table(std::max<size_t>(1024, kept.Slots.size() * 2));
        const size_t mask = table.size() - 1;
        for (const TTextSlot& slot : kept.Slots) {
            if (!slot.Text) continue;
            size_t i = slot.Hash & mask;
            while (table[i].Text) i = (i + 1) & mask;
            table[i] = slot;
        }
        kept.Slots = std::move(table);
    }
    const QString s = symbol ? detail::ToQ(SymbolToGreek(text)) : detail::ToQ(text);
    TShapedText shaped;
    QTextLayout layout(s, font.Font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        shaped.Runs = line.glyphRuns();
        shaped.Ascent = line.ascent();
        shaped.Width = qRound(line.horizontalAdvance());
        // Glyphs without ink (the blanks that pad many labels) are left out of plain runs:
        // they draw nothing, but cost as much to draw as a letter.
        for (QGlyphRun& run : shaped.Runs) {
            if (run.underline() || run.overline() || run.strikeOut()) continue;
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            QList<quint32> inkGlyphs;
            QList<QPointF> inkPositions;
            for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                if (raw.boundingRect(glyphs[g]).isEmpty()) continue;
                inkGlyphs.push_back(glyphs[g]);
                inkPositions.push_back(positions[g]);
            }
            if (inkGlyphs.size() == glyphs.size()) continue;
            run.setGlyphIndexes(inkGlyphs);
            run.setPositions(inkPositions);
        }
        KeepCoverage(kept, font, shaped);
    }
    auto entry = std::make_unique<TKeptText>();
    entry->Font = fontKey;
    entry->Text = std::string(text);
    entry->Shaped = std::move(shaped);
    entry->Written = kept.Frame;
    const size_t mask = kept.Slots.size() - 1;
    size_t i = hash & mask;
    while (kept.Slots[i].Text) i = (i + 1) & mask;
    kept.Slots[i] = {hash, entry.get()};
    kept.Texts.push_back(std::move(entry));
    return kept.Texts.back()->Shaped;
}

}  // namespace

void ForgetUnwrittenTexts(uint32_t frames) {
    TKept& kept = Kept();
    ++kept.Frame;
    const size_t before = kept.Texts.size();
    std::erase_if(kept.Texts, [&](const auto& text) { return kept.Frame - text->Written > frames; });
    if (kept.Texts.size() == before || kept.Slots.empty()) return;
    // The table of hashes is made again from the texts kept (it is at most half full already).
    std::fill(kept.Slots.begin(), kept.Slots.end(), TTextSlot{});
    const size_t mask = kept.Slots.size() - 1;
    for (const auto& text : kept.Texts) {
        const uint64_t hash = TextHash(text->Font, text->Text);
        size_t i = hash & mask;
        while (kept.Slots[i].Text) i = (i + 1) & mask;
        kept.Slots[i] = {hash, text.get()};
    }
}

size_t KeptTextCount() { return Kept().Texts.size(); }

void TCanvas::UpdateMetrics() const {
    if (metricsVersion_ == Font.Version() && font_) return;
    auto* self = const_cast<TCanvas*>(this);
    self->metricsVersion_ = Font.Version();
    // A change of colour alone keeps the font.
    if (font_ && fontName_ == Font.Name() && fontPixels_ == Font.Height() && fontStyle_ == Font.Style()) return;
    self->fontName_ = Font.Name();
    self->fontPixels_ = Font.Height();
    self->fontStyle_ = Font.Style();
    self->font_ = KeptFont(Font);
}

bool TCanvas::NightColours() const { return !trueColours_ && DisplayPalette().Night; }

TColor TCanvas::Shown(TColor colour) const {
    return NightColours() ? static_cast<TColor>(NightShadeFor(static_cast<uint32_t>(ColorToRGB(colour)) & 0xFFFFFF))
                          : colour;
}

TColor TCanvas::ShownAsGround(TColor colour) const {
    return NightColours() ? static_cast<TColor>(NightGroundFor(static_cast<uint32_t>(ColorToRGB(colour)) & 0xFFFFFF))
                          : colour;
}

QBrush TCanvas::TextGround() const {
    if (!NightColours()) return painter_->brush();
    return QBrush(detail::ToQColor(ShownAsGround(Brush.Color())));
}

void TCanvas::FollowDisplayMode() {
    const bool night = NightColours();
    if (night == nightApplied_) return;
    nightApplied_ = night;
    penVersion_ = brushVersion_ = 0;
    textPen_ = false;
}

void TCanvas::ApplyShapeState() {
    FollowDisplayMode();
    if (penVersion_ != Pen.Version() || textPen_) {
        penVersion_ = Pen.Version();
        textPen_ = false;
        penClear_ = Pen.Style() == psClear;
        penWidth_ = std::max(1, Pen.Width());
        if (penClear_) {
            painter_->setPen(Qt::NoPen);
        } else {
            QPen pen(detail::ToQColor(Shown(Pen.Color())));
            pen.setWidth(penWidth_);
            if (penWidth_ > 1) {
                // Wide lines are solid with round ends and joins.
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
            } else {
                pen.setStyle(QtPenStyle(Pen.Style()));
                pen.setCapStyle(Qt::FlatCap);
            }
            painter_->setPen(pen);
        }
    }
    ApplyBrush();
}

void TCanvas::ApplyBrush() {
    FollowDisplayMode();
    if (brushVersion_ == Brush.Version()) return;
    brushVersion_ = Brush.Version();
    brushClear_ = Brush.Style() == bsClear;
    if (brushClear_)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(QBrush(detail::ToQColor(Shown(Brush.Color())), QtBrushStyle(Brush.Style())));
}

void TCanvas::ApplyTextState(TColor ink) {
    FollowDisplayMode();
    UpdateMetrics();
    if (fontVersion_ != Font.Version()) {
        fontVersion_ = Font.Version();
        if (appliedFont_ != font_->Number) {
            painter_->setFont(font_->Font);
            appliedFont_ = font_->Number;
        }
        textPen_ = false;
    }
    if (!textPen_ || textInk_ != ink) {
        painter_->setPen(detail::ToQColor(ink));
        textPen_ = true;
        textInk_ = ink;
    }
    ApplyBrush();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = {x, y};
    LineSegment(from.X, from.Y, x, y);
}

// A 1-pixel solid line covers its start point and leaves out its end point; wider
// lines have round ends.
void TCanvas::LineSegment(int x1, int y1, int x2, int y2) {
    if (!Begin()) return;
    ApplyShapeState();
    if (penClear_) return;
    const int w = active_->width(), h = active_->height();
    if (penWidth_ == 1 && Pen.Style() != psDash && Pen.Style() != psDot && Pen.Style() != psDashDot &&
        Pen.Style() != psDashDotDot) {
        if (x1 == x2 && y1 == y2) return;
        double fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
        if (Huge(x1) || Huge(y1) || Huge(x2) || Huge(y2)) {
            if (!ClipSegment(fx1, fy1, fx2, fy2, -4, -4, w + 4, h + 4)) return;
        }
        int ax = static_cast<int>(std::lround(fx1)), ay = static_cast<int>(std::lround(fy1));
        const int bx = static_cast<int>(std::lround(fx2)), by = static_cast<int>(std::lround(fy2));
        // Bresenham from (ax, ay) up to, not including, (bx, by).
        const QRgb rgb = detail::ToQRgb(Shown(Pen.Color()));
        const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
        const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
        int err = dx + dy;
        const int bpl = static_cast<int>(active_->bytesPerLine());
        uchar* bits = active_->bits();
        if ((ax < 0 && bx < 0) || (ax >= w && bx >= w) || (ay < 0 && by < 0) || (ay >= h && by >= h)) return;
        while (ax != bx || ay != by) {
            if (ax >= 0 && ay >= 0 && ax < w && ay < h) reinterpret_cast<QRgb*>(bits + ay * bpl)[ax] = rgb;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                ax += sx;
            }
            if (e2 <= dx) {
                err += dx;
                ay += sy;
            }
        }
        return;
    }
    double fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
    const double m = penWidth_ + 4;
    if (Huge(x1) || Huge(y1) || Huge(x2) || Huge(y2)) {
        if (!ClipSegment(fx1, fy1, fx2, fy2, -m, -m, w + m, h + m)) return;
    }
    if (PlainRoundLine2()) {
        FillRoundLine2(*active_, fx1, fy1, fx2, fy2, detail::ToQRgb(Shown(Pen.Color())));
        return;
    }
    painter_->drawLine(QPointF(fx1, fy1), QPointF(fx2, fy2));
}

// Whether pixels may be written straight into the picture: no antialiasing, clipping or
// transformation, plain painting, a 32-bit picture.
bool TCanvas::PlainPixels() const {
    if (painter_->testRenderHint(QPainter::Antialiasing) || painter_->hasClipping() ||
        !painter_->transform().isIdentity() || painter_->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QImage::Format f = active_->format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// Whether a wide line may be filled straight into the picture: a 2-pixel pen, plain pixels.
bool TCanvas::PlainRoundLine2() const { return penWidth_ == 2 && PlainPixels(); }

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!Begin()) return;
    ApplyShapeState();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int w = active_->width(), h = active_->height();
    if (x1 >= w + 1 || y1 >= h + 1 || x2 < 0 || y2 < 0) return;
    // Clamping keeps every visible pixel and Qt away from huge coordinates.
    const int lo = -penWidth_ - 2;
    x1 = std::max(x1, lo), y1 = std::max(y1, lo);
    x2 = std::min(x2, w + penWidth_ + 2), y2 = std::min(y2, h + penWidth_ + 2);
    if (penClear_) {
        // Without a pen the filled area is one pixel smaller to the right and bottom.
        if (!brushClear_ && x2 - x1 > 1 && y2 - y1 > 1)
            painter_->fillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), painter_->brush());
        return;
    }
    if (penWidth_ == 1) {
        // An outline of a solid pen without a fill: its four edges written straight in.
        if (brushClear_ && Pen.Style() == psSolid && x2 - x1 > 1 && y2 - y1 > 1 && PlainPixels()) {
            const QRgb rgb = detail::ToQRgb(Shown(Pen.Color()));
            const int left = x1, right = x2 - 1, top = y1, bottom = y2 - 1;
            uchar* bits = active_->bits();
            const qsizetype bpl = active_->bytesPerLine();
            auto row = [&](int y) {
                if (y < 0 || y >= h) return;
                auto* line = reinterpret_cast<QRgb*>(bits + y * bpl);
                for (int x = std::max(left, 0); x <= std::min(right, w - 1); ++x) line[x] = rgb;
            };
            auto column = [&](int x) {
                if (x < 0 || x >= w) return;
                for (int y = std::max(top, 0); y <= std::min(bottom, h - 1); ++y)
                    reinterpret_cast<QRgb*>(bits + y * bpl)[x] = rgb;
            };
            row(top), row(bottom), column(left), column(right);
            return;
        }
        painter_->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        return;
    }
    // A wide outline lies inside the bounds.
    const int pw = penWidth_;
    const QColor pc = detail::ToQColor(Shown(Pen.Color()));
    if (!brushClear_ && x2 - x1 > 2 * pw && y2 - y1 > 2 * pw)
        painter_->fillRect(QRect(x1 + pw, y1 + pw, x2 - x1 - 2 * pw, y2 - y1 - 2 * pw), painter_->brush());
    const int ww = x2 - x1, hh = y2 - y1;
    painter_->fillRect(QRect(x1, y1, ww, std::min(pw, hh)), pc);
    painter_->fillRect(QRect(x1, std::max(y1, y2 - pw), ww, std::min(pw, hh)), pc);
    painter_->fillRect(QRect(x1, y1, std::min(pw, ww), hh), pc);
    painter_->fillRect(QRect(std::max(x1, x2 - pw), y1, std::min(pw, ww), hh), pc);
}

void TCanvas::FillRect(const TRect& r) {
    if (!Begin()) return;
    ApplyShapeState();
    if (brushClear_) return;
    const int w = active_->width(), h = active_->height();
    const int x1 = std::max(std::min(r.Left, r.Right), -1), x2 = std::min(std::max(r.Left, r.Right), w + 1);
    const int y1 = std::max(std::min(r.Top, r.Bottom), -1), y2 = std::min(std::max(r.Top, r.Bottom), h + 1);
    if (x2 <= x1 || y2 <= y1) return;
    // By night a fill that could hold a word is a ground: dark, so that the night text reads on it.
    if (NightColours() && x2 - x1 >= kGroundWidth && y2 - y1 >= kGroundHeight) {
        painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1),
                           QBrush(detail::ToQColor(ShownAsGround(Brush.Color())), QtBrushStyle(Brush.Style())));
        return;
    }
    painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), painter_->brush());
}

void TCanvas::DrawPolygonClipped(std::span<const TPoint> points) {
    const int w = active_->width(), h = active_->height();
    const double m = penWidth_ + 4;
    std::vector<QPointF> in;
    in.reserve(points.size());
    for (const TPoint& p : points) in.emplace_back(p.X, p.Y);
    const auto out = ClipPolygon(in, -m, -m, w + m, h + m);
    if (out.size() >= 2) painter_->drawPolygon(out.data(), static_cast<int>(out.size()), Qt::OddEvenFill);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (!Begin()) return;
    ApplyShapeState();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int w = active_->width(), h = active_->height();
    const int m = penWidth_ + 2;
    if (x1 > w + m || y1 > h + m || x2 < -m || y2 < -m) return;
    if (Huge(x1) || Huge(y1) || Huge(x2) || Huge(y2)) {
        const double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
        const auto pts = EllipsePoints(cx, cy, (x2 - x1 - 1) / 2.0, (y2 - y1 - 1) / 2.0, 0, 2 * M_PI);
        std::vector<TPoint> ip;
        ip.reserve(pts.size());
        for (const auto& p : pts) ip.push_back({static_cast<int>(std::lround(std::clamp(p.x(), -1e9, 1e9))),
                                                static_cast<int>(std::lround(std::clamp(p.y(), -1e9, 1e9)))});
        DrawPolygonClipped(ip);
        return;
    }
    painter_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (points.empty() || !Begin()) return;
    ApplyShapeState();
    bool huge = false;
    for (const TPoint& p : points) huge = huge || Huge(p.X) || Huge(p.Y);
    if (huge) {
        DrawPolygonClipped(points);
        return;
    }
    static_assert(sizeof(TPoint) == sizeof(QPoint));
    painter_->drawPolygon(reinterpret_cast<const QPoint*>(points.data()), static_cast<int>(points.size()),
                          Qt::OddEvenFill);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    if (points.size() > 2 && Begin()) {
        ApplyShapeState();
        if (penClear_) return;
        bool huge = false;
        for (const TPoint& p : points) huge = huge || Huge(p.X) || Huge(p.Y);
        // A wide pen has round ends and joins: the stroke of the whole line covers what the
        // strokes of its segments cover.
        if (PlainRoundLine2()) {
            const QRgb rgb = detail::ToQRgb(Shown(Pen.Color()));
            const int w = active_->width(), h = active_->height();
            for (size_t i = 1; i < points.size(); ++i) {
                double x1 = points[i - 1].X, y1 = points[i - 1].Y, x2 = points[i].X, y2 = points[i].Y;
                if (std::max(x1, x2) < -2 || std::min(x1, x2) > w + 2 || std::max(y1, y2) < -2 || std::min(y1, y2) > h + 2)
                    continue;
                if (huge && !ClipSegment(x1, y1, x2, y2, -6, -6, w + 6, h + 6)) continue;
                FillRoundLine2(*active_, x1, y1, x2, y2, rgb);
            }
            return;
        }
        if (penWidth_ > 1 && !huge) {
            static_assert(sizeof(TPoint) == sizeof(QPoint));
            painter_->drawPolyline(reinterpret_cast<const QPoint*>(points.data()), static_cast<int>(points.size()));
            return;
        }
    }
    for (size_t i = 1; i < points.size(); ++i)
        LineSegment(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (!Begin()) return;
    ApplyShapeState();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
    const double rx = std::max(0.5, (x2 - x1 - 1) / 2.0), ry = std::max(0.5, (y2 - y1 - 1) / 2.0);
    // Parametric angles of the two radials, counter-clockwise.
    const double a3 = std::atan2(-(y3 - cy) / ry, (x3 - cx) / rx);
    const double a4 = std::atan2(-(y4 - cy) / ry, (x4 - cx) / rx);
    double span = a4 - a3;
    while (span <= 0) span += 2 * M_PI;
    auto pts = EllipsePoints(cx, cy, rx, ry, a3, span);
    pts.emplace_back(cx, cy);
    const int w = active_->width(), h = active_->height();
    const double m = penWidth_ + 4;
    const auto clipped = ClipPolygon(pts, -m, -m, w + m, h + m);
    if (clipped.size() >= 2) painter_->drawPolygon(clipped.data(), static_cast<int>(clipped.size()));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
    if (!Begin()) return;
    ApplyShapeState();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (Huge(x1) || Huge(y1) || Huge(x2) || Huge(y2)) {
        Rectangle(x1, y1, x2, y2);
        return;
    }
    painter_->drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), rx / 2.0, ry / 2.0);
}

TColor TCanvas::Pixel(int x, int y) const {
    const QImage* img = target_->CanvasImage();
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height()) return -1;
    const QRgb p = img->pixel(x, y);
    if (img->hasAlphaChannel() && qAlpha(p) == 0) return ColorToRGB(target_->CanvasBackground());
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (!Begin()) return;
    if (x < 0 || y < 0 || x >= active_->width() || y >= active_->height()) return;
    reinterpret_cast<QRgb*>(active_->scanLine(y))[x] = detail::ToQRgb(Shown(color));
}

void TCanvas::SetPixels(std::span<const TPoint> points, TColor color) {
    if (points.empty() || !Begin()) return;
    const int w = active_->width(), h = active_->height();
    const QRgb rgb = detail::ToQRgb(Shown(color));
    uchar* bits = active_->bits();
    const qsizetype bpl = active_->bytesPerLine();
    for (const TPoint& p : points)
        if (p.X >= 0 && p.Y >= 0 && p.X < w && p.Y < h) reinterpret_cast<QRgb*>(bits + p.Y * bpl)[p.X] = rgb;
}


void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (!Begin()) {
        penPos_ = {x + TextWidth(text), y};
        return;
    }
    UpdateMetrics();
    const TShapedText* shaped = boxedText ? nullptr : &ShapedText(*font_, Font.IsSymbol(), text);
    const int width = shaped ? shaped->Width : BoxedWidth(Font, text);
    const int height = shaped ? font_->Height : Font.Height();
    // The colour drawn: the font's, or one that reads on the ground under the text.
    TColor ink = Font.Color();
    if (readableTexts_) ink = LegibleInk(ink, Brush.Style() == bsClear ? GroundUnder(QRect(x, y, width, height)) : Brush.Color());
    if (NightColours()) ink = static_cast<TColor>(NightTextFor(static_cast<uint32_t>(ColorToRGB(ink)) & 0xFFFFFF));
    penPos_ = {x + width, y};
    if (drawnTexts) {
        const TColor ground = Brush.Style() == bsClear ? GroundUnder(QRect(x, y, width, height))
                                                       : ColorToRGB(ShownAsGround(Brush.Color()));
        const bool seen = !(QRect(x, y, width, height) & active_->rect()).isEmpty();
        drawnTexts->push_back({std::string(text), {x, y, x + width, y + height}, ColorToRGB(ink), ground, seen});
    }
    ApplyBrush();
    if (!shaped) {
        ApplyTextState(ink);
        if (!brushClear_) painter_->fillRect(QRect(x, y, width, height), TextGround());
        painter_->fillRect(QRect(x, y + height / 2, width, 1), detail::ToQColor(ink));
        return;
    }
    const int w = active_->width(), h = active_->height();
    if (x > w || y > h || y + height < 0 || x + width < 0) return;
    if (!brushClear_) painter_->fillRect(QRect(x, y, width, height), TextGround());
    if (shaped->Direct && !textsThroughPainter && x + shaped->BaseLeft >= 0 && y + shaped->BaseTop >= 0 &&
        active_->format() == QImage::Format_RGB32) {
        WriteGlyphs(*active_, *shaped, x, y, detail::ToQRgb(ink));
        return;
    }
    // The painter's font and pen are set only for the texts it draws.
    ApplyTextState(ink);
    const QPointF origin(x, y + font_->Ascent - shaped->Ascent);
    for (const QGlyphRun& run : shaped->Runs) painter_->drawGlyphRun(origin, run);
}

// The colour most of a text's cell shows before the text is drawn, from every other pixel of
// it (white when the cell lies outside the picture: the text is not seen there).
TColor TCanvas::GroundUnder(const QRect& cell) const {
    const QRect area = cell & active_->rect();
    if (area.isEmpty()) return clWhite;
    std::map<QRgb, int> seen;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) ++seen[active_->pixel(x, y) & 0xFFFFFF];
    const QRgb most =
        std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    return static_cast<TColor>(qRed(most) | qGreen(most) << 8 | qBlue(most) << 16);
}

int TCanvas::TextWidth(std::string_view text) const {
    if (boxedText) return BoxedWidth(Font, text);
    UpdateMetrics();
    const QString s = Font.IsSymbol() ? detail::ToQ(SymbolToGreek(text)) : detail::ToQ(text);
    return font_->Metrics->horizontalAdvance(s);
}

int TCanvas::TextHeight(std::string_view) const {
    if (boxedText) return Font.Height();
    UpdateMetrics();
    return font_->Height;
}

namespace {

// Whether a pixel keeps to the night palette (fully transparent ones show nothing).
inline bool NightPixel(QRgb p) {
    // The common cases first, on the pixel's bits alone: a red of the palette (no green, no
    // blue) or a fully transparent pixel.
    if ((p & 0xFFFFu) == 0 || (p >> 24) == 0) return true;
    return InNightPalette(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
}

// The first pixel of a line from `x` on that leaves the night palette (`width` if none).
inline int FirstDayPixel(const QRgb* line, int x, int width) {
    for (; x < width; ++x)
        if (!NightPixel(line[x])) break;
    return x;
}

}  // namespace

const QImage& TCanvas::ShownSource(const QImage& source, QImage& holder) const {
    if (!NightColours() || source.isNull()) return source;
    const bool direct = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    const QImage& plain = direct ? source : (holder = source.convertToFormat(QImage::Format_ARGB32));
    // The whole map passes here at every redraw: the sizes are taken once, not per pixel.
    const int width = plain.width(), height = plain.height();
    int y = 0, x = 0;
    for (; y < height; ++y) {
        x = FirstDayPixel(reinterpret_cast<const QRgb*>(plain.constScanLine(y)), 0, width);
        if (x < width) break;
    }
    if (y == height) return plain;
    if (direct) holder = source.copy();
    for (; y < height; ++y, x = 0) {
        auto* line = reinterpret_cast<QRgb*>(holder.scanLine(y));
        for (x = FirstDayPixel(line, x, width); x < width; x = FirstDayPixel(line, x + 1, width)) {
            const QRgb p = line[x];
            const uint32_t v = NightShadeFor(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
            line[x] = qRgba(v & 0xFF, 0, 0, qAlpha(p));
        }
    }
    return holder;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    const QImage& src = bitmap.Image();  // closes the source's painter (ours too, if it is this bitmap)
    if (!Begin()) return;
    QImage holder;
    const QImage& shown = ShownSource(src, holder);
    if (&shown == active_) {
        const QImage copy = src.copy();
        painter_->drawImage(QPoint(x, y), copy);
        return;
    }
    painter_->drawImage(QPoint(x, y), shown);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap) {
    if (bitmap.Empty() || dest.Width() == 0 || dest.Height() == 0) return;
    const QImage& src = bitmap.Image();
    if (!Begin()) return;
    QImage holder;
    const QImage& shown = ShownSource(src, holder);
    if (&shown == active_) {
        const QImage copy = src.copy();
        painter_->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), copy);
        return;
    }
    painter_->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), shown);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
    if (&source != this) source.Release();
    QImage* src = source.target_->CanvasImage();
    if (!src || src->isNull() || !Begin()) return;
    const QRect d(dest.Left, dest.Top, dest.Width(), dest.Height());
    const QRect s(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
    if (src == active_) {
        QImage holder;
        const QImage part = src->copy(s);
        painter_->drawImage(d, ShownSource(part, holder));
        return;
    }
    QImage holder;
    const QImage part = NightColours() ? src->copy(s) : QImage();
    if (!part.isNull()) {
        painter_->drawImage(d, ShownSource(part, holder));
        return;
    }
    painter_->drawImage(d, *src, s);
}

TRect TCanvas::ClipRect() const {
    const QImage* img = target_->CanvasImage();
    if (!img) return {};
    return {0, 0, img->width(), img->height()};
}

// ---------------------------------------------------------------------------------
TBitmap::TBitmap() : image_(std::make_unique<QImage>()), canvas_(this) {}
TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }
TBitmap::~TBitmap() { canvas_.Release(); }

QImage* TBitmap::CanvasImage() { return image_.get(); }
void TBitmap::CanvasDrawn() {
    if (onChange_) onChange_();
}
void TBitmap::Changed() {
    if (onChange_) onChange_();
}

int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }
bool TBitmap::Empty() const { return image_->isNull(); }

void TBitmap::SetSize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height()) return;
    canvas_.Release();
    if (width == 0 || height == 0) {
        *image_ = QImage();
        Changed();
        return;
    }
    QImage next = NewBitmapImage(width, height);
    next.fill(Qt::white);
    if (!image_->isNull()) {
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, *image_);
    }
    *image_ = std::move(next);
    Changed();
}

void TBitmap::SetSizeFilled(int width, int height, TColor colour) {
    width = std::max(0, width);
    height = std::max(0, height);
    canvas_.Release();
    if (width == 0 || height == 0) {
        *image_ = QImage();
    } else {
        if (width != Width() || height != Height()) *image_ = NewBitmapImage(width, height);
        image_->fill(detail::ToQRgb(colour));
    }
    Changed();
}

QImage TBitmap::NewBitmapImage(int width, int height) {
    QImage image = detail::NewImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw EInOutError("Not enough memory for a bitmap of " + std::to_string(width) + " x " +
                          std::to_string(height) + " pixels");
    return image;
}

const QImage& TBitmap::Image() const {
    const_cast<TCanvas&>(canvas_).Release();
    return *image_;
}

void TBitmap::SetImage(const QImage& image) {
    canvas_.Release();
    if (image.isNull())
        *image_ = QImage();
    else
        *image_ = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                 : QImage::Format_RGB32);
    Changed();
}

void TBitmap::Assign(const TBitmap& other) {
    if (&other == this) return;
    SetImage(other.Image().copy());
}

void TBitmap::Clear() { SetImage(QImage()); }

void TBitmap::LoadFromFile(std::string_view name) {
    const std::filesystem::path path = ResolveName(name);
    std::string ext = Lower(path.extension().string());
    const char* format = nullptr;
    const char* kind = nullptr;  // as the messages name it
    if (ext == ".bmp") format = "bmp", kind = "BMP";
    else if (ext == ".jpg" || ext == ".jpeg") format = "jpeg", kind = "JPEG";
    else if (ext == ".png") format = "png", kind = "PNG";
    else throw EInOutError("Unknown picture file extension: " + std::string(name));
    if (const std::string why = NotAFileReason(path, name); !why.empty()) throw EInOutError(why);
    QImageReader reader(QString::fromStdString(path.string()), format);
    reader.setDecideFormatFromContent(false);
    QImage img = reader.read();
    if (img.isNull()) {
        // A file that is there but does not decode is damaged (or another kind of file).
        if (reader.error() != QImageReader::DeviceError)
            throw EInOutError("Cannot read picture " + std::string(name) + ": the file is damaged or is not a " + kind +
                              " picture");
        throw EInOutError("Cannot read picture " + std::string(name) + ": " + reader.errorString().toStdString());
    }
    SetImage(img);
}

std::string TBitmap::BmpBytes() {
    const QImage& img = Image();
    const int w = img.width(), h = img.height();
    const int row = (w * 3 + 3) & ~3;
    const uint32_t imageSize = static_cast<uint32_t>(row) * static_cast<uint32_t>(h);
    const uint32_t fileSize = 54 + imageSize;
    std::string out(fileSize, '\0');
    auto put16 = [&](size_t at, uint32_t v) {
        out[at] = static_cast<char>(v & 0xFF);
        out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, fileSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));  // positive: rows bottom-up
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(h - 1 - y));
        char* dst = out.data() + 54 + static_cast<size_t>(y) * static_cast<size_t>(row);
        for (int x = 0; x < w; ++x) {
            QRgb p = line[x];
            if (img.hasAlphaChannel()) p = qUnpremultiply(p);
            dst[3 * x] = static_cast<char>(qBlue(p));
            dst[3 * x + 1] = static_cast<char>(qGreen(p));
            dst[3 * x + 2] = static_cast<char>(qRed(p));
        }
    }
    return out;
}

void TBitmap::SaveToFile(std::string_view name) {
    const std::filesystem::path path = ResolveName(name);
    std::error_code ec;
    if (!std::filesystem::is_directory(path.parent_path(), ec))
        throw EInOutError("Folder not found for file: " + std::string(name));
    WriteFileSafely(path, BmpBytes());
}

TPicture::TPicture() = default;

}  // namespace vcl
