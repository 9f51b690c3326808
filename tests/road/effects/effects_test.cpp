/*
 * Plays effects from the shipped world in a running engine, lets frames or seconds pass, and then
 * reads the nodes they left behind. The fixture owns the engine and takes the effects component
 * out of the "Scene/World" template, so the pool tests run on shipped data. The later tests spawn
 * small scenes from JSON instead, to watch one helper component at a time. Whatever a test does,
 * an error in the engine's log fails it at teardown.
 */
#include "road/effects/effects.h"

#include <gmock/gmock.h>

#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "road/effects/put_into_pull_by_timer.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

class EffectsTest : public testing::Test {
 protected:
  // The members are initialised before this body runs, so the world is already instantiated when
  // its first frames pass.
  EffectsTest() { _engine.RunFrames(); }
  ~EffectsTest() override { EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty()); }

  EngineHarness _engine;
  // Declared after the engine, so that it is made while the engine exists and released before the
  // engine goes.
  Ref<Effects> _effects =
      Instantiate(Content::LoadTemplate("Scene/World"))->GetComponentInChildren<Effects>();
};

TEST_F(EffectsTest, EachShippedOneEndsBeforeItsTimerAndComesBackUnderItsOwnId) {
  const ResourceList rows = _effects->Resources();
  for (int32_t id = 0; id < std::ssize(rows); ++id) {
    SCOPED_TRACE(rows[id]->Path());
    // Play takes a row's id, and the loop passes its index, so the two must agree for the right
    // row to be tested.
    ASSERT_EQ(rows[id]->ID(), id);
    const Ref<Node> effect = _effects->Play(id, Vec3(1, 2, 3), Quat());
    const auto timer = effect->GetComponent<PutIntoPullByTimer>();
    // Without this component there is no time to measure against, so the checks on ending and
    // reuse are left out.
    if (!timer) continue;

    const auto countParticles = [&] {
      int count = 0;
      for (auto& system : effect->GetComponentsInChildren<ParticleSystem>()) {
        count += system->ParticleCount();
      }
      return count;
    };
    // The two runs straddle the timer: with one of 2 s, the particles must be gone at 1.95 s and
    // the node inactive at 2.05 s.
    _engine.RunSeconds(timer->Timer() - 0.05f);
    EXPECT_EQ(countParticles(), 0);
    _engine.RunSeconds(0.1f);
    EXPECT_FALSE(effect->IsActiveInHierarchy());

    // The order matters. The first call gets back the node that has just ended, and the second,
    // finding that one in use, must get another.
    EXPECT_EQ(_effects->Play(id, Vec3(), Quat()), effect);
    EXPECT_NE(_effects->Play(id, Vec3(), Quat()), effect);
    _engine.RunFrames(2);
    // A reused effect has to emit again, not merely become active.
    EXPECT_GT(countParticles(), 0);
  }
  EXPECT_FALSE(_effects->Play(-1, Vec3(), Quat()));
  EXPECT_FALSE(_effects->Play(99, Vec3(), Quat()));
}

TEST_F(EffectsTest, OnePlayedUnderAParentFollowsItOnlyWhenAsked) {
  const Ref<Node> parent = _engine.Spawn(R"({"position": [5, 0, 0]})");
  // Both start at the parent's x of 5. Once the parent moves to 9, the attached one reads 9 and
  // the loose one still 5.
  const Ref<Node> attached = _effects->Play(1, parent, true);
  const Ref<Node> loose = _effects->Play(1, parent, false);
  parent->SetPosition({9, 0, 0});
  EXPECT_EQ(attached->Position().x, 9);
  EXPECT_EQ(loose->Position().x, 5);
}

TEST_F(EffectsTest, ThoseMadeAheadReachThePoolOnceAndUnseen) {
  _effects->InstantiateOptimization();
  _engine.RunFrames();
  EXPECT_FALSE(_effects->GetNode().GetComponentInChildren<ParticleSystem>());
  _engine.RunSeconds(4);
  // The first call takes out the one effect made ahead for id 0, so the second finds that pool
  // empty.
  EXPECT_TRUE(_effects->GetFromPool(0));
  EXPECT_FALSE(_effects->GetFromPool(0));
}

