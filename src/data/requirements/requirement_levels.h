#pragma once

#include <vector>

#include "data/requirements/requirement.h"

namespace vantor {

// A number of cars at a level.
struct UnitCountCondition {
  void Describe(Fields& fields);

  int64_t unitLevel = 0;
  int64_t unitCount = 0;
  bool exactly = false;
  bool forAllTime = false;
};

// Asks for cars of at least a level. Nothing evaluates it, so it never blocks.
class RequirementUnitLevel : public Requirement {
 public:
  void Describe(Fields& fields) override;

  std::string_view RequirementType() const override { return "requirement.unitLevel"; }

  int64_t UnitLevel() const { return _unitLevel; }
  // At least 1.
  int64_t UnitCount() const { return _unitCount > 0 ? _unitCount : 1; }
  bool UseUnitCount() const { return _useUnitCount; }

 private:
  int64_t _unitLevel = 1;
  int64_t _unitCount = 1;
  bool _useUnitCount = false;
  std::vector<UnitCountCondition> _conditions;
};

// The same, for exactly that level.
class RequirementUnitLevelEqual : public RequirementUnitLevel {
 public:
  std::string_view RequirementType() const override { return "requirement.unitLevelEqual"; }
};

// Names a level that the player should have reached. It never blocks either.
class RequirementUserLevel : public Requirement {
 public:
  void Describe(Fields& fields) override;

  std::string_view RequirementType() const override { return "requirement.userLevel"; }
  std::string Text() const override;

 private:
  int64_t _level = 1;
};

}  // namespace vantor
