#include <gmock/gmock.h>

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "support/canvas_probe.h"
#include "support/screenshot.h"

namespace vantor {
namespace {

constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};
constexpr Pixel kPaper = {255, 255, 255, 255};

// One unit of layout is one pixel, and the middle of the picture is the origin.
class CanvasDrawing : public testing::Test {
 protected:
  CanvasDrawing() {
    Bitmap framed({12, 12}, kRed);
    for (int i = 0; i < 16; ++i) framed.At(4 + i % 4, 4 + i / 4) = kBlue;
    WriteTestFile(_harness.ContentFolder() / "Framed.png", framed.EncodePng());
    _harness.WriteContent("Framed", R"({"border": [4, 4, 4, 4]})");
  }

  Ref<Node> Show(const std::string& children) {
    const auto canvas = _harness.Spawn(R"({"components": {"Canvas": {}, "Image": {}},
                                           "children": [)" +
                                       children + "]}");
    _shot = TakeScreenshot();
    return canvas;
  }

  bool Is(Pixel expected, float x, float y) const {
    return LooksLike(PixelAt(_shot, {270 + x, 480 + y}), expected);
  }

  int Count(Pixel wanted) const {
    return std::ranges::count_if(_shot.pixels, [=](Pixel p) { return LooksLike(p, wanted); });
  }

  EngineHarness _harness{{.video = VideoMode::Offscreen}};
  Bitmap _shot;
};

TEST_F(CanvasDrawing, ASlicedSpriteKeepsTheWidthOfItsBorder) {
  Show(R"({"components": {"RectTransform": {"size": [20, 200]}, "Image": {"sprite": "Framed"}}})");
  EXPECT_TRUE(Is(kRed, 0, 97));
  EXPECT_TRUE(Is(kBlue, 0, 70));
  EXPECT_TRUE(Is(kPaper, 0, 101));
}

TEST_F(CanvasDrawing, FillsCoverTheirPartOfTheRectangle) {
  // Whether the upper right, lower right, lower left and upper left quarters are covered.
  const std::pair<std::string, std::array<bool, 4>> cases[] = {
      {R"("fill": "Right", "fillAmount": 0.5)", {false, false, true, true}},
      {R"("fill": "Down", "fillAmount": 0.5)", {true, false, false, true}},
      {R"("fill": "Clockwise", "fillAmount": 0.75)", {true, true, true, false}},
      {R"("fill": "CounterClockwise", "fillAmount": 0.25)", {false, false, false, true}},
      {R"("fill": "Clockwise", "fillAmount": 0.5, "fillAngle": 90)", {false, true, true, false}},
  };
  for (const auto& [fields, expected] : cases) {
    const auto canvas = Show(R"({"components": {"RectTransform": {"size": [100, 100]},
                                 "Image": {"color": "#F00", )" +
                             fields + "}}}");
    const std::array covered = {Is(kRed, 46, 46), Is(kRed, 46, -46), Is(kRed, -46, -46),
                                Is(kRed, -46, 46)};
    EXPECT_EQ(covered, expected) << fields;
    DestroyNow(canvas);
  }
}

TEST_F(CanvasDrawing, ClipsGroupsAndSortingOrdersApplyToWholeSubtrees) {
  Show(R"(
    {"components": {"RectTransform": {"size": [100, 100]}, "RectClip": {},
                    "CanvasGroup": {"alpha": 0.5}, "Canvas": {"sortingOrder": 1}},
     "children": [{"components": {"RectTransform": {"size": [400, 400]},
                                  "Image": {"color": "#F00"}}}]},
    {"components": {"RectTransform": {"size": [200, 200]}, "Image": {"color": "#00F"}}})");
  EXPECT_TRUE(Is({128, 0, 127, 255}, 45, 0));
  EXPECT_TRUE(Is(kBlue, 55, 0));
}

TEST_F(CanvasDrawing, ParticlesAreDrawnInTheirPlaceInTheHierarchy) {
  Show(R"(
    {"components": {"ParticleSystem": {"space": "Interface", "burst": 1, "speed": 0, "size": 100,
                                       "colors": ["#F00"], "material": {}}}},
    {"components": {"RectTransform": {"size": [20, 20]}, "Image": {"color": "#00F"}}})");
  _shot = TakeScreenshot();
  EXPECT_TRUE(Is(kBlue, 0, 0));
  EXPECT_TRUE(Is(kRed, 15, 0));
}

TEST_F(CanvasDrawing, ATextureIsShownUpright) {
  Bitmap halves({1, 16}, kBlue);
  std::fill_n(halves.pixels.begin(), 8, kRed);
  const auto canvas = Show(R"({"name": "A", "components": {
    "RectTransform": {"size": [64, 64]}, "Image": {}}})");
  canvas->Find("A")->GetComponent<Image>()->SetSprite(
      Sprite::FromTexture(std::make_shared<Texture>(halves)));
  _shot = TakeScreenshot();
  EXPECT_TRUE(Is(kRed, 0, 20));
  EXPECT_TRUE(Is(kBlue, 0, -20));
}

TEST_F(CanvasDrawing, OutlinedTextAndSpritesShareOneDrawCallAlsoAfterTheAtlasWasFull) {
  const auto canvas = Show(R"(
    {"components": {"RectTransform": {"size": [12, 12]}, "Image": {"sprite": "Framed"}}},
    {"components": {"RectTransform": {"size": [500, 200], "position": [0, 250]}, "Label": {
      "text": "<color=#00F>WM</color>", "size": 120, "autoSize": false,
      "outline": 2, "outlineColor": "#F00"}}})");
  const Bitmap first = _shot;
  EXPECT_GT(Count(kBlue), 4000);
  EXPECT_GT(Count(kRed), 500);

  const auto label = canvas->GetComponentInChildren<Label>();
  for (float size = 600; size < 612; ++size) {
    label->SetFontSize(size);
    _harness.RunFrames();
  }
  label->SetFontSize(120);
  EXPECT_TRUE(TakeScreenshot().pixels == first.pixels);
  EXPECT_LE(RenderSystem::Current().Counts().drawCalls, 2);
  EXPECT_THAT(_harness.Logged().Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vantor
