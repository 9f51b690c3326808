#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundations/types/page.h"

namespace vantor {

class Canvas;
class CanvasMonoHelper;
class EventSystem;
class KzResolutionParams;
class Window;

class IUI {
 public:
  virtual ~IUI() = default;

  // The parent of every window.
  virtual Ref<Node> Root() const = 0;
  virtual Page CurrentPage() const = 0;
  // Pixels to one unit of layout.
  virtual float K() const = 0;
  virtual Ref<vantor::Canvas> Canvas() const = 0;
  virtual Vec2 ReferencedResolution() const = 0;
  // Null until the first frame.
  virtual std::shared_ptr<KzResolutionParams> ResolutionParameters() const = 0;
};

// The root of the interface, on or under the node named "UIMain".
class UIMain : public Component, public IUI {
 public:
  // The one in ComponentBase's slot, or else the scene's.
  static Ref<UIMain> Find();

  Ref<Node> Root() const override { return _root; }
  // The root does not follow the pages; the windows service does.
  Page CurrentPage() const override { return Page::None; }
  float K() const override;
  Ref<vantor::Canvas> Canvas() const override { return _canvas; }
  Vec2 ReferencedResolution() const override;
  std::shared_ptr<KzResolutionParams> ResolutionParameters() const override { return _resParam; }
  const Ref<vantor::EventSystem>& EventSystem() const { return _eventSystem; }

  const std::string& PathToLoading() const { return _pathToLoading; }
  const std::string& PathToBase() const { return _pathToBase; }
  const std::string& PathToBattle() const { return _pathToBattle; }
  const std::string& PathToCommon() const { return _pathToCommon; }

  // Makes the whole interface invisible, for good.
  void OnDisableUI();

  void Describe(Fields& fields) override;

  // The views that the current page shows.
  std::vector<Ref<Window>> Enabled;

 protected:
  void HandleStart() override;

 private:
  Page _startPage = Page::LoadingScreen;
  std::string _pathToLoading = "UI/Parts/Loading";
  std::string _pathToBase = "UI/Parts/Base";
  std::string _pathToBattle = "UI/Parts/Battle";
  std::string _pathToCommon = "UI/Parts/Common";
  Ref<vantor::Canvas> _canvas;
  bool _portrait = true;
  Ref<CanvasMonoHelper> _monoHelper;
  Ref<Node> _root;
  Ref<vantor::EventSystem> _eventSystem;
  std::shared_ptr<KzResolutionParams> _resParam;
};

namespace ExtensionMethods {
// From pixels to units of layout.
Vec3 ToUI(Vec3 world);
}  // namespace ExtensionMethods

namespace KzToolBox {
std::shared_ptr<KzResolutionParams> ResolutionParameters();
}

}  // namespace vantor
