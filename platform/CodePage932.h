// The game's text is UTF-8; its data files keep it in code page 932. A
// character that has no form on the other side becomes "？".
#pragma once

#include <string>

namespace nagitama {

std::string Utf8ToCodePage932(const std::string& utf8);
std::string CodePage932ToUtf8(const std::string& bytes);

}  // namespace nagitama
