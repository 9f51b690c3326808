#pragma once

#include <filesystem>
#include <ostream>

#include "engine/render/bitmap.h"

// For an engine with video, such as EngineHarness({.video = VideoMode::Offscreen}).
namespace vantor {

// Runs and draws one more frame, also where drawing was switched off, and leaves it on.
Bitmap TakeScreenshot();
// The same, written as a PNG file. Makes the folders.
Bitmap SaveScreenshot(const std::filesystem::path& file);

// The position is in pixels of the picture, from its lower left like a pointer's.
Pixel PixelAt(const Bitmap& screenshot, Vec2 position);
// Whether no channel but alpha differs by more than the tolerance.
bool LooksLike(Pixel pixel, Pixel expected, int tolerance = 3);

void PrintTo(Pixel pixel, std::ostream* stream);

}  // namespace vantor
