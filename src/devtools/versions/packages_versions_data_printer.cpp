/*
 * Fetches a versions list from a file or through a request and writes it to the log line by line.
 * Both ways end in ProcessVersionsText, which also fills the clipboard if asked. The request is
 * polled once a frame against a time limit, so the game keeps running while it waits.
 */
#include "devtools/versions/packages_versions_data_printer.h"

#include "devtools/versions/versions_viewer_consts.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/http_request.h"
#include "engine/platform/platform.h"

namespace vantor::PackagesVersionsDataPrinter {

namespace {

constexpr int32_t kRequestLimitMilliseconds = 10000;
constexpr size_t kMostListBytes = 1 << 20;
constexpr char kRule[] = "=============================";

std::string Tagged(const std::string& text) {
  return std::string(VersionsViewerConsts::LogTag) + " " + text;
}

std::string Failure(const std::string& reason, const std::string& path) {
  return Tagged("failed: " + Log::Untrusted(reason) + "\nPath: " + path);
}

}  // namespace

void RuntimeConfig::Describe(Fields& fields) {
  fields("autoPrintOnStartup", autoPrintOnStartup);
  fields("copyVersionsToClipboard", copyVersionsToClipboard);
}

void PrintFromFile(const std::string& path, bool copyToClipboard) {
  const auto text = ReadWholeFile(path, kMostListBytes);
  // Any read that yields no text is reported this way, whatever its cause.
  if (!text) return Log::Warning(Tagged("File not found: " + path));
  ProcessVersionsText(*text, copyToClipboard);
}

// The path is taken by value because the coroutine still needs it after it has been suspended.
Task<> PrintAndroidAsync(std::string path, bool copyToClipboard) {
  if (path.find("://") == std::string::npos) path = "file://" + path;

  try {
    const auto request = std::make_shared<HttpRequest>(path, HttpRequestLimits{.takesFiles = true});
    co_await SendWebRequestAsync(request, kRequestLimitMilliseconds);
    // SendWebRequestAsync returns once the request is done, whether or not it went well, so the
    // outcome is tested here.
    if (request->Succeeded()) {
      ProcessVersionsText(request->Body(), copyToClipboard);
    } else {
      Log::Warning(Failure(request->Error(), path));
    }
  } catch (const std::exception& error) {
    Log::Error(Failure(error.what(), path));
  }
}

Task<> SendWebRequestAsync(std::shared_ptr<HttpRequest> request, int32_t limitMilliseconds) {
  // Dividing by 1000.0 keeps fractions of a second: 250 ms gives 0.25. The deadline and its check
  // must use the same clock.
  const double deadline = Time::Now(Clock::Real) + limitMilliseconds / 1000.0;
  // Completion is tested before the deadline, so a request that finishes during the last frame
  // still counts even if the limit has passed.
  while (!request->IsDone()) {
    if (Time::HasReached(deadline, Clock::Real)) {
      request->Abort();
      throw TimeoutError(Format("The request timed out after {0} ms", limitMilliseconds));
    }
    co_await NextFrame();
  }
}

void ProcessVersionsText(const std::string& text, bool copyToClipboard) {
  if (text.empty()) return Log::Warning(Tagged("Empty versions text"));

  Log::Info(Tagged(kRule));
  Log::Info(Tagged("=== Packages and Versions === "));
  Log::Info(Tagged(kRule));
  for (const std::string& line : Split(text, '\n')) Log::Info(Tagged("   " + line));

  if (copyToClipboard) {
    // The clipboard gets the text as it was read, without the tags and indents of the log.
    Platform::Current().SetClipboard(text);
    Log::Info(Tagged(kRule));
    Log::Info(Tagged("Copied versions to clipboard!"));
  }
  Log::Info(Tagged(kRule));
}

}  // namespace vantor::PackagesVersionsDataPrinter
