/*
 * Turns captions into one quoted, comma-joined line and back. Writing builds the whole line in
 * UTF-8 and converts it once; reading walks one position through the raw bytes and decodes field
 * by field, giving up at the first break in the layout.
 */
#include "records/RecordLine.h"

#include "platform/CodePage932.h"

namespace nagitama {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kQuoteStandIn = "＂";

// Passes over `c` if the text goes on with it.
bool PassOver(std::string_view line, std::size_t& at, char c) {
  if (!line.substr(at).starts_with(c)) return false;
  ++at;
  return true;
}

}  // namespace

std::string WriteRecordLine(std::span<const std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    // Even an empty first field has left its two quotes here, so only the first field goes without
    // a comma.
    if (!line.empty()) line += ',';
    line += kQuote;
    for (const char c : field) {
      if (c == kQuote) {
        line += kQuoteStandIn;
      } else {
        line += c;
      }
    }
    line += kQuote;
  }
  return Utf8ToCodePage932(line + "\r\n");
}

std::optional<std::vector<std::string>> ReadRecordLine(std::string_view line, std::size_t count) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (fields.size() < count) {
    if (!fields.empty() && !PassOver(line, at, ',')) return std::nullopt;
    if (!PassOver(line, at, kQuote)) return std::nullopt;
    // The second byte of a code page 932 character is 0x40 or higher, so a quote byte (0x22) is
    // never half of an intact character.
    const std::size_t end = line.find(kQuote, at);
    if (end == std::string_view::npos) return std::nullopt;
    fields.push_back(CodePage932ToUtf8(std::string(line.substr(at, end - at))));
    at = end + 1;
  }
  return fields;
}

}  // namespace nagitama
