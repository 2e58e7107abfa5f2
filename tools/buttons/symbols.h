// The symbols the button pictures are drawn from: each draws into a square box with the
// painter's current pen colour as its ink.
#pragma once
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace buttons {

// The colours of the pictures: dim reds and greys on black, so that a picture left on
// screen at night does not spoil dark adaptation.
inline const QColor Ground(6, 2, 2);
inline const QColor Frame(70, 16, 16);
inline const QColor Ink(176, 40, 40);
// Words and digits: a pale red, nearly white, so that the words live in the JPEG's full-resolution
// brightness rather than its halved colour planes and keep 4.5:1 on the ground by day and (as their
// brightness in the night red) by night.
inline const QColor TextInk(255, 230, 230);
inline const QColor DimInk(112, 26, 26);
inline const QColor Grey(88, 88, 88);

// Draws the symbol of that name into `box`; false when there is no such symbol.
bool DrawSymbol(QPainter& p, const QString& name, const QRectF& box);

// Text in the project's fonts, centred in `box`, at most `pixels` high.
void DrawText(QPainter& p, const QString& text, const QRectF& box, double pixels, bool bold = true,
              const QString& family = "Liberation Sans");

}  // namespace buttons
