#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "road/player/i_unit_preview.h"

namespace vantor {

class Camera;
class DataColorVantor;
class DataService;
class Renderers;
class Shader;
class VehicleEffectController;

// Shows one car on the showroom's stand. Windows see it through a PreviewPicture.
class UnitPreview : public Component, public IUnitPreview {
 public:
  // Throws ArgumentNullError.
  void Construct(const Ref<DataService>& dataService);

  // Each makes a new model, even of the car on show. No colour means the car's current one.
  void Set(const std::shared_ptr<DataUnitVantor>& unit) override;
  void Set(const std::shared_ptr<DataUnitVantor>& unit,
           const std::shared_ptr<DataColorVantor>& color);
  void Set(std::string_view unitId, const std::shared_ptr<DataColorVantor>& color = nullptr);
  void SetColor(const std::shared_ptr<DataColorVantor>& color);
  void Clear();

  // What is on show, if anything.
  const Ref<Node>& Model() const { return _model; }
  const std::shared_ptr<DataUnitVantor>& Unit() const { return _dataUnit; }
  const std::shared_ptr<DataColorVantor>& UnitColor() const { return _dataColor; }

  const Ref<Camera>& GetCamera() const { return _camera; }

  void Describe(Fields& fields) override;

 private:
  void CreateModel();
  void SeatPassengers();
  void ParkWheels();
  void ApplyPreviewShader();
  void SpinRearWheels();

  Ref<DataService> _dataService;
  Ref<Node> _root;
  Ref<Camera> _camera;
  std::shared_ptr<Shader> _gameplayUnitShader;
  std::shared_ptr<Shader> _previewUnitShader;
  Ref<VehicleEffectController> _effectController;

  Ref<Node> _model;
  Ref<Renderers> _renderers;
  std::shared_ptr<DataUnitVantor> _dataUnit;
  std::shared_ptr<DataColorVantor> _dataColor;
};

}  // namespace vantor
