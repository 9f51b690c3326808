#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/interface_pass.h"
#include "engine/render/light.h"
#include "engine/render/multisample_target.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_pass.h"
#include "engine/render/texture.h"
#include "engine/render/warm_up.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

template <class Settings>
void ReadSettings(const std::string& path, Settings& settings) {
  if (const auto json = Content::ReadJson(path)) ReadField(Source(*json, path + ".json"), settings);
}

void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Points drawing at the picture, in whichever framebuffer is bound.
void ViewPicture() {
  const glm::ivec2 corner(Screen::Current().Picture().position);
  const glm::ivec2 size(Screen::Current().Picture().size);
  glViewport(corner.x, corner.y, size.x, size.y);
}

// Confines drawing to the picture, and makes the bars around it black.
void BeginPicture(Color background) {
  const Screen& screen = Screen::Current();
  const glm::ivec2 corner(screen.Picture().position);
  const glm::ivec2 size(screen.Picture().size);
  ViewPicture();
  if (size != screen.WindowSize()) {
    Clear(kBlack);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
  }
  Clear(background.WithAlpha(1));
  glDisable(GL_SCISSOR_TEST);
}

SceneView ViewOf(const Camera& camera) {
  SceneView view{camera.ProjectionMatrix() * camera.ViewMatrix(), camera.GetNode().Position(),
                 camera.GetNode().Rotation(), camera.TargetTexture() != nullptr};
  if (view.isUpsideDown) {
    view.viewProjection = glm::scale(Mat4(1), Vec3(1, -1, 1)) * view.viewProjection;
  }
  return view;
}

}  // namespace

// What needs a graphics context.
struct RenderSystem::Passes {
  DrawList list;
  ScenePass scene;
  InterfacePass interface;
  MultisampleTarget multisampled;
  // The shaders are being compiled for this many samples.
  std::optional<int> warmSamples;
  std::optional<vantor::WarmUp> warmUp;
  std::shared_ptr<Texture> interfaceAlone;
};

RenderSystem::RenderSystem() {
  ReadSettings("Engine/Environment", _environment);
  ReadSettings("Engine/Quality", _quality);
}

RenderSystem::~RenderSystem() = default;

Camera* RenderSystem::MainCamera() const {
  const auto found =
      std::ranges::find_if(_cameras, [](const Camera* camera) { return !camera->TargetTexture(); });
  return found == _cameras.end() ? nullptr : *found;
}

void RenderSystem::Add(Renderer& renderer) {
  renderer._slot = _renderers.size();
  _renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
  _renderers.back()->_slot = renderer._slot;
  _renderers.at(renderer._slot) = _renderers.back();
  _renderers.pop_back();
}

void RenderSystem::Draw() {
  if (!_passes) _passes = std::make_unique<Passes>();
  _counts = {};
  if (_isInterfaceAlone) {
    CollectInterface();
    DrawInterfaceAlone();
    _batch.Clear();
    return;
  }
  if (_passes->warmSamples != _quality.Samples()) {
    _passes->warmSamples = _quality.Samples();
    _passes->warmUp.emplace();
  }

  // Each framebuffer's drawing reaches the renderer whole: the textures that the interface shows,
  // then the picture, at the swap. A software renderer fills in what it was given in its threads
  // while this one goes on, and Debian 12's (Mesa 22.3's llvmpipe) takes back a finished portion
  // from here as it starts another, where it can free the portion's fence while the last of its
  // threads still signals it: that damages the heap and ends the game. With the textures first, it
  // never starts a portion while two that it was given may still be unfinished.
  CollectInterface();
  DrawIntoTextures();
  // Loading keeps the frames busy enough, and the effects come later.
  if (!IsWarm() && !Engine::Current().IsHurried()) WarmUpMore();
  DrawScene();
  DrawInterface();
  _batch.Clear();
}

bool RenderSystem::IsWarm() const {
  return _passes && _passes->warmUp && _passes->warmUp->IsDone();
}

void RenderSystem::WarmUpMore() {
  const int samples = *_passes->warmSamples;
  if (samples > 0 && _passes->warmUp->IsSceneNext()) {
    _passes->multisampled.Bind(Screen::Current().WindowSize(), samples);
  }
  _passes->warmUp->DrawNext(_passes->scene, _passes->interface);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderSystem::CollectInterface() {
  _batch.Clear();
  Guarded([&] { OnDrawInterface.Raise(_batch); });
  _batch.SetClip(std::nullopt);
  Guarded([&] { OnDrawOverlay.Raise(_batch); });
}

void RenderSystem::DrawIntoTextures() {
  for (const Camera* camera : _cameras) {
    const auto& target = camera->TargetTexture();
    if (!target || !_batch.Uses(*target)) continue;
    target->BindAsTarget();
    Clear(camera->BackgroundColor());
    DrawView(*camera);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderSystem::DrawScene() {
  if (const Camera* camera = MainCamera()) {
    DrawMainView(*camera);
  } else {
    BeginPicture(kBlack);
  }
}

void RenderSystem::DrawInterface() {
  ViewPicture();
  _passes->interface.Draw(_batch, Screen::Current().Picture(), _counts);
}

void RenderSystem::DrawInterfaceAlone() {
  const glm::ivec2 size(Screen::Current().Size());
  std::shared_ptr<Texture>& target = _passes->interfaceAlone;
  if (!target || target->Size() != size) target = Texture::CreateTarget(size);
  target->BindAsTarget();
  Clear(kTransparent);
  _passes->interface.Draw(_batch, {Vec2(0), Vec2(size)}, _counts);

  _interfaceAlone = Bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _interfaceAlone.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  _interfaceAlone.FlipRows();
}

void RenderSystem::DrawMainView(const Camera& camera) {
  const int samples = _quality.Samples();
  if (samples > 0) _passes->multisampled.Bind(Screen::Current().WindowSize(), samples);
  BeginPicture(camera.BackgroundColor());
  DrawView(camera);
  if (samples > 0) _passes->multisampled.ResolveToWindow();
}

void RenderSystem::DrawView(const Camera& camera) {
  DrawList& list = _passes->list;
  list.Begin(ViewOf(camera));
  for (Renderer* renderer : _renderers) {
    const bool isSeen = camera.Layers().Contains(renderer->GetNode().Layer());
    if (isSeen && renderer->SharedMaterial()) renderer->Submit(list);
  }
  list.End();
  _passes->scene.Draw(list, _environment, _lights.empty() ? nullptr : _lights.front(), _counts);
}

}  // namespace vantor
