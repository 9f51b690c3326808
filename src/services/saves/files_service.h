#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/links.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/platform/save_writer.h"
#include "services/saves/files_config.h"

namespace vantor {

class ReferencesService;

// Owns the player's progress: eight collections of records, each in a file of its own. It loads one
// a frame, and rewrites a file whenever one of its records changes. The files that change in one
// frame are handed together, at its end, to a writer of their own, which replaces them whole: a
// purchase that takes money and gives a car is on the disk entirely or not at all. Loading the cars
// needs the data service, so construct that in the same frame.
class FilesService : public Object, public IPayer {
 public:
  // Throws KeyNotFoundError when the config has no file for one of the kinds.
  FilesService(std::shared_ptr<FilesConfig> config, const ReferencesService& referencesService);
  ~FilesService() override;

  // In percent. The first collection is loaded inside the constructor.
  Event<float> LoadingProgress;
  Event<> LoadingCompleted;
  bool LoadingComplete() const { return _loadingComplete; }

  const std::shared_ptr<FilesConfig>& Config() const { return _config; }
  std::shared_ptr<DataCollection> FindDatas(ReferenceType type) const override;

  // While saving is off, changed kinds wait until it is on again.
  bool AllowSave() const { return _allowSave; }
  void SetAllowSave(bool value);
  // Writes the kinds that are waiting, or one collection.
  void SaveImmediate();
  void SaveImmediate(DataCollection& collection);
  void OnCollectionChanged(DataCollection& collection);
  void OnSaved(DataCollection& collection);

  // Hands the file to the writer at the end of the frame. A kind whose write fails is tried again
  // with the next write. False when the file is not to be written.
  bool PutIntoFile(ReferenceType refType, const DictionaryPtr& data);

  // Hands over what is waiting, and waits until the disk holds it. False when a file does not hold
  // what it was last given.
  bool FinishWrites();
  // Raised once, when the first write fails, or at the end of the first frame when one failed in
  // the constructor.
  Event<> OnSaveFailed;
  // What the last FinishWrites found, which Dispose runs too: false when progress was lost.
  bool IsSaved() const { return _isSaved; }
  // Null when no such file is listed, or when it is damaged; it is then kept as "<name>.bad". Null
  // also when it cannot be read for another reason (no right to, a failing disk): it is then never
  // written, so that nothing takes its place.
  // A save that loads with a loss (ReadLosses) is kept so as well, before it is first rewritten.
  // While that cannot be done, the file is not written.
  DictionaryPtr GetFromFile(ReferenceType type);
  DictionaryPtr GetFromFile(FileType file);

  // All collections in one dictionary, each under its GetStringKey.
  DictionaryPtr Serialize() const;
  static std::string GetStringKey(ReferenceType type);
  static std::string ToJSON(const DictionaryPtr& dictionary);
  static DictionaryPtr FromJSON(std::string_view json);

  // Writes whatever is still waiting and lets go of the records.
  void Dispose();

 private:
  // A damaged file that is still to be kept aside, by its path below the base folder: the text
  // read from it, to be copied, or none when the file itself is to be renamed.
  struct Damage {
    std::string path;
    std::optional<std::string> text;
  };

  FileSettings* FindFile(ReferenceType type);
  void CreateMissingFiles();
  Task<> LoadCollections();
  void LoadCollection(DataCollection& collection);
  // Keeps the text of a file whose records lose something as they are read, and tells whether
  // they did.
  bool ReadRecords(DataCollection& collection, const DictionaryPtr& data);
  DictionaryPtr Read(FileSettings* file);
  // False for a kind that has no file, or whose file is not to be written now or ever.
  bool MayWrite(ReferenceType type);
  // None for the collection as it stands when the write is handed.
  void QueueWrite(ReferenceType type, DictionaryPtr data);
  // Hands the writer what changed since the last time, all in one group. Kinds held back are tried
  // again with it.
  void HandWrites();
  void ReportWrites();
  Task<> HandWritesEachFrame();
  // Keeps a damaged file aside: the text read from it, or the file itself when there is none.
  // Until that succeeds the file is not written. Gives the outcome, for the log.
  std::string KeepDamage(const FileSettings& file, std::optional<std::string> text);
  // Throws FileError. Gives the name it was kept under.
  std::filesystem::path SetDamageAside(const Damage& damage);
  // False while the file has damage that cannot be kept yet.
  bool KeepPendingDamage(const std::string& path);

  std::shared_ptr<FilesConfig> _config;
  std::filesystem::path _basePath;
  std::vector<FileSettings> _files;
  // In the order of loading.
  std::vector<std::shared_ptr<DataCollection>> _collections;
  std::vector<ReferenceType> _typesForSave;
  // What to hand the writer at the end of the frame: the data of each kind, or none for the
  // collection as it stands then.
  std::vector<std::pair<ReferenceType, DictionaryPtr>> _writes;
  // Kinds held back until their damage is kept.
  std::vector<ReferenceType> _heldTypes;
  // By their paths below the base folder.
  std::vector<std::string> _failingFiles;
  std::vector<Damage> _unkeptDamage;
  // Files that could not be read for a reason other than damage, by their path below the base
  // folder: they are left as they are.
  std::vector<std::string> _unreadable;
  // Its own writes wait until what was lost in reading it has been kept.
  std::optional<ReferenceType> _typeBeingRead;
  bool _isWriteHeld = false;
  bool _allowSave = true;
  bool _loadingComplete = false;
  bool _isFailureTold = false;
  bool _isSaved = true;

  // After the base folder; it finishes its writes before the collections go.
  SaveWriter _writer;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
