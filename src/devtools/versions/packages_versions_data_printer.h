#pragma once

#include <string>

#include "engine/core/errors.h"
#include "engine/core/task.h"

namespace vantor {

class Fields;
class HttpRequest;

class TimeoutError : public Exception {
 public:
  using Exception::Exception;
};

// Writes a build's list of packages and versions to the log, and to the clipboard if asked.
namespace PackagesVersionsDataPrinter {

// What the runtime configuration file holds.
struct RuntimeConfig {
  void Describe(Fields& fields);

  bool autoPrintOnStartup = false;
  bool copyVersionsToClipboard = false;
};

// The start-up entry point. It is silent on purpose: this game ships no list.
inline void Print(bool /*copyToClipboard*/) {}

void PrintFromFile(const std::string& path, bool copyToClipboard);
// Reads a path or an address through a request, which is the way into a phone's package. Every
// failure is logged.
Task<> PrintAndroidAsync(std::string path, bool copyToClipboard);
// Waits for the request. At the limit it aborts it and throws TimeoutError.
Task<> SendWebRequestAsync(std::shared_ptr<HttpRequest> request, int32_t limitMilliseconds);
void ProcessVersionsText(const std::string& text, bool copyToClipboard);

}  // namespace PackagesVersionsDataPrinter

}  // namespace vantor
