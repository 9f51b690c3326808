/*
 * Pairs a text key with a number, set by the constructor or bound to content through Describe; it
 * has no setters.
 */
#pragma once

#include <string>

namespace vantor {

class Fields;

// A named number.
class ParameterValue {
 public:
  ParameterValue() = default;
  ParameterValue(std::string key, double value) : _key(std::move(key)), _value(value) {}

  void Describe(Fields& fields);

  const std::string& Key() const { return _key; }
  double Value() const { return _value; }

 private:
  std::string _key;
  double _value = 0;
};

}  // namespace vantor
