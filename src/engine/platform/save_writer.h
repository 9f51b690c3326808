#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantor {

// Writes groups of files in one folder on a thread of its own, so that a slow disk never holds up a
// frame. A group is replaced whole: after a crash, a kill, a full disk or a power cut, the files of
// a group hold all their old contents or all their new ones, once ReplaySaveJournal has run at the
// next start. Groups handed while one is being written merge into one, the newer contents winning,
// so that the latest state is the next one written.
class SaveWriter {
 public:
  struct File {
    std::string name;  // In the folder, such as "units.json".
    std::string contents;
  };

  // Where a file stands after its latest write.
  struct Outcome {
    std::string name;
    std::string error;  // Empty once it holds what it was last given.
  };

  explicit SaveWriter(std::filesystem::path folder);
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  // Finishes what it was handed.
  ~SaveWriter();

  // A group that fails is kept, and tried again with the next one handed or on Finish.
  void Write(std::vector<File> group);
  // Waits until everything handed has been written, or has failed once more. True when every file
  // holds what it was last given.
  bool Finish();
  // What changed since the last call: a file that failed, or one that holds its contents again.
  std::vector<Outcome> TakeOutcomes();

 private:
  // The first file that could not be written, and why.
  struct Failure {
    std::string name;
    std::string error;
  };

  void Run();
  std::optional<Failure> WriteGroup(const std::vector<File>& group) const;
  void Report(const std::vector<File>& group, const std::optional<Failure>& failure);

  std::filesystem::path _folder;

  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<File> _pending;
  // False while the pending files are only a group that failed, waiting for a reason to try again.
  bool _isDue = false;
  bool _isWriting = false;
  bool _isStopping = false;
  std::vector<std::string> _failing;
  std::vector<Outcome> _outcomes;

  // Last, so that it starts once the rest is ready.
  std::thread _thread;
};

// Completes a group that a copy of the program ended in the middle of replacing. Call it while
// holding the folder's lock, before its temporary files are removed.
void ReplaySaveJournal(const std::filesystem::path& folder);

// The journal's name in the folder.
inline constexpr std::string_view kSaveJournalName = "saves.journal";

}  // namespace vantor
