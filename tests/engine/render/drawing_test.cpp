/*
 * Draws small scenes offscreen and checks single pixels, pixel counts and the renderer's own
 * counters. The Drawing fixture launches an engine with one orthographic camera; tests add squares
 * with materials written as JSON, take a screenshot and compare colours worked out by hand.
 * Counters are read after a screenshot or a run of frames, since they tell of what was drawn
 * there. LetterboxedDrawing repeats the setup in a window wider than the picture. After each test,
 * an error in the log fails it even if the pixels were right.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/platform/game_window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "support/engine_harness.h"
#include "support/screenshot.h"

namespace vantor {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kNight{0, 0, 0, 255};
constexpr Vec2 kMiddle{45, 80};

MATCHER_P(Shows, expected, testing::PrintToString(expected)) { return LooksLike(arg, expected); }

// Two units a side, facing a camera that looks along z.
std::shared_ptr<Mesh> Square() {
  // The winding and the normals both face -z, where the camera stands. The lower corners have v =
  // 1, so the first rows of a bitmap appear at the top of the square.
  const auto mesh = std::make_shared<Mesh>(
      std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
      std::vector<Vec3>(4, -kForward), std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
  mesh->SetUvs(0, {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
  return mesh;
}

std::shared_ptr<Texture> RedOverGreen() {
  Bitmap bitmap({8, 8}, kGreen);
  // The first 32 of 64 pixels are the first four rows, those with v below 0.5.
  std::fill_n(bitmap.pixels.begin(), 32, kRed);
  return std::make_shared<Texture>(bitmap);
}

// The same square as many small ones, `cells` to a side.
std::shared_ptr<Mesh> FineSquare(int cells) {
  // Makes (cells + 1) squared points and 2 * cells * cells triangles, for example 32 triangles for
  // 4 cells and 7200 for 60. It sets no texture coordinates.
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
  const float step = 2.0f / static_cast<float>(cells);
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) positions.push_back(Vec3(x, y, 0) * step - Vec3(1, 1, 0));
  }
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x) {
      // A row holds cells + 1 points, so the point above a corner lies that many indices further
      // on. The two triangles wind the same way as those of Square.
      const auto corner = static_cast<uint32_t>(y * (cells + 1) + x);
      const auto above = corner + static_cast<uint32_t>(cells + 1);
      indices.insert(indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
    }
  }
  return std::make_shared<Mesh>(positions, std::vector<Vec3>(positions.size(), -kForward), indices);
}

// A picture of 90 by 160 pixels, in which a unit is 10 pixels and the origin is in the middle.
class Drawing : public testing::Test {
 protected:
  explicit Drawing(glm::ivec2 windowSize = {90, 160})
      : harness({.video = VideoMode::Offscreen, .windowSize = windowSize}) {
    AddCamera();
  }

  void TearDown() override { EXPECT_THAT(harness.Logged().Errors(), testing::IsEmpty()); }

  // The fields are pasted in after a comma, so the text must hold at least one field and no comma
  // at its end. An orthographicSize of 8 is half the height: 16 units over 160 pixels make 10
  // pixels a unit.
  Ref<Camera> AddCamera(const std::string& fields = R"("layers": ["Default"])") {
    return harness
        .Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {
                   "orthographic": true, "orthographicSize": 8, )" +
               fields + "}}}")
        ->GetComponent<Camera>();
  }

  // The material is pasted in as a JSON value: an object, a quoted content name or null. The
  // squares share the fixture's mesh, so a change to its coordinates shows on each of them that
  // has not taken a mesh of its own.
  Ref<MeshRenderer> AddSquare(const std::string& material, Vec3 position = {}) {
    const auto node =
        harness.Spawn(R"({"components": {"MeshRenderer": {"material": )" + material + "}}}");
    node->SetPosition(position);
    node->GetComponent<MeshRenderer>()->SetSharedMesh(square);
    return node->GetComponent<MeshRenderer>();
  }

  static Pixel Middle() { return PixelAt(TakeScreenshot(), kMiddle); }

  EngineHarness harness;
  std::shared_ptr<Mesh> square = Square();
};

// The picture stays 90 by 160 in a window of 200 by 160, which leaves 110 pixels of the width to
// the bars.
class LetterboxedDrawing : public Drawing {
 protected:
  LetterboxedDrawing() : Drawing({200, 160}) {}
};

TEST_F(Drawing, SunAmbientLightAndFogColourASurfaceButNotAPreview) {
  Environment& environment = Environment::Current();
  environment = {.ambient = {kWhite, {0.2f, 0.2f, 0.2f}, kWhite}, .fogColor = {0, 0, 1}};
  environment.studio.ambient.equator = {0, 1, 0};
  const auto sun = harness.Spawn(
      R"({"rotation": [60, 0, 0], "components": {"Light": {"color": "#FF0000", "intensity": 0.8}}})");
  const auto renderer = AddSquare("{}");
  // The square's normal is level, so it takes the equator's ambient light of 0.2. The sun comes in
  // at 60 degrees and adds 0.8 * cos 60 = 0.4 of red, so red is 0.6 * 255 = 153 and the other
  // channels are 51.
  EXPECT_THAT(Middle(), Shows(Pixel{153, 51, 51}));

  sun->SetActive(false);
  // The square is 10 units from the camera, half of the fog's end, so half of the colour is fog:
  // 0.2 * 0.5 gives 26, and blue gains 0.5 to reach 153.
  environment.fogEnd = 20;
  EXPECT_THAT(Middle(), Shows(Pixel{26, 26, 153}));

  renderer->OwnMaterial()->SetShader(Content::Load<Shader>("Preview"));
  // The preview takes the studio's green equator, and neither the scene's light nor its fog.
  EXPECT_THAT(Middle(), Shows(kGreen));
}

TEST_F(Drawing, BlendedSurfacesLieBackToFrontAndBehindOpaqueOnesThatAreNearer) {
  // The nearer red is added before the farther green, so drawing in the order of creation would
  // give the wrong mix. Back to front, green is half covered by red, which gives 128, 127, 0, and
  // then the additive blue adds its 128.
  AddSquare(R"({"shader": "Unlit", "color": "#FF000080", "blend": "Alpha"})", {0, 0, 1});
  AddSquare(R"({"shader": "Unlit", "color": "#00FF00", "blend": "Alpha"})", {0, 0, 2});
  AddSquare(R"({"shader": "Unlit", "color": "#0000FF80", "blend": "Additive"})");
  EXPECT_THAT(Middle(), Shows(Pixel{128, 127, 128}));

  // Added last but nearest and opaque, it must hide the three blended squares behind it.
  AddSquare(R"({"shader": "Unlit", "color": "#FF0000"})", {0, 0, -1});
  EXPECT_THAT(Middle(), Shows(kRed));
}

TEST_F(Drawing, DepthAndBlendingHoldAcrossAFrameOfManyTriangles) {
  AddSquare(R"({"shader": "Unlit", "color": "#0000FF80", "blend": "Alpha"})", {0, 0, -2});
  AddSquare(R"({"shader": "Unlit", "color": "#FF0000"})", {0, 0, 1});
  // Green lies in front of the red and behind the half transparent blue, so the depth test must
  // choose green before blue is blended over it. Its 7200 triangles account for the count checked
  // below.
  AddSquare(R"({"shader": "Unlit", "color": "#00FF00"})", {0, 0, -1})
      ->SetSharedMesh(FineSquare(60));
  EXPECT_THAT(Middle(), Shows(Pixel{0, 127, 128}));
  EXPECT_GT(RenderSystem::Current().Counts().triangles, 7000);
}

TEST_F(Drawing, BacksAreHiddenButAMirroredFrontIsNot) {
  Node& node = AddSquare(R"({"shader": "Unlit", "color": "#FF0000"})")->GetNode();
  // A negative scale turns the winding round, and the renderer has to allow for that or the front
  // would vanish.
  node.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(Middle(), Shows(kRed));
  // The mirroring is still in force, so the half turn now shows the true back, and the background
  // remains.
  node.SetEulerAngles({0, 180, 0});
  EXPECT_THAT(Middle(), Shows(kNight));
}

TEST_F(Drawing, CopiesShareADrawCallAndTheUnseenCostNothing) {
  harness.WriteContent("Materials/Red", R"({"shader": "Unlit", "color": "#FF0000"})");
  // The view ends 8 units above the middle. The square at 8.5 reaches down to 7.5 and still shows,
  // while the one at 9.5 starts at 8.5 and does not. That leaves four squares of two triangles
  // each.
  for (float y : {-6.0f, -3.0f, 3.0f, 8.5f, 9.5f}) AddSquare(R"("Materials/Red")", {0, y, 0});
  // The camera draws the Default layer alone. This square and the disabled one lie in the middle,
  // so the pixel there would be red if either were drawn.
  AddSquare(R"("Materials/Red")")->GetNode().SetLayer(LayerTable::Get().IndexOf("Garage"));
  AddSquare(R"("Materials/Red")")->SetEnabled(false);

  const Bitmap picture = TakeScreenshot();
  EXPECT_THAT(PixelAt(picture, {45, 20}), Shows(kRed));
  EXPECT_THAT(PixelAt(picture, {45, 158}), Shows(kRed));
  EXPECT_THAT(PixelAt(picture, kMiddle), Shows(kNight));
  EXPECT_EQ(RenderSystem::Current().Counts().drawCalls, 1);
  EXPECT_EQ(RenderSystem::Current().Counts().triangles, 8);
}

// The camera stands 10 units in front of the square.
TEST_F(Drawing, FarOffARendererDrawsItsLighterMeshOrNothing) {
  harness.WriteContent("Materials/Red", R"({"shader": "Unlit", "color": "#FF0000"})");
  const Ref<MeshRenderer> renderer = AddSquare(R"("Materials/Red")");
  renderer->SetSharedMesh(FineSquare(4));
  renderer->SetFarMesh(Square());
  const auto trianglesFrom = [&](float farFrom) {
    renderer->SetFarFrom(farFrom);
    EXPECT_THAT(Middle(), Shows(kRed)) << farFrom;
    return RenderSystem::Current().Counts().triangles;
  };

  // With 0 the fine mesh stays although the camera is farther away than that, so 0 turns the
  // switch off. At 10.5 the distance of 10 is still near, and at 9.5 it is far.
  EXPECT_EQ(trianglesFrom(0), 32);
  EXPECT_EQ(trianglesFrom(10.5f), 32);
  EXPECT_EQ(trianglesFrom(9.5f), 2);
  // Beyond the far distance, a missing far mesh means that nothing is drawn; the renderer does not
  // fall back on the fine one.
  renderer->SetFarMesh(nullptr);
  renderer->SetFarFrom(9.5f);
  EXPECT_THAT(Middle(), Shows(kNight));
  EXPECT_EQ(RenderSystem::Current().Counts().triangles, 0);
}

TEST_F(Drawing, SwappingTheUvsOfAnOwnMeshRecoloursThatRendererAlone) {
  // Four equal coordinates make the whole square sample one spot: v = 0.25 is in the red half of
  // the texture and v = 0.75 in the green one.
  square->SetUvs(0, {4, {0.5f, 0.25f}});
  square->SetUvs(1, {4, {0.5f, 0.75f}});
  const auto changed = AddSquare(R"({"shader": "Unlit"})");
  changed->OwnMaterial()->SetMainTexture(RedOverGreen());
  AddSquare("null", {0, 3, 0})->SetSharedMaterial(changed->SharedMaterial());
  // Taken before the first picture, so the mesh is already the renderer's own when its coordinates
  // change. The second square, 30 pixels higher, keeps the shared mesh and must stay red.
  const auto own = changed->OwnMesh();
  EXPECT_THAT(Middle(), Shows(kRed));

  own->SetUvs(0, own->Uvs(1));
  const Bitmap picture = TakeScreenshot();
  EXPECT_THAT(PixelAt(picture, kMiddle), Shows(kGreen));
  EXPECT_THAT(PixelAt(picture, {45, 110}), Shows(kRed));
}

TEST_F(Drawing, ASurfaceOfFlatColoursFollowsChangesToItsTexture) {
  Bitmap pixels({2, 2}, kGreen);
  pixels.At(1, 0) = kRed;
  const auto texture = std::make_shared<Texture>(pixels);
  // The point 0.75, 0.25 is the centre of texel 1, 0, the one that is set to red above and updated
  // to blue below.
  square->SetUvs(0, {4, {0.75f, 0.25f}});
  const auto renderer = AddSquare(R"({"shader": "Unlit"})");
  renderer->OwnMaterial()->SetMainTexture(texture);
  EXPECT_THAT(Middle(), Shows(kRed));

  // A colour read from the texture once and then kept would still show red here. Setting another
  // texture afterwards must refresh it as well.
  texture->Update({1, 0}, Bitmap({1, 1}, kBlue));
  EXPECT_THAT(Middle(), Shows(kBlue));
  renderer->OwnMaterial()->SetMainTexture(RedOverGreen());
  EXPECT_THAT(Middle(), Shows(kRed));
}

TEST_F(Drawing, OneSurfaceOfFlatColoursShowsEachOfTwoTexturesInTheSameFrame) {
  square->SetUvs(0, {4, {0.5f, 0.25f}});
  AddSquare(R"({"shader": "Unlit"})")->OwnMaterial()->SetMainTexture(RedOverGreen());
  AddSquare(R"({"shader": "Unlit"})", {0, 3, 0})
      ->OwnMaterial()
      ->SetMainTexture(std::make_shared<Texture>(Bitmap({2, 2}, kBlue)));
  // The second frame checks that nothing kept from the first mixes up the two textures, which are
  // used with one and the same mesh.
  for (int frame = 0; frame < 2; ++frame) {
    const Bitmap picture = TakeScreenshot();
    EXPECT_THAT(PixelAt(picture, kMiddle), Shows(kRed));
    EXPECT_THAT(PixelAt(picture, {45, 110}), Shows(kBlue));
  }
}

// An opaque surface's colour leaves out its alpha wherever that is known to be 1.
TEST_F(Drawing, FogOverAnOpaqueSurfaceOfFlatColoursHeedsASeeThroughTexel) {
  // The square stands half-way to the fog's end, so half of its colour is fog: green becomes 0,
  // 128, 128.
  Environment::Current() = {.fogColor = {0, 0, 1}, .fogEnd = 20};
  constexpr Pixel kSeeThroughRed{255, 0, 0, 128};
  const auto texture = std::make_shared<Texture>(Bitmap({2, 2}, kGreen));
  square->SetUvs(0, {4, {0.25f, 0.25f}});
  const auto renderer = AddSquare(R"({"shader": "Unlit"})");
  renderer->OwnMaterial()->SetMainTexture(texture);
  EXPECT_THAT(Middle(), Shows(Pixel{0, 128, 128}));

  texture->Update({0, 0}, Bitmap({1, 1}, kSeeThroughRed));
  // Surface and fog are both scaled by the texel's alpha of about a half: red is 255 * 0.5 * 0.5 =
  // 64, and so is the fog's blue. Leaving the alpha out would give 128 for each.
  EXPECT_THAT(Middle(), Shows(Pixel{64, 0, 64}));
  renderer->OwnMaterial()->SetMainTexture(
      std::make_shared<Texture>(Bitmap({2, 2}, kSeeThroughRed)));
  EXPECT_THAT(Middle(), Shows(Pixel{64, 0, 64}));
}

TEST_F(Drawing, AnOwnMaterialDissolvesGraduallyAndLeavesTheSharedOneWhole) {
  const auto renderer = AddSquare(R"({"shader": "Unlit", "floats": {"_Clip": 0}})");
  const auto shared = renderer->SharedMaterial();
  // One triangle that covers the whole picture. Its slanted side passes x = 5 at the top edge, y =
  // 8, and the view ends at 4.5, so each black pixel counted below is one that was dissolved.
  square = std::make_shared<Mesh>(std::vector<Vec3>{{-5, -8, 0}, {15, -8, 0}, {-5, 24, 0}},
                                  std::vector<Vec3>(3, -kForward), std::vector<uint32_t>{0, 1, 2});
  renderer->SetSharedMesh(square);

  for (float clip : {0.0f, 0.3f, 0.7f, 1.0f}) {
    renderer->OwnMaterial()->SetFloat(Material::PropertyId("_Clip"), clip);
    const auto pixels = TakeScreenshot().pixels;
    const double gone = std::ranges::count(pixels, kNight) / static_cast<double>(pixels.size());
    // Nothing may be missing at 0 and nothing may be left at 1; between them the share gone need
    // only be within 0.1 of the clip value.
    EXPECT_NEAR(gone, clip, clip == 0 || clip == 1 ? 0 : 0.1);
  }
  EXPECT_EQ(shared->Float("_Clip"), 0);
}

TEST_F(Drawing, ACameraTextureShowsUprightAndCostsNothingWhileNotShown) {
  // This camera sees the Garage layer, which the main camera does not, so the square can reach the
  // picture through the texture alone.
  const auto camera =
      AddCamera(R"("layers": ["Garage"], "textureSize": [45, 80], "background": "#00000000")");
  Camera::Main()->SetBackgroundColor(kBlue.ToColor());
  const auto renderer = AddSquare(R"({"shader": "Unlit"})", {0, 4, 0});
  renderer->OwnMaterial()->SetMainTexture(RedOverGreen());
  renderer->GetNode().SetLayer(LayerTable::Get().IndexOf("Garage"));
  // Nothing has asked for the camera's texture yet, so its square must not cost a draw call.
  harness.RunFrames();
  EXPECT_EQ(RenderSystem::Current().Counts().drawCalls, 0);

  const Subscription shown = RenderSystem::Current().OnDrawInterface.Add([&](Batch2D& batch) {
    batch.AddRect(camera->TargetTexture(), {{0, 0}, {90, 160}});
  });
  // The texture of 45 by 80 is stretched to twice its size, and the square covers rows 110 to 130
  // counted from the bottom. Red above green shows that it is upright, and blue in the middle that
  // its background is transparent.
  const Bitmap picture = TakeScreenshot();
  EXPECT_THAT(PixelAt(picture, {45, 125}), Shows(kRed));
  EXPECT_THAT(PixelAt(picture, {45, 115}), Shows(kGreen));
  EXPECT_THAT(PixelAt(picture, kMiddle), Shows(kBlue));
}

TEST_F(Drawing, TheHighestQualitySmoothsEdges) {
  // The slanted edges of a white square on black give in-between shades when they are smoothed,
  // and pure black or white when they are not.
  AddSquare(R"({"shader": "Unlit"})")->GetNode().SetEulerAngles({0, 0, 20});
  const auto hasGrey = [] {
    return std::ranges::any_of(TakeScreenshot().pixels,
                               [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; });
  };
  EXPECT_FALSE(hasGrey());
  // A level beyond the highest is brought down to 2 and raises no error.
  Quality::Current().SetLevel(9);
  EXPECT_EQ(Quality::Current().Level(), 2);
  EXPECT_TRUE(hasGrey());
}

TEST_F(Drawing, ShadersWarmUpAScrapAFrameOnceTheLoadingIsOverAndAgainForAnotherQuality) {
  RenderSystem& render = RenderSystem::Current();
  Engine::Current().SetHurried(true);
  harness.RunFrames(10);
  EXPECT_FALSE(render.IsWarm());

  Engine::Current().SetHurried(false);
  // Each change of level has to make the shaders cold again: three frames are too few to warm
  // them, and a hundred are enough.
  for (const int level : {0, 2}) {
    Quality::Current().SetLevel(level);
    harness.RunFrames(3);
    EXPECT_FALSE(render.IsWarm());
    harness.RunFrames(100);
    EXPECT_TRUE(render.IsWarm());
  }
}

// Scenery takes flat colours from a palette, and a poster shows its whole texture.
TEST_F(Drawing, OnceWarmEveryMaterialOfTheContentDrawsOnEitherKindOfSurfaceWithoutCompiling) {
  harness.RunFrames(100);
  ASSERT_TRUE(RenderSystem::Current().IsWarm());

  const auto flatColours = FineSquare(1);
  for (const std::string& path : Content::List("Materials", ".json")) {
    const auto material = Content::Load<Material>(path);
    for (const bool dissolves : {false, true}) {
      // A material without the _Clip property has no dissolving form, so its second round is left
      // out.
      if (dissolves && !material->HasProperty("_Clip")) break;
      const auto mapped = AddSquare("{}");
      const auto flat = AddSquare("{}");
      flat->SetSharedMesh(flatColours);
      for (const auto& renderer : {mapped, flat}) {
        renderer->SetSharedMaterial(material);
        if (dissolves) renderer->OwnMaterial()->SetFloat("_Clip", 0.5f);
      }
    }
  }
  harness.RunFrames(1);
  // Guards the check that follows, which would also pass if hardly anything had been drawn.
  EXPECT_GT(RenderSystem::Current().Counts().drawCalls, 20);
  EXPECT_EQ(RenderSystem::Current().Counts().programsCompiled, 0);
}

TEST_F(Drawing, AssetsThatOutliveTheEngineDrawInTheNext) {
  const auto texture = RedOverGreen();
  for (int launch = 0; launch < 2; ++launch) {
    AddSquare(R"({"shader": "Unlit"})")->OwnMaterial()->SetMainTexture(texture);
    EXPECT_THAT(PixelAt(TakeScreenshot(), {45, 85}), Shows(kRed));
    harness.Relaunch();
    // The relaunch takes the fixture's camera away, while the texture and the square's mesh are
    // held by the test and go on into the next engine.
    AddCamera();
  }
}

TEST_F(LetterboxedDrawing, TheInterfaceIsClippedInPixelsOfThePictureAndLiesUnderTheOverlay) {
  const auto atlas = std::make_shared<Texture>(glm::ivec2(2, 2));
  RenderSystem& render = RenderSystem::Current();
  // Subscribed before the interface but expected on top of it, so the order of subscribing does
  // not decide which lies above.
  const Subscription overlay = render.OnDrawOverlay.Add([&](Batch2D& batch) {
    batch.AddRect(atlas, {{0, 0}, {90, 10}}, kGreen.ToColor());
  });
  const Subscription interface = render.OnDrawInterface.Add([](Batch2D& batch) {
    batch.SetClip(Rect{{10, 0}, {20, 30}});
    batch.AddRect(nullptr, {{0, 0}, {90, 160}}, kRed.ToColor());
  });

  Bitmap picture = TakeScreenshot();
  ASSERT_EQ(picture.size, glm::ivec2(90, 160));
  // The texture starts without coverage, so the overlay does not show yet. The clip is a corner
  // and a size, which leaves 20 by 30 pixels of red, counted from the picture's edge and not from
  // the window's.
  EXPECT_EQ(std::ranges::count(picture.pixels, kRed), 20 * 30);
  EXPECT_THAT(PixelAt(picture, {10, 0}), Shows(kRed));

  atlas->UpdateCoverage({0, 0}, {2, 2}, std::vector<uint8_t>(4, 128));
  picture = TakeScreenshot();
  // A coverage of 128 puts half green over the red. At 80, 0 there is green over black, so the
  // interface's clip does not reach the overlay.
  EXPECT_THAT(PixelAt(picture, {10, 0}), Shows(Pixel{127, 128, 0}));
  EXPECT_THAT(PixelAt(picture, {80, 0}), Shows(Pixel{0, 128, 0}));
}

// For what must know where the interface lies over the picture, and how opaquely.
TEST_F(LetterboxedDrawing, TheInterfaceAloneIsReadBackOverATransparentPictureWithoutTheScene) {
  AddSquare(R"({"shader": "Unlit"})");
  Camera::Main()->SetBackgroundColor(kBlue.ToColor());
  RenderSystem& render = RenderSystem::Current();
  const Subscription interface = render.OnDrawInterface.Add([](Batch2D& batch) {
    batch.AddRect(nullptr, {{0, 0}, {90, 40}}, kRed.ToColor());
    batch.AddRect(nullptr, {{0, 120}, {90, 40}}, kRed.ToColor().WithAlpha(0.25f));
  });

  render.SetInterfaceAlone(true);
  Engine::Current().SetDrawing(true);
  harness.RunFrames();

  // Rows of the bitmap count from the top, whereas the interface counts from the bottom: the
  // rectangle from 0 to 40 fills rows 120 to 159, and the faint one contains row 10 with an alpha
  // of 0.25 * 255, about 64.
  const Bitmap& alone = render.InterfaceAlone();
  ASSERT_EQ(alone.size, glm::ivec2(90, 160));
  EXPECT_EQ(alone.At(45, 150), kRed) << "the bottom of the picture is the last row";
  EXPECT_EQ(alone.At(45, 80), Pixel{}) << "neither the square nor the background";
  EXPECT_NEAR(alone.At(45, 10).a, 64, 1);
}

TEST_F(LetterboxedDrawing, ACaptureFileHoldsThePictureWithoutTheBars) {
  Camera::Main()->SetBackgroundColor(kBlue.ToColor());
  const auto file = harness.DataFolder() / "Screenshots" / "one.png";
  GameWindow::Current().CaptureToFile(file);
  // The file is read after a frame has run, since the capture is asked for before there is a
  // picture to write.
  harness.RunFrames();

  const auto picture = Bitmap::DecodePng(ReadTestFile(file));
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::ranges::count(picture->pixels, kBlue), 90 * 160);
}

}  // namespace
}  // namespace vantor
