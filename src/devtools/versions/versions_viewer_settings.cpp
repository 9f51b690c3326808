/*
 * Stores per-package and per-heading overrides as two sparse lists, in which a name without an
 * entry stands for the defaults. Both kinds go through the same three templates, which look an
 * entry up, copy it or make a default, and write it back. The setters for a single field read a
 * copy, change it and store the whole, so the rule against storing defaults is kept in one place,
 * Store.
 */
#include "devtools/versions/versions_viewer_settings.h"

#include <algorithm>

#include "devtools/versions/versions_viewer_consts.h"
#include "engine/content/content.h"
#include "engine/core/text.h"

namespace vantor {

namespace {

// List is deduced as const for the getters and as mutable for Store, which needs an iterator it
// can erase or assign through. The first match wins.
template <class List>
auto FindNamed(List& list, const std::string& name) {
  return std::ranges::find_if(list,
                              [&](const auto& item) { return EqualsIgnoreCase(item.name, name); });
}

// Returns a copy, so changes have no effect until stored. Overrides{name} fills the first member,
// so name must stay first in both structs.
template <class Overrides>
Overrides StoredOrDefault(const std::vector<Overrides>& list, const std::string& name) {
  const auto found = FindNamed(list, name);
  return found == list.end() ? Overrides{name} : *found;
}

// A default value erases the entry it matches, or adds nothing if there is none. Any other value
// replaces the match whole, including the spelling of its name, or is appended.
template <class Overrides>
void Store(std::vector<Overrides>& list, const Overrides& overrides) {
  const auto found = FindNamed(list, overrides.name);
  if (found == list.end()) {
    if (!overrides.IsDefault()) list.push_back(overrides);
  } else if (overrides.IsDefault()) {
    list.erase(found);
  } else {
    *found = overrides;
  }
}

}  // namespace

void FinderOverrides::Describe(Fields& fields) {
  fields("name", name);
  fields("rootPath", rootPath);
  fields("disabled", disabled);
  fields("versionOverride", versionOverride);
}

void CategoryOverrides::Describe(Fields& fields) {
  fields("name", name);
  fields("dontPrintInBuild", dontPrintInBuild);
  fields("disabled", disabled);
}

void VersionsViewerSettings::Reset() {
  _autoPrintOnStartup = true;
  _copyVersionsToClipboard = false;
  _projectKey.clear();
  ResetCategories();
  ResetFinders();
}

void VersionsViewerSettings::ResetCategories() {
  // The second initializer is dontPrintInBuild, so this depends on the order of the struct's
  // members. The list is replaced, not emptied: after a reset one override remains.
  _overridesForCategories = {{CategoryNames::OtherEnginePackages, true}};
}

FinderOverrides VersionsViewerSettings::GetFinderOverrides(
    const std::vector<std::string>& names) const {
  // The caller's order decides, not the order of the stored list: for names B, A with both stored,
  // B's entry is returned.
  for (const std::string& name : names) {
    const auto found = FindNamed(_overridesForFinders, name);
    if (found != _overridesForFinders.end()) return *found;
  }
  // Set a name on this before storing it, since Store files entries by name.
  return {};
}

void VersionsViewerSettings::SetFinderOverrides(const FinderOverrides& overrides) {
  Store(_overridesForFinders, overrides);
}

void VersionsViewerSettings::SetVersionOverride(const std::string& finderName,
                                                std::string version) {
  // Starting from the stored entry keeps its rootPath and disabled flag. An empty version removes
  // the entry if nothing else in it is set.
  FinderOverrides overrides = StoredOrDefault(_overridesForFinders, finderName);
  overrides.versionOverride = std::move(version);
  SetFinderOverrides(overrides);
}

CategoryOverrides VersionsViewerSettings::GetCategoryOverrides(const std::string& name) const {
  return StoredOrDefault(_overridesForCategories, name);
}

void VersionsViewerSettings::SetCategoryOverrides(const CategoryOverrides& overrides) {
  Store(_overridesForCategories, overrides);
}

void VersionsViewerSettings::SetDontPrintInBuildForCategory(const std::string& name,
                                                            bool dontPrint) {
  CategoryOverrides overrides = GetCategoryOverrides(name);
  overrides.dontPrintInBuild = dontPrint;
  SetCategoryOverrides(overrides);
}

void VersionsViewerSettings::Describe(Fields& fields) {
  fields("projectKey", _projectKey);
  fields("autoPrintOnStartup", _autoPrintOnStartup);
  fields("copyVersionsToClipboard", _copyVersionsToClipboard);
  fields("overridesForFinders", _overridesForFinders);
  fields("overridesForCategories", _overridesForCategories);
}

}  // namespace vantor
