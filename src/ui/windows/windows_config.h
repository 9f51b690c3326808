#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundations/static_config.h"
#include "foundations/statics/component_base.h"
#include "foundations/types/page.h"

namespace vantor {

class Window;

// A window's template and the pages that show it.
struct WindowSettings {
  void Describe(Fields& fields);

  Ref<vantor::Window> Window;
  std::vector<Page> Pages;
};

// Which windows make up each page. A page shows its windows in this order.
class WindowsConfig : public StaticConfig {
 public:
  void Describe(Fields& fields) override;

  std::vector<WindowSettings> Windows;
};

// A step from one page to the next.
class PageRelationship {
 public:
  bool IsBattleRelation() const { return _isBattleRelation; }
  void Describe(Fields& fields);

  Page CurrentPage = Page::None;
  Page PreviousPage = Page::None;

 private:
  bool _isBattleRelation = false;
};

// Notes which pages a node is meant for. Nothing acts on it.
class PageEnabler : public ComponentBase {
 public:
  void Describe(Fields& fields) override;

  std::string Description;

 private:
  std::vector<Page> _pages;
  bool _inverse = false;
  bool _hideOnStart = true;
};

}  // namespace vantor
