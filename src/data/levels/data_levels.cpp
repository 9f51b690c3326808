/*
 * Tracks the player's place as an index that may pass the end of the table. CyclicIndex folds it
 * back into the table, and LevelAt uses the result to find the record by definition id. SetLevel
 * and SkipLevel both move through MoveTo, which raises OnLevelChanged.
 */
#include "data/levels/data_levels.h"

#include <algorithm>
#include <limits>

#include "data/stored.h"

namespace vantor {

std::string DataLevels::CurrentLevelName() const { return std::to_string(_current + 1); }

std::shared_ptr<DataLevel> DataLevels::CurrentLevel() {
  // Turns the initial -1 into 0 for good, without raising OnLevelChanged.
  _current = std::max<int64_t>(_current, 0);
  return LevelAt(_current);
}

std::shared_ptr<DataLevel> DataLevels::PreviousLevel() const {
  return LevelAt(_current > 0 ? _current - 1 : 0);
}

int32_t DataLevels::CyclicIndex(int64_t index) const {
  const int64_t count = LevelCount();
  if (index < count || count == 0) return static_cast<int32_t>(index);

  const int64_t start = CycleStart();
  // With 50 levels and a start of 20, index 63 gives 20 + 43 % 30 = 33.
  return static_cast<int32_t>(start + (index - start) % (count - start));
}

int64_t DataLevels::Loop() const {
  const int64_t length = LevelCount() - Require(Reference()).StartCycle();
  return length == 0 ? 0 : _current / length;
}

int64_t DataLevels::Cycle() const {
  const int64_t count = LevelCount();
  if (_current < count || count == 0) return 1;

  const int64_t start = CycleStart();
  // With the same figures, index 50 gives 30 / 30 + 1 = 2 and index 80 gives 3.
  return (_current - start) / (count - start) + 1;
}

void DataLevels::SetLevel(int64_t level) {
  if (level == _current) return;
  _skippedFrom.reset();
  MoveTo(level);
  Send();
}

void DataLevels::SkipLevel() {
  // Only the first skip in a row is noted: skipping 7 and then 8 plays 9 while 7 stays the saved
  // place.
  if (!_skippedFrom) _skippedFrom = _current;
  MoveTo(_current + 1);
}

void DataLevels::MoveTo(int64_t level) {
  _current = level;
  // Without handlers CurrentLevel is not called, so a loaded -1 stays -1.
  if (OnLevelChanged.HasHandlers()) OnLevelChanged.Raise(Require(CurrentLevel()));
}

void DataLevels::InitializeCurrentLevel() { Require(CurrentLevel()).Initialize(); }

void DataLevels::CompleteCurrentLevel() {
  Require(CurrentLevel()).Complete();
  SetLevel(_current + 1);
  Send();
}

void DataLevels::Load(const DictionaryPtr& data) {
  TypedDataCollection::Load(data);
  // Comes after the records are loaded, since handlers may be given the current one.
  SetLevel(Clamp<int64_t>(Stored::Whole(data, "current"), -1, std::numeric_limits<int32_t>::max()));
}

DictionaryPtr DataLevels::Serialize() const {
  auto data = TypedDataCollection::Serialize();
  data->Set("current", _skippedFrom.value_or(_current));
  return data;
}

int64_t DataLevels::LevelCount() const {
  const auto table = Reference();
  return table ? std::ssize(table->List()) : 0;
}

// A start that lies outside the table repeats all of it.
int64_t DataLevels::CycleStart() const {
  // For a table with levels the result is below the count, so the divisor count - start is never
  // zero.
  const int64_t start = Require(Reference()).StartCycle();
  return start >= 0 && start < LevelCount() ? start : 0;
}

// By way of the table, since the records stand in the file's order and may include removed levels.
std::shared_ptr<DataLevel> DataLevels::LevelAt(int64_t index) const {
  if (LevelCount() == 0) return nullptr;
  return GetItem<DataLevel>(Reference()->List()[CyclicIndex(index)]->Id());
}

}  // namespace vantor
