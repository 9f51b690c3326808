#pragma once

#include <memory>
#include <string>

namespace vantor {

// One GET request that never blocks a frame: it starts when it is made, moves on each time IsDone
// is asked, and is aborted when it is destroyed. It takes http, https and file addresses, and
// checks certificates. An empty or malformed address fails at once.
class HttpRequest {
 public:
  // The time-out is in real seconds; zero for none.
  explicit HttpRequest(const std::string& url, float timeoutSeconds = 0);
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
