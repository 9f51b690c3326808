/*
 * Moves the nodes it is given under its items root and remembers them, so that IsFull can tell
 * when a page has its share. On start it also sets the grid's cell size, either from content or
 * fitted to the space around the page.
 */
#include "ui/grids/item_page.h"

#include "engine/canvas/layout/grid_layout.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemPage);

void ItemPage::SetObjects(const std::vector<Ref<Node>>& objects) {
  Clear();
  for (const Ref<Node>& object : objects) AddObject(object);
}

void ItemPage::AddObject(const Ref<Node>& object) {
  // The limit is not checked here; PanelGridPaginator asks IsFull first.
  _items.push_back(object);
  object->SetParent(&_rectItemsRoot->GetNode(), Keep::Local);
  object->SetLocalPosition(Vec3(0));
  object->SetLocalScale(Vec3(1));
}

void ItemPage::Initialize(const ValueList& parameters) {
  Clear();
  const auto objects = ExtensionMethods::Get<ListPtr>(parameters);
  // Without a list the page stays empty, as when PanelGridPaginator creates it.
  if (!objects) return;
  for (const Value& object : *objects) AddObject(object.As<Ref<Node>>());
}

void ItemPage::DestroySelf() {
  Clear();
  DestroyNow(&GetNode());
}

void ItemPage::Describe(Fields& fields) {
  fields("rectItemsRoot", _rectItemsRoot);
  fields("maxObjectsCount", _maxObjectsCount);
  fields("grid", _grid);
  fields("autoSize", _autoSize);
  fields("cellSize", _cellSize);
}

void ItemPage::HandleStart() {
  if (_grid) _grid->SetCellSize(_autoSize ? FittedCellSize() : _cellSize);
}

Vec2 ItemPage::FittedCellSize() const {
  // A flexible grid fixes neither rows nor columns, so there is no count to fit to.
  if (_grid->Constraint() == GridConstraint::Flexible) return _grid->CellSize();

  const int fixed = _grid->ConstraintCount();
  const int other = std::max(MaxObjectsCount() / fixed, 1);
  const bool fixesColumns = _grid->Constraint() == GridConstraint::FixedColumnCount;
  const Vec2 cells = fixesColumns ? Vec2(fixed, other) : Vec2(other, fixed);
  // Measured two levels up, so the page needs both ancestors by the time it starts.
  const Vec2 room = GetNode().Parent()->Parent()->GetComponent<RectTransform>()->Size();
  // Spacing is taken off once per cell, not per gap: 630 wide with 3 columns and a spacing of 10
  // gives (630 - 30) / 3 = 200.
  return (room - _grid->Spacing() * cells) / cells;
}

}  // namespace vantor
