#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class Canvas;
class ICanvasDrawable;
class Node;
class ParticleSystem;

// Something on a canvas, with all that it inherits from the nodes above. Good for one pass only.
struct CanvasItem {
  Node* node = nullptr;
  // It is one of these two.
  ICanvasDrawable* drawable = nullptr;
  const ParticleSystem* particles = nullptr;

  Color tint = kWhite;
  // In pixels of the picture.
  Rect clip;
  float scaleFactor = 1;
  int sortingOrder = 0;
  bool blocksInput = true;
};

// Everything active and enabled on the root canvases among these, from back to front.
std::vector<CanvasItem> CollectCanvasItems(const std::vector<Ref<Canvas>>& canvases);

}  // namespace vantor
