#pragma once

#include <memory>
#include <string>

#include "data/definitions/reference.h"

namespace vantor {

class IPrice;
class ReferencePrice;

// The text keys, icon paths and sprites of definitions: the part of resource loading that has to
// know them.
namespace ResourceNames {

// The id and the parts joined by dots, and the icon and the parts joined by underscores.
std::string GetString(const ReferenceBase& reference, const NameParts& strings = {});
std::string GetIcon(const ReferenceIcon& reference, const NameParts& additional = {});
std::shared_ptr<Sprite> GetSprite(const ReferenceIcon& reference, const NameParts& additional = {});

// A price goes by its resource's keys, and by its resource's pictures where it has none.
std::string GetString(const ReferencePrice& price, const NameParts& strings = {});
std::string GetIcon(const ReferencePrice& price, const NameParts& additionals = {});
std::string GetIcon(const IPrice& price);
std::shared_ptr<Sprite> GetSprite(const ReferencePrice& price, const NameParts& additional = {});

}  // namespace ResourceNames

}  // namespace vantor
