#include "integrations/consent/user_consent_context.h"

#include <fmt/core.h>

#include <cstdio>
#include <optional>

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "integrations/consent/user_consent_manager.h"

namespace vantor {

namespace {

constexpr char kConsentKey[] = "cons";
constexpr char kAttKey[] = "consatt";
constexpr char kCmpKey[] = "conscmp";
constexpr char kUcmVersionKey[] = "consver";
constexpr char kTermsPrivacyVersionKey[] = "constpver";

constexpr double kAnswerLifetimeSeconds = 30 * 86400;

Preferences& Store() { return Platform::Current().Preferences(); }

void SaveText(std::string_view key, std::string_view text) {
  Store().SetString(key, text);
  Store().Save();
}

void SaveFlag(std::string_view key, bool isSet) {
  if (isSet) {
    Store().SetInt(key, 1);
  } else {
    Store().DeleteKey(key);
  }
  Store().Save();
}

std::string ToStamp(const DateTime& date) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.month, date.day, date.year,
                     date.hour, date.minute, date.second);
}

// Writing the moment out again tells a real date from one such as 31 February.
std::optional<double> ParseStamp(const std::string& stamp) {
  DateTime date;
  const int count = std::sscanf(stamp.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &date.month, &date.day,
                                &date.year, &date.hour, &date.minute, &date.second);
  if (count != 6 || date.month < 1 || date.month > 12) return std::nullopt;
  const double seconds = date.ToSeconds();
  return ToStamp(DateTime::FromSeconds(seconds)) == stamp ? std::optional(seconds) : std::nullopt;
}

}  // namespace

bool UserConsentContext::GdprConsent() const { return Store().GetInt(kConsentKey) > 0; }

void UserConsentContext::SetGdprConsent(bool hasConsent) { SaveFlag(kConsentKey, hasConsent); }

bool UserConsentContext::GdprEverAnswered() const { return Store().HasKey(kConsentKey); }

bool UserConsentContext::IsTermsPrivacyVersionMatch(const std::string& version) const {
  return !version.empty() && Store().GetString(kTermsPrivacyVersionKey) == version;
}

void UserConsentContext::SaveTermsPrivacyVersion(const std::string& version) {
  SaveText(kTermsPrivacyVersionKey, version);
}

bool UserConsentContext::CmpEverShown() const {
  const std::string stamp = Store().GetString(kCmpKey);
  if (stamp.empty()) return false;

  const auto answered = ParseStamp(stamp);
  if (!answered) SaveFlag(kCmpKey, false);
  return answered && Time::UnixNow() - *answered < kAnswerLifetimeSeconds;
}

void UserConsentContext::SetCmpAnswered() { SaveText(kCmpKey, ToStamp(Time::UtcNow())); }

void UserConsentContext::ResetCmpAnswered() { SaveFlag(kCmpKey, false); }

bool UserConsentContext::AttEverAnswered() const { return Store().HasKey(kAttKey); }

void UserConsentContext::SetAttAnswered() { SaveFlag(kAttKey, true); }

void UserConsentContext::SaveVersionOfUcmAsCurrent() {
  SaveText(kUcmVersionKey, _version);
  UserConsentManager::Log(fmt::format("Save current version of UCM: {}!", _version));
}

}  // namespace vantor
