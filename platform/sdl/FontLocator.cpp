/*
 * Turns the text to be shown into a set of characters, then asks fontconfig for one face after
 * another until a match has all of them. The result is the path of that face's file, or nothing
 * when fontconfig does not start or no match covers the text.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace nagitama {
namespace {

// The destroy function is part of the type, so each pointer below frees its object with
// fontconfig's own call on every return path.
template <class T, void (*Destroy)(T*)>
struct Deleter {
  void operator()(T* p) const { Destroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using CharSetPtr = std::unique_ptr<FcCharSet, Deleter<FcCharSet, FcCharSetDestroy>>;

CharSetPtr CharSetOf(const std::string& utf8) {
  CharSetPtr set(FcCharSetCreate());
  const auto* bytes = reinterpret_cast<const FcChar8*>(utf8.data());
  int left = static_cast<int>(utf8.size());
  while (left > 0) {
    FcChar32 c;
    // Gives the number of bytes the character took: 3 for "ゴ", so the scan moves on by 3.
    const int used = FcUtf8ToUcs4(bytes, &c, left);
    // Malformed UTF-8 ends the scan; the characters before it stay in the set.
    if (used <= 0) break;
    FcCharSetAddChar(set.get(), c);
    bytes += used;
    left -= used;
  }
  return set;
}

// Fontconfig always answers with some face, often one without Japanese
// glyphs (DejaVu for "ＭＳ ゴシック"), so a match counts only if it covers
// the captions.
std::optional<std::string> MatchCovering(const char* query, const FcCharSet& needed) {
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
  if (!pattern) return std::nullopt;
  // Both substitutions must come before FcFontMatch, which expects a pattern with the
  // configuration's rules and the defaults filled in.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match) return std::nullopt;
  FcCharSet* charset = nullptr;
  FcChar8* file = nullptr;
  if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !FcCharSetIsSubset(&needed, charset)) {
    return std::nullopt;
  }
  // The charset and the file name belong to the match, so the path is copied before the match is
  // freed.
  return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace

std::optional<std::string> FindWindowFontFile(const std::string& mustCover) {
  if (!FcInit()) return std::nullopt;
  const CharSetPtr needed = CharSetOf(mustCover);
  for (const char* query : {"ＭＳ ゴシック:lang=ja", "IPAGothic:lang=ja", "monospace:lang=ja"}) {
    if (auto file = MatchCovering(query, *needed)) return file;
  }
  return std::nullopt;
}

}  // namespace nagitama
