/*
 * Builds cairo paths for ellipses and rounded rectangles and fills them as flat faces or slanted
 * slabs. Outline::add_path only appends to the current path, so the drawing functions start with
 * cairo_new_path and then rely on cairo_fill to empty it between layers. draw_solid works from
 * back to front: black silhouette, side, then draw_flat for the face.
 */
#include "solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void Outline::add_path(cairo_t* cr, Box box, double grow) const {
  const Box b = box.grown(grow);
  if (ellipse) {
    cairo_save(cr);
    cairo_translate(cr, b.centre_x(), b.centre_y());
    cairo_scale(cr, b.width() / 2, b.height() / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
    return;
  }
  // The radius follows the growth: 4 grown by 1 gives 5, while a square corner shrunk by 1 is held
  // at 0. The grown box must not have negative sides, as std::clamp needs its upper bound to be at
  // least 0.
  const double r = std::clamp(corner_radius + grow, 0.0, std::min(b.width(), b.height()) / 2);
  const double half_pi = std::numbers::pi / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.right - r, b.top + r, r, -half_pi, 0);
  cairo_arc(cr, b.right - r, b.bottom - r, r, 0, half_pi);
  cairo_arc(cr, b.left + r, b.bottom - r, r, half_pi, 2 * half_pi);
  cairo_arc(cr, b.left + r, b.top + r, r, 2 * half_pi, 3 * half_pi);
  cairo_close_path(cr);
}

void draw_flat(cairo_t* cr, const Outline& outline, Box face, Colour colour) {
  cairo_new_path(cr);
  outline.add_path(cr, face);
  set_source(cr, colours::black);
  cairo_fill(cr);
  outline.add_path(cr, face, -1);
  set_source(cr, colour);
  cairo_fill(cr);
}

void draw_solid(cairo_t* cr, const Outline& outline, Box face, double depth_x, double depth_y,
                const SolidColours& colours) {
  // Half-pixel steps keep the swept side free of gaps.
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(depth_x), std::abs(depth_y)) * 2));
  // A depth of (5, 3) gives 10 steps of (0.5, 0.3). Zero depth would give zero steps and a
  // division by zero.
  auto step_box = [&](int i) { return face.moved(depth_x * i / steps, depth_y * i / steps); };

  // The outline line: the silhouette grown by one pixel, as one path so that
  // overlapping steps do not darken its anti-aliased edge.
  cairo_new_path(cr);
  // The copies all wind the same way, so cairo's default fill rule joins their overlaps instead of
  // cutting holes.
  for (int i = 0; i <= steps; ++i) {
    outline.add_path(cr, step_box(i), 1);
  }
  set_source(cr, colours::black);
  cairo_fill(cr);

  // Far copies go first so that nearer ones cover them; copy 0 is the face itself, left to
  // draw_flat.
  for (int i = steps; i >= 1; --i) {
    outline.add_path(cr, step_box(i));
    set_source(cr, mix(colours.side_near, colours.side_far, static_cast<double>(i) / steps));
    cairo_fill(cr);
  }
  draw_flat(cr, outline, face, colours.face);
}
