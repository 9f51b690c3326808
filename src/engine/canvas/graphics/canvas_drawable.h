#pragma once

namespace vantor {

class CanvasPainter;

// For a component that is drawn by the canvas above it, in its place in the hierarchy.
class ICanvasDrawable {
 public:
  virtual ~ICanvasDrawable() = default;

  // The painter has been given the node's transform and its inherited tint and clip.
  virtual void Paint(CanvasPainter& painter) = 0;
};

}  // namespace vantor
