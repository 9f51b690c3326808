/*
 * Draws a frame, captures the window and compares single pixels.
 */
#include "support/screenshot.h"

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/platform/game_window.h"
#include "support/engine_harness.h"

namespace vantor {

Bitmap TakeScreenshot() {
  // Drawing stays switched on afterwards.
  Engine::Current().SetDrawing(true);
  Engine::Current().RunFrame(EngineHarness::kFrame);
  return GameWindow::Current().Capture();
}

Bitmap SaveScreenshot(const std::filesystem::path& file) {
  Bitmap screenshot = TakeScreenshot();
  WriteWholeFile(file, screenshot.EncodePng());
  return screenshot;
}

Pixel PixelAt(const Bitmap& screenshot, Vec2 position) {
  // Positions count y from the bottom, rows from the top: at a height of 960, y = 0 is row 959.
  return screenshot.At(FloorToInt(position.x), screenshot.size.y - 1 - FloorToInt(position.y));
}

// Each colour channel has to be within the tolerance by itself; alpha is not compared.
bool LooksLike(Pixel pixel, Pixel expected, int tolerance) {
  return std::abs(pixel.r - expected.r) <= tolerance &&
         std::abs(pixel.g - expected.g) <= tolerance && std::abs(pixel.b - expected.b) <= tolerance;
}

void PrintTo(Pixel pixel, std::ostream* stream) {
  *stream << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace vantor
