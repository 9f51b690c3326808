#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "road/level/level_services.h"

namespace vantor {

class LevelVantor;
struct LevelConfig;

// Gives everything that a level lists its presenter, and ends them all before the level goes.
class LevelPresentersConfigurator {
 public:
  explicit LevelPresentersConfigurator(LevelServices services);

  // An error leaves the presenters that were built before it for Dispose.
  void Configure(const LevelVantor& level, const std::shared_ptr<LevelConfig>& levelConfig);
  // Leaves it ready for the next level.
  void Dispose();

 private:
  struct Entry {
    std::unique_ptr<Object> presenter;
    void (*dispose)(Object& presenter);
  };

  template <class Presenter, class... Args>
  void Add(Args&&... arguments);

  LevelServices _services;
  // In the order in which they were built, hear of events and are disposed.
  std::vector<Entry> _presenters;
};

}  // namespace vantor
