#pragma once

#include <memory>

#include "devtools/cheats/cheats_bootstrap.h"
#include "devtools/panel/contracts/cheats_runtime_context.h"

namespace vantor {

class EventsContainerService;
class Integrations;
class Node;

// The cheat panel with the game's cheats on it, and the console.
class CheatTools {
 public:
  // Null in a build that is meant for players.
  static std::unique_ptr<CheatTools> CreateIfSupported(const Ref<Node>& scene,
                                                       EventsContainerService& events,
                                                       DataService& data, AbilityService& ability,
                                                       WindowsService& windows,
                                                       Integrations& integrations);

 private:
  CheatTools(DataService& data, AbilityService& ability, WindowsService& windows,
             Integrations& integrations);

  CheatsRuntimeContext _context;
  CheatsBootstrap _bootstrap;
};

}  // namespace vantor
