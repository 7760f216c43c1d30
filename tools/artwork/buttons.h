#pragma once

#include <cairo.h>

#include <functional>

#include "colour.h"
#include "solid.h"

// Push-buttons seen from above at a slant. Raised, the face stands on its rim;
// pressed, the face has sunk flush with the table, the rim is gone and the
// lettering shows higher than on the raised face.

struct ButtonShape {
  int width = 0;
  int height = 0;  // of the raised look, rim included
  Outline outline;
  int rim = 0;  // rows of rim showing below the raised face
};

ButtonShape round_button(int width, int height);
ButtonShape menu_bar(int width, int height);

struct ButtonPaint {
  Colour face;
  Colour rim;
};

namespace button_paints {
inline constexpr ButtonPaint lit{colours::hot_pink, {168, 0, 84}};
inline constexpr ButtonPaint lit_green{colours::spring_green, {0, 150, 75}};
inline constexpr ButtonPaint highlighted{colours::light_yellow, {180, 180, 60}};
inline constexpr ButtonPaint grey{colours::mid_grey, {72, 72, 72}};
}  // namespace button_paints

// Draws the lettering centred on the given point of the button's face.
using Lettering = std::function<void(cairo_t* cr, double cx, double cy)>;

void draw_raised_button(cairo_t* cr, const ButtonShape& shape, const ButtonPaint& paint, const Lettering& lettering);

void draw_pressed_button(cairo_t* cr, const ButtonShape& shape, Colour face, const Lettering& lettering);
