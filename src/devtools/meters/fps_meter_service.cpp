/*
 * Hands the switch on to the presenter in a development build, and turns each request into "off"
 * in a production one.
 */
#include "devtools/meters/fps_meter_service.h"

#include "engine/platform/platform.h"

namespace vantor {

FpsMeterService::FpsMeterService(const Ref<FpsMeter>& view, IUpdateProvider& updateProvider)
    : _fpsMeterPresenter(view, updateProvider),
      _isProductionVersion(!Platform::Current().IsDevelopmentBuild()) {}

void FpsMeterService::SetActive(bool isActive) {
  _fpsMeterPresenter.SetIsActive(isActive && !_isProductionVersion);
}

}  // namespace vantor
