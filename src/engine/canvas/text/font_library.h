#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/canvas/text/font_face.h"

struct _FcConfig;
struct _FcPattern;

namespace vantor {

class Font;

// A face as a font uses it.
struct FaceChoice {
  const FontFace* face = nullptr;
  float embolden = 0;

  bool operator==(const FaceChoice&) const = default;
};

// Finds the system's fonts and keeps them open. Nothing is read until the first text needs it.
class FontLibrary {
 public:
  FontLibrary() = default;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // When no font has the character, one that shows it as a box. Throws when there is none at all.
  FaceChoice Choose(const Font& font, char32_t character);

 private:
  using Pattern = std::unique_ptr<_FcPattern, void (*)(_FcPattern*)>;

  const FontFace* FindFamily(const std::string& name, bool isBold);
  const FontFace* FindAnyWith(char32_t character, bool isBold);
  Pattern Match(const std::string& family, bool isBold, char32_t character);
  const FontFace* Open(const Pattern& match);

  _FcConfig* _config = nullptr;
  FT_LibraryRec_* _freeType = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> _files;
  std::map<std::pair<std::string, bool>, const FontFace*> _families;
  std::map<std::pair<char32_t, bool>, const FontFace*> _fallbacks;
};

}  // namespace vantor
