// The canvas: geometry of the primitives, pen/brush/font state, text, colours, clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "vcl/gui/graphics.h"
#include "vcl/gui/kept_texts.h"

using namespace vcl;

namespace {

// A white bitmap with the default canvas state (black 1-pixel pen, white solid brush).
struct Board {
    TBitmap bmp;
    explicit Board(int w = 20, int h = 20) : bmp(w, h) {}
    TCanvas& c() { return bmp.Canvas(); }
    TColor At(int x, int y) { return bmp.Canvas().Pixel(x, y); }
    bool Ink(int x, int y) { return At(x, y) != clWhite; }
};

}  // namespace

TEST(Canvas, EllipseAndRectangleLeaveOutTheRightAndBottomEdge) {
    Board b;
    b.c().Ellipse(0, 0, 10, 10);
    EXPECT_TRUE(b.Ink(9, 5));
    EXPECT_FALSE(b.Ink(10, 5));
    EXPECT_TRUE(b.Ink(5, 9));
    EXPECT_FALSE(b.Ink(5, 10));
    EXPECT_TRUE(b.Ink(0, 5));
    EXPECT_EQ(b.At(5, 5), clWhite);  // filled with the white brush

    Board r;
    r.c().Brush.SetColor(clRed);
    r.c().Rectangle(2, 3, 8, 9);
    EXPECT_EQ(r.At(2, 3), clBlack);
    EXPECT_EQ(r.At(7, 8), clBlack);
    EXPECT_EQ(r.At(5, 5), clRed);
    EXPECT_FALSE(r.Ink(8, 5));
    EXPECT_FALSE(r.Ink(5, 9));
    EXPECT_FALSE(r.Ink(1, 5));
}

TEST(Canvas, ClearPenFillsOnePixelLessToTheRightAndBottom) {
    // Callers fill a whole bitmap with Rectangle(0, 0, W + 1, H + 1) and a clear pen.
    Board b(10, 10);
    b.c().Pen.SetStyle(psClear);
    b.c().Brush.SetColor(clBlue);
    b.c().Rectangle(0, 0, 11, 11);
    EXPECT_EQ(b.At(0, 0), clBlue);
    EXPECT_EQ(b.At(9, 9), clBlue);

    Board e(10, 10);
    e.c().Pen.SetStyle(psClear);
    e.c().Brush.SetColor(clBlue);
    e.c().Rectangle(2, 2, 6, 6);
    EXPECT_EQ(e.At(4, 4), clBlue);
    EXPECT_EQ(e.At(5, 4), clWhite);
}

TEST(Canvas, WideRectangleOutlineLiesInsideTheBounds) {
    Board b;
    b.c().Pen.SetWidth(3);
    b.c().Pen.SetColor(clRed);
    b.c().Brush.SetColor(clLime);
    b.c().Rectangle(2, 2, 12, 12);
    EXPECT_EQ(b.At(2, 2), clRed);
    EXPECT_EQ(b.At(4, 6), clRed);
    EXPECT_EQ(b.At(5, 6), clLime);
    EXPECT_EQ(b.At(11, 11), clRed);
    EXPECT_EQ(b.At(12, 6), clWhite);
    EXPECT_EQ(b.At(1, 6), clWhite);
}

TEST(Canvas, LinesCoverTheirStartAndLeaveOutTheirEnd) {
    struct Case { int x1, y1, x2, y2; TPoint painted, left; };
    const Case cases[] = {
        {0, 0, 10, 0, {0, 0}, {10, 0}},
        {10, 2, 0, 2, {10, 2}, {0, 2}},
        {3, 0, 3, 10, {3, 9}, {3, 10}},
        {0, 0, 8, 8, {7, 7}, {8, 8}},
    };
    for (const auto& k : cases) {
        Board b;
        b.c().MoveTo(k.x1, k.y1);
        b.c().LineTo(k.x2, k.y2);
        EXPECT_TRUE(b.Ink(k.painted.X, k.painted.Y)) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
        EXPECT_FALSE(b.Ink(k.left.X, k.left.Y)) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
        EXPECT_EQ(b.c().PenPos(), Point(k.x2, k.y2));
    }
}

