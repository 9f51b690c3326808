#include "support/road/race_interface.h"

#include "data/loot/data_loot_box_universal.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "services/saves/data_service.h"
#include "ui/items/items_factory.h"
#include "ui/windows/ui_main.h"

namespace vantor {

void ShowRaceInterface(const DataService& data) {
  const Ref<Node> display = Instantiate(Content::LoadTemplate("UI/Windows/PanelMainVantor"),
                                        {.parent = UIMain::Find()->Root()});
  // The score and the speed show while the car drives; the near-miss popup only for a moment.
  display->FindDescendant("Running")->SetActive(true);
  display->FindDescendant("NearMiss")->SetActive(false);
  // While some car can still win cards, the row holds a key for each that the loot box costs.
  const double keys = data.LootBox()->Reference()->PriceKeys()->GetAmount();
  const Ref<Node> icon =
      Content::LoadTemplate(ItemsFactory::pathToItems + "/ItemType/ItemResource");
  for (int i = 0; i < keys; ++i) Instantiate(icon, {.parent = display->FindDescendant("Keys")});
  Instantiate(Content::LoadTemplate("UI/Sdk/BannerAd"));
}

}  // namespace vantor
