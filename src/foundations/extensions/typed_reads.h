#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace vantor {

namespace detail {

int32_t ParseStoredEnum(const Value& stored, const EnumTable& table);

template <class T>
std::optional<T> ReadByValue(const Value& stored) {
  if constexpr (std::is_same_v<T, int64_t>) {
    return stored.WholeNumber();
  } else if constexpr (std::is_same_v<T, double>) {
    return stored.Number();
  } else {
    return stored.Try<T>();
  }
}

}  // namespace detail

// While one lives, the typed reads and the loading of records on this thread note what they could
// not keep: a value of the wrong kind, or a record that was dropped, merged into another or left
// without its definition. Reading itself goes on as before. They nest; the innermost one notes.
class ReadLosses {
 public:
  // A key that is absent is a loss too where what is read was just written, and so should be
  // whole.
  enum class Absent { Allowed, Lost };

  explicit ReadLosses(Absent absent = Absent::Allowed);
  ReadLosses(const ReadLosses&) = delete;
  ReadLosses& operator=(const ReadLosses&) = delete;
  ~ReadLosses();

  bool Any() const { return !_first.empty(); }
  // Such as: record "7": "value" holds a value of the wrong kind.
  const std::string& First() const { return _first; }

  // Does nothing while no ReadLosses lives.
  static void Note(std::string_view what);
  static void NoteWrongKind(std::string_view key);
  static void NoteAbsent(std::string_view key);

  // Names the record that the notes made while it lives are about.
  class InRecord {
   public:
    explicit InRecord(std::string_view id);
    InRecord(const InRecord&) = delete;
    InRecord& operator=(const InRecord&) = delete;
    ~InRecord();

   private:
    std::string _outer;
  };

 private:
  ReadLosses* _outer;
  Absent _absent;
  std::string _record;
  std::string _first;
};

namespace ExtensionsBase {

// Reads one value of type T. What went through JSON, which has one kind of number, is read as
// int64_t or double, and by value: a whole number where a real belongs, or a real with no fraction
// where a whole number belongs, reads as that number. Any other type must be stored exactly so.
// A missing key or a value of another kind silently gives T's default; the second is a loss for
// ReadLosses, as is null read as a number or a flag. Only an enumeration is strict: it must be
// stored as a member's name, in any case, or the read throws.
template <class T>
T Extract(const Dictionary& dictionary, std::string_view key) {
  const Value* stored = dictionary.Find(key);
  if (!stored) {
    ReadLosses::NoteAbsent(key);
    return T{};
  }
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(detail::ParseStoredEnum(*stored, EnumTableOf(T{})));
  } else {
    if (auto value = detail::ReadByValue<T>(*stored)) return *std::move(value);
    if (!stored->IsNull() || std::is_arithmetic_v<T>) ReadLosses::NoteWrongKind(key);
    return T{};
  }
}

template <class T>
T Extract(const DictionaryPtr& dictionary, std::string_view key) {
  return dictionary ? Extract<T>(*dictionary, key) : T{};
}

inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

}  // namespace ExtensionsBase

namespace ExtensionMethods {

// The index counts only the parameters that are a T; with too few of them, T's default.
template <class T>
T Get(const ValueList& parameters, int index = 0) {
  for (const Value& parameter : parameters) {
    if (std::is_same_v<T, int32_t> && parameter.GetKind() == Value::Kind::Enum) continue;
    if (parameter.IsNull()) continue;
    auto match = parameter.Try<T>();
    if (match && index-- == 0) return *std::move(match);
  }
  if constexpr (std::is_same_v<T, vantor::Color>) {
    return kTransparent;
  } else {
    return T{};
  }
}

inline int32_t Int(const ValueList& parameters) { return Get<int32_t>(parameters); }
inline std::string Str(const ValueList& parameters) { return Get<std::string>(parameters); }

}  // namespace ExtensionMethods

}  // namespace vantor