TEST(Canvas, HugeCoordinatesAreClippedSafely) {
    Board b(30, 30);
    b.c().MoveTo(-1000000000, 5);
    b.c().LineTo(1000000000, 5);
    for (int x = 0; x < 30; ++x) EXPECT_TRUE(b.Ink(x, 5)) << x;
    b.c().Pen.SetWidth(3);
    b.c().MoveTo(15, -2000000000);
    b.c().LineTo(15, 2000000000);
    EXPECT_TRUE(b.Ink(15, 20));
    // A circle of radius 10^6 whose top passes through (15, 10): only its edge shows.
    const int r = 1000000;
    Board e(30, 30);
    e.c().Brush.SetStyle(bsClear);
    e.c().Ellipse(15 - r, 10, 15 + r + 1, 10 + 2 * r + 1);
    EXPECT_TRUE(e.Ink(15, 10));
    EXPECT_FALSE(e.Ink(15, 9));
    EXPECT_FALSE(e.Ink(15, 25));
    e.c().Brush.SetColor(clRed);
    e.c().Polygon({{-3000000, -3000000}, {3000000, -3000000}, {15, 3000000}});
    EXPECT_EQ(e.At(15, 0), clRed);
}

TEST(Canvas, SettingTheBrushColourTurnsAClearBrushSolid) {
    TBrush brush;
    brush.SetStyle(bsClear);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), bsSolid);
    brush.SetStyle(bsClear);
    brush.SetColor(clRed);  // same colour, still turns solid
    EXPECT_EQ(brush.Style(), bsSolid);
}

TEST(Canvas, TextOutPaintsItsCellOnlyWithASolidBrush) {
    Board b(60, 30);
    b.c().Brush.SetColor(clBlue);
    b.c().Font.SetColor(clYellow);
    b.c().TextOut(5, 5, "  ");
    const int w = b.c().TextWidth("  "), h = b.c().TextHeight("  ");
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_EQ(b.At(5, 5), clBlue);
    EXPECT_EQ(b.At(5 + w - 1, 5 + h - 1), clBlue);
    EXPECT_EQ(b.At(5 + w, 5), clWhite);
    EXPECT_EQ(b.c().PenPos(), Point(5 + w, 5));

    Board t(60, 30);
    t.c().Brush.SetColor(clBlue);
    t.c().Brush.SetStyle(bsClear);
    t.c().TextOut(5, 5, "  ");
    EXPECT_EQ(t.At(5, 5), clWhite);

    Board g(60, 30);  // glyphs in the font colour, from the top-left corner down
    g.c().Brush.SetStyle(bsClear);
    g.c().Font.SetColor(clRed);
    g.c().Font.SetSize(14);
    g.c().TextOut(0, 0, "H");
    int inked = 0, top = 99;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (g.Ink(x, y)) {
                ++inked;
                top = std::min(top, y);
            }
    EXPECT_GT(inked, 10);
    EXPECT_GE(top, 1);
    EXPECT_LT(top, 8);
}

TEST(Canvas, ColoursAreBlueGreenRed) {
    Board b(4, 4);
    b.c().SetPixel(1, 1, 0x0000FF);
    EXPECT_EQ(b.bmp.Image().pixel(1, 1), qRgb(255, 0, 0));
    b.c().SetPixel(2, 1, RGB(1, 2, 3));
    EXPECT_EQ(b.At(2, 1), 0x030201);
    EXPECT_EQ(b.At(-1, 0), -1);
    EXPECT_EQ(b.At(4, 0), -1);
    b.c().SetPixel(9, 9, clRed);  // outside: ignored
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
    EXPECT_EQ(ColorToRGB(clRed), clRed);
}

