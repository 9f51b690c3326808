#pragma once

#include <map>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/static_slot.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"

struct ImGuiContext;

namespace vantor {

class Batch2D;
class Texture;

// Runs Dear ImGui above the game, in pixels of the picture from its upper left corner. What lands
// on one of its windows never reaches the game.
class ImmediateGui : public Component, public IInputOverlay {
 public:
  // Made on first use.
  static ImmediateGui& Instance();

  // Raised once a frame; the only place where ImGui may be called.
  Event<> OnGui;

  // What ImGui knows a texture by. The texture is kept from then on.
  void* TextureId(const std::shared_ptr<Texture>& texture);
  // For this frame, keeps the keyboard from the game as a text field does by itself.
  void TakeKeys() { _takesKeys = true; }

  bool Covers(Vec2 position) const override;
  bool TakesKeys() const override { return _takesKeys; }

 protected:
  void HandleWake() override;
  void HandleDestroy() override;

 private:
  void HandleLateUpdate() override;

  void LoadFont();
  void FeedPointer() const;
  void FeedKeys() const;
  void Paint(Batch2D& batch) const;

  static inline StaticSlot<ImmediateGui> _instance;

  ImGuiContext* _context = nullptr;
  std::map<void*, std::shared_ptr<Texture>> _textures;
  bool _takesKeys = false;
  Subscription _drawing;
};

}  // namespace vantor