TEST_F(EffectsTest, WhatBelongsToAnotherQualityLevelIsTakenOut) {
  // Set before the node is spawned, so that its enabler meets level 2 from its first frame. The
  // sets without a "quality" then lose their objects or components, and the set for 2 stays.
  Quality::Current().SetLevel(2);
  const Ref<Node> node = _engine.Spawn(R"({
      "components": {"QualityEnabler": {
        "sets": [{"gameObjects": ["Medium"]}, {"gameObjects": ["High"], "quality": 2}],
        "setsComponents": [{"components": ["Low"]}]}},
      "children": [{"name": "Medium"}, {"name": "High"},
                   {"name": "Low", "components": {"MeshRenderer": {}}}]})");
  _engine.RunFrames();
  EXPECT_FALSE(node->Find("Medium")->IsActive());
  EXPECT_TRUE(node->Find("High")->IsActive());
  // For a set of components the node itself remains and only what it carried is removed.
  EXPECT_EQ(node->Find("Low")->ComponentCount(), 0);
}

TEST_F(EffectsTest, TheShaderVectorKeepsItsOtherComponents) {
  const Ref<Node> node = _engine.Spawn(R"({"components": {
      "MeshRenderer": {"material": {"vectors": {"_Freq": [1, 2, 3, 4]}}},
      "ShaderVector4Controller": {"w": 9, "renderers": ["."]}}})");
  _engine.RunFrames();
  // The controller gives only w, so x, y and z must come from the material: (1, 2, 3, 4) becomes
  // (1, 2, 3, 9).
  EXPECT_EQ(node->GetComponent<MeshRenderer>()->SharedMaterial()->Vector("_Freq"),
            Vec4(1, 2, 3, 9));
}

TEST_F(EffectsTest, StarsTwinkleApartInsideTheirArea) {
  _engine.WriteContent("Star", R"({"components": {"RectTransform": {}, "Image": {}}})");
  const Ref<Node> sky = _engine.Spawn(R"({
      "components": {"RectTransform": {}, "StarEffectsPlayer": {
        "starPlacers": ["A", "B", "C"], "starLifeTime": {"min": 0.1, "max": 0.1},
        "starWidthBorder": {"min": 100, "max": 400}, "starHeightBorder": {"min": 0, "max": 400},
        "starAlphaTemplates": [[[0, 1], [1, 0]]], "starScaleTemplates": [[[0, 1]]]}},
      "children": [{"name": "A", "include": "Star"}, {"name": "B", "include": "Star"},
                   {"name": "C", "include": "Star"}]})");
  _engine.RunFrames(50);
  const auto stars = sky->GetComponentsInChildren<Image>();
  const Vec2 first = stars[0]->GetRect().AnchoredPosition();
  // The lifetime's minimum and maximum are equal, which makes the alpha predictable here: halfway
  // down a template that runs from 1 to 0.
  EXPECT_NEAR(stars[0]->Alpha(), 0.5f, 0.05f);
  EXPECT_NEAR(first.x, 250, 150);
  // The area is 300 by 400, so its diagonal is 500. With three stars the least distance is 500 /
  // 2.7, about 185.
  EXPECT_GT(glm::distance(first, stars[1]->GetRect().AnchoredPosition()), 500 / (3 * 0.9f));
}

TEST_F(EffectsTest, TheSmallComponentsSetAMassTrailABodyAndRemoveTheirNode) {
  const Ref<Node> root = _engine.Spawn(R"({"children": [
      {"name": "Body", "position": [8, 0, 0], "components": {"RigidBody": {"isKinematic": true}}},
      {"name": "Trailer", "components": {"MassSetter": {"mass": 42}, "DestroyByTimer": {"timer": 1},
                                         "PhysicsInterpolator": {"rigidbody": "Body"}}}]})");
  _engine.RunFrames(1, 0.01f);
  EXPECT_EQ(root->GetComponentInChildren<RigidBody>()->Mass(), 42);
  // One frame of 0.01 s closes a quarter of the gap, from 0 to 2 on the way to the body at 8. A
  // longer first frame would give another figure.
  EXPECT_NEAR(root->Find("Trailer")->Position().x, 2, 0.001f);
  _engine.RunSeconds(1.1f);
  EXPECT_FALSE(root->Find("Trailer"));
}

}  // namespace
}  // namespace vantor
