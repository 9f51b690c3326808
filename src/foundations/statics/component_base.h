#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vantor {

class Coroutines;
class EventsContainerService;
class UIMain;

// Base of the framework's components, with access to what they all share.
class ComponentBase : public Component {
 public:
  // The shared routine host, made from the template "Coroutines" on first use.
  static Ref<vantor::Coroutines> Coroutines();

  // Both are empty unless someone has filled them, and readers then skip their step.
  static Ref<vantor::EventsContainerService> EventsContainerService();
  static void SetEventsContainerService(const Ref<vantor::EventsContainerService>& service);
  static Ref<UIMain> UI();
  static void SetUI(const Ref<UIMain>& ui);

  // A new random UUID in lower case, with hyphens.
  static std::string GetUniqueID();
};

// Marks a node that lasts as long as the game. There is only one scene, so nothing need be done.
class DontDestroyScript : public Component {};

}  // namespace vantor
