#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"

namespace vantor {

class CheatPanel;
class CheatPanelBootstrapAsset;
class Texture;
struct CheatDescriptor;

// Draws the cheat panel, its windows and the floating button that opens it, as its key also does.
class CheatPanelView : public Component {
 public:
  void Construct(const Ref<CheatPanel>& panel, std::shared_ptr<CheatPanelBootstrapAsset> bootstrap);

  void Describe(Fields& fields) override;

 private:
  // With or without the description.
  enum class Detail { Full, Brief };

  void Draw();
  void DrawOpenButton();
  void DrawPanel();
  void DrawTabs();
  void DrawListWindows();
  void DrawCheat(CheatDescriptor& cheat, Detail detail = Detail::Full);
  std::shared_ptr<Texture> IconOf(const CheatDescriptor& cheat) const;

  Key _openKey = Key::F1;
  // In pixels. The panel is centred across the picture, and `top` down from its upper edge.
  Vec2 _size{520, 500};
  float _top = 150;
  // As it stands at a side; it lies down at the top or bottom.
  Vec2 _buttonSize{16, 56};

  Ref<CheatPanel> _panel;
  std::shared_ptr<CheatPanelBootstrapAsset> _bootstrap;
  std::string _search;
  // The button's place, as shares of the room it has to move in.
  std::optional<Vec2> _buttonPlace;
  bool _isButtonDragged = false;
  Subscription _drawing;
};

}  // namespace vantor
