#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "integrations/consent/popup/user_consent_language.h"

namespace vantor {

// The popup's texts. The device's language is picked on loading, and English if it has no entry;
// when that is missing too, asking for a text throws KeyNotFoundError.
class UserConsentLocalization : public Asset {
 public:
  static constexpr char kEnglishIso[] = "en-US";

  void Describe(Fields& fields) override;
  void AfterLoad() override;

  // The device's, in lower case: "pt-br".
  static std::string GetLanguageIso();
  static std::string GetCurrentLanguage() { return GetLanguageIso(); }
  // A code without an entry changes nothing.
  void SetLanguage(const std::string& languageIso);
  const UserConsentLanguage& GetLocalization() const;

  bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }
  bool GetIsHindi() const { return GetLocalization().IsHindi(); }
  bool GetIsThai() const { return GetLocalization().IsThai(); }
  bool GetIsArabic() const { return GetLocalization().IsArabic(); }

  std::string GetGDPRHeaderLocalized() const { return GetLocalization().Header(); }
  std::string GetGDPRDescriptionLocalized(const std::string& companyName) const;
  // A long text is broken at its last space.
  std::string GetGDPRTermsButtonTextLocalized() const;
  std::string GetGDPRPrivacyButtonTextLocalized() const;
  std::string GetAcceptText() const;

 private:
  std::optional<size_t> FindLanguage(const std::string& languageIso) const;

  std::vector<UserConsentLanguage> _localizations;
  std::optional<size_t> _currentLanguageIndex;
};

// One text in one language.
struct KzUDLocalization {
  void Describe(Fields& fields);

  std::string Code;
  std::string LocalizedText;
};

// One text in several languages.
struct KzUDLocalizationSettings : Asset {
  void Describe(Fields& fields) override;

  std::vector<KzUDLocalization> Localization;
};

}  // namespace vantor
