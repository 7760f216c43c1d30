#pragma once

#include <cairo.h>

#include <cstdint>

// An sRGB colour with 8-bit channels, the unit the game's pictures are described in.
struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour light_yellow{255, 255, 128};
inline constexpr Colour cyan{0, 255, 255};
inline constexpr Colour orange{255, 128, 64};
inline constexpr Colour hot_pink{255, 0, 128};
inline constexpr Colour spring_green{0, 255, 128};
inline constexpr Colour mid_grey{128, 128, 128};
}  // namespace colours

// Linear blend: t = 0 gives a, t = 1 gives b.
Colour mix(Colour a, Colour b, double t);

void set_source(cairo_t* cr, Colour c);
void set_source(cairo_t* cr, Colour c, double alpha);
