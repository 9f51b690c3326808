#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/errors.h"

namespace vantor {

// A file could not be read, written or moved. The message names it and the reason.
class FileError : public Exception {
 public:
  using Exception::Exception;
};

// What is at the path is no regular file (a folder, a pipe, a device, a loop of links), or it holds
// more than its kind of file ever should. A reader treats it as damage; any other FileError of a
// read (no right to read it, a failing disk) is not, and the file must be left as it is.
class DamagedFileError : public FileError {
 public:
  DamagedFileError(const std::filesystem::path& path, std::string reason);

  // Such as "it is not a regular file", without the path.
  const std::string& Reason() const { return _reason; }

 private:
  std::string _reason;
};

// Another copy of the program holds the folder.
class FolderInUseError : public FileError {
 public:
  explicit FolderInUseError(const std::filesystem::path& folder);

  const std::filesystem::path& Folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
};

// Held while this copy of the program uses a folder, so that a second copy stops at once rather
// than write over the first one's files. Makes the folder. Ends with the process, however it ends.
// None is taken of a folder in which nothing can be written, which copies may share.
class FolderLock {
 public:
  // Throws FolderInUseError, or FileError when the lock can be neither made nor opened.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor = -1;
};

// Bounds for ReadWholeFile, by kind of file. The second serves preferences and settings.
inline constexpr size_t kMostSaveBytes = 16 << 20;
inline constexpr size_t kMostPreferenceBytes = 1 << 20;

// Empty when there is no such file. Never waits on a pipe or a device, and never holds more than
// mostBytes. Throws DamagedFileError for anything but a regular file of at most mostBytes, and
// FileError for one that cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t mostBytes);

// Makes the folders, writes a temporary file and renames it, so that the file holds either its old
// or its new contents whatever happens. The old one's storage is freed soon after, on a thread of
// its own. Throws FileError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view contents);

// The name that WriteWholeFile writes first: unique to the process.
std::filesystem::path TemporaryPath(const std::filesystem::path& path);

// Takes away what copies that ended in mid-write left in the folder: call it while holding the
// folder's lock.
void RemoveTemporaryFiles(const std::filesystem::path& folder);

// Makes the folders and the file if need be. Throws FileError.
void AppendToFile(const std::filesystem::path& path, std::string_view contents);

// Renames a damaged file to "<name>.bad", or "<name>.bad2" and so on when that is taken, so that
// the next write does not destroy it. Gives the new path. Throws FileError.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

// Writes contents, what was read from a damaged file, beside it under the name that SetFileAside
// would give, and leaves the file itself alone. Gives the new path. Throws FileError.
std::filesystem::path KeepCopyAside(const std::filesystem::path& path, std::string_view contents);

}  // namespace vantor
