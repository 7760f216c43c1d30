#include "buttons.h"

#include <cmath>

namespace {
Box raised_face(const ButtonShape& shape) {
  return {1, 1, shape.width - 1.0, static_cast<double>(shape.height - 1 - shape.rim)};
}

// A light crescent along the top of the face: light catching its near edge.
void draw_top_highlight(cairo_t* cr, const Outline& outline, Box face, const ButtonPaint& paint) {
  cairo_save(cr);
  cairo_new_path(cr);
  outline.add_path(cr, face, -1);
  cairo_clip(cr);
  set_source(cr, mix(paint.face, colours::white, 0.6));
  cairo_paint(cr);
  outline.add_path(cr, face.moved(0, 1.5), -1);
  set_source(cr, paint.face);
  cairo_fill(cr);
  cairo_restore(cr);
}
}  // namespace

ButtonShape round_button(int width, int height) {
  return {width, height, ellipse_outline, static_cast<int>(std::lround(height * 0.18))};
}

ButtonShape menu_bar(int width, int height) {
  const int rim = 3;
  return {width, height, rounded_outline((height - rim) / 2.0 - 1), rim};
}

void draw_raised_button(cairo_t* cr, const ButtonShape& shape, const ButtonPaint& paint, const Lettering& lettering) {
  const Box face = raised_face(shape);
  draw_solid(cr, shape.outline, face, 0, shape.rim, {paint.face, paint.rim, mix(paint.rim, colours::black, 0.3)});
  draw_top_highlight(cr, shape.outline, face, paint);
  lettering(cr, face.centre_x(), face.centre_y());
}

void draw_pressed_button(cairo_t* cr, const ButtonShape& shape, Colour face_colour, const Lettering& lettering,
                         int extra_sink) {
  const Box face = raised_face(shape).moved(0, shape.rim + extra_sink).grown(1);
  draw_flat(cr, shape.outline, face, face_colour);
  lettering(cr, face.centre_x(), face.centre_y());
}
