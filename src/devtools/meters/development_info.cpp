/*
 * Applies the run settings once at start, fills the labels that exist and measures the frame rate.
 * HandleUpdate gathers frames into spans of at least a second and adds each finished span to the
 * totals that AvgFPS divides. Separately, OnButton and SwitchInfo keep the list of chosen info
 * kinds.
 */
#include "devtools/meters/development_info.h"

#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/quality.h"

namespace vantor {

VANTOR_CONTENT_TYPE(DevelopmentInfo);

namespace {

constexpr float kUpdateSeconds = 1;
constexpr int kFramesBetweenRedraws = 20;
constexpr int64_t kBytesInMegabyte = 1 << 20;

constexpr int32_t kDesktop = 1;
constexpr int32_t kMobile = 3;

constexpr int kLowQuality = 0;
constexpr int kHighQuality = 2;

bool IsStrong(const SystemInfo& machine) {
  // Both conditions must hold, and exactly 2048 megabytes is not enough.
  return machine.graphicsTier >= 2 && machine.memoryMegabytes > 2048;
}

}  // namespace

float DevelopmentInfo::AvgFPS() const {
  // Gives 0 until the first span is finished. Spans of 60 and 58 frames give 118 / 2 = 59.
  return _summStep == 0 ? 0 : _summFrames / static_cast<float>(_summStep);
}

int32_t DevelopmentInfo::PlatformType() {
  // Zero means not yet decided; a value set through the fields is kept as it is.
  if (_platformType == 0) _platformType = Platform::Current().IsAndroid() ? kMobile : kDesktop;
  return _platformType;
}

std::string DevelopmentInfo::Platform() const { return Platform::Current().Name(); }

void DevelopmentInfo::OnButton(ButtonKey key, ButtonMode mode) {
  if (mode != ButtonMode::Down || key < ButtonKey::F8 || key > ButtonKey::F11) return;
  // F10 gives offset 2, and Version + 2 is Ping. Both enums must keep these members consecutive
  // and in the same order.
  const int offset = static_cast<int>(key) - static_cast<int>(ButtonKey::F8);
  SwitchInfo(
      static_cast<DevelopmentInfoType>(static_cast<int>(DevelopmentInfoType::Version) + offset));
}

void DevelopmentInfo::SwitchInfo(DevelopmentInfoType kind) {
  // Erasing nothing means the kind was off, so it is added, at the end of the list.
  if (std::erase(_infos, kind) == 0) _infos.push_back(kind);
}

void DevelopmentInfo::Describe(Fields& fields) {
  fields("platformType", _platformType);
  fields("version", _version);
  fields("netVersion", _netVersion);
  fields("infos", _infos);
  fields("textVersion", _textVersion);
  fields("textPing", _textPing);
  fields("textFPS", _textFPS);
  fields("textCPU", _textCPU);
  fields("textGPU", _textGPU);
  fields("textRAM", _textRAM);
  fields("targetFrameRate", _targetFrameRate);
  fields("runInBackground", _runInBackground);
}

void DevelopmentInfo::HandleStart() {
  ShowMachine();

  vantor::Platform& platform = Platform::Current();
  Engine::Current().SetTargetFrameRate(_targetFrameRate);
  platform.SetRunsInBackground(_runInBackground);
  Quality::Current().SetLevel(IsStrong(platform.Info()) ? kHighQuality : kLowQuality);
  Input::Current().SetMultiTouchEnabled(false);
}

void DevelopmentInfo::HandleUpdate() {
  // Closes a span before the current frame is counted, so this frame opens the next one.
  if (_time >= kUpdateSeconds) {
    _summFrames += std::exchange(_frames, 0);
    ++_summStep;
    _time = 0;
  }
  ++_frames;
  ++_framesAll;
  _time += Time::Delta();

  if (_textRAM) ShowMemory();
  // Redraws every 20th frame, from the current span only: 30 frames in 0.5 seconds show 60.00. The
  // check on _time avoids dividing by zero when no time has passed.
  if (_textFPS && _framesAll % kFramesBetweenRedraws == 0 && _time > 0) {
    _textFPS->SetText(FormatNumber(_frames / _time, "F2"));
  }
}

void DevelopmentInfo::ShowMachine() const {
  const SystemInfo& machine = Platform::Current().Info();
  if (_textCPU) {
    // Dividing by 1000.0 keeps the fraction: 2400 MHz shows as 2.4GHz.
    _textCPU->SetText(Format("{0} x{1} {2}GHz", machine.processorType, machine.processorCount,
                             machine.processorMegahertz / 1000.0));
  }
  if (_textGPU) {
    _textGPU->SetText(Format("{0} {1} Mb", machine.graphicsDevice, machine.graphicsMegabytes));
  }
  if (_textVersion) _textVersion->SetText(_version);
}

void DevelopmentInfo::ShowMemory() const {
  // Measured on each update while the label exists; the caller checks _textRAM, so it is not
  // checked here.
  const MemoryUse use = MemoryUse::Measure();
  _textRAM->SetText(Format("{0}/{1}/{2}", use.heap / kBytesInMegabyte,
                           use.resident / kBytesInMegabyte,
                           Platform::Current().Info().memoryMegabytes));
}

}  // namespace vantor
