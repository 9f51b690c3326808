#pragma once

#include <gmock/gmock.h>

#include "screens/garage/preview/unit_preview.h"
#include "support/app/game_harness.h"

namespace vantor {

// The real game on its menu, with ads loaded, and what tests of the garage ask of it.
class GarageFixture : public testing::Test {
 protected:
  static constexpr char kUpgrade[] = "WindowGarageVantor/Buttons/Upgrade";

  GarageFixture() { game.WaitForAds(); }

  // Cars go by their ids without "vehicles.".
  std::shared_ptr<DataUnitVantor> Car(const std::string& name) const {
    return game.Data().GetData<DataUnitVantor>(ReferenceType::Units, "vehicles." + name);
  }
  static std::string Card(const std::string& name) { return "[ItemUnit] vehicles." + name; }
  DataResource& Money() const { return *game.Data().MoneyData(); }
  UnitPreview& Preview() const { return *game.Windows().Preview(); }

  void OpenGarage() {
    game.Tap("WindowMainMenuVantor/Garage");
    game.WaitForPage(Page::Shop);
    game.Calls().Clear();
  }

  // Each as its action and its reason.
  std::vector<std::string> GarageEvents() const {
    std::vector<std::string> events;
    for (const Dictionary& event : game.Calls().Events("garage")) {
      events.push_back(event.At("action").ToString() + " " + event.At("reason").ToString());
    }
    return events;
  }

  // The text of the warning that pops up, which is then waited out.
  std::string TakeWarning() {
    const std::string text = game.TextOf("WindowWarning");
    game.WaitUntil("the warning's end", [this] { return !game.IsShown("WindowWarning"); });
    return text;
  }

  GameHarness game;
};

}  // namespace vantor
