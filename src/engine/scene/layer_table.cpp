/*
 * Maps layer names to their indices and builds the masks of which layers meet. AfterLoad derives
 * the masks from the fields that Describe lists, and LayerMask translates between names and bits
 * through the current content's table.
 */
#include "engine/scene/layer_table.h"

#include <algorithm>

#include "engine/content/content.h"

namespace vantor {

const LayerTable& LayerTable::Get() { return Content::Current().Layers(); }

int LayerTable::IndexOf(std::string_view name) const {
  const auto found = std::find(_names.begin(), _names.end(), name);
  return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

std::string LayerTable::NameOf(int layer) const {
  return layer >= 0 && layer < std::ssize(_names) ? _names[layer] : "";
}

uint32_t LayerTable::MeetMask(int layer) const {
  return layer >= 0 && layer < std::ssize(_masks) ? _masks[layer] : 0;
}

void LayerTable::Describe(Fields& fields) {
  fields("names", _names);
  fields("meets", _meets);
}

void LayerTable::AfterLoad() {
  // A mask has 32 bits, one for each layer.
  if (_names.size() > 32) throw ContentError("Engine/Layers.json: names: more than 32 layers");
  const auto indexOf = [this](const std::string& name) {
    const int index = IndexOf(name);
    if (index < 0) throw ContentError("Engine/Layers.json: meets: unknown layer \"" + name + "\"");
    return index;
  };

  _masks.assign(_names.size(), 0);
  for (const auto& [name, others] : _meets) {
    for (const std::string& other : others) {
      // Both directions are set, so content need name a pair only once: if layer 0 meets layer 2,
      // mask 0 gains 4 and mask 2 gains 1.
      _masks[indexOf(name)] |= 1u << indexOf(other);
      _masks[indexOf(other)] |= 1u << indexOf(name);
    }
  }
}

void LayerMask::ReadContent(const Source& source) {
  // A mask starts with every layer, so it is emptied first; an empty list therefore means no
  // layers.
  bits = 0;
  for (size_t i = 0; i < source.Count(); ++i) {
    const std::string name = source.Element(i).Json().ToString();
    const int layer = LayerTable::Get().IndexOf(name);
    if (layer < 0) source.Fail("unknown layer \"" + name + "\"");
    bits |= 1u << layer;
  }
}

Value LayerMask::StoreContent() const {
  std::vector<std::string> names;
  const LayerTable& table = LayerTable::Get();
  for (int layer = 0; layer < 32; ++layer) {
    // Bits of layers without a name cannot be written as content and are left out.
    if (Contains(layer) && !table.NameOf(layer).empty()) names.push_back(table.NameOf(layer));
  }
  return StoreField(names);
}

}  // namespace vantor
