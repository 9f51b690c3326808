#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantor {

class VehicleVantorPresenter;

// Base of the components on a vehicle or its model that follow the vehicle's presenter.
class VehiclePresenterComponent : public Component {
 public:
  // Throws ArgumentNullError.
  virtual void Construct(const Ref<VehicleVantorPresenter>& presenter);

  const Ref<VehicleVantorPresenter>& Presenter() const { return _presenter; }

 protected:
  Subscriptions _subscriptions;

 private:
  Ref<VehicleVantorPresenter> _presenter;
};

// Marks two points of a car for authoring tools.
class PlayerGizmosDrawer : public VehiclePresenterComponent {
 public:
  void Describe(Fields& fields) override;

 private:
  Ref<Node> _groundPoint;
  Ref<Node> _originPoint;
};

}  // namespace vantor
