#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vantor {

struct HttpRequestLimits {
  // In real seconds, for the whole transfer; zero for none.
  float timeoutSeconds = 0;
  // A longer reply fails the request and leaves no body.
  size_t maxBodyBytes = 8 << 20;
  // Besides http and https. A redirect never leads to a file.
  bool takesFiles = false;
};

// One GET request that never blocks a frame: it starts when it is made, moves on each time IsDone
// is asked, and is aborted when it is destroyed. It checks certificates. An empty or malformed
// address, or one of another scheme, fails at once.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, HttpRequestLimits limits = {});
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  bool IsDone();
  void Abort();

  // The outcome, once it is done. A status of 400 or more is a failure; it is 0 without a reply.
  bool Succeeded() const { return _isDone && _error.empty(); }
  int Status() const { return _status; }
  const std::string& Error() const { return _error; }
  const std::string& Body() const { return _body; }

 private:
  struct Transfer;

  void Finish(std::string error);

  bool _isDone = false;
  int _status = 0;
  std::string _error;
  std::string _body;
  std::unique_ptr<Transfer> _transfer;
};

}  // namespace vantor
