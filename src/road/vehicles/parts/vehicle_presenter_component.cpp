/*
 * Ties a component to a presenter and starts it with no subscriptions, so derived classes call
 * this Construct before adding their own.
 */
#include "road/vehicles/parts/vehicle_presenter_component.h"

#include "engine/content/content.h"
#include "foundations/extensions/service_extensions.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PlayerGizmosDrawer);

void VehiclePresenterComponent::Construct(const Ref<VehicleVantorPresenter>& presenter) {
  // Throws before anything changes, so a null presenter leaves the old one and its subscriptions
  // in place.
  _presenter = ThrowIfNull(presenter);
  _subscriptions.Clear();
}

void PlayerGizmosDrawer::Describe(Fields& fields) {
  fields("groundPoint", _groundPoint);
  fields("originPoint", _originPoint);
}

}  // namespace vantor
