#pragma once

#include <filesystem>

namespace vantor {

// Makes this process's writes fail for as long as it lives. It needs no privileges, and works for
// root too.
class BrokenDisk {
 public:
  // Files are cut short after a few bytes; the folder refuses new files.
  enum class Kind { Full, Unwritable };

  BrokenDisk(Kind kind, std::filesystem::path folder);
  BrokenDisk(const BrokenDisk&) = delete;
  BrokenDisk& operator=(const BrokenDisk&) = delete;
  ~BrokenDisk();

 private:
  void SetBroken(bool isBroken);

  Kind _kind;
  std::filesystem::path _folder;
};

}  // namespace vantor