TEST(Canvas, FontNamesAndSizes) {
    struct Case { const char* name; const char* family; };
    const Case cases[] = {
        {"Tahoma", "Liberation Sans"},     {"Arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},        {"Courier New", "Liberation Mono"}, {"Courier", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"}, {"Symbol", "DejaVu Sans"}, {"Noto Mono", "Noto Mono"},
    };
    for (const auto& c : cases) EXPECT_EQ(MappedFontFamily(c.name), c.family) << c.name;
    EXPECT_EQ(SymbolToGreek("abgq1"), "αβγθ1");
    EXPECT_EQ(SymbolToGreek("Wp "), "Ωπ ");

    TFont f;
    EXPECT_EQ(f.Height(), 11);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(10);
    EXPECT_EQ(f.Height(), 13);
    f.SetHeight(-21);
    EXPECT_EQ(f.Height(), 21);
    EXPECT_EQ(f.Size(), 16);
}

TEST(Canvas, SymbolFontWritesGreekLetters) {
    Board a(40, 30), b(40, 30);
    a.c().Font.SetName("Symbol");
    a.c().Font.SetSize(12);
    b.c().Font.SetName("DejaVu Sans");
    b.c().Font.SetSize(12);
    a.c().TextOut(2, 2, "a");
    b.c().TextOut(2, 2, "α");
    EXPECT_EQ(a.bmp.Image(), b.bmp.Image());
    EXPECT_EQ(a.c().TextWidth("a"), b.c().TextWidth("α"));
}

TEST(Canvas, PolygonAndPie) {
    Board b;
    b.c().Brush.SetColor(clRed);
    b.c().Polygon({{2, 2}, {17, 2}, {2, 17}});
    EXPECT_EQ(b.At(5, 5), clRed);
    EXPECT_EQ(b.At(15, 15), clWhite);

    // Quarter from 12 o'clock counter-clockwise to 9 o'clock: the upper-left sector.
    Board p;
    p.c().Brush.SetColor(clRed);
    p.c().Pie(0, 0, 20, 20, 10, 0, 0, 10);
    EXPECT_EQ(p.At(5, 5), clRed);
    EXPECT_EQ(p.At(14, 14), clWhite);
    EXPECT_EQ(p.At(14, 5), clWhite);
}

TEST(Canvas, DrawStretchAndCopy) {
    TBitmap small(2, 2);
    small.Canvas().SetPixel(0, 0, clRed);
    small.Canvas().SetPixel(1, 1, clBlue);
    Board b;
    b.c().Draw(3, 4, small);
    EXPECT_EQ(b.At(3, 4), clRed);
    EXPECT_EQ(b.At(4, 5), clBlue);
    b.c().StretchDraw(Rect(10, 10, 14, 14), small);
    EXPECT_EQ(b.At(10, 10), clRed);
    EXPECT_EQ(b.At(11, 11), clRed);
    EXPECT_EQ(b.At(13, 13), clBlue);
    EXPECT_EQ(b.At(14, 14), clWhite);
    Board c;
    c.c().CopyRect(Rect(0, 0, 4, 4), b.c(), Rect(10, 10, 14, 14));
    EXPECT_EQ(c.At(0, 0), clRed);
    EXPECT_EQ(c.At(3, 3), clBlue);
    // A bitmap drawn onto itself.
    b.c().Draw(1, 0, b.bmp);
    EXPECT_EQ(b.At(4, 4), clRed);
}

TEST(Canvas, StateCarriesFromOneCallToTheNext) {
    Board b;
    b.c().Pen.SetColor(clRed);
    b.c().MoveTo(0, 0);
    b.c().LineTo(5, 0);
    b.c().TextOut(0, 5, "x");  // text uses the font colour, not the pen
    b.c().MoveTo(0, 2);
    b.c().LineTo(5, 2);  // and the pen is back afterwards
    EXPECT_EQ(b.At(1, 2), clRed);
    EXPECT_EQ(b.c().Pen.Color(), clRed);
}

