/*
 * Holds the options as plain values with defaults, which Describe exposes by key and the getters
 * hand out read-only.
 */
#pragma once

#include <string>
#include <vector>

#include "data/definitions/reference_getter.h"
#include "foundations/static_config.h"

namespace vantor {

// Options for keeping a profile in step with a server, which this game does not do.
class ProfileConfig : public StaticConfig {
 public:
  void Describe(Fields& fields) override;

  float AutoSaveInterval() const { return _autoSaveInterval; }
  // Returns the config's own list, not a copy, so the reference must not outlive this object.
  const std::vector<std::string>& IgnoreKeys() const { return _ignoreKeys; }
  const std::vector<ReferenceGetter>& ControlRefs() const { return _controlRefs; }
  float PreLoadingInterval() const { return _preLoadingInterval; }
  bool WaitForServer() const { return _waitForServer; }

 private:
  // The initial values here apply until something sets the fields through Describe.
  float _autoSaveInterval = 10;
  std::vector<std::string> _ignoreKeys = {"actions",  "timeWarps",     "roulettes",
                                          "features", "randomBonuses", "timeBonuses",
                                          "tops",     "longs",         "bools"};
  std::vector<ReferenceGetter> _controlRefs;
  float _preLoadingInterval = 0;
  bool _waitForServer = false;
};

}  // namespace vantor
