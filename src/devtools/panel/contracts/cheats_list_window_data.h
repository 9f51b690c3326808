#pragma once

#include <string>
#include <vector>

namespace vantor {

// In pixels. The default size is zero, which lets a window fit its contents.
class CheatPanelWindowSize {
 public:
  CheatPanelWindowSize() = default;
  // Throws OutOfRangeError unless both are finite and positive.
  CheatPanelWindowSize(float width, float height);

  static bool IsFinitePositive(float value);

  float Width() const { return _width; }
  float Height() const { return _height; }

 private:
  float _width = 0;
  float _height = 0;
};

// A window that lists chosen cheats, each named "Group/Name".
struct CheatsListWindowData {
  // Rejects an empty id or title.
  CheatsListWindowData(std::string id, std::string title, std::vector<std::string> cheatIds,
                       bool openOnRegister = false, CheatPanelWindowSize size = {});

  std::string Id;
  std::string Title;
  std::vector<std::string> CheatIds;
  bool OpenOnRegister;
  CheatPanelWindowSize Size;
};

}  // namespace vantor
