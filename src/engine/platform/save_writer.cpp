#include "engine/platform/save_writer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/file_steps.h"
#include "engine/platform/files.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

// Newer contents replace older ones of the same name.
void Merge(std::vector<SaveWriter::File>& into, std::vector<SaveWriter::File> newer) {
  for (SaveWriter::File& file : newer) {
    const auto same = std::ranges::find(into, file.name, &SaveWriter::File::name);
    if (same == into.end()) {
      into.push_back(std::move(file));
    } else {
      same->contents = std::move(file.contents);
    }
  }
}

// A name of the folder's own, never a path elsewhere.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\t\n") == std::string_view::npos;
}

// The journal lists, a line each, a temporary file and the file that it replaces.
struct Replacement {
  std::string temporary;
  std::string name;
};

std::string PrintJournal(const std::vector<Replacement>& replacements) {
  std::string text;
  for (const auto& [temporary, name] : replacements) text += temporary + "\t" + name + "\n";
  return text;
}

// Nothing unless every line names a temporary file of this folder beside the file it replaces.
std::optional<std::vector<Replacement>> ParseJournal(std::string_view text) {
  std::vector<Replacement> replacements;
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    Replacement replacement{line.substr(0, tab), line.substr(tab + 1)};
    if (!IsPlainName(replacement.temporary) || !IsPlainName(replacement.name) ||
        !replacement.temporary.starts_with(replacement.name + ".") ||
        !replacement.temporary.ends_with(".tmp")) {
      return std::nullopt;
    }
    replacements.push_back(std::move(replacement));
  }
  return replacements;
}

// Renames what the journal names over the files they replace, and removes it. Gives the error that
// leaves it in place, with the temporary files that it still needs.
std::optional<std::string> CompleteJournal(const fs::path& folder,
                                           std::vector<std::string>& completed) {
  const fs::path journal = folder / kSaveJournalName;
  std::optional<std::string> text;
  try {
    text = ReadWholeFile(journal, kMostPreferenceBytes);
  } catch (const FileError& error) {
    return fmt::format("{}; the saves that it names stay as they are", error.what());
  }
  if (!text) return std::nullopt;

  const auto replacements = ParseJournal(*text);
  if (!replacements) {
    Log::Error(fmt::format("{} is no journal of saves; the saves stay as they are",
                           Log::Untrusted(journal.string())));
  }
  for (const Replacement& replacement : replacements.value_or(std::vector<Replacement>{})) {
    const fs::path temporary = folder / replacement.temporary;
    if (access(temporary.c_str(), F_OK) != 0) continue;
    try {
      ReplaceWith(temporary, folder / replacement.name);
      completed.push_back(replacement.name);
    } catch (const FileError& error) {
      return error.what();
    }
  }
  SyncFolder(folder);
  if (unlink(journal.c_str()) != 0) {
    Log::Error(fmt::format("Cannot remove {}", Log::Untrusted(journal.string())));
  }
  return std::nullopt;
}

}  // namespace

SaveWriter::SaveWriter(fs::path folder) : _folder(std::move(folder)), _thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  Finish();
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void SaveWriter::Write(std::vector<File> group) {
  if (group.empty()) return;
  {
    const std::lock_guard lock(_mutex);
    Merge(_pending, std::move(group));
    _isDue = true;
  }
  _changed.notify_all();
}

bool SaveWriter::Finish() {
  std::unique_lock lock(_mutex);
  _isDue = !_pending.empty();
  _changed.notify_all();
  _changed.wait(lock, [this] { return !_isWriting && !_isDue; });
  return _pending.empty();
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_outcomes, {});
}

void SaveWriter::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return _isStopping || _isDue; });
    if (!_isDue) return;

    std::vector<File> group = std::exchange(_pending, {});
    _isDue = false;
    _isWriting = true;
    lock.unlock();
    const std::optional<Failure> failure = WriteGroup(group);
    lock.lock();
    _isWriting = false;

    Report(group, failure);
    if (failure) {
      // Tried again at once only when there is something newer.
      _isDue = !_pending.empty();
      Merge(group, std::exchange(_pending, {}));
      _pending = std::move(group);
    }
    _changed.notify_all();
  }
}

// A group whose renames failed earlier is completed first, since writing its files anew would take
// away the temporary files that its journal names; until it succeeds, every group handed holds it.
// Then the temporary files, where a full disk fails; then the journal, which decides the group;
// then the renames, which take no room.
std::optional<SaveWriter::Failure> SaveWriter::WriteGroup(const std::vector<File>& group) const {
  const File* file = &group.front();
  try {
    if (group.size() == 1) {
      WriteWholeFile(_folder / file->name, file->contents);
      return std::nullopt;
    }
  } catch (const FileError& error) {
    return Failure{file->name, error.what()};
  }

  std::vector<std::string> completed;
  if (const auto error = CompleteJournal(_folder, completed)) {
    return Failure{std::string(kSaveJournalName), *error};
  }
  std::vector<Replacement> replacements;
  const fs::path journal = _folder / kSaveJournalName;
  try {
    for (; file != group.data() + group.size(); ++file) {
      replacements.push_back(
          {WriteTemporaryFile(_folder / file->name, file->contents).filename(), file->name});
    }
    WriteWholeFile(journal, PrintJournal(replacements));
  } catch (const FileError& error) {
    for (const Replacement& replacement : replacements) {
      unlink((_folder / replacement.temporary).c_str());
    }
    return Failure{file == group.data() + group.size() ? std::string(kSaveJournalName) : file->name,
                   error.what()};
  }

  // A rename that fails leaves the journal, so that the next start completes the group.
  std::optional<Failure> failure;
  for (const Replacement& replacement : replacements) {
    try {
      ReplaceWith(_folder / replacement.temporary, _folder / replacement.name);
    } catch (const FileError& error) {
      if (!failure) failure = Failure{replacement.name, error.what()};
    }
  }
  SyncFolder(_folder);
  if (!failure) unlink(journal.c_str());
  return failure;
}

// Each file of a group that failed is reported, the others by the name of the one that failed.
void SaveWriter::Report(const std::vector<File>& group, const std::optional<Failure>& failure) {
  for (const File& file : group) {
    const auto failing = std::ranges::find(_failing, file.name);
    if (!failure && failing != _failing.end()) {
      _failing.erase(failing);
      _outcomes.push_back({file.name, {}});
    } else if (failure && failing == _failing.end()) {
      _failing.push_back(file.name);
      _outcomes.push_back(
          {file.name, file.name == failure->name
                          ? failure->error
                          : fmt::format("it goes with {}, which cannot be written now",
                                        Log::Untrusted(failure->name))});
    }
  }
}

void ReplaySaveJournal(const fs::path& folder) {
  std::vector<std::string> completed;
  if (const auto error = CompleteJournal(folder, completed)) Log::Error(*error);
  if (!completed.empty()) {
    Log::Warning(
        fmt::format("Completed the saving of {}, which the last game ended in the middle of",
                    Log::Untrusted(Join(completed, ", "))));
  }
}

}  // namespace vantor
