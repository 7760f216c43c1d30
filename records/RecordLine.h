// The one-line layout that every data file of the game shares: each field
// between double quotes, the fields joined by commas, the line ended by CR LF,
// the text of each field in code page 932. Nothing inside a field is escaped,
// so a field ends at its next quote byte.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nagitama {

// The bytes of the line of the given UTF-8 fields. A double quote inside a
// field would end it early when read back, so it is written as the
// full-width "＂" instead.
std::string WriteRecordLine(std::span<const std::string> fields);

// The first `count` fields of a line's bytes (given without its line end),
// each decoded to UTF-8, whatever follows them ignored; nothing when the line
// does not give that many, each quoted and separated from the next by a
// comma. The line is split at its quote bytes before any field is decoded,
// so a damaged character garbles only its own field.
std::optional<std::vector<std::string>> ReadRecordLine(std::string_view line, std::size_t count);

}  // namespace nagitama
