#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/authored.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "foundations/tools/kz_common.h"

namespace vantor {

// Anything with a text ID can be named as the context of a line.
template <class View>
concept DebugContext = requires(const View& view) { std::string(view.ID()); };

// The framework's log by category, and the asset that says which lines it prints. Until
// GetInstance has loaded one, every line goes to the plain log behind a note that says so.
class KzDebug : public Asset {
 public:
  static constexpr Color kDefaultItemColor = {0.565f, 0.565f, 0.565f, 1};

  // How one category is shown.
  struct Item {
    void Describe(Fields& fields);

    DebugType type = DebugType::Core;
    bool enabled = false;
    Color color = kDefaultItemColor;
  };

  // Each takes a format and its arguments, and before those, optionally, a view.
  template <class... Args>
  static void Log(DebugType type, const Args&... args) {
    Write(type, LogLevel::Plain, MakeLine(args...));
  }
  template <class... Args>
  static void Warning(DebugType type, const Args&... args) {
    Write(type, LogLevel::Warning, MakeLine(args...));
  }
  template <class... Args>
  static void Error(DebugType type, const Args&... args) {
    Write(type, LogLevel::Error, MakeLine(args...));
  }

  // Loads the asset that the preference "KzDebugPath" names. Call it once.
  static void GetInstance();
  // Gives an asset without items a disabled one for every category.
  static void FillInstance(KzDebug& asset);
  // Reports a faulty format in the log instead of throwing.
  static std::string GetStringFormat(std::string_view format, const ValueList& args);

  bool HasFilter() const;
  void Describe(Fields& fields) override;

 private:
  struct Line {
    std::optional<std::string> viewId;
    std::string_view format;
    ValueList args;
  };

  template <class... Args>
  static Line MakeLine(std::string_view format, const Args&... args) {
    return {std::nullopt, format, ValueList{Value(args)...}};
  }
  template <DebugContext View, class... Args>
  static Line MakeLine(const View& view, std::string_view format, const Args&... args) {
    return {std::string(view.ID()), format, ValueList{Value(args)...}};
  }

  static void Write(DebugType type, LogLevel level, const Line& line);
  void Out(DebugType type, LogLevel level, const Line& line) const;
  bool PassesFilters(const std::string& text, const std::string& viewId) const;

  bool _enabled = true;
  // A line that holds it passes the two lists below, and is printed without it.
  std::string _force = ">>>";
  std::vector<std::string> _filter = {"", ""};
  std::vector<std::string> _ignore = {"", ""};
  Color _mainColor = {0, 0.5f, 0.5f, 1};
  Color _contextColor = {0.765f, 0.765f, 0.765f, 1};
  bool _alwaysShowWarnings = false;
  bool _alwaysShowErrors = true;
  std::vector<Item> _items;
  std::map<DebugType, Item> _itemsDict;
};

}  // namespace vantor
