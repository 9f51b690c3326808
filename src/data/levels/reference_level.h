#pragma once

#include <memory>

#include "data/definitions/reference_collection.h"
#include "data/rewards/reference_reward_universal.h"

namespace vantor {

class Texture;

// A level: its template, its light and the money for winning it.
class ReferenceLevel : public Reference {
 public:
  void Describe(Fields& fields) override;

  // Fills in the template path and the reward, where absent, from the level's order.
  void FillFromOrder();

  const std::shared_ptr<ReferenceRewardUniversal>& Reward() const { return _reward; }

  const std::shared_ptr<Texture>& TextureTerrain() const { return _textureTerrain; }
  const std::shared_ptr<Texture>& TextureRoad() const { return _textureRoad; }
  // Also the camera's background.
  Color FogColor() const { return _fogColor; }
  // The ambient light from above, from the side and from below.
  Color SkyColor() const { return _skyColor; }
  Color EquatorColor() const { return _equatorColor; }
  Color GroundColor() const { return _groundColor; }
  // Euler angles.
  Vec3 SunRotation() const { return _sunRotation; }

 private:
  double StandardReward() const;

  int64_t _time = 30;
  int64_t _moves = 10;
  int64_t _difficult = 0;
  std::shared_ptr<ReferenceRewardUniversal> _reward;
  std::shared_ptr<Texture> _textureTerrain;
  std::shared_ptr<Texture> _textureRoad;
  Color _fogColor{0.6f, 0.8f, 0.93f, 1};
  Color _skyColor{0.75f, 0.54f, 0.4f, 1.4f};
  Color _equatorColor{0, 0.46f, 1, 0};
  Color _groundColor{1, 0.42f, 0.18f, 0};
  Vec3 _sunRotation{50, -130, 0};
};

// The levels in the order they are played.
class ReferenceLevels : public ReferenceList<ReferenceLevel, ReferenceType::Scenes> {
 public:
  void Describe(Fields& fields) override;
  void AfterLoad() override;
  std::shared_ptr<IReference> CreateItem(const DictionaryPtr& dictionary) const override;

  // Where play goes on after the last level.
  int32_t StartCycle() const { return _startCycle; }

 private:
  int32_t _startCycle = 20;
};

}  // namespace vantor
