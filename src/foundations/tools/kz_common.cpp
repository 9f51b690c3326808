#include "foundations/tools/kz_common.h"

namespace vantor::KzCommon {

const std::map<KzUpdate, float>& UpdateIntervals() {
  using enum KzUpdate;
  static const std::map<KzUpdate, float> intervals = {
      {Micro10, 0.01f}, {Micro50, 0.05f}, {Micro100, 0.1f}, {Micro200, 0.2f}, {Micro300, 0.3f},
      {Micro400, 0.4f}, {Micro500, 0.5f}, {Sec1, 1.0f},     {Sec5, 5.0f}};
  return intervals;
}

const std::map<DebugType, Color>& DebugColors() {
  static const std::map<DebugType, Color> colors = {
      {DebugType::Core, {1, 0, 0, 1}},
      {DebugType::Events, {1, 0.96862745f, 0.61960787f, 1}},
      {DebugType::Manager, kWhite}};
  return colors;
}

}  // namespace vantor::KzCommon
