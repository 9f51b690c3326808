#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "screens/roulette/reward_looks.h"

namespace vantor {

class Fields;
class Image;
class Label;
class Node;

// The big card that presents what the roulette stopped on. It is authored among its window's
// fields.
class RewardCard {
 public:
  // The car is null for a reward of another kind. A new car has no cards to count yet.
  void Show(const IPrice& reward, const DataUnitVantor* car, bool noPreview, bool isNew);

  // Where the rows of the car's stats go.
  const Ref<Node>& CharactersPlace() const { return _charactersPlace; }

  void Describe(Fields& fields);

 private:
  void ShowCar(const IPrice& reward, const DataUnitVantor& car, bool isNew);
  void ShowAmount(const IPrice& reward);
  void ShowRarity(const std::string& key);
  void ShowProgress(const DataUnitVantor& car);

  Ref<Node> _rectCards;
  std::vector<Ref<Node>> _rectsVIPPlacers;
  std::vector<Ref<Image>> _starsGrades;
  Ref<Image> _imageCardsProgress;
  Ref<Label> _textCardsProgress;
  Ref<Image> _imageRewardIcon;
  // The card's face, and its back, which shows until it turns over.
  Ref<Image> _imageRewardBG;
  Ref<Image> _imagePreRewardBG;
  Ref<Label> _textRewardName;
  Ref<Label> _textRewardType;
  // The "new" tag.
  Ref<Label> _textRewardOrder;
  Ref<Image> _rewardOrderPlace;
  Ref<Node> _charactersPlace;
  Ref<Label> _moneyAmountText;
  Color _defaultBGColor = kUnknownRarityColor;
  Color _defaultOrderColor = kUnknownRarityColor;
  std::string _legendaryKey = "label_legendary_";
};

}  // namespace vantor
