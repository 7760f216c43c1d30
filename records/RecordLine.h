// The one-line layout that every data file of the game shares: each field
// between double quotes, the fields joined by commas, the line ended by CR LF.
// Nothing inside a field is escaped, so a field ends at its next quote.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nagitama {

// The line of the given fields. A double quote inside a field would end it
// early when read back, so it is written as the full-width "＂" instead.
std::string WriteRecordLine(std::span<const std::string> fields);

// The first `count` fields of the text's first line, whatever follows them
// ignored; nothing when the line does not give that many, each quoted and
// separated from the next by a comma.
std::optional<std::vector<std::string>> ReadRecordLine(std::string_view text, std::size_t count);

}  // namespace nagitama