// One canvas writing with changing colours and fonts draws each text as a fresh canvas does:
// a colour change keeps the font made before, a font change makes a new one.
TEST(Canvas, TextsAfterColourAndFontChangesDrawAsOnAFreshCanvas) {
    struct Step {
        const char* font;
        int size;
        TColor colour;
    };
    const Step steps[] = {{"Arial", 10, clRed}, {"Arial", 10, clBlue}, {"Tahoma", 14, clBlue}, {"Arial", 10, clLime}};
    Board shared(200, 40);
    shared.c().Brush.SetStyle(bsClear);
    for (const Step& k : steps) {
        shared.c().Brush.SetColor(clWhite);
        shared.c().Brush.SetStyle(bsSolid);
        shared.c().FillRect(Rect(0, 0, 200, 40));
        shared.c().Brush.SetStyle(bsClear);
        shared.c().Font.SetName(k.font);
        shared.c().Font.SetSize(k.size);
        shared.c().Font.SetColor(k.colour);
        shared.c().TextOut(3, 4, "Wega 12h");
        Board fresh(200, 40);
        fresh.c().Brush.SetStyle(bsClear);
        fresh.c().Font.SetName(k.font);
        fresh.c().Font.SetSize(k.size);
        fresh.c().Font.SetColor(k.colour);
        fresh.c().TextOut(3, 4, "Wega 12h");
        EXPECT_TRUE(shared.bmp.Image() == fresh.bmp.Image()) << k.font << " " << k.size << " " << k.colour;
    }
}

TEST(Canvas, ResizeKeepsPixelsAndAddsWhite) {
    TBitmap bmp(3, 3);
    bmp.Canvas().SetPixel(1, 1, clRed);
    bmp.SetSize(6, 5);
    EXPECT_EQ(bmp.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(bmp.Canvas().Pixel(5, 4), clWhite);
    TBitmap empty;
    EXPECT_TRUE(empty.Empty());
    empty.Canvas().LineTo(5, 5);  // drawing on an empty bitmap does nothing
    EXPECT_EQ(empty.Canvas().Pixel(0, 0), -1);
}

TEST(Canvas, WidePolylineCoversWhatItsSegmentsCover) {
    // A ring-like line of short steps and a zigzag with sharp turns, with 2- and 3-pixel pens.
    std::vector<TPoint> ring, zigzag;
    for (int q = 0; q <= 90; ++q)
        ring.push_back({40 + static_cast<int>(std::lround(30 * std::cos(q * M_PI / 45))),
                        40 + static_cast<int>(std::lround(30 * std::sin(q * M_PI / 45)))});
    for (int i = 0; i < 8; ++i) zigzag.push_back({5 + 9 * i, i % 2 ? 70 : 20});
    for (const auto* points : {&ring, &zigzag})
        for (int width : {2, 3}) {
            Board one(80, 80), steps(80, 80);
            one.c().Pen.SetWidth(width);
            steps.c().Pen.SetWidth(width);
            one.c().Polyline(*points);
            for (size_t i = 1; i < points->size(); ++i) {
                steps.c().MoveTo((*points)[i - 1].X, (*points)[i - 1].Y);
                steps.c().LineTo((*points)[i].X, (*points)[i].Y);
            }
            int differ = 0;
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 80; ++x) differ += one.Ink(x, y) != steps.Ink(x, y);
            EXPECT_EQ(differ, 0) << "width " << width << ", " << points->size() << " points";
        }
}

