#pragma once

#include <optional>

#include "data/requirements/requirement.h"

namespace vantor {

class DataResource;

// A cooldown. Its start is a time stamp in a resource record, so it runs on while the game is
// closed; without such a record it never blocks.
class RequirementTimeResource : public Requirement {
 public:
  void Describe(Fields& fields) override;

  std::string_view RequirementType() const override { return "requirement.timeResource"; }

  const std::string& TimeResource() const { return _timeResource; }
  void SetTimeResource(std::string id) { _timeResource = std::move(id); }
  int64_t Seconds() const { return _seconds; }
  void SetSeconds(int64_t seconds) { _seconds = seconds; }
  std::shared_ptr<vantor::DataResource> DataResource() const;

  // Seconds until it ends, never more than its length, even when the clock has gone back; -1
  // without a record.
  double Left() const;
  bool TimerCheck() const override;
  // The elapsed fraction, not limited to 0..1.
  double TimePercent() const override;
  std::string Text() const override;

  // These move the start: to now, to a time stamp, and later by some seconds. A start that lies
  // ahead of now is taken for a clock gone back at the next read, and moved back to now.
  void Update() override;
  virtual void Set(double value);
  void IncrementTimer(double delta);

 private:
  bool HasTimer() const;
  // The record's time stamp, once one that lies ahead of now has been moved back to now.
  std::optional<double> Start() const;

  std::string _timeResource;
  int64_t _seconds = 15;
  std::string _label;
};

}  // namespace vantor
