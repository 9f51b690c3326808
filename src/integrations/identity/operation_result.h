#pragma once

#include <string>
#include <utility>

namespace vantor {

// An identifier, or why there is none.
struct OperationResult {
  static OperationResult Success(std::string result) { return {std::move(result), true, ""}; }
  static OperationResult Failure(std::string message) { return {"", false, std::move(message)}; }

  // Fit for the log: the identifier is masked.
  std::string ToString() const;
  bool operator==(const OperationResult&) const = default;

  std::string Result;
  bool IsSuccess = false;
  std::string Message;
};

}  // namespace vantor
