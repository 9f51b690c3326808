#pragma once

#include <memory>
#include <string>

namespace vantor {

// A real HTTP server on this machine, on a port of its own.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    // No answer comes until the server ends.
    bool hangs = false;
    // The body comes a byte at a time, this far apart.
    int dripMilliseconds = 0;
    // Answered with a redirect there, whatever the status.
    std::string location;
  };

  LoopbackServer();
  ~LoopbackServer();

  // Such as "http://127.0.0.1:4711".
  const std::string& Address() const { return _address; }
  // Any other path is answered with 404.
  void Serve(const std::string& path, Reply reply);
  int RequestCount() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
  std::string _address;
};

}  // namespace vantor
