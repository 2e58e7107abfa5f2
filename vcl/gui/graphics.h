// Drawing: fonts, pens, brushes, the canvas, bitmaps and pictures.
//
// Style of the whole GUI layer: scalar properties are a getter and a setter
// (`Width()` / `SetWidth(w)`); sub-objects are public members (`Canvas().Pen`,
// `Label1->Font`, `ListBox1->Items`); a canvas is reached through `Canvas()`, because
// images and forms create it on first use. Text is UTF-8 everywhere.
//
// Canvas rules the drawing code relies on:
//   - Pen, brush and font keep their state from one call to the next; each step sets only
//     what it names. Setting the brush colour turns a clear brush solid, so set the
//     style after the colour.
//   - Coordinates are pixels, x to the right, y downwards; everything outside the
//     bitmap is clipped away (any coordinates, also very large ones, are safe).
//   - Rectangle(x1, y1, x2, y2) and Ellipse(x1, y1, x2, y2) cover x1 <= x < x2 and
//     y1 <= y < y2: the right and bottom edges are left out. The outline is drawn with
//     the pen (a rectangle's outline inside those bounds), the inside filled with the
//     brush. With the pen style psClear the filled area is one pixel smaller to the
//     right and bottom, as on the original platform (callers add 1 to cover a whole
//     bitmap: Rectangle(0, 0, W + 1, H + 1)). A wide pen's ellipse outline is centred on
//     the ellipse. FillRect fills x1 <= x < x2, y1 <= y < y2 with the brush alone.
//   - LineTo draws with the pen from the pen position to the given point, which becomes
//     the new pen position. A 1-pixel line covers its start point and leaves out its end
//     point (a polyline of such segments leaves out only its last point); wider lines
//     have round ends. Pen width 0 draws as 1. Dash styles apply to 1-pixel pens.
//   - Polygon closes the outline and fills it (odd-even rule); Pie is a filled sector.
//   - Pixel(x, y) reads a pixel as 0x00BBGGRR (-1 outside); SetPixel writes one.
//   - TextOut(x, y, text) writes with the top-left corner of the text cell at (x, y), in
//     the font colour; with a solid brush the cell (TextWidth x TextHeight) is first
//     filled with the brush colour, with a clear brush the background shows through.
//     The pen position moves to (x + TextWidth(text), y).
//   - Font sizes are points at 96 pixels per inch (8 points = 11 pixels); Font.Height is
//     the character height in pixels. Font names are mapped to installed fonts: Tahoma,
//     Arial, Verdana, MS Sans Serif and the like to a sans (Liberation Sans, DejaVu Sans
//     for Verdana), Courier New and Courier to Liberation Mono, Times New Roman to
//     Liberation Serif, and "Symbol" shows Latin letters as the Greek letters of the
//     Symbol encoding (a -> alpha, b -> beta, g -> gamma, q -> theta, ...). Other names are
//     handed to the font system as they are.
//   - Draw puts a bitmap at (x, y) in its own size, StretchDraw scales it to a rectangle
//     (nearest pixel), CopyRect copies a rectangle of another canvas.
//   - Text is drawn smoothed (grey-level edges); shapes and lines are not.
//   - The canvas keeps one painter open while drawing (no cost per primitive); it closes
//     on its own when the bitmap is read whole, copied, resized, saved or shown.
// The cost, measured on a 1920 x 1080 bitmap: about 0.5 us per small ellipse, 0.1 us per
// 1-pixel line of 30 pixels, 2 us per 2-pixel line, 1 us per short TextOut of a text written
// before (the first writing of a text in a font costs more: it is shaped and its glyphs read).
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/gui/types.h"

class QBrush;
class QImage;
class QPainter;
class QString;
class QFont;
class QFontMetrics;
class QRect;

namespace vcl {

class TCanvas;
class TBitmap;

// ---------------------------------------------------------------------------------
// What fonts, pens and brushes share: a counter that changes with every change (the
// canvas re-applies what changed) and an owner notification (controls repaint; not for
// handlers).
class TGraphicsObject {
public:
    uint32_t Version() const { return version_; }
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

protected:
    void Changed() {
        ++version_;
        if (onChange_) onChange_();
    }
    // Sets a property; a change counts only when the value differs.
    template <class T>
    void Update(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }

private:
    uint32_t version_ = 1;
    std::function<void()> onChange_;
};

class TFont : public TGraphicsObject {
public:
    TFont();
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);  // copies name, size, colour and style (Assign)
    ~TFont();

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name);
    int Size() const;             // points (rounded from the pixel height)
    void SetSize(int points);
    int Height() const { return pixelHeight_; }  // character height in pixels
    void SetHeight(int pixels);   // a negative value (the original platform's form) is taken as its magnitude
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    void Assign(const TFont& other);
    bool operator==(const TFont& other) const;

    // For the layer: the font as Qt draws it (mapped family, pixel size, style) and
    // whether it is the Symbol font.
    QFont ToQFont() const;
    bool IsSymbol() const { return symbol_; }

