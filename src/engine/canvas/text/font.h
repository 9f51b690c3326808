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
  struct Family {
    std::string name;
    // How much thicker than designed its strokes are drawn, in ems.
    float embolden = 0;

    void Describe(Fields& fields);
  };

  // "Fonts/Default".
  static std::shared_ptr<Font> Default();

  const std::vector<Family>& Families() const { return _families; }
  bool IsBold() const { return _isBold; }

  void Describe(Fields& fields) override;

 private:
  std::vector<Family> _families;
  bool _isBold = true;
};

}  // namespace vantor
