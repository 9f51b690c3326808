/*
 * Tests the window that opens after a car's upgrade is bought in the garage: its celebration, the
 * offers of the next grade for money or an ad, and the way out. Open makes that first purchase, so
 * each test begins at level 1 with the celebration just under way. Since the buttons appear one
 * after another, the tests run the engine for set times or wait for Ok, the last to come.
 */
#include "engine/canvas/graphics/image.h"
#include "garage_fixture.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kWindow[] = "WindowUpgradeUnitVantor";

class UpgradeWindowTest : public GarageFixture {
 protected:
  // By buying the starter's second grade, with that many cards in hand.
  void Open(int64_t cards) {
    Money().Set(10000.0);
    Car("hatchback")->AddCards(cards);
    OpenGarage();
    game.Tap(kUpgrade);
    game.WaitForPage(Page::Upgrade);
    // Forgets the purchase that opened the window, so that GarageEvents lists just what a test
    // does itself.
    game.Calls().Clear();
  }

  // The order is that of the list here, whatever the order on the screen.
  std::vector<std::string> Buttons() const {
    std::vector<std::string> shown{"UpgradeForMoney", "UpgradeForAd", "Ok"};
    std::erase_if(shown, [this](const std::string& name) { return !game.IsShown(name); });
    return shown;
  }

  // The brackets make a string of "/" and the path first; two plain character arrays cannot be
  // added.
  static std::string Part(const std::string& path) { return kWindow + ("/" + path); }
};

TEST_F(UpgradeWindowTest, CelebratesThenOffersTheNextGradeAndLastOfAllTheWayOut) {
  Open(100);
  EXPECT_THAT(Buttons(), IsEmpty());
  EXPECT_EQ(game.TextOf(Part("Gain")), "+1");
  EXPECT_EQ(game.Find(Part("Star1/Lit")).GetComponent<Image>()->Alpha(), 1);
  EXPECT_EQ(game.Find(Part("Star2/Lit")).GetComponent<Image>()->Alpha(), 0);

  // Ok comes later than the offer: it is missing after 3.3 seconds and there after 4.8.
  game.Engine().RunSeconds(3.3f);
  EXPECT_THAT(Buttons(), ElementsAre("UpgradeForMoney"));
  EXPECT_EQ(game.TextOf(Part("Gain")), "");
  EXPECT_EQ(game.TextOf(Part("NextGain")), "+1");

  game.Engine().RunSeconds(1.5f);
  EXPECT_THAT(Buttons(), ElementsAre("UpgradeForMoney", "Ok"));
  EXPECT_THAT(TextFaults(game.Find(kWindow)), IsEmpty());
}

TEST_F(UpgradeWindowTest, SellsGradesUpToTheLastAndThenOffersNothing) {
  Open(100);
  for (int grade = 2; grade <= 4; ++grade) {
    // The price is read before the tap, because the purchase changes which grade is next.
    const double left = Money().Value() - Car("hatchback")->NextGrade()->Price()->GetAmount();
    game.Tap("UpgradeForMoney");
    EXPECT_EQ(Car("hatchback")->Level(), grade);
    EXPECT_EQ(Money().Value(), left);
  }

  game.WaitFor("Ok");
  EXPECT_THAT(Buttons(), ElementsAre("Ok"));
  EXPECT_FALSE(game.IsShown(Part("Cards")));
  EXPECT_THAT(GarageEvents(), ElementsAre("upgrade soft", "upgrade soft", "upgrade soft"));
}

TEST_F(UpgradeWindowTest, APurchaseThatFailsIsNeitherReportedNorCelebrated) {
  Open(100);
  game.WaitFor("Ok");
  // The money goes while the button that asks for it is still shown, so the tap is a purchase that
  // cannot be paid. The ad then takes that button's place.
  Money().Set(0.0);
  game.Tap("UpgradeForMoney");
  game.Engine().RunSeconds(0.5f);

  EXPECT_EQ(Car("hatchback")->Level(), 1);
  EXPECT_THAT(GarageEvents(), IsEmpty());
  EXPECT_EQ(game.TextOf(Part("Gain")), "");
  EXPECT_THAT(Buttons(), ElementsAre("UpgradeForAd", "Ok"));
}

TEST_F(UpgradeWindowTest, AWatchedAdGivesOneFreeGradeInEachOpening) {
  // With a single card in hand, the window offers the next grade for an ad.
  Open(1);
  const double money = Money().Value();
  game.Tap("UpgradeForAd");
  SkipAd(game.Engine());
  EXPECT_THAT(TakeWarning(), HasSubstr("No video"));
  EXPECT_EQ(Car("hatchback")->Level(), 1);

  // The skipped ad is used up, so another has to load before the second try.
  game.WaitForAds();
  game.Tap("UpgradeForAd");
  WatchAd(game.Engine());
  game.Engine().RunSeconds(5);
  EXPECT_EQ(Car("hatchback")->Level(), 2);
  EXPECT_EQ(Money().Value(), money);
  // The free grade is spent for this opening, so no second ad is offered.
  EXPECT_THAT(Buttons(), ElementsAre("Ok"));
  EXPECT_THAT(GarageEvents(), ElementsAre("upgrade ads"));

  game.Tap("Ok");
  game.WaitForPage(Page::Shop);
  // Just enough cards to buy the next grade in the garage, which opens the window again with a new
  // ad offer.
  Car("hatchback")->AddCards(Car("hatchback")->NextGrade()->Cards());
  game.Tap(kUpgrade);
  game.WaitFor("Ok");
  EXPECT_THAT(Buttons(), ElementsAre("UpgradeForAd", "Ok"));
}

}  // namespace
}  // namespace vantor
