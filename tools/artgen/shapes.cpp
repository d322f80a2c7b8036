/*
 * Builds shapes and paints as small functions of a point and rasterises them. The factories
 * capture their arguments by value, so a shape can outlive whatever it was made from, and
 * combinators such as Union wrap other shapes. Draw then calls the finished function once for each
 * visited pixel, so a union's cost grows with its number of parts.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

float Length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

// Positive angles turn +x towards +y: with y growing downwards, (0, -1) turned by 0.55 becomes
// about (0.52, -0.85), up and to the right.
Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Polar(float radius, float radians) {
  return {radius * std::cos(radians), radius * std::sin(radians)};
}

Paint Solid(Rgba c) {
  return [c](Vec2) { return c; };
}

Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom) {
  return [=](Vec2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

float RoundRectDistance(Vec2 p, Box box, float radius) {
  const Vec2 centre{(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f};
  // The core box is shrunk by `radius` and the distance grown back at the end, which rounds the
  // corners. Keep `radius` within half the shorter side, or `half` goes negative.
  const Vec2 half{(box.x1 - box.x0) * 0.5f - radius, (box.y1 - box.y0) * 0.5f - radius};
  const Vec2 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
  const float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
  const float inside = std::min(std::max(q.x, q.y), 0.0f);
  return outside + inside - radius;
}

float CircleDistance(Vec2 p, Vec2 centre, float radius) {
  return Length(p - centre) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float width) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len2 = ba.x * ba.x + ba.y * ba.y;
  // `h` is the nearest position along the segment, clamped to its ends, which gives round caps. A
  // zero-length segment becomes a dot instead of dividing by zero.
  const float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(pa - ba * h) - width * 0.5f;
}

float VesicaDistance(Vec2 p, float length, float width) {
  // Two circles of radius r whose centres sit d either side of the axis; their overlap is the leaf.
  const float b = length * 0.5f;
  const float w = width * 0.5f;
  // `width` must be above zero and no more than `length`. For 8 by 4, b = 4 and w = 2 give r = 20
  // / 4 = 5 and d = 3.
  const float r = (b * b + w * w) / (2.0f * w);
  const float d = r - w;
  const Vec2 q{std::abs(p.x), std::abs(p.y)};
  // Beyond the arcs' ends the nearest point is the sharp tip itself.
  if ((q.y - b) * d > q.x * b) return Length(q - Vec2{0, b});
  return Length(q - Vec2{-d, 0}) - r;
}

Sdf RoundRect(Box box, float radius) {
  return [=](Vec2 p) { return RoundRectDistance(p, box, radius); };
}

Sdf Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return CircleDistance(p, centre, radius); };
}

Sdf Segment(Vec2 a, Vec2 b, float width) {
  return [=](Vec2 p) { return SegmentDistance(p, a, b, width); };
}

Sdf Vesica(Vec2 centre, float length, float width, float radians) {
  return [=](Vec2 p) { return VesicaDistance(Rotate(p - centre, -radians), length, width); };
}

Sdf Empty() {
  return [](Vec2) { return 1e9f; };
}

Sdf Union(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Sdf InnerStroke(Sdf shape, float width) {
  return [shape = std::move(shape), width](Vec2 p) {
    const float d = shape(p);
    // With width 2, d = -1 gives -1 (mid-band), while d = -3 gives 1, outside the band again.
    return std::max(d, -d - width);
  };
}

Sdf Ring(Vec2 centre, float radius, float width) {
  return [=](Vec2 p) { return std::abs(CircleDistance(p, centre, radius)) - width * 0.5f; };
}

void Draw(Canvas& canvas, Box bounds, const Sdf& shape, const Paint& paint) {
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)) - 1);
  const int x1 = std::min(canvas.width(), static_cast<int>(std::ceil(bounds.x1)) + 1);
  const int y1 = std::min(canvas.height(), static_cast<int>(std::ceil(bounds.y1)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // An edge a quarter pixel short of the pixel's centre gives d = 0.25 and coverage 0.25.
      const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
      if (coverage > 0.0f) canvas.Blend(x, y, paint(p), coverage);
    }
  }
}

void Draw(Canvas& canvas, const Sdf& shape, const Paint& paint) {
  Draw(canvas, Box{0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())}, shape,
       paint);
}

}  // namespace artgen