TEST(Canvas, TwoPixelLinesCoverWhatQtsRoundPenCovers) {
    // Polylines and single lines of every direction and length, some leaving the picture and
    // some with repeated points: the canvas fills a 2-pixel line itself; Qt's stroke of a
    // round-ended 2-pixel pen may differ only at pixels whose centres lie on the pen's edge
    // (one pixel from the line, to Qt's fixed-point precision).
    uint32_t seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    int drawn = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<TPoint> points;
        int x = next(140) - 20, y = next(140) - 20;
        const int count = round % 3 == 0 ? 2 : 2 + next(8);
        for (int i = 0; i < count; ++i) {
            points.push_back({x, y});
            if (round % 5 == 0 && i % 2 == 0) continue;  // the same point again
            x += next(61) - 30, y += next(61) - 30;
        }
        Board canvas(100, 100);
        canvas.c().Pen.SetWidth(2);
        if (round % 2) {
            canvas.c().Polyline(points);
        } else {
            for (size_t i = 1; i < points.size(); ++i) {
                canvas.c().MoveTo(points[i - 1].X, points[i - 1].Y);
                canvas.c().LineTo(points[i].X, points[i].Y);
            }
        }
        QImage qt(100, 100, QImage::Format_RGB32);
        qt.fill(Qt::white);
        {
            QPainter p(&qt);
            QPen pen(Qt::black);
            pen.setWidth(2);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
            for (size_t i = 1; i < points.size(); ++i)
                if (points[i - 1].X != points[i].X || points[i - 1].Y != points[i].Y)
                    p.drawLine(QPoint(points[i - 1].X, points[i - 1].Y), QPoint(points[i].X, points[i].Y));
        }
        for (int py = 0; py < 100; ++py)
            for (int px = 0; px < 100; ++px) {
                const bool ours = canvas.Ink(px, py), theirs = qt.pixel(px, py) != qRgb(255, 255, 255);
                drawn += ours;
                if (ours == theirs) continue;
                double nearest = 1e9;
                for (size_t i = 1; i < points.size(); ++i) {
                    const double ax = points[i - 1].X, ay = points[i - 1].Y;
                    const double dx = points[i].X - ax, dy = points[i].Y - ay, l2 = dx * dx + dy * dy;
                    const double cx = px + 0.5, cy = py + 0.5;
                    const double t = l2 > 0 ? std::clamp(((cx - ax) * dx + (cy - ay) * dy) / l2, 0.0, 1.0) : 0;
                    nearest = std::min(nearest, std::hypot(ax + t * dx - cx, ay + t * dy - cy));
                }
                EXPECT_NEAR(nearest, 1.0, 0.01) << "round " << round << " at " << px << "," << py;
            }
    }
    EXPECT_GT(drawn, 10000);
}

TEST(Canvas, OutlinedRectanglesMatchThePainters) {
    // Clear-brush outlines of a 1-pixel pen, inside the picture and past its right and
    // bottom edges, against QPainter's own rectangle over the same pixels.
    const TRect cases[] = {{3, 4, 20, 9}, {0, 0, 40, 30}, {30, 20, 60, 50}, {7, 7, 9, 9}, {5, 5, 7, 20}, {12, 2, 15, 40}};
    for (const TRect& r : cases) {
        Board ours(40, 30);
        ours.c().Brush.SetStyle(bsClear);
        ours.c().Rectangle(r);
        QImage qt(40, 30, QImage::Format_RGB32);
        qt.fill(Qt::white);
        {
            QPainter p(&qt);
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1));
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(ours.Ink(x, y), qt.pixel(x, y) != qRgb(255, 255, 255))
                    << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " at " << x << "," << y;
    }
    // One that starts above and left of the picture has its whole outline, the corner at
    // the bottom right too (Qt's own stroke leaves that pixel out there).
    Board across(40, 30);
    across.c().Brush.SetStyle(bsClear);
    across.c().Rectangle(-5, -5, 10, 10);
    for (int k = 0; k <= 9; ++k) {
        EXPECT_TRUE(across.Ink(9, k)) << k;
        EXPECT_TRUE(across.Ink(k, 9)) << k;
    }
    EXPECT_FALSE(across.Ink(8, 8));
    EXPECT_FALSE(across.Ink(10, 9));
}

