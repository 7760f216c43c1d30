/*
 * Turns a typeface into a cairo font face, loaded once and then kept for the life of the process.
 * A request that misses the cache goes from family name to font file through fontconfig, then
 * through FreeType to cairo. Failure at any of these steps throws, and nothing is cached for that
 * typeface.
 */
#include "fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>
#include <string>

namespace {
struct FontSource {
  const char* family;
  const char* debian_package;
};

FontSource source_of(Typeface typeface) {
  switch (typeface) {
    case Typeface::Gothic:
      return {"IPAGothic", "fonts-ipafont-gothic"};
    case Typeface::Mincho:
      return {"IPAMincho", "fonts-ipafont-mincho"};
    case Typeface::Brush:
      return {"AoyagiKouzanFontT", "fonts-aoyagi-kouzan-t"};
  }
  throw std::logic_error("unknown typeface");
}

// A font can carry several family names, for example in different languages, so each is compared
// until the index runs out.
bool has_family(FcPattern* pattern, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (family == reinterpret_cast<const char*>(name)) {
      return true;
    }
  }
  return false;
}

std::string font_file(const FontSource& source) {
  const std::string family = source.family;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);

  std::string file;
  FcChar8* path = nullptr;
  // Fontconfig answers with the nearest font it has when the wanted one is absent, so the match
  // counts only if it really bears the family name.
  if (match != nullptr && has_family(match, family) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path belongs to the match pattern, so it is copied before that pattern is destroyed.
    file = reinterpret_cast<const char*>(path);
  }
  if (match != nullptr) {
    FcPatternDestroy(match);
  }
  if (file.empty()) {
    throw std::runtime_error("font " + family + " is not installed (Debian: " + source.debian_package + ")");
  }
  return file;
}

FT_Library freetype() {
  // Started on first use and shared by the faces; if the start throws, the next call tries again.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      throw std::runtime_error("cannot start FreeType");
    }
    return lib;
  }();
  return library;
}

cairo_font_face_t* load_face(Typeface typeface) {
  const std::string file = font_file(source_of(typeface));
  FT_Face face = nullptr;
  if (FT_New_Face(freetype(), file.c_str(), 0, &face) != 0) {
    throw std::runtime_error("cannot load font file " + file);
  }
  // Loaded from the file rather than the fontconfig pattern, so that a
  // user's fontconfig rendering settings cannot change the pictures.
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}
}  // namespace

// The cache keeps the reference it returns, so callers must not destroy the face. The FreeType
// face under it stays open too, since cairo goes on using it.
cairo_font_face_t* font_face(Typeface typeface) {
  static std::map<Typeface, cairo_font_face_t*> faces;
  if (const auto it = faces.find(typeface); it != faces.end()) {
    return it->second;
  }
  return faces.emplace(typeface, load_face(typeface)).first->second;
}
