#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace vantor {

// A file could not be read, written or moved. The message names it and the reason.
class FileError : public Exception {
 public:
  using Exception::Exception;
};

// Empty when there is no such file. Throws FileError when there is one that cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Makes the folders, writes a temporary file and renames it, so that the file holds either its old
// or its new contents whatever happens. Throws FileError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view contents);

// Makes the folders and the file if need be. Throws FileError.
void AppendToFile(const std::filesystem::path& path, std::string_view contents);

// Renames a damaged file to "<name>.bad", or "<name>.bad2" and so on when that is taken, so that
// the next write does not destroy it. Gives the new path. Throws FileError.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

}  // namespace vantor
