#pragma once

// Services that have no behaviour yet, and that the installer does not build.
namespace vantor {

class DataService;
class WindowsService;

class LootBoxService {
 public:
  LootBoxService(DataService& dataService, WindowsService& windowsService)
      : _dataService(dataService), _windowsService(windowsService) {}

 protected:
  DataService& _dataService;
  WindowsService& _windowsService;
};

class VantorService {};

}  // namespace vantor
