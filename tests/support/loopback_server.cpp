/*
 * Answers HTTP requests from a table of replies that a test may change while the server runs. The
 * listener has a thread of its own, and one mutex guards the table, the request count and the
 * ending flag between the handlers and the test. Replies that hang or drip wait on a condition
 * variable, so that the destructor can wake them.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "support/engine_harness.h"

namespace vantor {

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++requests;
    // A copy, since a hanging reply gives up the lock while it waits and Serve may replace the
    // entry meanwhile.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{"", 404};
    if (reply.hangs) ended.wait(lock, [this] { return isEnding; });
    response.status = reply.status;
    if (!reply.location.empty()) {
      response.set_redirect(reply.location);
    } else if (reply.dripMilliseconds > 0) {
      response.set_chunked_content_provider("text/plain",
                                            std::bind_front(&State::Drip, this, reply));
    } else {
      response.set_content(reply.body, "text/plain");
    }
  }

  bool Drip(const Reply& reply, size_t offset, httplib::DataSink& sink) {
    std::unique_lock lock(mutex);
    const auto gap = std::chrono::milliseconds(reply.dripMilliseconds);
    // Waiting gives up the lock, so other requests go on between bytes. A body of "ab" with a gap
    // of 50 sends "a" after 50 ms, "b" after 100 and ends after 150; returning false breaks the
    // response off.
    if (ended.wait_for(lock, gap, [this] { return isEnding; })) return false;
    if (offset == reply.body.size()) {
      sink.done();
      return true;
    }
    return sink.write(&reply.body[offset], 1);
  }

  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable ended;
  std::map<std::string, Reply> replies;
  int requests = 0;
  bool isEnding = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  // Keeps clients that heed this variable from sending local requests through a proxy.
  setenv("no_proxy", "127.0.0.1", 1);
  httplib::Server& server = _state->server;
  server.Get(".*", std::bind_front(&State::Answer, _state.get()));
  server.set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port picked by the system is already known
  // here.
  _address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  if (WaitInRealTime([&server] { return server.is_running(); }, 10)) return;
  server.stop();
  _state->thread.join();
  throw InvalidOperationError("The loopback server did not start");
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(_state->mutex);
    // Must come before the join: a handler still waiting in a hanging reply would otherwise keep
    // the server's thread from ending.
    _state->isEnding = true;
  }
  _state->ended.notify_all();
  _state->server.stop();
  _state->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(_state->mutex);
  _state->replies[path] = std::move(reply);
}

int LoopbackServer::RequestCount() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

}  // namespace vantor
