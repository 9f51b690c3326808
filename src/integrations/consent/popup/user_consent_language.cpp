/*
 * Turns the stored texts of one language into strings that a label can show as they stand. Arabic
 * goes through ArabicShaper and Hebrew through TextRtlConverter, while texts in other languages
 * are only trimmed. The description has a path of its own, because it takes in the company's name
 * and, in Arabic, its own line breaks.
 */
#include "integrations/consent/popup/user_consent_language.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/text.h"
#include "integrations/consent/text/arabic_shaper.h"
#include "integrations/consent/text/text_rtl_converter.h"

namespace vantor {

namespace {

constexpr size_t kLongCompanyName = 12;
constexpr char32_t kArabicTah = 0x0637;

// The name stays outside SwitchRTL and stands at the left of its line, which is where a line read
// from the right ends.
std::string HebrewDescription(const std::string& companyName) {
  using TextRtlConverter::SwitchRTL;
  const std::string lines[] = {
      SwitchRTL("השימוש ביישום זה מהווה הסכמה"),
      companyName + SwitchRTL("לתנאי השימוש של "),
      SwitchRTL("ואישור לכך שקראת"),
      SwitchRTL("את מדיניות הפרטיות."),
  };
  return Join(lines, "\n");
}

// A search that found nothing passes npos and leaves the text as it was.
void BreakAt(std::u32string& text, size_t position, size_t offset = 0) {
  if (position != text.npos) text.insert(position + offset, U"\n");
}

// Shaped text starts on the right, so the pieces that it is broken into are stacked last first.
std::string ArabicDescription(const std::string& text, const std::string& companyName) {
  std::u32string shaped = DecodeUtf8(ArabicShaper::Fix(text, true));
  const std::u32string name = DecodeUtf8(companyName);
  if (!name.empty()) BreakAt(shaped, shaped.find(name.front()));
  // The length is in characters, not bytes. "Acme Games Ltd" has 14, so a second break after its
  // last letter gives it a line of its own.
  if (name.size() >= kLongCompanyName) BreakAt(shaped, shaped.rfind(name.back()), 1);
  BreakAt(shaped, shaped.find(kArabicTah));

  std::vector<std::string> lines = Split(EncodeUtf8(shaped), '\n');
  std::ranges::reverse(lines);
  return Join(lines, "\n") + "\n";
}

}  // namespace

void UserConsentLanguage::Describe(Fields& fields) {
  fields("languageIso", languageIso);
  fields("GDPRDescription", GDPRDescription);
  fields("GDPRAcceptButton", GDPRAcceptButton);
  fields("GDPRHeader", GDPRHeader);
  fields("GDPRTermsButton", GDPRTermsButton);
  fields("GDPRPrivacyButton", GDPRPrivacyButton);
}

// Hebrew uses its fixed sentences and ignores GDPRDescription.
std::string UserConsentLanguage::Description(const std::string& companyName) const {
  if (IsHebrew()) return HebrewDescription(companyName);
  const std::string text = ReplaceAll(GDPRDescription, kPlaceholderCompany, companyName);
  return IsArabic() ? ArabicDescription(text, companyName) : std::string(Trim(text));
}

std::string UserConsentLanguage::ForDisplay(const std::string& text) const {
  if (IsArabic()) return ArabicShaper::Fix(text, false, true);
  if (IsHebrew()) return TextRtlConverter::SwitchRTL(text);
  return std::string(Trim(text));
}

}  // namespace vantor
