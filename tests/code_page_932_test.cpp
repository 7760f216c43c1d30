#include <gtest/gtest.h>

#include "platform/CodePage932.h"

namespace nagitama::testing {
namespace {

TEST(CodePage932, ConvertsBothWays) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"\"0\"\r\n", "\"0\"\r\n"},
      {"？", "\x81\x48"},
      {"ゼルコ", "\x83\x5B\x83\x8B\x83\x52"},
      {"１１０番", "\x82\x50\x82\x50\x82\x4F\x94\xD4"},
      {"ｱ", "\xB1"},  // half-width katakana is one byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCodePage932(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(CodePage932ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(CodePage932, ACharacterWithoutAFormBecomesAQuestionMarkAndTheRestIsKept) {
  EXPECT_EQ(Utf8ToCodePage932("aöb"),
            "a\x81\x48"
            "b");
  EXPECT_EQ(Utf8ToCodePage932("名前🀄です"), Utf8ToCodePage932("名前？です"));
  // A lead byte without a valid trail, as in a damaged file.
  EXPECT_EQ(CodePage932ToUtf8("a\x81\x20"
                              "b"),
            "a？b");
  EXPECT_EQ(CodePage932ToUtf8("ab\x82"), "ab？");
}

}  // namespace
}  // namespace nagitama::testing
