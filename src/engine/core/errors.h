#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vantor {

// Base of everything the game throws. The frame loop catches at each callback, logs, and goes on.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArgumentError : public Exception {
 public:
  using Exception::Exception;
};

class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(std::string parameter)
      : ArgumentError("Argument is missing: " + parameter), _parameter(std::move(parameter)) {}

  const std::string& Parameter() const { return _parameter; }

 private:
  std::string _parameter;
};

// An object that is absent or has been destroyed was used.
class NullReferenceError : public Exception {
 public:
  using Exception::Exception;
};

class OutOfRangeError : public Exception {
 public:
  using Exception::Exception;
};

class KeyNotFoundError : public Exception {
 public:
  using Exception::Exception;
};

class InvalidCastError : public Exception {
 public:
  using Exception::Exception;
};

class InvalidOperationError : public Exception {
 public:
  using Exception::Exception;
};

class NotSupportedError : public Exception {
 public:
  using Exception::Exception;
};

// Text that does not have the expected form: JSON, a number, a format pattern.
class FormatError : public Exception {
 public:
  using Exception::Exception;
};

// A fault in authored content. The message names the file and the place in it.
class ContentError : public Exception {
 public:
  using Exception::Exception;
};

// Dereferences a raw or smart pointer that content or a save may have left empty.
template <class Pointer>
auto& Require(const Pointer& pointer) {
  if (!pointer) throw NullReferenceError("A required object is missing");
  return *pointer;
}

}  // namespace vantor
