/*
 * Plays the loot box roulette on the whole game and checks that the card under the arrow is
 * exactly what the player receives. A test opens the page with Show or OpenForMoney, or by saved
 * keys, starts the spin and hands over to FinishSpin, which compares the collection before and
 * after and leaves the prize in _prize. FinishSpin has to be called before the prize is given,
 * since it waits for the collection to change. Further spins for ads go through WatchOneMore and
 * then FinishSpin again.
 */
#include <map>

#include "data/cars/data_units_vantor.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "engine/canvas/controls/button.h"
#include "foundations/localization/translate.h"
#include "screens/roulette/item_reward_info_vantor.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These strings are built at start-up in the order written, so kWindow and kResult have to stand
// before the names made from them.
const std::string kWindow = "WindowLootBoxProcessingVantor";
const std::string kOpen = kWindow + "/Open";
const std::string kStop = kWindow + "/Stop";
const std::string kResult = kWindow + "/ResultPanel";
const std::string kOk = kResult + "/Ok";
const std::string kOneMore = kResult + "/OneMore";
const std::string kSelect = kResult + "/Select";

// For each car: its cards, plus one if it is owned. Every win adds one.
using Collection = std::map<std::string, int64_t>;

class Roulette : public testing::Test {
 protected:
  DataLootBoxUniversal& Box() const { return *_game.Data().LootBox(); }
  DataResource& Money() const { return *_game.Data().MoneyData(); }
  double BoxPrice() const { return Box().Reference()->Price()->GetAmount(); }

  Collection Cars() const {
    Collection cars;
    for (const auto& car : _game.Data().Units()->Records()) {
      cars[car->ReferenceId()] = car->Cards() + car->Bought();
    }
    return cars;
  }

  void Show(PriceBase priceBase) {
    _game.Windows().ShowLootBoxPage(_game.Data().LootBox(), priceBase, true);
    _game.WaitFor(kWindow);
  }

  // Sets the balance rather than adding to it: exactly one box's price, so that 0 is left after
  // the payment.
  void OpenForMoney() {
    Money().Set(BoxPrice());
    Show(PriceBase::Money);
    _game.Tap(kOpen);
  }

  std::vector<Ref<ItemRewardInfoVantor>> Cards() const {
    return _game.Find(kWindow + "/Strip").GetComponentsInChildren<ItemRewardInfoVantor>();
  }

  Ref<ItemRewardInfoVantor> CardUnderArrow() const {
    const float arrowX = CenterOf(_game.Find(kWindow + "/Arrow")).x;
    for (const auto& card : Cards()) {
      // The height is the card's own centre, so only the arrow's x decides; between two cards no
      // card is found.
      if (card->GetRectTransform()->ContainsWorldPoint({arrowX, CenterOf(card->GetNode()).y})) {
        return card;
      }
    }
    return nullptr;
  }

  // Sits the spin out, checks that the card under the arrow is the one prize, and gives its place.
  int FinishSpin() {
    Collection expected = Cars();
    _game.WaitUntil(
        "the prize", [&] { return Cars() != expected; }, 15);
    const Ref<ItemRewardInfoVantor> card = CardUnderArrow();
    _prize = card->Reward()->ResourceId();
    ++expected[_prize];
    EXPECT_THAT(TextFaults(_game.Find(kWindow)), IsEmpty());

    _game.WaitUntil("the choices", [&] {
      return _game.IsShown(kOk) && _game.Find(kOk).GetComponent<Button>()->IsInteractable();
    });
    _game.Engine().RunSeconds(0.3f);
    // Compared once more after the wait: a second prize, or one that differs from the card, would
    // show here.
    EXPECT_EQ(Cars(), expected);
    EXPECT_EQ(_game.TextOf(kResult + "/CarName"), ExtensionMethods::Translate(_prize + ".name"));
    EXPECT_THAT(TextFaults(_game.Find(kWindow)), IsEmpty());
    return card->GetNode().SiblingIndex();
  }

  void WatchOneMore() {
    _game.WaitForAds();
    _game.Tap(kOneMore);
    WatchAd(_game.Engine());
  }

  void WaitUntilLeft() {
    _game.WaitUntil("the roulette to close", [&] { return !_game.IsShown(kWindow); });
  }

  // "unlock_type:result" of each choice that analytics heard of.
  std::vector<std::string> ReportedChoices() const {
    std::vector<std::string> choices;
    for (const Dictionary& event : _game.Calls().Events("buy_vehicle")) {
      choices.push_back(event.Find("unlock_type")->ToString() + ":" +
                        event.Find("result")->ToString());
    }
    return choices;
  }

  GameHarness _game;
  std::string _prize;
};

