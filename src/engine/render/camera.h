#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_table.h"

namespace vantor {

class Texture;

// Looks along its node's forward axis and draws what it sees into the picture or into a texture.
class Camera : public Component {
 public:
  // The camera that draws the picture: the first enabled one without a texture, if any.
  static Ref<Camera> Main();

  // From top to bottom, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  bool IsOrthographic() const { return _isOrthographic; }
  // Half the height that an orthographic camera sees.
  float OrthographicSize() const { return _orthographicSize; }
  // Width over height.
  float Aspect() const;

  LayerMask Layers() const { return _layers; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color color) { _background = color; }

  // Null unless the camera has a "textureSize". Such a camera draws only in the frames in which the
  // interface shows its texture.
  const std::shared_ptr<Texture>& TargetTexture() const { return _target; }

  // x and y run from 0 to 1 across the view from its lower left, and z is the distance in front of
  // the camera. Behind a perspective camera z is negative, and x and y are mirrored.
  Vec3 WorldToViewport(Vec3 point) const;
  // From the near plane, through a position in pixels of the picture.
  Ray ScreenRay(Vec2 position) const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  void Describe(Fields& fields) override;
  void AfterLoad() override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  // Half of what the camera sees across and up, at that distance.
  Vec2 HalfViewAt(float distance) const;

  float _fieldOfView = 60;
  bool _isOrthographic = false;
  float _orthographicSize = 5;
  float _near = 1;
  float _far = 300;
  LayerMask _layers;
  Color _background = kBlack;
  Vec2 _textureSize;
  std::shared_ptr<Texture> _target;
};

}  // namespace vantor
