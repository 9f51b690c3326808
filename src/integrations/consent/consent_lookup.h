#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/platform/http_request.h"

namespace vantor {

// A text that one of the consent flow's web services gives, kept with the day it was fetched.
class DailyCache {
 public:
  constexpr DailyCache(const char* key, const char* dateKey) : _key(key), _dateKey(dateKey) {}

  bool HasText() const;
  bool HasDate() const;
  // Never in a development build, which asks every time.
  bool IsFresh() const;
  std::string Text() const;
  void Store(std::string_view text) const;
  void Clear() const;

 private:
  const char* _key;
  const char* _dateKey;
};

// A request to one of those services, whose base address is a setting.
class ConsentLookup {
 public:
  static constexpr float kTimeoutSeconds = 7;
  // Either reply needs a few hundred bytes; a longer one is a failed request like any other.
  static constexpr size_t kMaxReplyBytes = 4096;

  // Without an address it fails at once.
  ConsentLookup(std::string_view addressSetting, std::string_view path);

  // False when it was aborted for taking too long.
  Task<bool> WaitForReply();

  const std::string& Url() const { return _url; }
  const HttpRequest& Request() const { return _request; }

 private:
  std::string _url;
  HttpRequest _request;
};

}  // namespace vantor
