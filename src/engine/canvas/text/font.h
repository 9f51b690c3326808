#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/authored.h"

namespace vantor {

// A typeface, named by families that the system has installed. A character comes from the first
// family that has it, and failing those from any font of the system.
class Font : public Asset {
 public:
  // "Fonts/Default".
  static std::shared_ptr<Font> Default();

  const std::vector<std::string>& Families() const { return _families; }
  bool IsBold() const { return _isBold; }
  // How much thicker the strokes of the first family are drawn, in ems.
  float Embolden() const { return _embolden; }

  void Describe(Fields& fields) override;

 private:
  std::vector<std::string> _families;
  bool _isBold = true;
  float _embolden = 0;
};

}  // namespace vantor
