#pragma once

#include <optional>

#include "data/levels/data_level.h"
#include "data/records/data_collection.h"

namespace vantor {

// The level records and the player's place among them. Past the last level, those from the cycle's
// start on repeat while the index keeps counting.
class DataLevels : public TypedDataCollection<DataLevel, ReferenceLevels, ReferenceType::Scenes> {
 public:
  using TypedDataCollection::TypedDataCollection;

  Event<DataLevel&> OnLevelChanged;

  // From 0, counting repeats; -1 until a level is first asked for.
  int64_t Current() const { return _current; }
  // The number that the player sees.
  std::string CurrentLevelName() const;
  // Null only when there are no levels.
  std::shared_ptr<DataLevel> CurrentLevel();
  std::shared_ptr<DataLevel> PreviousLevel() const;

  // The place in the table of the level that is played at an index.
  int32_t CyclicIndex(int64_t index) const;
  int64_t Loop() const;
  // 1 during the first pass through the table.
  virtual int64_t Cycle() const;

  void SetLevel(int64_t level);
  // Plays the next level in place of the current one, which cannot be loaded. The saved place stays
  // until the player moves on, so that the level comes back once the content has it again.
  void SkipLevel();
  void InitializeCurrentLevel();
  void CompleteCurrentLevel();

  void Load(const DictionaryPtr& data) override;
  DictionaryPtr Serialize() const override;

 private:
  int64_t LevelCount() const;
  int64_t CycleStart() const;
  std::shared_ptr<DataLevel> LevelAt(int64_t index) const;
  void MoveTo(int64_t level);

  int64_t _current = -1;
  // The place saved while levels that cannot be loaded are skipped.
  std::optional<int64_t> _skippedFrom;
};

}  // namespace vantor
