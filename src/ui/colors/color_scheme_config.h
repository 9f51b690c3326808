/*
 * Gives screens a colour for a name, with a default when the name is unknown. IColorScheme is the
 * interface for callers; ColorSchemeConfig keeps the entries in a list, which Describe exposes,
 * and answers from a map of copies made from that list. The scheme number is stored beside them
 * and plays no part in the lookup.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "foundations/static_config.h"

namespace vantor {

class IColorSchemeItem {
 public:
  virtual ~IColorSchemeItem() = default;

  virtual const std::string& Id() const = 0;
  // Inside the class the method's name hides the type's, hence the qualified return type.
  virtual vantor::Color Color() const = 0;
};

class ColorSchemeItem : public IColorSchemeItem {
 public:
  ColorSchemeItem() = default;
  ColorSchemeItem(std::string id, vantor::Color color) : _id(std::move(id)), _color(color) {}

  const std::string& Id() const override { return _id; }
  vantor::Color Color() const override { return _color; }

  void Describe(Fields& fields);

 private:
  // An item made without an id counts as "positive", and in the map it replaces an earlier entry
  // of that id.
  std::string _id = "positive";
  vantor::Color _color = kWhite;
};

class IColorScheme {
 public:
  virtual ~IColorScheme() = default;

  // Ids are case-sensitive; an unknown one gives the default.
  virtual Color GetColor(std::string_view id, Color defaultColor = kWhite) const = 0;
  Color Positive() const { return GetColor("Positive"); }
  Color Negative() const { return GetColor("Negative"); }
  Color Neutral() const { return GetColor("Neutral"); }

  virtual int64_t Scheme() const = 0;
  virtual void SetScheme(int64_t scheme) = 0;
};

// The colours that screens ask for by name.
class ColorSchemeConfig : public StaticConfig, public IColorScheme {
 public:
  using ItemMap = std::map<std::string, ColorSchemeItem, std::less<>>;

  // C++ takes a default argument from the type the call is made through, so this one must stay
  // equal to the interface's.
  Color GetColor(std::string_view id, Color defaultColor = kWhite) const override;
  // Built on first use. Of two entries with one id the later wins.
  const ItemMap& Items() const;

  int64_t Scheme() const override { return _scheme; }
  void SetScheme(int64_t scheme) override { _scheme = scheme; }

  void Describe(Fields& fields) override;

  // With these entries GetColor("squad", c) gives {0, 1, 1, 1}, and GetColor("enemy", c) gives c.
  std::vector<ColorSchemeItem> Colors = {{"positive", {0, 1, 0, 1}},
                                         {"negative", {1, 0, 0, 1}},
                                         {"neutral", {0.5f, 0.5f, 0.5f, 1}},
                                         {"friend", {0, 0, 1, 1}},
                                         {"squad", {0, 1, 1, 1}}};

 private:
  // Mutable because the const Items() fills it. An empty optional means not built yet, which
  // differs from a map built from no entries.
  mutable std::optional<ItemMap> _itemsDict;
  int64_t _scheme = -1;
};

}  // namespace vantor
