/*
 * Keeps collections of records and their files in step through a queue of writes. The constructor
 * queues fresh contents for absent files, then starts two tasks: one reads a collection per frame,
 * the other hands the queue to the writer at the frame's end. Change events lead through MayWrite
 * to QueueWrite, and HandWrites turns the queue into one group of files. Damage found while
 * reading goes on a list that HandWrites consults, so old contents are set aside before a file is
 * overwritten. Dispose must write before it drops the collections, because queued entries are
 * serialized late.
 */
#include "services/saves/files_service.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "data/actions/data_action.h"
#include "data/cars/data_units_vantor.h"
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/values/data_bool.h"
#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "data/values/data_string.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/files/json_helper.h"
#include "services/references_service.h"

namespace vantor {

namespace {

// Cars and loot boxes look their prices and timers up as they are read, so they come last.
std::vector<std::shared_ptr<DataCollection>> CreateCollections(const ReferencesService& tables) {
  using enum ReferenceType;
  return {
      std::make_shared<DataActions>(tables.GetRefs<ReferenceActionsADS>(Actions)),
      std::make_shared<DataResources>(tables.GetRefs<ReferenceResources>(Resources)),
      std::make_shared<DataStrings>(tables.GetRefs<ReferenceStrings>(Strings)),
      std::make_shared<DataBools>(tables.GetRefs<ReferenceBools>(Bools)),
      std::make_shared<DataLongs>(tables.GetRefs<ReferenceLongs>(Longs)),
      std::make_shared<DataLevels>(tables.GetRefs<ReferenceLevels>(Scenes)),
      std::make_shared<DataUnitsVantor>(tables.GetRefs<ReferenceUnitsVantor>(Units)),
      std::make_shared<DataLootBoxesUniversal>(
          tables.GetRefs<ReferenceLootBoxesUniversal>(LootBoxes)),
  };
}

template <class T>
void AddOnce(std::vector<T>& items, const T& item) {
  if (std::ranges::find(items, item) == items.end()) items.push_back(item);
}

// A later row replaces an earlier one.
template <class Key>
FileSettings* FindLast(std::vector<FileSettings>& files, Key key, Key (FileSettings::*of)() const) {
  // With two rows for Resources, the search from the back meets the second one first. The pointer
  // leads into the vector itself and would dangle if the vector were resized.
  const auto found = std::ranges::find(files.rbegin(), files.rend(), key, of);
  return found == files.rend() ? nullptr : &*found;
}

// A file that cannot even be looked at is not missing, and must not be replaced by a fresh one.
bool IsMissing(const std::filesystem::path& path) {
  std::error_code error;
  // An absent path leaves the error clear and gives true; a lookup that fails sets it and gives
  // false.
  return !std::filesystem::exists(path, error) && !error;
}

}  // namespace

FilesService::FilesService(std::shared_ptr<FilesConfig> config,
                           const ReferencesService& referencesService)
    : _config(ThrowIfNull(std::move(config))),
      _basePath(Platform::Current().DataFolder()),
      _files(_config->Settings()),
      _collections(CreateCollections(referencesService)),
      _writer(_basePath) {
  // The new files are only queued here. The first Read, inside LoadCollections, calls FinishWrites
  // and so puts them on the disk before it looks for them.
  CreateMissingFiles();
  _tasks.Run(Vital(LoadCollections()));
  _tasks.Run(HandWritesEachFrame());

  for (const auto& collection : _collections) {
    _subscriptions += collection->OnChangedCollection.Add(this, &FilesService::OnCollectionChanged);
    _subscriptions += collection->OnSaved.Add(this, &FilesService::OnSaved);
  }
}

FilesService::~FilesService() {
  // Dispose may have run already. The queues and the collections are empty by then, so a second
  // run has nothing left to serialize.
  Guarded([this] { Dispose(); });
}

std::shared_ptr<DataCollection> FilesService::FindDatas(ReferenceType type) const {
  const auto found = std::ranges::find(_collections, type, &DataCollection::ReferenceType);
  return found == _collections.end() ? nullptr : *found;
}

void FilesService::SetAllowSave(bool value) {
  if (value == _allowSave) return;
  _allowSave = value;
  if (_allowSave) SaveImmediate();
}

void FilesService::SaveImmediate() {
  // This does not look at _allowSave, so a direct call writes the waiting kinds even while saving
  // is off. The list is emptied first, so a kind added during the loop goes into a new list and
  // not into the one being walked.
  for (const ReferenceType type : std::exchange(_typesForSave, {})) SaveImmediate(*GetDatas(type));
}

// The collection is serialized once, when the frame's writes are handed.
void FilesService::SaveImmediate(DataCollection& collection) {
  if (!MayWrite(collection.ReferenceType())) return;
  // Null replaces any data that PutIntoFile queued for this kind earlier in the frame, so the
  // collection's own state is written instead.
  QueueWrite(collection.ReferenceType(), nullptr);
  collection.Saved();
}

void FilesService::OnCollectionChanged(DataCollection& collection) {
  if (_allowSave) return SaveImmediate(collection);
  AddOnce(_typesForSave, collection.ReferenceType());
}

void FilesService::OnSaved(DataCollection& collection) {
  if (MayWrite(collection.ReferenceType())) QueueWrite(collection.ReferenceType(), nullptr);
}

bool FilesService::PutIntoFile(ReferenceType refType, const DictionaryPtr& data) {
  // Null data is refused because a null entry in the queue stands for the collection itself.
  if (!data || !MayWrite(refType)) return false;
  QueueWrite(refType, data);
  return true;
}

bool FilesService::MayWrite(ReferenceType type) {
  const FileSettings* file = FindFile(type);
  if (!file) return false;
  if (_typeBeingRead == type) {
    // The refusal is remembered, and LoadCollection makes up for it once the records are read.
    // Other kinds may still be written meanwhile.
    _isWriteHeld = true;
    return false;
  }
  return std::ranges::find(_unreadable, file->Path()) == _unreadable.end();
}

void FilesService::QueueWrite(ReferenceType type, DictionaryPtr data) {
  // Each kind has one entry at most. Later data takes over the entry, so the last request in a
  // frame wins.
  const auto write = std::ranges::find(_writes, type, &decltype(_writes)::value_type::first);
  if (write == _writes.end()) {
    _writes.emplace_back(type, std::move(data));
  } else {
    write->second = std::move(data);
  }
}

bool FilesService::FinishWrites() {
  // HandWrites returns at once on an empty queue, which would leave the held kinds untried. With
  // Resources and Units held, queuing Resources is enough, since HandWrites then adds Units.
  if (_writes.empty() && !_heldTypes.empty()) QueueWrite(_heldTypes.front(), nullptr);
  HandWrites();
  // The writer knows nothing of the held kinds, so they have to be checked apart from its own
  // result.
  _isSaved = _writer.Finish() && _heldTypes.empty();
  ReportWrites();
  return _isSaved;
}

DictionaryPtr FilesService::GetFromFile(ReferenceType type) { return Read(FindFile(type)); }

DictionaryPtr FilesService::GetFromFile(FileType file) {
  return Read(FindLast(_files, file, &FileSettings::Type));
}

DictionaryPtr FilesService::Serialize() const {
  auto all = MakeDictionary();
  for (const auto& collection : _collections) {
    all->Set(GetStringKey(collection->ReferenceType()), collection->Serialize());
  }
  return all;
}

std::string FilesService::GetStringKey(ReferenceType type) {
  switch (type) {
    case ReferenceType::Resources:
      return "resources";
    case ReferenceType::Strings:
      return "strings";
    case ReferenceType::Scenes:
      return "levels";
    case ReferenceType::Bools:
      return "bools";
    case ReferenceType::Longs:
      return "longs";
    case ReferenceType::Units:
      return "units";
    case ReferenceType::LootBoxes:
      return "lootboxes";
    default:
      return {};
  }
}

std::string FilesService::ToJSON(const DictionaryPtr& dictionary) {
  return JsonHelper::ToJSON(dictionary);
}

DictionaryPtr FilesService::FromJSON(std::string_view json) { return JsonHelper::FromJSON(json); }

void FilesService::Dispose() {
  // Stops the loading and the frame loop first, so that neither touches the collections while they
  // are taken down.
  _tasks.CancelAll();
  // A record that changes from here on would otherwise write its emptied collection.
  _subscriptions.Clear();

  SaveImmediate();
  // The collections must still be whole here, because HandWrites finds and serializes them during
  // this call.
  FinishWrites();
  // A later FinishWrites would otherwise queue these kinds and look for collections that are gone.
  _heldTypes.clear();

  for (const auto& collection : _collections) collection->Dispose();
  _collections.clear();
}

FileSettings* FilesService::FindFile(ReferenceType type) {
  return FindLast(_files, type, &FileSettings::Reference);
}

void FilesService::CreateMissingFiles() {
  for (const auto& collection : _collections) {
    const ReferenceType type = collection->ReferenceType();
    const FileSettings* file = FindFile(type);
    // Thrown out of the constructor, this also drops the writes queued for earlier kinds, as they
    // have not been handed over yet.
    if (!file) throw KeyNotFoundError("FilesConfig has no file for " + EnumName(type));
    if (!IsMissing(_basePath / file->Path())) continue;

    collection->FillItemsFromReference();
    SaveImmediate(*collection);
  }
}

Task<> FilesService::LoadCollections() {
  // Eight collections give steps of 12.5, so progress runs 12.5, 25 and so on up to 100. The first
  // value is raised inside the constructor, before anyone outside can listen.
  const float stepDelta = 100.0f / static_cast<float>(_collections.size());
  for (size_t step = 0; step < _collections.size(); ++step) {
    LoadCollection(*_collections[step]);
    LoadingProgress.Raise(stepDelta * static_cast<float>(step + 1));
    co_await NextFrame();
  }
  // Set before the event, so that a handler asking LoadingComplete gets true. Both come a frame
  // after progress reaches 100.
  _loadingComplete = true;
  LoadingCompleted.Raise();
}

void FilesService::LoadCollection(DataCollection& collection) {
  const ReferenceType type = collection.ReferenceType();
  const DictionaryPtr data = GetFromFile(type);
  // From here MayWrite holds back this kind's writes, so the file keeps its old contents until
  // ReadRecords has dealt with any loss.
  _typeBeingRead = type;
  bool isLossy = false;
  try {
    isLossy = ReadRecords(collection, data);
  } catch (...) {
    // Without this reset MayWrite would go on refusing the kind after a failed load.
    _typeBeingRead.reset();
    throw;
  }
  _typeBeingRead.reset();

  // Written at once, so that the next start does not find the same loss again.
  if (std::exchange(_isWriteHeld, false) || isLossy) SaveImmediate(collection);
  // Called directly, since the first collection is loaded before the constructor subscribes to its
  // events.
  if (collection.TrySyncLoadedItemsWithReference()) OnSaved(collection);
}

bool FilesService::ReadRecords(DataCollection& collection, const DictionaryPtr& data) {
  // Must exist before Load runs, as it is asked afterwards what was lost.
  const ReadLosses losses;
  collection.Load(data);
  if (!losses.Any()) return false;

  // The row is there: CreateMissingFiles throws for a kind without one.
  const FileSettings& file = *FindFile(collection.ReferenceType());
  Log::Warning(Format("'{0}' lost something on reading ({1}); {2}",
                      Log::Untrusted((_basePath / file.Path()).string()), losses.First(),
                      KeepDamage(file, file.Text())));
  return true;
}

DictionaryPtr FilesService::Read(FileSettings* file) {
  if (!file) return nullptr;

  const std::filesystem::path path = _basePath / file->Path();
  // Puts queued writes on the disk first, so that the file is read with its newest contents.
  FinishWrites();
  try {
    file->Load(_basePath);
    const bool holdsRecords = file->Reference() != ReferenceType::None && !IsMissing(path);
    // An absent file is no damage, and a file tied to no kind of record need not have this list.
    if (holdsRecords && !ExtensionsBase::Extract<ListPtr>(file->Dictionary(), "items")) {
      throw FormatError("It has no list of items");
    }
    return file->Dictionary();
  } catch (const DamagedFileError& error) {
    Log::Error(Format("Can't read '{0}' as a save: {1}; {2}", Log::Untrusted(path.string()),
                      error.Reason(), KeepDamage(*file, std::nullopt)));
  } catch (const FileError& error) {
    // It may hold all the player's progress: a fresh one must never take its place.
    AddOnce(_unreadable, file->Path());
    Log::Error(Format("{0}; the game goes on without it and will not save it", error.what()));
  } catch (const std::exception& error) {
    Log::Error(Format("Can't read '{0}' as a save: {1}; {2}", Log::Untrusted(path.string()),
                      Log::Untrusted(error.what()), KeepDamage(*file, std::nullopt)));
  }
  return nullptr;
}

std::string FilesService::KeepDamage(const FileSettings& file, std::optional<std::string> text) {
  // Keeps one entry per path, so newer damage takes the place of older damage still waiting.
  std::erase_if(_unkeptDamage, [&](const Damage& damage) { return damage.path == file.Path(); });
  _unkeptDamage.push_back({file.Path(), std::move(text)});
  try {
    return Format("it was kept as '{0}'", SetDamageAside(_unkeptDamage.back()).string());
  } catch (const FileError& error) {
    // The entry stays in _unkeptDamage, and KeepPendingDamage tries it again before the next write
    // to that path.
    return Format("it will not be written until it can be kept ({0})", error.what());
  }
}

std::filesystem::path FilesService::SetDamageAside(const Damage& damage) {
  const std::filesystem::path file = _basePath / damage.path;
  auto aside = damage.text ? KeepCopyAside(file, *damage.text) : SetFileAside(file);
  // Reached only when the file was kept; a throw above leaves the entry for another try. The
  // parameter refers into this vector, so it must not be used after this line.
  std::erase_if(_unkeptDamage, [&](const Damage& other) { return &other == &damage; });
  return aside.filename();
}

bool FilesService::KeepPendingDamage(const std::string& path) {
  const auto damage = std::ranges::find(_unkeptDamage, path, &Damage::path);
  if (damage == _unkeptDamage.end()) return true;
  try {
    SetDamageAside(*damage);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

void FilesService::HandWrites() {
  if (_writes.empty()) return;
  // The list is emptied before the retry, and a kind whose damage still cannot be kept is added
  // again below. A kind already queued keeps its queued data.
  for (const ReferenceType type : std::exchange(_heldTypes, {})) {
    if (std::ranges::find(_writes, type, &decltype(_writes)::value_type::first) == _writes.end()) {
      QueueWrite(type, nullptr);
    }
  }

  std::vector<SaveWriter::File> group;
  // Taking the whole queue first lets a write requested during serialization wait for the next
  // call instead of changing the list being walked.
  for (auto& [type, data] : std::exchange(_writes, {})) {
    FileSettings& file = *FindFile(type);
    if (!KeepPendingDamage(file.Path())) {
      AddOnce(_heldTypes, type);
      continue;
    }
    if (!data) data = GetDatas(type)->Serialize();
    try {
      group.push_back({file.Path(), *file.SetContents(_basePath, data)});
    } catch (const FormatError& error) {
      // A number that is not finite: the file keeps what it holds.
      file.ReportWrite(error.what());
    }
  }
  _writer.Write(std::move(group));
}

// A failure in the constructor is told once somebody listens, if it still stands then.
void FilesService::ReportWrites() {
  for (const auto& [name, error] : _writer.TakeOutcomes()) {
    const auto file = std::ranges::find(_files, name, &FileSettings::Path);
    if (file != _files.end()) file->ReportWrite(error);
    // An empty error means success, which also clears an earlier failure of the same file.
    if (error.empty()) {
      std::erase(_failingFiles, name);
    } else {
      AddOnce(_failingFiles, name);
    }
  }
  if (!_failingFiles.empty() && OnSaveFailed.HasHandlers() &&
      !std::exchange(_isFailureTold, true)) {
    OnSaveFailed.Raise();
  }
}

Task<> FilesService::HandWritesEachFrame() {
  for (;;) {
    co_await EndOfFrame();
    HandWrites();
    ReportWrites();
  }
}

}  // namespace vantor
