// Finds the window's Gothic face through fontconfig.
#pragma once

#include <optional>
#include <string>

namespace nagitama {

// The file of "ＭＳ ゴシック" where the machine has it, else of IPAGothic,
// else of any Gothic face that has every character of `mustCover` (UTF-8).
std::optional<std::string> FindWindowFontFile(const std::string& mustCover);

}  // namespace nagitama
