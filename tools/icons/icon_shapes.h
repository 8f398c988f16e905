#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

// Filled plane shapes for the icon glyphs, in the glyph's unit square: x to
// the right, y downward, both 0 to 1; angles in degrees, clockwise on screen
// from the +x axis.
namespace Icons {

struct Vec {
    double x = 0.0;
    double y = 0.0;
};

/// A region of the plane: its bounding box and whether a point lies inside.
struct Shape {
    Vec min;
    Vec max;
    std::function<bool(Vec)> inside;
};

/// The default stroke width of the glyphs.
constexpr double kStroke = 0.1;

Shape disc(Vec centre, double radius);
Shape ellipse(Vec centre, double rx, double ry);
/// A circle's outline, `width` wide, centred on the radius.
Shape ring(Vec centre, double radius, double width = kStroke);
Shape ellipseRing(Vec centre, double rx, double ry, double width = kStroke);
/// Part of a ring from angle `from` clockwise to `to`, with round ends.
Shape arc(Vec centre, double radius, double from, double to, double width = kStroke);
/// A stroke between two points with round ends.
Shape segment(Vec a, Vec b, double width = kStroke);
/// Strokes joining the points in order.
Shape polyline(std::initializer_list<Vec> points, double width = kStroke);
Shape polyline(const std::vector<Vec>& points, double width = kStroke);
/// A closed polygon's outline.
Shape outline(std::initializer_list<Vec> points, double width = kStroke);
/// The inside of a polygon (even-odd rule).
Shape polygon(std::initializer_list<Vec> points);
Shape polygon(const std::vector<Vec>& points);
Shape box(Vec min, Vec max);
/// A rectangle's outline, drawn inside its edges.
Shape frame(Vec min, Vec max, double width = kStroke);
/// A filled rectangle with round corners of radius r.
Shape roundBox(Vec min, Vec max, double r);
/// A filled triangle pointing from `base` to `tip`, `width` across its base.
Shape head(Vec base, Vec tip, double width);
/// A stroke from `from` to `to` ending in an arrow head at `to`.
Shape arrow(Vec from, Vec to, double width = kStroke);
/// Points of a cubic Bezier curve.
std::vector<Vec> bezier(Vec a, Vec b, Vec c, Vec d, int steps = 24);

}  // namespace Icons
