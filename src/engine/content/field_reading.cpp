#include "engine/content/field_reading.h"

#include <algorithm>

#include "engine/content/content.h"

namespace vantor {

namespace {

constexpr std::string_view kTypeKey = "$type";

template <class T>
T Expect(const Source& source, const std::optional<T>& value, std::string_view expected) {
  if (!value) source.Fail("expected " + std::string(expected));
  return *value;
}

template <class Vector>
void ReadVector(const Source& source, Vector& field) {
  if (source.Count() != Vector::length()) {
    source.Fail("expected " + std::to_string(Vector::length()) + " numbers");
  }
  for (int i = 0; i < Vector::length(); ++i) ReadPlain(source.Element(i), field[i]);
}

}  // namespace

bool Fields::Take(std::string_view name) {
  const Value* value = _source->Members().Find(name);
  if (value) _taken.push_back(value);
  return value != nullptr;
}

void Fields::RejectUnknown() const {
  for (const auto& [name, value] : _source->Members()) {
    if (name != kTypeKey && std::find(_taken.begin(), _taken.end(), &value) == _taken.end()) {
      _source->Fail("unknown field \"" + name + "\"");
    }
  }
}

void ReadPlain(const Source& source, bool& field) {
  field = Expect(source, source.Json().Try<bool>(), "true or false");
}

void ReadPlain(const Source& source, int32_t& field) {
  int64_t wide = 0;
  ReadPlain(source, wide);
  if (!std::in_range<int32_t>(wide)) source.Fail("the number is too large");
  field = static_cast<int32_t>(wide);
}

void ReadPlain(const Source& source, int64_t& field) {
  const int64_t number = Expect(source, source.Json().Try<int64_t>(), "a whole number");
  source.ExpectInRange(static_cast<double>(number));
  field = number;
}

void ReadPlain(const Source& source, float& field) {
  const auto number = static_cast<float>(Expect(source, source.Json().Number(), "a number"));
  source.ExpectInRange(number);
  field = number;
}

void ReadPlain(const Source& source, double& field) {
  const double number = Expect(source, source.Json().Number(), "a number");
  source.ExpectInRange(number);
  field = number;
}

void ReadPlain(const Source& source, std::string& field) {
  field = Expect(source, source.Json().Try<std::string>(), "a text");
}

void ReadPlain(const Source& source, Value& field) { field = source.Json(); }

void ReadPlain(const Source& source, Vec2& field) { ReadVector(source, field); }

void ReadPlain(const Source& source, Vec3& field) { ReadVector(source, field); }

void ReadPlain(const Source& source, Vec4& field) { ReadVector(source, field); }

void ReadPlain(const Source& source, Quat& field) {
  Vec3 degrees;
  ReadVector(source, degrees);
  field = FromEuler(degrees);
}

void ReadPlain(const Source& source, Color& field) {
  if (const auto text = source.Json().Try<std::string>()) {
    field = Expect(source, Color::Parse(*text), "a colour such as \"#3CC45B\"");
    return;
  }
  Vec4 channels;
  ReadVector(source, channels);
  field = {channels.r, channels.g, channels.b, channels.a};
}

int32_t ReadEnum(const Source& source, const EnumTable& table) {
  const std::string name = source.Json().ToString();
  const auto value = table.Find(name);
  if (!value) source.Fail("\"" + name + "\" is not a " + std::string(table.TypeName()));
  return *value;
}

std::shared_ptr<Authored> CreateNamedType(const Source& source) {
  if (!source.Json().Is<DictionaryPtr>() || !source.Members().Contains(kTypeKey)) return nullptr;
  const std::string name = source.Members().At(kTypeKey).ToString();
  std::shared_ptr<Authored> object = ContentTypes::Create(name);
  if (!object) source.Fail("unknown type \"" + name + "\"");
  return object;
}

}  // namespace vantor
