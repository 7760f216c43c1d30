/*
 * Blends colours channel by channel and hands them to cairo, which takes channels from 0 to 1.
 */
#include "colour.h"

#include <cmath>

namespace {
// From 128 to 255, t = 0.6 gives 204.2, rounded to 204. Keep t within 0 to 1, or the result can
// leave the 8-bit range.
std::uint8_t blend_channel(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}
}  // namespace

Colour mix(Colour a, Colour b, double t) {
  return {blend_channel(a.r, b.r, t), blend_channel(a.g, b.g, t), blend_channel(a.b, b.b, t)};
}

void set_source(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void set_source(cairo_t* cr, Colour c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}
