#pragma once

#include <string_view>

#include "engine/content/content.h"
#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace vantor {

// Something that an outside service lays over the whole game.
class ModalOverlay : public Component {
 public:
  // Raised once, with the player's answer or with whether they saw it through.
  Event<bool> OnClosed;

 protected:
  void Close(bool outcome);
};

// Shows a template whose root has a T.
template <class T>
Ref<T> OpenOverlay(std::string_view path, const Ref<Node>& parent) {
  return Instantiate(Content::LoadTemplate<T>(path), {.parent = parent});
}

}  // namespace vantor
