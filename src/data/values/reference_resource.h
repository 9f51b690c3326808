#pragma once

#include <string>
#include <vector>

#include "data/definitions/reference.h"
#include "data/definitions/reference_collection.h"
#include "foundations/types/page.h"
#include "foundations/types/ui_item_type.h"

namespace vantor {

// An amount that the player holds: money, a score, or the time stamp of a cooldown.
class ReferenceResource : public Reference {
 public:
  void Describe(Fields& fields) override;

  double DefaultValue() const { return _defaultValue; }
  bool IsVisible() const { return _isVisible; }
  Page PageOnClick() const { return _pageOnClick; }
  UIItemType ItemType() const { return _itemType; }

 private:
  double _defaultValue = 0;
  bool _isVisible = true;
  Page _pageOnClick = Page::None;
  UIItemType _itemType = UIItemType::ItemResource;
};

// The table of resources.
class ReferenceResources : public FixedReferenceList<ReferenceResource, ReferenceType::Resources> {
 public:
  void Describe(Fields& fields) override;

  const std::vector<std::string>& DefaultFilter() const { return _defaultFilter; }
  const std::vector<std::string>& FilterShops() const { return _filterShops; }

 private:
  std::vector<std::string> _defaultFilter;
  std::vector<std::string> _filterShops;
};

}  // namespace vantor
