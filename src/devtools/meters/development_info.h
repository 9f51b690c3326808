#pragma once

#include <string>
#include <vector>

#include "foundations/statics/static_behaviour.h"
#include "screens/development_aids.h"
#include "ui/buttons/ui_button_input.h"

namespace vantor {

class Label;

enum class DevelopmentInfoType { None, Version, FPS, Ping, CPUInfo, GPUInfo, Ram };
VANTOR_ENUM(DevelopmentInfoType, None, Version, FPS, Ping, CPUInfo, GPUInfo, Ram);

enum class ButtonMode { Down, Hold, Up };

// Sets the frame rate, quality and touch mode that the game runs with, and fills whichever labels
// it has with facts about the machine.
class DevelopmentInfo : public StaticBehaviour, public IDevelopmentInfo {
 public:
  vantor::StaticType StaticType() const override { return vantor::StaticType::DevelopmentInfo; }

  float AvgFPS() const override;
  const std::string& NetVersion() const override { return _netVersion; }
  const std::string& Version() const override { return _version; }
  int32_t PlatformType() override;
  std::string Platform() const override;
  void StartAVG() override { _calculateAVG = true; }
  void EndAVG() override { _calculateAVG = false; }

  // F8 to F11 switch the kinds from Version to CPUInfo.
  void OnButton(ButtonKey key, ButtonMode mode);
  void SwitchInfo(DevelopmentInfoType kind);
  const std::vector<DevelopmentInfoType>& Infos() const { return _infos; }

  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;
  void HandleUpdate() override;
  void ShowMachine() const;
  void ShowMemory() const;

  int32_t _platformType = 0;
  std::string _version = "0.01.00221";
  std::string _netVersion = "0.01.00221";
  std::vector<DevelopmentInfoType> _infos = {
      DevelopmentInfoType::FPS, DevelopmentInfoType::Version, DevelopmentInfoType::Ping,
      DevelopmentInfoType::CPUInfo, DevelopmentInfoType::GPUInfo};
  Ref<Label> _textVersion;
  Ref<Label> _textPing;
  Ref<Label> _textFPS;
  Ref<Label> _textCPU;
  Ref<Label> _textGPU;
  Ref<Label> _textRAM;
  int32_t _targetFrameRate = 60;
  bool _runInBackground = false;

  // The frames and seconds of the second under way, and the frames and count of the finished ones.
  float _frames = 0;
  float _time = 0;
  float _summFrames = 0;
  int32_t _summStep = 0;
  int64_t _framesAll = 0;
  bool _calculateAVG = false;
};

}  // namespace vantor
