/*
 * Switches a surface's renderer once, on construction: off if the surface asks to hide until
 * ready, otherwise on.
 */
#include "integrations/ads/surfaces/adinmo_banner_presenter.h"

#include "foundations/extensions/service_extensions.h"
#include "integrations/ads/surfaces/adinmo_banner.h"

namespace vantor {

AdinmoBannerPresenter::AdinmoBannerPresenter(const Ref<IAdinmoBanner>& banner) {
  ThrowIfNull(banner);
  banner->SetRendererActive(!banner->ShouldHideUntilReady());
}

}  // namespace vantor