TEST(Canvas, TextOutDrawsAndMeasuresAsThePainterDoes) {
    // Plain, bold, underlined, Greek of the Symbol font, Polish letters, blanks at the ends
    // and blanks alone.
    struct Case {
        const char* font;
        int size;
        TFontStyles style;
        const char* text;
    };
    const Case cases[] = {{"Arial", 8, 0, "Alpha Centauri 12h"}, {"Tahoma", 14, fsBold, "M 31  "},
                          {"Arial", 10, fsUnderline, "Wega +38°"},  {"Symbol", 12, 0, "abg"},
                          {"Arial", 9, fsItalic, "Żuraw, Łabędź"}, {"Courier New", 11, 0, ""},
                          {"Arial", 8, 0, "  R Leo  8,2m  "}, {"Arial", 8, 0, "   "}};
    // The second pass writes the texts the first one shaped and kept.
    for (int pass = 0; pass < 2; ++pass)
    for (const Case& k : cases) {
        Board b(200, 40);
        b.c().Brush.SetStyle(bsClear);
        b.c().Font.SetName(k.font);
        b.c().Font.SetSize(k.size);
        b.c().Font.SetStyle(k.style);
        b.c().Font.SetColor(clRed);
        b.c().TextOut(3, 4, k.text);

        const QFont font = b.c().Font.ToQFont();
        const QString s = QString::fromStdString(b.c().Font.IsSymbol() ? SymbolToGreek(k.text) : k.text);
        const QFontMetrics metrics(font);
        QImage expected(200, 40, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setFont(font);
            p.setPen(QColor(255, 0, 0));
            p.drawText(QPoint(3, 4 + metrics.ascent()), s);
        }
        EXPECT_EQ(b.c().PenPos(), Point(3 + metrics.horizontalAdvance(s), 4)) << k.text;
        EXPECT_EQ(b.c().TextWidth(k.text), metrics.horizontalAdvance(s)) << k.text;
        EXPECT_TRUE(b.bmp.Image().convertToFormat(QImage::Format_RGB32) == expected) << k.text << " pass " << pass;
    }
}

// The shaped texts the canvases keep: a text written at every redraw stays, one written once
// (a clock's reading) is let go once `frames` redraws have not written it, so that their
// number stays bounded over any number of redraws; a text let go draws as before when it is
// written again.
TEST(Canvas, TextsNotWrittenForSomeFramesAreLetGo) {
    ForgetUnwrittenTexts(0);
    ASSERT_EQ(KeptTextCount(), 0u);
    Board first(200, 40);
    first.c().Brush.SetStyle(bsClear);
    first.c().TextOut(3, 4, "Clock 0");
    const QImage drawn = first.bmp.Image().copy();
    for (int frame = 1; frame <= 40; ++frame) {
        ForgetUnwrittenTexts(3);
        Board b(200, 40);
        b.c().TextOut(3, 4, "Every redraw");
        b.c().TextOut(3, 20, "Clock " + std::to_string(frame));
        // This frame's two texts and the clocks of the three frames before it.
        ASSERT_EQ(KeptTextCount(), 2u + static_cast<size_t>(std::min(frame, 3))) << frame;
    }
    Board again(200, 40);
    again.c().Brush.SetStyle(bsClear);
    again.c().TextOut(3, 4, "Clock 0");
    EXPECT_TRUE(again.bmp.Image() == drawn);
}

