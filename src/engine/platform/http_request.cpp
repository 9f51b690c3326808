/*
 * Runs a single GET through libcurl's non-blocking multi interface, with the handles in a Transfer
 * that lives only while the request is under way. The constructor sets the options and gives the
 * first push; after that the transfer advances only inside IsDone, so the caller has to keep
 * asking. Success, failure and Abort all end in Finish, which stores the error text and drops the
 * handles. An empty error text means success.
 */
#include "engine/platform/http_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace vantor {

namespace {

constexpr long kMaxRedirects = 5;

// Where the body goes, and how much of it may come.
struct Sink {
  // The request's own _body, which has to outlive the transfer.
  std::string& body;
  size_t maxBytes;
  bool isOverfull = false;
};

// Taking fewer bytes than were offered fails the transfer.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
  auto& sink = *static_cast<Sink*>(target);
  // The body never outgrows maxBytes, so the subtraction cannot wrap. With maxBytes 10 and 8 bytes
  // held, a piece of 3 exceeds the 2 left, and none of it is kept.
  if (count > sink.maxBytes - sink.body.size()) {
    sink.isOverfull = true;
    return 0;
  }
  sink.body.append(bytes, count);
  return count;
}

}  // namespace

struct HttpRequest::Transfer {
  Transfer(std::string& body, size_t maxBodyBytes) : sink{body, maxBodyBytes} {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    easy = curl_easy_init();
  }

  ~Transfer() {
    // The easy handle has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  CURLM* multi;
  CURL* easy;
  Sink sink;
};

HttpRequest::HttpRequest(const std::string& url, HttpRequestLimits limits) {
  // libcurl would guess a scheme for a bare host name; here it is refused before any handle
  // exists.
  if (url.find("://") == std::string::npos) {
    Finish(url.empty() ? "No address" : "Malformed address");
    return;
  }

  _transfer = std::make_unique<Transfer>(_body, limits.maxBodyBytes);
  CURL* easy = _transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                   limits.takesFiles ? "http,https,file" : "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Refuses a declared length at once; Receive catches the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  // 2.5 seconds become 2500; zero stays zero, which libcurl takes as no limit.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise aborting waits for a name look-up that is under way.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_transfer->sink);

  if (const CURLMcode code = curl_multi_add_handle(_transfer->multi, easy)) {
    Finish(curl_multi_strerror(code));
  }
  // If adding the handle failed, _isDone is already set and this returns without touching the
  // dropped transfer.
  IsDone();
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
  if (_isDone) return true;

  int count = 0;
  if (const CURLMcode code = curl_multi_perform(_transfer->multi, &count)) {
    Finish(curl_multi_strerror(code));
    return true;
  }
  // Only one handle is ever added, so a message here means that it has ended.
  const CURLMsg* message = curl_multi_info_read(_transfer->multi, &count);
  if (!message) return false;

  long status = 0;
  curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  _status = static_cast<int>(status);
  const CURLcode result = message->data.result;
  if (result == CURLE_FILESIZE_EXCEEDED || _transfer->sink.isOverfull) {
    // Other failures, a status of 400 or more included, keep whatever body has arrived.
    _body.clear();
    Finish(fmt::format("The reply is longer than {} bytes", _transfer->sink.maxBytes));
  } else if (result != CURLE_OK) {
    Finish(curl_easy_strerror(result));
  } else {
    Finish(status >= 400 ? fmt::format("HTTP status {}", status) : "");
  }
  return true;
}

void HttpRequest::Abort() {
  if (!_isDone) Finish("Request aborted");
}

void HttpRequest::Finish(std::string error) {
  _isDone = true;
  _error = std::move(error);
  // Frees the handles and the sink, so callers take what they need from _transfer before they call
  // this.
  _transfer.reset();
}

}  // namespace vantor
