#pragma once

#include <functional>

#include "canvas.h"

namespace artgen {

struct Vec2 {
  float x = 0;
  float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
  return {a.x * s, a.y * s};
}
float Length(Vec2 v);
// Rotates by `radians`, counter-clockwise on screen (y grows downwards).
Vec2 Rotate(Vec2 v, float radians);
Vec2 Polar(float radius, float radians);

struct Box {
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;
};

// Shapes are signed distance functions: negative inside, in pixels. Coverage for anti-aliasing
// comes straight from the distance, so every edge is smooth without supersampling.
using Sdf = std::function<float(Vec2)>;
using Paint = std::function<Rgba(Vec2)>;

Paint Solid(Rgba c);
Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom);

float RoundRectDistance(Vec2 p, Box box, float radius);
float CircleDistance(Vec2 p, Vec2 centre, float radius);
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float width);
// A pointed leaf or petal (two circular arcs) centred on the origin, pointing along y, `length` tall
// and `width` wide.
float VesicaDistance(Vec2 p, float length, float width);

Sdf RoundRect(Box box, float radius);
Sdf Circle(Vec2 centre, float radius);
Sdf Segment(Vec2 a, Vec2 b, float width);
// A vesica centred at `centre`, its long axis turned by `radians` from pointing down.
Sdf Vesica(Vec2 centre, float length, float width, float radians);
// Nothing at all: the start of a union built in a loop.
Sdf Empty();
Sdf Union(Sdf a, Sdf b);
// The band of width `width` along the outline of `shape`, inside it.
Sdf InnerStroke(Sdf shape, float width);
Sdf Ring(Vec2 centre, float radius, float width);

// Fills `shape` with `paint`, visiting only pixels within `bounds`.
void Draw(Canvas& canvas, Box bounds, const Sdf& shape, const Paint& paint);
void Draw(Canvas& canvas, const Sdf& shape, const Paint& paint);

}  // namespace artgen
