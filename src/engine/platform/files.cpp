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

// What the game makes is the user's alone: saves and preferences hold ids that are nobody else's.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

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

  void Open(const char* path, int flags) { descriptor = open(path, flags | O_CLOEXEC, kFileMode); }

  // Some file systems report a full disk only here. The descriptor is gone whatever the outcome.
  bool Close() { return close(std::exchange(descriptor, -1)) == 0 || errno == EINTR; }

  int descriptor = -1;
};

// Gives 0, or the reason why a folder is missing and cannot be made. One that is made is set to
// its mode afterwards, since the umask may have taken the owner's rights away.
int MakeFoldersOrError(const fs::path& folder) {
  if (mkdir(folder.c_str(), kFolderMode) == 0) {
    return chmod(folder.c_str(), kFolderMode) == 0 ? 0 : errno;
  }
  const int code = errno;
  if (code == EEXIST) {
    // A file or a dangling link in the way.
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
  }
  const fs::path parent = folder.parent_path();
  if (code != ENOENT || parent.empty() || parent == folder) return code;
  if (const int error = MakeFoldersOrError(parent)) return error;
  return MakeFoldersOrError(folder);
}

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
      if (const int error = MakeFoldersOrError(folder)) Fail("make the folder of", path, error);
      file.Open(path.c_str(), flags);
    }
  }
  if (file.descriptor < 0) Fail("write", path);
  struct stat status {};
  if (fstat(file.descriptor, &status) != 0) Fail("write", path);
  if (!S_ISREG(status.st_mode)) {
    throw FileError(fmt::format("Cannot write {}: it is not a regular file", Log::Untrusted(path)));
  }
  // The umask may have opened a new file to others, or taken the owner's rights away. A file to
  // append to may be another user's, which is left as it is.
  if ((status.st_mode & 07777) != kFileMode && fchmod(file.descriptor, kFileMode) != 0 &&
      (mode & O_EXCL)) {
    Fail("write", path);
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

namespace {

// "<name>.<process id>.tmp", as TemporaryPath gives; any other ".tmp" is someone else's.
bool IsTemporaryName(std::string_view name) {
  if (!name.ends_with(".tmp")) return false;
  name.remove_suffix(4);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
  return name.find_first_not_of("0123456789", dot + 1) == std::string_view::npos;
}

}  // namespace

// A folder that holds such a name is left alone, and a link is taken away, not what it names. An
// entry that cannot be looked at is passed over and the others are still looked at.
void RemoveTemporaryFiles(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code entryError;
    const fs::path& path = entry->path();
    if (!IsTemporaryName(path.filename().native())) continue;
    const fs::file_status status = entry->symlink_status(entryError);
    if (!entryError && status.type() != fs::file_type::directory) unlink(path.c_str());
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

bool IsWithoutLocks(int code) { return code == ENOLCK || code == EOPNOTSUPP; }

constexpr int kLockFileFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Whatever else holds the name (a link, dangling or not, a socket, a pipe, a device) is taken away
// and never opened: it is no lock of this program's, and opening a device may have effects.
int OpenLockFile(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
    unlink(file.c_str());
  }
  int descriptor = open(file.c_str(), O_RDWR | O_CREAT | kLockFileFlags, kFileMode);
  const int code = errno;
  // A lock left by another user may only be read, which is enough to take it.
  if (descriptor < 0 && (code == EACCES || code == EPERM)) {
    descriptor = open(file.c_str(), O_RDONLY | kLockFileFlags);
  }
  if (descriptor < 0) {
    errno = code;
    return -1;
  }
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    errno = EEXIST;
    return -1;
  }
  if ((status.st_mode & 07777) != kFileMode) fchmod(descriptor, kFileMode);
  return descriptor;
}

// False on a file system without locks, where the descriptor is closed.
bool Lock(int& descriptor, const fs::path& folder) {
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
  const int code = errno;
  close(std::exchange(descriptor, -1));
  if (code == EWOULDBLOCK) throw FolderInUseError(folder);
  if (IsWithoutLocks(code)) return false;
  Fail("lock", folder, code);
}

}  // namespace

// The folder is locked first, so that a second copy stops before it looks at anything in it.
FolderLock::FolderLock(const fs::path& folder) {
  MakeFoldersOrError(folder);
  if (!MayBeWritten(folder)) return;
  try {
    _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder < 0) Fail("lock", folder);
    const bool isFolderLocked = Lock(_folder, folder);
    _file = OpenLockFile(folder / ".lock");
    if (_file < 0 && !isFolderLocked) Fail("lock", folder);
    if (_file < 0) {
      const std::string reason = std::generic_category().message(errno);
      Log::Warning(fmt::format("Cannot make the lock file of {}: {}",
                               Log::Untrusted(folder.string()), reason));
    } else {
      Lock(_file, folder);
    }
  } catch (const FileError&) {
    Release();
    throw;
  }
  if (!IsHeld()) {
    Log::Warning(fmt::format(
        "The file system of {} has no locks: a second copy of Vantor on it is not prevented",
        Log::Untrusted(folder.string())));
  }
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
  for (int* descriptor : {&_folder, &_file}) {
    if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
  }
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
