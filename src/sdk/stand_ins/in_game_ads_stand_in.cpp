#include "sdk/stand_ins/in_game_ads_stand_in.h"

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(InGameAdTexture);

InGameAdsStandIn::InGameAdsStandIn(CallRecord& record) : StandIn(record, "inGameAds") {
  _instance = this;
}

void InGameAdsStandIn::SetBasicDebug(bool isOn) {
  Record("SetBasicDebug", {{"isOn", isOn}});
  _basicDebug = isOn;
  OnBasicDebugChanged.Raise();
}

void InGameAdsStandIn::RequestAd(std::function<void()> onReady) {
  Answer("fill", [onReady](bool worked) {
    if (worked) onReady();
  });
}

void InGameAdTexture::Describe(Fields& fields) {
  fields("hideUntilReady", _hideUntilReady);
  fields("adMaterial", _adMaterial);
  fields("debugMaterial", _debugMaterial);
}

void InGameAdTexture::HandleStart() {
  const auto& manager = InGameAdsStandIn::Instance();
  if (!manager) return;
  manager->RequestAd([self = Ref(this)] {
    if (self) self->Fill();
  });
}

void InGameAdTexture::Fill() {
  _debugChanged =
      InGameAdsStandIn::Instance()->OnBasicDebugChanged.Add(this, &InGameAdTexture::Paint);
  Paint();
  if (_hideUntilReady) GetNode().GetComponent<Renderer>()->SetEnabled(true);
}

void InGameAdTexture::Paint() {
  GetNode().GetComponent<Renderer>()->SetSharedMaterial(
      InGameAdsStandIn::Instance()->BasicDebug() ? _debugMaterial : _adMaterial);
}

}  // namespace vantor
