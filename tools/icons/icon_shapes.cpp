#include "icons/icon_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Icons {

namespace {

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double distanceToSegment(Vec p, Vec a, Vec b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

Shape around(Vec centre, double rx, double ry, std::function<bool(Vec)> inside) {
    return {{centre.x - rx, centre.y - ry}, {centre.x + rx, centre.y + ry}, std::move(inside)};
}

Shape bounded(const std::vector<Vec>& points, double margin, std::function<bool(Vec)> inside) {
    Vec lo{1e9, 1e9};
    Vec hi{-1e9, -1e9};
    for (const Vec& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {{lo.x - margin, lo.y - margin}, {hi.x + margin, hi.y + margin}, std::move(inside)};
}

bool insidePolygon(const std::vector<Vec>& points, Vec p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec& a = points[i];
        const Vec& b = points[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

/// The angle of p about the centre, 0 to 360 degrees, clockwise on screen.
double angleOf(Vec centre, Vec p) {
    const double degrees = std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

Vec onCircle(Vec centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(toRadians(degrees)),
            centre.y + radius * std::sin(toRadians(degrees))};
}

}  // namespace

Shape disc(Vec centre, double radius) {
    return around(centre, radius, radius,
                  [=](Vec p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; });
}

Shape ellipse(Vec centre, double rx, double ry) {
    return around(centre, rx, ry, [=](Vec p) {
        const double u = (p.x - centre.x) / rx;
        const double v = (p.y - centre.y) / ry;
        return u * u + v * v <= 1.0;
    });
}

Shape ring(Vec centre, double radius, double width) {
    const double half = width / 2.0;
    return around(centre, radius + half, radius + half, [=](Vec p) {
        return std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) <= half;
    });
}

Shape ellipseRing(Vec centre, double rx, double ry, double width) {
    const double half = width / 2.0;
    return around(centre, rx + half, ry + half, [=](Vec p) {
        const auto within = [&](double ax, double ay) {
            const double u = (p.x - centre.x) / ax;
            const double v = (p.y - centre.y) / ay;
            return u * u + v * v <= 1.0;
        };
        return within(rx + half, ry + half) && !within(rx - half, ry - half);
    });
}

Shape arc(Vec centre, double radius, double from, double to, double width) {
    const double half = width / 2.0;
    const Vec start = onCircle(centre, radius, from);
    const Vec end = onCircle(centre, radius, to);
    const double span = std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0);
    return around(centre, radius + half, radius + half, [=](Vec p) {
        const double r = std::hypot(p.x - centre.x, p.y - centre.y);
        const double along = std::fmod(angleOf(centre, p) - from + 720.0, 360.0);
        const bool onRing = std::abs(r - radius) <= half && along <= span;
        return onRing || std::hypot(p.x - start.x, p.y - start.y) <= half ||
               std::hypot(p.x - end.x, p.y - end.y) <= half;
    });
}

Shape segment(Vec a, Vec b, double width) {
    return polyline({a, b}, width);
}

Shape polyline(std::initializer_list<Vec> points, double width) {
    return polyline(std::vector<Vec>(points), width);
}

Shape polyline(const std::vector<Vec>& points, double width) {
    const double half = width / 2.0;
    return bounded(points, half, [=](Vec p) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            if (distanceToSegment(p, points[i], points[i + 1]) <= half) return true;
        return false;
    });
}

Shape outline(std::initializer_list<Vec> points, double width) {
    std::vector<Vec> closed(points);
    closed.push_back(closed.front());
    return polyline(closed, width);
}

Shape polygon(std::initializer_list<Vec> points) {
    return polygon(std::vector<Vec>(points));
}

Shape polygon(const std::vector<Vec>& points) {
    return bounded(points, 0.0, [=](Vec p) { return insidePolygon(points, p); });
}

Shape box(Vec min, Vec max) {
    return {min, max,
            [=](Vec p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }};
}

Shape frame(Vec min, Vec max, double width) {
    return {min, max, [=](Vec p) {
                const bool outer = p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
                const bool inner = p.x > min.x + width && p.x < max.x - width &&
                                   p.y > min.y + width && p.y < max.y - width;
                return outer && !inner;
            }};
}

Shape roundBox(Vec min, Vec max, double r) {
    return {min, max, [=](Vec p) {
                const double cx = std::clamp(p.x, min.x + r, max.x - r);
                const double cy = std::clamp(p.y, min.y + r, max.y - r);
                return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y &&
                       std::hypot(p.x - cx, p.y - cy) <= r;
            }};
}

Shape head(Vec base, Vec tip, double width) {
    const double dx = tip.x - base.x;
    const double dy = tip.y - base.y;
    const double length = std::hypot(dx, dy);
    const Vec across{-dy / length * width / 2.0, dx / length * width / 2.0};
    return polygon(
        {{base.x + across.x, base.y + across.y}, tip, {base.x - across.x, base.y - across.y}});
}

Shape arrow(Vec from, Vec to, double width) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double headLength = std::min(0.3, length * 0.5);
    const Vec base{to.x - dx / length * headLength, to.y - dy / length * headLength};
    const Shape shaft = segment(from, base, width);
    const Shape tipShape = head(base, to, headLength * 1.1);
    return {{std::min(shaft.min.x, tipShape.min.x), std::min(shaft.min.y, tipShape.min.y)},
            {std::max(shaft.max.x, tipShape.max.x), std::max(shaft.max.y, tipShape.max.y)},
            [=](Vec p) { return shaft.inside(p) || tipShape.inside(p); }};
}

std::vector<Vec> bezier(Vec a, Vec b, Vec c, Vec d, int steps) {
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double u = 1.0 - t;
        points.push_back(
            {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
             u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
    }
    return points;
}

}  // namespace Icons
