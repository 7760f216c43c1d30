#pragma once

#include <cairo.h>

#include "colour.h"

// An axis-aligned box in picture coordinates; pixel edges lie on whole numbers.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  double centre_x() const { return (left + right) / 2; }
  double centre_y() const { return (top + bottom) / 2; }
  Box moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// The outline of a tile's or button's face: the ellipse inscribed in a box or
// a rectangle with rounded corners.
struct Outline {
  bool ellipse = false;
  double corner_radius = 0;

  // Adds the outline of `box` grown by `grow` on every side (negative to
  // shrink); the corners stay concentric.
  void add_path(cairo_t* cr, Box box, double grow = 0) const;
};

inline constexpr Outline ellipse_outline{true, 0};
inline constexpr Outline square_outline{false, 0};
constexpr Outline rounded_outline(double corner_radius) { return {false, corner_radius}; }

struct SolidColours {
  Colour face;
  Colour side_near;  // side colour next to the face...
  Colour side_far;   // ...shading to this at the far edge
};

// A flat face: a one-pixel black line just inside `face`, the colour within.
void draw_flat(cairo_t* cr, const Outline& outline, Box face, Colour colour);

// A slab seen at a slant: its flat face, and its side, the face swept by
// (depth_x, depth_y), showing beyond it, with a one-pixel black line outside
// the whole silhouette. The depth must not be zero.
void draw_solid(cairo_t* cr, const Outline& outline, Box face, double depth_x, double depth_y,
                const SolidColours& colours);
