#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/authored.h"

namespace vantor {

class Source;
class Value;

// The names of the node layers and which of them meet in physics, from "Engine/Layers".
class LayerTable : public Asset {
 public:
  static const LayerTable& Get();

  // -1 for an unknown name.
  int IndexOf(std::string_view name) const;
  // Empty for an unknown layer.
  std::string NameOf(int layer) const;
  // One bit for each layer that this one meets. Meeting is mutual.
  uint32_t MeetMask(int layer) const;

  void Describe(Fields& fields) override;
  void AfterLoad() override;

 private:
  std::vector<std::string> _names = {"Default"};
  std::map<std::string, std::vector<std::string>> _meets;
  std::vector<uint32_t> _masks = {1};
};

// A set of layers, authored as a list of their names.
struct LayerMask {
  uint32_t bits = ~0u;

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0; }
  void ReadContent(const Source& source);
  // The names of its layers.
  Value StoreContent() const;
};

}  // namespace vantor
