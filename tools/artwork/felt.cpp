/*
 * Computes the felt colour of a window pixel from its coordinates alone, then copies a patch of it
 * onto a cairo context. Two shades built from coarse, medium and per-pixel noise drive the green
 * and blue channels. No state is kept between calls, so patches painted from different origins
 * agree wherever they show the same window position.
 */
#include "felt.h"

#include <cmath>
#include <cstdint>

namespace {
// Integer hash noise: fixed seeds, no library generator, so the felt is the
// same on every run and every build.
double lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  // Unsigned arithmetic wraps, so overflow here is well defined and part of the mixing.
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return h / 4294967296.0;
}

double smoothstep(double t) { return t * t * (3 - 2 * t); }

// Value noise: lattice values every `cell` pixels, smoothly interpolated.
double blotches(int x, int y, int cell, std::uint32_t seed) {
  // For x = 13 and cell = 9, cx is 1 and the remainder 4 gives t = 0.44, eased to about 0.42.
  // Coordinates must not be negative, as the remainder would then leave the 0 to 1 range.
  const int cx = x / cell;
  const int cy = y / cell;
  const double tx = smoothstep(static_cast<double>(x % cell) / cell);
  const double ty = smoothstep(static_cast<double>(y % cell) / cell);
  const double top = lattice(cx, cy, seed) + (lattice(cx + 1, cy, seed) - lattice(cx, cy, seed)) * tx;
  const double bottom = lattice(cx, cy + 1, seed) + (lattice(cx + 1, cy + 1, seed) - lattice(cx, cy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

// Weights sum to 1, so both shades stay within [0, 1].
double shade(int x, int y, std::uint32_t seed) {
  return 0.35 * blotches(x, y, 9, seed) + 0.30 * blotches(x, y, 3, seed + 1) + 0.35 * lattice(x, y, seed + 2);
}
}  // namespace

Colour felt_colour(int x, int y) {
  // shade uses three consecutive seeds, so 11 and 23 keep the two shades' noise apart.
  const double brightness = shade(x, y, 11);
  const double tint = 0.6 * brightness + 0.4 * shade(x, y, 23);
  // Green runs from 140 to 162 and blue from 8 to 57, so neither can overflow its byte.
  return {0, static_cast<std::uint8_t>(std::lround(140 + 22 * brightness)),
          static_cast<std::uint8_t>(std::lround(8 + 49 * tint))};
}

void paint_felt(cairo_t* cr, int width, int height, int origin_x, int origin_y) {
  cairo_surface_t* felt = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(felt);
  unsigned char* data = cairo_image_surface_get_data(felt);
  const int stride = cairo_image_surface_get_stride(felt);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const Colour c = felt_colour(origin_x + x, origin_y + y);
      row[x] = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    }
  }
  // Cairo must be told that the pixels were written behind its back before it reads the surface.
  cairo_surface_mark_dirty(felt);
  cairo_save(cr);
  cairo_set_source_surface(cr, felt, 0, 0);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(felt);
}
