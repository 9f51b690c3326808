/*
 * Checks that content files load into sound meshes, that broken ones raise a ContentError naming
 * the culprit while missing ones give null, and that premultiplying by alpha rounds correctly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RenderAssets, ABakedCarsTrianglesFaceTheWayOfTheirNormals) {
  EngineHarness harness;
  const auto mesh = Content::Load<Mesh>(Content::List("Models/Cars", ".glb").at(0));
  const auto& points = mesh->Positions();
  const auto& indices = mesh->Indices();
  // An empty mesh would otherwise pass, as the loop would have nothing to check.
  ASSERT_FALSE(indices.empty());
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 corner = points[indices[i]];
    // The edge to the third corner comes first in the product, which settles the winding that
    // counts as the front. The small tolerance below lets rounding errors and triangles without
    // area pass.
    const Vec3 front = glm::cross(points[indices[i + 2]] - corner, points[indices[i + 1]] - corner);
    ASSERT_GE(glm::dot(front, mesh->Normals()[indices[i]]), -1e-6f);
  }
}

TEST(RenderAssets, AFaultyFileIsNamedAndAMissingOneIsEmpty) {
  EngineHarness harness;
  const auto car = Content::ReadFile(Content::List("Models/Cars", ".glb").at(0), ".glb");
  WriteTestFile(harness.ContentFolder() / "cut.glb", car->substr(0, car->size() / 2));
  WriteTestFile(harness.ContentFolder() / "words.png", "not a picture");
  harness.WriteContent("odd", R"({"shader": "Chrome"})");

  EXPECT_THAT([] { Content::Load<Mesh>("cut"); },
              ThrowsMessage<ContentError>(HasSubstr("cut.glb")));
  EXPECT_THAT([] { Content::Load<Texture>("words"); },
              ThrowsMessage<ContentError>(HasSubstr("words.png")));
  EXPECT_THAT([] { Content::Load<Material>("odd"); },
              ThrowsMessage<ContentError>(HasSubstr("Chrome")));
  EXPECT_FALSE(Content::Load<Mesh>("nothing"));
  EXPECT_FALSE(Content::Load<Texture>("nothing"));
}

TEST(RenderAssets, PremultiplyingScalesEachChannelByAlphaRoundedToTheNearest) {
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (const int channel : {0, 1, 127, 128, 254, 255}) {
      const auto a = static_cast<uint8_t>(alpha);
      const auto c = static_cast<uint8_t>(channel);
      // Adding 127 before the division rounds to the nearest: channel 1 gives 254 / 255 = 0 at
      // alpha 127 and 255 / 255 = 1 at alpha 128. Exact halves cannot occur, since 255 is odd.
      const auto scaled = static_cast<uint8_t>((channel * alpha + 127) / 255);
      ASSERT_EQ((Pixel{c, c, c, a}.Premultiplied()), (Pixel{scaled, scaled, scaled, a}))
          << channel << " at alpha " << alpha;
    }
  }
  Bitmap bitmap({2, 1}, {200, 100, 50, 255});
  // An alpha of 51 is a fifth of 255, so 200, 100 and 50 become 40, 20 and 10.
  bitmap.At(1, 0) = {200, 100, 50, 51};
  EXPECT_THAT(bitmap.Premultiplied().pixels,
              testing::ElementsAre(Pixel{200, 100, 50, 255}, Pixel{40, 20, 10, 51}));
}

}  // namespace
}  // namespace vantor
