/*
 * Obtains an identifier for the player and reports each outcome as an OperationResult. A request
 * to PlatformIdentity cancels its previous attempt, makes a new AndroidIdentity and awaits it
 * under a linked cancellation source. AndroidIdentity hands the plugin a pair of callbacks and
 * then polls once a frame until one has answered or the source is cancelled. RegularIdentity skips
 * all that and returns the device's id at once.
 */
#include "integrations/identity/identities.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "sdk/device/identity_plugin.h"

namespace vantor {

// Hours are not split into days, so 90000 seconds gives 25 hours. For 3661.25 seconds the 3661250
// milliseconds divide into 1, 1, 1 and 250, which gives "01:01:01.2500000".
std::string TimeSpanText(double seconds) {
  // Rounding to whole milliseconds absorbs the error of a float time-out; the four further digits
  // are a fixed "0000".
  const int64_t milliseconds = std::llround(seconds * 1000);
  return fmt::format("{:02}:{:02}:{:02}.{:03}0000", milliseconds / 3'600'000,
                     milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

Task<OperationResult> RegularIdentity::RequestAsync(CancellationToken, float) {
  co_return OperationResult::Success(_plugin.DeviceId());
}

bool AndroidIdentity::IsValid(std::string_view id) {
  // Decoded first, because the dashes from U+2010 to U+2015 take several bytes each in UTF-8.
  // "00-0" leaves nothing and is refused, "00-a0" leaves "a" and passes; an empty id is refused
  // too.
  std::u32string rest = DecodeUtf8(id);
  std::erase_if(rest,
                [](char32_t c) { return c == U'0' || c == U'-' || (c >= 0x2010 && c <= 0x2015); });
  return !Trim(EncodeUtf8(rest)).empty();
}

Task<OperationResult> AndroidIdentity::RequestAsync(CancellationToken token, float timeout) {
  if (!_plugin.IsInstalled()) {
    co_return OperationResult::Failure(
        Format("Failed to initialize [{0}] - [{1}]: [{2}], [{3}]: [{4}]]", "AndroidIdentity",
               "_activity", "", "_provider", ""));
  }
  // Guards this object only; PlatformIdentity makes a new one for each request.
  if (!_request.expired()) co_return OperationResult::Failure("[RequestAsync] is already running");

  // This local owns the marker, and _request merely watches it. It goes with the coroutine's
  // frame, so the guard lifts on every way out, exceptions included.
  const auto request = std::make_shared<bool>();
  _request = request;
  co_return co_await AskPlugin(token, timeout);
}

Task<OperationResult> AndroidIdentity::AskPlugin(CancellationToken token, float timeout) {
  // Cancelled by the caller's token or by the time-out, so the loop below has one thing to watch.
  CancellationSource source = CancellationSource::Linked({token});
  if (timeout >= 0) source.CancelAfter(timeout, Clock::Real);

  // Shared, since the plugin may answer after the time-out.
  const auto answer = std::make_shared<std::optional<OperationResult>>();
  AppSetIdCallback callback;
  // Each callback holds its own share of the answer, so a late call writes to live memory and not
  // to a finished frame.
  callback.onSuccess = [answer](const std::string& id) {
    *answer = IsValid(id) ? OperationResult::Success(id)
                          : OperationResult::Failure("Invalid identity [" + id + "] received");
  };
  callback.onError = [answer](const std::string& error) {
    *answer = OperationResult::Failure(Trim(error).empty() ? "Unknown error" : error);
  };
  try {
    _plugin.GetAppId(std::move(callback));
  } catch (const std::exception& error) {
    co_return OperationResult::Failure(std::string("Java invocation failed: ") + error.what());
  }

  while (!*answer && !source.IsCancelled()) co_await NextFrame();
  // Checked before the cancellation, so an answer that came in time for the last poll still wins.
  if (*answer) co_return **answer;
  // The source is cancelled in both remaining cases; the caller's own token tells a cancellation
  // from a time-out.
  if (token.IsCancelled()) co_return OperationResult::Failure("Operation cancelled");
  co_return OperationResult::Failure(Format("Timeout ({0})", TimeSpanText(timeout)));
}

std::unique_ptr<IApplicationIdentity> PlatformIdentity::Create() const {
  return std::make_unique<AndroidIdentity>(_plugin);
}

Task<OperationResult> PlatformIdentity::RequestAsync(CancellationToken token, float timeout) {
  _source.Cancel();
  // A cancelled source is spent, so each attempt gets a new one, still linked to the caller's
  // token.
  _source = CancellationSource::Linked({token});
  try {
    // Held in this frame until the await ends, since the inner coroutine uses the object's
    // members.
    const auto identity = Create();
    co_return co_await identity->RequestAsync(_source.Token(), timeout);
  } catch (const TaskCancelled&) {
    co_return OperationResult::Failure("TaskCanceledException");
  } catch (const std::exception& error) {
    co_return OperationResult::Failure(Format("Unexpected exception: {0}", error.what()));
  }
}

}  // namespace vantor
