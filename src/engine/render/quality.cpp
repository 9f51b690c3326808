/*
 * Clamps the quality level in use and tells RenderSystem how many samples it asks for.
 */
#include "engine/render/quality.h"

#include "engine/content/content.h"
#include "engine/render/render_system.h"

namespace vantor {

Quality& Quality::Current() { return RenderSystem::Current().Quality(); }

void Quality::SetLevel(int level) {
  // Without levels the upper bound is -1, which the max turns back into 0.
  _level = std::max(0, std::min(level, static_cast<int>(_levels.size()) - 1));
}

int Quality::Samples() const { return _levels.empty() ? 0 : _levels[_level].samples; }

void Quality::Describe(Fields& fields) { fields("levels", _levels); }

void Quality::Settings::Describe(Fields& fields) { fields("samples", samples); }

}  // namespace vantor
