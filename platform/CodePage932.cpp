#include "platform/CodePage932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace nagitama {
namespace {

const std::string kUtf8Unknown = "\xEF\xBC\x9F";  // "？"
const std::string kCp932Unknown = "\x81\x48";     // "？"

// Converts with iconv; where the input holds a sequence that the target has
// no form for (or that is malformed), skips one input unit and writes the
// replacement instead, so a single odd character never loses the rest.
std::string Convert(const char* to, const char* from, const std::string& input, const std::string& replacement,
                    std::size_t (*unitLength)(const char*, std::size_t)) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return input;
  std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);
  std::string output;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    output.append(buffer, out);
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    const std::size_t skip = unitLength(in, inLeft);
    in += skip;
    inLeft -= skip;
    output += replacement;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return output;
}

std::size_t Utf8UnitLength(const char* p, std::size_t left) {
  std::size_t n = 1;
  while (n < left && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// A lead byte of a double-byte character takes its trail byte with it.
std::size_t Cp932UnitLength(const char* p, std::size_t left) {
  const auto b = static_cast<unsigned char>(p[0]);
  const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  return lead && left >= 2 ? 2 : 1;
}

}  // namespace

std::string Utf8ToCodePage932(const std::string& utf8) {
  return Convert("CP932", "UTF-8", utf8, kCp932Unknown, Utf8UnitLength);
}

std::string CodePage932ToUtf8(const std::string& bytes) {
  return Convert("UTF-8", "CP932", bytes, kUtf8Unknown, Cp932UnitLength);
}

}  // namespace nagitama
