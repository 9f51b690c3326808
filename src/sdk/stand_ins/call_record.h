#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"

namespace vantor {

// One call that a stand-in received.
struct SdkCall {
  std::string sdk;
  std::string name;
  Dictionary arguments;
};

// Writes the calls of this launch to a file, one JSON object to a line.
class CallRecord {
 public:
  explicit CallRecord(std::filesystem::path file);

  void Add(const SdkCall& call);
  Event<const SdkCall&> OnCall;

 private:
  void GiveUp(const std::exception& error);

  std::filesystem::path _file;
  bool _canWrite = true;
};

}  // namespace vantor
