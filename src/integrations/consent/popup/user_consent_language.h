#pragma once

#include <string>

namespace vantor {

class Fields;

// The popup's texts in one language. Its operations give them ready for display.
struct UserConsentLanguage {
  static constexpr char kPlaceholderCompany[] = "<companyname>";

  // The language without its country.
  static std::string FallbackIso(const std::string& iso) { return iso.substr(0, iso.find('-')); }

  void Describe(Fields& fields);

  bool IsArabic() const { return languageIso == "ar"; }
  bool IsThai() const { return languageIso == "th"; }
  bool IsHebrew() const { return languageIso == "iw-IL"; }
  bool IsHindi() const { return languageIso == "hi"; }
  // Text in visual order must not wrap, or its lines would read from the bottom up.
  bool GoesOverflow() const { return IsArabic() || IsHebrew(); }

  std::string Description(const std::string& companyName) const;
  std::string Accept() const { return ForDisplay(GDPRAcceptButton); }
  std::string Header() const { return ForDisplay(GDPRHeader); }
  std::string Terms() const { return ForDisplay(GDPRTermsButton); }
  std::string Privacy() const { return ForDisplay(GDPRPrivacyButton); }

  std::string languageIso;
  std::string GDPRDescription;
  std::string GDPRAcceptButton;
  std::string GDPRHeader;
  std::string GDPRTermsButton;
  std::string GDPRPrivacyButton;

 private:
  std::string ForDisplay(const std::string& text) const;
};

}  // namespace vantor
