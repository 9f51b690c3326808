#include "integrations/consent/user_consent_settings.h"

#include <algorithm>

#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "integrations/consent/consent_lookup.h"
#include "integrations/consent/region_code.h"
#include "integrations/consent/steps/att_steps.h"
#include "integrations/consent/steps/cmp_steps.h"
#include "integrations/consent/steps/gdpr_step.h"
#include "integrations/consent/user_consent_manager.h"

namespace vantor {

namespace {

constexpr DailyCache kCache("CMP_CountryCodes", "CMP_CountryCodesDate");

constexpr std::string_view kBuiltInCountries[] = {
    "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr",
    "hu", "ie", "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk",
    "si", "es", "se", "uk", "gb", "no", "li", "is", "br", "ch"};

bool IsCountryCode(std::string_view entry) {
  return entry.size() == 2 &&
         std::ranges::all_of(entry, [](char c) { return c >= 'a' && c <= 'z'; });
}

// A network's sign-in page or an error text would otherwise switch the form off for everyone.
bool IsCountryList(std::string_view text) {
  return text.find('<') == text.npos && std::ranges::any_of(Split(text, ','), IsCountryCode);
}

template <class Step>
bool IsA(const std::shared_ptr<BaseStep>& step) {
  return dynamic_cast<const Step*>(step.get()) != nullptr;
}

void Expect(bool condition, const char* message) {
  if (!condition) throw ContentError(std::string(UserConsentManager::kLogPrefix) + message);
}

}  // namespace

UserConsentSettings::UserConsentSettings()
    : _cmpCountryCodes(std::begin(kBuiltInCountries), std::end(kBuiltInCountries)) {}

void UserConsentSettings::Describe(Fields& fields) {
  fields("termsLink", TermsLink);
  fields("privacyLink", PrivacyLink);
  fields("companyName", CompanyName);
  fields("companyLogo", CompanyLogo);
  fields("TermsPrivacyVersion", TermsPrivacyVersion);
  fields("TopImage", TopImage);
  fields("popupTemplate", PopupTemplate);
  fields("initStep", InitUcmStep);
  fields("prewarmedAttUcmStep", PrewarmedAttUcmStep);
  fields("settingsCmpStep", SettingsCmpStep);
  fields("steps", Steps);
}

void UserConsentSettings::CheckSteps() const {
  Expect(std::ranges::any_of(Steps, IsA<GdprStep>), "GDPR step is required!");
  Expect(IsA<GdprStep>(Steps.front()), "GDPR step should be first!");
  const auto cmp = std::ranges::find_if(Steps, IsA<CmpStep>);
  Expect(cmp != Steps.end(), "CMP step is required!");
  Expect(std::ranges::any_of(Steps, IsA<AttStep>), "ATT step is required for IOS 14.5+!");
  Expect(std::any_of(cmp, Steps.end(), IsA<AttStep>), "ATT step should be after CMP step!");
}

Task<> UserConsentSettings::UpdateCountries() {
  UserConsentManager::Log("Try update CMP countries list.");
  if (kCache.IsFresh()) {
    _cmpCountryCodes = Split(kCache.Text(), ',');
    UserConsentManager::Log("Using cached CMP countries list, since last update was today");
  } else if (!co_await DownloadCountries()) {
    UseCachedCmpCountriesList();
  }
}

Task<bool> UserConsentSettings::DownloadCountries() {
  if (!Platform::Current().IsReachable()) {
    UserConsentManager::Log(
        "Can't download CMP countries list, no internet connection, using cached one");
    co_return false;
  }

  ConsentLookup lookup("consent.countryListAddress", "/cmpregions");
  if (!co_await lookup.WaitForReply()) {
    UserConsentManager::Log("UpdateCountries: manual timeout");
    co_return false;
  }
  if (!lookup.Request().Succeeded()) {
    UserConsentManager::Log("Failed to download CMP countries list: " +
                            Log::Untrusted(lookup.Request().Error()));
    co_return false;
  }

  const std::string_view text = Trim(lookup.Request().Body());
  if (!IsCountryList(text)) {
    UserConsentManager::LogWarning(text.empty() ? "Downloaded CMP countries list is empty"
                                                : "Failed to download CMP countries list: " +
                                                      RegionCode::Preview(text));
    co_return false;
  }

  _cmpCountryCodes = Split(text, ',');
  UserConsentManager::Log("Using downloaded country list: " + RegionCode::Preview(text));
  kCache.Store(text);
  UserConsentManager::Log("CMP countries list updated and saved to the preferences");
  co_return true;
}

void UserConsentSettings::UseCachedCmpCountriesList() {
  if (!kCache.HasText()) return UserConsentManager::Log("Using built-in CMP countries list");
  _cmpCountryCodes = Split(kCache.Text(), ',');
  UserConsentManager::Log("Using cached CMP countries list from the preferences: " +
                          RegionCode::Preview(kCache.Text()));
}

bool UserConsentSettings::IsCmpRequiredForCountry(const std::string& countryIso) const {
  return !countryIso.empty() && std::ranges::count(_cmpCountryCodes, countryIso) > 0;
}

bool UserConsentSettings::IsCountryInGdprRegion(const std::string& countryIso) {
  return countryIso != "br" && std::ranges::count(kBuiltInCountries, countryIso) > 0;
}

}  // namespace vantor
