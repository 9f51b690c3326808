/*
 * Moves tweens along their time line and fires their callbacks. Advance adds up time and calls
 * Seek, which turns it into a loop and a time within that loop for Apply; Finish seeks to the end,
 * kills the tween and reports completion. A Sequence is itself a tween whose Apply seeks its
 * members, so members ignore Advance, GoTo, Restart and Complete.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace vantor {

namespace {

// By value, since a callback may replace itself.
void Fire(Tween::Callback callback) {
  if (callback) callback();
}

}  // namespace

void Tween::SetLoops(int32_t loops, LoopType type) {
  _loops = loops == 0 ? 1 : loops;
  _loopType = type;
}

float Tween::Duration() const {
  // Tested before the loops, so an endless tween without length lasts 0, and Seek treats it as
  // over instead of dividing by 0.
  if (LoopDuration() <= 0) return 0;
  return _loops < 0 ? INFINITY : LoopDuration() * static_cast<float>(_loops);
}

void Tween::Complete() {
  // An endless tween has no end to jump to. Members of a sequence are moved to their end without
  // firing their callbacks.
  if (_isLive && !_isMember && _loops > 0) Finish(false);
}

void Tween::GoTo(float seconds) {
  if (_isMember) return;
  _isPaused = true;
  // Elapsed time includes the delay, while Seek counts from after it.
  _elapsed = _delay + Clamp(seconds, 0.0f, Duration());
  Seek(_elapsed - _delay, false, false);
}

void Tween::Restart() {
  if (_isMember) return;
  if (_hasStarted) Seek(0, false, false);
  _isPaused = false;
  // The delay runs again, but a start callback that has fired does not fire a second time.
  _elapsed = 0;
}

void Tween::Advance(float seconds) {
  if (_target && !*_target) Kill();
  if (!_isLive || _isPaused || _isMember) return;

  _elapsed += seconds * _timeScale;
  if (_elapsed < _delay) return;
  if (_elapsed - _delay >= Duration()) return Finish(true);
  Seek(_elapsed - _delay, true, true);
}

bool Tween::Seek(float seconds, bool firesOwn, bool firesMembers) {
  if (_target && !*_target) Kill();
  if (_isLive && firesOwn && !std::exchange(_hasStarted, true)) Fire(_onStart);
  // Checked after the start callback, which may have killed the tween.
  if (!_isLive) return false;

  const float length = std::max(LoopDuration(), 0.0f);
  const bool isOver = seconds >= Duration();
  // At the end this stays in the last loop: 3 loops of 2 s at 6 s give loop 2 at time 2, not loop
  // 3 at time 0. Under Yoyo, 3.5 s is loop 1 at 1.5, mirrored to 0.5.
  const int32_t loop = isOver ? std::max(_loops - 1, 0) : FloorToInt(seconds / length);
  float time = isOver ? length : seconds - static_cast<float>(loop) * length;
  if (_loopType == LoopType::Yoyo && loop % 2 == 1) time = length - time;

  try {
    Apply(time, _loopType == LoopType::Incremental ? loop : 0, firesMembers);
  } catch (const NullReferenceError&) {
    // What it wrote to is gone.
    Kill();
  }
  return _isLive;
}

void Tween::Finish(bool firesMembers) {
  // If the tween was killed on the way, completion is not reported.
  if (!Seek(Duration(), true, firesMembers)) return;
  Kill();
  Fire(_onComplete);
}

void ValueTween::Apply(float time, int32_t laps, bool) {
  // The starter runs at the first write, not at creation, and its writer is kept for all later
  // ones.
  if (!_writer) _writer = _starter(_isRelative);
  // Laps shift the progress: incremental lap 2, halfway and linear, writes 2.5.
  _writer(static_cast<float>(laps) + (_duration > 0 ? ApplyEase(_ease, time / _duration) : 1));
}

void Sequence::Insert(float at, const std::shared_ptr<Tween>& tween) {
  if (!tween || !tween->IsLive() || tween->_isMember || tween.get() == this) return;
  tween->_isMember = true;
  // An endless member would make the sequence infinitely long, so it plays once. This must precede
  // the call to Duration.
  tween->_loops = std::max(tween->_loops, 1);
  // The delay becomes part of the start, since a member's own Advance no longer runs.
  _members.push_back({tween, at + tween->_delay, tween->Duration()});
  _length = std::max(_length, _members.back().start + _members.back().duration);
}

void Sequence::AppendInterval(float seconds) { _length += std::max(seconds, 0.0f); }

void Sequence::Kill() {
  Tween::Kill();
  for (const Member& member : _members) member.tween->Kill();
}

void Sequence::Apply(float time, int32_t, bool firesCallbacks) {
  // Members that now lie ahead again are put back to their start, the last first.
  for (size_t i = _members.size(); i-- > 0;) {
    if (!_members[i].position || time >= _members[i].start) continue;
    _members[i].position.reset();
    // Going backwards matters when members write the same thing: the earliest one's start value is
    // what remains.
    _members[i].tween->Seek(0, false, false);
  }

  // By index and by value, since a callback may add members.
  for (size_t i = 0; i < _members.size() && IsLive(); ++i) {
    const Member member = _members[i];
    const bool isOver = time >= member.start + member.duration;
    const float position = isOver ? member.duration : time - member.start;
    // Skips members not yet reached and those already there. One of 2 s that is over stays at
    // position 2, so its completion fires once per pass.
    if (position < 0 || member.position == position) continue;

    _members[i].position = position;
    const bool isStillLive = member.tween->Seek(position, firesCallbacks, firesCallbacks);
    // Fired here because Finish would kill the member, which another loop or a restart still
    // needs.
    if (isStillLive && isOver && firesCallbacks) Fire(member.tween->_onComplete);
  }
}

}  // namespace vantor
