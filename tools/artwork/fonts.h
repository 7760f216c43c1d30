#pragma once

#include <cairo.h>

enum class Typeface {
  Gothic,  // IPAGothic: plain lettering, legible when small
  Mincho,  // IPAMincho: serifed lettering on the tiles
  Brush,   // a brush face, for the title screen's subtitle
};

// The face for a typeface, found through fontconfig and loaded by FreeType.
// Throws when the font is not installed: a stand-in font would change the
// pictures without notice.
cairo_font_face_t* font_face(Typeface typeface);
