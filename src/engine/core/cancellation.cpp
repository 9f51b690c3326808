/*
 * Implements cancellation by polling: a source and its tokens share one state, and IsCancelled
 * works out the answer from it at each call.
 */
#include "engine/core/cancellation.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vantor {

// The deadline means something only together with the clock it was taken from.
struct CancellationToken::State {
  bool isCancelled = false;
  std::optional<double> deadline;
  Clock clock = Clock::Scaled;
  std::vector<CancellationToken> linked;
};

bool CancellationToken::IsCancelled() const {
  if (!_state) return false;
  if (_state->isCancelled) return true;
  if (_state->deadline && Time::HasReached(*_state->deadline, _state->clock)) return true;
  // Linked tokens are asked afresh each time, so cancellation flows from them to this one and not
  // back.
  return std::any_of(_state->linked.begin(), _state->linked.end(),
                     [](const CancellationToken& token) { return token.IsCancelled(); });
}

CancellationSource::CancellationSource() {
  _token._state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationSource source;
  source._token._state->linked = tokens;
  return source;
}

void CancellationSource::Cancel() {
  if (_token._state) _token._state->isCancelled = true;
}

void CancellationSource::CancelAfter(float seconds, Clock clock) {
  if (!_token._state || IsCancelled()) return;
  // Replaces an earlier deadline: at time 10, a call with 2.5 sets 12.5.
  _token._state->deadline = Time::Now(clock) + seconds;
  _token._state->clock = clock;
}

}  // namespace vantor
