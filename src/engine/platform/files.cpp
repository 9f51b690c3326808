#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/file_steps.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, Log::Untrusted(path.string()),
                              std::generic_category().message(code)));
}

// An open file descriptor, or a failed attempt at one.
class OpenFile {
 public:
  OpenFile(const char* path, int flags) { Open(path, flags); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }

  void Open(const char* path, int flags) { descriptor = open(path, flags | O_CLOEXEC, 0644); }

  // Some file systems report a full disk only here. The descriptor is gone whatever the outcome.
  bool Close() { return close(std::exchange(descriptor, -1)) == 0 || errno == EINTR; }

  int descriptor = -1;
};

// The path is taken as it stands: it is parsed, and its folders looked at, only when they are
// missing. A flushed write returns once the disk holds the contents.
void Write(const std::string& path, std::string_view contents, int mode, bool isFlushed = false) {
  // A pipe that nobody reads would hold the open for ever, and a device would take anything.
  const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | mode;
  OpenFile file(path.c_str(), flags);
  // Whatever holds a temporary name was left by a copy that ended in mid-write, or put there by
  // someone else: it is taken away, never opened, and a link never followed. A folder stays.
  if (file.descriptor < 0 && errno == EEXIST && (mode & O_EXCL) && unlink(path.c_str()) == 0) {
    file.Open(path.c_str(), flags);
  }
  if (file.descriptor < 0 && errno == ENOENT) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) {
      std::error_code error;
      fs::create_directories(folder, error);
      if (error) Fail("make the folder of", path, error.value());
      file.Open(path.c_str(), flags);
    }
  }
  if (file.descriptor < 0) Fail("write", path);
  struct stat status {};
  if (fstat(file.descriptor, &status) != 0) Fail("write", path);
  if (!S_ISREG(status.st_mode)) {
    throw FileError(fmt::format("Cannot write {}: it is not a regular file", Log::Untrusted(path)));
  }
  while (!contents.empty()) {
    const ssize_t written = write(file.descriptor, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) contents.remove_prefix(written);
  }
  if (isFlushed && fsync(file.descriptor) != 0) Fail("write", path);
  if (!file.Close()) Fail("write", path);
}

}  // namespace

