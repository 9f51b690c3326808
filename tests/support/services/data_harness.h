#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/cars/data_units_vantor.h"
#include "data/values/data_resource.h"
#include "services/game_loop_service.h"
#include "services/references_service.h"
#include "services/saves/data_service.h"
#include "services/saves/files_service.h"
#include "support/data/fake_ads.h"
#include "support/engine_harness.h"

namespace vantor {

// The references, files and data services on the shipped tables and the engine's data folder.
// Prices reach Ads() until something else calls ReferencePrice::Construct. Declare it after the
// engine's harness and before whatever uses the services.
class DataHarness {
 public:
  enum class Start { Loaded, Loading, Stopped };

  explicit DataHarness(EngineHarness& engine, Start start = Start::Loaded);
  ~DataHarness();

  // Constructs the services; runs the frames that loading takes; ends the services.
  void Launch();
  void FinishLoading();
  void Quit();
  // Quits, restarts the engine on the same folders and loads again.
  void Relaunch();

  bool IsLaunched() const { return _files != nullptr; }
  ReferencesService& References() const { return Require(_references); }
  FilesService& Files() const { return Require(_files); }
  DataService& Data() const { return Require(_data); }
  GameLoopService& GameLoop() { return _gameLoop; }
  FakeAds& Ads() { return _ads; }

  DataResource& Money() const { return Require(Data().MoneyData()); }
  // By its id without "vehicles.".
  std::shared_ptr<DataUnitVantor> Car(std::string_view name) const;
  // For "units", "levels" and so on.
  std::filesystem::path SavePath(std::string_view name) const;

 private:
  EngineHarness& _engine;
  FakeAds _ads;
  GameLoopService _gameLoop;
  std::unique_ptr<ReferencesService> _references;
  std::unique_ptr<FilesService> _files;
  std::unique_ptr<DataService> _data;
};

}  // namespace vantor
