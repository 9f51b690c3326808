#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundations/statics/component_base.h"

namespace vantor {

// Nodes that are switched off at any quality level but one.
struct QualityEnablerSet {
  void Check(int32_t level) const;
  void Describe(Fields& fields);

  std::string name = "high";
  std::vector<Ref<Node>> gameObjects;
  int32_t quality = 1;
};

// Components that are destroyed at any quality level but one.
struct QualityEnablerSetComponent {
  void Check(int32_t level) const;
  void Describe(Fields& fields);

  std::string name = "high";
  std::vector<Ref<Component>> components;
  int32_t quality = 0;
};

// Takes out what does not belong to the device's quality level, and never puts it back.
class QualityEnabler : public ComponentBase {
 public:
  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;

 private:
  // Without these, the sets of components are skipped too.
  std::optional<std::vector<QualityEnablerSet>> _sets;
  std::vector<QualityEnablerSetComponent> _setsComponents;
};

}  // namespace vantor
