#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  // Exact comparison with no tolerance: the smallest difference in a coordinate counts as a
  // change.
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Vec3, Vec3) = default;
};

// An upright rectangle in canvas units, y up: what a turned or scaled rectangle covers at most.
struct CanvasBox {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  // Whether the two share any area; touching edges do not.
  bool Overlaps(const CanvasBox& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(Color, Color) = default;
};

// A 2D affine transform: p' = (a*x + c*y + e, b*x + d*y + f).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The right-hand transform acts first: Translate({10, 0}) * Scale(2, 2) sends (1, 0) to (2, 0)
  // and then to (12, 0).
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
  }
  // False when the transform collapses the plane (a scale of zero).
  bool Invert(Affine& out) const {
    const float det = a * d - b * c;
    // On false, `out` keeps its old value, so callers must test the result before using it.
    if (std::fabs(det) < 1e-12f) return false;
    const float id = 1.0f / det;
    out = {d * id, -b * id, -c * id, a * id, (c * f - d * e) * id, (b * e - a * f) * id};
    return true;
  }
  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise where y points up: 90 degrees takes (1, 0) to about (0, 1).
  static Affine Rotate(float degrees) {
    if (degrees == 0) return {};  // most rectangles: no sine and cosine to pay
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace platform
