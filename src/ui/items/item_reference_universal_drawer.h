#pragma once

#include <memory>
#include <optional>

#include "data/definitions/reference_getter.h"
#include "engine/core/event.h"
#include "ui/windows/window.h"

namespace vantor {

class Data;
class DataService;
class Image;
class Label;
class ReferencesService;

// Shows the icon and the amount of one of the player's records, and follows its changes.
class ItemReferenceUniversalDrawer : public UIBase, public IReferenceDrawer {
 public:
  void Construct(DataService& dataService, ReferencesService& referencesService) override;

  void Describe(Fields& fields) override;

 protected:
  void HandleDestroy() override;

 private:
  Task<> BindWhenLoaded();
  void Redraw();

  Ref<DataService> _dataService;
  Ref<ReferencesService> _referencesService;
  std::optional<ReferenceGetter> _getter;
  Ref<Image> _icon;
  Ref<Label> _text;
  bool _needTranslate = false;
  std::shared_ptr<Data> _data;

  Subscription _changes;
  TaskScope _tasks;
};

}  // namespace vantor
