/*
 * Builds a complete BMP file in memory and then writes it out in one go. encode_bmp puts down the
 * headers and the pixel rows byte by byte, low byte first, so the result doesn't depend on the
 * machine's byte order. Sizes are worked out before the first byte, because the headers state them
 * ahead of the pixels.
 */
#include "bmp_writer.h"

#include <fstream>
#include <stdexcept>

namespace {
constexpr std::uint32_t header_size = 14 + 40;
constexpr std::uint32_t pixels_per_metre = 2835;  // 72 dpi

void put_u16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put_u16(out, v & 0xffff);
  put_u16(out, v >> 16);
}
}  // namespace

std::vector<std::uint8_t> encode_bmp(const RgbImage& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  // Rounds up to a multiple of four: 3 pixels give (9 + 3) / 4 * 4 = 12, and 4 pixels stay at 12.
  const std::uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t data_size = row_bytes * height;

  std::vector<std::uint8_t> out;
  out.reserve(header_size + data_size);
  out.push_back('B');
  out.push_back('M');
  put_u32(out, header_size + data_size);
  put_u32(out, 0);  // reserved
  put_u32(out, header_size);

  put_u32(out, 40);
  put_u32(out, width);
  put_u32(out, height);  // positive: bottom-up
  put_u16(out, 1);       // planes
  put_u16(out, 24);      // bits per pixel
  put_u32(out, 0);       // BI_RGB
  put_u32(out, data_size);
  put_u32(out, pixels_per_metre);
  put_u32(out, pixels_per_metre);
  put_u32(out, 0);  // colours used
  put_u32(out, 0);  // important colours

  // y is signed so that the loop can end at -1.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Colour c = image.at(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    out.resize(out.size() + (row_bytes - width * 3), 0);
  }
  return out;
}

void write_bmp(const RgbImage& image, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = encode_bmp(image);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open ends up here too, as writing to an unopened stream leaves it failed.
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
}
