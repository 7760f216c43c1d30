#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "rgb_image.h"

// Uncompressed 24-bit BMP (BITMAPINFOHEADER, bottom-up rows padded to 4 bytes).
// The bytes depend on the pixels alone, so regenerated files compare equal.
std::vector<std::uint8_t> encode_bmp(const RgbImage& image);

void write_bmp(const RgbImage& image, const std::filesystem::path& file);
