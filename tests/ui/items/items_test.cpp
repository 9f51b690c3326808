/*
 * Checks the factory that makes interface items, the view of a price and the counter that follows
 * a record of the player's data. Each test spawns its nodes on an engine harness, and those that
 * need prices or data add the data harness after it. Results are read from labels and sprites, and
 * failures from the log.
 */
#include <gmock/gmock.h>

#include "data/prices/reference_price_resource.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "support/canvas_probe.h"
#include "support/services/data_harness.h"
#include "ui/grids/item_page.h"
#include "ui/grids/item_pin.h"
#include "ui/items/item_price.h"
#include "ui/items/item_reference_universal_drawer.h"
#include "ui/items/items_factory.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The node must exist and have a label, as neither is checked.
std::string TextOf(Node& node, std::string_view name) {
  return node.FindDescendant(name)->GetComponent<Label>()->Text();
}

TEST(ItemsFactory, CreatesAnInitialisedItemOfTheKindOrSaysWhyNot) {
  EngineHarness harness;
  const Ref<Node> parent = Node::Create("List");
  const Ref<Node> card = Node::Create("Card");

  // The card is passed as a parameter, and the page takes it in beneath itself.
  const auto page =
      ExtensionMethods::Create<ItemPage>(UIItemType::ItemPage, parent, {7, Value::List({card})});
  EXPECT_EQ(page->GetNode().Parent(), parent);
  EXPECT_TRUE(card->IsInside(page->GetNode()));
  // The kind and the type asked for must agree: the page's content has no pin to return, so this
  // throws rather than giving null.
  EXPECT_THROW(ExtensionMethods::Create<ItemPin>(UIItemType::ItemPage, parent), InvalidCastError);

  // The kind None is a plain request for nothing, so it gives null and logs nothing.
  EXPECT_FALSE(ItemsFactory::Instance()->Create(UIItemType::None, parent, {}));
  EXPECT_THAT(harness.Logged().Errors(), ElementsAre());

  // Counted just before the attempt, so that a node left behind by the failure would show.
  const int children = parent->ChildCount();
  Ref<ItemPin> pin;
  EXPECT_FALSE(ItemsFactory::TryToCreate(parent, "ItemPage", pin));
  EXPECT_EQ(parent->ChildCount(), children);
  EXPECT_THAT(harness.Logged().Errors(), ElementsAre(HasSubstr("Failed to load prefab for ")));
  // Without a name the type of the last argument decides what is made.
  EXPECT_TRUE(ItemsFactory::TryToCreate(parent, pin));

  // The factory makes itself again when it is asked for after its node was destroyed.
  DestroyNow(&ItemsFactory::Instance()->GetNode());
  EXPECT_EQ(ItemsFactory::Instance()->GetNode().Name(), "ItemsFactory");
}

class PriceView : public testing::Test {
 protected:
  // The extra fields are pasted in after the last one, so they have to begin with a comma.
  Ref<ItemPrice> Show(double amount, const std::string& fields = "") {
    _price = std::make_shared<ReferencePriceResource>(ReferenceType::Resources, "resources.money",
                                                      amount);
    _canvas = SpawnCanvas(_harness, R"({"include": "UI/Kit/Button", "components": {"ItemPrice": {
        "button": ".", "icon": "Icon", "amount": "Label", "amountx2": "Double")" +
                                        fields + R"(}},
      "children": [{"name": "Double", "include": "UI/Kit/Text"},
                   {"name": "Icon", "components": {"Image": {}}}]})");
    const auto view = _canvas->GetComponentInChildren<ItemPrice>();
    view->Initialize({"first", _price});
    return view;
  }

  EngineHarness _harness;
  // Needs the harness above it, and the prices need the data services that it launches.
  DataHarness _data{_harness};
  std::shared_ptr<IPrice> _price;
  Ref<Node> _canvas;
};

