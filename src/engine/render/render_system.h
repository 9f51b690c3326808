#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/render/batch_2d.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_counts.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"

namespace vantor {

class Camera;
class Light;
class Renderer;

// Knows the enabled cameras, lights and renderers, and draws a frame of them with the interface on
// top. It exists, and draws nothing, also in an engine without video.
class RenderSystem : public System, public EngineOwned<RenderSystem> {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // Raised in this order for each frame that is drawn. The overlay lies above every window.
  Event<Batch2D&> OnDrawInterface;
  Event<Batch2D&> OnDrawOverlay;

  // Of the last frame drawn.
  const DrawCounts& Counts() const { return _counts; }
  // Whether the shaders that the content may come to need are compiled. A little of that is done
  // in each frame drawn that is not hurried.
  bool IsWarm() const;

  // Whether each frame drawn shows the scene under the interface, or draws the interface alone over
  // a transparent picture and reads it back, for what must know what it hides and how opaquely.
  // The window shows nothing new while it is alone.
  void SetInterfaceAlone(bool isAlone) { _isInterfaceAlone = isAlone; }
  // Of the last frame drawn alone, rows from the top down; empty before the first.
  const Bitmap& InterfaceAlone() const { return _interfaceAlone; }

  vantor::Environment& Environment() { return _environment; }
  vantor::Quality& Quality() { return _quality; }
  Camera* MainCamera() const;

  // For the components, as they are enabled and disabled.
  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(_cameras, &camera); }
  void Add(Light& light) { _lights.push_back(&light); }
  void Remove(Light& light) { std::erase(_lights, &light); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  void Draw() override;

 private:
  struct Passes;

  void WarmUpMore();
  void DrawScene();
  void CollectInterface();
  void DrawIntoTextures();
  void DrawInterface();
  void DrawInterfaceAlone();
  void DrawView(const Camera& camera);
  void DrawMainView(const Camera& camera);

  vantor::Environment _environment;
  vantor::Quality _quality;

  std::vector<Camera*> _cameras;
  std::vector<Light*> _lights;
  std::vector<Renderer*> _renderers;

  Batch2D _batch;
  DrawCounts _counts;
  bool _isInterfaceAlone = false;
  Bitmap _interfaceAlone;
  std::unique_ptr<Passes> _passes;
};

}  // namespace vantor
