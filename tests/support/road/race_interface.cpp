#include "support/road/race_interface.h"

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "ui/windows/ui_main.h"

namespace vantor {

void ShowRaceInterface() {
  const Ref<Node> display = Instantiate(Content::LoadTemplate("UI/Windows/PanelMainVantor"),
                                        {.parent = UIMain::Find()->Root()});
  // The score and the speed show while the car drives; the near-miss popup only for a moment.
  display->FindDescendant("Running")->SetActive(true);
  display->FindDescendant("NearMiss")->SetActive(false);
  Instantiate(Content::LoadTemplate("UI/Sdk/BannerAd"));
}

}  // namespace vantor
