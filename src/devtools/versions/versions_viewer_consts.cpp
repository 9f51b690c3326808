/*
 * Builds the paths of the shipped files in the "content" folder beside the program, with forward
 * slashes on every platform.
 */
#include "devtools/versions/versions_viewer_consts.h"

#include <filesystem>

#include "engine/core/text.h"
#include "engine/platform/process.h"

namespace vantor {

namespace {

std::string ShippedFile(std::string_view name) {
  return Paths::Combine((Process::ProgramFolder() / "content").string(), name);
}

}  // namespace

std::string Paths::Normalize(std::string_view path) { return ReplaceAll(Trim(path), "\\", "/"); }

std::string Paths::Combine(std::string_view first, std::string_view second) {
  // Normalising follows the join, so separators that the join adds are converted too: "C:\Game"
  // and "content" give "C:/Game/content". An absolute second path replaces the first.
  return Normalize((std::filesystem::path(first) / second).string());
}

std::string VersionsViewerConsts::PackagesVersionsDataFilePath() {
  return ShippedFile(PackagesVersionsDataFileName);
}

std::string VersionsViewerConsts::RuntimeConfigFilePath() {
  return ShippedFile(RuntimeConfigFileName);
}

}  // namespace vantor
