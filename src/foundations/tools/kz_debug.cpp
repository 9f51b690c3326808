#include "foundations/tools/kz_debug.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/static_slot.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/tools/kz_enums.h"

namespace vantor {
namespace {

constexpr size_t kMaxArguments = 10;

// The content cache owns it, so it ends with the engine.
StaticSlot<KzDebug> instance;

}  // namespace

VANTOR_CONTENT_TYPE(KzDebug);

void KzDebug::Item::Describe(Fields& fields) {
  fields("enabled", enabled);
  fields("type", type);
  fields("color", color);
}

void KzDebug::GetInstance() {
  const std::string path =
      Platform::Current().Preferences().GetString("KzDebugPath", "Prefabs/UI/KzDebug");
  instance = Content::Load<KzDebug>(path).get();
  if (!instance) return Error(DebugType::Core, "You need to setup KzDebug.asset");

  vantor::Log::Info(
      ExtensionMethods::FormatString("KzDebug instance loaded at path: " + path, "color:teal"));
  FillInstance(*instance);
  for (const Item& item : instance->_items) {
    if (!instance->_itemsDict.emplace(item.type, item).second) {
      throw ArgumentError(Format("KzDebug already has an item for {0}", item.type));
    }
  }
}

void KzDebug::FillInstance(KzDebug& asset) {
  if (!asset._items.empty()) return;

  const auto& colors = KzCommon::DebugColors();
  for (const DebugType type : KzToolBox::ListFromEnum<DebugType>()) {
    asset._items.push_back(
        {type, false, colors.contains(type) ? colors.at(type) : kDefaultItemColor});
  }
}

std::string KzDebug::GetStringFormat(std::string_view format, const ValueList& args) {
  if (args.empty()) return std::string(format);
  if (args.size() > kMaxArguments) {
    vantor::Log::Error(Format("Unsupported number of params: {0}", args.size()));
    return {};
  }

  try {
    return FormatList(format, args);
  } catch (const FormatError&) {
    constexpr const char* kFailure = "KzDebug format exception";
    Error(DebugType::Core, kFailure);
    return kFailure;
  }
}

bool KzDebug::HasFilter() const {
  return std::ranges::any_of(_filter, [](const std::string& entry) { return !entry.empty(); });
}

void KzDebug::Describe(Fields& fields) {
  fields("enabled", _enabled);
  fields("force", _force);
  fields("filter", _filter);
  fields("ignore", _ignore);
  fields("mainColor", _mainColor);
  fields("contextColor", _contextColor);
  fields("alwaysShowWarnings", _alwaysShowWarnings);
  fields("alwaysShowErrors", _alwaysShowErrors);
  fields("items", _items);
}

void KzDebug::Write(DebugType type, LogLevel level, const Line& line) {
  if (instance) return instance->Out(type, level, line);

  const bool isBare = level == LogLevel::Plain && !line.viewId;
  vantor::Log::Info((isBare ? "[NULL] " : "[KzDebug instance is NULL] ") +
                    FormatList(line.format, line.args));
}

void KzDebug::Out(DebugType type, LogLevel level, const Line& line) const {
  const bool isAlwaysShown = (level == LogLevel::Warning && _alwaysShowWarnings) ||
                             (level == LogLevel::Error && _alwaysShowErrors);
  const Item item = _itemsDict.contains(type) ? _itemsDict.at(type) : Item();
  if (!isAlwaysShown && !(_enabled && item.enabled)) return;

  const std::string text = GetStringFormat(line.format, line.args);
  if (!isAlwaysShown && !PassesFilters(text, line.viewId.value_or(""))) return;

  const std::string category = ExtensionMethods::Color("Kz" + EnumName(type) + ": ", _mainColor);
  const std::string body = ExtensionMethods::Color(text, item.color);
  const std::string whole = line.viewId ? category + " " + body + " " +
                                              ExtensionMethods::Color(*line.viewId, _contextColor)
                                        : category + body;
  vantor::Log::Write(level, _force.empty() ? whole : ReplaceAll(whole, _force, ""));
}

bool KzDebug::PassesFilters(const std::string& text, const std::string& viewId) const {
  const auto occurs = [&](const std::string& entry) {
    return !entry.empty() && (text.find(entry) != text.npos || viewId.find(entry) != viewId.npos);
  };
  if (occurs(_force)) return true;
  if (std::ranges::any_of(_ignore, occurs)) return false;
  return !HasFilter() || std::ranges::any_of(_filter, occurs);
}

}  // namespace vantor
