#include "buttons.h"

#include <cmath>

namespace {
// Pushed in, the lettering rides this much higher than on the raised top.
constexpr double pressed_lift = 1;

Box raised_face(const ButtonShape& shape) {
  return {1, 1, shape.width - 1.0, static_cast<double>(shape.height - 1 - shape.rim)};
}

// A crescent along the top inside of a face, within its outline line: light
// catching a raised face's near edge, or the shadow of the well's lip on a
// face pushed in.
void draw_top_crescent(cairo_t* cr, const Outline& outline, Box face, Colour face_colour, Colour crescent) {
  cairo_save(cr);
  cairo_new_path(cr);
  outline.add_path(cr, face, -1);
  cairo_clip(cr);
  set_source(cr, crescent);
  cairo_paint(cr);
  outline.add_path(cr, face.moved(0, 1.5), -1);
  set_source(cr, face_colour);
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
  draw_top_crescent(cr, shape.outline, face, paint.face, mix(paint.face, colours::white, 0.6));
  lettering(cr, face.centre_x(), face.centre_y());
}

void draw_pressed_button(cairo_t* cr, const ButtonShape& shape, Colour face_colour, const Lettering& lettering) {
  // The top sinks level with the table, so its rim no longer shows; its
  // outline takes the place of the raised top's.
  const Box raised = raised_face(shape);
  const Box face = raised.grown(1);
  draw_flat(cr, shape.outline, face, face_colour);
  draw_top_crescent(cr, shape.outline, face, face_colour, mix(face_colour, colours::black, 0.35));
  lettering(cr, raised.centre_x(), raised.centre_y() - pressed_lift);
}
