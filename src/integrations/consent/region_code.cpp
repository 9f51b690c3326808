/*
 * Finds the country code by asking a geo-IP service, with a daily cache in front of it. Get
 * answers from the cache while it is fresh and otherwise calls GetInternal, which sends the
 * request and falls back to the cached text on failure. Only codes that pass IsValid are stored.
 */
#include "integrations/consent/region_code.h"

#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "integrations/consent/consent_lookup.h"
#include "integrations/consent/user_consent_manager.h"

namespace vantor {

namespace {

constexpr DailyCache kCache("CMP_region_code", "CMP_date_country_fetched");
constexpr size_t kLogBodyPreviewChars = 300;

// Empty, with a warning, when the reply has none.
std::string ReadCountryCode(const ConsentLookup& lookup) {
  const HttpRequest& request = lookup.Request();
  const std::string preview = RegionCode::Preview(request.Body());
  std::string code;
  // A body that is not valid JSON ends in the catch below and counts as a reply without a code, so
  // callers need no handling of their own.
  try {
    const Value reply = ParseJson(request.Body());
    const Value* field = reply.As<DictionaryPtr>()->Find("country_code");
    // A field that is not a string is treated like a missing one. " US " becomes "us".
    if (field) code = ToLower(Trim(field->Try<std::string>().value_or("")));
  } catch (const Exception& error) {
    UserConsentManager::LogWarning(Format("GeoIP parse error. url={0} msg={1} bodyPreview={2}",
                                          Log::Untrusted(lookup.Url()),
                                          Log::Untrusted(error.what()), preview));
    return {};
  }

  if (code.empty()) {
    UserConsentManager::LogWarning(
        Format("GeoIP missing country_code. url={0} http={1} bodyPreview={2}",
               Log::Untrusted(lookup.Url()), request.Status(), preview));
  }
  return code;
}

}  // namespace

Task<std::string> RegionCode::Get() {
  if (kCache.IsFresh()) {
    UserConsentManager::Log(
        "Not fetching geoip, since last successful fetch was less than 1 day ago.");
    co_return kCache.Text();
  }
  if (kCache.HasText() && !kCache.HasDate() && !Platform::Current().IsDevelopmentBuild()) {
    UserConsentManager::Log("No date saved for last successful geoip fetch.");
  }

  // A failure renews the cached code's date too, so a service that is down is asked once a day.
  const std::string code = co_await GetInternal();
  // With nothing cached, a failure gives an empty code, which is not stored, so the next call asks
  // again.
  if (IsValid(code)) kCache.Store(code);
  co_return code;
}

// Each check relies on the one before it: the status is read only after a reply, and the body only
// after a success. ReadCountryCode logs its own failures, so its branch adds no message.
Task<std::string> RegionCode::GetInternal() {
  ConsentLookup lookup("consent.geoIpAddress", "/mycountry");
  if (!co_await lookup.WaitForReply()) {
    LogGeoIpFailure("timeout", lookup);
  } else if (!lookup.Request().Succeeded()) {
    LogGeoIpFailure("request_failed", lookup);
  } else if (Trim(lookup.Request().Body()).empty()) {
    LogGeoIpFailure("empty_body", lookup);
  } else if (std::string code = ReadCountryCode(lookup); !code.empty()) {
    co_return code;
  }
  // The cached code is used here whatever its age.
  co_return kCache.Text();
}

void RegionCode::ClearCache() { kCache.Clear(); }

// Only the length is checked, not that the characters are letters.
bool RegionCode::IsValid(std::string_view code) { return CharacterCount(code) == 2; }

std::string RegionCode::Preview(std::string_view text) {
  if (text.empty()) return "<empty>";
  // Log::Untrusted does the cutting, so this ties its limit to the length wanted here; changing
  // one without the other stops the build.
  static_assert(Log::kMaxUntrustedCharacters == kLogBodyPreviewChars);
  return Log::Untrusted(ReplaceAll(ReplaceAll(text, "\r", " "), "\n", " "));
}

void RegionCode::LogGeoIpFailure(std::string_view reason, const ConsentLookup& lookup) {
  const HttpRequest& request = lookup.Request();
  UserConsentManager::Log(
      Format("GeoIP failure. reason={0} url={1} http={2} error={3} bodyPreview={4}", reason,
             Log::Untrusted(lookup.Url()), request.Status(),
             request.Error().empty() ? "unknown" : Log::Untrusted(request.Error()),
             Preview(request.Body())));
}

}  // namespace vantor
