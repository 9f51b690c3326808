/*
 * Draws a car's titles, cards and stars into the labels and images that the caller passes in, and
 * keeps no state between calls. Parts that are null are skipped, so screens with different layouts
 * can use the same functions.
 */
#include "screens/garage/car_display.h"

#include "data/cars/data_unit_vantor.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "foundations/localization/translate.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/windows/ui_base.h"

namespace vantor::CarDisplay {

namespace {

constexpr int64_t kHighestPlainRarity = 2;

void ShowTitle(const Ref<Label>& label, const std::string& textKey, Color color) {
  if (!label) return;
  label->SetText(ExtensionMethods::Translate(textKey));
  label->SetColor(color);
}

}  // namespace

void Show(const Ref<Component>& part, bool isShown) {
  if (part) part->GetNode().SetActive(isShown);
}

void ShowAll(const std::vector<Ref<RectTransform>>& parts, bool isShown) {
  for (const Ref<RectTransform>& part : parts) Show(part, isShown);
}

// Rarity 2 is still plain; 3 and above is VIP.
bool IsVip(const DataUnitVantor& car) { return car.Rare() > kHighestPlainRarity; }

std::string RarityKey(const std::string& prefix, const DataUnitVantor& car) {
  return prefix + std::to_string(car.Rare());
}

void ShowTitles(const Ref<Label>& rarity, const Ref<Label>& name, const std::string& rarityKey,
                const DataUnitVantor& car) {
  // The car's name takes the colour of its rarity too, so one lookup serves both labels.
  const Color color = UIBase::ColorScheme->GetColor(rarityKey);
  ShowTitle(rarity, rarityKey, color);
  ShowTitle(name, car.Reference()->GetString({"name"}), color);
}

void ShowCards(const Ref<Label>& text, const Ref<Image>& fill, const DataUnitVantor& car) {
  const Clamper cards = car.CardsClamper();
  if (text) text->SetText(RealToText(cards.Current()) + "/" + RealToText(cards.Max()));
  if (fill) fill->SetFillAmount(cards.Percent());
}

// Levels count from 0. At level 2 with 4 grades, three sockets are active and the first two stars
// are lit; a fourth socket is switched off, since 3 + 1 is not below 4.
void ShowStars(const std::vector<Ref<Image>>& stars, const DataUnitVantor& car) {
  for (int64_t i = 0; i < std::ssize(stars); ++i) {
    if (!stars[i]) continue;
    stars[i]->SetAlpha(i < car.Level() ? 1 : 0);
    stars[i]->GetNode().Parent()->SetActive(i + 1 < car.Reference()->GradeCount());
  }
}

}  // namespace vantor::CarDisplay