TEST(Canvas, TextsWrittenInARowDrawAsEachWrittenAlone) {
    // A map writes many labels one after another; what the canvas draws must be what the
    // painter draws for each text in turn, whatever comes between: texts that overlap, a
    // change of colour, font or size, a line over a text, a text on a filled box, a pixel
    // read back, a second canvas, and the bitmap handed on before the painter is let go.
    struct Step {
        enum Kind { Text, Line, Read, Other } What;
        const char* Font = "Arial";
        int Size = 8;
        TColor Colour = clRed;
        int X = 0, Y = 0;
        const char* Words = "";
        bool Boxed = false;
    };
    const std::vector<Step> steps = {
        {Step::Text, "Arial", 8, clRed, 3, 4, "  R Leo"},
        {Step::Text, "Arial", 8, clRed, 9, 6, "  S Leo  8,2m"},  // over the first
        {Step::Text, "Arial", 8, clRed, 200, 4, "off the right edge"},
        {Step::Text, "Arial", 8, clBlue, 12, 8, "Regulus"},
        {Step::Line, "Arial", 8, clGreen, 0, 10},
        {Step::Text, "Arial", 10, clBlue, 20, 2, "M 31"},
        {Step::Text, "Symbol", 10, clBlue, 60, 2, "abg"},
        {Step::Text, "Arial", 10, clBlue, 64, 6, "M 32"},
        {Step::Read},
        {Step::Text, "Arial", 9, clMaroon, 80, 12, "NGC 7000", true},
        {Step::Text, "Arial", 9, clMaroon, 84, 14, "IC 5070"},
        {Step::Other},
        {Step::Text, "Arial", 9, clMaroon, 100, 20, "Deneb"},
    };
    auto qcolour = [](TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    Board b(160, 40);
    Board other(20, 20);
    QImage expected(160, 40, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    b.c().Brush.SetStyle(bsClear);
    for (const Step& s : steps) {
        switch (s.What) {
            case Step::Text: {
                b.c().Font.SetName(s.Font);
                b.c().Font.SetSize(s.Size);
                b.c().Font.SetColor(s.Colour);
                if (s.Boxed) b.c().Brush.SetColor(clYellow);
                b.c().TextOut(s.X, s.Y, s.Words);
                const QFont font = b.c().Font.ToQFont();
                const QString text = QString::fromStdString(b.c().Font.IsSymbol() ? SymbolToGreek(s.Words) : s.Words);
                const QFontMetrics metrics(font);
                if (s.Boxed) {
                    p.fillRect(QRect(s.X, s.Y, metrics.horizontalAdvance(text), metrics.height()), QColor(255, 255, 0));
                    b.c().Brush.SetStyle(bsClear);
                }
                p.setFont(font);
                p.setPen(qcolour(s.Colour));
                p.drawText(QPoint(s.X, s.Y + metrics.ascent()), text);
                break;
            }
            case Step::Line:
                b.c().Pen.SetColor(s.Colour);
                b.c().MoveTo(0, s.Y);
                b.c().LineTo(160, s.Y);
                for (int x = 0; x < 160; ++x) expected.setPixel(x, s.Y, qcolour(s.Colour).rgb());
                break;
            case Step::Read: {
                // The texts written so far are on the bitmap when a pixel is read.
                int inked = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 160; ++x) {
                        const QRgb e = expected.pixel(x, y);
                        if (e == qRgb(255, 255, 255)) continue;
                        ++inked;
                        EXPECT_EQ(b.c().Pixel(x, y), RGB(qRed(e), qGreen(e), qBlue(e))) << x << " " << y;
                    }
                EXPECT_GT(inked, 100);
                break;
            }
            case Step::Other:
                other.c().Font.SetColor(clBlack);
                other.c().TextOut(1, 1, "x");
                break;
        }
    }
    p.end();
    EXPECT_TRUE(b.bmp.Image().convertToFormat(QImage::Format_RGB32) == expected);
    int otherInk = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) otherInk += other.Ink(x, y) ? 1 : 0;
    EXPECT_GT(otherInk, 0);
}

