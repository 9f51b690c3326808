#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace vantor {

class Fields;
class RectTransform;

// Ties a tab to the number it stands for, and shows or hides the tab and its two badges.
class TabValueID {
 public:
  const std::string& ID() const { return _id; }
  int64_t Value() const { return _value; }
  const Ref<RectTransform>& RectTr() const { return _rectTr; }
  const Ref<RectTransform>& RectWarning() const { return _rectWarning; }
  const Ref<RectTransform>& RectUpgradable() const { return _rectUpgradable; }

  // Without `apply` only the flag changes.
  bool State() const { return _state; }
  void SetState(bool state, bool apply);
  bool WarningState() const { return _warningState; }
  void SetWarningState(bool state, bool apply);
  bool UpgradableState() const { return _upgradableState; }
  void SetUpgradableState(bool state, bool apply);

  void Describe(Fields& fields);

 private:
  std::string _id;
  int64_t _value = -1;
  Ref<RectTransform> _rectTr;
  Ref<RectTransform> _rectWarning;
  Ref<RectTransform> _rectUpgradable;
  bool _state = false;
  bool _warningState = false;
  bool _upgradableState = false;
};

// The tabs of a window, by id and by value. Of two with the same key, the later one counts.
class TabValuesIDContainer {
 public:
  TabValuesIDContainer() = default;
  // A copy's maps would point into the original.
  TabValuesIDContainer(TabValuesIDContainer&&) = default;
  TabValuesIDContainer& operator=(TabValuesIDContainer&&) = default;

  const std::map<std::string, TabValueID*>& DictIDTabs() const { return _dictIdTabs; }
  const std::map<int64_t, TabValueID*>& DictValueTabs() const { return _dictValueTabs; }

  // Null, empty or the default when there is no such tab.
  TabValueID* GetTabInfo(int64_t val) const;
  TabValueID* GetTabInfo(const std::string& id) const;
  Ref<RectTransform> GetRectTr(int64_t val) const;
  Ref<RectTransform> GetRectTr(const std::string& id) const;
  int64_t GetValue(const std::string& id, int64_t defaultValue) const;
  std::string GetID(int64_t val, std::string defaultID = {}) const;

  // A value without a tab is ignored.
  void SetState(int64_t val, bool state, bool apply);
  void SetWarningState(int64_t val, bool state, bool apply);
  void SetUpgradableState(int64_t val, bool state, bool apply);
  void ApplyTabStates();

  void Describe(Fields& fields);
  void AfterLoad();

 private:
  std::vector<TabValueID> _tabValues;
  std::map<std::string, TabValueID*> _dictIdTabs;
  std::map<int64_t, TabValueID*> _dictValueTabs;
};

}  // namespace vantor
