#pragma once

#include <filesystem>
#include <string_view>

namespace vantor {

// The steps of WriteWholeFile (files.h), for files that must be replaced together. The first writes
// the contents under TemporaryPath and gives that path once the disk holds them; the second renames
// a temporary file over the path; the third makes the renames in a folder last through a power cut.
// The first two throw FileError.
std::filesystem::path WriteTemporaryFile(const std::filesystem::path& path,
                                         std::string_view contents);
void ReplaceWith(const std::filesystem::path& temporary, const std::filesystem::path& path);
void SyncFolder(const std::filesystem::path& folder);

}  // namespace vantor