TEST_F(Roulette, TwoSpinsGiveTheCardsUnderTheArrowAndTheyAreKept) {
  // Three saved keys pay for one box, and the relaunched game opens the roulette by itself.
  _game.Data().LevelKeysData()->Set(3);
  _game.Relaunch();
  _game.WaitFor(kWindow + "/Keys");
  int ticks = 0;
  const Subscription ticking = _game.Windows().ArrowCross.Add([&] { ++ticks; });

  _game.Tap(kOpen);
  const int place = FinishSpin();
  EXPECT_EQ(place, Box().RewardIndex());
  // Places count from 0 and the arrow ticks for the landing card too: stopping at place 7 makes 8
  // ticks.
  EXPECT_EQ(ticks, place + 1);
  EXPECT_EQ(_game.Data().LevelKeysData()->Value(), 0);

  WatchOneMore();
  FinishSpin();
  _game.Tap(kSelect);
  EXPECT_FALSE(_game.IsShown(kSelect));
  _game.Tap(kOk);
  WaitUntilLeft();
  EXPECT_EQ(_game.CurrentPage(), Page::Base);
  // A choice is reported with the way its own spin was paid for, so the first goes down under keys
  // and the two after the second spin under ads.
  EXPECT_THAT(ReportedChoices(), ElementsAre("keys:one_more", "ads:select", "ads:close"));

  const Collection won = Cars();
  _game.Relaunch();
  EXPECT_EQ(Cars(), won);
  EXPECT_EQ(Box().Got(), 2);
  EXPECT_EQ(_game.Data().CurrentUnit()->ReferenceId(), _prize);
}

TEST_F(Roulette, StoppingAsSoonAsPossibleGivesTheEarlierCardThatItStopsOn) {
  OpenForMoney();
  // Before the draw there is nothing to stop, so the button stays for another try.
  for (int taps = 0; _game.IsShown(kStop); ++taps) {
    ASSERT_LT(taps, 100) << "the strip never stopped";
    TapNode(_game.Engine(), _game.Find(kStop));
    ASSERT_FALSE(_game.IsShown(kResult));
  }
  // The early stop must land on one of the first eight places, 0 to 7.
  EXPECT_LT(FinishSpin(), 8);
}

TEST_F(Roulette, TheStripCannotBeDraggedAndAPaidBoxAllowsTwoMoreForAds) {
  OpenForMoney();
  _game.Engine().RunSeconds(2);
  DragNode(_game.Engine(), _game.Find(kWindow + "/Viewport"), {300, 0});
  FinishSpin();
  for (int ad = 0; ad < 2; ++ad) {
    WatchOneMore();
    FinishSpin();
  }
  EXPECT_FALSE(_game.IsShown(kOneMore));
  EXPECT_EQ(Money().AmountValue(), 0);
}

TEST_F(Roulette, AnAdThatIsNotWatchedLeavesThePaidBoxAsItWas) {
  OpenForMoney();
  FinishSpin();
  _game.WaitForAds();
  _game.Tap(kOneMore);
  SkipAd(_game.Engine());
  _game.WaitFor("WindowWarning");
  EXPECT_TRUE(_game.IsShown(kOneMore));

  _game.Tap(kOk);
  EXPECT_EQ(Box().Got(), 1);
  // The tap on one more is reported although its ad was skipped. No new spin came of it, so the
  // closing still counts as soft.
  EXPECT_THAT(ReportedChoices(), ElementsAre("soft:one_more", "soft:close"));
}

TEST_F(Roulette, StoredBoxesOpenOneAfterAnotherAndADoublePressUsesOnlyOne) {
  for (int box = 0; box < 3; ++box) Box().Reward(nullptr, 1, true);
  Box().ApplyReward();
  Show(PriceBase::Purchase);
  EXPECT_FALSE(_game.IsShown(kWindow + "/Keys"));

  // Open starts the first box, and Ok, which reads label_again while boxes remain, starts the next
  // two. The stored amount goes 3, 2, 1; at 1, Ok turns to closing the page and the offer of one
  // more appears.
  for (const std::string& path : {kOpen, kOk, kOk}) {
    const double stored = Box().Amount();
    const Ref<Button> button = _game.Find(path).GetComponent<Button>();
    button->Click();
    _game.Engine().RunFrames();
    // The second press comes before the spin is over and must not use up another box.
    button->Click();
    FinishSpin();

    const bool isLast = stored == 1;
    EXPECT_EQ(Box().Amount(), stored - 1);
    EXPECT_EQ(_game.TextOf(kOk),
              ExtensionMethods::Translate(isLast ? "caption_ok" : "label_again"));
    EXPECT_EQ(_game.IsShown(kOneMore), isLast);
  }
  _game.Tap(kOk);
  WaitUntilLeft();
}

TEST_F(Roulette, ABoxThatCannotBePaidOrHasNothingToGiveLeavesThePageEmptyHanded) {
  const auto expectNothing = [this](double money) {
    const Collection before = Cars();
    Money().Set(money);
    Show(PriceBase::Money);
    _game.Tap(kOpen);
    WaitUntilLeft();
    EXPECT_EQ(Cars(), before);
    EXPECT_EQ(Money().AmountValue(), money);
    EXPECT_THAT(_game.Calls().Events("lootbox_action"), IsEmpty());
  };

  // The first case is one coin short; in the second the price is there, but with every car at its
  // top grade there is nothing to win.
  expectNothing(BoxPrice() - 1);
  for (const auto& car : _game.Data().Units()->Records()) car->SetMaxGrade();
  expectNothing(BoxPrice());
}

TEST_F(Roulette, APaidSpinStillGivesItsPrizeWhenAnotherPageTakesOver) {
  const Collection before = Cars();
  OpenForMoney();
  _game.Engine().RunSeconds(3);
  _game.Windows().OnRequestPage(Page::Base);
  WaitUntilLeft();
  EXPECT_NE(Cars(), before);

  // The interrupted spin must leave nothing behind that shifts the next one.
  OpenForMoney();
  const int place = FinishSpin();
  EXPECT_EQ(place, Box().RewardIndex());
}

}  // namespace
}  // namespace vantor
