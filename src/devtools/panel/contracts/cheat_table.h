#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

// How a container declares its cheats. The constructors reject blank groups, targets, descriptions
// and icon keys.
namespace vantor {

inline constexpr int32_t kDefaultCheatSortOrder = 100;

// A cheat's group, and its name and place in it.
struct CheatAttribute {
  CheatAttribute(std::string groupName, std::string name = {},
                 int32_t sortOrder = kDefaultCheatSortOrder);

  std::string GroupName;
  std::string Name;
  int32_t SortOrder;
};

struct CheatDescriptionAttribute {
  CheatDescriptionAttribute(std::string description);

  std::string Description;
};

// Whether an icon's key is looked up in the catalog or is a resource path.
enum class CheatIconLoadMode { FromConfigAsset, FromResources };

struct CheatIconInfo {
  CheatIconInfo(CheatIconLoadMode loadMode, std::string iconKey);

  CheatIconLoadMode LoadMode;
  std::string IconKey;
};

struct CheatIconAttribute {
  CheatIconAttribute(CheatIconLoadMode loadMode, std::string iconKey)
      : CheatIconInfo(loadMode, std::move(iconKey)) {}

  vantor::CheatIconInfo CheatIconInfo;
};

// Further words by which the panel's search finds a cheat.
struct CheatTagsAttribute {
  CheatTagsAttribute(std::initializer_list<std::string> tags = {}) : Tags(tags) {}

  std::vector<std::string> Tags;
};

// The cheat that an info row stands under, and the row's name and place there.
struct AdditionalCheatInfoAttribute {
  AdditionalCheatInfoAttribute(std::string targetCheatGroup, std::string targetCheatName,
                               std::string name = {}, int32_t sortOrder = kDefaultCheatSortOrder);

  std::string TargetCheatGroup;
  std::string TargetCheatName;
  std::string Name;
  int32_t SortOrder;
};

// What the panel asks for before it runs a cheat: an int32_t, a bool or an enumeration's member.
struct CheatArgument {
  std::string name;
  Value value;
};

struct CheatDescriptor {
  // "Group/Name".
  std::string Id() const { return cheat.GroupName + "/" + cheat.Name; }

  CheatAttribute cheat;
  std::optional<CheatDescriptionAttribute> description = {};
  CheatTagsAttribute tags = {};
  std::optional<CheatIconAttribute> icon = {};
  std::optional<CheatArgument> argument = {};
  // Makes the cheat a switch: this reads it, and `run` is given its new state.
  std::function<bool()> isOn = {};
  std::function<void(const Value& argument)> run;
};

// A line of text under a cheat, made anew each frame from the argument typed for that cheat.
struct CheatInfoDescriptor {
  AdditionalCheatInfoAttribute info;
  std::function<std::string(const Value& argument)> text;
};

struct CheatTable {
  std::vector<CheatDescriptor> cheats;
  std::vector<CheatInfoDescriptor> infos = {};
};

// An object that offers cheats. Remove it from the registry before it is destroyed.
class ICheatsContainer {
 public:
  virtual ~ICheatsContainer() = default;
  virtual CheatTable Cheats() = 0;
};

}  // namespace vantor
