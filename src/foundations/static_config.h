#pragma once

#include <string>

#include "engine/content/authored.h"

namespace vantor {

// Base of the configuration assets: Content::Load<T>(StaticConfig::Path<T>()).
class StaticConfig : public Asset {
 public:
  template <class T>
  static std::string Path() {
    return "Configs/" + TypeName<T>();
  }
};

}  // namespace vantor
