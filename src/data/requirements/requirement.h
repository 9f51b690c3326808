#pragma once

#include <string>
#include <string_view>

#include "data/definitions/reference.h"

namespace vantor {

// Says whether something may happen now, and how to tell the player.
class IRequirement {
 public:
  virtual ~IRequirement() = default;

  virtual const std::string& Id() const = 0;
  virtual bool IsNull() const = 0;
  virtual std::string Icon() const = 0;
  virtual const std::string& Description() const = 0;
  // Translated.
  virtual std::string Text() const = 0;

  // True when nothing stands in the way.
  virtual bool TimerCheck() const = 0;
  virtual double TimePercent() const = 0;
  // Call when the thing happens.
  virtual void Update() = 0;
};

// Base of the requirements; by itself it never blocks.
class Requirement : public ReferenceIcon, public IRequirement {
 public:
  void Describe(Fields& fields) override;

  virtual std::string_view RequirementType() const = 0;

  const std::string& Id() const override { return ReferenceIcon::Id(); }
  bool IsNull() const override { return false; }
  std::string Icon() const override { return ReferenceIcon::Icon(); }
  const std::string& Description() const override { return _description; }
  void SetDescription(std::string description) { _description = std::move(description); }
  std::string Text() const override { return {}; }

  bool TimerCheck() const override { return true; }
  double TimePercent() const override { return 0; }
  void Update() override {}

 private:
  std::string _description;
};

}  // namespace vantor