private:
    std::string name_ = "Tahoma";
    int pixelHeight_ = 11;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    bool symbol_ = false;
};

// The family an installed font gives for a font name of the original platform.
std::string MappedFontFamily(std::string_view name);
// Latin letters of the Symbol encoding turned into the Greek letters they show.
std::string SymbolToGreek(std::string_view text);

// For pictures that must come out the same whatever fonts the machine has (the tests that
// compare a drawn map with a stored one): while on, every canvas measures a text as
// (Font.Height() * 3 + 4) / 5 pixels a character by Font.Height() and draws it as a line
// of one pixel across the middle of that box in the font colour, over the brush as usual.
void SetBoxedText(bool on);

// For the tests that compare the canvas's own writing of texts with the painter's: while on,
// every canvas has the painter draw each text, as it does where it cannot write a text itself.
void SetTextsThroughPainter(bool on);

// Contrast of two colours by relative luminance, 1 (the same) to 21 (black and white).
double LuminanceContrast(TColor a, TColor b);
// The colour a text takes to be read on a ground: the ink itself when its contrast with the
// ground is at least `least`, otherwise the ink mixed towards black or towards white (the
// one farther from the ground) just far enough to reach it.
TColor LegibleInk(TColor ink, TColor ground, double least = 4.5);

// A text a canvas drew: the text, its cell, the colour it was drawn in and the ground it was
// drawn on (the brush when it is solid, else the colour most of the cell showed before).
struct TDrawnText {
    std::string Text;
    TRect Cell;
    TColor Ink;
    TColor Ground = clWhite;
    bool Seen = true;  // false: the cell lies wholly outside the picture
};
// For the tests that read what a drawing wrote: while a list is given, every canvas adds each
// text it draws to it (nullptr stops the record).
void RecordDrawnTexts(std::vector<TDrawnText>* into);

class TPen : public TGraphicsObject {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    void Assign(const TPen& other);

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

class TBrush : public TGraphicsObject {
public:
    TColor Color() const { return color_; }
    // Also turns a clear brush solid.
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);
    void Assign(const TBrush& other);

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

namespace detail {
// A font made for the canvases, with its metrics and its number (kept in graphics.cpp).
struct TKeptFont;
// What a canvas draws on: an image owned by a bitmap or a form.
class CanvasTarget {
public:
    virtual ~CanvasTarget() = default;
    // The image to draw on (nullptr or empty: nothing is drawn).
    virtual QImage* CanvasImage() = 0;
    // Called once when drawing starts after the painter was closed (repaint a view).
    virtual void CanvasDrawn() {}
    // The colour of pixels not drawn yet (form canvases show the form colour there).
    virtual TColor CanvasBackground() const { return clWhite; }
};
}  // namespace detail

// ---------------------------------------------------------------------------------
class TCanvas {
public:
    explicit TCanvas(detail::CanvasTarget* target);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint p) { penPos_ = p; }

    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // The rectangle filled with the brush alone (no outline), x1 <= x < x2, y1 <= y < y2.
    void FillRect(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // Closed outline through the points, filled with the brush.
    void Polygon(std::span<const TPoint> points);
    void Polygon(std::initializer_list<TPoint> points) { Polygon(std::span(points.begin(), points.size())); }
    // Open line through the points (the pen position is not used nor changed): the same
    // pixels as a LineTo from each point to the next, a wide pen stroking it in one go.
    void Polyline(std::span<const TPoint> points);
    void Polyline(std::initializer_list<TPoint> points) { Polyline(std::span(points.begin(), points.size())); }
    // The sector of the ellipse inscribed in (x1, y1, x2, y2), counter-clockwise from the
    // radial through (x3, y3) to the radial through (x4, y4).
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Rectangle with corners rounded by ellipses of rx by ry pixels.
    void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry);

    // 0x00BBGGRR; outside the bitmap -1.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);  // outside the bitmap: ignored
    void SetPixels(std::span<const TPoint> points, TColor color);  // the same for each point

    void TextOut(int x, int y, std::string_view text);
    // Texts that must read: while on, a text whose font colour has less than 4.5:1 contrast
    // with the ground it is drawn on is drawn in LegibleInk's colour instead (the font keeps
    // its colour). The ground is the brush when the brush is solid, else the colour most of
    // the text's cell shows before it is drawn. Off (the start), texts take the font colour.
    void SetReadableTexts(bool on) { readableTexts_ = on; }
    bool ReadableTexts() const { return readableTexts_; }
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // A bitmap drawn at (x, y) in its own size, or stretched over the rectangle.
    void Draw(int x, int y, const TBitmap& bitmap);
    void StretchDraw(const TRect& dest, const TBitmap& bitmap);
    // Pixels of `source` inside `sourceRect` copied (stretched if sizes differ) to `dest`.
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

