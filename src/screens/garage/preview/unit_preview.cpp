/*
 * Shows one car at a time in the showroom. Set removes the former model, loads the new one, paints
 * it and prepares it for standing still, while SetColor repaints the car already there. The unit,
 * its colour and the model are replaced together, and Clear empties all three.
 */
#include "screens/garage/preview/unit_preview.h"

#include "data/cars/data_unit_vantor.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/resources_loader_service.h"
#include "road/layers.h"
#include "road/vehicles/parts/passengers_randomizer.h"
#include "road/vehicles/parts/renderers.h"
#include "road/vehicles/parts/vehicle_effect_controller.h"
#include "road/vehicles/parts/wheel_visual.h"
#include "screens/garage/preview/wheel_torque_preview.h"
#include "services/saves/data_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UnitPreview);

namespace {

void LogError(std::string_view message) { Log::Error(ExtensionMethods::Color(message, kWhite)); }

}  // namespace

void UnitPreview::Construct(const Ref<DataService>& dataService) {
  _dataService = ServiceExtensions::ThrowIfNull(dataService);
}

void UnitPreview::Set(const std::shared_ptr<DataUnitVantor>& unit) {
  // Returns before Clear, so the car already shown stays.
  if (!unit) return LogError("Try select empty unit");

  // The argument may be the very pointer that clearing empties.
  auto next = unit;
  Clear();
  _dataUnit = std::move(next);
  // Must come before the steps below, which all work on _model or the _renderers found on it.
  CreateModel();

  if (!_dataUnit->Colors()->Current()) LogError("Color is empty!");
  // Null stands for the colour the car currently wears.
  SetColor(nullptr);
  SeatPassengers();
  if (const auto effects = _model->GetComponent<VehicleEffectController>()) effects->DisableAll();
  ParkWheels();
  ApplyPreviewShader();
  // The search is case-sensitive and uses the template's name, which CreateModel gives to the
  // copy. It comes after ParkWheels, which has set the wheels in place and switched off their
  // visuals.
  if (_model->Name().find("diesel") != std::string::npos) SpinRearWheels();
}

void UnitPreview::Set(const std::shared_ptr<DataUnitVantor>& unit,
                      const std::shared_ptr<DataColorVantor>& color) {
  Set(unit);
  SetColor(color);
}

// Finds the car by its id. Without a colour, the one set by the first call stays.
void UnitPreview::Set(std::string_view unitId, const std::shared_ptr<DataColorVantor>& color) {
  Set(_dataService->GetData<DataUnitVantor>(ReferenceType::Units, unitId));
  if (color) SetColor(color);
}

void UnitPreview::SetColor(const std::shared_ptr<DataColorVantor>& color) {
  if (!_dataUnit) return;

  // Remembered even when there is nothing to paint, as the checks for the renderers come after it.
  _dataColor = color ? color : _dataUnit->Colors()->Current();
  if (!_renderers) return LogError("Renderers are empty");
  if (!_dataColor) {
    const size_t count = _dataUnit->Colors()->Items().size();
    return LogError("The car wears none of its " + std::to_string(count) + " colours");
  }
  // The paint is chosen by an index that its definition holds.
  _renderers->SetColor(_dataColor->Reference()->UvIndex());
}

void UnitPreview::Clear() {
  if (!_model) return;

  // Destruction waits for the end of the frame, which would draw two cars in one place.
  _model->SetActive(false);
  Destroy(std::exchange(_model, nullptr));
  // With no unit SetColor returns at once, so the old _renderers go unused until CreateModel
  // replaces them.
  _dataUnit.reset();
  _dataColor.reset();
  if (_effectController) _effectController->EnableAll();
}

void UnitPreview::Describe(Fields& fields) {
  fields("root", _root);
  fields("camera", _camera);
  fields("gameplayUnitShader", _gameplayUnitShader);
  fields("previewUnitShader", _previewUnitShader);
  fields("effectController", _effectController);
}

void UnitPreview::CreateModel() {
  const auto original = ResourcesLoaderService::Load<Node>(_dataUnit->Reference()->TemplatePath());
  _model = Instantiate(original);
  _model->SetName(original->Name());
  _renderers = _model->GetComponent<Renderers>();

  // Keeps the template's world rotation and scale under the new parent. The next line then moves
  // the car to the root's origin.
  _model->SetParent(_root, Keep::World);
  _model->SetLocalPosition({});
  ExtensionMethods::SetLayer(_model, Layers::Garage());
  // A template may be stored inactive, and its copy would then stay unseen.
  _model->SetActive(true);
}

// Prefers the model's own randomizer. A model without one has its "characters" node switched on,
// if there is such a node.
void UnitPreview::SeatPassengers() {
  if (const auto randomizer = _model->GetComponent<PassengersRandomizer>()) {
    randomizer->Randomize();
  } else if (const Ref<Node> characters = _model->Find("characters")) {
    characters->SetActive(true);
  }
}

void UnitPreview::ParkWheels() {
  for (const auto& wheel : _model->GetComponentsInChildren<WheelVisual>(Search::IncludeInactive)) {
    // Puts the wheel where its visual's node stands. With the visual then disabled, its updates no
    // longer move the wheel.
    wheel->WheelTransform()->SetPosition(wheel->GetNode().Position());
    wheel->SetEnabled(false);
  }
}

void UnitPreview::ApplyPreviewShader() {
  for (const auto& mesh : _model->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
    const std::shared_ptr<Material>& material = mesh->SharedMaterial();
    if (!material || material->Shader() != _gameplayUnitShader) return;
    // Set on the mesh's own material, so that others using the shared one keep the gameplay
    // shader.
    mesh->OwnMaterial()->SetShader(_previewUnitShader);
  }
}

void UnitPreview::SpinRearWheels() {
  for (const auto& wheel : _model->GetComponentsInChildren<WheelVisual>(Search::IncludeInactive)) {
    // Added to the wheel's transform, the node that is to turn, and not to the node of the
    // disabled visual.
    if (!wheel->Forward()) wheel->WheelTransform()->AddComponent<WheelTorquePreview>();
  }
}

}  // namespace vantor
