#pragma once

#include <memory>
#include <string>

#include "data/stats/settings.h"

namespace vantor {

// A plain definition that carries a stat block. Its dictionary form has the block but is read
// without it.
class ReferenceUpgrade : public Reference {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<vantor::Settings>& Settings() const { return _settings; }

 private:
  std::shared_ptr<vantor::Settings> _settings = std::make_shared<vantor::Settings>();
};

class ReferenceUpgrades : public FixedReferenceList<ReferenceUpgrade> {};

// How likely an item of one level is to come out of a case.
class CaseItemGenerationSettings : public Reference {
 public:
  void Describe(Fields& fields) override;
  // Its id and name say what it generates.
  void AfterLoad() override;

  int64_t Level() const { return _level; }
  int64_t Weight() const { return _weight; }

 private:
  int64_t _level = 1;
  int64_t _weight = 1;
};

class ReferenceWorker : public Reference {};

class ReferenceRoom : public Reference {};

class ReferenceRooms : public FixedReferenceList<ReferenceRoom> {};

class ReferenceDepartment : public Reference {
 public:
  void Describe(Fields& fields) override;

  const std::string& RoomReference() const { return _roomReference; }

 private:
  int32_t _departmentType = 0;
  std::shared_ptr<Settings> _settings;
  std::shared_ptr<ReferenceUpgrades> _upgrades;
  std::string _roomReference;
};

class ReferenceDepartments : public FixedReferenceList<ReferenceDepartment> {};

}  // namespace vantor
