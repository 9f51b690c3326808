/*
 * Binds an icon and a label to the record that the getter names. Construct keeps the services and
 * starts a task that waits for the data to load, subscribes to the record and draws it once. After
 * that each change of the record leads straight to Redraw, until HandleDestroy ends both the task
 * and the subscription.
 */
#include "ui/items/item_reference_universal_drawer.h"

#include "data/definitions/reference.h"
#include "data/records/data.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/core/log.h"
#include "foundations/localization/translate.h"
#include "foundations/resources_loader_service.h"
#include "services/references_service.h"
#include "services/saves/data_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemReferenceUniversalDrawer);

void ItemReferenceUniversalDrawer::Construct(DataService& dataService,
                                             ReferencesService& referencesService) {
  _dataService = &dataService;
  _referencesService = &referencesService;
  // No task starts without a getter, so the later steps can dereference it unchecked.
  if (!_getter) return Log::Error("getter is empty!");
  _tasks.Restart(BindWhenLoaded());
}

void ItemReferenceUniversalDrawer::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("getter", _getter);
  fields("icon", _icon);
  fields("text", _text);
  fields("needTranslate", _needTranslate);
}

void ItemReferenceUniversalDrawer::HandleDestroy() {
  // The waiting task reads members through this, so it must not resume once the drawer is
  // destroyed.
  _tasks.CancelAll();
  _changes = {};
}

Task<> ItemReferenceUniversalDrawer::BindWhenLoaded() {
  co_await WaitUntil([this] { return _dataService->LoadingComplete(); });
  _data = _dataService->GetData(*_getter);
  if (!_data) {
    Log::Error("Data for drawer is empty!");
    co_return;
  }
  _changes = _data->OnChangedItem.Add(this, &ItemReferenceUniversalDrawer::Redraw);
  // The subscription reports later changes only, so the present amount is drawn here.
  Redraw();
}

// Reached only once _data is set, so the label needs no check for a missing record.
void ItemReferenceUniversalDrawer::Redraw() {
  if (_icon) {
    const auto definition = _referencesService->GetRef<ReferenceIcon>(*_getter);
    _icon->SetSprite(ResourcesLoaderService::Load<Sprite>(Require(definition).Icon()));
  }
  if (_text) {
    const std::string amount = _data->AmountString();
    _text->SetText(_needTranslate ? ExtensionMethods::Translate(amount) : amount);
  }
}

}  // namespace vantor
