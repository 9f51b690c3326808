/*
 * Registers the in-game banner types with the content system and lets the base type read its
 * texture's readiness setting and switch its renderer.
 */
#include "integrations/ads/surfaces/adinmo_banner.h"

#include "engine/content/content.h"
#include "engine/render/renderer.h"
#include "sdk/ads/in_game_ads.h"

namespace vantor {

VANTOR_CONTENT_TYPE(BaseAdinmoBanner);
VANTOR_CONTENT_TYPE(SquareAdinmoBanner);
VANTOR_CONTENT_TYPE(TvAdinmoBanner);

bool BaseAdinmoBanner::ShouldHideUntilReady() const { return _adinmoTexture->HideUntilReady(); }

void BaseAdinmoBanner::SetRendererActive(bool isActive) { _mainRenderer->SetEnabled(isActive); }

// The two methods above use these references directly, so content must set both.
void BaseAdinmoBanner::Describe(Fields& fields) {
  fields("mainRenderer", _mainRenderer);
  fields("adinmoTexture", _adinmoTexture);
}

}  // namespace vantor
