/*
 * Shows one level's order on a button, and on a click announces that order to the static event's
 * subscribers and then asks for the hangar.
 */
#include "devtools/page/item_level_vantor.h"

#include "data/levels/data_level.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemLevelVantor);

void ItemLevelVantor::Initialize(const ValueList& parameters) {
  if (parameters.empty()) return;
  // A parameter of another type gives null, and the item then keeps the name and text it has.
  _dataLevel = parameters[0].Try<std::shared_ptr<DataLevel>>().value_or(nullptr);
  if (!_dataLevel) return;

  const auto level = _dataLevel->Reference();
  GetNode().SetName(Require(level).Id());
  _text->SetText(std::to_string(level->Order()));
}

void ItemLevelVantor::DestroySelf() { Destroy(&GetNode()); }

void ItemLevelVantor::OnClick() {
  OnLevelSelected.Raise(Require(_dataLevel).Reference()->Order());
  ToHangar(Page::Base);
}

void ItemLevelVantor::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("text", _text);
  fields("button", _button);
}

void ItemLevelVantor::HandleStart() {
  _clicked = _button->OnClick.Add(this, &ItemLevelVantor::OnClick);
}

}  // namespace vantor
