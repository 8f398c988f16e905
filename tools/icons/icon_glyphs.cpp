#include "icons/icon_glyphs.h"

#include <cmath>
#include <numbers>

namespace Icons {

namespace {

constexpr double S = kStroke;
constexpr std::uint32_t kOrange = 0xF0A030;
constexpr std::uint32_t kRed = 0xE04040;

// Parts shared by several glyphs.

void triangleRight(Canvas& c, double x0, double x1, double y0 = 0.2, double y1 = 0.8) {
    c.add(polygon({{x0, y0}, {x1, (y0 + y1) / 2}, {x0, y1}}));
}

void triangleLeft(Canvas& c, double x0, double x1, double y0 = 0.2, double y1 = 0.8) {
    c.add(polygon({{x1, y0}, {x0, (y0 + y1) / 2}, {x1, y1}}));
}

void diamond(Canvas& c, bool filled) {
    const std::initializer_list<Vec> corners = {{0.5, 0.12}, {0.88, 0.5}, {0.5, 0.88}, {0.12, 0.5}};
    c.add(filled ? polygon(corners) : outline(corners));
}

void fourArrows(Canvas& c, double reach) {
    const double lo = 0.5 - reach;
    const double hi = 0.5 + reach;
    c.add(arrow({0.5, 0.5}, {hi, 0.5}));
    c.add(arrow({0.5, 0.5}, {lo, 0.5}));
    c.add(arrow({0.5, 0.5}, {0.5, hi}));
    c.add(arrow({0.5, 0.5}, {0.5, lo}));
}

/// A circular arrow around the centre, open at the top right.
void turnArrow(Canvas& c, double radius) {
    c.add(arc({0.5, 0.5}, radius, 300.0, 220.0));
    c.add(head({0.5 + radius * std::cos(300.0 * std::numbers::pi / 180.0) - 0.1,
                0.5 + radius * std::sin(300.0 * std::numbers::pi / 180.0) - 0.02},
               {0.5 + radius * std::cos(300.0 * std::numbers::pi / 180.0) + 0.14,
                0.5 + radius * std::sin(300.0 * std::numbers::pi / 180.0) + 0.03},
               0.26));
}

void lockBody(Canvas& c, bool filled) {
    c.add(filled ? box({0.2, 0.45}, {0.8, 0.9}) : frame({0.2, 0.45}, {0.8, 0.9}));
    if (filled) c.cut(disc({0.5, 0.64}, 0.07));
}

void lock(Canvas& c, bool filled) {
    lockBody(c, filled);
    c.add(arc({0.5, 0.42}, 0.2, 180.0, 360.0));
    c.add(segment({0.3, 0.42}, {0.3, 0.48}));
    c.add(segment({0.7, 0.42}, {0.7, 0.48}));
}

void pushpin(Canvas& c, bool filled) {
    const std::initializer_list<Vec> head = {{0.32, 0.1}, {0.68, 0.1},  {0.62, 0.22},
                                             {0.64, 0.5}, {0.78, 0.62}, {0.22, 0.62},
                                             {0.36, 0.5}, {0.38, 0.22}};
    c.add(filled ? polygon(head) : outline(head, 0.08));
    c.add(segment({0.5, 0.62}, {0.5, 0.92}, 0.07));
}

void pencil(Canvas& c, bool filled) {
    const std::initializer_list<Vec> body = {
        {0.68, 0.12}, {0.88, 0.32}, {0.34, 0.86}, {0.12, 0.88}, {0.14, 0.66}};
    c.add(filled ? polygon(body) : outline(body, 0.08));
    c.add(segment({0.58, 0.22}, {0.78, 0.42}, 0.07));
}

/// A mouse with one part filled: 0 left, 1 wheel, 2 right, other none.
void mouse(Canvas& c, int filledPart) {
    const Shape inner = roundBox({0.3, 0.18}, {0.7, 0.82}, 0.19);
    c.add(roundBox({0.22, 0.1}, {0.78, 0.9}, 0.26));
    c.cut(inner);
    c.add(segment({0.24, 0.45}, {0.76, 0.45}, 0.07));
    c.add(segment({0.5, 0.12}, {0.5, 0.45}, 0.07));
    if (filledPart == 0 || filledPart == 2) {
        const bool left = filledPart == 0;
        c.add(Shape{inner.min, {inner.max.x, 0.45}, [=](Vec p) {
                        return inner.inside(p) && p.y <= 0.45 && (p.x <= 0.5) == left;
                    }});
    }
    if (filledPart == 1) c.add(roundBox({0.44, 0.2}, {0.56, 0.4}, 0.05));
}

void figure(Canvas& c, double x, double y, double scale) {
    c.add(disc({x, y - 0.26 * scale}, 0.1 * scale));
    c.add(segment({x, y - 0.12 * scale}, {x, y + 0.16 * scale}, S * scale));
    c.add(polyline({{x - 0.2 * scale, y - 0.02 * scale},
                    {x, y - 0.08 * scale},
                    {x + 0.2 * scale, y - 0.02 * scale}},
                   S * scale));
    c.add(polyline({{x - 0.16 * scale, y + 0.42 * scale},
                    {x, y + 0.16 * scale},
                    {x + 0.16 * scale, y + 0.42 * scale}},
                   S * scale));
}

void letterX(Canvas& c) {
    c.add(segment({0.4, 0.38}, {0.6, 0.62}, 0.07));
    c.add(segment({0.6, 0.38}, {0.4, 0.62}, 0.07));
}

void letterY(Canvas& c) {
    c.add(polyline({{0.4, 0.38}, {0.5, 0.5}, {0.6, 0.38}}, 0.07));
    c.add(segment({0.5, 0.5}, {0.5, 0.63}, 0.07));
}

void letterZ(Canvas& c) {
    c.add(polyline({{0.4, 0.38}, {0.6, 0.38}, {0.4, 0.62}, {0.6, 0.62}}, 0.07));
}

void cone(Canvas& c) {
    c.add(polyline({{0.18, 0.3}, {0.5, 0.88}, {0.82, 0.3}}));
    c.add(ellipseRing({0.5, 0.3}, 0.32, 0.12));
}

void magnet(Canvas& c, bool filled) {
    c.add(arc({0.5, 0.5}, 0.25, 0.0, 180.0, 0.2));
    c.add(box({0.15, 0.15}, {0.35, 0.5}));
    c.add(box({0.65, 0.15}, {0.85, 0.5}));
    if (!filled) {
        c.cut(arc({0.5, 0.5}, 0.25, 0.0, 180.0, 0.08));
        c.cut(box({0.21, 0.21}, {0.29, 0.5}));
        c.cut(box({0.71, 0.21}, {0.79, 0.5}));
    }
    c.add(segment({0.15, 0.3}, {0.35, 0.3}, 0.06));
    c.add(segment({0.65, 0.3}, {0.85, 0.3}, 0.06));
}

void mirror(Canvas& c, bool filled) {
    for (double y = 0.08; y < 0.92; y += 0.2) c.add(segment({0.5, y}, {0.5, y + 0.1}, 0.06));
    const std::initializer_list<Vec> left = {{0.4, 0.2}, {0.4, 0.8}, {0.08, 0.8}};
    const std::initializer_list<Vec> right = {{0.6, 0.2}, {0.6, 0.8}, {0.92, 0.8}};
    c.add(outline(left, 0.07));
    c.add(filled ? polygon(right) : outline(right, 0.07));
}

void cursor(Canvas& c, bool filled) {
    const std::initializer_list<Vec> shape = {{0.25, 0.1},  {0.25, 0.8}, {0.42, 0.64}, {0.55, 0.9},
                                              {0.66, 0.85}, {0.53, 0.6}, {0.76, 0.6}};
    c.add(filled ? polygon(shape) : outline(shape, 0.07));
}

void eyeShape(Canvas& c) {
    c.add(arc({0.5, 0.95}, 0.58, 232.0, 308.0, 0.08));
    c.add(arc({0.5, 0.05}, 0.58, 52.0, 128.0, 0.08));
}

void keyframe(Canvas& c, bool filled) {
    diamond(c, filled);
}

void camera(Canvas& c, bool filled) {
    c.add(polygon({{0.34, 0.3}, {0.42, 0.18}, {0.58, 0.18}, {0.66, 0.3}}));
    if (filled) {
        c.add(roundBox({0.1, 0.28}, {0.9, 0.84}, 0.06));
        c.cut(disc({0.5, 0.56}, 0.18));
        c.add(disc({0.5, 0.56}, 0.1));
    } else {
        c.add(frame({0.1, 0.28}, {0.9, 0.84}, 0.08));
        c.add(ring({0.5, 0.56}, 0.15, 0.08));
    }
}

void cube(Canvas& c) {
    c.add(outline({{0.5, 0.1}, {0.85, 0.3}, {0.85, 0.7}, {0.5, 0.9}, {0.15, 0.7}, {0.15, 0.3}},
                  0.08));
    c.add(polyline({{0.15, 0.3}, {0.5, 0.5}, {0.85, 0.3}}, 0.08));
    c.add(segment({0.5, 0.5}, {0.5, 0.9}, 0.08));
}

void gear(Canvas& c) {
    c.add(Shape{{0.05, 0.05}, {0.95, 0.95}, [](Vec p) {
                    const double dx = p.x - 0.5;
                    const double dy = p.y - 0.5;
                    const double r = std::hypot(dx, dy);
                    const double teeth = std::cos(8.0 * std::atan2(dy, dx)) > 0.0 ? 0.42 : 0.32;
                    return r <= teeth;
                }});
    c.cut(disc({0.5, 0.5}, 0.14));
}

void capsuleOutline(Canvas& c, Vec top, Vec bottom, double radius) {
    c.add(Shape{{top.x - radius - 0.05, top.y - radius - 0.05},
                {bottom.x + radius + 0.05, bottom.y + radius + 0.05},
                [=](Vec p) {
                    const double y = std::clamp(p.y, top.y, bottom.y);
                    return std::abs(std::hypot(p.x - top.x, p.y - y) - radius) <= 0.04;
                }});
}

void dottedCurve(Canvas& c, const std::vector<Vec>& points, double radius, bool shrinking) {
    for (std::size_t i = 0; i < points.size(); i += 4) {
        const double scale = shrinking ? 0.4 + 0.6 * double(i) / double(points.size()) : 1.0;
        c.add(disc(points[i], radius * scale));
    }
}

void threeBars(Canvas& c) {
    for (double y : {0.25, 0.5, 0.75}) c.add(box({0.12, y - 0.07}, {0.88, y + 0.07}));
}

void folder(Canvas& c) {
    c.add(polygon(
        {{0.08, 0.22}, {0.38, 0.22}, {0.46, 0.32}, {0.92, 0.32}, {0.92, 0.82}, {0.08, 0.82}}));
    c.cut(box({0.15, 0.42}, {0.85, 0.75}));
}

void waves(Canvas& c, bool vertical) {
    for (double offset : {0.25, 0.5, 0.75}) {
        std::vector<Vec> points;
        for (int i = 0; i <= 24; ++i) {
            const double t = 0.12 + 0.76 * i / 24.0;
            const double wobble = 0.06 * std::sin(t * 4.0 * std::numbers::pi);
            points.push_back(vertical ? Vec{offset + wobble, t} : Vec{t, offset + wobble});
        }
        c.add(polyline(points, 0.07));
    }
}

void bone(Canvas& c, Vec a, Vec b) {
    c.add(segment(a, b, 0.12));
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const Vec across{-dy / length * 0.08, dx / length * 0.08};
    for (const Vec& end : {a, b}) {
        c.add(disc({end.x + across.x, end.y + across.y}, 0.08));
        c.add(disc({end.x - across.x, end.y - across.y}, 0.08));
    }
}

const std::vector<Glyph> kGlyphs = {
    {6, 0, "Empty", [](Canvas&) {}},
    {23, 0, "CameraFilled", [](Canvas& c) { camera(c, true); }},
    {24, 0, "Hand", [](Canvas& c) {
         c.add(roundBox({0.26, 0.44}, {0.76, 0.9}, 0.12));
         for (double x : {0.32, 0.44, 0.56, 0.68}) c.add(segment({x, 0.2}, {x, 0.55}, 0.1));
         c.add(segment({0.28, 0.62}, {0.14, 0.44}, 0.1));
     }},
    {4, 2, "Gravity", [](Canvas& c) {
         c.add(arrow({0.5, 0.1}, {0.5, 0.72}));
         c.add(segment({0.15, 0.88}, {0.85, 0.88}));
     }},
    {15, 2, "ArrowBackward", [](Canvas& c) { c.add(arrow({0.85, 0.5}, {0.15, 0.5})); }},
    {16, 2, "Forward", [](Canvas& c) { c.add(arrow({0.15, 0.5}, {0.85, 0.5})); }},
    {16, 3, "Reset", [](Canvas& c) { turnArrow(c, 0.32); }},
    {15, 4, "Checked", [](Canvas& c) {
         c.add(polyline({{0.15, 0.52}, {0.4, 0.76}, {0.85, 0.26}}, 0.13));
     }},
    {21, 4, "Swing", [](Canvas& c) { cone(c); }},
    {22, 4, "Twist", [](Canvas& c) {
         c.add(segment({0.5, 0.08}, {0.5, 0.92}));
         c.add(ellipseRing({0.5, 0.5}, 0.36, 0.14, 0.08));
         c.cut(box({0.44, 0.3}, {0.56, 0.45}));
         c.add(segment({0.5, 0.08}, {0.5, 0.35}));
         c.add(head({0.62, 0.56}, {0.82, 0.6}, 0.2));
     }},
    {23, 4, "SwingTwist", [](Canvas& c) {
         cone(c);
         c.add(arc({0.5, 0.62}, 0.16, 200.0, 340.0, 0.07));
     }},
    {24, 4, "AngularX", [](Canvas& c) {
         turnArrow(c, 0.36);
         letterX(c);
     }},
    {25, 4, "AngularY", [](Canvas& c) {
         turnArrow(c, 0.36);
         letterY(c);
     }},
    {26, 4, "AngularZ", [](Canvas& c) {
         turnArrow(c, 0.36);
         letterZ(c);
     }},
    {1, 5, "Wireframe", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.38, 0.07));
         c.add(ellipseRing({0.5, 0.5}, 0.38, 0.14, 0.06));
         c.add(ellipseRing({0.5, 0.5}, 0.14, 0.38, 0.06));
     }},
    {2, 5, "FilledCircle", [](Canvas& c) { c.add(disc({0.5, 0.5}, 0.38)); }},
    {3, 5, "ShadedCircle", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.36, 0.08));
         c.add(disc({0.5, 0.5}, 0.36));
         c.cut(disc({0.4, 0.4}, 0.3));
     }},
    {4, 5, "PatternedCircle", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.36, 0.08));
         c.add(Shape{{0.14, 0.14}, {0.86, 0.86}, [](Vec p) {
                         const bool within = std::hypot(p.x - 0.5, p.y - 0.5) <= 0.36;
                         return within && std::fmod(p.x + p.y + 2.0, 0.2) < 0.08;
                     }});
     }},
    {12, 5, "Translate2", [](Canvas& c) {
         c.add(arrow({0.2, 0.8}, {0.9, 0.8}));
         c.add(arrow({0.2, 0.8}, {0.2, 0.1}));
         c.add(disc({0.2, 0.8}, 0.09));
     }},
    {15, 5, "LockedArrows", [](Canvas& c) {
         fourArrows(c, 0.42);
         c.add(box({0.38, 0.38}, {0.62, 0.62}));
     }},
    {16, 5, "Rotate", [](Canvas& c) { turnArrow(c, 0.34); }},
    {18, 5, "Scale", [](Canvas& c) {
         c.add(frame({0.1, 0.45}, {0.55, 0.9}, 0.08));
         c.add(arrow({0.4, 0.6}, {0.9, 0.1}));
     }},
    {19, 5, "Point", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.3));
         c.add(disc({0.5, 0.5}, 0.08));
     }},
    {20, 5, "PointFilled", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.36, 0.07));
         c.add(disc({0.5, 0.5}, 0.24));
     }},
    {21, 5, "LockedFilled", [](Canvas& c) { lock(c, true); }},
    {23, 5, "Locked", [](Canvas& c) { lock(c, false); }},
    {24, 5, "Unlocked", [](Canvas& c) {
         lockBody(c, false);
         c.add(arc({0.62, 0.3}, 0.18, 180.0, 360.0));
         c.add(segment({0.8, 0.3}, {0.8, 0.48}));
     }},
    {18, 6, "Mirror", [](Canvas& c) { mirror(c, false); }},
    {19, 6, "MirrorFilled", [](Canvas& c) { mirror(c, true); }},
    {4, 7, "Magnet", [](Canvas& c) { magnet(c, false); }},
    {5, 7, "MagnetFilled", [](Canvas& c) { magnet(c, true); }},
    {9, 7, "Mask", [](Canvas& c) {
         c.add(ellipse({0.5, 0.5}, 0.42, 0.26));
         c.cut(ellipse({0.32, 0.46}, 0.1, 0.07));
         c.cut(ellipse({0.68, 0.46}, 0.1, 0.07));
         c.cut(polygon({{0.42, 0.76}, {0.5, 0.62}, {0.58, 0.76}}));
     }},
    {10, 7, "HalfBox", [](Canvas& c) {
         c.add(frame({0.15, 0.15}, {0.85, 0.85}, 0.08));
         c.add(box({0.15, 0.15}, {0.5, 0.85}));
     }},
    {12, 7, "CurrentFrame", [](Canvas& c) {
         c.add(polygon({{0.32, 0.1}, {0.68, 0.1}, {0.68, 0.3}, {0.5, 0.44}, {0.32, 0.3}}));
         c.add(segment({0.5, 0.4}, {0.5, 0.92}, 0.08));
     }},
    {15, 7, "Scale2", [](Canvas& c) {
         c.add(frame({0.1, 0.1}, {0.9, 0.9}, 0.07));
         c.add(arrow({0.5, 0.5}, {0.22, 0.22}, 0.08));
         c.add(arrow({0.5, 0.5}, {0.78, 0.78}, 0.08));
     }},
    {20, 7, "Translate3", [](Canvas& c) {
         c.add(polyline({{0.12, 0.88}, {0.4, 0.62}, {0.55, 0.72}}, 0.08));
         c.add(disc({0.4, 0.62}, 0.07));
         c.add(arrow({0.55, 0.72}, {0.88, 0.12}));
     }},
    {21, 7, "Translate", [](Canvas& c) {
         c.add(arrow({0.25, 0.75}, {0.92, 0.75}, 0.08));
         c.add(arrow({0.25, 0.75}, {0.25, 0.08}, 0.08));
         c.add(arrow({0.25, 0.75}, {0.65, 0.35}, 0.08));
     }},
    {25, 7, "Translate2D", [](Canvas& c) {
         c.add(frame({0.06, 0.06}, {0.94, 0.94}, 0.06));
         fourArrows(c, 0.34);
     }},
    {2, 8, "Face", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.38, 0.08));
         c.add(disc({0.37, 0.42}, 0.06));
         c.add(disc({0.63, 0.42}, 0.06));
         c.add(arc({0.5, 0.5}, 0.2, 30.0, 150.0, 0.07));
     }},
    {10, 8, "Duration", [](Canvas& c) {
         c.add(segment({0.1, 0.25}, {0.1, 0.75}, 0.08));
         c.add(segment({0.9, 0.25}, {0.9, 0.75}, 0.08));
         c.add(arrow({0.5, 0.5}, {0.18, 0.5}, 0.08));
         c.add(arrow({0.5, 0.5}, {0.82, 0.5}, 0.08));
     }},
    {20, 8, "Center", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.28, 0.08));
         for (const auto& [a, b] : {std::pair<Vec, Vec>{{0.5, 0.05}, {0.5, 0.3}},
                                    {{0.5, 0.7}, {0.5, 0.95}},
                                    {{0.05, 0.5}, {0.3, 0.5}},
                                    {{0.7, 0.5}, {0.95, 0.5}}})
             c.add(segment(a, b, 0.08));
         c.add(disc({0.5, 0.5}, 0.07));
     }},
    {21, 8, "Circles", [](Canvas& c) {
         c.add(ring({0.3, 0.32}, 0.18, 0.07));
         c.add(ring({0.7, 0.32}, 0.18, 0.07));
         c.add(ring({0.5, 0.7}, 0.18, 0.07));
     }},
    {5, 9, "Step", [](Canvas& c) {
         c.add(polyline({{0.1, 0.8}, {0.37, 0.8}, {0.37, 0.5}, {0.63, 0.5}, {0.63, 0.2}, {0.9, 0.2}},
                        0.08));
     }},
    {6, 9, "Linear", [](Canvas& c) {
         c.add(segment({0.15, 0.85}, {0.85, 0.15}, 0.08));
         c.add(disc({0.15, 0.85}, 0.1));
         c.add(disc({0.85, 0.15}, 0.1));
     }},
    {7, 9, "Bezier", [](Canvas& c) {
         c.add(polyline(bezier({0.12, 0.85}, {0.75, 0.85}, {0.25, 0.15}, {0.88, 0.15}), 0.08));
         c.add(disc({0.12, 0.85}, 0.1));
         c.add(disc({0.88, 0.15}, 0.1));
     }},
    {0, 10, "Record", [](Canvas& c) { c.add(disc({0.5, 0.5}, 0.34)); }, kRed},
    {1, 10, "Play", [](Canvas& c) { triangleRight(c, 0.25, 0.82); }},
    {2, 10, "StepForward", [](Canvas& c) {
         triangleRight(c, 0.2, 0.68);
         c.add(box({0.7, 0.2}, {0.82, 0.8}));
     }},
    {3, 10, "StepBackward", [](Canvas& c) {
         triangleLeft(c, 0.32, 0.8);
         c.add(box({0.18, 0.2}, {0.3, 0.8}));
     }},
    {4, 10, "Pause", [](Canvas& c) {
         c.add(box({0.22, 0.2}, {0.42, 0.8}));
         c.add(box({0.58, 0.2}, {0.78, 0.8}));
     }},
    {5, 10, "Rewind", [](Canvas& c) {
         triangleLeft(c, 0.08, 0.5, 0.25, 0.75);
         triangleLeft(c, 0.48, 0.9, 0.25, 0.75);
     }},
    {6, 10, "End", [](Canvas& c) {
         triangleRight(c, 0.08, 0.44, 0.25, 0.75);
         triangleRight(c, 0.42, 0.78, 0.25, 0.75);
         c.add(box({0.8, 0.25}, {0.9, 0.75}));
     }},
    {8, 10, "Backward", [](Canvas& c) { triangleLeft(c, 0.18, 0.75); }},
    {9, 10, "Clock", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.38, 0.08));
         c.add(polyline({{0.5, 0.24}, {0.5, 0.5}, {0.7, 0.62}}, 0.08));
     }},
    {14, 10, "Marker", [](Canvas& c) {
         c.add(disc({0.5, 0.38}, 0.26));
         c.add(polygon({{0.28, 0.5}, {0.72, 0.5}, {0.5, 0.92}}));
         c.cut(disc({0.5, 0.38}, 0.1));
     }},
    {16, 10, "KeyframeFilled", [](Canvas& c) { keyframe(c, true); }},
    {17, 10, "Keyframe", [](Canvas& c) { keyframe(c, false); }},
    {23, 10, "EyeClosed", [](Canvas& c) {
         c.add(arc({0.5, 0.05}, 0.58, 52.0, 128.0, 0.08));
         for (double x : {0.3, 0.5, 0.7}) c.add(segment({x, 0.66}, {x + (x - 0.5) * 0.4, 0.82}, 0.06));
     }},
    {24, 10, "EyeOpen", [](Canvas& c) {
         eyeShape(c);
         c.add(disc({0.5, 0.5}, 0.14));
     }},
    {25, 10, "Trail2", [](Canvas& c) {
         dottedCurve(c, bezier({0.1, 0.8}, {0.3, 0.2}, {0.7, 0.2}, {0.9, 0.5}, 28), 0.07, true);
     }},
    {2, 11, "WaterDrop", [](Canvas& c) {
         c.add(disc({0.5, 0.62}, 0.26));
         c.add(polygon({{0.26, 0.55}, {0.5, 0.08}, {0.74, 0.55}}));
     }},
    {6, 11, "Spring", [](Canvas& c) {
         c.add(polyline({{0.5, 0.06}, {0.5, 0.16}, {0.25, 0.24}, {0.75, 0.36}, {0.25, 0.48},
                         {0.75, 0.6}, {0.25, 0.72}, {0.5, 0.8}, {0.5, 0.94}},
                        0.07));
     }},
    {7, 11, "Tense", [](Canvas& c) {
         c.add(arrow({0.05, 0.5}, {0.42, 0.5}, 0.08));
         c.add(arrow({0.95, 0.5}, {0.58, 0.5}, 0.08));
         c.add(box({0.46, 0.2}, {0.54, 0.8}));
     }},
    {8, 11, "Footprint", [](Canvas& c) {
         c.add(ellipse({0.5, 0.64}, 0.18, 0.28));
         for (const Vec& toe : {Vec{0.34, 0.24}, Vec{0.46, 0.16}, Vec{0.58, 0.17}, Vec{0.68, 0.24}})
             c.add(disc(toe, 0.06));
     }},
    {21, 11, "Target", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.38, 0.07));
         c.add(ring({0.5, 0.5}, 0.22, 0.07));
         c.add(disc({0.5, 0.5}, 0.07));
     }},
    {24, 11, "Time", [](Canvas& c) {
         c.add(outline({{0.22, 0.1}, {0.78, 0.1}, {0.22, 0.9}, {0.78, 0.9}}, 0.08));
         c.add(polygon({{0.36, 0.82}, {0.64, 0.82}, {0.5, 0.62}}));
     }},
    {8, 12, "Contact", [](Canvas& c) {
         c.add(disc({0.5, 0.48}, 0.26));
         c.add(segment({0.08, 0.8}, {0.92, 0.8}, 0.07));
         c.add(segment({0.3, 0.92}, {0.22, 0.86}, 0.05));
         c.add(segment({0.7, 0.92}, {0.78, 0.86}, 0.05));
     }},
    {18, 12, "Hierarchy", [](Canvas& c) {
         c.add(box({0.36, 0.08}, {0.64, 0.32}));
         c.add(box({0.08, 0.68}, {0.36, 0.92}));
         c.add(box({0.64, 0.68}, {0.92, 0.92}));
         c.add(polyline({{0.5, 0.3}, {0.5, 0.5}, {0.22, 0.5}, {0.22, 0.7}}, 0.07));
         c.add(polyline({{0.5, 0.5}, {0.78, 0.5}, {0.78, 0.7}}, 0.07));
     }},
    {8, 13, "Drop", [](Canvas& c) {
         c.add(arrow({0.5, 0.06}, {0.5, 0.5}));
         c.add(polygon({{0.3, 0.6}, {0.7, 0.6}, {0.82, 0.92}, {0.18, 0.92}}));
     }},
    {9, 13, "Frozen", [](Canvas& c) {
         for (double a : {0.0, 60.0, 120.0}) {
             const double r = a * std::numbers::pi / 180.0;
             const Vec d{0.4 * std::cos(r), 0.4 * std::sin(r)};
             c.add(segment({0.5 - d.x, 0.5 - d.y}, {0.5 + d.x, 0.5 + d.y}, 0.07));
         }
         c.add(disc({0.5, 0.5}, 0.1));
     }},
    {12, 13, "KeyframeFilledOrange", [](Canvas& c) { keyframe(c, true); }, kOrange},
    {13, 13, "KeyframeOrange", [](Canvas& c) { keyframe(c, false); }, kOrange},
    {12, 15, "Dot", [](Canvas& c) { c.add(disc({0.5, 0.5}, 0.16)); }},
    {0, 16, "Heat", [](Canvas& c) { waves(c, true); }},
    {1, 16, "Wind", [](Canvas& c) {
         c.add(polyline({{0.08, 0.35}, {0.7, 0.35}}, 0.07));
         c.add(arc({0.7, 0.25}, 0.1, 270.0, 90.0, 0.07));
         c.add(polyline({{0.08, 0.55}, {0.82, 0.55}}, 0.07));
         c.add(polyline({{0.08, 0.75}, {0.6, 0.75}}, 0.07));
         c.add(arc({0.6, 0.85}, 0.1, 270.0, 90.0, 0.07));
     }},
    {8, 16, "Trajectory", [](Canvas& c) {
         c.add(polyline(bezier({0.08, 0.88}, {0.3, 0.0}, {0.65, 0.0}, {0.85, 0.7}), 0.07));
         c.add(head({0.8, 0.56}, {0.87, 0.8}, 0.22));
         c.add(disc({0.08, 0.88}, 0.08));
     }},
    {16, 16, "EcoFriendly", [](Canvas& c) {
         c.add(polygon(bezier({0.15, 0.85}, {0.1, 0.3}, {0.5, 0.1}, {0.88, 0.12})));
         c.add(polygon(bezier({0.15, 0.85}, {0.6, 0.9}, {0.9, 0.55}, {0.88, 0.12})));
         c.cut(segment({0.25, 0.75}, {0.72, 0.3}, 0.05));
     }},
    {24, 16, "Display", [](Canvas& c) {
         c.add(frame({0.08, 0.12}, {0.92, 0.7}, 0.08));
         c.add(segment({0.5, 0.7}, {0.5, 0.86}, 0.08));
         c.add(segment({0.28, 0.88}, {0.72, 0.88}, 0.08));
     }},
    {7, 17, "Trail", [](Canvas& c) {
         c.add(disc({0.72, 0.5}, 0.18));
         c.add(segment({0.1, 0.36}, {0.46, 0.36}, 0.06));
         c.add(segment({0.2, 0.5}, {0.5, 0.5}, 0.06));
         c.add(segment({0.1, 0.64}, {0.46, 0.64}, 0.06));
     }},
    {13, 17, "Destinations", [](Canvas& c) {
         c.add(segment({0.25, 0.08}, {0.25, 0.92}, 0.08));
         c.add(polygon({{0.25, 0.1}, {0.85, 0.28}, {0.25, 0.48}}));
     }},
    {0, 18, "Plane", [](Canvas& c) {
         c.add(outline({{0.08, 0.75}, {0.32, 0.3}, {0.92, 0.3}, {0.68, 0.75}}, 0.08));
     }},
    {1, 18, "Cube", [](Canvas& c) { cube(c); }},
    {3, 18, "Sphere", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.38, 0.08));
         c.add(arc({0.5, 0.38}, 0.4, 40.0, 140.0, 0.06));
     }},
    {4, 18, "Mesh", [](Canvas& c) {
         c.add(outline({{0.5, 0.08}, {0.9, 0.85}, {0.1, 0.85}}, 0.07));
         c.add(outline({{0.3, 0.465}, {0.7, 0.465}, {0.5, 0.85}}, 0.06));
     }},
    {7, 18, "Cylinder", [](Canvas& c) {
         c.add(ellipseRing({0.5, 0.22}, 0.32, 0.12, 0.07));
         c.add(arc({0.5, 0.42}, 0.4, 37.0, 143.0, 0.07));
         c.add(segment({0.18, 0.22}, {0.18, 0.66}, 0.07));
         c.add(segment({0.82, 0.22}, {0.82, 0.66}, 0.07));
     }},
    {18, 18, "Rotate2", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.34, 0.07));
         c.add(head({0.4, 0.16}, {0.66, 0.16}, 0.24));
         c.add(disc({0.5, 0.5}, 0.08));
     }},
    {24, 18, "Capsule", [](Canvas& c) { capsuleOutline(c, {0.5, 0.32}, {0.5, 0.68}, 0.22); }},
    {7, 19, "Body1", [](Canvas& c) { figure(c, 0.5, 0.45, 1.0); }},
    {12, 19, "Pencil", [](Canvas& c) { pencil(c, false); }},
    {13, 19, "PinConstraint", [](Canvas& c) {
         c.add(disc({0.5, 0.28}, 0.18));
         c.add(segment({0.5, 0.4}, {0.5, 0.82}, 0.08));
         c.add(segment({0.15, 0.86}, {0.85, 0.86}, 0.08));
     }},
    {16, 19, "Bend", [](Canvas& c) {
         c.add(polyline({{0.12, 0.85}, {0.45, 0.6}, {0.6, 0.15}}, 0.1));
         c.add(disc({0.45, 0.6}, 0.1));
         c.add(arc({0.45, 0.6}, 0.28, 280.0, 20.0, 0.06));
     }},
    {20, 19, "Wrench", [](Canvas& c) {
         c.add(segment({0.15, 0.85}, {0.55, 0.45}, 0.14));
         c.add(disc({0.65, 0.35}, 0.22));
         c.cut(box({0.62, 0.1}, {0.95, 0.38}));
         c.cut(disc({0.65, 0.35}, 0.08));
     }},
    {22, 19, "Ghosting", [](Canvas& c) {
         c.add(disc({0.5, 0.42}, 0.3));
         c.add(box({0.2, 0.42}, {0.8, 0.82}));
         for (double x : {0.3, 0.5, 0.7}) c.cut(disc({x, 0.9}, 0.08));
         c.cut(disc({0.4, 0.4}, 0.06));
         c.cut(disc({0.6, 0.4}, 0.06));
     }},
    {25, 19, "TaperedCapsule", [](Canvas& c) {
         const std::vector<Vec> hull = {{0.36, 0.26}, {0.64, 0.26}, {0.76, 0.66}, {0.24, 0.66}};
         c.add(disc({0.5, 0.26}, 0.14));
         c.add(disc({0.5, 0.66}, 0.26));
         c.add(polygon(hull));
         c.cut(disc({0.5, 0.26}, 0.07));
         c.cut(disc({0.5, 0.66}, 0.19));
         c.cut(polygon({{0.43, 0.26}, {0.57, 0.26}, {0.69, 0.66}, {0.31, 0.66}}));
     }},
    {21, 20, "Cursor", [](Canvas& c) { cursor(c, false); }},
    {22, 20, "CursorFilled", [](Canvas& c) { cursor(c, true); }},
    {0, 21, "MouseLeft", [](Canvas& c) { mouse(c, 0); }},
    {1, 21, "MouseMiddle", [](Canvas& c) { mouse(c, 1); }},
    {2, 21, "MouseRight", [](Canvas& c) { mouse(c, 2); }},
    {3, 21, "MouseScroll", [](Canvas& c) {
         mouse(c, 1);
         c.add(head({0.5, 0.62}, {0.5, 0.54}, 0.14));
         c.add(head({0.5, 0.66}, {0.5, 0.74}, 0.14));
     }},
    {4, 21, "MouseLeftClick", [](Canvas& c) {
         mouse(c, -1);
         c.add(segment({0.08, 0.08}, {0.16, 0.16}, 0.06));
         c.add(segment({0.92, 0.08}, {0.84, 0.16}, 0.06));
     }},
    {10, 21, "Circle", [](Canvas& c) { c.add(ring({0.5, 0.5}, 0.36)); }},
    {0, 22, "PaintBrush", [](Canvas& c) {
         c.add(segment({0.88, 0.12}, {0.5, 0.5}, 0.1));
         c.add(polygon(bezier({0.5, 0.42}, {0.2, 0.5}, {0.35, 0.75}, {0.1, 0.9})));
         c.add(polygon({{0.42, 0.45}, {0.58, 0.58}, {0.1, 0.9}}));
     }},
    {1, 22, "Objects", [](Canvas& c) {
         c.add(box({0.1, 0.1}, {0.42, 0.42}));
         c.add(disc({0.72, 0.28}, 0.18));
         c.add(polygon({{0.5, 0.52}, {0.82, 0.9}, {0.18, 0.9}}));
     }},
    {2, 22, "NewScene", [](Canvas& c) {
         c.add(outline({{0.18, 0.08}, {0.6, 0.08}, {0.82, 0.3}, {0.82, 0.92}, {0.18, 0.92}}, 0.07));
         c.add(segment({0.5, 0.42}, {0.5, 0.78}, 0.08));
         c.add(segment({0.32, 0.6}, {0.68, 0.6}, 0.08));
     }},
    {15, 22, "PencilFilled", [](Canvas& c) { pencil(c, true); }},
    {18, 22, "Bone2", [](Canvas& c) { bone(c, {0.22, 0.78}, {0.78, 0.22}); }},
    {19, 22, "Grid", [](Canvas& c) {
         c.add(frame({0.1, 0.1}, {0.9, 0.9}, 0.07));
         for (double at : {0.37, 0.63}) {
             c.add(segment({at, 0.1}, {at, 0.9}, 0.07));
             c.add(segment({0.1, at}, {0.9, at}, 0.07));
         }
     }},
    {24, 22, "StoreTense", [](Canvas& c) {
         c.add(arrow({0.5, 0.06}, {0.5, 0.62}));
         c.add(polyline({{0.12, 0.55}, {0.12, 0.88}, {0.88, 0.88}, {0.88, 0.55}}, 0.08));
     }},
    {25, 22, "AddPose", [](Canvas& c) {
         figure(c, 0.38, 0.5, 0.85);
         c.add(segment({0.8, 0.1}, {0.8, 0.42}, 0.08));
         c.add(segment({0.64, 0.26}, {0.96, 0.26}, 0.08));
     }},
    {12, 23, "Camera", [](Canvas& c) { camera(c, false); }},
    {16, 23, "Action", [](Canvas& c) {
         c.add(polygon({{0.58, 0.05}, {0.2, 0.55}, {0.48, 0.55}, {0.38, 0.95}, {0.8, 0.42},
                        {0.52, 0.42}}));
     }},
    {17, 23, "People", [](Canvas& c) {
         c.add(disc({0.34, 0.32}, 0.13));
         c.add(disc({0.68, 0.36}, 0.12));
         c.add(Shape{{0.08, 0.5}, {0.6, 0.9}, [](Vec p) {
                         return p.y <= 0.88 && std::hypot(p.x - 0.34, p.y - 0.88) <= 0.26;
                     }});
         c.add(Shape{{0.42, 0.52}, {0.95, 0.9}, [](Vec p) {
                         return p.y <= 0.88 && std::hypot(p.x - 0.7, p.y - 0.88) <= 0.24;
                     }});
     }},
    {18, 23, "Joint", [](Canvas& c) {
         c.add(segment({0.12, 0.82}, {0.44, 0.54}, 0.1));
         c.add(segment({0.56, 0.46}, {0.88, 0.22}, 0.1));
         c.add(ring({0.5, 0.5}, 0.12, 0.07));
     }},
    {19, 23, "Drive", [](Canvas& c) { gear(c); }},
    {23, 23, "Group", [](Canvas& c) {
         for (double t = 0.08; t < 0.9; t += 0.2) {
             c.add(segment({t, 0.08}, {t + 0.1, 0.08}, 0.06));
             c.add(segment({t, 0.92}, {t + 0.1, 0.92}, 0.06));
             c.add(segment({0.08, t}, {0.08, t + 0.1}, 0.06));
             c.add(segment({0.92, t}, {0.92, t + 0.1}, 0.06));
         }
         c.add(box({0.24, 0.24}, {0.5, 0.5}));
         c.add(box({0.5, 0.5}, {0.76, 0.76}));
     }},
    {16, 24, "DashedPath", [](Canvas& c) {
         const std::vector<Vec> path = bezier({0.1, 0.85}, {0.2, 0.1}, {0.8, 0.9}, {0.9, 0.15}, 30);
         for (std::size_t i = 0; i + 3 < path.size(); i += 6)
             c.add(polyline({path[i], path[i + 1], path[i + 2], path[i + 3]}, 0.08));
     }},
    {25, 24, "Tumbra", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.4, 0.08));
         c.add(segment({0.3, 0.32}, {0.7, 0.32}, 0.1));
         c.add(segment({0.5, 0.32}, {0.5, 0.74}, 0.1));
     }},
    {0, 25, "Scene", [](Canvas& c) {
         c.add(frame({0.08, 0.15}, {0.92, 0.85}, 0.07));
         c.add(polygon({{0.15, 0.78}, {0.4, 0.42}, {0.56, 0.62}, {0.68, 0.5}, {0.85, 0.78}}));
         c.add(disc({0.72, 0.34}, 0.07));
     }},
    {3, 25, "Widget", [](Canvas& c) {
         c.add(frame({0.06, 0.25}, {0.94, 0.75}, 0.07));
         c.add(segment({0.2, 0.5}, {0.8, 0.5}, 0.06));
         c.add(box({0.5, 0.35}, {0.62, 0.65}));
     }},
    {4, 25, "OpenScene", [](Canvas& c) { folder(c); }},
    {6, 25, "Info", [](Canvas& c) {
         c.add(ring({0.5, 0.5}, 0.4, 0.08));
         c.add(disc({0.5, 0.3}, 0.07));
         c.add(segment({0.5, 0.45}, {0.5, 0.74}, 0.1));
     }},
    {11, 25, "Clip", [](Canvas& c) {
         c.add(roundBox({0.06, 0.32}, {0.94, 0.68}, 0.08));
         c.cut(box({0.2, 0.32}, {0.24, 0.68}));
         c.cut(box({0.76, 0.32}, {0.8, 0.68}));
     }},
    {12, 25, "Track", [](Canvas& c) { threeBars(c); }},
    {21, 25, "Layer", [](Canvas& c) {
         c.add(outline({{0.5, 0.48}, {0.9, 0.66}, {0.5, 0.86}, {0.1, 0.66}}, 0.07));
         c.add(polygon({{0.5, 0.14}, {0.9, 0.34}, {0.5, 0.54}, {0.1, 0.34}}));
     }},
    {0, 26, "Light", [](Canvas& c) {
         c.add(disc({0.5, 0.5}, 0.2));
         for (int i = 0; i < 8; ++i) {
             const double a = i * std::numbers::pi / 4.0;
             c.add(segment({0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a)},
                           {0.5 + 0.42 * std::cos(a), 0.5 + 0.42 * std::sin(a)}, 0.07));
         }
     }},
    {11, 26, "Simulation", [](Canvas& c) {
         c.add(ellipseRing({0.5, 0.5}, 0.42, 0.16, 0.06));
         c.add(Shape{{0.0, 0.0}, {1.0, 1.0}, [](Vec p) {
                         const double r = 60.0 * std::numbers::pi / 180.0;
                         const Vec q{0.5 + (p.x - 0.5) * std::cos(r) + (p.y - 0.5) * std::sin(r),
                                     0.5 - (p.x - 0.5) * std::sin(r) + (p.y - 0.5) * std::cos(r)};
                         return ellipseRing({0.5, 0.5}, 0.42, 0.16, 0.06).inside(q);
                     }});
         c.add(disc({0.5, 0.5}, 0.09));
     }},
    {12, 26, "Note", [](Canvas& c) {
         c.add(ellipse({0.36, 0.76}, 0.16, 0.12));
         c.add(segment({0.5, 0.76}, {0.5, 0.12}, 0.08));
         c.add(polyline({{0.5, 0.12}, {0.78, 0.26}, {0.78, 0.42}}, 0.08));
     }},
    {15, 26, "MagicWand", [](Canvas& c) {
         c.add(segment({0.12, 0.88}, {0.62, 0.38}, 0.1));
         for (const Vec& star : {Vec{0.78, 0.22}, Vec{0.45, 0.15}, Vec{0.85, 0.55}}) {
             c.add(segment({star.x - 0.08, star.y}, {star.x + 0.08, star.y}, 0.05));
             c.add(segment({star.x, star.y - 0.08}, {star.x, star.y + 0.08}, 0.05));
         }
     }},
    {21, 26, "Minimise", [](Canvas& c) { c.add(box({0.2, 0.72}, {0.8, 0.82})); }},
    {22, 26, "Maximise", [](Canvas& c) { c.add(frame({0.18, 0.18}, {0.82, 0.82}, 0.09)); }},
    {23, 26, "Close", [](Canvas& c) {
         c.add(segment({0.2, 0.2}, {0.8, 0.8}, 0.11));
         c.add(segment({0.8, 0.2}, {0.2, 0.8}, 0.11));
     }},
    {4, 27, "Constraint", [](Canvas& c) {
         capsuleOutline(c, {0.32, 0.3}, {0.32, 0.56}, 0.16);
         capsuleOutline(c, {0.68, 0.44}, {0.68, 0.7}, 0.16);
         c.add(segment({0.32, 0.5}, {0.68, 0.5}, 0.08));
     }},
    {12, 27, "Limit", [](Canvas& c) {
         c.add(polyline({{0.88, 0.82}, {0.12, 0.82}, {0.62, 0.18}}, 0.08));
         c.add(arc({0.12, 0.82}, 0.45, 308.0, 360.0, 0.07));
     }},
    {18, 27, "SaveScene", [](Canvas& c) {
         c.add(outline({{0.1, 0.1}, {0.76, 0.1}, {0.9, 0.24}, {0.9, 0.9}, {0.1, 0.9}}, 0.08));
         c.add(box({0.28, 0.1}, {0.64, 0.34}));
         c.add(box({0.26, 0.56}, {0.74, 0.9}));
     }},
    {19, 27, "Power", [](Canvas& c) {
         c.add(arc({0.5, 0.55}, 0.34, 300.0, 240.0, 0.1));
         c.add(segment({0.5, 0.08}, {0.5, 0.5}, 0.1));
     }},
    {0, 28, "Window", [](Canvas& c) {
         c.add(frame({0.08, 0.12}, {0.92, 0.88}, 0.07));
         c.add(box({0.08, 0.12}, {0.92, 0.3}));
     }},
    {9, 28, "ColorPick", [](Canvas& c) {
         c.add(segment({0.15, 0.85}, {0.6, 0.4}, 0.1));
         c.add(disc({0.72, 0.28}, 0.16));
         c.add(segment({0.5, 0.3}, {0.7, 0.5}, 0.08));
     }},
    {16, 28, "Pin", [](Canvas& c) { pushpin(c, false); }},
    {17, 28, "PinFilled", [](Canvas& c) { pushpin(c, true); }},
    {19, 28, "RightArrow", [](Canvas& c) { c.add(arrow({0.12, 0.5}, {0.88, 0.5}, 0.14)); }},
    {20, 28, "DownArrow", [](Canvas& c) { c.add(arrow({0.5, 0.12}, {0.5, 0.88}, 0.14)); }},
    {21, 28, "LeftArrow", [](Canvas& c) { c.add(arrow({0.88, 0.5}, {0.12, 0.5}, 0.14)); }},
    {22, 28, "UpArrow", [](Canvas& c) { c.add(arrow({0.5, 0.88}, {0.5, 0.12}, 0.14)); }},
    {1, 29, "Question", [](Canvas& c) {
         c.add(arc({0.5, 0.32}, 0.2, 180.0, 90.0, 0.11));
         c.add(segment({0.5, 0.52}, {0.5, 0.64}, 0.11));
         c.add(disc({0.5, 0.82}, 0.07));
     }},
    {2, 29, "Status", [](Canvas& c) {
         c.add(box({0.12, 0.62}, {0.3, 0.88}));
         c.add(box({0.41, 0.4}, {0.59, 0.88}));
         c.add(box({0.7, 0.14}, {0.88, 0.88}));
     }},
    {4, 29, "ArrowRight", [](Canvas& c) { triangleRight(c, 0.32, 0.72, 0.25, 0.75); }},
    {5, 29, "ArrowOpen", [](Canvas& c) {
         c.add(polygon({{0.25, 0.32}, {0.75, 0.32}, {0.5, 0.72}}));
     }},
    {13, 29, "SmallDot", [](Canvas& c) { c.add(disc({0.5, 0.5}, 0.08)); }},
    {14, 29, "Panel", [](Canvas& c) {
         c.add(frame({0.08, 0.12}, {0.92, 0.88}, 0.07));
         c.add(box({0.08, 0.12}, {0.38, 0.88}));
     }},
    {16, 29, "Move", [](Canvas& c) { fourArrows(c, 0.44); }},
};

}  // namespace

const std::vector<Glyph>& glyphs() {
    return kGlyphs;
}

}  // namespace Icons
