/*
 * Picks a face for a character by trying the font's families in order, then any system font that
 * Fontconfig suggests. Lookups by name and by character are cached, and both lead to Open, which
 * keeps one FontFace per file and index. The pointers handed out belong to that cache and last as
 * long as the library object.
 */
#include "engine/canvas/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/canvas/text/font.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vantor {

namespace {

std::string TextOf(FcPattern* pattern, const char* property) {
  FcChar8* text = nullptr;
  if (!pattern || FcPatternGetString(pattern, property, 0, &text) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(text);
}

}  // namespace

FontLibrary::~FontLibrary() {
  // The faces must close before FreeType does, since shutting it down frees any that are left and
  // their destructors would free them again.
  _files.clear();
  if (_freeType) FT_Done_FreeType(_freeType);
  if (_config) FcConfigDestroy(_config);
}

FaceChoice FontLibrary::Choose(const Font& font, char32_t character) {
  for (const Font::Family& family : font.Families()) {
    const FontFace* face = FindFamily(family.name, font.IsBold());
    if (face && face->Has(character)) return {face, family.embolden};
  }

  // The suggested face is used even if it lacks the character. The space is tried only when no
  // face could be opened.
  const FontFace* face = FindAnyWith(character, font.IsBold());
  if (!face) face = FindAnyWith(U' ', font.IsBold());
  if (!face) throw InvalidOperationError("No fonts are installed; run scripts/setup");
  return {face};
}

const FontFace* FontLibrary::FindFamily(const std::string& name, bool isBold) {
  // The new entry starts as null, so a failed search is remembered too and its warning appears
  // once per name and weight.
  const auto [entry, isNew] = _families.try_emplace({name, isBold});
  if (!isNew) return entry->second;

  const Pattern match = Match(name, isBold, 0);
  // Fontconfig answers with its nearest font for an unknown name, so the family it found has to be
  // compared.
  if (EqualsIgnoreCase(TextOf(match.get(), FC_FAMILY), name)) entry->second = Open(match);
  if (!entry->second) Log::Warning("The font \"" + name + "\" is not installed");
  return entry->second;
}

const FontFace* FontLibrary::FindAnyWith(char32_t character, bool isBold) {
  const auto [entry, isNew] = _fallbacks.try_emplace({character, isBold});
  if (isNew) entry->second = Open(Match("sans-serif", isBold, character));
  return entry->second;
}

FontLibrary::Pattern FontLibrary::Match(const std::string& family, bool isBold,
                                        char32_t character) {
  if (!_config) _config = FcInitLoadConfigAndFonts();

  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
  // FindFamily passes 0 to search by name alone.
  if (character != 0) {
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
    // The pattern keeps its own reference to the set.
    FcCharSetDestroy(characters);
  }
  // FcFontMatch expects both substitutions to have been made on the pattern.
  FcConfigSubstitute(_config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result;
  return Pattern(FcFontMatch(_config, wanted.get(), &result), FcPatternDestroy);
}

const FontFace* FontLibrary::Open(const Pattern& match) {
  if (!match || (!_freeType && FT_Init_FreeType(&_freeType) != 0)) return nullptr;
  const std::string file = TextOf(match.get(), FC_FILE);
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

  // Different names and characters can lead to the same file, which is then opened once. A file
  // that failed to open stays null and is not tried again.
  const auto [entry, isNew] = _files.try_emplace({file, index});
  if (isNew) entry->second = FontFace::Open(_freeType, file, index);
  return entry->second.get();
}

}  // namespace vantor
