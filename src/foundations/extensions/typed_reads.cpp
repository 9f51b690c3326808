/*
 * Keeps a chain of ReadLosses for each thread and parses stored enumeration names. A ReadLosses
 * makes itself current when constructed and puts the outer one back when destroyed, so they must
 * end in reverse order on the thread that made them. Notes go to the current one, which keeps just
 * the first.
 */
#include "foundations/extensions/typed_reads.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vantor {

namespace {

thread_local ReadLosses* current = nullptr;

}  // namespace

ReadLosses::ReadLosses(Absent absent) : _outer(std::exchange(current, this)), _absent(absent) {}

ReadLosses::~ReadLosses() { current = _outer; }

void ReadLosses::Note(std::string_view what) {
  if (!current || current->Any()) return;
  current->_first = current->_record.empty()
                        ? std::string(what)
                        : Format("record \"{0}\": {1}", Log::Untrusted(current->_record), what);
}

void ReadLosses::NoteWrongKind(std::string_view key) {
  if (current) Note(Format("\"{0}\" holds a value of the wrong kind", key));
}

void ReadLosses::NoteAbsent(std::string_view key) {
  if (current && current->_absent == Absent::Lost) Note(Format("\"{0}\" is absent", key));
}

ReadLosses::InRecord::InRecord(std::string_view id)
    : _outer(current ? std::exchange(current->_record, std::string(id)) : std::string()) {}

ReadLosses::InRecord::~InRecord() {
  // The saved name goes to whichever ReadLosses is current now, so that must be the one current at
  // construction.
  if (current) current->_record = std::move(_outer);
}

int32_t detail::ParseStoredEnum(const Value& stored, const EnumTable& table) {
  if (stored.IsNull()) throw ArgumentNullError("value");

  const auto name = stored.As<std::string>();
  const auto member = table.Find(name, /*ignoreCase=*/true);
  if (!member) throw ArgumentError(Format("{0} has no member '{1}'", table.TypeName(), name));
  return *member;
}

}  // namespace vantor
