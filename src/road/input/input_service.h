#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace vantor {

class DataService;
class IUpdateProvider;

// The game's one control: a finger held anywhere on the screen.
class IInputService {
 public:
  virtual ~IInputService() = default;

  virtual bool HasInput() const = 0;

  Event<> OnPointerUp;
  Event<> OnPointerDown;
};

// Samples the pointers once a frame and tells the data service of every change. Build it before
// any vehicle, so that the player's car sees a press in the frame that it happens.
class InputService : public Object, public IInputService {
 public:
  InputService(DataService& dataService, IUpdateProvider& updateProvider);

  bool HasInput() const override { return _hasInput; }

  void Dispose() { _update = {}; }

 private:
  void Update();
  void SetHasInput(bool hasInput);

  DataService& _dataService;
  bool _hasInput = false;
  Subscription _update;
};

}  // namespace vantor
