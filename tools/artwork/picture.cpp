/*
 * Renders a picture to plain RGB pixels: the ground goes down first, the picture's own draw
 * function paints over it, and the surface is then read back. Drawing errors and pixels that are
 * not fully opaque become exceptions carrying the picture's name.
 */
#include "picture.h"

#include <cstdint>
#include <stdexcept>

#include "felt.h"

namespace {
RgbImage opaque_pixels(cairo_surface_t* surface, const std::string& name) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  RgbImage image{width, height, {}};
  image.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by cairo's stride, which may include padding beyond the width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = row[x];
      // The ground is opaque, so premultiplied channels are the colour itself.
      if ((argb >> 24) != 0xff) {
        throw std::logic_error(name + " has a see-through pixel");
      }
      // The casts keep the low eight bits after each shift: 0xff008c08 becomes red 0, green 140,
      // blue 8.
      image.pixels.push_back({static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                              static_cast<std::uint8_t>(argb)});
    }
  }
  return image;
}
}  // namespace

RgbImage render(const Picture& picture) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  cairo_t* cr = cairo_create(surface);
  if (picture.ground.felt) {
    paint_felt(cr, picture.width, picture.height, picture.ground.table_x, picture.ground.table_y);
  } else {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  cairo_save(cr);
  picture.draw(cr, picture.width, picture.height);
  cairo_restore(cr);
  // A cairo context keeps its first error, so one check after drawing covers the calls before it.
  // It must be read before the context is destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error(picture.name + ": " + cairo_status_to_string(status));
  }
  RgbImage image = opaque_pixels(surface, picture.name);
  cairo_surface_destroy(surface);
  return image;
}
