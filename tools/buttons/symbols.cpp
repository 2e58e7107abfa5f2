/*
 * Draws named symbols and short texts into whatever rectangle the caller gives. DrawSymbol looks
 * the name up in the table held by Symbols, wraps the rectangle in a Box and runs the entry found
 * there; entries place their strokes in fractions of that box, v growing downwards, so one
 * description serves every size. Letters go through DrawText, which picks and narrows the font.
 * The caller sets the pen first: its colour also becomes the fill of solid shapes, and its brush
 * has to be empty, because hollow shapes are drawn with whatever brush is current. Changes an
 * entry makes to pen, brush or transform are undone before it returns.
 */
#include "symbols.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <map>

namespace buttons {

namespace {

// A box with coordinates from 0 to 1 across and down.
struct Box {
    // The target rectangle in the painter's coordinates; it need not be square, as the wide
    // buttons pass one that spans their whole width.
    QRectF r;
    QPointF at(double u, double v) const { return {r.left() + u * r.width(), r.top() + v * r.height()}; }
    // Lengths scale with the width alone, so a radius gives a true circle even in a wide box,
    // while at() scales u and v separately. In a box 46 wide, 0.5 becomes 23 pixels. Shapes that
    // mix the two keep their proportions only in a square box.
    double len(double k) const { return k * r.width(); }
    // Takes a corner and a size, not two corners; the size is added before mapping, so width and
    // height each follow their own side of the box.
    QRectF rect(double u, double v, double w, double h) const { return QRectF(at(u, v), at(u + w, v + h)); }
};

using Painter = std::function<void(QPainter&, const Box&)>;

void Line(QPainter& p, const Box& b, double u1, double v1, double u2, double v2) {
    p.drawLine(b.at(u1, v1), b.at(u2, v2));
}
// The fill is the pen's colour, which keeps a symbol in one ink. Without the restore the brush
// would stay set and the next Circle would come out solid. The outline is stroked as well, so the
// dot reaches half a pen width beyond its radius.
void Dot(QPainter& p, const Box& b, double u, double v, double radius) {
    p.save();
    p.setBrush(p.pen().color());
    p.drawEllipse(b.at(u, v), b.len(radius), b.len(radius));
    p.restore();
}
// Sets no brush of its own: the circle is hollow only while the painter's brush is empty.
void Circle(QPainter& p, const Box& b, double u, double v, double radius) {
    p.drawEllipse(b.at(u, v), b.len(radius), b.len(radius));
}
// The polygon closes itself, so the first point is not repeated. With filled false the current
// brush is left in force, which is an empty one when the caller follows the rule above.
void Poly(QPainter& p, const Box& b, std::initializer_list<QPointF> uv, bool filled) {
    QPolygonF poly;
    for (const QPointF& q : uv) poly << b.at(q.x(), q.y());
    p.save();
    if (filled) p.setBrush(p.pen().color());
    p.drawPolygon(poly);
    p.restore();
}
// Stays open at the ends; an outline that should close has to repeat its first point, as
// "boundary" does.
void Polyline(QPainter& p, const Box& b, std::initializer_list<QPointF> uv) {
    QPolygonF poly;
    for (const QPointF& q : uv) poly << b.at(q.x(), q.y());
    p.drawPolyline(poly);
}
// The letter size is a fraction of the box width, not of the height of the text's own rectangle:
// 0.36 in a box 20 wide asks for 7.2, which DrawText rounds to 7 pixels.
void Text(QPainter& p, const Box& b, const QString& t, double u, double v, double w, double h, double size,
          const QString& family = "Liberation Sans") {
    DrawText(p, t, b.rect(u, v, w, h), b.len(size), true, family);
}
// Ten corners 36 degrees apart, alternating between the full radius and 0.42 of it. The start
// angle of -90 degrees points up because v grows downwards, so k = 0 lands at (u, v - radius). The
// corners pass through at(), so in a box that is not square the star is stretched, unlike Circle.
void Star(QPainter& p, const Box& b, double u, double v, double radius, bool filled) {
    QPolygonF poly;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, rr = (k % 2 ? 0.42 : 1.0) * radius;
        poly << b.at(u + rr * std::cos(a), v + rr * std::sin(a));
    }
    p.save();
    if (filled) p.setBrush(p.pen().color());
    p.drawPolygon(poly);
    p.restore();
}
// Cuts from a disc a second one of equal size, moved right by 0.55 and up by 0.2 of the radius,
// which leaves a sickle at the lower left. For a radius of 0.32 the shift is 0.176 and 0.064.
void Crescent(QPainter& p, const Box& b, double u, double v, double radius) {
    QPainterPath disc, bite;
    disc.addEllipse(b.at(u, v), b.len(radius), b.len(radius));
    bite.addEllipse(b.at(u + radius * 0.55, v - radius * 0.2), b.len(radius), b.len(radius));
    p.save();
    p.setBrush(p.pen().color());
    p.drawPath(disc.subtracted(bite));
    p.restore();
}
// Eight rays 45 degrees apart run from 1.4 to 1.9 radii, so the room needed is almost twice the
// radius: 0.2 around the middle of the box reaches from 0.12 to 0.88.
void Sun(QPainter& p, const Box& b, double u, double v, double radius) {
    Circle(p, b, u, v, radius);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        Line(p, b, u + 1.4 * radius * std::cos(a), v + 1.4 * radius * std::sin(a), u + 1.9 * radius * std::cos(a),
             v + 1.9 * radius * std::sin(a));
    }
}
void Arrow(QPainter& p, const Box& b, double u1, double v1, double u2, double v2, double head) {
    Line(p, b, u1, v1, u2, v2);
    const double a = std::atan2(v2 - v1, u2 - u1);
    Poly(p, b,
         {{u2, v2},
          {u2 - head * std::cos(a - 0.5), v2 - head * std::sin(a - 0.5)},
          {u2 - head * std::cos(a + 0.5), v2 - head * std::sin(a + 0.5)}},
         true);
}
// Joins 41 samples of f between u 0.1 and 0.9. f receives u itself, not a share from 0 to 1, which
// is why several callers subtract 0.1 first; it returns v, so a smaller result is a higher point.
void Wave(QPainter& p, const Box& b, const std::function<double(double)>& f) {
    QPolygonF poly;
    for (int k = 0; k <= 40; ++k) {
        const double u = 0.1 + 0.8 * k / 40.0;
        poly << b.at(u, f(u));
    }
    p.drawPolyline(poly);
}
void Horizon(QPainter& p, const Box& b, double v) { Line(p, b, 0.08, v, 0.92, v); }
void Magnifier(QPainter& p, const Box& b, int sign, int count) {
    // sign: -1 zoom out, +1 zoom in; count: one sign or two for the fast steps
    Circle(p, b, 0.42, 0.42, 0.28);
    // The handle is drawn with a copy of the pen at twice its width, and the restore brings the
    // thin pen back for the signs in the lens.
    QPen thick = p.pen();
    thick.setWidthF(thick.widthF() * 2);
    p.save();
    p.setPen(thick);
    Line(p, b, 0.62, 0.62, 0.88, 0.88);
    p.restore();
    // A single sign sits at the lens centre and spans 0.29 to 0.55. Two signs sit at 0.3 and 0.54
    // with arms of 0.06, spanning 0.24 to 0.36 and 0.48 to 0.60, so they fit side by side in the
    // lens, which runs from 0.14 to 0.70.
    const double half = count == 1 ? 0.13 : 0.06;
    for (int k = 0; k < count; ++k) {
        const double u = count == 1 ? 0.42 : 0.3 + 0.24 * k;
        Line(p, b, u - half, 0.42, u + half, 0.42);
        // The dash above is common to both directions; the upright stroke turns it into a plus for
        // zooming in.
        if (sign > 0) Line(p, b, u, 0.42 - half, u, 0.42 + half);
    }
}
void RiseSet(QPainter& p, const Box& b, bool moon, int which) {
    // which: 0 rise, 1 transit, 2 set
    const double v = which == 1 ? 0.34 : 0.52;
    if (moon) Crescent(p, b, 0.5, v, 0.17);
    else Sun(p, b, 0.5, v, 0.12);
    Horizon(p, b, 0.78);
    // Going from v 0.7 to 0.2 points up, since v grows downwards; the set arrow swaps the ends.
    if (which == 0) Arrow(p, b, 0.85, 0.7, 0.85, 0.2, 0.14);
    if (which == 2) Arrow(p, b, 0.85, 0.2, 0.85, 0.7, 0.14);
    if (which == 1) Line(p, b, 0.5, 0.08, 0.5, 0.16);
}
void GridCurves(QPainter& p, const Box& b, bool horizontal) {
    p.drawRect(b.rect(0.1, 0.1, 0.8, 0.8));
    if (horizontal) {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0
        // to 180 * 16 is the upper half of the ellipse. The arch that starts at 0.6 is 0.3 high
        // and therefore ends at 0.9, on the frame's lower edge.
        for (double v : {0.35, 0.6}) p.drawArc(b.rect(0.1, v, 0.8, 0.6), 0, 180 * 16);
        Line(p, b, 0.5, 0.1, 0.5, 0.9);
    } else {
        for (double u : {0.35, 0.65}) Line(p, b, u, 0.1, u, 0.9);
        for (double v : {0.35, 0.65}) Line(p, b, 0.1, v, 0.9, v);
    }
}

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid. Names must be unique, as the map keeps one entry for a name. An entry may
// assume the caller's pen and an empty brush, and has to leave the painter as it found it, because
// callers go on drawing with it.
const std::map<QString, Painter>& Symbols() {
    static const std::map<QString, Painter> table = {
        // --- view and window commands ---
        {"up", [](QPainter& p, const Box& b) { Poly(p, b, {{0.5, 0.18}, {0.82, 0.76}, {0.18, 0.76}}, true); }},
        {"down", [](QPainter& p, const Box& b) { Poly(p, b, {{0.5, 0.82}, {0.82, 0.24}, {0.18, 0.24}}, true); }},
        {"left", [](QPainter& p, const Box& b) { Poly(p, b, {{0.18, 0.5}, {0.76, 0.18}, {0.76, 0.82}}, true); }},
        {"right", [](QPainter& p, const Box& b) { Poly(p, b, {{0.82, 0.5}, {0.24, 0.18}, {0.24, 0.82}}, true); }},
        {"close",
         [](QPainter& p, const Box& b) {
             Line(p, b, 0.22, 0.22, 0.78, 0.78);
             Line(p, b, 0.78, 0.22, 0.22, 0.78);
         }},
        {"minimise", [](QPainter& p, const Box& b) { p.drawRect(b.rect(0.2, 0.7, 0.6, 0.08)); }},
        {"window",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.15, 0.2, 0.7, 0.6));
             Line(p, b, 0.15, 0.32, 0.85, 0.32);
             Arrow(p, b, 0.45, 0.5, 0.75, 0.72, 0.12);
         }},
        {"power",
         [](QPainter& p, const Box& b) {
             // Starts at 120 degrees and sweeps 300 anticlockwise, ending at 420, that is 60. The
             // gap of 60 degrees left at the top is where the upright stroke comes in.
             p.drawArc(b.rect(0.2, 0.2, 0.6, 0.6), 120 * 16, 300 * 16);
             Line(p, b, 0.5, 0.12, 0.5, 0.5);
         }},
        {"clear",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.32);
             Line(p, b, 0.28, 0.72, 0.72, 0.28);
         }},
        {"crossmark",
         [](QPainter& p, const Box& b) {
             // The four arms stop 0.1 short of the middle, which leaves the centre open.
             Line(p, b, 0.5, 0.1, 0.5, 0.4);
             Line(p, b, 0.5, 0.6, 0.5, 0.9);
             Line(p, b, 0.1, 0.5, 0.4, 0.5);
             Line(p, b, 0.6, 0.5, 0.9, 0.5);
         }},
        {"zoomout", [](QPainter& p, const Box& b) { Magnifier(p, b, -1, 1); }},
        {"zoomin", [](QPainter& p, const Box& b) { Magnifier(p, b, +1, 1); }},
        {"zoomout2", [](QPainter& p, const Box& b) { Magnifier(p, b, -1, 2); }},
        {"zoomin2", [](QPainter& p, const Box& b) { Magnifier(p, b, +1, 2); }},
        {"search",
         [](QPainter& p, const Box& b) {
             // With a count of 0 the loop over the signs does not run, so only the lens and its
             // handle are drawn.
             Magnifier(p, b, 0, 0);
             // The text rectangle runs from 0.2 to 0.64 both ways, so its centre is 0.42, the
             // centre of the lens.
             Text(p, b, "T", 0.2, 0.2, 0.44, 0.44, 0.36);
         }},
        {"base",
         [](QPainter& p, const Box& b) {
             Horizon(p, b, 0.72);
             // The skyline starts and ends at v 0.72, the height of the horizon line, so the two
             // meet.
             Polyline(p, b, {{0.1, 0.72}, {0.3, 0.6}, {0.45, 0.66}, {0.6, 0.55}, {0.9, 0.72}});
             Text(p, b, "B", 0.3, 0.05, 0.4, 0.45, 0.4);
         }},
        {"upsidedown",
         [](QPainter& p, const Box& b) {
             Text(p, b, "A", 0.02, 0.1, 0.4, 0.8, 0.5);
             Arrow(p, b, 0.4, 0.5, 0.6, 0.5, 0.12);
             p.save();
             // rotate() turns about the painter's origin, so the pivot is moved there and back
             // around it. The pivot (0.79, 0.5) is the centre of the text rectangle below (0.59 to
             // 0.99, 0.1 to 0.9), so the letter turns over in place; any change to that rectangle
             // needs the same change here.
             p.translate(b.at(0.79, 0.5));
             p.rotate(180);
             p.translate(-b.at(0.79, 0.5));
             Text(p, b, "A", 0.59, 0.1, 0.4, 0.8, 0.5);
             p.restore();
         }},
        {"roll",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.25, 0.3}, {0.5, 0.5}, {0.75, 0.3}});
             Polyline(p, b, {{0.25, 0.55}, {0.5, 0.75}, {0.75, 0.55}});
         }},
        {"goto",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.3);
             Circle(p, b, 0.5, 0.5, 0.12);
             // Each tick crosses the outer ring, whose top is at 0.2, and ends at 0.25, short of
             // the inner ring at 0.38.
             Line(p, b, 0.5, 0.05, 0.5, 0.25);
             Line(p, b, 0.5, 0.75, 0.5, 0.95);
             Line(p, b, 0.05, 0.5, 0.25, 0.5);
             Line(p, b, 0.75, 0.5, 0.95, 0.5);
         }},
        {"tracking",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.3);
             Dot(p, b, 0.5, 0.5, 0.08);
             // The tip lies about 0.28 from the centre, just inside the ring of radius 0.3.
             Arrow(p, b, 0.08, 0.92, 0.3, 0.7, 0.14);
         }},
        {"refresh",  // the map drawn again: an arrow circling round to its start
         [](QPainter& p, const Box& b) {
             // From the top anticlockwise over the left and the bottom to the right side, the
             // head there pointing on upwards.
             p.drawArc(b.rect(0.2, 0.2, 0.6, 0.6), 90 * 16, 270 * 16);
             // The arc ends at 90 + 270 = 360 degrees, the point (0.8, 0.5), so the head is
             // centred on u 0.8 and its base at 0.52 covers the end of the arc.
             Poly(p, b, {{0.8, 0.3}, {0.69, 0.52}, {0.91, 0.52}}, true);
         }},
        {"clock",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.36);
             Line(p, b, 0.5, 0.5, 0.5, 0.24);
             Line(p, b, 0.5, 0.5, 0.7, 0.58);
         }},
        {"stepback",
         [](QPainter& p, const Box& b) {
             // The solid triangle leads in the direction of the step and the hollow one follows;
             // "stepfwd" is the same pair mirrored, u becoming 1 - u.
             Poly(p, b, {{0.15, 0.5}, {0.5, 0.22}, {0.5, 0.78}}, true);
             Poly(p, b, {{0.5, 0.5}, {0.85, 0.22}, {0.85, 0.78}}, false);
         }},
        {"stepfwd",
         [](QPainter& p, const Box& b) {
             Poly(p, b, {{0.85, 0.5}, {0.5, 0.22}, {0.5, 0.78}}, true);
             Poly(p, b, {{0.5, 0.5}, {0.15, 0.22}, {0.15, 0.78}}, false);
         }},
        // --- sun, moon, planets ---
        {"sun", [](QPainter& p, const Box& b) {
             Sun(p, b, 0.5, 0.5, 0.2);
             Dot(p, b, 0.5, 0.5, 0.05);
         }},
        {"moon", [](QPainter& p, const Box& b) { Crescent(p, b, 0.45, 0.5, 0.32); }},
        {"sunrise", [](QPainter& p, const Box& b) { RiseSet(p, b, false, 0); }},
        {"suntransit", [](QPainter& p, const Box& b) { RiseSet(p, b, false, 1); }},
        {"sunset", [](QPainter& p, const Box& b) { RiseSet(p, b, false, 2); }},
        {"moonrise", [](QPainter& p, const Box& b) { RiseSet(p, b, true, 0); }},
        {"moontransit", [](QPainter& p, const Box& b) { RiseSet(p, b, true, 1); }},
        {"moonset", [](QPainter& p, const Box& b) { RiseSet(p, b, true, 2); }},
        {"nightday",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.32);
             p.save();
             p.setBrush(p.pen().color());
             // 180 degrees anticlockwise from the top fills the left half. The rectangle 0.18 to
             // 0.82 matches the circle of radius 0.32 as long as the box is square.
             p.drawPie(b.rect(0.18, 0.18, 0.64, 0.64), 90 * 16, 180 * 16);
             p.restore();
         }},
        {"planets",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.2);
             // The disc is hollow, so the ring shows right across it.
             p.drawEllipse(b.rect(0.1, 0.4, 0.8, 0.2));
         }},
        {"asteroid",
         [](QPainter& p, const Box& b) {
             Poly(p, b, {{0.3, 0.35}, {0.55, 0.22}, {0.78, 0.4}, {0.7, 0.7}, {0.4, 0.78}, {0.22, 0.58}}, true);
         }},
        {"comet",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.7, 0.3, 0.12);
             Line(p, b, 0.62, 0.38, 0.12, 0.88);
             Line(p, b, 0.6, 0.3, 0.1, 0.7);
             Line(p, b, 0.7, 0.4, 0.3, 0.92);
         }},
        {"sunalt",
         [](QPainter& p, const Box& b) {
             Horizon(p, b, 0.82);
             // Only the upper half of the ellipse is drawn, from its top at 0.3 down to its middle
             // at 0.8, just above the horizon line. The rest of the rectangle, down to 1.3, stays
             // unused.
             p.drawArc(b.rect(0.1, 0.3, 0.8, 1.0), 0, 180 * 16);
             // At u 0.62 the arc is at v of about 0.32, so the sun at 0.34 sits on its path.
             Sun(p, b, 0.62, 0.34, 0.08);
         }},
        {"soleclipse",
         [](QPainter& p, const Box& b) {
             Sun(p, b, 0.5, 0.5, 0.22);
             p.save();
             // The covering disc is filled with the background colour and drawn after the sun,
             // which hides what lies beneath it. This relies on the picture's ground being Ground.
             p.setBrush(Ground);
             p.drawEllipse(b.at(0.56, 0.46), b.len(0.2), b.len(0.2));
             p.restore();
         }},
        {"luneclipse",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.3);
             p.save();
             p.setBrush(p.pen().color());
             // From 60 to 240 degrees the chord passes through the centre, so exactly the upper
             // left half of the disc is filled, with a slanting edge.
             p.drawChord(b.rect(0.2, 0.2, 0.6, 0.6), 60 * 16, 180 * 16);
             p.restore();
         }},
        {"phases",
         [](QPainter& p, const Box& b) {
             // Three bodies of radius 0.14 at 0.2, 0.5 and 0.8 leave gaps of 0.02 between them:
             // hollow, sickle and solid.
             Circle(p, b, 0.2, 0.5, 0.14);
             Crescent(p, b, 0.5, 0.5, 0.14);
             Dot(p, b, 0.8, 0.5, 0.14);
         }},
        {"jupmoons",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.2);
             // The planet's edge at these heights is about 0.31 and 0.69, so both belts stay
             // inside the disc.
             Line(p, b, 0.32, 0.45, 0.68, 0.45);
             Line(p, b, 0.32, 0.56, 0.68, 0.56);
             // The planet covers 0.3 to 0.7, and the nearest moons end at 0.24 and begin at 0.76,
             // so they stay clear of it.
             for (double u : {0.08, 0.2, 0.8, 0.93}) Dot(p, b, u, 0.5, 0.04);
         }},
        {"satmoons",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.16);
             p.drawEllipse(b.rect(0.14, 0.42, 0.72, 0.16));
             for (QPointF q : {QPointF(0.1, 0.25), QPointF(0.85, 0.75), QPointF(0.75, 0.2)}) Dot(p, b, q.x(), q.y(), 0.04);
         }},
        // --- stars and sky layers ---
        {"star", [](QPainter& p, const Box& b) { Star(p, b, 0.5, 0.52, 0.38, true); }},
        {"constellation",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.12, 0.7}, {0.35, 0.4}, {0.6, 0.55}, {0.85, 0.2}});
             Line(p, b, 0.6, 0.55, 0.72, 0.88);
             // The dots repeat the corners of the lines above, plus the end of the side branch;
             // move a point in both places.
             for (QPointF q : {QPointF(0.12, 0.7), QPointF(0.35, 0.4), QPointF(0.6, 0.55), QPointF(0.85, 0.2),
                               QPointF(0.72, 0.88)})
                 Dot(p, b, q.x(), q.y(), 0.06);
         }},
        {"figure",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.1, 0.8}, {0.3, 0.3}, {0.55, 0.6}, {0.9, 0.25}});
         }},
        {"boundary",
         [](QPainter& p, const Box& b) {
             // A copy of the caller's pen keeps its width and colour and changes the dash style
             // alone.
             QPen dashed = p.pen();
             dashed.setStyle(Qt::DashLine);
             p.save();
             p.setPen(dashed);
             Polyline(p, b, {{0.1, 0.2}, {0.6, 0.2}, {0.6, 0.5}, {0.9, 0.5}, {0.9, 0.85}, {0.1, 0.85}, {0.1, 0.2}});
             p.restore();
         }},
        {"asterism",
         [](QPainter& p, const Box& b) {
             QPen dashed = p.pen();
             dashed.setStyle(Qt::DotLine);
             p.save();
             p.setPen(dashed);
             Polyline(p, b, {{0.2, 0.3}, {0.5, 0.2}, {0.8, 0.35}, {0.7, 0.75}, {0.3, 0.7}, {0.2, 0.3}});
             p.restore();
             // Drawn after the restore, so the outlines of the dots use the solid pen and not the
             // dotted one. The points repeat the corners of the outline.
             for (QPointF q : {QPointF(0.2, 0.3), QPointF(0.5, 0.2), QPointF(0.8, 0.35), QPointF(0.7, 0.75),
                               QPointF(0.3, 0.7)})
                 Dot(p, b, q.x(), q.y(), 0.05);
         }},
        {"double",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.38, 0.55, 0.15);
             Dot(p, b, 0.7, 0.35, 0.08);
         }},
        {"variable",
         [](QPainter& p, const Box& b) {
             Star(p, b, 0.4, 0.55, 0.3, true);
             Text(p, b, "±", 0.6, 0.0, 0.4, 0.45, 0.42, "DejaVu Sans");
         }},
        {"carbon",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.5, 0.5, 0.3);
             p.save();
             // The letter is written in the background colour and looks cut out of the disc. The
             // order matters: Dot takes its fill from the pen, so setting this pen earlier would
             // make the disc itself invisible on the ground.
             p.setPen(Ground);
             Text(p, b, "C", 0.25, 0.22, 0.5, 0.56, 0.44);
             p.restore();
         }},
        {"pulsar",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.05, 0.65}, {0.3, 0.65}, {0.38, 0.2}, {0.46, 0.65}, {0.6, 0.65}, {0.68, 0.2},
                             {0.76, 0.65}, {0.95, 0.65}});
         }},
        {"horizon",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.05, 0.75}, {0.25, 0.5}, {0.4, 0.62}, {0.6, 0.35}, {0.8, 0.6}, {0.95, 0.75}});
             Horizon(p, b, 0.8);
         }},
        {"user",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.32, 0.16);
             // The shoulders are the upper half of an ellipse whose middle is at 0.85; the lower
             // half, which would run past the box to 1.15, is not drawn.
             p.drawArc(b.rect(0.2, 0.55, 0.6, 0.6), 0, 180 * 16);
         }},
        {"ecliptic",
         [](QPainter& p, const Box& b) {
             Line(p, b, 0.08, 0.8, 0.92, 0.2);
             // The slanting line runs from (0.08, 0.8) to (0.92, 0.2), so its midpoint is (0.5,
             // 0.5), where the sun sits.
             Sun(p, b, 0.5, 0.5, 0.08);
         }},
        {"fov",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.38);
             Circle(p, b, 0.5, 0.5, 0.22);
             Dot(p, b, 0.5, 0.5, 0.04);
         }},
        {"distance",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.15, 0.75, 0.06);
             Dot(p, b, 0.85, 0.25, 0.06);
             Line(p, b, 0.2, 0.71, 0.8, 0.29);
             Line(p, b, 0.15, 0.55, 0.3, 0.85);
         }},
        {"photo",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.1, 0.25, 0.8, 0.55));
             p.drawRect(b.rect(0.3, 0.15, 0.2, 0.1));
             Circle(p, b, 0.5, 0.53, 0.17);
         }},
        {"faint",
         [](QPainter& p, const Box& b) {
             for (QPointF q : {QPointF(0.2, 0.3), QPointF(0.5, 0.2), QPointF(0.8, 0.4), QPointF(0.35, 0.7),
                               QPointF(0.7, 0.8), QPointF(0.55, 0.5)})
                 Dot(p, b, q.x(), q.y(), 0.035);
         }},
        {"magnitudes",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.2, 0.5, 0.14);
             Dot(p, b, 0.5, 0.5, 0.09);
             Dot(p, b, 0.75, 0.5, 0.05);
             Dot(p, b, 0.92, 0.5, 0.025);
         }},
        {"globular",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.32);
             Line(p, b, 0.18, 0.5, 0.82, 0.5);
             Line(p, b, 0.5, 0.18, 0.5, 0.82);
         }},
        {"darknebula",
         [](QPainter& p, const Box& b) {
             p.save();
             // darker(200) halves the brightness, so the fill is dimmer than the outline, which
             // keeps the caller's pen.
             p.setBrush(DimInk.darker(200));
             p.drawEllipse(b.rect(0.15, 0.3, 0.7, 0.45));
             p.restore();
             Dot(p, b, 0.15, 0.2, 0.04);
             Dot(p, b, 0.85, 0.85, 0.04);
         }},
        {"meteors",
         [](QPainter& p, const Box& b) {
             Line(p, b, 0.2, 0.2, 0.55, 0.55);
             Line(p, b, 0.45, 0.12, 0.85, 0.5);
             Line(p, b, 0.12, 0.5, 0.4, 0.85);
             Dot(p, b, 0.55, 0.55, 0.05);
         }},
        {"galaxies",
         [](QPainter& p, const Box& b) {
             p.drawEllipse(b.rect(0.1, 0.2, 0.4, 0.2));
             p.drawEllipse(b.rect(0.5, 0.45, 0.35, 0.18));
             p.drawEllipse(b.rect(0.2, 0.65, 0.3, 0.15));
         }},
        {"flare",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.4, 0.4, 0.2, 0.2));
             Line(p, b, 0.1, 0.5, 0.4, 0.5);
             Line(p, b, 0.6, 0.5, 0.9, 0.5);
             Line(p, b, 0.5, 0.4, 0.5, 0.1);
             Line(p, b, 0.5, 0.6, 0.5, 0.9);
         }},
        {"grid_eq", [](QPainter& p, const Box& b) { GridCurves(p, b, false); }},
        {"grid_hor", [](QPainter& p, const Box& b) { GridCurves(p, b, true); }},
        // --- planners and lists ---
        {"graph_year",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.1, 0.1}, {0.1, 0.9}, {0.9, 0.9}});
             // (u - 0.1) / 0.8 turns the drawn range into 0 to 1, giving half a sine wave: v is
             // 0.55 at both ends and 0.25 in the middle, a single hump.
             Wave(p, b, [](double u) { return 0.55 - 0.3 * std::sin((u - 0.1) / 0.8 * M_PI); });
         }},
        {"graph_day",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.1, 0.1}, {0.1, 0.9}, {0.9, 0.9}});
             // The cosine peaks at u 0.5 with v 0.2; at the ends of the drawn range it has sunk to
             // about 0.74.
             Wave(p, b, [](double u) { return 0.5 - 0.3 * std::cos((u - 0.5) * 2 * M_PI); });
         }},
        {"graph_night",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.1, 0.1}, {0.1, 0.9}, {0.9, 0.9}});
             // A taller hump, from 0.75 at the ends to 0.30 in the middle. At u 0.8 it is down to
             // about 0.58, which leaves the upper right corner to the crescent.
             Wave(p, b, [](double u) { return 0.75 - 0.45 * std::sin((u - 0.1) / 0.8 * M_PI); });
             Crescent(p, b, 0.8, 0.2, 0.1);
         }},
        {"ephemeris",
         [](QPainter& p, const Box& b) {
             // Six dots climb and turn back: v is 0.75 for k = 0, about 0.25 for k = 3 and 0.45
             // for k = 5. The last has u 0.87, directly above the larger dot, and runs into it.
             for (int k = 0; k < 6; ++k) Dot(p, b, 0.12 + k * 0.15, 0.75 - 0.5 * std::sin(k * 0.5), 0.04);
             Dot(p, b, 0.87, 0.55, 0.08);
         }},
        {"varcalc",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.2, 0.1, 0.6, 0.8));
             p.drawRect(b.rect(0.3, 0.2, 0.4, 0.18));
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 3; ++c) Dot(p, b, 0.33 + c * 0.17, 0.55 + r * 0.18, 0.04);
         }},
        {"lunarconj",
         [](QPainter& p, const Box& b) {
             Crescent(p, b, 0.38, 0.55, 0.26);
             Star(p, b, 0.8, 0.3, 0.13, true);
         }},
        {"landmark",
         [](QPainter& p, const Box& b) {
             Crescent(p, b, 0.7, 0.28, 0.16);
             // The tower's foot and the horizon line share v 0.9, so it stands on the ground.
             Poly(p, b, {{0.28, 0.2}, {0.36, 0.9}, {0.2, 0.9}}, true);
             Horizon(p, b, 0.9);
         }},
        {"planetconj",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.38, 0.55, 0.16);
             Circle(p, b, 0.68, 0.38, 0.1);
         }},
        {"lightcurve",
         [](QPainter& p, const Box& b) { Wave(p, b, [](double u) { return 0.5 - 0.3 * std::sin(u * 4 * M_PI); }); }},
        {"cepheid",
         [](QPainter& p, const Box& b) {
             // Each rise takes 0.1 of the width and each fall 0.27, which gives the lopsided saw
             // shape; the peaks repeat every 0.37, at 0.18, 0.55 and 0.92.
             Polyline(p, b, {{0.08, 0.75}, {0.18, 0.25}, {0.45, 0.75}, {0.55, 0.25}, {0.82, 0.75}, {0.92, 0.25}});
         }},
        {"eclipsing",
         [](QPainter& p, const Box& b) {
             // One deep dip to 0.8 and one shallow dip to 0.5 tell this curve from "algol", which
             // has a single dip with its lowest point marked.
             Polyline(p, b, {{0.05, 0.3}, {0.3, 0.3}, {0.38, 0.8}, {0.46, 0.3}, {0.6, 0.3}, {0.66, 0.5},
                             {0.72, 0.3}, {0.95, 0.3}});
         }},
        {"algol",
         [](QPainter& p, const Box& b) {
             Polyline(p, b, {{0.05, 0.3}, {0.4, 0.3}, {0.5, 0.82}, {0.6, 0.3}, {0.95, 0.3}});
             Dot(p, b, 0.5, 0.82, 0.05);
         }},
        {"mira",
         [](QPainter& p, const Box& b) {
             // Over the drawn width of 0.8 the factor 1.5 gives 1.2 periods; v swings between
             // 0.15, first reached near u 0.27, and 0.85.
             Wave(p, b, [](double u) { return 0.5 - 0.35 * std::sin((u - 0.1) * 1.5 * 2 * M_PI); });
         }},
        {"occultation",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.42, 0.5, 0.3);
             // The disc ends at u 0.72 and the star's leftmost points lie at about 0.725, so the
             // star stands right at its edge. It is hollow, to set it off from the solid disc.
             Star(p, b, 0.82, 0.5, 0.1, false);
             Arrow(p, b, 0.95, 0.85, 0.75, 0.85, 0.1);
         }},
        {"notes",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.2, 0.1, 0.55, 0.8));
             for (double v : {0.3, 0.45, 0.6, 0.75}) Line(p, b, 0.28, v, 0.67, v);
             Line(p, b, 0.9, 0.15, 0.6, 0.7);
         }},
        {"cometedit",
         [](QPainter& p, const Box& b) {
             Dot(p, b, 0.3, 0.3, 0.1);
             Line(p, b, 0.36, 0.36, 0.65, 0.65);
             Line(p, b, 0.4, 0.28, 0.7, 0.52);
             Line(p, b, 0.9, 0.5, 0.55, 0.9);
         }},
        {"thanks",
         [](QPainter& p, const Box& b) {
             QPainterPath heart;
             heart.moveTo(b.at(0.5, 0.85));
             // The left half climbs from the bottom tip to the notch at (0.5, 0.32), and the next
             // curve comes back down with mirrored control points in reverse order. Keep both sets
             // symmetrical about u 0.5 when changing the shape.
             heart.cubicTo(b.at(0.0, 0.5), b.at(0.2, 0.05), b.at(0.5, 0.32));
             heart.cubicTo(b.at(0.8, 0.05), b.at(1.0, 0.5), b.at(0.5, 0.85));
             p.save();
             p.setBrush(p.pen().color());
             p.drawPath(heart);
             p.restore();
         }},
        {"save",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.15, 0.15, 0.7, 0.7));
             // The two inner rectangles share edges with the case: this one its top at 0.15, the
             // next its bottom at 0.55 + 0.3 = 0.85.
             p.drawRect(b.rect(0.3, 0.15, 0.4, 0.25));
             p.drawRect(b.rect(0.28, 0.55, 0.44, 0.3));
         }},
        {"userlist",
         [](QPainter& p, const Box& b) {
             for (double v : {0.25, 0.5, 0.75}) {
                 Star(p, b, 0.2, v, 0.08, true);
                 Line(p, b, 0.35, v, 0.88, v);
             }
         }},
        {"sitelist",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.25, 0.35, 0.12);
             // The stem begins at 0.47, the bottom of the pin's head (0.35 + 0.12).
             Line(p, b, 0.25, 0.47, 0.25, 0.8);
             for (double v : {0.3, 0.5, 0.7}) Line(p, b, 0.48, v, 0.9, v);
         }},
        {"starlink",
         [](QPainter& p, const Box& b) {
             // Seven equal dots on a rising line, from (0.1, 0.75) to (0.88, 0.27).
             for (int k = 0; k < 7; ++k) Dot(p, b, 0.1 + k * 0.13, 0.75 - k * 0.08, 0.035);
         }},
        {"iss",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.42, 0.4, 0.16, 0.2));
             // The beam ends at 0.2 and 0.8, exactly where the inner edges of the two panels lie.
             Line(p, b, 0.2, 0.5, 0.8, 0.5);
             p.drawRect(b.rect(0.08, 0.3, 0.12, 0.4));
             p.drawRect(b.rect(0.8, 0.3, 0.12, 0.4));
         }},
        {"ccd",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.15, 0.25, 0.7, 0.5));
             Star(p, b, 0.5, 0.5, 0.12, true);
         }},
        {"gear",
         [](QPainter& p, const Box& b) {
             for (int k = 0; k < 8; ++k) {
                 const double a = k * M_PI / 4;
                 // The teeth start on the rim of radius 0.28 and stick out to 0.4, one every 45
                 // degrees.
                 Line(p, b, 0.5 + 0.28 * std::cos(a), 0.5 + 0.28 * std::sin(a), 0.5 + 0.4 * std::cos(a),
                      0.5 + 0.4 * std::sin(a));
             }
             Circle(p, b, 0.5, 0.5, 0.28);
             Circle(p, b, 0.5, 0.5, 0.1);
         }},
        {"apps",
         [](QPainter& p, const Box& b) {
             for (double u : {0.2, 0.55})
                 for (double v : {0.2, 0.55}) p.drawRect(b.rect(u, v, 0.25, 0.25));
         }},
        {"calendar",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.15, 0.2, 0.7, 0.65));
             Line(p, b, 0.15, 0.38, 0.85, 0.38);
             Line(p, b, 0.32, 0.12, 0.32, 0.26);
             Line(p, b, 0.68, 0.12, 0.68, 0.26);
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 3; ++c) Dot(p, b, 0.3 + c * 0.2, 0.53 + r * 0.17, 0.035);
         }},
        {"palette",
         [](QPainter& p, const Box& b) {
             p.drawEllipse(b.rect(0.12, 0.2, 0.76, 0.6));
             for (QPointF q : {QPointF(0.3, 0.4), QPointF(0.5, 0.32), QPointF(0.7, 0.42), QPointF(0.35, 0.62)})
                 Dot(p, b, q.x(), q.y(), 0.05);
         }},
        {"layers",
         [](QPainter& p, const Box& b) {
             // Each sheet lies 0.2 lower than the one before, the last reaching 0.85. They are
             // hollow, so the overlapping edges remain visible.
             for (double v : {0.0, 0.2, 0.4})
                 Poly(p, b, {{0.5, 0.15 + v}, {0.9, 0.3 + v}, {0.5, 0.45 + v}, {0.1, 0.3 + v}}, false);
         }},
        {"globe",
         [](QPainter& p, const Box& b) {
             Circle(p, b, 0.5, 0.5, 0.36);
             // The ellipse is 0.72 high, twice the circle's radius, so in a square box it touches
             // the circle at top and bottom like a meridian.
             p.drawEllipse(b.rect(0.34, 0.14, 0.32, 0.72));
             Line(p, b, 0.14, 0.5, 0.86, 0.5);
         }},
        {"news",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.15, 0.15, 0.7, 0.7));
             p.drawRect(b.rect(0.22, 0.22, 0.25, 0.22));
             for (double v : {0.55, 0.68}) Line(p, b, 0.22, v, 0.78, v);
             Line(p, b, 0.55, 0.27, 0.78, 0.27);
             Line(p, b, 0.55, 0.4, 0.78, 0.4);
         }},
        {"chart",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.15, 0.12, 0.7, 0.76));
             // The ellipse is centred at (0.5, 0.9) and is larger than the box, but only its top
             // from 45 to 135 degrees is drawn. That piece runs from u 0.005 to 0.995, so it stays
             // inside the box while passing both edges of the sheet.
             p.drawArc(b.rect(-0.2, 0.3, 1.4, 1.2), 45 * 16, 90 * 16);
             Line(p, b, 0.5, 0.12, 0.5, 0.88);
             Dot(p, b, 0.35, 0.55, 0.04);
             Dot(p, b, 0.65, 0.7, 0.03);
         }},
        {"diary",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.2, 0.12, 0.55, 0.76));
             Line(p, b, 0.3, 0.12, 0.3, 0.88);
             Text(p, b, "D", 0.32, 0.3, 0.4, 0.4, 0.34);
         }},
        {"office",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.12, 0.3, 0.76, 0.5));
             p.drawRect(b.rect(0.38, 0.18, 0.24, 0.12));
             Line(p, b, 0.12, 0.5, 0.88, 0.5);
         }},
        {"cardfile",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.15, 0.45, 0.7, 0.4));
             // The top of each card follows its u, so the cards step down to the right: corners at
             // (0.25, 0.2), (0.35, 0.3) and (0.45, 0.4).
             for (double u : {0.25, 0.35, 0.45}) p.drawRect(b.rect(u, 0.2 + (u - 0.25), 0.4, 0.25));
         }},
        {"dictionary",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.18, 0.12, 0.64, 0.76));
             Text(p, b, "A-Z", 0.18, 0.3, 0.64, 0.4, 0.3);
         }},
        {"nightsky",
         [](QPainter& p, const Box& b) {
             Crescent(p, b, 0.3, 0.35, 0.14);
             for (QPointF q : {QPointF(0.6, 0.2), QPointF(0.8, 0.45), QPointF(0.55, 0.6), QPointF(0.2, 0.75),
                               QPointF(0.85, 0.8)})
                 Star(p, b, q.x(), q.y(), 0.05, true);
         }},
        {"realsky",
         [](QPainter& p, const Box& b) {
             Sun(p, b, 0.5, 0.52, 0.12);
             Horizon(p, b, 0.78);
             Polyline(p, b, {{0.08, 0.78}, {0.25, 0.68}, {0.4, 0.74}, {0.6, 0.64}, {0.92, 0.78}});
         }},
        {"galaxyphoto",
         [](QPainter& p, const Box& b) {
             p.drawRect(b.rect(0.08, 0.08, 0.84, 0.84));
             QPainterPath spiral;
             for (int k = 0; k <= 60; ++k) {
                 // t covers three half turns, one and a half times round, while the radius grows
                 // evenly from 0.04 to 0.34.
                 const double t = k / 60.0 * 3 * M_PI, r = 0.04 + 0.3 * t / (3 * M_PI);
                 // The factor 0.6 flattens the spiral vertically, so the galaxy looks tilted.
                 const QPointF q = b.at(0.5 + r * std::cos(t), 0.5 + 0.6 * r * std::sin(t));
                 // The path has to be moved to its first point; otherwise it would begin with a
                 // line from the painter's origin.
                 if (k == 0) spiral.moveTo(q);
                 else spiral.lineTo(q);
             }
             p.drawPath(spiral);
             p.save();
             // The second arm is the same path turned by half a circle about the middle of the
             // box, with the pivot moved to the origin and back because rotate() works about the
             // origin.
             p.translate(b.at(0.5, 0.5));
             p.rotate(180);
             p.translate(-b.at(0.5, 0.5));
             p.drawPath(spiral);
             p.restore();
             Dot(p, b, 0.5, 0.5, 0.04);
         }},
    };
    return table;
}

}  // namespace

// Writes the text centred in the box in the caller's pen colour. Width decides the final size and
// height is not checked, so the caller picks pixels to suit its height. The letters depend on the
// fonts Qt finds: with another font in place of the family asked for, the pixels change, and
// --check reports such pictures as different.
void DrawText(QPainter& p, const QString& text, const QRectF& box, double pixels, bool bold, const QString& family) {
    QFont font(family);
    // Rounded to whole pixels and never below 6: 17.28 becomes 17. The loop below stops at the
    // same 6, so a very long text can still be wider than its box.
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Narrow the font until the text fits the box.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.save();
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

// Returns false and draws nothing when the name is not in the table. DrawNavigation relies on this
// to write "N", "S", "W" and "E" as letters, so an entry with one of those names would replace the
// letter there.
bool DrawSymbol(QPainter& p, const QString& name, const QRectF& box) {
    const auto& table = Symbols();
    const auto at = table.find(name);
    if (at == table.end()) return false;
    at->second(p, Box{box});
    return true;
}

}  // namespace buttons
