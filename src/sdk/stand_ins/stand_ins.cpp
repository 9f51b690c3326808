#include "sdk/stand_ins/stand_ins.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace vantor {

StandIns::StandIns()
    : _record(Platform::Current().DataFolder() / "sdk-calls.jsonl"),
      _store(Platform::Current().DataFolder() / "sdk-preferences.json"),
      _stage(Node::Create("StandIns")) {}

StandIns::~StandIns() { DestroyNow(_stage); }

Sdks StandIns::Sdk() {
  return {_mediation,    _headerBidding, _inGameAds, _attribution, _productAnalytics,
          _socialEvents, _messaging,     _consent,   _identity,    _permissions};
}

}  // namespace vantor
