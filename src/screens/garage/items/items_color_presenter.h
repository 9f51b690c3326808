/*
 * Declares the link between the swatches and the services that a change of paint touches. It keeps
 * one entry for each added swatch, and the entry holds the subscriptions to that swatch.
 */
#pragma once

#include <list>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class AnalyticsSender;
class DataColorVantor;
class ItemColorVantor;
class PlayerService;
class SoundContainersService;
class UnitPreview;
class WarningService;

// The logic of the garage's swatches: buying a paint and putting it on the car.
class ItemsColorPresenter {
 public:
  // The services are kept as references, so they must outlive the presenter.
  ItemsColorPresenter(PlayerService& playerService, AnalyticsSender& analyticsSender,
                      WarningService& warningService, UnitPreview& preview,
                      SoundContainersService& soundContainersService);

  void AddItem(const Ref<ItemColorVantor>& item);
  void RemoveItem(const Ref<ItemColorVantor>& item);
  void Dispose() { _items.clear(); }

 private:
  // Keeps a swatch together with its subscriptions, so that erasing the entry ends both.
  struct Entry {
    Ref<ItemColorVantor> item;
    Subscriptions subscriptions;
  };

  void TriedToBuyHandler(ItemColorVantor& item, const std::shared_ptr<DataColorVantor>& color);
  // The cost goes to analytics alone; nothing is charged here.
  void SetColor(ItemColorVantor& item, const std::shared_ptr<DataColorVantor>& color, float cost);

  PlayerService& _playerService;
  AnalyticsSender& _analyticsSender;
  WarningService& _warningService;
  UnitPreview& _preview;
  SoundContainersService& _soundContainersService;

  std::list<Entry> _items;
};

}  // namespace vantor
