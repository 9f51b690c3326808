#include "support/road/race_interface.h"

#include "data/loot/data_loot_box_universal.h"
#include "engine/canvas/canvas_group.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "services/saves/data_service.h"
#include "ui/items/items_factory.h"
#include "ui/windows/ui_main.h"

namespace vantor {

void ShowRaceInterface(const DataService& data) {
  const Ref<Node> display = Instantiate(Content::LoadTemplate("UI/Windows/PanelMainVantor"),
                                        {.parent = UIMain::Find()->Root()});
  // The score and the speed show while the car drives. The near-miss popup shows only for a
  // moment after each near miss, but in one place, and a driver cannot see through it then.
  display->FindDescendant("Running")->SetActive(true);
  display->Find("NearMiss/Popup")->GetComponent<CanvasGroup>()->SetAlpha(1);
  // While some car can still win cards, the row holds a key for each that the loot box costs.
  const double keys = data.LootBox()->Reference()->PriceKeys()->GetAmount();
  const Ref<Node> icon =
      Content::LoadTemplate(ItemsFactory::pathToItems + "/ItemType/ItemResource");
  for (int i = 0; i < keys; ++i) Instantiate(icon, {.parent = display->FindDescendant("Keys")});
  Instantiate(Content::LoadTemplate("UI/Sdk/BannerAd"));
}

}  // namespace vantor
