/*
 * Asks each label that takes part for the size it would have alone, then sets the smallest answer
 * as the limit of them all.
 */
#include "engine/canvas/text/label_size_group.h"

#include <algorithm>
#include <optional>

#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(LabelSizeGroup);

void LabelSizeGroup::Arrange() {
  std::optional<float> shared;
  for (const Ref<Label>& label : _labels) {
    if (!label || !label->GetNode().IsActiveInHierarchy() || label->Text().empty()) continue;
    // Asked without the limit, or the last shared size would keep the group small after it got
    // more room.
    const float alone = label->UnlimitedFontSize();
    shared = std::min(shared.value_or(alone), alone);
  }
  for (const Ref<Label>& label : _labels) {
    // With no label taking part, `shared` is empty and lifts the limits.
    if (label) label->SetSizeLimit(shared);
  }
}

void LabelSizeGroup::Describe(Fields& fields) { fields("labels", _labels); }

}  // namespace vantor
