/*
 * Brings up the references, files and data services on a running engine, each built on the ones
 * before it, and waits for the player's data by running the engine's frames. Relaunch strings the
 * same steps around an engine restart, so that the data is read again by new services.
 */
#include "support/services/data_harness.h"

#include "services/saves/data_config.h"

namespace vantor {

DataHarness::DataHarness(EngineHarness& engine, Start start) : _engine(engine) {
  if (start != Start::Stopped) Launch();
  if (start == Start::Loaded) FinishLoading();
}

DataHarness::~DataHarness() { Quit(); }

void DataHarness::Launch() {
  _references = std::make_unique<ReferencesService>(
      *Content::LoadTemplate<ReferencesContainerVantor>(ReferencesContainerVantor::kPath));
  _files = std::make_unique<FilesService>(
      Content::Load<FilesConfig>(StaticConfig::Path<FilesConfig>()), *_references);
  _data = std::make_unique<DataService>(
      *_files, Content::Load<DataConfig>(StaticConfig::Path<DataConfig>()), *_references);
  ReferencePrice::Construct(_ads, *_data, _ads);
}

void DataHarness::FinishLoading() {
  // Loading goes on while frames run, so the condition is asked between them; reaching the limit
  // throws instead of leaving a test with half-loaded data.
  if (!_engine.RunUntil([this] { return Data().LoadingComplete(); }, 1)) {
    throw InvalidOperationError("The player's data did not finish loading");
  }
}

void DataHarness::Quit() {
  // Reverse of the order in Launch, as the data service was given the other two by reference.
  _data.reset();
  _files.reset();
  _references.reset();
}

void DataHarness::Relaunch() {
  Quit();
  _engine.Relaunch();
  Launch();
  FinishLoading();
}

std::shared_ptr<DataUnitVantor> DataHarness::Car(std::string_view name) const {
  return Data().GetData<DataUnitVantor>(ReferenceType::Units, "vehicles." + std::string(name));
}

std::filesystem::path DataHarness::SavePath(std::string_view name) const {
  return _engine.DataFolder() / (std::string(name) + ".json");
}

}  // namespace vantor
