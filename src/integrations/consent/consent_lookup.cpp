#include "integrations/consent/consent_lookup.h"

#include <fmt/core.h>

#include "engine/platform/platform.h"

namespace vantor {

namespace {

Preferences& Stored() { return Platform::Current().Preferences(); }

std::string Today() {
  const DateTime now = Time::LocalNow();
  return fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
}

std::string MakeUrl(std::string_view addressSetting, std::string_view path) {
  std::string address = Platform::Current().Settings().GetString(addressSetting);
  if (address.ends_with('/')) address.pop_back();
  return address.empty() ? address : address.append(path);
}

}  // namespace

bool DailyCache::HasText() const { return Stored().HasKey(_key); }

bool DailyCache::HasDate() const { return Stored().HasKey(_dateKey); }

bool DailyCache::IsFresh() const {
  return !Platform::Current().IsDevelopmentBuild() && HasText() &&
         Stored().GetString(_dateKey) == Today();
}

std::string DailyCache::Text() const { return Stored().GetString(_key); }

void DailyCache::Store(std::string_view text) const {
  Stored().SetString(_key, text);
  Stored().SetString(_dateKey, Today());
  Stored().Save();
}

void DailyCache::Clear() const {
  Stored().DeleteKey(_key);
  Stored().Save();
}

ConsentLookup::ConsentLookup(std::string_view addressSetting, std::string_view path)
    : _url(MakeUrl(addressSetting, path)), _request(_url, {.maxBodyBytes = kMaxReplyBytes}) {}

Task<bool> ConsentLookup::WaitForReply() {
  const double sent = Time::Now(Clock::Real);
  while (!_request.IsDone()) {
    if (Time::Now(Clock::Real) - sent > kTimeoutSeconds) {
      _request.Abort();
      co_return false;
    }
    co_await NextFrame();
  }
  co_return true;
}

}  // namespace vantor
