#include "sdk/stand_ins/call_record.h"

#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace vantor {

CallRecord::CallRecord(std::filesystem::path file) : _file(std::move(file)) {
  try {
    WriteWholeFile(_file, "");
  } catch (const FileError& error) {
    GiveUp(error);
  }
}

void CallRecord::Add(const SdkCall& call) {
  OnCall.Raise(call);
  if (!_canWrite) return;

  const Dictionary line{{"sdk", call.sdk}, {"call", call.name}, {"arguments", call.arguments}};
  try {
    AppendToFile(_file, PrintJson(line, JsonStyle::OneLine) + "\n");
  } catch (const FileError& error) {
    GiveUp(error);
  }
}

void CallRecord::GiveUp(const std::exception& error) {
  _canWrite = false;
  Log::Warning(std::string(error.what()) + ". Calls to the stand-ins will not be recorded.");
}

}  // namespace vantor
