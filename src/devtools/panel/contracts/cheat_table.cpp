/*
 * Checks the texts of a cheat's declaration as it is constructed, so a bad one throws before any
 * descriptor holds it. Accepted texts are kept as given, with any spaces at their ends.
 */
#include "devtools/panel/contracts/cheat_table.h"

#include "devtools/panel/contracts/guards.h"

namespace vantor {

using StringExtensions::ThrowIfNullOrWhiteSpace;

// The name goes unchecked and may be empty: group "Money" then gives the Id "Money/".
CheatAttribute::CheatAttribute(std::string groupName, std::string name, int32_t sortOrder)
    : GroupName(ThrowIfNullOrWhiteSpace(std::move(groupName), "groupName")),
      Name(std::move(name)),
      SortOrder(sortOrder) {}

CheatDescriptionAttribute::CheatDescriptionAttribute(std::string description)
    : Description(ThrowIfNullOrWhiteSpace(std::move(description), "description")) {}

CheatIconInfo::CheatIconInfo(CheatIconLoadMode loadMode, std::string iconKey)
    : LoadMode(loadMode), IconKey(ThrowIfNullOrWhiteSpace(std::move(iconKey), "iconKey")) {}

// Unlike a cheat's own name, the target's name must not be blank, so an info row cannot point at a
// nameless cheat. The row's own name may be empty.
AdditionalCheatInfoAttribute::AdditionalCheatInfoAttribute(std::string targetCheatGroup,
                                                           std::string targetCheatName,
                                                           std::string name, int32_t sortOrder)
    : TargetCheatGroup(ThrowIfNullOrWhiteSpace(std::move(targetCheatGroup), "targetCheatGroup")),
      TargetCheatName(ThrowIfNullOrWhiteSpace(std::move(targetCheatName), "targetCheatName")),
      Name(std::move(name)),
      SortOrder(sortOrder) {}

}  // namespace vantor