    // The drawing area (0, 0, width, height).
    TRect ClipRect() const;

    // By night every colour the canvas draws keeps to the night palette (texts in the night
    // text, grounds dark, lines, shapes and pictures in the night red at their brightness). A
    // canvas whose picture leaves the screen as it is drawn (a printable chart) keeps its true
    // colours when this is set.
    void SetTrueColours(bool on) { trueColours_ = on; }
    bool TrueColours() const { return trueColours_; }

    // For the layer: closes the painter so that the image may be read, copied or resized.
    void Release();
    QImage* Image() const;

private:
    bool Begin();
    void ApplyShapeState();
    bool PlainPixels() const;
    bool PlainRoundLine2() const;
    void ApplyTextState(TColor ink);
    bool NightColours() const;
    TColor Shown(TColor colour) const;
    TColor ShownAsGround(TColor colour) const;
    QBrush TextGround() const;
    void FollowDisplayMode();
    // The picture drawn as the mode shows it: itself, or by night with its pixels off the
    // palette taken into it (into `holder`).
    const QImage& ShownSource(const QImage& source, QImage& holder) const;
    static constexpr int kGroundWidth = 24, kGroundHeight = 16;
    TColor GroundUnder(const QRect& cell) const;
    void ApplyBrush();
    void LineSegment(int x1, int y1, int x2, int y2);
    void DrawPolygonClipped(std::span<const TPoint> points);

    detail::CanvasTarget* target_;
    std::unique_ptr<QPainter> painter_;
    QImage* active_ = nullptr;
    TPoint penPos_;
    uint32_t penVersion_ = 0, brushVersion_ = 0, fontVersion_ = 0;
    bool textPen_ = false;     // the painter's pen currently holds a text colour
    TColor textInk_ = 0;       // ... this one
    int penWidth_ = 1;         // effective pen width (0 drawn as 1)
    bool penClear_ = false;
    bool brushClear_ = false;
    bool readableTexts_ = false;
    bool trueColours_ = false;
    bool nightApplied_ = false;
    std::shared_ptr<const detail::TKeptFont> font_;
    uint32_t metricsVersion_ = 0;
    // What font_ was made of, and the number of the font the painter has.
    std::string fontName_;
    int fontPixels_ = 0;
    TFontStyles fontStyle_ = 0;
    uint32_t appliedFont_ = 0;
    void UpdateMetrics() const;
};

// ---------------------------------------------------------------------------------
// An off-screen picture with a canvas. A new bitmap is empty (0 x 0); pixels added by a
// resize are white and the old pixels keep their place.
class TBitmap : private detail::CanvasTarget {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    // The new area is white; the old picture stays in the top left corner.
    void SetSize(int width, int height);
    // The size with every pixel in the colour and the old picture dropped: what SetSize and a
    // solid fill of the whole bitmap give, with the pixels written once.
    void SetSizeFilled(int width, int height, TColor colour);
    bool Empty() const;

    TCanvas& Canvas() { return canvas_; }

    // BMP, JPEG or PNG chosen by the file extension; the name is a program-folder name
    // ("./FOTO/m31.jpg", "faza\\ks_elo_p_00.jpg"). A missing, unreadable or unknown file
    // raises EInOutError and leaves the bitmap as it was.
    void LoadFromFile(std::string_view name);
    // Saves as a 24-bit BMP (safely: a failure leaves an old file whole). A folder that
    // does not exist raises EInOutError.
    void SaveToFile(std::string_view name);
    // The 24-bit BMP bytes of the bitmap.
    std::string BmpBytes();

    void Assign(const TBitmap& other);
    void Clear();  // back to 0 x 0

    // For the layer and tests.
    const QImage& Image() const;
    void SetImage(const QImage& image);
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    QImage* CanvasImage() override;
    void CanvasDrawn() override;
    void Changed();
    // A new picture's image (raises EInOutError when there is no memory for it).
    static QImage NewBitmapImage(int width, int height);

    std::unique_ptr<QImage> image_;
    TCanvas canvas_;
    std::function<void()> onChange_;
};

// A picture of an image control: a bitmap that tells its owner when it changes.
class TPicture {
public:
    TPicture();
    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    void LoadFromFile(std::string_view name) { bitmap_.LoadFromFile(name); }
    void SaveToFile(std::string_view name) { bitmap_.SaveToFile(name); }
    void Assign(const TPicture& other) { bitmap_.Assign(other.bitmap_); }
    void Assign(const TBitmap& bitmap) { bitmap_.Assign(bitmap); }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }
    bool Empty() const { return bitmap_.Empty(); }
    void Clear() { bitmap_.Clear(); }
    void SetOnChange(std::function<void()> onChange) { bitmap_.SetOnChange(std::move(onChange)); }

private:
    TBitmap bitmap_;
};

}  // namespace vcl