// Opening a pipe without O_NONBLOCK waits for a writer, and opening some devices has effects, so
// the kind of file is learnt from the descriptor and not from the path beforehand.
std::optional<std::string> ReadWholeFile(const fs::path& path, size_t mostBytes) {
  const OpenFile file(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (file.descriptor < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    if (errno == ELOOP) throw DamagedFileError(path, "it is a loop of links");
    Fail("read", path);
  }

  struct stat status {};
  if (fstat(file.descriptor, &status) != 0) Fail("read", path);
  if (!S_ISREG(status.st_mode)) {
    throw DamagedFileError(path, "it is not a regular file");
  }
  const auto tooLarge = [&] {
    return DamagedFileError(path, fmt::format("it holds more than {} bytes", mostBytes));
  };
  if (std::cmp_greater(status.st_size, mostBytes)) throw tooLarge();

  // The file may grow while it is read.
  std::string contents;
  std::array<char, 16384> buffer;
  while (const ssize_t count = read(file.descriptor, buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) contents.append(buffer.data(), count);
    if (contents.size() > mostBytes) throw tooLarge();
  }
  return contents;
}

namespace {

// Closes descriptors on a thread of its own. The last close of a file that a rename replaced frees
// its storage, which some file systems do by waiting for the disk to discard the blocks: a few
// hundred microseconds, on every physics step of a run.
class Releaser {
 public:
  // Immortal, so that a write made while the program ends still finds it. Whatever it has not
  // closed by then, the end of the process closes.
  static Releaser& Instance() {
    static Releaser& releaser = *new Releaser;
    return releaser;
  }

  // False when too many wait, so that a slow disk cannot use up the descriptors: the caller then
  // lets go of the file itself.
  bool Hand(int descriptor) {
    {
      const std::lock_guard lock(_mutex);
      if (_waiting.size() >= kMostWaiting) return false;
      _waiting.push_back(descriptor);
    }
    _handed.notify_one();
    return true;
  }

 private:
  static constexpr size_t kMostWaiting = 16;

  Releaser() {
    std::thread([this] { CloseAll(); }).detach();
  }

  [[noreturn]] void CloseAll() {
    std::vector<int> closing;
    for (;;) {
      {
        std::unique_lock lock(_mutex);
        _handed.wait(lock, [this] { return !_waiting.empty(); });
        closing.swap(_waiting);
      }
      for (const int descriptor : closing) close(descriptor);
      closing.clear();
    }
  }

  std::mutex _mutex;
  std::condition_variable _handed;
  std::vector<int> _waiting;
};

// What a rename over the path will replace, held without opening it for reading, so that no
// device is opened and no pipe waited on. The name itself and not what it may link to.
int HoldReplaced(const fs::path& path) {
  return open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

// Never throws, since the rename has been made or has failed by then: a thread that cannot be
// started or a queue that cannot grow only means that the file is closed here.
void LetGo(int held) {
  if (held < 0) return;
  bool isHanded = false;
  try {
    isHanded = Releaser::Instance().Hand(held);
  } catch (const std::exception&) {
  }
  if (!isHanded) close(held);
}

}  // namespace

// The disk holds the new contents before they replace the old ones, so that not even a power cut
// leaves an empty file. The old file's storage is freed off the caller's thread: on some file
// systems that waits for the disk to discard the blocks.
void WriteWholeFile(const fs::path& path, std::string_view contents) {
  const fs::path temporary = WriteTemporaryFile(path, contents);
  try {
    ReplaceWith(temporary, path);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
  SyncFolder(path.parent_path());
}

fs::path WriteTemporaryFile(const fs::path& path, std::string_view contents) {
  fs::path temporary = TemporaryPath(path);
  try {
    Write(temporary.native(), contents, O_EXCL | O_NOFOLLOW, true);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

void ReplaceWith(const fs::path& temporary, const fs::path& path) {
  const int replaced = HoldReplaced(path);
  const int renamed = rename(temporary.c_str(), path.c_str());
  const int error = errno;
  LetGo(replaced);
  if (renamed != 0) Fail("replace", path, error);
}

// A folder that cannot be opened or flushed is left to the file system's own schedule: the rename
// has been made by then, and only its lasting through a power cut is at stake.
void SyncFolder(const fs::path& folder) {
  const int descriptor =
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Unique to the process, so that two copies never write into each other's temporary file.
fs::path TemporaryPath(const fs::path& path) {
  return path.native() + fmt::format(".{}.tmp", getpid());
}

void RemoveTemporaryFiles(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& path = entry->path();
    if (path.extension() == ".tmp" && !fs::is_directory(entry->symlink_status(error))) {
      unlink(path.c_str());
    }
  }
}

void AppendToFile(const fs::path& path, std::string_view contents) {
  Write(path.native(), contents, O_APPEND);
}

DamagedFileError::DamagedFileError(const fs::path& path, std::string reason)
    : FileError(fmt::format("Cannot read {}: {}", Log::Untrusted(path.string()), reason)),
      _reason(std::move(reason)) {}

FolderInUseError::FolderInUseError(const fs::path& folder)
    : FileError(fmt::format("Vantor is already running with its saves in {}. Close it before "
                            "starting Vantor again.",
                            Log::Untrusted(folder.string()))),
      _folder(folder) {}

namespace {

// Copies share a folder in which no file can be made or replaced, since they can tear nothing in
// it: one that may only be read, or that is missing and cannot be made.
bool MayBeWritten(const fs::path& folder) {
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0) return true;
  return errno != EACCES && errno != EPERM && errno != EROFS && errno != ENOENT;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!MayBeWritten(folder)) return;
  const fs::path file = folder / ".lock";
  // A lock left by another user may only be read, which is enough to take it.
  for (const int access : {O_RDWR | O_CREAT, O_RDONLY}) {
    _descriptor = open(file.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (_descriptor >= 0) break;
  }
  if (_descriptor < 0) Fail("lock", folder);
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

  const int code = errno;
  close(std::exchange(_descriptor, -1));
  if (code == EWOULDBLOCK) throw FolderInUseError(folder);
  Fail("lock", folder, code);
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

namespace {

fs::path FreeNameAside(const fs::path& path) {
  fs::path target = path.string() + ".bad";
  for (int number = 2; access(target.c_str(), F_OK) == 0; ++number) {
    target = fmt::format("{}.bad{}", path.string(), number);
  }
  return target;
}

}  // namespace

fs::path SetFileAside(const fs::path& path) {
  const fs::path target = FreeNameAside(path);
  if (rename(path.c_str(), target.c_str()) != 0) Fail("set aside", path);
  return target;
}

fs::path KeepCopyAside(const fs::path& path, std::string_view contents) {
  const fs::path target = FreeNameAside(path);
  WriteWholeFile(target, contents);
  return target;
}

}  // namespace vantor
