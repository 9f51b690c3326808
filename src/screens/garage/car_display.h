#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace vantor {

class DataUnitVantor;
class Image;
class Label;
class RectTransform;

// What the garage, its cards and the upgrade window draw alike. Any part may be absent.
namespace CarDisplay {

// Switches the component's node.
void Show(const Ref<Component>& part, bool isShown);
void ShowAll(const std::vector<Ref<RectTransform>>& parts, bool isShown);

bool IsVip(const DataUnitVantor& car);
// The key of the rarity's name, which is also the id of its colour.
std::string RarityKey(const std::string& prefix, const DataUnitVantor& car);
void ShowTitles(const Ref<Label>& rarity, const Ref<Label>& name, const std::string& rarityKey,
                const DataUnitVantor& car);

// The cards held, out of those that the next grade takes.
void ShowCards(const Ref<Label>& text, const Ref<Image>& fill, const DataUnitVantor& car);
// One star for each grade above the first, lit once it is reached. A star's parent is its socket.
void ShowStars(const std::vector<Ref<Image>>& stars, const DataUnitVantor& car);

}  // namespace CarDisplay

}  // namespace vantor
