#pragma once

#include <map>

#include "data/stats/settings.h"
#include "data/timed/reference_time_complete.h"

namespace vantor {

// One step of something that is upgraded: its stats, and as its price that of reaching it.
class ReferenceGrade : public ReferenceTimeComplete {
 public:
  void Describe(Fields& fields) override;

  int64_t Level() const { return _level; }
  void SetLevel(int64_t level) { _level = level; }
  const std::shared_ptr<vantor::Settings>& Settings() const { return _settings; }
  void SetSettings(std::shared_ptr<vantor::Settings> settings) { _settings = std::move(settings); }

  // Translated, and filled with the level and with the first stat in percent.
  std::string Name() const override;
  std::string Description() const;
  // The keys behind those two.
  const std::string& NameKey() const { return StoredName(); }
  const std::string& DescriptionKey() const { return _description; }
  void SetDescription(std::string key) { _description = std::move(key); }

 private:
  int64_t _level = 0;
  std::shared_ptr<vantor::Settings> _settings = std::make_shared<vantor::Settings>();
  std::string _description = "description";
};

// A car's grade.
class ReferenceUnitGradeVantor : public ReferenceGrade {
 public:
  void Describe(Fields& fields) override;

  // What reaching this grade uses up.
  int64_t Cards() const { return _cards; }
  void CopyClampers();

 private:
  int64_t _cards = 2;
};

class ReferenceUnitGradesVantor
    : public ReferenceList<ReferenceUnitGradeVantor, ReferenceType::Grades> {};

// A permanent bonus's grade.
class ReferenceBonusGrade : public ReferenceGrade {};

// The grades of one permanent bonus.
class ReferenceBonusGrades : public ReferenceList<ReferenceBonusGrade, ReferenceType::Grades> {
 public:
  // Of two grades with one level, the later.
  std::map<int64_t, std::shared_ptr<ReferenceBonusGrade>> ItemsByLevel() const;
};

}  // namespace vantor
