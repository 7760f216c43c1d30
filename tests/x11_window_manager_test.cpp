#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sdl/X11WindowManager.h"

namespace nagitama::testing {
namespace {

TEST(CompoundText, HoldsAsciiAndJisX0208AndNothingElse) {
  const struct {
    const char* utf8;
    std::optional<std::string> compound;
  } texts[] = {
      {"ナギタマ２", "\x1b$)B\xa5\xca\xa5\xae\xa5\xbf\xa5\xde\xa3\xb2"},
      {"Nagitama 2", "Nagitama 2"},
      {"", ""},
      {"2 ナギ",
       "\x1b$)B"
       "2 \xa5\xca\xa5\xae"},
      {"ｱ", std::nullopt},  // half-width katakana, a set of its own
      {"é", std::nullopt},  // in JIS X 0212 only
      {"😀", std::nullopt},  // in no Japanese set
  };
  for (const auto& t : texts) EXPECT_EQ(CompoundTextOf(t.utf8), t.compound) << t.utf8;
}

}  // namespace
}  // namespace nagitama::testing