TEST_F(PriceView, ShowsTheIconAndACompactAmount) {
  const std::pair<double, const char*> cases[] = {{0, ""}, {250, "250"}, {123456, "123k"}};
  for (const auto& [amount, text] : cases) {
    Show(amount, R"(, "hideZeroAmount": true)")->UpdateItem(nullptr);
    EXPECT_EQ(TextOf(*_canvas, "Label"), text);
  }
  // Belongs to the last case: twice 123456, written out in full where the single amount is
  // shortened to 123k.
  EXPECT_EQ(TextOf(*_canvas, "Double"), "246912");
  EXPECT_EQ(_canvas->FindDescendant("Icon")->GetComponent<Image>()->GetSprite()->Name(), "coin");
}

TEST_F(PriceView, CountsUpToAnExtraRewardAndNeverDown) {
  const auto view = Show(100);
  // The count sets off for 300. The new factor of 2, ten frames later, starts it again from 100
  // towards 200, which is why the label is back at 100 and has reached 102 one frame on.
  view->SetExtraReward(3);
  _harness.RunFrames(10);
  view->SetExtraReward(2);
  EXPECT_EQ(TextOf(*_canvas, "Label"), "100");
  EXPECT_EQ(TextOf(*_canvas, "Double"), "200");
  _harness.RunFrames();
  EXPECT_EQ(TextOf(*_canvas, "Label"), "102");
  _harness.RunSeconds(1);
  EXPECT_EQ(TextOf(*_canvas, "Label"), "200");

  // Half of 100 is less than the price, so 50 appears at once, with no counting.
  view->SetExtraReward(0.5f);
  EXPECT_EQ(TextOf(*_canvas, "Label"), "50");
}

TEST_F(PriceView, ReportsItsPriceAfterThePressEffectOnlyWhenItsButtonIsEnabled) {
  for (const bool isEnabled : {false, true}) {
    const auto view = Show(5, isEnabled ? R"(, "enableButton": true)" : "");
    std::shared_ptr<IPrice> reported;
    // The subscription must be kept in a variable, as it ends when the variable goes.
    const auto listening = view->OnItemPriceClicked.Add([&](auto price) { reported = price; });
    _harness.RunFrames();
    TapNode(_harness, view->GetNode());
    // Even an enabled button is silent right after the tap; the report comes once the press effect
    // is over.
    EXPECT_FALSE(reported);
    _harness.RunSeconds(0.3f);
    EXPECT_EQ(reported, isEnabled ? _price : nullptr);
  }
}

TEST(ReferenceDrawer, WaitsForTheDataAndFollowsItsRecordUntilDestroyed) {
  EngineHarness harness;
  // Starts the services without waiting, so that the drawers are built before there is any data.
  DataHarness data(harness, DataHarness::Start::Loading);
  const auto makeDrawer = [&](const std::string& getter) {
    const Ref<Node> node = harness.Spawn(R"({"include": "UI/Kit/Counter", "components": {
      "ItemReferenceUniversalDrawer": {"icon": "Icon", "text": "Amount", "getter": )" +
                                         getter + "}}}");
    node->GetComponent<ItemReferenceUniversalDrawer>()->Construct(data.Data(), data.References());
    return node;
  };
  const auto money =
      makeDrawer(R"({"referenceType": "Resources", "referenceId": "resources.money"})");
  // One drawer names a record that does not exist and one has no getter at all. Each must log its
  // own message once and leave the working drawer alone.
  makeDrawer(R"({"referenceType": "Resources", "referenceId": "resources.none"})");
  makeDrawer("null");
  EXPECT_EQ(TextOf(*money, "Amount"), "");

  data.FinishLoading();
  harness.RunFrames(2);
  EXPECT_EQ(TextOf(*money, "Amount"), data.Money().AmountString());
  EXPECT_EQ(harness.Logged().Count("Data for drawer is empty!"), 1);
  EXPECT_EQ(harness.Logged().Count("getter is empty!"), 1);

  data.Money().Set(321);
  EXPECT_EQ(TextOf(*money, "Amount"), "321");
  // Too large for a 32-bit integer, whose highest value is 2147483647, and shown in full.
  data.Money().Set(3e9);
  EXPECT_EQ(TextOf(*money, "Amount"), "3000000000");
  DestroyNow(money);
  // A drawer that still listened after its destruction would be called here.
  EXPECT_NO_THROW(data.Money().Set(5));
}

}  // namespace
}  // namespace vantor
