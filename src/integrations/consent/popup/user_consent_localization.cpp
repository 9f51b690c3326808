/*
 * Picks the popup's language when the asset loads and hands out that language's texts. The
 * device's locale becomes a code such as "pt-br", FindLanguage turns the code into an index in the
 * table, and the getters read through GetLocalization. Until an index is set, those getters throw.
 */
#include "integrations/consent/popup/user_consent_localization.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "integrations/consent/user_consent_manager.h"

namespace vantor {

namespace {

constexpr size_t kLongButtonText = 18;

// "Terms and Conditions" has 20 characters and becomes "Terms and" above "Conditions". A long text
// without a space is returned unchanged, since there is nowhere to break it.
std::string BreakIfLong(std::string text) {
  if (CharacterCount(text) >= kLongButtonText) {
    const size_t space = text.rfind(' ');
    if (space == text.npos) return text;
    text[space] = '\n';
  }
  return std::string(Trim(text));
}

}  // namespace

void UserConsentLocalization::Describe(Fields& fields) { fields("localizations", _localizations); }

void UserConsentLocalization::AfterLoad() {
  const std::string iso = GetLanguageIso();
  SetLanguage(iso);
  // The index is still empty only if neither the full code nor its language was found. The English
  // attempt below may leave it empty too.
  if (_currentLanguageIndex) return;

  UserConsentManager::LogError("Can't find language with iso " + Log::Untrusted(iso) + "!");
  SetLanguage(kEnglishIso);
}

std::string UserConsentLocalization::GetLanguageIso() {
  Platform& platform = Platform::Current();
  const Locale& locale = platform.Locale();
  // The table knows Hebrew by its older code.
  std::string name = locale.language == "he" ? "iw" : locale.language;
  // Hebrew in Israel gives "iw-IL" here and "iw-il" on return; lookups ignore case. Without a
  // country there is no hyphen, as in "en".
  if (!locale.country.empty()) name += "-" + locale.country;

  if (platform.IsAndroid()) {
    UserConsentManager::Log(Format("Android system ver: {0}", platform.Info().apiLevel));
    UserConsentManager::Log("Android lang: " + Log::Untrusted(name));
  }
  UserConsentManager::Log("Lang ISO " + Log::Untrusted(ToLower(name)));
  return ToLower(name);
}

void UserConsentLocalization::SetLanguage(const std::string& languageIso) {
  if (const auto index = FindLanguage(languageIso)) _currentLanguageIndex = index;
}

// An exact match wins wherever it stands; otherwise the first entry of the same language does.
// With "en-US", "pt-PT" and "pt-BR", the code "pt-br" gives 2, and "pt-ao" gives 1.
std::optional<size_t> UserConsentLocalization::FindLanguage(const std::string& languageIso) const {
  const std::string language = UserConsentLanguage::FallbackIso(languageIso);
  std::optional<size_t> sameLanguage;
  for (size_t i = 0; i < _localizations.size(); ++i) {
    const std::string& iso = _localizations[i].languageIso;
    if (EqualsIgnoreCase(iso, languageIso)) return i;
    if (!sameLanguage && EqualsIgnoreCase(UserConsentLanguage::FallbackIso(iso), language))
      sameLanguage = i;
  }
  return sameLanguage;
}

const UserConsentLanguage& UserConsentLocalization::GetLocalization() const {
  if (!_currentLanguageIndex) throw KeyNotFoundError("The consent popup has no English texts");
  return _localizations[*_currentLanguageIndex];
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(
    const std::string& companyName) const {
  return GetLocalization().Description(companyName);
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized() const {
  return BreakIfLong(GetLocalization().Terms());
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized() const {
  return BreakIfLong(GetLocalization().Privacy());
}

// Accept() does not trim Arabic or Hebrew, so the trim here matters for those two.
std::string UserConsentLocalization::GetAcceptText() const {
  return std::string(Trim(GetLocalization().Accept()));
}

void KzUDLocalization::Describe(Fields& fields) {
  fields("Code", Code);
  fields("LocalizedText", LocalizedText);
}

void KzUDLocalizationSettings::Describe(Fields& fields) { fields("Localization", Localization); }

}  // namespace vantor