// A text colour that does not read on its ground is moved towards black or white only as far
// as it must; one that reads is kept.
TEST(Canvas, LegibleInkKeepsAReadableColourAndMendsAPaleOneJustEnough) {
    const struct {
        TColor ink, ground;
        bool kept;
    } cases[] = {
        {0x000080, 0xFFFFFF, true},    // dark red on white
        {0x00FFFF, 0x280E0A, true},    // yellow on the night-blue sky
        {0xFFFFFF, 0xF0E6E6, false},   // white on the noon sky
        {0x8282D2, 0xF0E6E6, false},   // the day label pink on the noon sky
        {0x3388EE, 0xF0CEB0, false},   // orange on the light morning sky
        {0x400000, 0x280E0A, false},   // dark blue on the night-blue sky: lightened
        {0x808080, 0x808080, false},   // grey on the same grey
    };
    for (const auto& c : cases) {
        const TColor ink = LegibleInk(c.ink, c.ground);
        EXPECT_GE(LuminanceContrast(ink, c.ground), 4.5) << std::hex << c.ink << " on " << c.ground;
        if (c.kept) {
            EXPECT_EQ(ink, c.ink) << std::hex << c.ink;
            continue;
        }
        EXPECT_NE(ink, c.ink) << std::hex << c.ink;
        EXPECT_LT(LuminanceContrast(ink, c.ground), 5.2) << std::hex << c.ink << " went farther than needed";
    }
    // The mix keeps the colour's cast: the pink stays reddest.
    const TColor pink = LegibleInk(0x8282D2, 0xF0E6E6);
    EXPECT_GT(pink & 0xFF, (pink >> 8) & 0xFF);
    EXPECT_GT(pink & 0xFF, (pink >> 16) & 0xFF);
    EXPECT_NEAR(LuminanceContrast(0, 0xFFFFFF), 21, 1e-6);
}

// With readable texts on a pale text is drawn readable on the ground under it: the brush when
// it is solid, else what the picture shows there; the font and the pen keep their colours, and
// with the switch off nothing changes.
TEST(Canvas, ReadableTextsTakeAColourThatReadsOnTheirGround) {
    SetBoxedText(true);  // each text a line of its colour across its cell's middle
    std::vector<TDrawnText> drawn;
    RecordDrawnTexts(&drawn);
    Board b(200, 80);
    TCanvas& c = b.c();
    const TColor sky = 0xF0E6E6;
    c.Pen.SetStyle(psClear);
    c.Brush.SetColor(sky);
    c.Rectangle(0, 0, 201, 81);
    c.Brush.SetColor(clNavy);  // a dark patch on the sky
    c.Rectangle(100, 0, 201, 41);
    c.Pen.SetStyle(psSolid);
    c.Font.SetColor(clWhite);
    c.Font.SetSize(8);
    const int mid = c.TextHeight("x") / 2;

    c.Brush.SetStyle(bsClear);
    c.TextOut(0, 0, "off");  // switched off: white as asked
    c.SetReadableTexts(true);
    c.TextOut(0, 20, "sky");
    c.TextOut(100, 20, "navy");  // white reads on the dark patch
    c.Brush.SetColor(clBlack);   // solid: the brush is the ground
    c.TextOut(0, 50, "box");
    c.Pen.SetColor(clRed);
    c.MoveTo(0, 70);
    c.LineTo(50, 70);
    RecordDrawnTexts(nullptr);
    const TRect skyCell = Bounds(0, 20, c.TextWidth("sky"), c.TextHeight("sky"));
    SetBoxedText(false);

    EXPECT_EQ(b.At(2, mid), clWhite);
    EXPECT_EQ(b.At(2, 20 + mid), LegibleInk(clWhite, sky));
    EXPECT_NE(b.At(2, 20 + mid), clWhite);
    EXPECT_EQ(b.At(102, 20 + mid), clWhite);
    EXPECT_EQ(b.At(2, 50 + mid), clWhite);
    EXPECT_EQ(b.At(10, 70), clRed);  // the pen is not the text's mended colour
    EXPECT_EQ(c.Font.Color(), clWhite);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].Text, "sky");
    EXPECT_EQ(drawn[1].Ink, LegibleInk(clWhite, sky));
    EXPECT_EQ(drawn[1].Cell, skyCell);
    EXPECT_EQ(drawn[2].Ink, clWhite);
    EXPECT_EQ(drawn[3].Ink, clWhite);
}
