#pragma once

#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/core/ref.h"
#include "engine/core/static_slot.h"

namespace vantor {

// Changes how one package's version is found.
struct FinderOverrides {
  bool IsDefault() const { return rootPath.empty() && !disabled && versionOverride.empty(); }
  void Describe(Fields& fields);

  std::string name;
  std::string rootPath = {};
  bool disabled = false;
  std::string versionOverride = {};
};

// Keeps one heading's packages out of the list.
struct CategoryOverrides {
  bool IsDefault() const { return !dontPrintInBuild && !disabled; }
  void Describe(Fields& fields);

  std::string name;
  bool dontPrintInBuild = false;
  bool disabled = false;
};

// What goes into the list of packages and versions. Only overrides that differ from the default
// are stored, and their names are compared ignoring case.
class VersionsViewerSettings : public Asset {
 public:
  VersionsViewerSettings() { ResetCategories(); }

  // The one loaded last.
  static inline StaticSlot<VersionsViewerSettings> Instance;

  const std::string& ProjectKey() const { return _projectKey; }
  void SetProjectKey(std::string key) { _projectKey = std::move(key); }
  bool AutoPrintOnStartup() const { return _autoPrintOnStartup; }
  bool CopyVersionsToClipboard() const { return _copyVersionsToClipboard; }

  void Reset();
  void ResetCategories();
  void ResetFinders() { _overridesForFinders.clear(); }

  // That of the first name that has one, or else a nameless default.
  FinderOverrides GetFinderOverrides(const std::vector<std::string>& names) const;
  void SetFinderOverrides(const FinderOverrides& overrides);
  void SetVersionOverride(const std::string& finderName, std::string version);

  CategoryOverrides GetCategoryOverrides(const std::string& name) const;
  void SetCategoryOverrides(const CategoryOverrides& overrides);
  void SetDontPrintInBuildForCategory(const std::string& name, bool dontPrint);

  void Describe(Fields& fields) override;
  void AfterLoad() override { Instance = this; }

 private:
  std::string _projectKey;
  bool _autoPrintOnStartup = true;
  bool _copyVersionsToClipboard = false;
  std::vector<FinderOverrides> _overridesForFinders;
  std::vector<CategoryOverrides> _overridesForCategories;
};

}  // namespace vantor
