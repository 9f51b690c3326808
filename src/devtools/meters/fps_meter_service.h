#pragma once

#include "devtools/meters/fps_meter_presenter.h"
#include "screens/development_aids.h"

namespace vantor {

// Switches the frame-rate meter, which a production build never shows.
class FpsMeterService : public Object, public IFpsMeterService {
 public:
  FpsMeterService(const Ref<FpsMeter>& view, IUpdateProvider& updateProvider);

  void SetActive(bool isActive) override;

  void Dispose() { _fpsMeterPresenter.Dispose(); }

 private:
  FpsMeterPresenter _fpsMeterPresenter;
  const bool _isProductionVersion;
};

}  // namespace vantor
